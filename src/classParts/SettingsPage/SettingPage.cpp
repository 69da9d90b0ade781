#include "classParts/SettingsPage/SettingPage.h"

#include "classParts/NamedScene.h"
#include "classBase/ButtonBase/ButtonBase.h"

#include <QGraphicsScene>

SettingPage::SettingPage()
{
    m_sceneName = QStringLiteral("SettingPage");
    m_scene = namedPageScene(m_sceneName);
    m_bntDisplay = namedPageButton(m_scene, QStringLiteral("DISPLAY"), 0);
    m_bntSounds = namedPageButton(m_scene, QStringLiteral("SOUNDS"), 1);
    m_bntBackToTool = namedPageButton(m_scene, QStringLiteral("BACK"), 2);
    m_bntBackToHome = namedPageButton(m_scene, QStringLiteral("HOME"), 3);
    m_bntAdvMode = namedPageButton(m_scene, QStringLiteral("ADVANCED"), 4);
}

SettingPage::~SettingPage()
{
    delete m_scene;
}

void SettingPage::factoryResetOver()
{
}
