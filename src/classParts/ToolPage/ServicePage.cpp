#include "classParts/ToolPage/ServicePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ServicePage::ServicePage()
{
    m_sceneName = QStringLiteral("ServicePage");
    m_scene = namedPageScene(m_sceneName);
}

ServicePage::~ServicePage()
{
    delete m_scene;
}
