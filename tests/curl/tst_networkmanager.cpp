// Resumable HTTPS downloads against a loopback server, with TLS verified
// against a CA made for the test and placed in the device root's store.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "HttpsTestServer.h"
#include "JobFileFactory.h"
#include "ProcessMemory.h"
#include "TestCa.h"
#include "curl/NetworkManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

QByteArray body(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + i / 977) & 0xff);
    return b;
}

struct Progress {
    std::atomic<int> calls{0};
    std::atomic<bool> abort{false};
};

int progressFn(void *userp, double, double, double, double)
{
    auto *p = static_cast<Progress *>(userp);
    ++p->calls;
    return p->abort ? 1 : 0;
}

const char *const kTarget = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source/job.gcode";

}  // namespace

class TestNetworkManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freshDownload();
    void resumesFromPartialFile();
    void droppedConnectionsResume();
    void partialOfAnotherDownloadIgnored_data();
    void partialOfAnotherDownloadIgnored();
    void failureKeepsOldTarget();
    void redirects_data();
    void redirects();
    void partialServerCannotContinue_data();
    void partialServerCannotContinue();
    void fullDiskStopsAtOnce();
    void untrustedServerRefused_data();
    void untrustedServerRefused();
    void progressAbortFails();
    void partialFileCannotBeMade();
    void onlyWebUrls();
    void stalledServerTimesOut();
    void endlessBodyStopsAtTheRoom_data();
    void endlessBodyStopsAtTheRoom();

private:
    bool setUpRoot(DeviceRootFixture &fx, const QByteArray &caPem);

    QTemporaryDir m_pki;
    TestCa m_ca;
    TestCa m_rogueCa;
    TestCa::Cert m_server;
    TestCa::Cert m_wrongHost;
    TestCa::Cert m_rogueServer;
};

void TestNetworkManager::initTestCase()
{
    QVERIFY(m_pki.isValid());
    QVERIFY(m_ca.create(m_pki.filePath("ca")));
    QVERIFY(m_ca.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_server));
    QVERIFY(m_ca.issue("printer.example", {"DNS:printer.example"}, &m_wrongHost));
    QVERIFY(m_rogueCa.create(m_pki.filePath("rogue"), "Someone Else"));
    QVERIFY(m_rogueCa.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_rogueServer));
}

// A device root whose certificate store holds caPem; waits shortened 50x.
bool TestNetworkManager::setUpRoot(DeviceRootFixture &fx, const QByteArray &caPem)
{
    return fx.isValid() && JobFileFactory::write(fx.host("/etc/ssl/certs/ca-certificates.crt"), caPem);
}

void TestNetworkManager::freshDownload()
{
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(300 * 1024);
    server.setFile("/jobs/cube.gcode", data);
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.caBundle(), fx.host("/etc/ssl/certs/ca-certificates.crt"));
    Progress progress;
    QCOMPARE(net.download(server.url("/jobs/cube.gcode").constData(), kTarget, progressFn, &progress), 0);
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
    QVERIFY(progress.calls > 0);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().range, QByteArray());
}

void TestNetworkManager::resumesFromPartialFile()
{
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(50000);
    server.setFile("/f", data);
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part", data.left(1000)));
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part.url", server.url("/f")));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), 0);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().range, QByteArray("bytes=1000-"));
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part.url"));
}

void TestNetworkManager::partialOfAnotherDownloadIgnored_data()
{
    QTest::addColumn<QByteArray>("recordedUrl");   // "-": no record beside the partial
    QTest::newRow("no record of its source") << QByteArray("-");
    QTest::newRow("another job's URL") << QByteArray("/other/cube.gcode");
    QTest::newRow("empty record") << QByteArray();
}

void TestNetworkManager::partialOfAnotherDownloadIgnored()
{
    // A job that failed once and comes again under the same name must not
    // print as the old job's first bytes followed by the new one's rest.
    QFETCH(QByteArray, recordedUrl);
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(1024);
    server.setFile("/jobs/cube.gcode", data);
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part", QByteArray(160, 'O')));
    if (recordedUrl != "-")
        QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part.url",
                                      recordedUrl.isEmpty() ? recordedUrl : server.url(recordedUrl)));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/jobs/cube.gcode").constData(), kTarget, nullptr, nullptr), 0);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().range, QByteArray());
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
}

void TestNetworkManager::droppedConnectionsResume()
{
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(200000);
    server.setFile("/f", data);
    server.cutAfter(70000, 2);
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), 0);
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
    const QList<HttpsTestServer::Request> reqs = server.requests();
    QCOMPARE(reqs.size(), 3);
    QCOMPARE(reqs[0].range, QByteArray());
    QCOMPARE(reqs[1].range, QByteArray("bytes=70000-"));
    QCOMPARE(reqs[2].range, QByteArray("bytes=140000-"));
}

