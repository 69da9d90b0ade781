// The dialog box and the dialog pages: their parts, which signal each button
// sends, and the waiting dots.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "PressRecorder.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Host at (427, 270): scene points of the box's parts.
const QPointF kHost(427, 270);
// The y of 150.83 is the rounded result of the layout sum checked in partsByStyle: 210 - (854 -
// 500) / 2 / 1.8 / 2 - 10, that is 210 - 49.17 - 10. With the host added, the click lands at scene
// point (432, 420.83).
const QPointF kOneButton = kHost + QPointF(5, 150.83);
const QPointF kLeft = kHost + QPointF(-118.5, 150.83);
const QPointF kRight = kHost + QPointF(118.5, 150.83);
// In scene coordinates this is (747, 120), the position of the box's close button.
const QPointF kClose = kHost + QPointF(320, -150);

// The order matters: buttonMeanings casts the index of a name straight to ButtonTips, so each
// entry has to stand at the value of its meaning. A new meaning also needs the 9 in that test
// raised.
const char *const kSignals[] = {"sig_cancel", "sig_retry", "sig_later",   "sig_accept", "sig_restart",
                                "sig_no",     "sig_yes",   "sig_decline", "sig_build"};

// Which of the nine meaning signals fired, by name.
class MeaningSpy
{
public:
    // The box must already exist, and signals sent before this point are not counted.
    explicit MeaningSpy(WarnSticksTip *box)
    {
        for (const char *name : kSignals) {
            // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature. The
            // string form of QSignalSpy expects it, and building it by hand allows the signal name
            // to come from a table.
            const QByteArray sig = QByteArray("2") + name + "()";
            m_spies << new QSignalSpy(box, sig.constData());
        }
    }
    // The spies get no parent when they are created, so the list owns them and they are deleted
    // here.
    ~MeaningSpy() { qDeleteAll(m_spies); }
    // Gives one entry per emission, so a signal sent twice shows up twice. The names come in the
    // order of kSignals, not in the order of time: sig_yes followed by sig_cancel still reads as
    // sig_cancel, sig_yes.
    QStringList fired() const
    {
        QStringList out;
        for (int i = 0; i < m_spies.size(); ++i)
            for (int n = 0; n < m_spies.at(i)->count(); ++n)
                out << QString::fromLatin1(kSignals[i]);
        return out;
    }
    void clear()
    {
        for (QSignalSpy *s : m_spies)
            s->clear();
    }

private:
    QList<QSignalSpy *> m_spies;
};

}  // namespace

// QtTest runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the test of the same name, which then runs once per row, while initTestCase runs
// once before them all.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void partsByStyle_data();
    void partsByStyle();
    void buttonMeanings_data();
    void buttonMeanings();
    void closeButton_data();
    void closeButton();
    void meaningReadAtRelease();
    void threeButtons();
    void label_data();
    void label();
    void boxCoversThePage();
    void noticeIgnoresOtherButtonSetters();
    void invalidPasswordDialog();
    void captionsFitTheirButtons_data();
    void captionsFitTheirButtons();
    void firstStartNotices_data();
    void firstStartNotices();
    void nextSwitchedOff();
    void waitingDots();

private:
    // Set in initTestCase and kept for the rest of the run.
    DeviceRootFixture *m_root = nullptr;
};

void TestDialogs::initTestCase()
{
    m_root = new DeviceRootFixture({}, QStringLiteral("0.1"));
    // A failure in initTestCase makes QtTest skip the remaining tests, so none of them runs on a
    // root that could not be set up.
    QVERIFY(m_root->isValid());
    g_languageInit();
    // The language tables are global. English is the starting state that the point sizes in the
    // English rows and checks count on.
    g_loadLanguage(ENGLISH);
}

