// The line-oriented serial port against a raw pty whose far end the test
// plays byte by byte.
#include "DeviceRootFixture.h"
#include "serial/Serial.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// A pty linked at the root's /dev/ttyO1; the test reads and writes the master.
class FarEnd
{
public:
    // Leaves isValid() false if the pty cannot be made or linked. The slave descriptor stays open
    // beside the port's own, so the master sees no hang-up when the port closes and the settings
    // can still be read.
    explicit FarEnd(const DeviceRootFixture &fx)
    {
        // A fresh tty's settings: the port must make the line raw itself.
        char name[256] = {0};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) < 0)
            return;
        // Non-blocking, so that readAll() gets an error instead of hanging once the line is quiet.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // QFile::link() does not replace an existing file, so an old entry has to go first.
        QFile::remove(fx.host("/dev/ttyO1"));
        m_ok = QFile::link(QString::fromLocal8Bit(name), fx.host("/dev/ttyO1"));
    }
    ~FarEnd()
    {
        ::close(m_master);
        ::close(m_slave);
    }
    bool isValid() const { return m_ok; }
    // Terminal settings belong to the tty and not to a descriptor, so reading them through the
    // test's slave shows what the port set through its own.
    struct termios settings() const
    {
        struct termios t;
        memset(&t, 0, sizeof t);
        tcgetattr(m_slave, &t);
        return t;
    }
    // The whole block must be taken by one call; a short write counts as a failure.
    void write(const QByteArray &bytes) const
    {
        QVERIFY(::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size());
    }
    QByteArray readAll() const
    {
        QByteArray out;
        char buf[8192];
        // Ends after 20 empty reads in a row, about 40 ms of silence. Data sets the count back to
        // zero, so a frame arriving in pieces is still collected whole.
        for (int idle = 0; idle < 20;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                out.append(buf, int(n));
                idle = 0;
            } else {
                ++idle;
                usleep(2000);
            }
        }
        return out;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    bool m_ok = false;
};

}  // namespace

class TestSerial : public QObject
{
    Q_OBJECT
private slots:
    void requestFraming_data();
    void requestFraming();
    void receivesLines_data();
    void receivesLines();
    void secondLineOfOneReadSurvivesDriverFlush();
    void discardPendingDropsStaleLine();
    void silentFarEndTimesOut();
    void fullBufferWithoutLineEndFails();
    void openAndCloseAreIdempotent();
    void missingDeviceFailsOpen();
    void lineIsRaw_data();
    void lineIsRaw();
};

void TestSerial::requestFraming_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::newRow("short") << 2 << 0;
    // With the one-byte prefix and the two-byte line end this makes 1 + 4092 + 2 = 4095 bytes on
    // the wire. One more command byte would make 4096, and that is refused.
    QTest::newRow("longest that fits") << 4092 << 0;
    QTest::newRow("one byte too long") << 4093 << -22;
}

void TestSerial::requestFraming()
{
    QFETCH(int, length);
    QFETCH(int, result);
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    QVERIFY(far.isValid());
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    const std::string command(size_t(length), 'G');
    QCOMPARE(port.send(command), result);
    const QByteArray wire = far.readAll();
    // A refused command must put nothing on the wire, not even the prefix or a shortened frame.
    if (result == 0)
        QCOMPARE(wire, "~" + QByteArray(command.c_str()) + "\r\n");
    else
        QVERIFY(wire.isEmpty());
}

void TestSerial::receivesLines_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("ok") << QList<QByteArray>{"ok\r\n"} << QByteArray("ok");
    // The last split falls between \r and \n, so the port has to recognise a line end that spans
    // two reads.
    QTest::newRow("in chunks") << QList<QByteArray>{"T0:21", "5/220 B:6", "0/60 C:35 ok\r", "\n"}
                               << QByteArray("T0:215/220 B:60/60 C:35 ok");
    // Empty lines are passed over inside one recv() call; they are not returned as lines of length
    // 0.
    QTest::newRow("lone line end skipped") << QList<QByteArray>{"\r\n", "\r\n", "ok F\r\n"} << QByteArray("ok F");
}

void TestSerial::receivesLines()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QByteArray, line);
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    QVERIFY(far.isValid());
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    // recv() blocks this thread until a line is complete, so the chunks are fed from another one.
    // The 3 ms gaps let them arrive as separate reads.
    std::thread writer([&] {
        for (const QByteArray &p : chunks) {
            far.write(p);
            usleep(3000);
        }
    });
    std::string got;
    const int n = port.recv(got);
    // Joined before any check: a failing QCOMPARE returns from the function, and destroying a
    // thread that is still joinable ends the program.
    writer.join();
    QCOMPARE(QByteArray(got.c_str()), line);
    QCOMPARE(n, line.size());
}

