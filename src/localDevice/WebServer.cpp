#include "localDevice/WebServer.h"

#include "StatusManager/StatusManager.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "localDevice/WebPrinter.h"
#include "manager/HostManager.h"
#include "tool/ConnectionGuard.h"
#include "tool/RequestOrigin.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const unsigned short kPort = 80;
const char *const kReceivedJobs = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice";
const char *const kStickRoot = "/tmp/mnt/dev/sda1";
const char *const kSource = "W_WEBSERVER";
const size_t kPostBuffer = 4096;
// A connection that sends nothing for this long is closed, idle or half
// sent; a slicer's upload sends all the time, a status poller reconnects.
// (The guard closes a connection without a whole request much sooner, a
// command's body that takes its time and an upload that trickles.)
const int kConnectionTimeoutMs = 30 * 1000;
// Together with the web console's own limit this leaves most of the
// program's usual 1,024 descriptors to the program itself.
const unsigned kConnectionLimit = 64;
// A slicer or a driver uses one or two at a time; one hostile client cannot
// take them all.
const unsigned kPerClientLimit = 16;
// Request headers only: upload bodies go through the 4 KiB form processor
// and straight into the file.
const size_t kConnectionMemory = 32 * 1024;
const int kNonceTableSize = 300;
// A name the job listings never show (hidden, and with a suffix no job file
// has, for the listings that do look at hidden files), so a half received
// job is never offered for printing.
const char *const kTempPattern = "/.print_file_upload.XXXXXX.part";
const int kTempSuffixLength = 5;
// The longest file name the file systems take.
const int kMaxNameBytes = 255;
// Extracting a job takes minutes on the printer, listing an archive's
// directory moments; a stuck tool must not hold the archives after it, nor
// the connection resting meanwhile, for ever.
const int kUnzipTimeoutMs = 10 * 60 * 1000;
const int kListTimeoutMs = 60 * 1000;
// How often a running unzip is looked at for its bounds and the server's stop.
const int kUnzipPollMs = 100;
// A PRINT handed back as the server stops gets this long to be answered.
const int kStopAnswerMs = 5000;
// A listing names the job's members only, a line each: a few lines.
const int kMaxListingBytes = 64 * 1024;
// Left free on the data partition after an archive's job is unpacked: the
// log, the settings and the next upload need room too.
const qint64 kSpaceReserveBytes = 64LL * 1024 * 1024;
// An upload keeps the same reserve. Besides its room at the start, what is
// free is read again each time this much more is written, so uploads side
// by side cannot eat the reserve together (the reserve outlasts the step
// many times over).
const qint64 kSpaceCheckBytes = 1024 * 1024;
// The port a Host header without one means here.
const int kHttpPort = 80;

std::string g_datadir;

// Job files are uploaded (a rate is kept); every other body is a command's.
ConnectionGuard::Body bodyKind(const char *method, const char *url)
{
    if (strcasecmp(method, "PUT") == 0
        || (strcasecmp(method, "POST") == 0 && strcasecmp(url, "/print_file_uploads") == 0))
        return ConnectionGuard::Body::Upload;
    return ConnectionGuard::Body::Command;
}

const char *const kSuccess = "{\"message\": \"success\", \"error_code\": 200}";
const char *const kInvalid = "{\"error_code\": 400, \"message\": \"invalid parameters\"}";
const char *const kBusy = "{\"error_code\": 404, \"message\": \"busy\"}";
const char *const kForeign = "{\"error_code\": 403, \"message\": \"request from another site refused\"}";
// A refused request's body is read only to answer it: a page's form or a
// command is small, and past this the connection is simply closed, so a
// refused sender cannot keep the server reading for as long as it sends.
const qint64 kMaxRefusedBodyBytes = 64 * 1024;

// A text as a JSON string literal, quotes included: names and error texts
// come from outside and must not break the answer.
std::string jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

std::string errorAnswer(int code, const QString &message)
{
    return "{\"error_code\": " + std::to_string(code) + ", \"message\": " + jsonString(message) + "}";
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The bytes an upload may still take on the file system of a device folder:
// what is free less the reserve; -1 when that cannot be read (a full disk
// then still fails the write itself).
qint64 uploadRoom(const std::string &folder)
{
    const qint64 free = DeviceRoot::availableBytes(DeviceRoot::path(QString::fromStdString(folder)));
    return free < 0 ? -1 : std::max<qint64>(0, free - kSpaceReserveBytes);
}

std::string noRoomAnswer(const QString &what, qint64 bytes, qint64 room)
{
    return errorAnswer(500, QStringLiteral("write into file failed: not enough space: the upload %1 %2 bytes, "
                                           "%3 bytes may be used")
                                .arg(what)
                                .arg(bytes)
                                .arg(room));
}

// The stored name of an uploaded file: its last path component. Empty when
// it cannot name a file of its own in the folder.
std::string uploadName(const char *filename)
{
    if (!filename)
        return std::string();
    std::string name(filename);
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || name.size() > size_t(kMaxNameBytes))
        return std::string();
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f)
            return std::string();
    return name;
}

bool writeAll(int fd, const char *data, uint64_t off, size_t size, int *error)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, off_t(off));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = EIO;
            return false;
        }
        data += n;
        off += uint64_t(n);
        size -= size_t(n);
    }
    return true;
}

// unzip reads its member names as patterns; a job's name is taken literally.
QString literalMember(const QString &name)
{
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')
            || (i == 0 && c == QLatin1Char('-')))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

// unzip with a bound on the size of any file it writes, set in the child
// before it runs: a member that inflates past what its archive declared is
// cut off by the kernel there, whatever the archive claims. The write then
// fails (instead of the signal ending unzip with a core) and unzip says so.
class FileSizeBoundProcess : public QProcess
{
public:
    explicit FileSizeBoundProcess(qint64 maxFileBytes) : m_maxFileBytes(maxFileBytes) {}

protected:
    void setupChildProcess() override
    {
        if (m_maxFileBytes < 0)
            return;
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(127);
        if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > rlim_t(m_maxFileBytes))
            limit.rlim_cur = rlim_t(m_maxFileBytes);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(127);
        ::signal(SIGXFSZ, SIG_IGN);
    }

