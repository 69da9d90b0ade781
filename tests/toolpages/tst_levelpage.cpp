// The knob page of levelling and the two pages before it, on the whole
// controller over the simulated printer: the switch watch's pace, its end
// when the knob has turned far enough, the buttons that end it, and what a
// missing link or a garbled reply does to it.
#include "HostFixture.h"
#include "LogCapture.h"
#include "PanelView.h"
#include "RunningSim.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/ToolPage/LevelPage.h"
#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"
#include "classParts/ToolPage/LevelPreparePage.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
// Timers may fire a little early; a step never comes much before its time.
constexpr double kEarly = 0.9;

struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;

    explicit Bench(const QString &scale = QStringLiteral("0.05"))
        : fx(HostFixture::normalSettings({{"hotkeyfirst", "4"}, {"hotkeysecond", "5"}}), scale)
    {
    }
    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        return host != nullptr;
    }
    LevelPage &page() { return host->levelPage(); }
    int queries() const { return fx.commands().count("M116"); }
    bool waitFor(const std::function<bool()> &what) { return QTest::qWaitFor(what, kWaitMs); }
    int mplayerCalls(const QString &file) const
    {
        int n = 0;
        for (const QStringList &c : fx.root().runnerCommands())
            n += (c.value(0) == "mplayer" && c.value(1).endsWith(file)) ? 1 : 0;
        return n;
    }
    bool soundRecorded(const QString &file) const
    {
        for (const QStringList &c : fx.root().recordedCommands())
            if (c.value(0) == "mplayer" && c.join(' ').contains(file))
                return true;
        return false;
    }
};

void correction(LevelPage &page, const QString &which)
{
    if (which == "left close")
        page.pageSetLeftTooClose();
    else if (which == "left far")
        page.pageSetLeftTooFar();
    else if (which == "right close")
        page.pageSetRightTooClose();
    else
        page.pageSetRightTooFar();
}

}  // namespace

class TestLevelPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void knobTurnedUntilTheSwitchReleases();
    void watchPaceAndEnd_data();
    void watchPaceAndEnd();
    void buttonsEndTheWatch_data();
    void buttonsEndTheWatch();
    void noLinkStopsTheWatch();
    void restartedWatchRunsOnce();
    void correctionFormsShowTheirKnob_data();
    void correctionFormsShowTheirKnob();
    void preparePagesStartOrCancel_data();
    void preparePagesStartOrCancel();
    void carrierLinesOneLineApart_data();
    void carrierLinesOneLineApart();
};

void TestLevelPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// The levelling run finds the left side too high; the page waits, asking
// the switch, until the user has turned the left knob far enough.
void TestLevelPage::knobTurnedUntilTheSwitchReleases()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.fx.sim().setPlatformSides(0.2, 0));
    emit b.host->homePage().sig_level();
    QVERIFY(b.waitFor([&] { return b.fx.sim().armLowered(); }));
    QVERIFY(PanelView::pressOrWarn(b.host->mainView(), "m_bnt_done"));
    QVERIFY(b.waitFor([&] { return b.host->mainView()->scene() == b.page().scene() && b.host->mainView()->isVisible(); }));
    QCOMPARE(b.page().pictureName(), QStringLiteral(":/img/LevelPage/LeftLower.bmp"));
    QVERIFY(b.page().isTipShown());
    QVERIFY(!b.page().isVerifyShown());
    QVERIFY(!b.page().isLowerPanelShown());

    // Held: the watch goes on asking and the page stays as it is.
    const int mark = b.queries();
    QVERIFY(b.waitFor([&] { return b.queries() >= mark + 3; }));
    QVERIFY(!b.page().isVerifyShown());
    QCOMPARE(b.mplayerCalls("verify.wav"), 0);

    QVERIFY(RunningSim::tool({"knob", b.fx.root().root(), "left", "lower"}));
    QVERIFY(RunningSim::tool({"knob", b.fx.root().root(), "left", "lower"}));
    QVERIFY(b.waitFor([&] { return b.page().isVerifyShown(); }));
    QCOMPARE(b.page().pictureName(), QStringLiteral(":/img/LevelPage/LeftVerify.bmp"));
    QVERIFY(b.page().isLowerPanelShown());
    QVERIFY(!b.page().isTipShown());
    QVERIFY(b.page().headText().isEmpty());
    QVERIFY(b.waitFor([&] { return b.soundRecorded("/soundFile/verify.wav"); }));
    QCOMPARE(b.mplayerCalls("verify.wav"), 1);
    // Finished: no step is left to ask again.
    const int done = b.queries();
    QTest::qWait(DeviceRoot::scaledMs(2000));  // an absence: ten steps' time
    QCOMPARE(b.queries(), done);
    QCOMPARE(b.mplayerCalls("verify.wav"), 1);
    QVERIFY(PanelView::findButton(b.host->mainView(), "m_bnt_accept"));
}

