// The network requests of the web console on the whole controller, asked
// over HTTPS as a browser (or a hostile peer) would, with the printer on the
// simulated air and joined to its saved network: a Wi-Fi request the
// supplicant file cannot hold is turned away and leaves the network in use
// alone; a static address on Wi-Fi and its switch-off keep the resolver file
// (often a link) in its place.
#include "FileBytes.h"
#include "ConsoleClient.h"
#include "HostFixture.h"
#include "PanelView.h"
#include "WifiAir.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"
#include "tool/SomeTools.h"
#include "webConsole/ChatDaemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("console-pass");

int scans(const HostFixture &fx)
{
    int n = 0;
    for (const QStringList &c : fx.root().recordedCommands())
        n += c.value(0) == QLatin1String("iwlist");
    return n;
}

QString status(const ConsoleClient &browser)
{
    return QJsonDocument::fromJson(browser.post(QStringLiteral("/getConnectWifiStatus")).body)
        .object()
        .value(QLatin1String("Status"))
        .toString();
}

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The program's time scale where a join runs: the join's 30-s window is
// then 7.5 s on the wall clock, which the device scripts (real shell
// processes on the stand-ins) keep to on a loaded machine; at 0.05 it was
// 1.5 s, and a busy machine timed good joins out.
const QString kJoinTimeScale = QStringLiteral("0.25");

// A printer joined to its saved network Lab (rejoined at start and watched),
// with Workshop on the air too, and a browser signed in to its console.
struct Joined {
    HostFixture fx{HostFixture::normalSettings({{"wifiUsed", "1"},
                                                {"ssid", "Lab"},
                                                {"webUserID", kUser},
                                                {"webPassword", kPassword},
                                                {"isFirstLoginWeb", "no"}}),
                   kJoinTimeScale};
    HostManager *host = nullptr;
    QScopedPointer<ConsoleClient> browser;

    bool start()
    {
        if (!fx.isValid())
            return false;
        WifiAir air(fx.root().root());
        WifiAir::Network lab;
        lab.name = QStringLiteral("Lab");
        lab.password = QStringLiteral("secret-pw1");
        WifiAir::Network workshop;
        workshop.name = QStringLiteral("Workshop");
        workshop.password = QStringLiteral("workshop-key");
        workshop.address = QStringLiteral("192.168.7.30");
        if (!air.add(lab) || !air.add(workshop) || !SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"))
            return false;
        host = fx.startHost();
        // The test is the heartbeat's tick source.
        host->stopHeartBeat();
        if (!QTest::qWaitFor([&] { return host->isWifiWatched() && PickSettingsConf().isWifiUseful(); }, 60000))
            return false;
        browser.reset(new ConsoleClient(host->webConsole()->port()));
        return browser->login(kUser, kPassword);
    }
};

}  // namespace

class TestWifiConsole : public QObject
{
    Q_OBJECT
private slots:
    void refusedJoinRequests_data();
    void refusedJoinRequests();
    void staticAddressOnWifi_data();
    void staticAddressOnWifi();
};

void TestWifiConsole::refusedJoinRequests_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");

    const QString ssidSize = QStringLiteral("SSID must be 1 to 32 bytes");
    const QString lineBreak = QStringLiteral("SSID or password holds a line break or NUL");
    const QString wpaKey = QStringLiteral("WPA key must be 8 to 63 characters, or 64 hex digits");
    QTest::newRow("ssid of 33 bytes") << QString(33, QLatin1Char('n')) << "secret-pw9" << "wpa" << ssidSize;
    QTest::newRow("empty ssid with a password") << "" << "secret-pw9" << "wpa" << ssidSize;
    QTest::newRow("wpa key of 7") << "Workshop" << "1234567" << "wpa" << wpaKey;
    QTest::newRow("wep key of 6") << "Workshop" << "abcdef" << "wep"
                                  << "WEP key must be 5 or 13 characters, or 10 or 26 hex digits";
    QTest::newRow("line feed in the ssid") << "Workshop\nnetwork={" << "secret-pw9" << "wpa" << lineBreak;
    QTest::newRow("NUL in the key") << "Workshop" << QString::fromLatin1("secret\0pw9", 10) << "wpa" << lineBreak;
    // An unknown type is taken for WPA, which has no empty key.
    QTest::newRow("unknown type OPEN") << "Workshop" << "" << "OPEN" << wpaKey;
}

