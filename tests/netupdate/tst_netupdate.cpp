// The network firmware update against a loopback update store over HTTPS,
// verified against a CA made for the test and placed in the device root's
// certificate store; md5sum runs for real, reboot is the root's stand-in.
// Hostile stores (endless, compressed, announced larger than the room) end
// in a refused check or a failed download, with the process's memory and
// the partition's room bounded.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "HttpsTestServer.h"
#include "JobFileFactory.h"
#include "LogCapture.h"
#include "ProcessMemory.h"
#include "TestCa.h"
#include "StatusManager/StatusManager.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NetUpdate/UpdateChecker.h"
#include "classParts/NetUpdate/UpdatePage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Each case puts an info file, and where it needs one a package, on a loopback store, asks
// UpdatePage or UpdateChecker for a check or a download, and reads the outcome from signals, the
// StatusManager singleton, the restart tip and the files under the device root. The order of
// set-up matters: the root comes first, then Store::start, which writes the CA bundle and the
// store's address into that root, and only then the page. Link and digest in the info file are
// computed from what the test serves, so a failing case differs from a working one in the detail
// it alters. The singleton outlives the cases and is initialized again before each one.
const char *const kData = "/tmp/mnt/dev/mmcblk0p3/";
const char *const kPublic = "/qv61/appInfoTestQV61";
const char *const kInternal = "/qv61/appQV61Internal";
// What a hostile store may add to the test's peak resident size: Qt's read
// buffers and the TLS state, with a wide margin; an unbounded read takes
// hundreds of MiB.
const long kMaxGrowthKb = 64 * 1024;
// The simulated data partition: a package may take this less the room kept
// free (32 MiB).
const qint64 kDiskFree = 40 * 1024 * 1024;
// Follows from the line above: 40 MiB free less 32 MiB kept leaves 8 MiB, or 8388608 bytes. Change
// the two together, since hostilePackage measures the half-written file against this value.
const qint64 kPackageRoom = 8 * 1024 * 1024;

// The bytes depend on size alone, so the served and the stored copy can be compared by digest. The
// first three are 0, 131 and 6 (262 & 0xff). 131 * i repeats every 256 bytes; the i / 4093 term
// shifts the pattern by one every 4093 bytes, so a lost or swapped block shows. The sum stays
// within int up to about 16.3 million bytes.
QByteArray package(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + i / 4093) & 0xff);
    return b;
}

// Gives 32 lowercase hex digits, the form in which md5sum prints a digest.
QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// A null argument leaves its key out altogether, while an empty but non-null one still writes
// "key=" with nothing after it. The test for null, not for empty, is what lets NoDigestKey serve
// an info file that has no md5sum line.
QByteArray infoFile(const QByteArray &version, const QByteArray &url, const QByteArray &digest)
{
    QByteArray text = "[General]\n";
    if (!version.isNull())
        text += "version=" + version + "\n";
    if (!url.isNull())
        text += "urlKey=" + url + "\n";
    if (!digest.isNull())
        text += "md5sum=" + digest + "\n";
    return text;
}

// Asks the singleton anew on each call, so a caller can poll it while a download runs, as
// hostilePackage does.
webConsole_about_info about()
{
    webConsole_about_info info;
    Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(info);
    return info;
}

// Compares only the program name, not its arguments. value(0) yields an empty string for an empty
// command, where at(0) would assert. The list is read afresh on each call, so this can stand in a
// QTRY_VERIFY.
bool ranReboot(const DeviceRootFixture &fx)
{
    for (const QStringList &cmd : fx.runnerCommands()) {
        if (cmd.value(0) == QLatin1String("reboot"))
            return true;
    }
    return false;
}

// Searches the whole root, not just the data partition, so a temporary left in an unexpected
// folder is found too. Hidden and System bring in dot files and broken links, which a plain Files
// filter passes over.
QStringList tmpFiles(const DeviceRootFixture &fx)
{
    QStringList found;
    QDirIterator it(fx.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(QLatin1String(".tmp")))
            found << p;
    }
    return found;
}

