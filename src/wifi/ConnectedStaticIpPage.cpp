/*
 * Shows the stored static address settings as four text lines and turns button releases into
 * signals. It follows the proxy page's layout and flow: the constructor builds everything,
 * setConnectedMessage() fills in the values, and disable is signalled only after a yes in the
 * confirmation box. In addition, the accept and disable buttons can be greyed out one by one from
 * outside.
 */
#include "wifi/ConnectedStaticIpPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "wifi/ConnectedPageParts.h"

#include <QGraphicsScene>

using namespace ConnectedPageParts;

namespace {

// A plain linear search; an empty list gives false.
bool oneOf(LanguageManager l, std::initializer_list<LanguageManager> set)
{
    for (LanguageManager x : set)
        if (x == l)
            return true;
    return false;
}

}  // namespace

// The language must be known before baseInit(), which chooses the font sizes by it, and
// connectInit() comes last because it needs the buttons and the box to exist.
ConnectedStaticIpPage::ConnectedStaticIpPage()
{
    m_sceneName = QStringLiteral("ConnectedStaticIpPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    warnInit();
    connectInit();
}

ConnectedStaticIpPage::~ConnectedStaticIpPage()
{
    destroy(m_scene, m_isSure);   // with the scene every button and panel
}

void ConnectedStaticIpPage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    setBackGround();
}

void ConnectedStaticIpPage::setBackGround()
{
    buildBackground(m_scene, &m_box, &m_box1, &m_btnClose);
    const LanguageManager l = m_languageManager;
    m_btn_accept = actionButton(m_scene, g_TextManager[BNT_ACCEPT], QStringLiteral("m_btn_accept"),
                                acceptSize(l, false), 200, 405);
    m_btn_disable = actionButton(m_scene, g_TextManager[T_DISABLE], QStringLiteral("m_btn_disable"),
                                 disableSize(l, false), 428, 405);
    m_btn_edit = actionButton(m_scene, g_TextManager[T_EDIT], QStringLiteral("m_btn_edit"), editSize(l), 655, 405);
    // In these five languages the title is set in 22 instead of 30.
    const bool smallTitle = oneOf(l, {RUSSIAN, GREEK, POLISH, PORTUGUESE, TURKISH});
    m_labelTip = textLine(m_scene, QStringLiteral("m_labelTip"), smallTitle ? 22 : 30, 430, 130);
    setLine(m_labelTip, g_TextManager[T_STATICSETTINGS]);
    ButtonBase **lines[5] = {&m_labelServer, &m_labelPort, &m_labelName, &m_labelPass, &m_labelUrl};
    const char *names[5] = {"m_labelServer", "m_labelPort", "m_labelName", "m_labelPass", "m_labelUrl"};
    // The lines sit 40 apart, from y 190. The four that are seen end at 310; the fifth would fall
    // at 350, right on the lower panel's top edge, but it is hidden below.
    for (int i = 0; i < 5; ++i) {
        *lines[i] = textLine(m_scene, QString::fromLatin1(names[i]), 22, 420, 190 + 40 * i);
        flashButton(*lines[i]);
    }
    // Four values only: the fifth line stays empty, and unseen.
    m_labelUrl->hide();
}

void ConnectedStaticIpPage::warnInit()
{
    m_isSure = sureBox(m_scene);
}

void ConnectedStaticIpPage::connectInit()
{
    connect(m_btn_accept, &ButtonBase::released, this, &ConnectedStaticIpPage::slot_accept);
    connect(m_btn_disable, &ButtonBase::released, this, &ConnectedStaticIpPage::slot_disabel);
    connect(m_btnClose, &ButtonBase::released, this, &ConnectedStaticIpPage::slot_close);
    connect(m_btn_edit, &ButtonBase::released, this, &ConnectedStaticIpPage::slot_edit);
    connect(m_isSure, &WarnSticksTip::sig_no, this, &ConnectedStaticIpPage::slot_warnNo);
    connect(m_isSure, &WarnSticksTip::sig_yes, this, &ConnectedStaticIpPage::slot_warnYes);
}

// Sets the same size of 22 the lines were built with, so a new size for the value lines has to be
// changed both here and in the textLine() call.
void ConnectedStaticIpPage::flashButton(ButtonBase *button)
{
    button->enable(false);
    button->setFontSize(22);
    button->setFontWeight(QFont::Weight(63));
    button->changeButtonColor(Qt::white);
    button->setRectFlameColor(Qt::white);
    button->flashFontActivitedRect();
    button->flashFont();
}

// The members carry the proxy page's names but hold other values here: m_labelServer the IP
// address, m_labelPort the netmask, m_labelName the gateway and m_labelPass the name server.
// m_labelUrl is never filled. The values are read afresh on each call, so call it again after a
// change.
void ConnectedStaticIpPage::setConnectedMessage()
{
    PickSettingsConf settings;
    setLine(m_labelServer, g_TextManager[T_IPADDRESS] + settings.getStaticIp());
    setLine(m_labelPort, g_TextManager[T_NETMASK] + settings.getStaticMask());
    setLine(m_labelName, g_TextManager[T_GATEWAY] + settings.getStaticGateway());
    setLine(m_labelPass, g_TextManager[T_DNSSERVER] + settings.getStaticDns());
}

// True greys the button out and turns its touch off, the opposite sense to isEnableButton(), where
// true turns touch on.
void ConnectedStaticIpPage::changeAcceptStatus(bool used)
{
    setGreyed(m_btn_accept, used);
}

void ConnectedStaticIpPage::changeDisableStatus(bool used)
{
    setGreyed(m_btn_disable, used);
}

// Changes only whether the buttons take touches, not their colours. setGreyed() writes the same
// enabled state, so for accept and disable the later of the two calls decides.
void ConnectedStaticIpPage::isEnableButton(bool on)
{
    for (ButtonBase *b : {m_btnClose, m_btn_accept, m_btn_disable, m_btn_edit})
        b->setEnabled(on);
}

void ConnectedStaticIpPage::slot_accept() { emit sig_connectedStaticIpPage_accept(); }
void ConnectedStaticIpPage::slot_close() { emit sig_connectedStaticIpPage_close(); }
void ConnectedStaticIpPage::slot_edit() { emit sig_connectedStaticIpPage_edit(); }

// Only asks the question; the static address is left as it is until slot_warnYes() signals.
// Locking the page keeps its other buttons from acting meanwhile.
void ConnectedStaticIpPage::slot_disabel()
{
    isEnableButton(false);
    m_isSure->tipHost()->show();
}

// Undoes what slot_disabel() did and emits nothing, so the controller does not hear of a refusal
// from this page.
void ConnectedStaticIpPage::slot_warnNo()
{
    isEnableButton(true);
    m_isSure->tipHost()->hide();
}

void ConnectedStaticIpPage::slot_warnYes()
{
    isEnableButton(true);
    m_isSure->tipHost()->hide();
    // Only a confirmed disable goes on to the controller, which takes the
    // static name server out of the resolver file: "no" must leave the
    // static address working with it.
    emit sig_connectedStaticIpPage_Yes();
}

// Still returns five entries although four are seen; the last is the text of the hidden line.
QStringList ConnectedStaticIpPage::lines() const
{
    return {m_labelServer->buttonName(), m_labelPort->buttonName(), m_labelName->buttonName(),
            m_labelPass->buttonName(), m_labelUrl->buttonName()};
}

// Tells whether a disable is waiting for its answer: the host is shown in slot_disabel() and
// hidden again by either answer.
bool ConnectedStaticIpPage::isSureShown() const { return m_isSure->tipHost()->isVisible(); }
