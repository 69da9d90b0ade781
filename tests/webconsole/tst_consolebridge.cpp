// The controller's side of the web console on the simulated printer: a job
// the console names is printed from the job store, or copied whole from the
// stick first, and never taken from anywhere a name, a folder or a link
// leads to; a delete removes the job and its thumbnail; one heartbeat watch
// at a time logs a silent console out; a Wi-Fi request waits for an idle
// printer, and one whose network cannot be written ends as a failed join.
#include "ConsoleClient.h"
#include "HostFixture.h"
#include "LogCapture.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "tool/SomeTools.h"
#include "webConsole/ChatDaemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");
const QString kMirror = QStringLiteral("/opt/usb/pic");

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

bool lay(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A controller on the simulated printer, held busy by a filament procedure
// until the test lets it go, with the store, the stick and its thumbnail
// mirror laid out.
struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;
    BuildManager *build = nullptr;
    QStringList jobs;   // the jobs Build was pressed for, in order

    QString host_(const QString &devicePath) const { return fx.root().host(devicePath); }

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHost();
        build = host->buildManager();
        QObject::connect(build->preparePage().bntBuildPro(), &ButtonBase::released, build,
                         [this] { jobs << build->preparePage().jobPath(); });
        host->slot_canNotFilamentStart();
        const QString outside = host_("/opt/elsewhere");
        // The stick's folder appears at the mount point as the simulated
        // printer plugs it: through a link.
        QDir().rmdir(host_(kStick));
        if (!QDir().mkpath(host_("/opt/stick")) || !QFile::link(host_("/opt/stick"), host_(kStick)))
            return false;
        return lay(host_(kStore + "/source/cube.g3tolv"), "store cube\n")
            && lay(host_(kStore + "/pic/cube.bmp"), "store cube picture")
            && lay(host_(kStore + "/source/plate.gcode"), "G28\n")
            && lay(host_(kStore + "/pic/plate_gcode.bmp"), "plate picture")
            && lay(host_(kStick + "/part.gcode"), QByteArray(100000, 'G'))
            && lay(host_(kMirror + "/part_gcode.bmp"), QByteArray(3000, 'p'))
            && lay(host_(kStick + "/sub/gear.g3tolv"), "gear job\n")
            && lay(host_(kMirror + "/sub/gear.bmp"), "gear picture")
            && lay(host_(kStick + "/nopic.gcode"), "G28\n")
            && lay(outside + "/x.gcode", "G28\n") && lay(host_(kMirror + "/linked/x_gcode.bmp"), "x picture")
            && QFile::link(outside, host_(kStick + "/linked"))
            && QFile::link(host_("/opt/var/settings.conf"), host_(kStick + "/ln.gcode"))
            && lay(host_(kMirror + "/ln_gcode.bmp"), "ln picture")
            && QFile::link(host_("/opt/var/settings.conf"), host_(kStore + "/source/out.gcode"));
    }

    void operation(const QStringList &op)
    {
        emit host->webConsole()->sig_webconsole_fileOperation(op.value(0), op.value(1), op.value(2), op.value(3),
                                                              op.value(4));
    }

    // The received-jobs folder's files, temporaries included.
    QStringList received() const
    {
        QStringList out;
        for (const char *sub : {"/pic", "/source"})
            for (const QString &name :
                 QDir(host_(kReceived + sub)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
                out << QString::fromLatin1(sub).mid(1) + "/" + name;
        return out;
    }
};

QStringList op(const QString &cmd, const QString &from, const QString &name, const QString &type,
               const QString &folder)
{
    return {cmd, from, name, type, folder};
}

bool worldWritable(const QString &file)
{
    struct stat st;
    return ::lstat(QFile::encodeName(file).constData(), &st) != 0 || (st.st_mode & S_IWOTH);
}

}  // namespace

class TestConsoleBridge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void print_data();
    void print();
    void remove_data();
    void remove();
    void sameStickJobTwice();
    void startsOnlyFromTheTwoJobFolders_data();
    void startsOnlyFromTheTwoJobFolders();
    void oneHeartbeatWatch();
    void wifiOnlyWhileIdle();
    void refusedInTheControllerEndsLikeAFailedJoin();
    void staticAddressAndProxy();
    void signInAsSoonAsItServes();
};

