// The calibrate page and the nozzle-gap test print on the simulated printer:
// the test page's start rule and offset choices on their own, and the flows
// the controller runs around them (assisted calibration, its cancel, a test
// stopped while heating, extruder homing) played through the pages.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "JobFileFactory.h"
#include "PanelView.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/ZgapPrintPage.h"
#include "classParts/ToolPage/CalibratePage.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "webConsole/ChatDaemon.h"

#include "ConsoleClient.h"

#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Upper bound for one wait, in real milliseconds: it is handed to the waits as it is and not
// scaled like the controller's own times. A wait ends as soon as its condition holds, so the full
// 90 seconds pass only when a test is about to fail.
constexpr int kWaitMs = 90000;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

QString jobStatus()
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    return job.status;
}

QString jobName()
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    return job.jobname;
}

// One controller on its simulated printer, built anew in each flow test. host stays null until
// start() succeeds and the other helpers use it unchecked, so a test must verify start() before
// anything else.
struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;

    // The time scale shortens the controller's waits: at 0.05 a scaledMs(3000) lasts 150 ms. A
    // test that checks a real duration passes "1" instead.
    explicit Bench(const QMap<QString, QString> &changes = {}, const QString &timeScale = QStringLiteral("0.05"))
        : fx(HostFixture::normalSettings(changes), timeScale)
    {
    }
    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        return host != nullptr;
    }
    BuildManager *build() const { return host->buildManager(); }
    ZgapPrintPage &testPage() const { return host->buildManager()->zGapPrintPage(); }
    // Returns the commands as they stand at the call, so a wait has to call it again inside its
    // condition; a list kept from before would not grow.
    QList<QByteArray> lines() const { return fx.commands(); }
    // Keeps the event loop running between the checks, so timers and queued signals on this thread
    // go on while the test waits. A plain sleep would hold up the very change that is waited for.
    bool waitFor(const std::function<bool()> &what) { return QTest::qWaitFor(what, kWaitMs); }
    // The pages and the gap test live in two different views. A button of the test page has to be
    // pressed through pressTest(), all others through pressMain().
    bool pressMain(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    bool pressTest(const QString &name) { return PanelView::pressOrWarn(build()->view(), name); }
    // The scene alone is not enough: the main view is hidden while the test page is up and may
    // still hold a scene, so visibility is asked as well.
    bool onCalibratePage() const
    {
        return host->mainView()->isVisible() && host->mainView()->scene() == host->calibratePage().scene();
    }
    bool onTestPage() const
    {
        return build()->view()->isVisible() && build()->view()->scene() == testPage().scene();
    }
    bool gpio(int line, int level)
    {
        return JobFileFactory::write(fx.root().host(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(line)),
                                     QByteArray::number(level) + "\n");
    }
    QString zoffset() { return PickSettingsConf().zOffset(); }
    bool onMain(QGraphicsScene *page) const
    {
        return host->mainView()->isVisible() && host->mainView()->scene() == page;
    }
    // Presses a main-view button once it can be pressed: the change-filament
    // wizard keeps its buttons switched off while the head still moves.
    bool pressMainWhenReady(const QString &name)
    {
        const bool ready = waitFor([&] {
            // Looked up again at each check, as the button may not be there yet. The cast reaches
            // QGraphicsItem's own enabled state, which is not virtual and is also off when a
            // parent item is disabled; both states must be on.
            auto *button = qobject_cast<ButtonBase *>(PanelView::findButton(host->mainView(), name));
            return button && button->isVisible() && button->isEnabled()
                   && static_cast<QGraphicsItem *>(button)->isEnabled();
        });
        // After a timeout nothing is pressed and the caller gets false.
        return ready && pressMain(name);
    }
};

// The same pair goes into the printer's settings and into the browser's login, so the two sides
// agree.
const QString kConsoleUser = QStringLiteral("admin");
const QString kConsolePassword = QStringLiteral("calib-pass");

}  // namespace

