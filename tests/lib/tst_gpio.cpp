// The sysfs GPIO helpers over a device root's fake /sys/class/gpio tree, and
// the edge wait driven by another process.
#include "DeviceRootFixture.h"
#include "lib/Gpio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <future>
#include <poll.h>
#include <unistd.h>

namespace {

// Gives a marker instead of empty bytes when the file can't be opened, so a check for an empty
// file, like the one on the export file, fails if the file is gone.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QVERIFY returns on failure, so it ends only this helper. The calling test is marked as failed
// but runs on.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Sets a line's level from another process, as the simulated printer does.
bool simSetLine(const DeviceRootFixture &fx, unsigned line, unsigned value)
{
    // execute() waits for the program and gives its exit code, or a negative number if it crashed
    // or could not start, so only a clean exit counts as done. When this returns true the new
    // level is already written.
    return QProcess::execute(DeviceRootFixture::simProgram(),
                             {"gpio", fx.root(), QString::number(line), QString::number(value)}) == 0;
}

}  // namespace

class TestGpio : public QObject
{
    Q_OBJECT
private slots:
    void returnCodes_data();
    void returnCodes();
    void exportLeavesExportedLineAlone();
    void exportFileMissing();
    void readErrorLeavesValue();
    void openFdRereadsFromStart();
    void edgeFromOtherProcessWakesReader();
    void edgeSinceLastReadIsReported();
    void wrongEdgeOrNoChangeTimesOut();
};

// op: which helper; line; arg: its text or number; before: the entry's
// content first ("" keeps the layout's); ret: the result; after: the entry's
// content afterwards ("" = unchanged from before).
void TestGpio::returnCodes_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<uint>("line");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("ret");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("read");   // value read back by gpio_get_value, -1 = not checked

    // Levels are expected back with a newline ("1\n"), while the direction and edge rows expect
    // the bare word. A change in what the helpers write shows up here.
    QTest::newRow("value 1") << "value" << 60u << "1" << QByteArray("0\n") << 0 << QByteArray("1\n") << -1;
    QTest::newRow("value 0") << "value" << 60u << "0" << QByteArray("1\n") << 0 << QByteArray("0\n") << -1;
    // Results are negative Linux errno values: -1 is EPERM, -22 EINVAL and -17 EEXIST. The refused
    // rows repeat the old content as "after", so a helper that wrote first and complained later
    // would fail.
    QTest::newRow("value on an input line") << "value-in" << 60u << "1" << QByteArray("0\n") << -1 << QByteArray("0\n") << -1;
    QTest::newRow("value 2 refused") << "value" << 60u << "2" << QByteArray("0\n") << -22 << QByteArray("0\n") << -1;
    QTest::newRow("value not exported") << "value" << 99u << "1" << QByteArray() << -17 << QByteArray() << -1;
    QTest::newRow("direction out") << "direction" << 60u << "out" << QByteArray("in\n") << 0 << QByteArray("out") << -1;
    QTest::newRow("direction in over out") << "direction" << 60u << "in" << QByteArray("out\n") << 0 << QByteArray("in") << -1;
    QTest::newRow("direction IN refused") << "direction" << 60u << "IN" << QByteArray("in\n") << -22 << QByteArray("in\n") << -1;
    QTest::newRow("direction not exported") << "direction" << 99u << "in" << QByteArray() << -17 << QByteArray() << -1;
    QTest::newRow("edge falling") << "edge" << 117u << "falling" << QByteArray("none\n") << 0 << QByteArray("falling") << -1;
    QTest::newRow("edge rising over falling") << "edge" << 117u << "rising" << QByteArray("falling") << 0 << QByteArray("rising") << -1;
    QTest::newRow("edge both refused") << "edge" << 117u << "both" << QByteArray("none\n") << -22 << QByteArray("none\n") << -1;
    QTest::newRow("edge not exported") << "edge" << 99u << "falling" << QByteArray() << -17 << QByteArray() << -1;
    QTest::newRow("get 1") << "get" << 23u << "" << QByteArray("1\n") << 0 << QByteArray() << 1;
    QTest::newRow("get 0") << "get" << 23u << "" << QByteArray("0\n") << 0 << QByteArray() << 0;
    // A character other than '0' counts as high: "x\n" is read without error as 1.
    QTest::newRow("get other char") << "get" << 23u << "" << QByteArray("x\n") << 0 << QByteArray() << 1;
    // The 7 is the start value that returnCodes() gives its variable: a failed read must leave it
    // alone.
    QTest::newRow("get not exported") << "get" << 99u << "" << QByteArray() << -17 << QByteArray() << 7;
}

