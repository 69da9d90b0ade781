// The change-filament wizard and the filament menu, pressed on a panel view:
// the steps each entry shows, the commands the wizard gives the simulated
// controller in their order, the heat-up that moves it on, the wait for the
// new spool's tag and the two ways it ends.
#include "DeviceRootFixture.h"
#include "GpioSim.h"
#include "HostFixture.h"
#include "LinkFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/FilamentPreparePage.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;

// The wizard on a panel view with a time scale that makes its one-second
// ticks short; with `link` it talks to the simulated controller.
struct Wizard {
    FilamentPage page;
    PanelView panel{page.scene()};
    QSignalSpy back{&page, &FilamentPage::back};
    QSignalSpy home{&page, &FilamentPage::backToHome};
    QSignalSpy readTag{&page, &FilamentPage::sig_filamentStartReadCard};
    QSignalSpy atRest{&page, &FilamentPage::sig_filamentCompleteNotMove};

    explicit Wizard(SerialObject *link = nullptr) { page.setSerialCtl(link); }

    void enter(int where, bool noFilament, bool firstStart = false)
    {
        page.setWhereNeedFilament(where);
        page.isFirstStartPrinter(firstStart);
        page.noFilament(noFilament);
        if (noFilament)
            page.slo_toPage2();
        else
            page.slo_toPage0();
    }
    bool isShown(const char *name)
    {
        QGraphicsObject *b = PanelView::findButton(&panel.view(), QLatin1String(name));
        return b && b->isVisible();
    }
    bool press(const char *name);
};

// Presses a button once the screen lock has let go of it: the wizard keeps
// its buttons switched off while the head still moves.
bool pressWhenReady(ViewBase *view, const char *name)
{
    const bool ready = QTest::qWaitFor([&] {
        auto *b = qobject_cast<ButtonBase *>(PanelView::findButton(view, QLatin1String(name)));
        return b && b->isVisible() && b->isEnabled() && static_cast<QGraphicsItem *>(b)->isEnabled();
    }, kWaitMs);
    if (!ready) {
        qWarning() << name << "never became pressable";
        return false;
    }
    QString why;
    if (!PanelView::press(view, QLatin1String(name), &why)) {
        qWarning() << why;
        return false;
    }
    return true;
}

// From the tools menu through a change's first steps to the one that asks
// for Done: the instructions, then the preheat, its temperature reached.
bool openAtPressDone(HostManager *host)
{
    emit host->toolPage().sig_filament();
    if (!PanelView::press(host->mainView(), "m_btn_changeFilament"))
        return false;
    FilamentPage &wizard = host->filamentPage();
    if (wizard.currentStep() != int(FilamentPage::Instructions) || !pressWhenReady(host->mainView(), "m_bnt_goNext")
        || wizard.currentStep() != int(FilamentPage::PreHeat))
        return false;
    wizard.getTemperature(230, 60, 25);
    return pressWhenReady(host->mainView(), "m_bnt_goNext") && wizard.currentStep() == int(FilamentPage::PressDone);
}

bool Wizard::press(const char *name)
{
    return pressWhenReady(&panel.view(), name);
}

QList<QByteArray> lines(std::initializer_list<const char *> list)
{
    QList<QByteArray> out;
    for (const char *s : list)
        out << QByteArray(s);
    return out;
}

}  // namespace

class TestFilamentWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void stepsOfEachEntry_data();
    void stepsOfEachEntry();
    void heatUpMovesOnAtTarget_data();
    void heatUpMovesOnAtTarget();
    void commandsInOrderOnTheController();
    void endsOfTheWizard_data();
    void endsOfTheWizard();
    void tagWaitGivesUpAfter35Ticks();
    void secondDoneAsksNoSecondRead();
    void headStillMovingHoldsTheEnd_data();
    void headStillMovingHoldsTheEnd();
    void enteredWhileTheLastLockChecks();
    void toolsMenuWithoutFilamentStartsAtPreHeat();
    void newSpoolsTagEndsTheWait();
    void closingTheTagWaitEndsIt();
    void closedAtOnceEndsWithTheNozzleOff();
    void menuRelaysItsButtons();
    void menuCaptionsByLanguage_data();
    void menuCaptionsByLanguage();
    void spanishStepCaptionInItsCarrier();
};

