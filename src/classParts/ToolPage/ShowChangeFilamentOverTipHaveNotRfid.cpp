#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ShowChangeFilamentOverTipHaveNotRfid::ShowChangeFilamentOverTipHaveNotRfid()
{
    m_sceneName = QStringLiteral("ShowChangeFilamentOverTipHaveNotRfid");
    m_scene = namedPageScene(m_sceneName);
}

ShowChangeFilamentOverTipHaveNotRfid::~ShowChangeFilamentOverTipHaveNotRfid()
{
    delete m_scene;
}

void ShowChangeFilamentOverTipHaveNotRfid::isEnableButton(bool enable)
{
}
