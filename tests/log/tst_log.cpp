// The rotating log: line format, rotation scheme and many writers at once.
#include "Log/Log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// A default-constructed context carries no file, line or category, so what the tests read back
// depends only on type, message and time.
const QMessageLogContext kContext;

// A file that is missing or can't be opened reads as empty, which the thread test relies on to
// skip rotated files that don't exist.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves through a bare return. The file is closed on return, so its
// full size is on disk before a Log appends to it or rotates it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QStringList logFiles(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    return names;
}

}  // namespace

// Each test builds its own Log on a temporary folder, calls saveLog directly rather than through
// Qt's message handler, and then judges the files left on disk. Small limits force rotation after
// few lines. The live file has the plain name, and higher suffixes are older.
class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void lineFormat_data();
    void lineFormat();
    void rotateTwentyTimesKeepsTenFiles();
    void rotationBoundary_data();
    void rotationBoundary();
    void gapsInOldFilesStay();
    void eightThreadsNoTornLines();
    void unopenableFolderDropsMessages();
    void fullPartitionLeavesNoFragment();
};

void TestLog::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << int(QtDebugMsg) << "hello" << " <DEBUG> ";
    QTest::newRow("warning") << int(QtWarningMsg) << "setting set: a : b" << " <WARNING> ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "x" << " <CRITICAL> ";
    // Passing the type straight to saveLog only formats it; qFatal would end the test process.
    QTest::newRow("fatal") << int(QtFatalMsg) << "x" << " <FATAL> ";
    QTest::newRow("info is unknown") << int(QtInfoMsg) << "x" << " <UNKNOWN> ";
    QTest::newRow("out of range") << 17 << "x" << " <UNKNOWN> ";
    QTest::newRow("chinese ssid") << int(QtDebugMsg) << QString::fromUtf8("连接 无线网络 ✓") << " <DEBUG> ";
}

void TestLog::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, tag);
    QTemporaryDir dir;
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", 2048000, 9);
    QCOMPARE(log.saveLog(QtMsgType(type), kContext, message), 0);
    const QByteArray line = readAll(dir.path() + "/Tolvan.log");
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    const QString text = QString::fromUtf8(line);
    const QRegularExpression re("^(\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3})(.*)\\n$",
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QCOMPARE(m.captured(2), tag + message);
    // The log stamps its lines in UTC. Parsing gives a local time, so the spec is switched without
    // moving the digits; otherwise the difference would include the machine's zone offset. The 60
    // seconds allow for a slow run.
    const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyy.MM.dd hh:mm:ss.zzz");
    QDateTime utc = stamp;
    utc.setTimeSpec(Qt::UTC);
    QVERIFY(qAbs(utc.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestLog::rotateTwentyTimesKeepsTenFiles()
{
    QTemporaryDir dir;
    const int limit = 4000;
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", limit, 9);
    const QString msg = QString(100, 'm');
    // Each line is about 130 bytes: 31 lines fill one file, so 700 lines rotate 20+ times.
    for (int i = 0; i < 700; ++i)
        QCOMPARE(log.saveLog(QtDebugMsg, kContext, msg + QString::number(i)), 0);
    QStringList expected = {"Tolvan.log"};
    for (int i = 1; i <= 9; ++i)
        expected << QString("Tolvan.log.%1").arg(i);
    expected.sort();
    QCOMPARE(logFiles(dir.path()), expected);
    // The newest lines are in the live file, the previous ones in .1.
    QVERIFY(readAll(dir.path() + "/Tolvan.log").contains(QString(msg + "699\n").toUtf8()));
    const QByteArray one = readAll(dir.path() + "/Tolvan.log.1");
    // The size is checked before a write, so the line that crosses the limit still goes in whole.
    // With lines of 136 bytes, 29 make 3944 and the 30th makes 4080, which is past 4000 by less
    // than one line.
    QVERIFY(one.size() >= limit && one.size() < limit + 200);
}

void TestLog::rotationBoundary_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("rotates");
    QTest::newRow("exactly the limit") << 2048000 << true;
    QTest::newRow("one byte below") << 2047999 << false;
}

void TestLog::rotationBoundary()
{
    QFETCH(int, existing);
    QFETCH(bool, rotates);
    QTemporaryDir dir;
    const QString live = dir.path() + "/Tolvan.log";
    writeFile(live, QByteArray(existing, 'x'));
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", 2048000, 9);
    QCOMPARE(log.saveLog(QtDebugMsg, kContext, "next"), 0);
    // The stamp has a fixed width, so a line formatted now is as long as the one saved a moment
    // ago. For "next" that is 23 + 9 + 4 + 1 = 37 bytes, so the file one byte below the limit
    // grows to 2048036 without rotating.
    const int lineSize = Log::formatLine(QtDebugMsg, "next").size();
    if (rotates) {
        QCOMPARE(QFileInfo(dir.path() + "/Tolvan.log.1").size(), qint64(existing));
        QCOMPARE(QFileInfo(live).size(), qint64(lineSize));
    } else {
        QVERIFY(!QFile::exists(dir.path() + "/Tolvan.log.1"));
        QCOMPARE(QFileInfo(live).size(), qint64(existing + lineSize));
    }
}

void TestLog::gapsInOldFilesStay()
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/Tolvan.log";
    writeFile(base, "live");
    writeFile(base + ".1", "one");
    writeFile(base + ".3", "three");
    // The limit equals the 4 bytes of "live", so the first save rotates. Every old file moves up
    // by one, .3 to .4 and .1 to .2, and the missing .2 leaves its gap at .3 instead of being
    // closed up.
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", 4, 9);
    QCOMPARE(log.saveLog(QtDebugMsg, kContext, "new"), 0);
    QCOMPARE(readAll(base + ".1"), QByteArray("live"));
    QCOMPARE(readAll(base + ".2"), QByteArray("one"));
    QVERIFY(!QFile::exists(base + ".3"));
    QCOMPARE(readAll(base + ".4"), QByteArray("three"));
    QVERIFY(readAll(base).endsWith("new\n"));
}

void TestLog::eightThreadsNoTornLines()
{
    QTemporaryDir dir;
    // The 24000 lines come to about 2.2 MB while ten files hold about 2 MB, so the oldest lines
    // are lost. One thread's 3000 lines take about 275 kB, more than a single file, so its last
    // line survives even if it ran first.
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", 200000, 9);
    const int perThread = 3000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < perThread; ++i)
                log.saveLog(QtDebugMsg, kContext,
                            QString("thread %1 line %2 ").arg(t).arg(i) + QString(40, QChar('a' + t)));
        });
    for (std::thread &th : threads)
        th.join();

    // Read every file oldest first; each line must be whole, and every
    // thread's lines must appear in order with none missing after the first kept.
    QStringList order;
    for (int i = 9; i >= 1; --i)
        order << QString("%1/Tolvan.log.%2").arg(dir.path()).arg(i);
    order << dir.path() + "/Tolvan.log";
    const QRegularExpression re("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} <DEBUG> thread (\\d) line (\\d+) ([a-h]{40})$");
    // -1 marks a thread with no line seen yet. Its first kept line may have any number, as earlier
    // ones may have rotated away; after 1500, say, only 1501 passes.
    QVector<int> last(8, -1);
    int lines = 0;
    for (const QString &path : order) {
        const QByteArray data = readAll(path);
        if (data.isEmpty())
            continue;
        QVERIFY(data.endsWith('\n'));
        for (const QByteArray &raw : data.split('\n')) {
            if (raw.isEmpty())
                continue;
            const QRegularExpressionMatch m = re.match(QString::fromUtf8(raw));
            QVERIFY2(m.hasMatch(), raw.constData());
            const int t = m.captured(1).toInt();
            const int i = m.captured(2).toInt();
            // The letter must match the thread number, 'c' for thread 2, so a line pieced together
            // from two writers fails even when its shape is right.
            QCOMPARE(m.captured(3), QString(40, QChar('a' + t)));
            if (last[t] >= 0)
                QCOMPARE(i, last[t] + 1);
            last[t] = i;
            ++lines;
        }
    }
    for (int t = 0; t < 8; ++t)
        QCOMPARE(last[t], perThread - 1);
    QVERIFY(lines > 0);
}

