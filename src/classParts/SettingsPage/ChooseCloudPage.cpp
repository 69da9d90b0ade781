/*
 * Offers the print clouds and walks the user through the dialogs behind each button. A press
 * records the chosen cloud in m_clickPrinterOs and m_clickPolar, disables the page's buttons and,
 * as a rule, opens a dialog. The yes and no slots are shared by the dialogs of both clouds and
 * read those flags to decide what to do. The page talks to no server: it emits signals for a
 * token, an edit, an accept or a disable, and hears back through slot_tokenRetrieved and
 * connectPolar. Whatever closes the last open dialog must enable the buttons again.
 */
#include "classParts/SettingsPage/ChooseCloudPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>

namespace {

const QColor kTeal(QStringLiteral("#11a19c"));
const QColor kGrey(QStringLiteral("#a0a0a0"));
// The page's picture buttons are built with this factor, and addCaption divides by it again to
// find the picture's lower edge, so both must use the same value.
constexpr float kHeightFactor = 1.52f;

enum CaptionKind { TolvanCaption, PrinterOsCaption, PolarCaption };

// Polar Cloud serves only these countries; elsewhere the page offers the
// region's print cloud alone, centred.
bool polarCountry(CountryManager c)
{
    switch (c) {
    case UNITED_STATES: case CANADA: case MEXICO: case AUSTRALIA: case NEW_ZEALAND:
        return true;
    default:
        return false;
    }
}

// Colour and enabled state change together, so a button greyed here is also disabled.
void setLook(ZButtonBase *button, bool on)
{
    const QColor c = on ? kTeal : kGrey;
    button->setFiledBackGroundColor(c);
    button->setFiledFlameColor(c);
    button->setEnabled(on);
    button->update();
}

}  // namespace

ChooseCloudPage::ChooseCloudPage()
{
    m_sceneName = QStringLiteral("ChooseCloudPage");
    PickSettingsConf settings;
    m_languageManager = settings.languageFirmware();
    const bool westUs = settings.getRegion() == WESTUS;

    m_scene = new QGraphicsScene(sceneRect);

    // Both branches fill the same member, so the slots treat the regional cloud alike whichever
    // picture and caption it wears.
    if (westUs) {
        m_bnt_printerOS = new ButtonBase(QPixmap(QStringLiteral(":/img/SettingPage/printerOs-old.png")), false,
                                         kHeightFactor);
        addCaption(m_bnt_printerOS, g_TextManager[T_PRINTEROS], TolvanCaption);
    } else {
        m_bnt_printerOS = new ButtonBase(QPixmap(QStringLiteral(":/img/SettingPage/printerOs.png")), false,
                                         kHeightFactor);
        m_bnt_printerOS->rectSetText();
        addCaption(m_bnt_printerOS, QStringLiteral("3DPrinterOS"), PrinterOsCaption);
    }
    m_bnt_printerOS->setObjectName(QStringLiteral("m_bnt_printerOS"));
    m_bnt_polar3D = new ButtonBase(QPixmap(QStringLiteral(":/img/SettingPage/polar3D.png")), false, kHeightFactor);
    m_bnt_polar3D->setObjectName(QStringLiteral("m_bnt_polar3D"));
    addCaption(m_bnt_polar3D, g_TextManager[T_POLAR3D], PolarCaption);
    m_scene->addItem(m_bnt_printerOS);
    m_scene->addItem(m_bnt_polar3D);

    // Country and region change only with a restart, so the layout is fixed
    // here. Without the cloud switch on the page is never offered.
    if (settings.getUseAllCloud() == QLatin1String("on")) {
        if (polarCountry(settings.countryFirmware())) {
            m_bnt_printerOS->setPos(270, 240);
            // The gap of 70 px is what addCaption's width limit counts on. A first button 200 wide
            // puts the second at 540.
            m_bnt_polar3D->setPos(270 + m_bnt_printerOS->width() + 70, 240);
            m_bnt_polar3D->show();
        } else {
            m_bnt_printerOS->setPos(430, 240);
            m_bnt_polar3D->hide();
        }
    }

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntHome.bmp")), false, kHeightFactor);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_scene->addItem(m_bnt_back);
    m_bnt_back->setPos(60, sceneRect.height() - m_bnt_back->height() + 20);

    // Has to come after the scene and the language are set, since the dialogs' hosts go into the
    // scene and some font sizes depend on the language.
    buildDialogs();

    connect(m_bnt_back, &ButtonBase::released, this, &ChooseCloudPage::sig_chooseCloudPageBack);
    connect(m_bnt_printerOS, &ButtonBase::released, this, &ChooseCloudPage::slot_clickPrinterOs);
    connect(m_bnt_polar3D, &ButtonBase::released, this, &ChooseCloudPage::slot_clickPolar);
}

