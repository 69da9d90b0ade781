#include "classParts/SettingsPage/HotKeysPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

HotKeysPage::HotKeysPage()
{
    m_sceneName = QStringLiteral("HotKeysPage");
    m_scene = namedPageScene(m_sceneName);
}

HotKeysPage::~HotKeysPage()
{
    delete m_scene;
}

void HotKeysPage::pageInit(bool factoryPair)
{
}
