// The launcher on a device root: it starts a stand-in of the main program
// from the root's /opt/project and logs how it ended.
#include "DeviceRootFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/resource.h>

namespace {

// Also the working directory the started program is expected to have. The log lies below it, so
// removing this directory takes the log's place away as well.
const char *const kPartition = "/tmp/mnt/dev/mmcblk0p3";
const char *const kLog = "/tmp/mnt/dev/mmcblk0p3/softShutDownLogFiles/shutDown.log";

QString launcherProgram()
{
    // Without QV61_LAUNCHER the plain name is looked up on the PATH.
    return qEnvironmentVariable("QV61_LAUNCHER", QStringLiteral("launcher"));
}

// A file that cannot be opened reads as empty, so callers can poll for a log or report that does
// not exist yet.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Process ids whose parent is pid, with their state letter.
QMap<int, QChar> childrenOf(qint64 pid)
{
    // A child that has ended but is not reaped keeps its /proc entry and is listed here with state
    // Z. An empty map therefore means that nothing runs and nothing is left to reap.
    QMap<int, QChar> out;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool numeric = false;
        const int id = it.fileName().toInt(&numeric);
        if (!numeric)
            continue;
        const QByteArray stat = readFile(it.filePath() + QStringLiteral("/stat"));
        // The program name stands in parentheses and may itself contain spaces or a ")", so the
        // fields are counted from the last one. A process that has gone since the listing gives an
        // empty text and is skipped.
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // Skips ") ", so "12 (a b) S 77 1" leaves S, the state, as field 0 and 77, the parent, as
        // field 1.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            out.insert(id, QLatin1Char(fields[0].isEmpty() ? '?' : fields[0][0]));
    }
    return out;
}

// One launcher run against the fixture's root, with the stand-in in place.
class LauncherRun
{
public:
    // Keeps a reference, so the fixture must outlive the run; the tests declare it first.
    explicit LauncherRun(const DeviceRootFixture &fx) : m_fx(fx) {}
    ~LauncherRun() { stop(); }

