// The spool-values page and what a save of it writes: the order of its
// signals (the print workflow hears first), the ranges it refuses to save
// outside, the print parameters a save lays onto a job, and the controller's
// road from the filament menu to a named, stored set of values.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/FilamentPreparePage.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "manager/FilamentTypes.h"
#include "manager/HostManager.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Upper bound for the polled waits on the running controller. QTRY macros return as soon as their
// condition holds, so only a failing run lasts this long.
constexpr int kWaitMs = 30000;

// Reads one key from the settings file under the test's device root. A missing key comes back as
// an empty string, so it cannot pass for "on" or "off".
QString setting(const DeviceRootFixture &root, const QString &key)
{
    QSettings s(root.host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

// Every signal of the page, by name, in the order emitted.
struct SignalLog {
    QStringList names;
    // Filled by the two save signals only, so its indexes do not line up with those of names.
    QList<int> types;
    // The lambdas capture this and run directly inside the emit, which is what keeps the order
    // true. The log must therefore not be copied or moved, and must outlive the last signal; the
    // tests declare it after the page and before any press.
    explicit SignalLog(SetAndViewRFID &page)
    {
        QObject::connect(&page, &SetAndViewRFID::sig_saveToBuilding, [this](int t) { names << "saveToBuilding"; types << t; });
        QObject::connect(&page, &SetAndViewRFID::sig_save, [this](int t) { names << "save"; types << t; });
        QObject::connect(&page, &SetAndViewRFID::sig_backToPrepare, [this] { names << "backToPrepare"; });
        QObject::connect(&page, &SetAndViewRFID::sig_backToBuilding, [this] { names << "backToBuilding"; });
        QObject::connect(&page, &SetAndViewRFID::sig_backToHaveRfid, [this] { names << "backToHaveRfid"; });
        QObject::connect(&page, &SetAndViewRFID::sig_backToHaveNotRfid, [this] { names << "backToHaveNotRfid"; });
    }
};

}  // namespace

// Qt Test runs each slot that has a _data twin once per row. Every run builds its own page, and
// where settings matter its own device root, so only the language and the log filter carry over.
class TestSpoolValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void backTellsThePrintWorkflowFirst_data();
    void backTellsThePrintWorkflowFirst();
    void saveSignalsInOrder();
    void saveRefusedOutsideRanges_data();
    void saveRefusedOutsideRanges();
    void savedValuesBecomePrintParameters_data();
    void savedValuesBecomePrintParameters();
    void savedFromTheFilamentMenu_data();
    void savedFromTheFilamentMenu();
    void typeCodeShowsItsDefaults_data();
    void typeCodeShowsItsDefaults();
};

void TestSpoolValues::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    // English is fixed because the range warnings are compared as literal text.
    g_loadLanguage(ENGLISH);
}

void TestSpoolValues::backTellsThePrintWorkflowFirst_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("then");
    QTest::newRow("type-read page") << 1 << "backToHaveRfid";
    QTest::newRow("type-choice page") << 2 << "backToHaveNotRfid";
    QTest::newRow("filament menu") << 3 << "backToPrepare";
    // Target 0 is never handed to the page: the test skips backGoHaveOrNot, so this row checks the
    // page as constructed.
    QTest::newRow("never set (print workflow)") << 0 << "backToPrepare";
}

void TestSpoolValues::backTellsThePrintWorkflowFirst()
{
    QFETCH(int, target);
    QFETCH(QString, then);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    SignalLog log(page);
    if (target)
        page.backGoHaveOrNot(target);
    QVERIFY(panel.pressButton("m_bnt_back"));
    // Comparing the whole list also fails on an extra signal, including one sent by
    // backGoHaveOrNot, since the log listens from before that call.
    QCOMPARE(log.names, (QStringList{"backToBuilding", then}));
}

// An accepted save: the print workflow first, then the controller, then the
// way back, whatever the back target; the save switches the adjusted values on.
void TestSpoolValues::saveSignalsInOrder()
{
    // Starting from "off" means that the "on" read at the end can only come from the save.
    DeviceRootFixture root({{"adj_function", "off"}});
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    SignalLog log(page);
    // With target 1 the back button would end in backToHaveRfid; the save below has to end in
    // backToPrepare all the same.
    page.backGoHaveOrNot(1);
    page.setPrintValue(250, 80, 100, 30, QStringLiteral("PETG"));
    // The upper limit comes before the lower one, nozzle before plate: 240 to 260 and 70 to 90.
    // The 250 and 80 set above lie inside, so the save is accepted.
    page.setRangeForTemperature(260, 240, 90, 70);
    QVERIFY(panel.pressButton("m_bnt_save"));
    QCOMPARE(log.names, (QStringList{"saveToBuilding", "save", "backToPrepare"}));
    // The page was given only the name "PETG"; both signals carry its code, 5.
    QCOMPARE(log.types, (QList<int>{5, 5}));
    QCOMPARE(setting(root, "adj_function"), QStringLiteral("on"));
}

