/*
 * Builds the settings menu: a grid of picture keys with captions fitted per language, and two
 * dialogs, one for the factory reset and one for a missing network. m_bnt_pointer holds the keys
 * in GridButton order, and the tables, caption code and layout use that index. Opening a dialog
 * locks the menu through buttonsEnable and answering "no" unlocks it. A confirmed reset stays
 * locked: sig_factoryReset goes out after a short delay, factoryResetOver has to be called when
 * the work is done, and the dialog's key then restarts the printer.
 */
#include "classParts/SettingsPage/SettingPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPixmap>
#include <QTimer>

#include <unistd.h>

namespace {

// Grid buttons in layout order.
enum GridButton { LanguageBtn = 0, DisplayBtn, SoundsBtn, AdvModeBtn, FactoryBtn, CloudsBtn, ServiceBtn, GridCount };

// What buttonsInit needs to create one key; its place in kGrid is the key's GridButton number.
struct GridSpec {
    const char *objectName;
    const char *picture;
    TextQStringManage caption;
};

// Indexed by GridButton, so a row moved here without moving the enum value gives a key another
// key's picture and caption.
const GridSpec kGrid[GridCount] = {
    {"m_bnt_language", ":/img/SettingPage/bntLanguage.bmp", SET_LANGUAGE},
    {"m_bnt_display", ":/img/SettingPage/bntDisplay.bmp", SET_DISPLAY},
    {"m_bnt_sounds", ":/img/SettingPage/bntSound.bmp", SET_SOUNDS},
    {"m_bnt_advMode", ":/img/SettingPage/bntAdvMode.bmp", SET_ADVANCED},
    {"m_bnt_factoryReset", ":/img/SettingPage/bntFactory.bmp", SET_FACTORYRESET},
    {"m_bnt_retryieveToken", ":/img/SettingPage/bntToken.bmp", T_CLOUDS},
    {"m_bnt_serviceTools", ":/img/SettingPage/bntServiceTools.bmp", T_SERVICETOOLS},
};

// Scales the key pictures, and the home picture's height again where layoutGrid places the back
// key.
const qreal kHeightFactor = 1.52;
const char *const kChineseServiceTools = "服务工具";

// Where one language puts its captions: offsets per button and the point size.
struct CaptionSpec {
    // One entry per GridButton; the factory and service captions stand a little to the left unless
    // a language sets other values.
    int dx[GridCount] = {0, 0, 0, 0, -10, 0, -5};
    int dy = 0;
    int size[GridCount] = {16, 16, 16, 16, 16, 16, 16};
};

// Starts from the defaults and changes just what a language needs. Spanish, for example, keeps the
// default offsets and sets the factory and service captions at 14 points, leaving the others at
// 16.
CaptionSpec captionSpec(LanguageManager language)
{
    CaptionSpec c;
    auto allSizes = [&c](int s) {
        for (int &v : c.size)
            v = s;
    };
    switch (language) {
    case FRENCH_CANADIAN:
    case FRENCH_EU: {
        // Replaces the whole row of offsets, so the default -10 of the factory caption becomes 15
        // here.
        const int dx[GridCount] = {16, 16, 16, 16, 15, 3, -5};
        std::copy(dx, dx + GridCount, c.dx);
        break;
    }
    case SPANISH_NA:
    case SPANISH_EU:
        c.size[FactoryBtn] = 14;
        c.size[ServiceBtn] = 14;
        break;
    case RUSSIAN:
        c.dy = 5;
        break;
    case GREEK:
        c.dy = 5;
        c.size[FactoryBtn] = 14;
        c.size[AdvModeBtn] = 14;
        c.size[ServiceBtn] = 14;
        break;
    case CHINESE:
        c.dy = 10;
        // The loop sets the service entry too, so its own value has to be written after it.
        for (int &v : c.dx)
            v = 15;
        c.dx[ServiceBtn] = 17;
        break;
    case DUTCH:
        allSizes(14);
        break;
    default:
        break;
    }
    return c;
}

// A caption the language sets on two lines of its own choosing: set as one
// caption with a line break, in the column under its key.
enum Condition { Always, OnlyShowCloud, OnlyNoShowCloud };
// The condition is tested against m_showCloud, not against whether the cloud key is in the menu.
struct SplitCaption {
    LanguageManager language;
    GridButton button;
    const char *firstLine;
    const char *secondLine;
    Condition condition;
};

// flushButton takes the first row whose language, button and condition fit. Without a fitting row
// the caption from the text manager stays: the Italian advanced-mode caption is split just with
// m_showCloud set, the Polish factory one just without it.
const SplitCaption kSplits[] = {
    {SPANISH_NA, AdvModeBtn, "MODO", "AVANZADO", Always},
    {SPANISH_EU, AdvModeBtn, "MODO", "AVANZADO", Always},
    {FRENCH_CANADIAN, FactoryBtn, "RÉINITIALISATION", "USINE", Always},
    {FRENCH_EU, FactoryBtn, "RÉINITIALISATION", "USINE", Always},
    {GERMAN, AdvModeBtn, "ERWEITERTER", "MODUS", Always},
    {ITALIAN, FactoryBtn, "RIPRISTINO", "IMPOSTAZIONI DI FABBRICA", Always},
    {ITALIAN, AdvModeBtn, "MODALITÀ", "AVANZATA", OnlyShowCloud},
    {DANISH, AdvModeBtn, "AVANCERET", "TILSTAND", Always},
    {NORWEGIAN, FactoryBtn, "TILBAKESTILLING", "TIL FABRIKKSTANDARD", Always},
    {SWEDISH, AdvModeBtn, "AVANCERAT", "LÄGE", Always},
    {DUTCH, FactoryBtn, "NAAR FABRIEKSWAARDEN", "TERUG ZETTEN", Always},
    {DUTCH, AdvModeBtn, "GEAVANCEERDE", "MODUS", Always},
    {HUNGARIAN, FactoryBtn, "GYÁRI BEÁLLÍTÁSOK", "VISSZAÁLLÍTÁSA", Always},
    {RUSSIAN, FactoryBtn, "ЗАВОДСКИЕ", "НАСТРОЙКИ", Always},
    {RUSSIAN, AdvModeBtn, "РАСШИРЕННЫЙ", "РЕЖИМ", Always},
    {RUSSIAN, ServiceBtn, "СЕРВИСНЫЕ", "ИНСТРУМЕНТЫ", Always},
    {GREEK, FactoryBtn, "ΕΠΑΝΑΦΟΡΑ ΣΕ", "ΕΡΓΟΣΤΑΣΙΑΚΗ ΚΑΤΑΣΤΑΣΗ", Always},
    {GREEK, AdvModeBtn, "ΠΡΟΗΓΜ.", "ΚΑΤΑΣΤΑΣΗ ΛΕΙΤΟΥΡΓΙΑΣ", Always},
    {POLISH, FactoryBtn, "RESET", "FABRYCZNY", OnlyNoShowCloud},
    {PORTUGUESE, FactoryBtn, "REPOSIÇÃO", "DE FÁBRICA", Always},
    {TURKISH, FactoryBtn, "FABRİKA", "AYARLARINA SIFIRLA", Always},
};

// The shift is set again with each text because the messages differ: -0.6 when there are keys
// below the text, 0 for the "please wait" message, which has none.
void setMessage(WarnSticksTip *tip, const QString &text, qreal shift)
{
    ZButtonBase *body = tip->backGround();
    body->yValueAdjust(shift);
    body->setText(text, true);
}

}  // namespace