// The store for one test: a loopback HTTPS server the device root names.
struct Store {
    // Owned here, so the server lives as long as the Store. The cases declare the Store before the
    // page, and locals are destroyed in reverse, so the page is gone before the server it talks
    // to.
    std::unique_ptr<HttpsTestServer> server;
    // The CA the device trusts and the certificate the server shows are separate arguments, so
    // untrustedStoreRefused can pair the trusted CA with a certificate it never issued. Any step
    // that fails makes the result false, and the caller's QVERIFY ends the case there.
    bool start(const DeviceRootFixture &fx, const TestCa &ca, const TestCa::Cert &cert)
    {
        server.reset(new HttpsTestServer(cert.certPem, cert.keyPem));
        // The order of the chain counts: nothing is written into an invalid root, and the server
        // must be serving before its port is asked for, as that port goes into the update-store
        // file.
        return fx.isValid() && server->startServing()
            && JobFileFactory::write(fx.host("/etc/ssl/certs/ca-certificates.crt"), ca.caPem())
            && JobFileFactory::write(fx.root() + "/sim/update-store", "127.0.0.1:" + QByteArray::number(server->port()));
    }
};

}  // namespace

// The certificates are made once and shared by all cases. Root, store and page are locals of each
// case, so no file or server state passes from one row to the next.
class TestNetUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void verifiedDownloadRestarts();
    void offers_data();
    void offers();
    void badDownloads_data();
    void badDownloads();
    void untrustedStoreRefused();
    void hostileInfoFile_data();
    void hostileInfoFile();
    void hostilePackage_data();
    void hostilePackage();
    void progress_data();
    void progress();
    void replyWithoutLength();
    void failedThenVerified();
    void checkerInAThreadOfItsOwn();
    void secondAcceptDuringCheck();

private:
    // Declared before the CAs, so the folder with their files is removed only after they are
    // destroyed.
    QTemporaryDir m_pki;
    TestCa m_ca;
    // Is never written into a root's certificate bundle, which is what makes its certificates
    // untrusted there.
    TestCa m_rogueCa;
    TestCa::Cert m_server;
    TestCa::Cert m_rogueServer;
};

// English is loaded first because later cases compare the restart tip's text with "ERROR" and
// "DOWNLOAD SUCCESSFUL"; in another language these comparisons would fail.
void TestNetUpdate::initTestCase()
{
    g_loadLanguage(ENGLISH);
    QVERIFY(m_pki.isValid());
    QVERIFY(m_ca.create(m_pki.filePath("ca")));
    QVERIFY(m_ca.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_server));
    QVERIFY(m_rogueCa.create(m_pki.filePath("rogue"), "Someone Else"));
    // Bears the same names as the good certificate. The issuer is then the difference that counts,
    // and a refusal cannot come from a host name mismatch.
    QVERIFY(m_rogueCa.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_rogueServer));
}

// Qt Test runs this before every data row as well as every plain case. The cases expect absolute
// values, such as FirmwareHaveUpdate 0 and an empty new version, from an object that lives through
// the whole run.
void TestNetUpdate::init()
{
    Singleton<StatusManager>::instance()->initialize();
}

// The path that succeeds: offer, download, digest check, replacing the old file, success tip, and
// a reboot once the tip has run out.
void TestNetUpdate::verifiedDownloadRestarts()
{
    // The second argument scales the waits: at 0.1 the 30 s before the restart become 3 s.
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray data = package(700 * 1024);
    store.server->setFile("/pkg/QV61-1.10.tar", data);
    store.server->setFile(kPublic, infoFile("1.10", store.server->url("/pkg/QV61-1.10.tar"), md5(data)));
    const QString target = fx.host(QString(kData) + "QV61-1.10.tar");
    // An older file already stands under the package's name, so the digest comparison below proves
    // that it was replaced and not just that something is there.
    QVERIFY(JobFileFactory::write(target, "an older package"));

    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    QSignalSpy offered(&page, &UpdatePage::sig_isNewUpdate);
    page.startDownloadUpdateTar();
    // The check runs a local event loop inside startDownloadUpdateTar, so the signal may have come
    // before this line. wait() counts only later signals and would then sit out its full 60 s,
    // hence the look at the count first. The other download cases do the same.
    QVERIFY(over.count() == 1 || over.wait(60000));

    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.first().value(1).toString(), QString("1.10"));
    QCOMPARE(about().FirmwareHaveUpdate, 1);
    QCOMPARE(about().FirmwareNewVersion, QString("1.10"));
    QCOMPARE(about().DownloadProgress, 100.0);
    QCOMPARE(md5(fileBytes(target)), md5(data));
    QVERIFY2(tmpFiles(fx).isEmpty(), qPrintable(tmpFiles(fx).join(' ')));
    QVERIFY(page.restartTipShown());
    QVERIFY(page.restartTip()->backGround()->text().toUpper().contains("DOWNLOAD SUCCESSFUL"));
    // Tested before the tip has run out: a verified package alone must not restart the device.
    QVERIFY(!ranReboot(fx));
    // 30 s at the test's time scale, without a touch.
    QTRY_VERIFY_WITH_TIMEOUT(ranReboot(fx), 60000);
    QVERIFY(!page.restartTipShown());
}