void TestFilamentWizard::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestFilamentWizard::stepsOfEachEntry_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("noFilament");
    QTest::addColumn<bool>("firstStart");
    // Icons of the instruction steps, then of feed and press done.
    QTest::addColumn<QStringList>("icons");
    QTest::addColumn<bool>("backOnFeed");
    QTest::newRow("tools, filament loaded") << 2 << false << false << QStringList{"3_1.png", "3_2.png", "3_3.png"}
                                           << true;
    QTest::newRow("tools, no filament") << 2 << true << false << QStringList{"2_1.png", "2_2.png"} << false;
    QTest::newRow("paused print") << 3 << false << false << QStringList{"3_1.png", "3_2.png", "3_3.png"} << true;
    QTest::newRow("paused print, no filament") << 3 << true << false << QStringList{"2_1.png", "2_2.png"} << false;
    QTest::newRow("first-start guide") << 1 << false << true
                                       << QStringList{"4_1.png", "4_2.png", "4_3.png", "4_4.png"} << true;
}

// Every entry walks its own steps with its own icons; Back is offered on the
// feed step only when there was filament to take out first.
void TestFilamentWizard::stepsOfEachEntry()
{
    QFETCH(int, where);
    QFETCH(bool, noFilament);
    QFETCH(bool, firstStart);
    QFETCH(QStringList, icons);
    QFETCH(bool, backOnFeed);
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    QVERIFY(root.isValid());
    Wizard w;
    w.enter(where, noFilament, firstStart);

    QStringList seen;
    if (noFilament) {
        QCOMPARE(w.page.currentStep(), int(FilamentPage::PreHeat));
    } else {
        QCOMPARE(w.page.currentStep(), int(FilamentPage::Instructions));
        seen << w.page.stepIcon();
        if (firstStart) {
            QVERIFY(w.press("m_bnt_goNext"));
            QCOMPARE(w.page.currentStep(), int(FilamentPage::Instructions));
            seen << w.page.stepIcon();
            // Back on the second instruction returns to the first.
            QVERIFY(w.press("m_bnt_back"));
            QCOMPARE(w.page.stepIcon(), icons.first());
            QVERIFY(w.press("m_bnt_goNext"));
        }
        QVERIFY(w.press("m_bnt_goNext"));
        QCOMPARE(w.page.currentStep(), int(FilamentPage::PreHeat));
    }
    w.page.getTemperature(230, 60, 25);
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Feed));
    seen << w.page.stepIcon();
    QCOMPARE(w.isShown("m_bnt_back"), backOnFeed);
    QVERIFY(w.press("m_bnt_goNext"));
    QCOMPARE(w.page.currentStep(), int(FilamentPage::PressDone));
    seen << w.page.stepIcon();
    QVERIFY(w.isShown("m_bnt_back"));
    QVERIFY(w.isShown("m_bnt_done"));
    QVERIFY(!w.isShown("m_bnt_goNext"));
    QCOMPARE(seen, icons);
}

void TestFilamentWizard::heatUpMovesOnAtTarget_data()
{
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("187") << 187 << int(FilamentPage::PreHeat) << QStringLiteral("187 / 230 °C");
    QTest::newRow("229") << 229 << int(FilamentPage::PreHeat) << QStringLiteral("229 / 230 °C");
    QTest::newRow("230") << 230 << int(FilamentPage::Feed) << QStringLiteral("230 / 230 °C");
    QTest::newRow("245") << 245 << int(FilamentPage::Feed) << QStringLiteral("245 / 230 °C");
}

// Only 230 °C or more leaves pre-heat; reports on any other step are ignored.
void TestFilamentWizard::heatUpMovesOnAtTarget()
{
    QFETCH(int, nozzle);
    QFETCH(int, step);
    QFETCH(QString, text);
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    Wizard w;
    w.enter(2, true);
    w.page.getTemperature(nozzle, 60, 25);
    QCOMPARE(w.page.currentStep(), step);
    QCOMPARE(w.page.temperatureText(), text);

    // A report on the feed or press-done step neither moves nor redraws.
    if (w.page.currentStep() == FilamentPage::PreHeat)
        w.page.getTemperature(230, 60, 25);
    const QString shown = w.page.temperatureText();
    w.page.getTemperature(260, 60, 25);
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Feed));
    QVERIFY(w.press("m_bnt_goNext"));
    w.page.getTemperature(250, 60, 25);
    QCOMPARE(w.page.currentStep(), int(FilamentPage::PressDone));
    QCOMPARE(w.page.temperatureText(), shown);
}

