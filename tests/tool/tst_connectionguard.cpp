// The connection guard between libmicrohttpd and a server's handlers: a
// request whose body is all in is being answered, however long its handler
// takes (a command that waits for the panel, a listing on a loaded machine,
// the server's one-request-at-a-time lock), and is never closed as a slow
// sender. A body that does not come is still closed.
#include "DeviceRootFixture.h"
#include "tool/ConnectionGuard.h"

#include <QTcpSocket>
#include <QtTest>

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

struct GuardedServer {
    Answered answered;
    ConnectionGuard guard{"test", 8, &commandsOnly};
    MHD_Daemon *daemon = nullptr;
    quint16 port = 0;

    bool start()
    {
        guard.setHandlers(&slowHandler, &answered, nullptr, nullptr);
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

}  // namespace

class TestConnectionGuard : public QObject
{
    Q_OBJECT
private slots:
    void slowAnswerIsNotASlowSender_data();
    void slowAnswerIsNotASlowSender();
    void missingBodyIsClosed();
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

QTEST_MAIN(TestConnectionGuard)
#include "tst_connectionguard.moc"
