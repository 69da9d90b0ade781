// The whole program on a simulated printer against hostile clients on the
// network, as they would come: real sockets to both of its servers, the web
// console and the local API. Connections held open or left half sent must
// not shut out other clients nor take the program's own descriptors, and
// what a client fetches must not be read whole into memory.
#include "ConsoleClient.h"
#include "DeviceRootFixture.h"
#include "../localDevice/LocalApiClient.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

const QString kData = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");
// Another client of this machine as the servers count clients.
const QHostAddress kOtherClient(QStringLiteral("127.0.0.2"));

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

quint16 boundPort(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return quint16(f.readAll().trimmed().toUInt());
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

// Tolvan-ii itself in a fresh device root, both servers on free ports.
struct Program {
    explicit Program(const QString &timeScale = {})
        : root(programSettings(), timeScale)
    {
        if (!root.isValid())
            return;
        writeFile(root.host("/sim/webconsole-port"), "0\n");
        writeFile(root.host("/sim/localapi-port"), "0\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QV61_ROOT", root.root());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(root.host(kData));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(DeviceRootFixture::tolvanProgram(), QStringList());
    }
    ~Program()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    // Both servers listen.
    bool serving()
    {
        consolePort = boundPort(root.host("/sim/webconsole-port.bound"));
        apiPort = boundPort(root.host("/sim/localapi-port.bound"));
        return consolePort != 0 && apiPort != 0;
    }
    bool running() const { return process.state() == QProcess::Running; }
    qint64 pid() const { return process.processId(); }

    DeviceRootFixture root;
    QProcess process;
    quint16 consolePort = 0;
    quint16 apiPort = 0;
};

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

    // The servers close every held connection by themselves.
    auto stillOpen = [&] {
        int open = 0;
        for (auto &s : held) {
            s->waitForReadyRead(0);
            s->readAll();
            if (s->state() == QAbstractSocket::ConnectedState)
                ++open;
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
    Program program(QStringLiteral("0.2"));
    QVERIFY(program.root.isValid());
    QVERIFY(program.process.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());
    const QString right = QStringLiteral(QV61_DEFAULT_WEB_PASSWORD);
    const QString kWrong = QStringLiteral("Wrong.");
    const QString kRefused = QStringLiteral("Too Many Login Attempts, Please Try Again Later.");
    ConsoleClient guesser(program.consolePort);
    ConsoleClient owner(program.consolePort);

    // Guess as fast as the answers come: most are refused without a check.
    int wrongAnswers = 0;
    int refusedAnswers = 0;
    for (int i = 0; i < 40; ++i) {
        const ConsoleClient::Reply r = consoleLogin(guesser, QStringLiteral("guess%1").arg(i));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(ConsoleClient::errorCode(r), 400);
        if (ConsoleClient::message(r) == kRefused)
            ++refusedAnswers;
        else
            ++wrongAnswers;
    }
    QVERIFY2(wrongAnswers < 10, qPrintable(QString::number(wrongAnswers)));
    QVERIFY(refusedAnswers > 30);

    // Guessing on until the address is locked out for the long time (ten
    // checked failures: five minutes, one at this scale): a shorter shut-out
    // may end before the next request on a loaded machine.
    QElapsedTimer guessing;
    guessing.start();
    for (int i = 40; wrongAnswers < 10; ++i) {
        QVERIFY2(guessing.elapsed() < 120000, qPrintable(QString::number(wrongAnswers)));
        const ConsoleClient::Reply r = consoleLogin(guesser, QStringLiteral("guess%1").arg(i));
        QCOMPARE(ConsoleClient::errorCode(r), 400);
        if (ConsoleClient::message(r) != kRefused)
            ++wrongAnswers;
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