#ifndef LEVELPREPAREPAGE_H
#define LEVELPREPAREPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for LevelPreparePage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class LevelPreparePage : public SceneBase
{
    Q_OBJECT
public:
    LevelPreparePage();
    ~LevelPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