class TestCalibration : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The page tests create a page without a HostManager, so the
    // language is loaded here for them too.
    void initTestCase();

    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills the
    // table, the second then runs once for each row.
    void testStartsOnceAtTargets_data();
    void testStartsOnceAtTargets();
    void choiceCorrectsOffset_data();
    void choiceCorrectsOffset();
    void missingPatternPictureLeavesItEmpty();

    void assistedLevellingCancelledReturnsToCalibrate();
    void assistedCalibrationLevelsThenTests();
    void assistedCalibrationWithoutFilament_data();
    void assistedCalibrationWithoutFilament();
    void stoppedTestWaitIsBounded_data();
    void stoppedTestWaitIsBounded();
    void testPrintChoiceStoresOffset();
    void testStoppedWhileHeating();
    void unprintedTestOffersOnlyCancel();
    void adjustThenCloseOrBack();
    void extruderHoming();
    void preheatKey();
    void preheatBackClearsConsoleHeating();
};

void TestCalibration::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// ---- the test page on its own

void TestCalibration::testStartsOnceAtTargets_data()
{
    QTest::addColumn<QList<QPoint>>("reports");   // nozzle, plate
    QTest::addColumn<int>("starts");
    // The targets set in the test are 230 for the nozzle and 50 for the plate. The nozzle gets no
    // tolerance here: 229 does not start, although the plate is above its target at 60.
    QTest::newRow("nozzle one short") << QList<QPoint>{{229, 60}} << 0;
    // The plate may be up to two degrees short: 50 - 48 = 2 starts the print, while 50 - 47 = 3 in
    // the next row does not.
    QTest::newRow("plate two short") << QList<QPoint>{{230, 48}} << 1;
    QTest::newRow("plate three short") << QList<QPoint>{{230, 47}} << 0;
    // Both reports meet the targets, yet only the first may start the print; a second start would
    // send the test file again.
    QTest::newRow("a second report at the targets") << QList<QPoint>{{230, 50}, {231, 51}} << 1;
}

void TestCalibration::testStartsOnceAtTargets()
{
    QFETCH(QList<QPoint>, reports);
    QFETCH(int, starts);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ZgapPrintPage page;
    build_info_from_rdid info;
    info.print_extruder_temp = 230;
    info.print_plate_temp = 50;
    page.setBuildingInfo(info);
    page.setIsPrint(true);
    page.setIntoThisPage(true);
    // Has to exist before the first report, as the start is signalled from within getTemperature()
    // and the count is read with no event loop in between.
    QSignalSpy start(&page, &ZgapPrintPage::sig_zGapStartPrinting);
    for (const QPoint &r : reports)
        page.getTemperature(r.x(), r.y(), 30);
    QCOMPARE(start.count(), starts);
    // The shown temperature follows the last report whether or not it started anything: 229°C in
    // the first row, 231°C in the last.
    QCOMPARE(page.nozzleText(), QString::number(reports.last().x()) + QStringLiteral("°C"));
}

void TestCalibration::choiceCorrectsOffset_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    // A adds 0.1 to the stored offset, C takes 0.1 off and B keeps it, so 0.2 with A gives 0.3.
    QTest::newRow("A on 0.2") << "0.2" << "m_selection_A" << "0.3";
    QTest::newRow("C on 0") << "0" << "m_selection_C" << "-0.1";
    QTest::newRow("B leaves it") << "0.7" << "m_selection_B" << "0.7";
    // An empty setting counts as 0, as does one that is no number in the next row, so the choice
    // still stores a usable value: 0 + 0.1 = 0.1 and 0 - 0.1 = -0.1.
    QTest::newRow("A on empty") << "" << "m_selection_A" << "0.1";
    QTest::newRow("C on garbage") << "x1" << "m_selection_C" << "-0.1";
    // -9.95 - 0.1 would be -10.05 and is held at -10. In the same way 10 + 0.1 is held at 10 in
    // the next row.
    QTest::newRow("C stops at the lower bound") << "-9.95" << "m_selection_C" << "-10";
    QTest::newRow("A stops at the upper bound") << "10" << "m_selection_A" << "10";
}

