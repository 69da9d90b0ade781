// The USB-stick updater on a simulated printer: its offer (run as the program
// from the stick), the package check, the script runner, the finish and the
// failure screens (driven in-process on a stick laid into the device root).
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "UpdateStick.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "device/DeviceRoot.h"
#include "stickupdater/TolvanUpdate.h"
#include "stickupdater/TolvanUpdateCore.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "classBase/PicShow/myAroundBar.h"

using stickupdater::TolvanUpdate;

namespace {

// The updater's own debug lines, as its screen states and ring values are
// logged (the same lines the program writes to standard error).
QStringList linesStartingWith(const QString &prefix)
{
    // Qt's debug stream puts quotes around a QString, so they are removed along with the prefix:
    // first line: "UPDATE FAILED" comes back as UPDATE FAILED. The order of logging is kept, which
    // lets tests compare whole sequences.
    QStringList out;
    for (const QString &l : LogCapture::lines())
        if (l.startsWith(prefix))
            out << l.mid(prefix.size()).trimmed().remove(QLatin1Char('"'));
    return out;
}

// Widgets sit in the scene inside proxies, so the name is looked up on the proxied widget. The
// first match decides: if it is not a T, the result is null and the search does not go on.
template <typename T>
T *findWidget(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items()) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            if (proxy->widget() && proxy->widget()->objectName() == name)
                return qobject_cast<T *>(proxy->widget());
    }
    return nullptr;
}

// Buttons are graphics items themselves, not proxied widgets, hence a separate search from
// findWidget().
ButtonBase *findButton(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items())
        if (auto *b = dynamic_cast<ButtonBase *>(item))
            if (b->objectName() == name)
                return b;
    return nullptr;
}

// Emits the button's signal directly instead of sending mouse events. A missing or hidden button
// gives false, so a test cannot use a button the screen does not show at that moment. Directly
// connected slots have already run when this returns.
bool press(QGraphicsScene *scene, const QString &name)
{
    ButtonBase *b = findButton(scene, name);
    if (!b || !b->isVisible())
        return false;
    emit b->released();
    return true;
}

// Every file under the root with its size and time, but the runner's own log.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/sim/runner.log")))
            continue;
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            out.insert(path, QStringLiteral("folder"));  // its time moves with the runner's log
            continue;
        }
        // Size, modification time in milliseconds and permissions form one text, so a rewrite of
        // the same length or a changed mode also shows up when two maps are compared.
        out.insert(path, QStringLiteral("%1 %2 %3").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch())
                             .arg(int(info.permissions())));
    }
    return out;
}

// What differs between two snapshots, for the failure message.
QString changes(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // The first loop finds new and altered entries; for a new one the part before the arrow is
    // empty. Entries that vanished exist only in the older map and need the second loop.
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key() + QLatin1Char(' ') + before.value(it.key()) + QStringLiteral(" -> ") + it.value();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            out << it.key() + QStringLiteral(" gone");
    return out.join(QLatin1Char('\n'));
}

// A file that cannot be opened reads as empty. scriptFailures() relies on this: without a
// child.pid file the number becomes 0 and the child check is skipped.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A process of this machine that has not ended (a zombie has).
bool processRunning(qint64 pid)
{
    // The line looks like "123 (sh) S 1 ...": the last ')' is at index 7 and the state letter at
    // 9. The last bracket is taken because the process name may hold brackets itself. A process
    // that is gone has no such file, which gives empty text and false.
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    const char state = stat.at(close + 2);
    return state != 'Z' && state != 'X';
}

// Only the first word of a command is compared, so its arguments do not matter.
int rebootsRecorded(const DeviceRootFixture &fx)
{
    int n = 0;
    for (const QStringList &c : fx.runnerCommands())
        if (!c.isEmpty() && c.first() == QLatin1String("reboot"))
            ++n;
    return n;
}