void TestSpoolValues::saveRefusedOutsideRanges_data()
{
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<QString>("warning");
    // Two warnings are joined without a separator, nozzle first: 245 is above 240 and 75 above 70.
    QTest::newRow("both out") << 245 << 75 << "EXTRUDER RANGE: 200~240PLATFORM RANGE: 0~70";
    QTest::newRow("nozzle below") << 199 << 0 << "EXTRUDER RANGE: 200~240";
    QTest::newRow("plate above") << 230 << 71 << "PLATFORM RANGE: 0~70";
    // An empty warning marks a row whose save must go through.
    QTest::newRow("upper limits") << 240 << 70 << "";
    QTest::newRow("lower limits") << 200 << 0 << "";
}

// Limits are inclusive; a refused save sends nothing and stores nothing.
void TestSpoolValues::saveRefusedOutsideRanges()
{
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(QString, warning);
    DeviceRootFixture root({{"adj_function", "off"}});
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    SignalLog log(page);
    // The range is set before the values here and after them in saveSignalsInOrder, so a save may
    // not depend on that order.
    page.setRangeForTemperature(240, 200, 70, 0);
    page.setPrintValue(nozzle, plate, 100, 100, QStringLiteral("PLA"));
    QVERIFY(panel.pressButton("m_bnt_save"));
    QCOMPARE(page.rangeWarning(), warning);
    // Accepted rows stop here, as they have no warning box to close. Three signals are enough to
    // show the save went out; their order is checked in saveSignalsInOrder.
    if (warning.isEmpty()) {
        QCOMPARE(log.names.size(), 3);
        return;
    }
    QVERIFY(log.names.isEmpty());
    QCOMPARE(setting(root, "adj_function"), QStringLiteral("off"));
    // Accepted, the warning goes and the values stay for correcting.
    QVERIFY(panel.pressButton("m_warnAccept"));
    QVERIFY(page.rangeWarning().isEmpty());
    // The refused number is kept, not pulled to the limit: 245 still reads 245, not 240.
    QCOMPARE(page.getPrintNozzleTemp(), nozzle);
}

void TestSpoolValues::savedValuesBecomePrintParameters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<int>("speedPercent");
    QTest::addColumn<int>("cool");
    // The name the job ends up with: the plain type name while the values equal the type's
    // defaults, "ADJ." in front once one of them differs.
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("chamber");
    QTest::addColumn<float>("extrusion");
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("chamberFan");
    QTest::newRow("PLA defaults") << 1 << 230 << 60 << 100 << 100 << "PLA" << 1 << 1.0f << 1.0f << 85;
    QTest::newRow("PLA at 235") << 1 << 235 << 60 << 100 << 100 << "ADJ.PLA" << 1 << 1.0f << 1.0f << 85;
    // One differing value is enough for the prefix: only the fan, 90 instead of 100, departs from
    // the defaults.
    QTest::newRow("ECO-ABS, fan 90") << 2 << 230 << 60 << 100 << 90 << "ADJ.ECO-ABS" << 1 << 1.0f << 1.0f << 85;
    // The print workflow's nylon lies on a 100 °C plate.
    QTest::newRow("NYLON defaults") << 3 << 255 << 100 << 90 << 50 << "NYLON" << 35 << 1.03f << 1.1f << 50;
    // 80 is the plate value the page itself offers for nylon (see typeCodeShowsItsDefaults), yet
    // against the 100 used here it counts as adjusted.
    QTest::newRow("NYLON on 80") << 3 << 255 << 80 << 90 << 50 << "ADJ.NYLON" << 35 << 1.03f << 1.1f << 50;
    QTest::newRow("CUSTOM defaults") << 4 << 220 << 45 << 100 << 100 << "CUSTOM" << 1 << 1.0f << 1.0f << 85;
    QTest::newRow("PETG defaults") << 5 << 250 << 80 << 100 << 30 << "PETG" << 1 << 1.0f << 1.0f << 50;
    // A code no type has: the four values only; the job's type and fixed
    // fields stay as they were (a job that was "NYLON" here).
    QTest::newRow("code 7") << 7 << 220 << 35 << 100 << 100 << "NYLON" << 35 << 1.03f << 1.1f << 50;
    QTest::newRow("code 0") << 0 << 220 << 35 << 100 << 100 << "NYLON" << 35 << 1.03f << 1.1f << 50;
}

