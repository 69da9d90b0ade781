// The whole program on a simulated printer, printing, against hostile
// requests as they would come over the network: real sockets to both of its
// servers, the program's descriptors at the printer's usual 1,024. Password
// guessing spread over hundreds of client addresses, uploads larger than the
// room left on the data partition, and requests a page of another site
// makes a browser send must neither get through nor disturb the print.
#include "ConsoleClient.h"
#include "DeviceRootFixture.h"
#include "RunningSim.h"
#include "ServingProgram.h"
#include "../localDevice/LocalApiClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

const QString kData = ServingProgram::kData;
const QString kReceived = kData + QStringLiteral("/modelFromDevice/source");
// The job printed all along: its first move, then dwells and moves that keep
// the board busy for minutes at the board's time scale.
const QString kPrintName = QStringLiteral("stream.gcode");
const QByteArray kPrintMarker = "G1 X12.345 Y6.789";
// What the local API's NOZZLEHEAT has the board do.
const QByteArray kNozzleHeat = "M104 S230";
const QString kWrongPassword = QStringLiteral("User Name Or Password Is Error.");
const QString kRefused = QStringLiteral("Too Many Login Attempts, Please Try Again Later.");
// The console's rules for failed logins, as its users are told them: ten
// checked failures within the doubling delays (1+2+4+8+16+30+30 s), then a
// lock of five minutes, all shortened by the program's time scale; and the
// number of addresses it remembers one by one.
const int kLockFailures = 10;
const int kLockMs = 5 * 60 * 1000;
const int kRememberedAddresses = 256;
const char *const kTimeScale = "0.2";
// The archives' reserve, which uploads keep too.
const qint64 kReserve = 64LL * 1024 * 1024;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The program on a simulated printer that runs beside it, both servers on
// free ports, its descriptors limited as on the printer.
struct PrintingProgram : ServingProgram {
    PrintingProgram()
        : ServingProgram({{"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"},
                          {"version", "QV61-1.0.0"}, {"wifiUsed", "0"}, {"webUserID", "admin"},
                          {"webPassword", QStringLiteral(QV61_DEFAULT_WEB_PASSWORD)}, {"isFirstLoginWeb", "no"}},
                         QString::fromLatin1(kTimeScale),
                         // A board that heats quickly and moves at a twentieth of the time.
                         {"--heat-rate", "400", "--time-scale", "0.05"})
    {
    }
    // The lines the board received (its log without its own notes).
    QList<QByteArray> boardLines() const
    {
        QList<QByteArray> out;
        for (const QByteArray &line : readAll(root.host("/sim/controller.log")).split('\n')) {
            const int blank = line.indexOf(' ');
            if (blank > 0 && !line.startsWith('#'))
                out << line.mid(blank + 1).trimmed();
        }
        return out;
    }
    int boardCount(const QByteArray &prefix) const
    {
        int n = 0;
        for (const QByteArray &line : boardLines())
            if (line.startsWith(prefix))
                ++n;
        return n;
    }
    // The job is still being streamed: the board receives more of its lines.
    bool streams(int moreLines = 40)
    {
        const int before = boardLines().size();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 120000) {
            if (boardLines().size() >= before + moreLines)
                return true;
            QTest::qWait(50);
        }
        return false;
    }
};

std::unique_ptr<PrintingProgram> g_program;

