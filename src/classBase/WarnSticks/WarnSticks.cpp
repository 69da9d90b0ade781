/*
 * Builds the scene of a dialog page: a WarnSticksTip box, the back and home buttons and, depending
 * on the constructor, a progress ring with caption or a bar with a Next button. Each constructor
 * calls initCommon() first, since the scene must exist before anything is added, and fills just
 * one of the three box pointers; the others stay null, so the later setters test what they use.
 * The waiting dots are shared by all pages through the file's counter, timer and dialog list.
 */
#include "classBase/WarnSticks/WarnSticks.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {

const char *const kTeal = "#11a19c";
// These two style sheets are swapped on the button bar by showHaveBackGround() and
// showNotHaveBackGround().
const char *const kBarWithPicture =
    "QGroupBox{background-image:url(:/img/bg03.png);background-color:#595a5c;border:2px}";
const char *const kBarOnWhite = "QGroupBox{background-color:white;border:2px}";

// The waiting dots: one counter and one timer for every dialog that shows them.
int g_dotCounter = 1;
QTimer *g_dotTimer = nullptr;
// QPointer turns null when its dialog is destroyed, so no dialog has to sign off; animateStep()
// removes the null entries.
QList<QPointer<WarnSticks>> g_dotDialogs;

bool oneOf(LanguageManager l, std::initializer_list<LanguageManager> set)
{
    for (LanguageManager x : set)
        if (x == l)
            return true;
    return false;
}

}  // namespace

// Must run first in every constructor: addBox() and buildBackAndHome() write to m_scene, and the
// font sizes are chosen by m_languageManager.
void WarnSticks::initCommon(TipStyle style)
{
    m_scene = new QGraphicsScene(sceneRect);
    m_type = style;
    m_languageManager = PickSettingsConf().languageFirmware();
}

// The host item goes into the scene, not the box object itself, so the box stays owned by this
// page and is deleted in the destructor.
void WarnSticks::addBox(WarnSticksTip *box)
{
    m_scene->addItem(box->tipHost());
}

// Makes both buttons for every variant, which is why later code uses them without a null test.
// Positions are button centres: home sits 10 from the right and bottom edges, back 10 to the left
// of home.
void WarnSticks::buildBackAndHome()
{
    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.52);
    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.52);
    for (ButtonBase *b : {m_bnt_back, m_bnt_backToHome}) {
        b->setIncreaseArea(true);
        b->enable(false);
    }
    const qreal homeX = sceneRect.width() - m_bnt_backToHome->width() / 2 - 10;
    const qreal homeY = sceneRect.height() - m_bnt_backToHome->height() / 2 - 10;
    m_bnt_backToHome->setPos(homeX, homeY);
    m_bnt_back->setPos(homeX - m_bnt_backToHome->width() / 2 - m_bnt_back->width() / 2 - 10, homeY);
    m_scene->addItem(m_bnt_back);
    m_scene->addItem(m_bnt_backToHome);
}

// The Empty style gives a box without action buttons. Ring and caption are built here but hidden
// until showProgress(true).
WarnSticks::WarnSticks()
{
    initCommon(Empty);
    m_warnSticksTip = new WarnSticksTip();
    addBox(m_warnSticksTip);

    m_progressBar = new myAroundBar(170, 170);
    m_progressBar->setMax(30);
    m_progressBar->setCirclePenSize(4);
    m_progressBar->setProgressPenSize(8);
    m_progressBar->setAroundColor(QColor(36, 14, 132));
    m_progressBar->setFixedSize(180, 180);
    m_scene->addWidget(m_progressBar);
    m_progressBar->setGeometry(340, 160, 180, 180);

    m_label = new ZButtonBase();
    m_label->setFieldRectF(QRectF(-297.6, -51.15, 595.2, 102.3));
    m_label->setFiledFlameColor(Qt::white);
    m_label->setFiledBackGroundColor(Qt::white);
    m_label->setFontSize(30);
    m_label->setFontWeight(QFont::DemiBold);
    m_label->setFontColor(QColor("#5E686D"));
    m_label->setFontFamily(SetFontType().getArquitectaMedium());
    m_label->setText(g_TextManager[T_CONNECTING], true);
    // The caption hangs below the ring: 160 + 180 + 50 puts its centre at y 390, and x 430 is the
    // middle of the ring, 340 + 90.
    m_label->setPos(430, m_progressBar->geometry().y() + m_progressBar->geometry().height() + 50);
    m_progressBar->hide();
    m_label->hide();
    m_scene->addItem(m_label);

    buildBackAndHome();
    m_bnt_back->hide();
    m_bnt_backToHome->hide();
}

