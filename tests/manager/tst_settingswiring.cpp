// The settings pages as the controller wires them: the way between them, the
// commands for the lights and the exhaust fan, and the factory reset.
#include "HostFixture.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Thirty seconds in milliseconds, handed to startHostAtHome() as its wait.
constexpr int kWaitMs = 30000;

// Opens the settings file under the fixture's own root for every read. A missing key comes back as
// an empty string, so a caller cannot tell a removed key from one stored empty.
QString setting(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

// The controller, started and showing its home page.
struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    // Null until start() has succeeded. shown() uses it unchecked, so each test verifies start()
    // before anything else.
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Hidden, kWaitMs);
        return host != nullptr;
    }
    QGraphicsScene *shown() const { return host->mainView()->scene(); }
    // What the board heard since `from` lines.
    QList<QByteArray> heard(int from) const { return fx.commands().mid(from); }
    // Taken as a mark before an action and given to heard() after it. With 12 lines at the mark
    // and 14 now, heard(12) returns the last two; with nothing new it returns an empty list.
    int heardSoFar() const { return fx.commands().size(); }
};

}  // namespace

class TestSettingsWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void leavingLightPagesSwitchesFanOff_data();
    void leavingLightPagesSwitchesFanOff();
    void homeFromLightPagesSendsNothing_data();
    void homeFromLightPagesSendsNothing();
    void lightsAndExhaustFan();
    void countryThenLanguage();
    void debugAndCameraPages();
    void factoryResetThroughTheSettingsPage();
};

void TestSettingsWiring::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // QtTest runs this slot once before the tests, so the language tables are set up and English
    // is loaded before the first Bench builds its pages.
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestSettingsWiring::leavingLightPagesSwitchesFanOff_data()
{
    // The row's text steers the test: its beginning picks the page, and for brightness its ending
    // picks back or accept. A row that starts with neither "brightness" nor "hot keys" takes the
    // debug branch.
    QTest::addColumn<QString>("page");
    QTest::newRow("brightness back") << "brightness back";
    QTest::newRow("brightness accept") << "brightness accept";
    QTest::newRow("hot keys back") << "hot keys back";
    QTest::newRow("debug back") << "debug back";
}

void TestSettingsWiring::leavingLightPagesSwitchesFanOff()
{
    QFETCH(QString, page);
    Bench b;
    QVERIFY(b.start());
    // The pages' signals are emitted directly instead of tapping buttons. The scene is compared
    // with no event loop run in between, so the controller has to switch pages before emit
    // returns.
    emit b.host->homePage().sig_settings();
    emit b.host->settingPage().bntDisplay()->released();
    QCOMPARE(b.shown(), b.host->displayPage().scene());
    // Commands queued by the way here must be out before the mark, or they would count as sent by
    // the page under test.
    QVERIFY(HostFixture::laneDone(b.host));
    const int before = b.heardSoFar();
    if (page.startsWith("brightness")) {
        emit b.host->displayPage().sig_toBrightnessPage();
        QCOMPARE(b.shown(), b.host->brightnessPage().scene());
        if (page.endsWith("back"))
            emit b.host->brightnessPage().sig_back();
        else
            emit b.host->brightnessPage().sig_accept();
    } else if (page.startsWith("hot keys")) {
        emit b.host->displayPage().sig_toHotkeysPage();
        QCOMPARE(b.shown(), b.host->hotKeysPage().scene());
        emit b.host->hotKeysPage().sig_back();
    } else {
        emit b.host->displayPage().sig_clickDebug();
        QCOMPARE(b.shown(), b.host->debugPage().scene());
        emit b.host->debugPage().sig_debugBack();
    }
    QCOMPARE(b.shown(), b.host->displayPage().scene());
    // The fan's off goes out from the link's lane.
    QVERIFY(HostFixture::laneDone(b.host));
    // Opening the brightness page lights the stored level; only the fan counts here.
    QList<QByteArray> fan;
    for (const QByteArray &line : b.heard(before))
        if (line.startsWith("M150"))
            fan << line;
    // The whole list is compared: a second off, or any M150 with another value, fails as much as a
    // missing one.
    QCOMPARE(fan, (QList<QByteArray>{"M150 R0"}));
}

void TestSettingsWiring::homeFromLightPagesSendsNothing_data()
{
    QTest::addColumn<bool>("hotKeys");
    QTest::newRow("brightness") << false;
    QTest::newRow("hot keys") << true;
}

// Their home buttons only show the home page: no "M18", no other step.
void TestSettingsWiring::homeFromLightPagesSendsNothing()
{
    QFETCH(bool, hotKeys);
    Bench b;
    QVERIFY(b.start());
    emit b.host->homePage().sig_settings();
    emit b.host->settingPage().bntDisplay()->released();
    if (hotKeys)
        emit b.host->displayPage().sig_toHotkeysPage();
    else
        emit b.host->displayPage().sig_toBrightnessPage();
    // The way here sent its "M18": it is out before the mark.
    QVERIFY(HostFixture::laneDone(b.host));
    const int before = b.heardSoFar();
    if (hotKeys)
        emit b.host->hotKeysPage().sig_home();
    else
        emit b.host->brightnessPage().sig_home();
    QCOMPARE(b.shown(), b.host->homePage().scene());
    // Silence has no signal to wait for, so the event loop runs for 200 ms to give a queued
    // command the chance to show up.
    QTest::qWait(200);
    QVERIFY(b.heard(before).isEmpty());
}

