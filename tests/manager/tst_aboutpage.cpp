// The about page on links of its own: runs inside a private user and network
// namespace entered before any thread starts, where veth ends named eth0 and
// wlan0 stand for this machine's own interfaces (neither their MAC nor their
// IPv4 addresses are the page's), and nothing reaches this machine's network.
// The hardware and IP addresses the page shows are the simulated printer's,
// from its device root, as are netmask, gateway and DNS (the root's stand-in
// of the device's network tool).
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "PrivateNetwork.h"
#include "WifiAir.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/ToolPage/AboutPage.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "mainStatus/mainStatus.h"
#include "manager/HostManager.h"
#include "tool/SomeTools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QtTest>

using Settings = QMap<QString, QString>;

namespace {

const QString kEthIp = QStringLiteral("198.51.100.7");
const QString kWifiIp = QStringLiteral("203.0.113.9");
const QString kEthMac = QStringLiteral("02:00:00:00:0E:01");
const QString kWifiMac = QStringLiteral("02:00:00:00:0A:02");
// What this machine's own eth0 and wlan0 hold: never the simulated printer's.
const QString kHostEthIp = QStringLiteral("192.0.2.7");
const QString kHostWifiIp = QStringLiteral("192.0.2.9");
const QString kHostEthMac = QStringLiteral("02:00:00:00:0E:71");
const QString kHostWifiMac = QStringLiteral("02:00:00:00:0A:72");

// One veth pair whose printer end is NAME, gone with the test. The end gets
// no IPv6 link-local address, so its first address is the one given here.
struct Link {
    QString name;
    bool made = false;
    Link(const QString &n, const QString &mac, const QString &address) : name(n)
    {
        made = PrivateNetwork::ip({"link", "add", n, "address", mac, "type", "veth", "peer", "name", n + "-peer"})
               && PrivateNetwork::ip({"link", "set", "dev", n, "addrgenmode", "none"})
               && (address.isEmpty() || PrivateNetwork::ip({"addr", "add", address + "/24", "dev", n}))
               && PrivateNetwork::ip({"link", "set", n + "-peer", "up"}) && PrivateNetwork::ip({"link", "set", n, "up"});
    }
    ~Link() { PrivateNetwork::ip({"link", "del", name}); }
};

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

webConsole_about_info aboutRecord()
{
    webConsole_about_info info;
    hub()->getWebconsoleAboutInfo(info);
    return info;
}

web_printInfo printInfo()
{
    web_printInfo info;
    hub()->getWebPrintInfo(info);
    return info;
}

bool writeRootFile(const DeviceRootFixture &root, const QString &devicePath, const QByteArray &bytes)
{
    QFile f(root.host(devicePath));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The simulated printer's interfaces' hardware addresses, as its kernel lists
// them (in small letters).
bool setHardware(const DeviceRootFixture &root)
{
    return writeRootFile(root, "/sys/class/net/eth0/address", kEthMac.toLower().toUtf8() + "\n")
           && writeRootFile(root, "/sys/class/net/wlan0/address", kWifiMac.toLower().toUtf8() + "\n");
}

// The simulated printer's cable in or out; its wired network leases ADDRESS.
bool plugCable(const DeviceRootFixture &root, bool in, const QString &address = kEthIp)
{
    return writeRootFile(root, "/sys/class/net/eth0/carrier", in ? "1\n" : "0\n")
           && writeRootFile(root, "/sim/eth0-address", address.toUtf8() + "\n");
}

// The simulated printer's wlan0 joins a network of its air that leases
// ADDRESS, through the device's own join script.
bool joinWifi(const QString &address = kWifiIp)
{
    WifiAir::Network lab;
    lab.name = QStringLiteral("Lab");
    lab.password = QStringLiteral("secret-pw1");
    lab.address = address;
    if (!WifiAir(DeviceRoot::root()).add(lab) || !SomeTools::writeWifiConfFile(lab.name, lab.password, lab.security))
        return false;
    const CommandRunner::Result join = CommandRunner::run(QStringLiteral("/opt/bin/start_wifi"), {}, 60000);
    if (!join.started || join.exitCode != 0)
        qWarning("the join failed: %s", join.output.constData());
    return join.started && join.exitCode == 0;
}

int toolRuns(const DeviceRootFixture &root)
{
    int n = 0;
    for (const QStringList &c : root.recordedCommands())
        n += c.value(0) == QLatin1String("getInternetMessage");
    return n;
}

// The tool as a device may answer: inet address, mask, broadcast, gateway, DNS.
QByteArray toolAnswer(const QString &mask, const QString &gateway, const QString &dns)
{
    return QStringLiteral("inet addr:%1,Mask:%2,Bcast:198.51.100.255,Gateway:%3,DNS:%4\n")
        .arg(kEthIp, mask, gateway, dns).toUtf8();
}

QMap<QString, QString> pageSettings(const QMap<QString, QString> &changes = {})
{
    QMap<QString, QString> s = {{"language", "ENGLISH"}, {"version", "QV61-1.2.0"}, {"hours", "41"},
                                {"about", "A7"},        {"wifiUsed", "1"},          {"showCloud", "on"},
                                {"static_enable", "off"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

void writeToken(const DeviceRootFixture &root, const QString &code)
{
    QSettings token(root.host("/opt/project/sparkCloud/tokenNew.txt"), QSettings::IniFormat);
    token.setValue("registration_code", code);
}

// A refresh as the controller asks for one, waited for through the status hub.
bool refreshed(AboutPage &page)
{
    hub()->setWebConsoleAboutMessage(WCAT_CONTAINSIC, QString());
    page.flashStatus();
    QElapsedTimer t;
    t.start();
    while (aboutRecord().ContainsIC.isEmpty() && t.elapsed() < 30000)
        QTest::qWait(20);
    return !aboutRecord().ContainsIC.isEmpty();
}

}  // namespace

class TestAboutPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { hub()->initialize(); }
    void init()
    {
        if (!PrivateNetwork::refusal().isEmpty())
            QSKIP(qPrintable(PrivateNetwork::refusal()));
        hub()->initialize();
        g_loadLanguage(ENGLISH);
    }

    void linesAndHubFields();
    void networkTool_data();
    void networkTool();
    void simulatedNetworks_data();
    void simulatedNetworks();
    void noAddressNoNetworkValues();
    void withoutWifiInterface();
    void hungarianAndCloudOff();
    void linksFollowTheController();
    void refreshDuringARefresh();
};

void TestAboutPage::linesAndHubFields()
{
    Link eth("eth0", kHostEthMac, kHostEthIp);
    Link wlan("wlan0", kHostWifiMac, kHostWifiIp);
    QVERIFY(eth.made && wlan.made);
    DeviceRootFixture root(pageSettings(), QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(setHardware(root));
    QVERIFY(plugCable(root, true));
    QVERIFY(joinWifi());
    writeToken(root, "RC-2231");
    root.setToolOutput("getInternetMessage", toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53"));
    AboutPage page;
    QVERIFY(refreshed(page));

    QCOMPARE(page.lines(), (QStringList{"TOLVAN TESVIND QV61", "FIRMWARE VERSION: QV61-1.2.0", "USAGE COUNTER: 41",
                                        "PRINTER STATUS: A7", "ETHERNET MAC:" + kEthMac, "WIFI MAC:" + kWifiMac,
                                        "ETHERNET IP: " + kEthIp, "WIFI IP: " + kWifiIp, "NETMASK: 255.255.255.0",
                                        "GATEWAY: 198.51.100.1", "DNS SERVER: 198.51.100.53", "TOKEN: RC-2231",
                                        "CONTAINS: FCC QV61WLAN01", "CONTAINS: IC 1234A-QV61WLAN", ""}));
    const webConsole_about_info a = aboutRecord();
    QCOMPARE(a.PrinterName, QStringLiteral("TOLVAN TESVIND QV61"));
    QCOMPARE(a.FirmwareVersion, QStringLiteral("QV61-1.2.0"));
    QCOMPARE(a.UsageCounter, 41);
    QCOMPARE(a.PrinterUseStatus, QStringLiteral("A7"));
    QCOMPARE(a.EthernetMac, kEthMac);
    QCOMPARE(a.WifiMac, kWifiMac);
    QCOMPARE(a.EthernetIP, kEthIp);
    QCOMPARE(a.WifiIP, kWifiIp);
    QCOMPARE(a.Netmask, QStringLiteral("255.255.255.0"));
    QCOMPARE(a.Gateway, QStringLiteral("198.51.100.1"));
    QCOMPARE(a.DnsServer, QStringLiteral("198.51.100.53"));
    QCOMPARE(a.Token, QStringLiteral("RC-2231"));
    QCOMPARE(a.ContainsFCC, QStringLiteral("FCC QV61WLAN01"));
    QCOMPARE(a.ContainsIC, QStringLiteral("IC 1234A-QV61WLAN"));
    const web_printInfo p = printInfo();
    QCOMPARE(p.firmware_version, QStringLiteral("QV61-1.2.0"));
    QCOMPARE(p.ethernet_ip, kEthIp);
    QCOMPARE(p.ethernet_connected_flag, QStringLiteral("1"));
    QCOMPARE(p.wifi_ip, kWifiIp);
    QCOMPARE(p.wifi_connected_flag, QStringLiteral("1"));
}

void TestAboutPage::networkTool_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("hangs");          // answers, then keeps running past the wait
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("shown");   // netmask, gateway, DNS

    const Settings none;
    QTest::newRow("five fields") << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53") << 0 << false
                                 << none << QStringList{"255.255.255.0", "198.51.100.1", "198.51.100.53"};
    QTest::newRow("DNS twice shown once") << toolAnswer("255.255.0.0", "198.51.100.1", "198.51.100.53 198.51.100.53")
                                          << 0 << false << none
                                          << QStringList{"255.255.0.0", "198.51.100.1", "198.51.100.53"};
    QTest::newRow("two DNS servers shown whole")
        << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53 198.51.100.54") << 0 << false << none
        << QStringList{"255.255.255.0", "198.51.100.1", "198.51.100.53 198.51.100.54"};
    QTest::newRow("gateway twice shown once") << toolAnswer("255.255.255.0", "198.51.100.1 198.51.100.1", "198.51.100.53")
                                              << 0 << false << none
                                              << QStringList{"255.255.255.0", "198.51.100.1", "198.51.100.53"};
    QTest::newRow("four fields") << QByteArray("inet addr:1.2.3.4,Mask:255.0.0.0,Bcast:x,Gateway:1.2.3.1\n") << 0
                                 << false << none << QStringList{"", "", ""};
    QTest::newRow("six fields") << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53,extra") << 0 << false
                                << none << QStringList{"", "", ""};
    QTest::newRow("silent") << QByteArray() << 0 << false << none << QStringList{"", "", ""};
    QTest::newRow("failing") << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53") << 1 << false << none
                             << QStringList{"", "", ""};
    QTest::newRow("still running at 3000 ms") << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53") << 0
                                              << true << none << QStringList{"", "", ""};
    QTest::newRow("static address instead of the tool")
        << toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53") << 0 << false
        << Settings{{"static_enable", "on"}, {"staticMask", "255.255.252.0"},
                                  {"staticGateway", "198.51.100.254"}, {"staticDns", "198.51.100.99"}}
        << QStringList{"255.255.252.0", "198.51.100.254", "198.51.100.99"};
}

void TestAboutPage::networkTool()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(bool, hangs);
    QFETCH(Settings, settings);
    QFETCH(QStringList, shown);
    Link eth("eth0", kHostEthMac, kHostEthIp);
    QVERIFY(eth.made);
    // The wait for the tool is the device's own 3 s when it hangs.
    DeviceRootFixture root(pageSettings(settings), hangs ? QStringLiteral("1") : QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(plugCable(root, true));
    root.setToolOutput("getInternetMessage", output, exitCode);
    if (hangs) {
        QFile tool(root.host("/opt/bin/getInternetMessage"));
        QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tool.write("#!/bin/sh\ncat \"$QV61_ROOT/sim/out/getInternetMessage\"\nexec sleep 20\n");
    }
    AboutPage page;
    QElapsedTimer took;
    took.start();
    QVERIFY(refreshed(page));
    if (hangs)
        QVERIFY2(took.elapsed() >= 3000 && took.elapsed() < 15000, qPrintable(QString::number(took.elapsed())));
    const QStringList lines = page.lines();
    QCOMPARE(lines.mid(8, 3), (QStringList{"NETMASK: " + shown[0], "GATEWAY: " + shown[1], "DNS SERVER: " + shown[2]}));
    const webConsole_about_info a = aboutRecord();
    QCOMPARE((QStringList{a.Netmask, a.Gateway, a.DnsServer}), shown);
    if (!hangs)   // asked at the build and now, unless a static address answers
        QCOMPARE(toolRuns(root), settings.value("static_enable") == QLatin1String("on") ? 0 : 2);
}

void TestAboutPage::simulatedNetworks_data()
{
    QTest::addColumn<bool>("cable");            // the simulated printer's Ethernet cable in
    QTest::addColumn<bool>("wifi");             // its wlan0 joined on the air
    QTest::addColumn<QStringList>("addresses"); // Ethernet, Wi-Fi
    QTest::addColumn<QStringList>("shown");     // netmask, gateway, DNS

    QTest::newRow("Wi-Fi joined") << false << true << QStringList{"", kWifiIp}
                                  << QStringList{"255.255.255.0", "203.0.113.1", "203.0.113.1"};
    QTest::newRow("Ethernet plugged") << true << false << QStringList{kEthIp, ""}
                                      << QStringList{"255.255.255.0", "198.51.100.1", "198.51.100.1"};
    QTest::newRow("both") << true << true << QStringList{kEthIp, kWifiIp}
                          << QStringList{"255.255.255.0", "198.51.100.1", "198.51.100.1"};
    QTest::newRow("neither") << false << false << QStringList{"", ""} << QStringList{"", "", ""};
}

// The simulated printer's own networks, not this machine's interfaces of the
// same names nor a test's answer: the addresses its links hold and what its
// network tool tells reach the page's lines and the hub.
void TestAboutPage::simulatedNetworks()
{
    QFETCH(bool, cable);
    QFETCH(bool, wifi);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, shown);
    Link eth("eth0", kHostEthMac, kHostEthIp);
    Link wlan("wlan0", kHostWifiMac, kHostWifiIp);
    QVERIFY(eth.made && wlan.made);
    DeviceRootFixture root(pageSettings(), QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(plugCable(root, cable));
    if (wifi)
        QVERIFY(joinWifi());
    AboutPage page;
    QVERIFY(refreshed(page));
    QCOMPARE(page.lines().mid(6, 5), (QStringList{"ETHERNET IP: " + addresses[0], "WIFI IP: " + addresses[1],
                                                  "NETMASK: " + shown[0], "GATEWAY: " + shown[1],
                                                  "DNS SERVER: " + shown[2]}));
    const webConsole_about_info a = aboutRecord();
    QCOMPARE((QStringList{a.EthernetIP, a.WifiIP}), addresses);
    QCOMPARE(printInfo().ethernet_connected_flag, cable ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(printInfo().wifi_connected_flag, wifi ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(toolRuns(root), cable || wifi ? 2 : 0);
}

// No address on either link: the three labels stand alone, whatever a static
// address says, and the tool is not asked. Wi-Fi the settings do not count
// as in use shows no address even while wlan0 has one.
void TestAboutPage::noAddressNoNetworkValues()
{
    Link eth("eth0", kHostEthMac, kHostEthIp);
    Link wlan("wlan0", kHostWifiMac, kHostWifiIp);
    QVERIFY(eth.made && wlan.made);
    DeviceRootFixture root(pageSettings({{"wifiUsed", "0"}, {"static_enable", "on"}, {"staticMask", "255.255.255.0"},
                                         {"staticGateway", "198.51.100.1"}, {"staticDns", "198.51.100.53"}}),
                           QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(joinWifi());
    AboutPage page;
    QVERIFY(refreshed(page));
    QCOMPARE(page.lines().mid(6, 5), (QStringList{"ETHERNET IP: ", "WIFI IP: ", "NETMASK: ", "GATEWAY: ", "DNS SERVER: "}));
    QCOMPARE(toolRuns(root), 0);
    QCOMPARE(printInfo().wifi_connected_flag, QStringLiteral("0"));
    QCOMPARE(printInfo().ethernet_connected_flag, QStringLiteral("0"));
    QCOMPARE(aboutRecord().Netmask, QString());
}

// A printer without Wi-Fi (whatever this machine has): the lines after the
// Ethernet MAC move up a label, each still published under its own field.
void TestAboutPage::withoutWifiInterface()
{
    Link eth("eth0", kHostEthMac, kHostEthIp);
    Link wlan("wlan0", kHostWifiMac, kHostWifiIp);
    QVERIFY(eth.made && wlan.made);
    DeviceRootFixture root(pageSettings(), QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(setHardware(root));
    QVERIFY(WifiAir(root.root()).setWlan0(false));
    QVERIFY(plugCable(root, true));
    root.setToolOutput("getInternetMessage", toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53"));
    hub()->setWebConsoleAboutMessage(WCAT_WIFIMAC, QStringLiteral("untouched"));
    AboutPage page;
    QVERIFY(refreshed(page));
    QCOMPARE(page.lines().mid(4, 4), (QStringList{"ETHERNET MAC:" + kEthMac, "ETHERNET IP: " + kEthIp, "WIFI IP: ",
                                                  "NETMASK: 255.255.255.0"}));
    QCOMPARE(page.lines().value(13), QString());
    const webConsole_about_info a = aboutRecord();
    QCOMPARE(a.WifiMac, QStringLiteral("untouched"));
    QCOMPARE(a.EthernetIP, kEthIp);
    QCOMPARE(a.Netmask, QStringLiteral("255.255.255.0"));
    QCOMPARE(a.ContainsIC, QStringLiteral("IC 1234A-QV61WLAN"));
}

void TestAboutPage::hungarianAndCloudOff()
{
    DeviceRootFixture root(pageSettings({{"language", "HUNGARIAN"}, {"showCloud", "off"}}), QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "RC-2231");
    AboutPage page;
    QVERIFY(refreshed(page));
    const QStringList lines = page.lines();
    QVERIFY(lines.contains("TARTALMAZZA: FCC QV61WLAN01"));
    QVERIFY(lines.contains("TARTALMAZZA: IC 1234A-QV61WLAN"));
    QVERIFY(!lines.filter("RC-2231").size());
    const webConsole_about_info a = aboutRecord();
    QCOMPARE(a.ContainsFCC, QStringLiteral("FCC QV61WLAN01"));
    QCOMPARE(a.ContainsIC, QStringLiteral("IC 1234A-QV61WLAN"));
    QCOMPARE(a.Token, QString());
}

// The controller tells the page when the cable comes and goes; the page
// shows it at the next refresh and the local API's flags follow.
void TestAboutPage::linksFollowTheController()
{
    Link eth("eth0", kHostEthMac, kHostEthIp);
    QVERIFY(eth.made);
    QVERIFY(PrivateNetwork::ip({"link", "set", "eth0-peer", "down"}));
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    fx.root().setToolOutput("getInternetMessage", toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53"));
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown);
    QVERIFY(host);
    emit host->homePage().sig_about();
    QCOMPARE(host->mainView()->scene(), host->aboutPage().scene());

    QVERIFY(plugCable(fx.root(), true));
    QVERIFY(PrivateNetwork::ip({"link", "set", "eth0-peer", "up"}));
    QTRY_VERIFY_WITH_TIMEOUT(host->isEthernetUp(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(host->aboutPage().lines().value(6), "ETHERNET IP: " + kEthIp, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(host->aboutPage().lines().value(9), QStringLiteral("GATEWAY: 198.51.100.1"), 30000);
    QCOMPARE(printInfo().ethernet_connected_flag, QStringLiteral("1"));

    QVERIFY(plugCable(fx.root(), false));
    QVERIFY(PrivateNetwork::ip({"link", "set", "eth0-peer", "down"}));
    QTRY_VERIFY_WITH_TIMEOUT(!host->isEthernetUp(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(host->aboutPage().lines().value(6), QStringLiteral("ETHERNET IP: "), 30000);
    QCOMPARE(host->aboutPage().lines().value(8), QStringLiteral("NETMASK: "));
    QCOMPARE(printInfo().ethernet_connected_flag, QStringLiteral("0"));
}

// The cable goes while a refresh waits for the network tool, and the
// controller asks for another: the page ends showing the link gone, never the
// older refresh's address written over the newer one's.
void TestAboutPage::refreshDuringARefresh()
{
    Link eth("eth0", kHostEthMac, kHostEthIp);
    QVERIFY(eth.made);
    DeviceRootFixture root(pageSettings(), QStringLiteral("1"));
    QVERIFY(root.isValid());
    QVERIFY(plugCable(root, true));
    root.setToolOutput("getInternetMessage", toolAnswer("255.255.255.0", "198.51.100.1", "198.51.100.53"));
    AboutPage page;
    QVERIFY(refreshed(page));
    QCOMPARE(page.lines().value(6), "ETHERNET IP: " + kEthIp);

    // From now on the tool answers only once released (within the page's 3 s).
    const QString started = root.host("/sim/tool.started");
    const QString release = root.host("/sim/tool.release");
    {
        QFile tool(root.host("/opt/bin/getInternetMessage"));
        QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tool.write("#!/bin/sh\n: > \"$QV61_ROOT/sim/tool.started\"\n"
                   "i=0; while [ ! -f \"$QV61_ROOT/sim/tool.release\" ] && [ $i -lt 200 ]; do sleep 0.01; i=$((i+1)); done\n"
                   "cat \"$QV61_ROOT/sim/out/getInternetMessage\"\n");
    }
    QTimer watch;
    connect(&watch, &QTimer::timeout, &page, [&] {
        if (!QFile::exists(started))
            return;
        watch.stop();
        page.setDisEth0();
        page.infoListInit();
        QFile(release).open(QIODevice::WriteOnly);
    });
    watch.start(10);
    page.flashStatus();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.isActive(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(page.lines().value(6), QStringLiteral("ETHERNET IP: "), 10000);
    QCOMPARE(page.lines().value(8), QStringLiteral("NETMASK: "));
    QCOMPARE(aboutRecord().EthernetIP, QString());
    QCOMPARE(printInfo().ethernet_connected_flag, QStringLiteral("0"));
}

QV61_PRIVATE_NETWORK_TEST_MAIN(TestAboutPage, QApplication)

#include "tst_aboutpage.moc"
