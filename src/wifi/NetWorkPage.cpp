#include "wifi/NetWorkPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTimer>

#include <algorithm>

namespace {

// The three menu buttons, left to right.
struct MenuKey {
    const char *name;      // object name, equal to the member's
    const char *picture;
    TextQStringManage caption;
};
const MenuKey kKeys[] = {
    {"m_btnWifi", ":/img/ToolPage/btnWifi.bmp", T_WIFI},
    {"m_btnProxy", ":/img/ToolPage/btnProxy.bmp", NETWORK_PROXY},
    {"m_btnStaticIp", ":/img/ToolPage/btnStaticIp.bmp", T_STATIC},
};
constexpr int kKeyCount = 3;

// Chinese captions stand a little lower on their cards.
int captionDrop(LanguageManager language)
{
    return language == CHINESE ? 10 : 0;
}

bool smallCaptions(LanguageManager language)
{
    return language == GREEK || language == POLISH || language == PORTUGUESE || language == TURKISH;
}

constexpr int kDisconnectDelayMs = 2000;
constexpr qreal kCaptionMargin = 6;
constexpr int kKillBoundMs = 5000;

}  // namespace

NetWorkPage::NetWorkPage()
{
    m_sceneName = QStringLiteral("NetWorkPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    buildButtons();

    // Never shown: the connection details page and the web console release it,
    // so that their disconnect runs exactly as a tap would. The controller
    // hears of it first, then the page stops the programs.
    m_bnt_disconnectWifi = new ButtonBase(g_TextManager[NETWORK_DISCNT]);
    m_bnt_disconnectWifi->setObjectName(QStringLiteral("m_bnt_disconnectWifi"));
    m_bnt_disconnectWifi->hide();
    m_scene->addItem(m_bnt_disconnectWifi);
    connect(m_bnt_disconnectWifi, &ButtonBase::released, this, &NetWorkPage::sig_disconnectWifi);
    connect(m_bnt_disconnectWifi, &ButtonBase::released, this, &NetWorkPage::disconnectWifi);

    connect(m_btnWifi, &ButtonBase::released, this, &NetWorkPage::slot_clickWifi);
    connect(m_btnProxy, &ButtonBase::released, this, &NetWorkPage::sig_proxy);
    connect(m_btnStaticIp, &ButtonBase::released, this, &NetWorkPage::sig_staticIp);
    connect(m_bnt_back, &ButtonBase::released, this, &NetWorkPage::slot_clickBack);
}

NetWorkPage::~NetWorkPage()
{
    delete m_scene;
}

void NetWorkPage::buildButtons()
{
    const SetFontType fonts;
    ButtonBase **members[kKeyCount] = {&m_btnWifi, &m_btnProxy, &m_btnStaticIp};
    for (int i = 0; i < kKeyCount; ++i) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(kKeys[i].picture)), false, 1.0f);
        b->setObjectName(QString::fromLatin1(kKeys[i].name));
        // A whole card with its caption on it, not clipped to a disc.
        b->rectSetText();
        b->setFontColor(QColor("#5E686D"));
        b->setFontFamily(fonts.getArquitectaLight());
        b->setFontWeight(QFont::DemiBold);
        b->setFontSize(smallCaptions(m_languageManager) ? 18 : 23);
        // On the card, the kit centres the caption by its ink and sets it
        // smaller where it is wider than the card less a margin each side.
        const QFontMetricsF fm(b->bntFont());
        const qreal half = b->width() / 2 - kCaptionMargin;
        const qreal baseline = int(0.85 * b->height() / 2 + captionDrop(m_languageManager));
        b->addCaption(g_TextManager[kKeys[i].caption], QRectF(-half, baseline - fm.ascent(), 2 * half, fm.height()),
                      true);
        m_scene->addItem(b);
        *members[i] = b;
    }
    // The three cards are one row: their captions read at one size.
    ButtonBase::fitAsOneSet({m_btnWifi, m_btnProxy, m_btnStaticIp});
    const bool greek = m_languageManager == GREEK;
    const qreal gap = greek ? 50 : 20;
    qreal x = 854.0 / 4 - (greek ? 40 : 20);
    for (int i = 0; i < kKeyCount; ++i) {
        ButtonBase *b = *members[i];
        b->setPos(x, 220);
        x += b->width() + gap;
    }

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    const qreal w = m_bnt_back->width(), h = m_bnt_back->height();
    m_bnt_parent = new QGraphicsRectItem(QRectF(-w / 2, -h / 2, w, h));
    m_bnt_parent->setPen(Qt::NoPen);
    m_bnt_back->setParentItem(m_bnt_parent);
    m_bnt_parent->setPos(854 - 1.5 * w - 20 - 670, 480 - h / 2 - 10);
    m_scene->addItem(m_bnt_parent);
}

void NetWorkPage::setLocalViewBtnIsVisible(bool visible)
{
    Q_UNUSED(visible)
}

void NetWorkPage::setConnectViewBtnIsVisible(bool visible)
{
    Q_UNUSED(visible)
}

void NetWorkPage::wifiConnected()
{
    m_isConnectWifi = true;
}

void NetWorkPage::proxySetLock() {}

void NetWorkPage::slot_clickWifi()
{
    if (m_isConnectWifi)
        emit sig_showWifiMessage();
    else
        emit sig_connectWifi();
}

void NetWorkPage::slot_clickBack()
{
    m_setStatus = 0;
    emit sig_back();
}

void NetWorkPage::disconnectWifi()
{
    m_isConnectWifi = false;
    m_scene->update();
    // The controller's side has run already; the programs stop a little
    // later, after it has dropped its routes and told the clouds.
    QTimer::singleShot(DeviceRoot::scaledMs(kDisconnectDelayMs), this, &NetWorkPage::discntWifiDelay);
}

void NetWorkPage::discntWifiDelay()
{
    qDebug() << __FILE__ << __FUNCTION__ << " dissconnectWifi";
    // One after the other, so the DHCP client never outlives the supplicant
    // it serves; killall itself returns at once.
    const int bound = DeviceRoot::scaledReplyMs(kKillBoundMs);
    CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("wpa_supplicant")}, bound);
    CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("udhcpc")}, bound);
    PickSettingsConf().resetWifi();
}
