#ifndef REGISTERSPARKWARN_H
#define REGISTERSPARKWARN_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for RegisterSparkWarn: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class RegisterSparkWarn : public SceneBase
{
    Q_OBJECT
public:
    RegisterSparkWarn();
    ~RegisterSparkWarn() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
