// The spool-tag reader: connect, read, write-back, against the simulated reader chip.
#include "CReadRfidInfo/CReadRfidInfo.h"
#include "DeviceRootFixture.h"
#include "RunningSim.h"
#include "device/DeviceRoot.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <random>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>
#include <thread>

namespace {

// Ceiling for the waits that may take long. The QTRY macros poll and return as soon as the
// condition holds, so a passing run does not spend it; waits without an explicit timeout get Qt's
// default of five seconds.
constexpr int WaitMs = 30000;

// A path that cannot be opened gives an empty array, just like an empty file, so two snapshots of
// a missing file compare equal.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reader's signals, counted on the test's thread whichever thread emits them.
struct Results : QObject {
    // Outcomes are kept in order of arrival. Comparing a whole list therefore checks the number of
    // reports as well as their values: a second, unexpected report makes the comparison fail.
    QList<bool> connects, reads, writes;
    QStringList cards;
    explicit Results(CReadRfidInfo *reader)
    {
        // Queued with this object as context, the lambdas run in the thread that owns Results, so
        // the lists need no lock. Nothing is recorded until that thread's event loop runs, which
        // is why tests wait with QTRY even after a call that has already finished.
        connect(reader, &CReadRfidInfo::sig_connectRfid, this, [this](bool ok) { connects << ok; }, Qt::QueuedConnection);
        connect(reader, &CReadRfidInfo::sig_readFinished, this, [this](bool ok) { reads << ok; }, Qt::QueuedConnection);
        connect(reader, &CReadRfidInfo::sig_writeFinished, this, [this](bool ok) { writes << ok; }, Qt::QueuedConnection);
        connect(reader, &CReadRfidInfo::sig_cardTypeUid, this,
                [this](const QString &type, const QString &uid) { cards << type + ":" + uid; }, Qt::QueuedConnection);
    }
};

// The order of the members matters: the simulator is built on the path of the root, so the root
// must be constructed before it and destroyed after it. The scale 0.1 makes a scaled wait of 500
// ms last 50 ms.
struct Bench {
    DeviceRootFixture root{{}, QStringLiteral("0.1")};
    RunningSim sim{root.root()};

    bool ready() const { return root.isValid() && sim.isRunning(); }

    // Builds the tag image with the station tool, then puts it in the holder. If the tool fails,
    // the && stops there and the holder is left as it was. The same image path is used on every
    // call, so a test that needs the previous contents must take a snapshot first.
    bool place(const QStringList &options = {})
    {
        const QString file = root.host("/spool.mfd");
        return RunningSim::tool(QStringList{QStringLiteral("tag-write"), file} + options) && sim.placeTag(file);
    }

    // Only the first character is kept, which drops the line end: "0" is off. An unreadable file
    // gives an empty array, which matches neither state.
    QByteArray power() const { return readFile(root.host("/sys/class/gpio/gpio69/value")).left(1); }
    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : sim.tagLog())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
};

// Compares 64 blocks of 16 bytes, the first 1024 bytes, and returns the numbers of those that
// differ in ascending order. A difference in bytes 160 to 175 gives block 10. Bytes past 1024 are
// not looked at.
QList<int> changedBlocks(const QByteArray &before, const QByteArray &after)
{
    QList<int> blocks;
    for (int b = 0; b < 64; ++b)
        if (before.mid(b * 16, 16) != after.mid(b * 16, 16))
            blocks << b;
    return blocks;
}

// The integer fields all have different values, so two fields swapped in encoding or decoding show
// up. The values also survive the tag's format unchanged: the part number has exactly six
// characters, the year fits a byte, and the multipliers are whole tenths or, for the extruder,
// whole hundredths.
rfid_Message_List sampleRecord()
{
    rfid_Message_List r;
    r.version_number = 3;
    r.part_number = QStringLiteral("PN5714");
    r.manufacturer = 7;
    r.year = 24;
    r.month = 6;
    r.day = 30;
    r.filament_type = QStringLiteral("ECO-ABS");
    r.filament_color = QStringLiteral("ORANGE");
    r.extruder_min_temp = 210;
    r.extruder_max_temp = 250;
    r.extruder_def_temp = 235;
    r.plate_min_temp = 20;
    r.plate_max_temp = 95;
    r.plate_def_temp = 65;
    r.chamber_fan_control_min_temp = 40;
    r.chamber_fan_control_max_temp = 60;
    r.chamber_fan_control_def_temp = 35;
    r.fan_control_speed = 80;
    r.print_speed_mp = 1.2f;
    r.extruder_mp = 0.97f;
    r.print_timer_mp = 1.3f;
    r.remain_length = 12345;
    r.safe = 1111;
    return r;
}