// The first-line texts of a package check that passes, in order. They are compared as a whole
// list, so a repeated, missing or swapped text fails the test.
const QStringList kCheckTexts = {"START CHECK MD5SUM", "Check Md5 Please Wait.....", "Update.tar Check Success.",
                                 "System.tar Check Success.", "Ready update firmware !"};

}  // namespace

// offer() starts the built program as a process of its own; the other tests create TolvanUpdate in
// this process, press its buttons by object name and watch its widgets, the captured log and
// sigExitProgram. Each test or data row makes its own fixture and stick, so files do not carry
// over. The captured log is shared and is emptied between rows.
class TestStickUpdater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void offer_data();
    void offer();
    void laterLeavesAfterASecond();
    void fullRun_data();
    void fullRun();
    void restartNowRebootsAtOnce();
    void checkFailures_data();
    void checkFailures();
    void scriptFailures_data();
    void scriptFailures();
};

void TestStickUpdater::initTestCase()
{
    LogCapture::install(LogCapture::Pass::AllButDebug);
}

// Runs before every data row too. Without it the lines of an earlier row would end up in the exact
// lists that linesStartingWith() is compared with.
void TestStickUpdater::init()
{
    LogCapture::clear();
}

void TestStickUpdater::cleanupTestCase()
{
    LogCapture::uninstall();
}

// What counts is the line in front of the dash, not which version is newer: QV61-2.4.1 is offered
// to a printer on QV61-2.4.9, but QV62-1.0.0 is not. Letter case matters there as well.
void TestStickUpdater::offer_data()
{
    QTest::addColumn<QString>("installed");   // null: no version key in the settings
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("partition");        // 0: no partition at all
    QTest::addColumn<bool>("shown");

    QTest::newRow("same line, older stick") << "QV61-2.4.9" << "QV61-2.4.1" << 1 << true;
    QTest::newRow("same line, same version") << "QV61-2.4.9" << "QV61-2.4.9" << 1 << true;
    QTest::newRow("other line, newer") << "QV61-2.4.9" << "QV62-1.0.0" << 1 << false;
    QTest::newRow("other line, older") << "QV61-2.4.9" << "QV60-9.9.9" << 1 << false;
    QTest::newRow("case within four") << "qv61-2.4.9" << "QV61-2.4.9" << 1 << false;
    QTest::newRow("stick only on sda2") << "QV61-2.4.9" << "QV61-2.5.0" << 2 << true;
    QTest::newRow("no partition") << "QV61-2.4.9" << "QV61-2.5.0" << 0 << false;
    // The printer's settings have no version key here, while the stick has the key with an empty
    // value, since "" is not a null text. The two count as equal and the offer appears.
    QTest::newRow("both versions empty") << QString() << "" << 1 << true;
}

