// The print workflow on the simulated printer: print parameters from a spool
// tag, the print-time estimate handed to the prepare page, the filament check
// before a start, the job's own temperatures, the runout switch on the way to
// the job browser, remote starts, and the not-enough-filament page's touch
// targets, pressed through the panel view.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "WorkflowBench.h"
#include "PanelView.h"
#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");

struct Workflow : WorkflowBench {
    QString write(const QString &name, const QByteArray &bytes, const QString &folder = kStore)
    {
        const QString device = folder + "/source/" + name;
        return JobFileFactory::write(root.host(device), bytes) ? device : QString();
    }
    // The runout switch as the controller's GPIO line shows it.
    bool setRunout(int level)
    {
        return JobFileFactory::write(root.host("/sys/class/gpio/gpio23/value"), QByteArray::number(level) + "\n");
    }
    // A job chosen in the browser, as its selection reaches the controller.
    void choose(const QString &path)
    {
        build->bntChooseFileOk(path + ".bmp");
        build->bntChoose3DFileOk(path);
        build->getFileInfo(path);
    }
    QGraphicsScene *shown() const { return build->view()->scene(); }
    // Lines the simulated controller received, without its polls.
    QList<QByteArray> commands()
    {
        QList<QByteArray> out;
        for (const QByteArray &line : sim.receivedLines())
            if (!line.startsWith("M105") && !line.startsWith("M117") && !line.startsWith("M121")
                && !line.startsWith("M122"))
                out << line;
        return out;
    }
};

// A job file whose header gives the two materials as 3000 and 2999: a tenth of
// their sum, 599, is what the spool must still hold.
QByteArray needing599()
{
    JobFileFactory::JobSpec spec;
    spec.timeUsed = 60;
    spec.material0 = 3000;
    spec.material1 = 2999;
    spec.gcode = "G1 X1\n";
    return JobFileFactory::jobFile(spec);
}

rfid_Message_List tagOf(const QString &type, int chamberMin)
{
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    r.filament_type = type;
    r.chamber_fan_control_min_temp = chamberMin;
    return r;
}

}  // namespace

class TestBuildWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untaggedStartValues();
    void tagSetsPrintParameters_data();
    void tagSetsPrintParameters();
    void estimate_data();
    void estimate();
    void filamentCheck_data();
    void filamentCheck();
    void jobTemperaturesFromGcode();
    void runoutBeforeBrowser_data();
    void runoutBeforeBrowser();
    void remoteStartWaitsForTimeReader_data();
    void remoteStartWaitsForTimeReader();
    void remoteNameMustBeBare_data();
    void remoteNameMustBeBare();
    void hiddenViewGetsNoTemperature();
    void latestParaOfStartValues();
    void remainingText_data();
    void remainingText();
    void remainingTimeCountsDown();
    void progressFrames_data();
    void progressFrames();
    void notEnoughFilamentTargets_data();
    void notEnoughFilamentTargets();
};

void TestBuildWorkflow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Before any tag: the printing page gets the built-in values.
void TestBuildWorkflow::untaggedStartValues()
{
    Workflow w;
    QVERIFY(w.build);
    const QString job = w.write("a.gcode", "G1 X1\n");
    w.build->exJumpToPrinting("/tmp/mnt/dev/mmcblk0p3/model", "a.gcode");
    QTRY_VERIFY(w.build->buildingPage().isPrinterPrinting());
    const build_info_from_rdid info = w.build->buildingPage().buildingInfo();
    QCOMPARE(info.print_extruder_temp, 230);
    QCOMPARE(info.print_plate_temp, 50);
    QCOMPARE(info.print_speed_mp, 1.0f);
    QCOMPARE(info.extruder_mp, 1.0f);
    QCOMPARE(info.print_time_mp, 1.0f);
    QCOMPARE(w.build->view()->scene(), w.build->buildingPage().scene());
    Q_UNUSED(job)
}

void TestBuildWorkflow::tagSetsPrintParameters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("chamberMin");
    QTest::addColumn<int>("fanSpeed");
    QTest::newRow("ECO-ABS contains ABS") << "ECO-ABS" << 0 << 85;
    QTest::newRow("PETG") << "PETG" << 0 << 50;
    QTest::newRow("set value kept") << "PETG" << 30 << 30;
    QTest::newRow("lower-case nylon") << "nylon" << 0 << 50;
    QTest::newRow("unknown") << "WOOD" << 0 << 85;
    // The first material named wins, in the order custom, PLA, nylon, ABS, PETG.
    QTest::newRow("nylon-PLA blend") << "NYLON-PLA" << 0 << 85;
    QTest::newRow("PETG-nylon blend") << "PETG-NYLON" << 0 << 50;
}