// What the page hands over on a save, laid onto a job's print parameters and
// stored as the adjusted values.
void TestSpoolValues::savedValuesBecomePrintParameters()
{
    QFETCH(int, code);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(int, speedPercent);
    QFETCH(int, cool);
    QFETCH(QString, type);
    QFETCH(int, chamber);
    QFETCH(float, extrusion);
    QFETCH(float, time);
    QFETCH(int, chamberFan);
    DeviceRootFixture root({{"adj_function", "off"}});
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // Wide enough for every row, so no save is refused; the 100 of "NYLON defaults" sits exactly
    // on the plate's upper limit.
    page.setRangeForTemperature(280, 100, 100, 0);
    // A known type comes with its name and the user's values; a code no
    // type has can only come from a faulty type choice, with its fallback values.
    if (FilamentTypes::isKnownCode(code))
        page.setPrintValue(nozzle, plate, speedPercent, cool, FilamentTypes::name(code));
    else
        page.haveNotRfidFilamentType(code);
    // On the first branch the page has worked the code out from the name; on the second it keeps
    // the given code, even one no type has.
    QCOMPARE(page.filamentTypeCode(), code);
    // For an unknown code the row's values were never passed in, so this checks that the page's
    // own fallback is the 220 the row expects.
    QCOMPARE(page.getPrintNozzleTemp(), nozzle);

    // The job starts with fixed fields unlike PLA's 1, 1.0, 1.0 and 85, so a field that was
    // overwritten can be told from one left alone.
    build_info_from_rdid job;
    job.filament_type = QStringLiteral("NYLON");
    job.print_chamber = 35;
    job.extruder_mp = 1.03f;
    job.print_time_mp = 1.1f;
    job.chamberFanSpeed = 50;
    QString named;
    // Plays the print workflow's part. It runs inside the button press, so the job is filled in
    // before the checks. The test object outlives the row, but the connection goes when the local
    // page is destroyed, before the captured locals could be used again.
    connect(&page, &SetAndViewRFID::sig_saveToBuilding, this, [&](int t) {
        // The page counts in percent, the job in factors: 90 becomes 0.9. An integer getter would
        // turn that division into 0.
        const float speed = page.getPrintPrintSpeed() / 100;
        named = FilamentTypes::applyPrintValues(t, page.getPrintNozzleTemp(), page.getPrintPlateTemp(), speed,
                                                page.getPrintFanSpeed(), &job);
        // Storing does not depend on the type being known, so adj_nozzle and adj_plate are
        // expected for codes 7 and 0 too.
        FilamentTypes::storeAdjusted(page.getPrintNozzleTemp(), page.getPrintPlateTemp(), speed,
                                     page.getPrintFanSpeed());
    });
    QVERIFY(panel.pressButton("m_bnt_save"));
    const int wantNozzle = nozzle;
    const int wantPlate = plate;
    QCOMPARE(job.print_extruder_temp, wantNozzle);
    QCOMPARE(job.print_plate_temp, wantPlate);
    QCOMPARE(job.filament_type, type);
    // For an unknown code the returned name is empty, while the job itself still says "NYLON".
    QCOMPARE(named, FilamentTypes::isKnownCode(code) ? type : QString());
    QCOMPARE(job.print_chamber, chamber);
    QCOMPARE(job.extruder_mp, extrusion);
    QCOMPARE(job.print_time_mp, time);
    QCOMPARE(job.chamberFanSpeed, chamberFan);
    QCOMPARE(setting(root, "adj_nozzle"), QString::number(wantNozzle));
    QCOMPARE(setting(root, "adj_plate"), QString::number(wantPlate));
}

void TestSpoolValues::savedFromTheFilamentMenu_data()
{
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<QString>("type");
    QTest::newRow("230/60/100/100") << 230 << "PLA";
    QTest::newRow("235/60/100/100") << 235 << "ADJ.PLA";
}

