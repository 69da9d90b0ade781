// The two pages after a filament change, touched as a person touches them:
// through the rotated panel at the points where their buttons are drawn.
// Each type button reports its code once; CUSTOM counts only after the
// confirmation is accepted; a page switched off (the head still moving)
// takes no touch and shows its buttons grey.
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Where the buttons are drawn, in scene coordinates.
const QPointF kClose(750, 110);
const QPointF kPla(212, 338);
const QPointF kAbs(428, 338);
const QPointF kNylon(644, 338);
const QPointF kPetg(307, 412.8);
const QPointF kCustom(543, 412.8);
const QPointF kAccept(305, 405);
const QPointF kView(552, 405);

// The colour drawn at a scene point (a button's fill, clear of its caption).
QColor drawnAt(QGraphicsScene *scene, const QPointF &point)
{
    QImage image(854, 480, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, 854, 480), QRectF(0, 0, 854, 480));
    painter.end();
    return image.pixelColor(point.toPoint());
}

// A point of a dialog button, found by name, as it lies in the scene.
QPointF pointOf(PanelView &panel, const QString &name)
{
    QGraphicsObject *button = PanelView::findButton(&panel.view(), name);
    return button ? button->sceneBoundingRect().center() : QPointF(-1, -1);
}

}  // namespace

class TestFilamentTypePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void typeButtonSendsItsCode_data();
    void typeButtonSendsItsCode();
    void customAsksFirst_data();
    void customAsksFirst();
    void switchedOffTakesNoTouch();
    void typeReadButtons_data();
    void typeReadButtons();
    void typeReadSwitchedOff();
    void typeReadNamesTheSpool();
    void typeTextStaysOnThePanel_data();
    void typeTextStaysOnThePanel();
};

void TestFilamentTypePages::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestFilamentTypePages::typeButtonSendsItsCode_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("code");
    QTest::newRow("PLA") << kPla << 1;
    QTest::newRow("ECO-ABS") << kAbs << 2;
    QTest::newRow("NYLON") << kNylon << 3;
    QTest::newRow("PETG") << kPetg << 5;
    QTest::newRow("close") << kClose << 0;
}

// One code per touch, twice over: the page keeps no state between touches.
void TestFilamentTypePages::typeButtonSendsItsCode()
{
    QFETCH(QPointF, point);
    QFETCH(int, code);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveNotRfid page;
    page.isEnableButton(true);
    PanelView panel(page.scene());
    QSignalSpy chosen(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_chooseType);
    QSignalSpy closed(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_clickClose);
    panel.click(point);
    panel.click(point);
    if (code == 0) {
        QCOMPARE(closed.count(), 2);
        QCOMPARE(chosen.count(), 0);
        return;
    }
    QCOMPARE(closed.count(), 0);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), code);
    QCOMPARE(chosen.at(1).at(0).toInt(), code);
}

void TestFilamentTypePages::customAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("chosen");
    QTest::newRow("accept") << "m_tipAccept" << 1;
    QTest::newRow("cancel") << "m_tipCancel" << 0;
    QTest::newRow("the box's close") << "m_tipClose" << 0;
}

// CUSTOM itself sends nothing; only the accepted confirmation gives code 4,
// once. Whatever the answer, the box goes and CUSTOM asks again.
void TestFilamentTypePages::customAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, chosen);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveNotRfid page;
    PanelView panel(page.scene());
    QSignalSpy types(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_chooseType);
    QSignalSpy closed(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_clickClose);

    panel.click(kCustom);
    QVERIFY(page.isConfirmationShown());
    QCOMPARE(types.count(), 0);
    // The box covers the page: a type button beneath it takes no touch.
    panel.click(kPla);
    QCOMPARE(types.count(), 0);

    panel.click(pointOf(panel, answer));
    QVERIFY(!page.isConfirmationShown());
    QCOMPARE(types.count(), chosen);
    QCOMPARE(closed.count(), 0);
    if (chosen)
        QCOMPARE(types.at(0).at(0).toInt(), 4);

    types.clear();
    panel.click(kCustom);
    QVERIFY(page.isConfirmationShown());
    panel.click(pointOf(panel, QStringLiteral("m_tipAccept")));
    QCOMPARE(types.count(), 1);
    QCOMPARE(types.at(0).at(0).toInt(), 4);
    QVERIFY(!page.isConfirmationShown());
}

