#ifndef PROXYAUTOPAGE_H
#define PROXYAUTOPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ProxyAutoPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class ProxyAutoPage : public SceneBase
{
    Q_OBJECT
public:
    ProxyAutoPage();
    ~ProxyAutoPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
