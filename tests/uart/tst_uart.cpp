// The serial helpers of the tag reader, on a pseudo-terminal pair whose
// terminal end the test's device root links in as the reader's port.
#include "DeviceRootFixture.h"
#include "OutputCapture.h"
#include "uart/uart.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The reader's port on the device.
const char kPort[] = "/dev/ttyO2";

struct Pty {
    int master = -1;
    int slave = -1;
    QByteArray slavePath;
    Pty()
    {
        char name[128] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            slavePath = name;
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
};

}  // namespace

class TestUart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void settings_data();
    void settings();
    void openConfiguresRaw9600();
    void openThroughDeviceRoot();
    void openFailures();
    void recvTimesOutAndReadsOnce();
    void sendWholeOrFail();

private:
    // Lays the pty's terminal end in the root as the reader's port.
    bool linkPort(const Pty &pty) const;

    std::unique_ptr<DeviceRootFixture> m_root;
};

void TestUart::initTestCase()
{
    m_root = std::make_unique<DeviceRootFixture>();
    QVERIFY(m_root->isValid());
}

bool TestUart::linkPort(const Pty &pty) const
{
    const QString port = m_root->host(QLatin1String(kPort));
    QFile::remove(port);
    return !pty.slavePath.isEmpty() && QFile::link(QString::fromLocal8Bit(pty.slavePath), port);
}

void TestUart::settings_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("bits");
    QTest::addColumn<char>("parity");
    QTest::addColumn<int>("stop");
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("cflag");   // PARODD and CSTOPB bits expected
    QTest::addColumn<uint>("iflag");

    // A pty always reports 8 data bits without the parity-enable bit, so the
    // data-bit count and PARENB cannot show here; PARODD, CSTOPB and the
    // input parity checks do.
    QTest::newRow("9600 8N1") << 9600 << 8 << 'n' << 1 << uint(B9600) << 0u << 0u;
    QTest::newRow("57600 becomes 9600") << 57600 << 8 << 'N' << 1 << uint(B9600) << 0u << 0u;
    QTest::newRow("115200 7E2") << 115200 << 7 << 'E' << 2 << uint(B115200) << uint(CSTOPB) << uint(INPCK | ISTRIP);
    QTest::newRow("2400 8o1") << 2400 << 8 << 'o' << 1 << uint(B2400) << uint(PARODD) << uint(INPCK | ISTRIP);
    QTest::newRow("4800 parity x is none") << 4800 << 8 << 'x' << 1 << uint(B4800) << 0u << 0u;
    QTest::newRow("460800, 3 stop bits") << 460800 << 8 << 'e' << 3 << uint(B460800) << 0u << uint(INPCK | ISTRIP);
    QTest::newRow("unknown speed 0") << 0 << 8 << 'O' << 2 << uint(B9600) << uint(PARODD | CSTOPB) << uint(INPCK | ISTRIP);
}

void TestUart::settings()
{
    QFETCH(int, speed);
    QFETCH(int, bits);
    QFETCH(char, parity);
    QFETCH(int, stop);
    QFETCH(uint, baud);
    QFETCH(uint, cflag);
    QFETCH(uint, iflag);

    Pty pty;
    QVERIFY(pty.slave >= 0);
    struct termios dirty;
    QCOMPARE(::tcgetattr(pty.slave, &dirty), 0);
    dirty.c_lflag |= ICANON | ECHO;
    dirty.c_cc[VMIN] = 5;
    ::tcsetattr(pty.slave, TCSANOW, &dirty);

    QCOMPARE(uart_set(pty.slave, speed, bits, parity, stop), 0);
    struct termios t;
    QCOMPARE(::tcgetattr(pty.slave, &t), 0);
    QCOMPARE(uint(::cfgetispeed(&t)), baud);
    QCOMPARE(uint(::cfgetospeed(&t)), baud);
    QCOMPARE(uint(t.c_cflag & (PARODD | CSTOPB)), cflag);
    QVERIFY(t.c_cflag & CREAD);
    QVERIFY(t.c_cflag & CLOCAL);
    QCOMPARE(uint(t.c_iflag), iflag);
    QCOMPARE(uint(t.c_lflag), 0u);
    QCOMPARE(uint(t.c_oflag), 0u);
    QCOMPARE(int(t.c_cc[VMIN]), 0);
    QCOMPARE(int(t.c_cc[VTIME]), 0);
}