// Each row gives the installed version, the offered one and whether the stick carries the marker
// file. An offer is expected only for a higher version, except in the marker row.
void TestNetUpdate::offers_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<bool>("stickMarker");
    QTest::addColumn<bool>("expected");
    // As text "1.10" sorts before "1.9", since '1' comes before '9'; part by part 10 is more than
    // 9, so this is an update.
    QTest::newRow("1.9 against 1.10") << "1.9" << QByteArray("1.10") << false << true;
    QTest::newRow("1.9 against 1.9") << "1.9" << QByteArray("1.9") << false << false;
    QTest::newRow("1.9 against 1.8") << "1.9" << QByteArray("1.8") << false << false;
    QTest::newRow("1.9 against 1.9.1") << "1.9" << QByteArray("1.9.1") << false << true;
    QTest::newRow("1.10 against 1.9") << "1.10" << QByteArray("1.9") << false << false;
    QTest::newRow("9 against 10") << "9" << QByteArray("10") << false << true;
    // A missing part counts as zero, so 1.9 and 1.9.0 are equal and nothing is offered, while
    // 1.9.1 above is newer.
    QTest::newRow("1.9 against 1.9.0") << "1.9" << QByteArray("1.9.0") << false << false;
    // Parts that are not plain numbers still have an order: 9b comes after 9a.
    QTest::newRow("1.9a against 1.9b") << "1.9a" << QByteArray("1.9b") << false << true;
    // The store's "QV61-N.N.N" form: the prefix must match, the numbers
    // count as numbers.
    QTest::newRow("QV61-9.9.9 against QV61-10.0.0") << "QV61-9.9.9" << QByteArray("QV61-10.0.0") << false << true;
    QTest::newRow("QV61-10.0.0 against QV61-2.0.0") << "QV61-10.0.0" << QByteArray("QV61-2.0.0") << false << false;
    QTest::newRow("QV61-10.0.0 against QV61-9.9.9") << "QV61-10.0.0" << QByteArray("QV61-9.9.9") << false << false;
    QTest::newRow("QV61-1.2.3 against QV61-1.2.3") << "QV61-1.2.3" << QByteArray("QV61-1.2.3") << false << false;
    QTest::newRow("QV61-1.2 against QV61-1.2.1") << "QV61-1.2" << QByteArray("QV61-1.2.1") << false << true;
    QTest::newRow("QV61-1.2.10 against QV61-1.2.9") << "QV61-1.2.10" << QByteArray("QV61-1.2.9") << false << false;
    // The numbers alone would make this an update; the differing prefix rules it out. The next row
    // does the same with the prefix missing on one side.
    QTest::newRow("QV61-1.0.0 against QV62-2.0.0") << "QV61-1.0.0" << QByteArray("QV62-2.0.0") << false << false;
    QTest::newRow("QV61-1.0.0 against 2.0.0") << "QV61-1.0.0" << QByteArray("2.0.0") << false << false;
    // 1.8 is older than the installed 1.9 and is still expected, so the marker does more than
    // change the file that is read: it also lifts the rule that an offer must be newer.
    QTest::newRow("internal 1.8 with the stick marker") << "1.9" << QByteArray("1.8") << true << true;
}

