// The Wi-Fi search page over the simulated air: wlan0 brought up with an
// argument list, the scan a second later on the scanner's thread, and five
// seconds after the check started either the end of the search or the
// "no network found" box. A scan still running then is waited for, up to a
// bound. The check's ticks are driven by hand where the count matters, so
// a loaded machine cannot move the outcome.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "WifiAir.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "device/DeviceRoot.h"
#include "wifi/SearchWifiListPage.h"
#include "wifi/WifiList.h"
#include "wifi/WifiListPage.h"
#include "wifi/WifiObject.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

WifiAir::Network net(const QString &name, int level = -50, const QString &security = QStringLiteral("wpa"))
{
    WifiAir::Network n;
    n.name = name;
    n.level = level;
    n.security = security;
    return n;
}

QStringList names(const QList<WifiInfo *> &rows)
{
    QStringList out;
    for (const WifiInfo *r : rows)
        out << r->ssid();
    return out;
}

// The page's own timer is stopped and its ticks are given by hand.
void tick(SearchWifiListPage &page, int times)
{
    for (int i = 0; i < times; ++i)
        page.slo_timerCheck();
}

// wifiSearch() as the controller runs it, up to the scan being asked for.
bool searchAsked(SearchWifiListPage &page)
{
    QSignalSpy asked(&page, &SearchWifiListPage::sig_seachWifiList);
    page.wifiSearch();
    return asked.count() > 0 || asked.wait(30000);
}

bool scanEnded(SearchWifiListPage &page, int before)
{
    return QTest::qWaitFor([&] { return page.wifiObject()->scansDone() > before; }, 60000);
}

const QPointF kClose(750, 110);

}  // namespace

class TestWifiSearchPage : public QObject
{
    Q_OBJECT
private slots:
    void searchEndsWithTheRowsOfTheAir();
    void outcomeAtTheFiveSecondMark_data();
    void outcomeAtTheFiveSecondMark();
    void noNetworkBox_data();
    void noNetworkBox();
    void closeWaitsForTheFirstSecond();
    void restartedCheckRestartsItsFiveSeconds();
    void resetSearchKeepsTheShownPercentage();
    void hostileNamesReachTheListAsData();
    void leavingFreesTheRowsTheListShowed();
};

