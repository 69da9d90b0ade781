#include "classParts/ToolPage/FilamentPage.h"

#include "classParts/NamedScene.h"

#include <QGraphicsScene>

FilamentPage::FilamentPage()
{
    m_sceneName = QStringLiteral("FilamentPage");
    m_scene = namedPageScene(m_sceneName);
}

FilamentPage::~FilamentPage()
{
    delete m_scene;
}

void FilamentPage::setSerialCtl(SerialObject *serial)
{
    m_serialObj = serial;
}

void FilamentPage::setIsDetectRfid(bool detected)
{
}

void FilamentPage::setExtruderTemp(int temp)
{
}

void FilamentPage::isFirstStartPrinter(bool firstStart)
{
}

void FilamentPage::setWhereNeedFilament(int where)
{
}

void FilamentPage::noFilament(bool none)
{
}

void FilamentPage::slo_toPage0()
{
}

void FilamentPage::slo_toPage2()
{
}

void FilamentPage::getTemperature(int nozzle, int plate, int chamber)
{
}