// Turns a record into arguments for the tag tool, so that a tag can be prepared without the
// reader's own encoder. A mistake made alike in encoding and decoding would otherwise cancel out
// in a read test.
QStringList stationOptions(const rfid_Message_List &r)
{
    // The names must be those the tool accepts after --set. The floats go through QString::number
    // with its six significant digits, so 1.2f is passed as 1.2 and not with the tail of digits
    // its binary value has.
    const QList<QPair<const char *, QString>> fields = {
        {"version_number", QString::number(r.version_number)}, {"part_number", r.part_number},
        {"manufacturer", QString::number(r.manufacturer)}, {"year", QString::number(r.year)},
        {"month", QString::number(r.month)}, {"day", QString::number(r.day)},
        {"filament_type", r.filament_type}, {"filament_color", r.filament_color},
        {"extruder_min_temp", QString::number(r.extruder_min_temp)},
        {"extruder_max_temp", QString::number(r.extruder_max_temp)},
        {"extruder_def_temp", QString::number(r.extruder_def_temp)},
        {"plate_min_temp", QString::number(r.plate_min_temp)}, {"plate_max_temp", QString::number(r.plate_max_temp)},
        {"plate_def_temp", QString::number(r.plate_def_temp)},
        {"chamber_fan_control_min_temp", QString::number(r.chamber_fan_control_min_temp)},
        {"chamber_fan_control_max_temp", QString::number(r.chamber_fan_control_max_temp)},
        {"chamber_fan_control_def_temp", QString::number(r.chamber_fan_control_def_temp)},
        {"fan_control_speed", QString::number(r.fan_control_speed)},
        {"print_speed_mp", QString::number(double(r.print_speed_mp))},
        {"extruder_mp", QString::number(double(r.extruder_mp))},
        {"print_timer_mp", QString::number(double(r.print_timer_mp))},
        {"remain_length", QString::number(r.remain_length)}, {"safe", QString::number(r.safe)},
    };
    QStringList options;
    // Two arguments per field, for example "--set" followed by "year=24"; the 23 fields give 46
    // arguments.
    for (const auto &f : fields)
        options << QStringLiteral("--set") << QLatin1String(f.first) + QLatin1Char('=') + f.second;
    return options;
}

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once per row where a
// matching _data slot exists. Every test builds its own device root, so no tag, log or pin state
// passes from one to the next.
class TestReadRfidInfo : public QObject
{
    Q_OBJECT
private slots:
    void connectReportsTheChip();
    void readDecodesFieldForField();
    void failedReads_data();
    void failedReads();
    void noTagEndsAfterFortyAttempts();
    void swappedAndRemovedTags();
    void wholeWriteReadsBackIdentical();
    void tailWriteChangesOnlyItsBlock();
    void failedWrites_data();
    void failedWrites();
    void lateAnswerToABlockWrite_data();
    void lateAnswerToABlockWrite();
    void queuedWritesAreServedMerged();
    void readAndWriteTogetherNeverInterleave();
    void lengthGoesOnlyToTheTagRead_data();
    void lengthGoesOnlyToTheTagRead();
    void stopIsBoundedAtAnyMoment();
    void silentChipEndsTheSearch();
};

