// The test suite's meter of the GUI thread's stalls: a wait on something a
// peer's thread holds counts in full, a wait on this machine itself (the
// pipe the log goes to, read late by the test runner) does not.
#include "GuiStall.h"

#include <QtTest>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// How long the GUI thread is held in each case: far past the stall bound.
constexpr int kHeldMs = 600;

}  // namespace

class TestStallMeter : public QObject
{
    Q_OBJECT
private slots:
    void waitOnAPeersLockCounts();
    void waitOnTheLogsPipeDoesNot();
};

// As a page that waited for a lock the board's link holds through an exchange.
void TestStallMeter::waitOnAPeersLockCounts()
{
    guistall::StallMeter meter;
    QTest::qWait(50);
    std::mutex port;
    std::atomic<bool> held{false};
    std::thread link([&] {
        std::lock_guard<std::mutex> lock(port);
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMs));
    });
    while (!held)
        std::this_thread::yield();
    { std::lock_guard<std::mutex> lock(port); }
    link.join();
    QTest::qWait(50);
    QVERIFY2(meter.longest() >= kHeldMs - 100, qPrintable(meter.report()));
}

// The log's pipe full until its reader comes, as under a loaded test runner.
void TestStallMeter::waitOnTheLogsPipeDoesNot()
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const int size = ::fcntl(fds[1], F_GETPIPE_SZ);
    QVERIFY(size > 0);
    std::vector<char> fill(size_t(size), 'x');
    // Full, so the next write waits for the reader.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    QCOMPARE(::write(fds[1], fill.data(), fill.size()), ssize_t(fill.size()));
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) & ~O_NONBLOCK);
    guistall::StallMeter meter;
    QTest::qWait(50);
    std::thread runner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMs));
        std::vector<char> buf(fill.size());
        ssize_t got = 0;
        while (got < ssize_t(buf.size())) {
            const ssize_t n = ::read(fds[0], buf.data(), buf.size());
            if (n <= 0)
                break;
            got += n;
        }
    });
    QElapsedTimer held;
    held.start();
    QCOMPARE(::write(fds[1], "line\n", 5), ssize_t(5));
    const qint64 waited = held.elapsed();
    runner.join();
    QTest::qWait(50);
    ::close(fds[0]);
    ::close(fds[1]);
    QVERIFY2(waited >= kHeldMs - 100, qPrintable(QString::number(waited)));
    QVERIFY2(meter.longest() < guistall::kStallBoundMs, qPrintable(meter.report()));
}

QTEST_MAIN(TestStallMeter)
#include "tst_stallmeter.moc"
