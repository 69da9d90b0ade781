// Jobs from outside (USB host, local API, clouds) wait for a free printer and
// are then started as if chosen on the screen; only plain names of received
// jobs are taken.
#include "HostFixture.h"
#include "JobFileFactory.h"
#include "PanelView.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QtTest>

namespace {

const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");

QMutex g_mutex;
QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&g_mutex);
        g_warnings << msg;
    }
}

int warningsWith(const QString &text)
{
    QMutexLocker lock(&g_mutex);
    int n = 0;
    for (const QString &w : g_warnings)
        n += w.contains(text);
    return n;
}

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// What the local API answers from: the printer's and the job's status.
QString webStatus()
{
    web_printStatus status;
    hub()->getWebStatus(status);
    return status.status;
}

QString webJobStatus()
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    return job.status;
}

// Lets several of the controller's one-second checks (scaled) go by.
void letChecksRun()
{
    QTest::qWait(600);
}

// A controller on the simulated printer, with the printer held busy by a
// filament procedure until the test lets it go.
struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;
    BuildManager *build = nullptr;

    std::unique_ptr<QSignalSpy> builds;   // presses of the prepare page's Build

    bool start(bool withGadget = false)
    {
        if (!fx.isValid() || (withGadget && !fx.startGadget()))
            return false;
        host = fx.startHost();
        build = host->buildManager();
        track();
        builds.reset(new QSignalSpy(build->preparePage().bntBuildPro(), &ButtonBase::released));
        host->slot_canNotFilamentStart();
        return true;
    }
    // The received jobs Build was pressed for, in order.
    QList<QStringList> jumps() const
    {
        QList<QStringList> out;
        for (int i = 0; i < builds->count(); ++i)
            out << QStringList{QFileInfo(jobs.value(i)).path().chopped(7), QFileInfo(jobs.value(i)).fileName()};
        return out;
    }
    QStringList jobs;
    void track()
    {
        QObject::connect(build->preparePage().bntBuildPro(), &ButtonBase::released, build,
                         [this] { jobs << build->preparePage().jobPath(); });
    }
    // A job has ended: the print source page holds the next one back.
    void endJob()
    {
        build->clearBedLock();
    }
    // The user confirms the platform is clear on the print source page.
    bool confirmPlateClear()
    {
        // The printing page reports the head standing after the finish: only
        // then does the platform-clear tip take an accept.
        emit build->buildingPage().sig_buildCancelNotMove();
        // The road back to it: the home page's Build key opens the print source page.
        build->initShowScene();
        build->view()->show();
        QString why;
        const bool ok = PanelView::press(build->view(), "m_bnt_bedCleanAccept", &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }
};

}  // namespace

class TestRemotePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void usbUploadWaitsForFreePrinter();
    void eachHoldDelaysTheStart_data();
    void eachHoldDelaysTheStart();
    void laterRequestReplacesWaitingOne();
    void sourceAndFolder();
    void refusedNames_data();
    void refusedNames();
    void jobWaitsForStreamingLink_data();
    void jobWaitsForStreamingLink();
    void remoteJobLeavesStickBrowser();
    void jobWithNothingToPrintFails_data();
    void jobWithNothingToPrintFails();
};