// The folder is never created, so opening fails. Each save must report a negative result, the
// second as well as the first, and must not create the folder and file by itself.
void TestLog::unopenableFolderDropsMessages()
{
    QTemporaryDir dir;
    Log log(QFile::encodeName(dir.path() + "/missing"), "Tolvan.log", 100, 9);
    QVERIFY(log.openLog() < 0);
    QVERIFY(log.saveLog(QtDebugMsg, kContext, "lost") < 0);
    QVERIFY(log.saveLog(QtDebugMsg, kContext, "lost again") < 0);
    QVERIFY(!QFile::exists(dir.path() + "/missing/Tolvan.log"));
}

// A partition that fills up takes only the front of a line. A file-size limit
// makes the kernel do just that: the write stops at the limit and returns less.
void TestLog::fullPartitionLeavesNoFragment()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Tolvan.log";
    Log log(QFile::encodeName(dir.path()), "Tolvan.log", 1 << 20, 9);
    QCOMPARE(log.saveLog(QtDebugMsg, kContext, "first"), 0);
    const qint64 before = QFileInfo(path).size();

    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ kills the process. Ignored, it lets a write beyond the limit fail with an
    // error that the log can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = old;
    // The first line takes 38 bytes, so the limit is 48 and only 10 bytes of the next line fit.
    // Lowering just the soft limit lets the old value be restored without privileges.
    tight.rlim_cur = rlim_t(before + 10);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const int full = log.saveLog(QtDebugMsg, kContext, QString(200, QLatin1Char('x')));
    // Limit and handler are restored before the result is compared, because a failing QCOMPARE
    // returns at once and would leave the limit on the whole process.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(full, -ENOSPC);
    // The 10 bytes that did fit must be cut off again, or the next message would be glued to them.
    QCOMPARE(QFileInfo(path).size(), before);
    QCOMPARE(log.saveLog(QtDebugMsg, kContext, "after"), 0);
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 3);   // two lines and the empty rest after the last line feed
    QVERIFY(lines[0].endsWith(" <DEBUG> first"));
    QVERIFY2(lines[1].endsWith(" <DEBUG> after") && !lines[1].contains('x'), lines[1].constData());
}

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
