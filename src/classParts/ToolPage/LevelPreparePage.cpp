#include "classParts/ToolPage/LevelPreparePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NamedScene.h"

#include <QGraphicsScene>

LevelPreparePage::LevelPreparePage()
{
    m_sceneName = QStringLiteral("LevelPreparePage");
    m_scene = namedPageScene(m_sceneName);
    m_bntDone = namedPageButton(m_scene, g_TextManager[BNT_DONE], 2);
    m_bntDone->setObjectName(QStringLiteral("m_bntDone"));
    connect(m_bntDone, &ButtonBase::released, this, &LevelPreparePage::sig_clickButton);
}

LevelPreparePage::~LevelPreparePage()
{
    delete m_scene;
}
