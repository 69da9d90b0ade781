#ifndef BUILDMANAGER_H
#define BUILDMANAGER_H

#include <QString>
#include <QThread>
#include <QWidget>

class SerialObject;

// The print-workflow controller, for now only as far as the controller link
// needs it: it owns the one SerialObject on the link's own thread and wires
// the job stream's signals to its slots. Its pages join as they are built.
class BuildManager : public QWidget
{
    Q_OBJECT
public:
    explicit BuildManager(QWidget *parent = nullptr);
    ~BuildManager() override;

    SerialObject *serialObj() const { return m_serialObj; }

    // What the link reported about the last job.
    double filePercent() const { return m_filePercent; }
    bool lastJobFailed() const { return m_lastJobFailed; }
    QString lastJobFailReason() const { return m_lastJobFailReason; }
    int lastJobErrorLine() const { return m_lastJobErrorLine; }

signals:
    // A job whose temperatures are reached: streamed on the link thread.
    void sendFileDir(QString path);
    // The job's parameters are handed over: pre-print homing and probing.
    void sig_coordinate();
    void sig_buildingCompleted();

public slots:
    void slot_setFilePer(double progress);
    void slot_getG5AndPaused();
    void slot_changeTempFromGcode(QString value);
    void slot_changePlateTempFromGcode(QString value);
    void clearBedLock();
    void slot_zGapPrintOver();

private:
    void serialInit();
    void buildingPageCntInit();

    SerialObject *m_serialObj = nullptr;
    QThread m_serialThread;
    double m_filePercent = 0;
    bool m_lastJobFailed = false;
    QString m_lastJobFailReason;
    int m_lastJobErrorLine = 0;
    QString m_gcodeNozzleTemp, m_gcodePlateTemp;
};

#endif
