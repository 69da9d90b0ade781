// Text fields, z-buttons, job entries and shapes.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "PressRecorder.h"

#include "classBase/FileButtonBase/FileButtonBase.h"
#include "classBase/ShapeBase/ShapeBase.h"
#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/TextWidgets/ZButtonBase.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lineBreaking_data();
    void lineBreaking();
    void wrapsAtFieldWidthLessFifteen();
    void refreshRect();
    void fontChangeDoesNotRebreak();
    void zbuttonTouch_data();
    void zbuttonTouch();
    void textFieldLetsTouchThrough();
    void fileEntryName_data();
    void fileEntryName();
    void fileEntryTouch();
    void shapeDrawsNothingAndTakesNoTouch();

private:
    DeviceRootFixture *m_root = nullptr;
};

void TestTexts::initTestCase()
{
    m_root = new DeviceRootFixture();
    QVERIFY(m_root->isValid());
}

// A semicolon forces a new line, and blanks are where a line may wrap. Empty text and text of
// blanks alone give no lines at all, not one empty line.
void TestTexts::lineBreaking_data()
{
    QTest::addColumn<qreal>("fieldWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A width of 20 is too narrow for these words, yet each stays whole: a word is never split.
    // The empty part between the two semicolons keeps its own line.
    QTest::newRow("semicolons, empty part kept") << 20.0 << "one;two;;three"
                                                 << QStringList{"one", "two", "", "three"};
    // A part after a semicolon keeps its leading blank, whereas runs of blanks in text without
    // semicolons shrink to one and vanish at the ends.
    QTest::newRow("leading semicolon") << 600.0 << ";caution.; door is open."
                                       << QStringList{"", "caution.", " door is open."};
    QTest::newRow("runs of spaces") << 600.0 << "   a    b   " << QStringList{"a b"};
    QTest::newRow("empty") << 600.0 << "" << QStringList{};
    QTest::newRow("only blanks") << 600.0 << "    " << QStringList{};
    QTest::newRow("one word") << 600.0 << "ready" << QStringList{"ready"};
    QTest::newRow("all on one line") << 2000.0 << "one two three" << QStringList{"one two three"};
    QTest::newRow("every word alone") << 30.0 << "ab cd ef" << QStringList{"ab", "cd", "ef"};
    QTest::newRow("too wide word, then a new line") << 200.0 << "supercalifragilisticexpialidocious next"
                                                    << QStringList{"supercalifragilisticexpialidocious", "next"};
}

void TestTexts::lineBreaking()
{
    QFETCH(qreal, fieldWidth);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TextWidgets t;
    t.setFieldRectF(QRectF(-fieldWidth / 2, -50, fieldWidth, 100));
    // false leaves the case of the letters alone. The field has to be set first, because setText()
    // breaks the lines against the width it finds.
    t.setText(text, false);
    QCOMPARE(t.lines(), lines);
    // text() only loses its outer blanks; inner runs of blanks and the semicolons stay, unlike in
    // lines().
    QCOMPARE(t.text(), text.trimmed());
}

// The usable width is the field's width less 15. With room + 15 "aa aa" fits exactly. With room +
// 14 it is one too wide, so every "aa" stands alone, but the narrower "aa a" still fits on the
// last line.
void TestTexts::wrapsAtFieldWidthLessFifteen()
{
    TextWidgets t;
    const QFontMetricsF fm(t.textFont());
    // Room for exactly "aa aa": the third word starts a new line, and the
    // last one joins it when it still fits.
    const qreal room = fm.horizontalAdvance(QStringLiteral("aa aa"));
    t.setFieldRectF(QRectF(-100, -50, room + 15, 100));
    t.setText(QStringLiteral("aa aa aa a"), false);
    QCOMPARE(t.lines(), (QStringList{"aa aa", "aa a"}));
    t.setFieldRectF(QRectF(-100, -50, room + 14, 100));
    t.setText(QStringLiteral("aa aa aa a"), false);
    QCOMPARE(t.lines(), (QStringList{"aa", "aa", "aa a"}));

    // Upper-casing on request, and the constructor asks for it.
    TextWidgets upper(QStringLiteral("hello"));
    QCOMPARE(upper.lines(), QStringList{"HELLO"});
}

// Without text the rectangle keeps its starting value. With text it becomes the widest line plus
// 20 by the height of all lines plus 20, centred on the origin.
void TestTexts::refreshRect()
{
    TextWidgets t;
    const QRectF start(-100, -100, 200, 200);
    t.setText(QString(), false);
    t.refreshRect();
    QCOMPARE(t.boundingRect(), start);

    t.setText(QStringLiteral("a;a much wider line"), false);
    t.refreshRect();
    const QFontMetricsF fm(t.textFont());
    const qreal w = fm.horizontalAdvance(QStringLiteral("a much wider line")) + 20;
    const qreal h = fm.height() * 2 + 20;
    QCOMPARE(t.boundingRect(), QRectF(-w / 2, -h / 2, w, h));
    QCOMPARE(t.width(), w);
}

// setFontSize() keeps the lines that setText() made, so a caller who wants new breaks for a new
// size has to set the text again.
void TestTexts::fontChangeDoesNotRebreak()
{
    TextWidgets t;
    t.setFieldRectF(QRectF(-300, -50, 600, 100));
    t.setText(QStringLiteral("one two three"), false);
    t.setFontSize(60);
    QCOMPARE(t.lines(), QStringList{"one two three"});
}

void TestTexts::zbuttonTouch_data()
{
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// A button that is switched off still takes the press, so nothing beneath it reacts, but it sends
// no signals. The recorder spans x 300 to 550 and y 150 to 350 and so lies under the whole button.
void TestTexts::zbuttonTouch()
{
    QFETCH(bool, switchedOn);
    QGraphicsScene scene(0, 0, 854, 480);
    auto *below = new PressRecorder(QRectF(300, 150, 250, 200));
    scene.addItem(below);
    auto *button = new ZButtonBase(QStringLiteral("accept"), true);
    button->setFieldRectF(QRectF(-108.5, -49, 217, 98));
    button->setPos(427, 240);
    button->setEnabled(switchedOn);
    scene.addItem(button);
    PanelView panel(&scene);
    QSignalSpy pressed(button, &ZButtonBase::pressed);
    QSignalSpy released(button, &ZButtonBase::released);
    panel.press(QPointF(427, 240));
    // The button must hold the mouse even when switched off; otherwise the press would go on to
    // the item below.
    QCOMPARE(scene.mouseGrabberItem(), button);
    panel.move(QPointF(100, 100));
    // Far outside the button. As it holds the mouse, it still gets the release and sends
    // released() once when switched on.
    panel.release(QPointF(100, 100));
    QCOMPARE(pressed.count(), switchedOn ? 1 : 0);
    QCOMPARE(released.count(), switchedOn ? 1 : 0);
    QCOMPARE(below->presses, 0);
    // The call is qualified to reach the base class's flag: ZButtonBase::setEnabled() keeps its
    // own state, and Qt's must stay on for the button to go on taking presses.
    QVERIFY(button->QGraphicsItem::isEnabled());  // Qt's own state is left alone
}

// The opposite of a button: the label lies on top, but the press reaches the recorder under it.
void TestTexts::textFieldLetsTouchThrough()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *below = new PressRecorder(QRectF(300, 150, 250, 200));
    scene.addItem(below);
    auto *label = new TextWidgets(QStringLiteral("label"));
    label->setPos(427, 240);
    scene.addItem(label);
    PanelView panel(&scene);
    panel.click(QPointF(427, 240));
    QCOMPARE(below->presses, 1);
}

// Names with blanks and semicolons are here because a plain TextWidgets would break its lines at
// them.
void TestTexts::fileEntryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("cube.gcode");
    QTest::newRow("long") << QStringLiteral("a_very_long_name_for_a_print_job_file_from_the_cloud.g3tolv");
    QTest::newRow("words") << QStringLiteral("bracket v2 part for the left side.gcode");
    QTest::newRow("semicolons") << QStringLiteral("holder;left;v3.gcode");
    QTest::newRow("semicolons, long") << QStringLiteral("holder;left;bracket;for;the;big;shelf;v3.gcode");
}


