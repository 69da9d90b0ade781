// The USB gadget transport against the simulated printer's gadget stand-in,
// driven by the scripted host (qv61-sim usbhost).
#include "DeviceRootFixture.h"
#include "SimProcess.h"

#include "usbDevice/Usb.h"
#include "usbDevice/UsbDevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Linux shows each thread of the process as a folder here. The count includes threads that have
// nothing to do with the gadget, so the tests take it before connecting and compare against that.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Threads start and end some time after the event that causes it, so the count is polled. One last
// look after the deadline covers a change during the final sleep.
bool waitForThreads(int expected, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (threadCount() == expected)
            return true;
        QThread::msleep(10);
    }
    return threadCount() == expected;
}

// Reads up to count lines, giving up after timeoutMs.
QList<QByteArray> readLines(Usb &usb, int count, int timeoutMs = 5000)
{
    QList<QByteArray> lines;
    std::atomic<bool> done{false};
    // read_cmd() has no timeout and can block when no line comes. Waking it every 50 ms makes it
    // return, so the loop below gets to check its clock and a missing line ends in a short list
    // instead of a hang.
    std::thread waker([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            usb.wake();
        }
    });
    QElapsedTimer clock;
    clock.start();
    char line[4096];
    while (lines.size() < count && clock.elapsed() < timeoutMs) {
        const int n = usb.read_cmd(line, sizeof line);
        // Zero or a negative value means the call came back without a line, for instance because
        // of wake(). The loop simply tries again.
        if (n > 0)
            lines << QByteArray(line, n);
    }
    // The waker uses done and usb by reference, so it must have ended before this function
    // returns. Destroying a std::thread that was not joined would also end the program.
    done = true;
    waker.join();
    return lines;
}

QByteArray readData(Usb &usb, int size, int timeoutMs = 5000)
{
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    char buf[4096];
    while (data.size() < size && clock.elapsed() < timeoutMs) {
        // The 200 ms limit brings the loop back to its own clock. A read may go past size, so
        // surplus bytes end up in the result and fail the caller's comparison. On a timeout the
        // result is short.
        const int n = usb.read_data(buf, sizeof buf, 200);
        if (n > 0)
            data.append(buf, n);
    }
    return data;
}

}  // namespace

// init() and cleanup() run around each test and each data row, so root, simulator and Usb are new
// each time. What lives in the process itself, such as a serial number once taken, is not reset.
class TestUsbGadget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descriptors_data();
    void descriptors();
    void serialNumber_data();
    void serialNumber();
    void controlRequests_data();
    void controlRequests();
    void commandLines();
    void repliesReachTheHost();
    void dataQueueTimesOut();
    void secondConfigurationKeepsOneSetOfThreads();
    void disconnectStopsThreadsAndKeepsQueuedBytes();
    void reconnectAtAnotherSpeed_data();
    void reconnectAtAnotherSpeed();
    void setUpCutShortLeavesNoFileOpen();

private:
    std::unique_ptr<DeviceRootFixture> m_root;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<Usb> m_usb;
};

void TestUsbGadget::init()
{
    m_root.reset(new DeviceRootFixture);
    QVERIFY(m_root->isValid());
    m_sim.reset(new SimProcess(m_root->root()));
    // The simulator stands in for the gadget that open() works on, so it has to be running first.
    QVERIFY(m_sim->start());
    m_usb.reset(new Usb);
    QCOMPARE(m_usb->open(), 0);
}

void TestUsbGadget::cleanup()
{
    // The reverse of init(): the Usb closes its files while the simulator is still there, and the
    // root they both use goes last.
    m_usb.reset();
    m_sim.reset();
    m_root.reset();
}

void TestUsbGadget::descriptors_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QByteArray>("configuration");
    // Both speeds share this head. The endpoint part that follows it is what differs between the
    // two rows.
    const QByteArray head = "09 02 2e 00 01 01 04 c0 01 09 04 00 00 04 ff 00 00 05 ";
    QTest::newRow("high speed") << QString() << QByteArray(head + "07 05 81 02 00 02 00 07 05 01 02 00 02 01 "
                                                                  "07 05 03 02 00 02 01 07 05 83 03 08 00 06");
    QTest::newRow("full speed") << QStringLiteral("--full-speed")
                                << QByteArray(head + "07 05 81 02 40 00 00 07 05 01 02 40 00 00 "
                                                     "07 05 03 02 40 00 00 07 05 83 03 08 00 08");
}

