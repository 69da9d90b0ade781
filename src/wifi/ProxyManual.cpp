#include "wifi/ProxyManual.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ProxyManual::ProxyManual()
{
    m_sceneName = QStringLiteral("ProxyManual");
    m_scene = namedPageScene(m_sceneName);
}

ProxyManual::~ProxyManual()
{
    delete m_scene;
}
