// The device-tool stand-ins of a device root as the tests and the web
// console's checks read them: every call one whole line in sim/commands.log,
// however many run at once, and the network tool telling what the simulated
// networks hold, in the five fields the about page takes apart.
#include "DeviceRootFixture.h"
#include "WifiAir.h"
#include "device/CommandRunner.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kRunsAtOnce = 50;

bool writeHostFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The network tool's answer as the about page reads it: netmask, gateway
// and DNS, or nothing when the answer is not five fields.
QStringList aboutPageValues(const QByteArray &output)
{
    const QStringList fields = QString::fromUtf8(output).split(QLatin1Char(','));
    if (fields.size() != 5)
        return {};
    return {fields[1].mid(5).trimmed(), fields[3].mid(8).trimmed(), fields[4].mid(4).trimmed()};
}

struct ToolRun {
    QByteArray output;
    int exitCode = -1;
};

ToolRun runNetworkTool(const DeviceRootFixture &fx)
{
    QProcess p;
    p.start(fx.host(QStringLiteral("/opt/bin/getInternetMessage")), QStringList());
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.readAllStandardOutput(), p.exitCode()};
}

}  // namespace

class TestStandIns : public QObject
{
    Q_OBJECT
private slots:
    void recordsStayWhole_data();
    void recordsStayWhole();
    void networkTool_data();
    void networkTool();
    void networkToolTestHooks();
};

void TestStandIns::recordsStayWhole_data()
{
    QTest::addColumn<QString>("tool");   // device path of the stand-in in the root
    QTest::newRow("generic tool") << "/sim/bin/mount";
    QTest::newRow("Wi-Fi air tool") << "/sim/bin/wpa_cli";
    QTest::newRow("key script") << "/opt/bin/shell_key.sh";
    QTest::newRow("network tool") << "/opt/bin/getInternetMessage";
}

// Many calls at once, each with long arguments, an empty one and text a
// format would take apart: every record comes back whole, one line each.
void TestStandIns::recordsStayWhole()
{
    QFETCH(QString, tool);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString name = tool.section(QLatin1Char('/'), -1);
    // With an exit code left for it, the key script ends after its record
    // and makes no key pair.
    fx.setToolOutput(name, QByteArray(), 0);
    QVERIFY(QFile::remove(fx.host(QStringLiteral("/sim/out/") + name)));

    // Each record as one text, so a torn one shows as it was read.
    const auto text = [](const QStringList &record) { return record.join(QLatin1String(" | ")); };
    QStringList expected;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int k = 0; k < kRunsAtOnce; ++k) {
        const QStringList args = {QStringLiteral("run-%1").arg(k), QString(300, QLatin1Char(char('a' + k % 26))),
                                  QString(), QStringLiteral("two words"), QStringLiteral("100% \\t %s"),
                                  QString(200, QLatin1Char('z'))};
        expected << text(QStringList{name} + args);
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(fx.host(tool), args);
    }
    for (auto &p : runs)
        QVERIFY(p->waitForFinished(60000));

    QStringList recorded;
    for (const QStringList &record : fx.recordedCommands())
        recorded << text(record);
    recorded.sort();
    expected.sort();
    QCOMPARE(recorded, expected);
}

