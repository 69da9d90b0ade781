// The six-line list with its scroll bar, touched through the rotated panel
// view: fillers, thumb geometry, one-row scrolling, and a tap that chooses
// the very row under the finger.
#include "PanelView.h"
#include "wifi/WifiList.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QPointF kOrigin(392.5, 100);

// A list on a panel scene, placed as the list page places it.
struct ListOnPanel {
    // The members are initialised in the order they are declared, scene first, so panel gets a
    // scene that already exists.
    ListOnPanel() : scene(0, 0, 854, 480), panel(&scene)
    {
        scene.addItem(list.listParent());
        list.listParent()->setPos(kOrigin);
    }
    // A scene deletes the items it still holds. Taking the parent out first keeps this scene from
    // deleting an item that came from list.
    ~ListOnPanel() { scene.removeItem(list.listParent()); }
    // The middle of the name on shown line k.
    QPointF line(int k) const { return kOrigin + QPointF(-17.5, 70 + 50 * k); }
    // Finds names by position instead of by index: a visible row counts for line k if it stands at
    // y = 50 * k. A line with no row gives "-", which differs from the blank of a filler.
    QStringList shown() const
    {
        QStringList out;
        for (int k = 0; k < WifiList::kLines; ++k) {
            QString name = "-";
            for (int i = 0; i < list.rowCount(); ++i) {
                const WifiInfo *r = list.row(i);
                if (r && r->wifiTip()->isVisible() && r->wifiTip()->pos() == QPointF(0, 50 * k))
                    name = r->ssid();
            }
            out << name;
        }
        return out;
    }

    QGraphicsScene scene;
    WifiList list;
    PanelView panel;
};

QList<WifiInfo *> makeRows(const QStringList &names, QObject *owner)
{
    QList<WifiInfo *> rows;
    for (const QString &n : names) {
        auto *r = new WifiInfo(n, WifiLock_Yes, WifiLevel_Strong, nullptr);
        // The row is also the context of the connection, so one deleted earlier drops out of it
        // and is not deleted again.
        QObject::connect(owner, &QObject::destroyed, r, [r] { delete r; });
        rows << r;
    }
    return rows;
}

QStringList numbered(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QString("net%1").arg(i);
    return names;
}

}  // namespace

class TestWifiList : public QObject
{
    Q_OBJECT
private slots:
    void fewRowsArePadded_data();
    void fewRowsArePadded();
    void scrollingAndThumb_data();
    void scrollingAndThumb();
    void tapChoosesTheTappedRow_data();
    void tapChoosesTheTappedRow();
    void forgottenRowsAreNotTouched();
};

void TestWifiList::fewRowsArePadded_data()
{
    QTest::addColumn<int>("count");
    for (int n = 0; n <= 6; ++n)
        QTest::addRow("%d rows", n) << n;
}

void TestWifiList::fewRowsArePadded()
{
    QFETCH(int, count);
    ListOnPanel p;
    // Declared after p, owner is destroyed first and takes the rows with it, so the list outlives
    // the rows it was given.
    QObject owner;
    QList<WifiInfo *> rows = makeRows(numbered(count), &owner);
    p.list.setWifiList(rows);
    QCOMPARE(p.list.rowCount(), 6);
    // Fillers count as rows and carry a single blank as their name.
    QStringList expected = numbered(count);
    while (expected.size() < 6)
        expected << " ";
    QCOMPARE(p.shown(), expected);
    // The thumb fills the track and the arrows change nothing.
    QCOMPARE(p.list.thumbRect(), QRectF(214.5 - 10, 45, 20, 299));
    p.list.scrollGoDownStep();
    p.list.scrollGoUpStep();
    QCOMPARE(p.shown(), expected);
}

// With six lines shown, the last possible top row is count - 6: 1 for 7 rows, 14 for 20.
void TestWifiList::scrollingAndThumb_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("downTaps");
    QTest::addColumn<int>("top");
    QTest::newRow("7 rows, one tap") << 7 << 1 << 1;
    QTest::newRow("7 rows, second tap stays") << 7 << 2 << 1;
    QTest::newRow("20 rows, 13 taps") << 20 << 13 << 13;
    QTest::newRow("20 rows, 14 taps reach the bottom") << 20 << 14 << 14;
    QTest::newRow("20 rows, more taps stay") << 20 << 30 << 14;
}

