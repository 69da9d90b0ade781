#ifndef LEVELPAGE_H
#define LEVELPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for LevelPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class LevelPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPage();
    ~LevelPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void checkTrigger();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
