// The home page on its own: its layout, the choice of its two keys, the
// update prompt, the Polar Cloud error box and its DHCP worker.
#include "DeviceRootFixture.h"
#include "HttpsTestServer.h"
#include "JobFileFactory.h"
#include "TestCa.h"
#include "device/DeviceRoot.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/HomePage/HomePage.h"

#include <QCryptographicHash>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QMutex>
#include <QTemporaryDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Filled by collect() with each Qt message of the run, so tests can check what was logged.
// filter() finds text inside a message, while contains() on the list needs a whole message to be
// equal.
QStringList g_messages;
QMutex g_messagesMutex;   // the update check logs from its own thread
// Stands in for Qt's own message handler and passes nothing on, so messages are kept here and not
// printed. It can be called on whichever thread logs, hence the lock around the append.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&g_messagesMutex);
    g_messages << msg;
}

// Lists the keys in the order of their numbers, not of their places on the screen. A test that
// expects first 7 and second 0 gets {0, 7} and has to sort its own list before comparing.
QList<HotKeysPoints> shownKeys(const HomePage &page)
{
    QList<HotKeysPoints> shown;
    for (int i = 0; i < kHotKeysCount; ++i)
        if (page.bntKey(HotKeysPoints(i))->isVisible())
            shown << HotKeysPoints(i);
    return shown;
}

// The cast picks QGraphicsItem::isEnabled() whatever ButtonBase may declare under that name. In
// Qt's graphics view an item also counts as disabled when its parent is, so this shows whether the
// scene would let the button work.
bool itemEnabled(ButtonBase *b)
{
    return static_cast<QGraphicsItem *>(b)->isEnabled();
}

// The first key stands to the right of the second: across the screen come build (x 142), second
// (368), first (566) and tools (757).
const QPointF kFirstPlace(566, 226.48);
const QPointF kSecondPlace(368, 226.48);

// Positions are fractions that may come out of a calculation, so each coordinate may be off by
// less than 0.01.
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// supplies the rows for the one of the same name, and init() runs again before each row, so no row
// sees settings stored by the one before.
class TestHomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void layout();
    void hotKeyChoice_data();
    void hotKeyChoice();
    void keyRowReadsAsOneSet_data();
    void keyRowReadsAsOneSet();
    void updatePrompt_data();
    void updatePrompt();
    void storeCheckOffersUpdate();
    void polarErrorBox();
    void ethernetRunsDhcpThroughWorker();
    void ethernetConnectedOnlyAfterGoodDhcp_data();
    void ethernetConnectedOnlyAfterGoodDhcp();

private:
    // The simulated device of the running test. Pages read their settings from it, so it has to be
    // in place before a HomePage is made.
    std::unique_ptr<DeviceRootFixture> m_fx;
};

void TestHomePage::initTestCase()
{
    qInstallMessageHandler(collect);
    g_languageInit();
}

// Gives each test a device past its first start, in English and with no keys stored. Resetting to
// nothing first matters: in a single reset(new ...) the new fixture would be built while the old
// one still held the environment.
void TestHomePage::init()
{
    m_fx.reset();  // the old root gives back the environment first
    m_fx.reset(new DeviceRootFixture({{"firstStart", "0"}, {"language", "ENGLISH"}}, "0.05"));
    QVERIFY(m_fx->isValid());
    QVERIFY(DeviceRoot::isActive());
    g_loadLanguage(ENGLISH);
    g_messages.clear();
}

// With no choice stored the page falls back to Filament as first key and Level as second. The
// check on the whole list also proves that the other keys are hidden.
void TestHomePage::layout()
{
    HomePage page;
    QCOMPARE(shownKeys(page), (QList<HotKeysPoints>{FilamentPoint, LevelPoint}));
    QVERIFY(near(page.bntBuild()->pos(), QPointF(142, 251.56)));
    QVERIFY(near(page.bntKey(LevelPoint)->pos(), kSecondPlace));
    QVERIFY(near(page.bntKey(FilamentPoint)->pos(), kFirstPlace));
    QVERIFY(near(page.bntTool()->pos(), QPointF(757, 227.14)));
    QCOMPARE(page.scene()->sceneRect(), QRectF(0, 0, 854, 480));
}

