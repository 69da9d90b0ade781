#ifndef CONNECTEDSTATICIPPAGE_H
#define CONNECTEDSTATICIPPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class WarnSticksTip;

// The static IPv4 set-up: address, netmask, gateway and name server as
// stored, with accept, disable (guarded by "are you sure ?"), edit and close.
// Accept is greyed while the set-up is in use, disable right after new values
// were typed. A confirmed disable goes to the controller, which switches the
// static address off and takes its name server out of the resolver file.
class ConnectedStaticIpPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedStaticIpPage();
    ~ConnectedStaticIpPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Reads the stored values again and fills the lines.
    void setConnectedMessage();
    void isEnableButton(bool on);
    void flashButton(ButtonBase *button);
    void changeAcceptStatus(bool used);
    void changeDisableStatus(bool used);

    // For checks: the five value lines as shown, top to bottom.
    QStringList lines() const;
    bool isSureShown() const;

signals:
    void sig_connectedStaticIpPage_accept();
    void sig_connectedStaticIpPage_close();
    void sig_connectedStaticIpPage_edit();
    void sig_connectedStaticIpPage_Yes();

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