// The panel column stands for both the text panel and the label, which come and go together. The
// band column is the grey strip behind the buttons. Empty and No_ButtonAndLable differ only in the
// panel.
void TestDialogs::partsByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("band");
    QTest::addColumn<int>("buttons");
    QTest::newRow("Empty") << int(Empty) << true << false << 0;
    QTest::newRow("No_ButtonAndLable") << int(No_ButtonAndLable) << false << false << 0;
    QTest::newRow("One_Button") << int(One_Button) << true << true << 1;
    QTest::newRow("Two_Button") << int(Two_Button) << true << true << 2;
}

void TestDialogs::partsByStyle()
{
    QFETCH(int, style);
    QFETCH(bool, panel);
    QFETCH(bool, band);
    QFETCH(int, buttons);
    WarnSticksTip box(TipStyle(style), Icon_Ok, Cancel);
    QCOMPARE(box.tipHost()->pos(), QPointF(427, 270));
    QCOMPARE(box.width(), 854.0);
    QCOMPARE(box.height(), 420.0);
    QCOMPARE(box.backGround() != nullptr, panel);
    QCOMPARE(box.lable() != nullptr, panel);
    QCOMPARE(box.btnBackGroundGray() != nullptr, band);
    // Each pointer test counts as 0 or 1, so the sum is the number of buttons present. One_Button
    // gets its 1 from aButton, Two_Button its 2 from the left and right buttons.
    QCOMPARE(int(box.aButton() != nullptr) + int(box.bButtonLeft() != nullptr) + int(box.bButtonRight() != nullptr),
             buttons);
    if (panel) {
        QCOMPARE(box.backGround()->pos(), QPointF(0, 16));
        // The rectangle is symmetric about the origin, so the position of the panel is its centre:
        // host y 270 + 16 puts it at scene y 286.
        QCOMPARE(box.backGround()->boundingRect(), QRectF(-347, -69.4, 694, 138.8));
        // The label exists as soon as the box is built but stays hidden until someone shows it.
        QVERIFY(!box.lable()->isVisible());
        QCOMPARE(box.lable()->pos(), QPointF(0, -100));
    }
    QCOMPARE(box.setIconButton()->pos(), QPointF(0, -110));
    QCOMPARE(box.closeDialog()->pos(), QPointF(320, -150));
    // Around the host at (427, 270) this covers x 0 to 854 and y 60 to 480 of the scene, the same
    // area that boxCoversThePage probes.
    QCOMPARE(box.btnBackGround()->boundingRect(), QRectF(-427, -210, 854, 420));
    QCOMPARE(box.btnMyBackGround()->pos(), QPointF(-30, 10));
    if (box.aButton())
        QCOMPARE(box.aButton()->pos(), QPointF(5, 210 - (854 - 500) / 2 / 1.8 / 2 - 10));
    if (box.bButtonLeft()) {
        // The two positions are 237 apart and a button is 217 wide, which leaves a gap of 20
        // between them.
        QCOMPARE(box.bButtonLeft()->pos().x(), -118.5);
        QCOMPARE(box.bButtonRight()->pos().x(), 118.5);
        QCOMPARE(box.bButtonLeft()->boundingRect().width(), 217.0);
    }
    // Every part hangs on the host.
    const auto parts = box.tipHost()->childItems();
    // childItems() lists direct children only, so a part nested one level deeper would fail here.
    QVERIFY(parts.contains(box.btnBackGround()));
    QVERIFY(parts.contains(box.closeDialog()));
}

void TestDialogs::buttonMeanings_data()
{
    // The row number doubles as the ButtonTips value, and the signal of the same index is the one
    // expected.
    QTest::addColumn<int>("meaning");
    QTest::addColumn<QString>("signal");
    for (int i = 0; i < 9; ++i)
        QTest::newRow(kSignals[i]) << i << QString::fromLatin1(kSignals[i]);
}

