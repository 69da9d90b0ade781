/*
 * Lets the user set and try the two angles of the level switch arm. setPageInit() opens the page:
 * it shows the stored angles, locks the test button and, after a short delay, has slot_pageInit()
 * post the opening moves. slot_checkMove() then asks the board again and again until the head
 * rests, and headAtRest() unlocks the test. The step keys change only the numbers on the page;
 * slot_angleAccept() stores them. Both ways out end in slot_willBack(), which cancels the opening
 * and parks the head. The number in m_opening ties each motion answer to its opening.
 */
#include "classParts/SettingsPage/AdjustLevelSwitchAngle.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

namespace {

const QColor kTeal(QStringLiteral("#11a19c"));

// The two angle rows, 70 px tall, the lower one 90 px under the upper. They
// stand high enough that the strip under the lower row, where its step keys'
// captions go, ends above the button band at 350.
constexpr int kFirstRowY = 165;
// The rows cover y 165 to 235 and 255 to 325. The 20 px between them is the strip for the
// captions, so the lower row's strip ends at 345, 5 px above the button band.
constexpr int kRowPitch = 90;
constexpr int kRowHeight = 70;
// What the step captions keep from the panel's rounded edge.
constexpr qreal kPanelInset = 8;
// Serves both as the box's geometry and as the limit for the step captions: its left edge is at
// 77, its right edge at 777.
const QRectF kPanel(77, 90, 700, 370);

const char kGreyField[] =
    "QPushButton{color:black;background:#d3d3d4;border-color:#d3d3d4;border-style:solid;border:3px}"
    "QPushButton::pressed{background-color:rgb(0, 92, 169);border-style:none;border:0px}";
const char kCaptionField[] =
    "QPushButton{color:black;background:white;border-style:none;border:0px}"
    "QPushButton::pressed{background-color:rgb(0, 92, 169);border-style:none;border:0px}";
const char kAngleField[] =
    "QPushButton{color:white;background:#11a19c;border-style:none;border:0px}"
    "QPushButton::pressed{background-color:rgb(0, 92, 169);border-style:none;border:0px}";

// The head goes to a known test position with the arm raised: heater off,
// every axis backed off, homed to its maximum end, then X to 10.
const char *const kOpening[] = {"M112", "M104 S0 T0", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G90",
                                "G162 Z F600", "G162 X Y F2000", "G4 S1", nullptr /* arm up */,
                                "G92 X138.5 Y79.5 Z150", "G1 X10 F2000"};

int headingSize(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case PORTUGUESE:
        return 20;
    case RUSSIAN: case GREEK: case ITALIAN: case SWEDISH:
        return 24;
    default:
        return 28;
    }
}

// Hungarian and Russian have their wording here, already in capitals; the other languages take it
// from the text table through Capitals::of. rowCaption() and testCaption() choose the same way.
QString headingText(LanguageManager l)
{
    if (l == HUNGARIAN)
        return QStringLiteral("SZINTEZŐ KAPCSOLÁSI SZÖG:");
    if (l == RUSSIAN)
        return QStringLiteral("УГОЛ ДАТЧИКА УРОВНЯ:");
    return Capitals::of(g_TextManager[T_SCREENANGLE]);
}

QString rowCaption(LanguageManager l, bool up)
{
    if (l == HUNGARIAN)
        return up ? QStringLiteral("FEL") : QStringLiteral("LE");
    if (l == RUSSIAN)
        return up ? QStringLiteral("ВЕРХ") : QStringLiteral("НИЗ");
    return Capitals::of(g_TextManager[up ? T_UP : T_DOWN]);
}

QString testCaption(LanguageManager l)
{
    if (l == HUNGARIAN)
        return QStringLiteral("TESZT");
    if (l == RUSSIAN)
        return QStringLiteral("ТЕСТ");
    return Capitals::of(g_TextManager[T_TEST]);
}

// Creates a button and hands it to the scene, whose proxy takes over its geometry and deletes it
// along with the scene. The returned pointer is thus for use only and must not be deleted by the
// caller.
QPushButton *field(QGraphicsScene *scene, const char *name, const QRect &geometry, const char *style,
                   const QString &family, int size)
{
    auto *b = new QPushButton();
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setStyleSheet(QLatin1String(style));
    QFont font(family, size);
    font.setWeight(63);
    b->setFont(font);
    scene->addWidget(b);
    return b;
}

}  // namespace

