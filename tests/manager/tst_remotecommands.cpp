// Remote pause, resume and cancel press the printing page's own buttons once
// the job's preparation is over, and only while a job is on the page; a
// job's own "G5" pause runs at once; remote heating goes out at once.
#include "HostFixture.h"
#include "PrintingRig.h"

#include "manager/HostManager.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>

namespace {

StatusManager *hub()
{
    return printHub();
}

using Printer = PrintingRig;

// The scripted host computer on the USB device port, run while this thread
// keeps serving the simulated gadget; true when it ended well.
bool usbHost(const HostFixture &fx, const QStringList &lines)
{
    QProcess p;
    p.start(DeviceRootFixture::simProgram(), QStringList{"usbhost", fx.root().root(), "--wait", "5000"} + lines);
    if (!p.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (p.state() != QProcess::NotRunning && clock.elapsed() < 60000)
        QTest::qWait(5);
    return p.state() == QProcess::NotRunning && p.exitCode() == 0;
}

}  // namespace

class TestRemoteCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void remoteCommandsWaitForPreparation_data();
    void remoteCommandsWaitForPreparation();
    void remoteCommandsNeedAJob();
    void remoteCommandsWaitForFilamentChange();
    void jobPauseShowsItsMessage_data();
    void jobPauseShowsItsMessage();
    void remoteHeatingGoesOutAtOnce();
    void cloudFilamentChange();
    void usbHostCommandsWithoutJob();
    void usbHostPauseThenCancel_data();
    void usbHostPauseThenCancel();
};

void TestRemoteCommands::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestRemoteCommands::remoteCommandsWaitForPreparation_data()
{
    QTest::addColumn<QStringList>("commands");    // given within one wait
    QTest::addColumn<bool>("duringHoming");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("cancels");
    QTest::newRow("pause then abort") << QStringList{"pause", "abort"} << false << 0 << 1;
    QTest::newRow("abort then pause") << QStringList{"abort", "pause"} << false << 1 << 0;
    QTest::newRow("pause during homing") << QStringList{"pause"} << true << 1 << 0;
    QTest::newRow("abort during homing") << QStringList{"abort"} << true << 0 << 1;
    QTest::newRow("resume while running") << QStringList{"resume"} << false << 0 << 0;
}

// Only the last command of a wait runs, and none before the preparation of the job is over.
void TestRemoteCommands::remoteCommandsWaitForPreparation()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, duringHoming);
    QFETCH(int, pauses);
    QFETCH(int, cancels);
    Printer p;
    QVERIFY(p.isValid());
    if (duringHoming) {
        QVERIFY(p.handOver(dwells(5)));
        QTRY_VERIFY_WITH_TIMEOUT(p.build->serialObj()->isCoordinate(), 30000);
    } else {
        QVERIFY(p.startJob(dwells(5)));
    }
    // The presses, and how far the preparation was at each.
    QList<int> readyAtPress;
    auto note = [&] { readyAtPress << p.ready->count(); };
    QObject::connect(p.page().bntJustStop(), &ButtonBase::released, &p.page(), note);
    QObject::connect(p.page().bntStopEverything(), &ButtonBase::released, &p.page(), note);
    for (const QString &c : commands) {
        if (c == "pause")
            p.build->exPrintPause();
        else if (c == "abort")
            p.build->exPrintAbort();
        else
            p.build->exPrintContinue();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!p.build->isRemoteCommandWaiting(), 60000);
    if (cancels)
        QTRY_COMPARE_WITH_TIMEOUT(p.cancelled->count(), cancels, 30000);
    QCOMPARE(p.paused->count(), pauses);
    QCOMPARE(p.cancelled->count(), cancels);
    QCOMPARE(readyAtPress.size(), pauses + cancels);
    for (int r : readyAtPress)
        QVERIFY(r > 0);
}

