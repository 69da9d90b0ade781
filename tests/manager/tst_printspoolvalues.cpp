// The print workflow's spool values on the real spool-values page: saved from
// a paused print they rename the job's filament, lay the type's fixed values
// onto it and store the adjusted values; opened from the not-enough-filament
// page, every way out of them and of a filament change leads back there.
#include "PrintingRig.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "manager/FilamentTypes.h"

#include <QLoggingCategory>
#include <QSettings>

namespace {

QString setting(const DeviceRootFixture &root, const QString &key)
{
    QSettings s(root.host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

rfid_Message_List tagOf(const QString &type, int nozzle, int plate, float speedMp, int fan)
{
    rfid_Message_List tag;
    tag.filament_type = type;
    tag.extruder_def_temp = nozzle;
    tag.plate_def_temp = plate;
    tag.print_speed_mp = speedMp;
    tag.fan_control_speed = fan;
    tag.extruder_max_temp = 280;
    tag.extruder_min_temp = 100;
    tag.plate_max_temp = 100;
    tag.plate_min_temp = 0;
    tag.remain_length = 1000;
    return tag;
}

}  // namespace

class TestPrintSpoolValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void savedFromThePausedPrint_data();
    void savedFromThePausedPrint();
    void notEnoughFilamentRoads_data();
    void notEnoughFilamentRoads();
};

void TestPrintSpoolValues::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestPrintSpoolValues::savedFromThePausedPrint_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<int>("speedPercent");
    QTest::addColumn<int>("fan");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("chamberFan");
    QTest::newRow("PLA defaults") << "PLA" << 230 << 60 << 100 << 100 << "PLA" << 85;
    QTest::newRow("PLA, nozzle changed") << "PLA" << 235 << 60 << 100 << 100 << "ADJ.PLA" << 85;
    // The print workflow's Nylon prints on a 100 °C plate: that is its default.
    QTest::newRow("NYLON workflow defaults") << "NYLON" << 255 << 100 << 90 << 50 << "NYLON" << 50;
    QTest::newRow("NYLON spool's plate") << "NYLON" << 255 << 80 << 90 << 50 << "ADJ.NYLON" << 50;
    QTest::newRow("PETG defaults") << "PETG" << 250 << 80 << 100 << 30 << "PETG" << 50;
}

// Pause, open the spool values, save: the job runs on under the saved name,
// and the adjusted values are stored for the next spool.
void TestPrintSpoolValues::savedFromThePausedPrint()
{
    QFETCH(QString, type);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(int, speedPercent);
    QFETCH(int, fan);
    QFETCH(QString, named);
    QFETCH(int, chamberFan);
    PrintingRig p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    QVERIFY(p.press("m_bnt_justStop"));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    QVERIFY(p.press("m_bnt_pausedAdjust"));
    SetAndViewRFID &values = p.build->spoolValuesPage();
    QCOMPARE(p.build->view()->scene(), values.scene());
    // What a person sets on the page for this spool.
    PickSettingsConf().setAdjFunction(QStringLiteral("off"));
    values.setRangeForTemperature(280, 100, 100, 0);
    values.setPrintValue(nozzle, plate, speedPercent, fan, type);
    QSignalSpy saved(p.build.get(), &BuildManager::sig_rfidViewSave);
    QVERIFY(p.press("m_bnt_save"));
    QCOMPARE(p.build->view()->scene(), p.page().scene());
    QVERIFY(p.page().getIsPause());
    const build_info_from_rdid job = p.page().buildingInfo();
    QCOMPARE(job.filament_type, named);
    QCOMPARE(job.print_extruder_temp, nozzle);
    QCOMPARE(job.print_plate_temp, plate);
    QCOMPARE(job.print_cool, fan);
    QCOMPARE(job.chamberFanSpeed, chamberFan);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(1).toInt(), nozzle);
    QCOMPARE(setting(p.root, "adj_nozzle"), QString::number(nozzle));
    QCOMPARE(setting(p.root, "adj_plate"), QString::number(plate));
    QCOMPARE(setting(p.root, "adj_printSpeed"), QString::number(speedPercent / 100.0f, 'g', 6));
    QCOMPARE(setting(p.root, "adj_fanSpeed"), QString::number(fan));
    QCOMPARE(setting(p.root, "adj_function"), QStringLiteral("on"));
}

void TestPrintSpoolValues::notEnoughFilamentRoads_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("named");
    QTest::newRow("PETG spool, values saved") << "PETG" << "adjust, save" << 5 << "PETG";
    QTest::newRow("PETG spool, values left") << "PETG" << "adjust, back" << 5 << "PETG";
    QTest::newRow("PLA spool, values saved") << "PLA" << "adjust, save" << 1 << "PLA";
    QTest::newRow("change, closed without a tag") << "PLA" << "change, close" << 0 << "PLA";
    QTest::newRow("change, tag accepted") << "PLA" << "change, accept" << 0 << "PLA";
    QTest::newRow("change, values saved") << "PETG" << "change, view, save" << 5 << "PETG";
}

// A spool too short for the job: whatever is done about it from the
// not-enough-filament page ends on that page again, not on the printing page.
void TestPrintSpoolValues::notEnoughFilamentRoads()
{
    QFETCH(QString, type);
    QFETCH(QString, road);
    QFETCH(int, code);
    QFETCH(QString, named);
    PrintingRig p;
    QVERIFY(p.isValid());
    PickSettingsConf().setAdjFunction(QStringLiteral("off"));
    const FilamentTypes::Defaults d = FilamentTypes::printDefaults(FilamentTypes::codeForTypeText(type));
    rfid_Message_List tag = tagOf(type, d.nozzle, d.plate, d.speedMp, d.fan);
    p.build->setRfidInfo(&tag, type);
    QGraphicsScene *notEnough = p.build->notEnoughFilamentPage().scene();
    p.build->view()->setScene(notEnough);
    SetAndViewRFID &values = p.build->spoolValuesPage();

    if (road.startsWith("adjust")) {
        emit p.build->notEnoughFilamentPage().sig_notEnoughFilamentAdjust();
    } else {
        QSignalSpy wizard(p.build.get(), &BuildManager::sig_notChangeFilament);
        emit p.build->notEnoughFilamentPage().sig_notEnoughFilamentChange();
        QCOMPARE(wizard.count(), 1);
        if (road == "change, close")
            emit p.build->changeCompleteNoTagPage().sig_clickClose();
        else if (road == "change, accept")
            emit p.build->changeCompleteTagPage().sig_accept();
        else
            emit p.build->changeCompleteTagPage().sig_view();
    }
    if (road.endsWith("save") || road.endsWith("back")) {
        QCOMPARE(p.build->view()->scene(), values.scene());
        QCOMPARE(values.filamentTypeCode(), code);
        QCOMPARE(values.getPrintNozzleTemp(), d.nozzle);
        QVERIFY(p.press(road.endsWith("save") ? "m_bnt_save" : "m_bnt_back"));
    }
    QCOMPARE(p.build->view()->scene(), notEnough);
    QCOMPARE(p.page().buildingInfo().filament_type, named);
    QVERIFY(!p.page().isPrinterPrinting());
    // The marks are spent: a pause's spool values go back to the printing page.
    emit p.page().sig_setAdjFilament();
    QCOMPARE(p.build->view()->scene(), values.scene());
    QVERIFY(p.press("m_bnt_back"));
    QCOMPARE(p.build->view()->scene(), p.page().scene());
}

QTEST_MAIN(TestPrintSpoolValues)
#include "tst_printspoolvalues.moc"
