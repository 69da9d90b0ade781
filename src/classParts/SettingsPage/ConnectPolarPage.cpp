#include "classParts/SettingsPage/ConnectPolarPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ConnectPolarPage::ConnectPolarPage()
{
    m_sceneName = QStringLiteral("ConnectPolarPage");
    m_scene = namedPageScene(m_sceneName);
}

ConnectPolarPage::~ConnectPolarPage()
{
    delete m_scene;
}
