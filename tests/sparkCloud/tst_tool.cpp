// The pipe to a child process and the line reader on it.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/tool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/wait.h>

namespace {

// This test lets the shell run inside the device root; the simulated
// printer itself offers no shell stand-in.
bool allowShell(const DeviceRootFixture &fx)
{
    return QFile::link("/bin/sh", fx.host("/sim/bin/sh"));
}

}  // namespace

class TestTool : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void badTypes_data();
    void badTypes();
    void closeStatusAndForeignStream();
    void writeStreamAndOtherPipesClosed();
    void shellRefusedWithoutStandIn();
    void argumentListTakesNamesLiterally();
    void pipeChildRunsInRoot();
};

void TestTool::lines_data()
{
    QTest::addColumn<QByteArray>("cmd");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::newRow("no final line feed") << QByteArray("printf 'a\\nb'") << QList<QByteArray>{"a", "b"};
    QTest::newRow("2000-character line") << QByteArray("head -c 2000 /dev/zero | tr '\\0' x; echo")
                                         << QList<QByteArray>{QByteArray(1023, 'x'), QByteArray(977, 'x')};
    QTest::newRow("nothing") << QByteArray("true") << QList<QByteArray>{};
    QTest::newRow("unknown command") << QByteArray("no_such_command_qv61 2>/dev/null") << QList<QByteArray>{};
    QTest::newRow("empty lines kept") << QByteArray("printf '\\n\\nz\\n'") << QList<QByteArray>{"", "", "z"};
}

void TestTool::lines()
{
    QFETCH(QByteArray, cmd);
    QFETCH(QList<QByteArray>, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(allowShell(fx));
    QList<QByteArray> result{"stale"};
    QCOMPARE(Tool::myexec(cmd.constData(), result), expected.size());
    QCOMPARE(result, expected);
}

void TestTool::badTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("two characters") << QByteArray("rw");
    QTest::newRow("other letter") << QByteArray("x");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("r plus") << QByteArray("r+");
}

void TestTool::badTypes()
{
    QFETCH(QByteArray, type);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(allowShell(fx));
    errno = 0;
    QVERIFY(!vpopen("true", type.constData()));
    QCOMPARE(errno, EINVAL);
}

void TestTool::closeStatusAndForeignStream()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(allowShell(fx));
    FILE *s = vpopen("echo out; exit 3", "r");
    QVERIFY(s);
    char buf[16];
    QVERIFY(fgets(buf, sizeof buf, s));
    const int status = vpclose(s);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);

    FILE *foreign = tmpfile();
    QVERIFY(foreign);
    QCOMPARE(vpclose(foreign), -1);
    QVERIFY(fputs("still open", foreign) >= 0);   // not closed by vpclose
    QCOMPARE(fclose(foreign), 0);
}

void TestTool::writeStreamAndOtherPipesClosed()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(allowShell(fx));
    const QByteArray out = QFile::encodeName(fx.host("/tmp/written"));
    FILE *writer = vpopen(("cat > '" + out + "'").constData(), "w");
    QVERIFY(writer);
    // A second child runs while the first stream is open; it must not keep
    // the first pipe's write end, or closing the writer would wait on it.
    FILE *reader = vpopen("sleep 3; echo late", "r");
    QVERIFY(reader);
    QVERIFY(fputs("hello pipe\n", writer) >= 0);
    QElapsedTimer clock;
    clock.start();
    const int status = vpclose(writer);
    QVERIFY2(clock.elapsed() < 2500, "closing waited for the other child");
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(fileBytes(QFile::decodeName(out)), QByteArray("hello pipe\n"));
    QList<QByteArray> rest;
    char buf[64];
    while (fgets(buf, sizeof buf, reader))
        rest << QByteArray(buf);
    QCOMPARE(rest, QList<QByteArray>{"late\n"});
    QVERIFY(WIFEXITED(vpclose(reader)));
}

void TestTool::shellRefusedWithoutStandIn()
{
    // The simulated printer offers no shell: a command line is refused.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QList<QByteArray> result{"stale"};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("vpopen:.*"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^sparkCloud/tool myexec \\d+ open: "));
    QCOMPARE(Tool::myexec("reboot", result), -1);
    QVERIFY(result.isEmpty());
    QVERIFY(fx.recordedCommands().isEmpty());
}

void TestTool::argumentListTakesNamesLiterally()
{
    // Picture names come from outside; in the list form they stay names.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString pics = "/tmp/mnt/dev/mmcblk0p3/cameraPic";
    QVERIFY(JobFileFactory::write(fx.host(pics + "/$(touch pwned).jpg"), "x"));
    QVERIFY(JobFileFactory::write(fx.host(pics + "/b; reboot.jpg"), "x"));
    QList<QByteArray> result;
    QCOMPARE(Tool::myexec("ls", {"-1", pics}, result), 2);
    QCOMPARE(result, (QList<QByteArray>{"$(touch pwned).jpg", "b; reboot.jpg"}));
    QCOMPARE(Tool::myexec("cat", {pics + "/$(touch pwned).jpg"}, result), 1);
    QCOMPARE(result, QList<QByteArray>{"x"});
    QVERIFY(!QFile::exists(fx.host(pics + "/pwned")));
    QVERIFY(!QFile::exists("pwned"));
    QVERIFY(fx.recordedCommands().isEmpty());
    // Commands on a pipe are in the runner's log like every other command.
    QCOMPARE(fx.runnerCommands(), (QList<QStringList>{{"ls", "-1", pics}, {"cat", pics + "/$(touch pwned).jpg"}}));
}

// A pipe's child starts in the root like every file tool, not in the
// caller's folder.
void TestTool::pipeChildRunsInRoot()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QList<QByteArray> result;
    QCOMPARE(Tool::myexec("ls", {"-d", "sim"}, result), 1);
    QCOMPARE(result, QList<QByteArray>{"sim"});
    QVERIFY(!CommandRunner::resolve("ls", {"../.."}).refusal.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("vpopen:.*relative path"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^sparkCloud/tool myexec \\d+ open: "));
    QCOMPARE(Tool::myexec("ls", {"../.."}, result), -1);
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