// The controller's road: the filament menu's view button opens the page with
// the spool's values, save names the type and stores the adjusted values.
void TestSpoolValues::savedFromTheFilamentMenu()
{
    QFETCH(int, nozzle);
    QFETCH(QString, type);
    QMap<QString, QString> settings = HostFixture::normalSettings();
    settings.insert("adj_function", "off");
    // The fixture takes the settings when it is built, so the "off" has to be inserted before
    // this.
    HostFixture fx(settings);
    QVERIFY(fx.isValid());
    QVERIFY(fx.startTagReader());
    // The tag supplies both the values and the limits: 230 and 235 lie within 200 to 240, and
    // plate 60 is below 70, so the save is not refused.
    QVERIFY(fx.placeTag({"--set", "filament_type=PLA", "--set", QStringLiteral("extruder_def_temp=%1").arg(nozzle),
                         "--set", "extruder_min_temp=200", "--set", "extruder_max_temp=240", "--set",
                         "plate_def_temp=60", "--set", "plate_max_temp=70", "--set", "print_speed_mp=1.0", "--set",
                         "fan_control_speed=100"}));
    HostManager *host = fx.startHost();
    QTRY_VERIFY_WITH_TIMEOUT(host->isRfidRead(), kWaitMs);
    // Start-up ends by showing the home page, which would replace a page opened too early.
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    emit host->toolPage().sig_filament();
    QVERIFY(PanelView::press(host->mainView(), "m_btn_filamentView"));
    // The press must already have left the prepare page, so that the save button is looked up on
    // the page it opened.
    QVERIFY(host->mainView()->scene() != host->filamentPreparePage().scene());
    // Created only now, so that types announced while the tag was read are not counted as the
    // save's.
    QSignalSpy types(host, &HostManager::sig_hostSendFilamentType);
    QString why;
    QVERIFY2(PanelView::press(host->mainView(), "m_bnt_save", &why), qPrintable(why));
    QCOMPARE(host->currentRecord().filament_type, type);
    QCOMPARE(host->currentRecord().extruder_def_temp, nozzle);
    // Checked first because last() may not be called on an empty list.
    QVERIFY(!types.isEmpty());
    QCOMPARE(types.last().value(0).toString(), type);
    QCOMPARE(setting(fx.root(), "adj_nozzle"), QString::number(nozzle));
    QCOMPARE(setting(fx.root(), "adj_plate"), QStringLiteral("60"));
    // Speed is stored as a factor, so 100 percent reads "1", while the fan below stays in percent.
    QCOMPARE(setting(fx.root(), "adj_printSpeed"), QStringLiteral("1"));
    QCOMPARE(setting(fx.root(), "adj_fanSpeed"), QStringLiteral("100"));
    QCOMPARE(setting(fx.root(), "adj_function"), QStringLiteral("on"));
}

void TestSpoolValues::typeCodeShowsItsDefaults_data()
{
    QTest::addColumn<int>("code");
    // Nozzle, plate, speed in percent, fan: the same order as the list built from the page's
    // getters.
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("PLA") << 1 << QList<int>{230, 60, 100, 100};
    QTest::newRow("ECO-ABS") << 2 << QList<int>{230, 60, 100, 100};
    QTest::newRow("NYLON") << 3 << QList<int>{255, 80, 90, 50};
    QTest::newRow("CUSTOM") << 4 << QList<int>{220, 45, 100, 100};
    QTest::newRow("PETG") << 5 << QList<int>{250, 80, 100, 30};
    QTest::newRow("no type") << 0 << QList<int>{220, 35, 100, 100};
    // Known codes end at 5; 6 and 0 share one fallback, which differs from CUSTOM only in the
    // plate, 35 instead of 45.
    QTest::newRow("code past the last type") << 6 << QList<int>{220, 35, 100, 100};
}

// A type chosen without a tag shows that type's values to start from.
void TestSpoolValues::typeCodeShowsItsDefaults()
{
    QFETCH(int, code);
    QFETCH(QList<int>, values);
    SetAndViewRFID page;
    page.haveNotRfidFilamentType(code);
    QCOMPARE(page.filamentTypeCode(), code);
    // The int() is needed because a braced list of ints does not accept a floating-point speed
    // without a cast.
    const QList<int> shown{page.getPrintNozzleTemp(), page.getPrintPlateTemp(), int(page.getPrintPrintSpeed()),
                           page.getPrintFanSpeed()};
    QCOMPARE(shown, values);
}

QTEST_MAIN(TestSpoolValues)
#include "tst_spoolvalues.moc"
