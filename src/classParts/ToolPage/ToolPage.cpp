#include "classParts/ToolPage/ToolPage.h"

#include "classParts/NamedScene.h"
#include "classBase/ButtonBase/ButtonBase.h"

#include <QGraphicsScene>

ToolPage::ToolPage()
{
    m_sceneName = QStringLiteral("ToolPage");
    m_scene = namedPageScene(m_sceneName);
    m_bntAbout = namedPageButton(m_scene, QStringLiteral("ABOUT"), 0);
    m_bntUpdate = namedPageButton(m_scene, QStringLiteral("UPDATE"), 1);
    m_bntBackToHome = namedPageButton(m_scene, QStringLiteral("HOME"), 2);
}

ToolPage::~ToolPage()
{
    delete m_scene;
}

void ToolPage::slot_usbUpdateVersionTips(QString dev, QString path)
{
}

void ToolPage::slot_usbUpdateVersionNo()
{
}

void ToolPage::slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second)
{
}