// Fills m_warnSticksTip, so the text and button setters of this class work on this variant. Its
// close button stands for Cancel where the style has action buttons.
WarnSticks::WarnSticks(TipStyle style)
{
    initCommon(style);
    m_warnSticksTip = new WarnSticksTip(style, Icon_Ok, Cancel);
    if (m_warnSticksTip->backGround())
        m_warnSticksTip->backGround()->yValueAdjust(-0.6);
    addBox(m_warnSticksTip);

    buildBackAndHome();
    m_bnt_back->hide();
    m_bnt_backToHome->hide();
}

// The box is kept in m_wifiFail_warn and m_warnSticksTip stays null, so setLabelText(),
// addWarnTips() and the button setters do nothing here; callers reach the box through wifiFail().
WarnSticks::WarnSticks(TipStyle style, TipIconStyle icon, ButtonTips defaultAction)
{
    initCommon(style);
    m_wifiFail_warn = new WarnSticksTip(style, icon, defaultAction);
    WarnSticksTip *box = m_wifiFail_warn;
    box->setLabel(g_TextManager[BNT_ACCEPT]);
    box->tipHost()->show();
    if (box->bButtonLeft())
        box->bButtonLeft()->show();
    if (box->bButtonRight())
        box->bButtonRight()->show();
    if (box->backGround())
        box->backGround()->yValueAdjust(-0.6);

    box->setButtonLeft(g_TextManager[BNT_ACCEPT]);
    box->setButtonRight(g_TipTextManager[TIP_RETRY]);
    if (box->backGround()) {
        // These languages get the smaller size for the message, 25 instead of 30.
        const bool small = oneOf(m_languageManager, {GREEK, POLISH, PORTUGUESE, TURKISH});
        box->backGround()->setFontSize(small ? 25 : 30);
        box->backGround()->setText(g_TextManager[T_INVALID], true);
    }
    box->setTwoButtonBackgroundColorRed();

    if (box->bButtonRight())
        connect(box->bButtonRight(), &ZButtonBase::released, this, &WarnSticks::sig_retry_fail);
    if (box->bButtonLeft())
        connect(box->bButtonLeft(), &ZButtonBase::released, this, &WarnSticks::sig_accept_fail);
    // Closing the dialog counts as accepting, the same signal as the left button; only the right
    // button asks for a retry. The signals come straight from the buttons, independent of the tips
    // set in the box.
    connect(box->closeDialog(), &ButtonBase::released, this, &WarnSticks::sig_accept_fail);
    addBox(box);

    buildBackAndHome();
    m_bnt_back->hide();
    m_bnt_backToHome->hide();
}

