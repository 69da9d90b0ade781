#include "classParts/SettingsPage/BuzzerControlPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

BuzzerControlPage::BuzzerControlPage()
{
    m_sceneName = QStringLiteral("BuzzerControlPage");
    m_scene = namedPageScene(m_sceneName);
}

BuzzerControlPage::~BuzzerControlPage()
{
    delete m_scene;
}

void BuzzerControlPage::volumeInit()
{
}