ChooseCloudPage::~ChooseCloudPage()
{
    // The dialogs' parts hang on hosts in the scene: the boxes go first.
    delete m_askNewTokenConfirm;
    delete m_askNewTokenWait;
    delete m_showPolar3DTip;
    delete m_disAcceptPolarWarn;
    delete m_scene;
}

void ChooseCloudPage::addCaption(ButtonBase *button, const QString &caption, int kind)
{
    const SetFontType fonts;
    // Family, weight and size go in first because bntFont is measured right after; a later change
    // would no longer match the computed position.
    button->setFontFamily(fonts.getArquitectaLight());
    button->setFontWeight(QFont::Weight(63));
    button->setFontSize(20);
    // The two buttons stand 70 px apart: a caption wider than its picture
    // and most of that gap is set smaller rather than run into the other.
    const qreal room = button->width() + 60;
    // Beside a picture 200 wide the caption may take 260 px. The size drops one at a time from 20
    // and stops at 10 even if the text is still too wide. The metrics are built anew on each pass
    // because the font has just changed.
    for (int size = 20; size > 10 && QFontMetricsF(button->bntFont()).horizontalAdvance(Capitals::of(caption)) > room;)
        button->setFontSize(--size);
    const QFontMetricsF fm(button->bntFont());
    const qreal w = fm.horizontalAdvance(Capitals::of(caption));
    const qreal h = fm.height();
    const qreal H = button->height();
    qreal x = 0;
    // With H 152, text height 30 and ascent 24, y is -20 + 76 - 20 = 36. The picture ends at 152 /
    // 1.52 / 2 = 50, and the caption's top at 36 - 24 = 12 lies above 54, so the last check moves
    // y to 54 + 24 = 78. A text 120 wide then gets x = -60 + 15 = -45.
    qreal y = -h / 1.5 + H / 2 - 20;
    // These offsets count only when the caption clears the picture; otherwise the last check
    // replaces both x and y.
    switch (m_languageManager) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU:
        x = -w / 2 - (kind == PrinterOsCaption ? 5 : 15);
        break;
    case HUNGARIAN:
        x = -w / 2 - 15;
        break;
    case CHINESE:
        x = -w / 2 + 8;
        break;
    case RUSSIAN: case GREEK:
        x = kind == TolvanCaption ? -w / 2 : -w / 2 + 5;
        y = -h / 1.5 + H / 2 - 15;
        break;
    default:
        x = -w / 2 - (kind == TolvanCaption ? 15 : kind == PrinterOsCaption ? 5 : 8);
        break;
    }
    // In a font wider than the brand face the caption's top reaches into the
    // picture: then it goes just below it, centred (a picture button draws its
    // text lines 15 px left of their position).
    const qreal pictureBottom = H / kHeightFactor / 2;
    if (y - fm.ascent() < pictureBottom + 4) {
        y = pictureBottom + 4 + fm.ascent();
        x = -w / 2 + 15;
    }
    button->addTextTip(caption, QSizeF(int(x), int(y)), true);
}

WarnSticksTip *ChooseCloudPage::makeDialog(TipStyle style, TipIconStyle icon, ButtonTips close,
                                           const QString &name)
{
    // The host joins the scene hidden, so a dialog exists from the start and is later only shown
    // and hidden. The returned object itself is not handed to the scene; the destructor deletes
    // it.
    auto *t = new WarnSticksTip(style, icon, close);
    t->backGround()->yValueAdjust(-0.6);
    m_scene->addItem(t->tipHost());
    t->tipHost()->hide();
    t->closeDialog()->setObjectName(name + QStringLiteral("Close"));
    return t;
}

