#ifndef PROXYMANUAL_H
#define PROXYMANUAL_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ProxyManual: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ProxyManual : public SceneBase
{
    Q_OBJECT
public:
    ProxyManual();
    ~ProxyManual() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