// Only the check runs here. The link points at a package that is never put on the store, and the
// digest of "x" is a filler that nothing downloads against.
void TestNetUpdate::offers()
{
    QFETCH(QString, installed);
    QFETCH(QByteArray, offered);
    QFETCH(bool, stickMarker);
    QFETCH(bool, expected);
    DeviceRootFixture fx({{"version", installed}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray url = store.server->url("/pkg/p.tar");
    // The public file never offers anything older: with the marker only the
    // internal one can.
    store.server->setFile(kPublic, infoFile(stickMarker ? installed.toUtf8() : offered, url, md5("x")));
    store.server->setFile(kInternal, infoFile(offered, url, md5("x")));
    // The page is given this path in every row, so it is the marker file on the stick, not the
    // presence of a mount path, that decides which info file is read.
    const QString stick = "/tmp/mnt/udisk";
    if (stickMarker)
        QVERIFY(JobFileFactory::write(fx.host(stick + "/testInternetDownload"), ""));

    UpdatePage page;
    page.setMountPath(stick);
    QSignalSpy offeredSpy(&page, &UpdatePage::sig_isNewUpdate);
    QCOMPARE(page.isNewUpdate(), expected);
    QCOMPARE(offeredSpy.count(), expected ? 1 : 0);
    QCOMPARE(about().FirmwareHaveUpdate, expected ? 1 : 0);
    QCOMPARE(about().FirmwareNewVersion, expected ? QString(offered) : QString());
    QCOMPARE(page.newVersion(), expected ? QString(offered) : QString());
    // The right answer could come from the wrong file, so the path of the last request is checked
    // too.
    QCOMPARE(store.server->requests().last().path, QByteArray(stickMarker ? kInternal : kPublic));
}

// What goes wrong in each row of badDownloads. The data column holds it as an int, a type QFETCH
// can read without a metatype declaration for this enum.
enum Fault { WrongDigest, StalledTransfer, CutTransfer, StoreDown, StalledCheck, Package404, NoDigestKey,
             NothingOffered, DotDotName, NewlineName, FactoryArchiveName, FolderOfName, FileLink, HttpLink,
             EmptyPackage };

// keptName is relative to the data partition. For most rows it is the name the package would be
// stored under, so a download that gets too far would change that very file.
void TestNetUpdate::badDownloads_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("packagePath");   // on the store
    QTest::addColumn<QString>("keptName");          // a file of the data partition that must stay as it was
    QTest::newRow("wrong digest") << int(WrongDigest) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("stalled transfer") << int(StalledTransfer) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("transfer cut short") << int(CutTransfer) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("store down") << int(StoreDown) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("store silent") << int(StalledCheck) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("HTTP 404") << int(Package404) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("info without md5sum") << int(NoDigestKey) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("nothing offered") << int(NothingOffered) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    // %2F decodes to a slash, so the last path segment becomes "../x". Joined to the data
    // partition's folder it means /tmp/mnt/dev/x, one level above it.
    QTest::newRow("name decodes to ../x") << int(DotDotName) << QByteArray("/pkg/..%2Fx") << "../x";
    QTest::newRow("name holds a newline") << int(NewlineName) << QByteArray("/pkg/a%0Ab") << "a\nb";
    QTest::newRow("factory job archive") << int(FactoryArchiveName) << QByteArray("/pkg/model.tar.xz") << "model.tar.xz";
    QTest::newRow("folder of the name") << int(FolderOfName) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    // The linked file outside the root is named hostname too, so a copy made from it would land on
    // the kept file.
    QTest::newRow("file: link with its digest") << int(FileLink) << QByteArray("/pkg/QV61.tar") << "hostname";
    QTest::newRow("http: link with its digest") << int(HttpLink) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
    QTest::newRow("empty package with its digest") << int(EmptyPackage) << QByteArray("/pkg/QV61.tar") << "QV61.tar";
}

// Starts from a set-up that would succeed, version 2.0 with a matching digest, and lets the switch
// spoil one thing. Every row must then end alike: one sig_downloadOver, the console at 111, the
// error tip, no temporary file, the kept file as it was and no reboot.
void TestNetUpdate::badDownloads()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, packagePath);
    QFETCH(QString, keptName);
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray data = package(300 * 1024);
    store.server->setFile(packagePath, data);
    QByteArray digest = md5(data);
    QByteArray version = "2.0";
    QByteArray link = store.server->url(packagePath);
    QTemporaryDir outside;   // a file of this machine, outside the device root
    std::unique_ptr<HttpsTestServer> clearText;
    switch (Fault(fault)) {
    case WrongDigest: digest = md5("something else"); break;
    case StalledTransfer: store.server->setStallPath(packagePath); break;
    case CutTransfer: store.server->cutAfter(1000, 2); break;   // the info file is shorter than the cut
    // Finds a port where nobody listens by starting a second server, noting its port and stopping
    // it. wait() makes sure its thread has ended before the port is used. The first store keeps
    // running, so the address in the root must be rewritten or the check would still reach it.
    case StoreDown: {
        HttpsTestServer gone(m_server.certPem, m_server.keyPem);
        QVERIFY(gone.startServing());
        const quint16 port = gone.port();
        gone.quit();
        gone.wait();
        QVERIFY(JobFileFactory::write(fx.root() + "/sim/update-store", "127.0.0.1:" + QByteArray::number(port)));
        break;
    }
    case StalledCheck: store.server->setStallPath(kPublic); break;
    case Package404: store.server->setStatus(packagePath, 404); break;
    case NoDigestKey: digest = QByteArray(); break;
    // Equals the installed version, so there is no offer; an accepted download must then still
    // report a failure instead of ending silently.
    case NothingOffered: version = "1.9"; break;
    case FolderOfName: QVERIFY(QDir().mkpath(fx.host(QString(kData) + keptName))); break;
    case FileLink:
        QVERIFY(JobFileFactory::write(outside.filePath(keptName), data));
        link = QUrl::fromLocalFile(outside.filePath(keptName)).toEncoded();
        break;
    case HttpLink:
        // This server speaks clear text and holds the right package with the right digest, so only
        // the link's scheme speaks against it. The last lines of the case verify that it was never
        // asked.
        clearText.reset(new HttpsTestServer(m_server.certPem, m_server.keyPem));
        clearText->setPlain(true);
        QVERIFY(clearText->startServing());
        clearText->setFile(packagePath, data);
        link = clearText->url(packagePath);
        break;
    case EmptyPackage:
        // Replaces the package put there before the switch. The digest is that of zero bytes and
        // so matches; the refusal has to come from the package being empty.
        store.server->setFile(packagePath, QByteArray());
        digest = md5(QByteArray());
        break;
    // Reached by DotDotName, NewlineName and FactoryArchiveName, whose fault lies already in the
    // packagePath of their row.
    default: break;
    }
    // Written after the switch because the cases above change version, link and digest.
    store.server->setFile(kPublic, infoFile(version, link, digest));
    const QString kept = fx.host(QString(kData) + keptName);
    const bool keptIsFile = Fault(fault) != FolderOfName;
    // No file is placed under the two odd names, so for them the later comparison sets one reading
    // of an absent file against another. For "../x" the exists check further down looks at the
    // resulting path directly.
    if (keptIsFile && Fault(fault) != DotDotName && Fault(fault) != NewlineName)
        QVERIFY(JobFileFactory::write(kept, "an older package"));
    const QByteArray keptBefore = keptIsFile ? fileBytes(kept) : QByteArray();

    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    QElapsedTimer clock;
    clock.start();
    page.startDownloadUpdateTar();
    QVERIFY(over.count() == 1 || over.wait(60000));
    // Exactly one signal, for failures too: a listener waiting for the end must hear of it, and
    // not twice.
    QCOMPARE(over.count(), 1);
    // The slowest fault, the stalled transfer, gives up after its bound at
    // this time scale; nothing waits far beyond it.
    QVERIFY2(clock.elapsed() < 45000, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(about().DownloadProgress, 111.0);
    QVERIFY(page.restartTipShown());
    QCOMPARE(page.restartTip()->backGround()->text().toUpper(), QString("ERROR"));
    QVERIFY2(tmpFiles(fx).isEmpty(), qPrintable(tmpFiles(fx).join(' ')));
    if (keptIsFile)
        QCOMPARE(fileBytes(kept), keptBefore);
    else
        QVERIFY(QFileInfo(kept).isDir());
    // Where "../x" would end up if the decoded name were joined to the partition's folder
    // unchecked.
    QVERIFY(!QFile::exists(fx.host("/tmp/mnt/dev/x")));
    QVERIFY(!ranReboot(fx));
    if (clearText)
        QVERIFY(clearText->requests().isEmpty());
}