void TestBuildWorkflow::tagSetsPrintParameters()
{
    QFETCH(QString, type);
    QFETCH(int, chamberMin);
    QFETCH(int, fanSpeed);
    Workflow w;
    QVERIFY(w.build);
    rfid_Message_List tag = tagOf(type, chamberMin);
    tag.extruder_def_temp = 245;
    tag.plate_def_temp = 70;
    w.build->setRfidInfo(&tag, "shown " + type);
    const build_info_from_rdid info = w.build->buildingPage().buildingInfo();
    QCOMPARE(info.chamberFanSpeed, fanSpeed);
    QCOMPARE(info.print_mode, QStringLiteral("RFID"));
    QCOMPARE(info.filament_type, "shown " + type);
    QCOMPARE(info.print_extruder_temp, 245);
    QCOMPARE(info.print_plate_temp, 70);
    QCOMPARE(w.build->zGapPrintPage().buildingInfo().chamberFanSpeed, fanSpeed);
    QCOMPARE(w.build->preparePage().nozzleTemp(), 245);
    QCOMPARE(w.build->preparePage().plateTemp(), 70);
}

void TestBuildWorkflow::estimate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");    // "-" : no file at all
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("zeroSize");
    QTest::addColumn<float>("speedAfter");

    JobFileFactory::JobSpec hour;
    hour.timeUsed = 3600;
    hour.gcode = "G1 X1\n";
    const QByteArray header = JobFileFactory::jobFile(hour);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("header, speed 2") << "a.g3tolv" << header << 2.0f << 1800 << false << 2.0f;
    QTest::newRow("header, speed 0") << "a.g3tolv" << header << 0.0f << 3600 << false << 1.0f;
    QTest::newRow("header, speed 5") << "a.g3tolv" << header << 5.0f << 3600 << false << 1.0f;
    QTest::newRow("header, speed NaN") << "a.g3tolv" << header << nan << 3600 << false << 1.0f;
    QTest::newRow("59-byte header") << "a.g3tolv" << header.left(59) << 1.0f << 0 << true << 1.0f;
    QTest::newRow("empty plain file") << "a.gcode" << QByteArray() << 1.0f << 0 << true << 1.0f;
    QTest::newRow("no TIME line") << "a.gcode" << QByteArray("G1 X1\nG1 X2\n") << 1.0f << 0 << false << 1.0f;
    QTest::newRow("TIME line, speed 2") << "a.gcode" << QByteArray(";TIME:3600\nG1 X1\n") << 2.0f << 1800 << false
                                        << 2.0f;
    QTest::newRow("missing plain file") << "none.gcode" << QByteArray("-") << 1.0f << 0 << true << 1.0f;
    QTest::newRow("missing header file") << "none.g3tolv" << QByteArray("-") << 1.0f << 0 << true << 1.0f;
}

// The estimate as the prepare page receives it; a multiplier out of range is
// put right in the record itself.
void TestBuildWorkflow::estimate()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(float, speed);
    QFETCH(int, seconds);
    QFETCH(bool, zeroSize);
    QFETCH(float, speedAfter);
    Workflow w;
    QVERIFY(w.build);
    rfid_Message_List tag = tagOf("PLA", 0);
    tag.print_speed_mp = speed;
    tag.print_timer_mp = 1.0f;
    w.build->setRfidInfo(&tag, "PLA");
    QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/" + name;
    if (content != "-")
        QVERIFY(!w.write(name, content).isEmpty());
    w.build->getFileInfo(path);
    QTRY_COMPARE_WITH_TIMEOUT(w.build->preparePage().timesGiven(), 1, 30000);
    QCOMPARE(w.build->preparePage().printableSeconds(), seconds);
    QCOMPARE(w.build->preparePage().isZeroSize(), zeroSize);
    QCOMPARE(w.build->buildingPage().printableSeconds(), seconds);
    QCOMPARE(w.build->buildingPage().printableName(), name);
    // The record now holds the multiplier in force (shown on the next start).
    w.build->exJumpToPrinting("/tmp/mnt/dev/mmcblk0p3/model", "probe.gcode");
    QTRY_VERIFY(w.build->buildingPage().isPrinterPrinting());
    const float after = w.build->buildingPage().buildingInfo().print_speed_mp;
    QCOMPARE(after, speedAfter);
}

