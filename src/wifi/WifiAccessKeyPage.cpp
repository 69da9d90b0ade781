/*
 * Sets the page's name, gets a scene for it and frees that scene on destruction.
 */
#include "wifi/WifiAccessKeyPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

WifiAccessKeyPage::WifiAccessKeyPage()
{
    m_sceneName = QStringLiteral("WifiAccessKeyPage");
    m_scene = namedPageScene(m_sceneName);
}

WifiAccessKeyPage::~WifiAccessKeyPage()
{
    delete m_scene;
}
