// The saved-network monitor on its own thread, scanning through the device's
// scan script on the simulated air (or on iwlist output a test lays down).
#include "DeviceRootFixture.h"
#include "WifiAir.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "moniters/SSIDMonitor.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {

// Collects the monitor's messages: its complaint about an empty scan, and
// the line that opens each round.
QMutex g_mutex;
QStringList g_warnings;
int g_idleRounds = 0;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    {
        QMutexLocker lock(&g_mutex);
        if (type == QtWarningMsg)
            g_warnings << msg;
        if (msg.startsWith("auto connect wifi : m_cnt_wifi :  false"))
            ++g_idleRounds;
    }
    if (g_previous && type != QtDebugMsg)
        g_previous(type, ctx, msg);
}

int idleRounds()
{
    QMutexLocker lock(&g_mutex);
    return g_idleRounds;
}

bool warned(const QString &text)
{
    QMutexLocker lock(&g_mutex);
    return g_warnings.contains(text);
}

// A monitor running on its own thread for the length of a test.
class RunningMonitor
{
public:
    RunningMonitor()
    {
        monitor.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(&monitor, "objInit", Qt::QueuedConnection);
        QMetaObject::invokeMethod(&monitor, "run", Qt::QueuedConnection);
    }
    ~RunningMonitor()
    {
        monitor.stop();
        thread.quit();
        thread.wait();
    }
    SSIDMonitor monitor;
    QThread thread;
};

int scans(const DeviceRootFixture &fx)
{
    int n = 0;
    for (const QStringList &c : fx.recordedCommands())
        n += c.value(0) == QLatin1String("iwlist");
    return n;
}

// The air holds exactly these networks.
void setAir(const DeviceRootFixture &fx, const QStringList &names)
{
    WifiAir air(fx.root());
    air.clear();
    for (const QString &name : names) {
        WifiAir::Network n;
        n.name = name;
        air.add(n);
    }
}

}  // namespace

class TestSSIDMonitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_previous = qInstallMessageHandler(collect); }
    void init()
    {
        QMutexLocker lock(&g_mutex);
        g_warnings.clear();
        g_idleRounds = 0;
    }

    void presenceOfSavedNetwork_data();
    void presenceOfSavedNetwork();
    void disabledFromStartNeverScans();
    void disablingKeepsLastAnswer();
    void changedSavedNetworkIsPickedUp();
};

void TestSSIDMonitor::presenceOfSavedNetwork_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("emptyWarning");
    const QByteArray two = "wlan0     Scan completed :\n"
                           "          Cell 01 - Address: 00:11:22:33:44:55\n"
                           "                    ESSID:\"Lab\"\n"
                           "          Cell 02 - Address: 00:11:22:33:44:56\n"
                           "                    ESSID:\"Office\"\n";
    QTest::newRow("named") << "Lab" << two << true << false;
    QTest::newRow("second of two") << "Office" << two << true << false;
    QTest::newRow("only a longer name") << "Lab" << QByteArray("ESSID:\"Lab2\"\n") << false << false;
    QTest::newRow("other case") << "Lab" << QByteArray("ESSID:\"lab\"\n") << false << false;
    QTest::newRow("name without quotes") << "Lab" << QByteArray("ESSID:Lab\n") << false << false;
    QTest::newRow("empty saved name, hidden network") << "" << QByteArray("ESSID:\"\"\n") << true << false;
    QTest::newRow("blank output") << "Lab" << QByteArray("  \n\t\n") << false << true;
    QTest::newRow("no output") << "Lab" << QByteArray() << false << true;
}

void TestSSIDMonitor::presenceOfSavedNetwork()
{
    QFETCH(QString, saved);
    QFETCH(QByteArray, output);
    QFETCH(bool, present);
    QFETCH(bool, emptyWarning);

    DeviceRootFixture fx({{"ssid", saved}}, "0.01");
    QVERIFY(fx.isValid());
    fx.setToolOutput("iwlist", output);
    RunningMonitor m;
    m.monitor.setWifiStatus(true);
    // Two scans have ended once a third has started.
    QTRY_VERIFY_WITH_TIMEOUT(scans(fx) >= 3, 30000);
    QCOMPARE(m.monitor.isSSIDAlive(), present);
    QCOMPARE(warned(" dealForSSID is empty"), emptyWarning);
    // The interface is brought up once, before the first scan.
    const QList<QStringList> cmds = fx.recordedCommands();
    QCOMPARE(cmds.first(), (QStringList{"ifconfig", "wlan0", "up"}));
}

void TestSSIDMonitor::disabledFromStartNeverScans()
{
    DeviceRootFixture fx({{"ssid", "Lab"}}, "0.01");
    QVERIFY(fx.isValid());
    setAir(fx, {"Lab"});
    RunningMonitor m;
    // Several idle rounds go by (each a 5 s pause, scaled).
    QTRY_VERIFY_WITH_TIMEOUT(idleRounds() >= 4, 30000);
    QCOMPARE(scans(fx), 0);
    QCOMPARE(m.monitor.isSSIDAlive(), false);
}

void TestSSIDMonitor::disablingKeepsLastAnswer()
{
    DeviceRootFixture fx({{"ssid", "Lab"}}, "0.01");
    QVERIFY(fx.isValid());
    setAir(fx, {"Lab"});
    RunningMonitor m;
    m.monitor.setWifiStatus(true);
    QTRY_VERIFY_WITH_TIMEOUT(m.monitor.isSSIDAlive(), 30000);

    m.monitor.setWifiStatus(false);
    // An idle round begins only after a scan under way has ended; only then
    // does the air change.
    QTRY_VERIFY_WITH_TIMEOUT(idleRounds() >= 1, 30000);
    setAir(fx, {"Other"});
    const int before = scans(fx);
    const int rounds = idleRounds();
    QTRY_VERIFY_WITH_TIMEOUT(idleRounds() >= rounds + 3, 30000);
    QCOMPARE(scans(fx), before);   // no more scans...
    QVERIFY(m.monitor.isSSIDAlive()); // ...and the last answer stands

    m.monitor.setWifiStatus(true);
    QTRY_VERIFY_WITH_TIMEOUT(!m.monitor.isSSIDAlive(), 30000);
}

void TestSSIDMonitor::changedSavedNetworkIsPickedUp()
{
    DeviceRootFixture fx({{"ssid", "Lab"}}, "0.01");
    QVERIFY(fx.isValid());
    setAir(fx, {"Office"});
    RunningMonitor m;
    m.monitor.setWifiStatus(true);
    QTRY_VERIFY_WITH_TIMEOUT(scans(fx) >= 2, 30000);
    QVERIFY(!m.monitor.isSSIDAlive());
    {
        PickSettingsConf settings;
        settings.setSsidOfWifi("Office");
    }
    QTRY_VERIFY_WITH_TIMEOUT(m.monitor.isSSIDAlive(), 30000);
}

QTEST_GUILESS_MAIN(TestSSIDMonitor)
#include "tst_ssidmonitor.moc"
