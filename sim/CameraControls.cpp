/*
 * Stands in for a camera's control interface with a Unix socket at dev/video0 under a device root.
 * start writes the controls file, binds the socket and runs serve on its own thread; serve polls
 * the clients and hands whole requests to handle, which answers from the current values and
 * rewrites the file after an accepted set. Faults live in a text file that is reread for each
 * request, so the functions taking a root can steer a running server from another process. What
 * was heard is kept in memory with times and, except for closes, in requests.log.
 */
#include "CameraControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The wire records of src/device/VideoDevice.h.
enum : std::uint32_t { OpOpen = 'O', OpGet = 'G', OpSet = 'S' };
// Twelve bytes in fixed-width fields without padding; both ends must agree on this layout, as the
// struct is received raw.
struct Request {
    std::uint32_t op;
    std::uint32_t id;
    std::int32_t value;
};
// The result is 0 or a negated errno value; value carries the reading of a successful get and is
// otherwise 0.
struct Reply {
    std::int32_t result;
    std::int32_t value;
};

// These hyphenated names serve refusals and the request log, while the controls file writes
// exposure_auto with an underscore. A control added here also needs its own branch in handle,
// which takes an id that is neither exposure control for saturation.
const struct {
    std::uint32_t id;
    const char *name;
} kControls[] = {
    {V4L2_CID_EXPOSURE_AUTO, "exposure-auto"},
    {V4L2_CID_EXPOSURE_ABSOLUTE, "exposure"},
    {V4L2_CID_SATURATION, "saturation"},
};

QString controlName(std::uint32_t id)
{
    for (const auto &c : kControls)
        if (c.id == id)
            return QLatin1String(c.name);
    return QString();
}

QString dir(const QString &root)
{
    return root + QStringLiteral("/sim/camera");
}

// A missing file reads like an empty one, so without a faults file there are no faults.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QString::fromUtf8(line.trimmed());
    return out;
}

// QSaveFile replaces the target only at commit, so a reader in another process sees the old
// content or the new, never a half-written file.
bool writeWhole(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !f.open(QIODevice::WriteOnly) || f.write(data) != data.size()
        || !f.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

void appendLine(const QString &path, const QString &line)
{
    QFile f(path);
    if (f.open(QIODevice::Append))
        f.write(line.toUtf8() + '\n');
}

}  // namespace

CameraControls::~CameraControls()
{
    // The thread must be joined before its std::thread member is destroyed, or the program would
    // terminate.
    stop();
}

QStringList CameraControls::controlNames()
{
    QStringList out;
    for (const auto &c : kControls)
        out << QLatin1String(c.name);
    return out;
}