void TestUsbGadget::descriptors()
{
    QFETCH(QString, speed);
    QFETCH(QByteArray, configuration);
    int code = -1;
    const QByteArray out = m_sim->usbHost({QStringLiteral("descriptors")}, &code,
                                          speed.isEmpty() ? QStringList() : QStringList{speed});
    QCOMPARE(code, 0);
    const QList<QByteArray> lines = out.split('\n');
    // Guards the fixed indexes below, which go up to 7.
    QVERIFY2(lines.size() >= 8, out.constData());
    // bMaxPacketSize0 is put in by the gadget file system: 64 on this controller.
    QCOMPARE(lines[0], QByteArray("device: 12 01 00 02 ff 00 00 40 09 12 01 00 02 00 01 02 03 01"));
    QCOMPARE(lines[1], "configuration: " + configuration);
    QCOMPARE(lines[2], QByteArray("string 0: 04 03 09 04"));
    QCOMPARE(lines[3], QByteArray("string 1: 0c 03 4b 00 45 00 52 00 4e 00 4f 00 \"KERNO\""));
    QVERIFY2(lines[4].startsWith("string 2: 30 03 4b 00") && lines[4].endsWith(" \"KERNO Tolvan 3D Printer\""),
             lines[4].constData());
    QVERIFY2(lines[5].startsWith("string 3: 1a 03 30 00") && lines[5].endsWith(" \"00000000050C\""),
             lines[5].constData());
    QVERIFY2(lines[6].endsWith(" \"The Configuration\""), lines[6].constData());
    QVERIFY2(lines[7].endsWith(" \"Source/Sink\""), lines[7].constData());
}

void TestUsbGadget::serialNumber_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray longest(63, '7');
    // The number stays for the process once taken, so the one that is taken comes last.
    QTest::newRow("too short") << QByteArray(" 1234 \n") << QByteArray("00000000050C");
    // 63 sevens and an eight make 64 characters, one too many, so the default number is shown. The
    // next row has the same 63 with a line end, which does not count.
    QTest::newRow("too long") << QByteArray(longest + "8") << QByteArray("00000000050C");
    QTest::newRow("63 characters") << QByteArray(longest + "\n") << longest;
}

