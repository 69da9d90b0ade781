// The web console on a simulated printer: the console runs in this process
// against a fresh device root, curl is the browser.
#include "ConsoleRig.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/DeviceRoot.h"
#include "webConsole/ChatDaemon.h"
#include "webConsole/ConsoleCertificate.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Root ignores file modes; the immutable flag holds even for root.
bool makeImmutable(const QString &file, bool on)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

class TestWebConsole : public QObject
{
    Q_OBJECT
private slots:
    void tlsPairPerPrinter();
    void getRequests_data();
    void getRequests();
    void badBodies_data();
    void badBodies();
    void hugeBodiesClosedEarly();
    void loginCookieAndGate();
    void changePassword_data();
    void changePassword();
    void changePasswordWriteFails();
    void loginFlagBelongsToSession();
    void idleSessionExpires();
    void sessionCap();
    void heartbeatWatchSurvivesLogin();
    void statusWithDoors_data();
    void statusWithDoors();
    void jobCountAndSecrets();
    void cameraAddress();
    void tlsVersionsAndSuites_data();
    void tlsVersionsAndSuites();

public:
    static int cameraAddressInNamespace();
};

void TestWebConsole::tlsPairPerPrinter()
{
    QByteArray firstKey;
    {
        Console c;
        QVERIFY(c.root.isValid());
        QVERIFY(c.ok);
        const QString keyFile = c.root.host(ConsoleCertificate::keyDevicePath());
        const QString certFile = c.root.host(ConsoleCertificate::certDevicePath());
        QCOMPARE(int(QFile::permissions(keyFile) & 0x7777),
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser));
        QFile key(keyFile);
        QVERIFY(key.open(QIODevice::ReadOnly));
        firstKey = key.readAll();
        QVERIFY(firstKey.startsWith("-----BEGIN PRIVATE KEY-----"));   // unencrypted PKCS#8

        QProcess x509;
        x509.start("openssl", {"x509", "-in", certFile, "-noout", "-text"});
        QVERIFY(x509.waitForFinished(60000));
        const QByteArray text = x509.readAllStandardOutput();
        QVERIFY2(text.contains("Version: 1 (0x0)"), text.constData());
        QVERIFY(text.contains("Signature Algorithm: sha256WithRSAEncryption"));
        QVERIFY(text.contains("Public-Key: (2048 bit)"));
        QVERIFY(text.contains("Exponent: 65537"));
        const QList<QSslCertificate> certs = QSslCertificate::fromPath(certFile);
        QCOMPARE(certs.size(), 1);
        const qint64 days = certs.first().effectiveDate().daysTo(certs.first().expiryDate());
        QVERIFY2(days >= 3650 && days <= 3653, QByteArray::number(days).constData());
        QVERIFY(certs.first().isSelfSigned());

        // What a browser sees on the port is that certificate.
        QProcess client;
        client.start("openssl", {"s_client", "-connect", QStringLiteral("127.0.0.1:%1").arg(c.port())});
        QVERIFY(client.waitForStarted(30000));
        client.closeWriteChannel();
        QVERIFY(client.waitForFinished(120000));
        const QByteArray seen = client.readAllStandardOutput();
        QVERIFY2(seen.contains("subject=O = Tolvan, CN = Tolvan printer web console"), seen.constData());
        QVERIFY(seen.contains(certs.first().toPem().split('\n').value(1)));

        // A restart keeps the printer's pair.
        QByteArray k2, c2;
        QString error;
        QVERIFY(ConsoleCertificate::load(&k2, &c2, &error));
        QCOMPARE(k2, firstKey);
    }
    Console other;
    QVERIFY(other.ok);
    QFile key(other.root.host(ConsoleCertificate::keyDevicePath()));
    QVERIFY(key.open(QIODevice::ReadOnly));
    QVERIFY(key.readAll() != firstKey);
}