private:
    qint64 m_maxFileBytes;
};

// The sizes unzip lists for the members named ("unzip -l -qq": the length
// first on every line), added up; -1 when a line is no listing.
qint64 declaredBytes(const QByteArray &listing)
{
    qint64 total = 0;
    for (const QByteArray &line : listing.split('\n')) {
        const QByteArray fields = line.simplified();
        if (fields.isEmpty())
            continue;
        bool ok = false;
        const qint64 length = fields.split(' ').value(0).toLongLong(&ok);
        if (!ok || length < 0 || total > std::numeric_limits<qint64>::max() - length)
            return -1;
        total += length;
    }
    return total;
}

// The job an archive carries: "cube_gcode.zip" holds "cube.gcode".
QString jobNameOfArchive(const QString &archive)
{
    const QString base = QFileInfo(archive).completeBaseName();
    const int under = base.lastIndexOf(QLatin1Char('_'));
    if (under < 0) {
        qWarning() << "not contains _ ";
        return base + QLatin1Char('.') + base;
    }
    return base.left(under) + QLatin1Char('.') + base.mid(under + 1);
}

}  // namespace

WebServer::WebServer(unsigned short port, const char *datadir)
    : QObject(nullptr)
    , m_port(port)
    , m_datadir(datadir ? datadir : "")
{
    g_datadir = m_datadir;
}

WebServer::~WebServer()
{
    if (m_daemonp)
        stop();
}

unsigned short WebServer::configuredPort()
{
    if (!DeviceRoot::isActive())
        return kPort;
    // A simulated printer never takes this machine's own port 80: without a
    // readable port file it takes any free port (and says which one).
    QFile file(DeviceRoot::root() + QStringLiteral("/sim/localapi-port"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const uint port = QString::fromLatin1(file.read(16)).trimmed().toUInt(&ok);
    return ok && port <= 65535 ? static_cast<unsigned short>(port) : 0;
}

QString WebServer::boundPortFile()
{
    return DeviceRoot::root() + QStringLiteral("/sim/localapi-port.bound");
}

bool WebServer::start()
{
    if (m_daemonp)
        return true;
    // The kernel's randomness itself, never a file of a device root.
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    size_t have = 0;
    while (have < sizeof m_nonceSeed) {
        const ssize_t n = ::read(fd, m_nonceSeed + have, sizeof m_nonceSeed - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        have += size_t(n);
    }
    ::close(fd);

    m_unpackerStop = false;
    m_unpacker = std::thread(&WebServer::unpackerLoop, this);

    // poll(): select() cannot watch a descriptor past FD_SETSIZE at all.
    // Suspending lets a PRINT of an archive rest while it is unpacked.
    const unsigned timeoutS = unsigned(std::max(1, DeviceRoot::scaledMs(kConnectionTimeoutMs) / 1000));
    m_guard.reset(new ConnectionGuard("localDevice/WebServer", kConnectionLimit, &bodyKind));
    m_guard->setHandlers(&WebServer::do_request, this, &WebServer::request_completed, this);
    m_daemonp = MHD_start_daemon(MHD_USE_DEBUG | MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, m_port,
                                 nullptr, nullptr,
                                 &ConnectionGuard::access, m_guard.get(),
                                 MHD_OPTION_NOTIFY_COMPLETED, &ConnectionGuard::completed, m_guard.get(),
                                 MHD_OPTION_NOTIFY_CONNECTION, &ConnectionGuard::notify, m_guard.get(),
                                 MHD_OPTION_LISTEN_BACKLOG_SIZE, ConnectionGuard::kListenBacklog,
                                 MHD_OPTION_DIGEST_AUTH_RANDOM, sizeof m_nonceSeed, m_nonceSeed,
                                 MHD_OPTION_NONCE_NC_SIZE, unsigned(kNonceTableSize),
                                 MHD_OPTION_CONNECTION_TIMEOUT, timeoutS,
                                 MHD_OPTION_CONNECTION_LIMIT, kConnectionLimit,
                                 MHD_OPTION_PER_IP_CONNECTION_LIMIT, kPerClientLimit,
                                 MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
                                 MHD_OPTION_END);
    if (!m_daemonp) {
        m_guard.reset();
        stopUnpacker();
        return false;
    }
    const MHD_DaemonInfo *listening = MHD_get_daemon_info(m_daemonp, MHD_DAEMON_INFO_LISTEN_FD);
    m_guard->start(listening ? int(listening->listen_fd) : -1);
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_daemonp, MHD_DAEMON_INFO_BIND_PORT);
    if (info && info->port)
        m_port = info->port;
    qDebug() << "localDevice/WebServer" << __func__ << "listening on" << m_port;
    if (DeviceRoot::isActive()) {
        QSaveFile bound(boundPortFile());
        if (bound.open(QIODevice::WriteOnly)) {
            bound.write(QByteArray::number(m_port) + '\n');
            bound.commit();
        }
    }
    return true;
}

bool WebServer::stop()
{
    // The daemon must not stop with a connection resting: the unpacker ends
    // what it unpacks and hands it back first.
    stopUnpacker();
    // The guard's thread ends before the listening socket closes; the guard
    // itself goes only after the daemon, whose last callbacks reach it.
    if (m_guard)
        m_guard->stop();
    if (m_daemonp)
        MHD_stop_daemon(m_daemonp);
    m_daemonp = nullptr;
    m_guard.reset();
    return true;
}

// ---- records

WebServer::connection_info_t *WebServer::create_connection_info()
{
    return new (std::nothrow) connection_info_t;
}

void WebServer::destroy_connection_info(connection_info_t *info)
{
    if (!info)
        return;
    if (info->postinfo)
        destroy_post_info(info->postinfo);
    if (info->response)
        MHD_destroy_response(info->response);
    delete info;
}

WebServer::post_info_t *WebServer::create_post_info()
{
    return new (std::nothrow) post_info_t;
}

void WebServer::destroy_post_info(post_info_t *info)
{
    if (!info)
        return;
    if (info->processor)
        MHD_destroy_post_processor(info->processor);
    // A record that still holds files was never finished: nothing of it stays.
    for (upload_file_t *file : {&info->file, &info->usb}) {
        if (file->fd >= 0)
            ::close(file->fd);
        if (!file->tempPath.empty())
            ::unlink(file->tempPath.c_str());
    }
    delete info;
}

// ---- dispatch

MHD_Result WebServer::do_request(void *cls, MHD_Connection *connection, const char *url, const char *method,
                                 const char *version, const char *upload_data, size_t *upload_data_size,
                                 void **ptr)
{
    Q_UNUSED(version)
    WebServer *self = static_cast<WebServer *>(cls);
    std::string path(url ? url : "");
    for (char &c : path)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string verb(method ? method : "");
    for (char &c : verb)
        c = char(std::toupper(static_cast<unsigned char>(c)));

    connection_info_t *con = static_cast<connection_info_t *>(*ptr);
    if (!con) {
        con = create_connection_info();
        if (!con)
            return MHD_NO;
        con->path = path;
        con->foreign =
            RequestOrigin::isForeign(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ORIGIN),
                                     MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST),
                                     kHttpPort);
        *ptr = con;
    }
    if (con->foreign)
        return self->refuseForeign(connection, con, upload_data_size) == MHD_NO ? MHD_NO : MHD_YES;
    con->args.clear();
    MHD_get_connection_values(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void *cls, MHD_ValueKind kind, const char *key, const char *value) -> MHD_Result {
            std::fprintf(stderr, "%d %s: %s\n", int(kind), key ? key : "", value ? value : "");
            (*static_cast<arguments_t *>(cls))[key ? key : ""] = value ? value : "";
            return MHD_YES;
        },
        &con->args);

    int result = MHD_NO;
    if (verb == "POST") {
        con->method = "POST";
        if (con->path == "/print_file_uploads")
            result = self->post_start(connection, con, upload_data, upload_data_size);
        else if (con->path == "/command")
            result = self->cmd_start(connection, con, upload_data, upload_data_size);
        else
            result = MHD_NO;
    } else if (verb == "PUT") {
        con->method = "PUT";
        result = self->put_start(connection, con, upload_data, upload_data_size);
    } else if (verb == "GET") {
        con->method = "GET";
        result = self->get_start(connection, con);
    } else {
        qDebug() << "localDevice/WebServer" << "do_request" << __LINE__ << " unknown command";
        con->method = "UNKNOWN";
        result = MHD_NO;
    }
    return result == MHD_NO ? MHD_NO : MHD_YES;
}