// A raw request to the local API with the headers given besides the usual.
LocalApi::Reply apiRequest(const QByteArray &path, const QByteArray &contentType, const QByteArray &body,
                           const QList<QByteArray> &headers, bool chunked = false)
{
    QByteArray head = "POST " + path + " HTTP/1.1\r\nConnection: close\r\nContent-Type: " + contentType + "\r\n";
    for (const QByteArray &h : headers)
        head += h + "\r\n";
    QByteArray sent = body;
    if (chunked) {
        head += "Transfer-Encoding: chunked\r\n";
        const int kChunk = 64 * 1024;
        sent.clear();
        for (int at = 0; at < body.size(); at += kChunk) {
            const QByteArray piece = body.mid(at, kChunk);
            sent += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        sent += "0\r\n\r\n";
    } else {
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    return LocalApi::exchange(g_program->apiPort, {head + "\r\n", sent});
}

LocalApi::Reply apiCommand(const QByteArray &command, const QList<QByteArray> &headers)
{
    return apiRequest("/command", "text/plain", command, headers);
}

LocalApi::Reply apiUpload(const QByteArray &name, const QByteArray &data, const QList<QByteArray> &headers,
                          bool chunked = false)
{
    return apiRequest("/print_file_uploads", "multipart/form-data; boundary=qv61boundary",
                      LocalApi::form({{"print_file", name, data}}), headers, chunked);
}

// Client addresses of this machine as the console counts clients, none of
// them 127.0.0.1 or the other fixed ones the test uses.
QHostAddress clientAddress(int i)
{
    return QHostAddress(QStringLiteral("127.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250));
}

// Logins with the password given from each address, a few at a time; the
// answer's message for each, in the order given. One curl for them all (each
// login a transfer of its own from its own address, on a connection of its
// own): a process for each login made a round of hundreds slower than the
// console's lock on a loaded machine, and the addresses it remembers would
// then stop counting between two rounds.
QStringList loginsFrom(const QList<QHostAddress> &addresses, const QString &password)
{
    const int kAtOnce = 8;
    const QByteArray body =
        QJsonDocument(QJsonObject{{"UserID", "admin"}, {"Password", password}}).toJson(QJsonDocument::Compact);
    const QString url = QStringLiteral("https://127.0.0.1:%1/login").arg(g_program->consolePort);
    QTemporaryDir answers;
    QStringList args{"--parallel", "--parallel-max", QString::number(kAtOnce)};
    for (int i = 0; i < addresses.size(); ++i) {
        if (i > 0)
            args << "--next";
        args << "-s" << "-k" << "--max-time" << "60" << "--interface" << addresses.at(i).toString() << "-H"
             << "Connection: close" << "-X" << "POST" << "--data-binary" << QString::fromLatin1(body) << "-o"
             << answers.filePath(QString::number(i)) << url;
    }
    QProcess curl;
    curl.start("curl", args);
    if (!curl.waitForFinished(60000 + addresses.size() * 2000))
        curl.kill();
    QStringList messages;
    for (int i = 0; i < addresses.size(); ++i)
        messages << QJsonDocument::fromJson(readAll(answers.filePath(QString::number(i)))).object().value("Message").toString();
    return messages;
}

}  // namespace

class TestHostileRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void uploadBeyondFreeSpace_data();
    void uploadBeyondFreeSpace();
    void requestsFromAnotherSite_data();
    void requestsFromAnotherSite();
    void loginGuessingOverManyAddresses();
};

// The program starts on the simulated printer and prints a job a slicer sent
// it, which streams to the board during every test after.
void TestHostileRequests::initTestCase()
{
    // This process holds many sockets and curls of its own.
    struct rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = limit.rlim_max;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);

    g_program.reset(new PrintingProgram);
    PrintingProgram &program = *g_program;
    QVERIFY(program.root.isValid());
    QVERIFY(program.sim && program.sim->isRunning());
    QVERIFY(program.process.waitForStarted(30000));
    const struct rlimit printer = {1024, 1024};
    QCOMPARE(prlimit(pid_t(program.process.processId()), RLIMIT_NOFILE, &printer, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(program.serving() || !program.running(), 120000);
    QVERIFY(program.running());

    QTemporaryDir work;
    QByteArray job = "G28\n" + kPrintMarker + "\n";
    for (int i = 0; i < 20000; ++i)
        job += "G4 P400\nG1 X" + QByteArray::number(10 + i % 100) + " Y" + QByteArray::number(10 + i % 77) + " F3000\n";
    QVERIFY(writeFile(work.filePath(kPrintName), job));
    const LocalApi::Reply sent = LocalApi::curlUpload(program.apiPort, work.filePath(kPrintName), kPrintName);
    QCOMPARE(sent.status, 200);
    QCOMPARE(sent.json().value("message").toString(), QStringLiteral("success"));
    QTRY_VERIFY_WITH_TIMEOUT(LocalApi::command(program.apiPort, "PRINT=" + kPrintName.toLatin1())
                                     .json()
                                     .value("message")
                                     .toString()
                                 == QLatin1String("success"),
                             120000);
    QTRY_VERIFY_WITH_TIMEOUT(program.boardLines().contains(kPrintMarker), 300000);
    QVERIFY(program.streams());
}

void TestHostileRequests::cleanupTestCase()
{
    if (g_program)
        QVERIFY(g_program->running());
    g_program.reset();
}

// An upload that would take the data partition's reserve (the room the
// archives keep: 64 MiB) is refused as a full disk and leaves nothing, both
// when its size is announced and when it is streamed without one; what fits
// is stored.
void TestHostileRequests::uploadBeyondFreeSpace_data()
{
    QTest::addColumn<qint64>("diskFree");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("stored");

    const int kLarge = 4 * 1024 * 1024;
    const int kSmall = 100 * 1024;
    const qint64 kFree = 512 * 1024;
    QTest::newRow("4 MiB, 512 KiB free") << kFree << kLarge << false << false;
    QTest::newRow("4 MiB, 512 KiB free past the reserve") << kReserve + kFree << kLarge << false << false;
    QTest::newRow("4 MiB without a length, 512 KiB free past the reserve") << kReserve + kFree << kLarge << true << false;
    QTest::newRow("100 KiB, 512 KiB free past the reserve") << kReserve + kFree << kSmall << false << true;
    QTest::newRow("100 KiB without a length, 512 KiB free past the reserve") << kReserve + kFree << kSmall << true << true;
    QTest::newRow("100 KiB, 512 KiB free") << kFree << kSmall << false << false;
}

void TestHostileRequests::uploadBeyondFreeSpace()
{
    QFETCH(qint64, diskFree);
    QFETCH(int, size);
    QFETCH(bool, chunked);
    QFETCH(bool, stored);
    PrintingProgram &program = *g_program;
    const QString diskFreeFile = program.root.host("/sim/disk-free");
    QVERIFY(writeFile(diskFreeFile, QByteArray::number(diskFree)));
    auto restore = qScopeGuard([&] { QFile::remove(diskFreeFile); });
    const QString folder = program.root.host(kReceived);
    const QStringList before = entries(folder);

    const LocalApi::Reply r = apiUpload("big.gcode", QByteArray(size, 'G'), {"Host: printer"}, chunked);
    QCOMPARE(r.connected, true);
    if (stored) {
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("message").toString(), QStringLiteral("success"));
        QCOMPARE(QFileInfo(folder + "/big.gcode").size(), qint64(size));
        QVERIFY(QFile::remove(folder + "/big.gcode"));
    } else {
        QCOMPARE(r.status, 500);
        QCOMPARE(r.json().value("error_code").toInt(), 500);
        QVERIFY2(r.json().value("message").toString().startsWith("write into file failed: not enough space"),
                 r.body.constData());
    }
    QCOMPARE(entries(folder), before);
    QVERIFY(program.streams());
}

// A request that names another site in its Origin is refused with 403 by
// both servers, and nothing of it is done: no heater command reaches the
// board, no file is stored, no print is paused or started, no session is
// made. Requests from the servers' own site or without Origin (slicers,
// scripts) are served as ever. Rows from another site come first: the
// heating a served NOZZLEHEAT starts is not to be mistaken for theirs.
void TestHostileRequests::requestsFromAnotherSite_data()
{
    // {port}: the server's port, {other}: another port.
    QTest::addColumn<QString>("origin");   // null: none sent
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("foreign");

    QTest::newRow("another host") << "http://evil.example" << "printer:{port}" << true;
    QTest::newRow("another host by address") << "http://192.168.1.66:{port}" << "192.168.1.20:{port}" << true;
    QTest::newRow("same host, another port") << "http://printer:{other}" << "printer:{port}" << true;
    QTest::newRow("null") << "null" << "printer:{port}" << true;
    QTest::newRow("same host") << "http://printer:{port}" << "printer:{port}" << false;
    QTest::newRow("same host, other case and scheme") << "HTTPS://Printer:{port}" << "PRINTER:{port}" << false;
    QTest::newRow("no Origin") << QString() << "printer:{port}" << false;
}

void TestHostileRequests::requestsFromAnotherSite()
{
    QFETCH(QString, origin);
    QFETCH(QString, host);
    QFETCH(bool, foreign);
    PrintingProgram &program = *g_program;
    auto headersFor = [&](quint16 port) {
        auto fill = [port](QString text) {
            return text.replace("{port}", QString::number(port)).replace("{other}", QString::number(port + 1)).toLatin1();
        };
        QList<QByteArray> h{"Host: " + fill(host)};
        if (!origin.isNull())
            h << "Origin: " + fill(origin);
        return h;
    };
    const QList<QByteArray> headers = headersFor(program.apiPort);
    const QString folder = program.root.host(kReceived);
    const int heatBefore = program.boardCount(kNozzleHeat);
    const int expected = foreign ? 403 : 200;

    // The local API: a command as a page's form or fetch sends it, an upload, a PRINT.
    const LocalApi::Reply heat = apiCommand("NOZZLEHEAT", headers);
    QCOMPARE(heat.status, expected);
    QCOMPARE(heat.json().value("error_code").toInt(), expected);
    const LocalApi::Reply upload = apiUpload("origin.gcode", "G28\n", headers);
    QCOMPARE(upload.status, expected);
    QCOMPARE(QFile::exists(folder + "/origin.gcode"), !foreign);
    // The printer is busy with its job: a served PRINT is answered "busy".
    const LocalApi::Reply print = apiCommand("PRINT=origin.gcode", headers);
    QCOMPARE(print.status, expected);
    if (foreign) {
        QCOMPARE(apiCommand("PAUSE", headers).status, 403);
        QCOMPARE(apiCommand("CANCEL", headers).status, 403);
        // A refused body is not read on for as long as it is sent: a large
        // one ends with the connection, unanswered, and leaves nothing.
        const LocalApi::Reply big = apiUpload("origin-big.gcode", QByteArray(4 << 20, 'G'), headers);
        QVERIFY2(big.status != 200, qPrintable(QString::number(big.status)));
        QVERIFY(!QFile::exists(folder + "/origin-big.gcode"));
    } else {
        QCOMPARE(print.json().value("message").toString(), QStringLiteral("busy"));
        QVERIFY(QFile::remove(folder + "/origin.gcode"));
    }

    // The web console: a login with the right password.
    ConsoleClient browser(program.consolePort);
    QStringList extra;
    for (const QByteArray &h : headersFor(program.consolePort))
        extra << "-H" << QString::fromLatin1(h);
    const QJsonObject body{{"UserID", "admin"}, {"Password", QStringLiteral(QV61_DEFAULT_WEB_PASSWORD)}};
    const ConsoleClient::Reply login =
        browser.post(QStringLiteral("/login"), QJsonDocument(body).toJson(QJsonDocument::Compact), extra);
    QCOMPARE(login.exitCode, 0);
    QCOMPARE(login.status, expected);
    QCOMPARE(ConsoleClient::errorCode(login), foreign ? 403 : 200);
    QCOMPARE(login.headers.contains("session="), !foreign);
    const ConsoleClient::Reply page = browser.get(QStringLiteral("/"), extra);
    QCOMPARE(page.status, foreign ? 403 : 200);

    // The job streams on, unpaused; a refused NOZZLEHEAT reached no heater
    // meanwhile (a served one does).
    QVERIFY(program.streams());
    if (foreign)
        QCOMPARE(program.boardCount(kNozzleHeat), heatBefore);
    else
        QTRY_VERIFY_WITH_TIMEOUT(program.boardCount(kNozzleHeat) > heatBefore, 60000);
    QVERIFY(program.running());
}

// Guessing passwords from more client addresses than the console remembers
// one by one (300 of them, in rotation, as fast as they are answered): the
// addresses it cannot hold share one count, so together they get no more
// passwords checked than one address would in the same time. A fresh
// address then shares their lock-out, which ends like any other: once over,
// the right password signs it in.
void TestHostileRequests::loginGuessingOverManyAddresses()
{
    const int kAddresses = 300;
    const int kRounds = 3;
    PrintingProgram &program = *g_program;
    QList<QHostAddress> held;
    QList<QHostAddress> beyond;
    for (int i = 0; i < kAddresses; ++i)
        (i < kRememberedAddresses ? held : beyond) << clientAddress(i);
    QElapsedTimer window;
    window.start();
    // A first guess from each in order (eight at a time): the first 256 fill
    // the memory before the others come.
    const QStringList first = loginsFrom(held + beyond, "guess");
    QCOMPARE(first.mid(0, kRememberedAddresses).count(kWrongPassword), kRememberedAddresses);
    int checkedBeyond = first.mid(kRememberedAddresses).count(kWrongPassword);
    for (int round = 0; round < kRounds; ++round) {
        const QStringList answers = loginsFrom(held + beyond, QStringLiteral("guess%1").arg(round));
        QCOMPARE(answers.size(), kAddresses);
        QCOMPARE(answers.count(kWrongPassword) + answers.count(kRefused), kAddresses);
        checkedBeyond += answers.mid(kRememberedAddresses).count(kWrongPassword);
    }
    // One address: its ten checked failures, then, once its five-minute lock
    // (scaled) has passed and its count starts over, ten more at most.
    const qint64 lockMs = qint64(kLockMs * QByteArray(kTimeScale).toDouble());
    const int oneAddress = kLockFailures * int(1 + window.elapsed() / lockMs);
    qInfo("%d passwords checked from the %d addresses beyond the remembered in %lld ms; one address: %d", checkedBeyond,
          int(beyond.size()), window.elapsed(), oneAddress);
    QVERIFY2(checkedBeyond <= oneAddress,
             qPrintable(QStringLiteral("%1 passwords checked from %2 addresses beyond the remembered, one address: %3")
                            .arg(checkedBeyond)
                            .arg(beyond.size())
                            .arg(oneAddress)));
    QVERIFY(program.streams());

    // An address new to the console shares their count while every
    // remembered one still counts: guessing on from them until their count
    // is in its long lock, it is turned away with the right password too ...
    const QHostAddress fresh(QStringLiteral("127.0.9.9"));
    const QString right = QStringLiteral(QV61_DEFAULT_WEB_PASSWORD);
    QElapsedTimer guessing;
    guessing.start();
    while (checkedBeyond < kLockFailures || loginsFrom({fresh}, right) != QStringList{kRefused}) {
        QVERIFY2(guessing.elapsed() < 180000, qPrintable(QString::number(checkedBeyond)));
        checkedBeyond += loginsFrom(beyond, "more").count(kWrongPassword);
    }
    // ... and signed in once that is over (five minutes, scaled).
    QTRY_COMPARE_WITH_TIMEOUT(loginsFrom({fresh}, right), QStringList{"success."}, 240000);
    QVERIFY(program.streams());
    QVERIFY(program.running());
}

QTEST_GUILESS_MAIN(TestHostileRequests)
#include "tst_hostilerequests.moc"