// Without a job on the printing page a remote command presses nothing,
// writes no status and moves nothing.
void TestRemoteCommands::remoteCommandsNeedAJob()
{
    Printer p;
    QVERIFY(p.isValid());
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    auto webStatus = [] {
        web_printStatus status;
        hub()->getWebStatus(status);
        return status.status;
    };
    QSignalSpy printerCancel(p.build.get(), &BuildManager::sig_printerCancel);
    QSignalSpy stop(p.page().bntStopEverything(), &ButtonBase::released);
    for (auto command : {&BuildManager::exPrintPause, &BuildManager::exPrintContinue, &BuildManager::exPrintAbort,
                         &BuildManager::exPolarChangeFilament}) {
        (p.build.get()->*command)();
        QTRY_VERIFY_WITH_TIMEOUT(!p.build->isRemoteCommandWaiting(), 30000);
    }
    QTest::qWait(200);
    QCOMPARE(p.paused->count(), 0);
    QCOMPARE(stop.count(), 0);
    QCOMPARE(printerCancel.count(), 0);
    QCOMPARE(webStatus(), QStringLiteral("ready"));
    QCOMPARE(p.commands(), QList<QByteArray>{});
}

// While a paused print has handed the screen to the filament change, a remote
// resume waits; it is pressed once the printing page is back.
void TestRemoteCommands::remoteCommandsWaitForFilamentChange()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    QVERIFY(p.press("m_bnt_justStop"));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    p.sim.setTimeScale(1e-6);
    QVERIFY(p.press("m_bnt_pausedChangeFilament"));
    QCOMPARE(p.build->view()->scene(), p.build->filamentPage().scene());
    QSignalSpy resumed(p.page().bntContinue(), &ButtonBase::released);
    p.build->exPrintContinue();
    QTest::qWait(300);
    QVERIFY(p.build->isRemoteCommandWaiting());
    emit p.build->filamentPage().back();
    QTest::qWait(300);
    QCOMPARE(resumed.count(), 0);
    emit p.build->changeCompleteNoTagPage().sig_clickClose();
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, 30000);
    QVERIFY(!p.page().getIsPause());
}

void TestRemoteCommands::jobPauseShowsItsMessage_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("short") << QByteArray("swap to red");
    QTest::newRow("wider than the dialog") << QByteArray("swap the spool for the translucent blue PETG and wipe the nozzle");
    QTest::newRow("one word wider than the dialog") << QByteArray(60, 'W');
}

// A "G5" line pauses the job at once and its message stands in the paused
// dialog, inside the dialog's message room however long it is.
void TestRemoteCommands::jobPauseShowsItsMessage()
{
    QFETCH(QByteArray, message);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob("G1 X1\nG5 [" + message + "]\nG1 X2\n"));
    QVERIFY(p.heatUntilStarted());
    QTRY_COMPARE_WITH_TIMEOUT(p.paused->count(), 1, 30000);
    QVERIFY(!p.build->isRemoteCommandWaiting());
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    WarnSticksTip *dialog = p.page().pausedTip();
    const QStringList lines = dialog->backGround()->lines();
    // All of it, broken into lines where needed.
    QVERIFY(lines.join(QString()).remove(QLatin1Char(' ')).contains(
        QString::fromUtf8(message).toUpper().remove(QLatin1Char(' '))));
    const QFontMetricsF fm(dialog->backGround()->textFont());
    const QRectF room = dialog->messageRoom();
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= room.width(), qPrintable(line));
    QVERIFY(lines.size() * fm.height() <= room.height());
}

// The four heating commands go out without waiting for buffer room: also while the board's buffer is full.
void TestRemoteCommands::remoteHeatingGoesOutAtOnce()
{
    Printer p;
    QVERIFY(p.isValid());
    p.sim.setBusyForever(true);
    p.build->slot_nozzleHeat();
    p.build->slot_plateHeat();
    p.build->slot_stopNozzleHeat();
    p.build->slot_stopPlateHeat();
    // They go out on the link's lane, while the buffer is still full.
    QVERIFY(p.laneDone());
    p.sim.setBusyForever(false);
    QCOMPARE(p.commands(), (QList<QByteArray>{"M104 S230 T0", "M140 S50", "M104 S0 T0", "M140 S0"}));
}

