// The program itself booting on the simulated printer: the device commands
// of a start-up, in order.
#include "DeviceRootFixture.h"
#include "RunningSim.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TestBoot : public QObject
{
    Q_OBJECT
private slots:
    void deviceCommandsOfStartUp_data();
    void deviceCommandsOfStartUp();
};

void TestBoot::deviceCommandsOfStartUp_data()
{
    QTest::addColumn<bool>("busyboxDiffers");
    QTest::newRow("busybox alike") << false;
    QTest::newRow("busybox differs") << true;
}

void TestBoot::deviceCommandsOfStartUp()
{
    QFETCH(bool, busyboxDiffers);
    DeviceRootFixture fx({{"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"},
                          {"version", "QV61-1.0.0"}, {"s_up", "40"}, {"brightness", "5"}});
    QVERIFY(fx.isValid());
    if (busyboxDiffers) {
        QFile old(fx.host("/bin/busybox"));
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("an older busybox\n");
    }
    RunningSim sim(fx.root());
    QVERIFY(sim.isRunning());

    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QV61_TIME_SCALE", "0.05");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tolvan.setProcessEnvironment(env);
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForStarted(10000));

    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    auto logText = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("home page shown"), 60000);
    // The Wi-Fi interface comes up when the saved-network monitor starts (20 s, scaled).
    auto hasIfconfig = [&] { return fx.recordedCommands().contains(QStringList{"ifconfig", "wlan0", "up"}); };
    QTRY_VERIFY_WITH_TIMEOUT(hasIfconfig(), 60000);
    QTest::qWait(500);
    tolvan.terminate();
    if (!tolvan.waitForFinished(10000)) {
        tolvan.kill();
        tolvan.waitForFinished(5000);
    }

    // Without a wifiUsed of "0" the saved network is looked for before the
    // home page (the interfaces, then a scan); the monitor brings wlan0 up on
    // its own thread meanwhile, so only the order within each is fixed.
    QList<QStringList> recorded = fx.recordedCommands();
    const QList<QStringList> monitorUp = {{"ifconfig", "wlan0", "up"}};
    QCOMPARE(recorded.count(monitorUp.first()), 1);
    recorded.removeAll(monitorUp.first());
    // The about page asks the network tool for netmask, gateway and DNS on
    // each refresh while a link has an address: how often depends on this
    // machine's own interfaces, not on the start-up.
    const QStringList aboutTool = {"getInternetMessage"};
    recorded.removeAll(aboutTool);
    const QList<QStringList> expected = {
        {"tee", "/proc/sys/kernel/core_pattern"},
        {"mplayer", "/tmp/mnt/dev/mmcblk0p3/soundFile/start.wav"},
        {"ifconfig"},
        {"iwlist", "wlan0", "scan"},
    };
    QCOMPARE(recorded, expected);

    // Everything the command runner started, file tools included: the busybox
    // copy comes only when the two differ.
    QList<QStringList> started = {
        {"tee", "/proc/sys/kernel/core_pattern"},
        {"mplayer", "/tmp/mnt/dev/mmcblk0p3/soundFile/start.wav"},
    };
    if (busyboxDiffers)
        started << QStringList{"cp", "/opt/project/busybox", "/bin/busybox"};
    started << QStringList{"ifconfig"} << QStringList{"/opt/bin/scanWifi.sh"};
    QList<QStringList> ran = fx.runnerCommands();
    QCOMPARE(ran.count(monitorUp.first()), 1);
    ran.removeAll(monitorUp.first());
    ran.removeAll(QStringList{"/opt/bin/getInternetMessage"});
    QCOMPARE(ran, started);

    // The program's busybox replaces the system's only when they differ.
    QFile ours(fx.host("/opt/project/busybox"));
    QFile system(fx.host("/bin/busybox"));
    QVERIFY(ours.open(QIODevice::ReadOnly) && system.open(QIODevice::ReadOnly));
    QCOMPARE(system.readAll(), ours.readAll());
    const QString log = logText();
    QCOMPARE(log.contains("Copy busybox success"), busyboxDiffers);
    QCOMPARE(log.contains("busybox is same :  true"), !busyboxDiffers);
    QVERIFY(!log.contains("QObject::connect"));
}

QTEST_GUILESS_MAIN(TestBoot)
#include "tst_boot.moc"
