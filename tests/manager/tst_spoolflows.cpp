// The controller's spool-tag and filament flows on the simulated printer: the
// tag read at start against the last print parameters, the length a job uses
// written back to the tag, saved print values, the filament pages.
#include "HostFixture.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using Settings = QMap<QString, QString>;

namespace {

constexpr int kWaitMs = 30000;

QString setting(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

Settings with(Settings base, const Settings &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

int linesWith(const QStringList &log, const QString &text)
{
    int n = 0;
    for (const QString &line : log)
        n += line.contains(text);
    return n;
}

// The controller, the simulated controller board and the tag reader, with a
// tag in the holder; the first read has been made when start() returns.
struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;
    BuildManager *build = nullptr;
    std::unique_ptr<QSignalSpy> writes;       // write requests to the reader
    std::unique_ptr<QSignalSpy> types;        // texts for the status bar's filament label

    explicit Bench(const Settings &extra = {}) : fx(with(HostFixture::normalSettings(), extra)) {}

    bool start(const QStringList &tag)
    {
        if (!fx.isValid() || !fx.startTagReader() || (!tag.isEmpty() && !fx.placeTag(tag)))
            return false;
        host = fx.startHost();
        build = host->buildManager();
        writes.reset(new QSignalSpy(host, &HostManager::sig_FindWriteCard));
        types.reset(new QSignalSpy(host, &HostManager::sig_hostSendFilamentType));
        return QTest::qWaitFor([this] { return host->isRfidConnected(); }, kWaitMs)
            && (tag.isEmpty() || QTest::qWaitFor([this] { return host->isRfidRead(); }, kWaitMs));
    }
    int reads() const
    {
        int n = 0;
        for (const QList<QVariant> &call : *types)
            n += call.value(0).toString() == QLatin1String("Read...");
        return n;
    }
    int remain() const { return host->currentRecord().remain_length; }
};

QStringList tag(const Settings &fields)
{
    QStringList options;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        options << "--set" << it.key() + "=" + it.value();
    return options;
}

}  // namespace

class TestSpoolFlows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void firstReadMeetsLastPrintParameters_data();
    void firstReadMeetsLastPrintParameters();
    void noReaderKeepsDefaults();
    void writeBackBookkeeping();
    void finalWriteBackAlwaysReachesTag();
    void streamedJobShortensTheSpool();
    void writeBackNeverRaisesTheLength_data();
    void writeBackNeverRaisesTheLength();
    void unknownTypeCodeRefused_data();
    void unknownTypeCodeRefused();
    void savedValuesNameTheType_data();
    void savedValuesNameTheType();
    void filamentChangeHoldsRemoteJobs();
    void tagEditorWritesWholeRecord();
};

void TestSpoolFlows::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestSpoolFlows::firstReadMeetsLastPrintParameters_data()
{
    QTest::addColumn<QString>("latestPara");
    QTest::addColumn<Settings>("tagFields");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<QString>("adjNozzle");     // settings afterwards; empty: never written
    QTest::addColumn<QString>("adjPlate");

    const QString adjPla = "ADJ.PLA:215:55:1:1:1:1:100:85";
    QTest::newRow("PLA tag, adjusted PLA") << adjPla << Settings{{"filament_type", "PLA"}} << "ADJ.PLA" << 215 << 55
                                           << "215" << "55";
    QTest::newRow("PETG tag, adjusted PLA")
        << adjPla
        << Settings{{"filament_type", "PETG"}, {"extruder_min_temp", "240"}, {"extruder_max_temp", "260"},
                    {"extruder_def_temp", "250"}, {"plate_max_temp", "90"}, {"plate_def_temp", "80"}}
        << "PETG" << 250 << 80 << "250" << "80";
    QTest::newRow("eight fields") << "ADJ.PLA:215:55:1:1:1:1:100" << Settings{{"filament_type", "PLA"}} << "PLA"
                                  << 230 << 60 << "" << "";
    QTest::newRow("none") << "" << Settings{{"filament_type", "NYLON"}, {"extruder_def_temp", "255"}}
                          << "NYLON" << 255 << 60 << "" << "";
    QTest::newRow("damaged numbers") << "PLA:2l5:55:1:,9:1:1:100:85" << Settings{{"filament_type", "PLA"}} << "PLA"
                                     << 230 << 60 << "" << "";
    QTest::newRow("empty nozzle") << "ADJ.PLA::55:1:1:1:1:100:85" << Settings{{"filament_type", "PLA"}} << "PLA"
                                  << 230 << 60 << "" << "";
}

