#ifndef JOGPAGE_H
#define JOGPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;
class QGroupBox;

// The jog page: arrows that move the head in X and Y and the platform in Z
// while they are held. A press asks for a homing move toward that end of
// the axis and the release stops it ("M112"), so the axis runs exactly as
// long as the finger stays down, or to its end. The page only turns touches
// into G-code carried by its signals; the controller sends them.
class JogPage : public SceneBase
{
    Q_OBJECT
public:
    JogPage();
    ~JogPage() override;

    QGraphicsScene *scene() const { return m_scene; }

public slots:
    void sendSigXGoLeft();
    void sendSigXGoRight();
    void sendSigYGoAhead();
    void sendSigYGoBack();
    void sendSigZGoUp();
    void sendSigZGoDown();
    void sendSigStop();
    void sendSigBack();
    void sendSigHome();

signals:
    void sig_xGoLeft(QString gcode);
    void sig_xGoRight(QString gcode);
    void sig_yGoAhead(QString gcode);
    void sig_yGoBack(QString gcode);
    void sig_zGoUp(QString gcode);
    void sig_zGoDown(QString gcode);
    void sig_stop(QString gcode);
    void sig_back();
    void sig_home();

private:
    void baseInit();
    void setBackGround();
    void xyInit();
    void zInit();
    void bntCntInit();
    void connectInit();
    void connectHelp(ButtonBase *button);

    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_xy_parent = nullptr;
    ButtonBase *m_label_extruder = nullptr;
    ButtonBase *m_x_left = nullptr;
    ButtonBase *m_x_right = nullptr;
    ButtonBase *m_y_ahead = nullptr;
    ButtonBase *m_y_back = nullptr;
    QGraphicsItem *m_z_parent = nullptr;
    ButtonBase *m_label_buildPlatform = nullptr;
    ButtonBase *m_z_rise = nullptr;
    ButtonBase *m_z_lower = nullptr;
    QGraphicsItem *m_bnt_parent = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
};

#endif
