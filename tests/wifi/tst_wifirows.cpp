// The scanner's rows: made on the GUI thread from a scan that ran on the
// scanner's own thread over the simulated air, with the level, lock, key
// management and type a row shows, and freed only when the list let go.
#include "DeviceRootFixture.h"
#include "WifiAir.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "wifi/WifiObject.h"

#include "wifi/WifiList.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// A scanner on its own thread, as the search page runs it.
class ScannerThread
{
public:
    ScannerThread()
    {
        object.moveToThread(&thread);
        thread.start();
    }
    ~ScannerThread()
    {
        thread.quit();
        thread.wait();
        object.reset();
    }
    QList<WifiInfo *> *scan()
    {
        const int before = object.scansDone();
        QMetaObject::invokeMethod(&object, "wifiScan", Qt::QueuedConnection);
        if (!QTest::qWaitFor([&] { return object.scansDone() > before; }, 60000))
            return nullptr;
        return object.wifiList();
    }
    WifiObject object;
    QThread thread;
};

WifiAir::Network net(const QString &name, int level, const QString &security)
{
    WifiAir::Network n;
    n.name = name;
    n.level = level;
    n.security = security;
    return n;
}

}  // namespace

class TestWifiRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromTheAir_data();
    void rowsFromTheAir();
    void cellWithoutLevelShowsNone();
    void resetFreesEveryRowOnce();
    void newScanKeepsRowsTheListMayShow();
    void rowShowsShortNameAndReportsTap_data();
    void rowShowsShortNameAndReportsTap();
    void nameStaysClearOfThePictures_data();
    void nameStaysClearOfThePictures();
    void nameReadsOnItsBand_data();
    void nameReadsOnItsBand();
    void rowFreedWhileItsListIsShown();
};

void TestWifiRows::rowsFromTheAir_data()
{
    QTest::addColumn<int>("dbm");
    QTest::addColumn<QString>("security");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("mgmt");
    QTest::addColumn<QString>("type");

    // A boundary value belongs to the stronger level.
    QTest::newRow("-120 psk") << -120 << "wpa" << int(WifiLevel_Point) << true << int(WIFI_Key_WPA_PSK) << "wpa";
    QTest::newRow("-121 psk") << -121 << "wpa" << int(WifiLevel_None) << true << int(WIFI_Key_WPA_PSK) << "wpa";
    QTest::newRow("-96 wep") << -96 << "wep" << int(WifiLevel_Point) << true << int(WIFI_Key_NONE) << "wep";
    QTest::newRow("-95 wep") << -95 << "wep" << int(WifiLevel_Medium) << true << int(WIFI_Key_NONE) << "wep";
    QTest::newRow("-71 open") << -71 << "open" << int(WifiLevel_Medium) << false << int(WIFI_Key_NONE) << "open";
    QTest::newRow("-70 open") << -70 << "open" << int(WifiLevel_Strong) << false << int(WIFI_Key_NONE) << "open";
}

void TestWifiRows::rowsFromTheAir()
{
    QFETCH(int, dbm);
    QFETCH(QString, security);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(int, mgmt);
    QFETCH(QString, type);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(WifiAir(fx.root()).add(net("$(reboot) \"x", dbm, security)));

    ScannerThread s;
    QList<WifiInfo *> *rows = s.scan();
    QVERIFY(rows);
    QCOMPARE(rows->size(), 1);
    const WifiInfo *row = rows->first();
    QCOMPARE(row->ssid(), QString("$(reboot) "));
    QCOMPARE(int(row->signalLevel()), level);
    QCOMPARE(row->isSignalShown(), level != WifiLevel_None);
    QCOMPARE(row->lockedFlag() == WifiLock_Yes, locked);
    QCOMPARE(row->isLockShown(), locked);
    QCOMPARE(int(row->wifiMgmt()), mgmt);
    QCOMPARE(row->wifiType(), type);
    QCOMPARE(row->thread(), QThread::currentThread());
}

void TestWifiRows::cellWithoutLevelShowsNone()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    fx.setToolOutput("iwlist", "wlan0  Scan completed :\n   Cell 01 - Address: 02:00:00:00:00:01\n"
                               "      Encryption key:off\n      ESSID:\"Quiet\"\n");
    ScannerThread s;
    QList<WifiInfo *> *rows = s.scan();
    QVERIFY(rows);
    QCOMPARE(rows->size(), 1);
    QCOMPARE(rows->first()->signalLevel(), WifiLevel_None);
    QVERIFY(!rows->first()->isSignalShown());
}

