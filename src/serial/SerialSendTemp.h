#ifndef SERIALSENDTEMP_H
#define SERIALSENDTEMP_H

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

class SerialObject;

// Asks the motion controller for its temperatures every two seconds, on a
// thread of its own, and publishes them as one signal. A slow or silent
// controller only delays the next report; the last good values are sent again.
class SerialSendTemp : public QObject
{
    Q_OBJECT
public:
    SerialSendTemp();
    ~SerialSendTemp() override;

    // The reader of the controller's temperature report (the reply to M105),
    // "T0:215/220 B:60/60 C:31 ok" (or "E:<n>" for "ok"). False for anything
    // else, and for a value no int holds: the last good values then stay.
    struct Report {
        int extruder = 0;
        int extruderTarget = 0;
        int plate = 0;
        int plateTarget = 0;
        int chamber = 0;
        QString final;
    };
    static bool readReport(const QString &reply, Report *report);

    void setSerialObj(SerialObject *serial);
    void startCheckTimer();
    // Ends the polling loop after its current exchange, cutting its pause
    // between two polls short (for an orderly stop of the program).
    void stopPolling();

public slots:
    void slot_getSendTemperature();

signals:
    // nozzle (offset removed), plate, chamber, nozzle target, plate target
    void sig_setAllTemperature(int t1, int t2, int t3, int t4, int t5);
    void sendTempEnd();

private:
    SerialObject *m_sendTempSerial = nullptr;
    int m_extruder = 0;
    int m_extruderTarget = 0;
    int m_plate = 0;
    int m_plateTarget = 0;
    int m_chamber = 0;
    QString m_final;
    std::atomic<bool> m_stop{false};
    // The pause between polls waits on this, so a stop ends it at once.
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
};

#endif
