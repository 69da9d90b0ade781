// The Ethernet link coming up while the controller runs: the hot-plug monitor
// reports it and the home page's worker runs the DHCP client (its stand-in).
// Runs inside a private user and network namespace entered before any thread
// starts, with a veth pair whose one end is named eth0, so nothing reaches
// this machine's own network.
#include "HostFixture.h"

#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

QString g_namespaceRefused;

bool writeProc(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

void enterPrivateNetwork()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) < 0) {
        g_namespaceRefused = QStringLiteral("no private network namespace here: %1").arg(strerror(errno));
        return;
    }
    writeProc("/proc/self/setgroups", "deny");
    if (!writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
        || !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
        g_namespaceRefused = QStringLiteral("cannot map the user into the namespace: %1").arg(strerror(errno));
}

// iproute2 inside the private namespace.
bool ip(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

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
    if (!g_namespaceRefused.isEmpty())
        QSKIP(qPrintable(g_namespaceRefused));
    QVERIFY(ip({"link", "add", "eth0", "type", "veth", "peer", "name", "peer0"}));

    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 20000);
    QSignalSpy connected(&host->homePage(), &HomePage::sig_homePageConnectedEth0);
    QSignalSpy updateCheck(host, &HostManager::sig_preUpdateCheck);
    QVERIFY(!dhcpRan(fx));

    // Both ends up: eth0 gets its carrier.
    QVERIFY(ip({"link", "set", "peer0", "up"}));
    QVERIFY(ip({"link", "set", "eth0", "up"}));
    QTRY_VERIFY_WITH_TIMEOUT(dhcpRan(fx), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 30000);
    // The first network connection of the run asks once for an update.
    QTRY_COMPARE_WITH_TIMEOUT(updateCheck.size(), 1, 10000);

    // The link going down stops the client.
    QVERIFY(ip({"link", "set", "peer0", "down"}));
    QTRY_VERIFY_WITH_TIMEOUT(fx.root().recordedCommands().contains(QStringList{"killall", "udhcpc"}), 30000);
    QCOMPARE(updateCheck.size(), 1);
}

int main(int argc, char *argv[])
{
    // Only a process with a single thread may change its user namespace.
    enterPrivateNetwork();
    QApplication app(argc, argv);
    TestEthernetDhcp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ethernetdhcp.moc"