void TestWifiRows::resetFreesEveryRowOnce()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    for (const char *name : {"A", "B", "C"})
        QVERIFY(air.add(net(name, -50, "wpa")));
    ScannerThread s;
    QList<WifiInfo *> *rows = s.scan();
    QVERIFY(rows);
    QCOMPARE(rows->size(), 3);
    QList<QPointer<WifiInfo>> watched;
    for (WifiInfo *r : *rows)
        watched << r;
    s.object.reset();
    QVERIFY(s.object.wifiList()->isEmpty());
    for (const QPointer<WifiInfo> &r : watched)
        QVERIFY(r.isNull());
    s.object.reset();   // nothing left to free
    QVERIFY(s.object.wifiList()->isEmpty());
}

void TestWifiRows::newScanKeepsRowsTheListMayShow()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    QVERIFY(air.add(net("First", -50, "wpa")));
    ScannerThread s;
    QList<WifiInfo *> *rows = s.scan();
    QVERIFY(rows);
    QPointer<WifiInfo> first = rows->first();
    QVERIFY(air.remove("First"));
    QVERIFY(air.add(net("Second", -50, "open")));

    // The list page still shows the first scan's row while the second is
    // built; it is freed only once the second rows were handed on.
    rows = s.scan();
    QVERIFY(rows);
    QCOMPARE(rows->first()->ssid(), QString("Second"));
    QVERIFY(!first.isNull());
    QPointer<WifiInfo> second = rows->first();
    rows = s.scan();
    QVERIFY(rows);
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    // Asking again without a new scan hands out the same rows.
    QCOMPARE(s.object.wifiList()->first(), rows->first());
}

void TestWifiRows::rowShowsShortNameAndReportsTap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("15 characters") << "exactly15chars!" << "exactly15chars!";
    QTest::newRow("16 characters") << "sixteen chars!!!" << "sixteen chars!!...";
    QTest::newRow("non-ascii") << QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                    "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")
                               << QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                    "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9...");
}

void TestWifiRows::rowShowsShortNameAndReportsTap()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    WifiInfo row(name, WifiLock_Yes, WifiLevel_Strong, nullptr);
    QCOMPARE(row.ssid(), name);
    QCOMPARE(row.shownText(), shown);
    // Drawn, it may lose more letters to stay clear of the pictures.
    const QString drawn = row.drawnText();
    QVERIFY2(drawn == shown || (drawn.endsWith("...") && shown.startsWith(drawn.chopped(3))), qPrintable(drawn));
    QSignalSpy tapped(&row, SIGNAL(sig_clickSsidButton(QString)));
    emit row.nameButton()->released();
    QCOMPARE(tapped.count(), 1);
    QCOMPARE(tapped.first().value(0).toString(), shown);
}

// A name that fits its 15 characters in letters can still be too wide in
// pixels: drawn, it never runs under the lock or the signal picture.
void TestWifiRows::nameStaysClearOfThePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("plain");   // a language or country line
    QTest::addColumn<bool>("cut");

    QTest::newRow("short, locked") << "Home" << int(WifiLock_Yes) << int(WifiLevel_Strong) << false << false;
    QTest::newRow("wide, locked") << "WWWWWWWWWWWWWWWWWWWW" << int(WifiLock_Yes) << int(WifiLevel_Strong) << false << true;
    // At the size every Latin row shares, fifteen narrow letters and "..." fit.
    QTest::newRow("long, locked") << "A very long network name here" << int(WifiLock_Yes) << int(WifiLevel_Medium)
                                  << false << false;
    QTest::newRow("wide, open") << "MMMMMMMMMMMMMMM" << int(WifiLock_None) << int(WifiLevel_Point) << false << true;
    QTest::newRow("wide, no level") << "MMMMMMMMMMMMMMM" << int(WifiLock_Yes) << int(WifiLevel_None) << false << true;
    QTest::newRow("non-ascii, locked") << QString::fromUtf8("\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c"
                                                            "\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c")
                                       << int(WifiLock_Yes) << int(WifiLevel_Strong) << false << false;
    QTest::newRow("non-ascii wide, locked") << QString::fromUtf8("\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c"
                                                                 "\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c")
                                            << int(WifiLock_Yes) << int(WifiLevel_Strong) << false << true;
    QTest::newRow("plain line") << "Nederlands (NL)" << int(WifiLock_None) << int(WifiLevel_None) << true << false;
}

