#include "wifi/ConnectedStaticIpPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ConnectedStaticIpPage::ConnectedStaticIpPage()
{
    m_sceneName = QStringLiteral("ConnectedStaticIpPage");
    m_scene = namedPageScene(m_sceneName);
}

ConnectedStaticIpPage::~ConnectedStaticIpPage()
{
    delete m_scene;
}
