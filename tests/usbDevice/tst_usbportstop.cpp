// Stopping the USB device port's command loop at random moments: while it
// opens the gadget, while it waits for a line, while a host enumerates it and
// while it answers commands. The loop must end within a bound every time.
// The simulated gadget runs on a thread of its own, as the kernel would, so
// the stop never depends on this thread serving it.
#include "GadgetSim.h"
#include "LinkFixture.h"
#include "UsbHost.h"

#include "StatusManager/StatusManager.h"
#include "usbDevice/UsbDeviceMoniter.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// The gadget stand-in with its own event loop.
class GadgetThread : public QThread
{
public:
    GadgetThread(const QString &gadgetDir, const QString &hostSocket) : m_dir(gadgetDir), m_host(hostSocket) {}
    bool waitReady()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait(lock, [this] { return m_ready; });
        return m_ok;
    }

protected:
    void run() override
    {
        GadgetSim sim;
        QString error;
        const bool ok = sim.start(m_dir, m_host, &error);
        if (!ok)
            qWarning("gadget: %s", qPrintable(error));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ok = ok;
            m_ready = true;
        }
        m_cond.notify_all();
        if (ok)
            exec();
    }

private:
    QString m_dir, m_host;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_ready = false;
    bool m_ok = false;
};

}  // namespace

class TestUsbPortStop : public QObject
{
    Q_OBJECT

private slots:
    void stopsAtAnyMoment();
};

void TestUsbPortStop::stopsAtAnyMoment()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    Singleton<StatusManager>::instance()->initialize();
    GadgetThread gadget(fx.root().host("/dev/gadget"), fx.root().host("/sim/usbhost"));
    gadget.start();
    QVERIFY(gadget.waitReady());

    // A host that plugs in whenever the printer offers its port and sends
    // commands until the port goes away again.
    std::atomic<bool> done{false};
    std::atomic<int> answered{0};
    const QString hostSocket = fx.root().host("/sim/usbhost");
    std::thread hostThread([&] {
        while (!done) {
            UsbHost host;
            QString error;
            if (!host.connectTo(hostSocket, 2000, &error)) {
                QThread::msleep(5);
                continue;
            }
            host.setQuietMs(300);
            while (!done) {
                if (!host.attach(3, 200, &error) || !host.enumerate(&error)) {
                    QThread::msleep(2);
                    continue;
                }
                QBuffer out;
                out.open(QIODevice::WriteOnly);
                while (!done && host.runLine(QStringLiteral("~M601"), &out)) {
                    if (out.data().contains("Control Success."))
                        ++answered;
                    out.buffer().clear();
                    out.seek(0);
                }
            }
        }
    });

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    const int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        auto *moniter = new UsbDeviceMoniter(fx.link());
        QThread thread;
        moniter->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(moniter, "run", Qt::QueuedConnection);
        // The moment of the stop is the point of the test: anywhere from
        // before the loop runs to well into a host's session.
        const int us = random.bounded(round % 10 == 0 ? 150000 : 20000);
        QThread::usleep(ulong(us));
        moniter->stop();
        thread.quit();
        QVERIFY2(thread.wait(5000), qPrintable(QString("round %1, stopped after %2 us").arg(round).arg(us)));
        delete moniter;
    }
    done = true;
    hostThread.join();
    gadget.quit();
    QVERIFY(gadget.wait(10000));
    // The host did get through at times: the stops also hit running sessions.
    QVERIFY2(answered > 0, "no command was ever answered");
}

QTEST_MAIN(TestUsbPortStop)
#include "tst_usbportstop.moc"