SettingPage::SettingPage()
{
    m_sceneName = QStringLiteral("SettingPage");
    PickSettingsConf settings;
    m_languageManager = settings.languageFirmware();
    // Two separate flags. With the general cloud setting off and Polar on, m_showCloud is false
    // but m_cloudButton is true: the key is laid out, while the captions follow the rules for no
    // cloud.
    m_showCloud = settings.getUseAllCloud() == QLatin1String("on");
    m_cloudButton = m_showCloud || settings.getUsePolar() == QLatin1String("on");

    m_scene = new QGraphicsScene(sceneRect);
    // Needs the language and m_showCloud, which flushButton reads; layoutGrid then needs the
    // finished keys and the scene.
    buttonsInit();
    layoutGrid();
    m_isToken = true;
    // Taken as offline until getNetIsConnect reports otherwise, so until then the cloud key asks
    // about the network.
    m_getIsConnectNet = false;
    retrieveTokenInit();
    factoryResetInit();
    connectInit();
}

SettingPage::~SettingPage()
{
    // Dialog boxes go before the scene that holds their parts.
    delete m_factoryResetConfirm;
    delete m_askNewTokenConfirm;
    delete m_scene;
    // This key is not in the scene, so the scene does not delete it as it does the grid keys.
    delete m_bnt_backToHome;
}

