// The whole program on a simulated printer against hostile clients on the
// network, as they would come: real sockets to both of its servers, the web
// console and the local API. Connections held open or left half sent must
// not shut out other clients nor take the program's own descriptors, and
// what a client fetches must not be read whole into memory.
#include "ConsoleClient.h"
#include "DeviceRootFixture.h"
#include "RunningSim.h"
#include "ServingProgram.h"
#include "../localDevice/LocalApiClient.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

const QString kData = ServingProgram::kData;
// Another client of this machine as the servers count clients.
const QHostAddress kOtherClient(QStringLiteral("127.0.0.2"));

// The console's rules for failed logins, as its users are told them: three
// checked failures at once, then one after each of the doubling delays
// (1, 2, 4, 8, 16, 30, 30 s), and after the tenth a lock of five minutes,
// after which the count starts over; all shortened by the time scale.
const int kLoginLockFailures = 10;
const int kLoginLockMs = 5 * 60 * 1000;
const double kLoginTimeScale = 0.2;

// The most passwords the console checks from one address within `ms`.
int checksAllowedWithin(qint64 ms, double scale)
{
    static const int kWaitBeforeS[kLoginLockFailures] = {0, 0, 0, 1, 2, 4, 8, 16, 30, 30};
    int checks = 0;
    qint64 at = 0;
    for (;;) {
        const int inCycle = checks % kLoginLockFailures;
        const int waitS = inCycle == 0 && checks > 0 ? kLoginLockMs / 1000 : kWaitBeforeS[inCycle];
        at += qint64(waitS * 1000 * scale);
        if (at > ms)
            return checks;
        ++checks;
    }
}

QMap<QString, QString> programSettings()
{
    return {{"firstStart", "0"}, {"language", "ENGLISH"}, {"version", "QV61-1.0.0"}, {"wifiUsed", "0"},
            {"webUserID", "admin"}, {"webPassword", QStringLiteral(QV61_DEFAULT_WEB_PASSWORD)},
            {"isFirstLoginWeb", "no"}};
}

