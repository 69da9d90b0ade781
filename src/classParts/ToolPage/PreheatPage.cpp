#include "classParts/ToolPage/PreheatPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

PreheatPage::PreheatPage()
{
    m_sceneName = QStringLiteral("PreheatPage");
    m_scene = namedPageScene(m_sceneName);
}

PreheatPage::~PreheatPage()
{
    delete m_scene;
}

void PreheatPage::setHeatTemp(int nozzle, int plate, int chamber)
{
}

void PreheatPage::delayTimeout()
{
}
