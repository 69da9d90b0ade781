// The program itself, started against a fresh simulated printer, and run
// from start to stop there.
#include "DeviceRootFixture.h"
#include "RunningSim.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The commands the board received, in order, without their time stamps.
QStringList boardCommands(const QString &log)
{
    QStringList out;
    for (const QString &line : readAll(log).split(QLatin1Char('\n'))) {
        const int blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0 && !line.startsWith(QLatin1Char('#')))
            out << line.mid(blank + 1).trimmed();
    }
    return out;
}

// The last command of the board that starts with one of `prefixes`.
QString lastCommand(const QStringList &commands, const QStringList &prefixes)
{
    for (int i = commands.size() - 1; i >= 0; --i)
        for (const QString &prefix : prefixes)
            if (commands.at(i).startsWith(prefix + QLatin1Char(' ')))
                return commands.at(i);
    return QString();
}

// Every remaining length the program read from the spool's tag, in order.
QList<int> remainingLengths(const QString &log)
{
    QList<int> out;
    QRegularExpressionMatchIterator it = QRegularExpression(" remain_length =\\s+(\\d+)").globalMatch(log);
    while (it.hasNext())
        out << it.next().captured(1).toInt();
    return out;
}

}  // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void startsOnSimulatedPrinter_data();
    void startsOnSimulatedPrinter();
    void refusesWithoutDeviceRoot();
    void printsAJobOffATaggedSpoolAndStopsInOrder();
};

void TestProgramStart::startsOnSimulatedPrinter_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("storedCountry");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("showCloud");
    QTest::addColumn<QString>("justUsePolar");
    QTest::newRow("no country yet") << "" << "UNITED STATES" << "1" << "on" << "on";
    QTest::newRow("germany") << "GERMANY" << "GERMANY" << "2" << "on" << "off";
    QTest::newRow("china") << "CHINA" << "CHINA" << "1" << "off" << "off";
    QTest::newRow("new zealand") << "NEW ZEALAND" << "NEW ZEALAND" << "2" << "on" << "on";
    QTest::newRow("unknown name stays") << "ATLANTIS" << "ATLANTIS" << "1" << "on" << "off";
}

void TestProgramStart::startsOnSimulatedPrinter()
{
    QFETCH(QString, country);
    QFETCH(QString, storedCountry);
    QFETCH(QString, region);
    QFETCH(QString, showCloud);
    QFETCH(QString, justUsePolar);

    const bool hostSettingsBefore = QFile::exists("/opt/var/settings.conf");
    const bool hostLogBefore = QFile::exists("/tmp/mnt/dev/mmcblk0p3/logFiles");

    QMap<QString, QString> seed;
    if (!country.isEmpty())
        seed.insert("country", country);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());

    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tolvan.setProcessEnvironment(env);
    QTemporaryDir caller;
    tolvan.setWorkingDirectory(caller.path());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForStarted(10000));

    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath), 20000);
    auto logText = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Start firmware: "), 20000);
    // It works in the root's data partition, as the launcher starts it on the
    // device, so a core file of a crash stays inside the root.
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(tolvan.processId())).symLinkTarget(),
             fx.host("/tmp/mnt/dev/mmcblk0p3"));
    tolvan.terminate();
    if (!tolvan.waitForFinished(5000)) {
        tolvan.kill();
        tolvan.waitForFinished(5000);
    }

    // Every line in the log's format.
    const QRegularExpression line("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} <(DEBUG|WARNING|CRITICAL|FATAL|UNKNOWN)> ");
    const QStringList lines = logText().split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (const QString &l : lines)
        QVERIFY2(line.match(l).hasMatch(), qPrintable(l));

    // Country, region and the cloud switches written at start; the file is private.
    const QString settingsPath = fx.host("/opt/var/settings.conf");
    QSettings settings(settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.value("country").toString(), storedCountry);
    QCOMPARE(settings.value("region").toString(), region);
    QCOMPARE(settings.value("showCloud").toString(), showCloud);
    QCOMPARE(settings.value("justUsePolar").toString(), justUsePolar);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // The core pattern went to the stand-in, inside the root.
    bool teeRecorded = false;
    for (const QStringList &cmd : fx.recordedCommands())
        teeRecorded |= cmd == QStringList{"tee", "/proc/sys/kernel/core_pattern"};
    QVERIFY(teeRecorded);

    // Nothing of the device's own file system appeared on this machine.
    QCOMPARE(QFile::exists("/opt/var/settings.conf"), hostSettingsBefore);
    QCOMPARE(QFile::exists("/tmp/mnt/dev/mmcblk0p3/logFiles"), hostLogBefore);
}