void SettingPage::buttonsInit()
{
    for (int i = 0; i < GridCount; ++i) {
        auto *b = new ButtonBase(QPixmap(QString::fromUtf8(kGrid[i].picture)), false, kHeightFactor);
        b->setObjectName(QString::fromLatin1(kGrid[i].objectName));
        m_bnt_pointer[i] = b;
    }
    // Second names for the same objects, used by the connections and the cloud code; ownership
    // does not change.
    m_bnt_language = m_bnt_pointer[LanguageBtn];
    m_bnt_display = m_bnt_pointer[DisplayBtn];
    m_bnt_sounds = m_bnt_pointer[SoundsBtn];
    m_bnt_advMode = m_bnt_pointer[AdvModeBtn];
    m_bnt_factoryReset = m_bnt_pointer[FactoryBtn];
    m_bnt_retryieveToken = m_bnt_pointer[CloudsBtn];
    m_bnt_serviceTools = m_bnt_pointer[ServiceBtn];
    // A second loop, because flushButton looks the button up in m_bnt_pointer and the array has to
    // be filled by then.
    for (int i = 0; i < GridCount; ++i)
        flushButton(m_bnt_pointer[i], g_TextManager[kGrid[i].caption]);

    m_bnt_backToTool = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, kHeightFactor);
    m_bnt_backToTool->setObjectName(QStringLiteral("m_bnt_backToTool"));
    m_bnt_backToTool->setIncreaseArea(true);

    // Never in the scene: nothing on the menu leads home by itself.
    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, kHeightFactor);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->hide();
}

// Works out text, size and room for one grid caption, hands them to the button and records the
// text for captionOf.
void SettingPage::flushButton(ButtonBase *button, QString caption)
{
    const SetFontType fonts;
    const CaptionSpec spec = captionSpec(m_languageManager);
    int index = 0;
    while (index < GridCount && m_bnt_pointer[index] != button)
        ++index;
    // A button outside the grid has no entry in the tables and is left untouched.
    if (index == GridCount)
        return;

    int size = spec.size[index];
    QString shown = Capitals::of(caption);
    if (m_languageManager == CHINESE && index == ServiceBtn)
        shown = QString::fromUtf8(kChineseServiceTools);
    for (const SplitCaption &s : kSplits) {
        if (s.language != m_languageManager || s.button != index)
            continue;
        if ((s.condition == OnlyShowCloud && !m_showCloud) || (s.condition == OnlyNoShowCloud && m_showCloud))
            continue;
        // The semicolon marks the line break, giving for example "MODO;AVANZADO". Greek split
        // captions are also set at 14 points, whatever captionSpec said.
        shown = QString::fromUtf8(s.firstLine) + QLatin1Char(';') + QString::fromUtf8(s.secondLine);
        if (m_languageManager == GREEK)
            size = 14;
        break;
    }

    button->setFontFamily(fonts.getArquitectaLight());
    button->setFontWeight(QFont::Weight(63));
    // Placed by its first line at 16 points, drawn at the language's size in
    // the column under its key; a caption too wide for it is set smaller or
    // onto a second line by the kit, never into its neighbour's column.
    button->setFontSize(16);
    const QFontMetricsF fm(button->bntFont());
    // 50 is the usual gap between keys in layoutGrid, less 6 to keep neighbours apart. A key 120
    // wide gets a column of 164, from -82 to 82, and an offset of 15 moves it to -67 to 97.
    const qreal column = button->width() + 50 - 6;
    button->setFontSize(size);
    const QFontMetricsF drawn(button->bntFont());
    // Taking off the ascent of the drawn font keeps the first baseline in place at any size. With
    // a key 150 high, a 16-point line height of 24 and dy 5 the baseline is at 75 - 16 + 5 = 64;
    // an ascent of 14 puts the top at 50.
    const qreal top = button->height() / 2 - fm.height() / 1.5 + spec.dy - drawn.ascent();
    button->addCaption(shown, QRectF(-column / 2 + spec.dx[index], top, column, 2 * drawn.height()), true);
    // Kept in capitals as handed to the button, with the semicolon of a split caption still in it.
    m_captions[index] = Capitals::of(shown);
}

// Gives an empty string for a button that is not in the grid.
QString SettingPage::captionOf(const ButtonBase *button) const
{
    for (int i = 0; i < GridCount; ++i)
        if (m_bnt_pointer[i] == button)
            return m_captions[i];
    return QString();
}

