// Under a device root, device tools only ever reach the stand-ins inside the
// root, and file tools work on the root's files.
#include "DeviceRootFixture.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "main/ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test does not run a slot ending in _data as a test: it fills a table, and the slot of the
    // same name then runs once for each row, here with a new fixture every time.
    void deviceToolsReachOnlyStandIns_data();
    void deviceToolsReachOnlyStandIns();
    void corePatternGoesToStandIn();
    void fileToolPathsLandInsideRoot();
    void pipelineRunsFileTools();
    void signingPipelineReadsTheChallengeAsInput_data();
    void signingPipelineReadsTheChallengeAsInput();
    void keyScriptMakesANewPair();
    void unknownToolRefused();
    void noRootRefusesDeviceTools();
    void pathMapping_data();
    void pathMapping();
    void pathRefusal_data();
    void pathRefusal();
    void fileToolArguments_data();
    void fileToolArguments();
    void fileToolsRunInRoot();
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
    // The single argument holds a space, so the row fails if the command line is ever joined and
    // split again: "a b" would then be recorded as two arguments.
    QTest::newRow("opt/bin script") << "/opt/bin/getIfconfig.sh" << QStringList{"a b"};
}

void TestCommandRunner::deviceToolsReachOnlyStandIns()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The record holds the bare tool name, so "/sbin/reboot" is looked for as "reboot"; a name
    // without a slash comes through unchanged.
    const QString base = program.section('/', -1);
    const CommandRunner::Resolved r = CommandRunner::resolve(program, args);
    // The added slash matters: with a root of /tmp/r, a program in /tmp/rx would otherwise pass as
    // being inside.
    QVERIFY2(r.program.startsWith(fx.root() + "/"), qPrintable(r.program));
    const CommandRunner::Result res = CommandRunner::run(program, args, 10000);
    QVERIFY(res.ok());
    const QList<QStringList> rec = fx.recordedCommands();
    // One record is expected although the command was handed over twice, because resolve() must
    // not start anything.
    QCOMPARE(rec.size(), 1);
    QCOMPARE(rec.first().first(), base);
    // Arguments are compared as the caller gave them: the mount row must show /dev/sda1, not a
    // host path below the root.
    QCOMPARE(rec.first().mid(1), args);
}

