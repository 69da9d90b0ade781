// The spool record and its 69 bytes on the tag.
#include "CReadRfidInfo/rfid_Message_List.h"

#include <QtTest>

namespace {

// Full size from the start, so a test can set single bytes by index; the fields it leaves alone
// decode from zeros.
QByteArray blankImage()
{
    return QByteArray(rfid_Message_List::TagSize, '\0');
}

// The record of a filament type as the controller fills it.
rfid_Message_List typeRecord(const char *type, int nozzle, int plate, float speed, int fan, int chamberDef,
                             float extruder, float time, int chamberFan)
{
    // Starts from the defaults, so the fields without a parameter, such as the upper and lower
    // limits of the nozzle, hold valid values.
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    r.filament_type = QLatin1String(type);
    r.extruder_def_temp = nozzle;
    r.plate_def_temp = plate;
    r.print_speed_mp = speed;
    r.fan_control_speed = fan;
    r.chamber_fan_control_def_temp = chamberDef;
    r.extruder_mp = extruder;
    r.print_timer_mp = time;
    // The last parameter goes to the chamber's minimum field, while chamberDef goes to its default
    // field. The two are easily swapped in a call.
    r.chamber_fan_control_min_temp = chamberFan;
    return r;
}

}  // namespace

class TestSpoolRecord : public QObject
{
    Q_OBJECT
private slots:
    void encodesTheLayout();
    void decodesTheLayout();
    void tailRepeatsTheLastFiveBytes();
    void roundTripOfAsciiRecords();
    void shortInputCountsAsZeros();
    void soundRecords_data();
    void soundRecords();
    void badTags_data();
    void badTags();
};

// Checks fixed offsets against literal bytes rather than by decoding again, so an error shared by
// encoder and decoder cannot hide.
void TestSpoolRecord::encodesTheLayout()
{
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    r.filament_type = QStringLiteral("PLA");
    r.print_speed_mp = 0.9f;
    r.extruder_mp = 1.03f;
    r.print_timer_mp = 1.1f;
    r.year = 2016;
    const QByteArray b = r.toTagBytes();
    QCOMPARE(b.size(), 69);
    QCOMPARE(b.at(0), char(1));
    QCOMPARE(b.mid(1, 6), QByteArray("PN57-1"));                       // cut to its first six bytes
    QCOMPARE(b.mid(11, 16), QByteArray(13, ' ') + "PLA");              // right-aligned with blanks
    QCOMPARE(b.mid(27, 16), QByteArray(13, ' ') + "red");
    // The year has one byte and keeps the remainder: 2016 % 256 = 224.
    QCOMPARE(quint8(b.at(8)), quint8(2016 % 256));
    // Two-byte numbers have the low byte first: 150 is 0x0096, stored as 96 00, and 280 is 0x0118,
    // stored as 18 01.
    QCOMPARE(b.mid(43, 2), QByteArray::fromHex("9600"));               // 150
    QCOMPARE(b.mid(45, 2), QByteArray::fromHex("1801"));               // 280
    // Speed and time are stored in tenths, extrusion in hundredths: 0.9 gives 9, 1.03 gives 103,
    // 1.1 gives 11. A float such as 0.9f lies slightly below its decimal value, so the result must
    // be rounded and not cut.
    QCOMPARE(quint8(b.at(62)), quint8(9));
    QCOMPARE(quint8(b.at(63)), quint8(103));
    QCOMPARE(quint8(b.at(64)), quint8(11));
    QCOMPARE(b.mid(65, 2), QByteArray::fromHex("6c6b"));               // 27500
    QCOMPARE(b.mid(67, 2), QByteArray::fromHex("5704"));               // 1111
}

void TestSpoolRecord::decodesTheLayout()
{
    QByteArray b = blankImage();
    // Eight blanks, seven letters and one blank make exactly 16 bytes. A replacement of another
    // length would shift the fields behind it. The blank at the end checks that padding is removed
    // on both sides.
    b.replace(11, 16, QByteArray(8, ' ') + "ECO-ABS" + " ");
    b.replace(27, 16, QByteArray(12, '\0') + "BLUE");                  // NUL padding goes too
    b[62] = 10;
    b[63] = 100;
    b[64] = 11;
    b[65] = char(0x6C);
    b[66] = char(0x6B);
    // The high byte at 44 stays zero, so the value is 200. Read as a signed char, 0xC8 would come
    // out negative.
    b[43] = char(0xC8);                                                // 200
    const rfid_Message_List r = rfid_Message_List::fromTagBytes(b);
    QCOMPARE(r.filament_type, QStringLiteral("ECO-ABS"));
    QCOMPARE(r.filament_color, QStringLiteral("BLUE"));
    QCOMPARE(r.print_speed_mp, 1.0f);
    QCOMPARE(r.extruder_mp, 1.0f);
    QCOMPARE(r.print_timer_mp, 1.1f);
    QCOMPARE(r.remain_length, 27500);
    QCOMPARE(r.extruder_min_temp, 200);
    // The same image with one byte changed: 9 tenths must give the float nearest to 0.9.
    b[62] = 9;
    QCOMPARE(rfid_Message_List::fromTagBytes(b).print_speed_mp, 0.9f);
}

