// A Polar Cloud job fetched by the facade into the device job folder from a
// loopback HTTPS file host: stored names, whole files only, nothing fetched
// from an address or under a name that is not a plain https job, and one
// download at a time; a peer that trickles, or keeps a download going for
// ever, does not hold the connector.
#include "DeviceRootFixture.h"
#include "HttpsTestServer.h"
#include "JobFileFactory.h"
#include "PolarClientRig.h"
#include "StatusManager/StatusManager.h"
#include "TestCa.h"
#include "sparkCloud/Polar3D.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::function<void(HttpsTestServer &)>)

namespace {

const QString kSource = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source");
const QString kPic = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry of the folder, hidden ones too.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

int polarState()
{
    polar_cloud_status status;
    Singleton<StatusManager>::instance()->getPolarStatus(status);
    return status.status;
}

void setPolarState(PolarStatusType state)
{
    Singleton<StatusManager>::instance()->setPolarStatus(POLAR_STATUS, QString(), state);
}

QList<qreal> percents(const QSignalSpy &spy)
{
    QList<qreal> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toReal();
    return out;
}

// A job file big enough to be cut in the middle.
QByteArray servedJob()
{
    JobFileFactory::GcodeSpec spec;
    return JobFileFactory::slicedGcode(spec);
}

using ServerSetup = std::function<void(HttpsTestServer &)>;

}  // namespace

class tst_polar3d : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void storedName_data();
    void storedName();
    void failedDownload_data();
    void failedDownload();
    void servedFileDespite_data();
    void servedFileDespite();
    void secondPrintDuringDownloadIsDropped();
    void slowPeerIsGivenUp_data();
    void slowPeerIsGivenUp();
    void cloudPrintEventIsFetchedAndHandedOver();

private:
    bool setUp(DeviceRootFixture &fx, HttpsTestServer &server);

    QTemporaryDir m_pki;
    TestCa m_ca;
    TestCa::Cert m_server;
};

void tst_polar3d::initTestCase()
{
    QVERIFY(m_pki.isValid());
    QVERIFY(m_ca.create(m_pki.filePath("ca")));
    QVERIFY(m_ca.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_server));
    Singleton<StatusManager>::instance()->initialize();
}

// The root trusts the test CA; the job folder is made by the facade itself.
bool tst_polar3d::setUp(DeviceRootFixture &fx, HttpsTestServer &server)
{
    return fx.isValid() && JobFileFactory::write(fx.host("/etc/ssl/certs/ca-certificates.crt"), m_ca.caPem())
        && server.startServing();
}

void tst_polar3d::storedName_data()
{
    QTest::addColumn<QString>("name");     // the cloud's jobName
    QTest::addColumn<QString>("stored");   // file in the job folder; empty: refused

    QTest::newRow("no suffix") << "cube" << "cube.gcode";
    QTest::newRow("suffix in capitals") << "cube.GCODE" << "cube.GCODE.gcode";
    QTest::newRow("short G-code suffix") << "cube.g" << "cube.g";
    QTest::newRow("folder part") << "a/b.gcode" << "b.gcode";
    QTest::newRow("model file") << "part.stl" << "part.stl.gcode";
    QTest::newRow("printer job") << "part.g3tolv" << "part.g3tolv";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("folder only") << "../" << "";
    QTest::newRow("line feed") << "cu\nbe" << "";
}

void tst_polar3d::storedName()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    DeviceRootFixture fx({}, "0.02");
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(setUp(fx, server));
    const QByteArray job = servedJob();
    server.setFile("/job", job);
    setPolarState(POLAR_Preparing);

    Polar3D polar;
    QSignalSpy progress(&polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    polar.doPolarCmdPrint(QString::fromUtf8(server.url("/job")), name);

    if (stored.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 1, 20000);
        QCOMPARE(progress.at(0).at(0).toReal(), 111.0);
        QCOMPARE(polarState(), int(POLAR_Idle));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(entries(fx.host(kSource)).isEmpty());
        return;
    }
    QVERIFY(start.wait(20000));
    QCOMPARE(percents(progress), (QList<qreal>{1, 100}));
    QCOMPARE(start.at(0).at(0).toString(), QStringLiteral("W_POLAR"));
    QCOMPARE(start.at(0).at(1).toString(), QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/"));
    QCOMPARE(start.at(0).at(2).toString(), stored);
    QCOMPARE(entries(fx.host(kSource)), QStringList{stored});
    QVERIFY(readAll(fx.host(kSource + "/" + stored)) == job);
    QVERIFY(!entries(fx.host(kPic)).isEmpty());
}

