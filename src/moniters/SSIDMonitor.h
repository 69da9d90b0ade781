#ifndef SSIDMONITOR_H
#define SSIDMONITOR_H

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class QEventLoop;
class QProcess;

// Tells the controller's automatic Wi-Fi reconnection whether the saved
// network (settings key "ssid") is on the air. Lives on a thread of its own:
// objInit and run are reached by queued signals; run scans every five seconds
// while scanning is switched on and never returns. The GUI thread only sets
// the switch and reads the presence flag, both atomic.
class SSIDMonitor : public QObject
{
    Q_OBJECT
public:
    SSIDMonitor();
    ~SSIDMonitor() override;

    void setWifiStatus(bool on);
    bool isSSIDAlive() const;
    // A scan has ended since scanning was last switched on: until then the
    // presence flag tells nothing.
    bool hasScanned() const { return m_scanned; }

    // Ends run() at its next wake-up, so that the thread can be quit when the
    // controller is destroyed (on the device that never happens).
    void stop();

public slots:
    void objInit();
    void run();

private:
    bool dealForSSID(QString output);
    bool scanOnce();
    void pause(int ms);

    std::atomic<bool> m_isSSIDAlive{false};
    std::atomic<bool> m_cnt_wifi{false};
    std::atomic<bool> m_scanned{false};
    QProcess *m_process = nullptr;
    QEventLoop *m_loop = nullptr;

    std::atomic<bool> m_stop{false};
    QMutex m_pauseMutex;
    QWaitCondition m_pauseWake;
};

#endif