AdjustLevelSwitchAngle::AdjustLevelSwitchAngle()
{
    m_sceneName = QStringLiteral("AdjustLevelSwitchAngle");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_isTest = true;
    m_openTimer = new QTimer(this);
    m_openTimer->setSingleShot(true);
    connect(m_openTimer, &QTimer::timeout, this, &AdjustLevelSwitchAngle::slot_pageInit);
    m_moveTimer = new QTimer(this);
    // Single-shot: slot_checkMove() starts it again only once an answer says that the head still
    // moves, so a slow board does not pile up queries.
    m_moveTimer->setSingleShot(true);
    connect(m_moveTimer, &QTimer::timeout, this, &AdjustLevelSwitchAngle::slot_checkMove);
    buildPage();
}

AdjustLevelSwitchAngle::~AdjustLevelSwitchAngle()
{
    // The scene owns the widgets and items that buildPage() added, so they go with it. The serial
    // object is not deleted here; it belongs to the caller.
    delete m_scene;
}

void AdjustLevelSwitchAngle::buildPage()
{
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    // Items of equal z-value are stacked in the order they were added. The panel therefore comes
    // first, then the button band over its lower 110 px, then the controls on top of both.
    m_box = new QGroupBox();
    m_box->setGeometry(kPanel.toRect());
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_box);
    m_box1 = new QGroupBox();
    m_box1->setGeometry(77, 350, 700, 110);
    m_box1->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_box1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_scene->addItem(m_btnClose);
    m_btnClose->setPos(750, 110);

    PickSettingsConf settings;
    const QString light = fonts.getArquitectaLight();
    const int captionSize = (m_languageManager == GERMAN || m_languageManager == PORTUGUESE) ? 15 : 20;
    // Holds the addresses of the member pointers, so one loop can build both rows and fill the
    // right members. The connections further down rely on these being set.
    struct Row {
        int y;
        bool up;
        QPushButton **caption, **angle;
        ButtonBase **minus, **plus;
        const char *captionName, *angleName, *minusName, *plusName;
    } rows[] = {
        {kFirstRowY, true, &m_up, &m_upAngle, &m_upDecrease, &m_upIncrease, "m_up", "m_upAngle", "m_upDecrease",
         "m_upIncrease"},
        {kFirstRowY + kRowPitch, false, &m_down, &m_downAngle, &m_downDecrease, &m_downIncrease, "m_down",
         "m_downAngle", "m_downDecrease", "m_downIncrease"},
    };
    for (const Row &r : rows) {
        *r.caption = field(m_scene, r.captionName, QRect(100, r.y, 130, kRowHeight), kCaptionField, light, captionSize);
        (*r.caption)->setText(rowCaption(m_languageManager, r.up));
        (*r.caption)->setEnabled(false);
        *r.angle = field(m_scene, r.angleName, QRect(340, r.y, 220, kRowHeight), kAngleField, light, 20);
        (*r.angle)->setText(r.up ? settings.steerUpNumOrFactory() : settings.steerDownNumOrFactory());

        auto *minus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), true, 1.0f);
        auto *plus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), true, 1.0f);
        minus->setObjectName(QLatin1String(r.minusName));
        plus->setObjectName(QLatin1String(r.plusName));
        m_scene->addItem(minus);
        m_scene->addItem(plus);
        minus->setPos(340 - minus->width(), r.y + kRowHeight / 2);
        // With pictures of equal width w the width cancels out: 340 - w + 220 + w + 62 puts this
        // key at 622, which is 62 px right of the angle field's end at 560.
        plus->setPos(minus->x() + 220 + plus->width() + 62, r.y + kRowHeight / 2);
        // Each caption may take half the way to its partner's, and no more
        // than reaches the panel's edge.
        const qreal between = (plus->x() - minus->x()) / 2;
        // With pictures 50 px wide the keys stand at 290 and 622, half the way between them being
        // 166. The left caption gets min(166, 290 - 77 - 8 = 205) = 166, the right one min(166,
        // 777 - 8 - 622 = 147) = 147.
        const struct { ButtonBase *b; QString text; qreal halfRoom; } tips[] = {
            {minus, g_TextManager[DECREASE], qMin(between, minus->x() - kPanel.left() - kPanelInset)},
            {plus, g_TextManager[INCREASE], qMin(between, kPanel.right() - kPanelInset - plus->x())}};
        for (const auto &t : tips) {
            t.b->setFontFamily(fonts.getArquitectaMedium());
            t.b->setFontSize(11);
            t.b->setFontWeight(QFont::DemiBold);
            t.b->addCaptionInStrip(t.text, kRowPitch - kRowHeight, t.halfRoom);
        }
        *r.minus = minus;
        *r.plus = plus;
    }

    m_upLabel = new ButtonBase(headingText(m_languageManager));
    m_upLabel->setObjectName(QStringLiteral("m_upLabel"));
    m_upLabel->setFontFamily(fonts.getArquitectaMedium());
    m_upLabel->setFontSize(headingSize(m_languageManager));
    m_upLabel->setFontWeight(QFont::DemiBold);
    m_upLabel->changeButtonColor(Qt::white);
    m_upLabel->setRectFlameColor(Qt::white);
    m_upLabel->setFontColor(QColor(QStringLiteral("#5E686D")));
    m_upLabel->rectSetText();
    m_upLabel->enable(false);
    m_scene->addItem(m_upLabel);
    // Takes its x from the upper row's minus key, so it has to come after the loop that creates
    // that key.
    m_upLabel->setPos(m_upDecrease->x() + 160, kFirstRowY - m_upLabel->height());

    const bool narrow = m_languageManager == GERMAN || m_languageManager == DUTCH || m_languageManager == HUNGARIAN;
    // The rectangle set below reaches 93 px to either side of x, so the two buttons span 207 to
    // 393 and 457 to 643 and leave 64 px between them.
    const struct { ButtonBase **b; const char *name; QString text; qreal x; } actions[] = {
        {&m_btnAccept, "m_btnAccept", Capitals::of(g_TextManager[BNT_ACCEPT]), 300},
        {&m_btnTest, "m_btnTest", testCaption(m_languageManager), 550}};
    for (const auto &a : actions) {
        auto *b = new ButtonBase(a.text);
        b->setObjectName(QLatin1String(a.name));
        b->setFontFamily(fonts.getArquitectaMedium());
        b->setFontSize(narrow ? 22 : 25);
        b->setButtonRectF(QRectF(-93, -41.6, 186, 83.2));   // after the font, which refits the rectangle
        b->setFontColor(Qt::white);
        b->changeButtonColor(kTeal);
        b->setRectFlameColor(kTeal);
        m_scene->addItem(b);
        b->setPos(a.x, 405);
        *a.b = b;
    }

    connect(m_btnClose, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_willBack);
    connect(m_btnAccept, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_angleAccept);
    connect(m_upIncrease, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_upIncrease);
    connect(m_upDecrease, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_upDecrease);
    connect(m_downIncrease, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_downIncrease);
    connect(m_downDecrease, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_downDecrease);
    connect(m_btnTest, &ButtonBase::released, this, &AdjustLevelSwitchAngle::slot_angleTest);
}

