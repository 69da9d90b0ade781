// The key-code reader on a simulated scanner: a FIFO under the device root
// that the simulated printer (or this test) writes input_event records into.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "keyboard/Keyboard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

namespace {

// Waits for the simulator process to end, so a step such as "attach" is complete before the next
// line runs. A program that cannot start or crashes gives a negative result and so counts as a
// failure too.
bool sim(const QStringList &args)
{
    return QProcess::execute(DeviceRootFixture::simProgram(), args) == 0;
}

// True while some process has the FIFO open for reading.
bool hasReader(const QString &fifo)
{
    // With O_NONBLOCK, opening a FIFO for writing fails at once with ENXIO when nobody reads it;
    // without the flag the call would wait for a reader.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    // Errors other than ENXIO count as "has a reader", so a missing FIFO makes the checks for no
    // reader fail instead of passing unnoticed.
    if (fd < 0)
        return errno != ENXIO;
    ::close(fd);
    return true;
}

// Lives in the test's thread, so a key emitted from another thread is queued to it and arrives
// while the test runs the event loop. That is why the tests poll keys with the QTRY macros and
// need no lock.
class Collector : public QObject
{
    Q_OBJECT
public:
    QByteArray keys;
public slots:
    void onKey(char key) { keys.append(key); }
};

struct RawEvent {
    int type;
    int code;
    int value;
};

// Call this after Keyboard::start(): the blocking open waits until the FIFO has a reader. The
// close at the end matters as well, because a reader sees end of file once the last writer has
// gone.
bool writeEvents(const QString &fifo, const QList<RawEvent> &events)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    for (const RawEvent &e : events) {
        input_event ev;
        // Clears the time stamp and any padding, so no uninitialised bytes go into the FIFO.
        std::memset(&ev, 0, sizeof ev);
        ev.type = e.type;
        ev.code = e.code;
        ev.value = e.value;
        // After the first short or failed write, ok stays false and the && skips the remaining
        // writes.
        ok = ok && ::write(fd, &ev, sizeof ev) == ssize_t(sizeof ev);
    }
    ::close(fd);
    return ok;
}

}  // namespace

// Lets a QList<RawEvent> travel through QVariant, which addColumn and QFETCH need. It has to stand
// at global scope and before the first use in a data function.
Q_DECLARE_METATYPE(RawEvent)

class TestKeyCodeReader : public QObject
{
    Q_OBJECT
private slots:
    void scannedTextArrives();
    void keyEvents_data();
    void keyEvents();
    void scanEndsAndOtherKeys_data();
    void scanEndsAndOtherKeys();
    void ledsSwitchedOff();
    void startFailures();
    void startTwiceOneReader();
};

void TestKeyCodeReader::scannedTextArrives()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The scanner must be attached before start(), which otherwise returns -ENOENT, as
    // startFailures checks.
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    Keyboard keyboard("/dev/input/event1");
    Collector got;
    connect(&keyboard, &Keyboard::inputEvent, &got, &Collector::onKey);
    // start() gives 1 on success and a negative error number on failure, so a plain test for
    // non-zero would not tell them apart.
    QCOMPARE(keyboard.start(), 1);
    // Another process types it; letters come in upper case, Enter gives no
    // character.
    QVERIFY(sim({"scan", fx.root(), "q61aZ0987x"}));
    QTRY_COMPARE(got.keys, QByteArray("Q61AZ0987X"));
    QCOMPARE(keyboard.stop(), 0);
    // Checked without waiting: the FIFO must be closed by the time stop() returns. The second
    // stop() then shows that stopping a stopped reader also gives 0.
    QVERIFY(!hasReader(fx.host("/dev/input/event1")));
    QCOMPARE(keyboard.stop(), 0);
}

