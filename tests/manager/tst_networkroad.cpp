// The network pages as the controller shows them, the whole controller on
// the simulated printer: the road from the home page's network key to a
// joined Wi-Fi network and back out of it, the moves between the pages, and
// the proxy and static address entries reaching the controller.
#include "HostFixture.h"
#include "JobFileFactory.h"
#include "LogCapture.h"
#include "PanelView.h"
#include "WifiAir.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "sparkCloud/proxyPack.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An upper bound in real milliseconds, not shortened by the fixture's time scale. The polled waits
// return as soon as their condition holds, so a large value costs time only when a test fails.
const int kLongMs = 60000;

// The rows in reading order. letterKey() counts through them as one run of 36 keys, so the order
// and length of the rows decide the position it works out: digits are 0 to 9, then 10 to 19, 20 to
// 28 and 29 to 35.
const QString kRows[4] = {QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"),
                          QStringLiteral("zxcvbnm")};

// A character key of the full keyboard's letter sheet, or "." for anything else.
QPointF letterKey(QChar c)
{
    // Number of keys in the rows already searched. Added to the place within the row, it gives the
    // key's index over the whole sheet.
    int base = 0;
    for (int row = 0; row < 4; ++row) {
        const int i = kRows[row].indexOf(c);
        if (i >= 0) {
            const int index = base + i;
            // Keys stand 70 apart, and the added half sizes aim at the middle of a key. The two
            // lower rows start further right. For 'h', place 5 in the third row, base is 20 and
            // the index 25, so the point is 113 + 70 * 5 + 33.5 = 496.5 across and 280 + 27.5 =
            // 307.5 down.
            if (index < 10)
                return QPointF(79 + 70 * index + 33.5, 160 + 27.5);
            if (index < 20)
                return QPointF(79 + 70 * (index - 10) + 33.5, 220 + 27.5);
            if (index < 29)
                return QPointF(113 + 70 * (index - 20) + 33.5, 280 + 27.5);
            return QPointF(149 + 70 * (index - 29) + 33.5, 340 + 27.5);
        }
        base += kRows[row].size();
    }
    // Reached by whatever is in none of the rows, capital letters included, since the search minds
    // case. Text typed through here must keep to small letters, digits and the full stop, or a
    // full stop is entered in place of the character.
    return QPointF(182.5, 427.5);
}

// Centre of a digit key on the address pad or, with numberPad set, on the number pad, whose keys
// lie 35 further right. The character must be a digit.
QPointF padDigit(QChar d, bool numberPad)
{
    // Zero counts as the tenth key because it comes after 9. Keys 1 to 5 form the upper row and 6
    // to 10 the lower: '7' on the address pad is column (7 - 1) % 5 = 1, so x is 140 + 95 = 235
    // and y is 380, while '0' lands in column 4 at x 520.
    const int k = d == QLatin1Char('0') ? 10 : d.digitValue();
    return QPointF((numberPad ? 175 : 140) + 95 * ((k - 1) % 5), k <= 5 ? 280 : 380);
}

const QPointF kKeyboardDone(83 + 510 + 60, 93 + 10 + 20);

