// The levelling procedure on the simulated printer, played as the user plays
// it: the check-arm page, the switch measured at both points, the knob page
// while a side is off, the endings (completed, failed, cancelled) and what
// the controller receives on each road.
#include "HostFixture.h"
#include "PanelView.h"
#include "RunningSim.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classParts/BuildWorks/BuildPreparePage.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;

const QByteArray kArmLowered = "M141 T125";
const QByteArray kToP1 = "G1 X-65 Y-37.5 F2000";
const QByteArray kToP2 = "G1 X85 Y-37.5 F2000";
const QList<QByteArray> kReturnHome = {"M112", "G91", "G1 Z2 F600", "M142 T40", "G4 S1",
                                       "G162 Z F600", "G162 X Y F2000", "M18"};

bool isMove(const QByteArray &line)
{
    for (const char *code : {"G0 ", "G1 ", "G161", "G162", "G92", "M141"})
        if (line.startsWith(code))
            return true;
    return false;
}

// The index just past the first return-home sequence at or after `from`, -1 when none.
int afterReturnHome(const QList<QByteArray> &lines, int from)
{
    for (int i = from; i + kReturnHome.size() <= lines.size(); ++i)
        if (lines.mid(i, kReturnHome.size()) == kReturnHome)
            return i + kReturnHome.size();
    return -1;
}

struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;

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
    QList<QByteArray> lines() const { return fx.commands(); }
    int count(const QByteArray &line) const { return lines().count(line); }
    bool pressMain(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    bool pressDialog(const QString &name) { return PanelView::pressOrWarn(host->warnView(), name); }
    QStringList dialog() const { return PanelView::dialogTexts(host->warnView()); }
    bool dialogSays(TextQStringTipManage tip) const
    {
        return host->warnView()->isVisible() && dialog().contains(g_TipTextManager[tip].toUpper());
    }
    // Opens levelling as the home page's key does, waits for the arm to be
    // lowered and presses the check-arm page's done.
    bool startRun()
    {
        emit host->homePage().sig_level();
        if (host->mainView()->scene() != host->levelCheckArmPage().scene())
            return false;
        if (!QTest::qWaitFor([this] { return count(kArmLowered) > 0; }, kWaitMs))
            return false;
        return pressMain("m_bnt_done");
    }
    bool waitFor(const std::function<bool()> &what) { return QTest::qWaitFor(what, kWaitMs); }
    // The run has ended on the page levelling returns to.
    bool ended(QGraphicsScene *page)
    {
        return waitFor([=] { return host->mainView()->scene() == page && host->mainView()->isVisible()
                                    && !host->warnView()->isVisible(); });
    }
    // Playing the user at the printer: one knob step on the running board.
    bool turnKnob(const char *side, const char *way)
    {
        return RunningSim::tool({"knob", fx.root().root(), side, way});
    }
    bool soundPlayed(const QString &file) const
    {
        for (const QStringList &c : fx.root().runnerCommands())
            if (c.value(0) == "mplayer" && c.join(' ').contains(file))
                return true;
        return false;
    }
};

}  // namespace

class TestLevelling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void levelPlatformCompletes_data();
    void levelPlatformCompletes();
    void leftTooHighThenKnobTurned();
    void rightTooLowBackMeasuresLeftAgain();
    void busyScreenWhenTheArmComesDue();
    void switchNeverTriggers();
    void zNeverAtMeasuringHeight();
    void switchTriggeredBeforeContact();
    void remoteJobWaitsForTheRun();
    void cancelLeavesNoMove_data();
    void cancelLeavesNoMove();
    void controllerNeverIdleEndsTheRun_data();
    void controllerNeverIdleEndsTheRun();
};

void TestLevelling::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestLevelling::levelPlatformCompletes_data()
{
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<bool>("endsAtHome");
    QTest::newRow("level is a hot key") << "0" << "1" << true;
    QTest::newRow("level in the tools menu") << "4" << "5" << false;
}

