/*
 * Shows the stored proxy settings as five text lines and turns button releases into signals. The
 * constructor builds the scene, the buttons and the confirmation box, but the value lines stay
 * empty until setConnectedMessage() is called. Accept, edit and close are passed straight on.
 * Disable first locks the page's buttons and shows the box; either answer unlocks them and hides
 * it, and only yes is signalled.
 */
#include "wifi/ConnectedProxyPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "wifi/ConnectedPageParts.h"

#include <QGraphicsScene>

using namespace ConnectedPageParts;

// The order matters: setBackGround(), reached through baseInit(), picks font sizes from the
// language, warnInit() needs the scene, and connectInit() needs both the buttons and the box. The
// language is read once, so a page already built keeps its captions and sizes.
ConnectedProxyPage::ConnectedProxyPage()
{
    m_sceneName = QStringLiteral("ConnectedProxyPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    warnInit();
    connectInit();
}

ConnectedProxyPage::~ConnectedProxyPage()
{
    destroy(m_scene, m_isSure);   // with the scene every button and panel
}

void ConnectedProxyPage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    setBackGround();
}

void ConnectedProxyPage::setBackGround()
{
    buildBackground(m_scene, &m_box, &m_box1, &m_btnClose);
    const LanguageManager l = m_languageManager;
    m_btn_accept = actionButton(m_scene, g_TextManager[BNT_ACCEPT], QStringLiteral("m_btn_accept"),
                                acceptSize(l, false), 200, 405);
    m_btn_disable = actionButton(m_scene, g_TextManager[T_DISABLE], QStringLiteral("m_btn_disable"),
                                 disableSize(l, true), 428, 405);
    m_btn_edit = actionButton(m_scene, g_TextManager[T_EDIT], QStringLiteral("m_btn_edit"), editSize(l), 655, 405);
    m_labelTip = textLine(m_scene, QStringLiteral("m_labelTip"), l == GREEK ? 20 : 30, 430, 130);
    setLine(m_labelTip, g_TextManager[T_PROXYSETTINGS]);
    // Holds the addresses of the members, so the loop sets the members themselves; names[] must
    // stay in the same order.
    ButtonBase **lines[5] = {&m_labelServer, &m_labelPort, &m_labelName, &m_labelPass, &m_labelUrl};
    const char *names[5] = {"m_labelServer", "m_labelPort", "m_labelName", "m_labelPass", "m_labelUrl"};
    // The lines sit 35 apart, at y 180, 215, 250, 285 and 320, which keeps the last one above the
    // lower panel's top edge at 350.
    for (int i = 0; i < 5; ++i) {
        *lines[i] = textLine(m_scene, QString::fromLatin1(names[i]), 22, 420, 180 + 35 * i);
        flashButton(*lines[i]);
    }
}

void ConnectedProxyPage::warnInit()
{
    m_isSure = sureBox(m_scene);
}

void ConnectedProxyPage::connectInit()
{
    connect(m_btn_accept, &ButtonBase::released, this, &ConnectedProxyPage::slot_accept);
    connect(m_btn_disable, &ButtonBase::released, this, &ConnectedProxyPage::slot_disabel);
    connect(m_btnClose, &ButtonBase::released, this, &ConnectedProxyPage::slot_close);
    connect(m_btn_edit, &ButtonBase::released, this, &ConnectedProxyPage::slot_edit);
    connect(m_isSure, &WarnSticksTip::sig_no, this, &ConnectedProxyPage::slot_warnNo);
    connect(m_isSure, &WarnSticksTip::sig_yes, this, &ConnectedProxyPage::slot_warnYes);
}

// Gives a button the look of a value line. It forces size 22, so it is not used on the title,
// which has its own size of 30, or 20 in Greek.
void ConnectedProxyPage::flashButton(ButtonBase *button)
{
    button->enable(false);
    button->setFontSize(22);
    button->setFontWeight(QFont::Weight(63));
    button->changeButtonColor(Qt::white);
    button->setRectFlameColor(Qt::white);
    button->flashFontActivitedRect();
    button->flashFont();
}

// Nothing here watches the settings, so the caller has to call this again after they change.
// Caption and value are joined with no separator, so any gap must come from the caption text.
void ConnectedProxyPage::setConnectedMessage()
{
    PickSettingsConf settings;
    const QString server = settings.readProxyServer();
    const QString password = settings.readProxyPassword();
    const QString port = settings.readProxyPort();
    const QString user = settings.readProxyUsername();
    const QString url = settings.readProxyUrl();
    // One star per character, and eight for none: the password never shows.
    const QString mask = password.isEmpty() ? QStringLiteral("********") : QString(password.size(), QLatin1Char('*'));
    setLine(m_labelServer, g_TextManager[T_SERVER] + server);
    setLine(m_labelPort, g_TextManager[T_PROT] + port);
    setLine(m_labelName, g_TextManager[T_USERNAME] + user);
    setLine(m_labelPass, g_TextManager[T_PASSWORD] + mask);
    setLine(m_labelUrl, g_TextManager[T_URL] + url);
}

// Covers the page's own four buttons and not those of the confirmation box, which must still take
// an answer while the page is locked.
void ConnectedProxyPage::isEnableButton(bool on)
{
    for (ButtonBase *b : {m_btnClose, m_btn_accept, m_btn_disable, m_btn_edit})
        b->setEnabled(on);
}

void ConnectedProxyPage::slot_accept() { emit sig_connectedProxyPage_accept(); }
void ConnectedProxyPage::slot_close() { emit sig_connectedProxyPage_close(); }
void ConnectedProxyPage::slot_edit() { emit sig_connectedProxyPage_edit(); }

// Nothing is signalled yet. The page is locked before the box appears, so no other page button can
// act while the question is open.
void ConnectedProxyPage::slot_disabel()
{
    isEnableButton(false);
    m_isSure->tipHost()->show();
}

void ConnectedProxyPage::slot_warnNo()
{
    isEnableButton(true);
    m_isSure->tipHost()->hide();
}

// The page is unlocked and the box hidden before the signal goes out, so a directly connected
// receiver finds the page back in its normal state.
void ConnectedProxyPage::slot_warnYes()
{
    isEnableButton(true);
    m_isSure->tipHost()->hide();
    emit sig_connectedProxyPage_Yes();
}

// Gives the full line texts, caption included, and the password as its stars.
QStringList ConnectedProxyPage::lines() const
{
    return {m_labelServer->buttonName(), m_labelPort->buttonName(), m_labelName->buttonName(),
            m_labelPass->buttonName(), m_labelUrl->buttonName()};
}

bool ConnectedProxyPage::isSureShown() const { return m_isSure->tipHost()->isVisible(); }
