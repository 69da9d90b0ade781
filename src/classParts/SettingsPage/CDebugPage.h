#ifndef CDEBUGPAGE_H
#define CDEBUGPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for CDebugPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class CDebugPage : public SceneBase
{
    Q_OBJECT
public:
    CDebugPage();
    ~CDebugPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void cameraInit();
    void setTurboLevel(int level);

signals:
    void sig_debugBack();
    void sig_debugSendLevel(int level);
    void sig_clickDisplayRfid();
    void sig_clickKeyBoard();
    void sig_clickUnregister();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