// A touch at a scene point of one of the controller's views, as a finger
// makes it: only on a view that is shown.
bool tap(ViewBase *view, const QPointF &scenePoint)
{
    // True says only that the touch was delivered, not that a key lay under it. Callers learn that
    // from what the page does next.
    if (!view || !view->isVisible())
        return false;
    // Mouse events of a graphics view go to its viewport, so the scene point is first turned into
    // viewport coordinates. This keeps the key positions valid however the view is scrolled or
    // transformed.
    const QPoint at = view->mapFromScene(scenePoint);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Types on the sheet letterKey() knows and leaves out the done key, which the caller taps. Results
// of the touches are dropped, so on a hidden view nothing is typed and only a later check shows
// it.
void typeOnKeyboard(ViewBase *view, const QString &text)
{
    for (const QChar c : text)
        tap(view, letterKey(c));
}

// Needs the home page on the main view, because the point is taken from the key's place in that
// page's scene. The key is checked for visibility first: when it is not pinned to the home screen
// the answer is false and nothing is touched.
bool tapNetworkKey(HostManager *host)
{
    ButtonBase *key = host->homePage().bntKey(WifiPoint);
    return key->isVisible() && tap(host->mainView(), key->sceneBoundingRect().center());
}

// Names the page in front as view and page, for example "wifi:list". The Wi-Fi view wins while it
// is visible; otherwise the main view is named even if it is hidden itself, so a "main:" answer
// does not prove that the panel shows it. Tests that care check the visibility as well.
QString shown(HostManager *host)
{
    ViewBase *view = host->wifiView()->isVisible() ? host->wifiView() : host->mainView();
    const QString which = view == host->wifiView() ? QStringLiteral("wifi:") : QStringLiteral("main:");
    QGraphicsScene *s = view->scene();
    const QList<QPair<QGraphicsScene *, const char *>> pages = {
        {host->homePage().scene(), "home"},         {host->toolPage().scene(), "tools"},
        {host->askWifiPage().scene(), "question"},  {host->netWorkPage().scene(), "network"},
        {host->wifiSearchPage().scene(), "search"}, {host->wifiListPage().scene(), "list"},
        {host->keyBoard().scene(), "keyboard"},     {host->wifiMessagePage().scene(), "wifi details"},
        {host->proxyManualPage().scene(), "proxy entry"}, {host->proxyMessagePage().scene(), "proxy details"},
        {host->inputStaticIpPage().scene(), "static entry"}, {host->staticIpMessagePage().scene(), "static details"}};
    for (const auto &p : pages)
        if (p.first == s)
            return which + QString::fromLatin1(p.second);
    // A page missing from the table above ends here, so a new page needs its own entry before a
    // test can name it.
    return which + QStringLiteral("other");
}

// Picks the view by the same rule as shown(), so a button is sought on the page that shown()
// names. Buttons of the warning dialogs are out of its reach.
bool press(HostManager *host, const QString &name)
{
    ViewBase *view = host->wifiView()->isVisible() ? host->wifiView() : host->mainView();
    return PanelView::pressOrWarn(view, name);
}

// The same for a button that comes on a little later (the search page's
// close, off while the interface comes up).
bool pressWhenReady(HostManager *host, const QString &name)
{
    // The view is chosen again on each try, since the controller may change from one view to the
    // other during the wait. Events run between tries, which is what lets the button come on.
    return QTest::qWaitFor(
        [&] {
            ViewBase *view = host->wifiView()->isVisible() ? host->wifiView() : host->mainView();
            return PanelView::press(view, name);
        },
        kLongMs);
}

// Qt reports a failed connect by name, or a queued argument of an unregistered type, only as a
// run-time log line, while the program carries on with the call missing. Searching the captured
// log turns such a silent loss into a test failure.
QStringList connectionWarnings()
{
    QStringList out;
    for (const QString &line : LogCapture::lines())
        if (line.contains(QLatin1String("QObject::")) || line.contains(QLatin1String("Cannot queue"))
            || line.contains(QLatin1String("No such signal")) || line.contains(QLatin1String("No such slot")))
            out << line;
    return out;
}

}  // namespace

// Each test builds its own HostFixture with its own settings, so no page or stored value passes
// from one test to the next. Only the language is loaded once for all of them, and the texts
// compared below are the English ones.
class TestNetworkRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_loadLanguage(ENGLISH); }
    void joinAndLeaveFromTheHomePage();
    void navigation_data();
    void navigation();
    void proxyEntrySwitchesTheProxyOn();
    void staticEntryShowsTheDetails();
};