void AdjustLevelSwitchAngle::setSerialObj(SerialObject *serial)
{
    // May be null: send() then drops its codes and slot_checkMove() takes the head to be at rest.
    m_serialObj = serial;
}

// Posted on the link's command lane: the page never waits for the board.
void AdjustLevelSwitchAngle::send(const QString &code)
{
    if (m_serialObj)
        m_serialObj->post(code, true);
}

void AdjustLevelSwitchAngle::setTestEnabled(bool on)
{
    // Colour and state change together, so a grey test button is also one that takes no press.
    const QColor colour = on ? kTeal : QColor(Qt::gray);
    m_btnTest->changeButtonColor(colour);
    m_btnTest->setRectFlameColor(colour);
    m_btnTest->enable(on);
}

// Has to be called whenever the page is opened. It puts the stored angles back in place of steps
// that were not accepted earlier, and makes the next test press start with the lower angle.
void AdjustLevelSwitchAngle::setPageInit()
{
    m_isTest = true;
    PickSettingsConf settings;
    m_upAngle->setText(settings.steerUpNumOrFactory());
    m_downAngle->setText(settings.steerDownNumOrFactory());
    for (QPushButton *f : {m_upAngle, m_downAngle}) {
        f->setStyleSheet(QLatin1String(kGreyField));
        f->setEnabled(false);
    }
    setTestEnabled(false);
    m_moveTimer->stop();
    // Gives this opening its own number, so that an answer to a query of an earlier one no longer
    // counts.
    ++m_opening;
    // Starting a running timer restarts it, so two calls in quick succession post the opening
    // moves once.
    m_openTimer->start(DeviceRoot::scaledMs(100));
}