void TestLevelPage::watchPaceAndEnd_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("waitForRelease");
    QTest::addColumn<QByteArray>("meanwhile");   // the reply while the page waits
    QTest::addColumn<QByteArray>("finally");     // the reply that finishes it
    QTest::addColumn<QString>("verifyPicture");
    QTest::newRow("too close, switch held") << "left close" << true << QByteArray("ok T") << QByteArray("ok F")
                                            << ":/img/LevelPage/LeftVerify.bmp";
    QTest::newRow("too far, switch free") << "right far" << false << QByteArray("ok F") << QByteArray("ok T")
                                          << ":/img/LevelPage/RightVerify.bmp";
    QTest::newRow("a reply of ok is no answer") << "left close" << true << QByteArray("ok") << QByteArray("ok F")
                                                << ":/img/LevelPage/LeftVerify.bmp";
    QTest::newRow("a short reply, waiting for trigger")
        << "right close" << false << QByteArray("okT") << QByteArray("ok T") << ":/img/LevelPage/RightVerify.bmp";
}

// The first step comes 500 ms after the watch starts, then one every 200 ms
// (both scaled); a reply that does not say the wanted state, or says
// nothing, is asked again; the wanted state finishes the page.
void TestLevelPage::watchPaceAndEnd()
{
    QFETCH(QString, form);
    QFETCH(bool, waitForRelease);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, finally);
    QFETCH(QString, verifyPicture);
    Bench b;
    QVERIFY(b.start());
    LogCapture::install(LogCapture::Pass::AllButDebug);
    LogCapture::clear();
    b.fx.sim().setReplyOverride("M116", meanwhile);
    const int before = b.queries();
    QElapsedTimer clock;
    clock.start();
    b.page().setTriggerFlag(waitForRelease);
    correction(b.page(), form);
    QVERIFY(b.waitFor([&] { return b.queries() > before; }));
    QVERIFY2(clock.elapsed() >= kEarly * DeviceRoot::scaledMs(500), qPrintable(QString::number(clock.elapsed())));
    QVERIFY(b.waitFor([&] { return b.queries() >= before + 5; }));
    QVERIFY2(clock.elapsed() >= kEarly * (DeviceRoot::scaledMs(500) + 4 * DeviceRoot::scaledMs(200)),
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!b.page().isVerifyShown());
    QVERIFY(b.page().isTipShown());
    QCOMPARE(b.mplayerCalls("verify.wav"), 0);
    const bool garbled = QByteArray(meanwhile).trimmed().size() <= 3;
    QCOMPARE(LogCapture::count("result is error") >= 4, garbled);

    b.fx.sim().setReplyOverride("M116", finally);
    QVERIFY(b.waitFor([&] { return b.page().isVerifyShown(); }));
    QCOMPARE(b.page().pictureName(), verifyPicture);
    QVERIFY(b.page().isLowerPanelShown());
    QCOMPARE(b.mplayerCalls("verify.wav"), 1);
    LogCapture::uninstall();
}

void TestLevelPage::buttonsEndTheWatch_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("verify, left") << "left close" << "verify" << "accept";
    QTest::newRow("verify, right") << "right far" << "verify" << "acceptOver";
    QTest::newRow("close icon") << "left far" << "close" << "backToHome";
}