void TestRemotePrint::initTestCase()
{
    qInstallMessageHandler(collect);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestRemotePrint::init()
{
    QMutexLocker lock(&g_mutex);
    g_warnings.clear();
}

// One of the sample jobs goes up from the scripted host computer; it is
// started only once the filament change is over and the platform of the last
// job has been confirmed clear.
void TestRemotePrint::usbUploadWaitsForFreePrinter()
{
    Bench b;
    QVERIFY(b.start(true));
    b.endJob();                       // a job has just ended
    QVERIFY(!b.build->isPlateClear());

    QTemporaryDir samples;
    QCOMPARE(QProcess::execute("tar", {"-xJf", b.fx.root().host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C",
                                       samples.path()}),
             0);
    const QString job = samples.path() + "/source/calibration_cube.g3tolv";
    QVERIFY(QFile::exists(job));
    QProcess usbHost;
    usbHost.start(DeviceRootFixture::simProgram(),
                  {"usbhost", b.fx.root().root(), "--wait", "5000", "upload " + job + " cube.g3tolv"});
    QVERIFY(usbHost.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(usbHost.state() == QProcess::NotRunning, 60000);
    QCOMPARE(usbHost.exitCode(), 0);
    QVERIFY(QFile::exists(b.fx.root().host(kReceived + "/source/cube.g3tolv")));

    letChecksRun();
    QVERIFY(b.jumps().isEmpty());                  // filament change still running
    b.host->slot_canNotFilamentOver();
    letChecksRun();
    QVERIFY(b.jumps().isEmpty());                  // platform not confirmed clear
    QVERIFY(b.confirmPlateClear());
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "cube.g3tolv"}}), 30000);
    // Past the start the job homes and heats: the host computer is told it waits on the tool.
    QTRY_COMPARE_WITH_TIMEOUT(hub()->getStatus(ST_USBDEVICE, INDEX_NUM1), QStringLiteral("WAIT_ON_TOOL"), 30000);
    QVERIFY(b.build->view()->isVisible());         // the print workflow's view is in front
    letChecksRun();
    QCOMPARE(b.jumps().size(), 1);                 // started once, then no more checks
}

void TestRemotePrint::eachHoldDelaysTheStart_data()
{
    QTest::addColumn<QString>("hold");
    QTest::newRow("filament procedure") << "filament";
    QTest::newRow("printer state busy") << "busy";
    QTest::newRow("platform not clear") << "plate";
}

void TestRemotePrint::eachHoldDelaysTheStart()
{
    QFETCH(QString, hold);
    Bench b;
    QVERIFY(b.start());
    b.host->slot_canNotFilamentOver();
    if (hold == "filament")
        b.host->slot_canNotFilamentStart();
    else if (hold == "busy")
        hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("busy"));
    else
        b.endJob();

    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, "part.gcode");
    letChecksRun();
    QVERIFY(b.jumps().isEmpty());

    if (hold == "filament")
        b.host->slot_canNotFilamentOver();
    else if (hold == "busy")
        hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    else
        QVERIFY(b.confirmPlateClear());
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "part.gcode"}}), 30000);
}

// Two requests within a second, and a new one while the first still waits:
// only the last is printed.
void TestRemotePrint::laterRequestReplacesWaitingOne()
{
    Bench b;
    QVERIFY(b.start());
    b.host->slo_jumpToPrint("W_PRINTOS", kReceived, "first.gcode");
    b.host->slo_jumpToPrint("W_PRINTOS", kReceived, "second.gcode");
    letChecksRun();
    b.host->slo_jumpToPrint("W_USBDEVICE", kReceived, "third.gcode");
    b.host->slot_canNotFilamentOver();
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "third.gcode"}}), 30000);
    letChecksRun();
    QCOMPARE(b.jumps().size(), 1);

    // Free printer: two requests in a row still start only the second. The
    // third job (a name with no file behind it) ends at the link first.
    QTRY_VERIFY_WITH_TIMEOUT(!b.build->isPrinterPrinting() && !b.build->isPlateClear(), 120000);
    QVERIFY(b.confirmPlateClear());
    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, "fourth.gcode");
    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, "fifth.gcode");
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps().size(), 2, 30000);
    QCOMPARE(b.jumps().last(), (QStringList{kReceived, "fifth.gcode"}));
    letChecksRun();
    QCOMPARE(b.jumps().size(), 2);
}

// The sender's folder is never used; Polar Cloud's requests are marked.
void TestRemotePrint::sourceAndFolder()
{
    Bench b;
    QVERIFY(b.start());
    b.host->slo_jumpToPrint("W_POLAR", "/tmp/mnt/dev/mmcblk0p3/model", "cloud.gcode");
    QVERIFY(b.build->preparePage().isPrintingFromPolar());
    b.host->slo_jumpToPrint("W_WEBSERVER", "/opt/var", "web.gcode");
    QVERIFY(!b.build->preparePage().isPrintingFromPolar());
    b.host->slot_canNotFilamentOver();
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "web.gcode"}}), 30000);
}

