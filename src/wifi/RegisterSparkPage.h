#ifndef REGISTERSPARKPAGE_H
#define REGISTERSPARKPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for RegisterSparkPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class RegisterSparkPage : public SceneBase
{
    Q_OBJECT
public:
    RegisterSparkPage();
    ~RegisterSparkPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
