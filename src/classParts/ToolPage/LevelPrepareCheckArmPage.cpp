#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

LevelPrepareCheckArmPage::LevelPrepareCheckArmPage()
{
    m_sceneName = QStringLiteral("LevelPrepareCheckArmPage");
    m_scene = namedPageScene(m_sceneName);
}

LevelPrepareCheckArmPage::~LevelPrepareCheckArmPage()
{
    delete m_scene;
}
