// The preheat page on the whole controller over the simulated printer: the
// heater switches with the printer's nozzle offset, the purge and its
// ten-second cut-off, the hour after which heating switches itself off, the
// purge button and sound at the nozzle's ready temperature, and leaving.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/ToolPage/PreheatPage.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"

#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
constexpr double kEarly = 0.9;

QList<QByteArray> heating(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    for (const QByteArray &line : lines)
        if (line.startsWith("M104") || line.startsWith("M140") || line == "M112" || line == "G91"
            || line.startsWith("G1 E"))
            out << line;
    return out;
}

struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;

    explicit Bench(const QString &offset = QStringLiteral("5"), const QString &scale = QStringLiteral("0.05"))
        : fx(HostFixture::normalSettings({{"temp_offset", offset}}), scale)
    {
    }
    // The controller at home, with the page opened as a remote preheat opens
    // it (shown, taking temperatures, no heater switched) and presets of
    // 220 and 60 degrees.
    bool start(bool slowHeaters = true)
    {
        if (!fx.isValid())
            return false;
        // A heater that never gets near its target keeps the poller's
        // reports away from the temperatures a check gives the page itself.
        // (The fixture's board heats at once unless told otherwise.)
        if (slowHeaters) {
            fx.sim().setInstantHeat(false);
            fx.sim().setHeatRate(0.0001);
        }
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        host->slot_toPreHeatPage();
        page().setHeatTemp(220, 60, 0);
        return host->mainView()->scene() == page().scene();
    }
    PreheatPage &page() { return host->preheatPage(); }
    // The page posts its commands on the link's lane: what it posted so far
    // has gone out before the board's lines are read.
    QList<QByteArray> sentSince(int mark)
    {
        if (!HostFixture::laneDone(host))
            qWarning() << "the link's lane did not empty";
        return heating(fx.commands().mid(mark));
    }
    int lines()
    {
        if (!HostFixture::laneDone(host))
            qWarning() << "the link's lane did not empty";
        return fx.commands().size();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    int soundCalls(const QString &file) const
    {
        int n = 0;
        for (const QStringList &c : fx.root().runnerCommands())
            n += (c.value(0) == "mplayer" && c.value(1).endsWith(file)) ? 1 : 0;
        return n;
    }
};

}  // namespace

class TestPreheatPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void heaterSwitches_data();
    void heaterSwitches();
    void targetShownWithoutTheOffset_data();
    void targetShownWithoutTheOffset();
    void purgeReadyAtPresetLessFive();
    void purgeEnds_data();
    void purgeEnds();
    void autoOffAfterTheHour_data();
    void autoOffAfterTheHour();
    void leavingKeepsTheHeatersOn_data();
    void leavingKeepsTheHeatersOn();
    void captionsSideBySide_data();
    void captionsSideBySide();
};

void TestPreheatPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestPreheatPage::heaterSwitches_data()
{
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QList<bool>>("nozzleSignals");
    QTest::addColumn<QList<bool>>("plateSignals");
    QTest::newRow("nozzle with offset 5") << "5" << QStringList{"m_extruderIcon"}
                                          << QList<QByteArray>{"M104 S225 T0"} << QList<bool>{false} << QList<bool>{};
    QTest::newRow("platform, no offset") << "5" << QStringList{"m_plateIcon"} << QList<QByteArray>{"M140 S60"}
                                         << QList<bool>{} << QList<bool>{false};
    QTest::newRow("empty offset counts as 0") << "" << QStringList{"m_extruderIcon"}
                                              << QList<QByteArray>{"M104 S220 T0"} << QList<bool>{false}
                                              << QList<bool>{};
    QTest::newRow("each on, then off")
        << "5" << QStringList{"m_extruderIcon", "m_plateIcon", "m_extruderIcon", "m_plateIcon"}
        << QList<QByteArray>{"M104 S225 T0", "M140 S60", "M104 S0 T0", "M140 S0"} << QList<bool>{false, true}
        << QList<bool>{false, true};
    QTest::newRow("the ring is a switch too") << "5" << QStringList{"m_extruderProgress", "m_plateProgress"}
                                              << QList<QByteArray>{"M104 S225 T0", "M140 S60"} << QList<bool>{false}
                                              << QList<bool>{false};
}

// Touches on the icons (and rings) switch the heaters; the console hears
// of each switch, true meaning off.
void TestPreheatPage::heaterSwitches()
{
    QFETCH(QString, offset);
    QFETCH(QStringList, presses);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QList<bool>, nozzleSignals);
    QFETCH(QList<bool>, plateSignals);
    Bench b(offset);
    QVERIFY(b.start());
    QSignalSpy nozzle(&b.page(), &PreheatPage::sig_startExtruderHeat);
    QSignalSpy plate(&b.page(), &PreheatPage::sig_startPlateHeat);
    const int mark = b.lines();
    for (const QString &name : presses)
        QVERIFY(b.press(name));
    QTRY_COMPARE_WITH_TIMEOUT(b.sentSince(mark), sent, kWaitMs);
    QList<bool> n, p;
    for (const QList<QVariant> &args : nozzle)
        n << args.at(0).toBool();
    for (const QList<QVariant> &args : plate)
        p << args.at(0).toBool();
    QCOMPARE(n, nozzleSignals);
    QCOMPARE(p, plateSignals);
    QVERIFY(b.page().isAutoOffRunning());
}