void WebServer::request_completed(void *cls, MHD_Connection *connection, void **con_cls,
                                  MHD_RequestTerminationCode toe)
{
    Q_UNUSED(connection)
    Q_UNUSED(toe)
    WebServer *self = static_cast<WebServer *>(cls);
    connection_info_t *con = static_cast<connection_info_t *>(*con_cls);
    if (!con)
        return;
    qDebug() << "complete request -- " << QString::fromStdString(con->method + " " + con->path);
    {
        std::lock_guard<std::mutex> lock(self->m_unpackLock);
        if (con->unpack == connection_info_t::Unpack::HandedBack) {
            --self->m_handedBack;
            self->m_handedBackAnswered.notify_all();
        }
    }
    // An upload whose connection broke before its end: its files go (with
    // the record) and the status bar hears of its end all the same.
    if (con->postinfo && con->postinfo->uploadOpen) {
        qWarning() << "localDevice/WebServer" << __func__ << "upload broken off before its end";
        self->abandonUpload(con->postinfo);
        self->endUploadSignal(con->postinfo);
    }
    self->destroy_connection_info(con);
    *con_cls = nullptr;
}

// ---- a page of another site

// Nothing of such a request is carried out, opened or signalled: its body is
// dropped as it comes and it is answered 403 once the body is in, so the
// client reads the answer instead of a reset connection.
int WebServer::refuseForeign(MHD_Connection *connection, connection_info_t *con_info, size_t *upload_data_size)
{
    if (!con_info->started) {
        con_info->started = true;
        qWarning() << "localDevice/WebServer" << __func__ << "refused, sent from another site:"
                   << QString::fromStdString(con_info->path);
        return MHD_YES;
    }
    if (*upload_data_size > 0) {
        con_info->droppedBytes += qint64(*upload_data_size);
        if (con_info->droppedBytes > kMaxRefusedBodyBytes)
            return MHD_NO;
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (con_info->answered)
        return MHD_YES;
    con_info->answered = true;
    con_info->msg = kForeign;
    con_info->rescode = 403;
    return send_response(connection, con_info, con_info->msg);
}

// ---- upload

void WebServer::beginUploadSignal(post_info_t *post)
{
    post->uploadOpen = true;
    if (m_startUploadFile) {
        m_startUploadFile = false;
        qDebug() << "localDevice/WebServer" << __func__ << " ==========  /print_file_uploads  start";
        emit sig_startUploadFile();
    }
}

void WebServer::endUploadSignal(post_info_t *post)
{
    if (!post->uploadOpen)
        return;
    post->uploadOpen = false;
    qDebug() << " ==========  /print_file_uploads  end";
    m_startUploadFile = true;
    emit sig_endUploadFile();
}

int WebServer::post_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                          size_t *upload_data_size)
{
    qDebug() << "upload_data_size: " << qulonglong(*upload_data_size);
    if (!con_info->started) {
        con_info->started = true;
        post_info_t *post = create_post_info();
        if (!post) {
            qWarning() << "create post info failed";
            return MHD_NO;
        }
        post->coninfo = con_info;
        post->server = this;
        post->processor = MHD_create_post_processor(connection, kPostBuffer, &WebServer::iterate_post, post);
        con_info->postinfo = post;
        if (!post->processor) {
            // Not a form, or a boundary the processor refuses (a NUL in it,
            // none at all): the host program is told once the body is in.
            qWarning() << "create post processor failed";
            con_info->msg = kInvalid;
            con_info->rescode = 400;
            post->formBroken = true;
        }
        // A job announced larger than the room left is not written at all.
        const char *length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const qint64 announced = length ? QByteArray(length).trimmed().toLongLong() : 0;
        const qint64 room = uploadRoom(g_datadir);
        if (room >= 0 && announced > room) {
            qWarning() << "localDevice/WebServer" << __func__ << "upload of" << announced << "bytes refused," << room
                       << "bytes may be used";
            con_info->msg = noRoomAnswer(QStringLiteral("needs"), announced, room);
            con_info->rescode = 500;
            post->file.failed = true;
        }
        beginUploadSignal(post);
        return MHD_YES;
    }
    post_info_t *post = con_info->postinfo;
    if (!post)
        return MHD_NO;

    if (*upload_data_size > 0) {
        if (post->processor && MHD_post_process(post->processor, upload_data, *upload_data_size) != MHD_YES) {
            // A form the processor cannot follow: nothing of it is kept.
            if (con_info->rescode != 500) {
                con_info->msg = kInvalid;
                con_info->rescode = 400;
            }
            post->formBroken = true;
            post->file.failed = true;
            MHD_destroy_post_processor(post->processor);
            post->processor = nullptr;
        }
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (con_info->answered)
        return MHD_YES;

    // The final call: the processor hands over what it still holds, and
    // tells whether the form ended as a form must.
    if (post->processor) {
        const MHD_Result whole = MHD_destroy_post_processor(post->processor);
        post->processor = nullptr;
        if (whole != MHD_YES) {
            qWarning() << "localDevice/WebServer" << __func__ << "the form ended before its closing boundary";
            post->file.failed = true;
            if (con_info->rescode != 500) {
                con_info->msg = kInvalid;
                con_info->rescode = 400;
            }
        }
    }
    if (!post->dealed || post->formBroken) {
        post->file.failed = true;
        con_info->msg = kInvalid;
        con_info->rescode = 400;
    }
    // A refused form keeps nothing: a job stored beside an answer of
    // "invalid parameters" would be printed by a host program that believes
    // its upload failed.
    if (!con_info->msg.empty())
        post->file.failed = true;
    finishUpload(post);
    endUploadSignal(post);
    post_end(connection, con_info);
    if (con_info->msg.empty())
        con_info->msg = kSuccess;
    con_info->answered = true;
    if (send_response(connection, con_info, con_info->msg) != MHD_YES) {
        qWarning() << "send response failed";
        return MHD_NO;
    }
    return MHD_YES;
}

int WebServer::post_end(MHD_Connection *connection, connection_info_t *con_info)
{
    Q_UNUSED(connection)
    Q_UNUSED(con_info)
    qDebug() << "post end";
    return MHD_YES;
}

MHD_Result WebServer::iterate_post(void *coninfo_cls, MHD_ValueKind kind, const char *key, const char *filename,
                                   const char *content_type, const char *transfer_encoding, const char *data,
                                   uint64_t off, size_t size)
{
    Q_UNUSED(kind)
    Q_UNUSED(content_type)
    Q_UNUSED(transfer_encoding)
    post_info_t *post = static_cast<post_info_t *>(coninfo_cls);
    connection_info_t *con = post->coninfo;
    WebServer *self = post->server;
    const bool firstPiece = !post->dealed;
    post->dealed = true;

    const std::string k(key ? key : "");
    const std::string f(filename ? filename : "");
    // A field's first piece comes at offset 0; so does the next field's.
    const bool newField =
        firstPiece || (off == 0 && (post->fieldBytes > 0 || k != post->fieldKey || f != post->fieldFile));
    if (newField) {
        post->fieldKey = k;
        post->fieldFile = f;
        post->fieldBytes = 0;
        post->fieldIsJob = false;
        const std::string name = k == "print_file" ? uploadName(filename) : std::string();
        if (name.empty() || post->jobSeen) {
            // Another field, a job without a usable name, or a second job
            // (never written into the first): the form is refused and the
            // job stays unstored.
            if (con->rescode != 500) {
                con->msg = kInvalid;
                con->rescode = 400;
            }
        } else if (!post->file.failed) {
            post->jobSeen = true;
            post->fieldIsJob = true;
            self->openUpload(post->file, g_datadir, name, false, con);
            const QString stick = DeviceRoot::path(QString::fromLatin1(kStickRoot));
            if (QFileInfo(stick).isDir())
                self->openUpload(post->usb, kStickRoot, name, true, con);
        }
    }
    post->fieldBytes += size;
    if (post->fieldIsJob && size > 0) {
        self->writePiece(post, post->file, false, data, off, size);
        if (!post->file.failed)
            self->writePiece(post, post->usb, true, data, off, size);
    }
    return MHD_YES;
}

bool WebServer::openUpload(upload_file_t &file, const std::string &folder, const std::string &name, bool isUsb,
                           connection_info_t *con)
{
    const std::string dir = DeviceRoot::nativePath(folder.c_str()).toStdString();
    file.finalPath = dir + "/" + name;
    std::string pattern = dir + kTempPattern;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    file.fd = ::mkostemps(buffer.data(), kTempSuffixLength, O_CLOEXEC);
    if (file.fd < 0) {
        const int error = errno;
        file.failed = true;
        if (isUsb) {
            qDebug() << "USB open file " << QString::fromStdString(file.finalPath) << " failed: " << errorText(error);
        } else {
            qDebug() << "open file " << QString::fromStdString(file.finalPath);
            con->msg = errorAnswer(500, QStringLiteral("open file failed: %1").arg(errorText(error)));
            con->rescode = 500;
        }
        return false;
    }
    file.tempPath = buffer.data();
    ::fchmod(file.fd, 0664);
    if (!isUsb) {
        file.room = uploadRoom(folder);
        file.nextSpaceCheck = uint64_t(kSpaceCheckBytes);
    }
    if (isUsb)
        qDebug() << " cure send file path : " << QString::fromStdString(file.finalPath);
    return true;
}

void WebServer::writePiece(post_info_t *post, upload_file_t &file, bool isUsb, const char *data, uint64_t off,
                           size_t size)
{
    Q_UNUSED(post)
    if (file.failed || file.fd < 0)
        return;
    // The job's file stays within the room it had at its start and, read
    // again every few pieces, the room left now.
    const uint64_t end = off + size;
    std::string noRoom;
    if (!isUsb && file.room >= 0 && end > uint64_t(file.room)) {
        noRoom = noRoomAnswer(QStringLiteral("passed"), qint64(end), file.room);
    } else if (!isUsb && end >= file.nextSpaceCheck) {
        file.nextSpaceCheck = end + uint64_t(kSpaceCheckBytes);
        const qint64 room = uploadRoom(g_datadir);
        if (room >= 0 && qint64(size) > room)
            noRoom = noRoomAnswer(QStringLiteral("passed"), qint64(end), qint64(off) + room);
    }
    int error = 0;
    if (noRoom.empty() && writeAll(file.fd, data, off, size, &error))
        return;
    // No retry: a later piece written after a lost one would leave a hole.
    file.failed = true;
    ::close(file.fd);
    file.fd = -1;
    ::unlink(file.tempPath.c_str());
    file.tempPath.clear();
    if (!noRoom.empty()) {
        qWarning() << "localDevice/WebServer" << __func__ << "upload cut off at" << qulonglong(end)
                   << "bytes: no room left";
        post->coninfo->msg = noRoom;
        post->coninfo->rescode = 500;
        return;
    }
    if (isUsb) {
        qDebug() << "USB save data, off " << qulonglong(off) << " size " << qulonglong(size) << " failed: "
                 << errorText(error);
        return;
    }
    qDebug() << "save data, off " << qulonglong(off) << " size " << qulonglong(size) << " failed: "
             << errorText(error);
    post->coninfo->msg = errorAnswer(500, QStringLiteral("write into file failed: %1").arg(errorText(error)));
    post->coninfo->rescode = 500;
}

// The received job takes its name only now, whole; the stick's copy only
// when the job itself was stored.
void WebServer::finishUpload(post_info_t *post)
{
    upload_file_t &file = post->file;
    bool stored = false;
    if (file.fd >= 0 && !file.failed) {
        ::close(file.fd);
        file.fd = -1;
        if (::rename(file.tempPath.c_str(), file.finalPath.c_str()) == 0) {
            file.tempPath.clear();
            stored = true;
        } else {
            const int error = errno;
            qWarning() << "localDevice/WebServer" << __func__ << "rename to" << QString::fromStdString(file.finalPath)
                       << "failed:" << errorText(error);
            post->coninfo->msg = errorAnswer(500, QStringLiteral("write into file failed: %1").arg(errorText(error)));
            post->coninfo->rescode = 500;
        }
    }
    upload_file_t &usb = post->usb;
    if (stored && usb.fd >= 0 && !usb.failed) {
        ::close(usb.fd);
        usb.fd = -1;
        if (::rename(usb.tempPath.c_str(), usb.finalPath.c_str()) == 0)
            usb.tempPath.clear();
        else
            qDebug() << "USB save data into " << QString::fromStdString(usb.finalPath)
                     << " failed: " << errorText(errno);
    }
    abandonUpload(post);
}

void WebServer::abandonUpload(post_info_t *post)
{
    for (upload_file_t *file : {&post->file, &post->usb}) {
        if (file->fd >= 0)
            ::close(file->fd);
        file->fd = -1;
        if (!file->tempPath.empty())
            ::unlink(file->tempPath.c_str());
        file->tempPath.clear();
    }
}

// ---- command

int WebServer::cmd_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                         size_t *upload_data_size)
{
    qDebug() << "upload_data_size: " << qulonglong(*upload_data_size);
    if (!con_info->started) {
        con_info->started = true;
        return MHD_YES;
    }
    if (*upload_data_size > 0) {
        const size_t size = *upload_data_size;
        if (size <= 154)
            qDebug() << "upload_data: " << QByteArray(upload_data, int(size));
        // The body and its closing zero fill at most the command buffer.
        if (con_info->bodyTooLong || size_t(con_info->body.size()) + size > size_t(kCommandBuffer - 1))
            con_info->bodyTooLong = true;
        else
            con_info->body.append(upload_data, int(size));
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (con_info->answered)
        return MHD_YES;

    bool handedBack = false;
    {
        std::lock_guard<std::mutex> lock(m_unpackLock);
        handedBack = con_info->unpack == connection_info_t::Unpack::HandedBack;
    }
    if (handedBack) {
        // The unpacker left the archive's answer in msg.
    } else if (con_info->bodyTooLong || con_info->body.isEmpty()) {
        qWarning() << "localDevice/WebServer" << __func__
                   << (con_info->bodyTooLong ? "command body too long" : "command without a body");
        con_info->msg = kInvalid;
        con_info->rescode = 400;
    } else {
        con_info->dealed = true;
        // Resting from here on: the record is the unpacker's until it hands
        // the connection back and libmicrohttpd calls again.
        if (runCommand(connection, con_info))
            return MHD_YES;
    }
    post_end(connection, con_info);
    if (con_info->msg.empty())
        con_info->msg = kSuccess;
    con_info->answered = true;
    if (send_response(connection, con_info, con_info->msg) != MHD_YES) {
        qWarning() << "send response failed";
        return MHD_NO;
    }
    return MHD_YES;
}

bool WebServer::runCommand(MHD_Connection *connection, connection_info_t *con_info)
{
    // The body as the C text it is read as: up to a zero byte.
    const QByteArray raw = con_info->body;
    const int zero = raw.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? raw : raw.left(zero));
    const QStringList parts = text.split(QLatin1Char('='), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const QString command = parts.at(0).toUpper().trimmed();
    qDebug() << "connection: " << con_info << "  get command: " << command << "  threadID"
             << QThread::currentThreadId();

    QByteArray answer;
    auto answered = [&] {
        con_info->msg = answer.toStdString();
        con_info->rescode = 200;
    };
    if (command == QLatin1String("PRINT")) {
        if (parts.size() < 2) {
            qDebug() << "too few parameters: " << command;
            con_info->msg = "{\"message\": \"too few parameters\", \"error_code\": 400}";
            con_info->rescode = 400;
            return false;
        }
        QString fileName = parts.at(1);
        if (unpacking()) {
            // The job being unpacked is the next to print; the host program asks again.
            qDebug() << "webserver print refused: an archive is being unpacked";
            con_info->msg = kBusy;
            con_info->rescode = 200;
            return false;
        }
        WebPrinter::doCmdPrint(fileName, answer);
        answered();
        if (QFileInfo(fileName).suffix() == QLatin1String("zip"))
            return handToUnpacker(connection, con_info, fileName, answer);
        cmdPrint(fileName, answer);
        con_info->msg = answer.toStdString();
    } else if (command == QLatin1String("CANCEL")) {
        WebPrinter::doCmdCancel(answer);
        answered();
        cmdCancel(answer);
    } else if (command == QLatin1String("PAUSE")) {
        WebPrinter::doCmdPause(answer);
        answered();
        cmdPause(answer);
    } else if (command == QLatin1String("RESUME")) {
        WebPrinter::doCmdResume(answer);
        answered();
        cmdResume(answer);
    } else if (command == QLatin1String("GETPRINTERINFO")) {
        WebPrinter::doCmdGetPrinterInfo(answer);
        answered();
    } else if (command == QLatin1String("GETPRINTERSTATUS")) {
        WebPrinter::doCmdGetPrinterStatus(answer);
        answered();
    } else if (command == QLatin1String("GETJOBSTATUS")) {
        WebPrinter::doCmdGetJobStatus(answer);
        answered();
    } else if (command == QLatin1String("NOZZLEHEAT")) {
        WebPrinter::doCmdNozzleHeat(answer);
        answered();
        cmdNozzleHeat(answer);
    } else if (command == QLatin1String("PLATEHEAT")) {
        WebPrinter::doCmdPlateHeat(answer);
        answered();
        cmdPlateHeat(answer);
    } else if (command == QLatin1String("STOPNOZZLEHEAT")) {
        WebPrinter::doCmdStopNozzleHeat(answer);
        answered();
        cmdStopNozzleHeat(answer);
    } else if (command == QLatin1String("STOPPLATEHEAT")) {
        WebPrinter::doCmdStopPlateHeat(answer);
        answered();
        cmdStopPlateHeat(answer);
    } else {
        qDebug() << "unknown command: " << command;
        con_info->msg = errorAnswer(404, QStringLiteral("unknown command: %1").arg(command));
        con_info->rescode = 404;
    }
    return false;
}

// ---- the archive unpacker

bool WebServer::unpacking()
{
    std::lock_guard<std::mutex> lock(m_unpackLock);
    return bool(m_unpackJob);
}

// On libmicrohttpd's thread, in the handler: the connection is suspended
// before the unpacker can see the job (both under the lock), so a job that
// ends at once still finds its connection suspended when it resumes it.
bool WebServer::handToUnpacker(MHD_Connection *connection, connection_info_t *con_info, const QString &archive,
                               const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_unpackLock);
    if (m_unpackerStop) {
        con_info->msg = errorAnswer(500, QStringLiteral("archive not unpacked: the server stops"));
        return false;
    }
    if (m_unpackJob) {
        con_info->msg = kBusy;
        return false;
    }
    MHD_suspend_connection(connection);
    con_info->unpack = connection_info_t::Unpack::Resting;
    m_unpackJob.reset(new UnpackJob{connection, con_info, archive, answer});
    m_unpackWake.notify_one();
    return true;
}

