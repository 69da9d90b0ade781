// The tools menu's update button and what a plugged stick gets: a package on
// the stick offered by its version, the network check against a loopback
// update store (verified against a CA made for the test), the answers of the
// tips pressed through the panel, and the copy of the printer's log folder
// onto a stick that asks for it, with hostile sticks whose "logFiles" leads
// back into the printer.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "HttpsTestServer.h"
#include "JobFileFactory.h"
#include "PageLanguage.h"
#include "PanelView.h"
#include "SceneRects.h"
#include "TestCa.h"
#include "UsbStick.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classParts/HomePage/HomePage.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NetUpdate/UpdateChecker.h"
#include "classParts/NetUpdate/UpdatePage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"
#include "tool/assistantFuncs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// An upper bound for the polling waits, not a delay: the QTRY macros go on as soon as their
// condition holds, so a generous value costs time only when a test fails.
const int kWaitMs = 30000;
const char *const kPublicInfo = "/qv61/appInfoTestQV61";
// A path as the printer sees it. Tests pass it through root.host() before touching the disk, which
// puts it below the fixture's root.
const QString kLogs = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/logFiles");

// Builds a complete update description. The digest is that of the one-byte text "p", and no test
// here puts a package on the store, so only the description itself is ever served.
QByteArray infoFile(const QByteArray &version)
{
    return "[General]\nversion=" + version + "\nurlKey=https://127.0.0.1/pkg/p.tar\nmd5sum="
        + QCryptographicHash::hash("p", QCryptographicHash::Md5).toHex() + "\n";
}

QByteArray readAll(const QString &path)
{
    // The marker text keeps a file that cannot be opened apart from an empty one, and makes it
    // readable in a failed comparison.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A folder as a text: each regular file's relative path and digest, sorted;
// links and folders are named as such.
QStringList treeOf(const QString &dir)
{
    QStringList out;
    // The System flag lists broken links too, and without FollowSymlinks the walk does not descend
    // into linked folders, so what a link leads to never mixes into the tree.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(dir).relativeFilePath(path);
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be listed as a folder.
        if (info.isSymLink())
            out << rel + QStringLiteral(" -> link");
        else if (info.isDir())
            out << rel + QStringLiteral("/");
        else
            out << rel + QLatin1Char(' ')
                    + QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Md5).toHex());
    }
    // The iterator promises no order, and callers compare the lists as wholes.
    out.sort();
    return out;
}

// Counts the reboots among runnerCommands(), while recordedReboot() looks through
// recordedCommands(). Tests poll with the latter until a restart shows up, then count here to
// prove that there was just one.
int reboots(const DeviceRootFixture &root)
{
    int n = 0;
    // value(0) gives an empty string for an empty command, so such an entry counts as no reboot
    // instead of being read out of range.
    for (const QStringList &cmd : root.runnerCommands())
        n += cmd.value(0) == QLatin1String("reboot");
    return n;
}

bool recordedReboot(const DeviceRootFixture &root)
{
    for (const QStringList &cmd : root.recordedCommands())
        if (cmd.value(0) == QLatin1String("reboot"))
            return true;
    return false;
}

// The tools menu alone on a device root, on a panel view, with a loopback
// update store the root names.
struct Menu {
    // The root is declared first, so it is built before and destroyed after the store, page and
    // view that depend on it.
    DeviceRootFixture root;
    std::unique_ptr<HttpsTestServer> store;
    std::unique_ptr<ToolPage> page;
    std::unique_ptr<PanelView> panel;

