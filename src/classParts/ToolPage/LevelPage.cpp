/*
 * Lays out one knob correction at a time and watches the levelling switch until that correction is
 * done. A pageSet slot picks side and direction and draws them through showCorrection.
 * setTriggerFlag then starts a watch that alternates between a single-shot timer and an M116
 * query, until a reply with the wanted state leads to setFinishedPage. A late reply is caught by
 * m_levelPageCheck, which the buttons clear, and by m_watch, which a new watch advances. Drawing a
 * correction starts no watch, so the two calls belong together. setSerialObj has to come first, or
 * the check ends in sig_serialFailed.
 */
#include "classParts/ToolPage/LevelPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPointer>
#include <QTimer>

namespace {

const char kVerifySound[] = "/tmp/mnt/dev/mmcblk0p3/soundFile/verify.wav";
const char kTextGrey[] = "#5E686D";
// Nominal delays: both go through DeviceRoot::scaledMs before they reach the timer.
constexpr int kFirstCheckMs = 500;
constexpr int kCheckMs = 200;
constexpr int kLineWeight = 63;
const QPointF kFacePos(440, 270);

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// Builds a disabled button that serves as plain text. The scene owns it after addItem, so callers
// keep a bare pointer and must not delete it. The blank caption stands until fitLine sets the real
// one.
ButtonBase *textLine(QGraphicsScene *scene, const QColor &colour, const char *name)
{
    auto *line = new ButtonBase(QStringLiteral(" "));
    line->setObjectName(QString::fromLatin1(name));
    line->enable(false);
    line->changeButtonColor(Qt::white);
    line->setFontColor(colour);
    line->setFontSize(22);
    line->setFontWeight(QFont::Weight(kLineWeight));
    scene->addItem(line);
    return line;
}

// The longer translations of "build platform is too high" need the smaller head line.
bool smallHead(LanguageManager l)
{
    return l == SPANISH_NA || l == SPANISH_EU || l == FRENCH_CANADIAN || l == FRENCH_EU || l == GREEK;
}

}  // namespace

LevelPage::LevelPage()
{
    m_sceneName = QStringLiteral("LevelPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));

    m_boxBackGround = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    m_boxAddButton = addPagePanel(m_scene, QStringLiteral(":/img/bg04.png"), QRect(77, 380, 700, 90));
    m_boxAddButton->hide();

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    m_face = new ButtonBase(QPixmap(), true, 1.0f);
    m_face->setObjectName(QStringLiteral("m_face"));
    m_face->enable(false);
    m_scene->addItem(m_face);
    setFace(QStringLiteral(":/img/LevelPage/LeftLower.bmp"));

    m_label_head = textLine(m_scene, QColor(kTextGrey), "m_label_head");
    // The rectangle is given around the item's own origin, so the position is the line's centre:
    // it covers x 200 to 670 and y 126 to 156.
    m_label_head->setButtonRectF(QRectF(-235, -15, 470, 30));
    m_label_head->setPos(435, 141);
    m_label_tip = textLine(m_scene, KernoParamter().gray(), "m_label_tip");

    m_bnt_accept = new ButtonBase(Capitals::of(g_TextManager[BNT_VERIFY]));
    m_bnt_accept->setObjectName(QStringLiteral("m_bnt_accept"));
    m_bnt_accept->setFontColor(Qt::white);
    m_bnt_accept->setFontSize(18);
    m_bnt_accept->setFontWeight(QFont::Weight(kLineWeight));
    m_bnt_accept->changeButtonColor(KernoParamter().newBlue());
    m_bnt_accept->flashFont();
    // Centred on its origin too: at (430, 427) the key spans y 388.5 to 465.5, which keeps it on
    // the lower panel's 380 to 470.
    m_bnt_accept->setButtonRectF(QRectF(-87.6, -38.5, 175.2, 77));
    m_bnt_accept->setPos(430, 427);
    m_scene->addItem(m_bnt_accept);
    m_bnt_accept->hide();

    m_stepTimer = new QTimer(this);
    // Single-shot, so the next query is timed from the handling of the previous reply and a slow
    // board does not pile up queries.
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &LevelPage::checkTrigger);

    connect(m_bnt_accept, &ButtonBase::released, this, &LevelPage::bntAcceptReleased);
    connect(m_btnClose, &ButtonBase::released, this, &LevelPage::bntHomeReleased);
}

LevelPage::~LevelPage()
{
    // The items added to the scene are deleted with it; the timer is a child of the page and goes
    // with that.
    delete m_scene;
}

void LevelPage::setSerialObj(SerialObject *serialObj)
{
    m_serialObj = serialObj;
}

bool LevelPage::isVerifyShown() const
{
    return m_bnt_accept->isVisible();
}

QString LevelPage::headText() const
{
    return m_label_head->buttonName();
}

QString LevelPage::tipText() const
{
    return m_label_tip->buttonName();
}

bool LevelPage::isTipShown() const
{
    return m_label_tip->isVisible();
}

bool LevelPage::isLowerPanelShown() const
{
    // isHidden() reports the widget's own explicit hide, so the answer does not depend on whether
    // its parents are visible.
    return !m_boxAddButton->isHidden();
}

void LevelPage::setFace(const QString &picture)
{
    // The path is kept because it could not be read back from the pixmap; pictureName() returns
    // it.
    m_picture = picture;
    m_face->changeButtonPix(QPixmap(picture));
    m_face->setPos(kFacePos);
}

