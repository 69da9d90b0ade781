/*
 * Holds one scene, made from the page's name on construction and deleted in the destructor.
 */
#include "wifi/RegisterSparkWarn.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

RegisterSparkWarn::RegisterSparkWarn()
{
    m_sceneName = QStringLiteral("RegisterSparkWarn");
    m_scene = namedPageScene(m_sceneName);
}

RegisterSparkWarn::~RegisterSparkWarn()
{
    delete m_scene;
}