// The numbers are HotKeysPoints values, with Filament as 0 and Level as 1. "changes" tells whether
// the choice is taken and stored: 5 and 5 is refused, so the page stays at 0 and 1 and nothing is
// written.
void TestHomePage::hotKeyChoice_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("shownSecond");
    QTest::addColumn<bool>("changes");
    // Starting from Filament (first) and Level (second).
    QTest::newRow("same function twice") << 5 << 5 << 0 << 1 << false;
    QTest::newRow("swap") << 1 << 0 << 1 << 0 << true;
    QTest::newRow("new first is old second") << 1 << 5 << 1 << 5 << true;
    QTest::newRow("new second is old first") << 7 << 0 << 7 << 0 << true;
    QTest::newRow("both new") << 4 << 9 << 4 << 9 << true;
    QTest::newRow("first only") << 3 << 1 << 3 << 1 << true;
    QTest::newRow("second only") << 0 << 8 << 0 << 8 << true;
    // Choosing the pair already on show still counts as a choice: it is logged, and both numbers
    // are written to the settings.
    QTest::newRow("unchanged pair") << 0 << 1 << 0 << 1 << true;
}

// Sends one choice to the page and compares each place it must reach: the page's two keys, their
// visibility and positions, the global flags, the settings file and the log.
void TestHomePage::hotKeyChoice()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, shownFirst);
    QFETCH(int, shownSecond);
    QFETCH(bool, changes);

    HomePage page;
    // Drops whatever was logged while the page was built, so the checks below see only what the
    // slot itself logs.
    g_messages.clear();
    page.slo_getHotKeysPoint(HotKeysPoints(first), HotKeysPoints(second));

    QCOMPARE(int(page.firstKey()), shownFirst);
    QCOMPARE(int(page.secondKey()), shownSecond);
    // Sorted to match the number order of shownKeys(): the choice 7 and 0 is expected as {0, 7}.
    // Which of them is first is checked by the positions below.
    QList<HotKeysPoints> expected{HotKeysPoints(shownFirst), HotKeysPoints(shownSecond)};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shownKeys(page), expected);
    QVERIFY(near(page.bntKey(page.firstKey())->pos(), kFirstPlace));
    QVERIFY(near(page.bntKey(page.secondKey())->pos(), kSecondPlace));
    for (int i = 0; i < kHotKeysCount; ++i)
        QCOMPARE(g_hotKeysFlags[i], (i == shownFirst || i == shownSecond) ? 1 : 0);

    QSettings stored(m_fx->host("/opt/var/settings.conf"), QSettings::IniFormat);
    if (changes) {
        QCOMPARE(stored.value("hotkeyfirst").toString(), QString::number(shownFirst));
        QCOMPARE(stored.value("hotkeysecond").toString(), QString::number(shownSecond));
        QVERIFY(g_messages.contains(QStringLiteral("home page get first:  \"%1\"").arg(g_debugHotKeysPoint[first])));
    } else {
        // After a refused choice the entry must be absent, not just hold the old number, so the
        // page may not write its current pair back.
        QVERIFY(!stored.contains("hotkeyfirst"));
        QVERIFY(g_messages.filter("home page").isEmpty());
    }

    // A key press reaches the key's own signal.
    QSignalSpy about(&page, &HomePage::sig_about);
    QSignalSpy jog(&page, &HomePage::sig_jog);
    // The test emits released() itself, so this works for keys not on show too. With Filament and
    // Level chosen, neither of these two is visible, yet each must be connected to its page
    // signal.
    emit page.bntKey(AboutPoint)->released();
    emit page.bntKey(JogModePoint)->released();
    QCOMPARE(about.size(), 1);
    QCOMPARE(jog.size(), 1);
}

// The keys travel as int, which needs no metatype of its own, and are cast back in the test.
void TestHomePage::keyRowReadsAsOneSet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("Russian filament and level") << "RUSSIAN" << int(FilamentPoint) << int(LevelPoint);
    QTest::newRow("Russian jog and preheat") << "RUSSIAN" << int(JogModePoint) << int(PreheatPoint);
    QTest::newRow("Greek filament and level") << "GREEK" << int(FilamentPoint) << int(LevelPoint);
    QTest::newRow("German calibrate and settings") << "GERMAN" << int(CalibratePoint) << int(SettingsPoint);
    QTest::newRow("Finnish filament and level") << "FINNISH" << int(FilamentPoint) << int(LevelPoint);
}

