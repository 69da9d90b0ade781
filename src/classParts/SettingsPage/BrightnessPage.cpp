#include "classParts/SettingsPage/BrightnessPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

BrightnessPage::BrightnessPage()
{
    m_sceneName = QStringLiteral("BrightnessPage");
    m_scene = namedPageScene(m_sceneName);
}

BrightnessPage::~BrightnessPage()
{
    delete m_scene;
}

void BrightnessPage::setBrightnessLevel_left(int level)
{
}

void BrightnessPage::setBrightnessLevel_right(int level)
{
}