// The program itself, run from the stick: it shows its offer or ends at once with 0.
void TestStickUpdater::offer()
{
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QFETCH(int, partition);
    QFETCH(bool, shown);

    QMap<QString, QString> settings;
    if (!installed.isNull())
        settings.insert(QStringLiteral("version"), installed);
    settings.insert(QStringLiteral("language"), QStringLiteral("ENGLISH"));
    DeviceRootFixture fx(settings);
    QVERIFY(fx.isValid());
    // Partition 0 is laid as partition 1 and its folder is then taken away. The mount line and the
    // stick's content stay, so only the missing folder can keep the offer from showing.
    UpdateStick stick(fx, QStringLiteral("/tmp/mnt/usb"), partition == 0 ? 1 : partition);
    QVERIFY(stick.lay(offered));
    if (partition == 0)
        QVERIFY(QDir(fx.host(QStringLiteral("/sys/block/sda/sda1"))).removeRecursively());

    const QString program = stick.host(QStringLiteral("/stickupdater"));
    // QV61_STICKUPDATER must name the built program. QFile::copy() takes the permissions along, so
    // the copy on the stick can be started.
    QVERIFY(QFile::copy(qEnvironmentVariable("QV61_STICKUPDATER"), program));
    QProcess updater;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process finds the simulated device through QV61_ROOT, and the offscreen platform
    // lets it run without a display.
    env.insert(QStringLiteral("QV61_ROOT"), fx.root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    updater.setProcessEnvironment(env);
    // Standard error is merged in because the updater's debug lines are written there.
    updater.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    connect(&updater, &QProcess::readyRead, this, [&] { output += updater.readAll(); });
    updater.start(program, QStringList());
    QVERIFY(updater.waitForStarted(30000));

    if (shown) {
        // The offer has no end of its own within this test, so the program must still be running
        // once it is logged, and is then killed. The version is expected in quotes, as in
        // "AVAILABLE: QV61-2.4.1".
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("offer:"), 60000);
        const QByteArray expected = "\"AVAILABLE: " + offered.toUtf8() + "\"";
        QVERIFY2(output.contains(expected), output.constData());
        QCOMPARE(updater.state(), QProcess::Running);
        updater.kill();
        QVERIFY(updater.waitForFinished(30000));
    } else {
        QVERIFY(updater.waitForFinished(60000));
        // Picks up what readyRead has not delivered yet, so that the check for a missing offer
        // looks at the complete output.
        output += updater.readAll();
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
        QCOMPARE(updater.exitCode(), 0);
        QVERIFY2(!output.contains("offer:"), output.constData());
    }
    // With only sda2 laid, the output must still name the sda1 path, and the mount point in
    // quotes.
    if (partition == 2)
        QVERIFY(output.contains("/sys/block/sda/sda1") && output.contains("\"/tmp/mnt/usb\""));
}

void TestStickUpdater::laterLeavesAfterASecond()
{
    DeviceRootFixture fx({{"version", "QV61-1.0.0"}});
    QVERIFY(fx.isValid());
    UpdateStick stick(fx);
    QVERIFY(stick.lay(QStringLiteral("QV61-1.0.1")));
    TolvanUpdate update(QStringLiteral("/tmp/mnt/usb"));
    QSignalSpy exits(&update, &TolvanUpdate::sigExitProgram);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(press(update.scene(), QStringLiteral("m_later")));
    // White background and picture are checked straight after the press, with no event loop in
    // between, so the press itself must have set them.
    QCOMPARE(update.scene()->backgroundBrush().color(), QColor(Qt::white));
    // Descending order puts the topmost item first, so the picture has to cover everything else in
    // the scene.
    const QList<QGraphicsItem *> top = update.scene()->items(Qt::DescendingOrder);
    QVERIFY(!top.isEmpty());
    auto *picture = dynamic_cast<QGraphicsPixmapItem *>(top.first());
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->pixmap().size(), QSize(854, 480));

    QVERIFY(exits.wait(30000));
    // The lower bound is 950 and not 1000 because Qt's coarse timers may fire up to 5 percent
    // early.
    QVERIFY(clock.elapsed() >= 950);
    QCOMPARE(exits.first().first().toInt(), 0);
    QVERIFY(stick.ranScripts().isEmpty());
    QCOMPARE(rebootsRecorded(fx), 0);
}

void TestStickUpdater::fullRun_data()
{
    // The blank in the second folder shows whether the path reaches the scripts as one argument.
    QTest::addColumn<QString>("programFolder");
    QTest::newRow("program in the stick's root") << "/tmp/mnt/usb";
    QTest::newRow("program in a folder with a blank") << "/tmp/mnt/usb/new firmware";
}