void LevelPage::fitLine(ButtonBase *line, const QString &text, int pointSize)
{
    line->setFontSize(pointSize);
    line->setFontWeight(QFont::Weight(kLineWeight));
    line->changeButtonName(text, true);
    line->flashFontActivitedRect();
}

void LevelPage::pageSetLeftTooClose()
{
    showCorrection(false, ":/img/LevelPage/LeftLower.bmp", LEVEL_TOOHIGH, LEVEL_TURNRIGHT);
}

void LevelPage::pageSetLeftTooFar()
{
    showCorrection(false, ":/img/LevelPage/LeftRaise.bmp", LEVEL_TOOLOW, LEVEL_TURNLEFT);
}

void LevelPage::pageSetRightTooClose()
{
    showCorrection(true, ":/img/LevelPage/RightLower.bmp", LEVEL_TOOHIGH, LEVEL_TURNRIGHT);
}

void LevelPage::pageSetRightTooFar()
{
    showCorrection(true, ":/img/LevelPage/RightRaise.bmp", LEVEL_TOOLOW, LEVEL_TURNLEFT);
}

// Every correction lays the page out anew, so the one page serves each
// correction of a run, whatever the previous one left on it.
void LevelPage::showCorrection(bool right, const char *picture, int headKey, int tipKey)
{
    // Remembered beyond the drawing: it later picks the verify picture and the signal that VERIFY
    // sends.
    m_right = right;
    setFace(QString::fromLatin1(picture));
    fitLine(m_label_head, g_TextManager[TextQStringManage(headKey)], smallHead(m_languageManager) ? 18 : 22);
    fitLine(m_label_tip, g_TextManager[TextQStringManage(tipKey)], 22);
    m_label_tip->show();
    // Placed after fitLine because y depends on the tip's height: a tip 30 high gets y 425 - 15 =
    // 410. The x is 435 - 5 = 430, the same as the VERIFY key's.
    m_label_tip->setPos(m_label_head->x() - 5, 425 - m_label_tip->height() / 2);
    m_bnt_accept->hide();
    m_boxAddButton->hide();
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_BUTTON"));
    m_scene->update();
}

void LevelPage::setTriggerFlag(bool waitForRelease)
{
    m_levelPageCheck = true;
    m_levelTriggerFlag = waitForRelease;
    // Makes a reply already under way count as stale: a query posted under watch 3 is ignored once
    // this has made it 4.
    ++m_watch;
    m_stepTimer->start(DeviceRoot::scaledMs(kFirstCheckMs));
}

// One step of the watch. The user turns the knob at their own pace, so the
// watch has no limit: it ends with the wanted switch state or a button.
void LevelPage::checkTrigger()
{
    if (!m_levelPageCheck)
        return;
    // Without a link no timer is started again, so the watch takes no further step by itself and
    // the receiver of the signal decides what follows.
    if (!m_serialObj) {
        emit sig_serialFailed();
        return;
    }
    // On the link's command lane: the GUI thread never waits on the board.
    const quint64 watch = m_watch;
    m_serialObj->post({QStringLiteral("M116")}, true, this, [this, watch](const QStringList &replies, bool) {
        // A button may have ended the watch (or started another) while the exchange ran.
        if (!m_levelPageCheck || watch != m_watch)
            return;
        // value(0) gives an empty string instead of reading out of range when the list of replies
        // is empty.
        const SerialObject::SwitchReply probe = SerialObject::switchReply(replies.value(0));
        if (probe == SerialObject::SwitchReply::Unknown) {
            qWarning() << "LevelPage::checkTrigger" << "result is error";
            // An unknown reply is neither state, so the switch is asked again after the usual
            // pause instead of ending the watch.
            m_stepTimer->start(DeviceRoot::scaledMs(kCheckMs));
            return;
        }
        // Waiting for release ends on 'F', waiting for trigger on 'T'.
        const bool triggered = probe == SerialObject::SwitchReply::T;
        // The flag names the state to get away from. With true, a T reply compares true with true
        // and polling goes on, while an F reply differs and finishes; with false the two swap.
        if (triggered != m_levelTriggerFlag)
            setFinishedPage();
        else
            m_stepTimer->start(DeviceRoot::scaledMs(kCheckMs));
    });
}

// Starts no timer, so the queries rest while VERIFY waits for the user.
void LevelPage::setFinishedPage()
{
    setFace(m_right ? QStringLiteral(":/img/LevelPage/RightVerify.bmp") : QStringLiteral(":/img/LevelPage/LeftVerify.bmp"));
    m_label_tip->hide();
    m_bnt_accept->show();
    m_boxAddButton->show();
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_BUTTON"));
    CommandRunner::startDetached(QStringLiteral("mplayer"), {QString::fromLatin1(kVerifySound)});
    m_label_head->changeButtonName(QString(), false);
    m_scene->update();
}

void LevelPage::bntAcceptReleased()
{
    // The watch ends before the signal goes out: a directly connected receiver may start the next
    // watch at once, and a reset after the emit would cancel it.
    resetLevelCheck();
    if (m_right)
        emit sig_acceptOver();
    else
        emit sig_accept();
}

void LevelPage::bntHomeReleased()
{
    // Cleared first, so a reply still on its way is dropped in checkTrigger.
    resetLevelCheck();
    emit backToHome();
}