// The info file offers 2.0, so a missing offer cannot be put down to the version. An empty request
// list shows that the connection ended in the TLS handshake, before any HTTP was sent.
void TestNetUpdate::untrustedStoreRefused()
{
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_rogueServer));   // our CA in the store, a stranger's certificate served
    store.server->setFile(kPublic, infoFile("2.0", store.server->url("/pkg/p.tar"), md5("x")));
    UpdatePage page;
    QSignalSpy offered(&page, &UpdatePage::sig_isNewUpdate);
    QVERIFY(!page.isNewUpdate());
    QCOMPARE(offered.count(), 0);
    QCOMPARE(about().FirmwareHaveUpdate, 0);
    QVERIFY(store.server->requests().isEmpty());
}

// The check reads the info file only as stored and only as large as one can
// be: what is encoded or passes the size is refused at once, and offers
// nothing, whatever it holds.
void TestNetUpdate::hostileInfoFile_data()
{
    QTest::addColumn<QString>("serving");
    QTest::newRow("endless") << "endless";
    QTest::newRow("gzip bomb") << "bomb";
    QTest::newRow("offer sent gzip-encoded") << "encoded";
}

// Runs the check against each serving and looks at both the answer and the memory it took.
void TestNetUpdate::hostileInfoFile()
{
    QFETCH(QString, serving);
    // The check's time bound at half its length: the endless file then has
    // seconds to show whether the check reads without a bound.
    DeviceRootFixture fx({{"version", "1.9"}}, "0.5");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray data = package(1000);
    store.server->setFile("/pkg/p.tar", data);
    // A proper offer that would be accepted if sent as it is. In the encoded row the gzip encoding
    // is thus the sole ground for refusing it.
    const QByteArray offer = infoFile("2.0", store.server->url("/pkg/p.tar"), md5(data));
    if (serving == "endless")
        store.server->setEndless(kPublic);
    else if (serving == "bomb")   // 256 MiB of spaces in about 256 KiB
        store.server->setEncodedFile(kPublic, HttpsTestServer::gzip(QByteArray(1024 * 1024, ' '), 256), "gzip");
    else
        store.server->setEncodedFile(kPublic, HttpsTestServer::gzip(offer), "gzip");

    UpdatePage page;
    QSignalSpy offered(&page, &UpdatePage::sig_isNewUpdate);
    const long before = residentKb();
    // The peak is a high-water mark of the whole process, so without a reset an earlier row could
    // count against this one. Where the reset fails, the current size is measured instead, which
    // misses memory already given back.
    const bool peakReset = resetPeakResident();
    QVERIFY(!page.isNewUpdate());
    const long grown = (peakReset ? peakResidentKb() : residentKb()) - before;
    QVERIFY2(grown < kMaxGrowthKb, qPrintable(QString("%1 KiB more").arg(grown)));
    QCOMPARE(offered.count(), 0);
    QCOMPARE(about().FirmwareHaveUpdate, 0);
    // One request: a refused info file is not asked for again.
    QCOMPARE(store.server->requests().size(), 1);
}

