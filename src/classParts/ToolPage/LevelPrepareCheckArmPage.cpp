#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NamedScene.h"

#include <QGraphicsScene>

LevelPrepareCheckArmPage::LevelPrepareCheckArmPage()
{
    m_sceneName = QStringLiteral("LevelPrepareCheckArmPage");
    m_scene = namedPageScene(m_sceneName);
    m_bntClose = namedPageButton(m_scene, g_TipTextManager[TIP_CANCEL], 0);
    m_bntClose->setObjectName(QStringLiteral("m_bntClose"));
    m_bntDone = namedPageButton(m_scene, g_TextManager[BNT_DONE], 2);
    m_bntDone->setObjectName(QStringLiteral("m_bntDone"));
    connect(m_bntDone, &ButtonBase::released, this, &LevelPrepareCheckArmPage::sig_clickDoneCheckArmPage);
    connect(m_bntClose, &ButtonBase::released, this, &LevelPrepareCheckArmPage::sig_clickCloseCheckArmPage);
}

LevelPrepareCheckArmPage::~LevelPrepareCheckArmPage()
{
    delete m_scene;
}
