// The network menu page alone on a device root: what its Wi-Fi button does
// by the connected flag, and the disconnect trigger's two halves.
#include "DeviceRootFixture.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "wifi/NetWorkPage.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Keeps the recorded order and the full argument list, so callers can check which program was
// stopped first. value(0) gives an empty string for an empty entry, where at(0) would be out of
// range.
QList<QStringList> kills(const DeviceRootFixture &fx)
{
    QList<QStringList> out;
    for (const QStringList &c : fx.recordedCommands())
        if (c.value(0) == QLatin1String("killall"))
            out << c;
    return out;
}

const QStringList kKillSupplicant = {"killall", "wpa_supplicant"};
const QStringList kKillClient = {"killall", "udhcpc"};

}  // namespace

// Most tests emit a button's released() signal directly instead of touching it through a view, so
// they check the page's reaction and not its touch areas. What the page asks for is read from its
// signals, what it runs from the commands recorded in the device root.
class TestNetworkPage : public QObject
{
    Q_OBJECT
private slots:
    void wifiButtonFollowsConnection_data();
    void wifiButtonFollowsConnection();
    void disconnectTellsControllerFirstThenStopsPrograms();
    void twoDisconnectsStopTwice();
    void buttonsReachTheController();
    void captionsStayOnTheirCards_data();
    void captionsStayOnTheirCards();
};

void TestNetworkPage::wifiButtonFollowsConnection_data()
{
    QTest::addColumn<QString>("history");   // c: connected, d: disconnected
    QTest::addColumn<bool>("showsDetails");
    // The last letter decides: "cd" leads to the search and "cdc" to the details again, so the
    // flag has to follow each change and not just the first.
    QTest::newRow("never connected") << "" << false;
    QTest::newRow("connected") << "c" << true;
    QTest::newRow("connected, then disconnected") << "cd" << false;
    QTest::newRow("connected again") << "cdc" << true;
}

void TestNetworkPage::wifiButtonFollowsConnection()
{
    QFETCH(QString, history);
    QFETCH(bool, showsDetails);
    DeviceRootFixture fx({{"language", "ENGLISH"}}, "0.01");
    QVERIFY(fx.isValid());
    NetWorkPage page;
    for (const QChar step : history) {
        if (step == QLatin1Char('c'))
            page.wifiConnected();
        else
            emit page.btn_disconnectWifi()->released();
    }
    // The spies are created after the history has been replayed, so they count the final press
    // alone.
    QSignalSpy search(&page, &NetWorkPage::sig_connectWifi);
    QSignalSpy details(&page, &NetWorkPage::sig_showWifiMessage);
    emit page.btnWifi()->released();
    // Exactly one of the two signals may come, so the page can neither stay silent nor open both
    // views.
    QCOMPARE(details.size(), showsDetails ? 1 : 0);
    QCOMPARE(search.size(), showsDetails ? 0 : 1);
}

void TestNetworkPage::disconnectTellsControllerFirstThenStopsPrograms()
{
    // The stored flag starts at 1, so its later change to false can be put down to the disconnect.
    DeviceRootFixture fx({{"language", "ENGLISH"}, {"wifiUsed", "1"}}, "0.05");
    QVERIFY(fx.isValid());
    NetWorkPage page;
    page.wifiConnected();
    // What the controller sees when it hears of the disconnect.
    QList<bool> connectedWhenTold;
    QList<int> killsWhenTold;
    // Sender and receiver live in one thread, so the lambda runs inside the emit and sees the page
    // as it stands at that moment: still connected, and no program killed yet.
    connect(&page, &NetWorkPage::sig_disconnectWifi, this, [&] {
        connectedWhenTold << page.isConnectWifi();
        killsWhenTold << kills(fx).size();
    });
    emit page.btn_disconnectWifi()->released();
    QCOMPARE(connectedWhenTold, QList<bool>{true});
    QCOMPARE(killsWhenTold, QList<int>{0});
    // The flag falls before the emit returns, although the programs are still running then.
    QVERIFY(!page.isConnectWifi());
    // The programs stop only after the delay, the supplicant first.
    QCOMPARE(kills(fx).size(), 0);
    // The stored setting outlasts the flag in memory: it is still true here and must be false once
    // both programs have been stopped.
    QVERIFY(PickSettingsConf().isWifiUseful());
    // The macro runs the event loop while it waits, which lets the delayed stop happen. It goes on
    // as soon as two kills are recorded, so the long limit costs time just on failure.
    QTRY_COMPARE_WITH_TIMEOUT(kills(fx).size(), 2, 30000);
    QCOMPARE(kills(fx), (QList<QStringList>{kKillSupplicant, kKillClient}));
    QVERIFY(!PickSettingsConf().isWifiUseful());
}