    // Sets up the root completely before the page exists: the test CA goes into the root's
    // certificate bundle, and the store's address is written once the store serves and has a port.
    // If a step fails the constructor returns early and page stays null, so a test must check
    // isValid() before it uses anything else.
    Menu(const QString &installed, const TestCa &ca, const TestCa::Cert &cert)
        : root({{"version", installed}}, QStringLiteral("0.05"))
    {
        store.reset(new HttpsTestServer(cert.certPem, cert.keyPem));
        if (!root.isValid() || !store->startServing()
            || !JobFileFactory::write(root.host("/etc/ssl/certs/ca-certificates.crt"), ca.caPem())
            || !JobFileFactory::write(root.root() + "/sim/update-store",
                                      "127.0.0.1:" + QByteArray::number(store->port())))
            return;
        page.reset(new ToolPage);
        panel.reset(new PanelView(page->scene()));
        panel->view().show();
    }
    // The view goes before the page, since it shows the page's scene; the store and the root
    // follow as members.
    ~Menu()
    {
        panel.reset();
        page.reset();
    }
    bool isValid() const { return page != nullptr; }
    // Dereferences panel, so this and the helpers built on it need a Menu that passed isValid().
    ViewBase *view() const { return &panel->view(); }
    bool press(const QString &name) const { return PanelView::pressOrWarn(view(), name); }
    // The shown box's texts; where the box broke its lines does not matter.
    QString dialog() const { return PanelView::dialogTexts(view()).join(QLatin1Char('|')).replace(';', ' '); }
    // The About button stands for the whole menu: tests read it to tell whether a box has locked
    // the menu.
    bool menuEnabled() const { return page->bntKey(AboutPoint)->isEnabled(); }
    // A stick folder plugged into the root's port and told to the menu as
    // the hot-plug monitor tells it.
    bool plug(const QString &folder)
    {
        UsbStick stick(root.root());
        QString error;
        if (!stick.plug(folder, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // The slot is called directly, so the page has dealt with the stick when plug() returns.
        // hostileLogFolders() relies on this and looks at the copied files without waiting.
        page->slot_usbUpdateVersionTips(QStringLiteral("sda1"), UsbStick::mountPoint());
        return true;
    }
};

// What the stick carries. Rows hold these values as int, so the enum needs no metatype
// registration to be a test data column.
enum StickPackage { Marker, NoMarker, InfoIsFolder, InfoTooLarge };

}  // namespace

// Qt Test runs the private slots: initTestCase() once, init() before every data row, and each test
// once per row of its _data() partner. The CA and the server certificate are made once and shared
// by the tests; the device root, store and page are built anew for each row.
class TestUpdateOffers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stickPackage_data();
    void stickPackage();
    void laterThenOfferedAgain();
    void networkCheck_data();
    void networkCheck();
    void noNetworkQuestionClearsTheIcon_data();
    void noNetworkQuestionClearsTheIcon();
    void checkerOutcomes_data();
    void checkerOutcomes();
    void logCopyThroughTheHost();
    void hostileLogFolders_data();
    void hostileLogFolders();

private:
    // Declared before m_ca, so the folder with the CA's files is removed only after m_ca is gone.
    QTemporaryDir m_pki;
    TestCa m_ca;
    TestCa::Cert m_server;
};

void TestUpdateOffers::initTestCase()
{
    // Only debug output of the default category is silenced; warnings such as the plug error in
    // Menu::plug() still appear.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    // The tests compare whole English texts, so the language has to be loaded before any page is
    // built.
    g_loadLanguage(ENGLISH);
    QVERIFY(m_pki.isValid());
    QVERIFY(m_ca.create(m_pki.filePath("ca")));
    QVERIFY(m_ca.issue("localhost", {"DNS:localhost", "IP:127.0.0.1"}, &m_server));
}

void TestUpdateOffers::init()
{
    // The status manager is one object for the whole process and outlives each row's Menu, so it
    // is initialized again before every row.
    Singleton<StatusManager>::instance()->initialize();
}

void TestUpdateOffers::stickPackage_data()
{
    QTest::addColumn<int>("package");
    QTest::addColumn<QByteArray>("version");   // of the package
    QTest::addColumn<bool>("offered");         // else the network check runs
    // The first four characters are compared: 1.2.9 gives "1.2.", and so does the installed 1.2.0,
    // hence the offer.
    QTest::newRow("1.2.9 against 1.2.0") << int(Marker) << QByteArray("1.2.9") << true;
    QTest::newRow("the same version") << int(Marker) << QByteArray("1.2.0") << true;
    // Only four characters count: an older package of the line is offered too.
    QTest::newRow("an older 1.2.") << int(Marker) << QByteArray("1.2.") << true;
    // Here the four characters are "1.3." against "1.2.", so even a higher version is not offered
    // from the stick.
    QTest::newRow("1.3.0 against 1.2.0") << int(Marker) << QByteArray("1.3.0") << false;
    // A version shorter than four characters cannot equal "1.2.", although "1.2" is how the
    // installed version begins.
    QTest::newRow("1.2 is three characters") << int(Marker) << QByteArray("1.2") << false;
    QTest::newRow("empty version") << int(Marker) << QByteArray("") << false;
    QTest::newRow("without the marker") << int(NoMarker) << QByteArray("1.2.9") << false;
    QTest::newRow("description is a folder") << int(InfoIsFolder) << QByteArray("1.2.9") << false;
    QTest::newRow("description of 1 MiB") << int(InfoTooLarge) << QByteArray("1.2.9") << false;
}