// A whole change on the simulated controller, from the tools entry with
// filament loaded: what each step sends, in order.
void TestFilamentWizard::commandsInOrderOnTheController()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    Wizard w(fx.link());
    w.enter(2, false);
    QVERIFY(w.press("m_bnt_goNext"));
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M104 S230 T0"}));
    QCOMPARE(w.page.currentStep(), int(FilamentPage::PreHeat));
    w.page.getTemperature(230, 60, 25);
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M104 S230 T0", "G92 E0", "G1 E100 F150"}));

    // Back on feed stops the extruder; the instructions come again.
    QVERIFY(w.press("m_bnt_back"));
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received().mid(3), lines({"M112"}));
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Instructions));
    QVERIFY(fx.laneDone());
    fx.sim().clearReceived();
    QVERIFY(w.press("m_bnt_goNext"));
    w.page.getTemperature(231, 60, 25);
    QVERIFY(w.press("m_bnt_goNext"));
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M104 S230 T0", "G92 E0", "G1 E100 F150", "M112", "G92 E0", "G1 E100 F150"}));
    // Back on press done feeds again.
    QVERIFY(fx.laneDone());
    fx.sim().clearReceived();
    QVERIFY(w.press("m_bnt_back"));
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Feed));
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M112", "G92 E0", "G1 E100 F150"}));
    QVERIFY(w.press("m_bnt_goNext"));

    QVERIFY(fx.laneDone());
    fx.sim().clearReceived();
    QVERIFY(w.press("m_bnt_done"));
    QCOMPARE(w.readTag.count(), 1);
    QVERIFY(w.page.isWaitingForTag());
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M112"}));
    // The tag is read: the end comes within a tick.
    w.page.setIsDetectRfid(true);
    QVERIFY(w.back.wait(kWaitMs));
    QCOMPARE(w.home.count(), 0);
    QVERIFY(fx.laneDone());
    QCOMPARE(fx.received(), lines({"M112", "M112", "M104 S0 T0", "G4 S1", "G162 Y F2000", "M104 S0 T0"}));
    QVERIFY(!w.page.isWaitingForTag());
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Instructions));
    QVERIFY(w.atRest.count() || w.atRest.wait(kWaitMs));
}

void TestFilamentWizard::endsOfTheWizard_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("byClose");
    QTest::newRow("close on the instructions") << int(FilamentPage::Instructions) << true;
    QTest::newRow("close on pre-heat") << int(FilamentPage::PreHeat) << true;
    QTest::newRow("close on feed") << int(FilamentPage::Feed) << true;
    QTest::newRow("close on press done") << int(FilamentPage::PressDone) << true;
    QTest::newRow("done") << int(FilamentPage::PressDone) << false;
}

// The close icon ends with backToHome() from any step, every other end with
// back(); either way the page is ready for the next run and, without a link,
// reports the head at rest after the end-of-motion delay.
void TestFilamentWizard::endsOfTheWizard()
{
    QFETCH(int, step);
    QFETCH(bool, byClose);
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    Wizard w;
    w.enter(2, step != FilamentPage::Instructions);
    if (step >= FilamentPage::Feed)
        w.page.getTemperature(230, 60, 25);
    if (step == FilamentPage::PressDone)
        QVERIFY(w.press("m_bnt_goNext"));
    QCOMPARE(w.page.currentStep(), step);
    if (byClose) {
        QVERIFY(w.press("m_btnClose"));
        QCOMPARE(w.home.count(), 1);
        QCOMPARE(w.back.count(), 0);
    } else {
        QVERIFY(w.press("m_bnt_done"));
        w.page.setIsDetectRfid(true);
        QVERIFY(w.back.wait(kWaitMs));
        QCOMPARE(w.home.count(), 0);
    }
    QCOMPARE(w.page.currentStep(), int(FilamentPage::Instructions));
    QVERIFY(w.atRest.wait(kWaitMs));
    QCOMPARE(w.atRest.count(), 1);

    // The next run starts clean: Done asks for the tag again and ends with back().
    w.home.clear();
    w.back.clear();
    w.enter(2, true);
    w.page.getTemperature(230, 60, 25);
    QVERIFY(w.press("m_bnt_goNext"));
    QVERIFY(w.press("m_bnt_done"));
    QCOMPARE(w.readTag.count(), byClose ? 1 : 2);
    w.page.setIsDetectRfid(true);
    QVERIFY(w.back.wait(kWaitMs));
    QCOMPARE(w.home.count(), 0);
}

