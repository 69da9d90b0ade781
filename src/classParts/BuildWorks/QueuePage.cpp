#include "classParts/BuildWorks/QueuePage.h"

#include "classParts/NamedScene.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"

#include <QGraphicsScene>

QueuePage::QueuePage()
{
    m_sceneName = QStringLiteral("QueuePage");
    m_scene = namedPageScene(m_sceneName);
}

QueuePage::~QueuePage()
{
    delete m_scene;
}

void QueuePage::isNoFile()
{
    emit sig_noFileQueue(m_spark && m_spark->isRegisterOnSpark(), m_polar && m_polar->isConnectPolar());
}
