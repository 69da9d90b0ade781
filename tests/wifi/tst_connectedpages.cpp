// The three connection details pages alone on a device root, touched through
// the rotated panel view: the lines they show (never a password), the
// "are you sure ?" box in front of disable and the static page's greying.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "PanelView.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "wifi/ConnectedProxyPage.h"
#include "wifi/ConnectedStaticIpPage.h"
#include "wifi/ConnectedWifiPage.h"

#include <QDir>
#include <QFile>
#include <QGraphicsObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Qt reports both states with the parents taken into account, so a button under a hidden or
// disabled parent counts as untouchable too. A name that is not found also gives false, so a
// negated check does not tell a missing button from a greyed one.
bool touchable(PanelView &panel, const QString &name)
{
    QGraphicsObject *b = PanelView::findButton(&panel.view(), name);
    return b && b->isVisible() && b->isEnabled();
}

// The lines differ on purpose: nameservers with and without an interface tag, one with blanks
// around it, and a line that is no nameserver. Any rewriting of the file, even of blanks alone,
// shows up when it is compared byte for byte.
const QByteArray kResolver = "# written by the interfaces\n"
                             "nameserver 192.168.7.1 # wlan0\n"
                             "nameserver 8.8.8.8\n"
                             "  nameserver 10.0.0.1 # eth0  \n"
                             "search lan\n";

}  // namespace

// Each test builds the device root first, then the page, then, where it touches buttons, a view on
// the page's scene. Locals die in reverse order, so the view goes before the scene it shows and
// the root goes last. Signal spies stand in for the controller, so what a page does by itself can
// be told from what it merely asks for.
class TestConnectedPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_loadLanguage(ENGLISH); }
    void disableAsksFirst_data();
    void disableAsksFirst();
    void proxyLines_data();
    void proxyLines();
    void wifiLines_data();
    void wifiLines();
    void staticGreying();
    void boxHoldsThePageButtons();
};

void TestConnectedPages::disableAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    // The number of Yes signals expected after the answer, so one column covers both "sent once"
    // and "not sent".
    QTest::addColumn<int>("yes");
    QTest::newRow("yes") << "m_sureYes" << 1;
    QTest::newRow("no") << "m_sureNo" << 0;
    QTest::newRow("the box's close answers no") << "m_sureClose" << 0;
}

// Disable asks first; only "yes" goes on to the controller, which switches
// the static address off and trims the resolver file. The page itself
// leaves the file alone.
void TestConnectedPages::disableAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, yes);

    DeviceRootFixture fx({{"language", "ENGLISH"}}, "0.05");
    QVERIFY(fx.isValid());
    const QString resolver = fx.host("/etc/resolv.conf");
    QVERIFY(writeBytes(resolver, kResolver));
    ConnectedStaticIpPage page;
    PanelView panel(page.scene());
    QSignalSpy yesSpy(&page, &ConnectedStaticIpPage::sig_connectedStaticIpPage_Yes);
    page.setConnectedMessage();

    QString why;
    QVERIFY2(panel.pressButton("m_btn_disable", &why), qPrintable(why));
    QVERIFY(page.isSureShown());
    // Pressing disable may open the box but must not send anything yet; without this check a page
    // that signals at once would still pass the "yes" row.
    QCOMPARE(yesSpy.size(), 0);
    QVERIFY2(panel.pressButton(answer, &why), qPrintable(why));
    // The box has to go away on each of the three answers, not just on "yes".
    QVERIFY(!page.isSureShown());
    QCOMPARE(yesSpy.size(), yes);
    QCOMPARE(fileBytes(resolver), kResolver);
}

void TestConnectedPages::proxyLines_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    // A stored password shows one star per character, blanks included: "abc" gives 3 and "correct
    // horse battery" gives 7+1+5+1+7 = 21. An empty one shows eight stars.
    QTest::newRow("three characters") << "abc" << "PASSWORD: ***";
    QTest::newRow("none") << "" << "PASSWORD: ********";
    QTest::newRow("long") << "correct horse battery" << "PASSWORD: " + QString(21, QLatin1Char('*'));
}

void TestConnectedPages::proxyLines()
{
    QFETCH(QString, password);
    QFETCH(QString, shown);
    DeviceRootFixture fx({{"language", "ENGLISH"},
                          {"proxy_server", "10.0.0.9"},
                          {"proxy_port", "3128"},
                          {"proxy_username", "bob"},
                          {"proxy_password", password},
                          {"proxy_url", "proxy.example"}},
                         "0.05");
    QVERIFY(fx.isValid());
    // Capturing starts before the page is built, so lines logged by its constructor are searched
    // as well. It ends before the first comparison, because a failing QCOMPARE returns at once and
    // would leave the capture installed.
    LogCapture::install(LogCapture::Pass::AllButDebug);
    ConnectedProxyPage page;
    page.setConnectedMessage();
    LogCapture::uninstall();
    QCOMPARE(page.lines(), (QStringList{"SERVER: 10.0.0.9", "PORT: 3128", "USERNAME: bob", shown, "URL: proxy.example"}));
    // An empty password leaves nothing to search for, so that row checks the shown lines alone.
    if (!password.isEmpty())
        QVERIFY(!LogCapture::mentions(password));
}

void TestConnectedPages::wifiLines_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    // Unlike the proxy page, the star count here does not follow the length: "s3cret-pass" has 11
    // characters and shows eight stars. An open network shows blanks in place of stars.
    QTest::newRow("with a password") << "s3cret-pass" << "PASSWORD: ********";
    QTest::newRow("open network") << "" << "PASSWORD:  ";
}

