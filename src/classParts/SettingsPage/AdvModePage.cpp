#include "classParts/SettingsPage/AdvModePage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

AdvModePage::AdvModePage()
{
    m_sceneName = QStringLiteral("AdvModePage");
    m_scene = namedPageScene(m_sceneName);
}

AdvModePage::~AdvModePage()
{
    delete m_scene;
}

void AdvModePage::initGcodeAndHelpful()
{
}
