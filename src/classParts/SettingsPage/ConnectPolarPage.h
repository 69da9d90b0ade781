#ifndef CONNECTPOLARPAGE_H
#define CONNECTPOLARPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ConnectPolarPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class ConnectPolarPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectPolarPage();
    ~ConnectPolarPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