void TestGpio::returnCodes()
{
    QFETCH(QString, op);
    QFETCH(uint, line);
    QFETCH(QString, arg);
    QFETCH(QByteArray, before);
    QFETCH(int, ret);
    QFETCH(QByteArray, after);
    QFETCH(int, read);

    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString entry = fx.host(QStringLiteral("/sys/class/gpio/gpio%1/%2").arg(line).arg(op == "get" || op.startsWith("value") ? "value" : op));
    if (!before.isEmpty())
        writeAll(entry, before);

    // A level is written only to an output, as the debug page makes line 60
    // one first; "value-in" leaves the line an input (the kernel says EPERM).
    if (op == "value" && line != 99)
        writeAll(fx.host(QStringLiteral("/sys/class/gpio/gpio%1/direction").arg(line)), "out\n");
    int got = 0;
    unsigned value = 7;
    // "value" and "value-in" make the same call; they differ only in the direction file prepared
    // above.
    if (op.startsWith("value"))
        got = gpio_set_value(line, arg.toUInt());
    else if (op == "direction")
        got = gpio_set_direction(line, arg.toStdString());
    else if (op == "edge")
        got = gpio_set_edge(line, arg.toStdString());
    else
        got = gpio_get_value(line, &value);
    QCOMPARE(got, ret);
    if (read >= 0)
        QCOMPARE(int(value), read);
    if (!before.isEmpty())
        QCOMPARE(readAll(entry), after.isEmpty() ? before : after);
    else
        QVERIFY(!QFile::exists(entry));   // nothing made for a missing line
}

void TestGpio::exportLeavesExportedLineAlone()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString exportFile = fx.host("/sys/class/gpio/export");
    QCOMPARE(gpio_export(117), 0);
    QCOMPARE(readAll(exportFile), QByteArray());
    QCOMPARE(gpio_export(99), 0);
    QCOMPARE(readAll(exportFile), QByteArray("99"));   // decimal, no newline
}

void TestGpio::exportFileMissing()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(QFile::remove(fx.host("/sys/class/gpio/export")));
    QCOMPARE(gpio_export(99), -ENOENT);
}

void TestGpio::readErrorLeavesValue()
{
    // A value entry that is a folder: open works, read fails with EISDIR.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString entry = fx.host("/sys/class/gpio/gpio22/value");
    // The file has to go first, since a folder can't be made under a name that is taken.
    QVERIFY(QFile::remove(entry));
    QVERIFY(QDir().mkpath(entry));
    unsigned value = 5;
    QCOMPARE(gpio_get_value(22, &value), -EISDIR);
    QCOMPARE(value, 5u);
    // As an output the line gets past the EPERM check, so the error seen is that of the value
    // entry. Linux refuses to open a folder for writing with EISDIR.
    writeAll(fx.host("/sys/class/gpio/gpio22/direction"), "out\n");
    QCOMPARE(gpio_set_value(22, 1), -EISDIR);
    QCOMPARE(gpio_open(98, O_RDONLY), -ENOENT);
}