void TestSpoolFlows::firstReadMeetsLastPrintParameters()
{
    QFETCH(QString, latestPara);
    QFETCH(Settings, tagFields);
    QFETCH(QString, type);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(QString, adjNozzle);
    QFETCH(QString, adjPlate);

    Bench b({{"latestPara", latestPara}});
    QVERIFY(b.start(tag(tagFields)));
    const rfid_Message_List &r = b.host->currentRecord();
    QCOMPARE(r.filament_type, type);
    QCOMPARE(r.extruder_def_temp, nozzle);
    QCOMPARE(r.plate_def_temp, plate);
    QCOMPARE(r.remain_length, 27500);
    // The print workflow and the status bar have the same.
    QCOMPARE(b.build->getHeatTemp(), nozzle);
    QCOMPARE(b.build->getHeatPlateTemp(), plate);
    QCOMPARE(b.types->last().value(0).toString(), type);
    QCOMPARE(setting(b.fx, "adj_nozzle"), adjNozzle);
    QCOMPARE(setting(b.fx, "adj_plate"), adjPlate);
}

// No reader chip: the built-in record stays, nothing is read or written.
void TestSpoolFlows::noReaderKeepsDefaults()
{
    Bench b({{"latestPara", "ADJ.PLA:215:55:1:1:1:1:100:85"}});
    QVERIFY(b.fx.isValid());
    b.host = b.fx.startHost();
    QSignalSpy writes(b.host, &HostManager::sig_FindWriteCard);
    QTest::qWait(500);
    QVERIFY(!b.host->isRfidConnected());
    // The last print parameters are laid onto the built-in record.
    QCOMPARE(b.host->currentRecord().extruder_def_temp, 215);
    QCOMPARE(b.host->currentRecord().remain_length, 27500);
    b.host->slot_building_writeRfid(1234.5, false, false);
    b.host->slot_building_writeRfid(0, true, false);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(b.host->currentRecord().remain_length, 27500);
}

// Totals in millimetres since the last extruder reset become centimetres off
// the spool; a write of the tag's tail follows each change.
void TestSpoolFlows::writeBackBookkeeping()
{
    Bench b;
    QVERIFY(b.start(tag({{"remain_length", "1000"}})));
    QCOMPARE(b.remain(), 1000);
    b.host->slot_setEplaseZero();

    b.host->slot_building_writeRfid(1234.5, false, false);
    QCOMPARE(b.remain(), 877);
    b.host->slot_building_writeRfid(1240.0, false, false);
    QCOMPARE(b.remain(), 876);
    QCOMPARE(b.writes->count(), 2);
    QCOMPARE(b.writes->last(), (QList<QVariant>{QVariant::fromValue<uchar>(8), 5}));
    b.host->slot_building_writeRfid(1240.0, false, false);
    QCOMPARE(b.remain(), 876);
    QCOMPARE(b.writes->count(), 2);

    // The extruder reset: the next total counts in full.
    b.host->slot_building_writeRfid(1250.0, false, true);
    QCOMPARE(b.remain(), 875);
    b.host->slot_building_writeRfid(100.0, false, false);
    QCOMPARE(b.remain(), 865);
    QCOMPARE(b.writes->count(), 4);

    // A job's end with nothing extruded still takes a centimetre, never below 0.
    b.host->slot_setEplaseZero();
    b.host->slot_building_writeRfid(0, true, false);
    QCOMPARE(b.remain(), 864);
    QCOMPARE(b.writes->count(), 5);
    // The tag holds what the bookkeeping says, as the read after the job's
    // last write-back shows.
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 2 && b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.remain(), 864);
}

