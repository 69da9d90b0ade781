/*
 * Lays out a page of five filament type buttons and turns a choice into a number sent through
 * sig_chooseType. Four buttons emit their code at once; the custom button adds a confirmation box
 * to the scene instead, and code 4 goes out when that box is accepted. Whether the box is open is
 * not kept in a flag but read from the scene its host item lies in. The constructor's order
 * matters: language and scene first, then the widgets, then the connections that need them.
 */
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/ToolPage/FilamentTypePageParts.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>

namespace {

const QColor kOn(QStringLiteral("#e85c58"));
const QColor kOff(QStringLiteral("#5f696d"));
// Both rectangles are centred on the item's origin, so setPos() places the middle of a button. The
// PLA button at x 212 with a half width of 93 reaches from 119 to 305.
const QRectF kNarrow(-93, -32.4, 186, 64.8);
const QRectF kWide(-103, -32.4, 206, 64.8);

// The other four type buttons use a fixed 20; the CUSTOM caption comes from the text table, and
// five languages get 18 for it.
int customFontSize(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case PORTUGUESE:
        return 18;
    default:
        return 20;
    }
}

// Size handed to setFittedMessage() for the confirmation text, from 15 for GREEK up to 28 for a
// language not listed, such as ENGLISH.
int confirmationFontSize(LanguageManager language)
{
    switch (language) {
    case CHINESE:
        return 22;
    case POLISH: case PORTUGUESE: case TURKISH:
        return 20;
    case GREEK:
        return 15;
    default:
        return 28;
    }
}

}  // namespace

ShowChangeFilamentOverTipHaveNotRfid::ShowChangeFilamentOverTipHaveNotRfid()
{
    m_sceneName = QStringLiteral("ShowChangeFilamentOverTipHaveNotRfid");
    // Must be read before baseInit() and warnInit(), since both pick font sizes by language and
    // the member starts as ENGLISH.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    baseInit();
    connectInit();
    warnInit();
}

ShowChangeFilamentOverTipHaveNotRfid::~ShowChangeFilamentOverTipHaveNotRfid()
{
    // The box's host may lie in the scene: take it out before either goes.
    hideConfirmation();
    delete m_warnTip;
    delete m_scene;
}

void ShowChangeFilamentOverTipHaveNotRfid::baseInit()
{
    // The frame comes first because buttonInit() writes into m_labelMessage, which is null until
    // setBackGround() has run.
    setBackGround();
    buttonInit();
}

void ShowChangeFilamentOverTipHaveNotRfid::setBackGround()
{
    const FilamentTypeFrame frame =
        buildFilamentTypeFrame(m_scene, QStringLiteral(":/img/WarnningPage/iconWarning.png"), QSize(695, 80));
    m_box = frame.box;
    m_btnClose = frame.close;
    m_btnIcon = frame.icon;
    m_labelMessage = frame.message;
    m_bnt_parent = frame.barParent;
    m_bnt_back = frame.barBack;
    m_bnt_home = frame.barHome;
    m_bnt_accept = frame.barAccept;
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/ChooseType.png"), QRect(77, 292, 700, 168));
}

void ShowChangeFilamentOverTipHaveNotRfid::buttonInit()
{
    const SetFontType fonts;
    QFont messageFont(fonts.getArquitectaMedium());
    messageFont.setPointSize(24);
    messageFont.setWeight(QFont::DemiBold);
    m_labelMessage->setFont(messageFont);
    CaptionFit::setInto(m_labelMessage, Capitals::of(g_TextManager[T_DETECTED]), 24);

    // Builds a type button and adds it to the scene, which then owns it, so the destructor needs
    // no delete for it. The position is left to the caller.
    const auto typeButton = [&](const QString &caption, const char *name, const QRectF &rect, int size) {
        auto *b = new ButtonBase(caption);
        b->setObjectName(QLatin1String(name));
        b->setButtonRectF(rect);
        b->setFontColor(Qt::white);
        b->setFontFamily(fonts.getArquitectaMedium());
        b->setFontSize(size);
        b->flashFont();
        paintTextButton(b, kOn);
        m_scene->addItem(b);
        return b;
    };
    m_btnPla = typeButton(Capitals::of(tr("pla")), "m_btnPla", kNarrow, 20);
    m_btnAbs = typeButton(Capitals::of(tr("eco-abs")), "m_btnAbs", kNarrow, 20);
    m_btnNylon = typeButton(Capitals::of(tr("nylon")), "m_btnNylon", kNarrow, 20);
    m_btnCustom = typeButton(Capitals::of(g_TextManager[T_CUSTOM]), "m_btnCustom", kWide,
                             customFontSize(m_languageManager));
    m_btnPetg = typeButton(tr("PETG"), "m_btnPetg", kWide, 20);

    // PLA alone has fixed coordinates; the others are derived from it, so moving it moves the
    // whole group. The second row lies height() plus 10 lower: a height of 64.8 gives 338 + 64.8 +
    // 10 = 412.8.
    m_btnPla->setPos(212, 338);
    m_btnAbs->setPos(m_btnPla->x() + m_btnPla->width() + 30, m_btnPla->y());
    m_btnNylon->setPos(m_btnAbs->x() + m_btnAbs->width() + 30, m_btnAbs->y());
    m_btnCustom->setPos(m_btnAbs->x() + 115, m_btnAbs->y() + m_btnAbs->height() + 10);
    m_btnPetg->setPos(m_btnPla->x() + 95, m_btnPla->y() + m_btnPla->height() + 10);
}