void TestKeyCodeReader::keyEvents_data()
{
    QTest::addColumn<QList<RawEvent>>("events");
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("shift and A") << QList<RawEvent>{{EV_KEY, KEY_LEFTSHIFT, 1}, {EV_KEY, KEY_A, 1},
                                                    {EV_KEY, KEY_A, 0}, {EV_KEY, KEY_LEFTSHIFT, 0}}
                                 << QByteArray("A");
    QTest::newRow("minus gives nothing") << QList<RawEvent>{{EV_KEY, KEY_MINUS, 1}, {EV_KEY, KEY_MINUS, 0}}
                                         << QByteArray();
    // Value 1 is a press, 2 a repeat and 0 a release: one press and two repeats give three
    // characters, and the release adds none.
    QTest::newRow("auto-repeat repeats") << QList<RawEvent>{{EV_KEY, KEY_7, 1}, {EV_KEY, KEY_7, 2},
                                                            {EV_KEY, KEY_7, 2}, {EV_KEY, KEY_7, 0}}
                                         << QByteArray("777");
    // KEY_M is 50, the highest letter code. KEY_A is 30, so 158 and 286 would turn into an A if
    // the code were cut to seven or eight bits.
    QTest::newRow("codes above 50") << QList<RawEvent>{{EV_KEY, 51, 1}, {EV_KEY, 127, 1}, {EV_KEY, 128 + KEY_A, 1},
                                                       {EV_KEY, 256, 1}, {EV_KEY, 256 + KEY_A, 1}, {EV_KEY, 300, 1}}
                                    << QByteArray();
    // The codes belong to letter keys, so the event type alone must keep them out.
    QTest::newRow("other event types") << QList<RawEvent>{{EV_MSC, KEY_A, 1}, {EV_LED, KEY_B, 1}, {EV_SYN, KEY_C, 1}}
                                       << QByteArray();
    // Takes the first and last key of the digit row and of each letter row, where a shifted lookup
    // would show.
    QTest::newRow("all rows") << QList<RawEvent>{{EV_KEY, KEY_1, 1}, {EV_KEY, KEY_0, 1}, {EV_KEY, KEY_Q, 1},
                                                 {EV_KEY, KEY_P, 1}, {EV_KEY, KEY_A, 1}, {EV_KEY, KEY_L, 1},
                                                 {EV_KEY, KEY_Z, 1}, {EV_KEY, KEY_M, 1}}
                              << QByteArray("10QPALZM");
}

void TestKeyCodeReader::keyEvents()
{
    QFETCH(QList<RawEvent>, events);
    QFETCH(QByteArray, keys);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    Keyboard keyboard("/dev/input/event1");
    Collector got;
    // Connected before start(), so the first key cannot be missed.
    connect(&keyboard, &Keyboard::inputEvent, &got, &Collector::onKey);
    QCOMPARE(keyboard.start(), 1);
    // A final 9 marks the end, so "nothing" is seen to be nothing.
    QVERIFY(writeEvents(fx.host("/dev/input/event1"), events + QList<RawEvent>{{EV_KEY, KEY_9, 1}}));
    // For "auto-repeat repeats" keys becomes 7779 and the chop leaves 777; for a row that gives
    // nothing it is 9 and ends up empty.
    QTRY_VERIFY(got.keys.endsWith('9'));
    got.keys.chop(1);
    QCOMPARE(got.keys, keys);
}

void TestKeyCodeReader::scanEndsAndOtherKeys_data()
{
    QTest::addColumn<QList<RawEvent>>("events");
    QTest::addColumn<int>("lineEnds");
    QTest::addColumn<int>("otherKeys");
    QTest::newRow("enter") << QList<RawEvent>{{EV_KEY, KEY_ENTER, 1}, {EV_KEY, KEY_ENTER, 0}} << 1 << 0;
    QTest::newRow("keypad enter") << QList<RawEvent>{{EV_KEY, KEY_KPENTER, 1}, {EV_KEY, KEY_KPENTER, 0}} << 1 << 0;
    // Both keys are pressed without a release, so the count of 2 comes from the presses.
    QTest::newRow("minus and space") << QList<RawEvent>{{EV_KEY, KEY_MINUS, 1}, {EV_KEY, KEY_SPACE, 1}} << 0 << 2;
    QTest::newRow("modifiers are no keys")
        << QList<RawEvent>{{EV_KEY, KEY_LEFTSHIFT, 1}, {EV_KEY, KEY_RIGHTSHIFT, 1}, {EV_KEY, KEY_CAPSLOCK, 1},
                           {EV_KEY, KEY_LEFTCTRL, 1}, {EV_KEY, KEY_RIGHTALT, 1}}
        << 0 << 0;
    QTest::newRow("releases are no keys") << QList<RawEvent>{{EV_KEY, KEY_MINUS, 0}, {EV_KEY, KEY_ENTER, 0}} << 0 << 0;
}

void TestKeyCodeReader::scanEndsAndOtherKeys()
{
    // The end of a scan and keys that are no letter or digit are reported;
    // the device going away ends the reader and says so.
    QFETCH(QList<RawEvent>, events);
    QFETCH(int, lineEnds);
    QFETCH(int, otherKeys);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    Keyboard keyboard("/dev/input/event1");
    // Counted on this thread, as the controller takes them (queued).
    int ends = 0, others = 0, ended = 0;
    // Passing this as context runs the lambdas in the test's thread, so the plain int counters
    // need no lock.
    connect(&keyboard, &Keyboard::lineEnd, this, [&] { ++ends; });
    connect(&keyboard, &Keyboard::otherKey, this, [&] { ++others; });
    connect(&keyboard, &Keyboard::readerEnded, this, [&] { ++ended; });
    QCOMPARE(keyboard.start(), 1);
    QVERIFY(writeEvents(fx.host("/dev/input/event1"), events));
    // writeEvents has closed the FIFO, which ends the reader. Queued signals from one thread keep
    // their order for one receiver, so once ended is 1 the other two counters are final and can be
    // compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 30000);
    QCOMPARE(ends, lineEnds);
    QCOMPARE(others, otherKeys);
    QCOMPARE(keyboard.stop(), 0);
    // Gives a second readerEnded, caused by stop() on a reader that has already ended, time to
    // arrive and be noticed.
    QTest::qWait(50);
    QCOMPARE(ended, 1);
}