// A button ends the watch: a step already scheduled sends nothing, and the
// button's one signal goes to the controller.
void TestLevelPage::buttonsEndTheWatch()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    Bench b;
    QVERIFY(b.start());
    // The switch never reaches the wanted state: the watch runs on.
    b.fx.sim().setReplyOverride("M116", form.contains("close") ? "ok T" : "ok F");
    QSignalSpy accept(&b.page(), &LevelPage::sig_accept);
    QSignalSpy acceptOver(&b.page(), &LevelPage::sig_acceptOver);
    QSignalSpy home(&b.page(), &LevelPage::backToHome);
    const int before = b.queries();
    b.page().setTriggerFlag(form.contains("close"));
    correction(b.page(), form);
    b.host->mainView()->setScene(b.page().scene());
    QVERIFY(b.waitFor([&] { return b.queries() >= before + 2; }));
    QVERIFY(b.page().isPolling());

    if (button == "close")
        QVERIFY(PanelView::pressOrWarn(b.host->mainView(), "m_btnClose"));
    else
        b.page().bntAcceptReleased();
    const int stopped = b.queries();
    QCOMPARE(accept.count(), expected == "accept" ? 1 : 0);
    QCOMPARE(acceptOver.count(), expected == "acceptOver" ? 1 : 0);
    QCOMPARE(home.count(), expected == "backToHome" ? 1 : 0);
    QVERIFY(!b.page().isPolling());
    QTest::qWait(DeviceRoot::scaledMs(2000));  // an absence: ten steps' time
    QCOMPARE(b.queries(), stopped);
}

// Without a link the first step reports the failure and sends nothing; the
// page stays on its correction form and asks no more.
void TestLevelPage::noLinkStopsTheWatch()
{
    Bench b;
    QVERIFY(b.start());
    LevelPage page;
    QSignalSpy failed(&page, &LevelPage::sig_serialFailed);
    const int before = b.queries();
    page.setTriggerFlag(true);
    page.pageSetLeftTooClose();
    QVERIFY(failed.wait(kWaitMs));
    QTest::qWait(DeviceRoot::scaledMs(2000));  // an absence: ten steps' time
    QCOMPARE(failed.count(), 1);
    QCOMPARE(b.queries(), before);
    QVERIFY(!page.isVerifyShown());
    QCOMPARE(page.pictureName(), QStringLiteral(":/img/LevelPage/LeftLower.bmp"));
    QSignalSpy home(&page, &LevelPage::backToHome);
    PanelView view(page.scene());
    QVERIFY(view.pressButton("m_btnClose"));
    QCOMPARE(home.count(), 1);
}

// The controller starts the watch with every correction it reports; one
// started while a step is pending replaces it, so the switch is still asked
// at most once a step, never by two watches side by side.
void TestLevelPage::restartedWatchRunsOnce()
{
    // Steps long beside an exchange, so two watches would show as twice the pace.
    Bench b(QStringLiteral("0.25"));
    QVERIFY(b.start());
    b.fx.sim().setReplyOverride("M116", "ok T");
    const int first = b.queries();
    b.page().setTriggerFlag(true);
    b.page().pageSetLeftTooClose();
    QVERIFY(b.waitFor([&] { return b.queries() >= first + 3; }));
    const int before = b.queries();
    QElapsedTimer clock;
    clock.start();
    b.page().setTriggerFlag(true);
    b.page().pageSetRightTooClose();
    QVERIFY(b.waitFor([&] { return b.queries() >= before + 20; }));
    // Counted against the fastest pace one watch can keep: the pending step
    // (if it ran before the restart) plus one every 200 ms after 500 ms.
    const int steps = b.queries() - before;
    const qint64 ms = clock.elapsed();
    const double step = kEarly * DeviceRoot::scaledMs(200);
    const double most = 2 + std::max(0.0, (ms - kEarly * DeviceRoot::scaledMs(500)) / step + 1);
    QVERIFY2(steps <= most, qPrintable(QStringLiteral("%1 steps in %2 ms").arg(steps).arg(ms)));
    b.page().bntHomeReleased();
}

void TestLevelPage::correctionFormsShowTheirKnob_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tip");
    QTest::newRow("left too close") << "left close" << ":/img/LevelPage/LeftLower.bmp" << false << int(LEVEL_TOOHIGH)
                                    << int(LEVEL_TURNRIGHT);
    QTest::newRow("left too far") << "left far" << ":/img/LevelPage/LeftRaise.bmp" << false << int(LEVEL_TOOLOW)
                                  << int(LEVEL_TURNLEFT);
    QTest::newRow("right too close") << "right close" << ":/img/LevelPage/RightLower.bmp" << true
                                     << int(LEVEL_TOOHIGH) << int(LEVEL_TURNRIGHT);
    QTest::newRow("right too far") << "right far" << ":/img/LevelPage/RightRaise.bmp" << true << int(LEVEL_TOOLOW)
                                   << int(LEVEL_TURNLEFT);
}

