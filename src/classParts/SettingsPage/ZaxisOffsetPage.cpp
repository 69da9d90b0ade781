#include "classParts/SettingsPage/ZaxisOffsetPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ZaxisOffsetPage::ZaxisOffsetPage()
{
    m_sceneName = QStringLiteral("ZaxisOffsetPage");
    m_scene = namedPageScene(m_sceneName);
}

ZaxisOffsetPage::~ZaxisOffsetPage()
{
    delete m_scene;
}
