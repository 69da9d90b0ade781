#include "classParts/ToolPage/LevelPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

LevelPage::LevelPage()
{
    m_sceneName = QStringLiteral("LevelPage");
    m_scene = namedPageScene(m_sceneName);
}

LevelPage::~LevelPage()
{
    delete m_scene;
}

void LevelPage::checkTrigger()
{
}