bool writeFile(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file of the size given that takes no disk.
bool sparseFile(const QString &file, qint64 size)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

// A line of /proc/PID/status in kB ("VmRSS", "VmHWM").
long statusKb(qint64 pid, const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

int openDescriptors(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

// Each server takes this many connections at once (and 16 from one address).
const int kServerConnections = 64;
const int kPerAddress = 16;

// Hostile connections to one port, kPerAddress (or perAddress) from each of several
// addresses (127.0.N.1, 127.0.N.2, ...: other clients as the servers count
// them). Each sends `head` once it is up (over TLS with `tls`: after the
// handshake), then what trickle() gives it.
class Attack
{
public:
    Attack(quint16 port, bool tls, int net, int addresses, const QByteArray &head, int perAddress = kPerAddress)
        : m_head(head)
    {
        for (int a = 1; a <= addresses; ++a) {
            const QHostAddress from(QStringLiteral("127.0.%1.%2").arg(net).arg(a));
            for (int i = 0; i < perAddress; ++i) {
                QTcpSocket *s = tls ? new QSslSocket : new QTcpSocket;
                m_sockets.emplace_back(s);
                if (!s->bind(from))
                    continue;
                if (auto *ssl = qobject_cast<QSslSocket *>(s)) {
                    ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
                    QObject::connect(ssl, &QSslSocket::encrypted, ssl, [this, ssl] { sendHead(ssl); });
                    ssl->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
                } else {
                    QObject::connect(s, &QTcpSocket::connected, s, [this, s] { sendHead(s); });
                    s->connectToHost(QHostAddress::LocalHost, port);
                }
            }
        }
    }
    // Connections whose head went out (closed since or not).
    int sent() const { return m_sent; }
    int size() const { return int(m_sockets.size()); }
    // Connections no longer open (the server closed them, or never took them).
    int closed() const
    {
        int n = 0;
        for (const auto &s : m_sockets)
            if (s->state() == QAbstractSocket::UnconnectedState)
                ++n;
        return n;
    }
    // Every connection is either up with its head sent or gone.
    bool settled() const { return m_sent + closedUnsent() == int(m_sockets.size()); }
    // A piece more from every open connection that sent its head.
    void trickle(const QByteArray &piece)
    {
        for (auto &s : m_sockets)
            if (s->property("sent").toBool() && s->state() == QAbstractSocket::ConnectedState) {
                s->write(piece);
                s->flush();
            }
    }
    QTcpSocket &socket(int i) { return *m_sockets.at(size_t(i)); }

private:
    void sendHead(QTcpSocket *s)
    {
        s->setProperty("sent", true);
        ++m_sent;
        if (!m_head.isEmpty()) {
            s->write(m_head);
            s->flush();
        }
    }
    int closedUnsent() const
    {
        int n = 0;
        for (const auto &s : m_sockets)
            if (!s->property("sent").toBool() && s->state() == QAbstractSocket::UnconnectedState)
                ++n;
        return n;
    }

    QByteArray m_head;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    int m_sent = 0;
};

// A browser and a host program at another address, asking both servers at
// once; how long each took to be answered with 200 (-1: not answered).
struct OtherClient {
    OtherClient(quint16 consolePort, quint16 apiPort)
    {
        const QStringList common = {"-s", "-o", "/dev/null", "-w", "%{http_code}", "--max-time", "20",
                                    "--interface", kOtherClient.toString(), "-X", "POST"};
        console.start("curl", common + QStringList{"-k", "--data", "",
                                                   QStringLiteral("https://127.0.0.1:%1/getHomeMessage").arg(consolePort)});
        api.start("curl", common + QStringList{"-H", "Content-Type: text/plain", "--data-binary", "GETPRINTERSTATUS",
                                               QStringLiteral("http://127.0.0.1:%1/command").arg(apiPort)});
        clock.start();
        QObject::connect(&console, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [this] { consoleMs = answeredMs(console); });
        QObject::connect(&api, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [this] { apiMs = answeredMs(api); });
    }
    bool done() const { return console.state() == QProcess::NotRunning && api.state() == QProcess::NotRunning; }
    qint64 answeredMs(QProcess &p)
    {
        return p.exitCode() == 0 && p.readAllStandardOutput() == "200" ? clock.elapsed() : -1;
    }
    QString summary() const { return QStringLiteral("console %1 ms, local API %2 ms").arg(consoleMs).arg(apiMs); }

    QProcess console;
    QProcess api;
    QElapsedTimer clock;
    qint64 consoleMs = -2;
    qint64 apiMs = -2;
};

// The program's descriptors limited as on the printer.
bool printerDescriptorLimit(qint64 pid)
{
    const struct rlimit limit = {1024, 1024};
    return prlimit(pid_t(pid), RLIMIT_NOFILE, &limit, nullptr) == 0;
}

const QByteArray kUploadFormStart =
    "--qv61boundary\r\nContent-Disposition: form-data; name=\"print_file\"; filename=\"slow.gcode\"\r\n"
    "Content-Type: application/octet-stream\r\n\r\n";

QByteArray postHead(const QByteArray &path, qint64 length, const QByteArray &type)
{
    return "POST " + path + " HTTP/1.1\r\nHost: printer\r\nContent-Type: " + type
        + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

// A board that heats quickly, so that a job soon streams.
const QStringList kQuickBoard = {"--heat-rate", "400", "--time-scale", "0.05"};

QMap<QString, QString> printerSettings()
{
    QMap<QString, QString> s = programSettings();
    s.insert("country", "UNITED STATES");
    s.insert("s_up", "40");
    s.insert("brightness", "5");
    return s;
}

// Tolvan-ii itself in a fresh device root, both servers on free ports; with
// `board` the simulated printer's board serves it, so that it can print.
struct Program : ServingProgram {
    explicit Program(const QString &timeScale = {}, bool board = false)
        : ServingProgram(board ? printerSettings() : programSettings(), timeScale, board ? kQuickBoard : QStringList())
    {
    }
    // What the board has been sent so far.
    qint64 boardBytes() const { return QFileInfo(root.host("/sim/controller.log")).size(); }
    // A long job sent and started as a slicer does it, streaming once this
    // returns true: a second's dwell a line (a twentieth at the board's pace).
    bool startPrint()
    {
        if (!QTest::qWaitFor([&] { return log().contains("home page shown") || !running(); }, 120000) || !running())
            return false;
        QByteArray job = "G28\n";
        for (int i = 0; i < 5000; ++i)
            job += "G4 P1000\n";
        if (!writeFile(jobs.filePath("held.gcode"), job))
            return false;
        if (LocalApi::curlUpload(apiPort, jobs.filePath("held.gcode"), "held.gcode").status != 200
            || LocalApi::command(apiPort, QByteArray("PRINT=held.gcode")).status != 200)
            return false;
        return QTest::qWaitFor([&] { return log().contains("File Printing start.") || !running(); }, 180000)
            && running();
    }

    QTemporaryDir jobs;
};

// A client at another address is answered by both servers within 5 s, and
// the print streams on meanwhile.
void othersAnsweredWhilePrinting(const Program &program)
{
    OtherClient other(program.consolePort, program.apiPort);
    QTRY_VERIFY_WITH_TIMEOUT(other.done(), 60000);
    QVERIFY2(other.consoleMs >= 0 && other.consoleMs < 5000, qPrintable(other.summary()));
    QVERIFY2(other.apiMs >= 0 && other.apiMs < 5000, qPrintable(other.summary()));
    qInfo("answered: %s", qPrintable(other.summary()));
    const qint64 streamed = program.boardBytes();
    QTRY_VERIFY_WITH_TIMEOUT(program.boardBytes() > streamed, 30000);
    QVERIFY(program.running());
}

// The status a host program asks for, from the client address given.
LocalApi::Reply apiStatus(quint16 port, const QHostAddress &from = QHostAddress())
{
    return LocalApi::command(port, QList<QByteArray>{"GETPRINTERSTATUS"}, "/command", from);
}

ConsoleClient::Reply consoleHome(const ConsoleClient &client, const QHostAddress &from = QHostAddress())
{
    QStringList extra = {"--max-time", "60"};
    if (!from.isNull())
        extra << "--interface" << from.toString();
    return client.post(QStringLiteral("/getHomeMessage"), QByteArray(), extra);
}

ConsoleClient::Reply consoleLogin(const ConsoleClient &client, const QString &password,
                                  const QHostAddress &from = QHostAddress())
{
    QStringList extra = {"--max-time", "60"};
    if (!from.isNull())
        extra << "--interface" << from.toString();
    const QJsonObject body{{"UserID", "admin"}, {"Password", password}};
    return client.post(QStringLiteral("/login"), QJsonDocument(body).toJson(QJsonDocument::Compact), extra);
}

}  // namespace

class TestHostileClients : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void heldConnections();
    void idleConnectionsFromManyAddresses();
    void slowBodiesFromManyAddresses();
    void slowRequestsClosed();
    void parallelFetchesNotReadWhole();
    void loginGuessingThrottled();
};

void TestHostileClients::initTestCase()
{
    // This process holds hundreds of sockets of its own.
    struct rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = limit.rlim_max;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

// Hundreds of idle or half-sent connections from one client to each port,
// with the program's descriptors scarce: another client is still answered
// by both servers, the program still reads its door switch, and the held
// connections are closed by the servers' time-out (30 s, scaled to 6 s).
void TestHostileClients::heldConnections()
{
    const int kHeldPerPort = 300;
    Program program(QStringLiteral("0.2"));
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    QVERIFY(writeFile(program.root.host("/sys/class/gpio/gpio22/value"), "1\n"));
    QTRY_COMPARE_WITH_TIMEOUT(apiStatus(program.apiPort).json().value("door_open").toInt(-1), 1, 60000);

    // Descriptors for what the program holds now and little more: far fewer
    // than the connections below.
    const int inUse = openDescriptors(program.pid());
    QVERIFY(inUse > 0);
    const struct rlimit scarce = {rlim_t(inUse + 200), rlim_t(inUse + 200)};
    QCOMPARE(prlimit(pid_t(program.pid()), RLIMIT_NOFILE, &scarce, nullptr), 0);

    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (const quint16 port : {program.consolePort, program.apiPort}) {
        for (int i = 0; i < kHeldPerPort; ++i) {
            held.emplace_back(new QTcpSocket);
            held.back()->connectToHost(QHostAddress::LocalHost, port);
        }
    }
    for (size_t i = 0; i < held.size(); ++i) {
        QTcpSocket &s = *held[i];
        s.waitForConnected(30000);
        // A third begin and never finish: a TLS handshake on the console's
        // port, request headers on the API's; the others send nothing.
        if (i % 3 == 0 && s.state() == QAbstractSocket::ConnectedState)
            s.write(i < size_t(kHeldPerPort) ? QByteArray("\x16\x03\x01\x00\xc8\x01", 6)
                                             : QByteArray("POST /command HTTP/1.1\r\nHost: printer\r\n"));
    }
    for (auto &s : held)
        s->flush();

    // Another client is served by both while they are held.
    ConsoleClient browser(program.consolePort);
    const ConsoleClient::Reply home = consoleHome(browser, kOtherClient);
    QCOMPARE(home.exitCode, 0);
    QCOMPARE(ConsoleClient::errorCode(home), 200);
    const LocalApi::Reply status = apiStatus(program.apiPort, kOtherClient);
    QCOMPARE(status.status, 200);
    // The door switch is still read (an open door would go unnoticed otherwise).
    QCOMPARE(status.json().value("door_open").toInt(-1), 1);

    // The servers close every held connection by themselves. A connection
    // the server never took (its short listen queue was full when the
    // handshake's last step came, so only this side thinks it connected) is
    // found by one byte more, which the server answers with a reset; to a
    // connection it holds, the byte is just more of an unfinished request.
    auto stillOpen = [&] {
        int open = 0;
        for (auto &s : held) {
            s->waitForReadyRead(0);
            s->readAll();
            if (s->state() == QAbstractSocket::ConnectedState) {
                if (!s->property("probed").toBool()) {
                    s->setProperty("probed", true);
                    s->write("\r");
                    s->flush();
                }
                ++open;
            }
        }
        return open;
    };
    QTRY_COMPARE_WITH_TIMEOUT(stillOpen(), 0, 120000);
    held.clear();
    // And the client that held them is served again.
    QCOMPARE(ConsoleClient::errorCode(consoleHome(browser)), 200);
    QCOMPARE(apiStatus(program.apiPort).status, 200);
    QVERIFY(program.running());
}

// Idle connections from many addresses, each at its per-address limit, far
// more than the servers take (the printer's 1,024 descriptors), while a job
// streams: a client at another address is answered by both within 5 s, and
// the job streams on. Before, it waited in the
// listen backlog behind them while each batch the servers took ran out its
// 30 s time-out.
void TestHostileClients::idleConnectionsFromManyAddresses()
{
    const int kAddresses = 10;
    Program program(QString(), true);
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    QVERIFY(printerDescriptorLimit(program.pid()));
    QVERIFY(program.startPrint());

    Attack console(program.consolePort, false, 1, kAddresses, QByteArray());
    Attack api(program.apiPort, false, 1, kAddresses, QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(console.settled() && api.settled(), 120000);
    QVERIFY(console.sent() >= kServerConnections && api.sent() >= kServerConnections);

    othersAnsweredWhilePrinting(program);
}

// Request bodies trickled a byte a second, each connection sending its head
// whole and then keeping just inside the idle time-out, from five addresses
// to each port: command bodies to both, job uploads to the local API, while
// a job streams. A client at another address is answered by both within
// 5 s, and the job streams on. Before, the
// trickling connections held every slot for as long as they trickled.
void TestHostileClients::slowBodiesFromManyAddresses()
{
    const int kAddresses = 5;
    Program program(QString(), true);
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    QVERIFY(printerDescriptorLimit(program.pid()));
    QVERIFY(program.startPrint());

    const QByteArray login = postHead("/login", 1000, "application/json") + "{\"UserID\": \"";
    Attack console(program.consolePort, true, 2, kAddresses, login);
    Attack commands(program.apiPort, false, 2, 3, postHead("/command", 100, "text/plain") + "PRINT=");
    Attack uploads(program.apiPort, false, 6, 2, postHead("/print_file_uploads", 50 * 1000 * 1000,
                                                          "multipart/form-data; boundary=qv61boundary") + kUploadFormStart);
    // The servers' slots are full of them (the rest wait, or were dropped).
    QTRY_VERIFY_WITH_TIMEOUT(console.sent() + console.closed() >= kServerConnections
                                 && commands.sent() + uploads.sent() + commands.closed() + uploads.closed()
                                     >= kServerConnections,
                             120000);
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        console.trickle("a");
        commands.trickle("a");
        uploads.trickle("G");
    });
    trickle.start(1000);

    othersAnsweredWhilePrinting(program);
}

// Below the connection limit, each request that takes its time on its own
// is closed by the server while it still trickles (a piece every 0.2 s,
// inside the idle time-out): a head, a command's body on either server, a
// job upload under the minimum rate. An upload at a slow Wi-Fi link's
// steady 64 KiB/s goes through meanwhile.
void TestHostileClients::slowRequestsClosed()
{
    const int kUploadBytes = 384 * 1024;
    const int kPieceBytes = 16 * 1024;
    Program program(QStringLiteral("0.2"));
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    QVERIFY(printerDescriptorLimit(program.pid()));

    const QByteArray form = "--qv61boundary\r\nContent-Disposition: form-data; name=\"print_file\"; filename=\"steady.gcode\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n";
    const QByteArray formEnd = "\r\n--qv61boundary--\r\n";
    std::vector<std::unique_ptr<Attack>> slow;
    const int kEach = 2;
    slow.emplace_back(new Attack(program.apiPort, false, 3, 1, "POST /command HTTP/1.1\r\nX-Slow: ", kEach));
    slow.emplace_back(new Attack(program.apiPort, false, 4, 1, postHead("/command", 100, "text/plain"), kEach));
    slow.emplace_back(new Attack(program.apiPort, false, 5, 1,
                                 postHead("/print_file_uploads", 50 * 1000 * 1000, "multipart/form-data; boundary=qv61boundary")
                                     + kUploadFormStart,
                                 kEach));
    slow.emplace_back(new Attack(program.consolePort, true, 3, 1, "POST /login HTTP/1.1\r\nX-Slow: ", kEach));
    slow.emplace_back(new Attack(program.consolePort, true, 4, 1, postHead("/login", 1000, "application/json"), kEach));
    auto allSent = [&] {
        for (auto &a : slow)
            if (a->sent() < a->size())
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allSent(), 60000);

    // The steady upload, a piece every quarter second.
    QTcpSocket steady;
    QVERIFY(steady.bind(kOtherClient));
    steady.connectToHost(QHostAddress::LocalHost, program.apiPort);
    QVERIFY(steady.waitForConnected(30000));
    steady.write(postHead("/print_file_uploads", form.size() + kUploadBytes + formEnd.size(),
                          "multipart/form-data; boundary=qv61boundary")
                 + form);
    int uploaded = 0;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (uploaded < kUploadBytes) {
            steady.write(QByteArray(kPieceBytes, 'G'));
            uploaded += kPieceBytes;
            if (uploaded >= kUploadBytes)
                steady.write(formEnd);
        }
    });
    pace.start(250);
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (auto &a : slow)
            a->trickle("a");
    });
    trickle.start(200);

    auto stillOpen = [&] {
        int open = 0;
        for (auto &a : slow)
            open += a->size() - a->closed();
        return open;
    };
    QTRY_COMPARE_WITH_TIMEOUT(stillOpen(), 0, 30000);
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT((answer += steady.readAll()).contains("\r\n\r\n{"), 60000);
    QVERIFY2(answer.startsWith("HTTP/1.1 200") && answer.contains("\"success\""), answer.constData());
    QVERIFY(QFile::exists(program.root.host(kData + "/modelFromDevice/source/steady.gcode")));
}