void TestWifiRows::nameStaysClearOfThePictures()
{
    QFETCH(QString, name);
    QFETCH(int, lock);
    QFETCH(int, level);
    QFETCH(bool, plain);
    QFETCH(bool, cut);
    WifiInfo row(name, WifiLockFlag(lock), WifiSignalLevel(level), nullptr);
    if (plain)
        row.setForOthers();
    const QString drawn = row.drawnText();
    QCOMPARE(drawn != row.shownText(), cut);
    if (cut) {
        QVERIFY2(drawn.endsWith("...") && name.startsWith(drawn.chopped(3)), qPrintable(drawn));
        QVERIFY2(drawn.size() > 4, qPrintable(drawn));
    }

    // The text's right end and the pictures' left edges, in the row's group.
    ButtonBase *nameButton = row.nameButton();
    const qreal textRight = nameButton->x() - 190 + QFontMetricsF(nameButton->bntFont()).horizontalAdvance(drawn);
    for (QGraphicsItem *child : row.wifiTip()->childItems()) {
        auto *pic = qobject_cast<ButtonBase *>(child->toGraphicsObject());
        if (!pic || !pic->isVisibleTo(row.wifiTip()) || pic->width() <= 0 || pic == nameButton)
            continue;
        if (pic->objectName() != QLatin1String("m_lockPic") && pic->objectName() != QLatin1String("m_signalLevelPic"))
            continue;
        QVERIFY2(textRight <= pic->x() - pic->width() / 2,
                 qPrintable(QString("%1 ends at %2, %3 starts at %4").arg(drawn).arg(textRight).arg(pic->objectName())
                                .arg(pic->x() - pic->width() / 2)));
    }
}

// A name is drawn on the row's white band, between the band's grey frame
// lines: accents above the capitals and descenders below the line must stay
// clear of both, or the name runs into the line of its neighbour row.
void TestWifiRows::nameReadsOnItsBand_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capitals") << "HOME";
    QTest::newRow("descenders") << "Neighbour";
    QTest::newRow("brackets") << "$(reboot)";
    QTest::newRow("accents") << QString::fromUtf8("Caf\xc3\xa9 \xc3\x9c\xc3\xb1\xc3\xaf");
    QTest::newRow("accents over descenders") << QString::fromUtf8("\xc3\x85gypt \xc3\x87" "ajq");
    QTest::newRow("cjk") << QString::fromUtf8("\xe5\xae\xb6\xe7\x9a\x84\xe7\xbd\x91\xe7\xbb\x9c");
    QTest::newRow("long") << "A very long network name here";
}

void TestWifiRows::nameReadsOnItsBand()
{
    QFETCH(QString, name);
    // The band's frame lines, in the row's group, and the white kept inside them.
    constexpr qreal kBandTop = 45, kBandBottom = 95, kClear = 4;
    WifiInfo row(name, WifiLock_Yes, WifiLevel_Strong, nullptr);
    const QList<ButtonBase::DrawnText> texts = row.nameButton()->drawnTexts();
    QCOMPARE(texts.size(), 1);
    const ButtonBase::DrawnText &t = texts.first();
    const QFontMetricsF fm(t.font);
    const QRectF ink = row.nameButton()->mapRectToItem(
        row.wifiTip(), fm.tightBoundingRect(t.text).translated(t.rect.x(), t.rect.y() + fm.ascent()));
    QVERIFY2(ink.top() >= kBandTop + kClear && ink.bottom() <= kBandBottom - kClear,
             qPrintable(QString("%1 at %2 pt: ink from %3 to %4").arg(t.text).arg(t.font.pointSizeF())
                            .arg(ink.top()).arg(ink.bottom())));
    // Inside the box the name is given, so a tap on the ink is a tap on the name.
    QVERIFY2(t.box.adjusted(-1, -1, 1, 1).contains(
                 fm.tightBoundingRect(t.text).translated(t.rect.x(), t.rect.y() + fm.ascent())),
             qPrintable(t.text));
}

// A row freed by its scanner while its list still shows it (a search left
// without clearing the list): the scene drops it whole, and drawing the
// list afterwards touches nothing freed.
void TestWifiRows::rowFreedWhileItsListIsShown()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiList list;
    QGraphicsScene scene(0, 0, 854, 480);
    scene.addItem(list.listParent());
    QList<WifiInfo *> rows;
    for (int i = 0; i < 8; ++i)
        rows << new WifiInfo(QString("net%1").arg(i), WifiLock_Yes, WifiLevel_Strong, nullptr);
    list.setWifiList(rows);
    QImage picture(854, 480, QImage::Format_ARGB32);
    {
        QPainter p(&picture);
        scene.render(&p);
    }
    QPointer<WifiInfo> first = rows.first();
    qDeleteAll(rows);
    QVERIFY(first.isNull());
    {
        QPainter p(&picture);
        scene.render(&p);
    }
    list.scrollGoDownStep();
    QList<WifiInfo *> next{new WifiInfo("after", WifiLock_None, WifiLevel_Point, nullptr)};
    list.setWifiList(next);
    {
        QPainter p(&picture);
        scene.render(&p);
    }
    list.listClean();
    qDeleteAll(next);
    scene.removeItem(list.listParent());
}

QTEST_MAIN(TestWifiRows)
#include "tst_wifirows.moc"