void TestUpdateOffers::stickPackage()
{
    QFETCH(int, package);
    QFETCH(QByteArray, version);
    QFETCH(bool, offered);
    Menu m(QStringLiteral("1.2.0"), m_ca, m_server);
    QVERIFY(m.isValid());
    // The store holds the installed version, so a network check ends with "up to date" and cannot
    // be mistaken for an offer from the stick.
    m.store->setFile(kPublicInfo, infoFile("1.2.0"));
    QTemporaryDir stick;
    if (package != NoMarker)
        QVERIFY(JobFileFactory::write(stick.filePath("update-tolvan-QV61"), ""));
    if (package == InfoIsFolder) {
        // A folder takes the place of the description, so the name exists but there is no file to
        // read.
        QVERIFY(QDir().mkpath(stick.filePath("settings.update")));
    } else {
        QByteArray text = "[General]\nversion=" + version + "\n";
        // The padding is a comment line after the version. A reader that ignored the size would
        // still find 1.2.9 and offer it, so the row fails if the size limit is lost.
        if (package == InfoTooLarge)
            text += "; " + QByteArray(1024 * 1024, 'x') + "\n";
        QVERIFY(JobFileFactory::write(stick.filePath("settings.update"), text));
    }
    QVERIFY(m.plug(stick.path()));
    // With the network reported as up, a refused stick leads to the store and not to the question
    // about a missing connection.
    m.page->getNetIsConnect(true);

    QVERIFY(m.press("m_bnt_update"));
    if (!offered) {
        // The stick is as good as none: the store is asked.
        QTRY_VERIFY_WITH_TIMEOUT(m.dialog().contains("FIRMWARE IS UP TO DATE."), kWaitMs);
        // Exactly one request shows that the answer came from the store, and the missing tip that
        // no stick offer was made alongside it.
        QCOMPARE(m.store->requests().size(), 1);
        QVERIFY(!m.page->updateUsbTip());
        return;
    }
    QCOMPARE(m.dialog(), QString("THERE IS A FIRMWARE UPDATE AVAILABLE " + version + "|LATER|ACCEPT"));
    QVERIFY(!m.menuEnabled());
    QVERIFY(m.press("m_updateUsbAccept"));
    // The restart is waited for, as the command need not be recorded by the time the press
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(recordedReboot(m.root), kWaitMs);
    // The box stays until the printer is down; a second touch restarts nothing more.
    QVERIFY(m.press("m_updateUsbAccept"));
    QCOMPARE(reboots(m.root), 1);
    QVERIFY(m.dialog().contains("THERE IS A FIRMWARE UPDATE AVAILABLE"));
    QVERIFY(!m.menuEnabled());
    // The stick's offer comes first: although the network is up, the store was never asked.
    QVERIFY(m.store->requests().isEmpty());
}

