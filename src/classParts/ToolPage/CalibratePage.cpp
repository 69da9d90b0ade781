#include "classParts/ToolPage/CalibratePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

CalibratePage::CalibratePage()
{
    m_sceneName = QStringLiteral("CalibratePage");
    m_scene = namedPageScene(m_sceneName);
}

CalibratePage::~CalibratePage()
{
    delete m_scene;
}

void CalibratePage::slot_offsetAssisted()
{
}