// No tag: the wizard still ends, on the 35th tick and not before.
void TestFilamentWizard::tagWaitGivesUpAfter35Ticks()
{
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    Wizard w;
    w.enter(2, true);
    w.page.getTemperature(230, 60, 25);
    QVERIFY(w.press("m_bnt_goNext"));
    auto *ticker = w.page.findChild<QTimer *>();
    QVERIFY(ticker);
    QSignalSpy ticks(ticker, &QTimer::timeout);
    int ticksBeforeEnd = -1;
    connect(&w.page, &FilamentPage::back, this, [&] { ticksBeforeEnd = ticks.count(); });
    QVERIFY(w.press("m_bnt_done"));
    QVERIFY(w.back.wait(kWaitMs));
    // The end runs inside the 35th tick, before the spy hears of it.
    QCOMPARE(ticksBeforeEnd, 34);
    QCOMPARE(ticks.count(), 35);
    QCOMPARE(w.home.count(), 0);
    QVERIFY(!ticker->isActive());
}

// A second Done in the same run reads no second tag, and a tag seen before
// Done (the old spool's) does not end the wait.
void TestFilamentWizard::secondDoneAsksNoSecondRead()
{
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    Wizard w;
    w.enter(2, true);
    w.page.getTemperature(230, 60, 25);
    QVERIFY(w.press("m_bnt_goNext"));
    w.page.setIsDetectRfid(true);
    QVERIFY(w.press("m_bnt_done"));
    QTRY_VERIFY_WITH_TIMEOUT(w.page.detectTicks() >= 3, kWaitMs);
    QCOMPARE(w.back.count(), 0);
    QVERIFY(w.press("m_bnt_done"));
    QCOMPARE(w.readTag.count(), 1);
    // The count goes on from where it was.
    QVERIFY(w.page.detectTicks() >= 3);
    w.page.setIsDetectRfid(true);
    QVERIFY(w.back.wait(kWaitMs));
}

void TestFilamentWizard::headStillMovingHoldsTheEnd_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("X and Y moving") << QByteArray("M121") << QByteArray("ok T0 moving");
    QTest::newRow("Z moving") << QByteArray("M122") << QByteArray("ok T0 moving");
    QTest::newRow("garbled") << QByteArray("M121") << QByteArray("ok");
}

// The change-complete page stays locked while the controller says the head
// moves or answers nonsense; the first answer of rest ends the wait.
void TestFilamentWizard::headStillMovingHoldsTheEnd()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, reply);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    Wizard w(fx.link());
    fx.sim().setReplyOverride(query, reply);
    w.enter(2, false);
    // The screen lock holds the buttons too, for as long as the head moves:
    // still locked after two more questions to the controller.
    auto *next = qobject_cast<ButtonBase *>(PanelView::findButton(&w.panel.view(), "m_bnt_goNext"));
    QVERIFY(next);
    QTRY_VERIFY_WITH_TIMEOUT(!next->isEnabled(), kWaitMs);
    const int asked = fx.sim().receivedLines().count(query);
    QTRY_VERIFY_WITH_TIMEOUT(fx.sim().receivedLines().count(query) >= asked + 2, kWaitMs);
    QVERIFY(!next->isEnabled());
    QVERIFY(w.press("m_btnClose"));
    QCOMPARE(w.home.count(), 1);
    const int before = fx.sim().receivedLines().count(query);
    QTRY_VERIFY_WITH_TIMEOUT(fx.sim().receivedLines().count(query) >= before + 3, kWaitMs);
    QCOMPARE(w.atRest.count(), 0);
    fx.sim().setReplyOverride(query, QByteArray());
    QVERIFY(w.atRest.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), kWaitMs);
}