void TestCalibration::choiceCorrectsOffset()
{
    QFETCH(QString, stored);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    DeviceRootFixture root({{"zoffset", stored}});
    QVERIFY(root.isValid());
    ZgapPrintPage page;
    // The presses go through a view, so the page's scene needs one of its own here, where no
    // BuildManager shows it.
    ViewBase view(page.scene());
    view.show();
    // Switched on by hand, as no test print runs here that would release the choices.
    page.setButtonIsEnable(true);
    QSignalSpy finished(&page, &ZgapPrintPage::sig_zGapClickFinished);
    // A choice answered no changes nothing.
    QVERIFY(PanelView::pressOrWarn(&view, "m_selection_A"));
    QVERIFY(page.isConfirmShown());
    QVERIFY(PanelView::pressOrWarn(&view, "m_bnt_warnNo"));
    QVERIFY(!page.isConfirmShown());
    // The row's text must be unchanged to the letter: after a no, even an empty or unreadable
    // setting is not tidied up to a number.
    QCOMPARE(PickSettingsConf().zOffset(), stored);

    QVERIFY(PanelView::pressOrWarn(&view, button));
    QVERIFY(PanelView::pressOrWarn(&view, "m_bnt_warnYes"));
    // The spy has been listening since before the refused choice, so a count of one also shows
    // that the no did not signal an end.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(PickSettingsConf().zOffset(), expected);
}

void TestCalibration::missingPatternPictureLeavesItEmpty()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    // Removed before the page is created, so the page cannot have picked the picture up earlier.
    QVERIFY(QFile::remove(root.host("/opt/project/zGap/pic/zGapTest.png")));
    ZgapPrintPage page;
    QVERIFY(page.scene() != nullptr);
    page.scene()->update();
}

// ---- the flows on the simulated printer

void TestCalibration::assistedLevellingCancelledReturnsToCalibrate()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    // Emitting the tool page's signal takes the place of a press on its button. The page changes
    // within the call, so it can be checked without a wait.
    emit b.host->toolPage().sig_calibrate();
    QVERIFY(b.onCalibratePage());
    // Filament has to be reported before the press; otherwise the tip for missing filament comes
    // up in place of the levelling.
    QVERIFY(b.gpio(23, 1));
    QVERIFY(b.pressMain("m_btn_zOffsetCheck"));
    QVERIFY2(!b.host->calibratePage().isTipShown(b.host->calibratePage().noFilamentTip()), "no-filament tip");
    QVERIFY(b.host->mainView()->scene() == b.host->levelCheckArmPage().scene());
    // The tests take this line as the sign that the levelling has begun: done is pressed only
    // after it, and the runs without filament require that it is absent.
    QVERIFY(b.waitFor([&] { return b.lines().contains("M141 T125"); }));
    QVERIFY(b.pressMain("m_bnt_done"));
    QVERIFY(b.waitFor([&] { return b.host->warnView()->isVisible(); }));
    QVERIFY(PanelView::pressOrWarn(b.host->warnView(), "m_levelCancel"));
    QVERIFY(b.waitFor([&] { return b.onCalibratePage() && !b.host->warnView()->isVisible(); }));
    // Marks the end of what has been sent so far. Homing before this point belongs to the
    // levelling and its return; only a "G28" after it would mean that a test follows.
    const int mark = b.lines().size();
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
    QVERIFY(!b.build()->view()->isVisible());
    // No test follows: no homing after the return home.
    QTest::qWait(DeviceRoot::scaledMs(3000));
    QVERIFY(!b.lines().mid(mark).contains("G28"));
    QVERIFY(!b.build()->view()->isVisible());
}

// A levelling that ends well goes on into the test print: its homing and
// heating, the test file streamed, the choices once the head stands.
void TestCalibration::assistedCalibrationLevelsThenTests()
{
    // The stored offset lies just above the lower bound, so the choice of C at the end also checks
    // the limit through the whole flow: -9.95 - 0.1 is stored as -10.
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}, {"zoffset", "-9.95"}});
    QVERIFY(b.start());
    emit b.host->toolPage().sig_calibrate();
    QVERIFY(b.gpio(23, 1));
    QVERIFY(b.pressMain("m_btn_zOffsetCheck"));
    QCOMPARE(b.host->mainView()->scene(), b.host->levelCheckArmPage().scene());
    // The job already carries the test file's name while the levelling page is still shown, before
    // anything is printed.
    QCOMPARE(jobName(), QStringLiteral("zGapTest.g"));
    QVERIFY(b.waitFor([&] { return b.lines().contains("M141 T125"); }));
    QVERIFY(b.pressMain("m_bnt_done"));
    QVERIFY(b.waitFor([&] { return b.lines().contains("M906"); }));
    // Start of the part that belongs to the test print. Commands such as homing may have been sent
    // during the levelling too, so they are searched for only from here on.
    const int levelled = b.lines().lastIndexOf("M906");
    QVERIFY(b.waitFor([&] { return b.onTestPage(); }));
    QVERIFY(!b.host->mainView()->isVisible());
    QVERIFY(b.waitFor([&] { return b.lines().contains("G0 F600 Z0.300"); }));
    const QList<QByteArray> after = b.lines().mid(levelled);
    // Homed and referenced, then the nozzle heated to the test's temperature.
    const int homing = after.indexOf("G92 X134.2 Y78.5 Z150");
    const int heating = after.indexOf("M104 S" + QByteArray::number(b.testPage().buildingInfo().print_extruder_temp)
                                      + " T0");
    // Index 0 is the "M906" itself and -1 means not found, so anything above 0 is a command sent
    // after the levelling.
    QVERIFY2(homing > 0, "the test homes after the levelling");
    QVERIFY2(heating > 0, "the test heats the nozzle");
    // Homing and heating may come in either order; the file's line only has to follow the later of
    // the two.
    QVERIFY(after.indexOf("G0 F600 Z0.300") > qMax(homing, heating));
    QVERIFY(b.waitFor([&] { return b.testPage().choicesEnabled(); }));
    QVERIFY(b.pressTest("m_selection_C"));
    QVERIFY(b.pressTest("m_bnt_warnYes"));
    QCOMPARE(b.zoffset(), QStringLiteral("-10"));
    QVERIFY(b.waitFor([&] { return b.onCalibratePage(); }));
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
}

