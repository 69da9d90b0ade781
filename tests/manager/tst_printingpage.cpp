// The printing page on the simulated printer, in the print workflow that owns
// it: when the stream starts and when the temperature watch pauses, the
// cancel before and during streaming, a level sensor that never triggers, and
// the end of a job that stopped early. Touches go through the workflow's own
// rotated view.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PanelView.h"
#include "PrintingRig.h"
#include "StatusManager/StatusManager.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

web_jobStatus webJob()
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    return job;
}

QString consoleStatus()
{
    webConsole_info info;
    hub()->getWebconsoleInfo(info);
    return QString::fromStdString(info.PrinterStatus);
}

// The print workflow with its page on a simulated board in this process.
struct Printer {
    DeviceRootFixture root;
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;
    std::unique_ptr<QSignalSpy> ready, started, paused, stopEverything, notMove, complete, tellCloud, steerBad;

    explicit Printer(const QMap<QString, QString> &extra = {}) : root(settings(extra), "0.01")
    {
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (!sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error))
            return;
        hub()->initialize();
        build.reset(new BuildManager);
        BuildBuildingPage *p = &page();
        ready.reset(new QSignalSpy(p, &BuildBuildingPage::sig_stopBuildPre));
        started.reset(new QSignalSpy(p, &BuildBuildingPage::sig_startPrinting));
        paused.reset(new QSignalSpy(p, &BuildBuildingPage::sig_printingPause));
        stopEverything.reset(new QSignalSpy(p, &BuildBuildingPage::sig_stopEverything));
        notMove.reset(new QSignalSpy(p, &BuildBuildingPage::sig_buildCancelNotMove));
        complete.reset(new QSignalSpy(p, &BuildBuildingPage::sig_buildingComplete));
        tellCloud.reset(new QSignalSpy(p, &BuildBuildingPage::sig_stopBuildingTellCloud));
        steerBad.reset(new QSignalSpy(p, &BuildBuildingPage::sig_steerNotWell));
        build->view()->show();
    }
    ~Printer()
    {
        build.reset();
        sim.stop();
    }
    static QMap<QString, QString> settings(const QMap<QString, QString> &extra)
    {
        QMap<QString, QString> all = LinkFixture::defaultSettings();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            all.insert(it.key(), it.value());
        return all;
    }
    bool isValid() const { return bool(build); }
    BuildBuildingPage &page() { return build->buildingPage(); }

    // A job of the storage, started as Build starts it; true once homing and
    // probing are over.
    bool startJob(const QByteArray &gcode, const QString &name = QStringLiteral("job.gcode"))
    {
        if (!JobFileFactory::write(root.host(kStore + "/source/" + name), gcode))
            return false;
        build->exJumpToPrinting(kStore, name);
        return QTest::qWaitFor([this] { return ready->count() > 0; }, 60000);
    }
    void report(int nozzle, int plate) { build->getTemperatureFromHost(nozzle, plate, 25); }
    // What the panel posted on the link's lane has gone out, its answers are in.
    bool laneDone(int timeoutMs = 30000)
    {
        bool done = false;
        build->serialObj()->postCall([] {}, &page(), [&done] { done = true; });
        return QTest::qWaitFor([&done] { return done; }, timeoutMs);
    }
    // Reports at the targets until the stream starts.
    bool heatUntilStarted(int nozzle = 230, int plate = 50)
    {
        return QTest::qWaitFor([&] {
            report(nozzle, plate);
            return started->count() > 0;
        }, 60000);
    }
    bool press(const QString &button)
    {
        QString why;
        const bool ok = PanelView::press(build->view(), button, &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }
    bool shown(const QString &button)
    {
        QGraphicsObject *b = PanelView::findButton(build->view(), button);
        return b && b->isVisible();
    }
    // What the board received, without the polls.
    QList<QByteArray> commands()
    {
        QList<QByteArray> out;
        for (const QByteArray &line : sim.receivedLines())
            if (!line.startsWith("M105") && !line.startsWith("M117") && !line.startsWith("M121")
                && !line.startsWith("M122"))
                out << line;
        return out;
    }
    QList<QByteArray> commandsFrom(int first) { return commands().mid(first); }
};

