#include "classParts/SettingsPage/ChooseCloudPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ChooseCloudPage::ChooseCloudPage()
{
    m_sceneName = QStringLiteral("ChooseCloudPage");
    m_scene = namedPageScene(m_sceneName);
}

ChooseCloudPage::~ChooseCloudPage()
{
    delete m_scene;
}
