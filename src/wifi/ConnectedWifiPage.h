#ifndef CONNECTEDWIFIPAGE_H
#define CONNECTEDWIFIPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class WarnSticksTip;

// The joined Wi-Fi network: its name and a masked password line, with
// accept, disable (guarded by "are you sure ?") and close. The page acts on
// nothing: a confirmed disable is the controller's disconnect. The password
// is never shown and never logged.
class ConnectedWifiPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedWifiPage();
    ~ConnectedWifiPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setConnectedMessage(QString ssid, QString pass);
    void isEnableButton(bool on);

    // For checks.
    QString ssidLine() const;
    QString passwordLine() const;
    bool isSureShown() const;

signals:
    void sig_connectedWifiPage_accept();
    void sig_connectedWifiPage_close();
    void sig_connectedWifiPage_disable();
    void sig_connectedWifiPage_edit();
    void sig_connectedWifiPage_Yes();

public slots:
    void slot_accept();
    void slot_close();
    void slot_edit();
    void slot_disabel();
    void slot_warnNo();
    void slot_warnYes();

private:
    void baseInit();
    void setBackGround();
    void warnInit();
    void connectInit();

    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btn_accept = nullptr;
    ButtonBase *m_btn_disable = nullptr;
    ButtonBase *m_btn_edit = nullptr;
    ButtonBase *m_labelTip = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_labelSSID = nullptr;
    ButtonBase *m_labelPass = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    WarnSticksTip *m_isSure = nullptr;
    QGraphicsScene *m_scene = nullptr;
};

#endif