void TestStickUpdater::fullRun()
{
    QFETCH(QString, programFolder);
    DeviceRootFixture fx({{"version", "QV61-1.0.0"}}, QStringLiteral("0.02"));
    QVERIFY(fx.isValid());
    UpdateStick stick(fx);
    QVERIFY(stick.lay(QStringLiteral("QV61-1.2.0")));
    const QString scripts = programFolder + QStringLiteral("/scripts");
    // Cutting off the mount point turns "/tmp/mnt/usb/new firmware/scripts" into "/new
    // firmware/scripts", the form UpdateStick expects. In the first row "/scripts" is left, which
    // lay() has already filled.
    const QString scriptsOnStick = scripts.mid(stick.mountPoint().size());
    if (scriptsOnStick != QLatin1String("/scripts")) {
        // The recording scripts beside the program; the root's own must not run.
        QVERIFY(stick.layScripts(scriptsOnStick));
        for (const QString &name : UpdateStick::scriptOrder())
            QVERIFY(stick.writeScript(QStringLiteral("/scripts"), name, "echo wrong folder >> /dev/null\nexit 1\n"));
    }

    TolvanUpdate update(programFolder);
    QCOMPARE(update.availableVersion(), QStringLiteral("QV61-1.2.0"));
    QSignalSpy exits(&update, &TolvanUpdate::sigExitProgram);

    auto *first = findWidget<QLineEdit>(update.scene(), QStringLiteral("firstLine"));
    QVERIFY(first);
    QElapsedTimer sinceFinish;
    int rebootsAtFinish = -1;
    // The slot runs while the text is being set, so it catches the reboot count at the moment the
    // finish screen appears. The value -1 and the unstarted timer remain if that text never comes.
    connect(first, &QLineEdit::textChanged, this, [&](const QString &text) {
        if (text == QLatin1String("UPDATE SUCCESSFUL")) {
            sinceFinish.start();
            rebootsAtFinish = rebootsRecorded(fx);
        }
    });
    QVERIFY(press(update.scene(), QStringLiteral("m_accept")));
    QVERIFY(exits.wait(120000));
    QCOMPARE(exits.first().first().toInt(), 0);
    // At a time scale of 0.02 the 30 s come to 600 ms, and a tenth is allowed for timer
    // inaccuracy, which makes the bound 540 ms.
    QVERIFY(sinceFinish.isValid());
    // The restart waits its 30 s (time-scaled) after the finish screen.
    QVERIFY(sinceFinish.elapsed() >= DeviceRoot::scaledMs(30000) * 9 / 10);
    QCOMPARE(rebootsAtFinish, 0);
    // None was recorded at the finish screen and two are after the exit signal, so both reboot
    // commands belong to the restart itself.
    QCOMPARE(rebootsRecorded(fx), 2);

    QStringList expectedTexts = kCheckTexts;
    expectedTexts << "UPDATE SUCCESSFUL";
    QCOMPARE(linesStartingWith(QStringLiteral("first line:")), expectedTexts);
    // 40 is logged twice and 90 not at all. The list is compared exactly, so a change to the steps
    // of the check or of the script run has to be followed here.
    QCOMPARE(linesStartingWith(QStringLiteral("progress:")),
             QStringList({"10", "20", "30", "40", "40", "50", "60", "70", "80", "100"}));
    // Each script must run once, in scriptOrder(), with the scripts folder as its argument, for
    // example "waitFor_rcS.sh /tmp/mnt/usb/new firmware/scripts".
    QStringList expectedRuns;
    for (const QString &name : UpdateStick::scriptOrder())
        expectedRuns << name + QLatin1Char(' ') + scripts;
    QCOMPARE(stick.ranScripts(), expectedRuns);

    // The signal is only recorded by the spy, so the screen is still there after the exit and its
    // last texts can be read.
    QCOMPARE(findWidget<QLineEdit>(update.scene(), QStringLiteral("thirdLine"))->text(),
             QStringLiteral("REMOVE USB FLASH DRIVE"));
    QCOMPARE(findWidget<QLineEdit>(update.scene(), QStringLiteral("secondLine"))->text(),
             QStringLiteral("RESTARTING PRINTER"));
    QVERIFY(findButton(update.scene(), QStringLiteral("m_restartNow"))->isVisible());
}

