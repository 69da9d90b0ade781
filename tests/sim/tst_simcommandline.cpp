// qv61-sim's command line: help for the whole program and for each
// subcommand, and an option where a folder or file belongs (or one a
// subcommand does not know) refused before anything is made.
#include "DeviceRootFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A single test driven by its table: a row is one run of the program in an empty folder of its
// own, judged by exit code, text and the files left.
class TestSimCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
};

void TestSimCommandLine::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    // 2 stands for a refused command line. 1, in the platform row, means that the words were
    // accepted and the work itself failed.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("said");      // on stdout after exit 0, on stderr otherwise
    QTest::addColumn<QStringList>("made");     // what the working folder holds afterwards

    // The empty list expected after help and after refusals: neither may leave a file or folder.
    const QStringList nothing;
    // Only a piece of the output is looked for, so the help can grow without breaking the row.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("qv61-sim wifi DIR add NAME") << nothing;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QByteArray("qv61-sim init DIR [--seed]") << nothing;
    QTest::newRow("no subcommand") << QStringList{} << 2 << QByteArray("usage:") << nothing;
    QTest::newRow("unknown subcommand") << QStringList{"bogus"} << 2 << QByteArray("bogus") << nothing;
    QTest::newRow("init --help") << QStringList{"init", "--help"} << 0 << QByteArray("usage: qv61-sim init DIR")
                                 << nothing;
    QTest::newRow("init -h") << QStringList{"init", "-h"} << 0 << QByteArray("fresh device root") << nothing;
    // Help wins even when a usable DIR comes before it, so "root" must not be made.
    QTest::newRow("init DIR --help") << QStringList{"init", "root", "--help"} << 0
                                     << QByteArray("usage: qv61-sim init DIR") << nothing;
    QTest::newRow("run --help") << QStringList{"run", "--help"} << 0 << QByteArray("--camera-ms N") << nothing;
    QTest::newRow("wifi --help") << QStringList{"wifi", "--help"} << 0 << QByteArray("outcome joins|no-address|silent")
                                 << nothing;
    QTest::newRow("update-store -h") << QStringList{"update-store", "-h"} << 0
                                     << QByteArray("qv61-sim update-store DIR FOLDER [--port N]") << nothing;
    QTest::newRow("tag-write --help") << QStringList{"tag-write", "--help"} << 0 << QByteArray("--bad-bcc")
                                      << nothing;

    // --seed is an option init knows, but here it stands where DIR belongs. It has to be refused,
    // or a folder of that name would be made.
    QTest::newRow("init, an option for DIR") << QStringList{"init", "--seed"} << 2 << QByteArray("--seed") << nothing;
    QTest::newRow("init, a dash word for DIR") << QStringList{"init", "-x"} << 2 << QByteArray("-x") << nothing;
    QTest::newRow("init, an empty DIR") << QStringList{"init", ""} << 2 << QByteArray("empty") << nothing;
    // DIR is good here and the mistake comes after it, so the whole line must be checked before
    // the folder is made.
    QTest::newRow("init, an unknown option") << QStringList{"init", "root", "--bogus"} << 2
                                             << QByteArray("unknown option --bogus") << nothing;
    QTest::newRow("init, --set without a value") << QStringList{"init", "root", "--set"} << 2
                                                 << QByteArray("--set needs a value") << nothing;
    QTest::newRow("run, an option for DIR") << QStringList{"run", "--paced"} << 2 << QByteArray("--paced") << nothing;
    QTest::newRow("tag-place, a dash for FILE") << QStringList{"tag-place", "root", "-"} << 2 << QByteArray("-")
                                                << nothing;
    // FOLDER was left out, so the option moves into its place and must not be read as a folder
    // name.
    QTest::newRow("update-store, an option for FOLDER") << QStringList{"update-store", "root", "--port", "8443"} << 2
                                                        << QByteArray("--port") << nothing;
    QTest::newRow("usb plug, an option for FOLDER") << QStringList{"usb", "root", "plug", "--seed"} << 2
                                                    << QByteArray("--seed") << nothing;
    // The same rule holds for a file given to an option: "-k" is not taken as the certificate's
    // path.
    QTest::newRow("printeros, an option for PEM") << QStringList{"printeros", "root", "--cert", "-k", "--key", "k.pem"}
                                                  << 2 << QByteArray("-k") << nothing;
    QTest::newRow("wifi add, an unknown option") << QStringList{"wifi", "root", "add", "Lab", "--colour", "red"} << 2
                                                 << QByteArray("unknown option --colour") << nothing;
    QTest::newRow("tag-write, an unknown option") << QStringList{"tag-write", "tag.mfd", "--size", "3"} << 2
                                                  << QByteArray("unknown option --size") << nothing;

    // What the subcommands take still passes: a negative number, a value
    // starting with a dash.
    QTest::newRow("platform, a negative height") << QStringList{"platform", "root", "0.2", "-0.2"} << 1
                                                 << QByteArray("not a device root") << nothing;
    // The dash is inside the word, after "note=", so this is a value and not an option; the run
    // succeeds and makes the root.
    QTest::newRow("init, a value starting with a dash") << QStringList{"init", "root", "--set", "note=-1"} << 0
                                                        << QByteArray("device root ready") << QStringList{"root"};
    QTest::newRow("tag-write") << QStringList{"tag-write", "tag.mfd"} << 0 << QByteArray() << QStringList{"tag.mfd"};
}

void TestSimCommandLine::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, said);
    QFETCH(QStringList, made);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess sim;
    // The tables use relative names such as "root" and "tag.mfd", which therefore land in the
    // temporary folder and nowhere else.
    sim.setWorkingDirectory(work.path());
    sim.start(DeviceRootFixture::simProgram(), args);
    QVERIFY(sim.waitForFinished(60000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    const QByteArray out = sim.readAllStandardOutput();
    const QByteArray err = sim.readAllStandardError();
    // Written with QVERIFY2 so that a wrong exit code shows what the program printed on both
    // streams.
    QVERIFY2(sim.exitCode() == exitCode, (out + err).constData());
    // Help and results belong on stdout and complaints on stderr, so text on the wrong stream
    // fails the row.
    QVERIFY2((exitCode == 0 ? out : err).contains(said), (out + err).constData());
    // Hidden entries are listed as well, so a leftover dot file also counts as something made. The
    // list must match exactly.
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), made);
}

// The test needs no window, so it runs without a display.
QTEST_GUILESS_MAIN(TestSimCommandLine)
#include "tst_simcommandline.moc"