void TestBuildWorkflow::filamentCheck_data()
{
    QTest::addColumn<int>("remain");
    QTest::addColumn<QString>("source");    // local, remote, stick
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("tagRead");
    QTest::addColumn<bool>("notEnough");

    const QByteArray job = needing599();
    QTest::newRow("599 left, local") << 599 << "local" << "a.g3tolv" << job << true << false;
    QTest::newRow("598 left, local") << 598 << "local" << "a.g3tolv" << job << true << true;
    QTest::newRow("598 left, remote") << 598 << "remote" << "a.g3tolv" << job << true << false;
    QTest::newRow("598 left, stick") << 598 << "stick" << "a.g3tolv" << job << true << false;
    QTest::newRow("598 left, no tag read") << 598 << "local" << "a.g3tolv" << job << false << false;
    QTest::newRow("598 left, plain G-code") << 598 << "local" << "a.gcode" << QByteArray(";TIME:60\nG1 X1\n") << true
                                            << false;
    QTest::newRow("598 left, 59-byte header") << 598 << "local" << "a.g3tolv" << job.left(59) << true << false;
}

// Before a start the spool's length is held against what the job needs; only a
// job chosen on the panel stops at the not-enough page, and a job with nothing
// to compare goes on.
void TestBuildWorkflow::filamentCheck()
{
    QFETCH(int, remain);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, tagRead);
    QFETCH(bool, notEnough);
    Workflow w;
    QVERIFY(w.build);
    w.build->setIsReadRFID(tagRead);
    w.build->setRemainLength(remain);
    w.build->view()->show();
    QSignalSpy builds(w.build->preparePage().bntBuildPro(), &ButtonBase::released);
    if (source == "local") {
        const QString path = w.write(name, content);
        QVERIFY(!path.isEmpty());
        w.choose(path);
        QTRY_COMPARE_WITH_TIMEOUT(w.build->preparePage().timesGiven(), 1, 30000);
        QCOMPARE(w.shown(), w.build->preparePage().scene());
        QString why;
        QVERIFY2(PanelView::press(w.build->view(), "m_bnt_buildPro", &why), qPrintable(why));
    } else {
        QVERIFY(!w.write(name, content, kReceived).isEmpty());
        if (source == "remote")
            w.build->exJumpToPrinting(kReceived, name);
        else
            emit w.build->preparePage().sig_usbCopyPrinterStartBuild("/tmp/mnt/exUsb/" + name, QString());
    }
    QTRY_COMPARE_WITH_TIMEOUT(builds.count(), 1, 30000);
    QGraphicsScene *expected =
        notEnough ? w.build->notEnoughFilamentPage().scene() : w.build->buildingPage().scene();
    QTRY_COMPARE_WITH_TIMEOUT(w.shown(), expected, 30000);
    QCOMPARE(w.build->buildingPage().isPrinterPrinting(), !notEnough);
}

// With "g-code" on, the job's own heat lines set what the pre-print chain
// heats to; the next job with the setting off heats to the values in force
// before that job.
void TestBuildWorkflow::jobTemperaturesFromGcode()
{
    Workflow w;
    QVERIFY(w.build);
    rfid_Message_List tag = tagOf("PLA", 0);
    tag.extruder_def_temp = 225;
    tag.plate_def_temp = 55;
    w.build->setRfidInfo(&tag, "PLA");
    const QString own = w.write("own.gcode", "M104 S215\nM140 S65\nG1 X1\n");
    const QString plain = w.write("plain.gcode", "G1 X1\n");
    QVERIFY(!own.isEmpty() && !plain.isEmpty());

    // The end of the pre-print chain: plate, then nozzle, then the park move.
    auto chainEnd = [&w](const QByteArray &plate, const QByteArray &nozzle) {
        const QList<QByteArray> lines = w.commands();
        const int park = lines.lastIndexOf("G1 X-110.5 Y-74 F6000");
        return park >= 2 && lines.at(park - 2) == plate && lines.at(park - 1) == nozzle;
    };

    PickSettingsConf().setGcodeSetting("on");
    w.choose(own);
    w.build->bntStartBuildingPre();
    QTRY_VERIFY_WITH_TIMEOUT(chainEnd("M140 S65", "M104 S215 T0"), 60000);
    QCOMPARE(w.build->getHeatTemp(), 215);
    QCOMPARE(w.build->getHeatPlateTemp(), 65);

    w.sim.clearReceived();
    PickSettingsConf().setGcodeSetting("off");
    w.choose(plain);
    w.build->bntStartBuildingPre();
    QTRY_VERIFY_WITH_TIMEOUT(chainEnd("M140 S55", "M104 S225 T0"), 60000);
    QCOMPARE(w.build->getHeatTemp(), 225);
    QCOMPARE(w.build->getHeatPlateTemp(), 55);
}

