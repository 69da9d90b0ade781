/*
 * Builds a page whose scene comes from namedPageScene() and is deleted with it.
 */
#include "wifi/UserDefineWifi.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

UserDefineWifi::UserDefineWifi()
{
    m_sceneName = QStringLiteral("UserDefineWifi");
    m_scene = namedPageScene(m_sceneName);
}

UserDefineWifi::~UserDefineWifi()
{
    delete m_scene;
}
