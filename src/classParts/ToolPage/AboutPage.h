#ifndef ABOUTPAGE_H
#define ABOUTPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QLabel;

// What the printer knows about itself: model, firmware, usage, the addresses
// of both links with netmask, gateway and DNS server, the cloud registration
// code and the Wi-Fi module's regulatory lines. Every refresh reads all of it
// afresh and publishes the same lines to the status hub, from which the web
// console's about record and the local API's printer information are
// answered, so the panel and the web services never tell different stories.
// Only the two link addresses are kept between refreshes: the controller
// tells the page when a link comes or goes.
class AboutPage : public SceneBase
{
    Q_OBJECT
public:
    AboutPage();
    ~AboutPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBack() const { return m_bnt_back; }
    ButtonBase *bntGoHome() const { return m_bnt_backToHome; }

    // The lines as shown, one per label (fifteen, the unused ones empty).
    QStringList lines() const;

    // The network tool's answer ("inet addr:…,Mask:…,Bcast:…,Gateway:…,DNS:…"):
    // false, and all three empty, when it has another shape.
    static bool parseNetworkTool(const QByteArray &output, QString *netmask, QString *gateway, QString *dns);

public slots:
    void flashStatus();
    void infoListInit();
    void setEth0();
    void setWifiIp();
    void setDisEth0();
    void setDisWifiIp();
    void getUid(QString uid);
    void showLicence();

signals:
    void sig_back();
    void sig_home();
    void sig_clickLicense();

private:
    static constexpr int kLabelCount = 15;

    static QString getInterfaceForEth0();
    static QString getInterfaceForWifi();
    // Netmask, gateway and DNS server as the device tool tells them; all
    // three empty when it fails, is slow or answers in another shape.
    static void readNetworkTool(QString *netmask, QString *gateway, QString *dns);
    void refreshOnce();

    QGraphicsScene *m_scene = nullptr;
    QLabel *m_label[kLabelCount] = {};
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    ButtonBase *m_licence = nullptr;
    QString m_eth0Ip;
    QString m_wifiIp;
    QString m_uid;
    int count = 0;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
};

#endif
