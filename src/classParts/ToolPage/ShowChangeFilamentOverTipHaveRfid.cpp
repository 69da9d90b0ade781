#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ShowChangeFilamentOverTipHaveRfid::ShowChangeFilamentOverTipHaveRfid()
{
    m_sceneName = QStringLiteral("ShowChangeFilamentOverTipHaveRfid");
    m_scene = namedPageScene(m_sceneName);
}

ShowChangeFilamentOverTipHaveRfid::~ShowChangeFilamentOverTipHaveRfid()
{
    delete m_scene;
}

void ShowChangeFilamentOverTipHaveRfid::setFilamentType(QString type)
{
}

void ShowChangeFilamentOverTipHaveRfid::isEnableButton(bool enable)
{
}