// Without filament the change-filament wizard comes first; when it ends the
// runout switch is read again: still empty shows the tip again, loaded goes
// on into the levelling.
void TestCalibration::assistedCalibrationWithoutFilament_data()
{
    QTest::addColumn<int>("switchAfterWizard");
    QTest::newRow("filament loaded in the wizard") << 1;
    QTest::newRow("still no filament") << 0;
}

void TestCalibration::assistedCalibrationWithoutFilament()
{
    QFETCH(int, switchAfterWizard);
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    emit b.host->toolPage().sig_calibrate();
    CalibratePage &page = b.host->calibratePage();
    // Set before the press, as the switch decides there whether the tip or the levelling comes.
    QVERIFY(b.gpio(23, 0));
    QVERIFY(b.pressMain("m_btn_zOffsetCheck"));
    QVERIFY(b.onCalibratePage());
    QVERIFY(page.isTipShown(page.noFilamentTip()));
    QVERIFY(!b.lines().contains("M141 T125"));

    QVERIFY(b.pressMain("m_bnt_noFilamentChange"));
    QVERIFY(!page.isTipShown(page.noFilamentTip()));
    QVERIFY(b.onMain(b.host->filamentPage().scene()));
    // The switch has to change while the wizard is still open, because it is read again when the
    // wizard closes.
    QVERIFY(b.gpio(23, switchAfterWizard));
    QVERIFY(b.pressMainWhenReady("m_btnClose"));
    if (switchAfterWizard == 1) {
        QVERIFY(b.waitFor([&] { return b.onMain(b.host->levelCheckArmPage().scene()); }));
        QVERIFY(b.waitFor([&] { return b.lines().contains("M141 T125"); }));
        QVERIFY(!page.isTipShown(page.noFilamentTip()));
    } else {
        QVERIFY(b.waitFor([&] { return b.onCalibratePage(); }));
        QVERIFY(page.isTipShown(page.noFilamentTip()));
        QVERIFY(!b.lines().contains("M141 T125"));
    }
}

// The head never reports rest after a stopped test, or the controller goes
// quiet: the calibrate page still comes once the bounded wait is over.
void TestCalibration::stoppedTestWaitIsBounded_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("reply");   // empty: the controller answers nothing
    QTest::newRow("axes never at rest") << QByteArray("M122") << QByteArray("ok T");
    QTest::newRow("short motion replies") << QByteArray("M121") << QByteArray("ok");
    // An empty query chooses the silent controller in the test below; the reply is not used then.
    QTest::newRow("silent controller") << QByteArray() << QByteArray();
}