void TestCommandRunner::corePatternGoesToStandIn()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(ProgramStart::setUpCoreDumps());
    const QList<QStringList> rec = fx.recordedCommands();
    QCOMPARE(rec.size(), 1);
    // The record shows that tee was called with the device path; the file read below shows that
    // its input arrived, line end included.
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
    // Closing writes out QFile's buffer; cp is another process and could otherwise copy an empty
    // file.
    src.close();
    QVERIFY(CommandRunner::run("mkdir", {"-p", "/opt/var/copied"}).ok());
    QVERIFY(CommandRunner::run("cp", {"/opt/var/probe.txt", "/opt/var/copied/"}).ok());
    QVERIFY(QFile::exists(fx.host("/opt/var/copied/probe.txt")));
    const CommandRunner::Result sum = CommandRunner::run("md5sum", {"/opt/var/copied/probe.txt"});
    QVERIFY(sum.ok());
    // md5sum prints the name it was given, so both the device path and the mapped host path are
    // accepted.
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
    // With -C the archive stores the bare name a.txt, which is why unpacking gives out/a.txt and
    // not out/opt/var/a.txt.
    QVERIFY(CommandRunner::run("tar", {"-cf", "/opt/var/a.tar", "-C", "/opt/var", "a.txt"}).ok());
    QVERIFY(CommandRunner::run("xz", {"-k", "/opt/var/a.tar"}).ok());
    // tar does not create the folder named by -C, so it has to exist before the pipeline runs.
    QVERIFY(CommandRunner::run("mkdir", {"-p", "/opt/var/out"}).ok());
    // The first stage's output becomes the second stage's input, which tar reads because its
    // archive name is "-".
    const CommandRunner::Result r = CommandRunner::runPipeline(
        {{"xzcat", "/opt/var/a.tar.xz"}, {"tar", "-xf", "-", "-C", "/opt/var/out"}}, 20000);
    QVERIFY(r.ok());
    QFile out(fx.host("/opt/var/out/a.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("one\ntwo\n"));
}

void TestCommandRunner::signingPipelineReadsTheChallengeAsInput_data()
{
    QTest::addColumn<QByteArray>("challenge");
    QTest::newRow("plain") << QByteArray("AbC+/9876543210xyz==");
    // A shell would run reboot here and write to /opt/z. The test's exact list of recorded calls
    // would show a started reboot, and changed bytes would break the signature.
    QTest::newRow("shell characters") << QByteArray("$(reboot); `x` | y > /opt/z '\" *");
    // The outer spaces are part of the signed data, so trimming the challenge anywhere on its way
    // makes the verification fail.
    QTest::newRow("no line end, inner white space") << QByteArray(" two words\tand a tab ");
}

// The device's signing tool: its digest-and-sign step reads the challenge
// from standard input, its Base64 step encodes the signature; the challenge
// never becomes an argument, and the signature verifies with the public key.
void TestCommandRunner::signingPipelineReadsTheChallengeAsInput()
{
    QFETCH(QByteArray, challenge);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString openssl = QStringLiteral("/opt/lib/openssl/bin/openssl");
    const CommandRunner::Result r = CommandRunner::runPipeline(
        {{openssl, "dgst", "-sign", "/opt/sslKey/key.priv"}, {openssl, "base64"}}, 30000, challenge);
    QVERIFY2(r.ok(), r.errorOutput.constData());
    // The encoder breaks its output into lines: 256 bytes become 344 characters, more than one
    // line holds. trimmed() takes off the last line end, and fromBase64() skips those in between.
    const QByteArray signature = QByteArray::fromBase64(r.output.trimmed());
    QCOMPARE(signature.size(), 256);

    QTemporaryDir tmp;
    QFile sig(tmp.filePath("sig")), data(tmp.filePath("data"));
    QVERIFY(sig.open(QIODevice::WriteOnly) && data.open(QIODevice::WriteOnly));
    sig.write(signature);
    data.write(challenge);
    sig.close();
    data.close();
    QProcess verify;
    // This openssl is started directly, not through CommandRunner, so the check does not depend on
    // the code under test. Nothing maps its arguments, hence the host paths, and it must not show
    // up in the fixture's record.
    verify.start("openssl", {"dgst", "-sha256", "-verify", fx.host("/opt/sslKey/key.pub"), "-signature",
                             sig.fileName(), data.fileName()});
    QVERIFY(verify.waitForFinished(30000));
    // openssl ends with 0 only when the signature matches the data; a mismatch gives a nonzero
    // code.
    QCOMPARE(verify.exitCode(), 0);

    // Both stages run at once, so either may be recorded first.
    QList<QStringList> calls = fx.recordedCommands();
    // Lists compare element by element: both start with "openssl", then "base64" sorts before
    // "dgst", which fixes the expected order.
    std::sort(calls.begin(), calls.end());
    QCOMPARE(calls, (QList<QStringList>{{"openssl", "base64"}, {"openssl", "dgst", "-sign", "/opt/sslKey/key.priv"}}));
}

void TestCommandRunner::keyScriptMakesANewPair()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile pub(fx.host("/opt/sslKey/key.pub"));
    QVERIFY(pub.open(QIODevice::ReadOnly));
    const QByteArray before = pub.readAll();
    // open() fails on a QFile that is already open, so it is closed here to let the same object
    // read the new key below.
    pub.close();
    QVERIFY(before.startsWith("-----BEGIN PUBLIC KEY-----"));
    QVERIFY(CommandRunner::run("/opt/bin/shell_key.sh", {}, 60000).ok());
    QVERIFY(pub.open(QIODevice::ReadOnly));
    const QByteArray after = pub.readAll();
    QVERIFY(after.startsWith("-----BEGIN PUBLIC KEY-----"));
    QVERIFY(after != before);
    // Only the script itself is expected in the record, not the commands it uses to make the pair.
    QCOMPARE(fx.recordedCommands(), (QList<QStringList>{{"shell_key.sh"}}));
    // A path that climbs out of the root never reaches the signing tool.
    const CommandRunner::Result r = CommandRunner::run("/opt/lib/openssl/bin/openssl",
                                                       {"dgst", "-sign", "/opt/../../etc/ssl/private/x"}, 30000, "x");
    QVERIFY(!r.ok());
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
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the isNull() test at the end relies on this to restore the exact earlier state.
    const QByteArray old = qgetenv("QV61_ROOT");
    qunsetenv("QV61_ROOT");
    // The environment is changed first and then read again; the same order is kept when the old
    // value is restored.
    DeviceRoot::reload();
    QVERIFY(!DeviceRoot::isActive());
    // A workstation build without a root runs nothing at all: file tools
    // would work on this machine's own files.
    for (const char *tool : {"reboot", "killall", "mount", "umount", "ifconfig", "route", "udhcpc",
                                "wpa_supplicant", "iwlist", "amixer", "mplayer", "tee", "/sbin/reboot",
                                "cp", "rm", "mkdir", "tar", "/bin/cat"}) {
        // "x" is a plain name, which file tools accept under a root, so the refusal here comes
        // from the missing root and not from the argument.
        QVERIFY2(CommandRunner::resolve(tool, {"x"}).program.isEmpty(), qPrintable(tool));
        QVERIFY2(!CommandRunner::run(tool, {"x"}).started, qPrintable(tool));
    }
    QString why;
    QVERIFY(!DeviceRoot::mayStart(&why));
    QVERIFY(why.contains("QV61_ROOT"));
    // Nor does any device path reach this machine's own files: code that
    // runs before a test, benchmark or tool sets its root reads and writes
    // nothing.
    for (const char *device : {"/opt/var/settings.conf", "/tmp/mnt/dev/mmcblk0p3/model", "/sys/class/gpio/gpio117/value",
                               "/dev/ttyO2", "/opt/project/../var/settings.conf", "relative/settings.conf"}) {
        const QString host = DeviceRoot::path(QString::fromLatin1(device));
        QVERIFY2(DeviceRoot::isRefused(host), qPrintable(host));
        // The QString and the native byte forms must lead to the same refused path, or code using
        // one of them could still reach a real file.
        QCOMPARE(QString::fromLocal8Bit(DeviceRoot::nativePath(device)), host);
        QVERIFY2(!QFile(host).open(QIODevice::WriteOnly), qPrintable(host));
        // The parent folder is tried as well, since making it would already change this machine's
        // files.
        QVERIFY2(!QDir().mkpath(QFileInfo(host).absolutePath()), qPrintable(host));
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
    // Climbing above the top of a device path stays at the top, as on a real file system, so both
    // ".." vanish and /etc/passwd below the root remains.
    QTest::newRow("escape") << "/../../etc/passwd" << "/etc/passwd";
    QTest::newRow("dot") << "/opt/./var//settings.conf" << "/opt/var/settings.conf";
}

void TestCommandRunner::pathMapping()
{
    QFETCH(QString, device);
    QFETCH(QString, expected);
    DeviceRootFixture fx;
    QCOMPARE(DeviceRoot::path(device), fx.root() + expected);
    // Mapping must change nothing the second time, because callers may pass a path that is already
    // mapped; otherwise the root would be put in front twice.
    QCOMPARE(DeviceRoot::path(DeviceRoot::path(device)), fx.root() + expected);
    // The way back gives the cleaned device path, not the original spelling:
    // /opt/./var//settings.conf returns as /opt/var/settings.conf.
    QCOMPARE(DeviceRoot::toDevicePath(DeviceRoot::path(device)), expected);
}

// "ROOT" in a row stands for the fixture's root.
void TestCommandRunner::pathRefusal_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");   // empty: refused
    // Unlike a device path, a host path that already starts with the root is refused when it
    // climbs out, not held at the top.
    QTest::newRow("mapped, climbs out") << "ROOT/../../etc/passwd" << "";
    // Step by step: ROOT/opt, ROOT, its parent, x beside the root, the parent again, then etc
    // there. The end lies outside, so the path is refused.
    QTest::newRow("mapped, climbs out and back") << "ROOT/opt/../../x/../etc" << "";
    QTest::newRow("root's parent") << "ROOT/.." << "";
    QTest::newRow("relative") << "etc/passwd" << "";
    QTest::newRow("relative climb") << "../../etc/passwd" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("mapped, cleaned") << "ROOT/opt/./var//x/../settings.conf" << "ROOT/opt/var/settings.conf";
    QTest::newRow("mapped, up and down inside") << "ROOT/opt/../opt/var" << "ROOT/opt/var";
    QTest::newRow("root itself") << "ROOT" << "ROOT";
    QTest::newRow("root with slash") << "ROOT/" << "ROOT";
}