void TestStandIns::networkTool_data()
{
    QTest::addColumn<QString>("wifiJoin");      // the network's address on the air, joined with start_wifi; "" none
    QTest::addColumn<QString>("outcome");       // the air's answer to the join
    QTest::addColumn<bool>("leaseEnded");       // udhcpc killed after the join
    QTest::addColumn<bool>("cable");            // Ethernet carrier
    QTest::addColumn<QByteArray>("ethAddress"); // sim/eth0-address; "-" as laid by init
    QTest::addColumn<QStringList>("shown");     // address, then netmask, gateway, DNS as the about page reads them

    const QStringList none = {"", "", "", ""};
    QTest::newRow("no link") << "" << "joins" << false << false << QByteArray("-") << none;
    QTest::newRow("Wi-Fi joined") << "10.20.30.40" << "joins" << false << false << QByteArray("-")
                                  << QStringList{"10.20.30.40", "255.255.255.0", "10.20.30.1", "10.20.30.1"};
    QTest::newRow("Wi-Fi associated without an address")
        << "10.20.30.40" << "no-address" << false << false << QByteArray("-") << none;
    QTest::newRow("Wi-Fi lease ended") << "10.20.30.40" << "joins" << true << false << QByteArray("-") << none;
    QTest::newRow("Ethernet plugged") << "" << "joins" << false << true << QByteArray("-")
                                      << QStringList{"192.168.8.20", "255.255.255.0", "192.168.8.1", "192.168.8.1"};
    QTest::newRow("Ethernet leasing another address")
        << "" << "joins" << false << true << QByteArray("198.51.100.7\n")
        << QStringList{"198.51.100.7", "255.255.255.0", "198.51.100.1", "198.51.100.1"};
    QTest::newRow("Ethernet without a lease") << "" << "joins" << false << true << QByteArray() << none;
    QTest::newRow("both links: the wired one") << "10.20.30.40" << "joins" << false << true << QByteArray("-")
                                               << QStringList{"192.168.8.20", "255.255.255.0", "192.168.8.1",
                                                              "192.168.8.1"};
    QTest::newRow("Wi-Fi joined, cable out") << "10.20.30.40" << "joins" << false << false
                                             << QByteArray("198.51.100.7\n")
                                             << QStringList{"10.20.30.40", "255.255.255.0", "10.20.30.1",
                                                            "10.20.30.1"};
}

void TestStandIns::networkTool()
{
    QFETCH(QString, wifiJoin);
    QFETCH(QString, outcome);
    QFETCH(bool, leaseEnded);
    QFETCH(bool, cable);
    QFETCH(QByteArray, ethAddress);
    QFETCH(QStringList, shown);

    DeviceRootFixture fx({}, QStringLiteral("0.01"));
    QVERIFY(fx.isValid());
    if (!wifiJoin.isEmpty()) {
        WifiAir air(fx.root());
        WifiAir::Network lab;
        lab.name = QStringLiteral("Lab");
        lab.password = QStringLiteral("secret-pw1");
        lab.address = wifiJoin;
        QVERIFY(air.add(lab));
        QVERIFY(air.setOutcome(outcome));
        QVERIFY(SomeTools::writeWifiConfFile(lab.name, lab.password, lab.security));
        const CommandRunner::Result r = CommandRunner::run(QStringLiteral("/opt/bin/start_wifi"), {}, 60000);
        QVERIFY(r.started && !r.timedOut);
        if (leaseEnded)
            QVERIFY(CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("udhcpc")}, 30000).started);
    }
    QVERIFY(writeHostFile(fx.host(QStringLiteral("/sys/class/net/eth0/carrier")), cable ? "1\n" : "0\n"));
    if (ethAddress != "-")
        QVERIFY(writeHostFile(fx.host(QStringLiteral("/sim/eth0-address")), ethAddress));

    const ToolRun run = runNetworkTool(fx);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.endsWith('\n') && run.output.count('\n') == 1, run.output.constData());
    QCOMPARE(run.output.split(',').value(0), "inet addr:" + shown[0].toUtf8());
    QCOMPARE(aboutPageValues(run.output), shown.mid(1));
}

// What a test leaves for the tool is printed instead of the networks' state,
// and its exit code is the tool's.
void TestStandIns::networkToolTestHooks()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(writeHostFile(fx.host(QStringLiteral("/sys/class/net/eth0/carrier")), "1\n"));
    const QByteArray left = "inet addr:192.0.2.2,Mask:255.255.0.0,Bcast:x,Gateway:192.0.2.1,DNS:192.0.2.53\n";
    fx.setToolOutput(QStringLiteral("getInternetMessage"), left, 3);
    ToolRun run = runNetworkTool(fx);
    QCOMPARE(run.output, left);
    QCOMPARE(run.exitCode, 3);

    QVERIFY(QFile::remove(fx.host(QStringLiteral("/sim/out/getInternetMessage"))));
    run = runNetworkTool(fx);
    QCOMPARE(aboutPageValues(run.output), (QStringList{"255.255.255.0", "192.168.8.1", "192.168.8.1"}));
    QCOMPARE(run.exitCode, 3);
}

QTEST_GUILESS_MAIN(TestStandIns)
#include "tst_standins.moc"
