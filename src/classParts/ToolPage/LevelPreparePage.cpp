#include "classParts/ToolPage/LevelPreparePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

LevelPreparePage::LevelPreparePage()
{
    m_sceneName = QStringLiteral("LevelPreparePage");
    m_scene = namedPageScene(m_sceneName);
}

LevelPreparePage::~LevelPreparePage()
{
    delete m_scene;
}
