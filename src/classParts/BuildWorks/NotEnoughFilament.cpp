/*
 * Builds a warning dialog with three choices and a close key on a scene of its own, and turns each
 * press into a signal of the page. The slots do nothing but forward, so the page keeps no record
 * of the choice and does not take the dialog down itself.
 */
#include "classParts/BuildWorks/NotEnoughFilament.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>

namespace {

const QColor kRed("#e85c58");

}  // namespace

NotEnoughFilament::NotEnoughFilament()
{
    m_sceneName = QStringLiteral("NotEnoughFilament");
    const LanguageManager language = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));

    // The dialog starts out with two buttons; the third has to be added before threeButton() is
    // fetched and given its caption below.
    m_notFilament = new WarnSticksTip(Two_Button, Icon_Warning, No);
    m_notFilament->addThreeButton();
    ZButtonBase *message = m_notFilament->backGround();
    message->yValueAdjust(-0.6);

    m_notFilament->setButtonLeft(g_TextManager[T_CHANGEFILAMENT]);
    m_notFilament->setButtonRight(g_TextManager[T_RESUME]);
    ZButtonBase *adjust = m_notFilament->threeButton();
    adjust->setText(g_TextManager[T_ADJSETTING], true);
    message->setFontFamily(SetFontType().getArquitectaMedium());
    message->setFontSize(24);
    message->setFontWeight(QFont::DemiBold);
    message->setText(g_TextManager[T_NOENOUGH], true);
    m_notFilament->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);

    ZButtonBase *change = m_notFilament->bButtonLeft();
    ZButtonBase *resume = m_notFilament->bButtonRight();
    // All three choices get the same red for face and frame, so none of them stands out as the
    // suggested one.
    for (ZButtonBase *b : {change, resume, adjust}) {
        b->setFiledBackGroundColor(kRed);
        b->setFiledFlameColor(kRed);
    }
    // Dutch spells the third caption out longest: only there it is made smaller.
    if (language == DUTCH)
        adjust->setFontSize(17);
    // "PRINTINSTELLINGEN" is one word: even at that size it may need less.
    adjust->setText(g_TextManager[T_ADJSETTING], true);

    change->setObjectName(QStringLiteral("m_bnt_changeFilament"));
    resume->setObjectName(QStringLiteral("m_bnt_resume"));
    adjust->setObjectName(QStringLiteral("m_bnt_adjustSettings"));
    m_notFilament->closeDialog()->setObjectName(QStringLiteral("m_bnt_close"));
    // The three choices are ZButtonBase objects while the close key is connected as a ButtonBase,
    // hence the different signal in the last connection.
    connect(change, &ZButtonBase::released, this, &NotEnoughFilament::slot_notEnoughFilamentChange);
    connect(resume, &ZButtonBase::released, this, &NotEnoughFilament::slot_notEnoughFilamentResume);
    connect(adjust, &ZButtonBase::released, this, &NotEnoughFilament::slot_notEnoughFilamentAdjust);
    connect(m_notFilament->closeDialog(), &ButtonBase::released, this, &NotEnoughFilament::slot_notEnoughFilamentClose);

    m_scene->addItem(m_notFilament->tipHost());
}

NotEnoughFilament::~NotEnoughFilament()
{
    // A scene deletes the items still in it. The dialog therefore goes first, while its host item,
    // added to the scene in the constructor, still exists.
    delete m_notFilament;
    delete m_scene;
}

// These slots are public, so a choice can also be made by calling one, with the same effect as a
// press.
void NotEnoughFilament::slot_notEnoughFilamentChange() { emit sig_notEnoughFilamentChange(); }
void NotEnoughFilament::slot_notEnoughFilamentResume() { emit sig_notEnoughFilamentResume(); }
void NotEnoughFilament::slot_notEnoughFilamentAdjust() { emit sig_notEnoughFilamentAdjust(); }
void NotEnoughFilament::slot_notEnoughFilamentClose() { emit sig_notEnoughFilamentClose(); }