// The unpacker's thread: one archive at a time, each handed back with its
// answer. libmicrohttpd only marks the connection as it is resumed; its own
// thread takes it back at the start of its next round, after the handler
// that suspended it has returned, and calls the handler for the answer.
void WebServer::unpackerLoop()
{
    std::unique_lock<std::mutex> lock(m_unpackLock);
    for (;;) {
        m_unpackWake.wait(lock, [this] { return m_unpackerStop || m_unpackJob; });
        if (!m_unpackJob)
            return;
        UnpackJob *job = m_unpackJob.get();
        lock.unlock();
        QByteArray answer = job->answer;
        // An archive that cannot be unpacked changes the answer.
        cmdPrint(job->archive, answer);
        lock.lock();
        job->con->msg = answer.toStdString();
        job->con->rescode = 200;
        job->con->unpack = connection_info_t::Unpack::HandedBack;
        ++m_handedBack;
        MHD_Connection *const connection = job->connection;
        m_unpackJob.reset();
        // Outside the lock, so that libmicrohttpd's lock is never waited for
        // while holding ours (the handler takes them the other way round).
        lock.unlock();
        MHD_resume_connection(connection);
        lock.lock();
    }
}

// An archive being unpacked ends at once (its unzip is killed) and its
// connection is handed back and answered; none is taken after this.
void WebServer::stopUnpacker()
{
    {
        std::lock_guard<std::mutex> lock(m_unpackLock);
        m_unpackerStop = true;
    }
    m_unpackWake.notify_all();
    if (m_unpacker.joinable())
        m_unpacker.join();
    std::unique_lock<std::mutex> lock(m_unpackLock);
    if (!m_handedBackAnswered.wait_for(lock, std::chrono::milliseconds(DeviceRoot::scaledReplyMs(kStopAnswerMs)),
                                       [this] { return m_handedBack == 0; }))
        qWarning() << "localDevice/WebServer" << __func__ << "stopping with" << m_handedBack << "answers unsent";
}