void TestLevelling::levelPlatformCompletes()
{
    QFETCH(QString, firstKey);
    QFETCH(QString, secondKey);
    QFETCH(bool, endsAtHome);
    Bench b({{"hotkeyfirst", firstKey}, {"hotkeysecond", secondKey}});
    QVERIFY(b.start());
    QVERIFY(b.startRun());
    QCOMPARE(b.host->warnView()->scene(), b.host->levelWaitDialog()->scene());
    QVERIFY(b.dialogSays(TIP_LEVEL_BACKG_VERPLAT));

    QVERIFY(b.waitFor([&] { return b.host->warnView()->scene() == b.host->levelCompleteDialog()->scene(); }));
    QVERIFY(b.dialogSays(TIP_LEVEL_BACKG_COMPLETED));
    QGraphicsScene *page = endsAtHome ? b.host->homePage().scene() : b.host->toolPage().scene();
    QVERIFY(b.ended(page));

    const QList<QByteArray> got = b.lines();
    const int contact = got.indexOf("G161 Z F600");
    const int p1 = got.indexOf(kToP1);
    const int p2 = got.indexOf(kToP2);
    const int stored = got.indexOf("M906");
    QVERIFY(contact > got.indexOf(kArmLowered));
    QVERIFY(p1 > contact);
    QVERIFY(p2 > p1);
    QVERIFY(stored > p2);
    QCOMPARE(got.count("M906"), 1);
    QCOMPARE(b.fx.sim().outputs().levelStores, 1);
    QVERIFY(afterReturnHome(got, stored) > 0);
    // Levelling is over: nothing more of it reaches the controller.
    for (const QByteArray &line : got.mid(afterReturnHome(got, stored)))
        QVERIFY2(!isMove(line), line.constData());
}

void TestLevelling::leftTooHighThenKnobTurned()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    QVERIFY(b.fx.sim().setPlatformSides(0.2, 0));
    QVERIFY(b.startRun());
    QVERIFY(b.waitFor([&] { return b.host->mainView()->scene() == b.host->levelPage().scene(); }));
    QVERIFY(!b.host->warnView()->isVisible());
    QCOMPARE(b.host->levelPage().pictureName(), QStringLiteral(":/img/LevelPage/LeftLower.bmp"));
    QVERIFY(!b.host->levelPage().isRightSide());
    QVERIFY(!b.lines().contains(kToP2));

    // Turned right, the knob lowers the left side a step at a time; the page
    // tells when the switch lets go.
    QVERIFY(b.turnKnob("left", "lower"));
    QVERIFY(b.turnKnob("left", "lower"));
    QVERIFY(b.waitFor([&] { return b.host->levelPage().isVerifyShown(); }));
    QCOMPARE(b.host->levelPage().pictureName(), QStringLiteral(":/img/LevelPage/LeftVerify.bmp"));
    QVERIFY(b.soundPlayed("/soundFile/verify.wav"));

    const int mark = b.lines().size();
    QVERIFY(b.pressMain("m_bnt_accept"));
    QVERIFY(b.host->warnView()->isVisible());
    // The measurement's moves go out from the link's lane.
    QTRY_COMPARE_WITH_TIMEOUT(b.lines().mid(mark, 3), (QList<QByteArray>{"G4 S1", "G1 Z10 F600", "G1 Z0 F600"}),
                              kWaitMs);
    // P1 passes now, and P2 follows.
    QVERIFY(b.waitFor([&] { return b.lines().mid(mark).contains(kToP2); }));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QCOMPARE(b.fx.sim().outputs().levelStores, 1);
}

void TestLevelling::rightTooLowBackMeasuresLeftAgain()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    QVERIFY(b.fx.sim().setPlatformSides(0, -0.2));
    QVERIFY(b.startRun());
    QVERIFY(b.waitFor([&] { return b.host->mainView()->scene() == b.host->levelPage().scene(); }));
    QCOMPARE(b.host->levelPage().pictureName(), QStringLiteral(":/img/LevelPage/RightRaise.bmp"));
    QVERIFY(b.host->levelPage().isRightSide());
    QCOMPARE(b.host->levelStage(), 2);

    const int mark = b.lines().size();
    // The knob page has no back button; the procedure's back step is reached
    // through the page's signal.
    emit b.host->levelPage().sig_back();
    QCOMPARE(b.host->levelStage(), 1);
    // The way back to P1 runs on the link's own thread.
    QVERIFY(b.waitFor([&] { return b.lines().mid(mark).contains(kToP1); }));
    QVERIFY(b.host->warnView()->isVisible());
    // P1 passes again and P2 is measured again: still too low.
    QVERIFY(b.waitFor([&] { return b.lines().mid(mark).contains(kToP2); }));
    QVERIFY(b.waitFor([&] { return b.host->mainView()->scene() == b.host->levelPage().scene()
                                   && b.host->mainView()->isVisible(); }));
    QVERIFY(b.pressMain("m_btnClose"));
    QVERIFY(b.ended(b.host->toolPage().scene()));
}

