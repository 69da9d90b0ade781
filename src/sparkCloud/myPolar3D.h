#ifndef MYPOLAR3D_H
#define MYPOLAR3D_H

#include "sparkCloud/PolarThread.h"
#include "sparkCloud/ssio.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <memory>

// One job of the Polar Cloud print queue, in the order the cloud lists them.
struct polar_queued_job {
    QString jobId;
    QString imageFile;
    QString owner;
    QString ownerPhotoFile;
    QString jobName;
    QString imageThumbnailFile;
};

// The printer's client of Polar Cloud: one socket.io session that proves the
// printer's identity on every connection (a registration with the owner's
// e-mail and PIN, afterwards a hello signed with the printer's key), keeps the
// cloud serial number in the settings and turns the cloud's commands into
// signals.
//
// Threads: the GUI thread opens, closes and sends requests; the socket.io
// client thread runs every handler, one event at a time (signing may block it
// for seconds without costing the connection); the posting threads read the
// serial number, the job id and the upload forms. Every field below is read
// and written only under m_mutex, never held across a call that emits a
// signal, starts a program or talks to the client.
//
// A close asked for here always ends in one close notice from the client;
// whether that notice reconnects is decided by the close it belongs to, so
// two closes in a row never hand one's "by hand" to the other.
class myPolar3D : public QObject
{
    Q_OBJECT
public:
    myPolar3D();
    ~myPolar3D() override;

    // Closes with no reconnection afterwards (the flag is not used).
    void disconnectPolar(bool flag);
    // Closes because the network went away: the reconnection waits longer.
    void disconnectWithWifi();
    bool isConnectPolarCloud();

    // Requests to the cloud; sent whether or not the session is established.
    void getUrl(const QByteArray &type);
    void getQueue(int skip, int limit);
    void getPolarJobList(QList<polar_queued_job> &jobList);
    void printFromQueue(const QByteArray &jobId, const QByteArray &jobName);
    void job(const QByteArray &state);
    void unregister();
    void setIdLocalPrint();
    void setPrintingFlag(bool flag);
    void polar3dStatusUpdate();

    // Makes the time-lapse video of the print that ended (device script, on
    // a thread of its own) and then asks for its upload form. One video is
    // made at a time: a call while the script still runs is dropped.
    void createVideo();
    // A time-lapse form arrived: uploads the video on the video thread. A
    // form that arrives while that thread still posts is posted after it.
    void sendCameraVideo();
    // Asks for a fresh time-lapse form for the second upload of a video.
    void testVideoUrl();

    // What the posting threads read.
    struct UploadForm {
        QByteArray url, key, acl, bucket, XAmzAlgorithm, XAmzCredential, XAmzDate, Policy, XAmzSignature;
    };
    UploadForm pictureForm();
    UploadForm videoForm();
    QByteArray cloudSerialNumber();
    QByteArray jobId();
    // The status report as it is sent, from the status hub's Polar record.
    QJsonObject statusMessage();
    // Sends the reports asked for, newest last (the status thread's work).
    void postStatus();
    void postStatusOnce(const QJsonObject &status);
    // The picture thread's and the video thread's work.
    void postPicture();
    void postVideo();

    // One event as the socket delivers it (on the client thread): the reader
    // of every event the cloud sends; one that carries no object is ignored.
    void OnNewMessage(const QString &name, const ssio::message &data);

public slots:
    // Opens the session (again): also after a close by hand.
    void slot_connect_cloud(bool delay);
    void start_connect_cloud();

private slots:
    // A close notice's reconnection: not after a close by hand.
    void slot_reconnect_after_close(bool delay);

public:

signals:
    void sig_connet_cloud(bool);
    void sig_polar_print(QString url, QString name);
    void sig_polar_changeFilament();
    void sig_polar_cancel();
    void sig_polar_resume();
    void sig_polar_pause();
    void sig_polar_online();
    void sig_polar_offline();
    void sig_polar_queue_list(bool isZero);
    void sig_polar_registerFailedReason(QString str);

private:
    // Client callbacks (client thread).
    void OnConnected();
    void OnFailed();
    void OnClosed(bool flag);

