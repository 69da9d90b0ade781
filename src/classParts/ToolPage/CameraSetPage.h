#ifndef CAMERASETPAGE_H
#define CAMERASETPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for CameraSetPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class CameraSetPage : public SceneBase
{
    Q_OBJECT
public:
    CameraSetPage();
    ~CameraSetPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setPageInit();

signals:
    void sig_cameraPageBack();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
