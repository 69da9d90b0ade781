#ifndef LEVELPREPARECHECKARMPAGE_H
#define LEVELPREPARECHECKARMPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for LevelPrepareCheckArmPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class LevelPrepareCheckArmPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPrepareCheckArmPage();
    ~LevelPrepareCheckArmPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