void TestSerial::secondLineOfOneReadSurvivesDriverFlush()
{
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    // Both lines go out in one write, so a single read may take in the two of them. The second
    // recv() must then be served from what the port kept, with no new bytes from the far end.
    far.write("first\r\nsecond\r\n");
    std::string got;
    QCOMPARE(port.recv(got), 5);
    QCOMPARE(got, std::string("first"));
    QCOMPARE(port.tcflush(), 0);       // the driver holds nothing, the port's own buffer does
    QCOMPARE(port.recv(got), 6);
    QCOMPARE(got, std::string("second"));
}

void TestSerial::discardPendingDropsStaleLine()
{
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    far.write("reply\r\nstale\r\n");
    std::string got;
    QCOMPARE(port.recv(got), 5);
    // The count covers the line end too: "stale" is 5 bytes and \r\n is 2. Unlike tcflush() in the
    // test above, this also empties what the port itself has buffered, so the next recv() returns
    // "fresh".
    QCOMPARE(port.discardPending(), 7u);
    far.write("fresh\r\n");
    QCOMPARE(port.recv(got), 5);
    QCOMPARE(got, std::string("fresh"));
}

void TestSerial::silentFarEndTimesOut()
{
    // 501 one-second reads on the device; scaled here to 6 reads of 0.1 s.
    DeviceRootFixture fx({}, "0.001");
    FarEnd far(fx);
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    // Without a line end this is no line yet, so recv() goes on waiting until its reads run out.
    far.write("partial");
    QElapsedTimer t;
    t.start();
    std::string got;
    QCOMPARE(port.recv(got), -1);
    QVERIFY(got.empty());
    // Six reads of 0.1 s take about 600 ms. The lower bound shows that recv() did not give up at
    // the first empty read; the upper one is wide enough for a loaded machine.
    QVERIFY2(t.elapsed() >= 450 && t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    // The partial text was dropped with the failure.
    far.write("ok\r\n");
    // Had the partial text been kept, this would return "partialok" with length 9.
    QCOMPARE(port.recv(got), 2);
    QCOMPARE(got, std::string("ok"));
}

void TestSerial::fullBufferWithoutLineEndFails()
{
    DeviceRootFixture fx({}, "0.001");
    FarEnd far(fx);
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    // Sent only after open(), when the line is raw; a tty still in line mode would hold back text
    // that has no line end.
    far.write(QByteArray(4096, 'x'));
    std::string got;
    QCOMPARE(port.recv(got), -1);
    far.write("ok\r\n");
    // A length of 2 shows that none of the 4096 bytes is left in front of the new line.
    QCOMPARE(port.recv(got), 2);
}

// Closing a port that was never opened, opening it twice and closing it twice all report success,
// so callers need not track the state. reopen() leaves the port open.
void TestSerial::openAndCloseAreIdempotent()
{
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.close(), 0);
    QCOMPARE(port.open(), 0);
    QVERIFY(port.isOpen());
    QCOMPARE(port.open(), 0);
    QCOMPARE(port.reopen(), 0);
    QVERIFY(port.isOpen());
    QCOMPARE(port.close(), 0);
    QVERIFY(!port.isOpen());
    QCOMPARE(port.close(), 0);
}

// No FarEnd is made here, so the device path does not exist. open() hands back the negated errno,
// and send() on the unopened port returns a negative result too.
void TestSerial::missingDeviceFailsOpen()
{
    DeviceRootFixture fx({}, "0.01");
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), -ENOENT);
    QVERIFY(!port.isOpen());
    QVERIFY(port.send("M105") < 0);
}

void TestSerial::lineIsRaw_data()
{
    // Each of these, left on, changes or stops the bytes on the line or turns
    // one into a signal.
    QTest::addColumn<int>("which");     // 0 input, 1 output, 2 local flags
    QTest::addColumn<uint>("flag");
    QTest::newRow("IXON") << 0 << uint(IXON);
    QTest::newRow("IXOFF") << 0 << uint(IXOFF);
    QTest::newRow("IXANY") << 0 << uint(IXANY);
    QTest::newRow("ICRNL") << 0 << uint(ICRNL);
    QTest::newRow("ISTRIP") << 0 << uint(ISTRIP);
    QTest::newRow("OPOST") << 1 << uint(OPOST);
    QTest::newRow("ISIG") << 2 << uint(ISIG);
    QTest::newRow("IEXTEN") << 2 << uint(IEXTEN);
    QTest::newRow("ICANON") << 2 << uint(ICANON);
    QTest::newRow("ECHO") << 2 << uint(ECHO);
}

void TestSerial::lineIsRaw()
{
    QFETCH(int, which);
    QFETCH(uint, flag);
    DeviceRootFixture fx({}, "0.01");
    FarEnd far(fx);
    QVERIFY(far.isValid());
    Serial port("/dev/ttyO1", "~", "\r\n");
    QCOMPARE(port.open(), 0);
    const struct termios t = far.settings();
    // The row's first column picks the flag word: OPOST has which = 1 and is looked up in c_oflag.
    // The same bit value means something else in another word.
    const tcflag_t flags = which == 0 ? t.c_iflag : (which == 1 ? t.c_oflag : t.c_lflag);
    QCOMPARE(flags & flag, tcflag_t(0));
}

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