// A package is stored as the store keeps it and only up to the partition's
// room: a compressed one or one announced larger is refused at once, one that
// grows past the room is cut; the half package is removed and the console
// hears of a failure, never of a success.
void TestNetUpdate::hostilePackage_data()
{
    QTest::addColumn<QString>("serving");
    QTest::addColumn<bool>("refusedAtOnce");   // not a byte of it is written
    QTest::newRow("endless") << "endless" << false;
    QTest::newRow("announced 2^50 bytes") << "huge" << true;
    QTest::newRow("gzip bomb") << "bomb" << true;
}

// Expects the same end as badDownloads, but also watches the temporary file, the console and the
// memory while the download runs, since a package removed at the end could have filled the
// partition before.
void TestNetUpdate::hostilePackage()
{
    QFETCH(QString, serving);
    QFETCH(bool, refusedAtOnce);
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    // Sets the free space the device root reports, so the limit does not depend on the disk of the
    // machine running the test.
    QVERIFY(JobFileFactory::write(fx.root() + "/sim/disk-free", QByteArray::number(kDiskFree)));
    const QByteArray path = "/pkg/QV61.tar";
    // The digest is the one of the bytes the store serves, as a store that
    // keeps its package compressed would give it.
    QByteArray served = package(1000);
    if (serving == "endless") {
        store.server->setEndless(path);
    } else if (serving == "huge") {
        // The cast comes before the shift, as shifting a 32-bit int by 50 is undefined. The
        // result, 1125899906842624 bytes, is far beyond the 8 MiB of room.
        store.server->setEndless(path, qint64(1) << 50);
    } else {
        served = HttpsTestServer::gzip(QByteArray(1024 * 1024, ' '), 16);   // 16 MiB, twice the room
        store.server->setEncodedFile(path, served, "gzip");
    }
    store.server->setFile(kPublic, infoFile("2.0", store.server->url(path), md5(served)));
    // Must be the name the download writes to. With another name the watch would find no file,
    // largest would stay -1 and the size checks below would hold without having measured anything.
    const QString temporary = fx.host(QString(kData) + "QV61.tar.tmp");

    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    // Watches the partition and the console while the download runs.
    qint64 largest = -1;
    QList<double> shown;
    // Fires in this thread, so it samples only while the download lets the event loop run. It is
    // declared after the variables its lambda refers to and is therefore destroyed before them.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &watch, [&] {
        const QFileInfo file(temporary);
        if (file.exists())
            largest = qMax(largest, file.size());
        // Only changes are kept, so the list stays short although the timer fires about every
        // millisecond.
        const double progress = about().DownloadProgress;
        if (shown.isEmpty() || shown.last() != progress)
            shown << progress;
    });
    watch.start(1);
    const long before = residentKb();
    const bool peakReset = resetPeakResident();
    page.startDownloadUpdateTar();
    // A download that outgrows the room is a failure at once; it is not
    // waited out.
    QTRY_VERIFY_WITH_TIMEOUT(over.count() == 1 || largest > kPackageRoom, 60000);
    watch.stop();
    QVERIFY2(largest <= kPackageRoom, qPrintable(QString("%1 bytes written").arg(largest)));
    // -1 means the temporary was never seen, 0 that it was seen but empty; both count as nothing
    // written.
    if (refusedAtOnce)
        QVERIFY2(largest <= 0, qPrintable(QString("%1 bytes written").arg(largest)));
    const long grown = (peakReset ? peakResidentKb() : residentKb()) - before;
    QVERIFY2(grown < kMaxGrowthKb, qPrintable(QString("%1 KiB more").arg(grown)));
    QCOMPARE(about().DownloadProgress, 111.0);
    // The final value alone would not show a success that was reported for a moment and then taken
    // back.
    QVERIFY2(!shown.contains(100.0), qPrintable(QString("progress shown: %1").arg(shown.size())));
    QCOMPARE(page.restartTip()->backGround()->text().toUpper(), QString("ERROR"));
    QVERIFY2(tmpFiles(fx).isEmpty(), qPrintable(tmpFiles(fx).join(' ')));
    QVERIFY(!QFile::exists(fx.host(QString(kData) + "QV61.tar")));
    QVERIFY(!ranReboot(fx));
}