void TestConsoleBridge::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestConsoleBridge::print_data()
{
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<QString>("started");     // "folder/name" Build was pressed for; empty: refused
    QTest::addColumn<QStringList>("received");
    const QString source = kStore + "/source";
    QTest::newRow("store job") << op("print", "Local", "cube", "g3tolv", source) << kStore + "/source/cube.g3tolv"
                               << QStringList{};
    QTest::newRow("store job, folder through its neighbour")
        << op("print", "Local", "plate", "gcode", kStore + "/pic/../source/") << kStore + "/source/plate.gcode"
        << QStringList{};
    QTest::newRow("store: name leading out")
        << op("print", "Local", "../../../../../opt/var/settings", "conf", source) << QString() << QStringList{};
    QTest::newRow("store: FilePath out of it") << op("print", "Local", "settings", "conf", "/opt/var") << QString()
                                               << QStringList{};
    QTest::newRow("store: FilePath up and back in elsewhere")
        << op("print", "Local", "cube", "g3tolv", source + "/../../modelFromDevice/source") << QString()
        << QStringList{};
    QTest::newRow("store: FilePath the store itself") << op("print", "Local", "cube", "g3tolv", kStore) << QString()
                                                      << QStringList{};
    QTest::newRow("store: link leading out") << op("print", "Local", "out", "gcode", source) << QString()
                                             << QStringList{};
    QTest::newRow("store: line feed in the type") << op("print", "Local", "cube", "g3tolv\n", source) << QString()
                                                  << QStringList{};
    QTest::newRow("store: slash in the type") << op("print", "Local", "cube", "x/../g3tolv", source) << QString()
                                              << QStringList{};
    QTest::newRow("neither store nor stick") << op("print", "Cloud", "cube", "g3tolv", source) << QString()
                                             << QStringList{};
    QTest::newRow("stick job") << op("print", "USB", "part", "gcode", kStick) << kReceived + "/source/part.gcode"
                               << QStringList{"pic/part_gcode.bmp", "source/part.gcode"};
    QTest::newRow("stick job in a folder") << op("print", "USB", "gear", "g3tolv", kStick + "/sub")
                                           << kReceived + "/source/gear.g3tolv"
                                           << QStringList{"pic/gear.bmp", "source/gear.g3tolv"};
    QTest::newRow("stick: job behind a linked folder") << op("print", "USB", "x", "gcode", kStick + "/linked")
                                                       << QString() << QStringList{};
    QTest::newRow("stick: job that is a link") << op("print", "USB", "ln", "gcode", kStick) << QString()
                                               << QStringList{};
    QTest::newRow("stick: job without a thumbnail") << op("print", "USB", "nopic", "gcode", kStick) << QString()
                                                    << QStringList{};
    QTest::newRow("stick: FilePath out of the stick")
        << op("print", "USB", "cube", "g3tolv", kStick + "/../mmcblk0p3/model/source") << QString()
        << QStringList{};
    QTest::newRow("stick: the stick's name as a prefix") << op("print", "USB", "part", "gcode", kStick + "0")
                                                         << QString() << QStringList{};
}

// A refused request must leave the one before it waiting: a good request goes
// first, and it is the one that starts.
void TestConsoleBridge::print()
{
    QFETCH(QStringList, request);
    QFETCH(QString, started);
    QFETCH(QStringList, received);
    Bench b;
    QVERIFY(b.start());
    const bool refused = started.isEmpty();
    if (refused)
        b.operation(op("print", "Local", "plate", "gcode", kStore + "/source"));
    b.operation(request);
    QCOMPARE(b.received(), received);
    b.host->slot_canNotFilamentOver();
    const QString expected = refused ? kStore + "/source/plate.gcode" : started;
    QTRY_COMPARE_WITH_TIMEOUT(b.jobs, QStringList{expected}, 60000);
    QVERIFY(!b.build->preparePage().isPrintingFromPolar());
    if (!refused && request.value(1) == QLatin1String("USB")) {
        const QString folder = QDir::cleanPath(request.value(4));
        const QString name = request.value(2) + "." + request.value(3);
        const QString pic = request.value(2) + (request.value(3) == "g3tolv" ? "" : "_" + request.value(3)) + ".bmp";
        const QString mirror = kMirror + folder.mid(kStick.size());
        QVERIFY(SomeTools::isFilesSame(b.host_(folder + "/" + name), b.host_(kReceived + "/source/" + name)));
        QVERIFY(SomeTools::isFilesSame(b.host_(mirror + "/" + pic), b.host_(kReceived + "/pic/" + pic)));
        QVERIFY(!worldWritable(b.host_(kReceived + "/source/" + name)));
        QVERIFY(!worldWritable(b.host_(kReceived + "/pic/" + pic)));
    }
    // What the stick's link points at was never read into the printer.
    QVERIFY(!QFileInfo::exists(b.host_(kReceived + "/source/ln.gcode")));
}

