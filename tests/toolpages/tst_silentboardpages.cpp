// The tool and settings pages with a board that stops answering, on the whole
// controller over the simulated printer: the panel keeps answering while the
// pages send (their GUI thread never waits on the board), and once the board
// answers again their commands and heater, fan and light offs reach it, in
// the order given, so a heat followed by an off ends off.
#include "GuiStall.h"
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/SettingsPage/AdjustLevelSwitchAngle.h"
#include "classParts/SettingsPage/ServiceToolsPage.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/FilamentPreparePage.h"
#include "classParts/ToolPage/PreheatPage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "classParts/SettingsPage/SettingPage.h"
#include "localDevice/WebServer.h"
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
// How long the board stays silent, on the wall clock: longer than the link's
// tries of one command (three of at least two seconds), so the pages' first
// commands get no reply at all and the offs after them are still owed when
// the board answers again.
constexpr int kSilenceMs = 10000;

// What a row does on the panel while the board is silent.
enum class Flow { Preheat, FilamentChange, SwitchAngle, ServiceTools, RemoteHeat };

// The page's buttons become pressable once the head rests (the wizard's
// screen lock); a disabled or hidden one is not pressed.
bool pressWhenReady(ViewBase *view, const char *name)
{
    const bool ready = QTest::qWaitFor([&] {
        auto *b = qobject_cast<ButtonBase *>(PanelView::findButton(view, QLatin1String(name)));
        return b && b->isVisible() && b->isEnabled() && static_cast<QGraphicsItem *>(b)->isEnabled();
    }, kWaitMs);
    return ready && PanelView::pressOrWarn(view, QLatin1String(name));
}