// Real time, shortened: the whole road from wifiSearch to the end of the check.
void TestWifiSearchPage::searchEndsWithTheRowsOfTheAir()
{
    DeviceRootFixture fx({}, "0.2");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    QVERIFY(air.add(net("Lab", -40)));
    QVERIFY(air.add(net("Cafe", -60, "open")));
    QVERIFY(air.setDelaySeconds(2));   // answers a second before the mark
    SearchWifiListPage page;
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    QElapsedTimer clock;
    clock.start();
    page.startTimerCheck();
    page.wifiSearch();
    QVERIFY(over.wait(60000));
    // Never before the five seconds, however early the scan ended.
    QVERIFY2(clock.elapsed() >= DeviceRoot::scaledMs(SearchWifiListPage::kCheckMs) * 95 / 100,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(page.progressText(), QStringLiteral("98 %"));
    QCOMPARE(page.ringValue(), 4900.0f);
    QVERIFY(!page.isChecking());
    QCOMPARE(names(page.wifiInfoList()), (QStringList{"Lab", "Cafe"}));
    const QList<QStringList> cmds = fx.recordedCommands();
    QVERIFY(cmds.contains(QStringList{"ifconfig", "wlan0", "up"}));
    QVERIFY(cmds.contains(QStringList{"iwlist", "wlan0", "scan"}));
    QVERIFY(cmds.indexOf(QStringList{"ifconfig", "wlan0", "up"}) < cmds.indexOf(QStringList{"iwlist", "wlan0", "scan"}));
}

void TestWifiSearchPage::outcomeAtTheFiveSecondMark_data()
{
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<double>("scanSeconds");   // how long the air takes to answer
    QTest::addColumn<int>("ticksWhileScanning");
    QTest::addColumn<QString>("atMark");       // what the 50th tick did
    QTest::addColumn<QString>("atEnd");        // what ended the search

    QTest::newRow("network listed in time") << true << 0.0 << 0 << "over" << "over";
    QTest::newRow("nothing on the air") << false << 0.0 << 0 << "box" << "box";
    // The slow scan is still running at the mark: waited for, not reported empty.
    QTest::newRow("scan taking 7 s") << true << 7.0 << 70 << "waiting" << "over";
    QTest::newRow("slow scan of an empty air") << false << 7.0 << 70 << "waiting" << "box";
    QTest::newRow("scan outliving the bound")
        << true << 7.0 << (SearchWifiListPage::kScanWaitBoundMs - SearchWifiListPage::kCheckMs) / 100 << "waiting"
        << "box";
}

void TestWifiSearchPage::outcomeAtTheFiveSecondMark()
{
    QFETCH(bool, onAir);
    QFETCH(double, scanSeconds);
    QFETCH(int, ticksWhileScanning);
    QFETCH(QString, atMark);
    QFETCH(QString, atEnd);

    DeviceRootFixture fx({}, "0.3");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    if (onAir)
        QVERIFY(air.add(net("Slowpoke")));
    QVERIFY(air.setDelaySeconds(scanSeconds));
    SearchWifiListPage page;
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    auto outcome = [&] {
        return over.count() ? QStringLiteral("over") : page.isNoNetworkBoxShown() ? QStringLiteral("box")
                                                                                  : QStringLiteral("waiting");
    };

    page.startTimerCheck();
    page.stopTimerCheck();
    const int before = page.wifiObject()->scansDone();
    QVERIFY(searchAsked(page));
    if (scanSeconds == 0)
        QVERIFY(scanEnded(page, before));
    tick(page, 49);
    QCOMPARE(page.progressText(), QStringLiteral("98 %"));
    QCOMPARE(outcome(), QStringLiteral("waiting"));
    tick(page, 1);
    QCOMPARE(outcome(), atMark);
    if (atMark == QLatin1String("waiting")) {
        tick(page, ticksWhileScanning - 1);
        // Held at 98 % while it waits.
        QCOMPARE(page.progressText(), QStringLiteral("98 %"));
        QCOMPARE(page.ringValue(), 4900.0f);
        if (atEnd == QLatin1String("box") && onAir) {
            tick(page, 1);   // the bound
        } else {
            QCOMPARE(outcome(), QStringLiteral("waiting"));
            QVERIFY(scanEnded(page, before));
            tick(page, 1);
        }
    }
    QCOMPARE(outcome(), atEnd);
    QCOMPARE(over.count(), atEnd == QLatin1String("over") ? 1 : 0);
    QCOMPARE(page.timerCount(), 0.0f);
    if (atEnd == QLatin1String("over"))
        QCOMPARE(names(page.wifiInfoList()), QStringList{"Slowpoke"});
    else
        QVERIFY(!page.isCloseReacting());
    QVERIFY(scanEnded(page, before));   // the page ends with its scanner idle
}

void TestWifiSearchPage::noNetworkBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("accept") << "m_warnAccept" << true;
    QTest::newRow("the box's close") << "m_warnClose" << true;
    QTest::newRow("retry") << "m_warnRetry" << false;
}

void TestWifiSearchPage::noNetworkBox()
{
    QFETCH(QString, button);
    QFETCH(bool, leaves);

    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    SearchWifiListPage page;
    PanelView panel(page.scene());
    QSignalSpy back(&page, &SearchWifiListPage::sig_back);
    QSignalSpy asked(&page, &SearchWifiListPage::sig_seachWifiList);

    page.startTimerCheck();
    page.stopTimerCheck();
    const int before = page.wifiObject()->scansDone();
    QVERIFY(searchAsked(page));
    QVERIFY(scanEnded(page, before));
    tick(page, 50);
    QVERIFY(page.isNoNetworkBoxShown());
    QCOMPARE(PanelView::dialogTexts(&panel.view()).join(' ').contains(g_TextManager[T_NONETWORK].toUpper()), true);

    // The page's close is off while the box is up.
    QString why;
    QVERIFY(!page.isCloseReacting());
    QVERIFY(!panel.pressButton("m_btnClose", &why));
    QCOMPARE(back.count(), 0);

    // Networks arrive before the user answers.
    QVERIFY(air.add(net("Late")));
    QVERIFY2(panel.pressButton(button, &why), qPrintable(why));
    QVERIFY(!page.isNoNetworkBoxShown());
    if (leaves) {
        QCOMPARE(back.count(), 1);
        QVERIFY(page.wifiInfoList().isEmpty());
        QVERIFY(!page.isChecking());
        return;
    }
    // A new check from the start, with a new scan.
    QCOMPARE(back.count(), 0);
    QVERIFY(page.isChecking());
    page.stopTimerCheck();
    QVERIFY(asked.count() == 2 || asked.wait(30000));
    tick(page, 1);
    QCOMPARE(page.progressText(), QStringLiteral("2 %"));
    QVERIFY(scanEnded(page, before + 1));
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    tick(page, 49);
    QCOMPARE(over.count(), 1);
    QCOMPARE(names(page.wifiInfoList()), QStringList{"Late"});
    QVERIFY(page.isCloseReacting());
}

