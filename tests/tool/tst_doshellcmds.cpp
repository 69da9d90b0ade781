// The shell-command worker on its own thread, running stand-in programs of
// a device root, with the 60 s time-out shortened by QV61_TIME_SCALE, never
// below 30 s.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "tool/DoShellCmds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

// Wires a worker the way its owners do: queued signals for objInit and
// start, the reply collected on this thread.
class Owner : public QObject
{
    Q_OBJECT
public:
    Owner()
    {
        m_worker = new DoShellCmds();
        m_worker->moveToThread(&m_thread);
        m_thread.start(QThread::InheritPriority);
        connect(this, SIGNAL(sig_firmwareStart()), m_worker, SLOT(objInit()));
        connect(this, SIGNAL(sig_cmd(QString)), m_worker, SLOT(start(QString)));
        connect(m_worker, SIGNAL(sig_cmdOver(QString)), this, SLOT(slot_cmdOver(QString)));
        connect(m_worker, &DoShellCmds::sig_cmdFinished, this, [this](QString, int code) { exitCodes << code; });
    }
    ~Owner() override
    {
        QMetaObject::invokeMethod(m_worker, "deleteLater");
        m_thread.quit();
        m_thread.wait();
    }
    void init() { emit sig_firmwareStart(); }
    void run(const QString &cmd) { emit sig_cmd(cmd); }
    QStringList replies;
    QList<int> exitCodes;

signals:
    void sig_firmwareStart();
    void sig_cmd(QString);

private slots:
    void slot_cmdOver(QString out) { replies << out; }

private:
    QThread m_thread;
    DoShellCmds *m_worker;
};

// A device script at ROOT/opt/bin/<name>.
void script(const DeviceRootFixture &fx, const QString &name, const QByteArray &body)
{
    const QString path = fx.host("/opt/bin/" + name);
    QVERIFY(JobFileFactory::write(path, "#!/bin/sh\n" + body));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

}  // namespace

class TestDoShellCmds : public QObject
{
    Q_OBJECT
private slots:
    void outputAndArguments();
    void emptyAndStderrOnly();
    void secondStartWhileBusyDropped();
    void sleeperKilledAtTimeout();
    void unstartableFreedByTimeout();
    void startBeforeInitIgnored();
    void endReportedWithExitStatus_data();
    void endReportedWithExitStatus();
};

void TestDoShellCmds::outputAndArguments()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    script(fx, "udhcpc", "printf '%s|' \"$@\" > \"${0%/*}/args\"; echo \"lease of $2 ok\"; echo ünï\n");
    Owner owner;
    owner.init();
    owner.run("/opt/bin/udhcpc -i eth0");
    QTRY_COMPARE(owner.replies, QStringList{QString::fromUtf8("lease of eth0 ok\nünï\n")});
    QFile args(fx.host("/opt/bin/args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(args.readAll(), QByteArray("-i|eth0|"));
    // The worker is ready again, and each later command reports exactly once.
    for (const char *iface : {"wlan0", "eth1", "usb0"}) {
        const int before = owner.replies.size();
        owner.run(QString("/opt/bin/udhcpc -i ") + iface);
        QTRY_COMPARE(owner.replies.size(), before + 1);
        QTest::qWait(100);
        QCOMPARE(owner.replies.size(), before + 1);
        QCOMPARE(owner.replies.last(), QString::fromUtf8("lease of %1 ok\nünï\n").arg(iface));
    }
}

void TestDoShellCmds::emptyAndStderrOnly()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    script(fx, "quiet", "exit 3\n");
    script(fx, "noisy", "echo 'only errors' >&2\n");
    Owner owner;
    owner.init();
    owner.run("/opt/bin/quiet");
    QTRY_COMPARE(owner.replies.size(), 1);
    owner.run("/opt/bin/noisy");
    QTRY_COMPARE(owner.replies.size(), 2);
    QCOMPARE(owner.replies, (QStringList{"", ""}));
}