void TestSpoolRecord::tailRepeatsTheLastFiveBytes()
{
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    r.remain_length = 1234;
    r.print_timer_mp = 1.1f;
    const QByteArray tail = r.toTagBytes().mid(rfid_Message_List::TailOffset, rfid_Message_List::TailLength);
    // Byte by byte: 0b is 11 tenths, d2 04 is 1234 with the low byte first, and 57 04 is 1111.
    QCOMPARE(tail, QByteArray::fromHex("0bd2045704"));
}

// Holds for records whose values fit their fields. The default part number would be cut to six
// bytes and a year of 2016 would return as 224, so both are replaced here.
void TestSpoolRecord::roundTripOfAsciiRecords()
{
    rfid_Message_List r = typeRecord("ADJ.NYLON", 255, 80, 0.9f, 50, 35, 1.03f, 1.1f, 50);
    r.part_number = QStringLiteral("AB12");
    r.year = 24;
    r.filament_color = QStringLiteral("DARKGREEN");
    QCOMPARE(rfid_Message_List::fromTagBytes(r.toTagBytes()), r);
}

// A read cut short must not reach beyond the buffer: the one byte given is the version, and the
// fields after it become zero or empty.
void TestSpoolRecord::shortInputCountsAsZeros()
{
    const rfid_Message_List r = rfid_Message_List::fromTagBytes(QByteArray("\x01", 1));
    QCOMPARE(r.version_number, 1);
    QCOMPARE(r.remain_length, 0);
    QVERIFY(r.filament_type.isEmpty());
}

// Every record the system itself writes must pass the check applied to a read.
void TestSpoolRecord::soundRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("reader defaults") << rfid_Message_List::readerDefaults().toTagBytes();
    rfid_Message_List controller = rfid_Message_List::readerDefaults();
    controller.plate_min_temp = 0;
    controller.fan_control_speed = 100;
    QTest::newRow("controller defaults") << controller.toTagBytes();
    QTest::newRow("PLA") << typeRecord("PLA", 230, 60, 1.0f, 100, 1, 1.0f, 1.0f, 85).toTagBytes();
    QTest::newRow("ECO-ABS") << typeRecord("ECO-ABS", 230, 60, 1.0f, 100, 1, 1.0f, 1.0f, 85).toTagBytes();
    QTest::newRow("NYLON") << typeRecord("NYLON", 255, 80, 0.9f, 50, 35, 1.03f, 1.1f, 50).toTagBytes();
    QTest::newRow("CUSTOM") << typeRecord("CUSTOM", 220, 45, 1.0f, 100, 1, 1.0f, 1.0f, 85).toTagBytes();
    QTest::newRow("ADJ.PETG") << typeRecord("ADJ.PETG", 260, 90, 1.2f, 30, 1, 1.0f, 1.0f, 50).toTagBytes();
    // The outermost values still accepted: 350 degrees, a speed of 3.0, and the smallest nonzero
    // steps, 0.01 for extrusion and 0.1 for time. The bad tags include the values just beyond:
    // 351, 3.1 and 0.
    QTest::newRow("limits") << typeRecord("PLA", 350, 350, 3.0f, 100, 350, 0.01f, 0.1f, 85).toTagBytes();
}

// The check is applied to the decoded bytes, not to the record itself, so a value that the
// encoding turned into a bad one would be caught too.
void TestSpoolRecord::soundRecords()
{
    QFETCH(QByteArray, bytes);
    QString why;
    QVERIFY2(rfid_Message_List::fromTagBytes(bytes).isSound(&why), qPrintable(why));
}

// Offsets count from the start of the 69 bytes: 20 lies in the type (11 to 26), 40 in the colour
// (27 to 42). The patches are in tag format: 5f01 is 351, 9001 is 400, and 1f is 31 tenths.
void TestSpoolRecord::badTags_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("field");
    QTest::newRow("control byte in the type") << 20 << QByteArray("\x01") << "filament_type";
    QTest::newRow("escape in the colour") << 40 << QByteArray("\x1b") << "filament_color";
    QTest::newRow("DEL in the part number") << 3 << QByteArray("\x7f") << "part_number";
    QTest::newRow("nozzle at 351") << 47 << QByteArray::fromHex("5f01") << "extruder_def_temp";
    QTest::newRow("plate maximum 65535") << 51 << QByteArray::fromHex("ffff") << "plate_max_temp";
    QTest::newRow("chamber at 400") << 59 << QByteArray::fromHex("9001") << "chamber_fan_control_def_temp";
    QTest::newRow("speed multiplier 0") << 62 << QByteArray::fromHex("00") << "print_speed_mp";
    QTest::newRow("speed multiplier 3.1") << 62 << QByteArray::fromHex("1f") << "print_speed_mp";
    QTest::newRow("extrusion multiplier 0") << 63 << QByteArray::fromHex("00") << "extruder_mp";
    QTest::newRow("time multiplier 25.5") << 64 << QByteArray::fromHex("ff") << "print_timer_mp";
}

void TestSpoolRecord::badTags()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, patch);
    QFETCH(QString, field);
    QByteArray b = rfid_Message_List::readerDefaults().toTagBytes();
    // The patch replaces as many bytes as it has, so nothing shifts. The unpatched defaults pass
    // the check, which leaves the patch as the one fault.
    b.replace(offset, patch.size(), patch);
    QString why;
    QVERIFY(!rfid_Message_List::fromTagBytes(b).isSound(&why));
    // The reason must begin with the name of the field, so a tag refused because of some other
    // field does not pass as a success.
    QVERIFY2(why.startsWith(field), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestSpoolRecord)
#include "tst_spoolrecord.moc"