void TestConnectedPages::wifiLines()
{
    QFETCH(QString, password);
    QFETCH(QString, shown);
    DeviceRootFixture fx({{"language", "ENGLISH"}}, "0.05");
    QVERIFY(fx.isValid());
    LogCapture::install(LogCapture::Pass::AllButDebug);
    ConnectedWifiPage page;
    page.setConnectedMessage(QStringLiteral("Office 5G"), password);
    LogCapture::uninstall();
    QCOMPARE(page.ssidLine(), QStringLiteral("NETWORK: Office 5G"));
    QCOMPARE(page.passwordLine(), shown);
    // The network name must be in the log. This proves that the capture worked, so the missing
    // password below means something.
    QVERIFY(LogCapture::mentions(QStringLiteral("Office 5G")));
    if (!password.isEmpty())
        QVERIFY(!LogCapture::mentions(password));
    PanelView panel(page.scene());
    // The Wi-Fi page offers no edit button to touch, unlike the static and proxy pages.
    QVERIFY(!touchable(panel, "m_btn_edit"));
}

// In use: accept greyed, disable live; right after new values the other
// way round. An answer to the box gives every button its touch back, a
// greyed one too.
void TestConnectedPages::staticGreying()
{
    DeviceRootFixture fx({{"language", "ENGLISH"},
                          {"staticIp", "192.168.7.50"},
                          {"staticMask", "255.255.255.0"},
                          {"staticGateway", "192.168.7.1"},
                          {"staticDns", "8.8.8.8"}},
                         "0.05");
    QVERIFY(fx.isValid());
    QVERIFY(writeBytes(fx.host("/etc/resolv.conf"), kResolver));
    ConnectedStaticIpPage page;
    PanelView panel(page.scene());
    QSignalSpy accept(&page, &ConnectedStaticIpPage::sig_connectedStaticIpPage_accept);

    page.setConnectedMessage();
    // The flag means "greyed", not "enabled": false keeps disable live, and true on the next line
    // greys accept.
    page.changeDisableStatus(false);
    page.changeAcceptStatus(true);
    // Just the first four lines are compared, so lines that follow them are left open here.
    QCOMPARE(page.lines().mid(0, 4), (QStringList{"IP ADDRESS: 192.168.7.50", "NETMASK: 255.255.255.0",
                                                   "GATEWAY: 192.168.7.1", "DNS SERVER: 8.8.8.8"}));
    QVERIFY(!touchable(panel, "m_btn_accept"));
    QVERIFY(touchable(panel, "m_btn_disable"));

    page.changeDisableStatus(true);
    page.changeAcceptStatus(false);
    QVERIFY(touchable(panel, "m_btn_accept"));
    QVERIFY(!touchable(panel, "m_btn_disable"));
    QString why;
    QVERIFY2(panel.pressButton("m_btn_accept", &why), qPrintable(why));
    QCOMPARE(accept.size(), 1);

    // Accept is greyed again before the box opens. The loop at the end can then show that
    // answering "no" brings back even a button that was greyed a moment ago.
    page.changeDisableStatus(false);
    page.changeAcceptStatus(true);
    QVERIFY2(panel.pressButton("m_btn_disable", &why), qPrintable(why));
    QVERIFY2(panel.pressButton("m_sureNo", &why), qPrintable(why));
    for (const char *name : {"m_btn_accept", "m_btn_disable", "m_btn_edit", "m_btnClose"})
        QVERIFY2(touchable(panel, name), name);
}

void TestConnectedPages::boxHoldsThePageButtons()
{
    // setConnectedMessage is not called in this test: the buttons and the box have to work on a
    // page that was just built.
    DeviceRootFixture fx({{"language", "ENGLISH"}, {"proxy_password", "abc"}}, "0.05");
    QVERIFY(fx.isValid());
    ConnectedProxyPage page;
    PanelView panel(page.scene());
    QSignalSpy accept(&page, &ConnectedProxyPage::sig_connectedProxyPage_accept);
    QSignalSpy close(&page, &ConnectedProxyPage::sig_connectedProxyPage_close);
    QSignalSpy edit(&page, &ConnectedProxyPage::sig_connectedProxyPage_edit);
    QSignalSpy yes(&page, &ConnectedProxyPage::sig_connectedProxyPage_Yes);
    QString why;
    QVERIFY2(panel.pressButton("m_btn_disable", &why), qPrintable(why));
    QVERIFY(page.isSureShown());
    for (const char *name : {"m_btn_accept", "m_btn_disable", "m_btn_edit", "m_btnClose"})
        QVERIFY2(!touchable(panel, name), name);
    // The accept button lies clear of the box: a touch there reaches nothing.
    panel.click(PanelView::findButton(&panel.view(), "m_btn_accept")->sceneBoundingRect().center());
    QVERIFY(page.isSureShown());
    // Sizes cannot be negative, so a sum of zero means that none of the three signals was sent
    // while the box was up.
    QCOMPARE(accept.size() + close.size() + edit.size(), 0);
    QVERIFY2(panel.pressButton("m_sureYes", &why), qPrintable(why));
    QCOMPARE(yes.size(), 1);
    // With the box answered, the edit button must react again, which shows that the block on the
    // page's buttons was lifted and not just hidden.
    QVERIFY2(panel.pressButton("m_btn_edit", &why), qPrintable(why));
    QCOMPARE(edit.size(), 1);
    // The root started without this key, so finding it anywhere in the file would mean that the
    // page itself wrote the setting on "yes" instead of leaving that to the controller.
    QCOMPARE(fileBytes(fx.host("/opt/var/settings.conf")).contains("proxy_enabled"), false);
}

QTEST_MAIN(TestConnectedPages)
#include "tst_connectedpages.moc"
