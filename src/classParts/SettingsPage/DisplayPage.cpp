#include "classParts/SettingsPage/DisplayPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

DisplayPage::DisplayPage()
{
    m_sceneName = QStringLiteral("DisplayPage");
    m_scene = namedPageScene(m_sceneName);
}

DisplayPage::~DisplayPage()
{
    delete m_scene;
}

void DisplayPage::powerInit()
{
}