void WebServer::cmdCancel(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdCancel();
}

void WebServer::cmdPause(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdPause();
}

void WebServer::cmdResume(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdResume();
}

void WebServer::cmdNozzleHeat(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdNozzleHeat();
}

void WebServer::cmdPlateHeat(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdPlateHeat();
}

void WebServer::cmdStopNozzleHeat(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdStopNozzleHeat();
}

void WebServer::cmdStopPlateHeat(QByteArray &answer)
{
    Q_UNUSED(answer)
    emit sig_cmdStopPlateHeat();
}

void WebServer::cmdPrint(QString fileName, QByteArray &answer)
{
    qDebug() << "==cmdPrint filename= " << fileName;
    const QString folder = QString::fromLatin1(kReceivedJobs);
    if (!HostManager::isReceivedJobName(folder, fileName))
        return;
    QString name = fileName;
    if (QFileInfo(fileName).suffix() == QLatin1String("zip")) {
        name = jobNameOfArchive(fileName);
        qDebug() << "==cmdPrint filename after unzip = " << name;
        if (!QFileInfo::exists(DeviceRoot::path(folder + QStringLiteral("/source/") + fileName))) {
            qDebug() << "webserver print file is not exists";
            return;
        }
        const QString failure = HostManager::isReceivedJobName(folder, name)
            ? unpackArchive(fileName, name)
            : QStringLiteral("no job name in the archive's name");
        if (!failure.isEmpty()) {
            qWarning() << "webserver print file is not exists:" << failure;
            answer = QByteArray::fromStdString(errorAnswer(500, QStringLiteral("archive not unpacked: %1").arg(failure)));
            return;
        }
    }
    const QString job = folder + QStringLiteral("/source/") + name;
    if (!QFileInfo(DeviceRoot::path(job)).isFile()) {
        qDebug() << "webserver print file is not exists";
        return;
    }
    web_printStatus status;
    Singleton<StatusManager>::instance()->getWebStatus(status);
    if (status.status == QLatin1String("busy")) {
        qDebug() << "webserver print file printStatus->status = busy";
        return;
    }
    checkBmpOut(QFileInfo(job), folder + QStringLiteral("/pic"));
    emit sig_cmdPrint(QString::fromLatin1(kSource), folder, name);
}

