#include "wifi/ConnectedWifiPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ConnectedWifiPage::ConnectedWifiPage()
{
    m_sceneName = QStringLiteral("ConnectedWifiPage");
    m_scene = namedPageScene(m_sceneName);
}

ConnectedWifiPage::~ConnectedWifiPage()
{
    delete m_scene;
}