// Checks both answers to a connect. The two scopes keep the setups apart: the bench with its
// simulator is gone before the root without a chip is made.
void TestReadRfidInfo::connectReportsTheChip()
{
    {
        Bench bench;
        QVERIFY(bench.ready());
        CReadRfidInfo reader;
        Results results(&reader);
        // Checked before the connect as well, since otherwise the later "out" could not be
        // credited to the reader.
        QCOMPARE(readFile(bench.root.host("/sys/class/gpio/gpio69/direction")).trimmed(), QByteArray("in"));
        reader.slot_startConnectRFID();
        QTRY_COMPARE(results.connects, QList<bool>({true}));
        // One reset in the log means that the chip was reached at the first try and not reset
        // again.
        QVERIFY(bench.count("SoftReset") == 1);
        // The power line was left an input by the board's start-up: made an output, off.
        QCOMPARE(readFile(bench.root.host("/sys/class/gpio/gpio69/direction")).trimmed(), QByteArray("out"));
        QCOMPARE(bench.power(), QByteArray("0"));
    }
    {
        DeviceRootFixture root({}, QStringLiteral("0.01"));     // no reader chip at all
        QVERIFY(root.isValid());
        CReadRfidInfo reader;
        Results results(&reader);
        reader.slot_startConnectRFID();
        QTRY_COMPARE(results.connects, QList<bool>({false}));
    }
}

// The tag is written by the station tool and read by the reader, so this checks the decoding
// against a second implementation of the layout.
void TestReadRfidInfo::readDecodesFieldForField()
{
    Bench bench;
    QVERIFY(bench.ready());
    const rfid_Message_List expected = sampleRecord();
    QVERIFY(bench.place(stationOptions(expected) + QStringList{"--uid", "c0ffee42"}));
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    // The reader lives in the test's thread, so this direct call runs the whole search before it
    // returns. Its signals are then waiting in the queue for the QTRY below.
    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({true}));
    QCOMPARE(results.cards, QStringList({"0400:c0ffee42"}));
    const rfid_Message_List got = reader.readInfo();
    // A few fields are compared singly first because QCOMPARE prints both values on a mismatch,
    // while the check of the whole record can only say that something differs.
    QCOMPARE(got.part_number, expected.part_number);
    QCOMPARE(got.filament_type, expected.filament_type);
    QCOMPARE(got.filament_color, expected.filament_color);
    QCOMPARE(got.extruder_mp, 0.97f);
    QVERIFY(got == expected);
    QCOMPARE(*reader.returnReadInfo(), got);
    // The reader was powered for the search and is off again afterwards.
    QVERIFY(bench.count("(selected)") == 1);
    QCOMPARE(bench.power(), QByteArray("0"));
}

// The rows fail at different stages. With a wrong key the blocks cannot be read or decrypted; the
// last three can be, but hold values the record check refuses: 400 is above the limit of 350, and
// a time multiplier of 0 is below the smallest step of 0.1. Byte 30 lies in the colour, which
// takes bytes 27 to 42 of the record.
void TestReadRfidInfo::failedReads_data()
{
    QTest::addColumn<QStringList>("tag");
    QTest::newRow("wrong Key A") << QStringList({"--key-a", "ffffffffffff"});
    QTest::newRow("other AES key") << QStringList({"--aes-key", "SomeOtherKey0123"});
    QTest::newRow("nozzle at 400") << QStringList({"--set", "extruder_max_temp=400"});
    QTest::newRow("control byte in the colour") << QStringList({"--patch", "30=07"});
    QTest::newRow("no time multiplier") << QStringList({"--set", "print_timer_mp=0"});
}

// Separates finding a tag from accepting its contents: the card is reported once, yet the read
// counts as failed.
void TestReadRfidInfo::failedReads()
{
    QFETCH(QStringList, tag);
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place(tag));
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({false}));
    QCOMPARE(results.cards.size(), 1);                     // the tag itself was found
    // There was no good read before, so the record must still be the defaults. A difference here
    // would mean that part of a refused tag had been taken over.
    QVERIFY(reader.readInfo() == rfid_Message_List::readerDefaults());
    QCOMPARE(bench.power(), QByteArray("0"));
}