// Entered while the lock of the page's last showing still waits for its
// check (here the one the page makes when it is built): the step just shown
// is locked as well, not left with its buttons on while the head moves.
void TestFilamentWizard::enteredWhileTheLastLockChecks()
{
    // Unscaled, so the built page's check is still a second away.
    LinkFixture fx({}, QStringLiteral("1"));
    QVERIFY(fx.isValid());
    fx.sim().setReplyOverride("M121", "ok T0 moving");
    Wizard w(fx.link());
    w.enter(2, false);
    auto *next = qobject_cast<ButtonBase *>(PanelView::findButton(&w.panel.view(), "m_bnt_goNext"));
    QVERIFY(next);
    QVERIFY(!next->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(fx.sim().receivedLines().count("M121") >= 2, kWaitMs);
    QVERIFY(!next->isEnabled());
    fx.sim().setReplyOverride("M121", QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), kWaitMs);
}

// From the tools menu with the runout switch at 0, the controller's wizard
// opens on pre-heat and walks the two no-filament steps.
void TestFilamentWizard::toolsMenuWithoutFilamentStartsAtPreHeat()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    QVERIFY(GpioSim::setValue(fx.root().root(), 23, 0));
    emit host->toolPage().sig_filament();
    QCOMPARE(host->mainView()->scene(), host->filamentPreparePage().scene());
    fx.sim().clearReceived();
    QVERIFY(PanelView::press(host->mainView(), "m_btn_changeFilament"));
    FilamentPage &wizard = host->filamentPage();
    QCOMPARE(host->mainView()->scene(), wizard.scene());
    QCOMPARE(wizard.currentStep(), int(FilamentPage::PreHeat));
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().contains("M104 S230 T0"), kWaitMs);
    wizard.getTemperature(230, 60, 25);
    QCOMPARE(wizard.stepIcon(), QStringLiteral("2_1.png"));
    QVERIFY(pressWhenReady(host->mainView(), "m_bnt_goNext"));
    QCOMPARE(wizard.currentStep(), int(FilamentPage::PressDone));
    QCOMPARE(wizard.stepIcon(), QStringLiteral("2_2.png"));

    QVERIFY(pressWhenReady(host->mainView(), "m_btnClose"));
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
}

// A whole change from the tools menu with a tagged spool: Done has the
// controller read the new tag, and the read ends the wizard long before the
// tick limit, on the change-complete page for a read tag.
void TestFilamentWizard::newSpoolsTagEndsTheWait()
{
    // Real time: the tick limit (35 s) is far beyond the reader's read.
    HostFixture fx(HostFixture::normalSettings(), QStringLiteral("1"));
    QVERIFY(fx.isValid());
    QVERIFY(fx.startTagReader());
    QVERIFY(fx.placeTag({"--set", "filament_type=PLA"}));
    HostManager *host = fx.startHost();
    QTRY_VERIFY_WITH_TIMEOUT(host->isRfidRead(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    QVERIFY(openAtPressDone(host));
    FilamentPage &wizard = host->filamentPage();

    QVERIFY(fx.placeTag({"--set", "filament_type=PETG", "--set", "extruder_def_temp=250"}));
    QSignalSpy back(&wizard, &FilamentPage::back);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(pressWhenReady(host->mainView(), "m_bnt_done"));
    QVERIFY(wizard.isWaitingForTag());
    QVERIFY(back.wait(kWaitMs));
    QVERIFY2(clock.elapsed() < 30000, "the wizard waited out its ticks");
    QCOMPARE(host->currentRecord().filament_type, QStringLiteral("PETG"));
    QCOMPARE(host->mainView()->scene(), host->filamentOverHaveRfidPage().scene());
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().endsWith("M104 S0 T0"), kWaitMs);
}

// The change opened from the tools menu and closed as soon as its close key
// takes a press, while the board still works through the move to the change
// position (which heats the nozzle at its end): the wizard's heater off
// reaches the board after that heat, never before it.
void TestFilamentWizard::closedAtOnceEndsWithTheNozzleOff()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    QVERIFY(HostFixture::laneDone(host));
    // The move's dwells take their time on the wall clock.
    fx.sim().setTimeScale(0.5);
    fx.sim().clearReceived();
    emit host->toolPage().sig_filament();
    QVERIFY(PanelView::press(host->mainView(), "m_btn_changeFilament"));
    QVERIFY(pressWhenReady(host->mainView(), "m_btnClose"));
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    // The move has run to its end, and the panel's lane is empty.
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().contains("M104 S230 T0") && fx.commands().contains("G92 E0"), kWaitMs);
    QVERIFY(HostFixture::laneDone(host));
    QList<QByteArray> nozzle;
    for (const QByteArray &line : fx.commands())
        if (line.startsWith("M104"))
            nozzle << line;
    QVERIFY2(nozzle.last() == "M104 S0 T0", nozzle.join(", ").constData());
}