void ChooseCloudPage::buildDialogs()
{
    m_askNewTokenConfirm = makeDialog(Two_Button, Icon_Tip, No, QStringLiteral("m_askNewTokenConfirm"));
    askTokenAgain();
    m_askNewTokenConfirm->bButtonLeft()->setObjectName(QStringLiteral("m_askNewTokenConfirmYes"));
    m_askNewTokenConfirm->bButtonRight()->setObjectName(QStringLiteral("m_askNewTokenConfirmNo"));

    m_askNewTokenWait = makeDialog(One_Button, Icon_Tip, Cancel, QStringLiteral("m_askNewTokenWait"));
    m_askNewTokenWait->setButton(g_TipTextManager[TIP_CANCEL]);
    m_askNewTokenWait->setButtonTip(Cancel);
    m_askNewTokenWait->backGround()->setText(g_TipTextManager[TIP_GETTING_NEW_TOKEN], true);
    m_askNewTokenWait->aButton()->setObjectName(QStringLiteral("m_askNewTokenWaitCancel"));

    m_showPolar3DTip = makeDialog(Two_Button, Icon_Tip, No, QStringLiteral("m_showPolar3DTip"));
    m_showPolar3DTip->addThreeButton();
    m_showPolar3DTip->setButtonLeft(g_TextManager[T_DISABLE]);
    m_showPolar3DTip->setButtonRight(g_TextManager[T_EDIT]);
    ZButtonBase *accept = m_showPolar3DTip->threeButton();
    accept->setText(g_TextManager[BNT_ACCEPT], true);
    accept->setFiledBackGroundColor(kTeal);
    accept->setFiledFlameColor(kTeal);
    m_showPolar3DTip->setTwoButtonBackgroundColorBlue();
    m_showPolar3DTip->backGround()->setFontSize(26);
    if (m_languageManager == RUSSIAN || m_languageManager == GREEK) {
        for (ZButtonBase *b : {m_showPolar3DTip->bButtonLeft(), m_showPolar3DTip->bButtonRight(), accept})
            b->setFontSize(17);
    } else if (m_languageManager == TURKISH) {
        m_showPolar3DTip->bButtonLeft()->setFontSize(17);
    }
    m_showPolar3DTip->bButtonLeft()->setObjectName(QStringLiteral("m_showPolar3DTipDisable"));
    m_showPolar3DTip->bButtonRight()->setObjectName(QStringLiteral("m_showPolar3DTipEdit"));
    accept->setObjectName(QStringLiteral("m_showPolar3DTipAccept"));
    // Not yet on line: accept is what can be pressed, disable is not.
    connectPolar(false);

    m_disAcceptPolarWarn = makeDialog(Two_Button, Icon_Warning, No, QStringLiteral("m_disAcceptPolarWarn"));
    m_disAcceptPolarWarn->setButtonLeft(g_TextManager[BNT_YES]);
    m_disAcceptPolarWarn->setButtonLeftTip(Yes);
    m_disAcceptPolarWarn->setButtonRight(g_TextManager[BNT_NO]);
    m_disAcceptPolarWarn->setButtonRightTip(No);
    m_disAcceptPolarWarn->setTwoButtonBackgroundColorRed();
    m_disAcceptPolarWarn->backGround()->setFontSize(32);
    m_disAcceptPolarWarn->backGround()->setText(g_TextManager[T_SURE], true);
    m_disAcceptPolarWarn->bButtonLeft()->setObjectName(QStringLiteral("m_disAcceptPolarWarnYes"));
    m_disAcceptPolarWarn->bButtonRight()->setObjectName(QStringLiteral("m_disAcceptPolarWarnNo"));

    connect(m_askNewTokenConfirm, &WarnSticksTip::sig_yes, this, &ChooseCloudPage::slot_printeros_confirm_yes);
    connect(m_askNewTokenConfirm, &WarnSticksTip::sig_no, this, &ChooseCloudPage::slot_printeros_confirm_no);
    connect(m_askNewTokenWait, &WarnSticksTip::sig_cancel, this, &ChooseCloudPage::slot_cancelNewToken);
    // This dialog's buttons mean disable, edit and accept rather than yes and no, so they are
    // wired directly. Edit shares the no slot and accept the yes slot, which tell the clouds apart
    // by the click flags.
    connect(m_showPolar3DTip->bButtonLeft(), &ZButtonBase::released, this, &ChooseCloudPage::slot_printeros_disable);
    connect(m_showPolar3DTip->bButtonRight(), &ZButtonBase::released, this,
            &ChooseCloudPage::slot_printeros_confirm_no);
    connect(accept, &ZButtonBase::released, this, &ChooseCloudPage::slot_printeros_confirm_yes);
    connect(m_showPolar3DTip->closeDialog(), &ButtonBase::released, this, &ChooseCloudPage::slot_closeDig);
    connect(m_disAcceptPolarWarn, &WarnSticksTip::sig_yes, this, &ChooseCloudPage::slot_disAccept_yes);
    connect(m_disAcceptPolarWarn, &WarnSticksTip::sig_no, this, &ChooseCloudPage::slot_disAccept_no);
}