void TestNetworkManager::failureKeepsOldTarget()
{
    // An error page is no file: 50 attempts, then -1; the old target stays,
    // and no partial file is left where no list shows it. The pace rule
    // counts the attempts' time too: at a time scale of 0.02 its six windows
    // are 1.2 s, which fifty handshakes on a loaded machine can take, and the
    // download then rightly ends early as too slow. At 0.2 they are 12 s.
    DeviceRootFixture fx({}, "0.2");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setStatus("/f", 404);
    QVERIFY(JobFileFactory::write(fx.host(kTarget), "old job"));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QCOMPARE(server.requests().size(), 50);
    QCOMPARE(fileBytes(fx.host(kTarget)), QByteArray("old job"));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part.url"));

    // A partial of the same URL is continued by every attempt, and dropped
    // when the download is given up.
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part", "first 20 bytes......"));
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part.url", server.url("/f")));
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QCOMPARE(server.requests().size(), 100);
    QCOMPARE(server.requests().last().range, QByteArray("bytes=20-"));
    QCOMPARE(fileBytes(fx.host(kTarget)), QByteArray("old job"));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part.url"));

    // A later call fetches it whole.
    const QByteArray data = "the whole job\n";
    HttpsTestServer good(m_server.certPem, m_server.keyPem);
    QVERIFY(good.startServing());
    good.setFile("/f", data);
    QCOMPARE(net.download(good.url("/f").constData(), kTarget, nullptr, nullptr), 0);
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
}

void TestNetworkManager::redirects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");   // "%" stands for the server's own https origin
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("302 to https") << 302 << QByteArray("%/real.gcode") << true;
    QTest::newRow("301 to https, relative") << 301 << QByteArray("/real.gcode") << true;
    QTest::newRow("307 to https") << 307 << QByteArray("%/real.gcode") << true;
    QTest::newRow("302 to http") << 302 << QByteArray("http://127.0.0.1:9/real.gcode") << false;
    QTest::newRow("301 to file") << 301 << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("302 to ftp") << 302 << QByteArray("ftp://127.0.0.1/real.gcode") << false;
    QTest::newRow("redirect loop") << 302 << QByteArray("%/f") << false;
    QTest::newRow("300 without location") << 300 << QByteArray() << false;
    QTest::newRow("304") << 304 << QByteArray() << false;
}

void TestNetworkManager::redirects()
{
    // A redirect is followed to https only, a few times at most; its page is
    // never saved as the job.
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(bool, succeeds);
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(4000);
    server.setFile("/real.gcode", data);
    server.setRedirect("/f", status, location.replace("%", server.url(QByteArray())));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), succeeds ? 0 : -1);
    if (succeeds) {
        QCOMPARE(fileBytes(fx.host(kTarget)), data);
    } else {
        QVERIFY(!QFile::exists(fx.host(kTarget)));
        QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
    }
}

void TestNetworkManager::partialServerCannotContinue_data()
{
    QTest::addColumn<int>("partialSize");
    QTest::addColumn<bool>("ignoreRanges");
    QTest::newRow("partial longer than the file") << 3000 << false;
    QTest::newRow("partial as long as the file") << 2000 << false;
    QTest::newRow("server without ranges") << 500 << true;
    QTest::newRow("server without ranges, partial as long as the file") << 2000 << true;
}

void TestNetworkManager::partialServerCannotContinue()
{
    // A partial the server cannot continue is dropped and the file fetched
    // from byte 0 once; it never blocks the download for good.
    QFETCH(int, partialSize);
    QFETCH(bool, ignoreRanges);
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    const QByteArray data = body(2000);
    server.setFile("/f", data);
    server.setIgnoreRanges(ignoreRanges);
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part", QByteArray(partialSize, 'P')));
    QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part.url", server.url("/f")));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), 0);
    QCOMPARE(fileBytes(fx.host(kTarget)), data);
    const QList<HttpsTestServer::Request> reqs = server.requests();
    QCOMPARE(reqs.size(), 2);
    QCOMPARE(reqs[0].range, "bytes=" + QByteArray::number(partialSize) + "-");
    QCOMPARE(reqs[1].range, QByteArray());
}