void TestDialogs::buttonMeanings()
{
    QFETCH(int, meaning);
    QFETCH(QString, signal);
    QGraphicsScene scene(sceneRect);
    // The constructor gets Later while the setter gets the meaning of the row. If the button used
    // the constructor's value instead, every row but sig_later would fail.
    WarnSticksTip one(One_Button, Icon_Ok, Later);
    scene.addItem(one.tipHost());
    one.setButtonTip(ButtonTips(meaning));
    {
        // The inner block ends the view and the spy before the box is taken out of the scene.
        PanelView panel(&scene);
        MeaningSpy spy(&one);
        panel.click(kOneButton);
        QCOMPARE(spy.fired(), QStringList{signal});
    }
    // removeItem() hands the host back, so the scene does not delete it. It also clears the place:
    // the second box has its host at the same point and would otherwise share the clicks with the
    // first.
    scene.removeItem(one.tipHost());

    WarnSticksTip two(Two_Button, Icon_Ok, Later);
    scene.addItem(two.tipHost());
    two.setButtonLeftTip(ButtonTips(meaning));
    // The right button gets the next meaning, so a mix-up of left and right shows. The modulo
    // wraps the last row: meaning 8 on the left goes with (8 + 1) % 9 = 0, sig_cancel, on the
    // right.
    two.setButtonRightTip(ButtonTips((meaning + 1) % 9));
    PanelView panel(&scene);
    MeaningSpy spy(&two);
    panel.click(kLeft);
    QCOMPARE(spy.fired(), QStringList{signal});
    // Without this the list after the right click would still hold the signal of the left one.
    spy.clear();
    panel.click(kRight);
    QCOMPARE(spy.fired(), QStringList{QString::fromLatin1(kSignals[(meaning + 1) % 9])});
    scene.removeItem(two.tipHost());
}

void TestDialogs::closeButton_data()
{
    QTest::addColumn<int>("style");
    // The expected value is a list so that an inert close button can be written as an empty one.
    QTest::addColumn<QStringList>("fired");
    QTest::newRow("One_Button: its close meaning") << int(One_Button) << QStringList{"sig_cancel"};
    QTest::newRow("Two_Button: its close meaning") << int(Two_Button) << QStringList{"sig_cancel"};
    QTest::newRow("Empty: inert") << int(Empty) << QStringList{};
    QTest::newRow("No_ButtonAndLable: inert") << int(No_ButtonAndLable) << QStringList{};
}

void TestDialogs::closeButton()
{
    QFETCH(int, style);
    QFETCH(QStringList, fired);
    QGraphicsScene scene(sceneRect);
    WarnSticksTip box(TipStyle(style), Icon_Ok, Cancel);
    // Yes differs from the Cancel given to the constructor, which tells the main button's meaning
    // apart from the close button's. The call is made for styles without a main button too, so the
    // setter has to cope with that.
    box.setButtonTip(Yes);
    scene.addItem(box.tipHost());
    PanelView panel(&scene);
    MeaningSpy spy(&box);
    // The click goes to (765, 138), 18 off the centre in both directions.
    panel.click(kClose + QPointF(18, 18));  // inside the enlarged touch area
    QCOMPARE(spy.fired(), fired);
    if (style == One_Button) {
        panel.click(kOneButton);
        // The spy was not cleared, so the earlier close click is still in the list. The extra
        // parentheses keep the comma inside the braces from splitting the arguments of the macro.
        QCOMPARE(spy.fired(), (QStringList{"sig_cancel", "sig_yes"}));
    }
    scene.removeItem(box.tipHost());
}

// The button must look up its meaning when the finger lifts. Retry is set before the press and
// Build during it; a button that stored the meaning at the press would send sig_retry.
void TestDialogs::meaningReadAtRelease()
{
    QGraphicsScene scene(sceneRect);
    WarnSticksTip box(One_Button, Icon_Ok, Cancel);
    scene.addItem(box.tipHost());
    PanelView panel(&scene);
    MeaningSpy spy(&box);
    box.setButtonTip(Retry);
    panel.press(kOneButton);
    box.setButtonTip(Build);  // changed while the finger is down
    panel.release(kOneButton);
    QCOMPARE(spy.fired(), QStringList{"sig_build"});
    scene.removeItem(box.tipHost());
}