// Three fetches at once of each of three huge files: a ".png" among the
// received jobs (no thumbnail), an oversized ".bmp" in a thumbnail folder
// and a page of the web root. The first two are refused, the page is sent
// whole, and the program's peak memory grows by far less than one of them.
void TestHostileClients::parallelFetchesNotReadWhole()
{
    const qint64 kHuge = 128LL * 1024 * 1024;
    const long kGrowthBoundKb = 64 * 1024;
    Program program;
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    const QString png = kData + "/modelFromDevice/source/huge.png";
    const QString bmp = kData + "/model/pic/huge.bmp";
    const QString html = QStringLiteral("/opt/project/client/huge.html");
    for (const QString &file : {png, bmp, html})
        QVERIFY(sparseFile(program.root.host(file), kHuge));
    // Settled after the start (the first key pair, the first pages).
    ConsoleClient browser(program.consolePort);
    QCOMPARE(ConsoleClient::errorCode(consoleHome(browser)), 200);
    const long before = statusKb(program.pid(), "VmHWM");
    QVERIFY(before > 0);

    std::vector<std::unique_ptr<QProcess>> fetches;
    // The page by its address under the web root.
    for (const QString &file : {png, bmp, QStringLiteral("/huge.html")}) {
        for (int i = 0; i < 3; ++i) {
            fetches.emplace_back(new QProcess);
            fetches.back()->start("curl", {"-s", "-k", "--max-time", "600", "-o", "/dev/null", "-w",
                                           "%{http_code} %{size_download}", browser.url(file)});
        }
    }
    QStringList results;
    for (auto &f : fetches) {
        QVERIFY(f->waitForFinished(660000));
        results << QString::fromLatin1(f->readAllStandardOutput());
    }
    const long after = statusKb(program.pid(), "VmHWM");
    QVERIFY2(after - before < kGrowthBoundKb, qPrintable(QStringLiteral("peak %1 kB -> %2 kB").arg(before).arg(after)));
    const QString whole = QStringLiteral("200 %1").arg(kHuge);
    QCOMPARE(results.mid(0, 6).filter(QRegularExpression("^404 ")).size(), 6);
    QCOMPARE(results.mid(6), (QStringList{whole, whole, whole}));
    QVERIFY(program.running());
}

