// The local API on the whole controller and the simulated printer: a job
// archive sent and started as a slicer does it streams once the printer is
// free, the job's pause, resume and cancel reach the printing page, remote
// heating shows the preheat page, and a broken upload leaves no icon behind.
#include "HostFixture.h"
#include "LocalApiClient.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "localDevice/WebServer.h"
#include "mainStatus/mainStatus.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace LocalApi;

namespace {

const QString kSource = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source");
const QByteArray kMarker = "G1 X12.345 Y6.789";

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QList<QByteArray> heating(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    for (const QByteArray &line : lines)
        if (line.startsWith("M104") || line.startsWith("M140"))
            out << line;
    return out;
}

QJsonObject success()
{
    return QJsonObject{{"error_code", 200}, {"message", "success"}};
}

}  // namespace

class TestLocalApiPrinter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void archiveJobPrintsAndTakesCommands();
    void nozzleHeatWhileIdle();
    void brokenUploadLeavesNoIcon();
};

void TestLocalApiPrinter::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestLocalApiPrinter::archiveJobPrintsAndTakesCommands()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    const quint16 port = host->localApi()->port();
    QVERIFY(port != 0);
    const QString source = fx.root().host(kSource);

    QTemporaryDir work;
    QByteArray job = "G28\n" + kMarker + "\n";
    for (int i = 0; i < 100; ++i)
        job += "G4 P200000\n";
    QVERIFY(writeFile(work.filePath("my part.gcode"), job));
    QProcess zip;
    zip.setWorkingDirectory(work.path());
    zip.start("zip", {"-q", "my part_gcode.zip", "my part.gcode"});
    QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
    // Another job's archive, sent earlier, waits for its own PRINT.
    QVERIFY(QFile::copy(work.filePath("my part_gcode.zip"), source + "/other_gcode.zip"));

    const Reply sent = curlUpload(port, work.filePath("my part_gcode.zip"), "my part_gcode.zip");
    QCOMPARE(sent.status, 200);
    QCOMPARE(sent.json(), success());
    const Reply print = command(port, "PRINT=my part_gcode.zip");
    QCOMPARE(print.status, 200);
    QCOMPARE(print.json(), success());

    BuildManager *build = host->buildManager();
    QSignalSpy paused(build->buildingPage().bntJustStop(), &ButtonBase::released);
    QSignalSpy resumed(build->buildingPage().bntContinue(), &ButtonBase::released);
    QSignalSpy cancelled(&build->buildingPage(), &BuildBuildingPage::sig_cancelledPrinting);
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().contains(kMarker), 120000);
    QCOMPARE(entries(source), (QStringList{"my part.gcode", "other_gcode.zip"}));

    QCOMPARE(command(port, "PAUSE").json(), success());
    QTRY_COMPARE_WITH_TIMEOUT(paused.count(), 1, 60000);
    // Resume is answered as done only once the pause has taken effect.
    auto jobStatus = [] {
        web_jobStatus job;
        Singleton<StatusManager>::instance()->getWebJobStatus(job);
        return job.status;
    };
    QTRY_COMPARE_WITH_TIMEOUT(jobStatus(), QStringLiteral("!pausing"), 60000);
    QCOMPARE(command(port, "RESUME").json(), success());
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!build->isRemoteCommandWaiting(), 60000);
    QCOMPARE(command(port, "CANCEL").json(), success());
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 60000);
    QCOMPARE(fx.commands().count(kMarker), 1);
    QCOMPARE(entries(source), (QStringList{"my part.gcode", "other_gcode.zip"}));
}

// The print workflow's command first, then the preheat page's, which shows.
void TestLocalApiPrinter::nozzleHeatWhileIdle()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    // The start-up seeded what a host program reads first.
    const QJsonObject info = command(host->localApi()->port(), "GETPRINTERINFO").json();
    QCOMPARE(info.value("machine_type").toString(), QStringLiteral("TOLVAN QV61 SELA FABRICO"));
    QCOMPARE(info.value("api_version").toString(), QStringLiteral("1.0.2-alpha"));
    const QJsonObject status = command(host->localApi()->port(), "GETPRINTERSTATUS").json();
    QCOMPARE(status.value("message").toString(), QStringLiteral("success"));
    QVERIFY(status.contains("temperature"));
    QVERIFY(status.contains("filament_type "));
    const int first = fx.commands().size();
    QCOMPARE(command(host->localApi()->port(), "NOZZLEHEAT").json(), success());
    QTRY_COMPARE_WITH_TIMEOUT(heating(fx.commands().mid(first)), (QList<QByteArray>{"M104 S230 T0", "M104 S230 T0"}),
                              60000);
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->preheatPage().scene(), 60000);
    QVERIFY(host->preheatPage().isNozzleHeating());
}

// The status bar shows the upload while it runs and drops its icon when the
// connection breaks; nothing of the job stays.
void TestLocalApiPrinter::brokenUploadLeavesNoIcon()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    auto iconShown = [host] { return host->statusBar()->statusMap().contains(QStringLiteral("E_load")); };
    QVERIFY(!iconShown());
    // A large job in flight: its head and a first part, then more at a
    // steady pace well above the servers' minimum upload rate, so that only
    // the abort below ends it (a stalled upload is closed by the server).
    const qint64 kJobBytes = 256LL * 1024 * 1024;
    const int kPieceBytes = 16 * 1024;
    QFile room(fx.root().host("/sim/disk-free"));
    QVERIFY(room.open(QIODevice::WriteOnly) && room.write(QByteArray::number(8LL << 30)) > 0);
    room.close();
    const QByteArray framing = form({{"print_file", "cut.gcode", QByteArray()}});
    const int endAt = framing.lastIndexOf("\r\n--");
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, host->localApi()->port());
    QVERIFY(s.waitForConnected(30000));
    s.write(head("POST", "/print_file_uploads", endAt + kJobBytes + (framing.size() - endAt),
                 "multipart/form-data; boundary=qv61boundary")
            + framing.left(endAt) + QByteArray(8 * kPieceBytes, 'G'));
    QVERIFY(s.waitForBytesWritten(30000));
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] { s.write(QByteArray(kPieceBytes, 'G')); });
    pace.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(iconShown(), 60000);
    // Part received, the job sits under a name no job listing shows.
    const QString source = fx.root().host(kSource);
    QTRY_COMPARE_WITH_TIMEOUT(entries(source).size(), 1, 60000);
    QVERIFY(entries(source).first().startsWith('.'));
    QVERIFY(!entries(source).first().contains("cut"));
    QCOMPARE(QDir(source).entryList(QDir::Files), QStringList());
    pace.stop();
    s.abort();
    QTRY_VERIFY_WITH_TIMEOUT(!iconShown(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(entries(source), QStringList(), 30000);
}

QTEST_MAIN(TestLocalApiPrinter)
#include "tst_localapiprinter.moc"
