// The temperature poller against the simulated board: the reply form it
// accepts, the nozzle offset, and what it publishes after a bad reply.
#include "LinkFixture.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "serial/SerialObject.h"
#include "serial/SerialSendTemp.h"

#include <QMutex>
#include <QtTest>

namespace {

// The poller on a thread of its own, as the controller runs it.
class Poller
{
public:
    // The poller gets its link and its thread before the thread starts, and the slot is queued so
    // that it runs in that thread's event loop and not in the caller's.
    explicit Poller(SerialObject *link)
    {
        poller.setSerialObj(link);
        poller.moveToThread(&thread);
        // A direct connection runs the lambda on the emitting poller's thread while the test reads
        // the list from its own, hence the mutex around each access to reports.
        QObject::connect(&poller, &SerialSendTemp::sig_setAllTemperature, &poller,
                         [this](int t1, int t2, int t3, int t4, int t5) {
                             QMutexLocker l(&mutex);
                             reports << QList<int>{t1, t2, t3, t4, t5};
                         }, Qt::DirectConnection);
        thread.start();
        QMetaObject::invokeMethod(&poller, "slot_getSendTemperature", Qt::QueuedConnection);
    }
    ~Poller()
    {
        // quit() takes effect only when control is back in the event loop, so polling is stopped
        // first. wait() then keeps the members alive until the thread, whose lambda uses them, has
        // ended.
        poller.stopPolling();
        thread.quit();
        thread.wait();
    }
    int count()
    {
        QMutexLocker l(&mutex);
        return reports.size();
    }
    // Empty until the first report; callers use value(i), which gives 0 for a missing entry.
    QList<int> last()
    {
        QMutexLocker l(&mutex);
        return reports.isEmpty() ? QList<int>() : reports.last();
    }
    SerialSendTemp poller;
    QThread thread;
    QMutex mutex;
    QList<QList<int>> reports;
};

}  // namespace

class TestTemperaturePoller : public QObject
{
    Q_OBJECT
private slots:
    void replyForms_data();
    void replyForms();
    void offsetReadEachPoll();
    void followsHeaters();
};

void TestTemperaturePoller::replyForms_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<int>>("published");
    // Order: nozzle, bed, C, nozzle target, bed target. The offset of 5 comes off the measured
    // nozzle value only: 215 - 5 = 210, while the target stays 220.
    const QList<int> good = {210, 60, 35, 220, 60};
    // A refused reply is still published, as zeros while no good one has come. One bad field
    // spoils the whole reply: the "negative" row has a valid B and C.
    const QList<int> nothingYet = {0, 0, 0, 0, 0};
    QTest::newRow("ok") << QByteArray("T0:215/220 B:60/60 C:35 ok") << good;
    QTest::newRow("error number") << QByteArray("T0:215/220 B:60/60 C:35 E:3") << good;
    QTest::newRow("decimal") << QByteArray("T0:215.5/220 B:60/60 C:35 ok") << nothingYet;
    QTest::newRow("negative") << QByteArray("T0:-5/0 B:60/60 C:35 ok") << nothingYet;
    QTest::newRow("garbled") << QByteArray("#?%") << nothingYet;
}

void TestTemperaturePoller::replyForms()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<int>, published);
    LinkFixture fx({{"temp_offset", "5"}});
    QVERIFY(fx.isValid());
    fx.sim().setReplyOverride("M105", reply);
    Poller p(fx.link());
    QTRY_VERIFY(p.count() >= 2);
    QCOMPARE(p.last(), published);
    QVERIFY(fx.received(true).count("M105") >= 2);

    // A bad reply after a good one publishes the good values again.
    fx.sim().setReplyOverride("M105", "T0:215/220 B:60/60 C:35 ok");
    QTRY_COMPARE(p.last(), (QList<int>{210, 60, 35, 220, 60}));
    fx.sim().setReplyFault(ControllerSim::Garbage);
    const int seen = p.count();
    // One report may still stem from a reply sent before the fault was set; the second cannot.
    QTRY_VERIFY(p.count() >= seen + 2);
    QCOMPARE(p.last(), (QList<int>{210, 60, 35, 220, 60}));
}

void TestTemperaturePoller::offsetReadEachPoll()
{
    LinkFixture fx({{"temp_offset", "5"}});
    QVERIFY(fx.isValid());
    fx.sim().setReplyOverride("M105", "T0:215/220 B:60/60 C:35 ok");
    Poller p(fx.link());
    QTRY_COMPARE(p.last().value(0), 210);
    // Changed while the poller runs: the nozzle goes from 215 - 5 = 210 to 215 - (-3) = 218
    // without a restart.
    PickSettingsConf().setTempOffset("-3");
    QTRY_COMPARE(p.last().value(0), 218);
}

void TestTemperaturePoller::followsHeaters()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setHeatRate(2);            // 2 degrees a board second, 2000 a real one here
    Poller p(fx.link());
    QString reply;
    // Sent from the test's thread over the same link that the poller is using from its own.
    QCOMPARE(fx.link()->serialSendCode("M104 S230 T0", reply, true), 0);
    QCOMPARE(fx.link()->serialSendCode("M140 S70", reply, true), 0);
    QTRY_COMPARE(p.last().value(3), 230);
    // The targets show up at once, the measured values only after heating, so this is retried
    // until both have arrived. No command here sets the 43; it is the simulator's own C value.
    QTRY_COMPARE(p.last(), (QList<int>{230, 70, 43, 230, 70}));
}

QTEST_GUILESS_MAIN(TestTemperaturePoller)
#include "tst_temperaturepoller.moc"
