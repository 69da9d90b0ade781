#ifndef HOSTASKWIFIPAGE_H
#define HOSTASKWIFIPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for HostAskWifiPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class HostAskWifiPage : public SceneBase
{
    Q_OBJECT
public:
    HostAskWifiPage();
    ~HostAskWifiPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
