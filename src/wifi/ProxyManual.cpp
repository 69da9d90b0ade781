/*
 * Takes one inherited keyboard through the proxy values, with m_order as the record of the step in
 * hand. Each step method picks a key layout, sets m_order through enterStep and fills in the
 * stored value and the label. The keyboard's end signal brings the text to getUserString, which
 * stores it by m_order and opens the next step; its back signal goes to slo_back, which opens the
 * one before. After the last value a single-shot timer returns the page to the first step.
 */
#include "wifi/ProxyManual.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QTimer>

namespace {

const int kMaxLength = 64;
// After the URL the page goes back to the server step on its own, whether
// it is still on screen or not.
const int kBackToStartMs = 1000;

}  // namespace

ProxyManual::ProxyManual()
{
    m_sceneName = QStringLiteral("ProxyManual");
    m_order = 0;
    m_backToStart = new QTimer(this);
    m_backToStart->setSingleShot(true);
    connect(m_backToStart, &QTimer::timeout, this, &ProxyManual::toServer);
    connect(this, &CKeyBoard::sig_keyBoardBack, this, &ProxyManual::slo_back);
    connect(this, &CKeyBoard::sig_inputEnd, this, &ProxyManual::getUserString);
}

ProxyManual::~ProxyManual() = default;

void ProxyManual::getValueForProxy()
{
    toServer();
}

// Each step method has to come through here: getUserString and slo_back both go by m_order, so a
// step that left it unchanged would have its text stored under the previous step's setting.
void ProxyManual::enterStep(int order, bool address, bool password)
{
    m_order = order;
    setEditLengthRange(0, kMaxLength);
    setIsIpAddress(address);
    setIsInputPass(password);
}

void ProxyManual::toServer()
{
    needInputServer();
    enterStep(0, true, false);
    setIpAddress(PickSettingsConf().readProxyServer());
    setLabelText(g_TextManager[T_SERVERADDRESS] + QLatin1Char(':'));
}

void ProxyManual::toPort()
{
    needInputPort();
    enterStep(1, false, false);
    setInputStr(PickSettingsConf().readProxyPort(), false);
    setLabelText(g_TextManager[T_PORT_NUMBER] + QLatin1Char(':'));
    setInputPortNextText();
}

void ProxyManual::toUserName()
{
    needInputAllKey();
    enterStep(2, false, false);
    setInputStr(PickSettingsConf().readProxyUsername(), false);
    setLabelText(g_TextManager[T_USER_NAME] + QLatin1Char(':'));
    setButtonNextAllKey();
}

void ProxyManual::toPassword()
{
    needInputAllKey();
    enterStep(3, false, true);
    setInputStr(PickSettingsConf().readProxyPassword(), false);
    setLabelText(Capitals::of(g_TextManager[PROXY_PASSWORD]) + QLatin1Char(':'));
    // The confirm key reads NEXT whichever way the step was reached.
    setButtonNextAllKey();
}

void ProxyManual::toUrl()
{
    needInputAllKey();
    enterStep(4, false, false);
    setInputStr(PickSettingsConf().readProxyUrl(), false);
    setLabelText(Capitals::of(g_TextManager[PROXY_URL]) + QLatin1Char(':'));
    setButtonDoneAllKey();
}

// Stores the text before opening the next step. With m_order 1, for example, it goes to
// setProxyPort, and toUserName then sets m_order to 2. A value outside 0 to 3 is handled as the
// URL.
void ProxyManual::getUserString(QString text)
{
    PickSettingsConf settings;
    switch (m_order) {
    case 0:
        settings.setProxyServer(text);
        toPort();
        break;
    case 1:
        settings.setProxyPort(text);
        toUserName();
        break;
    case 2:
        settings.setProxyUsername(text);
        toPassword();
        break;
    case 3:
        settings.setProxyPassword(text);
        toUrl();
        break;
    default:
        // The return to the server step runs later from the event loop, so this slot still
        // finishes its work as the URL step.
        m_backToStart->start(DeviceRoot::scaledMs(kBackToStartMs));
        settings.setProxyUrl(text);
        emit sig_doneToProxy();
        break;
    }
}

// Stores nothing: text not yet confirmed in the step being left is not written, and the step
// before is filled from the settings again.
void ProxyManual::slo_back()
{
    qDebug() << " proxy Manual back";
    switch (m_order) {
    case 0: emit sig_backToProxy(); break;
    case 1: toServer(); break;
    case 2: toPort(); break;
    case 3: toUserName(); break;
    default: toPassword(); break;
    }
}