void TestWifiList::scrollingAndThumb()
{
    QFETCH(int, count);
    QFETCH(int, downTaps);
    QFETCH(int, top);
    ListOnPanel p;
    QObject owner;
    QList<WifiInfo *> rows = makeRows(numbered(count), &owner);
    p.list.setWifiList(rows);
    // The thumb takes the share 6 / count of 300, less 1: 89 for 20 rows, and 299 for six, the
    // full track in fewRowsArePadded.
    const double length = 300.0 * 6 / count - 1;
    const QRectF start = p.list.thumbRect();
    QCOMPARE(start.height(), length);
    QCOMPARE(start.top(), 45.0);
    p.list.scrollGoUpStep();   // at the top: nothing
    QCOMPARE(p.list.thumbRect(), start);
    for (int i = 0; i < downTaps; ++i)
        p.list.scrollGoDownStep();
    QCOMPARE(p.list.topRow(), top);
    QCOMPARE(p.shown(), numbered(count).mid(top, 6));
    // For 20 rows one step is 300 * 0.7 / 14 = 15, so top row 14 puts the thumb at 45 + 210 = 255.
    // The formula needs a count above 6, or it divides by zero.
    QVERIFY(qAbs(p.list.thumbRect().top() - (45 + top * 300.0 * (1 - 6.0 / count) / (count - 6))) < 1e-6);
    if (top == count - 6)   // the thumb's bottom reaches the track's bottom
        QVERIFY(qAbs(p.list.thumbRect().bottom() - 344) < 1e-6);
}

void TestWifiList::tapChoosesTheTappedRow_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("downTaps");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("chosen");   // empty: nothing is chosen

    // xHome contains Home, so a lookup by part of a name could pick the wrong row.
    QTest::newRow("Home below xHome") << QStringList{"xHome", "Home"} << 0 << 1 << "Home";
    QTest::newRow("xHome itself") << QStringList{"xHome", "Home"} << 0 << 0 << "xHome";
    // A row's text is cut after 15 characters, so these two look the same and only the tapped row
    // itself tells them apart.
    QTest::newRow("long names sharing 15 characters")
        << QStringList{"Coffee-Shop-Free-1", "Coffee-Shop-Free-2"} << 0 << 1 << "Coffee-Shop-Free-2";
    QTest::newRow("filler below a name with a blank") << QStringList{"My Net"} << 0 << 3 << "";
    QTest::newRow("filler of an empty list") << QStringList{} << 0 << 0 << "";
    QTest::newRow("after scrolling") << numbered(9) << 2 << 5 << "net7";
    QTest::newRow("hostile name") << QStringList{"$(reboot)", "a\"b\\c"} << 0 << 1 << "a\"b\\c";
}

void TestWifiList::tapChoosesTheTappedRow()
{
    QFETCH(QStringList, names);
    QFETCH(int, downTaps);
    QFETCH(int, line);
    QFETCH(QString, chosen);
    ListOnPanel p;
    QObject owner;
    QList<WifiInfo *> rows = makeRows(names, &owner);
    // Only Home is open, so the type in the signal tells whether it came from the tapped row or
    // from its neighbour.
    for (WifiInfo *r : rows)
        r->setWifiType(r->ssid() == "Home" ? "open" : "wpa");
    p.list.setWifiList(rows);
    for (int i = 0; i < downTaps; ++i)
        p.list.scrollGoDownStep();
    QSignalSpy chose(&p.list, &WifiList::sig_sendFocusSSIDAndType);
    p.panel.click(p.line(line));
    if (chosen.isEmpty()) {
        QCOMPARE(chose.count(), 0);
        return;
    }
    QCOMPARE(chose.count(), 1);
    QCOMPARE(chose.first().value(0).toString(), chosen);
    QCOMPARE(chose.first().value(1).toString(), QString(chosen == "Home" ? "open" : "wpa"));
}

void TestWifiList::forgottenRowsAreNotTouched()
{
    ListOnPanel p;
    auto owner = std::make_unique<QObject>();
    QList<WifiInfo *> rows = makeRows(numbered(8), owner.get());
    // The guarded pointer turns null when the row is deleted, which proves below that the rows are
    // really gone before the list is used again.
    QPointer<WifiInfo> first = rows.first();
    p.list.setWifiList(rows);
    // The scanner frees its rows while the list still holds them: the list
    // must neither crash on them nor free them a second time.
    owner.reset();
    QVERIFY(first.isNull());
    p.list.scrollGoDownStep();
    p.list.scrollGoUpStep();
    QList<WifiInfo *> none;
    p.list.setWifiList(none);
    QCOMPARE(p.shown(), (QStringList{" ", " ", " ", " ", " ", " "}));
}

QTEST_MAIN(TestWifiList)
#include "tst_wifilist.moc"
