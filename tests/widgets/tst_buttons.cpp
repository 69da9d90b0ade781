// Buttons, scenes and views: geometry of every kind, and touches through the
// rotated panel view.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "PressRecorder.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/ViewBase/ViewBase.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

namespace {

// QPixmap(w, h) starts with undefined pixels, so the fill gives every picture known content.
QPixmap picture(int w, int h)
{
    QPixmap pix(w, h);
    pix.fill(Qt::darkCyan);
    return pix;
}

}  // namespace

// Qt Test runs the private slots in declared order, and a slot ending in _data only supplies rows
// for its partner, which then runs once per row. Each test builds its own scene and buttons, so
// m_root is the only state they share.
class TestButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sceneName();
    void geometry_data();
    void geometry();
    void increaseAreaAndZoom();
    void pressAndRelease_data();
    void pressAndRelease();
    void switchedOffSwallowsTheTouch();
    void releaseAfterSlidingOff();
    void renameKeepsRectangleUntilAsked();
    void captionCard();
    void viewTouchSignalComesFirst();
    void hideOnTouchView();
    void viewFitsWholeScene_data();
    void viewFitsWholeScene();

private:
    DeviceRootFixture *m_root = nullptr;
};

void TestButtons::initTestCase()
{
    // The fixture has to exist before any button is built. If the check below fails here, Qt Test
    // skips the remaining tests.
    m_root = new DeviceRootFixture();
    QVERIFY(m_root->isValid());
}

void TestButtons::sceneName()
{
    SceneBase scene;
    QCOMPARE(scene.sceneName(), QStringLiteral("Scene"));
}

// Rectangles are in item coordinates around the origin. The left edge of a picture comes from
// whole-number halving: 51 / 2 gives 25, so x runs from -25 to 26. The factor 1.5 raises height()
// from 40 to 60 but leaves boundingRect() at 40, so the two must not be assumed equal. The caption
// card adds 22 below the picture, 40 + 22 = 62, in both.
void TestButtons::geometry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::newRow("0 text, rounded") << 0 << QRectF(-24.27, -15, 48.54, 30) << 48.54 << 30.0;
    QTest::newRow("1 picture 51x40, factor 1.5") << 1 << QRectF(-25, -20, 51, 40) << 51.0 << 60.0;
    QTest::newRow("2 caption card 51x40") << 2 << QRectF(-25, -20, 51, 62) << 51.0 << 62.0;
    QTest::newRow("3 text, plain") << 3 << QRectF(-24.27, -15, 48.54, 30) << 48.54 << 30.0;
    QTest::newRow("4 text row") << 4 << QRectF(-24.27, -15, 48.54, 30) << 48.54 << 30.0;
}

void TestButtons::geometry()
{
    QFETCH(int, kind);
    QFETCH(QRectF, rect);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    ButtonBase *b = nullptr;
    // The constructor overload decides the kind; the numbers passed to it do not, as kind 2 is
    // built with 7 and the text row with 1.
    switch (kind) {
    case 0: b = new ButtonBase(QStringLiteral("ok")); break;
    case 1: b = new ButtonBase(picture(51, 40), false, 1.5f); break;
    case 2: b = new ButtonBase(7, picture(51, 40), QStringLiteral("cube.gcode")); break;
    case 3: b = new ButtonBase(3); break;
    default: b = new ButtonBase(1, QStringLiteral("row")); break;
    }
    // The cast is needed because QCOMPARE wants both sides to have the same type, and kind()
    // returns a char.
    QCOMPARE(b->kind(), char(kind));
    QCOMPARE(b->boundingRect(), rect);
    QCOMPARE(b->width(), width);
    QCOMPARE(b->height(), height);
    QVERIFY(b->isEnabled());
    // Only the text kinds follow their text.
    const QRectF before = b->boundingRect();
    b->flashFontActivitedRect();
    if (kind == 1 || kind == 2)
        QCOMPARE(b->boundingRect(), before);
    else
        QVERIFY(b->boundingRect() != before);
    delete b;
}

void TestButtons::increaseAreaAndZoom()
{
    ButtonBase b(picture(51, 40), true, 1);
    b.setIncreaseArea(true);
    // The larger area adds 20 on every side: -25 - 20 = -45 for the left edge and 51 + 40 = 91 for
    // the width.
    QCOMPARE(b.boundingRect(), QRectF(-45, -40, 91, 80));
    b.changeButtonPix(picture(51, 40));  // back to the picture itself
    QCOMPARE(b.boundingRect(), QRectF(-25, -20, 51, 40));
    b.setButtonPixZoom(2);
    // The zoom divides the size: 51 / 2 = 25.5 and 40 / 2 = 20. The left edge is now the exact
    // half, -12.75, unlike the whole-number -25 above.
    QCOMPARE(b.boundingRect(), QRectF(-12.75, -10, 25.5, 20));
    QCOMPARE(b.width(), 25.5);

    ButtonBase text(QStringLiteral("ok"));
    text.setIncreaseArea(true);  // a text button has no picture to grow
    QCOMPARE(text.boundingRect(), QRectF(-24.27, -15, 48.54, 30));
}