// Called once while building and again before each showing, so the question opens with the same
// texts and colours whatever was set on the dialog in between.
void ChooseCloudPage::askTokenAgain()
{
    WarnSticksTip *t = m_askNewTokenConfirm;
    t->setButtonLeft(g_TextManager[BNT_YES]);
    t->setButtonLeftTip(Yes);
    t->setButtonRight(g_TextManager[BNT_NO]);
    t->setButtonRightTip(No);
    t->setTwoButtonBackgroundColorBlue();
    t->backGround()->setFontSize(32);
    t->backGround()->setText(g_TipTextManager[TIP_GETNEWTOKEN_BACKG], true);
}

void ChooseCloudPage::clickAccept()
{
    m_clickPolar = true;
    // Straight to the slot the button is wired to: the button's own gate is
    // for touches, and the controller asks for the accept path whatever the
    // dialog's look.
    emit m_showPolar3DTip->threeButton()->released();
}

// One of disable and accept can be pressed at a time: online enables disable and greys accept,
// offline does the reverse. Edit is left alone.
void ChooseCloudPage::connectPolar(bool online)
{
    m_polarOnline = online;
    setLook(m_showPolar3DTip->bButtonLeft(), online);
    setLook(m_showPolar3DTip->threeButton(), !online);
}

// Blocks the page behind an open dialog. Every path that ends the dialogs must pass true, or the
// cloud buttons and the way back stay dead.
void ChooseCloudPage::isEnableButton(bool on)
{
    m_bnt_printerOS->setEnabled(on);
    m_bnt_polar3D->setEnabled(on);
    m_bnt_back->setEnabled(on);
}

// Asks the host itself, as the three checks below do, so the answer follows each show and hide
// without a flag to maintain.
bool ChooseCloudPage::isPolarDialogShown() const
{
    return m_showPolar3DTip->tipHost()->isVisible();
}

bool ChooseCloudPage::isTokenWaitingShown() const
{
    return m_askNewTokenWait->tipHost()->isVisible();
}

bool ChooseCloudPage::isTokenQuestionShown() const
{
    return m_askNewTokenConfirm->tipHost()->isVisible();
}

bool ChooseCloudPage::isDisableQuestionShown() const
{
    return m_disAcceptPolarWarn->tipHost()->isVisible();
}

bool ChooseCloudPage::areButtonsEnabled() const
{
    // The qualified call asks the graphics item itself, past any isEnabled that ButtonBase may
    // declare. The Polar button can be left out because isEnableButton sets all three alike.
    return m_bnt_printerOS->QGraphicsItem::isEnabled() && m_bnt_back->QGraphicsItem::isEnabled();
}

QString ChooseCloudPage::polarDialogText() const
{
    return m_showPolar3DTip->backGround()->text();
}

