#include "wifi/NetWorkPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

NetWorkPage::NetWorkPage()
{
    m_sceneName = QStringLiteral("NetWorkPage");
    m_scene = namedPageScene(m_sceneName);
}

NetWorkPage::~NetWorkPage()
{
    delete m_scene;
}