void TestKeyCodeReader::ledsSwitchedOff()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    Keyboard keyboard("/dev/input/event1");
    // Whole seconds, like the stamps in the records, so a start within the same second still
    // satisfies the lower bound.
    const time_t before = ::time(nullptr);
    QCOMPARE(keyboard.start(), 1);
    QFile leds(fx.host("/sim/input/event1.leds"));
    QVERIFY(leds.open(QIODevice::ReadOnly));
    const QByteArray data = leds.readAll();
    // Read straight after start(), so all 15 records, one for each LED code from 0 to 14, must be
    // written before it returns.
    QCOMPARE(data.size(), int(15 * sizeof(input_event)));
    for (int i = 0; i < 15; ++i) {
        input_event ev;
        // Copied out because the byte array does not promise the alignment an input_event needs.
        std::memcpy(&ev, data.constData() + i * sizeof ev, sizeof ev);
        QCOMPARE(int(ev.type), int(EV_LED));
        QCOMPARE(int(ev.code), i);
        QCOMPARE(ev.value, 0);
        QVERIFY(ev.input_event_sec >= before && ev.input_event_sec <= ::time(nullptr));
        QCOMPARE(long(ev.input_event_usec), 0L);
    }
}

void TestKeyCodeReader::startFailures()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString fifo = fx.host("/dev/input/event1");
    {
        Keyboard keyboard("/dev/input/event1");   // no scanner attached
        QCOMPARE(keyboard.start(), -ENOENT);
    }
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    {
        // A touch screen: no key events.
        QVERIFY(JobFileFactory::write(fx.host("/sim/input/event1.caps"), "0x9\n"));   // EV_SYN and EV_ABS
        Keyboard keyboard("/dev/input/event1");
        // 0x9 sets bits 0 and 3. EV_KEY is bit 1 and is missing, so the device is refused with
        // -22, which is -EINVAL.
        QCOMPARE(keyboard.start(), -22);
        QVERIFY(!hasReader(fifo));   // closed again
    }
    {
        // The LEDs cannot be switched off.
        QVERIFY(sim({"scanner", fx.root(), "attach"}));
        // A directory stands where the LED records would go, so opening it for writing fails with
        // EISDIR.
        QVERIFY(QDir().mkpath(fx.host("/sim/input/event1.leds")));
        Keyboard keyboard("/dev/input/event1");
        QCOMPARE(keyboard.start(), -EISDIR);
        QVERIFY(!hasReader(fifo));
    }
}

void TestKeyCodeReader::startTwiceOneReader()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(sim({"scanner", fx.root(), "attach"}));
    Keyboard keyboard("/dev/input/event1");
    Collector got;
    connect(&keyboard, &Keyboard::inputEvent, &got, &Collector::onKey);
    QCOMPARE(keyboard.start(), 1);
    QCOMPARE(keyboard.start(), 1);
    QFile leds(fx.host("/sim/input/event1.leds"));
    QCOMPARE(leds.size(), qint64(15 * sizeof(input_event)));   // the second start did nothing
    // Nine different digits make a second reader visible: two readers on one FIFO would share out
    // the records, and doubled delivery would repeat digits.
    QVERIFY(sim({"scan", fx.root(), "123456789"}));
    QTRY_COMPARE(got.keys, QByteArray("123456789"));
    // Leaves time for surplus characters, which the first match could have come too early to see.
    QTest::qWait(100);
    QCOMPARE(got.keys, QByteArray("123456789"));
    // Stopped and started again, it reads once more.
    QCOMPARE(keyboard.stop(), 0);
    QCOMPARE(keyboard.start(), 1);
    QVERIFY(sim({"scan", fx.root(), "A"}));
    // The collector is not cleared, so the new A follows the nine digits from before the restart.
    QTRY_COMPARE(got.keys, QByteArray("123456789A"));
}

// Supplies a QCoreApplication, whose event loop delivers the queued signals, and needs no display.
QTEST_GUILESS_MAIN(TestKeyCodeReader)
#include "tst_keycodereader.moc"
