#ifndef MYSPARK_H
#define MYSPARK_H

#include "sparkCloud/SparkNetworkThread.h"
#include "sparkCloud/SparkStatus.h"

#include <QFileInfoList>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>

class QNetworkAccessManager;

// The printer's client of the 3DPrinterOS cloud: it registers the printer
// (a code the owner types in the cloud, then a poll until the cloud hands out
// the printer's auth token), keeps the token in the token file, reports the
// printer's state every few seconds and turns the commands in the answers
// into signals; it also posts camera pictures and reads the cloud's job queue.
//
// Every exchange is a JSON POST over verified TLS, each on a worker thread of
// its own, so a silent cloud holds no more than that worker; a worker that
// stays busy too long is given up and the client reported offline. The auth
// token and the proxy password never reach the log.
class mySpark : public QObject
{
    Q_OBJECT
public:
    explicit mySpark(const QString &tokenFile, QObject *parent = nullptr);
    ~mySpark() override;

    // Registration and token.
    void start();
    bool getToken(bool flag);
    bool getTokenFromLocal();
    bool getTokenFromInternet();
    void timerStart();
    void timerStop();
    void setStatusTimer(bool flag);
    void allTimerStop();
    bool setProxy(const QNetworkProxy &proxy);
    void enableProxy();
    void disableProxy();
    void tokenAlready();
    void autoTokenAlready();
    void sendSparkOk();
    void sendSparkOff();
    bool isOnline() const { return m_isConnectToSpark; }

    // Status report and commands.
    void getPrinterStatus(printer_status_t_os *status);
    void setPrinterStatus(printer_status_t_os *status, bool waitReply);
    void isHaveError(bool flag);
    bool sendBuildStatus(bool skipCamera);
    QJsonDocument status2Json();
    void userCommand(const QString &command, int number);
    void startDownLoad(const QString &url, const QString &job_id);
    void doSparkCmdPrint(const QString &url, const QString &job_id);
    void doSparkCmdPause();
    void doSparkCmdResume();
    void doSparkCmdCancel();

    // Camera and job queue.
    bool cameraSend();
    QJsonDocument status2JsonForCamera();
    bool requestJobList(QList<queued_job_t> &jobList, int limit);
    bool startBuildQueue_sparkPage(const QString &jobId);

    // The exchanges, each on the thread that runs it.
    void requestRegistration(SparkNetworkThread *worker);
    void pollRegistration(SparkNetworkThread *worker);
    void exchangeStatus(SparkNetworkThread *worker);
    void postCamera(SparkNetworkThread *worker);
    void startQueuedJob(SparkNetworkThread *worker, const QString &jobId);

    // A JSON text for the log: the value of every "auth_token" key, at any
    // depth, replaced; a text that is no JSON is cut short and has the known
    // token taken out.
    QByteArray forLog(const QByteArray &body) const;

    // The readers of the cloud's answers, as the exchanges above use them.
    // A status answer may carry a job to download and a command; anything
    // else in it is ignored.
    void readStatusAnswer(const QByteArray &body);
    // The queue: false when the answer is no JSON or a job's id is no text
    // (jobs without an id are skipped).
    static bool readJobList(const QByteArray &body, QList<queued_job_t> &jobList);
    // An object carrying a text under awaited (the code, then the token).
    static bool readRegistrationAnswer(const QByteArray &body, const char *awaited, QJsonObject *answer);

signals:
    void sig_sendToken(QString registrationCode, QString qrcode);
    void sig_sendAutoToken(QString authToken, QString ownerEmail);
    void SparkCmdPrintEvent(QString url, QString job_id);
    void SparkCmdPauseEvent();
    void SparkCmdResumeEvent();
    void SparkCmdCancelEvent();
    void sigRegisterSparkOk();
    void sigSparkOffline();

public slots:
    bool slot_startConnect();
    void slot_sendStatus();

private:
    struct Reply {
        bool failed = false;
        bool abandoned = false;
        int errorCode = 0;
        QString errorText;
        QByteArray body;
    };
    // Posts one JSON object and waits for the answer: on the worker when one
    // is given, else in a local loop bounded by waitMs.
    Reply post(QNetworkAccessManager &manager, const QString &url, const QJsonObject &body,
               SparkNetworkThread *worker, int waitMs = -1);
    // The failure count and the online rule of the counted exchanges.
    void countReply(const Reply &reply);
    static bool parseObject(const QByteArray &body, QJsonObject *out);
    QJsonObject identity() const;
    void dropStalledExchange(SparkNetworkThread &worker, const char *dropping, const char *dropped);
    // A registration post whose answer is an object with a text under awaited.
    bool postRegistration(const QJsonObject &body, const char *awaited, SparkNetworkThread *worker,
                          QJsonObject *answer);
    bool writeTokenFile(const QString &code, const QString &token);
    void initValue();
    void startTask(std::function<void(SparkNetworkThread *)> task);

    QNetworkProxy *m_proxy;
    bool m_enable_proxy = false;
    std::atomic<int> m_errorCount{0};
    QString m_regBaseUrl;
    QString m_commandUrl;
    QString m_getQueuedUrl;
    QString m_startBuildQueuedUrl;
    QString m_postCameraUrl;
    QString m_registration_code;
    QString m_qrcode;
    QString m_auth_token;
    QString m_owner_email;
    QString m_tokenFile;
    QTimer *m_timer;
    QTimer *m_sendStatusTimer;
    QString m_version;
    QString m_sn;
    QString m_mac;
    printer_status_t_os m_printer_status;
    mutable QMutex m_status_mutex;
    std::atomic<bool> m_reset_job_once{false};
    std::atomic<bool> m_isErrorForPrinter{false};
    QString m_queue_id;
    int m_cameraSend = 0;
    QFileInfoList m_picInfoList;
    SparkCommandThread m_commandThread;
    SparkCameraThread m_cameraThread;
    SparkConnectThread m_connectThread;
    QList<SparkTaskThread *> m_tasks;
    std::atomic<bool> m_isConnectToSpark{false};
    int m_connectThreadCount = 0;
    int m_updateStatusCount = 0;
    std::atomic<bool> m_connect_post_timeout{false};
    std::atomic<bool> m_update_post_timeout{false};
};

#endif
