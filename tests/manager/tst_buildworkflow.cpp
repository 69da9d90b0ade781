// The print workflow on the simulated printer: print parameters from a spool
// tag, the print-time estimate handed to the prepare page, and the
// not-enough-filament page's touch targets, pressed through the panel view.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PanelView.h"
#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

struct Workflow {
    DeviceRootFixture root{LinkFixture::defaultSettings(), "0.01"};
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;

    Workflow()
    {
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error)) {
            Singleton<StatusManager>::instance()->initialize();
            build.reset(new BuildManager);
        }
    }
    ~Workflow()
    {
        build.reset();
        sim.stop();
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString device = "/tmp/mnt/dev/mmcblk0p3/model/source/" + name;
        return JobFileFactory::write(root.host(device), bytes) ? device : QString();
    }
};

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