// The wait for the new spool's tag, closed by its own close key while the
// reader still searches a holder without a tag: the wizard ends at once as
// the tick limit would end it (the type is chosen on the page for a spool
// without a tag), the search is called off and the nozzle heater is off.
void TestFilamentWizard::closingTheTagWaitEndsIt()
{
    // Searches of forty attempts (5 s) and a tick limit (8.75 s) far beyond the tap.
    HostFixture fx(HostFixture::normalSettings(), QStringLiteral("0.25"));
    QVERIFY(fx.isValid());
    QVERIFY(fx.startTagReader());
    QVERIFY(fx.placeTag({"--set", "filament_type=PLA"}));
    HostManager *host = fx.startHost();
    QTRY_VERIFY_WITH_TIMEOUT(host->isRfidRead(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    // The old spool leaves the holder; the new one has no tag.
    QVERIFY(QFile::remove(fx.root().root() + QStringLiteral("/sim/tag/holder.mfd")));

    QVERIFY(openAtPressDone(host));
    FilamentPage &wizard = host->filamentPage();

    const QString searchMiss = QStringLiteral("Transceive 52/7 -> no answer (no tag)");
    const int mark = fx.tagLog().size();
    const auto misses = [&] { return fx.tagLog().mid(mark).filter(searchMiss).size(); };
    QVERIFY(pressWhenReady(host->mainView(), "m_bnt_done"));
    QVERIFY(wizard.isWaitingForTag());
    QTRY_VERIFY_WITH_TIMEOUT(misses() >= 2, kWaitMs);

    QSignalSpy back(&wizard, &FilamentPage::back);
    QSignalSpy home(&wizard, &FilamentPage::backToHome);
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_btnTagWaitClose"));
    QCOMPARE(back.count(), 1);
    QCOMPARE(home.count(), 0);
    QVERIFY(!wizard.isWaitingForTag());
    QCOMPARE(wizard.detectTicks(), 0);
    QCOMPARE(host->mainView()->scene(), host->filamentHaveNotRfidPage().scene());

    // The search ends after the attempt it was in: the reader's power goes
    // off long before its forty attempts.
    const auto readerOff = [&] {
        QFile power(fx.root().host(QStringLiteral("/sys/class/gpio/gpio69/value")));
        return power.open(QIODevice::ReadOnly) && power.readAll().trimmed() == "0";
    };
    QTRY_VERIFY_WITH_TIMEOUT(readerOff(), kWaitMs);
    const int attempts = misses();
    QVERIFY2(attempts < 40, qPrintable(QString::number(attempts)));
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().endsWith("M104 S0 T0"), kWaitMs);
}

void TestFilamentWizard::menuRelaysItsButtons()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    FilamentPreparePage menu;
    PanelView panel(menu.scene());
    QSignalSpy change(&menu, &FilamentPreparePage::sig_btnFilamentChange);
    QSignalSpy view(&menu, &FilamentPreparePage::sig_btnFilamentView);
    QSignalSpy back(&menu, &FilamentPreparePage::sig_btnBack);
    QVERIFY(panel.pressButton("m_btn_changeFilament"));
    QVERIFY(panel.pressButton("m_btn_filamentView"));
    QVERIFY(panel.pressButton("m_bnt_back"));
    QCOMPARE(change.count(), 1);
    QCOMPARE(view.count(), 1);
    QCOMPARE(back.count(), 1);
}

void TestFilamentWizard::menuCaptionsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("lines");   // "T_VIEW1" and "T_VIEW2" stand for the language's texts
    QTest::newRow("English") << int(ENGLISH) << QStringList{"VIEW/EDIT FILAMENT", "SETTINGS"};
    QTest::newRow("Chinese") << int(CHINESE) << QStringList{QString::fromUtf8("预览/编辑 丝料设置")};
    // German puts the verb last.
    QTest::newRow("German") << int(GERMAN) << QStringList{"T_VIEW2", "T_VIEW1"};
    QTest::newRow("Spanish") << int(SPANISH_EU) << QStringList{"T_VIEW1", "T_VIEW2"};
    QTest::newRow("Russian") << int(RUSSIAN) << QStringList{"T_VIEW1", "T_VIEW2"};
    QTest::newRow("Greek") << int(GREEK) << QStringList{"T_VIEW1", "T_VIEW2"};
    QTest::newRow("Turkish") << int(TURKISH) << QStringList{"T_VIEW2", "T_VIEW1"};
}