void TestDialogs::threeButtons()
{
    QGraphicsScene scene(sceneRect);
    WarnSticksTip box(Two_Button, Icon_Ask, Cancel);
    box.addThreeButton();
    QVERIFY(box.threeButton());
    // Works out as 210 - 45.21 - 15 = 149.79, slightly above the 150.83 of the usual two-button
    // row.
    const qreal y = 210 - 217 / 2.4 / 2 - 15;
    // The left button moves to the middle and the right one further out, which frees the left end
    // for the new button at -230. After addThreeButton(), bButtonLeft() is therefore the middle
    // one.
    QCOMPARE(box.bButtonLeft()->pos(), QPointF(-0.5, y));
    QCOMPARE(box.bButtonRight()->pos(), QPointF(228.5, y));
    QCOMPARE(box.threeButton()->pos(), QPointF(-230, y));
    scene.addItem(box.tipHost());
    PanelView panel(&scene);
    MeaningSpy spy(&box);
    // The third button has no meaning signal of its own, so the test listens to its plain released
    // signal and expects the nine others to stay silent.
    QSignalSpy third(box.threeButton(), &ZButtonBase::released);
    panel.click(kHost + QPointF(-230, y));
    QCOMPARE(third.count(), 1);
    QVERIFY(spy.fired().isEmpty());
    box.mvLeftToMiddle();
    // The y is taken from the button's actual height, which leaves 10 between its lower edge and
    // the box's edge at 210.
    QCOMPARE(box.bButtonLeft()->pos(), QPointF(0, 210 - box.bButtonLeft()->height() / 2 - 10));
    scene.removeItem(box.tipHost());

    WarnSticksTip one(One_Button, Icon_Ask, Cancel);
    one.addThreeButton();  // only for two-button boxes
    QVERIFY(!one.threeButton());
}

// The first two rows both end up displayed as "WARNING!" yet differ in colour, so the colour has
// to be chosen from the text as passed in, by an exact match with "warning!", before it is put in
// capitals.
void TestDialogs::label_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("warning!") << "warning!" << QColor(Qt::red);
    QTest::newRow("other capitals") << "Warning!" << QColor(0, 92, 169);
    QTest::newRow("other text") << "notice" << QColor(0, 92, 169);
}

void TestDialogs::label()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QGraphicsScene scene(sceneRect);
    // Black is none of the expected colours, so a bar that was not drawn cannot pass.
    scene.setBackgroundBrush(Qt::black);
    WarnSticksTip box(One_Button, Icon_Ok, Cancel);
    box.setLabel(text);
    QCOMPARE(box.lable()->lines(), QStringList{text.toUpper()});
    QVERIFY(!box.lable()->isVisible());
    // setLabel() leaves the label hidden, and a hidden item would not be rendered.
    box.lable()->show();
    scene.addItem(box.tipHost());
    QImage image(854, 480, QImage::Format_RGB32);
    {
        // The painter is closed by the end of this block, so drawing is finished before the pixel
        // is read.
        QPainter p(&image);
        scene.render(&p);
    }
    // The thin bar at the left end, where no text lies.
    QCOMPARE(QColor(image.pixel(20, 170)), color);
    scene.removeItem(box.tipHost());
}