void TestUart::openConfiguresRaw9600()
{
    Pty pty;
    QVERIFY(linkPort(pty));
    const int fd = uart_open(kPort);
    QVERIFY(fd >= 0);
    QVERIFY(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    struct termios t;
    QCOMPARE(::tcgetattr(fd, &t), 0);
    QCOMPARE(::cfgetospeed(&t), speed_t(B9600));
    QCOMPARE(uint(t.c_cflag & (CSIZE | PARENB | CSTOPB)), uint(CS8));
    QCOMPARE(uint(t.c_lflag), 0u);
    ::close(fd);
}

void TestUart::openThroughDeviceRoot()
{
    // Under a device root the reader's port is a link the simulated printer
    // lays to its pty; the pty's own path is no device path.
    Pty pty;
    QVERIFY(linkPort(pty));
    QCOMPARE(uart_open(pty.slavePath.constData()), -1);
    const int fd = uart_open(kPort);
    QVERIFY(fd >= 0);
    unsigned char out[] = {0x81};
    QCOMPARE(uart_send(fd, out, 1), 1);
    char in[4] = {};
    QCOMPARE(::read(pty.master, in, sizeof in), ssize_t(1));
    QCOMPARE(uchar(in[0]), uchar(0x81));
    ::close(fd);
}

void TestUart::openFailures()
{
    int fd = 0;
    const QByteArray err = captureStderr([&] { fd = uart_open("/nonexistent/ttyX"); });
    QCOMPARE(fd, -1);
    QVERIFY2(err.startsWith("Can't Open Serial Port: "), err.constData());
    QVERIFY(err.contains(strerror(ENOENT)));

    // A file that is no terminal refuses the settings, yet stays open.
    int nullFd = -1;
    const QByteArray err2 = captureStderr([&] { nullFd = uart_open("/proc/meminfo"); });
    QVERIFY(nullFd >= 0);
    QVERIFY(err2.startsWith("SetupSerial 1"));
    ::close(nullFd);
    QCOMPARE(uart_init(-1, 9600, 8, 'n', 1), 0);
    QCOMPARE(uart_set(-1, 9600, 8, 'n', 1), -1);
}

void TestUart::recvTimesOutAndReadsOnce()
{
    Pty pty;
    QVERIFY(linkPort(pty));
    const int fd = uart_open(kPort);
    QVERIFY(fd >= 0);
    char buf[16] = {};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(uart_recv(fd, buf, sizeof buf, 300), -1);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 250 && waited < 5000, qPrintable(QString::number(waited)));

    // Raw mode on the master side too, so bytes pass unchanged.
    struct termios raw;
    ::tcgetattr(pty.master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(pty.master, TCSANOW, &raw);
    QCOMPARE(::write(pty.master, "\x0a\x5b\x20", 3), ssize_t(3));
    QCOMPARE(uart_recv(fd, buf, 2, 1500), 2);   // at most data_len, one read
    QCOMPARE(QByteArray(buf, 2), QByteArray("\x0a\x5b"));
    QCOMPARE(uart_recv(fd, buf, sizeof buf, 1500), 1);
    QCOMPARE(buf[0], '\x20');
    ::close(fd);
}

void TestUart::sendWholeOrFail()
{
    Pty pty;
    QVERIFY(linkPort(pty));
    const int fd = uart_open(kPort);
    QVERIFY(fd >= 0);
    unsigned char two[] = {0x0d, 0x80};
    QCOMPARE(uart_send(fd, two, 2), 2);
    // Nobody reads the other end: a large block is taken only in part.
    QByteArray big(1 << 20, '\x55');
    QCOMPARE(uart_send(fd, reinterpret_cast<unsigned char *>(big.data()), big.size()), -1);
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestUart)
#include "tst_uart.moc"
