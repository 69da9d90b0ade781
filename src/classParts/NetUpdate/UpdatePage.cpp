#include "classParts/NetUpdate/UpdatePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

UpdatePage::UpdatePage()
{
    m_sceneName = QStringLiteral("UpdatePage");
    m_scene = namedPageScene(m_sceneName);
}

UpdatePage::~UpdatePage()
{
    delete m_scene;
}

void UpdatePage::setMountPath(QString path)
{
    m_mountPath = path;
}

void UpdatePage::startDownloadUpdateTar()
{
}

void UpdatePage::isNewUpdate()
{
}