void TestCalibration::stoppedTestWaitIsBounded()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, reply);
    Bench b;
    QVERIFY(b.start());
    // With instant heating off and a rate of 0.01 the targets stay out of reach, so the test is
    // sure to be stopped while it heats.
    b.fx.sim().setInstantHeat(false);
    b.fx.sim().setHeatRate(0.01);
    // Starts the gap test directly, without the calibrate page and the levelling in front of it.
    b.host->slot_startGapTest();
    QVERIFY(b.waitFor([&] { return b.testPage().cancelEnabled(); }));
    QVERIFY(b.pressTest("m_selection_paused"));
    QVERIFY(b.pressTest("m_bnt_warnYes"));
    // The fault is set only once this line has gone out. Set earlier, it would disturb the stop
    // itself and not just the wait for the head to rest.
    QVERIFY(b.waitFor([&] { return b.lines().contains("G162 X Y F2500"); }));
    if (query.isEmpty())
        b.fx.sim().setReplyFault(ControllerSim::Silence);
    else
        b.fx.sim().setReplyOverride(query, reply);
    QVERIFY(b.waitFor([&] { return b.onCalibratePage(); }));
    QVERIFY(!b.build()->view()->isVisible());
    QVERIFY(!b.testPage().isWaitingShown());
}

void TestCalibration::testPrintChoiceStoresOffset()
{
    // A stored 0.2 and the choice A give 0.3, the same step as in the page's own test, here after
    // a real run.
    Bench b({{"zoffset", "0.2"}});
    QVERIFY(b.start());
    QSignalSpy warn(b.build(), &BuildManager::sig_buildIsWarn);
    b.host->slot_startGapTest();
    QVERIFY(b.onTestPage());
    // The choices stay locked until the print is over, so nobody can judge a pattern that is not
    // there yet.
    QVERIFY(!b.testPage().choicesEnabled());
    QVERIFY(b.waitFor([&] { return b.testPage().cancelEnabled(); }));
    // The test file streams once the temperatures are there.
    QVERIFY(b.waitFor([&] { return b.lines().contains("G0 F600 Z0.300"); }));
    QVERIFY(b.waitFor([&] { return b.testPage().choicesEnabled(); }));
    QVERIFY(b.lines().contains("G0 F600 Z0.100"));
    QVERIFY(b.pressTest("m_selection_A"));
    QVERIFY(b.pressTest("m_bnt_warnYes"));
    QCOMPARE(b.zoffset(), QStringLiteral("0.3"));
    QVERIFY(b.waitFor([&] { return b.onCalibratePage(); }));
    QVERIFY(!b.build()->view()->isVisible());
    // The door watch must end together with the test, or it would go on behind the calibrate page.
    QVERIFY(!b.testPage().isDoorWatchRunning());
}

void TestCalibration::testStoppedWhileHeating()
{
    Bench b;
    QVERIFY(b.start());
    // Heaters that never get there: the stop comes while heating.
    b.fx.sim().setInstantHeat(false);
    b.fx.sim().setHeatRate(0.01);
    b.host->slot_startGapTest();
    QVERIFY(b.waitFor([&] { return b.testPage().cancelEnabled(); }));
    // No line of the test file may go out before the temperatures are reached. It is checked again
    // after the stop, which must not release the file either.
    QVERIFY(!b.lines().contains("G0 F600 Z0.300"));
    QVERIFY(b.pressTest("m_selection_paused"));
    QVERIFY(b.pressTest("m_bnt_warnYes"));
    QVERIFY(b.testPage().isWaitingShown());
    // Read without a wait: the job counts as aborted from the confirmation on, while the head is
    // still on its way.
    QCOMPARE(jobStatus(), QStringLiteral("abort"));
    QVERIFY(b.waitFor([&] { return b.lines().contains("G162 X Y F2500"); }));
    QVERIFY(b.waitFor([&] { return b.onCalibratePage(); }));
    QVERIFY(!b.testPage().isWaitingShown());
    QVERIFY(!b.lines().contains("G0 F600 Z0.300"));

    // The next test ends normally and is reported as completed, not stopped.
    b.fx.sim().setInstantHeat(true);
    // Runs on the same controller on purpose, to show that nothing of the stopped test is carried
    // over into the next one.
    b.host->slot_startGapTest();
    QVERIFY(b.waitFor([&] { return b.testPage().choicesEnabled(); }));
    QCOMPARE(jobStatus(), QStringLiteral("completed"));
}

