#include "classParts/SettingsPage/TokenShowPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

TokenShowPage::TokenShowPage()
{
    m_sceneName = QStringLiteral("TokenShowPage");
    m_scene = namedPageScene(m_sceneName);
}

TokenShowPage::~TokenShowPage()
{
    delete m_scene;
}

void TokenShowPage::getToken(QString code, QString qrcode)
{
    m_code = code;
    m_qrcode = qrcode;
}