void TestConsoleBridge::remove_data()
{
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("store job and thumbnail") << op("delete", "Local", "cube", "g3tolv", kStore + "/source")
                                             << QStringList{kStore + "/source/cube.g3tolv", kStore + "/pic/cube.bmp"}
                                             << QStringList{kStore + "/source/plate.gcode"};
    QTest::newRow("store G-code job and its thumbnail")
        << op("delete", "Local", "plate", "gcode", kStore + "/source")
        << QStringList{kStore + "/source/plate.gcode", kStore + "/pic/plate_gcode.bmp"}
        << QStringList{kStore + "/source/cube.g3tolv"};
    QTest::newRow("stick job and mirrored thumbnail") << op("delete", "USB", "gear", "g3tolv", kStick + "/sub")
                                                      << QStringList{kStick + "/sub/gear.g3tolv", kMirror + "/sub/gear.bmp"}
                                                      << QStringList{kStick + "/part.gcode"};
    QTest::newRow("stick: behind a linked folder") << op("delete", "USB", "x", "gcode", kStick + "/linked")
                                                   << QStringList{}
                                                   << QStringList{"/opt/elsewhere/x.gcode", kMirror + "/linked/x_gcode.bmp"};
    QTest::newRow("store: name leading out") << op("delete", "Local", "../../../../../opt/var/settings", "conf",
                                                   kStore + "/source")
                                             << QStringList{} << QStringList{"/opt/var/settings.conf"};
    QTest::newRow("stick: FilePath leading out") << op("delete", "USB", "cube", "g3tolv", kStick + "/../mmcblk0p3/model/source")
                                                 << QStringList{} << QStringList{kStore + "/source/cube.g3tolv"};
}

void TestConsoleBridge::remove()
{
    QFETCH(QStringList, request);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    Bench b;
    QVERIFY(b.start());
    b.operation(request);
    for (const QString &f : gone)
        QVERIFY2(!QFileInfo::exists(b.host_(f)), qPrintable(f));
    for (const QString &f : kept)
        QVERIFY2(QFileInfo::exists(b.host_(f)), qPrintable(f));
}

// The second copy replaces the first whole, and a job the printer holds
// open meanwhile keeps reading its own file.
void TestConsoleBridge::sameStickJobTwice()
{
    Bench b;
    QVERIFY(b.start());
    b.operation(op("print", "USB", "part", "gcode", kStick));
    const QString copy = b.host_(kReceived + "/source/part.gcode");
    QFile open(copy);
    QVERIFY(open.open(QIODevice::ReadOnly));
    QVERIFY(lay(b.host_(kStick + "/part.gcode"), "a shorter job\n"));
    b.operation(op("print", "USB", "part", "gcode", kStick));
    QCOMPARE(open.readAll(), QByteArray(100000, 'G'));
    QVERIFY(SomeTools::isFilesSame(b.host_(kStick + "/part.gcode"), copy));
    QCOMPARE(b.received(), (QStringList{"pic/part_gcode.bmp", "source/part.gcode"}));
}

void TestConsoleBridge::startsOnlyFromTheTwoJobFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("starts");
    QTest::newRow("job store") << kStore << true;
    QTest::newRow("job store, written loosely") << kStore + "/source/..//" << true;
    QTest::newRow("received jobs") << kReceived << true;
    QTest::newRow("a folder with a source folder") << "/opt/elsewhere" << false;
    QTest::newRow("the stick") << kStick << false;
}

