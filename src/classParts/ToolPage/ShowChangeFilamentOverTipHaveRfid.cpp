/*
 * Shows the name of a filament type and offers to accept it or to view its settings. The name
 * comes in through setFilamentType() and stays in the label, which is also where shownType() reads
 * it back. Every press goes out as a signal without data, and the page neither closes itself nor
 * keeps a record of what was pressed. Construction builds the shared frame first, then the label
 * and buttons, then the connections between buttons and signals.
 */
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classParts/ToolPage/FilamentTypePageParts.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>

namespace {

const QColor kOn(QStringLiteral("#11a19c"));
const QColor kOff(QStringLiteral("#5f696d"));
// Centred on the origin, so setPos() gives a button's middle. At y 405 a button spans 363.4 to
// 446.6, inside the panel that runs from 350 to 460.
const QRectF kButtonRect(-108.5, -41.6, 217, 83.2);
// Shared by the label's font, its first caption and each later type, so that a name is always
// fitted starting from the same size.
constexpr int kTypePointSize = 45;

// "VIEW/EDIT SETTINGS" on one button: the size at which each language's
// caption still fits it.
int viewButtonFontSize(LanguageManager language)
{
    // A language without a case, ENGLISH for one, gets 24. A longer translation therefore needs a
    // case of its own here.
    switch (language) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case DANISH: case NORWEGIAN:
    case SWEDISH: case FINNISH: case HUNGARIAN:
        return 20;
    case GERMAN:
        return 14;
    case ITALIAN: case DUTCH: case POLISH:
        return 16;
    case CHINESE:
        return 18;
    case RUSSIAN:
        return 10;
    case GREEK:
        return 12;
    default:
        return 24;
    }
}

}  // namespace

ShowChangeFilamentOverTipHaveRfid::ShowChangeFilamentOverTipHaveRfid()
{
    m_sceneName = QStringLiteral("ShowChangeFilamentOverTipHaveRfid");
    // Read before baseInit(), because buttonInit() uses it to size the settings caption.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    baseInit();
    connectInit();
}

ShowChangeFilamentOverTipHaveRfid::~ShowChangeFilamentOverTipHaveRfid()
{
    delete m_scene;  // with it the bottom bar's parent and every button
}

void ShowChangeFilamentOverTipHaveRfid::baseInit()
{
    // Has to run before buttonInit(), which sets the text of m_labelMessage and places the type
    // label relative to it; both come from the frame built here.
    setBackGround();
    buttonInit();
}

void ShowChangeFilamentOverTipHaveRfid::setBackGround()
{
    const FilamentTypeFrame frame =
        buildFilamentTypeFrame(m_scene, QStringLiteral(":/img/WarnningPage/iconOk.png"), QSize(690, 40));
    m_box = frame.box;
    m_btnClose = frame.close;
    m_btnIcon = frame.icon;
    m_labelMessage = frame.message;
    m_bnt_parent = frame.barParent;
    m_bnt_back = frame.barBack;
    m_bnt_home = frame.barHome;
    m_bnt_accept = frame.barAccept;
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110));
}