// "Later" gives the menu back; the offer made again at once stays while the
// dismissed one goes.
void TestUpdateOffers::laterThenOfferedAgain()
{
    Menu m(QStringLiteral("1.2.0"), m_ca, m_server);
    QVERIFY(m.isValid());
    QTemporaryDir stick;
    QVERIFY(JobFileFactory::write(stick.filePath("update-tolvan-QV61"), ""));
    QVERIFY(JobFileFactory::write(stick.filePath("settings.update"), "[General]\nversion=1.2.5\n"));
    QVERIFY(m.plug(stick.path()));

    QVERIFY(m.press("m_bnt_update"));
    // A QPointer turns null when its object is deleted, which lets the test watch the dismissed
    // box go.
    QPointer<WarnSticksTip> first = m.page->updateUsbTip();
    QVERIFY(first);
    QVERIFY(m.press("m_updateUsbLater"));
    QVERIFY(m.menuEnabled());
    QVERIFY(m.dialog().isEmpty());
    QVERIFY(m.press("m_bnt_update"));
    QPointer<WarnSticksTip> second = m.page->updateUsbTip();
    QVERIFY(second);
    // Waits until the first box is really deleted, then checks that the second did not go with it,
    // as could happen if the clean-up went by the page's current tip.
    QTRY_VERIFY_WITH_TIMEOUT(!first, kWaitMs);
    QVERIFY(second);
    QCOMPARE(m.dialog(), QString("THERE IS A FIRMWARE UPDATE AVAILABLE 1.2.5|LATER|ACCEPT"));

    // Pulled: the update button asks the network again.
    m.page->slot_usbUpdateVersionNo();
    // Pulling the stick does not close an offer already on the panel; it still has to be answered.
    // Only the next press takes the network path, and as this test never reports a connection,
    // that ends in the question.
    QVERIFY(m.press("m_updateUsbLater"));
    QVERIFY(m.press("m_bnt_update"));
    QTRY_VERIFY_WITH_TIMEOUT(m.dialog().contains("NO NETWORK CONNECTION. CONNECT NOW ?"), kWaitMs);
    QCOMPARE(reboots(m.root), 0);
}

// Online and Offline serve the same newer description and differ only in what the page is told
// about the network; the other values change what the store does.
enum StoreFault { Online, Offline, NothingNewer, Status500, Silent, NoKeys };

void TestUpdateOffers::networkCheck_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("answer");   // the button that closes it
    // The installed version is 1.2.9, so this row also needs the parts compared as numbers: 10 is
    // above 9, while as text "1.2.10" would sort below "1.2.9".
    QTest::newRow("newer offered") << int(Online) << "THERE IS A FIRMWARE UPDATE AVAILABLE 1.2.10|LATER|ACCEPT"
                                   << "m_updateAskLater";
    QTest::newRow("nothing newer") << int(NothingNewer) << "FIRMWARE IS UP TO DATE. NO UPDATES AVALIABLE.|ACCEPT"
                                   << "m_updateUnAccept";
    QTest::newRow("offline") << int(Offline) << "NO NETWORK CONNECTION. CONNECT NOW ?|YES|NO"
                             << "m_updateNoNetworkNo";
    QTest::newRow("store answers 500") << int(Status500) << "CONNECTION LOST|ACCEPT" << "m_updateUnAccept";
    // The store accepts no end to this request, so the row passes only if the client gives up by
    // itself within kWaitMs.
    QTest::newRow("store silent") << int(Silent) << "CONNECTION LOST|ACCEPT" << "m_updateUnAccept";
    QTest::newRow("info file without keys") << int(NoKeys) << "CONNECTION LOST|ACCEPT" << "m_updateUnAccept";
}

