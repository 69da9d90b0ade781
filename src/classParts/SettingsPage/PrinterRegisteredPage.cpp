#include "classParts/SettingsPage/PrinterRegisteredPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

PrinterRegisteredPage::PrinterRegisteredPage()
{
    m_sceneName = QStringLiteral("PrinterRegisteredPage");
    m_scene = namedPageScene(m_sceneName);
}

PrinterRegisteredPage::~PrinterRegisteredPage()
{
    delete m_scene;
}