void TestWifiSearchPage::closeWaitsForTheFirstSecond()
{
    DeviceRootFixture fx({}, "0.5");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    SearchWifiListPage page;
    PanelView panel(page.scene());
    QSignalSpy back(&page, &SearchWifiListPage::sig_back);
    QSignalSpy asked(&page, &SearchWifiListPage::sig_seachWifiList);

    page.startTimerCheck();
    page.wifiSearch();
    QVERIFY(!page.isCloseReacting());
    if (asked.isEmpty()) {   // a touch within the first second reaches nothing
        panel.click(kClose);
        QCOMPARE(back.count(), 0);
    }
    QVERIFY(asked.count() > 0 || asked.wait(30000));
    QVERIFY(page.isCloseReacting());
    QString why;
    QVERIFY2(panel.pressButton("m_btnClose", &why), qPrintable(why));
    QCOMPARE(back.count(), 1);
    // The check stopped with it: nothing decides on a page no longer shown.
    QVERIFY(!page.isChecking());
}

void TestWifiSearchPage::restartedCheckRestartsItsFiveSeconds()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    SearchWifiListPage page;
    page.startTimerCheck();
    QVERIFY(page.isChecking());
    page.stopTimerCheck();
    tick(page, 30);
    QCOMPARE(page.progressText(), QStringLiteral("60 %"));
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    QSignalSpy ticks(page.findChild<QTimer *>(), &QTimer::timeout);
    page.startTimerCheck();
    page.startTimerCheck();
    QCOMPARE(page.timerCount(), 0.0f);
    QVERIFY(ticks.wait(30000));
    // One timer only: every tick adds its hundred milliseconds once.
    QCOMPARE(page.timerCount(), float(100 * ticks.count()));
    page.stopTimerCheck();
    QCOMPARE(over.count(), 0);
}

void TestWifiSearchPage::resetSearchKeepsTheShownPercentage()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    SearchWifiListPage page;
    page.startTimerCheck();
    page.stopTimerCheck();
    tick(page, 12);
    QCOMPARE(page.progressText(), QStringLiteral("24 %"));
    page.startTimerCheck();
    page.resetSearch();
    QVERIFY(!page.isChecking());
    QCOMPARE(page.ringValue(), 0.1f);
    QCOMPARE(page.progressText(), QStringLiteral("24 %"));
    tick(page, 1);
    QCOMPARE(page.progressText(), QStringLiteral("2 %"));
}