    static bool installStandIn(const DeviceRootFixture &fx)
    {
        const QString target = fx.host(QStringLiteral("/opt/project/Tolvan-ii"));
        // QFile::copy does not overwrite, so an earlier copy has to go first. Without
        // QV61_LAUNCHER_STANDIN the source name is empty and the copy reports failure.
        QFile::remove(target);
        return QFile::copy(qEnvironmentVariable("QV61_LAUNCHER_STANDIN"), target)
            && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    bool start(const QString &end = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QV61_ROOT"), m_fx.root());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!end.isEmpty())
            env.insert(QStringLiteral("QV61_STANDIN_END"), end);
        m_process.setProcessEnvironment(env);
        m_process.start(launcherProgram(), QStringList());
        return m_process.waitForStarted(30000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Kills the launcher outright and waits for it to go, so it cannot write to the log during
        // a later run on the same root.
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

    // The log's lines of the launcher itself, without their time stamps.
    QStringList lines() const
    {
        QStringList out;
        for (const QByteArray &line : readFile(m_fx.host(QString::fromLatin1(kLog))).split('\n')) {
            // The marker with its two spaces is 9 characters long, so mid(at + 9) starts right at
            // the message: "... <DEBUG> monitor x" gives "monitor x".
            const int at = line.indexOf(" <DEBUG> ");
            if (at >= 0 && (line.contains("monitor ") || line.contains("mainwindow ")))
                out << QString::fromUtf8(line.mid(at + 9));
        }
        return out;
    }
    // Counts lines, not occurrences, and reads the log anew at each call, so it can be polled.
    int count(const QString &part) const
    {
        int n = 0;
        for (const QString &l : lines())
            n += l.contains(part) ? 1 : 0;
        return n;
    }

    QMap<QString, QString> report() const
    {
        QMap<QString, QString> out;
        for (const QByteArray &line : readFile(m_fx.host(QStringLiteral("/sim/standin.report"))).split('\n')) {
            const int eq = line.indexOf('=');
            // Splits at the first "=", so a path that contains another one stays whole. Lines
            // without a name before it are dropped.
            if (eq > 0)
                out.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return out;
    }

private:
    const DeviceRootFixture &m_fx;
    QProcess m_process;
};

// Sets the test process's soft core limit, and so the launcher's, while it lives.
class CoreLimit
{
public:
    explicit CoreLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_CORE, &m_old);
        struct rlimit l = m_old;
        // The hard limit is left as it was, so the destructor may raise the soft limit again
        // without privileges. A value above the hard limit makes setrlimit fail, and ok() tells.
        l.rlim_cur = soft;
        m_ok = setrlimit(RLIMIT_CORE, &l) == 0;
    }
    ~CoreLimit() { setrlimit(RLIMIT_CORE, &m_old); }
    bool ok() const { return m_ok; }

private:
    struct rlimit m_old;
    bool m_ok = false;
};

const QString kStartLine = QStringLiteral("monitor startFork  child start as pid:  \"%1\"");

}  // namespace

class TestLauncher : public QObject
{
    Q_OBJECT
private slots:
    void childEndIsLogged_data();
    void childEndIsLogged();
    void everyQuickEndIsReaped();
    void missingProgramLeavesOneLauncher();
    void missingPartitionStartsNothing();
    void refusesWithoutDeviceRoot();
    void logRotatesAtItsLimit();
    void coreLimit_data();
    void coreLimit();
};

void TestLauncher::childEndIsLogged_data()
{
    // status is the raw wait status: an exit code sits in the high byte, so exit 3 gives 3 * 256 =
    // 768, while a signal number sits in the low bits, so SIGTERM gives 15.
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("last");
    QTest::newRow("exit 3") << "exit 3" << 768 << "monitor sigchld_handler  child exited normally ";
    QTest::newRow("exit 0") << "exit 0" << 0 << "monitor sigchld_handler  child exited normally ";
    // SIGTERM leaves no core file behind on this machine.
    QTest::newRow("SIGTERM") << "signal 15" << 15
                             << "monitor sigchld_handler  child terminated due to receipt of signal :  \"15\"";
}

void TestLauncher::childEndIsLogged()
{
    QFETCH(QString, end);
    QFETCH(int, status);
    QFETCH(QString, last);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(LauncherRun::installStandIn(fx));
    LauncherRun run(fx);
    QVERIFY(run.start(end));
    // The expected last line is awaited first, so the lines before it are in the log when they are
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(run.lines().contains(last), 60000);

    const QStringList lines = run.lines();
    // Six window lines, one for the child's start, one with its pid and status, and one for how it
    // ended.
    QCOMPARE(lines.size(), 9);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(lines[i], QStringLiteral("mainwindow MainWindow  add new"));
    const QRegularExpression start(QStringLiteral("^monitor startFork  child start as pid:  \"(\\d+)\"$"));
    const QRegularExpressionMatch m = start.match(lines[6]);
    QVERIFY2(m.hasMatch(), qPrintable(lines[6]));
    const QString pid = m.captured(1);
    // %1 stands in the pattern twice and arg(pid) fills both: the logged child and the pid that
    // the wait returned must be the one that was started.
    QCOMPARE(lines[7], QStringLiteral("monitor sigchld_handler   child pid:  \"%1\"  , status =  \"%2\"  , retv =  \"%1\"")
                           .arg(pid).arg(status));
    QCOMPARE(lines[8], last);

    // The launcher stays, alone: no second child, nothing left to reap.
    QCOMPARE(run.process().state(), QProcess::Running);
    QVERIFY(childrenOf(run.pid()).isEmpty());
    QCOMPARE(run.count(QStringLiteral(" child start as pid: ")), 1);

    const QMap<QString, QString> report = run.report();
    QCOMPARE(report.value("cwd"), fx.host(QString::fromLatin1(kPartition)));
    QCOMPARE(report.value("argc"), QStringLiteral("1"));
    // The program gets its bare name as argv[0], not the path it was started from.
    QCOMPARE(report.value("argv0"), QStringLiteral("Tolvan-ii"));
    // The lines before the log was open went to standard error only.
    const QByteArray err = run.process().readAllStandardError();
    QVERIFY2(err.contains("main main  add new") && err.contains("open a log"), err.constData());
    QVERIFY(!readFile(fx.host(QString::fromLatin1(kLog))).contains("open a log"));
}

// A child that ends before the handler could be in place is still reaped and
// logged, run after run.
void TestLauncher::everyQuickEndIsReaped()
{
    // One root serves all 50 runs, so the log grows and run i must bring the count to i + 1. Each
    // launcher is killed at the end of its turn, before the next one starts.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(LauncherRun::installStandIn(fx));
    for (int i = 0; i < 50; ++i) {
        LauncherRun run(fx);
        QVERIFY(run.start());
        const int ends = i + 1;
        QTRY_VERIFY2_WITH_TIMEOUT(run.count(QStringLiteral(" child exited normally ")) == ends,
                                  qPrintable(QStringLiteral("run %1").arg(i)), 60000);
        // As many pid lines as ends: no child is logged twice or without its end.
        QCOMPARE(run.count(QStringLiteral("  child pid: ")), ends);
        QVERIFY2(childrenOf(run.pid()).isEmpty(), qPrintable(QStringLiteral("run %1").arg(i)));
    }
}

// A failed exec is reported by the launcher itself; the failed child ends
// and is reaped like any other, and no second launcher stays behind.
void TestLauncher::missingProgramLeavesOneLauncher()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile::remove(fx.host("/opt/project/Tolvan-ii"));
    LauncherRun run(fx);
    QVERIFY(run.start());
    QTRY_VERIFY_WITH_TIMEOUT(run.count(QStringLiteral(" child exited normally ")) == 1, 60000);
    const QStringList lines = run.lines();
    // The nine lines of a normal run and one more for the failed exec.
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines[6].startsWith(QStringLiteral("monitor startFork  child start as pid: ")));
    QCOMPARE(lines[7], QStringLiteral("monitor startFork  execl failed:  %1").arg(QString::fromLocal8Bit(strerror(ENOENT))));
    // 32512 is 127 * 256: the failed child exits with code 127, the shell's usual code for a
    // command not found.
    QVERIFY2(lines[8].contains(QStringLiteral(" , status =  \"32512\" ")), qPrintable(lines[8]));
    QCOMPARE(lines[9], QStringLiteral("monitor sigchld_handler  child exited normally "));
    QCOMPARE(run.process().state(), QProcess::Running);
    QVERIFY(childrenOf(run.pid()).isEmpty());
}

