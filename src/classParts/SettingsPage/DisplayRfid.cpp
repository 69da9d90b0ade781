#include "classParts/SettingsPage/DisplayRfid.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

DisplayRfid::DisplayRfid()
{
    m_sceneName = QStringLiteral("DisplayRfid");
    m_scene = namedPageScene(m_sceneName);
}

DisplayRfid::~DisplayRfid()
{
    delete m_scene;
}

void DisplayRfid::setRfidList(rfid_Message_List *record)
{
    if (record)
        m_record = *record;
}

rfid_Message_List * DisplayRfid::writeRfidInfo()
{
    return &m_record;
}

void DisplayRfid::writeIsSuccess(bool success)
{
    m_resultMessage = success ? QStringLiteral("write success !") : QStringLiteral("write fail !");
}
