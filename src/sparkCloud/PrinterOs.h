#ifndef PRINTEROS_H
#define PRINTEROS_H

#include "sparkCloud/SparkStatus.h"

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class mySpark;

// Between the 3DPrinterOS client and the rest of the panel: it owns the
// client, switches its timers as registration goes on, keeps the
// controller's copy of the status record, applies the printer's state to the
// cloud's pause, unpause and cancel, and downloads a job the cloud sends
// into the device job folder before asking for it to be printed.
//
// A job reaches the job folder only whole: it is written under a temporary
// name and renamed over its final name once the cloud's answer was complete
// and successful, so neither an error page nor a cut-off file is ever
// printed, and an older job of that name (which may be printing) stays
// until the new one is there. A download that fails frees the facade at once.
class PrinterOs : public QObject
{
    Q_OBJECT
public:
    explicit PrinterOs(QNetworkProxy *proxy = nullptr, QObject *parent = nullptr);
    ~PrinterOs() override;

    void stop();
    void getPrinterStatus();
    printer_status_t_os *printerStatus() { return &m_printerStatus; }
    void printerStatusChanged() { m_isPrinterStatusChanged = true; }
    void setPrinterStatus();
    void isHaveError(bool flag);
    bool requestJobList(QList<queued_job_t> &jobList, int limit);
    bool startBuildFromQueue_printerOs(const QString &jobId);
    void setProxy(const QNetworkProxy &proxy);
    void removeProxy();
    void checkDir();
    void makeDir(const QString &path);

    mySpark *client() const { return m_spark; }
    QNetworkAccessManager *downloadManager() const { return m_manager; }

signals:
    void sigSendReToken(QString registrationCode, QString qrcode);
    void sigRegisterSparkOk();
    void sig_sendAutoToken(QString authToken, QString ownerEmail);
    void sigSendDownloadPersent(qreal percent);
    void sig_printPause();
    void sig_printContinue();
    void sig_printAbort();
    void sigPrintFile(QString source, QString folder, QString fileName);
    void sigSparkOffline();

public slots:
    void sparkCloudConnect();
    void retrieveToken();
    void slot_startConnectOs(QString code, QString qrcode);
    void slot_startSendStatusTimer(QString token, QString email);
    void doSparkCmdPrint(QString url, QString job_id);
    void doSparkCmdPause();
    void doSparkCmdResume();
    void doSparkCmdCancel();
    void reportDownloadProgress(qint64 received, qint64 total);
    void httpReadyRead();
    void httpFinished();
    void slot_downLoadTimeOut();

private:
    void download(const QString &url, const QString &name);
    // The downloaded file is complete: named, pictured and handed over.
    void finishJob();
    // The download failed: the facade is free for the next job at once.
    void failDownload();
    // The answer's headers allow it to be stored: not encoded, not announced
    // larger than the room there is.
    bool acceptableAnswer();
    void refuseDownload();
    void setReadyUnlessBusy();
    static bool printerBusy(const QString &state);

    mySpark *m_spark;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    bool m_createFileIsFailed = false;
    QNetworkAccessManager *m_manager;
    printer_status_t_os m_printerStatus;
    bool m_isPrinterStatusChanged = false;
    QString m_downloadDir;
    QString m_url;
    QString m_job_id;
    QString m_saveFileName;    // the job's final device path
    QString m_partFileName;    // where it is written until complete (host path)
    double m_nowReceive = 0;
    double m_lastReceive = 0;
    qint64 m_total = -1;
    bool m_writeFailed = false;
    bool m_refused = false;      // encoded, or larger than the room for it
    qint64 m_byteCap = -1;       // what the job may take of the disk; -1 unknown
    qint64 m_written = 0;
    int m_downCount = 0;
    int m_downTimeOutCount = 0;
    QTimer *m_downloadTimeOut;
    bool m_isDownLoadFinish = false;
};

#endif