void TestRemotePrint::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("up and out") << "../../../opt/var/settings.conf";
    QTest::newRow("up one") << "../x.gcode";
    QTest::newRow("sub folder") << "sub/x.gcode";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("line feed") << "a\nb.gcode";
    QTest::newRow("escape") << "a\x1b[2Jb.gcode";
    QTest::newRow("delete") << "a\x7f.gcode";
    QTest::newRow("link out of the folder") << "link.gcode";
}

// A refused name is logged, does not start, and leaves a waiting request as it was.
void TestRemotePrint::refusedNames()
{
    QFETCH(QString, name);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(QFile::link(b.fx.root().host("/opt/var/settings.conf"),
                        b.fx.root().host(kReceived + "/source/link.gcode")));
    b.host->slo_jumpToPrint("W_USBDEVICE", kReceived, "good.gcode");
    b.host->slo_jumpToPrint("W_POLAR", kReceived, name);
    QCOMPARE(warningsWith("print request refused"), 1);
    QVERIFY(!b.build->preparePage().isPrintingFromPolar());
    b.host->slot_canNotFilamentOver();
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "good.gcode"}}), 30000);
    letChecksRun();
    QCOMPARE(b.jumps().size(), 1);
}

void TestRemotePrint::jobWaitsForStreamingLink_data()
{
    QTest::addColumn<bool>("linkFrees");
    QTest::newRow("stream ends") << true;
    QTest::newRow("link stays busy") << false;
}

// Just after a cancel the panel is free but the link may still be ending the
// last job's stream: a job that arrives then waits for the link, within a
// bound, and one given up on is logged.
void TestRemotePrint::jobWaitsForStreamingLink()
{
    QFETCH(bool, linkFrees);
    Bench b;
    QVERIFY(b.start());
    b.host->slot_canNotFilamentOver();
    JobFileFactory::GcodeSpec spec;
    spec.layers = 400;
    const QString streamed = "/tmp/mnt/dev/mmcblk0p3/model/source/long.gcode";
    QVERIFY(JobFileFactory::write(b.fx.root().host(streamed), JobFileFactory::slicedGcode(spec)));
    emit b.build->sendFileDir(streamed);
    QTRY_VERIFY_WITH_TIMEOUT(b.build->serialObj()->isPrinterPrinting(), 30000);
    // The board's buffer stays full: the stream cannot end by itself.
    b.fx.sim().setBusyForever(true);
    QVERIFY(b.build->serialObj()->isPrinterPrinting());
    QVERIFY(!b.build->isPrinterPrinting());

    JobFileFactory::JobSpec job;
    job.timeUsed = 60;
    job.gcode = "G1 X1\n";
    QVERIFY(JobFileFactory::write(b.fx.root().host(kReceived + "/source/next.g3tolv"), JobFileFactory::jobFile(job)));
    b.host->slo_jumpToPrint("W_USB", kReceived, "next.g3tolv");
    letChecksRun();
    QVERIFY(b.jumps().isEmpty());
    if (linkFrees) {
        b.build->serialObj()->slo_printingQuit();
        b.fx.sim().setBusyForever(false);
        QTRY_VERIFY_WITH_TIMEOUT(!b.build->serialObj()->isPrinterPrinting(), 30000);
        // The ended stream locks the platform as any job's end does.
        QTRY_VERIFY_WITH_TIMEOUT(!b.build->isPlateClear(), 30000);
        QVERIFY(b.confirmPlateClear());
        QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "next.g3tolv"}}), 30000);
        QCOMPARE(warningsWith("remote job given up"), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(warningsWith("remote job given up"), 1, 60000);
        letChecksRun();
        QVERIFY(b.jumps().isEmpty());
        b.build->serialObj()->slo_printingQuit();
        b.fx.sim().setBusyForever(false);
    }
}