void TestPreheatPage::targetShownWithoutTheOffset_data()
{
    QTest::addColumn<int>("reportedTarget");
    QTest::addColumn<QString>("shown");
    QTest::newRow("225 with offset 5 shows 220") << 225 << "30°C / 220 °C";
    QTest::newRow("3 with offset 5 shows 0") << 3 << "30°C / 0 °C";
}

void TestPreheatPage::targetShownWithoutTheOffset()
{
    QFETCH(int, reportedTarget);
    QFETCH(QString, shown);
    Bench b;
    QVERIFY(b.start());
    b.page().getTargetTemp(reportedTarget, 60);
    b.page().getTemperature(30, 0, 0);
    QCOMPARE(b.page().nozzleText(), shown);
    QCOMPARE(b.page().plateText(), QStringLiteral("0°C / 60 °C"));
    // And through the controller's poller, once the nozzle has its target.
    QVERIFY(b.press("m_extruderIcon"));
    QTRY_VERIFY_WITH_TIMEOUT(b.page().nozzleText().endsWith(QStringLiteral("/ 220 °C")), kWaitMs);
}

// The nozzle counts as ready 5 degrees below its preset (the offset left
// out): the purge button turns on there and the sound plays once.
void TestPreheatPage::purgeReadyAtPresetLessFive()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.press("m_extruderIcon"));
    b.page().getTemperature(214, 0, 0);
    QVERIFY(!b.page().isPurgeEnabled());
    const int cold = b.lines();
    QVERIFY(b.press("m_btn_purge"));
    QCOMPARE(b.sentSince(cold), QList<QByteArray>{});
    b.page().getTemperature(215, 0, 0);
    QVERIFY(b.page().isPurgeEnabled());
    QCOMPARE(b.soundCalls("finishPreheat.wav"), 1);
    b.page().getTemperature(216, 0, 0);
    b.page().getTemperature(214, 0, 0);
    b.page().getTemperature(215, 0, 0);
    QCOMPARE(b.soundCalls("finishPreheat.wav"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!b.fx.root().recordedCommands().isEmpty()
                                 && b.fx.root().recordedCommands().last().join(' ').contains("finishPreheat.wav"),
                             kWaitMs);
    // Switched on again, the nozzle may sound again when it is ready.
    QVERIFY(b.press("m_extruderIcon"));
    QVERIFY(b.press("m_extruderIcon"));
    b.page().getTemperature(215, 0, 0);
    QCOMPARE(b.soundCalls("finishPreheat.wav"), 2);
}

void TestPreheatPage::purgeEnds_data()
{
    QTest::addColumn<bool>("pressAgain");
    QTest::newRow("left alone: cut off after 10 s") << false;
    QTest::newRow("pressed again: at once") << true;
}

void TestPreheatPage::purgeEnds()
{
    QFETCH(bool, pressAgain);
    Bench b;
    QVERIFY(b.start(false));
    QVERIFY(b.press("m_extruderIcon"));
    // The simulated nozzle reaches its target; the poller's report readies the purge.
    QTRY_VERIFY_WITH_TIMEOUT(b.page().isPurgeEnabled(), kWaitMs);
    const int mark = b.lines();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(b.press("m_btn_purge"));
    QCOMPARE(b.sentSince(mark), (QList<QByteArray>{"G91", "G1 E100 F150"}));
    QVERIFY(b.page().isPurging());
    if (pressAgain) {
        QVERIFY(b.press("m_btn_purge"));
        QCOMPARE(b.sentSince(mark), (QList<QByteArray>{"G91", "G1 E100 F150", "M112"}));
        QVERIFY(!b.page().isPurging());
        QTest::qWait(DeviceRoot::scaledMs(12000));  // an absence: past the cut-off's time
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(b.sentSince(mark).contains("M112"), kWaitMs);
        QVERIFY2(clock.elapsed() >= kEarly * DeviceRoot::scaledMs(10000), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!b.page().isPurging());
    }
    QCOMPARE(b.sentSince(mark), (QList<QByteArray>{"G91", "G1 E100 F150", "M112"}));
}

void TestPreheatPage::autoOffAfterTheHour_data()
{
    QTest::addColumn<bool>("printStarts");
    QTest::newRow("left alone") << false;
    QTest::newRow("a print starts first") << true;
}

