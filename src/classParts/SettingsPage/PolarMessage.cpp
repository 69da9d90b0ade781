/*
 * Runs two entry steps on one keyboard, with m_index telling which step the keyboard is serving.
 * The keyboard's sig_inputEnd brings the text to slot_getPolarMessage, which stores the e-mail and
 * goes on to the PIN, or checks and stores the PIN and emits sig_inputPolarDone. The back key
 * leaves from the e-mail step and returns to it from the PIN step. The PIN warning is a single box
 * whose host is in the keyboard's scene just while it is shown.
 */
#include "classParts/SettingsPage/PolarMessage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QDebug>
#include <QGraphicsScene>

namespace {

constexpr int kEmailLength = 64;
constexpr int kPinLength = 16;
// A PIN shorter than this is refused before it is stored.
constexpr int kPinMinLength = 4;

}  // namespace

PolarMessage::PolarMessage()
{
    m_sceneName = QStringLiteral("PolarMessage");
    // The host is not added to a scene here: having a scene is what isPinWarningShown and
    // slot_acceptWarnPin take as "shown".
    m_warnPin = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    m_warnPin->backGround()->yValueAdjust(-0.6);
    m_warnPin->setButton(g_TextManager[BNT_ACCEPT]);
    m_warnPin->setButtonTip(Accept);
    m_warnPin->backGround()->setText(g_TextManager[T_PINERROR], true);
    m_warnPin->aButton()->setObjectName(QStringLiteral("m_warnPinAccept"));
    m_warnPin->closeDialog()->setObjectName(QStringLiteral("m_warnPinClose"));

    connect(this, &CKeyBoard::sig_inputEnd, this, &PolarMessage::slot_getPolarMessage);
    connect(this, &CKeyBoard::sig_keyBoardBack, this, &PolarMessage::slot_clickCloseButton);
    connect(m_warnPin, &WarnSticksTip::sig_accept, this, &PolarMessage::slot_acceptWarnPin);
}

PolarMessage::~PolarMessage()
{
    // Its host may sit in the keyboard's scene: taken out before both go.
    if (m_warnPin->tipHost()->scene())
        m_warnPin->tipHost()->scene()->removeItem(m_warnPin->tipHost());
    delete m_warnPin;
}

void PolarMessage::gotoPolarMessage()
{
    // Takes away a warning left from an earlier visit before starting again at the e-mail.
    slot_acceptWarnPin();
    toEmail();
}

void PolarMessage::toEmail()
{
    m_index = 0;
    // Both steps share the keyboard, so the mask and length limit left by toPin have to be set
    // back here.
    needInputAllKey();
    setButtonNextAllKey();
    setIsIpAddress(false);
    setIsInputPass(false);
    setNumberMasked(false);
    setEditLengthRange(0, kEmailLength);
    // A stored address over the limit is cut to fit: of 70 characters the first 64 are put in the
    // field.
    setInputStr(PickSettingsConf().getPolarEmail().left(kEmailLength), false);
    setLabelText(g_TextManager[T_USERNAME]);
}

void PolarMessage::toPin()
{
    m_index = 1;
    needInputPort();
    setInputPortDoneText();
    setIsIpAddress(false);
    setIsInputPass(false);
    setNumberMasked(true);
    setEditLengthRange(0, kPinLength);
    setInputStr(PickSettingsConf().getPolarPin(), false);
    setLabelText(g_TextManager[T_PIN] + QLatin1Char(':'));
}

bool PolarMessage::isPinWarningShown() const
{
    return m_warnPin->tipHost()->scene() != nullptr;
}

void PolarMessage::slot_getPolarMessage(QString text)
{
    if (m_index == 0) {
        qDebug() << "PolarMessage" << __func__ << " input polar Message : " << text;
        PickSettingsConf().setPolarEmail(text);
        toPin();
        return;
    }
    // "123" has 3 characters and is refused with the step and the stored PIN unchanged; "1234"
    // passes.
    if (text.size() < kPinMinLength) {
        // A second refusal with the box still up must not add the same item to the scene again.
        if (!m_warnPin->tipHost()->scene())
            scene()->addItem(m_warnPin->tipHost());
        return;
    }
    PickSettingsConf().setPolarPin(text);
    // Gives the keyboard the e-mail step's limit again before listeners hear that the entry is
    // done.
    setEditLengthRange(0, kEmailLength);
    emit sig_inputPolarDone();
}

void PolarMessage::slot_clickCloseButton()
{
    if (m_index == 0) {
        emit sig_backFromPolarMess();
        return;
    }
    slot_acceptWarnPin();
    toEmail();
}

void PolarMessage::slot_acceptWarnPin()
{
    if (m_warnPin->tipHost()->scene())
        m_warnPin->tipHost()->scene()->removeItem(m_warnPin->tipHost());
}