// Turned away with the reason, before anything is saved or shown: the
// network in use stays saved, watched and joined, and the next request is
// taken.
void TestWifiConsole::refusedJoinRequests()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, type);
    QFETCH(QString, message);

    Joined j;
    QVERIFY(j.start());
    HostManager *host = j.host;
    const QString conf = j.fx.root().host("/opt/tmp/wifi.conf");
    const QString remembered = j.fx.root().host("/opt/var/rememberWifi.conf");
    const QByteArray confBefore = fileBytes(conf);
    const QByteArray rememberedBefore = fileBytes(remembered);
    const QString statusBefore = status(*j.browser);
    QSignalSpy disconnected(&host->netWorkPage(), &NetWorkPage::sig_disconnectWifi);

    const ConsoleClient::Reply r = j.browser->post(
        QStringLiteral("/startConnectWifi"), json({{"SSID", ssid}, {"Password", password}, {"Type", type}}));
    QCOMPARE(ConsoleClient::errorCode(r), 400);
    QCOMPARE(ConsoleClient::message(r), message);
    QCOMPARE(status(*j.browser), statusBefore);
    QCOMPARE(PickSettingsConf().ssidOfWifi(), QStringLiteral("Lab"));
    QCOMPARE(fileBytes(conf), confBefore);
    QCOMPARE(fileBytes(remembered), rememberedBefore);
    QVERIFY(host->warnView()->isHidden());

    // The watch goes on looking for Lab, sees it, and keeps it.
    const int before = scans(j.fx);
    QTRY_VERIFY_WITH_TIMEOUT(scans(j.fx) >= before + 2, 60000);
    for (int tick = 0; tick < 75; ++tick)
        host->heartBeatMoniter();
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(host->isWifiUp());
    QVERIFY(host->isWifiWatched());

    // A valid request afterwards joins.
    const ConsoleClient::Reply ok = j.browser->post(
        QStringLiteral("/startConnectWifi"), json({{"SSID", "Workshop"}, {"Password", "workshop-key"}, {"Type", "wpa"}}));
    QCOMPARE(ConsoleClient::errorCode(ok), 200);
    QTRY_VERIFY_WITH_TIMEOUT(status(*j.browser) == QLatin1String("success")
                                 || status(*j.browser) == QLatin1String("timeout"),
                             120000);
    QCOMPARE(status(*j.browser), QStringLiteral("success"));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), QStringLiteral("Workshop"));
    QCOMPARE(fileBytes(j.fx.root().host("/sim/air/state/address")), QByteArray("192.168.7.30"));
}

void TestWifiConsole::staticAddressOnWifi_data()
{
    QTest::addColumn<QString>("link");       // where /etc/resolv.conf points, "" for a plain file
    QTest::addColumn<QString>("target");     // the device path that holds the content
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("fromPanel");     // switched off on the panel, else in the console

    QTest::newRow("plain file, console") << "" << "/etc/resolv.conf" << true << false;
    QTest::newRow("plain file, panel") << "" << "/etc/resolv.conf" << true << true;
    QTest::newRow("relative link, console") << "../run/resolv.conf" << "/run/resolv.conf" << true << false;
    // A link's target names a path of the printer's, inside the device root
    // here, never this machine's own file.
    QTest::newRow("absolute link, panel") << "/qv61-run/resolv.conf" << "/qv61-run/resolv.conf" << true << true;
    QTest::newRow("link to nowhere, console") << "../run/resolv.conf" << "/run/resolv.conf" << false << false;
}