// The hour runs from the first heater switched on: switching off and on
// again meanwhile neither stops nor restarts it. A print stops it.
void TestPreheatPage::autoOffAfterTheHour()
{
    QFETCH(bool, printStarts);
    // 10 s ticks of 20 ms: the hour takes some 7 s.
    Bench b(QStringLiteral("5"), QStringLiteral("0.002"));
    QVERIFY(b.start());
    const int mark = b.lines();
    QVERIFY(b.press("m_extruderIcon"));
    QVERIFY(b.press("m_plateIcon"));
    QTRY_VERIFY_WITH_TIMEOUT(b.page().autoOffTicks() >= 60, kWaitMs);
    QVERIFY(b.press("m_extruderIcon"));
    QVERIFY(b.press("m_extruderIcon"));
    QVERIFY(b.page().autoOffTicks() >= 60);
    QVERIFY(b.page().isAutoOffRunning());
    const QList<QByteArray> switched{"M104 S225 T0", "M140 S60", "M104 S0 T0", "M104 S225 T0"};
    if (printStarts) {
        b.page().delayTimeout();
        QVERIFY(!b.page().isAutoOffRunning());
        QCOMPARE(b.page().autoOffTicks(), 0);
        QTest::qWait(DeviceRoot::scaledMs(30000));  // an absence: three ticks' time
        QCOMPARE(b.sentSince(mark), switched);
        QVERIFY(b.page().isNozzleHeating());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!b.page().isAutoOffRunning(), 120000);
    QCOMPARE(b.sentSince(mark), (switched + QList<QByteArray>{"M112", "M104 S0 T0", "M140 S0"}));
    QVERIFY(!b.page().isNozzleHeating());
    QVERIFY(!b.page().isPlateHeating());
}

void TestPreheatPage::leavingKeepsTheHeatersOn_data()
{
    QTest::addColumn<bool>("purging");
    QTest::newRow("heating") << false;
    QTest::newRow("purging") << true;
}

// The close icon leaves the heaters hot (only a purge ends); the page then
// takes no temperatures, and the tools page's preheat switches both on again.
void TestPreheatPage::leavingKeepsTheHeatersOn()
{
    QFETCH(bool, purging);
    Bench b;
    QVERIFY(b.start(!purging));
    QVERIFY(b.press("m_extruderIcon"));
    QVERIFY(b.press("m_plateIcon"));
    if (purging) {
        QTRY_VERIFY_WITH_TIMEOUT(b.page().isPurgeEnabled(), kWaitMs);
        QVERIFY(b.press("m_btn_purge"));
    }
    const int mark = b.lines();
    QVERIFY(b.press("m_btnClose"));
    QCOMPARE(b.host->mainView()->scene(), b.host->toolPage().scene());
    const QList<QByteArray> leave = purging ? QList<QByteArray>{"M112"} : QList<QByteArray>{};
    QCOMPARE(b.sentSince(mark), leave);
    QVERIFY(!b.page().isEntered());
    QVERIFY(!b.page().isPurging());
    QVERIFY(b.page().isAutoOffRunning());
    QTest::qWait(DeviceRoot::scaledMs(12000));  // an absence: past a purge's cut-off
    QCOMPARE(b.sentSince(mark), leave);

    const int reopened = b.lines();
    emit b.host->toolPage().sig_preheat();
    QCOMPARE(b.host->mainView()->scene(), b.page().scene());
    const QList<QByteArray> again = b.sentSince(reopened);
    QCOMPARE(again.size(), 2);
    QVERIFY(again.at(0).startsWith("M104 S") && again.at(0) != "M104 S0 T0");
    QVERIFY(again.at(1).startsWith("M140 S") && again.at(1) != "M140 S0");
}

void TestPreheatPage::captionsSideBySide_data()
{
    QTest::addColumn<int>("language");
    for (int l = 0; l < LANGUAGE_END; ++l)
        QTest::newRow(qPrintable(PickSettingsConf().pointToLanguageQString(LanguageManager(l)))) << l;
}

// The nozzle's caption label ends before the plate's begins in every
// language: the plate's white ground would hide the nozzle caption's end.
void TestPreheatPage::captionsSideBySide()
{
    QFETCH(int, language);
    DeviceRootFixture root({{"language", PickSettingsConf().pointToLanguageQString(LanguageManager(language))}});
    QVERIFY(root.isValid());
    g_loadLanguage(LanguageManager(language));
    PreheatPage page;
    QHash<QString, QRectF> labels;
    for (QGraphicsItem *item : page.scene()->items())
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item); proxy && proxy->widget())
            labels.insert(proxy->widget()->objectName(), proxy->sceneBoundingRect());
    const QRectF nozzle = labels.value(QStringLiteral("m_extruderTip"));
    const QRectF plate = labels.value(QStringLiteral("m_plateTip"));
    QVERIFY(!nozzle.isEmpty() && !plate.isEmpty());
    QVERIFY2(nozzle.right() <= plate.left(), qPrintable(QStringLiteral("nozzle caption to x %1, plate caption from x %2")
                                                            .arg(nozzle.right()).arg(plate.left())));
    g_loadLanguage(ENGLISH);
}

QTEST_MAIN(TestPreheatPage)
#include "tst_preheatpage.moc"