// A job from outside while the stick's file browser is open: the workflow
// leaves the stick's pages and starts the job from the printer's storage.
void TestRemotePrint::remoteJobLeavesStickBrowser()
{
    Bench b;
    QVERIFY(b.start());
    b.host->slot_canNotFilamentOver();
    QVERIFY(JobFileFactory::write(b.fx.root().host(kReceived + "/source/job.gcode"), "G4 P1\nG4 P1\n"));
    emit b.build->machinePage().bntUSBFiles()->released();
    QVERIFY(usbBlock);
    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, "job.gcode");
    QTRY_COMPARE_WITH_TIMEOUT(b.jumps(), (QList<QStringList>{{kReceived, "job.gcode"}}), 30000);
    QVERIFY(!usbBlock);
    // The job streams from the printer's storage, and the status the console
    // reads follows it to its end instead of staying "busy". (The job is two
    // dwells: on a loaded machine it can end before "busy" is ever looked at.)
    const auto streamed = [&b] {
        const QList<QByteArray> lines = b.fx.sim().receivedLines();
        return std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray &l) { return l.contains("G4 P1"); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(streamed(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!b.build->serialObj()->isPrinterPrinting(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(webStatus(), QStringLiteral("ready"), 30000);
}

void TestRemotePrint::jobWithNothingToPrintFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("starts");
    QTest::newRow("empty G-code file") << "empty.gcode" << QByteArray() << false;
    JobFileFactory::JobSpec spec;
    spec.gcode = "G1 X1\n";
    QByteArray pastEnd = JobFileFactory::jobFile(spec);
    pastEnd.chop(spec.gcode.size());
    QTest::newRow("G-code start past the end") << "past.g3tolv" << pastEnd << false;
    QTest::newRow("comments only") << "notes.gcode" << QByteArray("; generated by a slicer\n;G1 X1\n") << false;
    QTest::newRow("blank lines and comments") << "blank.gcode" << QByteArray("\n\n  ; layer 0\n\t\n \n") << false;
    QTest::newRow("CRLF comments") << "crlf.gcode" << QByteArray("; generated\r\n\r\n;M104 S230\r\n") << false;
    spec.gcode = "; generated\n\n;G1 X1\n";
    QTest::newRow("comments after the header") << "notes.g3tolv" << JobFileFactory::jobFile(spec) << false;
    QTest::newRow("one G-code line among comments")
        << "one.gcode" << QByteArray("; generated\r\n\r\nG4 P1 ; wait\r\n; end\r\n") << true;
}

// A job with no G-code to stream fails at its start, before anything homes or
// heats, and is reported as failed, never completed; the printer takes the
// next job. One G-code line among the comments is a job that starts.
void TestRemotePrint::jobWithNothingToPrintFails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, starts);
    Bench b;
    QVERIFY(b.start());
    b.host->slot_canNotFilamentOver();
    const QString status = webStatus();
    QVERIFY(status != "busy");
    QVERIFY(JobFileFactory::write(b.fx.root().host(kReceived + "/source/" + name), content));
    QSignalSpy failed(b.build, &BuildManager::sig_stopBuilding);
    QSignalSpy completed(b.build, &BuildManager::sig_buildingCompleted);
    const int from = b.fx.commands().size();
    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, name);
    if (starts) {
        const auto homed = [&b, from] {
            const QList<QByteArray> lines = b.fx.commands().mid(from);
            return std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray &l) { return l.startsWith("G162"); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(homed(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(b.build->buildingPage().isPrinterPrinting(), 30000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(warningsWith("job not started"), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
    QCOMPARE(webStatus(), status);
    QCOMPARE(webJobStatus(), QStringLiteral("abort"));
    QVERIFY(!b.build->buildingPage().isPrinterPrinting());
    QVERIFY(warningsWith("job not started") > 0);
    // Nothing homed or heated for it.
    for (const QByteArray &line : b.fx.commands().mid(from))
        QVERIFY2(!line.startsWith("G162") && !line.startsWith("G161") && !line.startsWith("M190")
                     && !(line.startsWith("M104 S") && !line.startsWith("M104 S0"))
                     && !(line.startsWith("M140 S") && line != "M140 S0"),
                 line.constData());

    // The next job is taken.
    QVERIFY(JobFileFactory::write(b.fx.root().host(kReceived + "/source/next.gcode"), "G4 P1\n"));
    b.host->slo_jumpToPrint("W_WEBSERVER", kReceived, "next.gcode");
    QTRY_VERIFY_WITH_TIMEOUT(b.build->buildingPage().isPrinterPrinting(), 30000);
    QCOMPARE(completed.count(), 0);
}

QTEST_MAIN(TestRemotePrint)
#include "tst_remoteprint.moc"