void SettingPage::layoutGrid()
{
    const qreal H = sceneRect.height();
    ButtonBase *const *b = m_bnt_pointer;
    const qreal wl = b[LanguageBtn]->width();
    const qreal hl = b[LanguageBtn]->height();
    // Keys are placed by their centre, so half a width plus 170 puts the left edge of the first
    // key at x 170; Y0 works the same way with 44.
    const qreal X0 = wl / 2 + 170;
    const qreal Y0 = hl / 2 + 44;
    // The rows are one key height less 20 apart: with keys 150 high Y0 is 119 and the second row
    // is at 249.
    const qreal row2 = Y0 + hl - 20;

    // Without the cloud key the menu is two rows of three, with service tools at the end of the
    // lower one.
    if (!m_cloudButton) {
        qreal g = 50;
        switch (m_languageManager) {
        case SPANISH_NA: case GERMAN: case SPANISH_EU: case DANISH: case SWEDISH: case DUTCH: case HUNGARIAN:
        case GREEK:
        // The French captions stand off their keys towards each other (their
        // offsets suit the menu with the cloud key, where service tools is in
        // the upper row): with the factory reset and service tools side by
        // side the keys stand further apart, so the two captions do not read
        // as one line.
        case FRENCH_CANADIAN: case FRENCH_EU:
            g = 70;
            break;
        default:
            break;
        }
        const GridButton first[3] = {LanguageBtn, DisplayBtn, SoundsBtn};
        const GridButton second[3] = {AdvModeBtn, FactoryBtn, ServiceBtn};
        for (int i = 0; i < 3; ++i) {
            // With keys 120 wide X0 is 230; a gap of 50 gives x 230, 400 and 570, a gap of 70
            // gives 230, 420 and 610.
            b[first[i]]->setPos(X0 + i * (b[first[i]]->width() + g), Y0);
            b[second[i]]->setPos(X0 + i * (b[second[i]]->width() + g), row2);
        }
        // Hidden but still added to the scene below, so the scene deletes it and code that touches
        // the key needs no null check.
        b[CloudsBtn]->hide();
    } else {
        // With the cloud key, service tools moves up and the upper row of four starts 100 further
        // left. Keys 120 wide stand there at 130, 300, 470 and 640, while the lower row still
        // starts at 230.
        const GridButton first[4] = {LanguageBtn, DisplayBtn, SoundsBtn, ServiceBtn};
        const GridButton second[3] = {AdvModeBtn, FactoryBtn, CloudsBtn};
        for (int i = 0; i < 4; ++i)
            b[first[i]]->setPos(X0 - 100 + i * (b[first[i]]->width() + 50), Y0);
        // The Greek captions of the lower row fill their columns even at the
        // smallest size: those keys stand further apart, so two neighbours'
        // lines do not run together.
        const qreal g = m_languageManager == GREEK ? 70 : 50;
        for (int i = 0; i < 3; ++i)
            b[second[i]]->setPos(X0 + i * (b[second[i]]->width() + g), row2);
    }
    // The back key's height on the page is worked out from the home picture: at 50 pixels high
    // that is 76 after scaling, which puts the key at H - 26.
    const qreal hh = QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")).height() * kHeightFactor;
    m_bnt_backToTool->setPos(80, H - hh + 50);

    for (int i = 0; i < GridCount; ++i)
        m_scene->addItem(b[i]);
    m_scene->addItem(m_bnt_backToTool);
}