// A build that is not for the printer runs only against a device root.
void TestProgramStart::refusesWithoutDeviceRoot()
{
    QTemporaryDir caller;
    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QV61_ROOT");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tolvan.setProcessEnvironment(env);
    tolvan.setWorkingDirectory(caller.path());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForFinished(30000));
    QCOMPARE(tolvan.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tolvan.exitCode(), 255);
    const QByteArray err = tolvan.readAllStandardError();
    QVERIFY2(err.contains("not for the printer") && err.contains("QV61_ROOT"), err.constData());
    QVERIFY(QDir(caller.path()).isEmpty());
}

// The program from start to stop on the simulated printer, as it runs on the
// board: the home page, the spool's tag read, a job sent by the USB host
// streamed to its end and finished with the heaters off, the filament it took
// written back to the tag (and read back), and an orderly end on SIGTERM.
void TestProgramStart::printsAJobOffATaggedSpoolAndStopsInOrder()
{
    DeviceRootFixture fx({{"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"},
                          {"version", "QV61-1.0.0"}, {"s_up", "40"}, {"brightness", "5"}});
    QVERIFY(fx.isValid());
    // A board that heats quickly, so the job reaches its streaming soon.
    RunningSim sim(fx.root(), {"--heat-rate", "400", "--time-scale", "0.05"});
    QVERIFY(sim.isRunning());
    const QString spool = fx.host("/sim/spool.mfd");
    QVERIFY(RunningSim::tool({"tag-write", spool, "--set", "remain_length=27500"}));
    QVERIFY(sim.placeTag(spool));
    QFile tagImage(sim.tagFile());
    QVERIFY(tagImage.open(QIODevice::ReadOnly));
    const QByteArray tagBefore = tagImage.readAll();
    tagImage.close();
    QTemporaryDir samples;
    QCOMPARE(QProcess::execute("tar", {"-xJf", fx.host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C", samples.path()}), 0);
    const QString job = samples.path() + "/source/calibration_cube.g3tolv";
    QVERIFY(QFile::exists(job));

    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QV61_TIME_SCALE", "0.2");
    tolvan.setProcessEnvironment(env);
    tolvan.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tolvan.setStandardOutputFile(QProcess::nullDevice());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForStarted(10000));
    auto stopAtEnd = qScopeGuard([&] {
        if (tolvan.state() != QProcess::NotRunning) {
            tolvan.kill();
            tolvan.waitForFinished(10000);
        }
    });
    const QString log = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    const QString board = fx.host("/sim/controller.log");

    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("home page shown"), 120000);
    QTRY_COMPARE_WITH_TIMEOUT(remainingLengths(readAll(log)), QList<int>({27500}), 120000);

    QProcess usbHost;
    usbHost.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    usbHost.setStandardOutputFile(QProcess::nullDevice());
    usbHost.start(DeviceRootFixture::simProgram(), {"usbhost", fx.root(), "--wait", "5000", "upload " + job + " cube.g3tolv"});
    QVERIFY(usbHost.waitForFinished(120000));
    QCOMPARE(usbHost.exitCode(), 0);

    // Streamed to its end, then the finish: heaters off, head home.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("File Printing start."), 300000);
    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("stop call serialPrint"), 900000);
    QTRY_VERIFY_WITH_TIMEOUT(boardCommands(board).contains("G162 X Y F2500"), 120000);
    QVERIFY2(!readAll(log).contains("the job stopped before the end of its file"), qPrintable(readAll(log).right(3000)));
    const QStringList commands = boardCommands(board);
    QCOMPARE(lastCommand(commands, {"M104", "M109"}), QStringLiteral("M104 S0 T0"));
    QCOMPARE(lastCommand(commands, {"M140", "M190"}), QStringLiteral("M140 S0"));

    // The job's filament came off the spool's length on the tag, which the
    // program read back after its last write.
    QTRY_VERIFY_WITH_TIMEOUT(remainingLengths(readAll(log)).size() >= 2, 120000);
    const QList<int> lengths = remainingLengths(readAll(log));
    QVERIFY2(lengths.last() < 27500, qPrintable(QString::number(lengths.last())));
    QVERIFY(tagImage.open(QIODevice::ReadOnly));
    QVERIFY(tagImage.readAll() != tagBefore);
    QVERIFY(!readAll(log).contains("slot_writeResult : false"));

    ::kill(pid_t(tolvan.processId()), SIGTERM);
    QVERIFY(tolvan.waitForFinished(60000));
    QCOMPARE(tolvan.exitStatus(), QProcess::CrashExit);
    const QString text = readAll(log);
    QVERIFY2(text.contains("firmware stopped by signal 15"), qPrintable(text.right(3000)));
    QVERIFY(!text.contains("did not end within"));
    QVERIFY(!text.contains("stop did not finish within"));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