void TestNetUpdate::progress_data()
{
    QTest::addColumn<qreal>("read");
    QTest::addColumn<qreal>("total");
    QTest::addColumn<double>("expected");   // the ring's value; -1: nothing written
    QTest::addColumn<double>("console");    // what the console reads
    QTest::newRow("half") << qreal(1024) << qreal(2048) << 50.0 << 50.0;
    // Qt reports an unknown total as -1 byte; divided by 1024 like any other size it arrives as a
    // small negative fraction. A comparison with -1 would miss it, so the sign has to be tested.
    QTest::newRow("unknown length") << qreal(1024) << qreal(-1.0 / 1024) << -1.0 << 7.0;
    QTest::newRow("zero length") << qreal(0) << qreal(0) << -1.0 << 7.0;
    // "100" is the verified package's alone: the console stops following
    // the download at it.
    QTest::newRow("all in, not yet verified") << qreal(2048) << qreal(2048) << 100.0 << 99.0;
}

// Calls setProcessBar directly, without a store, and compares what the ring and the console show.
void TestNetUpdate::progress()
{
    QFETCH(qreal, read);
    QFETCH(qreal, total);
    QFETCH(double, expected);
    QFETCH(double, console);
    DeviceRootFixture fx({}, "0.1");
    QVERIFY(fx.isValid());
    // 7 is a value none of the rows computes, so finding it again proves that the console was left
    // alone; a start at 0 could not be told from a written 0.
    Singleton<StatusManager>::instance()->setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, "7");
    UpdatePage page;
    page.setProcessBar(read, total);
    // -1 in the table stands for an untouched ring, which is still at 0.
    QCOMPARE(double(page.progressRing()->value()), expected < 0 ? 0.0 : expected);
    QCOMPARE(page.progressRing()->max(), 103.0f);
    QCOMPARE(about().DownloadProgress, console);
}

// Without an announced length the size cannot show whether the package is complete, so the stored
// bytes are compared in full.
void TestNetUpdate::replyWithoutLength()
{
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    store.server->setNoLength(true);
    const QByteArray data = package(200 * 1024);
    store.server->setFile("/pkg/p.tar", data);
    store.server->setFile(kPublic, infoFile("2.0", store.server->url("/pkg/p.tar"), md5(data)));
    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    page.startDownloadUpdateTar();
    QVERIFY(over.count() == 1 || over.wait(60000));
    QCOMPARE(fileBytes(fx.host(QString(kData) + "p.tar")), data);
    // Reports without a length write nothing; the last one, at the close,
    // knows the size.
    QVERIFY(page.progressRing()->value() >= 0 && page.progressRing()->value() <= 100);
    QCOMPARE(about().DownloadProgress, 100.0);
}

// Uses one page for both runs, so whatever the first failure leaves behind, such as a busy flag or
// a shown tip, must not hinder the second.
void TestNetUpdate::failedThenVerified()
{
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray data = package(100 * 1024);
    store.server->setFile("/pkg/p.tar", data);
    store.server->setFile(kPublic, infoFile("2.0", store.server->url("/pkg/p.tar"), md5("not it")));
    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    page.startDownloadUpdateTar();
    QVERIFY(over.count() == 1 || over.wait(60000));
    QCOMPARE(about().DownloadProgress, 111.0);

    // Same link and version with the right digest now. The second run can succeed only if it
    // fetches the info file again and does not reuse the first answer.
    store.server->setFile(kPublic, infoFile("2.0", store.server->url("/pkg/p.tar"), md5(data)));
    page.startDownloadUpdateTar();
    // The spy keeps counting across both runs, so the second end is the second entry.
    QVERIFY(over.count() == 2 || over.wait(60000));
    QCOMPARE(about().DownloadProgress, 100.0);
    QVERIFY(page.restartTip()->backGround()->text().toUpper().contains("DOWNLOAD SUCCESSFUL"));
    QTRY_VERIFY_WITH_TIMEOUT(ranReboot(fx), 60000);
}

