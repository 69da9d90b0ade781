#ifndef WEBSERVER_H
#define WEBSERVER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <microhttpd.h>

class ConnectionGuard;

// The printer's local HTTP API: plain HTTP for a slicer or a printer driver on
// the local network, without authentication. "/print_file_uploads" takes a
// job as a multipart form, "/command" one command word with its argument.
//
// The server acts on nothing itself: every command leaves as a signal, queued
// to the controller and the print job control on the GUI thread. Every
// callback runs on libmicrohttpd's one internal thread, so the records below
// need no lock; only the archive hand-over below shares one.
//
// An upload is written piece by piece under a temporary name that no job
// listing shows and only takes its real name once the whole body arrived and
// every write went through; a broken or failed upload leaves nothing behind.
// An upload may not take the data partition's reserve: one announced larger
// is refused before anything is written, one that grows past it while
// written is cut off, both answered as a full disk.
// A command body is gathered whole (bounded) and parsed once. A request a
// page of another site sent (its Origin names another host than its Host)
// is answered 403 and nothing of it is done.
//
// Unpacking an archive named by PRINT can take minutes, so it runs on the
// unpacker's own thread, one archive at a time, while the server goes on
// answering; its connection rests (suspended) meanwhile. The hand-over is
// one state per connection, changed only under m_unpackLock: the handler
// suspends the connection and only then, under the lock, gives the archive
// to the unpacker, so the unpacker can never resume a connection that is
// not yet suspended; the unpacker writes the answer under the same lock and
// then resumes, and libmicrohttpd takes the connection back on its own
// thread once the handler has returned. stop() has every resting connection handed
// back and answered before the daemon stops.
class WebServer : public QObject
{
    Q_OBJECT
public:
    typedef std::map<std::string, std::string> arguments_t;

    struct post_info_t;

    struct connection_info_t {
        std::string method;
        std::string path;
        arguments_t args;
        std::string msg;
        int rescode = 200;
        bool dealed = false;
        MHD_Response *response = nullptr;
        post_info_t *postinfo = nullptr;
        // Ours besides: the first call (headers only) has been seen; the
        // answer went out; the command body as gathered so far.
        bool started = false;
        bool answered = false;
        QByteArray body;
        bool bodyTooLong = false;
        // Sent by a page of another site (its Origin): refused, see refuseForeign.
        bool foreign = false;
        qint64 droppedBytes = 0;   // of a refused request's body
        // A PRINT of an archive: none yet; resting while the unpacker has it;
        // handed back with its answer in msg (see the class comment).
        enum class Unpack { None, Resting, HandedBack };
        Unpack unpack = Unpack::None;
    };

    // One upload's file: the temporary it is written to and the name it
    // takes once complete (host paths).
    struct upload_file_t {
        int fd = -1;
        std::string tempPath;
        std::string finalPath;
        bool failed = false;
        // The job's file: the bytes it may take (-1: unknown) and where
        // the free space is read again.
        int64_t room = -1;
        uint64_t nextSpaceCheck = 0;
    };

    struct post_info_t {
        MHD_PostProcessor *processor = nullptr;
        bool dealed = false;
        upload_file_t file;       // in the received-jobs folder
        upload_file_t usb;        // the copy on the stick
        connection_info_t *coninfo = nullptr;
        WebServer *server = nullptr;
        // The form field being received and what became of it.
        std::string fieldKey;
        std::string fieldFile;
        uint64_t fieldBytes = 0;
        bool fieldIsJob = false;  // the one job file field, being written
        bool jobSeen = false;     // a job file field began (later ones are refused)
        bool uploadOpen = false;  // started and not yet ended (end signal owed)
        bool formBroken = false;  // the body is no form the processor could follow
    };

    // The largest command body ("PRINT=" and a name); longer ones are refused.
    static const int kCommandBuffer = 1024;

    WebServer(unsigned short port, const char *datadir);
    ~WebServer() override;

    bool start();
    bool stop();
    // The port listened on (the one bound when asked for port 0).
    unsigned short port() const { return m_port; }

