// A board that stops answering while the user works the panel's own tools on
// the simulated printer: the jog page, levelling (its start and its motion
// polls), the nozzle homing of the calibrate page, the settings' lights and
// fan, the build page's heat and its off. The panel keeps answering (its GUI
// thread never waits on the board), the flows end by their own bounds, and
// once the board answers again the commands and the heater offs reach it.
#include "GuiStall.h"
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

using guistall::kStallBoundMs;
using guistall::kTapBoundMs;
using guistall::StallMeter;
using guistall::tapLatency;

constexpr int kWaitMs = 60000;
// How long the board stays silent, on the wall clock: well past the link's
// every try of one command (three of two seconds under the time scale), so
// a command of the flow gets no reply at all.
constexpr int kSilenceMs = 9000;
// The build page's heat goes out first (two commands, each tried in full):
// the silence lasts until the off after them has been tried too.
constexpr int kSilenceForOffsMs = 18000;

const QByteArray kArmLowered = "M141 T125";
const QByteArray kToP1 = "G1 X-65 Y-37.5 F2000";
const QList<QByteArray> kReturnHome = {"M112", "G91", "G1 Z2 F600", "M142 T40", "G4 S1",
                                       "G162 Z F600", "G162 X Y F2000", "M18"};

// The flows of the table.
enum Flow { Jog, LevelStart, LevelPoll, Calibrate, Settings, BuildHeat };

// Whether `wanted` is among `lines` in its order (other lines between).
bool inOrder(const QList<QByteArray> &lines, const QList<QByteArray> &wanted, QByteArray *missing)
{
    int at = 0;
    for (const QByteArray &w : wanted) {
        while (at < lines.size() && lines.at(at) != w)
            ++at;
        if (at == lines.size()) {
            *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        return host && HostFixture::laneDone(host);
    }
    QList<QByteArray> lines() { return fx.sim().receivedLines(); }
    bool has(const QByteArray &line) const { return fx.commands().contains(line); }
    bool waitFor(const std::function<bool()> &what) { return QTest::qWaitFor(what, kWaitMs); }
    // Levelling has ended on the page it returns to.
    bool levelEnded()
    {
        QGraphicsScene *shown = host->mainView()->scene();
        return host->mainView()->isVisible() && !host->warnView()->isVisible()
               && (shown == host->toolPage().scene() || shown == host->homePage().scene());
    }
    bool dialogSays(TextQStringTipManage tip) const
    {
        return host->warnView()->isVisible()
               && PanelView::dialogTexts(host->warnView()).contains(g_TipTextManager[tip].toUpper());
    }
};

}  // namespace

class TestSilentBoardTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toolFlowOnASilentBoard_data();
    void toolFlowOnASilentBoard();
};