void TestNetworkRoad::joinAndLeaveFromTheHomePage()
{
    HostFixture fx(HostFixture::normalSettings({{"hotkeyfirst", "4"}, {"hotkeysecond", "0"}}), "0.1");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network office;
    office.name = QStringLiteral("Office");
    office.password = QStringLiteral("correcthorse");
    office.address = QStringLiteral("192.168.7.20");
    QVERIFY(air.add(office));
    QVERIFY(air.setDelaySeconds(2));
    // Installed before the host starts, so that warnings from the connections made during start-up
    // are captured too.
    LogCapture::install(LogCapture::Pass::AllButDebug);
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown);
    QVERIFY(host);
    // wait() further down counts only a signal that comes after it is called. Nothing between the
    // done key and that wait may run the event loop for long, or the join could slip past it.
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);

    QVERIFY(tapNetworkKey(host));
    QCOMPARE(shown(host), QStringLiteral("wifi:network"));
    QVERIFY(host->mainView()->isHidden());
    QVERIFY(press(host, "m_btnWifi"));
    QCOMPARE(shown(host), QStringLiteral("wifi:search"));
    QVERIFY(host->isWifiSearching());
    QTRY_COMPARE_WITH_TIMEOUT(shown(host), QStringLiteral("wifi:list"), kLongMs);
    QCOMPARE(host->wifiListPage().lines().value(0), office.name);
    QVERIFY(press(host, "row0"));
    QCOMPARE(shown(host), QStringLiteral("wifi:keyboard"));
    typeOnKeyboard(host->wifiView(), office.password);
    QVERIFY(tap(host->wifiView(), kKeyboardDone));
    QCOMPARE(host->warnView()->scene(), host->wifiWaitingDialog()->scene());
    QVERIFY(joined.wait(kLongMs));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), office.name);
    // Both views are waited for together, because shown() would answer "main:home" for a hidden
    // main view as well.
    QTRY_VERIFY_WITH_TIMEOUT(host->warnView()->isHidden() && host->mainView()->isVisible(), kLongMs);
    QCOMPARE(shown(host), QStringLiteral("main:home"));
    QTRY_VERIFY_WITH_TIMEOUT(PickSettingsConf().isWifiUseful(), kLongMs);
    QVERIFY(host->isWifiUp());
    QVERIFY(host->isWifiWatched());
    QVERIFY(!host->isWifiSearching());

    // Leaving: the details page's disable, confirmed. The controller's
    // disconnect runs first, then the page's, then the watch goes off.
    QVERIFY(tapNetworkKey(host));
    QVERIFY(press(host, "m_btnWifi"));
    QCOMPARE(shown(host), QStringLiteral("wifi:wifi details"));
    QCOMPARE(host->wifiMessagePage().ssidLine(), QStringLiteral("NETWORK: Office"));
    QStringList order;
    // Qt calls the slots of a signal in the order they were connected. This one is added after the
    // host has started, so it records the state that the controller's earlier slot leaves behind.
    // Booleans are written as 0 or 1.
    connect(&host->netWorkPage(), &NetWorkPage::sig_disconnectWifi, this, [&] {
        order << QStringLiteral("controller: wifi %1, page connected %2, watched %3")
                     .arg(host->isWifiUp()).arg(host->netWorkPage().isConnectWifi()).arg(host->isWifiWatched());
    });
    connect(&host->wifiMessagePage(), &ConnectedWifiPage::sig_connectedWifiPage_Yes, this, [&] {
        order << QStringLiteral("after: wifi %1, page connected %2, watched %3")
                     .arg(host->isWifiUp()).arg(host->netWorkPage().isConnectWifi()).arg(host->isWifiWatched());
    });
    QVERIFY(press(host, "m_btn_disable"));
    // The first press only asks for confirmation; the empty list proves that nothing has been
    // disconnected yet.
    QVERIFY(host->wifiMessagePage().isSureShown());
    QVERIFY(order.isEmpty());
    QVERIFY(press(host, "m_sureYes"));
    // Compared without a wait, so the whole disconnect has to finish within the press. The first
    // entry catches the moment between the two steps: the interface is already down, while the
    // page still counts itself connected and the watch is still on.
    QCOMPARE(order, (QStringList{"controller: wifi 0, page connected 1, watched 1",
                                 "after: wifi 0, page connected 0, watched 0"}));
    QCOMPARE(shown(host), QStringLiteral("wifi:network"));
    QVERIFY(!PickSettingsConf().isWifiUseful());
    LogCapture::uninstall();
    QVERIFY2(connectionWarnings().isEmpty(), qPrintable(connectionWarnings().join('\n')));
}

// Each row is a walk through the pages. The steps "network", "over", "home" and "print" are acted
// out by navigation() itself; any other step is the object name of a button to press. The expected
// page is written as shown() gives it.
void TestNetworkRoad::navigation_data()
{
    QTest::addColumn<bool>("guide");       // the first-start question on screen
    QTest::addColumn<bool>("pinned");      // the network key on the home screen
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("searching");

    // Back leads to where the network key is found: the home page when it is pinned there, the
    // tools page when it is not.
    QTest::newRow("back, key pinned") << false << true << QStringList{"network", "m_bnt_back"} << "main:home" << false;
    QTest::newRow("back, key not pinned") << false << false << QStringList{"network", "m_bnt_back"} << "main:tools"
                                          << false;
    QTest::newRow("search back") << false << true << QStringList{"network", "m_btnWifi", "m_btnClose"}
                                 << "wifi:network" << false;
    QTest::newRow("list back") << false << true << QStringList{"network", "m_btnWifi", "over", "m_bnt_close"}
                               << "wifi:network" << false;
    // During the guide, going back returns to the question but leaves the search running, unlike
    // the two rows before, where it ends.
    QTest::newRow("search back, guide") << true << true << QStringList{"m_btn_start", "m_btnClose"}
                                        << "main:question" << true;
    QTest::newRow("list back, guide") << true << true << QStringList{"m_btn_start", "over", "m_bnt_close"}
                                      << "main:question" << true;
    // A request for the home page is refused during the guide, and in the next row during a print:
    // the search page stays and goes on searching. The row after that has neither and does go
    // home.
    QTest::newRow("home asked, guide") << true << true << QStringList{"m_btn_start", "home"} << "wifi:search" << true;
    QTest::newRow("home asked, printing") << false << true << QStringList{"network", "m_btnWifi", "print", "home"}
                                          << "wifi:search" << true;
    QTest::newRow("home asked") << false << true << QStringList{"network", "m_btnWifi", "home"} << "main:home"
                                << false;
    QTest::newRow("question skipped") << true << true << QStringList{"m_btn_skip"} << "main:home" << false;
}