// The last write-back of a job is made even when the length has not changed
// since the one before, so the tag is read again after it and the next read
// goes to the pages as usual.
void TestSpoolFlows::finalWriteBackAlwaysReachesTag()
{
    Bench b;
    QVERIFY(b.start(tag({{"remain_length", "3"}})));
    b.host->slot_setEplaseZero();
    b.host->slot_building_writeRfid(512.0, false, false);      // more than the spool holds
    QCOMPARE(b.remain(), 0);
    QCOMPARE(b.writes->count(), 1);
    b.host->slot_building_writeRfid(512.0, true, false);       // the job's end, same total
    QCOMPARE(b.writes->count(), 2);
    QCOMPARE(b.remain(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 2 && b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.remain(), 0);
    QVERIFY(linesWith(b.fx.tagLog(), "block 10 written") >= 1);

    // A read asked for afterwards publishes the record again.
    b.host->slot_changeFilament();
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 3 && b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.types->last().value(0).toString(), QStringLiteral("PLA"));
}

// A job streamed by the controller link: write-backs come from an extruder
// reset in the job, from the printing page's five-minute timer and from the
// job's end; the tag loses what the job extruded.
void TestSpoolFlows::streamedJobShortensTheSpool()
{
    Bench b;
    QVERIFY(b.start(tag({{"remain_length", "1000"}})));
    SerialObject *link = b.build->serialObj();

    // 503.7 mm up to an extruder reset, then 298.6 mm, then slow moves
    // without extrusion that keep the job running a while longer.
    QByteArray job = "G21\nG90\nM82\nG92 E0\n";
    const int lines = 1200, tail = 150;
    for (int i = 1; i <= lines; ++i)
        job += "G1 X" + QByteArray::number(20 + (i % 40)) + " Y" + QByteArray::number(20 + (i % 7)) + " E"
            + QByteArray::number(503.7 * i / lines, 'f', 4) + "\n";
    job += "G92 E0\n";
    for (int i = 1; i <= lines; ++i)
        job += "G1 X" + QByteArray::number(60 - (i % 40)) + " Y" + QByteArray::number(30 - (i % 7)) + " E"
            + QByteArray::number(298.6 * i / lines, 'f', 4) + "\n";
    for (int i = 0; i < tail; ++i)
        job += QByteArray("G0 F600 X") + (i % 2 ? "10" : "110") + " Y40\n";
    const double tailStarts = 100.0 * (4 + 2 * lines + 2) / (4 + 2 * lines + 1 + tail);
    const QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/spool-test.gcode";
    QFile f(b.fx.root().host(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(job);
    f.close();

    link->setPrintMp(1.0f, 1.0f, 1.0f);
    emit b.build->sig_setEplaseZero();
    emit b.build->sendFileDir(path);
    QTRY_VERIFY_WITH_TIMEOUT(link->printingPersent() >= tailStarts, 120000);
    QVERIFY(link->isPrinterPrinting());
    link->slot_fiveMinWriteRfid();                 // as the printing page's timer does
    QCOMPARE(b.writes->count(), 2);                // the reset's and the timer's
    QCOMPARE(b.remain(), 1000 - 50 - 30);
    // The job's end, the length unchanged (reported just after the job stopped).
    QTRY_COMPARE_WITH_TIMEOUT(b.writes->count(), 3, 120000);
    QVERIFY(!link->isPrinterPrinting());

    // After the job's own write-back the tag is read again.
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 2 && b.host->isRfidRead(), kWaitMs);
    const double extrudedCm = (503.7 + 298.6) / 10;
    QCOMPARE(b.remain(), 1000 - 50 - 30);          // each stretch rounded to the centimetre
    QVERIFY(std::abs(1000 - extrudedCm - b.remain()) <= 1.0);
    QVERIFY(linesWith(b.fx.tagLog(), "block 10 written") >= 2);
}

void TestSpoolFlows::writeBackNeverRaisesTheLength_data()
{
    // Each step: the extruder total in mm, whether it is the job's end,
    // whether an extruder reset came; then the remaining length in cm.
    QTest::addColumn<QList<double>>("totals");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<int>>("resets");
    QTest::addColumn<QList<int>>("remain");
    QTest::newRow("unload after a reset at the job's end")
        << QList<double>{1000.0, 1000.0, -127.0} << QList<int>{0, 0, 1} << QList<int>{0, 1, 0}
        << QList<int>{900, 900, 899};
    QTest::newRow("retraction after a reset") << QList<double>{-8.0, -127.0, 35.0} << QList<int>{0, 0, 0}
                                              << QList<int>{0, 0, 0} << QList<int>{1000, 1000, 996};
    QTest::newRow("smaller total without a reset")
        << QList<double>{500.0, 300.0, 400.0} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0}
        << QList<int>{950, 950, 940};
}