void TestSilentBoardTools::initTestCase()
{
    guistall::keepRootsInMemory();
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestSilentBoardTools::toolFlowOnASilentBoard_data()
{
    QTest::addColumn<int>("flow");
    // The one request the board leaves unanswered (empty: every one).
    QTest::addColumn<QByteArray>("silentOn");
    QTest::addColumn<int>("silenceMs");
    // What the flow sends while the board is silent to one request, as the
    // board receives it. (A command that is not owed, sent while the board
    // answers nothing, may well be lost on the way, as on the printer.)
    QTest::addColumn<QList<QByteArray>>("sent");
    // The user takes the same step again once the board answers.
    QTest::addColumn<bool>("again");
    // What must reach the board once it answers again.
    QTest::addColumn<QList<QByteArray>>("afterwards");

    QTest::newRow("jog taps") << int(Jog) << QByteArray() << kSilenceMs << QList<QByteArray>{} << true
                              << QList<QByteArray>{"G161 Z F600", "M112", "G161 X F2000", "M112"};
    // The switch's question before the run gets no reply: the dialog says
    // the switch cannot be trusted, and its cancel homes the head.
    QTest::newRow("levelling's start") << int(LevelStart) << QByteArray() << kSilenceMs << QList<QByteArray>{}
                                       << false << kReturnHome;
    // The head never reports rest at the first point: the run fails by its
    // bound while the board still does not answer, and goes back to its page.
    QTest::newRow("levelling's motion polls") << int(LevelPoll) << QByteArray("M121") << 0
                                              << (QList<QByteArray>{kToP1, "M121"} + kReturnHome) << false
                                              << QList<QByteArray>{};
    // The nozzle homing's poll for rest: the wait ends once the board answers.
    QTest::newRow("calibration's homing") << int(Calibrate) << QByteArray("M122") << kSilenceMs
                                          << QList<QByteArray>{"M112", "G162 Z F600", "G162 X Y F2000", "M122"}
                                          << false << QList<QByteArray>{"M122", "M18"};
    QTest::newRow("settings' lights and fan") << int(Settings) << QByteArray() << kSilenceMs << QList<QByteArray>{}
                                              << true << QList<QByteArray>{"M900 L0 T3", "M900 L1 T4", "M150 R60"};
    // The heater offs are owed: they reach the board once it answers.
    QTest::newRow("build page's heat and off") << int(BuildHeat) << QByteArray() << kSilenceForOffsMs
                                               << QList<QByteArray>{} << false
                                               << QList<QByteArray>{"M104 S0 T0", "M140 S0"};
}

void TestSilentBoardTools::toolFlowOnASilentBoard()
{
    QFETCH(int, flow);
    QFETCH(QByteArray, silentOn);
    QFETCH(int, silenceMs);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(bool, again);
    QFETCH(QList<QByteArray>, afterwards);
    Bench b;
    QVERIFY(b.start());
    ViewBase *main = b.host->mainView();
    SerialObject *link = b.host->buildManager()->serialObj();

    // Into the flow while the board answers.
    switch (Flow(flow)) {
    case Jog:
        emit b.host->homePage().sig_jog();
        QCOMPARE(main->scene(), b.host->jogPage().scene());
        break;
    case LevelStart:
    case LevelPoll:
        emit b.host->homePage().sig_level();
        QCOMPARE(main->scene(), b.host->levelCheckArmPage().scene());
        QVERIFY(b.waitFor([&] { return b.has(kArmLowered); }));
        // The head has come to the check-arm position before the user goes
        // on: the board has room, so the next command goes straight out.
        QVERIFY(b.waitFor([&] { return b.fx.sim().queued() == 0; }));
        break;
    case Calibrate:
        emit b.host->homePage().sig_calibrate();
        QCOMPARE(main->scene(), b.host->calibratePage().scene());
        break;
    case Settings:
    case BuildHeat:
        break;
    }
    QVERIFY(HostFixture::laneDone(b.host));
    const int mark = b.lines().size();
    b.fx.sim().setReplyFaultOn(silentOn);
    StallMeter meter;
    QElapsedTimer silentFor;

    // The user's steps, with the board silent (to one request, or to all).
    const auto repeatable = [&] {
        if (Flow(flow) == Jog)
            return PanelView::pressOrWarn(main, "m_z_rise") && PanelView::pressOrWarn(main, "m_x_left");
        emit b.host->brightnessPage().sig_sendLevel(3, 4);
        emit b.host->debugPage().sig_debugSendLevel(60);
        return true;
    };
    switch (Flow(flow)) {
    case Jog:
    case Settings:
        b.fx.sim().setReplyFault(ControllerSim::Silence);
        silentFor.start();
        QVERIFY(repeatable());
        break;
    case LevelStart:
        b.fx.sim().setReplyFault(ControllerSim::Silence);
        silentFor.start();
        QVERIFY(PanelView::pressOrWarn(main, "m_bnt_done"));
        break;
    case LevelPoll:
        QVERIFY(PanelView::pressOrWarn(main, "m_bnt_done"));
        // Silent to the poll from the way to the first point on.
        QVERIFY(b.waitFor([&] { return b.has(kToP1); }));
        b.fx.sim().setReplyFault(ControllerSim::Silence);
        silentFor.start();
        break;
    case Calibrate:
        b.fx.sim().setReplyFault(ControllerSim::Silence);
        silentFor.start();
        emit b.host->calibratePage().sig_btnCalibrate();
        break;
    case BuildHeat:
        b.fx.sim().setReplyFault(ControllerSim::Silence);
        silentFor.start();
        emit b.host->homePage().bntBuild()->released();
        emit b.host->buildManager()->backToHome();
        QCOMPARE(main->scene(), b.host->homePage().scene());
        break;
    }
    // A tap is taken at once, whatever the board does.
    const qint64 latency = tapLatency(main);
    QVERIFY2(latency >= 0 && latency < kTapBoundMs, qPrintable(QString::number(latency)));

    if (Flow(flow) == LevelPoll) {
        // The run ends by its own bound, the board still silent.
        QVERIFY(QTest::qWaitFor([&] { return b.levelEnded(); }, 120000));
    } else {
        QVERIFY(QTest::qWaitFor([&] { return silentFor.elapsed() >= silenceMs; }, silenceMs + 120000));
    }
    const qint64 longest = meter.longest();
    const int answersAgainAt = b.lines().size();
    b.fx.sim().setReplyFault(ControllerSim::NoReplyFault);
    b.fx.sim().setReplyFaultOn({});
    qInfo("%s", qPrintable(meter.report()));
    QVERIFY2(longest < kStallBoundMs, qPrintable(meter.report()));

    // The board answers again.
    if (Flow(flow) == LevelStart) {
        QTRY_VERIFY_WITH_TIMEOUT(b.dialogSays(TIP_STEERISBAD_BACKG), kWaitMs);
        QVERIFY(PanelView::pressOrWarn(b.host->warnView(), "m_levelCancel"));
        QVERIFY(b.waitFor([&] { return b.levelEnded(); }));
    }
    QByteArray missing;
    QTRY_VERIFY2_WITH_TIMEOUT(inOrder(b.lines().mid(mark), sent, &missing), missing.constData(), 120000);
    int from = answersAgainAt;
    if (again) {
        // What the lane still held from the silence is worked off first.
        QVERIFY(HostFixture::laneDone(b.host, 120000));
        from = b.lines().size();
        QVERIFY(repeatable());
    }
    QTRY_VERIFY2_WITH_TIMEOUT(inOrder(b.lines().mid(from), afterwards, &missing), missing.constData(), 120000);
    QVERIFY(HostFixture::laneDone(b.host, 120000));
    QVERIFY(!link->laneOwes());
    if (Flow(flow) == BuildHeat)
        QVERIFY(!link->heatersMayBeOn());
}

QTEST_MAIN(TestSilentBoardTools)
#include "tst_silentboardtools.moc"
