/*
 * Builds the page once in the constructor; after that only line texts, enabled states and the
 * visibility of the confirm box change. A tap arrives as a key's released signal, runs through a
 * slot and leaves as a signal of the page. Disable takes a detour: it locks the four page keys and
 * shows the box, and just a yes there sends sig_connectedWifiPage_Yes.
 */
#include "wifi/ConnectedWifiPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "wifi/ConnectedPageParts.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QGraphicsScene>

using namespace ConnectedPageParts;

ConnectedWifiPage::ConnectedWifiPage()
{
    m_sceneName = QStringLiteral("ConnectedWifiPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    // The order counts: the captions are sized by the language read above, warnInit needs the
    // scene made here, and connectInit needs both the keys and the box.
    baseInit();
    warnInit();
    connectInit();
}

ConnectedWifiPage::~ConnectedWifiPage()
{
    destroy(m_scene, m_isSure);   // with the scene every button and panel
}

void ConnectedWifiPage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    setBackGround();
}

void ConnectedWifiPage::setBackGround()
{
    // The helper fills the three members through their addresses, so m_btnClose is not set before
    // this call.
    buildBackground(m_scene, &m_box, &m_box1, &m_btnClose);
    const LanguageManager l = m_languageManager;
    m_btn_accept = actionButton(m_scene, g_TextManager[BNT_ACCEPT], QStringLiteral("m_btn_accept"), acceptSize(l, true),
                                285, 405);
    m_btn_disable = actionButton(m_scene, g_TextManager[T_DISABLE], QStringLiteral("m_btn_disable"),
                                 disableSize(l, false), 570, 405);
    m_btn_edit = actionButton(m_scene, g_TextManager[T_EDIT], QStringLiteral("m_btn_edit"), editSize(l), 655, 405);
    // Hidden, yet it has to exist: connectInit and isEnableButton use the pointer without a check.
    m_btn_edit->hide();
    m_labelTip = textLine(m_scene, QStringLiteral("m_labelTip"), 30, 430, 130);
    setLine(m_labelTip, g_TextManager[T_WIFISETTINGS]);
    m_labelSSID = textLine(m_scene, QStringLiteral("m_labelSSID"), 22, 410, 210);
    m_labelPass = textLine(m_scene, QStringLiteral("m_labelPass"), 22, 430, 270);
}

void ConnectedWifiPage::warnInit()
{
    m_isSure = sureBox(m_scene);
}

void ConnectedWifiPage::connectInit()
{
    connect(m_btn_accept, &ButtonBase::released, this, &ConnectedWifiPage::slot_accept);
    connect(m_btn_disable, &ButtonBase::released, this, &ConnectedWifiPage::slot_disabel);
    connect(m_btnClose, &ButtonBase::released, this, &ConnectedWifiPage::slot_close);
    connect(m_btn_edit, &ButtonBase::released, this, &ConnectedWifiPage::slot_edit);
    connect(m_isSure, &WarnSticksTip::sig_no, this, &ConnectedWifiPage::slot_warnNo);
    connect(m_isSure, &WarnSticksTip::sig_yes, this, &ConnectedWifiPage::slot_warnYes);
}

void ConnectedWifiPage::setConnectedMessage(QString ssid, QString pass)
{
    qDebug() << "----------  ssid : " << ssid;
    setLine(m_labelSSID, Capitals::of(g_TextManager[T_NETWORK]) + QStringLiteral(": ") + ssid);
    // The mask has a fixed length, so it does not give away how long the password is: 3 or 20
    // characters both show eight stars. An empty password shows a blank.
    setLine(m_labelPass, g_TextManager[T_PASSWORD] + (pass.isEmpty() ? QStringLiteral(" ") : QStringLiteral("********")));
}

void ConnectedWifiPage::isEnableButton(bool on)
{
    // The keys of the confirm box are not in this list, so the box can still be answered while the
    // page is locked.
    for (ButtonBase *b : {m_btnClose, m_btn_accept, m_btn_disable, m_btn_edit})
        b->setEnabled(on);
}

void ConnectedWifiPage::slot_accept() { emit sig_connectedWifiPage_accept(); }
void ConnectedWifiPage::slot_close() { emit sig_connectedWifiPage_close(); }
void ConnectedWifiPage::slot_edit() { emit sig_connectedWifiPage_edit(); }

void ConnectedWifiPage::slot_disabel()
{
    isEnableButton(false);
    m_isSure->tipHost()->show();
}

void ConnectedWifiPage::slot_warnNo()
{
    isEnableButton(true);
    m_isSure->tipHost()->hide();
}

void ConnectedWifiPage::slot_warnYes()
{
    // Unlock and hide come before the signal: a directly connected receiver runs inside the emit
    // and finds the page at rest.
    isEnableButton(true);
    m_isSure->tipHost()->hide();
    emit sig_connectedWifiPage_Yes();
}

QString ConnectedWifiPage::ssidLine() const { return m_labelSSID->buttonName(); }
QString ConnectedWifiPage::passwordLine() const { return m_labelPass->buttonName(); }
bool ConnectedWifiPage::isSureShown() const { return m_isSure->tipHost()->isVisible(); }