// The number picks the message: 1 internet connected, 2 filament, 3 levelling. Another number
// leaves the message empty and the font size as it was. The box is kept in m_wifisuccess_warn, so
// the setters working on m_warnSticksTip do nothing here.
WarnSticks::WarnSticks(TipStyle style, TipIconStyle icon, int number)
{
    initCommon(style);
    m_wifisuccess_warn = new WarnSticksTip(style, icon, Later);
    WarnSticksTip *box = m_wifisuccess_warn;
    box->setLabel(g_TextManager[BNT_ACCEPT]);
    if (box->btnBackGroundGray())
        box->btnBackGroundGray()->hide();

    const LanguageManager l = m_languageManager;
    QString message;
    // Stays -1 when no case sets it, which means keep the field's own font size.
    int size = -1;
    switch (number) {
    case 1: {
        const CountryManager country = PickSettingsConf().countryFirmware();
        const bool americas = country == UNITED_STATES || country == CANADA || country == MEXICO;
        message = g_TextManager[americas ? T_CONNECTINTERNET : T_CONNECTINTERNET_EU];
        // German gets 22, Russian and Greek 20, all others 24.
        size = l == GERMAN ? 22 : oneOf(l, {RUSSIAN, GREEK}) ? 20 : 24;
        break;
    }
    case 2:
        message = g_TextManager[T_FILAMENTOVER];
        size = 32;
        break;
    case 3:
        message = g_TextManager[T_LEVELOVER];
        if (oneOf(l, {GERMAN, NORWEGIAN, ITALIAN}))
            size = 22;
        else if (l == GREEK)
            size = 18;
        else if (oneOf(l, {SWEDISH, DUTCH, HUNGARIAN, RUSSIAN, POLISH, PORTUGUESE, TURKISH}))
            size = 20;
        else
            size = 28;
        break;
    default:
        break;
    }
    if (box->backGround()) {
        if (size > 0)
            box->backGround()->setFontSize(size);
        box->backGround()->setText(message, true);
    }
    addBox(box);

    // The bar is added before the Next button, and items without a z value stack in the order they
    // were added, so the button lies on top of it. The bar runs from y 390 to 460; its middle,
    // 425, is the y of the button.
    m_boxAddButton = new QGroupBox();
    m_boxAddButton->setStyleSheet(QString::fromLatin1(kBarWithPicture));
    m_boxAddButton->setFixedSize(700, 70);  // exact, whatever the box's size hint says
    m_scene->addWidget(m_boxAddButton);
    m_boxAddButton->setGeometry(77, 390, 700, 70);

    m_bnt_next = new ButtonBase(QStringLiteral("NoName"));
    m_bnt_next->setFontFamily(SetFontType().getArquitectaMedium());
    // This size holds for Done. For the other numbers it is replaced below, so Russian has 18 on
    // Done but 10 on Next.
    m_bnt_next->setFontSize(oneOf(l, {GREEK, POLISH}) ? 10 : oneOf(l, {PORTUGUESE, TURKISH}) ? 12 : 18);
    m_bnt_next->setFontColor(Qt::white);
    m_bnt_next->changeButtonColor(QColor(kTeal));
    m_bnt_next->setRectFlameColor(QColor(kTeal));
    m_bnt_next->setButtonRectF(QRectF(-63, -26, 126, 52));
    m_bnt_next->changeButtonName(g_TextManager[BNT_NEXT], true);
    m_scene->addItem(m_bnt_next);

    // Notice 3 is the last step: the button reads Done and moves near the middle of the bar, x
    // 420. The others keep Next at the right, x 680, where the 126 wide button covers 617 to 743.
    if (number == 3) {
        m_bnt_next->changeButtonName(g_TextManager[BNT_DONE], true);
        m_bnt_next->setPos(420, 425);
    } else {
        int nextSize = 18;
        if (oneOf(l, {SPANISH_NA, SPANISH_EU, ITALIAN}))
            nextSize = 18;
        else if (l == HUNGARIAN)
            nextSize = 16;
        else if (oneOf(l, {RUSSIAN, GREEK}))
            nextSize = 10;
        else if (oneOf(l, {POLISH, PORTUGUESE, TURKISH}))
            nextSize = 12;
        m_bnt_next->setFontSize(nextSize);
        if (oneOf(l, {HUNGARIAN, RUSSIAN, GREEK, POLISH, PORTUGUESE, TURKISH})) {
            // measure the text again with the new size
            m_bnt_next->setButtonRectF(QRectF(-63, -26, 126, 52));
            m_bnt_next->changeButtonName(g_TextManager[BNT_NEXT], true);
        }
        m_bnt_next->setPos(680, 425);
    }

    buildBackAndHome();
    // Replaces the places buildBackAndHome() gave, so it has to come after that call: back moves
    // to the left side, and home stays hidden.
    m_bnt_back->setPos(80, sceneRect.height() - m_bnt_backToHome->height() + 50);
    m_bnt_backToHome->setPos(sceneRect.width() - m_bnt_backToHome->width() - 10, m_bnt_backToHome->y());
    m_bnt_back->show();
    m_bnt_backToHome->hide();

    connect(m_bnt_next, &ButtonBase::released, this, &WarnSticks::sig_click_next);
    m_scene->update();
}

