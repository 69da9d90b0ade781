// Jobs and commands from either cloud reach the print workflow: pause,
// resume and cancel press the printing page's own buttons during a print,
// and a cloud job waits for the platform to be confirmed clear.
#include "CloudBench.h"
#include "JobFileFactory.h"
#include "PanelView.h"
#include "PrintingRig.h"

#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A print that outlasts the test: dwells of 200 ms on the wall clock.
bool startLongPrint(CloudBench &b)
{
    BuildManager *build = b.host->buildManager();
    // The spy exists before the job starts, so an early signal is still counted. The waits below
    // return false instead of using QVERIFY, because that macro returns without a value and cannot
    // stand in a bool function.
    QSignalSpy ready(&build->buildingPage(), &BuildBuildingPage::sig_stopBuildPre);
    // 3000 dwells of 200 ms come to 600 s, well beyond the steps of a test row. The board's time
    // scale is passed in so that the dwells hold on the wall clock.
    if (!JobFileFactory::write(b.fx.root().host(kPrintStore + "/source/job.gcode"),
                               wallClockDwells(3000, b.fx.boardScale())))
        return false;
    // The start takes the store's root and the bare file name, although the job was written to the
    // store's source folder.
    build->exJumpToPrinting(kPrintStore, QStringLiteral("job.gcode"));
    if (!QTest::qWaitFor([&] { return ready.count() > 0; }, CloudBench::kWaitMs))
        return false;
    return build->isPrinterPrinting();
}

// One command from one cloud, as that cloud words it.
void sendCommand(CloudBench &b, const QString &cloud, const QString &command)
{
    // Polar gets the command as the event's name, and only pause carries a type as well. The
    // serial number matches the polarSN that both tests store.
    if (cloud == "polar") {
        QJsonObject data{{"serialNumber", "SN1"}};
        if (command == "pause")
            data.insert("type", "pause");
        b.polar.control(QJsonObject{{"send", command}, {"data", data}});
    } else {
        // 3DPrinterOS words resume differently: "resume" goes out as "unpause", while "pause" and
        // "cancel" pass unchanged.
        const QString word = command == "resume" ? QStringLiteral("unpause") : command;
        b.printeros.control(QJsonObject{{"answer", QJsonObject{{"command", word}}}});
    }
}

bool cloudOnline(CloudBench &b, const QString &cloud)
{
    return cloud == "polar" ? b.polarOnline() : b.printerOsOnline();
}

}  // namespace

// Qt Test runs initTestCase first, then each test once per row of the slot with the same name plus
// _data, so the two names must change together. Every row builds its own CloudBench, and no print
// or cloud session carries over.
class TestCloudJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cloudCommandsReachThePrintingPage_data();
    void cloudCommandsReachThePrintingPage();
    void cloudJobWaitsForClearPlatform_data();
    void cloudJobWaitsForClearPlatform();
};

void TestCloudJobs::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // A failure here makes Qt Test skip all the test slots, so a machine without the peers reports
    // one clear failure instead of a timeout per row.
    QVERIFY2(PolarCloudPeer::available() && PrinterOsPeer::available(),
             "node and the loopback clouds are needed (scripts/install-deps.sh)");
}

void TestCloudJobs::cloudCommandsReachThePrintingPage_data()
{
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<QString>("command");
    // Two clouds times three commands give six rows, tagged from "polar pause" to "printeros
    // cancel".
    for (const char *cloud : {"polar", "printeros"})
        for (const char *command : {"pause", "resume", "cancel"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(cloud, command))) << cloud << command;
}