// The cloud's filament change pauses the job and, once the pause has settled,
// hands the screen to the change-filament wizard.
void TestRemoteCommands::cloudFilamentChange()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    QSignalSpy change(&p.page(), &BuildBuildingPage::sig_changeFilament);
    p.build->exPolarChangeFilament();
    QCOMPARE(p.paused->count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    p.sim.setTimeScale(1e-6);
    QTRY_COMPARE_WITH_TIMEOUT(change.count(), 1, 30000);
    QCOMPARE(p.build->view()->scene(), p.build->filamentPage().scene());
    QVERIFY(!p.page().isSupervising());
    // A second request while the wizard has the screen changes nothing.
    p.build->exPolarChangeFilament();
    QTest::qWait(300);
    QCOMPARE(change.count(), 1);
    QCOMPARE(p.paused->count(), 1);
}

// The host computer's pause, resume and cancel with no job anywhere: the
// controller hears of them and the board hears nothing but polls.
void TestRemoteCommands::usbHostCommandsWithoutJob()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    QVERIFY(fx.startGadget());
    // Start-up ends at the home page; what the board hears after that is the
    // commands' doing.
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    BuildManager *build = host->buildManager();
    QSignalSpy presses(build->buildingPage().bntStopEverything(), &ButtonBase::released);
    QSignalSpy pauses(build->buildingPage().bntJustStop(), &ButtonBase::released);
    const int first = fx.commands().size();
    QVERIFY(usbHost(fx, {"~M24", "~M25", "~M26"}));
    QTRY_VERIFY_WITH_TIMEOUT(!build->isRemoteCommandWaiting(), 30000);
    QTest::qWait(500);
    QCOMPARE(fx.commands().mid(first), QList<QByteArray>{});
    QCOMPARE(presses.count(), 0);
    QCOMPARE(pauses.count(), 0);
}

void TestRemoteCommands::usbHostPauseThenCancel_data()
{
    QTest::addColumn<QStringList>("script");
    // A host that waits for each answer, one that takes a moment between the
    // two (as a person at a host program would, well within the wait), and one
    // that sends both lines at once.
    QTest::newRow("line by line") << QStringList{"~M25", "~M26"};
    QTest::newRow("a moment between") << QStringList{"~M25", "sleep 200", "~M26"};
    QTest::newRow("one transfer") << QStringList{"raw ~M25\\r\\n~M26\\r\\n", "read"};
}

// "M25" and then "M26" from the host computer within one wait, once the job's
// preparation is over: only the cancel is pressed, and confirmed.
void TestRemoteCommands::usbHostPauseThenCancel()
{
    QFETCH(QStringList, script);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    QVERIFY(fx.startGadget());
    HostManager *host = fx.startHost();
    QVERIFY(host);
    BuildManager *build = host->buildManager();
    BuildBuildingPage &page = build->buildingPage();
    QSignalSpy ready(&page, &BuildBuildingPage::sig_stopBuildPre);
    QSignalSpy pauses(page.bntJustStop(), &ButtonBase::released);
    QSignalSpy cancelled(&page, &BuildBuildingPage::sig_cancelledPrinting);
    QVERIFY(JobFileFactory::write(fx.root().host(kPrintStore + "/source/job.gcode"), dwells(20)));
    build->exJumpToPrinting(kPrintStore, QStringLiteral("job.gcode"));
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, 60000);
    QVERIFY(page.isPrinterPrinting());
    QVERIFY(!build->isRemoteCommandWaiting());
    QVERIFY(usbHost(fx, script));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QVERIFY(!build->isRemoteCommandWaiting());
    QCOMPARE(pauses.count(), 0);
}

QTEST_MAIN(TestRemoteCommands)
#include "tst_remotecommands.moc"
