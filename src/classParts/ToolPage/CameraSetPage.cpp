#include "classParts/ToolPage/CameraSetPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

CameraSetPage::CameraSetPage()
{
    m_sceneName = QStringLiteral("CameraSetPage");
    m_scene = namedPageScene(m_sceneName);
}

CameraSetPage::~CameraSetPage()
{
    delete m_scene;
}

void CameraSetPage::setPageInit()
{
}