void TestCloudJobs::cloudCommandsReachThePrintingPage()
{
    QFETCH(QString, cloud);
    QFETCH(QString, command);
    CloudBench b({{"polarSN", "SN1"}});
    if (cloud == "printeros")
        QVERIFY(b.linkPrinterOs());
    QVERIFY(b.start());
    QVERIFY(cloudOnline(b, cloud));
    QVERIFY(startLongPrint(b));
    BuildBuildingPage &page = b.host->buildManager()->buildingPage();
    // Pause and resume are seen as button releases, cancel as the page's own signal. The local
    // pause in the resume rows also counts in pauses, which those rows don't check.
    QSignalSpy pauses(page.bntJustStop(), &ButtonBase::released);
    QSignalSpy resumes(page.bntContinue(), &ButtonBase::released);
    QSignalSpy cancels(&page, &BuildBuildingPage::sig_cancelledPrinting);

    if (command == "resume") {
        // Paused on the printer first.
        emit page.bntJustStop()->released();
        // The cloud's resume is sent only once the pause has settled, so that it meets a print at
        // rest.
        QTRY_VERIFY_WITH_TIMEOUT(page.isPauseSettled(), CloudBench::kWaitMs);
    }
    sendCommand(b, cloud, command);
    if (command == "pause")
        QTRY_COMPARE_WITH_TIMEOUT(pauses.count(), 1, CloudBench::kWaitMs);
    else if (command == "resume")
        QTRY_COMPARE_WITH_TIMEOUT(resumes.count(), 1, CloudBench::kWaitMs);
    else
        QTRY_COMPARE_WITH_TIMEOUT(cancels.count(), 1, CloudBench::kWaitMs);
    // The dwells were sized for the earlier scale, so this tiny one cuts the long job short. It
    // has to follow the check, or the print could end before the command arrives.
    b.fx.sim().setTimeScale(1e-6);
}

void TestCloudJobs::cloudJobWaitsForClearPlatform_data()
{
    QTest::addColumn<QString>("cloud");
    QTest::newRow("Polar Cloud") << "polar";
    QTest::newRow("3DPrinterOS") << "printeros";
}

void TestCloudJobs::cloudJobWaitsForClearPlatform()
{
    QFETCH(QString, cloud);
    CloudBench b({{"polarSN", "SN1"}});
    if (cloud == "printeros")
        QVERIFY(b.linkPrinterOs());
    QVERIFY(b.start());
    QVERIFY(cloudOnline(b, cloud));
    BuildManager *build = b.host->buildManager();
    build->clearBedLock();   // the last job's end: the platform is not confirmed clear
    // This one spy serves both halves of the test: its count must stay 0 while the platform is
    // unconfirmed and rise after the button press, without the job being sent again.
    QSignalSpy ready(&build->buildingPage(), &BuildBuildingPage::sig_stopBuildPre);

    JobFileFactory::GcodeSpec spec;
    const QByteArray job = JobFileFactory::slicedGcode(spec);
    QSignalSpy received(b.host->polar3D(), &Polar3D::sig_start_printFile);
    QSignalSpy receivedOs(b.host->sparkObj(), &SparkObj::sig_fileSendOver);
    if (cloud == "polar") {
        // The file is in place before the print event names its URL, since the client may fetch it
        // as soon as the event arrives.
        QVERIFY(JobFileFactory::write(b.fx.root().host("/sim/polar-files/cube.gcode"), job));
        const QString url = QStringLiteral("https://127.0.0.1:%1/files/cube.gcode").arg(b.polar.port());
        b.polar.control(QJsonObject{
            {"send", "print"},
            {"data", QJsonObject{{"serialNumber", "SN1"}, {"jobId", "J1"}, {"jobName", "cube"}, {"gcodeFile", url}}}});
        // wait() notices only a signal emitted while it runs, so nothing that spins the event loop
        // belongs between sending the job and this line.
        QVERIFY(received.wait(CloudBench::kWaitMs));
    } else {
        QVERIFY(b.printeros.putFile("cube.gcode", job));
        b.printeros.control(QJsonObject{
            {"answer", QJsonObject{{"job_id", "J2"}, {"filename", "cube.gcode"},
                                   {"payload", b.printeros.fileUrl("cube.gcode")}}}});
        QVERIFY(receivedOs.wait(CloudBench::kWaitMs));
    }
    // Many of the one-second (scaled) start checks go by: the job waits.
    QTest::qWait(DeviceRoot::scaledMs(10000));
    // The job is known to have been received, so a count of 0 means it is being held, not that it
    // never came.
    QCOMPARE(ready.count(), 0);
    QVERIFY(!build->isPrinterPrinting());

    emit build->buildingPage().sig_buildCancelNotMove();   // the head stands
    build->initShowScene();
    build->view()->show();
    QString why;
    // The button is found by its name in the view, which is therefore set up and shown first; if
    // the press fails, the reason in why becomes the test's message.
    QVERIFY2(PanelView::press(build->view(), "m_bnt_bedCleanAccept", &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, CloudBench::kWaitMs);
}

QTEST_MAIN(TestCloudJobs)
#include "tst_cloudjobs.moc"
