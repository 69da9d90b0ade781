#include "classParts/SettingsPage/PolarMessage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

PolarMessage::PolarMessage()
{
    m_sceneName = QStringLiteral("PolarMessage");
    m_scene = namedPageScene(m_sceneName);
}

PolarMessage::~PolarMessage()
{
    delete m_scene;
}

void PolarMessage::gotoPolarMessage()
{
    m_step = 0;
}
