#ifndef CONNECTEDSTATICIPPAGE_H
#define CONNECTEDSTATICIPPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ConnectedStaticIpPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ConnectedStaticIpPage : public SceneBase
{
    Q_OBJECT
public:
    ConnectedStaticIpPage();
    ~ConnectedStaticIpPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