void ShowChangeFilamentOverTipHaveRfid::buttonInit()
{
    const SetFontType fonts;
    QFont messageFont(fonts.getArquitectaMedium());
    messageFont.setPointSize(22);
    messageFont.setWeight(QFont::DemiBold);
    m_labelMessage->setFont(messageFont);
    CaptionFit::setInto(m_labelMessage, Capitals::of(g_TextManager[T_FILAMENTDETECTED]), 22);

    // Created without a parent: addWidget() below wraps the label in a proxy item owned by the
    // scene, so deleting the scene deletes the label too.
    m_labelType = new QLabel();
    m_labelType->setObjectName(QStringLiteral("m_labelType"));
    m_labelType->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_labelType->setAlignment(Qt::AlignCenter);
    QFont typeFont(fonts.getArquitectaLight());
    typeFont.setPointSize(kTypePointSize);
    typeFont.setWeight(QFont::DemiBold);
    m_labelType->setFont(typeFont);
    m_labelType->setFixedSize(690, 60);
    m_labelType->move(m_labelMessage->x(), m_labelMessage->y() + 60);
    // PLA stands here until the owner calls setFilamentType(), so the owner should set the type
    // before showing the page.
    CaptionFit::setInto(m_labelType, Capitals::of(tr("pla")), kTypePointSize);
    m_scene->addWidget(m_labelType);

    m_btnAccept = new ButtonBase(Capitals::of(g_TipTextManager[TIP_ACCEPT]));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setButtonRectF(kButtonRect);
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->setFontFamily(fonts.getArquitectaMedium());
    m_btnAccept->setFontSize(24);
    m_btnAccept->flashFont();
    paintTextButton(m_btnAccept, kOn);
    m_btnAccept->setPos(305, 405);
    m_scene->addItem(m_btnAccept);

    // A ZButtonBase, not a ButtonBase like the accept button, so paintTextButton() is not used for
    // it. Its two colours are set one by one, here and in isEnableButton().
    m_btnSetting = new ZButtonBase(Capitals::of(g_TextManager[T_FILAMENTVIEW]), true);
    m_btnSetting->setObjectName(QStringLiteral("m_btnSetting"));
    m_btnSetting->setFieldRectF(kButtonRect);
    m_btnSetting->setFiledBackGroundColor(kOn);
    m_btnSetting->setFiledFlameColor(kOn);
    m_btnSetting->setFontColor(Qt::white);
    m_btnSetting->setFontFamily(fonts.getArquitectaMedium());
    m_btnSetting->setFontWeight(QFont::DemiBold);
    m_btnSetting->setFontSize(viewButtonFontSize(m_languageManager));
    // A caption still too wide at its language's size is set smaller, not cut.
    m_btnSetting->setPos(m_btnAccept->x() + m_btnAccept->width() + 30, m_btnAccept->y());
    m_scene->addItem(m_btnSetting);
}

void ShowChangeFilamentOverTipHaveRfid::connectInit()
{
    // The close button and the bar's back button share one slot, so the owner receives the same
    // sig_back for both and cannot tell them apart.
    connect(m_btnAccept, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveRfid::sendSigAccept);
    connect(m_btnClose, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveRfid::sendSigBack);
    connect(m_bnt_back, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveRfid::sendSigBack);
    connect(m_bnt_home, &ButtonBase::released, this, &ShowChangeFilamentOverTipHaveRfid::sendSigHome);
    connect(m_btnSetting, &ZButtonBase::released, this, &ShowChangeFilamentOverTipHaveRfid::sendSigView);
}

void ShowChangeFilamentOverTipHaveRfid::setFilamentType(QString str)
{
    // Passes the full point size again, not the size the previous name ended up with, so a short
    // name after a long one is not tied to the smaller fit.
    CaptionFit::setInto(m_labelType, Capitals::of(str), kTypePointSize);
}

QString ShowChangeFilamentOverTipHaveRfid::shownType() const
{
    // Returns the caption as displayed, after capitalising and fitting, and not the string given
    // to setFilamentType(). Compare it with capitals.
    return m_labelType->text();
}

void ShowChangeFilamentOverTipHaveRfid::isEnableButton(bool flag)
{
    m_btnAccept->setEnabled(flag);
    m_btnClose->setEnabled(flag);
    m_btnSetting->setEnabled(flag);
    // One colour for both buttons: teal when enabled, grey when not. The settings button needs it
    // as both of its colours, or one would keep the old state's look.
    const QColor colour = flag ? kOn : kOff;
    paintTextButton(m_btnAccept, colour);
    m_btnSetting->setFiledBackGroundColor(colour);
    m_btnSetting->setFiledFlameColor(colour);
    m_btnSetting->update();
    m_scene->update();
}

// These slots only pass the press on; what follows, such as changing the page, is up to whoever is
// connected.
void ShowChangeFilamentOverTipHaveRfid::sendSigAccept() { emit sig_accept(); }
void ShowChangeFilamentOverTipHaveRfid::sendSigBack() { emit sig_back(); }
void ShowChangeFilamentOverTipHaveRfid::sendSigHome() { emit sig_home(); }
void ShowChangeFilamentOverTipHaveRfid::sendSigView() { emit sig_view(); }