void TestBuildWorkflow::runoutBeforeBrowser_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("no filament, then changed") << 0;
    QTest::newRow("filament present") << 1;
}

// The storage button leads to the job browser only with filament at the
// head; without it the warning shows, and the browser follows the change.
void TestBuildWorkflow::runoutBeforeBrowser()
{
    QFETCH(int, level);
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(w.setRunout(level));
    w.build->initShowScene();
    w.build->view()->show();
    QVERIFY(PanelView::dialogTexts(w.build->view()).isEmpty());
    QString why;
    QVERIFY2(PanelView::press(w.build->view(), "m_bnt_machineFiles", &why), qPrintable(why));
    if (level == 0) {
        QCOMPARE(w.shown(), w.build->machinePage().scene());
        QVERIFY(!PanelView::dialogTexts(w.build->view()).isEmpty());
        // The forced change has put filament in.
        QVERIFY(w.setRunout(1));
        w.build->noFilamentChangedEnd();
    }
    QCOMPARE(w.shown(), w.build->filesPage().scene());
}

void TestBuildWorkflow::remoteStartWaitsForTimeReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("atOnce");
    JobFileFactory::JobSpec spec;
    spec.timeUsed = 600;
    spec.gcode = "G1 X1\n";
    QTest::newRow("job file") << "r.g3tolv" << JobFileFactory::jobFile(spec) << true;
    QTest::newRow("plain G-code") << "r.gcode" << QByteArray(";TIME:600\nG1 X1\n") << false;
}

// A received job is started as if Build were pressed: a job file's time is in
// its header, so at once; plain G-code only once its time has been read.
void TestBuildWorkflow::remoteStartWaitsForTimeReader()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, atOnce);
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(!w.write(name, content, kReceived).isEmpty());
    QSignalSpy builds(w.build->preparePage().bntBuildPro(), &ButtonBase::released);
    QList<int> timesAtBuild;
    QObject::connect(w.build->preparePage().bntBuildPro(), &ButtonBase::released, w.build.get(),
                     [&] { timesAtBuild << w.build->preparePage().timesGiven(); });
    w.build->exJumpToPrinting(kReceived, name);
    QCOMPARE(builds.count(), atOnce ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(builds.count(), 1, 30000);
    QCOMPARE(timesAtBuild, QList<int>{1});
    QCOMPARE(w.build->preparePage().printableSeconds(), 600);
    QCOMPARE(w.build->preparePage().jobPath(), kReceived + "/source/" + name);
    QTRY_COMPARE_WITH_TIMEOUT(w.shown(), w.build->buildingPage().scene(), 30000);
}

void TestBuildWorkflow::remoteNameMustBeBare_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("up one") << "../x.g3tolv";
    QTest::newRow("sub folder") << "sub/x.g3tolv";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("absolute") << kReceived + "/source/x.g3tolv";
}