void AdjustLevelSwitchAngle::slot_pageInit()
{
    const QString up = PickSettingsConf().steerUpNumOrFactory();
    // The null entry marks the place of the arm command, which needs the stored angle: 80 becomes
    // "M142 T80". The order matters: G91 makes the back-off relative, G90 returns to absolute
    // moves, and G92 states the position after homing, so that X10 is a place and not a distance.
    for (const char *code : kOpening)
        send(code ? QLatin1String(code) : QStringLiteral("M142 T") + up);
    m_moveTimer->start(DeviceRoot::scaledMs(1000));
}

void AdjustLevelSwitchAngle::slot_checkMove()
{
    if (!m_serialObj) {
        // Without a link no answer would ever come and the test button would stay locked.
        headAtRest();
        return;
    }
    // The answer comes back on this thread; one that comes after the page
    // was left (or opened anew) belongs to an opening that is over.
    const int opening = m_opening;
    m_serialObj->postMotionQuery(this, [this, opening](bool moving) {
        if (opening != m_opening)
            return;
        // Still moving means another wait and another query; the test button stays locked until an
        // answer says the head rests.
        if (moving)
            m_moveTimer->start(DeviceRoot::scaledMs(1000));
        else
            headAtRest();
    });
}

void AdjustLevelSwitchAngle::headAtRest()
{
    // The angle fields stay disabled even now: they are displays, and the step keys change their
    // text.
    for (QPushButton *f : {m_upAngle, m_downAngle}) {
        f->setStyleSheet(QLatin1String(kGreyField));
        f->setEnabled(false);
    }
    setTestEnabled(true);
}

void AdjustLevelSwitchAngle::step(QPushButton *field, int by)
{
    // The field's text is the value itself: "80" stepped by 1 becomes "81". toInt() gives 0 for
    // text that is not a whole number, so a step from there shows 1 or -1.
    field->setText(QString::number(field->text().toInt() + by));
}

void AdjustLevelSwitchAngle::slot_upIncrease() { step(m_upAngle, 1); }
void AdjustLevelSwitchAngle::slot_upDecrease() { step(m_upAngle, -1); }
void AdjustLevelSwitchAngle::slot_downIncrease() { step(m_downAngle, 1); }
void AdjustLevelSwitchAngle::slot_downDecrease() { step(m_downAngle, -1); }

void AdjustLevelSwitchAngle::slot_angleTest()
{
    // Presses alternate between the two positions and use the angles as shown, accepted or not.
    // With 80 above and 10 below, the first press sends "M141 T10", the second "M142 T80", the
    // third "M141 T10" again.
    if (m_isTest) {
        m_isTest = false;
        send(QStringLiteral("M141 T") + m_downAngle->text());
    } else {
        m_isTest = true;
        send(QStringLiteral("M142 T") + m_upAngle->text());
    }
}

void AdjustLevelSwitchAngle::slot_angleAccept()
{
    PickSettingsConf settings;
    settings.setSteerUpNum(m_upAngle->text());
    settings.setSteerDownNum(m_downAngle->text());
    ::sync();
    // Comes after the storing because slot_willBack() reads the upper angle back from the
    // settings: the arm then goes up to the value just accepted. Closing without accepting sends
    // it to the one stored before.
    slot_willBack();
}

void AdjustLevelSwitchAngle::slot_willBack()
{
    // The opening is over: a pending opening or move check must not reach
    // the controller, nor unlock the hidden page's test button.
    m_openTimer->stop();
    m_moveTimer->stop();
    // Stopping the timers does not call back a query already posted; the new number makes
    // slot_checkMove() ignore its answer.
    ++m_opening;
    send(QStringLiteral("M112"));
    // The arm is raised before the homing moves, as in the opening, whichever position the last
    // test left it in.
    send(QStringLiteral("M142 T") + PickSettingsConf().steerUpNumOrFactory());
    send(QStringLiteral("G162 Z F600"));
    send(QStringLiteral("G162 X Y F2000"));
    // Emitted last, when the parking codes are already posted, so a receiver that changes the page
    // cannot get ahead of them.
    emit sig_levelSwitchBack();
}
