#ifndef SERVICEPAGE_H
#define SERVICEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ServicePage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class ServicePage : public SceneBase
{
    Q_OBJECT
public:
    ServicePage();
    ~ServicePage() override;

    QGraphicsScene *scene() const { return m_scene; }

signals:
    void sig_back();
    void sig_home();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