// The view choice's caption is one caption of its key, in the language's
// reading order: its lines at one size, one line under the other, each
// centred under the picture; the change choice's caption at the same size.
// No label of the page carries a part of it (in Russian the second part stood
// apart, off-centre, on a label of its own).
void TestFilamentWizard::menuCaptionsByLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, lines);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    const auto lang = LanguageManager(language);
    PickSettingsConf().changeLanguage(lang);
    g_loadLanguage(lang);
    for (QString &line : lines)
        if (line == QLatin1String("T_VIEW1") || line == QLatin1String("T_VIEW2"))
            line = Capitals::of(g_TextManager[line.endsWith('1') ? T_VIEW1 : T_VIEW2]);
    FilamentPreparePage menu;
    g_loadLanguage(ENGLISH);
    QCOMPARE(menu.viewCaption(), lines);
    QVERIFY(!menu.changeCaption().isEmpty());
    ButtonBase *view = nullptr;
    ButtonBase *change = nullptr;
    for (QGraphicsItem *item : menu.scene()->items()) {
        QVERIFY2(!dynamic_cast<QGraphicsProxyWidget *>(item) || !item->isVisible(), "a label on the menu");
        if (auto *b = dynamic_cast<ButtonBase *>(item)) {
            if (b->objectName() == QLatin1String("m_btn_filamentView"))
                view = b;
            else if (b->objectName() == QLatin1String("m_btn_changeFilament"))
                change = b;
        }
    }
    QVERIFY(view && change);
    const QList<ButtonBase::DrawnText> drawn = view->drawnTexts();
    const int pixels = QFontInfo(change->drawnTexts().first().font).pixelSize();
    for (int i = 0; i < drawn.size(); ++i) {
        const ButtonBase::DrawnText &t = drawn.at(i);
        QCOMPARE(QFontInfo(t.font).pixelSize(), pixels);
        if (i > 0)
            QCOMPARE(t.rect.top() - drawn.at(i - 1).rect.top(), QFontMetricsF(t.font).height());
        const QRectF ink = CaptionFit::ink(t.text, t.font).translated(t.rect.x(), 0);
        QVERIFY2(qAbs(ink.left() + ink.right()) <= 2,
                 qPrintable(QStringLiteral("%1: ink from %2 to %3").arg(t.text).arg(ink.left()).arg(ink.right())));
    }
}

// The Spanish feed step's caption, two lines the page breaks itself, stands
// whole inside its white carrier at one size: not across the line under it.
void TestFilamentWizard::spanishStepCaptionInItsCarrier()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    PickSettingsConf().changeLanguage(SPANISH_EU);
    g_loadLanguage(SPANISH_EU);
    FilamentPage page;
    page.setWhereNeedFilament(1);
    page.isFirstStartPrinter(true);
    page.slo_toPage0();
    QVERIFY(QMetaObject::invokeMethod(&page, "bntGoNext"));
    g_loadLanguage(ENGLISH);
    QCOMPARE(page.captionLines().size(), 2);
    ButtonBase *carrier = nullptr;
    for (QGraphicsItem *item : page.scene()->items())
        if (auto *b = dynamic_cast<ButtonBase *>(item); b && b->objectName() == QLatin1String("m_labs"))
            carrier = b;
    QVERIFY(carrier);
    const QRectF inside = carrier->sceneTransform().map(carrier->shape()).boundingRect();
    QList<ButtonBase::DrawnText> lines;
    for (const ButtonBase::DrawnText &t : carrier->drawnTexts())
        if (!t.text.trimmed().isEmpty())
            lines << t;
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).font.pointSizeF(), lines.at(0).font.pointSizeF());
    for (const ButtonBase::DrawnText &t : lines) {
        const QRectF drawn = carrier->sceneTransform().mapRect(t.rect);
        QVERIFY2(inside.contains(drawn), qPrintable(QStringLiteral("\"%1\" at y %2..%3, the carrier %4..%5")
                                                         .arg(t.text).arg(drawn.top()).arg(drawn.bottom())
                                                         .arg(inside.top()).arg(inside.bottom())));
    }
}

QTEST_MAIN(TestFilamentWizard)
#include "tst_filamentwizard.moc"