// The tools key and the two keys beside it are one row: their captions stand
// at one size, the largest at which each of them fits its room alone, also
// after the user has chosen other keys.
void TestHomePage::keyRowReadsAsOneSet()
{
    QFETCH(QString, language);
    QFETCH(int, first);
    QFETCH(int, second);
    // The language is stored and loaded before the page is made, so the captions are in that
    // language from the start.
    PickSettingsConf().changeLanguage(PickSettingsConf().languageQStringToKey(language));
    g_loadLanguage(PickSettingsConf().languageFirmware());
    HomePage page;
    // Goes through the slot a user's choice takes, so the sizes are checked after a change of keys
    // and not only as the page was first built.
    page.slo_getHotKeysPoint(HotKeysPoints(first), HotKeysPoints(second));
    // "sizes" gathers the size of each piece of text drawn on the three keys. "largest" ends as
    // the smallest of the sizes the captions would get alone: with 18, 14 and 16 it goes 18, 14,
    // 14, and the row must stand at 14. Zero means no caption was measured yet.
    QSet<int> sizes;
    qreal largest = 0;
    for (ButtonBase *key : {page.bntTool(), page.bntKey(page.firstKey()), page.bntKey(page.secondKey())}) {
        const QList<ButtonBase::DrawnText> drawn = key->drawnTexts();
        QVERIFY(!drawn.isEmpty());
        QStringList words;
        for (const ButtonBase::DrawnText &t : drawn) {
            // QFontInfo reports the font really used for drawing, which can differ from the one
            // asked for.
            sizes << QFontInfo(t.font).pixelSize();
            words << t.text;
        }
        // The size this caption would get on a key of its own.
        const ButtonBase::DrawnText &t = drawn.first();
        // A caption may be drawn in several pieces, so the words are joined again and fitted as
        // one text into the box of the first piece.
        const CaptionFit alone = CaptionFit::fit(words.join(' '), key->bntFont(), t.box.size(), true,
                                                 CaptionFit::smallestReadable(t.color, QColor(), key->bntFont()));
        largest = largest > 0 ? qMin(largest, alone.font.pointSizeF()) : alone.font.pointSizeF();
    }
    QCOMPARE(sizes.size(), 1);
    // One key is enough here, as the line above has shown that all three share a size.
    QCOMPARE(page.bntTool()->drawnTexts().first().font.pointSizeF(), largest);
    g_loadLanguage(ENGLISH);
}

// Each language has its own separator and point size for the prompt. For Greek the text must end
// in ":QV61-2.0.0" and stand at 15 points.
void TestHomePage::updatePrompt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("english") << "ENGLISH" << " " << 30;
    QTest::newRow("greek") << "GREEK" << ":" << 15;
    QTest::newRow("russian") << "RUSSIAN" << ":" << 20;
}

// Follows one prompt through its life: none without a new version, then shown with the page's
// buttons switched off, accepted, closed with the left button and finally gone.
void TestHomePage::updatePrompt()
{
    QFETCH(QString, language);
    QFETCH(QString, separator);
    QFETCH(int, fontSize);
    {
        // The block ends the QSettings object, whose destructor writes the language out, before
        // PickSettingsConf reads it.
        QSettings s(m_fx->host("/opt/var/settings.conf"), QSettings::IniFormat);
        s.setValue("language", language);
    }
    PickSettingsConf settings;
    g_loadLanguage(settings.languageFirmware());

    HomePage page;
    page.slot_isNewVersion(false, "QV61-2.0.0");
    QVERIFY(!page.updatePrompt());

    page.slot_isNewVersion(true, "QV61-2.0.0");
    WarnSticksTip *prompt = page.updatePrompt();
    QVERIFY(prompt);
    // The prompt lives in the page's own scene, so it appears wherever the page is shown and needs
    // no window.
    QCOMPARE(prompt->tipHost()->scene(), page.scene());
    QCOMPARE(prompt->backGround()->text(), g_TipTextManager[TIP_UP_BACKG] + separator + "QV61-2.0.0");
    QCOMPARE(prompt->backGround()->textFont().pointSize(), fontSize);

    // While it shows, the buttons do nothing.
    QVERIFY(!itemEnabled(page.bntBuild()));
    QVERIFY(!itemEnabled(page.bntTool()));
    QSignalSpy filament(&page, &HomePage::sig_filament);
    emit page.bntKey(FilamentPoint)->released();  // a switched-off key emits nothing itself
    QVERIFY(!page.bntKey(FilamentPoint)->isEnabled());

    QSignalSpy accept(&page, &HomePage::sig_updateAccept);
    // Accepting only passes the wish on through the page's signal. The prompt stays, which is why
    // the left button can still be used on it below.
    emit prompt->bButtonRight()->released();
    QCOMPARE(accept.size(), 1);

    // Closing gives the buttons back and takes the prompt out of the scene at once, but
    // updatePrompt() turns null only later, as events are handled. The "prompt" pointer must not
    // be used after that wait.
    emit prompt->bButtonLeft()->released();
    QVERIFY(itemEnabled(page.bntBuild()));
    QVERIFY(page.bntKey(FilamentPoint)->isEnabled());
    QVERIFY(!prompt->tipHost()->scene());
    QTRY_VERIFY_WITH_TIMEOUT(!page.updatePrompt(), 10000);
    g_loadLanguage(ENGLISH);
}