void TestTexts::fileEntryName()
{
    // One line under the face, cut where it is drawn: never wrapped over
    // the face, never broken at ';'.
    QFETCH(QString, name);
    FileButtonBase entry(name);
    QCOMPARE(entry.filename(), name);
    QCOMPARE(entry.width(), 210.0);
    QCOMPARE(entry.height(), 174.0);
    QCOMPARE(entry.lineFace()->pos(), QPointF(0, 88));
    const QFontMetricsF fm(entry.lineFace()->textFont());
    const qreal room = 210 - 4;
    const QStringList lines = entry.lineFace()->lines();
    // No name means no line, and lines.first() below needs at least one.
    if (name.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    const QString shown = lines.first();
    QVERIFY(fm.horizontalAdvance(shown) <= room);
    // A name stays uncut only if it would fit with "..." behind it. One that fits by itself but
    // not with the dots is expected to be cut too.
    if (fm.horizontalAdvance(name + QStringLiteral("...")) <= room) {
        QCOMPARE(shown, name);
    } else {
        // The longest prefix that still fits with "..." behind it.
        QVERIFY(shown.endsWith(QStringLiteral("...")));
        const QString prefix = shown.chopped(3);
        QVERIFY(name.startsWith(prefix));
        // One more character of the name would run past the edge, which proves that the prefix is
        // the longest possible one.
        QVERIFY(fm.horizontalAdvance(prefix + name.at(prefix.size()) + QStringLiteral("...")) > room);
    }
}

// Holding the entry down hides its name line, and letting go brings it back.
void TestTexts::fileEntryTouch()
{
    QGraphicsScene scene(0, 0, 854, 480);
    auto *entry = new FileButtonBase(QStringLiteral("cube.gcode"));
    entry->setPos(300, 200);
    scene.addItem(entry);
    PanelView panel(&scene);
    QSignalSpy pressed(entry, &FileButtonBase::pressed);
    QSignalSpy released(entry, &FileButtonBase::released);

    panel.press(QPointF(300, 200));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!entry->lineFace()->isVisible());
    panel.release(QPointF(300, 200));
    QCOMPARE(released.count(), 1);
    QVERIFY(entry->lineFace()->isVisible());

    // The name line sits 88 below the entry's position, 200 + 88 = 288. It takes no touch, so both
    // counts stay at 1.
    panel.click(QPointF(300, 288));  // the name line
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);

    // Hiding the entry has to take both of its parts along.
    entry->hide();
    QVERIFY(!entry->fileFace()->isVisible());
    QVERIFY(!entry->lineFace()->isVisible());
}

// The shape covers x 400 to 500 and y 220 to 270, well inside the recorder, so anything it drew
// would show up in the area checked below.
void TestTexts::shapeDrawsNothingAndTakesNoTouch()
{
    QGraphicsScene scene(0, 0, 854, 480);
    scene.setBackgroundBrush(Qt::white);
    auto *below = new PressRecorder(QRectF(380, 200, 150, 100));
    scene.addItem(below);
    // Without this the recorder's own outline would be drawn, and the check for white would fail
    // for the wrong reason.
    below->setPen(Qt::NoPen);
    auto *shape = new ShapeBase(ShapeBase::Shape_Rect);
    shape->setPos(400, 220);
    scene.addItem(shape);
    QCOMPARE(shape->boundingRect(), QRectF(0, 0, 100, 50));

    QImage image(854, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Scene and image are both 854 x 480, so scene coordinates and pixels agree in the loop
        // below.
        scene.render(&p);
    }
    for (int y = 200; y < 300; ++y)
        for (int x = 380; x < 530; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));

    PanelView panel(&scene);
    // The middle of the shape, 400 + 50 and 220 + 25; the press has to pass through it to the
    // recorder.
    panel.click(QPointF(450, 245));
    QCOMPARE(below->presses, 1);
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