void tst_polar3d::failedDownload_data()
{
    QTest::addColumn<QString>("url");   // "@" stands for the file host's address
    QTest::addColumn<ServerSetup>("fault");
    QTest::addColumn<bool>("requested");

    QTest::newRow("error page") << "@/job" << ServerSetup([](HttpsTestServer &s) { s.setStatus("/job", 500); })
                                << true;
    // Headers only: no attempt gets a byte further than the last.
    QTest::newRow("dropped at every attempt")
        << "@/job" << ServerSetup([](HttpsTestServer &s) { s.cutAfter(0, 1000); }) << true;
    QTest::newRow("local file") << "file:///opt/var/settings.conf" << ServerSetup([](HttpsTestServer &) {}) << false;
    QTest::newRow("plain http") << "http://127.0.0.1:@PORT/job" << ServerSetup([](HttpsTestServer &) {}) << false;
}

void tst_polar3d::failedDownload()
{
    QFETCH(QString, url);
    QFETCH(ServerSetup, fault);
    QFETCH(bool, requested);
    DeviceRootFixture fx({}, "0.02");
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(setUp(fx, server));
    server.setFile("/job", servedJob());
    fault(server);
    // Anything that reaches a plain listener shows an http request was made.
    QTcpServer plain;
    QVERIFY(plain.listen(QHostAddress::LocalHost));
    url.replace(QLatin1String("@PORT"), QString::number(plain.serverPort()));
    url.replace(QLatin1String("@"), QString::fromUtf8(server.url("")));
    // An older job of that name, maybe the one printing, outlives the failure.
    const QByteArray older("G28 ; the older cube\n");
    QVERIFY(JobFileFactory::write(fx.host(kSource + "/cube.gcode"), older));
    setPolarState(POLAR_Preparing);

    Polar3D polar;
    QSignalSpy progress(&polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    polar.doPolarCmdPrint(url, QStringLiteral("cube"));

    QTRY_VERIFY_WITH_TIMEOUT(percents(progress).contains(111.0), 60000);
    QCOMPARE(polarState(), int(POLAR_Idle));
    QCOMPARE(start.count(), 0);
    QCOMPARE(!server.requests().isEmpty(), requested);
    QVERIFY(!plain.hasPendingConnections());
    QCOMPARE(entries(fx.host(kSource)), QStringList{"cube.gcode"});
    QCOMPARE(readAll(fx.host(kSource + "/cube.gcode")), older);
}

void tst_polar3d::servedFileDespite_data()
{
    QTest::addColumn<ServerSetup>("fault");
    QTest::addColumn<QByteArray>("leftover");   // bytes of an earlier cube.gcode.part

    QTest::newRow("leftover part of other bytes") << ServerSetup([](HttpsTestServer &) {})
                                                  << QByteArray("; another job's first bytes\n");
    QTest::newRow("range ignored after a drop") << ServerSetup([](HttpsTestServer &s) {
        s.cutAfter(200, 1);
        s.setIgnoreRanges(true);
    }) << QByteArray();
}

void tst_polar3d::servedFileDespite()
{
    QFETCH(ServerSetup, fault);
    QFETCH(QByteArray, leftover);
    DeviceRootFixture fx({}, "0.02");
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(setUp(fx, server));
    const QByteArray job = servedJob();
    server.setFile("/job", job);
    fault(server);
    const QByteArray url = server.url("/job");
    if (!leftover.isEmpty()) {
        // Left as a broken download of the same address would leave it.
        QVERIFY(JobFileFactory::write(fx.host(kSource + "/cube.gcode.part"), leftover));
        QVERIFY(JobFileFactory::write(fx.host(kSource + "/cube.gcode.part.url"), url));
    }

    Polar3D polar;
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    polar.doPolarCmdPrint(QString::fromUtf8(url), QStringLiteral("cube"));
    QVERIFY(start.wait(30000));
    QCOMPARE(entries(fx.host(kSource)), QStringList{"cube.gcode"});
    QVERIFY(readAll(fx.host(kSource + "/cube.gcode")) == job);
}

void tst_polar3d::secondPrintDuringDownloadIsDropped()
{
    // Short attempts: the held request fails all its attempts in seconds.
    DeviceRootFixture fx({}, "0.005");
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(setUp(fx, server));
    server.setStallPath("/slow");
    server.setFile("/other", servedJob());

    Polar3D polar;
    QSignalSpy progress(&polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    polar.doPolarCmdPrint(QString::fromUtf8(server.url("/slow")), QStringLiteral("slow"));
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 20000);
    polar.doPolarCmdPrint(QString::fromUtf8(server.url("/other")), QStringLiteral("other"));

    QTRY_VERIFY_WITH_TIMEOUT(percents(progress).contains(111.0), 120000);
    QCOMPARE(percents(progress), (QList<qreal>{1, 111}));
    QCOMPARE(start.count(), 0);
    for (const HttpsTestServer::Request &r : server.requests())
        QCOMPARE(r.path, QByteArray("/slow"));
}

namespace {

// The time scale of the slow peers: a window of the least pace (10 KiB in
// 10 s) lasts 100 ms, the whole download's bound (10 minutes) 6 s, an attempt
// 300 ms. Fifty attempts, all a peer could hold before, take over 15 s.
const char *const kSlowScale = "0.01";
const int kWholeBoundMs = 6000;
const int kAllAttemptsMs = 50 * 300;

}  // namespace

void tst_polar3d::slowPeerIsGivenUp_data()
{
    QTest::addColumn<int>("chunk");      // bytes the peer sends at a time, for ever
    QTest::addColumn<int>("everyMs");
    QTest::addColumn<int>("withinMs");   // the download is given up by then
    // A byte every 300 ms, scaled: far below the least pace, given up after
    // a few windows, long before the bound of the whole.
    QTest::newRow("trickle") << 1 << 3 << kWholeBoundMs / 2;
    // Twice the least pace, endlessly: only the bound of the whole ends it.
    QTest::newRow("endless, just over the least pace") << 2048 << 10
                                                        << (kWholeBoundMs + kAllAttemptsMs) / 2;
}

void tst_polar3d::slowPeerIsGivenUp()
{
    QFETCH(int, chunk);
    QFETCH(int, everyMs);
    QFETCH(int, withinMs);
    DeviceRootFixture fx({}, kSlowScale);
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(setUp(fx, server));
    server.setTrickle("/job", chunk, everyMs);
    server.setFile("/other", servedJob());
    const QByteArray older("G28 ; the older cube\n");
    QVERIFY(JobFileFactory::write(fx.host(kSource + "/cube.gcode"), older));
    setPolarState(POLAR_Preparing);

    Polar3D polar;
    QSignalSpy progress(&polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    QElapsedTimer clock;
    clock.start();
    polar.doPolarCmdPrint(QString::fromUtf8(server.url("/job")), QStringLiteral("cube"));
    QTRY_VERIFY_WITH_TIMEOUT(percents(progress).contains(111.0), 60000);
    QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString("given up after %1 ms").arg(clock.elapsed())));
    QCOMPARE(polarState(), int(POLAR_Idle));
    QCOMPARE(start.count(), 0);
    QCOMPARE(entries(fx.host(kSource)), QStringList{"cube.gcode"});
    QCOMPARE(readAll(fx.host(kSource + "/cube.gcode")), older);

    // The connector takes the next job at once.
    polar.doPolarCmdPrint(QString::fromUtf8(server.url("/other")), QStringLiteral("other"));
    QVERIFY(start.count() == 1 || start.wait(30000));
    QCOMPARE(start.first().at(2).toString(), QStringLiteral("other.gcode"));
}

