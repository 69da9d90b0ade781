// Ethernet coming and going, the static address applied to it, and Wi-Fi
// taking over when the cable goes. Runs inside a private user and network
// namespace entered before any thread starts, with a veth pair whose one end
// is named eth0, so nothing reaches this machine's own network; the device
// tools are the root's stand-ins.
#include "FileBytes.h"
#include "HostFixture.h"
#include "PrivateNetwork.h"
#include "WifiAir.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ViewBase/ViewBase.h"
#include "mainStatus/mainStatus.h"
#include "manager/HostManager.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QtTest>


namespace {

// The veth pair of one test, gone with it.
struct Cable {
    // The initialiser runs the command as the Cable is constructed. A constructor cannot fail a
    // test by itself, so the outcome is kept here and each test checks it first.
    bool made = PrivateNetwork::ip({"link", "add", "eth0", "type", "veth", "peer", "name", "peer0"});
    // Deleting eth0 takes its veth peer with it. This also runs when a failed check returns early,
    // so the next row can add the same name again.
    ~Cable() { PrivateNetwork::ip({"link", "del", "eth0"}); }
    static bool plugIn()
    {
        // A veth end has carrier only while both ends are up, so both are raised; if the first
        // command fails the second is not tried.
        return PrivateNetwork::ip({"link", "set", "peer0", "up"}) && PrivateNetwork::ip({"link", "set", "eth0", "up"});
    }
    // Only the far end goes down. eth0 stays administratively up and loses its carrier, which is
    // how a pulled cable looks to the controller.
    static bool pullOut() { return PrivateNetwork::ip({"link", "set", "peer0", "down"}); }
};

// Keeps the recorded order and any duplicates, since callers count repeats. value(0) yields an
// empty string for an empty command instead of asserting.
QList<QStringList> recorded(const HostFixture &fx, const QString &tool)
{
    QList<QStringList> out;
    for (const QStringList &c : fx.root().recordedCommands())
        if (c.value(0) == tool)
            out << c;
    return out;
}

QString wifiLevel(HostManager *host)
{
    return host->statusBar()->statusMap().value("B_wifi");
}

// Rows that must change nothing expect exactly these bytes; accepted rows expect them with at most
// one line appended.
const QByteArray kResolver = "nameserver 192.168.7.1 # wlan0\n";

}  // namespace

class TestEthernetStatic : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row as well, so without a private network each row is
    // skipped before it creates any link.
    void init()
    {
        if (!PrivateNetwork::refusal().isEmpty())
            QSKIP(qPrintable(PrivateNetwork::refusal()));
    }
    void staticAddressOnEthernet_data();
    void staticAddressOnEthernet();
    void ethernetDownWithWifiUp();
};

void TestEthernetStatic::staticAddressOnEthernet_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QStringList>("ifconfig");   // empty: no command at all
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<QByteArray>("resolver");

    QTest::newRow("valid") << "192.168.7.50" << "192.168.7.1" << "8.8.8.8"
                           << QStringList{"ifconfig", "eth0", "192.168.7.50", "netmask", "255.255.255.0"}
                           << QStringList{"route", "add", "default", "gw", "192.168.7.1", "dev", "eth0"}
                           << kResolver + "nameserver 8.8.8.8\n";
    // Read as octal, 020 would become 16 and 008 would be no number at all; the expected host part
    // is 20 and the name server 8.8.4.4.
    QTest::newRow("leading zeros read as decimal")
        << "192.168.001.020" << "192.168.007.001" << "008.008.004.004"
        << QStringList{"ifconfig", "eth0", "192.168.1.20", "netmask", "255.255.255.0"}
        << QStringList{"route", "add", "default", "gw", "192.168.7.1", "dev", "eth0"}
        << kResolver + "nameserver 8.8.4.4\n";
    // The existing line ends in a "# wlan0" remark, so the duplicate has to be recognised by its
    // address, not by comparing whole lines.
    QTest::newRow("name server already there") << "192.168.7.50" << "192.168.7.1" << "192.168.7.1"
                                               << QStringList{"ifconfig", "eth0", "192.168.7.50", "netmask", "255.255.255.0"}
                                               << QStringList{"route", "add", "default", "gw", "192.168.7.1", "dev", "eth0"}
                                               << kResolver;
    // One bad field holds back everything: here gateway and name server are well formed, yet
    // neither command runs and the resolver file stays as it was.
    QTest::newRow("percent") << "192.168.7.50%eth1" << "192.168.7.1" << "8.8.8.8" << QStringList() << QStringList()
                             << kResolver;
    QTest::newRow("semicolon") << "192.168.7.50" << "192.168.7.1;reboot" << "8.8.8.8" << QStringList()
                               << QStringList() << kResolver;
    QTest::newRow("blank") << "192.168.7.50" << "192.168.7.1" << "8.8.8.8 # x" << QStringList() << QStringList()
                           << kResolver;
    // Written out unchecked, this value would put a second nameserver line into the resolver file.
    QTest::newRow("line feed") << "192.168.7.50" << "192.168.7.1" << "8.8.8.8\nnameserver 6.6.6.6" << QStringList()
                               << QStringList() << kResolver;
}