// Unlike the update prompt, this box exists from the start and is only shown and hidden. Both ways
// to hide it are tried: its accept signal, and showPolarErrorMsg(false) after showing it again.
void TestHomePage::polarErrorBox()
{
    HomePage page;
    WarnSticksTip *box = page.polarErrorBox();
    QVERIFY(!box->tipHost()->isVisible());
    page.setPolarErrorMsg("Printer not registered");
    page.showPolarErrorMsg(true);
    QVERIFY(box->tipHost()->isVisible());
    QCOMPARE(box->backGround()->textFont().pointSize(), 14);
    // The box shows the message in capitals and may break it into lines, so the lines are joined
    // with spaces before the search.
    QVERIFY(box->backGround()->lines().join(" ").contains("PRINTER NOT REGISTERED"));
    emit box->sig_accept();
    QVERIFY(!box->tipHost()->isVisible());
    page.showPolarErrorMsg(true);
    page.showPolarErrorMsg(false);
    QVERIFY(!box->tipHost()->isVisible());
}

// Link-up makes the worker run the DHCP client, whose end comes back to the page as
// sig_homePageConnectedEth0. Link-down must stop the client through killall.
void TestHomePage::ethernetRunsDhcpThroughWorker()
{
    HomePage page;
    emit page.sig_firmwareStart();  // the worker makes its process on its thread
    QSignalSpy connected(&page, &HomePage::sig_homePageConnectedEth0);
    QTest::qWait(100);
    page.slo_ethConnected();
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 20000);
    QVERIFY(m_fx->recordedCommands().contains(QStringList{"udhcpc", "-i", "eth0"}));
    QVERIFY(g_messages.filter("slo_ethConnectedOver").size() == 1);

    // A second link-up runs the client again, with one connection only.
    page.slo_ethConnected();
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 2, 20000);
    // The extra wait catches a late third signal. If each link-up added a connection, the second
    // run would report twice and the count would go from 1 to 3.
    QTest::qWait(200);
    QCOMPARE(connected.size(), 2);

    page.slo_ethDown();
    QTRY_VERIFY_WITH_TIMEOUT(m_fx->recordedCommands().contains(QStringList{"killall", "udhcpc"}), 20000);
}

// "runs" counts how often the client's end is taken, "connected" how often the page reports a
// connection. With up, down, up the client runs twice, but only the run belonging to the last
// link-up may report, so 2 and 1.
void TestHomePage::ethernetConnectedOnlyAfterGoodDhcp_data()
{
    QTest::addColumn<int>("exitCode");        // the DHCP client's
    QTest::addColumn<QStringList>("link");    // link reports given before the client's end is taken
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("connected");
    QTest::newRow("lease") << 0 << QStringList{"up"} << 1 << 1;
    QTest::newRow("client fails") << 1 << QStringList{"up"} << 1 << 0;
    QTest::newRow("client killed") << 143 << QStringList{"up"} << 1 << 0;
    QTest::newRow("link down during DHCP") << 0 << QStringList{"up", "down"} << 1 << 0;
    QTest::newRow("down and up again during DHCP") << 0 << QStringList{"up", "down", "up"} << 2 << 1;
}