// Whoever asks (a cloud, the local API, the stick copy), only a bare name of a
// job in the given folder is started; each of these names leads to a real job.
void TestBuildWorkflow::remoteNameMustBeBare()
{
    QFETCH(QString, name);
    Workflow w;
    QVERIFY(w.build);
    JobFileFactory::JobSpec spec;
    spec.timeUsed = 60;
    spec.gcode = "G1 X1\n";
    const QByteArray job = JobFileFactory::jobFile(spec);
    QVERIFY(!w.write("x.g3tolv", job, kReceived).isEmpty());
    QVERIFY(!w.write("sub/x.g3tolv", job, kReceived).isEmpty());
    QVERIFY(JobFileFactory::write(w.root.host(kReceived + "/x.g3tolv"), job));
    w.build->initShowScene();
    QSignalSpy builds(w.build->preparePage().bntBuildPro(), &ButtonBase::released);
    w.build->exJumpToPrinting(kReceived, name);
    QCOMPARE(builds.count(), 0);
    QCOMPARE(w.build->preparePage().timesGiven(), 0);
    QCOMPARE(w.build->preparePage().jobPath(), QString());
    QCOMPARE(w.shown(), w.build->machinePage().scene());
    QVERIFY(!w.build->buildingPage().isPrinterPrinting());
}

// Temperatures reach the print pages only while the workflow's view is up.
void TestBuildWorkflow::hiddenViewGetsNoTemperature()
{
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(w.build->view()->isHidden());
    w.build->getTemperatureFromHost(200, 60, 30);
    QCOMPARE(w.build->buildingPage().temperaturesSeen(), 0);
    w.build->view()->show();
    w.build->getTemperatureFromHost(200, 60, 30);
    QCOMPARE(w.build->buildingPage().temperaturesSeen(), 1);
}

// The start values are stored as the last print's settings string.
void TestBuildWorkflow::latestParaOfStartValues()
{
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(!w.write("a.gcode", "G1 X1\n").isEmpty());
    w.build->exJumpToPrinting(kStore, "a.gcode");
    QTRY_VERIFY(w.build->buildingPage().isPrinterPrinting());
    build_info_from_rdid info = w.build->buildingPage().buildingInfo();
    QCOMPARE(PickSettingsConf().getLatestPrintPara(), BuildBuildingPage::latestPara(info));
    info.filament_type = "PLA";
    QCOMPARE(BuildBuildingPage::latestPara(info), QStringLiteral("PLA:230:50:1:1:1:1:100:85"));
    info.extruder_mp = 1.1f;
    QCOMPARE(BuildBuildingPage::latestPara(info), QStringLiteral("PLA:230:50:1.1:1:1:1:100:85"));
}

void TestBuildWorkflow::remainingText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0min";
    QTest::newRow("59 s") << 59 << "0min";
    QTest::newRow("an hour") << 3600 << "1hr0min";
    QTest::newRow("an hour, a minute, a second") << 3661 << "1hr1min";
    QTest::newRow("a day") << 86400 << "24hr0min";
}

void TestBuildWorkflow::remainingText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(BuildBuildingPage::remainingText(seconds), text);
}

// Once the job streams, each progress report counts the estimate down.
void TestBuildWorkflow::remainingTimeCountsDown()
{
    Workflow w;
    QVERIFY(w.build);
    JobFileFactory::JobSpec hour;
    hour.timeUsed = 3600;
    hour.gcode = "G1 X1\n";
    QVERIFY(!w.write("hour.g3tolv", JobFileFactory::jobFile(hour)).isEmpty());
    QSignalSpy streaming(&w.build->buildingPage(), &BuildBuildingPage::sig_startPrinting);
    w.build->slot_setFilePer(50.0);     // before the start: nothing to count
    QCOMPARE(w.build->buildingPage().timeText(), QStringLiteral("0hr0min"));
    w.build->exJumpToPrinting(kStore, "hour.g3tolv");
    // The job streams once a report finds nozzle and plate at their targets.
    BuildBuildingPage &page = w.build->buildingPage();
    // Read as the stream starts: the one-line job ends (and clears the
    // time) soon after, once the link has streamed it.
    QString half, remaining, start;
    connect(&page, &BuildBuildingPage::sig_startPrinting, this, [&] {
        w.build->slot_setFilePer(50.0);
        half = w.build->buildingPage().timeText();
        web_jobStatus job;
        Singleton<StatusManager>::instance()->getWebJobStatus(job);
        remaining = job.remaining;
        w.build->slot_setFilePer(0.0);
        start = w.build->buildingPage().timeText();
    });
    QTRY_VERIFY_WITH_TIMEOUT((page.getTemperature(230, 50, 25), streaming.count() == 1), 60000);
    QCOMPARE(half, QStringLiteral("30min"));
    QCOMPARE(remaining, QStringLiteral("1800"));
    QCOMPARE(start, QStringLiteral("1hr0min"));
}

