#ifndef NETWORKPAGE_H
#define NETWORKPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsRectItem;
class QGraphicsScene;

// The network menu: Wi-Fi, proxy and static address, and a back arrow. The
// page remembers whether the printer is on a Wi-Fi network, so its Wi-Fi
// button either starts a search or shows the present connection. It also
// carries the page side of leaving a Wi-Fi network: a trigger that is never
// shown, whose release first tells the controller (sig_disconnectWifi) and
// then, two seconds later, stops the supplicant and the DHCP client. The page
// only signals; the controller shows the pages that follow.
class NetWorkPage : public SceneBase
{
    Q_OBJECT
public:
    NetWorkPage();
    ~NetWorkPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *btn_disconnectWifi() const { return m_bnt_disconnectWifi; }
    ButtonBase *btnWifi() const { return m_btnWifi; }
    ButtonBase *btnProxy() const { return m_btnProxy; }
    ButtonBase *btnStaticIp() const { return m_btnStaticIp; }
    ButtonBase *btnBack() const { return m_bnt_back; }
    bool isConnectWifi() const { return m_isConnectWifi; }

    int getStatus() const { return m_setStatus; }
    void setStatus() { m_setStatus = 0; }
    int localOrRemote() const { return localAndRemote; }
    void setLocalViewBtnIsVisible(bool visible);
    void setConnectViewBtnIsVisible(bool visible);

signals:
    void sig_connectWifi();
    void sig_showWifiMessage();
    void sig_disconnectWifi();
    void sig_enableProxy();
    void sig_disableProxy();
    void sig_proxy();
    void sig_staticIp();
    void sig_back();
    void sig_home();
    void sig_clickLocal();
    void sig_clickRemote();
    void sig_clickUserDefineWifi();

public slots:
    void wifiConnected();
    void disconnectWifi();
    void discntWifiDelay();
    void proxySetLock();
    void slot_clickWifi();
    void slot_clickBack();

private:
    void buildButtons();

    ButtonBase *m_btnWifi = nullptr;
    ButtonBase *m_btnProxy = nullptr;
    ButtonBase *m_btnStaticIp = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_disconnectWifi = nullptr;
    QGraphicsRectItem *m_bnt_parent = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    int m_setStatus = 0;
    int localAndRemote = 2;   // internet connection; 1 would be the local network only
    bool m_isConnectWifi = false;
};

#endif
