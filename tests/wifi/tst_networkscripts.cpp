// The device's network scripts, each run alone under a device root on the
// simulated air, as the panel program starts them.
#include "DeviceRootFixture.h"
#include "WifiAir.h"
#include "device/CommandRunner.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty, just like an empty one. Checks that a text is
// absent therefore hold for a missing file too.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the tool name exactly as it was recorded in first place; the arguments are not looked
// at.
bool recorded(const DeviceRootFixture &fx, const QString &tool)
{
    for (const QStringList &c : fx.recordedCommands())
        if (c.value(0) == tool)
            return true;
    return false;
}

// Quotes, a backslash, command substitutions in both shell forms and characters beyond ASCII: each
// would break a script that leaves a name unquoted or evaluates it. The bytes are UTF-8 and need
// fromUtf8. The "n" after \xbc is no hex digit, so the escape ends there without splitting the
// literal.
const char *const kHostileName = "My \"Net\" \\ $(reboot) `id` \xc3\xbcn\xc3\xaf";

}  // namespace

// Each test makes a device root, puts a simulated air into it and then runs the scripts by their
// device paths. Scripts, air and test meet in files under that root, so a fresh root per test
// keeps one join from leaking into the next.
class TestNetworkScripts : public QObject
{
    Q_OBJECT
private slots:
    void startWifi_data();
    void startWifi();
    void scanListsTheAir();
    void renewalAfterJoin();
    void downUpRestartsWifiClientOnlyWhenAssociated_data();
    void downUpRestartsWifiClientOnlyWhenAssociated();
};

void TestNetworkScripts::startWifi_data()
{
    QTest::addColumn<QString>("onAir");       // name of the network on the air ("" none)
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("airPassword");
    QTest::addColumn<QString>("joinName");
    QTest::addColumn<QString>("joinPassword");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("wlan0");
    // True just for the rows where name, password, air and interface all fit. Each of the other
    // rows spoils one of these, for example the last character of the password.
    QTest::addColumn<bool>("joined");

    const QString hostile = QString::fromUtf8(kHostileName);
    QTest::newRow("joins") << "Lab" << "wpa" << "secret-pw1" << "Lab" << "secret-pw1" << "joins" << true << true;
    QTest::newRow("open network, hostile name")
        << hostile << "open" << "" << hostile << "" << "joins" << true << true;
    QTest::newRow("wep key") << "Cafe" << "wep" << "ab1#9" << "Cafe" << "ab1#9" << "joins" << true << true;
    QTest::newRow("wrong password") << "Lab" << "wpa" << "secret-pw1" << "Lab" << "secret-pw2" << "joins" << true
                                    << false;
    QTest::newRow("no address") << "Lab" << "wpa" << "secret-pw1" << "Lab" << "secret-pw1" << "no-address" << true
                                << false;
    QTest::newRow("silent air") << "Lab" << "wpa" << "secret-pw1" << "Lab" << "secret-pw1" << "silent" << true
                                << false;
    QTest::newRow("network not on the air") << "" << "wpa" << "" << "Lab" << "secret-pw1" << "joins" << true << false;
    QTest::newRow("no wlan0") << "Lab" << "wpa" << "secret-pw1" << "Lab" << "secret-pw1" << "joins" << false << false;
}

void TestNetworkScripts::startWifi()
{
    QFETCH(QString, onAir);
    QFETCH(QString, security);
    QFETCH(QString, airPassword);
    QFETCH(QString, joinName);
    QFETCH(QString, joinPassword);
    QFETCH(QString, outcome);
    QFETCH(bool, wlan0);
    QFETCH(bool, joined);

    DeviceRootFixture fx({}, "0.01");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    // An empty name leaves the air empty, which is the "network not on the air" case.
    if (!onAir.isEmpty()) {
        WifiAir::Network n;
        n.name = onAir;
        n.security = security;
        n.password = airPassword;
        n.address = QStringLiteral("192.168.7.20");
        QVERIFY(air.add(n));
    }
    QVERIFY(air.setDelaySeconds(3));
    QVERIFY(air.setOutcome(outcome));
    QVERIFY(air.setWlan0(wlan0));
    // The script is started without arguments, so the name and password to join reach it through
    // this file, which must be written first. It takes the join password, which may differ from
    // the one on the air.
    QVERIFY(SomeTools::writeWifiConfFile(joinName, joinPassword, security));

    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("/opt/bin/start_wifi"), {}, 60000);
    // Not ok(), because a failed join is an expected result in half of the rows; the script just
    // has to start and come to an end by itself.
    QVERIFY(r.started && !r.timedOut);
    // The marker is left either way; the route text names the address only
    // after a join, and "fail" is the whole output of a failed one.
    QVERIFY(QFile::exists(fx.host("/opt/var/ipRoute")));
    const QByteArray route = fileBytes(fx.host("/opt/var/ip.route"));
    if (joined) {
        QVERIFY2(route.contains("src 192.168.7.20 "), route.constData());
        QCOMPARE(r.output, QByteArray());
        QCOMPARE(r.exitCode, 0);
    } else {
        QVERIFY2(!route.contains("src "), route.constData());
        QCOMPARE(r.output, QByteArray("fail"));
    }
    // The client that holds a lease stays to renew it, named by its pid file.
    QCOMPARE(QFile::exists(fx.host("/var/run/udhcpc.wlan0.pid")), joined);
    // Stopping the supplicant is the panel's business, and nothing in a
    // network name ever runs.
    QVERIFY(!recorded(fx, QStringLiteral("killall")));
    QVERIFY(!recorded(fx, QStringLiteral("reboot")));
}