void TestUpdateOffers::networkCheck()
{
    QFETCH(int, fault);
    QFETCH(QString, shown);
    QFETCH(QString, answer);
    Menu m(QStringLiteral("1.2.9"), m_ca, m_server);
    QVERIFY(m.isValid());
    switch (StoreFault(fault)) {
    case Online:
    case Offline: m.store->setFile(kPublicInfo, infoFile("1.2.10")); break;
    case NothingNewer: m.store->setFile(kPublicInfo, infoFile("1.2.9")); break;
    case Status500: m.store->setStatus(kPublicInfo, 500); break;
    case Silent: m.store->setStall(true); break;
    // The version is higher than 1.2.9, but the url and digest keys are missing. That counts as a
    // failed check, neither an offer nor "up to date".
    case NoKeys: m.store->setFile(kPublicInfo, "[General]\nversion=1.3\n"); break;
    }
    m.page->getNetIsConnect(fault != Offline);
    QSignalSpy accepted(m.page.get(), &ToolPage::sig_updateAskAccept);
    QSignalSpy later(m.page.get(), &ToolPage::sig_updateAskLater);
    QSignalSpy connect(m.page.get(), &ToolPage::sig_updateNoNetwork);

    QVERIFY(m.press("m_bnt_update"));
    QVERIFY(!m.menuEnabled());
    // Read straight after the press, so the check must still be running when the press returns.
    // Offline starts no check and goes directly to its question.
    if (fault != Offline)
        QCOMPARE(m.dialog(), QString("PLEASE WAIT ..."));
    QTRY_COMPARE_WITH_TIMEOUT(m.dialog(), shown, kWaitMs);
    // A silent store is never done with its request, so it counts none.
    if (fault != Silent)
        QCOMPARE(m.store->requests().size(), fault == Offline ? 0 : 1);
    QVERIFY(!m.menuEnabled());
    QVERIFY(m.press(answer));
    QVERIFY(m.dialog().isEmpty());
    QVERIFY(m.menuEnabled());
    // Only declining a real offer emits the "later" signal; closing a notice or answering No emits
    // none of the three.
    QCOMPARE(later.count(), fault == Online ? 1 : 0);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(connect.count(), 0);

    // A second round gives the opposite answer, which also shows that a closed box leaves the
    // button fit for a new check.
    if (fault == Online) {
        QVERIFY(m.press("m_bnt_update"));
        QTRY_COMPARE_WITH_TIMEOUT(m.dialog(), shown, kWaitMs);
        QVERIFY(m.press("m_updateAskAccept"));
        QCOMPARE(accepted.count(), 1);
        QVERIFY(m.menuEnabled());
    } else if (fault == Offline) {
        QVERIFY(m.press("m_bnt_update"));
        QVERIFY(m.press("m_updateNoNetworkYes"));
        QCOMPARE(connect.count(), 1);
        QVERIFY(m.menuEnabled());
    }
    // Ends the stall before the Menu, and the store with it, is torn down.
    m.store->setStall(false);
}

void TestUpdateOffers::noNetworkQuestionClearsTheIcon_data()
{
    PageLanguage::addRows();
}

// The question stays below the box's icon and on its white panel in every
// language, the three Hungarian lines too.
void TestUpdateOffers::noNetworkQuestionClearsTheIcon()
{
    QFETCH(int, language);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    // Set before the page is built, so that the tip is made in the row's language.
    PageLanguage::set(language);
    ToolPage page;
    page.getNetIsConnect(false);
    page.slot_checkUpdate();
    // English comes back before the first check that can fail after it: a failing QVERIFY returns
    // at once and would leave later tests comparing English texts in another language.
    PageLanguage::setEnglish();
    QVERIFY(page.updateNoNetworkTip()->tipHost()->isVisible());
    // An empty result means that the text fits; otherwise it says what is wrong and becomes the
    // failure message.
    const QString problem = SceneRects::messageOutOfRoom(page.updateNoNetworkTip());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Both checkers answer the same: whether an update is offered, which, and
// whether the store failed to say.
void TestUpdateOffers::checkerOutcomes_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("failed");
    QTest::newRow("newer offered") << int(Online) << true << false;
    QTest::newRow("nothing newer") << int(NothingNewer) << false << false;
    QTest::newRow("store answers 500") << int(Status500) << false << true;
    QTest::newRow("info file without keys") << int(NoKeys) << false << true;
}

void TestUpdateOffers::checkerOutcomes()
{
    QFETCH(int, fault);
    QFETCH(bool, offered);
    QFETCH(bool, failed);
    // Only the root and the store of this Menu matter here; its tool page is never pressed.
    Menu m(QStringLiteral("1.2.9"), m_ca, m_server);
    QVERIFY(m.isValid());
    switch (StoreFault(fault)) {
    case NothingNewer: m.store->setFile(kPublicInfo, infoFile("1.2.9")); break;
    case Status500: m.store->setStatus(kPublicInfo, 500); break;
    case NoKeys: m.store->setFile(kPublicInfo, "[General]\nversion=1.3\n"); break;
    default: m.store->setFile(kPublicInfo, infoFile("1.2.10")); break;
    }
    // Without an offer the version must be empty, even in the row whose description does name 1.3.
    const QString version = offered ? QStringLiteral("1.2.10") : QString();
    UpdatePage page;
    // isNewUpdate() runs the check and has to come first; lastCheckFailed() and newVersion() then
    // tell how that check ended.
    QCOMPARE(page.isNewUpdate(), offered);
    QCOMPARE(page.lastCheckFailed(), failed);
    QCOMPARE(page.newVersion(), version);
    UpdateChecker checker;
    QSignalSpy told(&checker, &UpdateChecker::sig_isNewUpdate);
    QCOMPARE(checker.isNewUpdate(), offered);
    QCOMPARE(checker.lastCheckFailed(), failed);
    QCOMPARE(checker.newVersion(), version);
    // UpdateChecker also emits a signal, but only for an offer: no update and a failed check both
    // stay silent.
    QCOMPARE(told.count(), offered ? 1 : 0);
}

