#ifndef SHOWCHANGEFILAMENTOVERTIPHAVENOTRFID_H
#define SHOWCHANGEFILAMENTOVERTIPHAVENOTRFID_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class WarnSticksTip;

// The page after a filament change whose spool carried no readable tag: the
// user names what was loaded (1 PLA, 2 ECO-ABS, 3 NYLON, 4 CUSTOM, 5 PETG) or
// closes. A custom filament has no safe defaults, so CUSTOM only counts once
// the user has accepted the responsibility in a confirmation box; cancelling
// or closing that box chooses nothing. The page only reports; its owner opens
// the print values for the chosen code. Shown switched off until the head has
// stopped moving.
class ShowChangeFilamentOverTipHaveNotRfid : public SceneBase
{
    Q_OBJECT
public:
    ShowChangeFilamentOverTipHaveNotRfid();
    ~ShowChangeFilamentOverTipHaveNotRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isEnableButton(bool flag);

    bool isConfirmationShown() const;

signals:
    void sig_chooseType(int type);
    void sig_clickClose();

public slots:
    void slot_clickClose();
    void slot_clickPla();
    void slot_clickAbs();
    void slot_clickNylon();
    void slot_clickCustom();
    void slot_clickPetg();
    void slot_clickTipAccept();
    void slot_clickTipCancel();

private:
    void baseInit();
    void setBackGround();
    void buttonInit();
    void connectInit();
    void warnInit();
    void hideConfirmation();

    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btnPla = nullptr;
    ButtonBase *m_btnIcon = nullptr;
    ButtonBase *m_btnAbs = nullptr;
    ButtonBase *m_btnNylon = nullptr;
    ButtonBase *m_btnCustom = nullptr;
    ButtonBase *m_btnPetg = nullptr;
    QLabel *m_labelMessage = nullptr;
    QLabel *m_labelType = nullptr;  // this page names no type of its own
    QGraphicsItem *m_bnt_parent = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    WarnSticksTip *m_warnTip = nullptr;
};

#endif