// Whatever totals the link reports, the spool never gains length.
void TestSpoolFlows::writeBackNeverRaisesTheLength()
{
    QFETCH(QList<double>, totals);
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, resets);
    QFETCH(QList<int>, remain);
    Bench b;
    QVERIFY(b.start(tag({{"remain_length", "1000"}})));
    b.host->slot_setEplaseZero();
    for (int i = 0; i < totals.size(); ++i) {
        b.host->slot_building_writeRfid(totals.at(i), ends.at(i), resets.at(i));
        QCOMPARE(b.remain(), remain.at(i));
    }
}

void TestSpoolFlows::unknownTypeCodeRefused_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
}

// A code no page should send leaves type and values as they were.
void TestSpoolFlows::unknownTypeCodeRefused()
{
    QFETCH(int, code);
    Bench b;
    QVERIFY(b.fx.isValid());
    b.host = b.fx.startHost();
    b.build = b.host->buildManager();
    emit b.build->sig_rfidViewSave(3, 255, 80, 0.9f, 60);
    QCOMPARE(b.host->currentRecord().filament_type, QStringLiteral("ADJ.NYLON"));
    QSignalSpy types(b.host, &HostManager::sig_hostSendFilamentType);
    emit b.build->sig_rfidViewSave(code, 200, 40, 1.0f, 20);
    const rfid_Message_List &r = b.host->currentRecord();
    QCOMPARE(r.filament_type, QStringLiteral("ADJ.NYLON"));
    QCOMPARE(r.extruder_def_temp, 255);
    QCOMPARE(r.plate_def_temp, 80);
    QCOMPARE(r.fan_control_speed, 60);
    QCOMPARE(b.build->buildingPage().buildingInfo().filament_type, QStringLiteral("ADJ.NYLON"));
    QCOMPARE(types.count(), 0);
    QCOMPARE(setting(b.fx, "adj_nozzle"), QStringLiteral("255"));
    QCOMPARE(setting(b.fx, "adj_fanSpeed"), QStringLiteral("60"));
}

void TestSpoolFlows::savedValuesNameTheType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("fan");
    QTest::addColumn<QString>("type");
    QTest::addColumn<float>("extrusion");
    QTest::addColumn<float>("time");
    QTest::newRow("nylon") << 3 << 255 << 80 << 0.9f << 50 << "NYLON" << 1.03f << 1.1f;
    QTest::newRow("nylon, fan 60") << 3 << 255 << 80 << 0.9f << 60 << "ADJ.NYLON" << 1.03f << 1.1f;
    QTest::newRow("petg") << 5 << 250 << 80 << 1.0f << 30 << "PETG" << 1.0f << 1.0f;
    QTest::newRow("petg, speed 0.9") << 5 << 250 << 80 << 0.9f << 30 << "ADJ.PETG" << 1.0f << 1.0f;
}

// Values saved on the print workflow's print-values page become the current
// record under the type's name and the adjusted-value settings.
void TestSpoolFlows::savedValuesNameTheType()
{
    QFETCH(int, code);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(float, speed);
    QFETCH(int, fan);
    QFETCH(QString, type);
    QFETCH(float, extrusion);
    QFETCH(float, time);
    Bench b;
    QVERIFY(b.fx.isValid());
    b.host = b.fx.startHost();
    b.build = b.host->buildManager();
    QSignalSpy types(b.host, &HostManager::sig_hostSendFilamentType);
    emit b.build->sig_rfidViewSave(code, nozzle, plate, speed, fan);
    const rfid_Message_List &r = b.host->currentRecord();
    QCOMPARE(r.filament_type, type);
    QCOMPARE(r.extruder_def_temp, nozzle);
    QCOMPARE(r.plate_def_temp, plate);
    QCOMPARE(r.print_speed_mp, speed);
    QCOMPARE(r.fan_control_speed, fan);
    QCOMPARE(r.extruder_mp, extrusion);
    QCOMPARE(r.print_timer_mp, time);
    QCOMPARE(b.build->buildingPage().buildingInfo().filament_type, type);
    QCOMPARE(types.last().value(0).toString(), type);
    QCOMPARE(setting(b.fx, "adj_nozzle"), QString::number(nozzle));
    QCOMPARE(setting(b.fx, "adj_plate"), QString::number(plate));
    QCOMPARE(setting(b.fx, "adj_fanSpeed"), QString::number(fan));
}