void TestNetworkRoad::navigation()
{
    QFETCH(bool, guide);
    QFETCH(bool, pinned);
    QFETCH(QStringList, steps);
    QFETCH(QString, page);
    QFETCH(bool, searching);

    // "4" in a hot key setting puts the network key on the home screen; "0" and "1" are other
    // keys.
    QMap<QString, QString> changes = {{"hotkeyfirst", pinned ? "4" : "0"}, {"hotkeysecond", "1"}};
    if (guide)
        changes.insert({{"firstStart", "1"}, {"country", "GERMANY"}, {"showCloud", "off"}});
    HostFixture fx(HostFixture::normalSettings(changes), "0.05");
    QVERIFY(fx.isValid());
    // The plain start is used because with the guide the first page is the question, not the home
    // page. The page is then waited for and the view shown here, as touches act only on a visible
    // view.
    HostManager *host = fx.startHost();
    QGraphicsScene *first = guide ? host->askWifiPage().scene() : host->homePage().scene();
    QTRY_VERIFY_WITH_TIMEOUT(host->mainView()->scene() == first, kLongMs);
    host->mainView()->show();
    QCOMPARE(host->isFirstStartGuide(), guide);

    for (const QString &step : steps) {
        if (step == QLatin1String("network")) {
            if (pinned)
                QVERIFY(tapNetworkKey(host));
            else
                host->bnt_netWork();   // as the tools menu's network key does
        } else if (step == QLatin1String("over")) {
            // Called directly, so that the row does not depend on when the simulated scan would
            // end.
            host->bnt_wifiSearchPageOver();   // the scan found networks
        } else if (step == QLatin1String("home")) {
            host->bnt_wifiPagesHome();
        } else if (step == QLatin1String("print")) {
            // The job file must exist before the jump to printing. The check afterwards matters:
            // without a running print, the "home" step would follow the ordinary road instead of
            // the refused one.
            const QString folder = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
            JobFileFactory::JobSpec spec;
            spec.gcode = JobFileFactory::slicedGcode({});
            QVERIFY(JobFileFactory::write(fx.root().host(folder + "/job.g3tolv"), JobFileFactory::jobFile(spec)));
            host->buildManager()->exJumpToPrinting(folder, QStringLiteral("job.g3tolv"));
            QVERIFY(host->buildManager()->isPrinterPrinting());
        } else {
            QVERIFY2(pressWhenReady(host, step), qPrintable(step));
        }
    }
    QCOMPARE(shown(host), page);
    QCOMPARE(host->isWifiSearching(), searching);
    // The guide outlasts every walk that stays on the question or the Wi-Fi pages and ends only on
    // reaching home, as in the skipped question row.
    QCOMPARE(host->isFirstStartGuide(), guide && page != QLatin1String("main:home"));
}