void ChooseCloudPage::slot_clickPrinterOs()
{
    // Both flags are written on each cloud click, so the choice of an earlier click cannot steer
    // the shared yes and no slots.
    m_clickPrinterOs = true;
    m_clickPolar = false;
    isEnableButton(false);
    askTokenAgain();
    m_askNewTokenConfirm->closeDialog()->hide();
    m_askNewTokenConfirm->tipHost()->show();
}

void ChooseCloudPage::slot_clickPolar()
{
    m_clickPrinterOs = false;
    m_clickPolar = true;
    isEnableButton(false);
    PickSettingsConf settings;
    const QString email = settings.getPolarEmail();
    const QString pin = settings.getPolarPin();
    if (email.isEmpty() || pin.isEmpty()) {
        // Without both values there is no account to show, so this goes on as if edit had been
        // pressed: the buttons come back on and sig_newTokenForPolar is emitted, because
        // m_clickPolar was set above.
        slot_printeros_confirm_no();
        return;
    }
    // The PIN is shown only as its length: someone beside the printer must
    // not read it off the panel.
    const QString text = g_TextManager[T_USERNAME] + email + QStringLiteral(" ; ") + g_TextManager[T_PINONLY]
        + QString(pin.size(), QLatin1Char('*'));
    m_showPolar3DTip->backGround()->setText(text, false);
    m_showPolar3DTip->tipHost()->show();
}

void ChooseCloudPage::slot_printeros_confirm_yes()
{
    qDebug() << "ChooseCloudPage" << __func__ << "click accept";
    m_clickAccept = true;
    if (m_clickPrinterOs) {
        // The page stays blocked while the wait dialog is up; slot_cancelNewToken or
        // slot_tokenRetrieved unblocks it.
        isEnableButton(false);
        m_askNewTokenConfirm->tipHost()->hide();
        m_askNewTokenWait->tipHost()->show();
        emit sig_newTokenForPrinterOs();
    } else if (m_clickPolar) {
        isEnableButton(true);
        m_showPolar3DTip->tipHost()->hide();
        emit sig_acceptPolar();
    }
}

void ChooseCloudPage::slot_printeros_confirm_no()
{
    qDebug() << "ChooseCloudPage" << __func__ << "click edit";
    isEnableButton(true);
    m_askNewTokenConfirm->tipHost()->hide();
    m_showPolar3DTip->tipHost()->hide();
    // A no to the token question just closes it; only the Polar path, from edit or from missing
    // account data, goes on to the signal.
    if (m_clickPolar)
        emit sig_newTokenForPolar();
}

void ChooseCloudPage::slot_printeros_disable()
{
    qDebug() << "ChooseCloudPage" << __func__ << "click disable";
    // The Polar dialog stays open meanwhile, so a no returns to it and only a yes closes both.
    m_disAcceptPolarWarn->tipHost()->show();
}

void ChooseCloudPage::slot_disAccept_yes()
{
    isEnableButton(true);
    m_disAcceptPolarWarn->tipHost()->hide();
    m_showPolar3DTip->tipHost()->hide();
    emit sig_disablePolar();
}

void ChooseCloudPage::slot_disAccept_no()
{
    // The page's buttons stay disabled because the Polar dialog is still open.
    m_disAcceptPolarWarn->tipHost()->hide();
}

void ChooseCloudPage::slot_closeDig()
{
    // Unlike edit, the cross emits nothing, so no listener outside the page hears of it.
    isEnableButton(true);
    m_showPolar3DTip->tipHost()->hide();
}

void ChooseCloudPage::slot_cancelNewToken()
{
    m_clickAccept = false;
    isEnableButton(true);
    m_askNewTokenWait->tipHost()->hide();
}

void ChooseCloudPage::slot_tokenRetrieved(QString token, QString qrcode)
{
    Q_UNUSED(token)
    Q_UNUSED(qrcode)
    m_clickAccept = false;
    // The values are not used here; their arrival is what ends the wait.
    isEnableButton(true);
    m_askNewTokenWait->tipHost()->hide();
}
