// The saved network: rejoined at start when it is on the air, then watched
// by the heartbeat, dropped when it leaves the air and rejoined when it
// returns. The whole controller on the simulated printer and air; the test
// is the heartbeat's tick source.
#include "HostFixture.h"
#include "WifiAir.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ViewBase/ViewBase.h"
#include "mainStatus/mainStatus.h"
#include "manager/HostManager.h"
#include "StatusManager/StatusManager.h"
#include "webConsole/ChatDaemon.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The program's time scale where a join runs: the join's 30-s window is
// then 7.5 s on the wall clock, which the device scripts (real shell
// processes on the stand-ins) keep to on a loaded machine; at 0.05 it was
// 1.5 s, and a busy machine timed good joins out.
const QString kJoinTimeScale = QStringLiteral("0.25");

int countOf(const QList<QStringList> &commands, const QStringList &wanted)
{
    int n = 0;
    for (const QStringList &c : commands)
        n += c == wanted;
    return n;
}

int scans(const HostFixture &fx)
{
    int n = 0;
    for (const QStringList &c : fx.root().recordedCommands())
        n += c.value(0) == QLatin1String("iwlist");
    return n;
}

int rejoins(const HostFixture &fx)
{
    return countOf(fx.root().runnerCommands(), {"/opt/bin/start_wifi"});
}

QMap<QString, QString> savedNetworkSettings()
{
    QMap<QString, QString> s = HostFixture::normalSettings();
    s.insert("wifiUsed", "1");
    s.insert("ssid", "Lab");
    return s;
}

WifiAir::Network lab(const QString &password = QStringLiteral("secret-pw1"))
{
    WifiAir::Network n;
    n.name = QStringLiteral("Lab");
    n.password = password;
    return n;
}

}  // namespace

class TestWifiWatch : public QObject
{
    Q_OBJECT
private slots:
    void rejoinAtStartThenWatch();
    void failedRejoinSwitchesWatchOff_data();
    void failedRejoinSwitchesWatchOff();
    void savedNetworkAbsentAtStart();
    void watchWaitsForTheMonitorsFirstScan();
    void joinAndStartUpRejoinTakeTurns_data();
    void joinAndStartUpRejoinTakeTurns();
};

void TestWifiWatch::rejoinAtStartThenWatch()
{
    HostFixture fx(savedNetworkSettings());
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    QVERIFY(air.add(lab()));
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    HostManager *host = fx.startHost();
    host->stopHeartBeat();

    // At start the saved network is on the air: rejoined on the shell worker.
    QTRY_VERIFY_WITH_TIMEOUT(host->isWifiWatched() && PickSettingsConf().isWifiUseful(), 60000);
    QCOMPARE(rejoins(fx), 1);
    QVERIFY(host->isWifiUp());
    QVERIFY(host->netWorkPage().isConnectWifi());
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QStringLiteral("2"));

    // The network leaves the air; the monitor sees it gone after two scans.
    QSignalSpy disconnected(&host->netWorkPage(), &NetWorkPage::sig_disconnectWifi);
    QVERIFY(air.remove("Lab"));
    const int before = scans(fx);
    QTRY_VERIFY_WITH_TIMEOUT(scans(fx) >= before + 2, 60000);
    // The first seventy ticks only count.
    for (int tick = 1; tick <= 70; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 0);
    host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 1);
    QVERIFY(!host->isWifiUp());
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QString());
    // The programs stop two seconds later; the watch stays on.
    const QStringList killClient = {"killall", "udhcpc"};
    QCOMPARE(countOf(fx.root().recordedCommands(), killClient), 0);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(fx.root().recordedCommands(), killClient), 1, 30000);
    QCOMPARE(countOf(fx.root().recordedCommands(), {"killall", "wpa_supplicant"}), 1);
    QVERIFY(!PickSettingsConf().isWifiUseful());
    QVERIFY(host->isWifiWatched());
    // Gone for many ticks: still one disconnect.
    for (int tick = 0; tick < 20; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 1);

    // Back on the air: one rejoin, whatever the ticks meanwhile.
    QVERIFY(air.add(lab()));
    QTRY_VERIFY_WITH_TIMEOUT((host->heartBeatMoniter(), rejoins(fx) == 2), 60000);
    for (int tick = 0; tick < 20; ++tick)
        host->heartBeatMoniter();
    QTRY_VERIFY_WITH_TIMEOUT(PickSettingsConf().isWifiUseful(), 60000);
    QCOMPARE(rejoins(fx), 2);
    QVERIFY(!PickSettingsConf().isDoubleConnectWifi());
    QVERIFY(host->isWifiUp());
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QStringLiteral("2"));
}