void TestDialogs::boxCoversThePage()
{
    QGraphicsScene scene(sceneRect);
    auto *pageButton = new ButtonBase(QStringLiteral("build"));
    pageButton->setButtonRectF(QRectF(-80, -40, 160, 80));
    pageButton->setPos(200, 300);
    scene.addItem(pageButton);
    auto *under = new PressRecorder(QRectF(0, 60, 854, 420));
    // Lies below the page button and fills the area of the box, so it catches any press that slips
    // through where there is no button.
    under->setZValue(-1);
    scene.addItem(under);
    WarnSticksTip box(One_Button, Icon_Ok, Cancel);
    scene.addItem(box.tipHost());
    PanelView panel(&scene);
    QSignalSpy pressed(pageButton, &ButtonBase::pressed);
    // In turn: on the page button, in the lower left corner, on the text panel (270 + 16) and on
    // the icon (270 - 110).
    for (const QPointF &p : {QPointF(200, 300), QPointF(30, 450), QPointF(427, 286), QPointF(427, 160)})
        panel.click(p);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(under->presses, 0);
    box.tipHost()->hide();
    panel.click(QPointF(200, 300));
    // The same point now reaches the button, which shows that the box was what stopped the first
    // click and not a badly aimed one.
    QCOMPARE(pressed.count(), 1);
    scene.removeItem(box.tipHost());
}

// A text setter meant for another button style must do nothing: the one-button notice ignores the
// left text, and the two-button notice ignores the single text without creating a button for it.
void TestDialogs::noticeIgnoresOtherButtonSetters()
{
    WarnSticks one(One_Button);
    one.setButtonText(QStringLiteral("ok"));
    one.setButtonLeftText(QStringLiteral("left"));
    QCOMPARE(one.warnTip()->aButton()->lines(), QStringList{"OK"});
    one.addWarnTips(QStringLiteral("door is open"));
    QCOMPARE(one.warnTip()->backGround()->lines(), QStringList{"DOOR IS OPEN"});

    WarnSticks two(Two_Button);
    two.setButtonText(QStringLiteral("ignored"));
    two.setButtonLeftText(QStringLiteral("yes"));
    two.setButtonRightText(QStringLiteral("no"));
    QVERIFY(!two.warnTip()->aButton());
    QCOMPARE(two.warnTip()->bButtonLeft()->lines(), QStringList{"YES"});
    QCOMPARE(two.warnTip()->bButtonRight()->lines(), QStringList{"NO"});

    // The progress dialog: ring and caption hidden until asked for.
    WarnSticks progress;
    QVERIFY(!progress.aroundBar()->isVisible());
    // The ring is centred on x = 340 + 90 = 430, the same x as the caption, and ends at y 340,
    // above the caption at 390.
    QCOMPARE(progress.aroundBar()->geometry(), QRect(340, 160, 180, 180));
    QCOMPARE(progress.progressLabel()->pos(), QPointF(430, 390));
    QVERIFY(!progress.btnback()->isVisible());
    progress.showProgress(true);
    QVERIFY(progress.progressLabel()->isVisible());
}

void TestDialogs::invalidPasswordDialog()
{
    WarnSticks dialog(Two_Button, Icon_Warning, Later);
    // This combination of arguments fills wifiFail() and leaves warnTip() null, so callers have to
    // ask for the right box.
    QVERIFY(!dialog.warnTip());
    WarnSticksTip *box = dialog.wifiFail();
    QVERIFY(box);
    QCOMPARE(box->bButtonLeft()->lines(), QStringList{g_TextManager[BNT_ACCEPT].toUpper()});
    QCOMPARE(box->bButtonRight()->lines(), QStringList{g_TipTextManager[TIP_RETRY].toUpper()});
    QCOMPARE(box->backGround()->textFont().pointSize(), 30);
    dialog.setLabelText(QStringLiteral("nothing happens"));  // no box of the first variants

    PanelView panel(dialog.scene());
    QSignalSpy accept(&dialog, &WarnSticks::sig_accept_fail);
    QSignalSpy retry(&dialog, &WarnSticks::sig_retry_fail);
    panel.click(kRight);
    QCOMPARE(retry.count(), 1);
    panel.click(kLeft);
    QCOMPARE(accept.count(), 1);
    // Closing counts as accepting: sig_accept_fail goes up to 2 while the retry count stays at 1.
    panel.click(kClose);
    QCOMPARE(accept.count(), 2);
    QCOMPARE(retry.count(), 1);
}