// Names the air chooses go from the tool's output to the rows, to the list
// page and back out of a tap as they are, and never run.
void TestWifiSearchPage::hostileNamesReachTheListAsData()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    const QStringList hostile{QStringLiteral("$(reboot)"), QStringLiteral("back\\slash\\"),
                              QString::fromUtf8("Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x80 \xe7\xbd\x91"),
                              QStringLiteral("'; reboot; echo '"), QStringLiteral("`reboot`"),
                              QStringLiteral("a network name that runs on and on")};
    int level = -30;
    for (const QString &n : hostile)
        QVERIFY(air.add(net(n, level--)));
    SearchWifiListPage page;
    page.startTimerCheck();
    page.stopTimerCheck();
    const int before = page.wifiObject()->scansDone();
    QVERIFY(searchAsked(page));
    QVERIFY(scanEnded(page, before));
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    tick(page, 50);
    QCOMPARE(over.count(), 1);
    QCOMPARE(names(page.wifiInfoList()), hostile);

    WifiListPage list;
    PanelView panel(list.scene());
    list.setWifiList(page.wifiInfoList());
    QSignalSpy ssid(&list, &WifiListPage::sig_ssid);
    for (int i = 0; i < hostile.size(); ++i) {
        QString why;
        QVERIFY2(panel.pressButton(QStringLiteral("row%1").arg(i), &why), qPrintable(why));
        QCOMPARE(ssid.takeFirst().value(0).toString(), hostile.at(i));
    }
    for (const QStringList &c : fx.recordedCommands())
        QVERIFY2(c.value(0) != QLatin1String("reboot"), qPrintable(c.join(' ')));
    list.list()->listClean();
    page.sendSigBack();
}

// Search, choose and leave, over and over with a changing air: the rows a
// list page showed are freed only after it was given newer ones or cleared,
// and none is left over. Run under the address sanitizer this finds a row
// used after it was freed or never freed.
void TestWifiSearchPage::leavingFreesTheRowsTheListShowed()
{
    DeviceRootFixture fx({}, "0.1");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    SearchWifiListPage page;
    WifiListPage list;
    PanelView panel(list.scene());
    QSignalSpy accepted(&list, &WifiListPage::sig_accept);
    QSignalSpy noPass(&list, &WifiListPage::sig_noPass);
    QList<QPointer<WifiInfo>> everShown;

    PanelView searchPanel(page.scene());
    QSignalSpy over(&page, &SearchWifiListPage::sig_waitingOver);
    const int cycles = 200;
    int chosen = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // The air changes every cycle; now and then it is empty.
        air.clear();
        const int count = cycle % 9;
        for (int i = 0; i < count; ++i)
            QVERIFY(air.add(net(QStringLiteral("net%1-%2").arg(cycle).arg(i), -40 - i, i % 2 ? "open" : "wpa")));

        page.startTimerCheck();
        page.stopTimerCheck();
        const int before = page.wifiObject()->scansDone();
        over.clear();
        QVERIFY(searchAsked(page));
        // Every third scan may still run at the five-second mark.
        if (cycle % 3)
            QVERIFY(scanEnded(page, before));
        tick(page, 50);
        if (!over.count() && !page.isNoNetworkBoxShown()) {
            QVERIFY(scanEnded(page, before));
            tick(page, 1);
        }
        QString why;
        if (count == 0) {
            QVERIFY(page.isNoNetworkBoxShown());
            QVERIFY2(searchPanel.pressButton("m_warnAccept", &why), qPrintable(why));
            continue;
        }
        QVERIFY2(over.count() == 1, qPrintable(QStringLiteral("cycle %1: %2 networks, box %3, ticks %4")
                                                    .arg(cycle).arg(count).arg(page.isNoNetworkBoxShown())
                                                    .arg(page.timerCount())));
        QList<WifiInfo *> &rows = page.wifiInfoList();
        QCOMPARE(rows.size(), count);
        for (WifiInfo *r : rows)
            everShown << r;
        list.setWifiList(rows);
        page.resetSearch();
        if (cycle % 2) {
            QVERIFY2(panel.pressButton(QStringLiteral("row%1").arg(cycle % qMin(count, 6)), &why), qPrintable(why));
            ++chosen;
        }
        // Now and then back to a new search with the list still holding
        // these rows: the next list replaces them before they are freed.
        if (cycle % 4 == 1)
            continue;
        QVERIFY2(panel.pressButton("m_bnt_close", &why), qPrintable(why));
        list.list()->listClean();
        QVERIFY2(searchPanel.pressButton("m_btnClose", &why), qPrintable(why));
    }
    list.list()->listClean();
    page.resetWifiObject();
    QCOMPARE(accepted.count() + noPass.count(), chosen);
    for (const QPointer<WifiInfo> &r : everShown)
        QVERIFY(r.isNull());
}

QTEST_MAIN(TestWifiSearchPage)
#include "tst_wifisearchpage.moc"