QByteArray longJob(int lines)
{
    QByteArray g;
    for (int i = 0; i < lines; ++i)
        g += "G4 P200\n";
    return g;
}

}  // namespace

class TestPrintingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void endOfJobBoxAsBuilt();
    void heatingWatch_data();
    void heatingWatch();
    void cancelBeforeStreaming();
    void cancelDuringStreaming();
    void declinedCancel_data();
    void declinedCancel();
    void probeNeverTriggers();
    void stoppedEarlyIsNoCompletion_data();
    void stoppedEarlyIsNoCompletion();
    void elapsedClockWithoutEstimate();
    void lastFramesRemovedAtStart();
};

void TestPrintingPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Until a job ends the end-of-job box holds the words of a cancel, two words
// apart as a user reads them.
void TestPrintingPage::endOfJobBoxAsBuilt()
{
    Printer p;
    QVERIFY(p.isValid());
    QCOMPARE(p.page().endOfJobText(), QStringLiteral("CANCELLING BUILD..."));
}

void TestPrintingPage::heatingWatch_data()
{
    // Targets are 230 °C and 50 °C unless the job's own plate text replaces the latter.
    QTest::addColumn<QString>("plateText");      // empty: keep 50
    QTest::addColumn<bool>("armed");             // the out-of-band check armed before the reports
    QTest::addColumn<QList<QPoint>>("reports");  // nozzle, plate
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("pauses");
    QTest::newRow("plate 6 above") << QString() << false << QList<QPoint>{{230, 56}} << 0 << 0;
    QTest::newRow("plate cooled to 5 above") << QString() << false << QList<QPoint>{{230, 56}, {230, 55}} << 1 << 0;
    QTest::newRow("plate 1 below") << QString() << false << QList<QPoint>{{230, 49}} << 0 << 0;
    QTest::newRow("both exactly at target") << QString() << false << QList<QPoint>{{230, 50}} << 1 << 0;
    QTest::newRow("nozzle one short") << QString() << false << QList<QPoint>{{229, 50}} << 0 << 0;
    QTest::newRow("three out of band, one in") << QString() << true
                                               << QList<QPoint>{{200, 50}, {230, 20}, {209, 50}, {215, 50}} << 0 << 0;
    QTest::newRow("four out of band") << QString() << true
                                      << QList<QPoint>{{200, 50}, {230, 20}, {209, 50}, {200, 50}} << 0 << 1;
    QTest::newRow("out of band before streaming") << QString() << false
                                                  << QList<QPoint>{{200, 50}, {200, 50}, {200, 50}, {200, 50}} << 0
                                                  << 0;
    // A plate text that is no number leaves the plate unheated: target 0.
    QTest::newRow("unheated plate starts") << "warm" << false << QList<QPoint>{{230, 22}} << 1 << 0;
    QTest::newRow("unheated plate never out of band")
        << "0" << true << QList<QPoint>{{215, 22}, {215, 22}, {215, 22}, {215, 22}, {215, 22}} << 0 << 0;
}

// Each report is judged as it comes: when the stream starts and when the
// armed check pauses the job.
void TestPrintingPage::heatingWatch()
{
    QFETCH(QString, plateText);
    QFETCH(bool, armed);
    QFETCH(QList<QPoint>, reports);
    QFETCH(int, starts);
    QFETCH(int, pauses);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(longJob(5)));
    if (!plateText.isEmpty())
        p.page().reChangePlateTempFromGcode(plateText);
    if (armed)
        p.page().setDetectionTemp(true);
    for (const QPoint &r : reports)
        p.report(r.x(), r.y());
    // A start waits for the answer to its motion query.
    QVERIFY(p.laneDone());
    QCOMPARE(p.started->count(), starts);
    QCOMPARE(p.paused->count(), pauses);
    if (!plateText.isEmpty())
        QCOMPARE(PickSettingsConf().getLatestPrintPara().section(':', 2, 2), QStringLiteral("0"));
}

