// The first-start question touched through the rotated panel view: start,
// skip and close each say their one thing once; the step pictures only show
// the steps.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "wifi/HostAskWifiPage.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One list takes the three signals, so a wrong, extra or misordered one shows in a single
// comparison. The lambdas hold this object's address and are connected without a context object:
// the recorder must not be copied or moved, and has to live as long as the page can still signal.
struct Recorder {
    explicit Recorder(HostAskWifiPage &page)
    {
        QObject::connect(&page, &HostAskWifiPage::sig_yes, [this] { seen << "yes"; });
        QObject::connect(&page, &HostAskWifiPage::sig_no, [this] { seen << "no"; });
        QObject::connect(&page, &HostAskWifiPage::sig_home, [this] { seen << "home"; });
    }
    QStringList seen;
};

// Plain graphics items have no object name and are passed over. The first match is returned, or
// null when there is none, so callers check the result before using it.
QGraphicsItem *named(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items())
        if (QGraphicsObject *o = item->toGraphicsObject())
            if (o->objectName() == name)
                return item;
    return nullptr;
}

}  // namespace

class TestHostAskWifiPage : public QObject
{
    Q_OBJECT
private slots:
    void touches_data();
    void touches();
    void stepsSitInARowUnderTheTitle();
};

void TestHostAskWifiPage::touches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("start") << "m_btn_start" << QStringList{"yes"};
    QTest::newRow("skip") << "m_btn_skip" << QStringList{"no"};
    QTest::newRow("close") << "m_btnClose" << QStringList{"home"};
    // The step pictures expect an empty list: touching them must succeed but send none of the
    // three signals.
    QTest::newRow("network step") << "m_btn_wifi" << QStringList{};
    QTest::newRow("filament step") << "m_btn_filament" << QStringList{};
    QTest::newRow("level step") << "m_btn_level" << QStringList{};
}

void TestHostAskWifiPage::touches()
{
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    HostAskWifiPage page;
    PanelView panel(page.scene());
    Recorder rec(page);
    QString why;
    QVERIFY2(panel.pressButton(button, &why), qPrintable(why));
    QCOMPARE(rec.seen, expected);
    // A second touch says it again, once.
    QVERIFY2(panel.pressButton(button, &why), qPrintable(why));
    // The list keeps growing over both touches, so "start" must now read yes, yes, while a step
    // picture still leaves it empty.
    QCOMPARE(rec.seen, expected + expected);
}

void TestHostAskWifiPage::stepsSitInARowUnderTheTitle()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    HostAskWifiPage page;
    QGraphicsItem *title = named(page.scene(), "m_label");
    QVERIFY(title);
    const QStringList steps{"m_btn_wifi", "m_btn_filament", "m_btn_level"};
    QRectF previous;
    for (const QString &name : steps) {
        QGraphicsItem *step = named(page.scene(), name);
        QVERIFY2(step, qPrintable(name));
        // Scene coordinates make the steps, the title and the start button comparable whatever
        // their parents are; y() below is relative to the parent.
        const QRectF r = step->sceneBoundingRect();
        QVERIFY(!r.isEmpty());
        QCOMPARE(step->y(), 230.0);
        QVERIFY(r.top() > title->sceneBoundingRect().bottom());
        // A default QRectF is null, so the first step has no left neighbour to measure. For the
        // others the gap is taken edge to edge, so pictures of different widths still have to
        // stand 50 apart.
        if (!previous.isNull())
            QCOMPARE(r.left() - previous.right(), 50.0);
        previous = r;
    }
    // All three on the panel, none on the buttons below.
    QVERIFY(previous.right() < 777);
    // After the loop, previous is the last step. It is also the rightmost, since each step starts
    // 50 beyond the one before, so its right edge speaks for the whole row.
    QVERIFY(previous.bottom() < named(page.scene(), "m_btn_start")->sceneBoundingRect().top());
}

QTEST_MAIN(TestHostAskWifiPage)
#include "tst_hostaskwifipage.moc"
