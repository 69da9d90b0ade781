// The connection guard between libmicrohttpd and a server's handlers: a
// request whose body is all in is being answered, however long its handler
// takes (a command that waits for the panel, a listing on a loaded machine,
// the server's one-request-at-a-time lock), and is never closed as a slow
// sender. A body that does not come is still closed. An answer must be
// taken: a client that reads it a trickle at a time is closed, and makes
// room for a new client when every slot is taken; one that reads at a
// steady rate gets all of it.
#include "DeviceRootFixture.h"
#include "tool/ConnectionGuard.h"

#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// The program's time scale here: the command body's limit is 2 s.
const char *const kTimeScale = "0.2";
// How long the handler works on a whole request: past the body's limit.
constexpr int kHandlerMs = 3500;

ConnectionGuard::Body commandsOnly(const char *, const char *)
{
    return ConnectionGuard::Body::Command;
}

struct Answered {
    std::atomic<int> count{0};
};

MHD_Result slowHandler(void *cls, MHD_Connection *connection, const char *, const char *, const char *,
                       const char *, size_t *upload_data_size, void **con_cls)
{
    // First call: the head; then the body; then a call without data.
    if (!*con_cls) {
        *con_cls = connection;
        return MHD_YES;
    }
    if (*upload_data_size > 0) {
        *upload_data_size = 0;
        return MHD_YES;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kHandlerMs));
    static const char body[] = "{\"error_code\": 200}";
    MHD_Response *response =
        MHD_create_response_from_buffer(std::strlen(body), const_cast<char *>(body), MHD_RESPMEM_PERSISTENT);
    const MHD_Result r = MHD_queue_response(connection, 200, response);
    MHD_destroy_response(response);
    ++static_cast<Answered *>(cls)->count;
    return r;
}

// The large answer of "/big", made as it goes out (as a page or a file is
// sent from its file): far more than the kernel's buffers take, so a client
// that does not read it holds the connection (a smaller answer goes into the
// buffers whole, and the connection is done with). Anything else is
// answered at once.
constexpr qint64 kBigAnswer = 256LL * 1024 * 1024;

ssize_t bigAnswerPart(void *, uint64_t pos, char *buf, size_t max)
{
    if (pos >= uint64_t(kBigAnswer))
        return MHD_CONTENT_READER_END_OF_STREAM;
    const size_t n = std::min<uint64_t>(max, uint64_t(kBigAnswer) - pos);
    std::memset(buf, 'x', n);
    return ssize_t(n);
}

MHD_Result bigAnswerHandler(void *cls, MHD_Connection *connection, const char *url, const char *, const char *,
                            const char *, size_t *, void **)
{
    MHD_Response *response = nullptr;
    if (std::strcmp(url, "/big") == 0) {
        response = MHD_create_response_from_callback(uint64_t(kBigAnswer), 32 * 1024, &bigAnswerPart, nullptr, nullptr);
    } else {
        static const char body[] = "{\"error_code\": 200}";
        response = MHD_create_response_from_buffer(std::strlen(body), const_cast<char *>(body), MHD_RESPMEM_PERSISTENT);
    }
    const MHD_Result r = MHD_queue_response(connection, 200, response);
    MHD_destroy_response(response);
    ++static_cast<Answered *>(cls)->count;
    return r;
}

struct GuardedServer {
    explicit GuardedServer(MHD_AccessHandlerCallback handler = &slowHandler) : handler(handler) {}
    MHD_AccessHandlerCallback handler;
    Answered answered;
    ConnectionGuard guard{"test", 8, &commandsOnly};
    MHD_Daemon *daemon = nullptr;
    quint16 port = 0;

    bool start()
    {
        guard.setHandlers(handler, &answered, nullptr, nullptr);
        daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL, 0, nullptr, nullptr,
                                  &ConnectionGuard::access, &guard,
                                  MHD_OPTION_NOTIFY_COMPLETED, &ConnectionGuard::completed, &guard,
                                  MHD_OPTION_NOTIFY_CONNECTION, &ConnectionGuard::notify, &guard,
                                  MHD_OPTION_CONNECTION_LIMIT, 8u, MHD_OPTION_END);
        if (!daemon)
            return false;
        const MHD_DaemonInfo *info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
        const MHD_DaemonInfo *listening = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_LISTEN_FD);
        port = info ? info->port : 0;
        guard.start(listening ? int(listening->listen_fd) : -1);
        return port != 0;
    }
    ~GuardedServer()
    {
        guard.stop();
        if (daemon)
            MHD_stop_daemon(daemon);
    }
};

// Sends `request` and reads until the server closes; the status line's code,
// 0 when the connection ended without an answer.
int exchange(quint16 port, const QByteArray &request)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!s.waitForConnected(30000))
        return -1;
    s.write(request);
    s.waitForBytesWritten(30000);
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000 && s.state() == QAbstractSocket::ConnectedState) {
        s.waitForReadyRead(200);
        got += s.readAll();
        if (got.contains("\r\n\r\n{\"error_code\": 200}"))
            break;
    }
    got += s.readAll();
    return got.startsWith("HTTP/1.1 ") ? got.mid(9, 3).toInt() : 0;
}