// Before the first line streams, a cancel leaves the page at once; the web
// job record is cleared a while later.
void TestPrintingPage::cancelBeforeStreaming()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(longJob(5)));
    // The stop button is on the print view, behind the preheat view.
    QVERIFY(p.press("m_btnCloseBuild"));
    QVERIFY(p.press("m_bnt_stopEverything"));
    QTRY_VERIFY(p.shown("m_bnt_cancelYes"));
    const int first = p.commands().size();
    QVERIFY(p.press("m_bnt_cancelYes"));
    QCOMPARE(p.stopEverything->count(), 1);
    QCOMPARE(p.tellCloud->count(), 1);
    QCOMPARE(webJob().status, QStringLiteral("abort"));
    QCOMPARE(consoleStatus(), QStringLiteral("idle"));
    polar_cloud_status polar;
    hub()->getPolarStatus(polar);
    QCOMPARE(polar.status, int(POLAR_Idle));
    // The workflow has gone back to the print source page at once.
    QCOMPARE(p.build->view()->scene(), p.build->machinePage().scene());
    QTRY_COMPARE_WITH_TIMEOUT(p.notMove->count(), 1, 30000);
    QByteArray missing;
    const QList<QByteArray> page{"M112", "M104 S0 T0", "M140 S0", "M18", "M107", "M142 T40"};
    QVERIFY2(inOrder(p.commandsFrom(first), page, &missing), missing.constData());
    // The link's own stop procedure runs on its thread, a moment after the page's commands.
    const QList<QByteArray> link{"M150 R0", "M152 R0", "G162 Z F700", "G162 X Y F2500"};
    QTRY_VERIFY_WITH_TIMEOUT(inOrder(p.commandsFrom(first), link), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(webJob().status, QString(), 30000);
    QCOMPARE(webJob().progress, QStringLiteral("0"));
    QCOMPARE(p.started->count(), 0);
    QCOMPARE(p.complete->count(), 0);
    QCOMPARE(p.stopEverything->count(), 1);
}

// During streaming the clear-the-platform box stays up until the head
// stands; the stream's own end after the cancel only resets the page.
void TestPrintingPage::cancelDuringStreaming()
{
    Printer p;
    QVERIFY(p.isValid());
    // Dwells of 200 ms on the wall clock once the job runs, on a board ten
    // times ahead of the program: the stream stays busy.
    const double board = 0.001;
    QVERIFY(p.startJob(wallClockDwells(3000, board)));
    QSignalSpy over(p.build->serialObj(), &SerialObject::printOver);
    p.sim.setTimeScale(board);
    QSignalSpy progress(p.build->serialObj(), &SerialObject::sig_sendPrintProgress);
    QVERIFY(p.heatUntilStarted());
    // The stream runs once the link reports the progress of its lines.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 30000);
    QVERIFY(p.build->serialObj()->isAtPrinting());
    QVERIFY(p.press("m_bnt_stopEverything"));
    QTRY_VERIFY(p.shown("m_bnt_cancelYes"));
    const int first = p.commands().size();
    QVERIFY(p.press("m_bnt_cancelYes"));
    p.sim.setTimeScale(1e-6);
    QCOMPARE(p.stopEverything->count(), 0);
    QVERIFY(PanelView::dialogTexts(p.build->view()).contains(g_TipTextManager[TIP_CONFIRM_PLATE_CLEAR_BACKG].toUpper()));
    QCOMPARE(webJob().status, QStringLiteral("abort"));
    QCOMPARE(consoleStatus(), QStringLiteral("canceled"));
    QCOMPARE(hub()->getStatus(ST_MACHINE, INDEX_NUM1), QStringLiteral("4"));
    QCOMPARE(hub()->getStatus(ST_USBDEVICE, INDEX_NUM1), QStringLiteral("MOVING"));
    QTRY_COMPARE_WITH_TIMEOUT(p.notMove->count(), 1, 30000);
    QCOMPARE(p.stopEverything->count(), 1);
    // The printing page's own box goes; the source page may now hold its
    // platform lock with the same words.
    QVERIFY(!p.build->buildingPage().plateClearTip()->tipHost()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 30000);
    QByteArray missing;
    QVERIFY2(inOrder(p.commandsFrom(first), {"M112", "M104 S0 T0", "M140 S0", "M18", "M107", "M142 T40"}, &missing),
             missing.constData());
    QCOMPARE(p.complete->count(), 0);
    QVERIFY(!p.page().isEndOfJobShown());
    QCOMPARE(webJob().status, QStringLiteral("abort"));
}