// Queues two checks in a worker thread and expects one answer, one request and no complaint from
// Qt about threads.
void TestNetUpdate::checkerInAThreadOfItsOwn()
{
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    store.server->setFile(kPublic, infoFile("1.10", store.server->url("/pkg/p.tar"), md5("x")));
    LogCapture::clear();
    LogCapture::install();
    // Has no parent, because moveToThread refuses an object that has one.
    auto *checker = new UpdateChecker();
    QThread thread;
    checker->moveToThread(&thread);
    thread.start();
    // Set up before the calls are queued, so the answer cannot come before the spy listens.
    QSignalSpy answer(checker, &UpdateChecker::sig_isNewUpdate);
    QMetaObject::invokeMethod(checker, "isNewUpdate", Qt::QueuedConnection);
    QMetaObject::invokeMethod(checker, "isNewUpdate", Qt::QueuedConnection);   // one check a run
    QVERIFY(answer.count() == 1 || answer.wait(60000));
    // Deletion is left to the checker's own thread: a QObject must not be deleted from outside
    // while its thread may still be handling its events.
    QMetaObject::invokeMethod(checker, "deleteLater", Qt::QueuedConnection);
    thread.quit();
    // Destroying a QThread that still runs aborts the program, and the log can be read in peace
    // only after the thread has ended.
    QVERIFY(thread.wait(60000));
    LogCapture::uninstall();
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.first().value(0).toBool(), true);
    QCOMPARE(answer.first().value(1).toString(), QString("1.10"));
    int infoRequests = 0;
    for (const HttpsTestServer::Request &r : store.server->requests())
        infoRequests += r.path == kPublic;
    QCOMPARE(infoRequests, 1);
    for (const QString &m : LogCapture::lines()) {
        // Qt warns in such words when timers, sockets or parents cross threads, or when widgets
        // and pixmaps are used outside the GUI thread.
        QVERIFY2(!m.contains("thread", Qt::CaseInsensitive) && !m.contains("QWidget") && !m.contains("QPixmap"),
                 qPrintable(m));
    }
}

// The check waits in a local event loop; an accept pressed again meanwhile
// is ignored instead of starting a second download into the same file.
void TestNetUpdate::secondAcceptDuringCheck()
{
    // The second accept is queued before the first is made, and a timer of 0 ms fires as soon as
    // an event loop runs, which first happens inside the check of the direct call below.
    DeviceRootFixture fx({{"version", "1.9"}}, "0.1");
    Store store;
    QVERIFY(store.start(fx, m_ca, m_server));
    const QByteArray data = package(200 * 1024);
    store.server->setFile("/pkg/p.tar", data);
    store.server->setFile(kPublic, infoFile("2.0", store.server->url("/pkg/p.tar"), md5(data)));
    UpdatePage page;
    QSignalSpy over(&page, &UpdatePage::sig_downloadOver);
    // Runs inside the first accept's check.
    QTimer::singleShot(0, &page, &UpdatePage::startDownloadUpdateTar);
    page.startDownloadUpdateTar();
    // Takes one or more, so that a wrong second end fails at the exact count below and does not
    // cost a minute of waiting here.
    QVERIFY(over.count() >= 1 || over.wait(60000));
    // Holds the store by reference and reads its request list on each call.
    auto requestsOf = [&store](const QByteArray &path) {
        int n = 0;
        for (const HttpsTestServer::Request &r : store.server->requests())
            n += r.path == path;
        return n;
    };
    QCOMPARE(requestsOf(kPublic), 1);
    QCOMPARE(requestsOf("/pkg/p.tar"), 1);
    QCOMPARE(over.count(), 1);
    QCOMPARE(about().DownloadProgress, 100.0);
    QCOMPARE(fileBytes(fx.host(QString(kData) + "p.tar")), data);
    QVERIFY2(tmpFiles(fx).isEmpty(), qPrintable(tmpFiles(fx).join(' ')));
}

// The pages are widgets, so this main has to create a QApplication, as QTEST_MAIN does when the
// widgets module is linked.
QTEST_MAIN(TestNetUpdate)
#include "tst_netupdate.moc"