void TestEthernetStatic::staticAddressOnEthernet()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(QStringList, ifconfig);
    QFETCH(QStringList, route);
    QFETCH(QByteArray, resolver);

    // Declared before the fixture and so destroyed after it: the link still exists while the
    // fixture is torn down.
    Cable cable;
    QVERIFY(cable.made);
    // The mask and the switch come from the initial settings; the three addresses under test are
    // stored separately below, before the host starts and reads them.
    HostFixture fx(HostFixture::normalSettings({{"static_enable", "on"}, {"staticMask", "255.255.255.0"}}));
    QVERIFY(fx.isValid());
    {
        // Stored as the web console or a hand-edited file may leave them.
        PickSettingsConf stored;
        stored.setStaticIp(address);
        stored.setStaticGateway(gateway);
        stored.setStaticDns(dns);
    }
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 30000);

    QVERIFY(Cable::plugIn());
    // The Ethernet icon level marks the link as handled, so the first application of the address
    // is expected to be over before the slot is called for the second.
    QTRY_COMPARE_WITH_TIMEOUT(wifiLevel(host), QStringLiteral("4"), 30000);
    QVERIFY(host->isEthernetUp());
    // Applied once more, as the static address page's accept does.
    host->slot_staticIpConnectedPageAccept();

    // Read without waiting, so the commands of the slot call above must already be recorded when
    // it returns.
    const QList<QStringList> ifconfigs = recorded(fx, "ifconfig");
    const QList<QStringList> routes = recorded(fx, "route");
    if (ifconfig.isEmpty()) {
        // ifconfig calls for other interfaces are allowed here, but no route command of any kind
        // is.
        for (const QStringList &c : ifconfigs)
            QVERIFY2(!c.contains("eth0"), qPrintable(c.join(' ')));
        QCOMPARE(routes, QList<QStringList>());
    } else {
        // Two applications, one from the link coming up and one from the slot. Other ifconfig
        // calls may stand beside them, whereas the route list must be exactly these two.
        QCOMPARE(ifconfigs.count(ifconfig), 2);
        QCOMPARE(routes, (QList<QStringList>{route, route}));
    }
    // The address was applied twice, so this also proves that the name server line is not appended
    // a second time.
    QCOMPARE(fileBytes(fx.root().host("/etc/resolv.conf")), resolver);
    // Rewriting the resolver file must leave no temporary or backup file beside it.
    QCOMPARE(QDir(fx.root().host("/etc")).entryList(QDir::Files), QStringList{"resolv.conf"});
    QVERIFY(recorded(fx, "reboot").isEmpty());
}

void TestEthernetStatic::ethernetDownWithWifiUp()
{
    Cable cable;
    QVERIFY(cable.made);
    HostFixture fx(HostFixture::normalSettings({{"wifiUsed", "1"}, {"ssid", "Lab"}}));
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network lab;
    lab.name = QStringLiteral("Lab");
    lab.password = QStringLiteral("secret-pw1");
    QVERIFY(air.add(lab));
    // Name and password match the network put on the air above, so the client can join it at
    // startup.
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    HostManager *host = fx.startHost();
    QTRY_VERIFY_WITH_TIMEOUT(host->isWifiUp(), 60000);
    QCOMPARE(wifiLevel(host), QStringLiteral("2"));

    QVERIFY(Cable::plugIn());
    QTRY_COMPARE_WITH_TIMEOUT(wifiLevel(host), QStringLiteral("4"), 30000);
    // Clears the record, so that the commands found below come from the cable's loss and not from
    // the first Wi-Fi connection.
    QFile::remove(fx.root().host("/sim/commands.log"));

    QVERIFY(Cable::pullOut());
    // The Wi-Fi client, ended with every other by killall, is started again.
    const QStringList wifiClient = {"udhcpc", "-i", "wlan0", "-n", "-t", "5", "-T", "3",
                                    "-p", fx.root().host("/var/run/udhcpc.wlan0.pid")};
    QTRY_VERIFY_WITH_TIMEOUT(fx.root().recordedCommands().contains(wifiClient), 30000);
    const QList<QStringList> cmds = fx.root().recordedCommands();
    // indexOf gives -1 for a missing command, which would pass the order check on the next line;
    // presence is therefore checked first.
    QVERIFY(cmds.indexOf(QStringList{"killall", "udhcpc"}) >= 0);
    QVERIFY(cmds.indexOf(QStringList{"killall", "udhcpc"}) < cmds.indexOf(wifiClient));
    QVERIFY(fx.root().runnerCommands().contains(QStringList{"/opt/bin/downUp"}));
    // The cable's loss clears the network icon; the Wi-Fi's comes back once
    // its client has its lease again.
    QTRY_COMPARE_WITH_TIMEOUT(wifiLevel(host), QStringLiteral("2"), 30000);
    QVERIFY(!host->isEthernetUp());
    QVERIFY(host->isWifiUp());
}

QV61_PRIVATE_NETWORK_TEST_MAIN(TestEthernetStatic, QApplication)

#include "tst_ethernetstatic.moc"
