#include "classParts/SettingsPage/ServiceToolsPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ServiceToolsPage::ServiceToolsPage()
{
    m_sceneName = QStringLiteral("ServiceToolsPage");
    m_scene = namedPageScene(m_sceneName);
}

ServiceToolsPage::~ServiceToolsPage()
{
    delete m_scene;
}

void ServiceToolsPage::setSerialObj(SerialObject *serial)
{
    m_serialObj = serial;
}

void ServiceToolsPage::slot_clickExhaustFan()
{
}

void ServiceToolsPage::slot_clickBack()
{
}
