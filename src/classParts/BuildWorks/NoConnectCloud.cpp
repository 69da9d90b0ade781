#include "classParts/BuildWorks/NoConnectCloud.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NamedScene.h"

#include <QGraphicsScene>

NoConnectCloud::NoConnectCloud()
{
    m_sceneName = QStringLiteral("NoConnectCloud");
    m_scene = namedPageScene(m_sceneName);
    m_bnt_back = namedPageButton(m_scene, g_TextManager[BNT_BACK], 0);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    connect(m_bnt_back, &ButtonBase::released, this, &NoConnectCloud::sig_back);
}

NoConnectCloud::~NoConnectCloud()
{
    delete m_scene;
}

void NoConnectCloud::setNotNetwork() {}
void NoConnectCloud::setEmptyQueue(bool printerOs, bool polar3D) { Q_UNUSED(printerOs) Q_UNUSED(polar3D) }