void TestNetworkRoad::proxyEntrySwitchesTheProxyOn()
{
    // The proxy has to start switched off: then its key opens the entry pages, whereas a proxy in
    // use opens the details, as the end of this test shows.
    HostFixture fx(HostFixture::normalSettings({{"proxy_enabled", "0"}}), "0.05");
    QVERIFY(fx.isValid());
    LogCapture::install(LogCapture::Pass::AllButDebug);
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown);
    QVERIFY(host);
    QSignalSpy accept(host, &HostManager::sig_accept);
    host->bnt_netWork();
    QVERIFY(press(host, "m_btnProxy"));
    QCOMPARE(shown(host), QStringLiteral("wifi:proxy entry"));
    ViewBase *view = host->wifiView();
    // Server on the address pad, port on the number pad, the rest on the keyboard.
    const QStringList octets = {"10", "0", "0", "9"};
    for (int i = 0; i < 4; ++i) {
        for (const QChar c : octets.at(i))
            tap(view, padDigit(c, false));
        // One column right of the fifth digit, 520 + 95 = 615: moves on to the next octet. Octets
        // such as "10" and "0" are shorter than three digits, and the last one is closed by the
        // key below instead.
        if (i < 3)
            tap(view, QPointF(615, 280));
    }
    tap(view, QPointF(710, 380));
    for (const QChar c : QStringLiteral("3128"))
        tap(view, padDigit(c, true));
    tap(view, QPointF(670, 380));
    // Searched for in the whole log at the end, so it must be a word that no other line contains.
    // It also keeps to characters of the letter sheet.
    const QString password = QStringLiteral("zqpw7731");
    // The done key closes one value and brings the entry of the next, so the order here is fixed:
    // user name, password, then address. Only the last one sends the accept signal.
    for (const QString &value : {QStringLiteral("bob"), password, QStringLiteral("proxy.example")}) {
        typeOnKeyboard(view, value);
        tap(view, kKeyboardDone);
    }
    QCOMPARE(accept.size(), 1);
    const proxyPack pack = accept.at(0).at(0).value<proxyPack>();
    QCOMPARE((QStringList{pack.server, pack.port, pack.username, pack.password, pack.url}),
             (QStringList{"10.0.0.9", "3128", "bob", password, "proxy.example"}));
    QVERIFY(PickSettingsConf().isProxyEnable());
    QCOMPARE(shown(host), QStringLiteral("wifi:network"));
    // A proxy in use opens its details, password masked.
    QVERIFY(press(host, "m_btnProxy"));
    QCOMPARE(shown(host), QStringLiteral("wifi:proxy details"));
    QCOMPARE(host->proxyMessagePage().lines().at(3), QStringLiteral("PASSWORD: ********"));
    LogCapture::uninstall();
    QVERIFY2(!LogCapture::mentions(password), qPrintable(LogCapture::lines().join('\n')));
    QVERIFY2(connectionWarnings().isEmpty(), qPrintable(connectionWarnings().join('\n')));
}

void TestNetworkRoad::staticEntryShowsTheDetails()
{
    // Switched off at the start, so that the key opens the entry page rather than the details.
    HostFixture fx(HostFixture::normalSettings({{"static_enable", "off"}}), "0.05");
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown);
    QVERIFY(host);
    host->bnt_netWork();
    QVERIFY(press(host, "m_btnStaticIp"));
    QCOMPARE(shown(host), QStringLiteral("wifi:static entry"));
    QCOMPARE(host->inputStaticIpPage().step(), 1);
    QVERIFY(host->inputStaticIpPage().isBlinking());
    for (const QString &value : {"192.168.7.50", "255.255.255.0", "192.168.7.1", "8.8.8.8"}) {
        const QStringList octets = value.split('.');
        // Start from the first octet, cleared.
        for (int i = 0; i < 4; ++i) {
            // Three presses empty an octet of any length, as it holds at most three digits. The
            // fourth move to the next octet comes round to the first, where typing starts.
            for (int del = 0; del < 3; ++del)
                QVERIFY(press(host, "m_btn_numberDelete"));
            QVERIFY(press(host, "m_btn_numberNext"));
        }
        for (int i = 0; i < 4; ++i) {
            for (const QChar c : octets.at(i))
                QVERIFY(press(host, QStringLiteral("m_btn_number") + c));
            if (octets.at(i).size() < 3 && i < 3)
                QVERIFY(press(host, "m_btn_numberNext"));
        }
        // Finishes one address and goes on to the next; after the fourth it opens the details.
        QVERIFY(press(host, "m_btn_numberBtnNext"));
    }
    QCOMPARE(shown(host), QStringLiteral("wifi:static details"));
    QCOMPARE(host->staticIpMessagePage().lines().at(0), QStringLiteral("IP ADDRESS: 192.168.7.50"));
    // Finishing the entry does not switch the static address on; the setting stays off until
    // accept is pressed on the details page.
    QCOMPARE(PickSettingsConf().getStaticEnable(), QStringLiteral("off"));
    // Right after the entry: disable greyed, accept live; accept switches it on.
    QVERIFY(!PanelView::findButton(host->wifiView(), "m_btn_disable")->isEnabled());
    QVERIFY(press(host, "m_btn_accept"));
    QCOMPARE(PickSettingsConf().getStaticEnable(), QStringLiteral("on"));
    QCOMPARE(shown(host), QStringLiteral("wifi:network"));
    // In use: the details with accept greyed.
    QVERIFY(press(host, "m_btnStaticIp"));
    QCOMPARE(shown(host), QStringLiteral("wifi:static details"));
    QVERIFY(!PanelView::findButton(host->wifiView(), "m_btn_accept")->isEnabled());
    QVERIFY(PanelView::findButton(host->wifiView(), "m_btn_disable")->isEnabled());
}

QTEST_MAIN(TestNetworkRoad)
#include "tst_networkroad.moc"