// The whole road of a cloud job: the scripted cloud's print event reaches the
// facade through its own client, and the stored file goes to the controller.
void tst_polar3d::cloudPrintEventIsFetchedAndHandedOver()
{
    QVERIFY2(PolarCloudPeer::available(), "node and the scripted cloud are needed (scripts/install-deps.sh)");
    PolarClientRig rig({{QStringLiteral("polarSN"), QStringLiteral("SN1")}});
    QVERIFY(rig.startPeer());
    {
        QFile bundle(rig.root.host(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")));
        QVERIFY(bundle.open(QIODevice::Append));
        bundle.write(m_ca.caPem());
    }
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray job = servedJob();
    server.setFile("/files/cube", job);

    Polar3D polar;
    QSignalSpy online(&polar, &Polar3D::sig_polar3D_online);
    QSignalSpy progress(&polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy start(&polar, &Polar3D::sig_start_printFile);
    polar.openPolar(false);
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, 60000);
    QVERIFY(polar.isConnectPolar());

    const QJsonObject print{{"serialNumber", "SN1"}, {"jobId", "J1"}, {"jobName", "cube"},
                            {"gcodeFile", QString::fromUtf8(server.url("/files/cube"))}};
    rig.peer.control(QJsonObject{{"send", "print"}, {"data", print}});
    QVERIFY(start.wait(60000));
    QCOMPARE(percents(progress), (QList<qreal>{1, 100}));
    QCOMPARE(start.at(0), (QList<QVariant>{QStringLiteral("W_POLAR"),
                                           QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/"),
                                           QStringLiteral("cube.gcode")}));
    QVERIFY(readAll(rig.root.host(kSource + "/cube.gcode")) == job);
    QVERIFY(entries(rig.root.host(kPic)).contains(QStringLiteral("cube_gcode.bmp")));
    polar.closePolar();
}

QTEST_MAIN(tst_polar3d)
#include "tst_polar3d.moc"