void TestSettingsWiring::lightsAndExhaustFan()
{
    Bench b;
    QVERIFY(b.start());
    int before = b.heardSoFar();
    emit b.host->brightnessPage().sig_sendLevel(3, 4);
    QVERIFY(HostFixture::laneDone(b.host));
    // The first argument goes to L0 and the second to L1, in that order and with no other line:
    // levels 3 and 4 give T3 and T4.
    QCOMPARE(b.heard(before), (QList<QByteArray>{"M900 L0 T3", "M900 L1 T4"}));
    before = b.heardSoFar();
    emit b.host->debugPage().sig_debugSendLevel(60);
    // Checked before laneDone(): the level has to be stored by the time emit returns, while its
    // command may still be waiting in the lane.
    QCOMPARE(setting(b.fx, "exhaust_fan"), QStringLiteral("60"));
    QVERIFY(HostFixture::laneDone(b.host));
    QCOMPARE(b.heard(before), (QList<QByteArray>{"M150 R60"}));
}

// The settings' country button, then the chosen country leads on to the
// language page, whose back button returns to the countries.
void TestSettingsWiring::countryThenLanguage()
{
    Bench b;
    QVERIFY(b.start());
    emit b.host->homePage().sig_settings();
    emit b.host->settingPage().sig_country();
    QCOMPARE(b.shown(), b.host->countryPage().scene());
    emit b.host->countryPage().sig_ssid("GERMANY");
    QVERIFY(b.shown() != b.host->countryPage().scene());
    // The language page is known here only by elimination, as a scene that is neither the
    // countries nor the settings. The pointer is kept so that the second pass can be held to the
    // same scene.
    QGraphicsScene *language = b.shown();
    QVERIFY(language != b.host->settingPage().scene());
    emit b.host->countryPage().sig_back();
    QCOMPARE(b.shown(), b.host->settingPage().scene());
    emit b.host->settingPage().sig_country();
    emit b.host->countryPage().sig_ssid("GERMANY");
    QCOMPARE(b.shown(), language);
}

void TestSettingsWiring::debugAndCameraPages()
{
    Bench b;
    QVERIFY(b.start());
    // Emitted with the home page still in view: the wiring has to work from the signal alone,
    // whichever page is shown.
    emit b.host->displayPage().sig_clickDebug();
    QCOMPARE(b.shown(), b.host->debugPage().scene());
    emit b.host->debugPage().sig_clickKeyBoard();
    QVERIFY(b.shown() != b.host->debugPage().scene());
    emit b.host->debugPage().sig_clickUnregister();          // Polar Cloud not connected: nothing
    QTest::qWait(100);
    emit b.host->settingPage().bntSounds()->released();
    QCOMPARE(b.shown(), b.host->buzzerControlPage().scene());
    emit b.host->buzzerControlPage().sig_backToSettingPage();
    QCOMPARE(b.shown(), b.host->settingPage().scene());
    emit b.host->settingPage().bntAdvMode()->released();
    QGraphicsScene *advanced = b.shown();
    // Only the departure from the settings page is checked; the next step checks the way back.
    QVERIFY(advanced != b.host->settingPage().scene());
    emit b.host->advModePage().sig_backFromAdvMode();
    QCOMPARE(b.shown(), b.host->settingPage().scene());
}

void TestSettingsWiring::factoryResetThroughTheSettingsPage()
{
    Bench b;
    QVERIFY(b.start());
    QFile networks(b.fx.root().host("/opt/var/rememberWifi.conf"));
    // Puts a known entry in the file, so that the final comparison shows the reset replaced the
    // contents rather than finding them already right.
    QVERIFY(networks.open(QIODevice::WriteOnly | QIODevice::Truncate));
    networks.write("name:Home pass:secret\r\n");
    // Closing flushes the entry to disk before the reset touches the file, and lets the same QFile
    // be opened again for reading.
    networks.close();
    QSignalSpy over(b.host, &HostManager::sig_factoryResetOver);
    emit b.host->settingPage().sig_factoryReset();
    // No wait comes before this count, so the reset must report its end, exactly once, before emit
    // returns.
    QCOMPARE(over.count(), 1);
    QCOMPARE(setting(b.fx, "firstStart"), QStringLiteral("1"));
    // An empty QString matches both a removed key and one stored empty, so either way of clearing
    // the country and language passes.
    QCOMPARE(setting(b.fx, "country"), QString());
    QCOMPARE(setting(b.fx, "language"), QString());
    QCOMPARE(setting(b.fx, "hotkeyfirst"), QStringLiteral("0"));
    QCOMPARE(setting(b.fx, "hotkeysecond"), QStringLiteral("1"));
    QCOMPARE(setting(b.fx, "volume"), QStringLiteral("127"));
    QCOMPARE(setting(b.fx, "webUserID"), QStringLiteral("admin"));
    QCOMPARE(setting(b.fx, "isFirstLoginWeb"), QStringLiteral("yes"));
    QVERIFY(networks.open(QIODevice::ReadOnly));
    // Compared byte for byte, line ending included, so an entry left over from before the reset
    // would fail here.
    QCOMPARE(networks.readAll(), QByteArray("name:morvane-hz1 pass:kq907310\r\n"));
    QVERIFY(QFile::exists(b.fx.root().host("/tmp/mnt/dev/mmcblk0p3/model/source/calibration_cube.g3tolv")));
    // The recorded commands need only contain this one, but its argument list must match in full.
    // The "-" after -xvf makes tar read the archive from standard input, and -C names the
    // directory it unpacks into.
    QVERIFY(b.fx.root().runnerCommands().contains(
        QStringList{"tar", "-xvf", "-", "-C", "/tmp/mnt/dev/mmcblk0p3/model/"}));
}

QTEST_MAIN(TestSettingsWiring)
#include "tst_settingswiring.moc"