void TestWifiWatch::failedRejoinSwitchesWatchOff_data()
{
    QTest::addColumn<QString>("password");      // the key the network returns with
    QTest::addColumn<double>("addressDelay");   // seconds before DHCP answers
    // The rejoin reports "fail".
    QTest::newRow("another key") << "changed-key" << 0.0;
    // The rejoin hangs in DHCP past the worker's time-out and is killed.
    QTest::newRow("rejoin hangs") << "secret-pw1" << 3600.0;
}

void TestWifiWatch::failedRejoinSwitchesWatchOff()
{
    QFETCH(QString, password);
    QFETCH(double, addressDelay);
    HostFixture fx(savedNetworkSettings());
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    QVERIFY(air.add(lab()));
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    HostManager *host = fx.startHost();
    host->stopHeartBeat();
    QTRY_VERIFY_WITH_TIMEOUT(host->isWifiWatched() && PickSettingsConf().isWifiUseful(), 60000);
    for (int tick = 1; tick <= 70; ++tick)
        host->heartBeatMoniter();

    QSignalSpy disconnected(&host->netWorkPage(), &NetWorkPage::sig_disconnectWifi);
    QVERIFY(air.remove("Lab"));
    QTRY_VERIFY_WITH_TIMEOUT((host->heartBeatMoniter(), disconnected.size() == 1), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!PickSettingsConf().isWifiUseful(), 30000);
    // It returns, but the rejoin joins nothing: the watch ends.
    QVERIFY(air.setDelaySeconds(addressDelay));
    QVERIFY(air.add(lab(password)));
    QTRY_VERIFY_WITH_TIMEOUT((host->heartBeatMoniter(), rejoins(fx) == 2), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!host->isWifiWatched(), 60000);
    QVERIFY(!PickSettingsConf().isWifiUseful());
    for (int tick = 0; tick < 20; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(rejoins(fx), 2);
    QCOMPARE(disconnected.size(), 1);
}

void TestWifiWatch::savedNetworkAbsentAtStart()
{
    HostFixture fx(savedNetworkSettings());
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network other = lab();
    other.name = QStringLiteral("Lab2");
    QVERIFY(air.add(other));
    HostManager *host = fx.startHost();
    // Start-up ends with the home page; the scan ran before it.
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 60000);
    QCOMPARE(countOf(fx.root().recordedCommands(), {"iwlist", "wlan0", "scan"}) >= 1, true);
    QCOMPARE(rejoins(fx), 0);
    QVERIFY(!PickSettingsConf().isWifiUseful());
    QVERIFY(!host->isWifiWatched());
}

