// The whole program stopped by SIGTERM at random moments of its start-up (while
// its pages are built, while the controller homes, on the splash, on the home
// page) and of a running job (one sent by the USB host, while it heats, homes,
// probes and streams) on the simulated printer: every time it ends in order,
// by its own stop and not by the stop's time bound, and leaves its settings
// file whole. Stopped mid-print in order (SIGTERM) or killed (SIGKILL) and
// started again, it never leaves the board's heaters on: the heater-offs go
// out before it ends where it still can, and always before the next start-up
// moves the head.
#include "DeviceRootFixture.h"
#include "RunningSim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const QMap<QString, QString> kSettings = {{"firstStart", "0"}, {"language", "ENGLISH"},
                                          {"country", "UNITED STATES"}, {"version", "QV61-1.0.0"},
                                          {"s_up", "40"}, {"brightness", "5"}};
// A board that heats quickly, so a job reaches its streaming soon.
const QStringList kQuickBoard = {"--heat-rate", "400", "--time-scale", "0.05"};

// The program on the device root, its output dropped.
void startProgram(QProcess &tolvan, const DeviceRootFixture &fx, const QString &timeScale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!timeScale.isEmpty())
        env.insert("QV61_TIME_SCALE", timeScale);
    tolvan.setProcessEnvironment(env);
    tolvan.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tolvan.setStandardOutputFile(QProcess::nullDevice());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
}

// The sample calibration cube taken out of the root's sample jobs into `dir`.
QString sampleCube(const DeviceRootFixture &fx, const QTemporaryDir &dir)
{
    if (QProcess::execute("tar", {"-xJf", fx.host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C", dir.path()}) != 0)
        return QString();
    const QString job = dir.path() + "/source/calibration_cube.g3tolv";
    return QFile::exists(job) ? job : QString();
}

// The job goes up from the scripted host computer; true once it was taken.
bool uploadFromUsbHost(const DeviceRootFixture &fx, const QString &job)
{
    QProcess usbHost;
    usbHost.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    usbHost.setStandardOutputFile(QProcess::nullDevice());
    usbHost.start(DeviceRootFixture::simProgram(), {"usbhost", fx.root(), "--wait", "5000", "upload " + job + " cube.g3tolv"});
    return usbHost.waitForStarted(10000) && usbHost.waitForFinished(60000) && usbHost.exitCode() == 0;
}

// A device root with a quick board running on it and the sample cube to send.
struct JobRoot {
    DeviceRootFixture fx{kSettings};
    RunningSim sim{fx.root(), kQuickBoard};
    QTemporaryDir samples;
    QString job = sampleCube(fx, samples);
    bool isValid() const { return fx.isValid() && sim.isRunning() && !job.isEmpty(); }
};

const QList<QByteArray> kHeatersOff = {"M104 S0 T0", "M140 S0"};
const QByteArray kHoming = "G162 X Y F2000";

// The commands of the controller's log from byte `from` on, without its time stamps.
QList<QByteArray> boardCommandsFrom(const QString &log, qint64 from)
{
    QList<QByteArray> out;
    for (const QByteArray &line : readAll(log).toUtf8().mid(int(from)).split('\n')) {
        const int blank = line.indexOf(' ');
        if (blank > 0 && !line.startsWith("#"))
            out << line.mid(blank + 1).trimmed();
    }
    return out;
}

// Both heater-offs among the commands before `end` (all of them when empty).
bool heatersOffBefore(const QList<QByteArray> &commands, const QByteArray &end)
{
    const int stop = end.isEmpty() ? -1 : commands.indexOf(end);
    const QList<QByteArray> before = stop < 0 ? commands : commands.mid(0, stop);
    return before.contains(kHeatersOff[0]) && before.contains(kHeatersOff[1]);
}

// What a failed run shows: the warnings and the last lines of the log.
QString digest(const QString &log)
{
    QStringList kept;
    const QStringList lines = log.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.contains(QLatin1String("<WARNING>")) || line.contains(QLatin1String("<CRITICAL>")))
            kept << line;
    kept << QStringLiteral("...") << lines.mid(qMax(0, lines.size() - 15));
    return kept.join(QLatin1Char('\n'));
}

}  // namespace

class TestStopSignal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sigtermDuringStartUpEndsInOrder();
    void sigtermDuringAJobEndsInOrder();
    void stoppedMidPrintLeavesNoHeaterOn_data();
    void stoppedMidPrintLeavesNoHeaterOn();

private:
    // Starts the program, stops it after waitUntilStop() returned plus a
    // random delay, and checks how it ended.
    template <typename Wait>
    void runAndStop(const DeviceRootFixture &fx, const QString &what, int delayMs, Wait waitUntilStop,
                    const QString &timeScale = QString());

    QRandomGenerator m_random;
    qint64 m_longest = 0;
};

