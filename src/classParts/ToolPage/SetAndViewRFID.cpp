#include "classParts/ToolPage/SetAndViewRFID.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

SetAndViewRFID::SetAndViewRFID()
{
    m_sceneName = QStringLiteral("SetAndViewRFID");
    m_scene = namedPageScene(m_sceneName);
}

SetAndViewRFID::~SetAndViewRFID()
{
    delete m_scene;
}

void SetAndViewRFID::setRangeForTemperature(int nozzleMax, int nozzleMin, int plateMax, int plateMin)
{
}

void SetAndViewRFID::setOldFilamentType(QString type)
{
}

QString SetAndViewRFID::getOldFilamentType()
{
    return QString();
}

void SetAndViewRFID::backGoHaveOrNot(int target)
{
}

void SetAndViewRFID::haveNotRfidFilamentType(int code)
{
}

void SetAndViewRFID::setPrintValue(int nozzle, int plate, int speedPercent, int fan, QString type)
{
}

int SetAndViewRFID::getPrintNozzleTemp()
{
    return 0;
}

int SetAndViewRFID::getPrintPlateTemp()
{
    return 0;
}

int SetAndViewRFID::getPrintFanSpeed()
{
    return 0;
}

float SetAndViewRFID::getPrintPrintSpeed()
{
    return 0;
}
