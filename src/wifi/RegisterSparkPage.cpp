/*
 * Owns a scene created from the page's name, from construction until the page is destroyed.
 */
#include "wifi/RegisterSparkPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

RegisterSparkPage::RegisterSparkPage()
{
    m_sceneName = QStringLiteral("RegisterSparkPage");
    m_scene = namedPageScene(m_sceneName);
}

RegisterSparkPage::~RegisterSparkPage()
{
    delete m_scene;
}