void TestBuildWorkflow::progressFrames_data()
{
    QTest::addColumn<QList<double>>("progress");
    QTest::addColumn<bool>("cameraPicture");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("published");
    QTest::newRow("first two percents") << QList<double>{0.0, 0.4, 0.9, 1.0} << true
                                        << QStringList{"progress_000.jpg", "progress_001.jpg"} << "1";
    QTest::newRow("first report mid-job") << QList<double>{37.5} << true << QStringList{"progress_037.jpg"} << "37.5";
    QTest::newRow("long fraction") << QList<double>{12.3456789} << true << QStringList{"progress_012.jpg"}
                                   << "12.3457";
    QTest::newRow("no camera picture") << QList<double>{5.0, 6.0} << false << QStringList{} << "6";
}

// Every new whole percent copies the camera's current picture once; a frame
// already there is kept.
void TestBuildWorkflow::progressFrames()
{
    QFETCH(QList<double>, progress);
    QFETCH(bool, cameraPicture);
    QFETCH(QStringList, frames);
    QFETCH(QString, published);
    Workflow w;
    QVERIFY(w.build);
    const QString pictures = w.root.host("/tmp/mnt/dev/mmcblk0p3/cameraPic");
    const QString video = w.root.host("/tmp/mnt/dev/mmcblk0p3/cameraVideo");
    QDir(pictures).removeRecursively();
    QDir(video).removeRecursively();
    QVERIFY(QDir().mkpath(pictures));
    if (cameraPicture) {
        QVERIFY(JobFileFactory::write(pictures + "/b.jpg", "second"));
        QVERIFY(JobFileFactory::write(pictures + "/A.jpg", "current"));
        QVERIFY(JobFileFactory::write(pictures + "/0.JPG", "not a jpg by its suffix"));
    }
    // A frame of this job that exists already is not replaced.
    QVERIFY(JobFileFactory::write(video + "/progress_001.jpg", "kept"));
    for (double p : progress)
        w.build->slot_setFilePer(p);
    QStringList expected = frames;
    if (!expected.contains("progress_001.jpg"))
        expected << "progress_001.jpg";
    expected.sort();
    QCOMPARE(QDir(video).entryList(QDir::Files, QDir::Name), expected);
    for (const QString &f : frames) {
        QFile frame(video + "/" + f);
        QVERIFY(frame.open(QIODevice::ReadOnly));
        QCOMPARE(frame.readAll(), QByteArray(f == "progress_001.jpg" ? "kept" : "current"));
    }
    web_jobStatus job;
    Singleton<StatusManager>::instance()->getWebJobStatus(job);
    QCOMPARE(job.progress, published);
}

void TestBuildWorkflow::notEnoughFilamentTargets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("signal");    // 0 change, 1 resume, 2 adjust, 3 close
    QTest::newRow("change") << "m_bnt_changeFilament" << 0;
    QTest::newRow("resume") << "m_bnt_resume" << 1;
    QTest::newRow("adjust") << "m_bnt_adjustSettings" << 2;
    QTest::newRow("close") << "m_bnt_close" << 3;
}

// Each touch target reports its own choice and nothing else.
void TestBuildWorkflow::notEnoughFilamentTargets()
{
    QFETCH(QString, button);
    QFETCH(int, signal);
    NotEnoughFilament page;
    PanelView panel(page.scene());
    QSignalSpy change(&page, &NotEnoughFilament::sig_notEnoughFilamentChange);
    QSignalSpy resume(&page, &NotEnoughFilament::sig_notEnoughFilamentResume);
    QSignalSpy adjust(&page, &NotEnoughFilament::sig_notEnoughFilamentAdjust);
    QSignalSpy close(&page, &NotEnoughFilament::sig_notEnoughFilamentClose);
    QString why;
    QVERIFY2(panel.pressButton(button, &why), qPrintable(why));
    const QList<int> counts{change.count(), resume.count(), adjust.count(), close.count()};
    QList<int> expected{0, 0, 0, 0};
    expected[signal] = 1;
    QCOMPARE(counts, expected);
    QVERIFY(PanelView::dialogTexts(&panel.view()).contains(g_TextManager[T_NOENOUGH].toUpper()));
}

QTEST_MAIN(TestBuildWorkflow)
#include "tst_buildworkflow.moc"