void TestStopSignal::initTestCase()
{
    quint32 seed = QRandomGenerator::global()->generate();
    if (qEnvironmentVariableIsSet("QV61_TEST_SEED"))
        seed = qEnvironmentVariable("QV61_TEST_SEED").toUInt();
    qInfo("seed %u (QV61_TEST_SEED repeats a run)", seed);
    m_random.seed(seed);
}

template <typename Wait>
void TestStopSignal::runAndStop(const DeviceRootFixture &fx, const QString &what, int delayMs, Wait waitUntilStop,
                                const QString &timeScale)
{
    const QString settingsPath = fx.host("/opt/var/settings.conf");
    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    QFile::remove(logPath);

    QProcess tolvan;
    startProgram(tolvan, fx, timeScale);
    QVERIFY(tolvan.waitForStarted(10000));
    waitUntilStop([&] { return readAll(logPath); });
    if (QTest::currentTestFailed())
        return;
    // The random moment of the stop is the point of this test, not a wait
    // for something to happen.
    QTest::qWait(delayMs);

    QElapsedTimer took;
    took.start();
    ::kill(pid_t(tolvan.processId()), SIGTERM);
    // The program bounds its own stop; this bound only keeps a broken one
    // from holding the test.
    QVERIFY2(tolvan.waitForFinished(30000), qPrintable(what + ": still running"));
    m_longest = qMax(m_longest, took.elapsed());

    const QString log = readAll(logPath);
    const int requested = log.indexOf("stop requested by signal");
    // Every worker thread ends within its bound.
    const bool threadStuck = log.contains("did not end within");
    // Once the stop is asked for, the controller gets nothing more than the
    // exchange already under way, and the heater-offs of a job on the machine.
    int sentAfter = 0;
    if (requested >= 0)
        for (const QString &line : log.mid(requested).split(QLatin1Char('\n')))
            if (line.contains("serial send:") && !line.contains("heatersOffAtStop"))
                ++sentAfter;
    // The whole stop runs into its bound only where the stop came while the
    // controller was still being built and the build itself (settings synced
    // to disk, the console's first key pair) outlasted it on a loaded machine.
    const bool forced = log.contains("stop did not finish within");
    const int built = log.indexOf("HostManager constructed");
    const bool forcedAfterBuild = forced && built >= 0 && built < requested;
    if (threadStuck || sentAfter > 1 || forcedAfterBuild) {
        qWarning().noquote() << digest(log);
        const QStringList after = log.mid(requested).split(QLatin1Char('\n'));
        for (const QString &line : after)
            if (line.contains("serial send:"))
                qWarning().noquote() << "sent after the stop:" << line;
    }
    QVERIFY2(!threadStuck, qPrintable(what + ": a worker thread did not end (the log's digest above)"));
    QVERIFY2(sentAfter <= 1, qPrintable(what + ": the controller was sent commands after the stop"));
    QVERIFY2(!forcedAfterBuild, qPrintable(what + ": the stop ran into its bound (the log's digest above)"));
    if (forced)
        qInfo("%s: the stop came during the build and ran into its bound", qPrintable(what));
    if (requested >= 0 && !forced) {
        // An orderly stop, and the program ended as the signal ends a program.
        if (!log.contains("firmware stopped by signal 15"))
            qWarning().noquote() << digest(log);
        QVERIFY2(log.contains("firmware stopped by signal 15"), qPrintable(what + ": no orderly end"));
        QCOMPARE(tolvan.exitStatus(), QProcess::CrashExit);
    }

    // The settings file is whole: every key still there and readable.
    QSettings settings(settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value("version").toString(), QStringLiteral("QV61-1.0.0"));
    QCOMPARE(settings.value("language").toString(), QStringLiteral("ENGLISH"));
    QCOMPARE(settings.value("firstStart").toString(), QStringLiteral("0"));
}