// The whole controller: a stick plugged into the simulated port gets the log
// folder, the core dump leaves the printer, and the update button on the
// stick's package offers it; accepting restarts the printer once.
void TestUpdateOffers::logCopyThroughTheHost()
{
    HostFixture fx(HostFixture::normalSettings({{"version", "1.2.0"}}));
    QVERIFY(fx.isValid());
    const DeviceRootFixture &root = fx.root();
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/tolvan.log"), "started\nprinted\n"));
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/old/tolvan.log.1"), "older lines\n"));
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/core"), QByteArray(64 * 1024, 'c')));
    // A link in the log folder is the printer's business: never copied out.
    QVERIFY(JobFileFactory::write(root.host("/etc/secret"), "not for a stick"));
    QVERIFY(QFile::link(root.host("/etc/secret"), root.host(kLogs + "/secret")));
    // Taken while the core dump and the link are still there, so the expected stick contents can
    // be derived from it: the dump must reach the stick even though it leaves the printer.
    const QStringList logs = treeOf(root.host(kLogs));

    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    QTemporaryDir stick;
    // The stick starts with an outdated log, which the copy must replace, and a file of its
    // owner's, which must survive.
    QVERIFY(JobFileFactory::write(stick.filePath("logFiles/tolvan.log"), "an earlier copy"));
    QVERIFY(JobFileFactory::write(stick.filePath("logFiles/mine.txt"), "the owner's own"));
    QVERIFY(JobFileFactory::write(stick.filePath("update-tolvan-QV61"), ""));
    QVERIFY(JobFileFactory::write(stick.filePath("settings.update"), "[General]\nversion=1.2.9\n"));
    UsbStick usb(root.root());
    QString error;
    // Unlike Menu::plug(), nothing calls the page here; the running host has to notice the stick
    // by itself.
    QVERIFY2(usb.plug(stick.path(), &error), qPrintable(error));

    // The vanished core dump is the sign that the copy is done. The tree is compared right after,
    // so the dump may be removed only once everything else is on the stick.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(root.host(kLogs + "/core")), kWaitMs);
    QStringList expected = logs;
    // Drops the "secret -> link" line. Had the filter found nothing, value(0) would be an empty
    // string and nothing would be removed.
    expected.removeOne(logs.filter(QRegularExpression("^secret ")).value(0));
    // Written the way treeOf() writes a file, name, space and digest, then sorted in again because
    // the comparison goes by position.
    expected << "mine.txt " + QString::fromLatin1(QCryptographicHash::hash("the owner's own", QCryptographicHash::Md5).toHex());
    expected.sort();
    QCOMPARE(treeOf(stick.filePath("logFiles")), expected);
    QCOMPARE(host->toolPage().mountPath(), UsbStick::mountPoint());

    emit host->homePage().bntTool()->released();
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_bnt_update"));
    QCOMPARE(PanelView::dialogTexts(host->mainView()).join('|').replace(';', ' '),
             QString("THERE IS A FIRMWARE UPDATE AVAILABLE 1.2.9|LATER|ACCEPT"));
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_updateUsbAccept"));
    QTRY_VERIFY_WITH_TIMEOUT(recordedReboot(root), kWaitMs);
    QCOMPARE(reboots(root), 1);
    QVERIFY(usb.pull(&error));
}

// The ways a stick's "logFiles" can mislead the copy: by being no real folder, or by holding links
// inside a real one.
enum Hostile { LinkToFolder, LinkToNowhere, LinkedSubfolder, LinkedFile, FileNamedLogFiles };