// Shown at the end of a change, the page stays off while the head moves.
void TestFilamentTypePages::switchedOffTakesNoTouch()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveNotRfid page;
    PanelView panel(page.scene());
    QSignalSpy types(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_chooseType);
    QSignalSpy closed(&page, &ShowChangeFilamentOverTipHaveNotRfid::sig_clickClose);
    const QList<QPointF> buttons{kPla, kAbs, kNylon, kPetg, kCustom};

    page.isEnableButton(false);
    for (const QPointF &p : buttons)
        QCOMPARE(drawnAt(page.scene(), p + QPointF(-80, -25)), QColor(QStringLiteral("#5f696d")));
    for (const QPointF &p : buttons + QList<QPointF>{kClose})
        panel.click(p);
    QCOMPARE(types.count(), 0);
    QCOMPARE(closed.count(), 0);
    QVERIFY(!page.isConfirmationShown());

    page.isEnableButton(true);
    for (const QPointF &p : buttons)
        QCOMPARE(drawnAt(page.scene(), p + QPointF(-80, -25)), QColor(QStringLiteral("#e85c58")));
    panel.click(kNylon);
    panel.click(kClose);
    QCOMPARE(types.count(), 1);
    QCOMPARE(types.at(0).at(0).toInt(), 3);
    QCOMPARE(closed.count(), 1);
}

void TestFilamentTypePages::typeReadButtons_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("signal");
    QTest::newRow("accept") << kAccept << "accept";
    QTest::newRow("close") << kClose << "back";
    QTest::newRow("view/edit settings") << kView << "view";
}

void TestFilamentTypePages::typeReadButtons()
{
    QFETCH(QPointF, point);
    QFETCH(QString, signal);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveRfid page;
    page.isEnableButton(true);
    PanelView panel(page.scene());
    QStringList heard;
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_accept, this, [&] { heard << "accept"; });
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_back, this, [&] { heard << "back"; });
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_view, this, [&] { heard << "view"; });
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_home, this, [&] { heard << "home"; });
    panel.click(point);
    QCOMPARE(heard, QStringList{signal});
}

void TestFilamentTypePages::typeReadSwitchedOff()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveRfid page;
    PanelView panel(page.scene());
    int heard = 0;
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_accept, this, [&] { ++heard; });
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_back, this, [&] { ++heard; });
    connect(&page, &ShowChangeFilamentOverTipHaveRfid::sig_view, this, [&] { ++heard; });

    page.isEnableButton(false);
    for (const QPointF &p : {kAccept, kView})
        QCOMPARE(drawnAt(page.scene(), p + QPointF(-95, -30)), QColor(QStringLiteral("#5f696d")));
    for (const QPointF &p : {kAccept, kView, kClose})
        panel.click(p);
    QCOMPARE(heard, 0);

    page.isEnableButton(true);
    for (const QPointF &p : {kAccept, kView})
        QCOMPARE(drawnAt(page.scene(), p + QPointF(-95, -30)), QColor(QStringLiteral("#11a19c")));
    for (const QPointF &p : {kAccept, kView, kClose})
        panel.click(p);
    QCOMPARE(heard, 3);
}

void TestFilamentTypePages::typeReadNamesTheSpool()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveRfid page;
    QCOMPARE(page.shownType(), QStringLiteral("PLA"));
    page.setFilamentType(QStringLiteral("eco-abs"));
    QCOMPARE(page.shownType(), QStringLiteral("ECO-ABS"));
    page.setFilamentType(QStringLiteral("ADJ.PLA"));
    QCOMPARE(page.shownType(), QStringLiteral("ADJ.PLA"));
}

void TestFilamentTypePages::typeTextStaysOnThePanel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("whole");
    // A tag holds up to 16 characters; a saved adjustment puts "ADJ." before them.
    QTest::newRow("widest a tag can name") << "ADJ.WWWWWWWWWWWWWWWW" << true;
    // A stored job's parameters may name anything.
    QTest::newRow("a broken record's text") << QString(300, QLatin1Char('M')) << false;
}

// Whatever the spool calls itself, the name stays inside the panel: set
// smaller, and cut only when even that is too wide.
void TestFilamentTypePages::typeTextStaysOnThePanel()
{
    QFETCH(QString, type);
    QFETCH(bool, whole);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    ShowChangeFilamentOverTipHaveRfid page;
    PanelView panel(page.scene());
    page.setFilamentType(type);
    QApplication::processEvents();
    auto *label = qobject_cast<QLabel *>(PanelView::findWidget(&panel.view(), QStringLiteral("m_labelType")));
    QVERIFY(label);
    QCOMPARE(label->width(), 690);
    QVERIFY(label->x() >= 77 && label->x() + label->width() <= 777);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(page.shownType() == type, whole);
    QVERIFY(page.shownType().startsWith(type.left(10)));
}

QTEST_MAIN(TestFilamentTypePages)
#include "tst_filamenttypepages.moc"