void TestDialogs::captionsFitTheirButtons_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(ENGLISH);
    QTest::newRow("German") << int(GERMAN);
    QTest::newRow("Russian") << int(RUSSIAN);
    QTest::newRow("Hungarian") << int(HUNGARIAN);
    QTest::newRow("Greek") << int(GREEK);
}

// Every caption of the invalid-password box and the three-button box fits
// its button in the widest languages; one that fits keeps its size.
void TestDialogs::captionsFitTheirButtons()
{
    QFETCH(int, language);
    // Has to come before the dialogs are built and before the captions below are read, because
    // both take their text from the tables loaded here.
    g_loadLanguage(LanguageManager(language));
    WarnSticks dialog(Two_Button, Icon_Warning, Later);
    WarnSticksTip three(Two_Button, Icon_Ask, Cancel);
    three.addThreeButton();
    three.setButtonLeft(g_TipTextManager[TIP_LATER]);
    three.setButtonRight(g_TipTextManager[TIP_RESTART]);
    if (auto *b = three.threeButton())
        b->setText(g_TipTextManager[TIP_CANCEL], true);
    const QList<ZButtonBase *> buttons{dialog.wifiFail()->bButtonLeft(), dialog.wifiFail()->bButtonRight(),
                                       three.bButtonLeft(), three.bButtonRight()};
    for (ZButtonBase *b : buttons) {
        QVERIFY(b);
        const QFontMetricsF fm(b->textFont());
        // Each line must leave 15 of the width free: a button 217 wide has room for 202.
        for (const QString &line : b->lines())
            QVERIFY2(fm.horizontalAdvance(line) <= b->width() - 15,
                     qPrintable(QStringLiteral("%1 at %2 pt").arg(line).arg(b->textFont().pointSize())));
        // Wrapped lines are stacked, so their combined height has to fit as well.
        QVERIFY(fm.height() * b->lines().size() <= b->height());
        // Fitting may only shrink a caption; 24 is the largest size.
        QVERIFY(b->textFont().pointSize() <= 24);
    }
    if (language == ENGLISH) {
        QCOMPARE(dialog.wifiFail()->bButtonLeft()->textFont().pointSize(), 24);   // "ACCEPT" fits as it is
        QCOMPARE(dialog.wifiFail()->bButtonRight()->textFont().pointSize(), 24);
    }
    // The tables are shared by the whole program, so the next test would otherwise start in the
    // language of this row.
    g_loadLanguage(ENGLISH);
}

void TestDialogs::firstStartNotices_data()
{
    // The language is a string here because it goes into the fixture's settings, not into
    // g_loadLanguage(). In these rows the message size changes with language and notice, the
    // button size with the language alone, and the button moves to x = 420 for notice 3.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("messageSize");
    QTest::addColumn<int>("buttonSize");
    QTest::addColumn<QPointF>("buttonPos");
    QTest::newRow("English Wi-Fi") << "ENGLISH" << 1 << 24 << 18 << QPointF(680, 425);
    QTest::newRow("English filament") << "ENGLISH" << 2 << 32 << 18 << QPointF(680, 425);
    QTest::newRow("English levelling") << "ENGLISH" << 3 << 28 << 18 << QPointF(420, 425);
    QTest::newRow("Greek Wi-Fi") << "GREEK" << 1 << 20 << 10 << QPointF(680, 425);
    QTest::newRow("Greek levelling") << "GREEK" << 3 << 18 << 10 << QPointF(420, 425);
    QTest::newRow("German Wi-Fi") << "GERMAN" << 1 << 22 << 18 << QPointF(680, 425);
    QTest::newRow("Hungarian Wi-Fi") << "HUNGARIAN" << 1 << 24 << 16 << QPointF(680, 425);
    QTest::newRow("Swedish levelling") << "SWEDISH" << 3 << 20 << 18 << QPointF(420, 425);
}