void TestPrintingPage::declinedCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("no") << "m_bnt_cancelNo";
    QTest::newRow("close") << "m_bnt_cancelClose";
}

// No and the close button both keep the job.
void TestPrintingPage::declinedCancel()
{
    QFETCH(QString, button);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(longJob(5)));
    QSignalSpy cancelled(&p.page(), &BuildBuildingPage::sig_cancelledPrinting);
    QVERIFY(p.press("m_btnCloseBuild"));
    QVERIFY(p.press("m_bnt_stopEverything"));
    QTRY_VERIFY(p.shown(button));
    QVERIFY(p.press(button));
    QTRY_VERIFY(!p.shown("m_bnt_cancelYes"));
    QCOMPARE(cancelled.count(), 0);
    QCOMPARE(p.tellCloud->count(), 0);
    QVERIFY(p.page().isPrinterPrinting());
    QVERIFY(p.heatUntilStarted());
}

// A level sensor that never triggers: the job is cancelled without asking,
// the head lifted and the arm raised, and the machine page is told once the
// head stands.
void TestPrintingPage::probeNeverTriggers()
{
    Printer p({{"autoLevel", "on"}});
    QVERIFY(p.isValid());
    p.sim.setProbeFault(MachineModel::ProbeNever);
    QSignalSpy cancelled(&p.page(), &BuildBuildingPage::sig_cancelledPrinting);
    // From the failure on, the board answers its motion queries with a line
    // too short to read: the head counts as moving until the test says.
    ControllerSim *sim = &p.sim;
    QObject::connect(p.page().bntStopEverything(), &ButtonBase::released, &p.page(),
                     [sim] { sim->setReplyOverride("M122", "ok"); });
    QVERIFY(p.startJob(longJob(5)));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QVERIFY(!p.shown("m_bnt_cancelYes"));
    QVERIFY(PanelView::dialogTexts(p.build->view()).contains(g_TipTextManager[TIP_STEERISBAD_BACKG].toUpper()));
    QByteArray missing;
    QTRY_VERIFY2_WITH_TIMEOUT(inOrder(p.commands(), {"G1 Z10 F2000", "M142 T40"}, &missing), missing.constData(),
                              30000);
    // The page keeps asking while the head seems to move.
    auto motionQueries = [&p] {
        const QList<QByteArray> lines = p.sim.receivedLines();
        return std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith("M122"); });
    };
    const int asked = motionQueries();
    QTRY_VERIFY_WITH_TIMEOUT(motionQueries() >= asked + 3, 30000);
    QCOMPARE(p.steerBad->count(), 0);
    QCOMPARE(p.notMove->count(), 0);
    p.sim.setReplyOverride("M122", QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(p.steerBad->count(), 1, 30000);
    QCOMPARE(p.notMove->count(), 1);
    QCOMPARE(p.stopEverything->count(), 1);
    QCOMPARE(p.started->count(), 0);
    QVERIFY(!p.build->buildingPage().levelSensorTip()->tipHost()->isVisible());
}

void TestPrintingPage::stoppedEarlyIsNoCompletion_data()
{
    QTest::addColumn<QByteArray>("gcode");
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bad line") << QByteArray("G1 X1\nG1 X2\n#!bad line\nG1 X3\n") << false << "ERROR";
    QTest::newRow("file vanished") << QByteArray("G1 X1\n") << true << "ERROR";
    QTest::newRow("whole file") << QByteArray("G1 X1\nG1 X2\n") << false << "BUILDING COMPLETED.";
}