// The head is sent on to P2 before the run arms its Z reading, and the board
// reports where its queued moves end: P2's first reading is near zero before
// the arm. The screen's thread, busy while a later reading comes in and the
// arm comes due, takes that reading before the arm's timer; P2 is still measured.
void TestLevelling::busyScreenWhenTheArmComesDue()
{
    // Slow enough that P2's first reading surely comes before its arm.
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}}, QStringLiteral("0.2"));
    QVERIFY(b.start());
    QVERIFY(b.startRun());
    SerialObject *link = b.host->buildManager()->serialObj();
    QVERIFY(b.waitFor([&] { return b.lines().contains(kToP2); }));
    QElapsedTimer sinceP2;
    sinceP2.start();
    // A reading has been dealt with: dropped before the arm, or taken.
    QVERIFY(b.waitFor([&] { return !link->isLevelZPolling(); }));

    // Held busy, without its events, until the arm is due and the board has
    // been asked again (or it is clear that nobody asks).
    const auto asked = [&] { return b.fx.sim().receivedLines().count("M114"); };
    const int before = asked();
    QElapsedTimer held;
    held.start();
    while (sinceP2.elapsed() < DeviceRoot::scaledMs(2000) || (asked() == before && held.elapsed() < 2000))
        QThread::msleep(5);

    QVERIFY(b.waitFor([&] { return b.host->warnView()->scene() == b.host->levelCompleteDialog()->scene(); }));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QCOMPARE(b.fx.sim().outputs().levelStores, 1);
}

void TestLevelling::switchNeverTriggers()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    b.fx.sim().setProbeFault(MachineModel::ProbeNever);
    QVERIFY(b.startRun());
    QVERIFY(b.waitFor([&] { return b.dialogSays(TIP_LEVEL_FAILD); }));
    QVERIFY(b.waitFor([&] { return afterReturnHome(b.lines(), b.lines().indexOf("G161 Z F600")) > 0; }));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QVERIFY(!b.lines().contains(kToP1));
    QCOMPARE(b.fx.sim().outputs().levelStores, 0);
}

// The board never reports the head near the measuring height (an axis that
// does not get there): the measurement gives up after its bound, and the
// levelling fails with its error box and sends the head home.
void TestLevelling::zNeverAtMeasuringHeight()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    b.fx.sim().setReplyOverride("M114", "ok X:-65.000 Y:-37.500 Z:5.000 A:0.000");
    QVERIFY(b.startRun());
    QVERIFY(b.waitFor([&] { return b.lines().contains(kToP1); }));
    QVERIFY(b.waitFor([&] { return b.dialogSays(TIP_LEVEL_FAILD); }));
    QVERIFY(b.waitFor([&] { return afterReturnHome(b.lines(), b.lines().indexOf(kToP1)) > 0; }));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QVERIFY(!b.host->buildManager()->serialObj()->isLevelEnabled());
    QCOMPARE(b.fx.sim().outputs().levelStores, 0);
}

void TestLevelling::switchTriggeredBeforeContact()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    b.fx.sim().setProbeFault(MachineModel::ProbeAlways);
    QVERIFY(b.startRun());
    // The switch's answer comes from the link's lane.
    QVERIFY(b.waitFor([&] { return b.dialogSays(TIP_STEERISBAD_BACKG); }));
    QTest::qWait(300);  // an absence: the first contact would follow at once
    QVERIFY(!b.lines().contains("G161 Z F600"));
    QVERIFY(b.pressDialog("m_levelCancel"));
    QVERIFY(b.dialogSays(TIP_WATING));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QVERIFY(!b.lines().contains("G161 Z F600"));
}

