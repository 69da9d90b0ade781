/*
 * Asks namedPageScene() for a scene under the page's name and deletes it when destroyed.
 */
#include "wifi/WifiCntComfirmPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

WifiCntComfirmPage::WifiCntComfirmPage()
{
    m_sceneName = QStringLiteral("WifiCntComfirmPage");
    m_scene = namedPageScene(m_sceneName);
}

WifiCntComfirmPage::~WifiCntComfirmPage()
{
    delete m_scene;
}