// The finish sequence runs for every end of a stream, but only a stream that
// reached the end of its file is reported as completed.
void TestPrintingPage::stoppedEarlyIsNoCompletion()
{
    QFETCH(QByteArray, gcode);
    QFETCH(bool, vanishes);
    QFETCH(QString, text);
    const bool completes = !text.startsWith("ERROR");
    Printer p;
    QVERIFY(p.isValid());
    QSignalSpy completed(p.build.get(), &BuildManager::sig_buildingCompleted);
    QSignalSpy stopBuilding(p.build.get(), &BuildManager::sig_stopBuilding);
    QVERIFY(p.startJob(gcode));
    if (vanishes)
        QVERIFY(QFile::remove(p.root.host(kStore + "/source/job.gcode")));
    QVERIFY(p.heatUntilStarted());
    QTRY_COMPARE_WITH_TIMEOUT(p.notMove->count(), 1, 30000);
    // A bad line is named by its number.
    if (p.build->serialObj()->getGcodeIsError()) {
        QVERIFY(p.build->serialObj()->getGcodeErrorNum() > 0);
        text += " " + QString::number(p.build->serialObj()->getGcodeErrorNum());
    }
    QCOMPARE(p.page().endOfJobText(), text);
    QCOMPARE(completed.count(), completes ? 1 : 0);
    QCOMPARE(stopBuilding.count(), completes ? 0 : 1);
    QCOMPARE(webJob().status, completes ? QStringLiteral("completed") : QStringLiteral("abort"));
    QCOMPARE(consoleStatus(), completes ? QStringLiteral("completed") : QStringLiteral("canceled"));
    polar_cloud_status polar;
    hub()->getPolarStatus(polar);
    QCOMPARE(polar.status, int(completes ? POLAR_Complete : POLAR_Error));
    QByteArray missing;
    // The last of them are posted as the head comes to rest, and reach the
    // board on the link's lane.
    QTRY_VERIFY2_WITH_TIMEOUT(inOrder(p.commands(), {"M150 R0", "M152 R0", "M104 S0 T0", "M140 S0", "G162 Z F700",
                                                     "G162 X Y F2500", "M18", "M107", "M142 T40"},
                                      &missing),
                              missing.constData(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!p.page().isEndOfJobShown(), 30000);
}

// A plain job without an estimate shows the time since its start.
void TestPrintingPage::elapsedClockWithoutEstimate()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(longJob(5)));
    QCOMPARE(p.page().printableSeconds(), 0);
    QCOMPARE(p.page().timeText(), QStringLiteral("0min"));
    p.page().slot_clickPreHeatClose();
    QVERIFY(p.page().isPrintViewShown());
    // The clock as the page runs it, tick by tick, without the job's real time.
    p.page().showShowPrinting();
    QCOMPARE(p.page().timeText(), QStringLiteral("0hr0min"));
    const QList<QPair<int, QString>> at{{59, "59min"}, {60, "59min"}, {61, "1hr1min"}};
    int ticks = 0;
    for (const auto &want : at) {
        while (ticks < want.first * 6) {
            p.page().slot_notG3tolvTime();
            ++ticks;
        }
        QCOMPARE(p.page().timeText(), want.second);
    }
}

// The time-lapse frames of the last job go when the next one starts, removed
// by the device's own tool inside the data partition.
void TestPrintingPage::lastFramesRemovedAtStart()
{
    Printer p;
    QVERIFY(p.isValid());
    const QString frames = p.root.host("/tmp/mnt/dev/mmcblk0p3/cameraVideo");
    QVERIFY(JobFileFactory::write(frames + "/progress_042.jpg", "last job"));
    QVERIFY(p.startJob(longJob(5)));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(frames), 30000);
    QVERIFY(p.root.runnerCommands().contains(QStringList{"rm", "/tmp/mnt/dev/mmcblk0p3/cameraVideo/", "-rf"}));
    QVERIFY(QFileInfo::exists(p.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/job.gcode")));
}

QTEST_MAIN(TestPrintingPage)
#include "tst_printingpage.moc"