// The pointers a variant never filled are null and deleting them does nothing. The scene goes last
// and takes what still lies in it: the Next button, the caption, and the bar and ring with their
// proxies. An entry in the dots list turns null by itself.
WarnSticks::~WarnSticks()
{
    // The box goes first: its host still lies in the scene.
    delete m_warnSticksTip;
    delete m_wifiFail_warn;
    delete m_wifisuccess_warn;
    delete m_bnt_back;
    delete m_bnt_backToHome;
    delete m_scene;
}

// Also the way animateStep() writes the dots. Without m_warnSticksTip, in the two Wi-Fi variants,
// the call is ignored.
void WarnSticks::setLabelText(QString text)
{
    if (m_warnSticksTip)
        m_warnSticksTip->setLabel(text);
}

void WarnSticks::addWarnTips(QString text)
{
    if (m_warnSticksTip && m_warnSticksTip->backGround())
        m_warnSticksTip->backGround()->setText(text, true);
}

void WarnSticks::setBackGroundFontSize(int size)
{
    if (m_warnSticksTip && m_warnSticksTip->backGround())
        m_warnSticksTip->backGround()->setFontSize(size);
}

// The single-button setters take effect only on a One_Button page and those for left and right
// only on a Two_Button page; on other styles the call is dropped silently. The tip decides which
// signal the box emits, the text only what the button shows.
void WarnSticks::setButtonTip(ButtonTips tip)
{
    if (m_type == One_Button && m_warnSticksTip)
        m_warnSticksTip->setButtonTip(tip);
}

void WarnSticks::setButtonText(QString text)
{
    if (m_type == One_Button && m_warnSticksTip)
        m_warnSticksTip->setButton(text);
}

void WarnSticks::setButtonLeftTip(ButtonTips tip)
{
    if (m_type == Two_Button && m_warnSticksTip)
        m_warnSticksTip->setButtonLeftTip(tip);
}

void WarnSticks::setButtonLeftText(QString text)
{
    if (m_type == Two_Button && m_warnSticksTip)
        m_warnSticksTip->setButtonLeft(text);
}

void WarnSticks::setButtonRightTip(ButtonTips tip)
{
    if (m_type == Two_Button && m_warnSticksTip)
        m_warnSticksTip->setButtonRightTip(tip);
}

void WarnSticks::setButtonRightText(QString text)
{
    if (m_type == Two_Button && m_warnSticksTip)
        m_warnSticksTip->setButtonRight(text);
}

// Needs no null test, since each constructor builds both buttons.
void WarnSticks::setButtonVisibel(bool visible)
{
    m_bnt_back->setVisible(visible);
    m_bnt_backToHome->setVisible(visible);
}

// Ring and caption exist only in the progress variant; elsewhere this just repaints the scene.
void WarnSticks::showProgress(bool show)
{
    if (m_progressBar)
        m_progressBar->setVisible(show);
    if (m_label)
        m_label->setVisible(show);
    m_scene->update();
}

// Next and back take turns: one is shown exactly when the other is hidden. On a page without a
// Next button only back is switched.
void WarnSticks::showNext(bool show)
{
    if (m_bnt_next)
        m_bnt_next->setVisible(show);
    m_bnt_back->setVisible(!show);
    m_scene->update();
}

// Passing true switches Next on and paints it teal, false switches it off and paints it grey. Fill
// and frame get the same colour, so no outline stands out.
void WarnSticks::isShowNextNotEnable(bool enable)
{
    if (!m_bnt_next)
        return;
    m_bnt_next->setEnabled(enable);
    const QColor color(enable ? kTeal : "#5f696d");
    m_bnt_next->changeButtonColor(color);
    m_bnt_next->setRectFlameColor(color);
    m_scene->update();
}