// The static name server goes into the resolver file, and out again when
// the static address is switched off on either road; a linked file stays a
// link with its target rewritten. The wlan0 DHCP client of the join is ended
// first: its renewal would take the static address away.
void TestWifiConsole::staticAddressOnWifi()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, readable);
    QFETCH(bool, fromPanel);

    Joined j;
    QVERIFY(j.fx.isValid());
    const DeviceRootFixture &root = j.fx.root();
    const QString resolver = root.host("/etc/resolv.conf");
    const QByteArray interfaces = "nameserver 192.168.7.1 # wlan0\n";
    const QByteArray before = "# written by the interfaces\n" + interfaces + "search lan\n";
    QVERIFY(QFile::remove(resolver));
    if (!link.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(root.host(target)).path()));
        QVERIFY(QFile::link(link, resolver));
    }
    if (readable) {
        QVERIFY(writeBytes(root.host(target), before));
        QVERIFY(QFile::setPermissions(root.host(target), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    }
    QVERIFY(j.start());
    HostManager *host = j.host;
    const QString pid = QString::fromLatin1(fileBytes(root.host("/var/run/udhcpc.wlan0.pid")).trimmed());

    const ConsoleClient::Reply on = j.browser->post(
        QStringLiteral("/setStaticIp"),
        json({{"StaticIP", "192.168.7.77"}, {"Netmask", "255.255.255.0"}, {"Gateway", "192.168.7.1"},
              {"DnsServer", "9.9.9.9"}}));
    QCOMPARE(ConsoleClient::errorCode(on), 200);
    const QStringList ifconfig = {"ifconfig", "wlan0", "192.168.7.77", "netmask", "255.255.255.0"};
    QTRY_VERIFY_WITH_TIMEOUT(root.runnerCommands().contains(ifconfig), 30000);
    const QList<QStringList> run = root.runnerCommands();
    const int ended = run.indexOf(QStringList{"kill", pid});
    QVERIFY2(ended >= 0 && ended < run.indexOf(ifconfig), qPrintable(pid));
    QVERIFY(!QFile::exists(root.host("/sim/air/state/address")));
    if (!link.isEmpty())
        QCOMPARE(QFileInfo(resolver).symLinkTarget(),
                 QDir::cleanPath(QFileInfo(resolver).absoluteDir().absoluteFilePath(link)));
    if (readable) {
        QCOMPARE(fileBytes(root.host(target)), before + "nameserver 9.9.9.9\n");
        QCOMPARE(int(QFile::permissions(root.host(target)) & 0x7077),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    } else {
        QVERIFY(!QFileInfo::exists(root.host(target)));
    }

    if (fromPanel) {
        host->bnt_netWork();
        QString why;
        for (const char *button : {"m_btnStaticIp", "m_btn_disable", "m_sureYes"})
            QVERIFY2(PanelView::press(host->wifiView(), QString::fromLatin1(button), &why), qPrintable(why));
    } else {
        const ConsoleClient::Reply off = j.browser->post(QStringLiteral("/enableStaticIP"), R"({"value":"off"})");
        QCOMPARE(ConsoleClient::errorCode(off), 200);
    }
    QTRY_COMPARE_WITH_TIMEOUT(PickSettingsConf().getStaticEnable(), QStringLiteral("off"), 30000);
    if (readable)
        QCOMPARE(fileBytes(root.host(target)), interfaces);
    else
        QVERIFY(!QFileInfo::exists(root.host(target)));
    if (!link.isEmpty())
        QVERIFY(QFileInfo(resolver).isSymLink());
    // The address is asked for by DHCP again.
    QTRY_VERIFY_WITH_TIMEOUT(root.runnerCommands().contains(QStringList{"/opt/bin/start_wifi_ip"}), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(root.host("/sim/air/state/address")), QByteArray("192.168.7.20"), 30000);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWifiConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wificonsole.moc"