// Password guessing over HTTPS: after a few wrong passwords the guessing
// address is turned away at once, even with the right password, and for
// longer after each further failure; another address signs in meanwhile
// with the right password, and the guesser's address is let in again once
// its time is over.
void TestHostileClients::loginGuessingThrottled()
{
    Program program(QString::number(kLoginTimeScale));
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    const QString right = QStringLiteral(QV61_DEFAULT_WEB_PASSWORD);
    const QString kWrong = QStringLiteral("Wrong.");
    const QString kRefused = QStringLiteral("Too Many Login Attempts, Please Try Again Later.");
    ConsoleClient guesser(program.consolePort);
    ConsoleClient owner(program.consolePort);

    // Guess as fast as the answers come: no more passwords are checked than
    // the console's delays let through in the time the guessing took, and
    // the rest are refused without a check.
    int wrongAnswers = 0;
    int refusedAnswers = 0;
    QElapsedTimer lastCheckSent;   // when the request of the last checked guess went
    QElapsedTimer phase;
    phase.start();
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer sent;
        sent.start();
        const ConsoleClient::Reply r = consoleLogin(guesser, QStringLiteral("guess%1").arg(i));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(ConsoleClient::errorCode(r), 400);
        if (ConsoleClient::message(r) == kRefused) {
            ++refusedAnswers;
        } else {
            ++wrongAnswers;
            lastCheckSent = sent;
        }
    }
    const int allowed = checksAllowedWithin(phase.elapsed(), kLoginTimeScale);
    QVERIFY2(wrongAnswers <= allowed, qPrintable(QStringLiteral("%1 passwords checked in %2 ms, the delays allow %3")
                                                     .arg(wrongAnswers)
                                                     .arg(phase.elapsed())
                                                     .arg(allowed)));
    QVERIFY(refusedAnswers > 0);

    // Guessing on until the address is locked out for the long time (its
    // tenth checked failure in a row: five minutes, one at this scale), and
    // that lock began recently: a shorter shut-out, or a lock begun long
    // before, may end before the next request on a loaded machine.
    const qint64 lockMs = qint64(kLoginLockMs * kLoginTimeScale);
    QElapsedTimer guessing;
    guessing.start();
    for (int i = 40; wrongAnswers % kLoginLockFailures != 0 || lastCheckSent.elapsed() > lockMs / 2; ++i) {
        QVERIFY2(guessing.elapsed() < 300000, qPrintable(QString::number(wrongAnswers)));
        QElapsedTimer sent;
        sent.start();
        const ConsoleClient::Reply r = consoleLogin(guesser, QStringLiteral("guess%1").arg(i));
        QCOMPARE(ConsoleClient::errorCode(r), 400);
        if (ConsoleClient::message(r) != kRefused) {
            ++wrongAnswers;
            lastCheckSent = sent;
        }
    }

    // The right password from the guessing address is refused too ...
    const ConsoleClient::Reply shut = consoleLogin(guesser, right);
    QCOMPARE(ConsoleClient::errorCode(shut), 400);
    QCOMPARE(ConsoleClient::message(shut), kRefused);
    // ... but another address signs in with it at once.
    const ConsoleClient::Reply in = consoleLogin(owner, right, kOtherClient);
    QCOMPARE(in.exitCode, 0);
    QCOMPARE(ConsoleClient::errorCode(in), 200);
    QVERIFY(in.headers.contains("session="));

    // The guessing address gets a check again once its time has passed
    // (five minutes scaled to a fifth here).
    QTRY_VERIFY_WITH_TIMEOUT(ConsoleClient::message(consoleLogin(guesser, right)) != kRefused, 180000);
}

QTEST_GUILESS_MAIN(TestHostileClients)
#include "tst_hostileclients.moc"