// Whoever calls the print workflow, a job starts only from the job store or
// the received-jobs folder.
void TestConsoleBridge::startsOnlyFromTheTwoJobFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, starts);
    Bench b;
    QVERIFY(b.start());
    b.host->slot_canNotFilamentOver();
    for (const QString &f : {kReceived, QStringLiteral("/opt/elsewhere"), kStick})
        QVERIFY(lay(b.host_(f + "/source/job.gcode"), "G28\n"));
    QVERIFY(lay(b.host_(kStore + "/source/job.gcode"), "G28\n"));
    const QString before = b.build->preparePage().jobPath();
    b.build->exJumpToPrinting(folder, "job.gcode");
    if (!starts) {
        QCOMPARE(b.build->preparePage().jobPath(), before);
        return;
    }
    const QString job = QDir::cleanPath(folder) + "/source/job.gcode";
    QCOMPARE(b.build->preparePage().jobPath(), job);
    QTRY_COMPARE_WITH_TIMEOUT(b.jobs, QStringList{job}, 60000);
}

// Every start of the console's heartbeats asks for a watch; however often it
// is asked, one watch checks, and a console that never beat is logged out by
// that one check.
void TestConsoleBridge::oneHeartbeatWatch()
{
    Bench b;
    QVERIFY(b.start());
    ChatDaemon *console = b.host->webConsole();
    QCOMPARE(console->getCurrentTime(), 0);
    // The watch's checks are debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    LogCapture::install(LogCapture::Pass::AllButDebug);
    LogCapture::clear();
    for (int i = 0; i < 3; ++i)
        emit console->sig_startHeartBeat();
    QVERIFY(b.host->consoleWatchRunning());
    QTRY_VERIFY_WITH_TIMEOUT(LogCapture::count(QStringLiteral("logged out")) >= 1, 30000);
    QVERIFY(!b.host->consoleWatchRunning());
    // Three watches would have checked at the same moment.
    QTest::qWait(DeviceRoot::scaledMs(5000) * 2);
    LogCapture::uninstall();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCOMPARE(LogCapture::count(QStringLiteral("createTime")), 1);
    QCOMPARE(LogCapture::count(QStringLiteral("logged out")), 1);
}

void TestConsoleBridge::wifiOnlyWhileIdle()
{
    Bench b;
    QVERIFY(b.start());
    ChatDaemon *console = b.host->webConsole();
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("before"));
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("printing"));
    emit console->sig_webconsole_startConnectWifi(QStringLiteral("Workshop"), QStringLiteral("secret-1"),
                                                  QStringLiteral("wpa"));
    webConsole_about_info about;
    hub()->getWebconsoleAboutInfo(about);
    QCOMPARE(about.ConnectWifiStatus, QStringLiteral("before"));
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    emit console->sig_webconsole_startConnectWifi(QStringLiteral("Workshop"), QStringLiteral("secret-1"),
                                                  QStringLiteral("wpa"));
    hub()->getWebconsoleAboutInfo(about);
    QCOMPARE(about.ConnectWifiStatus, QStringLiteral("connecting"));
    // A second request while the first attempt runs changes nothing.
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("marked"));
    emit console->sig_webconsole_startConnectWifi(QStringLiteral("Other"), QStringLiteral("secret-2"),
                                                  QStringLiteral("wpa"));
    hub()->getWebconsoleAboutInfo(about);
    QCOMPARE(about.ConnectWifiStatus, QStringLiteral("marked"));
}

// A request that passed the console but whose network the supplicant file
// still refuses ends as a failed join does: the failure dialog with its way
// home, the status "timeout", the saved network untouched, and the next
// request taken.
void TestConsoleBridge::refusedInTheControllerEndsLikeAFailedJoin()
{
    Bench b;
    QVERIFY(b.start());
    ChatDaemon *console = b.host->webConsole();
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    const QString saved = PickSettingsConf().ssidOfWifi();
    const auto status = [] {
        webConsole_about_info about;
        hub()->getWebconsoleAboutInfo(about);
        return about.ConnectWifiStatus;
    };
    emit console->sig_webconsole_startConnectWifi(QStringLiteral("Workshop"), QStringLiteral("1234567"),
                                                  QStringLiteral("wpa"));
    QTRY_COMPARE_WITH_TIMEOUT(b.host->warnView()->scene(), b.host->wifiFailDialog()->scene(), 30000);
    QCOMPARE(status(), QStringLiteral("timeout"));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), saved);
    QVERIFY(b.fx.root().runnerCommands().indexOf(QStringList{"/opt/bin/start_wifi"}) < 0);
    emit b.host->wifiFailDialog()->sig_accept_fail();
    QVERIFY(b.host->warnView()->isHidden());
    QVERIFY(b.host->mainView()->isVisible());

    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("marked"));
    emit console->sig_webconsole_startConnectWifi(QStringLiteral("Workshop"), QStringLiteral("secret-12"),
                                                  QStringLiteral("wpa"));
    QCOMPARE(status(), QStringLiteral("connecting"));
}

