#ifndef SEARCHWIFILISTPAGE_H
#define SEARCHWIFILISTPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "wifi/WifiInfo.h"

#include <QList>
#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QThread;
class QTimer;
class WarnSticksTip;
class WifiObject;
class ZButtonBase;
class myAroundBar;

// The page shown while the printer looks for Wi-Fi networks: it brings wlan0
// up, has the scanner scan on its own thread a second later and, five
// seconds after the check started, either reports that the search is over
// (the controller then hands the scanner's rows to the list page) or shows a
// "no network found" box with accept and retry. A scan still running at the
// five-second mark is waited for (the ring held at 98 %), up to a bound past
// the tool's own time-out, so a slow air is never reported as an empty one.
// The rows belong to the scanner: leaving the search frees them, so whoever
// shows them must have let go of them first.
class SearchWifiListPage : public SceneBase
{
    Q_OBJECT
public:
    static const int kCheckTickMs = 100;
    static const int kCheckMs = 5000;
    // The scan's tool gives up by itself after 30 s on the device; past this
    // the page stops waiting for it and calls the air empty.
    static const int kScanWaitBoundMs = 40000;

    SearchWifiListPage();
    ~SearchWifiListPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    QList<WifiInfo *> &wifiInfoList();

    // For the controller's checks and the pictures of the panel.
    bool isChecking() const;
    bool isNoNetworkBoxShown() const;
    bool isCloseReacting() const;
    float timerCount() const { return m_timerCount; }
    QString progressText() const;
    float ringValue() const;
    WifiObject *wifiObject() const { return m_wifiObject; }
    WarnSticksTip *noNetworkBox() const { return m_warn_wifi; }

public slots:
    void startTimerCheck();
    void stopTimerCheck();
    void wifiSearch();
    void startSearchWifi();
    void slo_timerCheck();
    void resetSearch();
    void resetWifiObject();
    void sendSigBack();
    void sendSigHome();
    void slot_warnRetry();
    void slot_warnAccept();

signals:
    void sig_waitingOver();
    void sig_seachWifiList();
    void sig_back();
    void sig_home();

private:
    void buildPanel();
    void buildNoNetworkBox();
    void setCloseReacting(bool on);
    void showNoNetworkBox();
    void hideNoNetworkBox();
    bool scanRunning() const;

    QGroupBox *m_box = nullptr;
    ButtonBase *m_btnClose = nullptr;
    myAroundBar *m_searchWifiProgress = nullptr;
    QLabel *m_labelProgress = nullptr;
    ButtonBase *m_labelTip = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QGraphicsScene *m_scene = nullptr;
    WifiObject *m_wifiObject = nullptr;
    QThread *m_wifiObjectThread = nullptr;
    ZButtonBase *m_label = nullptr;
    WarnSticksTip *m_warn_wifi = nullptr;
    QTimer *m_timerCheck = nullptr;
    float m_timerCount = 0;
    ButtonBase *m_back = nullptr;
    ButtonBase *m_home = nullptr;
    int m_scansAsked = 0;   // GUI thread; compared with the scanner's count of finished scans
};

#endif