void TestUsbGadget::serialNumber()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    // init() has already opened a Usb without this file. It is replaced so that the number is in
    // place before open() is called.
    m_usb.reset();
    QFile f(m_root->host(QStringLiteral("/opt/var/serial_number")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    m_usb.reset(new Usb);
    QCOMPARE(m_usb->open(), 0);
    const QByteArray out = m_sim->usbHost({QStringLiteral("descriptors")});
    const QList<QByteArray> lines = out.split('\n');
    QVERIFY2(lines.size() > 5, out.constData());
    QVERIFY2(lines[5].endsWith(" \"" + shown + "\""), lines[5].constData());
    // bLength: two bytes per character and the two-byte head.
    QCOMPARE(lines[5].mid(10, 2).toInt(nullptr, 16), 2 * shown.size() + 2);
}

void TestUsbGadget::controlRequests_data()
{
    // A request gives the fields of a USB setup packet in hex: bmRequestType, bRequest, wValue,
    // wIndex, wLength.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("language list") << "80 06 0300 0000 ff" << QByteArray("04 03 09 04");
    // Asks for six bytes of string 2, so the answer stops after six although the length byte in
    // front still gives the full size.
    QTest::newRow("string cut to wLength") << "80 06 0302 0409 06" << QByteArray("30 03 4b 00 45 00");
    QTest::newRow("GET_INTERFACE") << "81 0a 0000 0000 01" << QByteArray("00");
    // The device has strings 0 to 5, so this is the first number past the end.
    QTest::newRow("string 6") << "80 06 0306 0409 ff" << QByteArray("STALL");
    QTest::newRow("other language") << "80 06 0301 0407 ff" << QByteArray("STALL");
    QTest::newRow("device qualifier") << "80 06 0600 0000 0a" << QByteArray("STALL");
    QTest::newRow("GET_STATUS") << "80 00 0000 0000 02" << QByteArray("STALL");
    QTest::newRow("SET_CONFIGURATION 2") << "00 09 0002 0000 00" << QByteArray("STALL");
    QTest::newRow("GET_INTERFACE of interface 1") << "81 0a 0000 0001 01" << QByteArray("STALL");
    QTest::newRow("SET_INTERFACE alternate 1") << "01 0b 0001 0000 00" << QByteArray("STALL");
    QTest::newRow("vendor OUT") << "40 01 0000 0000 00" << QByteArray("STALL");
    QTest::newRow("vendor IN") << "c0 01 0000 0000 04" << QByteArray("STALL");
    // An accepted request without data prints an empty line, which sets it apart from the refused
    // ones that print STALL.
    QTest::newRow("SET_INTERFACE") << "01 0b 0000 0000 00" << QByteArray("");
}

void TestUsbGadget::controlRequests()
{
    QFETCH(QString, request);
    QFETCH(QByteArray, answer);
    // SET_INTERFACE needs the endpoint files open: give the threads a moment.
    const QByteArray out = m_sim->usbHost({QStringLiteral("sleep 200"), "control " + request});
    QCOMPARE(out, answer + "\n");
}

void TestUsbGadget::commandLines()
{
    int code = -1;
    // The zero byte between the first two commands is skipped. "~M10" and "5\r\n" are sent
    // separately and join into ~M105. A bare LF does not end a line, so "~M1\n~M2" arrives as one.
    m_sim->usbHost({QStringLiteral("raw ~M105\\r\\n\\0~M114\\r\\n"), QStringLiteral("raw ~M10"),
                    QStringLiteral("raw 5\\r\\n"), QStringLiteral("raw ~M1\\n~M2\\r\\n")},
                   &code, {QStringLiteral("--wait"), QStringLiteral("50")});
    QCOMPARE(code, 0);
    char small[4];
    // A line that does not fit stays for a larger buffer.
    QCOMPARE(m_usb->read_cmd(small, sizeof small), -EOVERFLOW);
    const QList<QByteArray> lines = readLines(*m_usb, 4);
    QCOMPARE(lines, (QList<QByteArray>{"~M105", "~M114", "~M105", "~M1\n~M2"}));
}

void TestUsbGadget::repliesReachTheHost()
{
    QByteArray reply;
    // Stops at 9996 digits, so that "ok\r\n" brings the reply to 10000 bytes. The running digits
    // would show a piece that is lost or out of place.
    for (int i = 0; reply.size() < 10000 - 4; ++i)
        reply += QByteArray::number(i % 10);
    reply += "ok\r\n";
    QCOMPARE(reply.size(), 10000);
    // No host is connected yet, so the whole reply has to be accepted and kept until one comes to
    // read it.
    QCOMPARE(m_usb->write_cmd(reply.constData(), reply.size()), 10000);
    const QByteArray out = m_sim->usbHost({QStringLiteral("~M0")});
    QCOMPARE(out, reply);
    QCOMPARE(readLines(*m_usb, 1), QList<QByteArray>{"~M0"});
}

void TestUsbGadget::dataQueueTimesOut()
{
    char buf[16];
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_usb->read_data(buf, sizeof buf, 500), -ETIMEDOUT);
    // The margin of 50 ms allows for coarse timers. What matters is that the call waits instead of
    // returning at once.
    QVERIFY(clock.elapsed() >= 450);
}

