// The network list page touched through the rotated panel view: what a tap
// on a secured, open, untyped or filler row emits, the close button in
// network and in generic use, and arrows that can be stopped while the rows
// still answer.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "wifi/WifiList.h"
#include "wifi/WifiListPage.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the page's signals in the order they came.
struct Recorder {
    // The lambdas hold this and are tied to the page alone, so a Recorder must stay in place,
    // uncopied, for as long as the page may send signals.
    explicit Recorder(WifiListPage &page)
    {
        QObject::connect(&page, &WifiListPage::sig_ssid, [this](QString s) { seen << "ssid:" + s; });
        QObject::connect(&page, &WifiListPage::sig_type, [this](QString t) { seen << "type:" + t; });
        QObject::connect(&page, &WifiListPage::sig_accept, [this] { seen << "accept"; });
        QObject::connect(&page, &WifiListPage::sig_noPass, [this] { seen << "noPass"; });
        QObject::connect(&page, &WifiListPage::sig_back, [this] { seen << "back"; });
    }
    QStringList seen;
};

// Owns its rows and deletes them at the end of its scope. Declared after the page, it goes first,
// so the tests that hand its rows over call listClean before they end.
struct Rows {
    ~Rows() { qDeleteAll(list); }
    QList<WifiInfo *> list;
    void add(const QString &name, const QString &type)
    {
        // Only the type open gives an unlocked row. The untyped one is locked, yet tapEmits
        // expects noPass for it, so the page goes by the type and not by the lock.
        auto *r = new WifiInfo(name, type == "open" ? WifiLock_None : WifiLock_Yes, WifiLevel_Medium, nullptr);
        r->setWifiType(type);
        list << r;
    }
};

}  // namespace

class TestWifiListPage : public QObject
{
    Q_OBJECT
private slots:
    void tapEmits_data();
    void tapEmits();
    void closeHidesTheListInNetworkUseOnly_data();
    void closeHidesTheListInNetworkUseOnly();
    void stoppedArrowsLeaveRowsAnswering();
    void languageNamesInGenericUse();
};

void TestWifiListPage::tapEmits_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("noPassName");
    // ssid and type have to come before accept, so a receiver knows both by the time it acts.
    QTest::newRow("wpa") << "wpa" << 1 << QStringList{"ssid:Home", "type:wpa", "accept"} << "";
    QTest::newRow("wep") << "wep" << 1 << QStringList{"ssid:Home", "type:wep", "accept"} << "";
    // Here noPass is the only signal and carries no name, so the name is read with getSsidNoPass
    // afterwards.
    QTest::newRow("open") << "open" << 1 << QStringList{"noPass"} << "Home";
    QTest::newRow("untyped") << "" << 1 << QStringList{"noPass"} << "Home";
    QTest::newRow("filler") << "wpa" << 4 << QStringList{} << "";
}

void TestWifiListPage::tapEmits()
{
    QFETCH(QString, type);
    QFETCH(int, line);
    QFETCH(QStringList, expected);
    QFETCH(QString, noPassName);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiListPage page;
    PanelView panel(page.scene());
    Rows rows;
    rows.add("xHome", "wpa");
    rows.add("Home", type);
    rows.add("My Net", "wpa");
    page.setWifiList(rows.list);
    Recorder rec(page);
    QString why;
    QVERIFY2(panel.pressButton(QString("row%1").arg(line), &why), qPrintable(why));
    QCOMPARE(rec.seen, expected);
    if (!noPassName.isEmpty())
        QCOMPARE(page.getSsidNoPass(), noPassName);
    page.list()->listClean();
}

void TestWifiListPage::closeHidesTheListInNetworkUseOnly_data()
{
    QTest::addColumn<bool>("generic");
    QTest::newRow("network use") << false;
    QTest::newRow("generic use") << true;
}

void TestWifiListPage::closeHidesTheListInNetworkUseOnly()
{
    QFETCH(bool, generic);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiListPage page;
    if (generic)
        page.setForOthers();
    PanelView panel(page.scene());
    Recorder rec(page);
    QVERIFY(panel.pressButton("m_bnt_close"));
    QCOMPARE(rec.seen, QStringList{"back"});
    QCOMPARE(page.isListShown(), generic);
    Rows rows;
    rows.add("Next", "wpa");
    // A list hidden by the close button has to come back with the next setWifiList.
    page.setWifiList(rows.list);
    QVERIFY(page.isListShown());
    page.list()->listClean();
}

void TestWifiListPage::stoppedArrowsLeaveRowsAnswering()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiListPage page;
    PanelView panel(page.scene());
    Rows rows;
    for (int i = 0; i < 9; ++i)
        rows.add(QString("net%1").arg(i), "wpa");
    page.setWifiList(rows.list);
    page.setButtonsEnable(false);
    // The result is left unchecked, as a press on a stopped arrow need not succeed; the next line
    // decides whether the list moved.
    panel.pressButton("m_bnt_down");
    QCOMPARE(page.shownRows().first(), QString("net0"));
    Recorder rec(page);
    QVERIFY(panel.pressButton("row2"));
    QCOMPARE(rec.seen.value(0), QString("ssid:net2"));
    page.setButtonsEnable(true);
    QVERIFY(panel.pressButton("m_bnt_down"));
    QCOMPARE(page.shownRows().first(), QString("net1"));
    QVERIFY(panel.pressButton("row5"));
    // The first tap left three entries, ssid, type and accept. mid(3) skips them, and value(0)
    // gives an empty string instead of failing on an empty list.
    QCOMPARE(rec.seen.mid(3).value(0), QString("ssid:net6"));
    page.list()->listClean();
}

// The language list is this page in generic use: every name shows and a
// tap reports the tapped line, also past the first six.
void TestWifiListPage::languageNamesInGenericUse()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const PickSettingsConf settings;
    QStringList names;
    for (int i = 0; i < LANGUAGE_END; ++i)
        names << settings.pointToLanguageQString(i);
    QCOMPARE(names.size(), 19);
    WifiListPage page;
    page.setLabel("select language :");
    page.setForOthers();
    for (const QString &n : names)
        page.addLine(n);
    page.flashList();
    QCOMPARE(page.lines(), names);
    PanelView panel(page.scene());
    Recorder rec(page);
    for (int i = 0; i < names.size() - 6; ++i)
        QVERIFY(panel.pressButton("m_bnt_down"));
    QCOMPARE(page.shownRows(), names.mid(13));
    QVERIFY(panel.pressButton("row5"));
    // Added lines answer as type wpa, so a chosen language takes the accept path and not noPass.
    QCOMPARE(rec.seen, (QStringList{"ssid:" + names.last(), "type:wpa", "accept"}));
    // Generic use shows neither lock nor signal; the rows scrolled out of sight are checked too.
    for (int i = 0; i < page.list()->rowCount(); ++i)
        QVERIFY(!page.list()->row(i)->isLockShown() && !page.list()->row(i)->isSignalShown());
}

QTEST_MAIN(TestWifiListPage)
#include "tst_wifilistpage.moc"