void TestNetworkScripts::scanListsTheAir()
{
    DeviceRootFixture fx({}, "0.01");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    const QStringList names = {"Lab", QString::fromUtf8(kHostileName), "back\\slash", "Zeta 5G"};
    for (const QString &name : names) {
        WifiAir::Network n;
        n.name = name;
        QVERIFY(air.add(n));
    }
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("/opt/bin/scanWifi.sh"), {}, 30000);
    QVERIFY(r.ok());
    QStringList expected;
    // The name is expected raw between the quotes, so its own quotes and backslashes come out
    // unescaped and the networks keep the order in which they were added.
    for (const QString &name : names)
        expected << QStringLiteral("ESSID:\"%1\"").arg(name);
    // The line break at the end would give an empty last part, which is dropped before comparing.
    QCOMPARE(QString::fromUtf8(r.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY(!recorded(fx, QStringLiteral("reboot")));

    // An empty air lists nothing; without wlan0 there is nothing to list either.
    air.clear();
    QCOMPARE(CommandRunner::run(QStringLiteral("/opt/bin/scanWifi.sh"), {}, 30000).output, QByteArray());
    // A network without a name is refused. One with a name is added next, so the empty list that
    // follows comes from the missing wlan0 and not from an empty air.
    QVERIFY(!air.add(WifiAir::Network()));
    WifiAir::Network lab;
    lab.name = QStringLiteral("Lab");
    QVERIFY(air.add(lab));
    QVERIFY(air.setWlan0(false));
    QCOMPARE(CommandRunner::run(QStringLiteral("/opt/bin/scanWifi.sh"), {}, 30000).output, QByteArray());
}

void TestNetworkScripts::renewalAfterJoin()
{
    DeviceRootFixture fx({}, "0.01");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    WifiAir::Network n;
    n.name = QStringLiteral("Lab");
    n.password = QStringLiteral("secret-pw1");
    n.address = QStringLiteral("10.1.2.3");
    QVERIFY(air.add(n));
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    QVERIFY(CommandRunner::run(QStringLiteral("/opt/bin/start_wifi"), {}, 60000).ok());
    // The join has already written both files. They are removed so that finding them again proves
    // the renewal script wrote them itself.
    QFile::remove(fx.host("/opt/var/ip.route"));
    QFile::remove(fx.host("/opt/var/ipRoute"));

    // The panel ends the client, then asks for the address again.
    QVERIFY(CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("udhcpc")}).ok());
    QVERIFY(CommandRunner::run(QStringLiteral("/opt/bin/start_wifi_ip"), {}, 60000).ok());
    QVERIFY(QFile::exists(fx.host("/opt/var/ipRoute")));
    QVERIFY(fileBytes(fx.host("/opt/var/ip.route")).contains("src 10.1.2.3 "));

    // Once the supplicant is gone there is no address to renew.
    QVERIFY(CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("wpa_supplicant")}).ok());
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("/opt/bin/start_wifi_ip"), {}, 60000);
    QCOMPARE(r.output, QByteArray("fail"));
    // The renewal before this one left an address in the file, so a failed renewal must also clear
    // the old route text.
    QVERIFY(!fileBytes(fx.host("/opt/var/ip.route")).contains("src "));
}

void TestNetworkScripts::downUpRestartsWifiClientOnlyWhenAssociated_data()
{
    QTest::addColumn<bool>("associated");
    QTest::newRow("wlan0 associated") << true;
    QTest::newRow("wlan0 not associated") << false;
}

void TestNetworkScripts::downUpRestartsWifiClientOnlyWhenAssociated()
{
    QFETCH(bool, associated);
    DeviceRootFixture fx({}, "0.01");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    WifiAir::Network n;
    n.name = QStringLiteral("Lab");
    n.password = QStringLiteral("secret-pw1");
    QVERIFY(air.add(n));
    // Without this join there is no supplicant, and wlan0 stays unassociated for the second row.
    if (associated) {
        QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
        QVERIFY(CommandRunner::run(QStringLiteral("/opt/bin/start_wifi"), {}, 60000).ok());
    }
    // Ends the client in both rows, so one seen later must have been started by downUp. The
    // command has to succeed even when no join came before it.
    QVERIFY(CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("udhcpc")}).ok());
    // start_wifi has recorded commands of its own; with the log removed, just those of downUp are
    // left to search.
    QFile::remove(fx.host("/sim/commands.log"));
    QVERIFY(CommandRunner::run(QStringLiteral("/opt/bin/downUp"), {}, 60000).ok());
    // The whole argument list is compared, so a changed option, value or order counts as not
    // restarted. The pid file path is the one under the root.
    const bool restarted = fx.recordedCommands().contains(
        QStringList{"udhcpc", "-i", "wlan0", "-n", "-t", "5", "-T", "3", "-p", fx.host("/var/run/udhcpc.wlan0.pid")});
    QCOMPARE(restarted, associated);
    // The lease is back exactly when wlan0 was still associated.
    QCOMPARE(QFile::exists(fx.host("/sim/air/state/address")), associated);
}

// These tests build no page, so they run with a plain core application and need no display.
QTEST_GUILESS_MAIN(TestNetworkScripts)
#include "tst_networkscripts.moc"
