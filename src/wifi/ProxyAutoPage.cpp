/*
 * Names the page first, since its scene is made from that name, and deletes the scene on
 * destruction.
 */
#include "wifi/ProxyAutoPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ProxyAutoPage::ProxyAutoPage()
{
    m_sceneName = QStringLiteral("ProxyAutoPage");
    m_scene = namedPageScene(m_sceneName);
}

ProxyAutoPage::~ProxyAutoPage()
{
    delete m_scene;
}