// Pins both the number of attempts and the pauses between them. Forty attempts have 39 gaps, so
// the search takes at least 39 * 50 = 1950 ms.
void TestReadRfidInfo::noTagEndsAfterFortyAttempts()
{
    Bench bench;
    QVERIFY(bench.ready());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    QElapsedTimer t;
    t.start();
    reader.slot_FindReadCard();
    // Taken straight after the direct call returns, so the time is that of the search alone,
    // without the polling of the QTRY below.
    const qint64 took = t.elapsed();
    QTRY_COMPARE(results.reads, QList<bool>({false}));
    QCOMPARE(bench.count("Transceive 52/7 -> no answer (no tag)"), 40);
    QVERIFY(results.cards.isEmpty());
    QCOMPARE(bench.power(), QByteArray("0"));
    // 39 gaps of 500 ms, shortened by the time scale to 50 ms each.
    QVERIFY2(took >= 39 * 50, qPrintable(QString::number(took)));
}

// One connect serves several searches, and each search must look at the tag in the holder at that
// moment rather than rely on the one seen before.
void TestReadRfidInfo::swappedAndRemovedTags()
{
    Bench bench;
    QVERIFY(bench.ready());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    QVERIFY(bench.place({"--uid", "11111111", "--set", "filament_type=PLA"}));
    reader.slot_FindReadCard();
    // Placed without removing the first tag, which the simulator logs as a swap. The first
    // placement went into an empty holder and does not count as one, hence the single swap
    // expected at the end.
    QVERIFY(bench.place({"--uid", "22222222", "--set", "filament_type=NYLON"}));
    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({true, true}));
    QCOMPARE(results.cards, QStringList({"0400:11111111", "0400:22222222"}));
    QCOMPARE(reader.readInfo().filament_type, QStringLiteral("NYLON"));
    QVERIFY(bench.sim.removeTag());
    reader.slot_FindReadCard();
    // The failed search adds false to the list; no card is added, and the record of the second tag
    // stays.
    QTRY_COMPARE(results.reads, QList<bool>({true, true, false}));
    QCOMPARE(reader.readInfo().filament_type, QStringLiteral("NYLON"));   // a failed read keeps the record
    QCOMPARE(bench.count("tag swapped"), 1);
    QCOMPARE(bench.count("tag removed"), 1);
}

// Writes a whole record to a tag that was never read, which is allowed for a whole record, then
// reads it back from the tag.
void TestReadRfidInfo::wholeWriteReadsBackIdentical()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    rfid_Message_List record = sampleRecord();
    reader.setRfidMessage(&record);
    record.remain_length = 1;                               // the reader holds its own copy
    // Address 4 with 69 bytes stands for the whole record. The call only files the request; the
    // writing happens on the writer's own thread.
    reader.slot_FindWriteCard(4, 69);
    // The flag must be up as soon as the request returns, before the writer has reported anything,
    // so that a caller can rely on it straight away.
    QVERIFY(reader.isWritingRfid());
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({true}), WaitMs);
    QVERIFY(!reader.isWritingRfid());
    QCOMPARE(bench.power(), QByteArray("0"));

    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({true}));
    // Compared with a fresh sample rather than with the local record, whose length was changed to
    // 1 after it was handed over.
    QVERIFY(reader.readInfo() == sampleRecord());
}

// A tail write replaces five bytes, the time multiplier, the remaining length and the safe field,
// and must leave the other blocks of the tag as they were.
void TestReadRfidInfo::tailWriteChangesOnlyItsBlock()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place(stationOptions(sampleRecord())));
    const QByteArray before = readFile(bench.sim.tagFile());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    reader.slot_FindReadCard();                             // a length goes only to the tag read
    QTRY_COMPARE(results.reads, QList<bool>({true}));
    // Starting from the defaults makes this record differ from the tag in many fields, so a write
    // that reached beyond the tail would show in the comparison of blocks.
    rfid_Message_List record = rfid_Message_List::readerDefaults();
    record.remain_length = 999;
    record.filament_type = QStringLiteral("NYLON");         // not part of the tail: stays as it is
    reader.setRfidMessage(&record);
    // Address 8 with 5 bytes stands for the tail. The block that changes is number 10, so the
    // address is not the number of the block written.
    reader.slot_FindWriteCard(8, 5);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({true}), WaitMs);
    QCOMPARE(changedBlocks(before, readFile(bench.sim.tagFile())), QList<int>({10}));

    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({true, true}));
    rfid_Message_List expected = sampleRecord();
    expected.remain_length = 999;
    // The time multiplier travels with the length: the tag had 1.3, the record written had the
    // default 1.0. The safe field is written too but is 1111 in both records. That the read
    // returns 999 shows that it takes the tail from block 10.
    expected.print_timer_mp = 1.0f;
    QVERIFY(reader.readInfo() == expected);
}

