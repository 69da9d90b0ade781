#ifndef SHOWCHANGEFILAMENTOVERTIPHAVERFID_H
#define SHOWCHANGEFILAMENTOVERTIPHAVERFID_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class ZButtonBase;

// The page after a filament change whose spool tag was read: it names the
// type from the tag and lets the user accept it, close, or go on to view and
// edit the spool's print values. It only turns touches into signals; its
// owner (the controller outside a print, the print workflow during one)
// decides where each leads. The owner shows it switched off while the head
// still moves and switches it on once the head has stopped: until then no
// touch does anything.
class ShowChangeFilamentOverTipHaveRfid : public SceneBase
{
    Q_OBJECT
public:
    ShowChangeFilamentOverTipHaveRfid();
    ~ShowChangeFilamentOverTipHaveRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    // The spool's type text, shown upper-cased ("eco-abs" shows ECO-ABS).
    void setFilamentType(QString str);
    void isEnableButton(bool flag);

    QString shownType() const;

signals:
    void sig_accept();
    void sig_back();
    void sig_home();
    void sig_view();

private slots:
    void sendSigAccept();
    void sendSigBack();
    void sendSigHome();
    void sendSigView();

private:
    void baseInit();
    void setBackGround();
    void buttonInit();
    void connectInit();

    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_btnIcon = nullptr;
    ZButtonBase *m_btnSetting = nullptr;
    QLabel *m_labelMessage = nullptr;
    QLabel *m_labelType = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QGraphicsItem *m_bnt_parent = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
};

#endif
