#include "classParts/ToolPage/AboutPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

AboutPage::AboutPage()
{
    m_sceneName = QStringLiteral("AboutPage");
    m_scene = namedPageScene(m_sceneName);
}

AboutPage::~AboutPage()
{
    delete m_scene;
}

void AboutPage::flashStatus()
{
}

void AboutPage::getUid(QString uid)
{
}