// Each correction lays the page out anew, also after a finished one.
void TestLevelPage::correctionFormsShowTheirKnob()
{
    QFETCH(QString, form);
    QFETCH(QString, picture);
    QFETCH(bool, right);
    QFETCH(int, head);
    QFETCH(int, tip);
    DeviceRootFixture root(HostFixture::normalSettings());
    QVERIFY(root.isValid());
    LevelPage page;
    page.setFinishedPage();
    QVERIFY(page.isVerifyShown());
    correction(page, form);
    QCOMPARE(page.pictureName(), picture);
    QVERIFY(!QPixmap(picture).isNull());
    QCOMPARE(page.isRightSide(), right);
    QCOMPARE(page.headText(), g_TextManager[TextQStringManage(head)].toUpper());
    QCOMPARE(page.tipText(), g_TextManager[TextQStringManage(tip)].toUpper());
    QVERIFY(page.isTipShown());
    QVERIFY(!page.isVerifyShown());
    QVERIFY(!page.isLowerPanelShown());
}

void TestLevelPage::preparePagesStartOrCancel_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before levelling: done") << "prepare" << "m_bnt_done" << "start";
    QTest::newRow("before levelling: close starts it too") << "prepare" << "m_btnClose" << "start";
    QTest::newRow("check arm: done") << "arm" << "m_bnt_done" << "done";
    QTest::newRow("check arm: close") << "arm" << "m_btnClose" << "close";
}

void TestLevelPage::preparePagesStartOrCancel()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    DeviceRootFixture root(HostFixture::normalSettings());
    QVERIFY(root.isValid());
    LevelPreparePage prepare;
    LevelPrepareCheckArmPage arm;
    QSignalSpy start(&prepare, &LevelPreparePage::sig_clickButton);
    QSignalSpy done(&arm, &LevelPrepareCheckArmPage::sig_clickDoneCheckArmPage);
    QSignalSpy close(&arm, &LevelPrepareCheckArmPage::sig_clickCloseCheckArmPage);
    PanelView view(page == "prepare" ? prepare.scene() : arm.scene());
    QString why;
    QVERIFY2(view.pressButton(button, &why), qPrintable(why));
    QCOMPARE(start.count(), expected == "start" ? 1 : 0);
    QCOMPARE(done.count(), expected == "done" ? 1 : 0);
    QCOMPARE(close.count(), expected == "close" ? 1 : 0);
    QCOMPARE(prepare.lines(), (QStringList{g_TextManager[T_APPLY].toUpper(), g_TextManager[T_SECURE].toUpper()}));
    QCOMPARE(arm.lines(), (QStringList{g_TextManager[T_ENSURE].toUpper(), g_TextManager[T_GLUE].toUpper()}));
}

void TestLevelPage::carrierLinesOneLineApart_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ENGLISH", "RUSSIAN", "GREEK"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The two lines on the white carrier of both pages before levelling stand at
// least a line's height apart in every language: closer, they touch.
void TestLevelPage::carrierLinesOneLineApart()
{
    QFETCH(QString, language);
    DeviceRootFixture root(HostFixture::normalSettings({{"language", language}}));
    QVERIFY(root.isValid());
    g_loadLanguage(PickSettingsConf().languageFirmware());
    LevelPreparePage prepare;
    LevelPrepareCheckArmPage arm;
    for (QGraphicsScene *scene : {prepare.scene(), arm.scene()}) {
        ButtonBase *carrier = nullptr;
        for (QGraphicsItem *item : scene->items())
            if (auto *b = dynamic_cast<ButtonBase *>(item); b && b->objectName() == QLatin1String("m_labs"))
                carrier = b;
        QVERIFY(carrier);
        QList<ButtonBase::DrawnText> lines;
        for (const ButtonBase::DrawnText &t : carrier->drawnTexts())
            if (!t.text.trimmed().isEmpty())
                lines << t;
        QCOMPARE(lines.size(), 2);
        const qreal pitch = lines.at(1).rect.top() - lines.at(0).rect.top();
        QVERIFY2(pitch >= QFontMetricsF(lines.at(0).font).height(),
                 qPrintable(QStringLiteral("lines %1 px apart").arg(pitch)));
    }
    g_loadLanguage(ENGLISH);
}

QTEST_MAIN(TestLevelPage)
#include "tst_levelpage.moc"