void TestStickUpdater::restartNowRebootsAtOnce()
{
    // At full time the finish screen would wait 30 s; the button must not.
    DeviceRootFixture fx({{"version", "QV61-1.0.0"}});
    QVERIFY(fx.isValid());
    UpdateStick stick(fx);
    QVERIFY(stick.lay(QStringLiteral("QV61-1.0.1")));
    TolvanUpdate update(QStringLiteral("/tmp/mnt/usb"));
    QSignalSpy exits(&update, &TolvanUpdate::sigExitProgram);
    // Calls up the finish screen directly, without a package check or scripts, since only the
    // button is under test.
    update.updateOver();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(press(update.scene(), QStringLiteral("m_restartNow")));
    // The signal may already have come during the press. QSignalSpy::wait() only notices a new
    // emission, so the count is looked at first.
    QVERIFY(exits.count() == 1 || exits.wait(20000));
    // 20 s is well below the 30 s wait, so an exit within it cannot come from the timed restart.
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(exits.first().first().toInt(), 0);
    QCOMPARE(rebootsRecorded(fx), 2);
    // The timed restart must be called off too, or it would still be due after the button's own.
    QVERIFY(!update.restartPending());
}

void TestStickUpdater::checkFailures_data()
{
    // checkFailures() compares this text literally to choose what to spoil. A row whose text
    // matches none of its branches would run with an intact stick.
    QTest::addColumn<QString>("fault");
    // An empty text marks a row where the check must pass.
    QTest::addColumn<QString>("lastGoodText");  // the text shown just before the failure
    QTest::newRow("no factory script") << "no qelms_init_factory.sh" << "START CHECK MD5SUM";
    // A digest file may hold the digest only; md5sum's usual output, with the file name after it,
    // is refused. The model archive comes last, so the other two have passed by then.
    QTest::newRow("md5sum's whole line") << "modelMd5 holds md5sum's line" << "System.tar Check Success.";
    QTest::newRow("upper-case digest") << "updateMd5 upper case" << "Check Md5 Please Wait.....";
    QTest::newRow("archive gone after presence") << "system archive removed" << "Update.tar Check Success.";
    QTest::newRow("no md5sum") << "no md5sum" << "Check Md5 Please Wait.....";
    // With no tool there is no computed digest, and the file holds none either. Two empty values
    // must not count as a match.
    QTest::newRow("empty digest file, no md5sum") << "no md5sum, empty updateMd5" << "Check Md5 Please Wait.....";
    QTest::newRow("trailing newline and blanks pass") << "blanks around systemMd5" << "";
}

