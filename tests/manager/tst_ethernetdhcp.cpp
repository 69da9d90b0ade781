// The Ethernet link coming up while the controller runs: the hot-plug monitor
// reports it and the home page's worker runs the DHCP client (its stand-in).
// Runs inside a private user and network namespace entered before any thread
// starts, with a veth pair whose one end is named eth0, so nothing reaches
// this machine's own network.
#include "HostFixture.h"
#include "PrivateNetwork.h"

#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"

#include <QSignalSpy>
#include <QtTest>


namespace {

bool dhcpRan(const HostFixture &fx)
{
    return fx.root().recordedCommands().contains(QStringList{"udhcpc", "-i", "eth0"});
}

}  // namespace

class TestEthernetDhcp : public QObject
{
    Q_OBJECT
private slots:
    void linkUpRunsDhcpThroughHomePage();
};

void TestEthernetDhcp::linkUpRunsDhcpThroughHomePage()
{
    if (!PrivateNetwork::refusal().isEmpty())
        QSKIP(qPrintable(PrivateNetwork::refusal()));
    QVERIFY(PrivateNetwork::ip({"link", "add", "eth0", "type", "veth", "peer", "name", "peer0"}));

    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    QSignalSpy connected(&host->homePage(), &HomePage::sig_homePageConnectedEth0);
    QSignalSpy updateCheck(host, &HostManager::sig_preUpdateCheck);
    QVERIFY(!dhcpRan(fx));

    // Both ends up: eth0 gets its carrier.
    QVERIFY(PrivateNetwork::ip({"link", "set", "peer0", "up"}));
    QVERIFY(PrivateNetwork::ip({"link", "set", "eth0", "up"}));
    QTRY_VERIFY_WITH_TIMEOUT(dhcpRan(fx), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 30000);
    // The first network connection of the run asks once for an update.
    QTRY_COMPARE_WITH_TIMEOUT(updateCheck.size(), 1, 10000);

    // The link going down stops the client.
    QVERIFY(PrivateNetwork::ip({"link", "set", "peer0", "down"}));
    QTRY_VERIFY_WITH_TIMEOUT(fx.root().recordedCommands().contains(QStringList{"killall", "udhcpc"}), 30000);
    QCOMPARE(updateCheck.size(), 1);
}

QV61_PRIVATE_NETWORK_TEST_MAIN(TestEthernetDhcp, QApplication)

#include "tst_ethernetdhcp.moc"