bool CameraControls::start(const QString &root, QString *error)
{
    m_root = root;
    const QString path = root + QStringLiteral("/dev/video0");
    QDir().mkpath(dir(root));
    // bind fails on a path that exists, so a socket file left by an earlier run has to go first.
    QFile::remove(path);
    // The log starts empty with each start, but the faults file stays: faults set beforehand apply
    // from the first request.
    QFile::remove(dir(root) + QStringLiteral("/requests.log"));
    if (!writeWhole(dir(root) + QStringLiteral("/controls"),
                    QStringLiteral("exposure_auto %1\nexposure %2\nsaturation %3\n")
                        .arg(m_exposureAuto).arg(m_exposure).arg(m_saturation).toUtf8(), error))
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The test is >= to leave room for the terminating zero: with Linux's 108-byte sun_path, a
    // path of 107 bytes is the longest accepted.
    if (size_t(native.size()) >= sizeof addr.sun_path) {
        if (error)
            *error = QStringLiteral("the camera's path is too long for a socket: %1").arg(path);
        return false;
    }
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    // SOCK_SEQPACKET keeps message boundaries, so one recv yields one request and no reassembly is
    // needed.
    m_listen = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) < 0
        || ::listen(m_listen, 8) < 0 || ::pipe2(m_wake, O_CLOEXEC) < 0) {
        // The text is composed before stop runs, because its close calls may change errno.
        if (error)
            *error = QStringLiteral("cannot serve %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    m_thread = std::thread([this] { serve(); });
    return true;
}

// Can be called repeatedly and after a partly failed start: the thread is joined only if it runs,
// and closed descriptors are marked -1.
void CameraControls::stop()
{
    if (m_thread.joinable()) {
        const char c = 1;
        // The poll in serve has no timeout, so this byte is what ends it; the descriptors are
        // closed only after the join, when the thread no longer uses them.
        ssize_t ignored = ::write(m_wake[1], &c, 1);
        (void)ignored;
        m_thread.join();
    }
    for (int *fd : {&m_listen, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (!m_root.isEmpty())
        QFile::remove(m_root + QStringLiteral("/dev/video0"));
}

// Slot 0 is the wake pipe, slot 1 the listener, and clients start at slot 2. Each round collects
// the connections that survive in open, which becomes the next round's client list; a closed one
// is simply not carried over.
void CameraControls::serve()
{
    std::vector<int> clients;
    for (;;) {
        std::vector<struct pollfd> fds = {{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
        for (int c : clients)
            fds.push_back({c, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        std::vector<int> open;
        if (fds[1].revents & POLLIN) {
            // A new client is first polled in the next round, since fds was built before it
            // connected.
            const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0)
                open.push_back(c);
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            const int c = fds[i].fd;
            // Input is taken before a hang-up is considered, so requests queued by a client that
            // has already left are still handled.
            if (fds[i].revents & POLLIN) {
                Request req;
                const ssize_t n = ::recv(c, &req, sizeof req, 0);
                if (n <= 0) {
                    ::close(c);
                    // Closes go to the in-memory list but not to requests.log.
                    record(QStringLiteral("close"), false);
                    continue;
                }
                if (n == ssize_t(sizeof req)) {
                    handle(c, req.op, req.id, req.value);
                } else {
                    // A short packet is answered here without reaching handle or the records; the
                    // connection stays open.
                    const Reply bad = {-EINVAL, 0};
                    ::send(c, &bad, sizeof bad, MSG_NOSIGNAL);
                }
            } else if (fds[i].revents & (POLLHUP | POLLERR)) {
                ::close(c);
                record(QStringLiteral("close"), false);
                continue;
            }
            open.push_back(c);
        }
        clients = open;
    }
    for (int c : clients)
        ::close(c);
}

// The order of the checks decides the answer. While unplugged, an open gets ENOENT, as for a
// missing device, and anything else on an existing connection gets ENODEV, even with an unknown
// id. An open ignores id and value.
void CameraControls::handle(int fd, unsigned op, unsigned id, int value)
{
    const Request req = {op, id, value};
    const QString d = dir(m_root);
    const QStringList faults = readLines(d + QStringLiteral("/faults"));
    const bool unplugged = faults.contains(QStringLiteral("unplugged"));
    const QString name = controlName(req.id);
    Reply reply = {0, 0};
    if (req.op == OpOpen) {
        reply.result = unplugged ? -ENOENT : 0;
        record(unplugged ? QStringLiteral("open refused: unplugged") : QStringLiteral("open"));
    } else if (unplugged) {
        reply.result = -ENODEV;
        record(QStringLiteral("request on an unplugged camera"));
    } else if (name.isEmpty() || (req.op != OpGet && req.op != OpSet)) {
        reply.result = -EINVAL;
        // The operation is logged in decimal and the id in hex: op 'X' with id 16 gives "unknown
        // request 88 0x10".
        record(QStringLiteral("unknown request %1 0x%2").arg(req.op).arg(req.id, 0, 16));
    } else {
        int *control = req.id == V4L2_CID_EXPOSURE_AUTO ? &m_exposureAuto
                   : req.id == V4L2_CID_EXPOSURE_ABSOLUTE ? &m_exposure : &m_saturation;
        if (req.op == OpGet) {
            reply.value = *control;
            record(QStringLiteral("get %1").arg(name));
        } else {
            bool refused = false;
            // "refuse exposure" blocks every set of that control, "refuse exposure 300" only a set
            // to 300. The value is compared as text.
            for (const QString &f : faults) {
                const QStringList words = f.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.value(0) == QLatin1String("refuse") && words.value(1) == name
                    && (words.size() < 3 || words[2] == QString::number(req.value)))
                    refused = true;
            }
            if (refused) {
                // A refused set leaves both the stored value and the controls file as they were.
                reply.result = -ERANGE;
            } else {
                *control = req.value;
                // A failed write does not change the reply: the set has taken effect in memory,
                // and later gets return it.
                QString ignored;
                writeWhole(d + QStringLiteral("/controls"),
                           QStringLiteral("exposure_auto %1\nexposure %2\nsaturation %3\n")
                               .arg(m_exposureAuto).arg(m_exposure).arg(m_saturation).toUtf8(), &ignored);
            }
            record(QStringLiteral("set %1 %2%3").arg(name).arg(req.value)
                                .arg(refused ? QStringLiteral(" refused") : QString()));
        }
    }
    ::send(fd, &reply, sizeof reply, MSG_NOSIGNAL);
}

// Called on the serving thread; the lock covers only the list, which heard reads from other
// threads. Times are steady-clock milliseconds, good for intervals and not as dates. start does
// not clear the list, so it spans restarts of the same object.
void CameraControls::record(const QString &line, bool toLog)
{
    if (toLog)
        appendLine(dir(m_root) + QStringLiteral("/requests.log"), line);
    std::lock_guard<std::mutex> lock(m_heardMutex);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    m_heard.append({line, qint64(std::chrono::duration_cast<std::chrono::milliseconds>(now).count())});
}

QList<CameraControls::Heard> CameraControls::heard() const
{
    std::lock_guard<std::mutex> lock(m_heardMutex);
    return m_heard;
}

// Works from the file alone, without a server object. Outputs whose line is missing keep their
// value, a null pointer skips that control, and text that is no number gives 0.
bool CameraControls::readValues(const QString &root, int *exposureAuto, int *exposure, int *saturation)
{
    const QStringList lines = readLines(dir(root) + QStringLiteral("/controls"));
    if (lines.isEmpty())
        return false;
    for (const QString &line : lines) {
        const QStringList w = line.split(QLatin1Char(' '));
        int *target = w.value(0) == QLatin1String("exposure_auto") ? exposureAuto
                    : w.value(0) == QLatin1String("exposure")      ? exposure
                    : w.value(0) == QLatin1String("saturation")    ? saturation : nullptr;
        if (target)
            *target = w.value(1).toInt();
    }
    return true;
}

QStringList CameraControls::requests(const QString &root)
{
    return readLines(dir(root) + QStringLiteral("/requests.log"));
}

bool CameraControls::setPlugged(const QString &root, bool plugged, QString *error)
{
    QStringList faults = readLines(dir(root) + QStringLiteral("/faults"));
    // Removing the line first keeps repeated unplugging from piling up duplicates; refusals are
    // left in place.
    faults.removeAll(QStringLiteral("unplugged"));
    if (!plugged)
        faults << QStringLiteral("unplugged");
    return writeWhole(dir(root) + QStringLiteral("/faults"), (faults.join(QLatin1Char('\n')) + '\n').toUtf8(), error);
}

bool CameraControls::addRefusal(const QString &root, const QString &control, const QString &value, QString *error)
{
    // An empty value passes the check and means any value; handle sees that as a line of two
    // words.
    bool number = true;
    if (!value.isEmpty())
        value.toInt(&number);
    if (!controlNames().contains(control) || !number) {
        if (error)
            *error = QStringLiteral("refuse takes one of %1 and an optional whole number")
                         .arg(controlNames().join(QStringLiteral(", ")));
        return false;
    }
    QStringList faults = readLines(dir(root) + QStringLiteral("/faults"));
    faults << (QStringLiteral("refuse ") + control + (value.isEmpty() ? QString() : QLatin1Char(' ') + value));
    return writeWhole(dir(root) + QStringLiteral("/faults"), (faults.join(QLatin1Char('\n')) + '\n').toUtf8(), error);
}

bool CameraControls::clearRefusals(const QString &root, QString *error)
{
    // Only refusal lines are dropped, so an unplugged camera stays unplugged. With nothing kept,
    // the file holds a lone newline, which readLines takes as no faults.
    QStringList faults = readLines(dir(root) + QStringLiteral("/faults"));
    QStringList kept;
    for (const QString &f : faults)
        if (!f.startsWith(QLatin1String("refuse ")))
            kept << f;
    return writeWhole(dir(root) + QStringLiteral("/faults"), (kept.join(QLatin1Char('\n')) + '\n').toUtf8(), error);
}