// A client that asks for the large answer through a small receive buffer
// (so the answer waits on it at the server) and reads `bytesPerTick` every
// `tickMs`: over a plain socket, the buffer set before it connects.
struct Reader {
    int fd = -1;
    qint64 got = 0;
    bool ended = false;   // the server closed the connection

    bool open(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0)
            return false;
        static const char request[] = "GET /big HTTP/1.1\r\nHost: printer\r\nConnection: close\r\n\r\n";
        return ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) == ssize_t(sizeof request - 1);
    }
    // Reads up to `bytes` of what has come, without waiting.
    void read(int bytes)
    {
        if (ended)
            return;
        std::vector<char> buf(size_t(std::max(bytes, 1)));
        const ssize_t n = ::recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
        if (n > 0)
            got += n;
        else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            ended = true;
    }
    ~Reader()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

class TestConnectionGuard : public QObject
{
    Q_OBJECT
private slots:
    void slowAnswerIsNotASlowSender_data();
    void slowAnswerIsNotASlowSender();
    void missingBodyIsClosed();
    void slowReaderIsClosed();
    void slowReadersMakeRoom();
};

void TestConnectionGuard::slowAnswerIsNotASlowSender_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("command with a body")
        << QByteArray("POST /command HTTP/1.1\r\nHost: printer\r\nConnection: close\r\nContent-Length: 5\r\n\r\nPAUSE");
    QTest::newRow("request without a body") << QByteArray("GET / HTTP/1.1\r\nHost: printer\r\nConnection: close\r\n\r\n");
}

void TestConnectionGuard::slowAnswerIsNotASlowSender()
{
    QFETCH(QByteArray, request);
    DeviceRootFixture root({}, QString::fromLatin1(kTimeScale));
    GuardedServer server;
    QVERIFY(server.start());
    QVERIFY(server.guard.commandBodyMs() < kHandlerMs);
    QCOMPARE(exchange(server.port, request), 200);
    QCOMPARE(server.answered.count.load(), 1);
}

void TestConnectionGuard::missingBodyIsClosed()
{
    DeviceRootFixture root({}, QString::fromLatin1(kTimeScale));
    GuardedServer server;
    QVERIFY(server.start());
    // The body is announced and never sent.
    QCOMPARE(exchange(server.port, "POST /command HTTP/1.1\r\nHost: printer\r\nContent-Length: 5\r\n\r\nPA"), 0);
    QCOMPARE(server.answered.count.load(), 0);
}

// A client that reads a large answer a trickle at a time is closed within
// the reading window; one beside it that reads at a steady rate (many times
// the least, as a weak Wi-Fi link) is not.
void TestConnectionGuard::slowReaderIsClosed()
{
    DeviceRootFixture root({}, QString::fromLatin1(kTimeScale));
    GuardedServer server(&bigAnswerHandler);
    QVERIFY(server.start());
    const int windowMs = server.guard.uploadWindowMs();
    Reader slow, steady;
    QVERIFY(slow.open(server.port));
    QVERIFY(steady.open(server.port));
    const int kTickMs = 250;
    // 256 bytes a second, and 64 KiB a second (the least is 4 KiB).
    const int kSlowBytes = 64;
    const int kSteadyBytes = 16 * 1024;
    QElapsedTimer t;
    t.start();
    // Until the slow one is closed, and the steady one has read through
    // three windows.
    while (t.elapsed() < 120000 && !(slow.ended && t.elapsed() > 3 * windowMs)) {
        QTest::qWait(kTickMs);
        slow.read(kSlowBytes);
        steady.read(kSteadyBytes);
    }
    QVERIFY2(slow.ended, qPrintable(QStringLiteral("%1 bytes read in %2 ms").arg(slow.got).arg(t.elapsed())));
    QVERIFY2(!steady.ended, qPrintable(QStringLiteral("%1 bytes read in %2 ms").arg(steady.got).arg(t.elapsed())));
    QVERIFY(steady.got > 3 * server.guard.uploadWindowBytes());
}

// Every slot held by clients reading large answers a trickle at a time: a
// new client is answered at once, as room is made by closing the slowest
// reader, not after the readers' window (20 s at this scale).
void TestConnectionGuard::slowReadersMakeRoom()
{
    DeviceRootFixture root({}, QStringLiteral("1"));
    GuardedServer server(&bigAnswerHandler);
    QVERIFY(server.start());
    std::vector<std::unique_ptr<Reader>> readers;
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back(new Reader);
        QVERIFY(readers.back()->open(server.port));
    }
    // Each is answered, and its answer waits on it.
    QTRY_VERIFY_WITH_TIMEOUT(server.answered.count.load() == 8, 30000);
    for (auto &r : readers)
        r->read(64);
    // The new client waits while every reader is too young to drop (a
    // second), then one is closed for it.
    QElapsedTimer t;
    t.start();
    QCOMPARE(exchange(server.port, "GET / HTTP/1.1\r\nHost: printer\r\nConnection: close\r\n\r\n"), 200);
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(server.guard.uploadWindowMs() >= 20000);
}

QTEST_MAIN(TestConnectionGuard)
#include "tst_connectionguard.moc"
