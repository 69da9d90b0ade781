#ifndef WIFIINFO_H
#define WIFIINFO_H

#include <QGraphicsWidget>
#include <QString>

class ButtonBase;
class QGraphicsRectItem;

enum WifiLockFlag { WifiLock_None = 0, WifiLock_Yes = 1 };
enum WifiSignalLevel { WifiLevel_None = 0, WifiLevel_Point = 1, WifiLevel_Medium = 2, WifiLevel_Strong = 3 };
enum WI_FI_key_mgmt { WIFI_Key_NONE = 0, WIFI_Key_WPA_PSK = 1 };

// One line of a scrolling list: a network with its lock and signal pictures,
// or a plain text line. Every part hangs on one group item, so the list
// places, shows and hides the line by that group alone. Only the name reacts
// to a tap; a long name is shown cut to 15 characters, and the tap still
// reports this very row, so the list never has to find it again by its text.
// A name stays on the row's white band, clear of the band's frame lines.
class WifiInfo : public QGraphicsWidget
{
    Q_OBJECT
public:
    static const int kShownChars = 15;

    WifiInfo(QString ssidName, WifiLockFlag locked, WifiSignalLevel level, QGraphicsItem *parent);
    ~WifiInfo() override;

    QString ssid() const { return m_ssidName; }
    QString wifiType() const { return m_wifiType; }
    QGraphicsRectItem *wifiTip() const { return m_parent; }
    QString shownText() const;
    // The name as drawn: shownText(), cut further where it would reach the
    // lock or signal picture.
    QString drawnText() const;
    WifiLockFlag lockedFlag() const { return m_locked; }
    WifiSignalLevel signalLevel() const { return m_signalLevel; }
    WI_FI_key_mgmt wifiMgmt() const { return m_wifiMgmt; }
    bool isLockShown() const;
    bool isSignalShown() const;
    ButtonBase *nameButton() const { return m_ssid; }

public slots:
    void setWifiMgmt(WI_FI_key_mgmt mgmt);
    void setSSIDName(QString name);
    void setSignalLevel(WifiSignalLevel level);
    void setLockedFlag(WifiLockFlag flag);
    void setWifiType(QString type);
    void setForOthers();
    void setFocus();
    void resetFocus();
    void slot_clickSsidButton();

signals:
    void sig_setFocus();
    void sig_resetFocus();
    void sig_clickSsidButton(QString shownText);

private:
    void fitShownName();

    QGraphicsRectItem *m_parent = nullptr;
    ButtonBase *m_ssid = nullptr;
    ButtonBase *m_lockPic = nullptr;
    ButtonBase *m_signalLevelPic = nullptr;
    ButtonBase *m_backGround = nullptr;
    WifiLockFlag m_locked = WifiLock_None;
    WifiSignalLevel m_signalLevel = WifiLevel_None;
    WI_FI_key_mgmt m_wifiMgmt = WIFI_Key_NONE;
    QString m_wifiType = QStringLiteral("wpa");
    QString m_ssidName;
    int m_namePointSize = 30;   // the list's size for the language, before a tall name is set smaller
    bool m_forOthers = false;
};

#endif
