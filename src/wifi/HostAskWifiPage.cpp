#include "wifi/HostAskWifiPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

HostAskWifiPage::HostAskWifiPage()
{
    m_sceneName = QStringLiteral("HostAskWifiPage");
    m_scene = namedPageScene(m_sceneName);
}

HostAskWifiPage::~HostAskWifiPage()
{
    delete m_scene;
}