void TestLauncher::missingPartitionStartsNothing()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(LauncherRun::installStandIn(fx));
    QVERIFY(QDir(fx.host(QString::fromLatin1(kPartition))).removeRecursively());
    LauncherRun run(fx);
    QVERIFY(run.start());
    QVERIFY(run.process().waitForFinished(60000));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    // An exit status keeps 8 bits, so -1 shows as 255.
    QCOMPARE(run.process().exitCode(), 255);
    QVERIFY(!QFile::exists(fx.host("/sim/standin.report")));
    const QByteArray err = run.process().readAllStandardError();
    QVERIFY2(err.contains("open log failed: ") && err.contains("main main   open log error: "), err.constData());
    // The launcher must not create the missing directory itself.
    QVERIFY(!QFile::exists(fx.host(QString::fromLatin1(kPartition))));
}

// A build that is not for the printer never starts the machine's own
// /opt/project/Tolvan-ii.
void TestLauncher::refusesWithoutDeviceRoot()
{
    QTemporaryDir caller;
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own environment may carry the variable, and the launcher would inherit it.
    env.remove(QStringLiteral("QV61_ROOT"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    launcher.setProcessEnvironment(env);
    // An empty directory of its own, so a file written relative to the working directory is found
    // by the last check.
    launcher.setWorkingDirectory(caller.path());
    launcher.start(launcherProgram(), QStringList());
    QVERIFY(launcher.waitForFinished(60000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 255);
    const QByteArray err = launcher.readAllStandardError();
    QVERIFY2(err.contains("not for the printer") && err.contains("QV61_ROOT"), err.constData());
    // The refusal has to come before the log is opened.
    QVERIFY(!err.contains("open a log"));
    QVERIFY(QDir(caller.path()).isEmpty());
}

// A log that has reached its limit is rotated before the launcher's first
// line: six old files stay, the oldest goes.
void TestLauncher::logRotatesAtItsLimit()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(LauncherRun::installStandIn(fx));
    const QString log = fx.host(QString::fromLatin1(kLog));
    const QByteArray oldLine = "2020.01.02 03:04:05.006 <DEBUG> monitor sigchld_handler  child exited normally \n";
    QByteArray full;
    // oldLine is 80 bytes long, so the loop stops after 1280 lines at exactly 102400 bytes: the
    // limit is reached but not passed.
    while (full.size() < 102400)
        full += oldLine;
    // Each old file holds its own number, so its content tells where it has moved.
    for (int n = 1; n <= 6; ++n) {
        QFile f(log + QStringLiteral(".%1").arg(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(n) + "\n");
    }
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(full);
    }
    LauncherRun run(fx);
    QVERIFY(run.start());
    // The old log holds the awaited text 1280 times, so a count of 1 is possible only after those
    // lines have left the current log.
    QTRY_VERIFY_WITH_TIMEOUT(run.count(QStringLiteral(" child exited normally ")) == 1, 60000);

    QVERIFY(!QFile::exists(log + ".7"));
    QCOMPARE(readFile(log + ".1"), full);
    // Each file moves up by one: .2 now holds 1 and .6 holds 5, while the content 6 is gone.
    for (int n = 2; n <= 6; ++n)
        QCOMPARE(readFile(log + QStringLiteral(".%1").arg(n)), QByteArray::number(n - 1) + "\n");
    const QRegularExpression format(
        QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} <(DEBUG|WARNING|CRITICAL|FATAL|UNKNOWN)> "));
    const QList<QByteArray> lines = readFile(log).split('\n');
    // The final newline gives one empty entry after the split, so at least nine real lines are
    // required. The loop below leaves that entry out.
    QVERIFY(lines.size() > 9);
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(format.match(QString::fromUtf8(lines[i])).hasMatch(), lines[i].constData());
}

void TestLauncher::coreLimit_data()
{
    QTest::addColumn<qulonglong>("soft");
    QTest::addColumn<QString>("childSoft");
    QTest::newRow("zero is raised") << qulonglong(0) << "unlimited";
    QTest::newRow("a chosen limit stays") << qulonglong(1024) << "1024";
}

void TestLauncher::coreLimit()
{
    QFETCH(qulonglong, soft);
    QFETCH(QString, childSoft);
    struct rlimit mine;
    QCOMPARE(getrlimit(RLIMIT_CORE, &mine), 0);
    // An unprivileged process cannot raise its soft limit above the hard one, so "unlimited"
    // cannot be reached with a lower hard limit.
    if (mine.rlim_max != RLIM_INFINITY)
        QSKIP("the hard core limit of this machine is not unlimited");
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(LauncherRun::installStandIn(fx));
    LauncherRun run(fx);
    {
        // A child inherits its limits when it is created, so the changed limit has to last just
        // until start() returns. The run is declared outside the block and goes on after the
        // test's own limit is restored.
        CoreLimit limit{rlim_t(soft)};
        QVERIFY(limit.ok());
        QVERIFY(run.start());
    }
    QTRY_VERIFY_WITH_TIMEOUT(run.count(QStringLiteral(" child exited normally ")) == 1, 60000);
    QCOMPARE(run.report().value("core"), childSoft);
    QCOMPARE(run.report().value("corehard"), QStringLiteral("unlimited"));
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
