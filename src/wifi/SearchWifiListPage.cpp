#include "wifi/SearchWifiListPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

SearchWifiListPage::SearchWifiListPage()
{
    m_sceneName = QStringLiteral("SearchWifiListPage");
    m_scene = namedPageScene(m_sceneName);
}

SearchWifiListPage::~SearchWifiListPage()
{
    delete m_scene;
}