// The console's network settings reach the settings and the network flow as
// they were sent; the proxy's password goes to the clients, never to the log.
void TestConsoleBridge::staticAddressAndProxy()
{
    Bench b;
    QVERIFY(b.start());
    ChatDaemon *console = b.host->webConsole();
    QSignalSpy accepted(b.host, &HostManager::sig_accept);
    LogCapture::install(LogCapture::Pass::AllButDebug);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    emit console->sig_webconsole_enableStaticIP("192.168.1.77", "255.255.255.0", "192.168.1.1", "9.9.9.9");
    emit console->sig_webconsole_enableProxy("192.0.2.8", "http://proxy.example:3128/", "3128", "maker",
                                             "never-logged-7");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    LogCapture::uninstall();
    PickSettingsConf settings;
    QCOMPARE(settings.getStaticEnable(), QStringLiteral("on"));
    QCOMPARE((QStringList{settings.getStaticIp(), settings.getStaticMask(), settings.getStaticGateway(),
                          settings.getStaticDns()}),
             (QStringList{"192.168.1.77", "255.255.255.0", "192.168.1.1", "9.9.9.9"}));
    QVERIFY(settings.isProxyEnable());
    QCOMPARE(accepted.count(), 1);
    const proxyPack pack = accepted.first().first().value<proxyPack>();
    QCOMPARE((QStringList{pack.server, pack.url, pack.port, pack.username, pack.password}),
             (QStringList{"192.0.2.8", "http://proxy.example:3128/", "3128", "maker", "never-logged-7"}));
    QVERIFY(LogCapture::mentions(QStringLiteral("192.0.2.8")));
    QCOMPARE(LogCapture::count(QStringLiteral("never-logged-7")), 0);

    emit console->sig_webconsole_disableStaticIP();
    emit console->sig_webconsole_disableProxy();
    QCOMPARE(PickSettingsConf().getStaticEnable(), QStringLiteral("off"));
    QVERIFY(!PickSettingsConf().isProxyEnable());
    // The proxy's values stay for the next time it is switched on.
    QCOMPARE(PickSettingsConf().readProxyServer(), QStringLiteral("192.0.2.8"));
}

// A printer whose console sign-in was never changed: the defaults are written
// at start-up, and a sign-in the moment the console serves is already taken.
void TestConsoleBridge::signInAsSoonAsItServes()
{
    HostFixture fx{HostFixture::normalSettings()};
    QVERIFY(fx.isValid());
    const QString bound = fx.root().host("/sim/webconsole-port.bound");
    QVERIFY(!QFile::exists(bound));
    const QString password = PickSettingsConf::defaultWebPassword();
    std::atomic<int> answer{-2};
    QScopedPointer<QThread> browser(QThread::create([&] {
        // Asks the moment the console names its port: a poll of the file,
        // bounded, on a thread of its own while the controller is built.
        unsigned port = 0;
        for (int i = 0; i < 120000 && !port; ++i) {
            QFile f(bound);
            if (f.open(QIODevice::ReadOnly))
                port = f.readAll().trimmed().toUInt();
            if (!port)
                ::usleep(500);
        }
        if (!port)
            return;
        int code = -1;
        ConsoleClient(port).login(QStringLiteral("admin"), password, &code);
        answer = code;
    }));
    browser->start();
    QVERIFY(fx.startHost());
    QVERIFY(browser->wait(240000));
    QVERIFY2(answer == 200 || answer == 600, qPrintable(QString::number(answer)));
}

QTEST_MAIN(TestConsoleBridge)
#include "tst_consolebridge.moc"