// The archive is taken out of the received jobs into a folder of its own, so
// that whatever it holds (links, folders, other files) never mixes with the
// jobs, and only the expected job, a plain file, comes back out. Other
// pending archives stay.
QString WebServer::unpackArchive(const QString &archiveName, const QString &jobName)
{
    const QString source = DeviceRoot::path(QString::fromLatin1(kReceivedJobs) + QStringLiteral("/source"));
    QTemporaryDir work(source + QStringLiteral("/.unzip-XXXXXX"));
    if (!work.isValid()) {
        qWarning() << "localDevice/WebServer" << __func__ << "no folder to unpack into:" << work.errorString();
        return QStringLiteral("no folder to unpack into");
    }
    const QString archive = work.path() + QStringLiteral("/job.zip");
    if (::rename(QFile::encodeName(source + QLatin1Char('/') + archiveName).constData(),
                 QFile::encodeName(archive).constData())
        != 0) {
        const int error = errno;
        qWarning() << "localDevice/WebServer" << __func__ << "archive not taken:" << errorText(error);
        return errorText(error);
    }
    const QString out = work.path() + QStringLiteral("/out");
    if (!QDir().mkdir(out))
        return QStringLiteral("no folder to unpack into");
    // What the archive says the job takes must fit, with room to spare,
    // before anything is extracted.
    const QString deviceArchive = DeviceRoot::toDevicePath(archive);
    QByteArray listing;
    QString failure = runUnzip({QStringLiteral("-l"), QStringLiteral("-qq"), deviceArchive, literalMember(jobName)},
                               DeviceRoot::scaledMs(kListTimeoutMs), -1, &listing);
    if (!failure.isEmpty())
        return failure;
    const qint64 declared = declaredBytes(listing);
    if (declared < 0)
        return QStringLiteral("unreadable listing");
    const qint64 free = std::max<qint64>(0, DeviceRoot::availableBytes(source));
    if (declared > free - kSpaceReserveBytes) {
        qWarning() << "localDevice/WebServer" << __func__ << "no room for" << declared << "bytes," << free << "free";
        return QStringLiteral("not enough space: the job needs %1 bytes, %2 bytes are free").arg(declared).arg(free);
    }
    // A damaged member, a member larger than declared, a full disk or a
    // stuck tool: what came out goes with the folder, and nothing is printed.
    failure = runUnzip({QStringLiteral("-o"), QStringLiteral("-q"), deviceArchive, literalMember(jobName),
                        QStringLiteral("-d"), DeviceRoot::toDevicePath(out)},
                       DeviceRoot::scaledMs(kUnzipTimeoutMs), declared, nullptr);
    if (!failure.isEmpty())
        return failure;
    const QByteArray extracted = QFile::encodeName(out + QLatin1Char('/') + jobName);
    struct stat st;
    if (::lstat(extracted.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        qWarning() << "localDevice/WebServer" << __func__ << "the archive holds no plain file" << jobName;
        return QStringLiteral("no plain file %1 in it").arg(jobName);
    }
    // An archive's own modes (world-writable ones too) are not taken over.
    ::chmod(extracted.constData(), 0664);
    if (::rename(extracted.constData(), QFile::encodeName(source + QLatin1Char('/') + jobName).constData()) != 0) {
        const int error = errno;
        qWarning() << "localDevice/WebServer" << __func__ << "job not moved:" << errorText(error);
        return errorText(error);
    }
    return QString();
}

QString WebServer::runUnzip(const QStringList &arguments, int timeoutMs, qint64 maxFileBytes, QByteArray *output)
{
    FileSizeBoundProcess unzip(maxFileBytes);
    // Nothing answers its questions (a full disk asks whether to go on).
    unzip.setStandardInputFile(QProcess::nullDevice());
    if (!output)
        unzip.setStandardOutputFile(QProcess::nullDevice());
    unzip.setStandardErrorFile(QProcess::nullDevice());
    if (!CommandRunner::prepare(unzip, QStringLiteral("unzip"), arguments))
        return QStringLiteral("unzip refused");
    unzip.start(QIODevice::ReadOnly);
    if (!unzip.waitForStarted(DeviceRoot::scaledReplyMs(30000)))
        return QStringLiteral("unzip not started");
    QElapsedTimer clock;
    clock.start();
    QString failure;
    while (unzip.state() != QProcess::NotRunning) {
        unzip.waitForFinished(kUnzipPollMs);
        if (output) {
            *output += unzip.readAllStandardOutput();
            if (output->size() > kMaxListingBytes) {
                failure = QStringLiteral("unreadable listing");
                break;
            }
        }
        if (unzip.state() == QProcess::NotRunning)
            break;
        if (m_unpackerStop) {
            failure = QStringLiteral("the server stops");
            break;
        }
        if (clock.elapsed() > timeoutMs) {
            failure = QStringLiteral("time-out");
            break;
        }
    }
    if (!failure.isEmpty()) {
        qWarning() << "localDevice/WebServer" << __func__ << "unzip ended:" << failure;
        unzip.kill();
        unzip.waitForFinished(DeviceRoot::scaledReplyMs(5000));
        return failure;
    }
    if (output) {
        *output += unzip.readAllStandardOutput();
        if (output->size() > kMaxListingBytes)
            return QStringLiteral("unreadable listing");
    }
    const bool normal = unzip.exitStatus() == QProcess::NormalExit;
    qDebug() << "unzip ret : " << (normal ? unzip.exitCode() : -1);
    if (!normal)
        return QStringLiteral("unzip stopped by a signal");
    if (unzip.exitCode() != 0)
        return QStringLiteral("unzip status %1").arg(unzip.exitCode());
    return QString();
}

// ---- placeholders

int WebServer::put_start(MHD_Connection *connection, connection_info_t *con_info, const char *upload_data,
                         size_t *upload_data_size)
{
    if (!con_info->started) {
        con_info->started = true;
        post_info_t *post = create_post_info();
        if (!post) {
            qWarning() << "create post info failed";
            return MHD_NO;
        }
        post->coninfo = con_info;
        post->server = this;
        post->processor = MHD_create_post_processor(connection, kPostBuffer, &WebServer::iterate_put, post);
        if (!post->processor) {
            qWarning() << "create post processor failed";
            destroy_post_info(post);
            return MHD_NO;
        }
        con_info->postinfo = post;
        return MHD_YES;
    }
    if (*upload_data_size > 0) {
        qDebug() << "upload_data_size: " << qulonglong(*upload_data_size);
        if (con_info->postinfo && con_info->postinfo->processor)
            MHD_post_process(con_info->postinfo->processor, upload_data, *upload_data_size);
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (con_info->answered)
        return MHD_YES;
    put_end(connection, con_info);
    con_info->rescode = 200;
    con_info->answered = true;
    std::string page = "<html><body>in put start</body></html>";
    return send_response(connection, con_info, page);
}

int WebServer::put_end(MHD_Connection *connection, connection_info_t *con_info)
{
    Q_UNUSED(connection)
    Q_UNUSED(con_info)
    return MHD_YES;
}

MHD_Result WebServer::iterate_put(void *coninfo_cls, MHD_ValueKind kind, const char *key, const char *filename,
                                  const char *content_type, const char *transfer_encoding, const char *data,
                                  uint64_t off, size_t size)
{
    Q_UNUSED(kind)
    Q_UNUSED(key)
    Q_UNUSED(filename)
    Q_UNUSED(content_type)
    Q_UNUSED(transfer_encoding)
    Q_UNUSED(data)
    Q_UNUSED(off)
    Q_UNUSED(size)
    static_cast<post_info_t *>(coninfo_cls)->dealed = true;
    return MHD_YES;
}

int WebServer::get_start(MHD_Connection *connection, connection_info_t *con_info)
{
    if (con_info->answered)
        return MHD_YES;
    for (const auto &arg : con_info->args)
        qDebug() << QString::fromStdString(arg.first) << ": " << QString::fromStdString(arg.second);
    get_end(connection, con_info);
    con_info->rescode = 200;
    con_info->answered = true;
    std::string page = "<html><body>in get start</body></html>";
    return send_response(connection, con_info, page);
}

int WebServer::get_end(MHD_Connection *connection, connection_info_t *con_info)
{
    Q_UNUSED(connection)
    Q_UNUSED(con_info)
    return MHD_YES;
}

int WebServer::send_response(MHD_Connection *connection, connection_info_t *con_info, std::string &page)
{
    qDebug() << " send_response";
    if (!con_info->response) {
        con_info->response =
            MHD_create_response_from_buffer(page.size(), const_cast<char *>(page.data()), MHD_RESPMEM_MUST_COPY);
        if (!con_info->response)
            return MHD_YES;
    }
    return MHD_queue_response(connection, unsigned(con_info->rescode), con_info->response);
}