void TestDoShellCmds::secondStartWhileBusyDropped()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    script(fx, "first", "sleep 0.4; echo first\n");
    script(fx, "second", "echo second\n");
    Owner owner;
    owner.init();
    owner.run("/opt/bin/first");
    owner.run("/opt/bin/second");
    QTRY_COMPARE(owner.replies, QStringList{"first\n"});
    QTest::qWait(300);
    QCOMPARE(owner.replies, QStringList{"first\n"});
    owner.run("/opt/bin/second");
    QTRY_COMPARE(owner.replies, (QStringList{"first\n", "second\n"}));
}

void TestDoShellCmds::sleeperKilledAtTimeout()
{
    // 60 s become 3 s, held at 30 s.
    DeviceRootFixture fx({}, "0.05");
    QVERIFY(fx.isValid());
    script(fx, "start_wifi", "echo $$ > \"${0%/*}/pid\"; echo started; exec sleep 120\n");
    script(fx, "after", "echo after\n");
    Owner owner;
    owner.init();
    owner.run("/opt/bin/start_wifi");
    const auto pidText = [&] {
        QFile f(fx.host("/opt/bin/pid"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    };
    QTRY_VERIFY(!pidText().isEmpty());
    const pid_t pid = pid_t(pidText().toLongLong());
    QVERIFY(pid > 0);
    owner.run("/opt/bin/after");   // busy: dropped
    // Killed at the time-out (and reaped), with nothing reported.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 90000);
    QTest::qWait(200);
    QVERIFY(owner.replies.isEmpty());
    owner.run("/opt/bin/after");
    QTRY_COMPARE(owner.replies, QStringList{"after\n"});
}

void TestDoShellCmds::unstartableFreedByTimeout()
{
    // 60 s become 3 s, held at 30 s.
    DeviceRootFixture fx({}, "0.05");
    QVERIFY(fx.isValid());
    script(fx, "after", "echo after\n");
    Owner owner;
    owner.init();
    QElapsedTimer clock;
    clock.start();
    owner.run("/opt/bin/no_such_program");
    // Busy with the failed one until the time-out: every try is dropped.
    QTRY_VERIFY_WITH_TIMEOUT((owner.run("/opt/bin/after"), !owner.replies.isEmpty()), 90000);
    QVERIFY2(clock.elapsed() >= 29500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(owner.replies.first(), QString("after\n"));
}

void TestDoShellCmds::startBeforeInitIgnored()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    script(fx, "after", "echo after\n");
    Owner owner;
    owner.run("/opt/bin/after");
    QTest::qWait(300);
    QVERIFY(owner.replies.isEmpty());
    owner.init();
    owner.init();   // a second objInit changes nothing
    owner.run("/opt/bin/after");
    QTRY_COMPARE(owner.replies, QStringList{"after\n"});
}

void TestDoShellCmds::endReportedWithExitStatus_data()
{
    QTest::addColumn<QByteArray>("body");   // empty: no such program
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("outputs");       // sig_cmdOver reports
    QTest::newRow("success") << QByteArray("echo ok\n") << 0 << 1;
    QTest::newRow("exit 3") << QByteArray("exit 3\n") << 3 << 1;
    QTest::newRow("killed by a signal") << QByteArray("kill -9 $$\n") << -1 << 1;
    QTest::newRow("killed at the time-out") << QByteArray("exec sleep 120\n") << -1 << 0;
    QTest::newRow("cannot start") << QByteArray() << -1 << 0;
}

void TestDoShellCmds::endReportedWithExitStatus()
{
    // Whoever needs to know whether a command did its work learns it, also
    // for one that failed, crashed or never ran.
    QFETCH(QByteArray, body);
    QFETCH(int, exitCode);
    QFETCH(int, outputs);
    DeviceRootFixture fx({}, "0.05");   // 60 s become 3 s, held at 30 s
    QVERIFY(fx.isValid());
    if (!body.isEmpty())
        script(fx, "cmd", body);
    Owner owner;
    owner.init();
    owner.run(body.isEmpty() ? "/opt/bin/no_such_program" : "/opt/bin/cmd");
    QTRY_COMPARE_WITH_TIMEOUT(owner.exitCodes.size(), 1, 90000);
    QCOMPARE(owner.exitCodes.first(), exitCode);
    QCOMPARE(owner.replies.size(), outputs);
}

QTEST_GUILESS_MAIN(TestDoShellCmds)
#include "tst_doshellcmds.moc"