// The watch's first look comes while the monitor's first scan still runs
// (slow on a busy board): no news, so the joined network stays; once the
// scan has seen it, it stays too.
void TestWifiWatch::watchWaitsForTheMonitorsFirstScan()
{
    HostFixture fx(savedNetworkSettings());
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    QVERIFY(air.add(lab()));
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    // The scan script's first run (start-up's look for the saved network)
    // goes through; the later ones, the monitor's, wait while the hold file
    // is there.
    const QString script = fx.root().host("/opt/bin/scanWifi.sh");
    const QString hold = fx.root().host("/sim/hold-scan");
    const QString count = fx.root().host("/sim/scan-runs");
    QVERIFY(QFile::rename(script, script + ".held"));
    QFile wrapper(script);
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(QStringLiteral("#!/bin/sh\n"
                                 "n=$(cat '%3' 2>/dev/null || echo 0); n=$((n + 1)); echo \"$n\" > '%3'\n"
                                 "if [ \"$n\" -ge 2 ]; then while [ -e '%1' ]; do sleep 0.05; done; fi\n"
                                 "exec '%2.held' \"$@\"\n")
                      .arg(hold, script, count)
                      .toUtf8());
    wrapper.close();
    QVERIFY(wrapper.setPermissions(wrapper.permissions() | QFileDevice::ExeOwner));
    QFile holdFile(hold);
    QVERIFY(holdFile.open(QIODevice::WriteOnly));
    holdFile.close();

    HostManager *host = fx.startHost();
    host->stopHeartBeat();
    QTRY_VERIFY_WITH_TIMEOUT(host->isWifiWatched() && PickSettingsConf().isWifiUseful(), 60000);
    QSignalSpy disconnected(&host->netWorkPage(), &NetWorkPage::sig_disconnectWifi);
    const int before = scans(fx);
    // Past the quiet ticks, with the scan held.
    for (int tick = 0; tick < 75; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(host->isWifiUp());

    QVERIFY(QFile::remove(hold));
    QTRY_VERIFY_WITH_TIMEOUT(scans(fx) > before, 60000);
    QTRY_VERIFY_WITH_TIMEOUT((host->heartBeatMoniter(), scans(fx) > before + 1), 60000);
    for (int tick = 0; tick < 5; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(host->isWifiUp());
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QStringLiteral("2"));
}

void TestWifiWatch::joinAndStartUpRejoinTakeTurns_data()
{
    QTest::addColumn<bool>("rejoinFirst");
    // The console asks at once; the start-up look for the saved network
    // (now the one asked for) comes while the join waits for its address.
    QTest::newRow("join asked before the start-up look") << false;
    // The saved network's rejoin waits for its address when the console asks.
    QTest::newRow("join asked while the rejoin runs") << true;
}

// A console join and the start-up rejoin of the saved network never run at
// once: each start script ends the other's supplicant, and the console's join
// failed. Printers without a Wi-Fi key count their Wi-Fi as in use.
void TestWifiWatch::joinAndStartUpRejoinTakeTurns()
{
    QFETCH(bool, rejoinFirst);
    QMap<QString, QString> settings = HostFixture::normalSettings({}, {"wifiUsed"});
    if (rejoinFirst)
        settings.insert("ssid", "Lab");
    HostFixture fx(settings, kJoinTimeScale);
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    QVERIFY(air.add(lab()));
    WifiAir::Network workshop;
    workshop.name = QStringLiteral("Workshop");
    workshop.password = QStringLiteral("workshop-key");
    workshop.address = QStringLiteral("192.168.7.30");
    QVERIFY(air.add(workshop));
    // Every address takes 10 of a join's 30 s (0.5 s at the fixture's time
    // scale), so each join is still under way when the other is asked for.
    QVERIFY(air.setDelaySeconds(10));
    if (rejoinFirst)
        QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    HostManager *host = fx.startHost();
    host->stopHeartBeat();
    if (rejoinFirst)
        QTRY_COMPARE_WITH_TIMEOUT(rejoins(fx), 1, 60000);
    emit host->webConsole()->sig_webconsole_startConnectWifi(QStringLiteral("Workshop"), QStringLiteral("workshop-key"),
                                                             QStringLiteral("wpa"));
    const auto status = [] {
        webConsole_about_info about;
        Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
        return about.ConnectWifiStatus;
    };
    if (rejoinFirst) {
        // The join's start script (the same program) runs only once the
        // rejoin has reported.
        bool rejoinReported = false;
        QTRY_VERIFY_WITH_TIMEOUT(rejoins(fx) == 2 ? (rejoinReported = host->isWifiWatched(), true) : false, 60000);
        QVERIFY(rejoinReported);
    }
    QTRY_VERIFY_WITH_TIMEOUT(status() == QLatin1String("success") || status() == QLatin1String("timeout"), 120000);
    QCOMPARE(status(), QStringLiteral("success"));
    QCOMPARE(rejoins(fx), rejoinFirst ? 2 : 1);
    QFile address(fx.root().host("/sim/air/state/address"));
    QVERIFY(address.open(QIODevice::ReadOnly));
    QCOMPARE(address.readAll(), QByteArray("192.168.7.30"));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), QStringLiteral("Workshop"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWifiWatch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wifiwatch.moc"