void TestCommandRunner::pathRefusal()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The root's folder is known only once the fixture exists, so the rows carry a placeholder
    // that is filled in here.
    given.replace("ROOT", fx.root());
    expected.replace("ROOT", fx.root());
    const QString mapped = DeviceRoot::path(given);
    if (expected.isEmpty()) {
        QVERIFY2(DeviceRoot::isRefused(mapped), qPrintable(mapped));
        // Even a refused path is a path below the root, so a caller that does not ask isRefused()
        // still gets nothing outside it.
        QVERIFY(mapped.startsWith(fx.root() + "/"));
        // Nothing can be made or written where a refused path leads.
        QVERIFY(!QDir().mkpath(mapped));
        QFile f(mapped);
        QVERIFY(!f.open(QIODevice::WriteOnly));
    } else {
        QCOMPARE(mapped, expected);
        QVERIFY(!DeviceRoot::isRefused(mapped));
    }
}

void TestCommandRunner::fileToolArguments_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");   // ROOT stands for the root; empty: refused
    QTest::newRow("absolute") << "cp" << QStringList{"/opt/a", "/opt/b"} << QStringList{"ROOT/opt/a", "ROOT/opt/b"};
    // The option letter stays and only the path attached to it is mapped; a lone "-" means
    // standard input and is left alone.
    QTest::newRow("attached short option") << "tar" << QStringList{"-xf", "-", "-C/opt/x"}
                                           << QStringList{"-xf", "-", "-CROOT/opt/x"};
    QTest::newRow("attached long option") << "tar" << QStringList{"--directory=/opt/x", "-xf", "/a.tar"}
                                          << QStringList{"--directory=ROOT/opt/x", "-xf", "ROOT/a.tar"};
    // "var" has no slash and is passed on as it is, for tar to look up in the folder given by -C.
    QTest::newRow("plain names stay") << "tar" << QStringList{"-cf", "/opt/a.tar", "-C", "/opt", "var", "-"}
                                      << QStringList{"-cf", "ROOT/opt/a.tar", "-C", "ROOT/opt", "var", "-"};
    QTest::newRow("mode stays") << "chmod" << QStringList{"755", "/opt/bin/x"} << QStringList{"755", "ROOT/opt/bin/x"};
    QTest::newRow("relative climb") << "cp" << QStringList{"a", "../../x"} << QStringList{};
    // A slash without a leading one marks a relative path, which is refused even though opt/var
    // would not climb out.
    QTest::newRow("relative path") << "rm" << QStringList{"-rf", "opt/var"} << QStringList{};
    QTest::newRow("dot") << "rm" << QStringList{"-rf", "."} << QStringList{};
    QTest::newRow("dot dot") << "cp" << QStringList{"/opt/a", ".."} << QStringList{};
    QTest::newRow("relative attached short") << "tar" << QStringList{"-xf", "-", "-C../x"} << QStringList{};
    QTest::newRow("relative attached long") << "tar" << QStringList{"--directory=../x", "-xf", "-"} << QStringList{};
    QTest::newRow("attached, not absolute") << "tar" << QStringList{"-xf", "-", "-Copt/x"} << QStringList{};
    QTest::newRow("mapped path climbing out") << "cp" << QStringList{"/opt/a", "ROOT/../x"} << QStringList{};
}

