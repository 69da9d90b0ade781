// Remote pause, resume and cancel press the printing page's own buttons once
// the job's preparation is over, and only while a job is on the page; a
// job's own "G5" pause runs at once; remote heating goes out at once.
#include "PrintingRig.h"

#include "classBase/TextLanguages/TextLanguages.h"

#include <QLoggingCategory>

namespace {

StatusManager *hub()
{
    return printHub();
}

using Printer = PrintingRig;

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
    void jobPauseShowsItsMessage();
    void remoteHeatingGoesOutAtOnce();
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

// A "G5" line pauses the job at once and its message stands in the paused dialog.
void TestRemoteCommands::jobPauseShowsItsMessage()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob("G1 X1\nG5 [swap to red]\nG1 X2\n"));
    QVERIFY(p.heatUntilStarted());
    QTRY_COMPARE_WITH_TIMEOUT(p.paused->count(), 1, 30000);
    QVERIFY(!p.build->isRemoteCommandWaiting());
    QVERIFY(p.dialogSays(QStringLiteral("SWAP TO RED")));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    QVERIFY(p.dialogSays(QStringLiteral("SWAP TO RED")));
}

// The four heating commands go out at once, also while the board's buffer is full.
void TestRemoteCommands::remoteHeatingGoesOutAtOnce()
{
    Printer p;
    QVERIFY(p.isValid());
    p.sim.setBusyForever(true);
    p.build->slot_nozzleHeat();
    p.build->slot_plateHeat();
    p.build->slot_stopNozzleHeat();
    p.build->slot_stopPlateHeat();
    p.sim.setBusyForever(false);
    QCOMPARE(p.commands(), (QList<QByteArray>{"M104 S230 T0", "M140 S50", "M104 S0 T0", "M140 S0"}));
}

QTEST_MAIN(TestRemoteCommands)
#include "tst_remotecommands.moc"
