#include "classParts/SettingsPage/CDebugPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

CDebugPage::CDebugPage()
{
    m_sceneName = QStringLiteral("CDebugPage");
    m_scene = namedPageScene(m_sceneName);
}

CDebugPage::~CDebugPage()
{
    delete m_scene;
}

void CDebugPage::cameraInit()
{
}

void CDebugPage::setTurboLevel(int level)
{
}
