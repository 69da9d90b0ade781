#ifndef CONNECTEDPROXYPAGE_H
#define CONNECTEDPROXYPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class WarnSticksTip;

// The HTTP proxy in use: server, port, user name, a masked password and the
// URL as stored, with accept, disable (guarded by "are you sure ?"), edit and
// close. The page only signals; switching the proxy is the controller's.
class ConnectedProxyPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedProxyPage();
    ~ConnectedProxyPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Reads the stored values again and fills the lines.
    void setConnectedMessage();
    void isEnableButton(bool on);
    void flashButton(ButtonBase *button);

    // For checks: the five value lines as shown, top to bottom.
    QStringList lines() const;
    bool isSureShown() const;

signals:
    void sig_connectedProxyPage_accept();
    void sig_connectedProxyPage_close();
    void sig_connectedProxyPage_edit();
    void sig_connectedProxyPage_Yes();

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
    ButtonBase *m_labelServer = nullptr;
    ButtonBase *m_labelPort = nullptr;
    ButtonBase *m_labelName = nullptr;
    ButtonBase *m_labelPass = nullptr;
    ButtonBase *m_labelUrl = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    WarnSticksTip *m_isSure = nullptr;
    QGraphicsScene *m_scene = nullptr;
};

#endif
