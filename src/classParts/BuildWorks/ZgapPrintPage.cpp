#include "classParts/BuildWorks/ZgapPrintPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ZgapPrintPage::ZgapPrintPage()
{
    m_sceneName = QStringLiteral("ZgapPrintPage");
    m_scene = namedPageScene(m_sceneName);
}

ZgapPrintPage::~ZgapPrintPage()
{
    delete m_scene;
}

void ZgapPrintPage::getTemperature(int, int, int) { ++m_temperatures; }
