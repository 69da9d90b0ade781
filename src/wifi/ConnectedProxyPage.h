#ifndef CONNECTEDPROXYPAGE_H
#define CONNECTEDPROXYPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ConnectedProxyPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ConnectedProxyPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedProxyPage();
    ~ConnectedProxyPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