void TestStickUpdater::checkFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, lastGoodText);
    DeviceRootFixture fx({{"version", "QV61-1.0.0"}}, QStringLiteral("0.01"));
    QVERIFY(fx.isValid());
    UpdateStick stick(fx);
    QVERIFY(stick.lay(QStringLiteral("QV61-1.0.1")));

    // UpdateStick's own write() is private, so the faults are put in through the host path.
    const auto rewrite = [&](const QString &path, const QByteArray &data) {
        QFile f(stick.host(path));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
    };
    const auto readStick = [&](const QString &path) {
        QFile f(stick.host(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (fault == QLatin1String("no qelms_init_factory.sh"))
        QVERIFY(QFile::remove(stick.host(QStringLiteral("/qelms_init_factory.sh"))));
    if (fault == QLatin1String("modelMd5 holds md5sum's line"))
        QVERIFY(rewrite(QStringLiteral("/sources/modelMd5"),
                        readStick(QStringLiteral("/sources/modelMd5")).trimmed() + "  "
                            + stick.mountPoint().toUtf8() + "/sources/model.tar.xz\n"));
    if (fault == QLatin1String("updateMd5 upper case"))
        QVERIFY(rewrite(QStringLiteral("/sources/updateMd5"), readStick(QStringLiteral("/sources/updateMd5")).toUpper()));
    // The digest itself stays correct and only gains white space on both sides, which the check
    // has to ignore.
    if (fault == QLatin1String("blanks around systemMd5"))
        QVERIFY(rewrite(QStringLiteral("/sources/systemMd5"),
                        "  \t" + readStick(QStringLiteral("/sources/systemMd5")).trimmed() + " \n\n"));
    if (fault == QLatin1String("no md5sum, empty updateMd5"))
        QVERIFY(rewrite(QStringLiteral("/sources/updateMd5"), "\n"));

    // Without md5sum on the search path the digest tool cannot start.
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir emptyBin;
    // An empty folder becomes the whole search path. The scripts name /bin/sh in full and do not
    // depend on it.
    if (fault.startsWith(QLatin1String("no md5sum")))
        qputenv("PATH", QFile::encodeName(emptyBin.path()));
    // A failing QVERIFY returns from the function early. The guard restores the path on that way
    // out as well; otherwise later rows and tests would run without md5sum.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });

    TolvanUpdate update(QStringLiteral("/tmp/mnt/usb"));
    auto *first = findWidget<QLineEdit>(update.scene(), QStringLiteral("firstLine"));
    QVERIFY(first);
    // That text appears after the check for the files' presence and before the system archive is
    // read, so the removal falls between the two steps.
    if (fault == QLatin1String("system archive removed")) {
        connect(first, &QLineEdit::textChanged, this, [&](const QString &text) {
            if (text == QLatin1String("Check Md5 Please Wait....."))
                QFile::remove(stick.host(QStringLiteral("/sources/system.tar.xz")));
        });
    }
    // Taken after the fault is in place and the updater is built, so that only what the check
    // itself does can show as a change.
    const QMap<QString, QString> before = snapshot(fx.root());
    QVERIFY(press(update.scene(), QStringLiteral("m_accept")));

    // Reaching the ready text is enough for this row; fullRun() covers what follows.
    if (lastGoodText.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(first->text(), QStringLiteral("Ready update firmware !"), 60000);
        QCOMPARE(linesStartingWith(QStringLiteral("first line:")), kCheckTexts);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(first->text(), QStringLiteral("Firmware Check Failed !"), 60000);
    // The failure text is taken off the end, so last() is the text shown just before it. For the
    // removed system archive that is "Update.tar Check Success.".
    QStringList shown = linesStartingWith(QStringLiteral("first line:"));
    QCOMPARE(shown.takeLast(), QStringLiteral("Firmware Check Failed !"));
    QCOMPARE(shown.last(), lastGoodText);
    QVERIFY(first->isVisible());
    QVERIFY(!findButton(update.scene(), QStringLiteral("m_accept"))->isVisible());
    QVERIFY(!findButton(update.scene(), QStringLiteral("m_later"))->isVisible());
    QVERIFY(findButton(update.scene(), QStringLiteral("m_tip"))->isVisible());

    // A failed check must leave the printer as it was: no script run, no file touched and no
    // reboot.
    QVERIFY(stick.ranScripts().isEmpty());
    QMap<QString, QString> after = snapshot(fx.root());
    // The test deleted one file itself, so here only the number of entries is compared, one less
    // than before.
    if (fault == QLatin1String("system archive removed"))
        QVERIFY(after.size() == before.size() - 1);
    else
        QVERIFY2(after == before, qPrintable(changes(before, after)));
    QCOMPARE(rebootsRecorded(fx), 0);
}

void TestStickUpdater::scriptFailures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("executable");
    // Tells whether the script gets as far as its record line, which comes before the body.
    QTest::addColumn<bool>("itRan");
    QTest::newRow("exits 1") << QByteArray("exit 1\n") << true << true;
    // The shell kills itself, so the script ends by a signal and not with an exit code.
    QTest::newRow("killed") << QByteArray("kill -9 $$\n") << true << true;
    // The body would succeed if it ran, so only the missing execute permission can make this row
    // fail.
    QTest::newRow("not executable") << QByteArray("exit 0\n") << false << false;
    // exec puts sleep in the shell's place, so there is just one process to stop, unlike in the
    // next row.
    QTest::newRow("never ends") << QByteArray("exec sleep 600\n") << true << true;
    // A helper in the background that goes on writing: it ends with the
    // script, before the failure is shown.
    QTest::newRow("never ends, a child writing") << QByteArray(
        "sh -c 'echo $$ > \"$QV61_ROOT/sim/child.pid\"; while :; do echo x >> \"$QV61_ROOT/sim/child.out\"; "
        "sleep 0.1; done' &\nsleep 600\n") << true << true;
}

void TestStickUpdater::scriptFailures()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, executable);
    QFETCH(bool, itRan);
    // At this scale a script gets a few seconds before it counts as hung.
    DeviceRootFixture fx({{"version", "QV61-1.0.0"}}, QStringLiteral("0.002"));
    QVERIFY(fx.isValid());
    // A script that never ends must run into its limit well within the 120 s waited for below.
    QVERIFY(stickupdater::TolvanUpdateCore::scriptTimeoutMs() < 60000);
    UpdateStick stick(fx);
    QVERIFY(stick.lay(QStringLiteral("QV61-1.0.1")));
    const QByteArray record = QFile::encodeName(fx.host(QStringLiteral("/sim/scripts-ran.log")));
    // Replaces the third of the six scripts, so two good ones run before it and three after it
    // must not. The record line has the same form as in layScripts(), so ranScripts() can read it.
    QVERIFY(stick.writeScript(QStringLiteral("/scripts"), QStringLiteral("waitFor_models.sh"),
                              "echo \"$0 $1\" >> '" + record + "'\n" + body, executable));

    TolvanUpdate update(QStringLiteral("/tmp/mnt/usb"));
    QSignalSpy exits(&update, &TolvanUpdate::sigExitProgram);
    QVERIFY(press(update.scene(), QStringLiteral("m_accept")));
    auto *first = findWidget<QLineEdit>(update.scene(), QStringLiteral("firstLine"));
    // Both end texts finish the wait, so a wrong success is reported at once and not after two
    // minutes.
    QTRY_VERIFY_WITH_TIMEOUT(first->text() == QLatin1String("UPDATE FAILED")
                                 || first->text() == QLatin1String("UPDATE SUCCESSFUL"), 120000);
    QCOMPARE(first->text(), QStringLiteral("UPDATE FAILED"));
    const qint64 child = readAll(fx.host(QStringLiteral("/sim/child.pid"))).trimmed().toLongLong();
    if (child > 0) {
        const bool running = processRunning(child);
        // The child is killed before the check below, because a failing QVERIFY2 leaves the
        // function and the loop would go on writing.
        if (running)
            ::kill(pid_t(child), SIGKILL);   // the test's own child; it must not outlive the test
        QVERIFY2(!running, "a child of the timed-out script is still running");
    }

    // The failure screen names the script that failed.
    QCOMPARE(findWidget<QLineEdit>(update.scene(), QStringLiteral("thirdLine"))->text(),
             QStringLiteral("waitFor_models.sh"));
    QStringList expected = {"waitFor_system.sh /tmp/mnt/usb/scripts", "establish_dirs.sh /tmp/mnt/usb/scripts"};
    if (itRan)
        expected << "waitFor_models.sh /tmp/mnt/usb/scripts";
    QCOMPARE(stick.ranScripts(), expected);
    QVERIFY(!linesStartingWith(QStringLiteral("first line:")).contains(QStringLiteral("UPDATE SUCCESSFUL")));
    // fullRun() passes 50 on its way to success; a failure in the third script must stop the
    // progress before that.
    QVERIFY(!linesStartingWith(QStringLiteral("progress:")).contains(QStringLiteral("50")));
    QVERIFY(findButton(update.scene(), QStringLiteral("m_restartNow"))->isVisible());
    // A failure neither restarts by itself nor ends the program. The restart button is shown, and
    // the printer stays as it is until someone presses it.
    QVERIFY(!update.restartPending());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(rebootsRecorded(fx), 0);
}

QTEST_MAIN(TestStickUpdater)
#include "tst_stickupdater.moc"
