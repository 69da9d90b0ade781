#ifndef CDEBUGPAGE_H
#define CDEBUGPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QLabel;
class myAroundBar;

// The hidden service page behind the display page: an exhaust-fan level test,
// switches for the telnet server and the camera stream, and the ways to the
// spool-tag editor and the camera settings. A switch names what its next
// press does; the services are device programs started detached, each with
// its own argument list.
class CDebugPage : public SceneBase
{
    Q_OBJECT
public:
    CDebugPage();
    ~CDebugPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void cameraInit();
    void telnetInit();
    void setTurboLevel(int level);
    int turboLevel() const { return m_turboLevel; }

public slots:
    void turboUp();
    void turboDown();
    void sendSigAccept();
    void sendSigBack();
    void slot_camera();
    void slot_testTelnet();

signals:
    void sig_debugBack();
    void sig_debugSendLevel(int level);
    void sig_clickDisplayRfid();
    void sig_clickKeyBoard();
    void sig_clickUnregister();
    void sig_accept();
    void sig_home();
    void sig_brightnessUp();
    void sig_brightnessDown();

private:
    ButtonBase *switchButton(const char *name, const QString &caption, qreal y);

    QGraphicsScene *m_scene = nullptr;
    int m_turboLevel = 0;
    bool m_camera = false;
    bool m_telnet = true;
    myAroundBar *m_ring = nullptr;
    QLabel *m_label = nullptr;
    ButtonBase *m_bnt_close = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    ButtonBase *m_bnt_decrease = nullptr;
    ButtonBase *m_bnt_increase = nullptr;
    ButtonBase *m_bnt_camera = nullptr;
    ButtonBase *m_bnt_writeRfid = nullptr;
    ButtonBase *m_bnt_telnet = nullptr;
    ButtonBase *m_bnt_cameraSet = nullptr;
};

#endif