void TestDialogs::firstStartNotices()
{
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(int, messageSize);
    QFETCH(int, buttonSize);
    QFETCH(QPointF, buttonPos);
    // The row's language is passed to this fixture and nowhere else, so the fixture has to be in
    // place before the dialog is built.
    DeviceRootFixture root({{QStringLiteral("language"), language}});
    QVERIFY(root.isValid());
    WarnSticks dialog(One_Button, Icon_Ok, number);
    WarnSticksTip *box = dialog.wifisuccess();
    QVERIFY(box);
    QCOMPARE(box->backGround()->textFont().pointSize(), messageSize);
    QCOMPARE(dialog.btnNext()->bntFont().pointSize(), buttonSize);
    QCOMPARE(dialog.btnNext()->pos(), buttonPos);
    // The bar's middle line is 390 + 35 = 425, the y of the Next button in every row.
    QCOMPARE(dialog.buttonBar()->geometry(), QRect(77, 390, 700, 70));
    QVERIFY(!box->btnBackGroundGray()->isVisible());
    QVERIFY(dialog.btnback()->isVisible());
    QVERIFY(!dialog.btnHome()->isVisible());
    QCOMPARE(dialog.btnback()->pos().x(), 80.0);

    PanelView panel(dialog.scene());
    QSignalSpy next(&dialog, &WarnSticks::sig_click_next);
    panel.click(buttonPos);
    QCOMPARE(next.count(), 1);
    // Hides Next alone; the back button must stay, or the user could not leave the page.
    dialog.showNext(false);
    QVERIFY(!dialog.btnNext()->isVisible());
    QVERIFY(dialog.btnback()->isVisible());
}

void TestDialogs::nextSwitchedOff()
{
    WarnSticks dialog(One_Button, Icon_Ok, 2);
    PanelView panel(dialog.scene());
    QSignalSpy next(&dialog, &WarnSticks::sig_click_next);
    // The argument is the enabled state, whatever the name suggests: false switches Next off, true
    // switches it on again.
    dialog.isShowNextNotEnable(false);
    // Asks the graphics item itself, since its state decides whether the scene delivers mouse
    // events to it.
    QVERIFY(!dialog.btnNext()->QGraphicsItem::isEnabled());
    panel.click(QPointF(680, 425));
    QCOMPARE(next.count(), 0);
    dialog.isShowNextNotEnable(true);
    panel.click(QPointF(680, 425));
    QCOMPARE(next.count(), 1);
}

void TestDialogs::waitingDots()
{
    // One step every 100 ms at this time scale.
    WarnSticks first;
    WarnSticks second;
    ZButtonBase *label = first.warnTip()->lable();
    first.tempAnimate();
    // The first dot appears at once and does not wait for the timer.
    QCOMPARE(label->lines(), QStringList{"."});
    // Asking again, from this dialog or another, adds no second timer.
    for (int i = 0; i < 5; ++i) {
        first.tempAnimate();
        second.tempAnimate();
    }
    const QStringList cycle = {".", "..", "..."};
    QStringList seen = {label->lines().value(0)};
    QElapsedTimer clock;
    clock.start();
    // Seven entries mean six steps, two full rounds, or about 600 ms. The limit of 5 s only leaves
    // room for a slow machine.
    while (seen.size() < 7 && clock.elapsed() < 5000) {
        // Polling every 5 ms is far quicker than a step, so no state is missed. A second timer
        // would show up as a skipped state.
        QTest::qWait(5);
        const QString now = label->lines().value(0);
        if (now != seen.last())
            seen << now;
    }
    QVERIFY2(seen.size() >= 7, qPrintable(seen.join(QLatin1Char(' '))));
    // Each state must be the successor of the one before; the modulo takes "..." (index 2) back to
    // "." (index 0).
    for (int i = 1; i < seen.size(); ++i)
        QCOMPARE(cycle.indexOf(seen.at(i)), (cycle.indexOf(seen.at(i - 1)) + 1) % 3);
    // Both dialogs show the same dots.
    QCOMPARE(second.warnTip()->lable()->lines(), label->lines());
}

// Supplies main() with a QApplication, which the graphics items need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