// The first two rows fail at the tag, the other three at the request. Address 5 is neither 4 nor
// 8, 100 bytes exceed the 69 of the record, and 16 exceed the 5 of the tail.
void TestReadRfidInfo::failedWrites_data()
{
    QTest::addColumn<QStringList>("tag");                   // station options; empty: no tag
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::newRow("no tag") << QStringList() << 4 << 69;
    QTest::newRow("wrong Key A") << QStringList({"--key-a", "ffffffffffff"}) << 4 << 69;
    QTest::newRow("unknown address") << QStringList({"--uid", "01020304"}) << 5 << 16;
    QTest::newRow("longer than the record") << QStringList({"--uid", "01020304"}) << 4 << 100;
    QTest::newRow("longer than the tail") << QStringList({"--uid", "01020304"}) << 8 << 16;
}

void TestReadRfidInfo::failedWrites()
{
    QFETCH(QStringList, tag);
    QFETCH(int, address);
    QFETCH(int, length);
    Bench bench;
    QVERIFY(bench.ready());
    if (!tag.isEmpty())
        QVERIFY(bench.place(tag));
    const QByteArray before = readFile(bench.sim.tagFile());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    reader.slot_FindReadCard();                             // the tag is the record's, so only the row's fault counts
    // Only the arrival of a result is awaited, not its value: the read fails in the first two rows
    // and succeeds in the others.
    QTRY_COMPARE_WITH_TIMEOUT(results.reads.size(), 1, WaitMs);
    rfid_Message_List record = sampleRecord();
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(quint8(address), length);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({false}), WaitMs);
    QCOMPARE(readFile(bench.sim.tagFile()), before);
    // Needed beside the comparison of files, because a block rewritten with the bytes it already
    // had would leave the file unchanged.
    QCOMPARE(bench.count("written"), 0);
    QCOMPARE(bench.power(), QByteArray("0"));
}

// The chip answers the register write that starts a block write late: within
// the reader's bound (1 s, whatever the time scale) the write goes through;
// past it the write fails, and the answer that comes after the reader gave up
// is not taken for the answer of a later exchange: the next write and read
// find the tag as written.
void TestReadRfidInfo::lateAnswerToABlockWrite_data()
{
    // The bound is 1000 ms: 600 lies inside it, 2500 well outside, so neither row depends on exact
    // timing.
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("firstWritten");
    QTest::newRow("within the bound") << 600 << true;
    QTest::newRow("past the bound") << 2500 << false;
}

// Two tail writes with different lengths, the first one delayed. The second write and the read
// after it show whether the exchange with the chip is still in step.
void TestReadRfidInfo::lateAnswerToABlockWrite()
{
    QFETCH(int, lateMs);
    QFETCH(bool, firstWritten);
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place(stationOptions(sampleRecord())));
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    reader.slot_FindReadCard();
    QTRY_COMPARE_WITH_TIMEOUT(results.reads, QList<bool>({true}), WaitMs);

    // The simulator takes the delay in milliseconds from this file, for as long as the file
    // exists.
    const QString late = bench.root.host("/sim/tag/late-write-ms");
    {
        QFile f(late);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(lateMs));
    }
    rfid_Message_List record = rfid_Message_List::readerDefaults();
    record.remain_length = 999;
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(8, 5);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({firstWritten}), WaitMs);
    // One answer was held back in either row, which ties the outcome to the delay and not to some
    // other failure.
    QCOMPARE(bench.count("answer held"), 1);

    // Without the file the next answers come on time. In the slow row the held answer is still due
    // about 1.5 s after the reader gave up, so it can arrive in the middle of the second write.
    QVERIFY(QFile::remove(late));
    record.remain_length = 777;
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(8, 5);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({firstWritten, true}), WaitMs);
    reader.slot_FindReadCard();
    QTRY_COMPARE_WITH_TIMEOUT(results.reads, QList<bool>({true, true}), WaitMs);
    rfid_Message_List expected = sampleRecord();
    // 777 and not 999 proves that the second write reached the tag, whatever became of the first.
    expected.remain_length = 777;
    expected.print_timer_mp = 1.0f;
    QVERIFY(reader.readInfo() == expected);
    QCOMPARE(bench.power(), QByteArray("0"));
}