void TestUpdateOffers::hostileLogFolders_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("coreStays");
    // A stick whose "logFiles" is no folder of its own is a stick without one.
    QTest::newRow("logFiles links to a printer folder") << int(LinkToFolder) << false;
    QTest::newRow("logFiles links to nowhere yet") << int(LinkToNowhere) << false;
    QTest::newRow("logFiles is a file") << int(FileNamedLogFiles) << false;
    // Inside a real one, a link where the copy would write fails the copy.
    QTest::newRow("a subfolder links to a printer folder") << int(LinkedSubfolder) << true;
    // A file link is replaced by a file; what it led to stays as it was.
    QTest::newRow("a log file links to a printer file") << int(LinkedFile) << false;
}

void TestUpdateOffers::hostileLogFolders()
{
    QFETCH(int, kind);
    QFETCH(bool, coreStays);
    Menu m(QStringLiteral("1.2.0"), m_ca, m_server);
    QVERIFY(m.isValid());
    const DeviceRootFixture &root = m.root;
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/tolvan.log"), "log lines"));
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/old/tolvan.log.1"), "older lines"));
    QVERIFY(JobFileFactory::write(root.host(kLogs + "/core"), "core"));
    // The printer's own places a stick might point at.
    const QString victimDir = root.host("/tmp/mnt/dev/mmcblk0p3/model/source");
    const QString victimFile = root.host("/tmp/mnt/dev/mmcblk0p3/settings.ini.bak");
    QVERIFY(QDir().mkpath(victimDir));
    QVERIFY(JobFileFactory::write(victimFile, "the printer's own"));
    // The folder is empty at this point, so anything the copy writes through a link shows up as a
    // new entry.
    const QStringList victimBefore = treeOf(victimDir);
    // Never created by the test: if the copy followed the dangling link and made its target, this
    // path would appear on the printer.
    const QString notYet = root.host("/tmp/mnt/dev/mmcblk0p3/planted");

    QTemporaryDir stick;
    const QString logFiles = stick.filePath("logFiles");
    switch (Hostile(kind)) {
    case LinkToFolder: QVERIFY(QFile::link(victimDir, logFiles)); break;
    case LinkToNowhere: QVERIFY(QFile::link(notYet, logFiles)); break;
    case FileNamedLogFiles: QVERIFY(JobFileFactory::write(logFiles, "a file")); break;
    case LinkedSubfolder:
        QVERIFY(QDir().mkpath(logFiles));
        // The printer's log folder has its own "old", so a copy that followed this link would put
        // tolvan.log.1 into model/source.
        QVERIFY(QFile::link(victimDir, logFiles + "/old"));
        break;
    case LinkedFile:
        QVERIFY(QDir().mkpath(logFiles));
        // Opening the existing name for writing would follow the link and overwrite
        // settings.ini.bak with log lines.
        QVERIFY(QFile::link(victimFile, logFiles + "/tolvan.log"));
        break;
    }
    QVERIFY(m.plug(stick.path()));

    QCOMPARE(treeOf(victimDir), victimBefore);
    QCOMPARE(readAll(victimFile), QByteArray("the printer's own"));
    // exists() follows links and is false for a dangling one, hence the separate check that no
    // link was left there either.
    QVERIFY(!QFileInfo::exists(notYet) && !QFileInfo(notYet).isSymLink());
    // The core dump stays only when a copy was begun and failed, so it is not lost. With no usable
    // "logFiles" nothing is copied, and the dump is removed all the same.
    QCOMPARE(QFileInfo::exists(root.host(kLogs + "/core")), coreStays);
    if (kind == LinkedFile) {
        QVERIFY(!QFileInfo(logFiles + "/tolvan.log").isSymLink());
        QCOMPARE(readAll(logFiles + "/tolvan.log"), QByteArray("log lines"));
        // Replacing the link must not stop the copy: the rest of the folder has to arrive as well.
        QCOMPARE(readAll(logFiles + "/old/tolvan.log.1"), QByteArray("older lines"));
    }
    if (kind == FileNamedLogFiles)
        QCOMPARE(readAll(logFiles), QByteArray("a file"));
}

// Supplies main() with an application object, which the views need; the moc include below it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestUpdateOffers)
#include "tst_updateoffers.moc"
