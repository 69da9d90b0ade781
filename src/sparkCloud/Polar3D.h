#ifndef POLAR3D_H
#define POLAR3D_H

#include "sparkCloud/myPolar3D.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <string>

class NetworkManager;
class QNetworkProxy;

// The one way the rest of the panel uses Polar Cloud: opens and closes the
// client under the settings, turns the cloud's commands into signals for the
// print controller, and fetches a remote job into the job folder before
// asking the controller to print it.
class Polar3D : public QObject
{
    Q_OBJECT
public:
    explicit Polar3D(QNetworkProxy *proxy = nullptr, QObject *parent = nullptr);
    ~Polar3D() override;

    void openPolar(bool delay);
    void closePolar();
    void disWifiClosePolar();
    bool isConnectPolar();

    void getQueue(int skip, int limit);
    void getObjectPolarJobList(QList<polar_queued_job> &jobList);
    void startPrintFromQueue(QString jobId, QString jobName);
    void setIsPrintingFlag(bool flag);
    void updatePolarStatus();
    void setLocalPrintingId();
    void setJob(std::string state);
    void ungisterCmd();
    // Makes the time-lapse video of the print that ended and posts it.
    void createCameraVideo();

    // The client, for the status collection and the tests that drive it.
    myPolar3D *client() const { return m_polar3D; }

signals:
    void sig_polar3D_online();
    void sig_polar3D_offline();
    void sigSendDownloadPersent(qreal percent);
    void sig_polar3D_printPause();
    void sig_polar3D_printContinue();
    void sig_polar3D_printChangeFilament();
    void sig_polar3D_printAbort();
    void sig_start_printFile(QString source, QString folder, QString fileName);
    void sig_polar3D_queue_list(bool isZero);
    void sig_polar3D_disconnect_reason(QString str);

public slots:
    void doPolarCmdPrint(QString url, QString name);
    void doPolarCmdPause();
    void doPolarCmdChangeFilament();
    void doPolarCmdResume();
    void doPolarCmdCancel();

private:
    bool startDownload();
    static void *thread_downloadFile(void *arg);
    void runDownload();
    void failRefused();
    static int downloadProgress(void *userp, double total, double now, double, double);

    myPolar3D *m_polar3D = nullptr;
    NetworkManager *m_manager = nullptr;
    QString m_downloadDir;
    QString m_url;
    QString m_job_name;
    QString m_saveFileName;
    // Set on the GUI thread, cleared by the download thread.
    std::atomic<int> m_downCount{0};
    QString m_oldPolarEmail;
    QString m_oldPolarPin;

    // The download thread uses this object to its end: the destructor waits
    // for it rather than leave it a dangling pointer.
    QMutex m_threadMutex;
    QWaitCondition m_threadDone;
    int m_threadsRunning = 0;   // a finishing thread may overlap the next
};

#endif
