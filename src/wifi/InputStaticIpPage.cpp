#include "wifi/InputStaticIpPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

InputStaticIpPage::InputStaticIpPage()
{
    m_sceneName = QStringLiteral("InputStaticIpPage");
    m_scene = namedPageScene(m_sceneName);
}

InputStaticIpPage::~InputStaticIpPage()
{
    delete m_scene;
}