void TestGpio::openFdRereadsFromStart()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const int fd = gpio_open(117, O_RDONLY);
    QVERIFY(fd >= 0);
    // Neither 0 nor 1, so a read that reports success without storing a level is noticed.
    unsigned value = 9;
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 0u);
    QVERIFY(simSetLine(fx, 117, 1));
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 1u);
    // Nothing changed in between. A read that went on from the last position would be at the end
    // of the file and find no character.
    QCOMPARE(gpio_read(fd, &value), 0);   // again from offset 0
    QCOMPARE(value, 1u);
    ::close(fd);
}

void TestGpio::edgeFromOtherProcessWakesReader()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QCOMPARE(gpio_export(117), 0);
    QCOMPARE(gpio_set_direction(117, "in"), 0);
    QCOMPARE(gpio_set_edge(117, "falling"), 0);
    // The line must be high and read as high before the wait starts: only then is the later change
    // to 0 a fall, and one the reader has not yet seen.
    QVERIFY(simSetLine(fx, 117, 1));   // buffer full
    const int fd = gpio_open(117, O_RDONLY);
    QVERIFY(fd >= 0);
    unsigned value = 0;
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 1u);

    QElapsedTimer clock;
    clock.start();
    short revents = 0;
    // The wait runs in its own thread and writes revents there, so revents is read only after
    // get(). The 20 s limit is longer than the 15 s allowed below, so a result within that time
    // can't be a time-out.
    auto waiting = std::async(std::launch::async, [&] { return gpio_wait_edge(fd, 20000, &revents); });
    // Still waiting after 200 ms: neither the earlier rise nor the level already read wakes the
    // reader.
    QVERIFY(waiting.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout);
    QVERIFY(simSetLine(fx, 117, 0));   // room again
    QVERIFY(waiting.wait_for(std::chrono::seconds(15)) == std::future_status::ready);
    QCOMPARE(waiting.get(), 1);
    QVERIFY(clock.elapsed() < 15000);
    QVERIFY(revents & POLLPRI);
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 0u);
    ::close(fd);
}

void TestGpio::edgeSinceLastReadIsReported()
{
    // The line falls between the reader's last read and its wait: like
    // sysfs, the wait reports it at once instead of missing it.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QCOMPARE(gpio_set_edge(117, "falling"), 0);
    QVERIFY(simSetLine(fx, 117, 1));
    const int fd = gpio_open(117, O_RDONLY);
    unsigned value = 0;
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 1u);
    QVERIFY(simSetLine(fx, 117, 0));
    short revents = 0;
    // Returns 1 although nothing happens during the call: the fall came after the last gpio_read,
    // which is the point from which changes count.
    QCOMPARE(gpio_wait_edge(fd, 5000, &revents), 1);
    QVERIFY(revents & POLLPRI);
    ::close(fd);
}

void TestGpio::wrongEdgeOrNoChangeTimesOut()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QCOMPARE(gpio_set_edge(117, "falling"), 0);
    const int fd = gpio_open(117, O_RDONLY);
    unsigned value = 1;
    QCOMPARE(gpio_read(fd, &value), 0);
    QCOMPARE(value, 0u);
    // A rise is not the falling edge the line is set up for.
    auto waiting = std::async(std::launch::async, [&] {
        // Local to the waiting thread, so it shares nothing with the revents used further down.
        short revents = 0;
        return gpio_wait_edge(fd, 600, &revents);
    });
    // The rise may come before or during the 600 ms wait. Both must end in 0, so the test does not
    // depend on which thread is faster.
    QVERIFY(simSetLine(fx, 117, 1));
    QCOMPARE(waiting.get(), 0);
    short revents = 0;
    // The rise has still not been read, yet a second wait doesn't report it either, and a time-out
    // leaves no event bits set.
    QCOMPARE(gpio_wait_edge(fd, 50, &revents), 0);
    QCOMPARE(revents, short(0));
    // poll() itself skips a negative descriptor and would only time out with 0, so the bad
    // descriptor has to be reported as an error of its own.
    QCOMPARE(gpio_wait_edge(-1, 50, &revents), -EBADF);
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestGpio)
#include "tst_gpio.moc"