// Requests arriving while a write is served wait behind it, merged into the
// larger write; each write served is reported once.
void TestReadRfidInfo::queuedWritesAreServedMerged()
{
    Bench bench;
    QVERIFY(bench.ready());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    QVERIFY(bench.place({"--uid", "5a5a5a5a"}));
    reader.slot_FindReadCard();                             // the spool whose length is written
    QTRY_COMPARE(results.reads, QList<bool>({true}));
    // An empty holder keeps the first write searching, which gives the test time to queue more
    // requests behind it.
    QVERIFY(bench.sim.removeTag());
    rfid_Message_List record = rfid_Message_List::readerDefaults();
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(8, 5);
    // No tag for now: the writer is searching when the next requests arrive.
    QTRY_VERIFY_WITH_TIMEOUT(bench.count("Transceive 52/7 -> no answer (no tag)") > 0, WaitMs);
    const rfid_Message_List wanted = sampleRecord();
    record = wanted;
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(4, 69);
    // A tail request after a whole-record request must not shrink it: the record already contains
    // the tail.
    reader.slot_FindWriteCard(8, 5);
    QVERIFY(bench.place({"--uid", "5a5a5a5a"}));           // the same spool back in the holder
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({true, true}), WaitMs);
    QVERIFY(!reader.isWritingRfid());
    // A writer round is 5 s, or 500 ms at this scale. A request left over by mistake would be
    // served in this time and add a third result.
    QTest::qWait(1500);                                     // three writer rounds: nothing more to write
    QCOMPARE(results.writes.size(), 2);
    QCOMPARE(bench.count("block 5 written"), 1);            // one whole-record write
    // The whole-record write also covers block 10, so the two writes give two entries. Serving the
    // third request separately would give three.
    QCOMPARE(bench.count("block 10 written"), 2);           // after the first tail write

    reader.slot_FindReadCard();
    QTRY_COMPARE(results.reads, QList<bool>({true, true}));
    QVERIFY(reader.readInfo() == wanted);
}

// The search for reading runs on the worker thread and the write on the writer's thread, so both
// want the chip at once. One must finish its exchange with the tag before the other starts.
void TestReadRfidInfo::readAndWriteTogetherNeverInterleave()
{
    Bench bench;
    QVERIFY(bench.ready());
    QThread thread;
    // Made without a parent, since Qt refuses to move an object that has one to another thread.
    CReadRfidInfo *reader = new CReadRfidInfo;
    reader->moveToThread(&thread);
    connect(&thread, &QThread::started, reader, &CReadRfidInfo::slot_startConnectRFID);
    connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    Results results(reader);
    thread.start();
    // A failing check returns from the function at once, and destroying a QThread that still runs
    // aborts the program. The guard ends the thread on those paths.
    auto stopThread = qScopeGuard([&thread] {
        thread.quit();
        thread.wait();
    });
    QTRY_COMPARE(results.connects, QList<bool>({true}));

    // Both are searching (no tag yet) when the tag arrives.
    rfid_Message_List record = sampleRecord();
    reader->setRfidMessage(&record);
    reader->slot_FindWriteCard(4, 69);
    // Goes through the worker's event loop, so the search blocks that thread and not this one. The
    // two calls before it run here directly.
    QMetaObject::invokeMethod(reader, "slot_FindReadCard", Qt::QueuedConnection);
    // Long enough for both to begin searching, and well short of the 1950 ms after which a search
    // without a tag may give up.
    QTest::qWait(700);
    QVERIFY(bench.place());
    QTRY_COMPARE_WITH_TIMEOUT(results.reads, QList<bool>({true}), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({true}), WaitMs);
    // From here the thread is ended by hand, with a bounded wait whose result is checked. The log
    // is read after that, when the worker can add nothing more.
    stopThread.dismiss();
    thread.quit();
    QVERIFY(thread.wait(WaitMs));

    const QStringList log = bench.sim.tagLog();
    QVERIFY2(!log.join('\n').contains("INTERLEAVED"), qPrintable(log.filter("INTERLEAVED").join('\n')));
    // Two selections and two halts: each side found the tag once and released it, with no exchange
    // started over.
    QCOMPARE(bench.count("(selected)"), 2);                 // one transaction each
    QCOMPARE(bench.count("(halted)"), 2);
}