void SettingPage::retrieveTokenInit()
{
    // Built without a message; retrieveToken sets the text and its size each time before it shows
    // the box.
    m_askNewTokenConfirm = new WarnSticksTip(Two_Button, Icon_Tip, No);
    WarnSticksTip *t = m_askNewTokenConfirm;
    t->backGround()->yValueAdjust(-0.6);
    m_scene->addItem(t->tipHost());
    t->tipHost()->hide();
    t->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    t->setButtonRight(g_TextManager[BNT_NO]);
    t->setButtonRightTip(No);
    t->setButtonLeft(g_TextManager[BNT_YES]);
    t->setButtonLeftTip(Yes);
    t->setTwoButtonBackgroundColorBlue();
    t->backGround()->setFontSize(32);
    t->bButtonLeft()->setObjectName(QStringLiteral("m_askNewTokenYes"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_askNewTokenNo"));
    t->closeDialog()->setObjectName(QStringLiteral("m_askNewTokenClose"));
}

void SettingPage::factoryResetInit()
{
    m_factoryResetConfirm = new WarnSticksTip(Two_Button, Icon_Ask, No);
    WarnSticksTip *t = m_factoryResetConfirm;
    t->backGround()->yValueAdjust(-0.6);
    m_scene->addItem(t->tipHost());
    t->tipHost()->hide();
    t->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    t->setButtonRight(g_TextManager[BNT_NO]);
    t->setButtonRightTip(No);
    t->setButtonLeft(g_TextManager[BNT_YES]);
    t->setButtonLeftTip(Yes);
    t->setTwoButtonBackgroundColorRed();
    const bool french = m_languageManager == FRENCH_CANADIAN || m_languageManager == FRENCH_EU;
    t->backGround()->setFontSize(french ? 24 : 30);
    t->backGround()->setText(g_TextManager[T_SURE], true);
    // The question is to be answered with yes or no, so the close key is hidden.
    t->closeDialog()->hide();
    t->bButtonLeft()->setObjectName(QStringLiteral("m_factoryResetYes"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_factoryResetNo"));
    t->closeDialog()->setObjectName(QStringLiteral("m_factoryResetClose"));
}

void SettingPage::connectInit()
{
    connect(m_bnt_retryieveToken, &ButtonBase::released, this, &SettingPage::retrieveToken);
    connect(m_bnt_factoryReset, &ButtonBase::released, this, &SettingPage::factoryReset);
    // Language and service tools are passed straight on as signals: the page does nothing itself
    // and does not lock the menu.
    connect(m_bnt_language, &ButtonBase::released, this, &SettingPage::sig_country);
    connect(m_bnt_serviceTools, &ButtonBase::released, this, &SettingPage::sig_clickSerciveBtn);
    // This link holds until factoryResetOver, which points the same key at restartPrinter.
    connect(m_factoryResetConfirm, &WarnSticksTip::sig_yes, this, &SettingPage::confirmFactoryResetYes);
    connect(m_factoryResetConfirm, &WarnSticksTip::sig_no, this, &SettingPage::confirmFactoryResetNo);
    connect(m_askNewTokenConfirm, &WarnSticksTip::sig_yes, this, &SettingPage::confirmTokenYes);
    connect(m_askNewTokenConfirm, &WarnSticksTip::sig_no, this, &SettingPage::confirmTokenNo);
}

void SettingPage::getNetIsConnect(bool connected)
{
    // Just remembered: retrieveToken and confirmTokenYes read it at the moment of the press.
    m_getIsConnectNet = connected;
}

void SettingPage::setCloudsUsable(bool usable)
{
    // Remembered even while the menu is locked, when the key must stay dead; buttonsEnable applies
    // it on unlocking.
    m_cloudsUsable = usable;
    if (!m_locked)
        applyCloudsLook(usable);
}

void SettingPage::applyCloudsLook(bool usable)
{
    // The menu's captions stand on white: a usable button keeps the kit's
    // caption colour, a dead one is greyed out.
    m_bnt_retryieveToken->setFontColor(usable ? QColor(QStringLiteral("#5E686D")) : QColor(Qt::lightGray));
    m_bnt_retryieveToken->setEnabled(usable);
}

// ---- locking

void SettingPage::buttonsEnable(bool on)
{
    // Set first, so that setCloudsUsable leaves the cloud key alone for as long as the lock lasts.
    m_locked = !on;
    // Service tools and clouds too: either would lead away from a reset that
    // is under way, or leave the menu with an open dialog nobody can answer.
    for (ButtonBase *b : m_bnt_pointer)
        b->setEnabled(on);
    m_bnt_backToTool->enable(on);
    // Has to follow the loop, which has just enabled the cloud key along with the others: if the
    // clouds are not usable, this greys it out and disables it again.
    if (on)
        applyCloudsLook(m_isToken && m_cloudsUsable);
}

void SettingPage::disableButtons() { buttonsEnable(false); }
void SettingPage::enabelButtons() { buttonsEnable(true); }

// ---- factory reset

void SettingPage::factoryReset()
{
    // Icon, text and yes key are set at each opening, so the box does not depend on how it was
    // left before.
    WarnSticksTip *t = m_factoryResetConfirm;
    t->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
    setMessage(t, g_TextManager[T_SURE], -0.6);
    t->tipHost()->show();
    t->bButtonLeft()->show();
    // The menu stays locked until confirmFactoryResetNo; on the "yes" path nothing here unlocks
    // it.
    disableButtons();
}

void SettingPage::confirmFactoryResetNo()
{
    if (m_resetConfirmed)
        return;    // from "please wait" on there is no way back
    m_factoryResetConfirm->tipHost()->hide();
    enabelButtons();
}

void SettingPage::confirmFactoryResetYes()
{
    if (m_resetConfirmed)
        return;
    // Set before the timer is started, so a second "yes" returns above and cannot send
    // sig_factoryReset twice.
    m_resetConfirmed = true;
    WarnSticksTip *t = m_factoryResetConfirm;
    // singleShot returns at once: the lines below change the box to "please wait" first, and the
    // signal goes out later from the event loop.
    QTimer::singleShot(DeviceRoot::scaledMs(200), this, &SettingPage::sig_factoryReset);
    setMessage(t, g_TipTextManager[TIP_WAIT_LABEL], 0);
    t->bButtonLeft()->hide();
    t->bButtonRight()->hide();
    // The grey background may not exist, so it is tested before use here and in factoryResetOver.
    if (t->btnBackGroundGray())
        t->btnBackGroundGray()->hide();
    t->closeDialog()->hide();
    t->closeDialog()->setEnabled(false);
}

// Call this when the reset has finished. It flushes the disk and turns the waiting box into a
// restart notice with a single key.
void SettingPage::factoryResetOver()
{
    ::sync();
    WarnSticksTip *t = m_factoryResetConfirm;
    setMessage(t, g_TipTextManager[TIP_RESTART], -0.6);
    if (t->btnBackGroundGray())
        t->btnBackGroundGray()->show();
    // Just the left key comes back, moved to the middle. The right one stays hidden, and since
    // m_resetConfirmed is still true a "no" signal would be ignored.
    t->bButtonLeft()->show();
    t->mvLeftToMiddle();
    // From here on "yes" means restart and no longer confirms a reset.
    disconnect(t, &WarnSticksTip::sig_yes, this, &SettingPage::confirmFactoryResetYes);
    // Removing the link before making it means a second call to factoryResetOver does not leave
    // two, which would start the reboot twice on one press.
    disconnect(t, &WarnSticksTip::sig_yes, this, &SettingPage::restartPrinter);
    connect(t, &WarnSticksTip::sig_yes, this, &SettingPage::restartPrinter);
}

void SettingPage::restartPrinter()
{
    // The command runs detached, so the page does not wait for it; a failed start is logged and
    // the notice stays up.
    if (!CommandRunner::startDetached(QStringLiteral("reboot"), {}))
        qWarning() << __FILE__ << __FUNCTION__ << "reboot could not be started";
}

// ---- clouds

void SettingPage::retrieveToken()
{
    // With a network the cloud page is asked for directly, without a question and without locking
    // the menu.
    if (m_getIsConnectNet) {
        emit sig_gotoChooseCloudPage();
        return;
    }
    WarnSticksTip *t = m_askNewTokenConfirm;
    // The largest size to try; German, Italian, Danish, Norwegian and Swedish start at 24.
    int size = 32;
    switch (m_languageManager) {
    case GERMAN: case ITALIAN: case DANISH: case NORWEGIAN: case SWEDISH:
        size = 24;
        break;
    default:
        break;
    }
    t->closeDialog()->hide();
    // "NINCS HÁLÓZATI KAPCSOLAT. CSATLAKOZIK MOST ?" takes three lines at
    // that size: the question keeps below the icon, smaller where it must.
    t->setFittedMessage(g_TextManager[T_CONNECTNOW], size);
    t->tipHost()->show();
    // Locked until confirmTokenYes or confirmTokenNo, both of which hide the box and unlock the
    // menu.
    disableButtons();
}

void SettingPage::confirmTokenNo()
{
    m_askNewTokenConfirm->tipHost()->hide();
    enabelButtons();
}

void SettingPage::confirmTokenYes()
{
    m_askNewTokenConfirm->tipHost()->hide();
    // The network may have come up while the question was open: then the
    // question has answered itself and the menu is simply usable again.
    if (!m_getIsConnectNet)
        emit sig_needTokenNoNetwork();
    // Runs on both paths, whether or not the signal was sent, so the menu is not left locked
    // behind a hidden box.
    enabelButtons();
}