void TestButtons::pressAndRelease_data()
{
    QTest::addColumn<int>("kind");
    // An empty name means that the kind must not send sendButtonName at all.
    QTest::addColumn<QString>("sentName");
    QTest::newRow("0 text") << 0 << QString();
    QTest::newRow("1 picture") << 1 << QString();
    QTest::newRow("2 caption card") << 2 << QStringLiteral("cube.gcode");
    QTest::newRow("3 plain text") << 3 << QString();
    QTest::newRow("4 text row") << 4 << QStringLiteral("row");
}

void TestButtons::pressAndRelease()
{
    QFETCH(int, kind);
    QFETCH(QString, sentName);
    QGraphicsScene scene(0, 0, 854, 480);
    ButtonBase *b = nullptr;
    switch (kind) {
    case 0: b = new ButtonBase(QStringLiteral("ok")); break;
    case 1: b = new ButtonBase(picture(60, 60), false, 1.52f); break;
    case 2: b = new ButtonBase(7, picture(60, 60), QStringLiteral("cube.gcode")); break;
    case 3: b = new ButtonBase(3); break;
    default: b = new ButtonBase(1, QStringLiteral("row")); break;
    }
    // Every kind gets the same 80 x 60 area, so the touch at (600, 120) hits its centre whatever
    // its own geometry would be.
    b->setButtonRectF(QRectF(-40, -30, 80, 60));
    b->setPos(600, 120);
    // The scene takes ownership here, so the button is not deleted by hand.
    scene.addItem(b);
    PanelView panel(&scene);
    QSignalSpy pressed(b, &ButtonBase::pressed);
    QSignalSpy released(b, &ButtonBase::released);
    QSignalSpy name(b, &ButtonBase::sendButtonName);

    panel.press(QPointF(600, 120));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 0);
    // Accepting the press makes the button the grabber, which is what directs the later release to
    // it.
    QCOMPARE(scene.mouseGrabberItem(), b);
    panel.release(QPointF(600, 120));
    QCOMPARE(released.count(), 1);
    QCOMPARE(name.count(), sentName.isEmpty() ? 0 : 1);
    if (!sentName.isEmpty())
        QCOMPARE(name.first().first().toString(), sentName);

    // A touch beside it reaches nothing.
    panel.click(QPointF(300, 300));
    // The button covers x 560 to 640 and y 90 to 150, so (300, 300) misses it and the count stays
    // at 1.
    QCOMPARE(pressed.count(), 1);
}

void TestButtons::switchedOffSwallowsTheTouch()
{
    QGraphicsScene scene(0, 0, 854, 480);
    // This item is added first, so the button lies on top of it. It spans x 350 to 500 and y 190
    // to 290, wider than the button's 377 to 477 and 210 to 270, which leaves a rim where only
    // this item can be hit.
    auto *below = new PressRecorder(QRectF(350, 190, 150, 100));
    scene.addItem(below);
    auto *b = new ButtonBase(QStringLiteral("off"));
    b->setButtonRectF(QRectF(-50, -30, 100, 60));
    b->setPos(427, 240);
    scene.addItem(b);
    QCOMPARE(b->enable(false), false);
    QVERIFY(!b->isEnabled());
    PanelView panel(&scene);
    QSignalSpy pressed(b, &ButtonBase::pressed);
    QSignalSpy released(b, &ButtonBase::released);
    panel.press(QPointF(427, 240));
    // It took the touch (so it is the grabber) but shows no pressed look.
    QCOMPARE(scene.mouseGrabberItem(), b);
    panel.release(QPointF(427, 240));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(released.count(), 0);
    // A switched-off button must still stop the touch, or a press on it would act on whatever lies
    // underneath.
    QCOMPARE(below->presses, 0);

    // Beside the button the item below gets its touch.
    panel.click(QPointF(490, 280));
    QCOMPARE(below->presses, 1);
}

void TestButtons::releaseAfterSlidingOff()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *b = new ButtonBase(QStringLiteral("go"));
    b->setButtonRectF(QRectF(-50, -30, 100, 60));
    b->setPos(200, 200);
    scene.addItem(b);
    PanelView panel(&scene);
    QSignalSpy released(b, &ButtonBase::released);
    panel.press(QPointF(200, 200));
    // Both this point and the release point are outside the button, which ends at x 250 and y 230.
    // As the grabber it still gets the release and must report it once, so a finger sliding off
    // does not leave it pressed.
    panel.move(QPointF(500, 400));
    panel.release(QPointF(700, 450));
    QCOMPARE(released.count(), 1);
}