// The filament menu's change: the wizard takes the screen and jobs from
// outside wait until the change-complete page is left; the new spool's tag is
// read on the wizard's done step.
void TestSpoolFlows::filamentChangeHoldsRemoteJobs()
{
    Bench b;
    QVERIFY(b.start(tag({{"filament_type", "PLA"}})));
    QTRY_COMPARE_WITH_TIMEOUT(b.host->mainView()->scene(), b.host->homePage().scene(), kWaitMs);
    emit b.host->homePage().sig_filament();
    QCOMPARE(b.host->mainView()->scene(), b.host->filamentPreparePage().scene());
    emit b.host->filamentPreparePage().sig_btnFilamentChange();
    QCOMPARE(b.host->mainView()->scene(), b.host->filamentPage().scene());
    QCOMPARE(setting(b.fx, "adj_function"), QStringLiteral("off"));

    b.host->slo_jumpToPrint("W_WEBSERVER", "/tmp/mnt/dev/mmcblk0p3/modelFromDevice", "queued.gcode");
    QTest::qWait(500);
    QVERIFY(b.build->preparePage().jobPath().isEmpty());

    // A NYLON spool goes in; the wizard's done step reads its tag.
    QVERIFY(b.fx.placeTag(tag({{"filament_type", "NYLON"}, {"extruder_min_temp", "220"}, {"extruder_max_temp", "280"},
                               {"extruder_def_temp", "255"}, {"plate_max_temp", "100"}, {"plate_def_temp", "80"}})));
    emit b.host->filamentPage().sig_filamentStartReadCard();
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 2 && b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.host->currentRecord().filament_type, QStringLiteral("NYLON"));
    emit b.host->filamentPage().back();
    QCOMPARE(b.host->mainView()->scene(), b.host->filamentOverHaveRfidPage().scene());
    QTest::qWait(500);
    QVERIFY(b.build->preparePage().jobPath().isEmpty());

    emit b.host->filamentOverHaveRfidPage().sig_accept();
    QCOMPARE(b.host->mainView()->scene(), b.host->filamentPreparePage().scene());
    QTRY_VERIFY_WITH_TIMEOUT(b.build->preparePage().jobPath().endsWith("/source/queued.gcode"), kWaitMs);
}

// The hidden tag editor writes the whole record; the tag is read again after.
void TestSpoolFlows::tagEditorWritesWholeRecord()
{
    Bench b;
    QVERIFY(b.start(tag({{"filament_type", "PLA"}})));
    emit b.host->debugPage().sig_clickDisplayRfid();
    QCOMPARE(b.host->mainView()->scene(), b.host->displayRfidPage().scene());
    rfid_Message_List edited = b.host->currentRecord();
    edited.filament_type = QStringLiteral("PETG");
    edited.filament_color = QStringLiteral("BLUE");
    edited.remain_length = 4321;
    b.host->displayRfidPage().setRfidList(&edited);
    emit b.host->displayRfidPage().sig_accept();
    QCOMPARE(b.writes->count(), 1);
    QCOMPARE(b.writes->first(), (QList<QVariant>{QVariant::fromValue<uchar>(4), 69}));
    QTRY_VERIFY_WITH_TIMEOUT(b.reads() == 2 && b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.host->currentRecord().filament_color, QStringLiteral("BLUE"));
    QCOMPARE(b.host->currentRecord().remain_length, 4321);

    emit b.host->displayRfidPage().sig_back();
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
}

QTEST_MAIN(TestSpoolFlows)
#include "tst_spoolflows.moc"