void TestCalibration::unprintedTestOffersOnlyCancel()
{
    Bench b;
    QVERIFY(b.start());
    // A test file that cannot be read (here: a folder in its place).
    const QString job = b.fx.root().host("/opt/project/zGap/source/zGapTest.g");
    // The file has to go first, as mkpath() cannot make a folder where a file of that name exists.
    QVERIFY(QFile::remove(job));
    QVERIFY(QDir().mkpath(job));
    b.host->slot_startGapTest();
    QVERIFY(b.waitFor([&] { return b.build()->serialObj()->getJobIsFailed(); }));
    // Cancel must still become available after the failed job, as it is the only way off the page
    // here.
    QVERIFY(b.waitFor([&] { return b.testPage().cancelEnabled(); }));
    // Gives the choices time to appear if they were going to: 4000 ms at the scale of 0.05 are 200
    // ms.
    QTest::qWait(DeviceRoot::scaledMs(4000));
    QVERIFY(!b.testPage().choicesEnabled());
}

// Adjust opens the z-offset page; its close goes back to the test page with
// its choices, its back (accept) to the calibrate page for good.
void TestCalibration::adjustThenCloseOrBack()
{
    Bench b;
    QVERIFY(b.start());
    QSignalSpy warn(b.build(), &BuildManager::sig_buildIsWarn);
    b.host->slot_startGapTest();
    QVERIFY(b.waitFor([&] { return b.testPage().choicesEnabled(); }));
    QVERIFY(b.pressTest("m_selection_Adj"));
    QVERIFY(b.waitFor([&] { return b.host->mainView()->isVisible()
                                   && b.host->mainView()->scene() == b.host->zAxisOffsetPage().scene(); }));
    // A door opened meanwhile sounds no warning over the offset page.
    QVERIFY(b.gpio(22, 1));
    QTest::qWait(DeviceRoot::scaledMs(3000));
    // The spy is a list of argument lists, so this looks for any signal sent with true; signals
    // with false are allowed.
    QVERIFY(!warn.contains(QVariantList{true}));
    // The door is closed again before the return, so that it does not stand open when the test
    // page comes back.
    QVERIFY(b.gpio(22, 0));
    QVERIFY(b.pressMain("m_btnClose"));
    QVERIFY(b.waitFor([&] { return b.onTestPage(); }));
    QVERIFY(b.testPage().choicesEnabled());

    QVERIFY(b.pressTest("m_selection_Adj"));
    QVERIFY(b.waitFor([&] { return b.host->mainView()->isVisible()
                                   && b.host->mainView()->scene() == b.host->zAxisOffsetPage().scene(); }));
    QVERIFY(b.pressMain("m_btnAccept"));
    QVERIFY(b.onCalibratePage());
    // The way back to the test has ended: the offset page's close stays here.
    QVERIFY(b.pressMain("m_btn_zOffset"));
    QVERIFY(b.pressMain("m_btnClose"));
    QVERIFY(b.onCalibratePage());
    QVERIFY(!b.build()->view()->isVisible());
}

void TestCalibration::extruderHoming()
{
    // Unscaled: the completion tip's three seconds are what is checked.
    Bench b({}, QStringLiteral("1"));
    QVERIFY(b.start());
    emit b.host->toolPage().sig_calibrate();
    // Leaves out what the start-up has sent, so that the comparison below begins with the homing's
    // first command.
    const int mark = b.lines().size();
    QVERIFY(b.pressMain("m_btn_calibrate"));
    CalibratePage &page = b.host->calibratePage();
    QVERIFY(!page.buttonsEnabled());
    const QList<QByteArray> homing = {"M112", "M142 T" + PickSettingsConf().steerUpNum().toLatin1(), "G91",
                                      "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 Z F600", "G162 X Y F2000"};
    // The homing goes out from the link's lane.
    QTRY_COMPARE_WITH_TIMEOUT(b.lines().mid(mark, homing.size()), homing, kWaitMs);
    QVERIFY(b.waitFor([&] { return page.isTipShown(page.completedTip()); }));
    QVERIFY(b.fx.sim().receivedLines().contains("M122"));
    QVERIFY(b.lines().mid(mark).contains("M18"));
    QVERIFY(!page.isTipShown(page.waitTip()));
    // The buttons stay locked as long as the completion tip is shown; the next wait asks for both
    // changes together.
    QVERIFY(!page.buttonsEnabled());
    QVERIFY(b.waitFor([&] { return !page.isTipShown(page.completedTip()) && page.buttonsEnabled(); }));

    // Cancel during homing: "M112", the buttons back at once, no completion.
    QVERIFY(b.pressMain("m_btn_calibrate"));
    // The homing is out, as the cancel comes while the head still moves.
    QVERIFY(HostFixture::laneDone(b.host, kWaitMs));
    // The homing itself begins with "M112", so without this mark the search below would find that
    // one and pass without a cancel.
    const int cancelMark = b.lines().size();
    QVERIFY(b.pressMain("m_bnt_homingCancel"));
    QVERIFY(page.buttonsEnabled());
    QVERIFY(b.waitFor([&] { return b.lines().mid(cancelMark).contains("M112"); }));
    // At the scale of 1 these are five full seconds, in which the cancelled homing must not report
    // completion.
    QTest::qWait(DeviceRoot::scaledMs(5000));
    QVERIFY(!page.isTipShown(page.completedTip()));
}