// Gives the success page its dark look: picture bar and grey boxes. Bar and box exist only in that
// variant, so on the others nothing changes.
void WarnSticks::showHaveBackGround()
{
    if (m_boxAddButton)
        m_boxAddButton->setStyleSheet(QString::fromLatin1(kBarWithPicture));
    if (!m_wifisuccess_warn)
        return;
    for (ZButtonBase *b : {m_wifisuccess_warn->btnBackGround(), m_wifisuccess_warn->btnMyBackGround()}) {
        b->setFiledBackGroundColor(QColor(103, 105, 101));
        b->setFiledFlameColor(QColor(103, 105, 101));
        b->update();
    }
    if (m_wifisuccess_warn->btnBackGroundGray())
        m_wifisuccess_warn->btnBackGroundGray()->hide();
}

// The white counterpart of showHaveBackGround(). It touches the same parts, so either call fully
// undoes the other; the grey panel stays hidden in both.
void WarnSticks::showNotHaveBackGround()
{
    if (m_boxAddButton)
        m_boxAddButton->setStyleSheet(QString::fromLatin1(kBarOnWhite));
    if (!m_wifisuccess_warn)
        return;
    for (ZButtonBase *b : {m_wifisuccess_warn->btnBackGround(), m_wifisuccess_warn->btnMyBackGround()}) {
        b->setFiledBackGroundColor(Qt::white);
        b->setFiledFlameColor(Qt::white);
        b->update();
    }
    if (m_wifisuccess_warn->btnBackGroundGray())
        m_wifisuccess_warn->btnBackGroundGray()->hide();
}

// Waiting dots ".", "..", "...", "." ... one step a second on the label bar
// of every dialog that asked for them. However often it is called, there is
// only ever one timer: a dialog that joins later follows the same counter.
void WarnSticks::tempAnimate()
{
    // A second entry for the same dialog would only write its label twice a step, so it is
    // refused. Entries of destroyed dialogs are null and never match.
    for (const QPointer<WarnSticks> &d : qAsConst(g_dotDialogs))
        if (d == this)
            return;  // already animated
    // Joins the list before the first step below, so that step already reaches this dialog.
    g_dotDialogs.append(QPointer<WarnSticks>(this));
    // Made on first use and kept for later dialogs; animateStep() stops it but does not delete it.
    if (!g_dotTimer) {
        g_dotTimer = new QTimer();
        g_dotTimer->setInterval(DeviceRoot::scaledMs(1000));
        QObject::connect(g_dotTimer, &QTimer::timeout, &WarnSticks::animateStep);
    }
    // The timer is idle when no dialog was waiting. One step is taken at once, since the first
    // timeout comes only after a full interval.
    if (!g_dotTimer->isActive()) {
        animateStep();
        g_dotTimer->start();
    } else {
        // The counter is already one ahead of what is shown: after ".." it is 3, and 3 - 1 gives
        // ".." again, so the newcomer is in step with the others.
        setLabelText(QStringLiteral("...").left(g_dotCounter - 1));  // the dots shown last
    }
}

// Runs for all waiting dialogs together, which is why it is static.
void WarnSticks::animateStep()
{
    // After three dots the counter stands at 4 and starts again at 1.
    if (g_dotCounter > 3)
        g_dotCounter = 1;
    const QString dots = QStringLiteral("...").left(g_dotCounter);
    ++g_dotCounter;
    // Counts down because removeAt() moves the later entries forward; going up would skip the one
    // after a removed entry.
    for (int i = g_dotDialogs.size() - 1; i >= 0; --i) {
        if (g_dotDialogs.at(i).isNull())
            g_dotDialogs.removeAt(i);
        else
            g_dotDialogs.at(i)->setLabelText(dots);
    }
    // With no dialog left the timer rests until tempAnimate() starts it again.
    if (g_dotDialogs.isEmpty() && g_dotTimer)
        g_dotTimer->stop();
}