void TestNetworkPage::twoDisconnectsStopTwice()
{
    DeviceRootFixture fx({{"language", "ENGLISH"}}, "0.05");
    QVERIFY(fx.isValid());
    NetWorkPage page;
    QSignalSpy told(&page, &NetWorkPage::sig_disconnectWifi);
    emit page.btn_disconnectWifi()->released();
    emit page.btn_disconnectWifi()->released();
    // The page was not connected before, yet each press is reported to the controller.
    QCOMPARE(told.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(kills(fx).size(), 4, 30000);
    // Each press gets its own complete stop, in order: a second press neither replaces the waiting
    // one nor mixes the two pairs.
    QCOMPARE(kills(fx), (QList<QStringList>{kKillSupplicant, kKillClient, kKillSupplicant, kKillClient}));
}

void TestNetworkPage::buttonsReachTheController()
{
    DeviceRootFixture fx({{"language", "ENGLISH"}}, "0.05");
    QVERIFY(fx.isValid());
    NetWorkPage page;
    QSignalSpy proxy(&page, &NetWorkPage::sig_proxy);
    QSignalSpy staticIp(&page, &NetWorkPage::sig_staticIp);
    QSignalSpy back(&page, &NetWorkPage::sig_back);
    // Pressed by name, as on the panel.
    for (const char *name : {"m_btnProxy", "m_btnStaticIp", "m_bnt_back"}) {
        ButtonBase *button = nullptr;
        // The names must match the page's object names letter for letter, "m_bnt_back" included;
        // the cast drops scene items that are no buttons.
        for (QGraphicsItem *item : page.scene()->items())
            if (auto *b = dynamic_cast<ButtonBase *>(item); b && b->objectName() == QLatin1String(name))
                button = b;
        QVERIFY2(button, name);
        QVERIFY2(button->isVisible(), name);
        emit button->released();
    }
    QCOMPARE(proxy.size(), 1);
    QCOMPARE(staticIp.size(), 1);
    QCOMPARE(back.size(), 1);
    QCOMPARE(page.getStatus(), 0);
    QCOMPARE(page.localOrRemote(), 2);
    // The three pictures are there and side by side, left to right.
    QVERIFY(page.btnWifi()->width() > 0 && page.btnWifi()->height() > 0);
    QVERIFY(page.btnWifi()->x() < page.btnProxy()->x() && page.btnProxy()->x() < page.btnStaticIp()->x());
    // A card's x() is its middle, so half the width is added to reach the right edge.
    QVERIFY(page.btnStaticIp()->x() + page.btnStaticIp()->width() / 2 <= 854);
}

void TestNetworkPage::captionsStayOnTheirCards_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ENGLISH", "RUSSIAN", "GREEK", "FRENCH-EU", "TURKISH", "FINNISH", "HUNGARIAN"})
        QTest::newRow(language) << language;
}

// The three cards are one row: their captions stand at one size, and each
// caption's ink keeps clear of its card's sides ("СТАТИЧЕСКИЙ IP" touched
// its card's left edge).
void TestNetworkPage::captionsStayOnTheirCards()
{
    QFETCH(QString, language);
    // Pixels a caption's ink keeps from its card's sides at least.
    constexpr qreal kClear = 4;
    DeviceRootFixture fx({{"language", language}}, "0.01");
    QVERIFY(fx.isValid());
    g_languageInit();
    // The language comes from the root's settings and is loaded before the page is built, so the
    // captions are made and fitted in it.
    g_loadLanguage(PickSettingsConf().languageFirmware());
    NetWorkPage page;
    QSet<int> sizes;
    for (ButtonBase *card : {page.btnWifi(), page.btnProxy(), page.btnStaticIp()}) {
        const QList<ButtonBase::DrawnText> drawn = card->drawnTexts();
        QCOMPARE(drawn.size(), 1);
        const ButtonBase::DrawnText &t = drawn.first();
        // QFontInfo tells the size of the font really used, which can differ from the one
        // requested. The set keeps one entry per different size, so three equal captions leave a
        // single entry.
        sizes << QFontInfo(t.font).pixelSize();
        // The ink is measured from the start of the baseline. Adding the text's left edge and its
        // top plus the ascent moves it into the card's own coordinates, whose zero is the card's
        // middle.
        const QRectF ink = CaptionFit::ink(t.text, t.font).translated(t.rect.x(), t.rect.y() + QFontMetricsF(t.font).ascent());
        const qreal half = card->width() / 2;
        // On a card 200 wide, for example, half is 100 and the ink has to lie between -96 and 96.
        QVERIFY2(ink.left() >= -half + kClear && ink.right() <= half - kClear,
                 qPrintable(QStringLiteral("%1: ink from %2 to %3 on a card from %4 to %5")
                                .arg(t.text).arg(ink.left()).arg(ink.right()).arg(-half).arg(half)));
    }
    QCOMPARE(sizes.size(), 1);
    // The loaded language is shared by the whole program, so English is put back for whatever runs
    // next.
    g_loadLanguage(ENGLISH);
}

// The application object has to exist before a test builds fonts or scenes. The result of qExec
// becomes the exit code, which is zero when no test failed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestNetworkPage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkpage.moc"