// A length may be written only to the tag the record belongs to, a whole record to whichever tag
// is there. The rows pair both kinds of write with a matching tag or a swapped one, and with no
// read before.
void TestReadRfidInfo::lengthGoesOnlyToTheTagRead_data()
{
    QTest::addColumn<QString>("readUid");    // the tag read first; empty: no read
    QTest::addColumn<QString>("writeUid");   // the tag in the holder at the write
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");
    QTest::newRow("length to the tag read") << "11111111" << "11111111" << 8 << 5 << true;
    QTest::newRow("length to a swapped tag") << "11111111" << "22222222" << 8 << 5 << false;
    QTest::newRow("length before any read") << QString() << "22222222" << 8 << 5 << false;
    QTest::newRow("record to a swapped tag") << "11111111" << "22222222" << 4 << 69 << true;
    QTest::newRow("record with no read") << QString() << "22222222" << 4 << 69 << true;
}

// A write-back served seconds after its request must not give the spool now
// in the holder the previous spool's length; a whole record may go anywhere.
void TestReadRfidInfo::lengthGoesOnlyToTheTagRead()
{
    QFETCH(QString, readUid);
    QFETCH(QString, writeUid);
    QFETCH(int, address);
    QFETCH(int, length);
    QFETCH(bool, written);
    Bench bench;
    QVERIFY(bench.ready());
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    if (!readUid.isEmpty()) {
        // The lengths 4000, 9000 and 3210 differ, so a write that goes through always changes the
        // tag.
        QVERIFY(bench.place({"--uid", readUid, "--set", "remain_length=4000"}));
        reader.slot_FindReadCard();
        QTRY_COMPARE(results.reads, QList<bool>({true}));
    }
    QVERIFY(bench.place({"--uid", writeUid, "--set", "remain_length=9000"}));
    const QByteArray before = readFile(bench.sim.tagFile());
    // Holds the tag just read or, where nothing was read, the reader's defaults.
    rfid_Message_List record = reader.readInfo();
    record.remain_length = 3210;
    reader.setRfidMessage(&record);
    reader.slot_FindWriteCard(quint8(address), length);
    QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({written}), WaitMs);
    // The tag must change exactly when the row expects the write to succeed: a refused write may
    // not leave some blocks altered.
    QCOMPARE(readFile(bench.sim.tagFile()) != before, written);
    QCOMPARE(bench.power(), QByteArray("0"));
    // A length was refused for this tag in the rows above, but a whole-record write makes the tag
    // the record's own. The tail write that follows is therefore accepted without a read in
    // between.
    if (written && address == 4) {
        // The tag written is now the record's: its length may follow.
        reader.slot_FindWriteCard(8, 5);
        QTRY_COMPARE_WITH_TIMEOUT(results.writes, QList<bool>({true, true}), WaitMs);
    }
}

