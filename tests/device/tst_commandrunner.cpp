// Under a device root, device tools only ever reach the stand-ins inside the
// root, and file tools work on the root's files.
#include "DeviceRootFixture.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "main/ProgramStart.h"

#include <QFile>
#include <QtTest>

class TestCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void deviceToolsReachOnlyStandIns_data();
    void deviceToolsReachOnlyStandIns();
    void corePatternGoesToStandIn();
    void fileToolPathsLandInsideRoot();
    void pipelineRunsFileTools();
    void unknownToolRefused();
    void noRootRefusesDeviceTools();
    void pathMapping_data();
    void pathMapping();
};

void TestCommandRunner::deviceToolsReachOnlyStandIns_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("reboot") << "reboot" << QStringList{};
    QTest::newRow("killall") << "killall" << QStringList{"-9", "Tolvan-ii"};
    QTest::newRow("mount") << "mount" << QStringList{"/dev/sda1", "/tmp/mnt/usb"};
    QTest::newRow("umount") << "umount" << QStringList{"-l", "/tmp/mnt/usb"};
    QTest::newRow("ifconfig") << "ifconfig" << QStringList{"wlan0", "up"};
    QTest::newRow("absolute path") << "/sbin/reboot" << QStringList{};
    QTest::newRow("opt/bin script") << "/opt/bin/start_wifi" << QStringList{"a b"};
}

void TestCommandRunner::deviceToolsReachOnlyStandIns()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString base = program.section('/', -1);
    const CommandRunner::Resolved r = CommandRunner::resolve(program, args);
    QVERIFY2(r.program.startsWith(fx.root() + "/"), qPrintable(r.program));
    const CommandRunner::Result res = CommandRunner::run(program, args, 10000);
    QVERIFY(res.ok());
    const QList<QStringList> rec = fx.recordedCommands();
    QCOMPARE(rec.size(), 1);
    QCOMPARE(rec.first().first(), base);
    QCOMPARE(rec.first().mid(1), args);
}

void TestCommandRunner::corePatternGoesToStandIn()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(ProgramStart::setUpCoreDumps());
    const QList<QStringList> rec = fx.recordedCommands();
    QCOMPARE(rec.size(), 1);
    QCOMPARE(rec.first(), (QStringList{"tee", "/proc/sys/kernel/core_pattern"}));
    QFile f(fx.host("/proc/sys/kernel/core_pattern"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("/tmp/mnt/dev/mmcblk0p3/logFiles/core\n"));
}

void TestCommandRunner::fileToolPathsLandInsideRoot()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile src(fx.host("/opt/var/probe.txt"));
    QVERIFY(src.open(QIODevice::WriteOnly));
    src.write("probe");
    src.close();
    QVERIFY(CommandRunner::run("mkdir", {"-p", "/opt/var/copied"}).ok());
    QVERIFY(CommandRunner::run("cp", {"/opt/var/probe.txt", "/opt/var/copied/"}).ok());
    QVERIFY(QFile::exists(fx.host("/opt/var/copied/probe.txt")));
    const CommandRunner::Result sum = CommandRunner::run("md5sum", {"/opt/var/copied/probe.txt"});
    QVERIFY(sum.ok());
    QVERIFY(sum.output.contains("/opt/var/copied/probe.txt") || sum.output.contains(fx.root().toUtf8()));
    QVERIFY(CommandRunner::run("rm", {"-rf", "/opt/var/copied"}).ok());
    QVERIFY(!QFile::exists(fx.host("/opt/var/copied")));
    QVERIFY(fx.recordedCommands().isEmpty());  // file tools are not stand-ins
}

void TestCommandRunner::pipelineRunsFileTools()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile src(fx.host("/opt/var/a.txt"));
    QVERIFY(src.open(QIODevice::WriteOnly));
    src.write("one\ntwo\n");
    src.close();
    QVERIFY(CommandRunner::run("tar", {"-cf", "/opt/var/a.tar", "-C", "/opt/var", "a.txt"}).ok());
    QVERIFY(CommandRunner::run("xz", {"-k", "/opt/var/a.tar"}).ok());
    QVERIFY(CommandRunner::run("mkdir", {"-p", "/opt/var/out"}).ok());
    const CommandRunner::Result r = CommandRunner::runPipeline(
        {{"xzcat", "/opt/var/a.tar.xz"}, {"tar", "-xf", "-", "-C", "/opt/var/out"}}, 20000);
    QVERIFY(r.ok());
    QFile out(fx.host("/opt/var/out/a.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("one\ntwo\n"));
}

void TestCommandRunner::unknownToolRefused()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile::remove(fx.host("/sim/bin/reboot"));
    const CommandRunner::Result r = CommandRunner::run("reboot", {});
    QVERIFY(!r.started);
    QVERIFY(CommandRunner::resolve("reboot", {}).program.isEmpty());
    QVERIFY(!CommandRunner::run("some-unknown-tool", {}).started);
}

void TestCommandRunner::noRootRefusesDeviceTools()
{
    const QByteArray old = qgetenv("QV61_ROOT");
    qunsetenv("QV61_ROOT");
    DeviceRoot::reload();
    QVERIFY(!DeviceRoot::isActive());
    for (const char *tool : {"reboot", "killall", "mount", "umount", "ifconfig", "route", "udhcpc",
                                "wpa_supplicant", "iwlist", "amixer", "mplayer", "tee", "/sbin/reboot"}) {
        QVERIFY2(CommandRunner::resolve(tool, {"x"}).program.isEmpty(), qPrintable(tool));
        QVERIFY2(!CommandRunner::run(tool, {"x"}).started, qPrintable(tool));
    }
    if (!old.isNull())
        qputenv("QV61_ROOT", old);
    DeviceRoot::reload();
}

void TestCommandRunner::pathMapping_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/opt/var/settings.conf" << "/opt/var/settings.conf";
    QTest::newRow("via project") << "/opt/project/../var/settings.conf" << "/opt/var/settings.conf";
    QTest::newRow("escape") << "/../../etc/passwd" << "/etc/passwd";
    QTest::newRow("dot") << "/opt/./var//settings.conf" << "/opt/var/settings.conf";
}

void TestCommandRunner::pathMapping()
{
    QFETCH(QString, device);
    QFETCH(QString, expected);
    DeviceRootFixture fx;
    QCOMPARE(DeviceRoot::path(device), fx.root() + expected);
    QCOMPARE(DeviceRoot::path(DeviceRoot::path(device)), fx.root() + expected);
    QCOMPARE(DeviceRoot::toDevicePath(DeviceRoot::path(device)), expected);
}

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