void TestWebConsole::getRequests_data()
{
    QTest::addColumn<QStringList>("curl");        // path and options
    QTest::addColumn<bool>("dropRes");             // res/notfound.html gone
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("bodyHas");       // "" = empty body

    const QByteArray html = "text/html";
    QTest::newRow("root is the home page") << QStringList{"/"} << false << 0 << 200 << html << QByteArray("id=\"printerStatus\"");
    QTest::newRow("script") << QStringList{"/js/console.js"} << false << 0 << 200 << QByteArray("application/javascript") << QByteArray("HEARTBEAT_MS");
    QTest::newRow("style sheet") << QStringList{"/css/console.css"} << false << 0 << 200 << QByteArray("text/css") << QByteArray("body");
    QTest::newRow("other ending: client not-found page") << QStringList{"/x.txt"} << false << 0 << 200 << html << QByteArray("no such page");
    QTest::newRow("missing page") << QStringList{"/missing.html"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("missing page, no 404 page") << QStringList{"/missing.html"} << true << 0 << 404 << html << QByteArray();
    QTest::newRow("folder picture") << QStringList{"/opt/bin/folder.bmp"} << false << 0 << 200 << QByteArray("image/png") << QByteArray("BM");
    QTest::newRow("thumbnail in the data partition") << QStringList{"/tmp/mnt/dev/mmcblk0p3/model/pic/a.png"} << false << 0 << 200 << QByteArray("image/png") << QByteArray("PNGDATA");
    QTest::newRow("USB stick thumbnail") << QStringList{"/opt/usb/pic/u.bmp"} << false << 0 << 200 << QByteArray("image/png") << QByteArray("USBPIC");
    QTest::newRow("picture elsewhere") << QStringList{"/etc/x.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("dot-dot") << QStringList{"--path-as-is", "/../etc/x.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("escaped dot-dot") << QStringList{"--path-as-is", "/%2e%2e/%2e%2e/etc/x.html"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("dot-dot out of the data partition") << QStringList{"--path-as-is", "/tmp/mnt/dev/mmcblk0p3/../../../../etc/x.png"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("NUL before the ending") << QStringList{"/etc/passwd%00.png"} << false << 0 << 200 << html << QByteArray("no such page");
    QTest::newRow("link out of the data partition") << QStringList{"/tmp/mnt/dev/mmcblk0p3/x.png"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("link to the folder picture's folder") << QStringList{"/tmp/mnt/dev/mmcblk0p3/dir.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("received job's thumbnail") << QStringList{"/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/r.bmp"} << false << 0 << 200 << QByteArray("image/png") << QByteArray("RECEIVED");
    QTest::newRow("thumbnail in a stick folder") << QStringList{"/opt/usb/pic/sub/s.bmp"} << false << 0 << 200 << QByteArray("image/png") << QByteArray("SUBPIC");
    QTest::newRow("link on the stick to the program log") << QStringList{"/tmp/mnt/dev/sda1/evil.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("link in the stick's thumbnails to the program log") << QStringList{"/opt/usb/pic/evil.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("stick folder linked to the log folder") << QStringList{"/opt/usb/pic/logs/Tolvan.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("link between thumbnails") << QStringList{"/tmp/mnt/dev/mmcblk0p3/model/pic/l.png"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("picture in the data partition, not a thumbnail") << QStringList{"/tmp/mnt/dev/mmcblk0p3/logFiles/x.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("thumbnail past the size cap") << QStringList{"/tmp/mnt/dev/mmcblk0p3/model/pic/big.bmp"} << false << 0 << 404 << html << QByteArray("404 Not Found");
    QTest::newRow("DELETE") << QStringList{"-X", "DELETE", "/Home.html"} << false << 52 << 0 << QByteArray() << QByteArray();
    QTest::newRow("PUT") << QStringList{"-X", "PUT", "/Home.html"} << false << 52 << 0 << QByteArray() << QByteArray();
}

void TestWebConsole::getRequests()
{
    QFETCH(QStringList, curl);
    QFETCH(bool, dropRes);
    QFETCH(int, exitCode);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, bodyHas);

    Console c;
    QVERIFY(c.ok);
    QVERIFY(writeFile(c.root.host("/opt/bin/folder.bmp"), "BMfolder"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/pic/a.png"), "PNGDATA"));
    QVERIFY(writeFile(c.root.host("/opt/usb/pic/u.bmp"), "USBPIC"));
    QVERIFY(writeFile(c.root.host("/etc/x.bmp"), "SECRET"));
    QVERIFY(writeFile(c.root.host("/etc/x.png"), "SECRET"));
    QVERIFY(writeFile(c.root.host("/etc/x.html"), "SECRET"));
    QVERIFY(writeFile(c.root.host("/etc/passwd"), "root:x:0:0"));
    QVERIFY(QFile::link(c.root.host("/etc/x.png"), c.root.host("/tmp/mnt/dev/mmcblk0p3/x.png")));
    QVERIFY(QFile::link(c.root.host("/etc/x.bmp"), c.root.host("/tmp/mnt/dev/mmcblk0p3/dir.bmp")));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/r.bmp"), "RECEIVED"));
    QVERIFY(writeFile(c.root.host("/opt/usb/pic/sub/s.bmp"), "SUBPIC"));
    // The program log, with what it must never show to a stranger.
    const QString log = c.root.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    QVERIFY(writeFile(log, "SECRET registration code"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.bmp"), "SECRET"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/logFiles/x.bmp"), "SECRET"));
    QVERIFY(QDir().mkpath(c.root.host("/tmp/mnt/dev/sda1")));
    QVERIFY(QFile::link(log, c.root.host("/tmp/mnt/dev/sda1/evil.bmp")));
    QVERIFY(QFile::link(log, c.root.host("/opt/usb/pic/evil.bmp")));
    QVERIFY(QFile::link(c.root.host("/tmp/mnt/dev/mmcblk0p3/logFiles"), c.root.host("/opt/usb/pic/logs")));
    QVERIFY(QFile::link(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/pic/a.png"),
                        c.root.host("/tmp/mnt/dev/mmcblk0p3/model/pic/l.png")));
    {
        QFile big(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/pic/big.bmp"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(9 * 1024 * 1024));
    }
    if (dropRes)
        QVERIFY(QFile::remove(c.root.host("/tmp/mnt/dev/mmcblk0p3/res/notfound.html")));

    ConsoleClient client(c.port());
    const QString path = curl.takeLast();
    const ConsoleClient::Reply r = client.get(path, curl);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.status, status);
    QCOMPARE(r.type, type);
    if (bodyHas.isEmpty())
        QVERIFY(r.body.isEmpty());
    else
        QVERIFY2(r.body.contains(bodyHas), r.body.left(300).constData());
    QVERIFY(!r.body.contains("SECRET"));
    QVERIFY(!r.body.contains("root:x"));
}

void TestWebConsole::badBodies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("answer");     // empty: the connection is closed

    QTest::newRow("empty login") << "/login" << QByteArray() << QByteArray(R"({"ErrorCode":400,"Message":"Get Data Size Is: 0.","RedirectURL":""})");
    QTest::newRow("empty password change") << "/changePassword" << QByteArray() << QByteArray(R"({"ErrorCode":400,"Message":"Get Data Size Is: 0.","RedirectURL":""})");
    QTest::newRow("half an object") << "/login" << QByteArray("{") << QByteArray(R"({"ErrorCode":400,"Message":"QJsonDocument FromJson Is Error.","RedirectURL":""})");
    QTest::newRow("array for a command") << "/setStaticIp" << QByteArray("[]") << QByteArray(R"({"ErrorCode":400,"Message":"Don't support command,Please wait for update.","RedirectURL":""})");
    QTest::newRow("array for a login") << "/login" << QByteArray("[]") << QByteArray(R"({"ErrorCode":400,"Message":"Don't support command,Please wait for update.","RedirectURL":""})");
    QTest::newRow("number as user") << "/login" << QByteArray(R"({"UserID":1,"Password":")" + kDefaultPassword.toLatin1() + "\"}") << QByteArray(R"({"ErrorCode":400,"Message":"User Name Or Password Is Error.","RedirectURL":""})");
    QTest::newRow("NUL inside a name") << "/login" << QByteArray("{\"UserID\":\"admin\0x\",\"Password\":\"\"}", 34) << QByteArray(R"({"ErrorCode":400,"Message":"User Name Or Password Is Error.","RedirectURL":""})");
    QByteArray big(64 * 1024, ' ');
    big.replace(0, 2, "{}");
    QTest::newRow("64 KiB: still read") << "/login" << big << QByteArray(R"({"ErrorCode":400,"Message":"User Name Or Password Is Error.","RedirectURL":""})");
    QTest::newRow("65 KiB: closed") << "/login" << QByteArray(65 * 1024, '{') << QByteArray();
}

void TestWebConsole::badBodies()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, answer);

    Console c;
    QVERIFY(c.ok);
    ConsoleClient client(c.port());
    QVERIFY(client.login("admin", kDefaultPassword));
    const ConsoleClient::Reply r = client.post(path, body);
    if (answer.isEmpty()) {
        QVERIFY2(r.exitCode == 52 || r.exitCode == 55 || r.exitCode == 56, QByteArray::number(r.exitCode).constData());
        QVERIFY(r.body.isEmpty());
    } else {
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.body, answer);
    }
    // The console lives on for the next browser.
    QCOMPARE(ConsoleClient::errorCode(client.post("/getHomeMessage")), 200);
}

void TestWebConsole::hugeBodiesClosedEarly()
{
    Console c;
    QVERIFY(c.ok);
    QTemporaryDir dir;
    const QString file = dir.filePath("big");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(100LL * 1024 * 1024));   // sparse: no disk, no time
    f.close();
    ConsoleClient client(c.port());
    const long before = residentKb();
    // Announced with its length, and streamed in chunks without one.
    const ConsoleClient::Reply announced = client.raw({"-X", "POST", "-T", file, client.url("/login")});
    const ConsoleClient::Reply chunked =
        client.raw({"-X", "POST", "-H", "Transfer-Encoding: chunked", "-T", file, client.url("/login")});
    const long after = residentKb();
    QVERIFY(announced.exitCode != 0 && announced.status != 200);
    QVERIFY(chunked.exitCode != 0 && chunked.status != 200);
    QVERIFY2(after - before < 16 * 1024, qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(after)));
    QCOMPARE(ConsoleClient::errorCode(client.post("/getHomeMessage")), 200);
}

void TestWebConsole::loginCookieAndGate()
{
    Console c;
    QVERIFY(c.ok);
    ConsoleClient browser(c.port());
    const QString loginAgain = QStringLiteral("Please Login Again.");

    // Without a session: the gate answers first, even for unknown commands.
    QCOMPARE(ConsoleClient::message(browser.post("/getFileStatus")), loginAgain);
    QCOMPARE(ConsoleClient::message(browser.post("/noSuchCommand")), loginAgain);
    QCOMPARE(ConsoleClient::errorCode(browser.post("/getHomeMessage")), 200);
    QCOMPARE(ConsoleClient::errorCode(browser.post("/heartbeat")), 200);

    const ConsoleClient::Reply wrong = browser.post("/login", json({{"UserID", "admin"}, {"Password", "nope"}}));
    QCOMPARE(wrong.body, QByteArray(R"({"ErrorCode":400,"Message":"User Name Or Password Is Error.","RedirectURL":""})"));
    QVERIFY(!wrong.headers.toLower().contains("set-cookie"));
    QCOMPARE(ConsoleClient::errorCode(browser.post("/login", json({{"UserID", "Admin"}, {"Password", kDefaultPassword}}))), 400);

    const ConsoleClient::Reply first = browser.post("/login", json({{"UserID", "admin"}, {"Password", kDefaultPassword}}));
    QCOMPARE(first.body, QByteArray(R"({"ErrorCode":600,"Message":"success.","RedirectURL":""})"));
    QCOMPARE(first.type, QByteArray("application/x-www-form-urlencoded;charset=utf-8"));
    const QRegularExpression cookie(
        R"(Set-Cookie: session=\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\}; HttpOnly; Secure; SameSite=Strict; Path=/\r\n)");
    QVERIFY2(cookie.match(QString::fromLatin1(first.headers)).hasMatch(), first.headers.constData());

    QCOMPARE(ConsoleClient::errorCode(browser.post("/getFileStatus")), 200);
    QCOMPARE(ConsoleClient::errorCode(browser.post("/getSettingsMessage")), 200);
    QCOMPARE(ConsoleClient::message(browser.post("/noSuchCommand")), QStringLiteral("Don't support command,Please wait for update."));
    // A made-up session and one issued before a logout are both refused.
    ConsoleClient forger(c.port());
    const QString forged = QStringLiteral("session={00000000-0000-0000-0000-000000000000}");
    QCOMPARE(ConsoleClient::message(forger.raw({"-X", "POST", "-H", "Cookie: " + forged, forger.url("/getFileStatus")})), loginAgain);
    const QByteArray jar = [&] { QFile f(browser.jar()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const ConsoleClient::Reply out = browser.post("/logout");
    QCOMPARE(answerObject(out).value("ErrorCode").toInt(), 200);
    QCOMPARE(answerObject(out).value("Message").toString(), QStringLiteral("success"));
    QFile keep(forger.jar());
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write(jar);
    keep.close();
    QCOMPARE(ConsoleClient::message(forger.post("/getFileStatus")), loginAgain);
}

void TestWebConsole::changePassword_data()
{
    QTest::addColumn<QString>("oldPass");       // "*" = the current one
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray range = R"({"ErrorCode":400,"Message":"Password Length Range Is 6~64","RedirectURL":""})";
    const QByteArray done = R"({"ErrorCode":200,"Message":"Change Password is finished.","RedirectURL":""})";
    QTest::newRow("5 characters") << "*" << 5 << range;
    QTest::newRow("6 characters") << "*" << 6 << done;
    QTest::newRow("64 characters") << "*" << 64 << done;
    QTest::newRow("65 characters") << "*" << 65 << range;
    QTest::newRow("wrong old password") << "guess1" << 8 << QByteArray(R"({"ErrorCode":400,"Message":"Old Password Is Error","RedirectURL":""})");
}

void TestWebConsole::changePassword()
{
    QFETCH(QString, oldPass);
    QFETCH(int, length);
    QFETCH(QByteArray, answer);

    Console c;
    QVERIFY(c.ok);
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    const QString newPass = QString(length, QChar('k'));
    const ConsoleClient::Reply r = browser.post(
        "/changePassword", json({{"OldPass", oldPass == "*" ? kDefaultPassword : oldPass}, {"NewPass", newPass}}));
    QCOMPARE(r.body, answer);
    const bool changed = ConsoleClient::errorCode(r) == 200;
    PickSettingsConf settings;
    QCOMPARE(settings.getWebConsolePassword(), changed ? newPass : kDefaultPassword);
    QCOMPARE(settings.getIsFirstLoginWebConsole(), changed ? QStringLiteral("no") : QStringLiteral("yes"));
    // The session stays; the next login with the password in force is a plain 200 after a change.
    QCOMPARE(ConsoleClient::errorCode(browser.post("/getFileStatus")), 200);
    int code = 0;
    QVERIFY(ConsoleClient(c.port()).login("admin", changed ? newPass : kDefaultPassword, &code));
    QCOMPARE(code, changed ? 200 : 600);
}

void TestWebConsole::changePasswordWriteFails()
{
    Console c;
    QVERIFY(c.ok);
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    const QString file = c.root.host("/opt/var/settings.conf");
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    if (::geteuid() == 0 && !makeImmutable(file, true))
        QSKIP("running as root and the settings file cannot be made immutable here");
    const ConsoleClient::Reply r =
        browser.post("/changePassword", json({{"OldPass", kDefaultPassword}, {"NewPass", "brandnew1"}}));
    if (::geteuid() == 0)
        makeImmutable(file, false);
    QCOMPARE(r.body, QByteArray(R"({"ErrorCode":400,"Message":"Change Password Failed.","RedirectURL":""})"));
    QCOMPARE(PickSettingsConf().getWebConsolePassword(), kDefaultPassword);
    QVERIFY(!ConsoleClient(c.port()).login("admin", "brandnew1"));
    QVERIFY(ConsoleClient(c.port()).login("admin", kDefaultPassword));
}

void TestWebConsole::loginFlagBelongsToSession()
{
    Console c;
    QVERIFY(c.ok);
    ConsoleClient first(c.port());
    ConsoleClient second(c.port());
    QVERIFY(first.login("admin", kDefaultPassword));
    QVERIFY(second.login("admin", kDefaultPassword));
    QVERIFY(!second.login("admin", "wrong-one"));
    // The failed browser lost its login; the other did not.
    QCOMPARE(ConsoleClient::errorCode(first.post("/getSettingsMessage")), 200);
    QCOMPARE(ConsoleClient::errorCode(first.post("/getAboutMessage")), 200);
    QCOMPARE(ConsoleClient::message(second.post("/getSettingsMessage")), QStringLiteral("Please Login Again."));
    // Its session still serves what needs no login.
    QCOMPARE(ConsoleClient::errorCode(second.post("/getFileStatus")), 200);
    // Either browser's logout ends both.
    QCOMPARE(ConsoleClient::errorCode(second.post("/logout")), 200);
    QCOMPARE(ConsoleClient::message(first.post("/getFileStatus")), QStringLiteral("Please Login Again."));

    // The controller's logout too.
    QVERIFY(first.login("admin", kDefaultPassword));
    c.daemon->setLogout();
    QCOMPARE(ConsoleClient::message(first.post("/getFileStatus")), QStringLiteral("Please Login Again."));
    QCOMPARE(c.daemon->getCurrentTime(), 0);
}

void TestWebConsole::idleSessionExpires()
{
    // 120 s of idleness become 6 s: wide enough that a loaded machine's
    // stall between two of the busy browser's requests does not end its
    // session, short enough to wait out.
    Console c(QStringLiteral("0.05"));
    QVERIFY(c.ok);
    ConsoleClient idle(c.port());
    ConsoleClient busy(c.port());
    QVERIFY(idle.login("admin", kDefaultPassword));
    QVERIFY(busy.login("admin", kDefaultPassword));
    QElapsedTimer quiet;
    quiet.start();
    // The busy browser keeps its session with any request, even a heartbeat.
    QTRY_VERIFY_WITH_TIMEOUT(
        (ConsoleClient::errorCode(busy.post("/heartbeat")) == 200 && quiet.elapsed() > 8000), 60000);
    QCOMPARE(ConsoleClient::errorCode(busy.post("/getFileStatus")), 200);
    QCOMPARE(ConsoleClient::message(idle.post("/getFileStatus")), QStringLiteral("Please Login Again."));
}

void TestWebConsole::sessionCap()
{
    Console c;
    QVERIFY(c.ok);
    QList<QSharedPointer<ConsoleClient>> browsers;
    for (int i = 0; i < ChatDaemon::kMaxSessions + 1; ++i) {
        browsers << QSharedPointer<ConsoleClient>::create(c.port());
        QVERIFY(browsers.last()->login("admin", kDefaultPassword));
    }
    QCOMPARE(ConsoleClient::message(browsers.first()->post("/getFileStatus")), QStringLiteral("Please Login Again."));
    for (int i = 1; i < browsers.size(); ++i)
        QCOMPARE(ConsoleClient::errorCode(browsers.at(i)->post("/getFileStatus")), 200);
}

void TestWebConsole::heartbeatWatchSurvivesLogin()
{
    Console c;
    QVERIFY(c.ok);
    QSignalSpy started(c.daemon.data(), &ChatDaemon::sig_startHeartBeat);
    ConsoleClient first(c.port());
    QVERIFY(first.login("admin", kDefaultPassword));
    QCOMPARE(ConsoleClient::errorCode(first.post("/heartbeat")), 200);
    QCOMPARE(started.count(), 1);
    const int beat = c.daemon->getCurrentTime();
    QVERIFY(beat > 0);
    // A second browser logs in while the watch runs: the time stays, so the
    // watch's next look finds a live console.
    QVERIFY(ConsoleClient(c.port()).login("admin", kDefaultPassword));
    QVERIFY(!ConsoleClient(c.port()).login("admin", "wrong-one"));
    QCOMPARE(c.daemon->getCurrentTime(), beat);
    QCOMPARE(ConsoleClient::errorCode(first.post("/heartbeat")), 200);
    QCOMPARE(started.count(), 1);
    QCOMPARE(ConsoleClient::errorCode(first.post("/getSettingsMessage")), 200);
    // After a logout the next heartbeat starts a new watch.
    QCOMPARE(ConsoleClient::errorCode(first.post("/logout")), 200);
    QCOMPARE(c.daemon->getCurrentTime(), 0);
    QCOMPARE(ConsoleClient::errorCode(first.post("/heartbeat")), 200);
    QCOMPARE(started.count(), 2);
}

void TestWebConsole::statusWithDoors_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("front");     // value file content; "-" = line not there
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("homeStatus");
    QTest::addColumn<int>("idle");
    QTest::addColumn<QString>("fileName");  // of the file status

    QTest::newRow("idle, doors shut") << "idle" << "0" << "0" << "idle" << 1 << "";
    QTest::newRow("idle, front open") << "idle" << "1" << "0" << "doorOpen" << 0 << "";
    QTest::newRow("idle, top open") << "idle" << "0" << "1" << "doorOpen" << 0 << "";
    QTest::newRow("printing, front open") << "printing" << "1" << "0" << "printing" << 0 << "cube.gcode";
    QTest::newRow("idle, front unreadable") << "idle" << "-" << "1" << "idle" << 1 << "";
    QTest::newRow("idle, top unreadable") << "idle" << "0" << "-" << "idle" << 1 << "";
    QTest::newRow("completed keeps the name at home only") << "completed" << "0" << "0" << "completed" << 0 << "";
    QTest::newRow("paused") << "paused" << "0" << "0" << "paused" << 0 << "cube.gcode";
}

void TestWebConsole::statusWithDoors()
{
    QFETCH(QString, status);
    QFETCH(QString, front);
    QFETCH(QString, top);
    QFETCH(QString, homeStatus);
    QFETCH(int, idle);
    QFETCH(QString, fileName);

    Console c;
    QVERIFY(c.ok);
    const QList<QPair<int, QString>> doors = {{22, front}, {44, top}};
    for (const auto &d : doors) {
        const QString dir = c.root.host(QStringLiteral("/sys/class/gpio/gpio%1").arg(d.first));
        if (d.second == "-")
            QVERIFY(QDir(dir).removeRecursively());
        else
            QVERIFY(writeFile(dir + "/value", d.second.toLatin1() + "\n"));
    }
    StatusManager *hub = Singleton<StatusManager>::instance();
    hub->setWebConsoleMessage(WCT_PRINTERSTATUS, status);
    hub->setWebConsoleMessage(WCT_PRINTINGFILENAME, "cube.gcode");
    hub->setWebConsoleMessage(WCT_NOZZLETEMP, "212");
    hub->setWebConsoleMessage(WCT_BEDTEMPTARGET, "60");
    hub->setWebConsoleMessage(WCT_PRINTINGPROGRESS, "42.5");
    c.daemon->getPreHeat_msg_for_bed(1);

    ConsoleClient browser(c.port());
    const QJsonObject home = answerObject(browser.post("/getHomeMessage"));
    QCOMPARE(home.value("PrinterStatus").toString(), homeStatus);
    QCOMPARE(home.value("PrintingFileName").toString(), QStringLiteral("cube.gcode"));
    QCOMPARE(home.value("NozzleTemp").toInt(), 212);
    QCOMPARE(home.value("BedTempTarget").toInt(), 60);
    QCOMPARE(home.value("PrintingProgress").toDouble(), 42.5);
    QCOMPARE(home.value("PreheatBed").toInt(), 1);
    QCOMPARE(home.value("PreheatNozzle").toInt(), 0);
    QCOMPARE(home.value("FirwareVersion").toString(), QStringLiteral("QV61-1.0.0"));
    QVERIFY(browser.login("admin", kDefaultPassword));
    const QJsonObject files = answerObject(browser.post("/getFileStatus"));
    QCOMPARE(files.value("PrinterIdle").toInt(-1), idle);
    QCOMPARE(files.value("PrintingFileName").toString(), fileName);
    QCOMPARE(files.value("ErrorCode").toInt(), 200);
}

void TestWebConsole::jobCountAndSecrets()
{
    Console c;
    QVERIFY(c.ok);
    const QString jobs = c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/");
    for (const char *name : {"a.gcode", "B.GCODE", "c.txt", "d.g3tolv", "e.g", "noending"})
        QVERIFY(writeFile(jobs + name, "G28\n"));
    QVERIFY(QDir().mkpath(jobs + "folder"));
    // A folder that sorts before ".." counts like any other.
    QVERIFY(QDir().mkpath(jobs + "!old"));
    ConsoleClient browser(c.port());
    QCOMPARE(answerObject(browser.post("/getHomeMessage")).value("PrinterFiles").toInt(), 6);

    {
        PickSettingsConf s;
        s.setProxyPassword("proxy-secret");
        s.setPolarPin("4711");
        s.setProxyServer("192.0.2.80");
        s.enableProxy();
        s.setStaticEnable("on");
        s.setPolarEmail("maker@example.com");
        s.setZOffset(-0.15);
        s.setGcodeSetting("on");
    }
    QVERIFY(browser.login("admin", kDefaultPassword));
    const ConsoleClient::Reply settingsReply = browser.post("/getSettingsMessage");
    const QJsonObject settings = answerObject(settingsReply);
    QCOMPARE(settings.value("SetProxyPassword").toString(), QString());
    QCOMPARE(settings.value("SetProxyIP").toString(), QStringLiteral("192.0.2.80"));
    QCOMPARE(settings.value("EnableProxy").toInt(), 1);
    QCOMPARE(settings.value("EnableStaticIP").toInt(), 1);
    QVERIFY(!settingsReply.body.contains("proxy-secret"));
    const ConsoleClient::Reply aboutReply = browser.post("/getAboutMessage");
    const QJsonObject about = answerObject(aboutReply);
    QCOMPARE(about.value("PolarPIN").toString(), QString());
    QCOMPARE(about.value("PolarEmail").toString(), QStringLiteral("maker@example.com"));
    QCOMPARE(about.value("Zoffset").toDouble(), -0.15);
    QCOMPARE(about.value("AdvancedGcode").toInt(), 1);
    QVERIFY(!aboutReply.body.contains("4711"));
}

namespace {

bool ip(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("ip"), arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

// Runs in a network namespace of its own (unshare -rn), where this test may
// name interfaces eth0 and wlan0 and give them addresses.
int TestWebConsole::cameraAddressInNamespace()
{
    if (!ip({"link", "add", "eth0", "type", "veth", "peer", "name", "wlan0"}) || !ip({"link", "set", "lo", "up"})
        || !ip({"addr", "add", "192.0.2.10/24", "dev", "eth0"}) || !ip({"addr", "add", "198.51.100.7/24", "dev", "wlan0"}))
        return 3;
    Console c;
    if (!c.ok)
        return 4;
    auto wifiUsed = [](const char *value) {
        QSettings s(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("wifiUsed"), QLatin1String(value));
        s.sync();
    };
    wifiUsed("1");
    ConsoleClient browser(c.port());
    auto camera = [&] {
        return answerObject(browser.post("/getHomeMessage")).value("PrinterCamera").toString();
    };
    QStringList seen;
    seen << camera();
    ip({"addr", "flush", "dev", "eth0"});
    seen << camera();
    wifiUsed("0");
    seen << camera();
    wifiUsed("1");
    ip({"addr", "flush", "dev", "wlan0"});
    seen << camera();
    std::printf("%s\n", qPrintable(seen.join('|')));
    return 0;
}

void TestWebConsole::cameraAddress()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_NETNS_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("unshare"), {"-rn", QCoreApplication::applicationFilePath()});
    if (!child.waitForStarted(30000))
        QSKIP("unshare cannot be started here");
    QVERIFY(child.waitForFinished(240000));
    const QByteArray err = child.readAllStandardError();
    if (child.exitCode() != 0 && err.contains("unshare failed"))
        QSKIP(qPrintable("unshare -rn is refused here: " + QString::fromLocal8Bit(err.trimmed())));
    QVERIFY2(child.exitCode() != 3, "ip could not lay the interfaces inside the namespace");
    QCOMPARE(child.exitCode(), 0);
    const QStringList seen = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split('\n').last().split('|');
    QCOMPARE(seen, QStringList({"http://192.0.2.10:10123/?action=stream",      // Ethernet first
                                "http://198.51.100.7:10123/?action=stream",     // then Wi-Fi
                                "http://:10123/?action=stream",                 // Wi-Fi not in use
                                "http://:10123/?action=stream"}));              // neither
}

void TestWebConsole::tlsVersionsAndSuites_data()
{
    QTest::addColumn<QStringList>("options");   // openssl s_client's
    QTest::addColumn<bool>("accepted");
    QTest::newRow("TLS 1.1") << QStringList{"-tls1_1", "-cipher", "DEFAULT@SECLEVEL=0"} << false;
    QTest::newRow("TLS 1.0") << QStringList{"-tls1", "-cipher", "DEFAULT@SECLEVEL=0"} << false;
    QTest::newRow("TLS 1.2, RSA key exchange") << QStringList{"-tls1_2", "-cipher", "AES128-GCM-SHA256"} << false;
    QTest::newRow("TLS 1.2, CBC") << QStringList{"-tls1_2", "-cipher", "ECDHE-RSA-AES128-SHA256"} << false;
    QTest::newRow("TLS 1.2, ECDHE with GCM") << QStringList{"-tls1_2", "-cipher", "ECDHE-RSA-AES128-GCM-SHA256"} << true;
    QTest::newRow("TLS 1.3") << QStringList{"-tls1_3"} << true;
}

// Only TLS 1.2 and 1.3 with forward-secret AEAD suites get through the handshake.
void TestWebConsole::tlsVersionsAndSuites()
{
    QFETCH(QStringList, options);
    QFETCH(bool, accepted);
    Console c;
    QVERIFY(c.ok);
    QProcess client;
    client.start("openssl", QStringList{"s_client", "-connect", QStringLiteral("127.0.0.1:%1").arg(c.port())} + options);
    QVERIFY(client.waitForStarted(30000));
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(120000));
    const QByteArray seen = client.readAllStandardOutput();
    const bool handshake = client.exitCode() == 0 && seen.contains("Cipher is ") && !seen.contains("Cipher is (NONE)");
    QVERIFY2(handshake == accepted, seen.constData());
    // A browser still gets the home page.
    QCOMPARE(ConsoleClient::errorCode(ConsoleClient(c.port()).post("/getHomeMessage")), 200);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QV61_NETNS_CHILD"))
        return TestWebConsole::cameraAddressInNamespace();
    TestWebConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_webconsole.moc"
