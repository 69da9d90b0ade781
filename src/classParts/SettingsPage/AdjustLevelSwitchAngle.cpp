#include "classParts/SettingsPage/AdjustLevelSwitchAngle.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

AdjustLevelSwitchAngle::AdjustLevelSwitchAngle()
{
    m_sceneName = QStringLiteral("AdjustLevelSwitchAngle");
    m_scene = namedPageScene(m_sceneName);
}

AdjustLevelSwitchAngle::~AdjustLevelSwitchAngle()
{
    delete m_scene;
}

void AdjustLevelSwitchAngle::setSerialObj(SerialObject *serial)
{
    m_serialObj = serial;
}