// A job sent from the host computer while levelling runs waits for the run's
// end, here the end path of a switch that never triggered, held up while the
// head does not come to rest so that the upload lands inside the run.
void TestLevelling::remoteJobWaitsForTheRun()
{
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}}, QStringLiteral("0.2"));
    QVERIFY(b.fx.isValid());
    QVERIFY(b.fx.startGadget());
    QVERIFY(b.start());
    QSignalSpy builds(b.host->buildManager()->preparePage().bntBuildPro(), &ButtonBase::released);
    b.fx.sim().setProbeFault(MachineModel::ProbeNever);
    b.fx.sim().setReplyOverride("M122", "ok T");
    QVERIFY(b.startRun());

    QTemporaryDir samples;
    QCOMPARE(QProcess::execute("tar", {"-xJf", b.fx.root().host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C",
                                       samples.path()}),
             0);
    const QString job = samples.path() + "/source/calibration_cube.g3tolv";
    QProcess usbHost;
    usbHost.start(DeviceRootFixture::simProgram(),
                  {"usbhost", b.fx.root().root(), "--wait", "5000", "upload " + job + " cube.g3tolv"});
    QVERIFY(usbHost.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(usbHost.state() == QProcess::NotRunning, kWaitMs);
    QCOMPARE(usbHost.exitCode(), 0);
    QVERIFY(b.host->warnView()->isVisible());          // the run still holds the screen
    QTest::qWait(DeviceRoot::scaledMs(3000));           // an absence: three of the job's one-second checks
    QCOMPARE(builds.count(), 0);

    b.fx.sim().setReplyOverride("M122", QByteArray());
    QVERIFY(b.ended(b.host->toolPage().scene()));
    QTRY_COMPARE_WITH_TIMEOUT(builds.count(), 1, kWaitMs);
}

void TestLevelling::cancelLeavesNoMove_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("during a switch check") << "switch";
    QTest::newRow("on the way to P2") << "p2";
}

// After a cancel the head goes home and nothing of the run follows, not even
// what the link reported just before the cancel and reaches the controller
// after it.
void TestLevelling::cancelLeavesNoMove()
{
    QFETCH(QString, when);
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    QVERIFY(b.startRun());
    if (when == "switch") {
        // P1's first measurement at Z 0: the switch is polled.
        QVERIFY(b.waitFor([&] {
            const QList<QByteArray> all = b.fx.sim().receivedLines();
            const int at = all.lastIndexOf("G1 Z0 F600");
            return at > 0 && all.mid(at).contains("M116");
        }));
    } else {
        QVERIFY(b.waitFor([&] { return b.lines().contains(kToP2); }));
    }
    const int mark = b.lines().size();
    QVERIFY(b.pressDialog("m_levelCancel"));
    // Reports the link sent before it saw the cancel.
    SerialObject *link = b.host->buildManager()->serialObj();
    emit link->sig_checkTrigger(false);
    emit link->sig_checkTrigger(true);
    emit link->sig_autoCheckZ(0.0);
    QVERIFY(b.dialogSays(TIP_WATING));
    QVERIFY(b.ended(b.host->toolPage().scene()));
    const QList<QByteArray> got = b.lines();
    const int home = afterReturnHome(got, mark);
    QVERIFY(home > 0);
    for (const QByteArray &line : got.mid(home))
        QVERIFY2(!isMove(line), line.constData());
}

void TestLevelling::controllerNeverIdleEndsTheRun_data()
{
    QTest::addColumn<QByteArray>("after");    // the line after which the controller changes
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("never at rest after both points") << QByteArray("M906") << QByteArray("M122") << QByteArray("ok T");
    QTest::newRow("short replies while measuring") << kToP1 << QByteArray("M121") << QByteArray("ok");
}

// The head never reports rest, or the controller answers the motion query
// with too short a line: the bounded wait gives up, the run ends as failed
// and the tools page returns.
void TestLevelling::controllerNeverIdleEndsTheRun()
{
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, reply);
    Bench b({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}});
    QVERIFY(b.start());
    QVERIFY(b.startRun());
    QVERIFY(b.waitFor([&] { return b.lines().contains(after); }));
    b.fx.sim().setReplyOverride(query, reply);
    QVERIFY(b.waitFor([&] { return b.dialogSays(TIP_LEVEL_FAILD); }));
    QVERIFY(b.ended(b.host->toolPage().scene()));
}

QTEST_MAIN(TestLevelling)
#include "tst_levelling.moc"