void ShowChangeFilamentOverTipHaveNotRfid::connectInit()
{
    connect(m_btnClose, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickClose);
    connect(m_btnPla, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickPla);
    connect(m_btnAbs, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickAbs);
    connect(m_btnNylon, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickNylon);
    connect(m_btnCustom, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickCustom);
    connect(m_btnPetg, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickPetg);
}

void ShowChangeFilamentOverTipHaveNotRfid::warnInit()
{
    m_warnTip = new WarnSticksTip(Two_Button, Icon_Warning, Cancel);
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->setTwoButtonBackgroundColorRed();
    // Caption and Cancel or Accept value are set by separate calls for each side, so swapping the
    // sides means changing both.
    m_warnTip->setButtonLeft(g_TipTextManager[TIP_CANCEL]);
    m_warnTip->setButtonLeftTip(Cancel);
    m_warnTip->setButtonRight(g_TextManager[BNT_ACCEPT]);
    m_warnTip->setButtonRightTip(Accept);
    m_warnTip->setLabel(g_TipTextManager[TIP_WARNING_LABEL] + QStringLiteral("!"));
    m_warnTip->setFittedMessage(g_TextManager[T_CLICKCUSTOMMSG], confirmationFontSize(m_languageManager));
    m_warnTip->bButtonLeft()->setObjectName(QStringLiteral("m_tipCancel"));
    m_warnTip->bButtonRight()->setObjectName(QStringLiteral("m_tipAccept"));
    m_warnTip->closeDialog()->setObjectName(QStringLiteral("m_tipClose"));
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickTipAccept);
    connect(m_warnTip, &WarnSticksTip::sig_cancel, this, &ShowChangeFilamentOverTipHaveNotRfid::slot_clickTipCancel);
}

bool ShowChangeFilamentOverTipHaveNotRfid::isConfirmationShown() const
{
    // Compares with this page's scene instead of testing for non-null, so a host lying in another
    // scene does not count as shown.
    return m_warnTip->tipHost()->scene() == m_scene;
}

// removeItem() gives ownership of the host back to the caller, so the same box can be added again
// at the next CUSTOM press. When the host is in no scene this does nothing, so it may be called
// whether or not the box is open.
void ShowChangeFilamentOverTipHaveNotRfid::hideConfirmation()
{
    if (m_warnTip && m_warnTip->tipHost()->scene())
        m_warnTip->tipHost()->scene()->removeItem(m_warnTip->tipHost());
}

void ShowChangeFilamentOverTipHaveNotRfid::isEnableButton(bool flag)
{
    m_btnClose->setEnabled(flag);
    // State and colour change together, so a button that ignores presses also looks grey.
    for (ButtonBase *b : {m_btnPla, m_btnAbs, m_btnNylon, m_btnCustom, m_btnPetg}) {
        b->setEnabled(flag);
        paintTextButton(b, flag ? kOn : kOff);
    }
    m_scene->update();
}

void ShowChangeFilamentOverTipHaveNotRfid::slot_clickClose() { emit sig_clickClose(); }
// The code is fixed in each slot, not stored in the button. 4 is absent from this group because it
// has to pass the confirmation first.
void ShowChangeFilamentOverTipHaveNotRfid::slot_clickPla() { emit sig_chooseType(1); }
void ShowChangeFilamentOverTipHaveNotRfid::slot_clickAbs() { emit sig_chooseType(2); }
void ShowChangeFilamentOverTipHaveNotRfid::slot_clickNylon() { emit sig_chooseType(3); }
void ShowChangeFilamentOverTipHaveNotRfid::slot_clickPetg() { emit sig_chooseType(5); }

void ShowChangeFilamentOverTipHaveNotRfid::slot_clickCustom()
{
    // Nothing is emitted yet. The check keeps a second press from adding a host that is already in
    // the scene.
    if (!isConfirmationShown())
        m_scene->addItem(m_warnTip->tipHost());
}

void ShowChangeFilamentOverTipHaveNotRfid::slot_clickTipAccept()
{
    // Only a shown box can be accepted: one CUSTOM, one code 4.
    if (!isConfirmationShown())
        return;
    // Hidden before the signal goes out: a directly connected receiver runs inside the emit and
    // finds the box gone, and a repeated accept stops at the check above.
    hideConfirmation();
    emit sig_chooseType(4);
}

void ShowChangeFilamentOverTipHaveNotRfid::slot_clickTipCancel()
{
    // The owner hears nothing of a cancel, and the type buttons stay as they were for another
    // choice.
    hideConfirmation();
}
