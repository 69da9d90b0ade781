/*
 * Makes the page's scene from its name and deletes it with the page.
 */
#include "wifi/ProxyPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ProxyPage::ProxyPage()
{
    m_sceneName = QStringLiteral("ProxyPage");
    m_scene = namedPageScene(m_sceneName);
}

ProxyPage::~ProxyPage()
{
    delete m_scene;
}