void TestCommandRunner::fileToolArguments()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The replacement works inside each string, so placeholders attached to an option, as in
    // -CROOT/opt/x, are filled in too.
    args.replaceInStrings("ROOT", fx.root());
    expected.replaceInStrings("ROOT", fx.root());
    const CommandRunner::Resolved r = CommandRunner::resolve(program, args);
    // An empty list can stand for a refusal because every accepted row expects at least one
    // argument.
    if (expected.isEmpty()) {
        QVERIFY2(r.program.isEmpty(), qPrintable(r.arguments.join(' ')));
        QVERIFY(!r.refusal.isEmpty());
        QVERIFY(!CommandRunner::run(program, args).started);
    } else {
        QVERIFY2(!r.program.isEmpty(), qPrintable(r.refusal));
        QCOMPARE(r.arguments, expected);
        QCOMPARE(r.workingDirectory, fx.root());
    }
}

// A relative name a file tool resolves itself lands inside the root, not in
// the caller's folder.
void TestCommandRunner::fileToolsRunInRoot()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QTemporaryDir caller;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(caller.path()));
    const bool made = CommandRunner::run("touch", {"made-here"}, 10000).ok();
    // The old folder is restored before the result is checked: a failing QVERIFY leaves the
    // function at once, and later tests would then start in a deleted folder.
    QDir::setCurrent(before);
    QVERIFY(made);
    QVERIFY(QFile::exists(fx.host("/made-here")));
    QVERIFY(!QFile::exists(caller.path() + "/made-here"));
}

// Gives the test a main() with a core application only, so it needs no display.
QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