void TestButtons::renameKeepsRectangleUntilAsked()
{
    ButtonBase b(QStringLiteral("a"));
    QSignalSpy changed(&b, &ButtonBase::buttonNameChanged);
    const QRectF before = b.boundingRect();
    // With true the name is stored in upper case; with false, further down, it is kept as given.
    // Neither the name nor its signal touches the rectangle, so a caller that wants the area to
    // fit must call flashFontActivitedRect() afterwards.
    b.changeButtonName(QStringLiteral("build now"), true);
    QCOMPARE(b.buttonName(), QStringLiteral("BUILD NOW"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(b.boundingRect(), before);
    b.flashFontActivitedRect();
    const QRectF fitted = b.boundingRect();
    QVERIFY(fitted.width() > before.width());
    QCOMPARE(fitted.center(), QPointF(0, 0));
    // The fitted width is the text advance in the button's own font with the fraction cut off,
    // hence the cast to int.
    QCOMPARE(fitted.width(), qreal(int(QFontMetricsF(b.bntFont()).horizontalAdvance(QStringLiteral("BUILD NOW")))));

    b.changeButtonName(QStringLiteral("keep case"), false);
    QCOMPARE(b.buttonName(), QStringLiteral("keep case"));
}

void TestButtons::captionCard()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *card = new ButtonBase(0, picture(120, 90), QStringLiteral("vase.gcode"));
    card->setPos(300, 200);
    scene.addItem(card);
    PanelView panel(&scene);
    // Both lambdas append to one list, so it records the order of the two signals, which separate
    // spies would not show.
    QStringList order;
    connect(card, &ButtonBase::released, [&] { order << QStringLiteral("released"); });
    connect(card, &ButtonBase::sendButtonName, [&](const QString &n) { order << n; });
    panel.click(QPointF(300, 200));
    QCOMPARE(order, (QStringList{QStringLiteral("released"), QStringLiteral("vase.gcode")}));
    QCOMPARE(card->buttonName(), QStringLiteral("vase.gcode"));
    card->enable(false);
    // Switching the card off also changes what buttonName() returns, so the caption must be read
    // while the card is enabled.
    QCOMPARE(card->buttonName(), QStringLiteral("no use"));
}

void TestButtons::viewTouchSignalComesFirst()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *b = new ButtonBase(QStringLiteral("go"));
    b->setPos(427, 240);
    scene.addItem(b);
    PanelView panel(&scene);
    QStringList order;
    connect(&panel.view(), &ViewBase::sig_viewMousePressEvent, [&] { order << QStringLiteral("view"); });
    connect(b, &ButtonBase::pressed, [&] { order << QStringLiteral("button"); });
    panel.click(QPointF(427, 240));
    // The view has to announce the touch before it passes the event on to the scene; the other way
    // round, the button would come first.
    QCOMPARE(order, (QStringList{QStringLiteral("view"), QStringLiteral("button")}));
}

void TestButtons::hideOnTouchView()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *b = new ButtonBase(QStringLiteral("go"));
    b->setPos(427, 240);
    scene.addItem(b);
    PanelView panel(&scene);
    // In this mode a press hides the view and goes no further: the view signal is still sent, but
    // the button underneath sees neither press nor release.
    panel.view().enableMousePressEvent();
    QSignalSpy touched(&panel.view(), &ViewBase::sig_viewMousePressEvent);
    QSignalSpy pressed(b, &ButtonBase::pressed);
    QSignalSpy released(b, &ButtonBase::released);
    panel.click(QPointF(427, 240));
    QCOMPARE(touched.count(), 1);
    QVERIFY(panel.view().isHidden());
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(released.count(), 0);
}

void TestButtons::viewFitsWholeScene_data()
{
    QTest::addColumn<QSize>("size");
    // This size is the 854 x 480 scene with its sides swapped. The other two have different
    // proportions, so the scene must be scaled by its tighter side; in the square that is at most
    // 600 / 854, about 0.70.
    QTest::newRow("panel") << QSize(480, 854);
    QTest::newRow("square") << QSize(600, 600);
    QTest::newRow("small wide") << QSize(400, 200);
}

void TestButtons::viewFitsWholeScene()
{
    QFETCH(QSize, size);
    QGraphicsScene scene(0, 0, 854, 480);
    PanelView panel(&scene);
    panel.view().resize(size);
    // Lets pending resize and layout events run, so the corners are mapped with the new scale.
    QApplication::processEvents();
    // All four corners of the scene lie inside the viewport.
    const QRect viewport = panel.view().viewport()->rect();
    // The margin of one pixel allows for rounding and for QRect's last column being width - 1: a
    // corner mapped to x = 480 in a viewport 480 wide would otherwise count as outside.
    for (const QPointF &corner : {QPointF(0, 0), QPointF(854, 0), QPointF(0, 480), QPointF(854, 480)})
        QVERIFY2(viewport.adjusted(-1, -1, 1, 1).contains(panel.at(corner)),
                 qPrintable(QStringLiteral("corner (%1, %2) outside").arg(corner.x()).arg(corner.y())));
}

// Creates the QApplication before any test runs, which the pixmaps and widgets need. The moc
// include follows because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
