// The controller in this process against the simulated controller board:
// start-up, first-start decisions, page switching, heartbeat and relays.
#include "HostFixture.h"
#include "ScannerSim.h"

#include "CReadRfidInfo/rfid_Message_List.h"
#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/HomePage/EULA_Page.h"
#include "mainStatus/mainStatus.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QDir>
#include <QTextEdit>
#include <QGraphicsView>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using Settings = QMap<QString, QString>;

namespace {

// Guards both lists below, as messages can come from the controller's other threads. It is not
// recursive, so nothing may log on a thread that holds it.
QMutex g_mutex;
QStringList g_messages;
QStringList g_warnings;

// Keeps each message in g_messages and puts warnings and critical ones in g_warnings as well, so
// tests can search complaints alone. Nothing is passed on to the console.
void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&g_mutex);
    g_messages << msg;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << msg;
}

// Counts messages, not occurrences: contains() adds 0 or 1, so a message holding the text twice
// still counts once.
int countMessages(const QString &text)
{
    QMutexLocker lock(&g_mutex);
    int n = 0;
    for (const QString &m : g_messages)
        n += m.contains(text);
    return n;
}

// A missing key and an empty value both come back as an empty string. The row without a firstStart
// key relies on this and expects "".
QString setting(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

// Returns the base settings with some of them changed; the base is taken by value, so the caller's
// map stays as it was. A null string removes the key, while "" stores an empty value, so
// {"language", QString()} and {"language", ""} give two different devices.
QMap<QString, QString> with(QMap<QString, QString> base, const QMap<QString, QString> &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // Must be isNull() and not isEmpty(), or a key could no longer be set to an empty value.
        if (it.value().isNull())
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

// The panel as a user sees it: the main view, turned upright.
QImage panelPicture(HostManager *host)
{
    QGraphicsView *view = host->mainView();
    QImage image(854, 480, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(Qt::white);
    QPainter p(&image);
    // Rendering from the scene and not from the widget leaves the view's own transform out of the
    // picture.
    view->scene()->render(&p, QRectF(0, 0, 854, 480), view->sceneRect());
    return image;
}

// The commands of the start-up homing in their exact order. Tests compare them with as many
// commands from the beginning of the board's record, so a single command sent earlier makes them
// fail. The list ends with an "M18" of its own, which counts of "M18" have to allow for.
const QList<QByteArray> kHoming = {"M104 S0 T0", "M140 S0", "M142 T40", "G4 S2", "M900 L0 T5", "M900 L1 T5", "G91",
                                   "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 X Y F2000", "M18"};

}  // namespace

// Each test sets up its own HostFixture, and so a fresh device, and starts the controller in it.
// Pages change on this thread while commands reach the board from the link's lane, so tests either
// poll with the QTRY macros or wait for laneDone() before they look at the commands.
class TestHostManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void normalBootHomesThenShowsHome();
    void homingLightsAtFactoryLevelWithoutStoredOne();
    void startUpHousekeeping();
    void firstStartDecisions_data();
    void firstStartDecisions();
    void agreementAcceptLeadsToWifiQuestion();
    void switchingSendsMotorsOff_data();
    void switchingSendsMotorsOff();
    void homeDoesNothingDuringFirstStart();
    void buildPreheats_data();
    void buildPreheats();
    void storedKeysShownAtStart();
    void heartbeatSixHundredTicks();
    void temperatureRelay();
    void serialNumberFromScanner_data();
    void serialNumberFromScanner();
    void noScannerNoWait();
    void startUpWiresWithoutWarnings();
    void touchOnEveryViewCounts_data();
    void touchOnEveryViewCounts();
};

// Runs once, before any controller exists, so start-up messages are caught from the first one on
// and the texts are loaded.
void TestHostManager::initTestCase()
{
    qInstallMessageHandler(collect);
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Qt Test calls this before each test and each data row. heartbeatSixHundredTicks() also calls it
// by hand to forget what start-up has logged.
void TestHostManager::init()
{
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
    g_warnings.clear();
}

// Follows a normal start from splash to home page, with homing on the way, and checks the
// commands, the status bar and the wiring.
void TestHostManager::normalBootHomesThenShowsHome()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();

    QVERIFY(host->mainView()->scene() != host->homePage().scene());  // the splash first
    // The start-up homing is the first thing the board hears (from the link's lane).
    QTRY_COMPARE_WITH_TIMEOUT(fx.commands().mid(0, kHoming.size()), kHoming, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    QVERIFY(host->statusBar()->returnView()->isVisible());
    // Showing home at start-up sends no further "M18".
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(fx.commands().count("M18"), 1);

    // Every connection was made: no complaint about a signal or slot.
    {
        // The block frees the mutex again before the picture is made, which may log. "No such s"
        // matches both "No such signal" and "No such slot".
        QMutexLocker lock(&g_mutex);
        for (const QString &w : g_warnings)
            QVERIFY2(!w.contains("QObject::connect") && !w.contains("No such s"), qPrintable(w));
    }
    // The picture goes into the working directory for a person to look at; the test itself checks
    // only that it could be saved.
    const QImage picture = panelPicture(host);
    QVERIFY(picture.save(QDir::current().absoluteFilePath("boot-home.png")));
}

// The lights' level goes to the board as a number even when the settings
// hold none (the factory level), never as a bare "M900 L0 T".
void TestHostManager::homingLightsAtFactoryLevelWithoutStoredOne()
{
    // The second argument names the settings to leave out. The expected commands are the same as
    // for a normal start, so the level used without a stored one has to be 5, as in "M900 L0 T5".
    HostFixture fx(HostFixture::normalSettings({}, {QStringLiteral("brightness")}));
    QVERIFY(fx.isValid());
    fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(fx.commands().mid(0, kHoming.size()), kHoming, 20000);
}

// Litters the device before start-up and then looks at what is left: old files must be gone,
// missing folders and files made, and missing settings filled in. The checks do not wait, so all
// this has to be done by the time startHost() returns.
void TestHostManager::startUpHousekeeping()
{
    // Two kinds of gap: webUserID is removed altogether, temp_offset is there but empty. Start-up
    // must fill both, with "admin" and "0".
    HostFixture fx(with(HostFixture::normalSettings(), {{"webUserID", QString()}, {"temp_offset", ""}}));
    QVERIFY(fx.isValid());
    const QString received = fx.root().host("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
    // Only "source" is made here. The "pic" folder checked below has to come from start-up, and
    // "source" has to survive the clearing of its contents.
    QDir().mkpath(received + "/source");
    QFile old(received + "/source/left-over.gcode");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QDir().mkpath(fx.root().host("/opt/tmp"));
    QDir().mkpath(fx.root().host("/opt/project/sparkCloud"));
    for (const QString &f : {QStringLiteral("/opt/tmp/tolvan-data-update.tar.tmp"),
                             QStringLiteral("/opt/project/sparkCloud/token.txt")}) {
        QFile file(fx.root().host(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Removed so that start-up has to make it anew.
    QFile::remove(fx.root().host("/opt/var/rememberWifi.conf"));

    fx.startHost();

    QVERIFY(!QFile::exists(received + "/source/left-over.gcode"));
    QVERIFY(QFileInfo(received + "/source").isDir());
    QVERIFY(QFileInfo(received + "/pic").isDir());
    QVERIFY(!QFile::exists(fx.root().host("/opt/tmp/tolvan-data-update.tar.tmp")));
    QVERIFY(!QFile::exists(fx.root().host("/opt/project/sparkCloud/token.txt")));
    // size() is 0 for a file that does not exist too, so it takes the permissions on the next line
    // to show that the file is there.
    QCOMPARE(QFileInfo(fx.root().host("/opt/var/rememberWifi.conf")).size(), qint64(0));
    // Qt keeps four sets of permission bits: owner 0x7000, user 0x0700, group 0x0070 and other
    // 0x0007. In 0x6600 owner and user may read and write, group and others nothing, which is mode
    // 0600.
    QCOMPARE(int(QFileInfo(fx.root().host("/opt/var/rememberWifi.conf")).permissions() & 0x7777), 0x6600);
    QCOMPARE(setting(fx, "doubleConnect"), QString("0"));
    QCOMPARE(setting(fx, "printer_type"), QString("QV61"));
    QCOMPARE(setting(fx, "temp_offset"), QString("0"));
    QCOMPARE(setting(fx, "webUserID"), QString("admin"));
    QCOMPARE(setting(fx, "webPassword"), PickSettingsConf::defaultWebPassword());
    QCOMPARE(setting(fx, "isFirstLoginWeb"), QString("yes"));
    QCOMPARE(setting(fx, "network"), QString("0"));
    // The hub is one object for the whole process, shared by the controller and the tests.
    StatusManager *hub = Singleton<StatusManager>::instance();
    QCOMPARE(hub->getStatus(ST_PRINTER, INDEX_NUM1), QString("ready"));
    QCOMPARE(hub->getStatus(ST_USBDEVICE, INDEX_NUM1), QString("READY"));
}

// Each row changes the normal settings and names the page that must come up and the firstStart
// value left afterwards. The value stays as it was while a question is open and turns to "0" once
// the wifi page is reached.
void TestHostManager::firstStartDecisions_data()
{
    QTest::addColumn<Settings>("changes");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("firstStartAfter");

    // A null string, which makes with() remove the key instead of emptying it.
    const QString none;
    QTest::newRow("fresh device") << Settings{{"firstStart", "1"}, {"country", ""}, {"language", ""}}
                                  << "country" << "1";
    QTest::newRow("language missing") << Settings{{"firstStart", "1"}, {"language", none}}
                                      << "country" << "1";
    QTest::newRow("set, clouds on") << Settings{{"firstStart", "1"}} << "agreement" << "1";
    // A missing key is treated like a first start, and start-up does not write it: the value read
    // afterwards is still empty.
    QTest::newRow("no firstStart key") << Settings{{"firstStart", none}} << "agreement" << "";
    // For China the agreement is shown even with the clouds off, whereas the next row, another
    // country with the same setting, skips it.
    QTest::newRow("china") << Settings{{"firstStart", "1"}, {"country", "CHINA"}, {"showCloud", "off"}}
                           << "agreement" << "1";
    QTest::newRow("no clouds elsewhere")
        << Settings{{"firstStart", "1"}, {"country", "GERMANY"}, {"showCloud", "off"}} << "wifi" << "0";
    QTest::newRow("normal start") << Settings{} << "home" << "0";
}

void TestHostManager::firstStartDecisions()
{
    // The Settings alias is needed here: the comma in QMap<QString, QString> would split the type
    // into two macro arguments.
    QFETCH(Settings, changes);
    QFETCH(QString, shows);
    QFETCH(QString, firstStartAfter);

    HostFixture fx(with(HostFixture::normalSettings(), changes));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QGraphicsScene *expected = nullptr;
    if (shows == "country")
        expected = host->countryPage().scene();
    else if (shows == "wifi")
        expected = host->askWifiPage().scene();
    else if (shows == "home")
        expected = host->homePage().scene();
    // The agreement page is made only when needed and eulaPage() is null until then, so its scene
    // can be taken only after this wait. The other pages exist as soon as the controller does.
    if (shows == "agreement") {
        QTRY_VERIFY_WITH_TIMEOUT(host->eulaPage(), 20000);
        expected = host->eulaPage()->scene();
    }
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), expected, 20000);
    // The first choice of a country cannot be skipped, so the page offers no close button.
    if (shows == "country")
        QVERIFY(!host->countryPage().isCloseVisible());
    QCOMPARE(setting(fx, "firstStart"), firstStartAfter);
}

// Accepting the agreement ends the first start: firstStart becomes "0", the wifi question comes up
// and the agreement page is deleted.
void TestHostManager::agreementAcceptLeadsToWifiQuestion()
{
    HostFixture fx(with(HostFixture::normalSettings(), {{"firstStart", "1"}, {"country", "AUSTRALIA"}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_VERIFY_WITH_TIMEOUT(host->eulaPage(), 20000);
    EULA_Page *page = host->eulaPage();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), page->scene(), 20000);
    // showCloud "on" wins over the Australian agreement.
    QVERIFY(page->textField()->toPlainText().startsWith("TOLVAN QV61 END-USER LICENCE AGREEMENT\n"));

    // The setting and the page change within this call, so the next two checks need no wait.
    emit page->bntAccept()->released();
    QCOMPARE(setting(fx, "firstStart"), QString("0"));
    QCOMPARE(host->mainView()->scene(), host->askWifiPage().scene());
    // The page goes away later, once events are handled, and "page" must not be used after this.
    // The view is compared again to show that the deletion does not disturb it.
    QTRY_VERIFY_WITH_TIMEOUT(!host->eulaPage(), 20000);
    QCOMPARE(host->mainView()->scene(), host->askWifiPage().scene());
}

void TestHostManager::switchingSendsMotorsOff_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("home") << "home";
    QTest::newRow("tools") << "tools";
    QTest::newRow("settings") << "settings";
}

// Each change of page sends one "M18". The home row goes to the tools page first, as home is
// already on show, so it makes two changes: from 1 before, the count goes to 3, and for the other
// targets to 2.
void TestHostManager::switchingSendsMotorsOff()
{
    QFETCH(QString, target);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    const int before = fx.commands().count("M18");
    QGraphicsScene *expected = nullptr;
    if (target == "home") {
        host->toToolPage();
        host->toHomePage();
        expected = host->homePage().scene();
    } else if (target == "tools") {
        // The tools page is reached through the key itself, the settings page below through the
        // home page's signal, so both kinds of connection are covered.
        emit host->homePage().bntTool()->released();
        expected = host->toolPage().scene();
    } else {
        emit host->homePage().sig_settings();
        expected = host->settingPage().scene();
    }
    QCOMPARE(host->mainView()->scene(), expected);
    // The page changed at once; the motors' off follows from the link's lane.
    QTRY_COMPARE_WITH_TIMEOUT(fx.commands().count("M18"), before + (target == "home" ? 2 : 1), 10000);
}

// An empty language brings up the country page. Until the first start is finished, calls for the
// home or settings page must change neither the view nor the count of "M18".
void TestHostManager::homeDoesNothingDuringFirstStart()
{
    HostFixture fx(with(HostFixture::normalSettings(), {{"firstStart", "1"}, {"language", ""}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->countryPage().scene(), 20000);
    const int before = fx.commands().count("M18");
    host->toHomePage();
    host->toSettingPage();
    QCOMPARE(host->mainView()->scene(), host->countryPage().scene());
    QCOMPARE(fx.commands().count("M18"), before);
}

// latestPara is split at the colons and its third field is the plate temperature. It counts only
// when all nine fields are there, though they may be empty: "PLA:215:45::::::" has eight colons
// and so nine fields, and gives 45. With eight fields the 70 is ignored.
void TestHostManager::buildPreheats_data()
{
    QTest::addColumn<QString>("latestPara");
    QTest::addColumn<int>("plate");
    // Taken from the reader's defaults and not written as a number, so the rows follow if the
    // default changes.
    const int defaults = rfid_Message_List::readerDefaults().plate_def_temp;
    QTest::newRow("nine fields") << "PLA:215:60:1:1:1:0:100:0" << 60;
    QTest::newRow("empty") << "" << defaults;
    QTest::newRow("eight fields") << "PLA:215:70:1:1:1:0:100" << defaults;
    QTest::newRow("empty parts count") << "PLA:215:45::::::" << 45;
}

void TestHostManager::buildPreheats()
{
    QFETCH(QString, latestPara);
    QFETCH(int, plate);
    HostFixture fx(with(HostFixture::normalSettings(), {{"latestPara", latestPara}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    // The start-up commands have to be through before they are counted, or some would show up
    // among the build key's.
    QVERIFY(HostFixture::laneDone(host));
    const int before = fx.commands().size();
    emit host->homePage().bntBuild()->released();
    // The heat goes out from the link's lane.
    QVERIFY(HostFixture::laneDone(host));
    const QList<QByteArray> sent = fx.commands().mid(before);
    // Exactly two commands may follow. The nozzle is sent to 170 in each row, even where the
    // stored field says 215; only the plate follows the settings.
    QCOMPARE(sent, (QList<QByteArray>{"M104 S170 T0", "M140 S" + QByteArray::number(plate)}));
    QVERIFY(!host->mainView()->isVisible());
}

// The stored numbers are HotKeysPoints values: 5 is PreheatPoint and 4 is WifiPoint. They replace
// the default pair while the controller starts, without any choice by the user.
void TestHostManager::storedKeysShownAtStart()
{
    HostFixture fx(with(HostFixture::normalSettings(), {{"hotkeyfirst", "5"}, {"hotkeysecond", "4"}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QCOMPARE(host->homePage().firstKey(), PreheatPoint);
    QCOMPARE(host->homePage().secondKey(), WifiPoint);
    // The about key is not on the home screen: the about page goes back to the tools.
    host->toAboutPage();
    emit host->aboutPage().sig_back();
    QCOMPARE(host->mainView()->scene(), host->toolPage().scene());
}

// Drives the heartbeat by hand and counts what it does in 600 ticks. The counts give the pace of
// each job: 600/300 is every 2nd tick, 600/60 every 10th, 600/2 every 300th and 600/5 every 120th.
void TestHostManager::heartbeatSixHundredTicks()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    {
        // The block closes the file, and so writes it out, before the controller starts and reads
        // it.
        QFile sn(fx.root().host("/opt/var/serial_number"));
        QVERIFY(sn.open(QIODevice::WriteOnly));
        sn.write("QV6100042");
    }
    HostManager *host = fx.startHost();
    // Stops the controller's own ticks, which would otherwise add to the 600 made here.
    host->stopHeartBeat();
    // Turns on the debug messages of the heartbeat's category for the loop alone. The counts
    // depend on them, and the empty rules afterwards take the setting back.
    QLoggingCategory::setFilterRules(QStringLiteral("qv61.heartbeat.debug=true"));
    // Forgets the messages of start-up, so that only the loop is counted.
    init();
    for (int i = 0; i < 600; ++i)
        host->heartBeatMoniter();
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(countMessages("3DPrinterOS status report"), 300);
    QCOMPARE(countMessages("Polar Cloud status report"), 60);
    QCOMPARE(countMessages("saved-network check"), 600);
    QCOMPARE(countMessages("write drop_caches 3 successful"), 2);
    QCOMPARE(countMessages("/proc/meminfo readMessage = "), 5);
    QCOMPARE(countMessages("serial number : "), 5);
    QCOMPARE(countMessages("QV6100042"), 5);
    QFile drop(fx.root().host("/proc/sys/vm/drop_caches"));
    QVERIFY(drop.open(QIODevice::ReadOnly));
    QVERIFY(drop.readAll().startsWith('3'));
}

// One report from the board has to reach three places: the controller's two signals, the hub's
// text for the web status and its numbers for the web console. The first three values are
// measured, the last two are targets, so 210 and 220 both belong to the nozzle.
void TestHostManager::temperatureRelay()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QSignalSpy temps(host, &HostManager::sig_hostSendTemperature);
    QSignalSpy targets(host, &HostManager::sig_hostSendTargetTemperature);
    host->hostGetTemperature(210, 60, 35, 220, 60);
    StatusManager *hub = Singleton<StatusManager>::instance();
    web_printStatus status;
    hub->getWebStatus(status);
    QCOMPARE(status.temperature, QString("210,60,35,220,60"));
    QCOMPARE(temps.size(), 1);
    QCOMPARE(temps.first(), (QList<QVariant>{210, 60, 35}));
    QCOMPARE(targets.first(), (QList<QVariant>{220, 60}));
    webConsole_info info;
    hub->getWebconsoleInfo(info);
    QCOMPARE(info.NozzleTemp, 210);
    QCOMPARE(info.BedTemp, 60);
    QCOMPARE(info.NozzleTempTarget, 220);
    QCOMPARE(info.BedTempTarget, 60);
}

// "stored" is what the device holds afterwards; "OLDNUMBER" means the scan was refused. Each line
// typed is judged alone: the four characters of "AB12" are passed over and the nine of the next
// line are taken, while "3456789XYZ" has ten and is not.
void TestHostManager::serialNumberFromScanner_data()
{
    QTest::addColumn<QString>("typed");   // "-": the scanner is there but nobody scans
    QTest::addColumn<QString>("stored");
    QTest::newRow("nine") << "QV61ABCDE" << "QV61ABCDE";
    QTest::newRow("a short scan, then nine") << "AB12\nQV61ABCDE" << "QV61ABCDE";
    QTest::newRow("eleven") << "QV61ABCDEFG" << "OLDNUMBER";
    QTest::newRow("hyphen, then ten") << "ab-12\n3456789XYZ" << "OLDNUMBER";
    QTest::newRow("nine with a hyphen") << "QV-1ABCDE" << "OLDNUMBER";
    QTest::newRow("just enter") << "" << "OLDNUMBER";
    QTest::newRow("nobody scans") << "-" << "OLDNUMBER";
}

void TestHostManager::serialNumberFromScanner()
{
    // Only a scan of exactly nine letters and digits is stored; start-up
    // goes on when the scanner goes away or nobody scans.
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    {
        // An old number is in place first, so a refused scan can be told from one that emptied or
        // replaced it.
        QFile sn(fx.root().host("/opt/var/serial_number"));
        QVERIFY(sn.open(QIODevice::WriteOnly));
        sn.write("OLDNUMBER");
    }
    QString error;
    QVERIFY2(ScannerSim::attach(fx.root().root(), "event1", ScannerSim::keyboardTypes(), &error), qPrintable(error));
    // The scanner types once the reader listens, then goes away.
    QProcess scan;
    // In the "-" row the scanner is attached but no process types, so start-up has to give up
    // waiting by itself.
    if (typed != "-") {
        // The typing is done by a separate process because startHost() below keeps this thread
        // busy until the scan is over.
        scan.start(DeviceRootFixture::simProgram(), {"scan", fx.root().root(), typed});
        QVERIFY(scan.waitForStarted(10000));
    }

    HostManager *host = fx.startHost();  // waits inside for a scan
    // waitForFinished() returns false for a process that has already ended or was never started,
    // so the state is asked first.
    QVERIFY(scan.state() == QProcess::NotRunning || scan.waitForFinished(30000));
    QFile sn(fx.root().host("/opt/var/serial_number"));
    QVERIFY(sn.open(QIODevice::ReadOnly));
    QCOMPARE(sn.readAll(), stored.toLatin1());
    QCOMPARE(host->serialNumber(), stored);
    // The beep comes before the start-up homing.
    const QList<QByteArray> sent = fx.commands();
    // indexOf() gives -1 for a command that was not sent, and -1 would pass the comparison below.
    // This check rules that out.
    QVERIFY(sent.indexOf("M148 S11") >= 0);
    QVERIFY(sent.indexOf("M148 S11") < sent.indexOf("M142 T40"));
}

// The counterpart of the scanner test: with none attached the stored number is kept and the "M148
// S11" beep is not sent.
void TestHostManager::noScannerNoWait()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    {
        QFile sn(fx.root().host("/opt/var/serial_number"));
        QVERIFY(sn.open(QIODevice::WriteOnly));
        sn.write("OLDNUMBER");
    }
    HostManager *host = fx.startHost();
    QCOMPARE(host->serialNumber(), QString("OLDNUMBER"));
    QVERIFY(!fx.commands().contains("M148 S11"));
}

// Every connection of the start-up is to a signal and slot that exist.
void TestHostManager::startUpWiresWithoutWarnings()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    // Waits for the home page so that the connections made on the way there are covered too.
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    QMutexLocker lock(&g_mutex);
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const QString &w : qAsConst(g_warnings))
        QVERIFY2(!w.contains("QObject::connect"), qPrintable(w));
}

// The names stand for the controller's views and are turned into pointers in the test, as the
// views exist only once the controller has started.
void TestHostManager::touchOnEveryViewCounts_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("main view") << "main";
    QTest::newRow("warning view") << "warn";
    QTest::newRow("print workflow view") << "build";
}

// A press on whichever view is in front restarts the idle countdown.
void TestHostManager::touchOnEveryViewCounts()
{
    QFETCH(QString, view);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    ViewBase *v = view == "main" ? host->mainView()
        : view == "warn"         ? host->warnView()
                                 : host->buildManager()->view();
    QVERIFY(v);
    // The view under test may be hidden at this point, so it is shown before it is pressed.
    v->show();
    QSignalSpy touches(host, &HostManager::sig_touchActivity);
    // A graphics view gets its mouse events through its viewport, so the press is sent there.
    // Press and release together must count as one touch, so the release may not add a second.
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(touches.count(), 1);
}

// Makes the application object for the controller's views, then runs the tests. As the class with
// Q_OBJECT stands in this .cpp file, its moc output is included below.
QTEST_MAIN(TestHostManager)
#include "tst_hostmanager.moc"
