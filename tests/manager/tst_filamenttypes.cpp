// Filament type codes, names of saved values, ranges and the last print
// parameters, as the filament pages and the controller use them.
#include "manager/FilamentTypes.h"

#include <QtTest>

// Checks the static helpers of FilamentTypes by value, with no window or device. QtTest calls each
// function ending in _data first to fill a table, then runs the slot of the same name once per
// row. A row holds the inputs and the expected result in the order its columns were added, so a
// new column means extending each row. The slots share no state: each builds the records it needs,
// so they can run alone or in any order.
class TestFilamentTypes : public QObject
{
    Q_OBJECT
private slots:
    void savedName_data();
    void savedName();
    void typeFieldsGoWithTheCode();
    void codeForTypeText_data();
    void codeForTypeText();
    void ranges_data();
    void ranges();
    void latestPara_data();
    void latestPara();
    void doubleToInt_data();
    void doubleToInt();
};

void TestFilamentTypes::savedName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    // Column and QFETCH types must match exactly, so the speeds are written with an f suffix; a
    // plain 0.9 is a double and would stop the run.
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("fan");
    QTest::addColumn<QString>("name");
    QTest::newRow("nylon defaults") << 3 << 255 << 80 << 0.9f << 50 << "NYLON";
    QTest::newRow("nylon, fan 60") << 3 << 255 << 80 << 0.9f << 60 << "ADJ.NYLON";
    QTest::newRow("petg defaults") << 5 << 250 << 80 << 1.0f << 30 << "PETG";
    // Defaults belong to the code: speed 0.9 is the plain value for nylon above, yet for PETG,
    // whose default is 1.0, it earns the ADJ. prefix.
    QTest::newRow("petg, speed 0.9") << 5 << 250 << 80 << 0.9f << 30 << "ADJ.PETG";
    QTest::newRow("pla defaults") << 1 << 230 << 60 << 1.0f << 100 << "PLA";
    QTest::newRow("eco-abs, nozzle 235") << 2 << 235 << 60 << 1.0f << 100 << "ADJ.ECO-ABS";
    QTest::newRow("custom, plate 50") << 4 << 220 << 50 << 1.0f << 100 << "ADJ.CUSTOM";
    // The values are PLA's own defaults, so the empty name can only come from the code lying
    // outside 1 to 5.
    QTest::newRow("code 0") << 0 << 230 << 60 << 1.0f << 100 << "";
    QTest::newRow("code 6") << 6 << 230 << 60 << 1.0f << 100 << "";
}

void TestFilamentTypes::savedName()
{
    QFETCH(int, code);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(float, speed);
    QFETCH(int, fan);
    QFETCH(QString, name);
    QCOMPARE(FilamentTypes::savedName(code, nozzle, plate, speed, fan), name);
}

void TestFilamentTypes::typeFieldsGoWithTheCode()
{
    // Only fields the call has to set are compared, so the record's starting content does not
    // matter here.
    rfid_Message_List nylon;
    FilamentTypes::applyTypeFields(3, &nylon);
    QCOMPARE(nylon.extruder_mp, 1.03f);
    QCOMPARE(nylon.print_timer_mp, 1.1f);
    QCOMPARE(nylon.chamber_fan_control_def_temp, 35);
    QCOMPARE(nylon.chamber_fan_control_min_temp, 50);

    rfid_Message_List petg;
    FilamentTypes::applyTypeFields(5, &petg);
    QCOMPARE(petg.extruder_mp, 1.0f);
    QCOMPARE(petg.chamber_fan_control_def_temp, 1);
    QCOMPARE(petg.chamber_fan_control_min_temp, 50);

    rfid_Message_List pla;
    FilamentTypes::applyTypeFields(1, &pla);
    QCOMPARE(pla.chamber_fan_control_min_temp, 85);

    // Starting from the reader defaults lets the whole record be compared afterwards: an unknown
    // code such as 9 must not change a single field.
    rfid_Message_List untouched = rfid_Message_List::readerDefaults();
    FilamentTypes::applyTypeFields(9, &untouched);
    QVERIFY(untouched == rfid_Message_List::readerDefaults());
}

void TestFilamentTypes::codeForTypeText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("ADJ.ECO-ABS") << "ADJ.ECO-ABS" << 2;
    QTest::newRow("eco-abs") << "eco-abs" << 2;
    QTest::newRow("WOOD") << "WOOD" << 4;
    QTest::newRow("ADJ.PLA") << "ADJ.PLA" << 1;
    QTest::newRow("nylon") << "nylon" << 3;
    QTest::newRow("ADJ.PETG") << "ADJ.PETG" << 5;
    // The text names two types. Custom has to win, giving 4 and not PLA's 1.
    QTest::newRow("custom before pla") << "CUSTOM PLA" << 4;
    // Code 4 is also the fallback for text that names no known type, as with WOOD above.
    QTest::newRow("empty") << "" << 4;
}

void TestFilamentTypes::codeForTypeText()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QCOMPARE(FilamentTypes::codeForTypeText(type), code);
}

