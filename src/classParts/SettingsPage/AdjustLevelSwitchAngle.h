#ifndef ADJUSTLEVELSWITCHANGLE_H
#define ADJUSTLEVELSWITCHANGLE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QPushButton;
class QTimer;
class SerialObject;

// The service page that sets the two servo angles of the levelling switch
// (raised s_up, lowered s_down), which the controller link sends in every
// homing and levelling sequence. It parks the head at a test position first,
// lets the user try the angles, and only accept stores them. The move check
// that unlocks the test button belongs to one opening: leaving the page ends
// it, so nothing polls the controller or touches the page while it is hidden.
// Its commands and the motion question go on the link's command lane: the
// page never waits for the board.
class AdjustLevelSwitchAngle : public SceneBase
{
    Q_OBJECT
public:
    AdjustLevelSwitchAngle();
    ~AdjustLevelSwitchAngle() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);
    void setPageInit();

public slots:
    void slot_pageInit();
    void slot_checkMove();
    void slot_willBack();
    void slot_upIncrease();
    void slot_upDecrease();
    void slot_downIncrease();
    void slot_downDecrease();
    void slot_angleAccept();
    void slot_angleTest();

signals:
    void sig_levelSwitchBack();

private:
    void buildPage();
    void send(const QString &code);
    void setTestEnabled(bool on);
    void headAtRest();
    static void step(QPushButton *field, int by);

    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QPushButton *m_up = nullptr;
    ButtonBase *m_upIncrease = nullptr;
    ButtonBase *m_upDecrease = nullptr;
    QPushButton *m_upAngle = nullptr;
    ButtonBase *m_upLabel = nullptr;
    QPushButton *m_down = nullptr;
    ButtonBase *m_downIncrease = nullptr;
    ButtonBase *m_downDecrease = nullptr;
    QPushButton *m_downAngle = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_btnTest = nullptr;
    LanguageManager m_languageManager;
    bool m_isTest = true;
    // One opening's timers: stopped when the page is left.
    QTimer *m_openTimer = nullptr;
    QTimer *m_moveTimer = nullptr;
    // Counts the openings and leavings: a motion answer of an earlier one is ignored.
    int m_opening = 0;
};

#endif