void TestHomePage::ethernetConnectedOnlyAfterGoodDhcp()
{
    QFETCH(int, exitCode);
    QFETCH(QStringList, link);
    QFETCH(int, runs);
    QFETCH(int, connected);
    // Sets how the simulated client ends, and has to come before the link report that starts it.
    m_fx->setToolOutput("udhcpc", "", exitCode);
    HomePage page;
    emit page.sig_firmwareStart();  // the worker makes its process on its thread
    QSignalSpy reported(&page, &HomePage::sig_homePageConnectedEth0);
    QTest::qWait(100);
    // All on this thread: the client's end is taken only after them.
    for (const QString &report : link)
        report == "up" ? page.slo_ethConnected() : page.slo_ethDown();
    // The message is logged at the end of each run, good or bad, so a failed client is seen as
    // finished too. Only then does it mean something that no connection was reported.
    QTRY_COMPARE_WITH_TIMEOUT(g_messages.filter("slo_ethConnectedOver").size(), runs, 20000);
    QTest::qWait(200);
    QCOMPARE(g_messages.filter("slo_ethConnectedOver").size(), runs);
    QCOMPARE(reported.size(), connected);
}

// The check after the first connection asks the update store from a thread
// of its own and brings up the prompt, without a word from Qt about widgets
// or objects used across threads.
void TestHomePage::storeCheckOffersUpdate()
{
    m_fx.reset();
    // The device holds 1.9.0 and the store offers 1.10.0. As plain text "1.10.0" sorts before
    // "1.9.0", so only a comparison by numbers finds the offer to be newer.
    m_fx.reset(new DeviceRootFixture({{"firstStart", "0"}, {"language", "ENGLISH"}, {"version", "QV61-1.9.0"}}, "0.5"));
    QVERIFY(m_fx->isValid());
    QTemporaryDir pki;
    TestCa ca;
    TestCa::Cert cert;
    QVERIFY(ca.create(pki.filePath("ca")));
    QVERIFY(ca.issue("localhost", {"IP:127.0.0.1"}, &cert));
    HttpsTestServer store(cert.certPem, cert.keyPem);
    QVERIFY(store.startServing());
    // Puts the test's own authority into the device's certificate bundle, so that the store's
    // certificate can be verified.
    QVERIFY(JobFileFactory::write(m_fx->host("/etc/ssl/certs/ca-certificates.crt"), ca.caPem()));
    // The server's port is known only once it runs, so the address is written after
    // startServing().
    QVERIFY(JobFileFactory::write(m_fx->root() + "/sim/update-store", "127.0.0.1:" + QByteArray::number(store.port())));
    // The store's answer is lines of key=value. The package named in urlKey is not put on the
    // server, as this test ends at the offer; the checksum is that of the single letter x.
    store.setFile("/qv61/appInfoTestQV61", "version=QV61-1.10.0\nurlKey=" + store.url("/pkg/QV61-1.10.0.tar")
                                              + "\nmd5sum=" + QCryptographicHash::hash("x", QCryptographicHash::Md5).toHex()
                                              + "\n");
    {
        // The lock has a block of its own because the mutex is not recursive: a message logged on
        // this thread while it is held would make collect() wait for ever.
        QMutexLocker lock(&g_messagesMutex);
        g_messages.clear();
    }

    HomePage page;
    page.slot_preUpdateCheck();
    page.slot_preUpdateCheck();   // one check a run
    QTRY_VERIFY_WITH_TIMEOUT(page.updatePrompt(), 60000);
    QVERIFY(page.updatePrompt()->backGround()->text().contains("QV61-1.10.0"));
    // Two calls to slot_preUpdateCheck() may lead to one request only.
    QCOMPARE(store.requests().size(), 1);

    // Declared after "page", so the lock is released before the page is destroyed and can log
    // again.
    QMutexLocker lock(&g_messagesMutex);
    bool offerLogged = false;
    for (const QString &m : g_messages) {
        offerLogged = offerLogged || (m.contains("update new:") && m.contains("QV61-1.10.0"));
        // These words occur in Qt's complaints about objects, widgets and pixmaps used on the
        // wrong thread. One such message fails the test and is printed with it.
        QVERIFY2(!m.contains("thread", Qt::CaseInsensitive) && !m.contains("QWidget") && !m.contains("QPixmap")
                     && !m.contains("QObject::"),
                 qPrintable(m));
    }
    QVERIFY(offerLogged);
}

// Makes the application object that widgets and scenes need, then runs the tests. The moc include
// below is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
