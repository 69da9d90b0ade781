#ifndef NETWORKPAGE_H
#define NETWORKPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for NetWorkPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class NetWorkPage : public SceneBase
{
    Q_OBJECT
public:
    NetWorkPage();
    ~NetWorkPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
