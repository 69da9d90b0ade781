#include "WifiObject.h"

#include <QDebug>
#include <QMutexLocker>

WifiObject::WifiObject() : QObject(nullptr), m_wifi(new Wifi("/sbin/iwlist", "wlan0"))
{
}

WifiObject::~WifiObject()
{
    delete m_wifi;
    // The search page outlives nothing that shows the rows: its list page
    // has let go of them by now.
    reset();
}

WifiSignalLevel WifiObject::levelOf(float dbm)
{
    if (dbm < -120)
        return WifiLevel_None;
    if (dbm < -95)
        return WifiLevel_Point;
    if (dbm < -70)
        return WifiLevel_Medium;
    return WifiLevel_Strong;
}

void WifiObject::wifiScan()
{
    m_wifi->scan(m_wifiListTemp);
    {
        QMutexLocker lock(&m_lock);
        m_published = m_wifiListTemp;
        ++m_publishedScan;
    }
    m_scansDone.fetchAndAddOrdered(1);
}

QList<WifiInfo *> *WifiObject::wifiList()
{
    int scan = 0;
    std::list<wifi_ap_t> aps;
    {
        QMutexLocker lock(&m_lock);
        scan = m_publishedScan;
        if (scan != m_builtScan)
            aps = m_published;
    }
    if (scan == m_builtScan)
        return &m_wifiList;
    m_builtScan = scan;

    // The rows before the last ones were replaced in the list page when the
    // last ones were handed out: now nothing shows them.
    qDeleteAll(m_retired);
    m_retired = m_wifiList;
    m_wifiList.clear();
    for (const wifi_ap_t &ap : aps) {
        const QString ssid = QString::fromStdString(ap.ssid);
        auto *row = new WifiInfo(ssid, ap.keyFlag ? WifiLock_Yes : WifiLock_None, levelOf(ap.dbm), nullptr);
        row->setWifiMgmt(ap.auth == "PSK" ? WIFI_Key_WPA_PSK : WIFI_Key_NONE);
        row->setWifiType(ap.type == "open" ? QStringLiteral("open")
                         : ap.type == "wep" ? QStringLiteral("wep")
                                            : QStringLiteral("wpa"));
        m_wifiList.append(row);
        qDebug() << "ssid: " << ssid;
        qDebug() << "PSK?: " << QString::fromStdString(ap.auth);
        qDebug() << "key?: " << ap.keyFlag;
        qDebug() << "signal level: " << ap.dbm;
        qDebug() << "type: " << QString::fromStdString(ap.type);
    }
    return &m_wifiList;
}

void WifiObject::reset()
{
    qDeleteAll(m_wifiList);
    m_wifiList.clear();
    qDeleteAll(m_retired);
    m_retired.clear();
}