// A stop ends a search, a transfer's wait or the writer's idle wait within a
// bound, whatever the reader is doing when it comes, and from another thread.
void TestReadRfidInfo::stopIsBoundedAtAnyMoment()
{
    Bench bench;
    QVERIFY(bench.ready());
    // Real waits: 1 s reply windows, 500 ms between attempts, 5 s writer rounds.
    qputenv("QV61_TIME_SCALE", "1");
    DeviceRoot::reload();
    // The fixed seed gives the same sequence of delays on every run, so a failing round number can
    // be tried again.
    std::mt19937 random(1612);
    // Four situations take turns: round 0 writes and reads with an empty holder, round 1 only
    // reads with a tag, round 2 writes and reads with that same tag, round 3 only reads after its
    // removal. Each comes up four times with different delays.
    for (int round = 0; round < 16; ++round) {
        if (round % 4 == 1)
            QVERIFY(bench.place({"--uid", "0a0b0c0d"}));
        else if (round % 4 == 3)
            QVERIFY(bench.sim.removeTag());
        QThread thread;
        CReadRfidInfo *reader = new CReadRfidInfo;
        reader->moveToThread(&thread);
        connect(&thread, &QThread::started, reader, &CReadRfidInfo::slot_startConnectRFID);
        Results results(reader);
        thread.start();
        // Covers the checks that can leave the round early. The order counts: stop, end the
        // thread, then delete, as the reader must not be deleted while its thread still works in
        // it.
        auto cleanUp = qScopeGuard([&] {
            reader->requestStop();
            thread.quit();
            thread.wait();
            delete reader;
        });
        // A connect refused on a loaded machine (an answer later than its
        // window) still leaves reads to stop; only the bound matters here.
        QTRY_VERIFY_WITH_TIMEOUT(!results.connects.isEmpty(), WaitMs);
        rfid_Message_List record = sampleRecord();
        reader->setRfidMessage(&record);
        if (round % 2 == 0)
            reader->slot_FindWriteCard(4, 69);
        QMetaObject::invokeMethod(reader, "slot_FindReadCard", Qt::QueuedConnection);
        // Between 0 and 1499 ms, so the stop lands at varying points of a reply window or of the
        // pause between attempts.
        QThread::msleep(random() % 1500);
        QElapsedTimer took;
        took.start();
        std::thread stopper([reader] { reader->requestStop(); });
        stopper.join();
        thread.quit();
        QVERIFY2(thread.wait(5000), qPrintable(QStringLiteral("round %1: worker still busy").arg(round)));
        // The reader is deleted by hand next, and the guard would delete it a second time.
        cleanUp.dismiss();
        delete reader;                                       // joins the writer
        // The time includes the deletion, so a writer slow to end its idle wait counts against the
        // bound as well.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QStringLiteral("round %1: %2 ms").arg(round).arg(took.elapsed())));
        QCOMPARE(bench.power(), QByteArray("0"));
    }
    // The sim and the root outlive the rounds; the scale goes back with the root.
}

// A chip that does not answer is not searched with for 40 attempts of
// reply windows: the search ends at the first configuration that goes
// unanswered, having sent the chip one request.
void TestReadRfidInfo::silentChipEndsTheSearch()
{
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    QVERIFY(root.isValid());
    int master = -1, slave = -1;
    char name[128] = {};
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    // Declared before the reader and so run after its destruction: the line stays open for as long
    // as the reader may use it.
    auto closePty = qScopeGuard([&] {
        ::close(master);
        ::close(slave);
    });
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), root.host("/dev/ttyO2")));
    CReadRfidInfo reader;
    Results results(&reader);
    reader.slot_startConnectRFID();
    QTRY_COMPARE_WITH_TIMEOUT(results.connects, QList<bool>({false}), WaitMs);
    // Without O_NONBLOCK the loop below would hang once the line is empty. With it, read returns
    // -1 and the loop ends.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    char buf[4096];
    // Throws away what the failed connect sent, so that the bytes collected later come from the
    // search alone.
    while (::read(master, buf, sizeof buf) > 0) {
    }
    reader.slot_FindReadCard();
    QTRY_COMPARE_WITH_TIMEOUT(results.reads, QList<bool>({false}), WaitMs);
    QByteArray sent;
    for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;)
        sent.append(buf, int(n));
    // Exactly one byte in all. A search that went on to a second attempt would have sent more, for
    // example 8888.
    QCOMPARE(sent.toHex(), QByteArray("88"));          // the read of Status2Reg, unanswered
    // The search switches the reader off even when it ends early.
    QCOMPARE(readFile(root.host("/sys/class/gpio/gpio69/value")).left(1), QByteArray("0"));
}

// Sets up a QCoreApplication, whose event handling the queued signals need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestReadRfidInfo)
#include "tst_readrfidinfo.moc"
