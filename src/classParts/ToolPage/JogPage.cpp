#include "classParts/ToolPage/JogPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

JogPage::JogPage()
{
    m_sceneName = QStringLiteral("JogPage");
    m_scene = namedPageScene(m_sceneName);
}

JogPage::~JogPage()
{
    delete m_scene;
}