    // 80; under a device root the number in the root's sim/localapi-port (0
    // picks a free one, which the controller's start-up writes into
    // sim/localapi-port.bound).
    static unsigned short configuredPort();
    static QString boundPortFile();

signals:
    void sig_cmdPrint(QString source, QString folder, QString fileName);
    void sig_cmdPause();
    void sig_cmdCancel();
    void sig_cmdResume();
    void sig_cmdNozzleHeat();
    void sig_cmdPlateHeat();
    void sig_cmdStopNozzleHeat();
    void sig_cmdStopPlateHeat();
    void sig_startUploadFile();
    void sig_endUploadFile();

private:
    static MHD_Result do_request(void *cls, MHD_Connection *connection, const char *url, const char *method,
                                 const char *version, const char *upload_data, size_t *upload_data_size,
                                 void **ptr);
    static void request_completed(void *cls, MHD_Connection *connection, void **con_cls,
                                  MHD_RequestTerminationCode toe);
    static MHD_Result iterate_post(void *coninfo_cls, MHD_ValueKind kind, const char *key, const char *filename,
                                   const char *content_type, const char *transfer_encoding, const char *data,
                                   uint64_t off, size_t size);
    static MHD_Result iterate_put(void *coninfo_cls, MHD_ValueKind kind, const char *key, const char *filename,
                                  const char *content_type, const char *transfer_encoding, const char *data,
                                  uint64_t off, size_t size);

    int post_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                   size_t *upload_data_size);
    int post_end(MHD_Connection *connection, connection_info_t *con_info);
    int cmd_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                  size_t *upload_data_size);
    int put_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                  size_t *upload_data_size);
    int put_end(MHD_Connection *connection, connection_info_t *con_info);
    int get_start(MHD_Connection *connection, connection_info_t *con_info);
    int get_end(MHD_Connection *connection, connection_info_t *con_info);
    int send_response(MHD_Connection *connection, connection_info_t *con_info, std::string &page);
    int refuseForeign(MHD_Connection *connection, connection_info_t *con_info, size_t *upload_data_size);

    static connection_info_t *create_connection_info();
    void destroy_connection_info(connection_info_t *info);
    static post_info_t *create_post_info();
    void destroy_post_info(post_info_t *info);

    // The upload's life: its piece of a job field, its end (rename or
    // removal) and the status bar's start and end signals.
    void writePiece(post_info_t *post, upload_file_t &file, bool isUsb, const char *data, uint64_t off,
                    size_t size);
    bool openUpload(upload_file_t &file, const std::string &folder, const std::string &name, bool isUsb,
                    connection_info_t *con);
    void finishUpload(post_info_t *post);
    void abandonUpload(post_info_t *post);
    void beginUploadSignal(post_info_t *post);
    void endUploadSignal(post_info_t *post);

    // True when the command went to the unpacker: its answer comes later.
    bool runCommand(MHD_Connection *connection, connection_info_t *con_info);

    // The archive unpacker (see the class comment).
    struct UnpackJob {
        MHD_Connection *connection = nullptr;
        connection_info_t *con = nullptr;
        QString archive;
        QByteArray answer;   // the answer of a PRINT that unpacks well
    };
    bool unpacking();
    bool handToUnpacker(MHD_Connection *connection, connection_info_t *con_info, const QString &archive,
                        const QByteArray &answer);
    void unpackerLoop();
    void stopUnpacker();

    void cmdPrint(QString fileName, QByteArray &answer);
    void cmdCancel(QByteArray &answer);
    void cmdPause(QByteArray &answer);
    void cmdResume(QByteArray &answer);
    void cmdNozzleHeat(QByteArray &answer);
    void cmdPlateHeat(QByteArray &answer);
    void cmdStopNozzleHeat(QByteArray &answer);
    void cmdStopPlateHeat(QByteArray &answer);
    // The job an archive holds, moved into the received-jobs folder; why
    // not (empty when it was) when the archive is damaged or holds none
    // that may be printed. Nothing of a failed archive stays behind.
    QString unpackArchive(const QString &archiveName, const QString &jobName);
    // unzip with these arguments, bounded in time and by m_unpackerStop;
    // its output (at most a listing's bound) in *output when given, and each
    // file it writes at most maxFileBytes long when that is not negative.
    // Why it failed, empty when it exited with status 0.
    QString runUnzip(const QStringList &arguments, int timeoutMs, qint64 maxFileBytes, QByteArray *output);

    MHD_Daemon *m_daemonp = nullptr;
    // Bounds what a client holds; made at start (with the time scale then).
    std::unique_ptr<ConnectionGuard> m_guard;
    // libmicrohttpd keeps a pointer to the nonce seed while it runs.
    unsigned char m_nonceSeed[8] = {};
    unsigned short m_port;
    std::string m_datadir;
    bool m_startUploadFile = true;

    std::mutex m_unpackLock;
    std::condition_variable m_unpackWake;
    std::unique_ptr<UnpackJob> m_unpackJob;   // from hand-over until handed back
    std::atomic<bool> m_unpackerStop{false};  // also read while unzip runs
    // Handed back and not yet answered: stop() lets them be answered first.
    int m_handedBack = 0;
    std::condition_variable m_handedBackAnswered;
    std::thread m_unpacker;
};

#endif