void TestFilamentTypes::ranges_data()
{
    QTest::addColumn<QString>("type");      // empty: by code
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("range");  // nozzle max, min, plate max, min
    QTest::newRow("code 1") << "" << 1 << QList<int>{240, 200, 70, 0};
    QTest::newRow("code 2") << "" << 2 << QList<int>{240, 200, 70, 0};
    QTest::newRow("code 3") << "" << 3 << QList<int>{280, 220, 100, 0};
    QTest::newRow("code 4") << "" << 4 << QList<int>{280, 100, 100, 0};
    // The only code here whose plate has a lower limit above 0: 70 to 90.
    QTest::newRow("code 5") << "" << 5 << QList<int>{260, 240, 90, 70};
    // With a type text given, the code column is not used; 0 just fills the place.
    QTest::newRow("ADJ.PLA") << "ADJ.PLA" << 0 << QList<int>{240, 200, 70, 0};
    QTest::newRow("Eco-Abs") << "Eco-Abs" << 0 << QList<int>{240, 200, 70, 0};
    QTest::newRow("ADJ.NYLON") << "ADJ.NYLON" << 0 << QList<int>{280, 220, 100, 0};
    QTest::newRow("petg") << "petg" << 0 << QList<int>{260, 240, 90, 70};
    QTest::newRow("WOOD") << "WOOD" << 0 << QList<int>{280, 100, 100, 0};
}

void TestFilamentTypes::ranges()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(QList<int>, range);
    const FilamentTypes::Range r = type.isEmpty() ? FilamentTypes::rangeForCode(code) : FilamentTypes::rangeForTypeText(type);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    QCOMPARE((QList<int>{r.nozzleMax, r.nozzleMin, r.plateMax, r.plateMin}), range);
}

void TestFilamentTypes::latestPara_data()
{
    QTest::addColumn<QString>("para");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("nozzle");
    QTest::addColumn<int>("plate");
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("chamberFan");
    // Nine fields separated by colons. The second and third are nozzle and plate, the fifth is the
    // speed (1.1) and the ninth (85) ends up in chamber_fan_control_min_temp.
    QTest::newRow("nine") << "ADJ.PLA:215:55:1:1.1:1:1:100:85" << true << "ADJ.PLA" << 215 << 55 << 1.1f << 85;
    // Values at the edge are still accepted, including 0 in the last field.
    QTest::newRow("limits") << "PETG:300:120:5:0.1:5:100:100:0" << true << "PETG" << 300 << 120 << 0.1f << 0;
    // In the rows marked false the remaining columns are fillers; the slot returns before
    // comparing them.
    QTest::newRow("empty number") << "PETG::80:1:1:1:1::50" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("unreadable number") << "PLA:hot:60:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("letter in nozzle, comma in speed")
        << "PLA:2l5:55:1:,9:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("nozzle 0") << "PLA:0:55:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("nozzle 999") << "PLA:999:55:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("plate below 0") << "PLA:215:-5:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("speed 0") << "PLA:215:55:1:0:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    // Qt's number parsing accepts "nan" and "inf" as valid, so a successful conversion is not
    // enough. NaN also makes every less-than or greater-than test false, so it can slip past a
    // check that only looks for values outside the limits.
    QTest::newRow("speed nan") << "PLA:215:55:1:nan:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("extrusion inf") << "PLA:215:55:inf:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("fan 101") << "PLA:215:55:1:1:1:1:101:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("decimal nozzle") << "PLA:215.5:55:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("no type") << ":215:55:1:1:1:1:100:85" << false << "" << 0 << 0 << 0.0f << 0;
    // One field too few or too many rejects the whole text; nothing is filled in or cut off.
    QTest::newRow("eight") << "ADJ.PLA:215:55:1:1:1:1:100" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("ten") << "ADJ.PLA:215:55:1:1:1:1:100:85:1" << false << "" << 0 << 0 << 0.0f << 0;
    QTest::newRow("empty") << "" << false << "" << 0 << 0 << 0.0f << 0;
}

void TestFilamentTypes::latestPara()
{
    QFETCH(QString, para);
    QFETCH(bool, usable);
    QFETCH(QString, type);
    QFETCH(int, nozzle);
    QFETCH(int, plate);
    QFETCH(float, speed);
    QFETCH(int, chamberFan);
    QStringList fields;
    QCOMPARE(FilamentTypes::latestParaFields(para, &fields), usable);
    // Ends this row only. Fields that failed the check are never applied to a record.
    if (!usable)
        return;
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    FilamentTypes::applyLatestPara(fields, &r);
    QCOMPARE(r.filament_type, type);
    QCOMPARE(r.extruder_def_temp, nozzle);
    QCOMPARE(r.plate_def_temp, plate);
    QCOMPARE(r.print_speed_mp, speed);
    QCOMPARE(r.chamber_fan_control_min_temp, chamberFan);
}

void TestFilamentTypes::doubleToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("field");
    QTest::newRow("123.45") << 123.45 << 123;
    QTest::newRow("124.0") << 124.0 << 124;
    QTest::newRow("123.5") << 123.5 << 124;
    // Rounding must happen in one step: going through one decimal would turn 123.49 into 123.5 and
    // then 124.
    QTest::newRow("123.49") << 123.49 << 123;
    QTest::newRow("0.04") << 0.04 << 0;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("12345.66") << 12345.66 << 12346;     // six digits: 12345.7
    // Written with six significant digits this would be 1.23457e+06, so the row makes sure no
    // digits are lost on large values.
    QTest::newRow("a million") << 1234567.0 << 1234567;
    QTest::newRow("-0.8") << -0.8 << -1;
    // Halves go away from zero on both sides: 0.5 gives 1 and -0.5 gives -1, where adding 0.5 and
    // rounding down would give 0.
    QTest::newRow("-0.5") << -0.5 << -1;
    QTest::newRow("-0.04") << -0.04 << 0;
    QTest::newRow("-12.7") << -12.7 << -13;
    QTest::newRow("-12.3") << -12.3 << -12;
}

void TestFilamentTypes::doubleToInt()
{
    QFETCH(double, value);
    QFETCH(int, field);
    QCOMPARE(FilamentTypes::doubleToInt(value), field);
}

// Starts a QCoreApplication, so no display is needed. A test that creates widgets or pixmaps would
// need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestFilamentTypes)
#include "tst_filamenttypes.moc"