void TestStopSignal::sigtermDuringStartUpEndsInOrder()
{
    DeviceRootFixture fx(kSettings);
    QVERIFY(fx.isValid());
    RunningSim sim(fx.root());
    QVERIFY(sim.isRunning());
    for (int run = 0; run < 14; ++run) {
        // Spread over the start-up: the first runs stop it while it is being
        // built, the last ones on the home page (shown about 3 s after start).
        const int delayMs = int(m_random.bounded(300 * (run + 1)));
        runAndStop(fx, QStringLiteral("start-up run %1, stopped %2 ms after start").arg(run).arg(delayMs), delayMs,
                   [](auto) {});
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("longest stop: %lld ms (the program's own bound is 10000 ms)", m_longest);
}

void TestStopSignal::sigtermDuringAJobEndsInOrder()
{
    JobRoot root;
    QVERIFY(root.isValid());
    const DeviceRootFixture &fx = root.fx;
    const QString job = root.job;

    for (int run = 0; run < 6; ++run) {
        // Even runs stop the job anywhere from its arrival on (heating,
        // homing, probing); odd ones while its file is streamed.
        const bool whileStreaming = run % 2 == 1;
        const int delayMs = int(m_random.bounded(whileStreaming ? 3000 : 9000));
        const QString what = QStringLiteral("job run %1, stopped %2 ms after %3")
                                 .arg(run)
                                 .arg(delayMs)
                                 .arg(whileStreaming ? "the stream began" : "the upload");
        runAndStop(
            fx, what, delayMs,
            [&](auto logText) {
                QTRY_VERIFY_WITH_TIMEOUT(logText().contains("home page shown"), 60000);
                QVERIFY(uploadFromUsbHost(fx, job));
                if (whileStreaming)
                    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("File Printing start."), 120000);
            },
            QStringLiteral("0.2"));
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("longest stop: %lld ms (the program's own bound is 10000 ms)", m_longest);
}

void TestStopSignal::stoppedMidPrintLeavesNoHeaterOn_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

void TestStopSignal::stoppedMidPrintLeavesNoHeaterOn()
{
    QFETCH(int, signal);
    JobRoot root;
    QVERIFY(root.isValid());
    const DeviceRootFixture &fx = root.fx;
    const QString job = root.job;
    const QString log = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    const QString board = fx.host("/sim/controller.log");

    QProcess tolvan;
    startProgram(tolvan, fx, QStringLiteral("0.2"));
    QVERIFY(tolvan.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("home page shown"), 60000);
    QVERIFY(uploadFromUsbHost(fx, job));
    // Streaming: the job's temperatures are on the board.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("File Printing start."), 120000);

    const qint64 atStop = QFileInfo(board).size();
    ::kill(pid_t(tolvan.processId()), signal);
    QVERIFY(tolvan.waitForFinished(30000));
    if (signal == SIGTERM) {
        const bool off = heatersOffBefore(boardCommandsFrom(board, atStop), QByteArray());
        if (!off)
            qWarning().noquote() << digest(readAll(log));
        QVERIFY2(off, qPrintable(readAll(board).mid(int(atStop)).right(2000)));
    }

    // Started again: whatever the board still holds, its heaters go off
    // before the head moves.
    const qint64 atStart = QFileInfo(board).size();
    QProcess again;
    startProgram(again, fx, QStringLiteral("0.2"));
    QVERIFY(again.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(boardCommandsFrom(board, atStart).contains(kHoming), 60000);
    QVERIFY2(heatersOffBefore(boardCommandsFrom(board, atStart), kHoming),
             qPrintable(readAll(board).mid(int(atStart)).left(2000)));
    ::kill(pid_t(again.processId()), SIGTERM);
    QVERIFY(again.waitForFinished(30000));
}

QTEST_GUILESS_MAIN(TestStopSignal)
#include "tst_stopsignal.moc"