// The preheat key shows the page and switches both heaters on; a print that
// starts meanwhile takes the heaters over from the page's auto-off.
void TestCalibration::preheatKey()
{
    Bench b({{"hotkeyfirst", "0"}, {"hotkeysecond", "1"}});
    QVERIFY(b.start());
    const int mark = b.lines().size();
    emit b.host->toolPage().sig_preheat();
    QCOMPARE(b.host->mainView()->scene(), b.host->preheatPage().scene());
    // The nozzle is heated to its set temperature plus the stored offset, and toInt() makes 0 of
    // an offset that is no whole number. The plate below gets no offset.
    const int nozzle = b.build()->getHeatTemp() + PickSettingsConf().getTempOffset().toInt();
    // The commands go out from the link's lane, so the list is read only after the lane is done.
    QVERIFY(HostFixture::laneDone(b.host));
    const QList<QByteArray> sent = b.lines().mid(mark);
    QVERIFY(sent.contains("M104 S" + QByteArray::number(nozzle) + " T0"));
    QVERIFY(sent.contains("M140 S" + QByteArray::number(b.build()->getHeatPlateTemp())));
    bool sound = false;
    // Other programs may have been run as well, so the whole record is searched for the player
    // with the preheat sound.
    for (const QStringList &c : b.fx.root().runnerCommands())
        sound = sound || (c.value(0) == "mplayer" && c.join(' ').contains("/soundFile/preheat.wav"));
    QVERIFY(sound);
    QVERIFY(b.host->preheatPage().isAutoOffRunning());
    // The test sends the signal itself in place of a starting print; the auto-off must have ended
    // by the time the call returns.
    emit b.build()->sig_coordinate();
    QVERIFY(!b.host->preheatPage().isAutoOffRunning());
    QVERIFY(b.pressMain("m_btnClose"));
    QCOMPARE(b.host->mainView()->scene(), b.host->toolPage().scene());
}

// The preheat page tells the web console which heaters it switched on; its
// back switches them off, and the console's home message shows no heating.
void TestCalibration::preheatBackClearsConsoleHeating()
{
    Bench b({{"hotkeyfirst", "0"}, {"hotkeysecond", "1"}, {"webUserID", kConsoleUser},
             {"webPassword", kConsolePassword}, {"isFirstLoginWeb", "no"}});
    QVERIFY(b.start());
    ConsoleClient browser(b.host->webConsole()->port());
    QVERIFY(browser.login(kConsoleUser, kConsolePassword));
    // Asks the console anew at each call. A reply that is no JSON or lacks the key gives -1, which
    // matches neither 1 nor 0, so a missing value cannot pass as heating off.
    const auto heating = [&](const char *key) {
        return QJsonDocument::fromJson(browser.post(QStringLiteral("/getHomeMessage")).body).object().value(
            QLatin1String(key)).toInt(-1);
    };
    emit b.host->toolPage().sig_preheat();
    QCOMPARE(b.host->mainView()->scene(), b.host->preheatPage().scene());
    QCOMPARE(heating("PreheatNozzle"), 1);
    QCOMPARE(heating("PreheatBed"), 1);
    QVERIFY(b.pressMain("m_btnClose"));
    QCOMPARE(b.host->mainView()->scene(), b.host->toolPage().scene());
    // Both values were 1 before the back button, so 0 here shows that the page cleared them and
    // not that they were never set.
    QCOMPARE(heating("PreheatNozzle"), 0);
    QCOMPARE(heating("PreheatBed"), 0);
}

// Supplies main() and runs the private slots in their declared order. The class has its Q_OBJECT
// in a source file, so the generated moc code is included below it.
QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