void TestNetworkManager::fullDiskStopsAtOnce()
{
    // A disk that takes no more bytes does not heal by asking again: one
    // attempt, then -1, and no partial left.
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full on this machine");
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setFile("/f", body(300 * 1024));
    QVERIFY(JobFileFactory::write(fx.host(kTarget), "old job"));
    QVERIFY(QFile::link("/dev/full", fx.host(kTarget) + ".part"));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(fileBytes(fx.host(kTarget)), QByteArray("old job"));
    QVERIFY(!QFileInfo(fx.host(kTarget) + ".part").isSymLink());
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part.url"));
}

void TestNetworkManager::untrustedServerRefused_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("certificate of another CA") << "rogue";
    QTest::newRow("certificate for another host") << "wronghost";
    QTest::newRow("store without the CA") << "emptystore";
}

void TestNetworkManager::untrustedServerRefused()
{
    QFETCH(QString, which);
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, which == "emptystore" ? m_rogueCa.caPem() : m_ca.caPem()));
    const TestCa::Cert &cert = which == "rogue" ? m_rogueServer : which == "wronghost" ? m_wrongHost : m_server;
    HttpsTestServer server(cert.certPem, cert.keyPem);
    QVERIFY(server.startServing());
    server.setFile("/f", "secret job");
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QVERIFY(server.requests().isEmpty());   // nothing sent over an unverified line
    QVERIFY(!QFile::exists(fx.host(kTarget)));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
}

void TestNetworkManager::progressAbortFails()
{
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setFile("/f", body(100000));
    Progress progress;
    progress.abort = true;
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, progressFn, &progress), -1);
    QVERIFY(progress.calls >= 50);
    QVERIFY(!QFile::exists(fx.host(kTarget)));
}

void TestNetworkManager::partialFileCannotBeMade()
{
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setFile("/f", "x");
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    QCOMPARE(net.download(server.url("/f").constData(), "/tmp/mnt/no/such/folder/job.gcode", nullptr, nullptr), -1);
    QVERIFY(server.requests().isEmpty());
}

void TestNetworkManager::onlyWebUrls()
{
    // A URL from outside cannot copy a local file into the job.
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    QVERIFY(JobFileFactory::write(fx.host("/opt/sslKey/key.priv"), "PRIVATE"));
    NetworkManager net(0);   // no time-out: a loaded machine may be slow
    const QByteArray url = "file://" + QFile::encodeName(fx.host("/opt/sslKey/key.priv"));
    QCOMPARE(net.download(url.constData(), kTarget, nullptr, nullptr), -1);
    QVERIFY(!QFile::exists(fx.host(kTarget)));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
}

void TestNetworkManager::stalledServerTimesOut()
{
    // A server that never answers: each attempt ends at the time-out
    // (1 s, shortened 50x), 50 attempts, then -1.
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setFile("/f", "never sent");
    server.setStall(true);
    NetworkManager net(1);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QVERIFY(clock.elapsed() >= 50 * 20);
    QVERIFY(!QFile::exists(fx.host(kTarget)));
}

void TestNetworkManager::endlessBodyStopsAtTheRoom_data()
{
    QTest::addColumn<bool>("partial");   // a partial of this job is there: the answer is an endless 206
    QTest::newRow("endless 206") << true;
    QTest::newRow("endless 200") << false;
}

// A body that never ends fills the partition only up to the room it may
// take (here the simulated partition's 40 MiB less the 32 MiB kept free):
// one attempt, no retry, no partial left, and memory stays bounded.
void TestNetworkManager::endlessBodyStopsAtTheRoom()
{
    QFETCH(bool, partial);
    DeviceRootFixture fx({}, "0.02");
    QVERIFY(setUpRoot(fx, m_ca.caPem()));
    QVERIFY(JobFileFactory::write(fx.root() + "/sim/disk-free", QByteArray::number(40 * 1024 * 1024)));
    HttpsTestServer server(m_server.certPem, m_server.keyPem);
    QVERIFY(server.startServing());
    server.setEndless("/f");
    if (partial) {
        QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part", body(1000)));
        QVERIFY(JobFileFactory::write(fx.host(kTarget) + ".part.url", server.url("/f")));
    }
    const long before = residentKb();
    NetworkManager net(0);   // no time-out: only the room ends it
    QCOMPARE(net.download(server.url("/f").constData(), kTarget, nullptr, nullptr), -1);
    QVERIFY2(residentKb() - before < 128 * 1024, qPrintable(QString::number(residentKb() - before)));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().range, partial ? QByteArray("bytes=1000-") : QByteArray());
    QVERIFY(!QFile::exists(fx.host(kTarget)));
    QVERIFY(!QFile::exists(fx.host(kTarget) + ".part"));
}

QTEST_GUILESS_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
