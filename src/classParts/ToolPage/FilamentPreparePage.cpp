#include "classParts/ToolPage/FilamentPreparePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

FilamentPreparePage::FilamentPreparePage()
{
    m_sceneName = QStringLiteral("FilamentPreparePage");
    m_scene = namedPageScene(m_sceneName);
}

FilamentPreparePage::~FilamentPreparePage()
{
    delete m_scene;
}
