#ifndef PROXYPAGE_H
#define PROXYPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ProxyPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ProxyPage : public SceneBase
{
    Q_OBJECT
public:
    ProxyPage();
    ~ProxyPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