    // Handshake.
    void onWelcome(const QJsonObject &o);
    void onRegisterResponse(const QJsonObject &o);
    void onHelloResponse(const QJsonObject &o);
    void registerDevice();
    void hello(const QByteArray &challengeMsg);
    QByteArray signChallenge(const QByteArray &challenge);
    void runKeyScript();
    void getEmailPin();
    QByteArray getMfgSn();
    QByteArray readFileIntoString(const char *filename);
    void getAllMAC();
    QString getEthIp();
    QString getWifiIp();
    QString getInterfaceForEth0();
    QString getInterfaceForWifi();
    QString reportedMac();

    // Commands.
    bool isForMe(const QJsonObject &o, const char *event);
    void onPrint(const QJsonObject &o);
    void onPause(const QJsonObject &o);
    void onResume(const QJsonObject &o);
    void onCancel(const QJsonObject &o);
    void onDelete(const QJsonObject &o);

    // Answers to requests.
    void onGetUrlResponse(const QJsonObject &o);
    void onGetQueueResponse(const QJsonObject &o);
    void onSendNextPrintResponse(const QJsonObject &o);
    void onUnregisterResponse(const QJsonObject &o);

    void emitEvent(const char *name, const QJsonObject &payload);

    // Posting.
    static void *thread_polarCreateVideo(void *arg);
    void makeVideo();
    void postVideoOnce();
    // Posts one presigned form with the file at this device path; false when
    // nothing was posted (no https address, or the tool could not start).
    bool uploadForm(const UploadForm &form, const QString &devicePath, const QString &partName,
                    const QByteArray &contentType, int timeoutMs, const char *what);
    // Runs a device tool to its end, its bound, or the client's end.
    bool runTool(const QString &program, const QStringList &arguments, int timeoutMs);
    // Closes the client; `byHand` decides whether its notice reconnects.
    void closeClient(bool byHand);

    QMutex m_mutex;

    QByteArray m_url, m_key, m_acl, m_bucket, m_XAmzAlgorithm, m_XAmzCredential, m_XAmzDate, m_Policy,
        m_XAmzSignature;
    QByteArray m_video_url, m_video_key, m_video_acl, m_video_bucket, m_video_XAmzAlgorithm,
        m_video_XAmzCredential, m_video_XAmzDate, m_video_Policy, m_video_XAmzSignature;
    QByteArray m_jobId;
    QByteArray m_jobName;
    bool m_isPrintFromQueue = false;
    bool m_isPostVideoAgain = false;
    QByteArray m_cloud_serialNumber;
    PolarPostStatusThread m_postStatusThread;
    PolarPostPicThread m_postPicThread;
    PolarPostVideoThread m_postVideoThread;
    // The video thread posts (under m_mutex, not QThread::isRunning: a form
    // that comes while it finishes must not be lost) and one more form is
    // waiting for it.
    bool m_videoPosting = false;
    // The status thread posts (the same rule as the video's); the reports
    // asked for and not yet posted, each taken when it was asked for.
    bool m_statusPosting = false;
    QList<QJsonObject> m_pendingStatus;
    static constexpr int kMaxWaitingReports = 8;
    bool m_videoPostPending = false;
    // The client is going away: tools stop, nothing new starts.
    std::atomic<bool> m_stopping{false};
    // The time-lapse script runs.
    std::atomic<bool> m_videoMaking{false};
    // Video-making threads still using this object.
    QMutex m_threadMutex;
    QWaitCondition m_threadDone;
    int m_videoThreads = 0;
    QString m_ethMac, m_wifiMac;
    std::shared_ptr<ssio::socket> sock;
    QByteArray m_email, m_pinCode;
    bool m_enableCamera = false;
    int m_count = 0;
    bool m_isConnect = false;
    QList<polar_queued_job> m_polar_queue_list;
    bool m_isDisNetwork = false;
    int m_error_count = 0;

    // One entry per close asked for whose notice has not come yet: true for
    // a close by hand (its notice must not reconnect).
    QList<bool> m_pendingCloses;
    // A connection was started and no close notice has ended it yet.
    bool m_connectRequested = false;
    // A start that came while a close was under way runs after its notice.
    bool m_startAfterClose = false;
    // Closed by hand and not opened since: no reconnection and no start
    // scheduled before the close may open the session.
    bool m_closedByHand = false;

    // Last member: destroyed first, so a handler still running while the
    // client shuts down finds every other member alive.
    std::unique_ptr<ssio::client> _io;
};

#endif