void TestUsbGadget::secondConfigurationKeepsOneSetOfThreads()
{
    const int idle = threadCount();
    // The request sets the configuration that connecting has already set. The sleep keeps the host
    // plugged in while the threads are counted.
    QScopedPointer<QProcess> host(m_sim->startUsbHost(
        {QStringLiteral("control 00 09 0001 0000 00"), QStringLiteral("sleep 1000")}));
    QByteArray out;
    // Reading empties the process's buffer, so the pieces are added up in out. The wait also ends
    // when the host dies, and the comparison below then shows what it printed.
    QTRY_VERIFY_WITH_TIMEOUT((out += host->readAllStandardOutput()).contains('\n')
                                 || host->state() == QProcess::NotRunning, 10000);
    QCOMPARE(out, QByteArray("\n"));
    // One set is three threads. A second set started by the repeated request would make it six.
    QVERIFY2(waitForThreads(idle + 3), qPrintable(QString::number(threadCount() - idle)));
    QVERIFY(host->waitForFinished(10000));
    // The host unplugs when its script ends.
    QVERIFY2(waitForThreads(idle), qPrintable(QString::number(threadCount() - idle)));
}

void TestUsbGadget::disconnectStopsThreadsAndKeepsQueuedBytes()
{
    const int idle = threadCount();
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray bytes(5000, 'x');
    // The low byte of i * 7 takes 256 different values before it repeats, so lost or shifted data
    // shows up in the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    file.write(bytes);
    file.flush();
    int code = -1;
    m_sim->usbHost({"data " + file.fileName(), QStringLiteral("detach")}, &code);
    QCOMPARE(code, 0);
    // The threads are gone before the first read, so the 5000 bytes can only come from what was
    // queued while the cable was in.
    QVERIFY(waitForThreads(idle));
    QCOMPARE(readData(*m_usb, bytes.size()), bytes);

    // Plugged in again, the port works as before.
    m_sim->usbHost({"data " + file.fileName()}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(readData(*m_usb, bytes.size()), bytes);
}

void TestUsbGadget::reconnectAtAnotherSpeed_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("high, then full") << "high" << "full";
    QTest::newRow("full, then high") << "full" << "high";
}

// A blocked endpoint read is not ended by the cable going (only the event
// says so), and the endpoints of the next connection are set up for its own
// speed: the file data of both connections arrives whole.
void TestUsbGadget::reconnectAtAnotherSpeed()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const int idle = threadCount();
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray bytes(3000, 'x');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13);
    file.write(bytes);
    file.flush();
    int code = -1;
    // One host script makes both connections and nothing is read in between, so the data of the
    // first has to outlast the reconnect and come out ahead of the second's.
    const QByteArray out = m_sim->usbHost({"detach", "attach " + first, "data " + file.fileName(), "detach",
                                        "attach " + second, "data " + file.fileName()},
                                       &code);
    QVERIFY2(code == 0, out.constData());
    QCOMPARE(readData(*m_usb, 2 * bytes.size()), bytes + bytes);
    QVERIFY(waitForThreads(idle));
}

// The cable goes while the endpoints are still being set up: the files
// opened for it are closed with the threads, so the next connection can open
// them again (the kernel refuses a second open) and carries its data.
void TestUsbGadget::setUpCutShortLeavesNoFileOpen()
{
    const int idle = threadCount();
    // The file exists for the length of the first connection and keeps the endpoint setup from
    // finishing. The script's end after 300 ms then unplugs the host in the middle of it.
    QFile hold(m_root->host(QStringLiteral("/sim/gadget-hold-config")));
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();
    int code = -1;
    m_sim->usbHost({QStringLiteral("control 00 09 0001 0000 00"), QStringLiteral("sleep 300")}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(waitForThreads(idle), qPrintable(QString::number(threadCount() - idle)));
    // Has to succeed before the next host starts, or that connection would be held up as well.
    QVERIFY(hold.remove());

    QTemporaryFile file;
    QVERIFY(file.open());
    const QByteArray bytes(700, 'q');
    file.write(bytes);
    file.flush();
    const QByteArray out = m_sim->usbHost({"data " + file.fileName()}, &code);
    QVERIFY2(code == 0, out.constData());
    QCOMPARE(readData(*m_usb, bytes.size()), bytes);
}

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestUsbGadget)
#include "tst_usbgadget.moc"
