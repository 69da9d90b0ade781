#include "wifi/ConnectedProxyPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ConnectedProxyPage::ConnectedProxyPage()
{
    m_sceneName = QStringLiteral("ConnectedProxyPage");
    m_scene = namedPageScene(m_sceneName);
}

ConnectedProxyPage::~ConnectedProxyPage()
{
    delete m_scene;
}