// Whether `wanted` are among `lines` in their order (other lines between).
bool inOrder(const QList<QByteArray> &lines, const QList<QByteArray> &wanted, QByteArray *missing)
{
    int at = 0;
    for (const QByteArray &w : wanted) {
        at = lines.indexOf(w, at);
        if (at < 0) {
            *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

// Whether the lines of `sent` the board took in came in the order they were
// sent: a command tried again after a lost reply counts once. A command that
// is not owed may be given up while the board is silent (the board then
// never sees it); none may come out of its turn.
bool keptOrder(const QList<QByteArray> &lines, const QList<QByteArray> &sent, QByteArray *outOfTurn)
{
    QList<QByteArray> taken;
    for (const QByteArray &line : lines)
        if (sent.contains(line) && (taken.isEmpty() || taken.last() != line))
            taken << line;
    int at = 0;
    for (const QByteArray &line : qAsConst(taken)) {
        at = sent.indexOf(line, at);
        if (at < 0) {
            *outOfTurn = line;
            return false;
        }
        ++at;
    }
    return true;
}

QByteArray codeOf(const QByteArray &line)
{
    return line.split(' ').value(0);
}

// The last line of the off's code (the last "M104" for "M104 S0 T0"): the
// board ends with the off only when no command of its code followed it.
QByteArray lastOfCode(const QList<QByteArray> &lines, const QByteArray &off)
{
    for (int i = lines.size() - 1; i >= 0; --i)
        if (codeOf(lines.at(i)) == codeOf(off))
            return lines.at(i);
    return QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Flow)

class TestSilentBoardPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesOnASilentBoard_data();
    void pagesOnASilentBoard();
};

void TestSilentBoardPages::initTestCase()
{
    guistall::keepRootsInMemory();
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestSilentBoardPages::pagesOnASilentBoard_data()
{
    QTest::addColumn<Flow>("flow");
    // What the page sends while the board is silent, in order.
    QTest::addColumn<QList<QByteArray>>("sent");
    // The offs among them: owed while the board is silent, taken by it once
    // it answers again, and each the last of its code.
    QTest::addColumn<QList<QByteArray>>("offs");
    QTest::newRow("preheat on and off")
        << Flow::Preheat << QList<QByteArray>{"M104 S220 T0", "M140 S60", "M104 S0 T0", "M140 S0"}
        << QList<QByteArray>{"M104 S0 T0", "M140 S0"};
    QTest::newRow("filament change: heat, feed, unload")
        << Flow::FilamentChange
        << QList<QByteArray>{"M104 S230 T0", "G92 E0", "G1 E100 F150", "M112", "G92 E0", "G1 E100 F150", "M112",
                             "M104 S0 T0", "G4 S1", "G162 Y F2000", "M104 S0 T0", "M18"}
        << QList<QByteArray>{"M104 S0 T0"};
    QTest::newRow("switch angle: moves and motion wait")
        << Flow::SwitchAngle
        << QList<QByteArray>{"M112", "M104 S0 T0", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G90", "G162 Z F600",
                             "G162 X Y F2000", "G4 S1", "M142 T40", "G92 X138.5 Y79.5 Z150", "G1 X10 F2000"}
        << QList<QByteArray>{"M104 S0 T0"};
    QTest::newRow("service tools: exhaust fan")
        << Flow::ServiceTools << QList<QByteArray>{"M150 R100", "M150 R0", "M150 R0"}
        << QList<QByteArray>{"M150 R0"};
    QTest::newRow("remote heat from the web server")
        << Flow::RemoteHeat << QList<QByteArray>{"M104 S230 T0", "M104 S230 T0", "M104 S0 T0", "M104 S0 T0"}
        << QList<QByteArray>{"M104 S0 T0"};
}

// The page is opened with the board answering; then the board falls silent
// and the user works the page. The GUI thread never stands still for the
// board, a tap is taken meanwhile, and once the board answers again the
// offs reach it and nothing is left owed.
void TestSilentBoardPages::pagesOnASilentBoard()
{
    QFETCH(Flow, flow);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QList<QByteArray>, offs);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    ViewBase *view = host->mainView();
    SerialObject *link = host->buildManager()->serialObj();

    // Opened while the board answers.
    switch (flow) {
    case Flow::Preheat:
        host->slot_toPreHeatPage();
        host->preheatPage().setHeatTemp(220, 60, 0);
        break;
    case Flow::FilamentChange:
        emit host->toolPage().sig_filament();
        QVERIFY(PanelView::pressOrWarn(view, "m_btn_changeFilament"));
        QCOMPARE(host->filamentPage().currentStep(), int(FilamentPage::Instructions));
        // The head's way to the change position ends with "G92 E0"; the
        // step's buttons come on once it rests.
        QTRY_VERIFY_WITH_TIMEOUT(fx.commands().contains("G92 E0"), kWaitMs);
        QVERIFY(QTest::qWaitFor([&] {
            auto *next = qobject_cast<ButtonBase *>(PanelView::findButton(view, "m_bnt_goNext"));
            return next && next->isEnabled();
        }, kWaitMs));
        break;
    case Flow::ServiceTools:
        emit host->settingPage().sig_clickSerciveBtn();
        QCOMPARE(view->scene(), host->serviceToolsPage().scene());
        break;
    case Flow::SwitchAngle:
    case Flow::RemoteHeat:
        break;
    }
    QVERIFY(HostFixture::laneDone(host));

    StallMeter meter;
    const int silentFrom = fx.sim().receivedLines().size();
    fx.sim().setReplyFault(ControllerSim::Silence);
    QElapsedTimer silentFor;
    silentFor.start();
    switch (flow) {
    case Flow::Preheat:
        for (const char *key : {"m_extruderIcon", "m_plateIcon", "m_extruderIcon", "m_plateIcon"})
            QVERIFY(PanelView::pressOrWarn(view, key));
        QVERIFY(!host->preheatPage().isNozzleHeating());
        QVERIFY(!host->preheatPage().isPlateHeating());
        break;
    case Flow::FilamentChange: {
        FilamentPage &wizard = host->filamentPage();
        QVERIFY(pressWhenReady(view, "m_bnt_goNext"));
        QCOMPARE(wizard.currentStep(), int(FilamentPage::PreHeat));
        wizard.getTemperature(230, 60, 25);
        QCOMPARE(wizard.currentStep(), int(FilamentPage::Feed));
        QVERIFY(pressWhenReady(view, "m_bnt_goNext"));
        QCOMPARE(wizard.currentStep(), int(FilamentPage::PressDone));
        QVERIFY(pressWhenReady(view, "m_btnClose"));
        QCOMPARE(view->scene(), host->homePage().scene());
        break;
    }
    case Flow::SwitchAngle:
        emit host->serviceToolsPage().sig_clickLeveling();
        QCOMPARE(view->scene(), host->levelSwitchPage().scene());
        QVERIFY(PanelView::pressOrWarn(view, "m_upIncrease"));
        break;
    case Flow::ServiceTools:
        QVERIFY(PanelView::pressOrWarn(view, "m_btn_exhaustFan"));
        QVERIFY(PanelView::pressOrWarn(view, "m_btn_exhaustFan"));
        QVERIFY(PanelView::pressOrWarn(view, "m_bnt_back"));
        QCOMPARE(view->scene(), host->settingPage().scene());
        break;
    case Flow::RemoteHeat:
        emit host->localApi()->sig_cmdNozzleHeat();
        QCOMPARE(view->scene(), host->preheatPage().scene());
        emit host->localApi()->sig_cmdStopNozzleHeat();
        QCOMPARE(view->scene(), host->homePage().scene());
        break;
    }
    const qint64 latency = tapLatency(view);
    QVERIFY2(latency >= 0 && latency < kTapBoundMs, qPrintable(QString::number(latency)));
    QVERIFY(QTest::qWaitFor([&] { return silentFor.elapsed() >= kSilenceMs; }, kSilenceMs + 120000));
    const bool owed = link->laneOwes();
    const qint64 longest = meter.longest();
    const int answersAgainAt = fx.sim().receivedLines().size();
    fx.sim().setReplyFault(ControllerSim::NoReplyFault);
    qInfo("%s", qPrintable(meter.report()));
    QVERIFY2(longest < kStallBoundMs, qPrintable(meter.report()));
    // The offs waited for the board: none had been taken while it was silent.
    QVERIFY(owed);

    QTRY_VERIFY_WITH_TIMEOUT(!link->laneOwes(), kWaitMs);
    QVERIFY(HostFixture::laneDone(host));
    const QList<QByteArray> since = fx.sim().receivedLines().mid(silentFrom);
    QByteArray missing;
    QVERIFY2(keptOrder(since, sent, &missing), missing.constData());
    // What the lane still held when the board answered again reaches it
    // (the page's last command among it), and so do the offs.
    const QList<QByteArray> afterSilence = fx.sim().receivedLines().mid(answersAgainAt);
    QVERIFY2(inOrder(afterSilence, {sent.last()}, &missing), missing.constData());
    QVERIFY2(inOrder(afterSilence, offs, &missing), missing.constData());
    for (const QByteArray &off : offs)
        QCOMPARE(lastOfCode(since, off), off);
    QVERIFY(!link->heatersMayBeOn());
    if (flow == Flow::SwitchAngle) {
        // The motion wait ends once the board answers: the test key comes on.
        QTRY_VERIFY_WITH_TIMEOUT(PanelView::findButton(view, "m_btnTest")
                                     && PanelView::findButton(view, "m_btnTest")->isEnabled(),
                                 kWaitMs);
    }
}

QTEST_MAIN(TestSilentBoardPages)
#include "tst_silentboardpages.moc"
