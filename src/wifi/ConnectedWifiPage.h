#ifndef CONNECTEDWIFIPAGE_H
#define CONNECTEDWIFIPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ConnectedWifiPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ConnectedWifiPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedWifiPage();
    ~ConnectedWifiPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
