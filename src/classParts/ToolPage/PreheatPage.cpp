#include "classParts/ToolPage/PreheatPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QTimer>

namespace {

// Heating left alone switches itself off after an hour: 360 ticks of 10 s.
constexpr int kAutoOffTickMs = 10000;
constexpr int kAutoOffTicks = 360;

}  // namespace

PreheatPage::PreheatPage()
{
    m_sceneName = QStringLiteral("PreheatPage");
    m_scene = namedPageScene(m_sceneName);
    m_timeOut = new QTimer(this);
    connect(m_timeOut, &QTimer::timeout, this, &PreheatPage::heatTimeOut);
    // The ways out, which the controller wires; the page's look comes later.
    auto makeButton = [this](const char *picture, const char *name, const QPointF &pos) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(picture)), false, 1);
        b->setObjectName(QString::fromLatin1(name));
        b->setIncreaseArea(true);
        m_scene->addItem(b);
        b->setPos(pos);
        return b;
    };
    m_bntBackToTool = makeButton(":/img/WifiPage/bntBack.bmp", "m_bntBackToTool", QPointF(100, 420));
    m_bntBackToHome = makeButton(":/img/WifiPage/bntHome.bmp", "m_bntBackToHome", QPointF(780, 420));
    m_bntCloseToTool = makeButton(":/img/WarnningPage/iconClose.png", "m_bntCloseToTool", QPointF(780, 60));
}

PreheatPage::~PreheatPage()
{
    delete m_scene;
}

void PreheatPage::getTemperature(int nozzle, int plate, int)
{
    m_nozzle = nozzle;
    m_plate = plate;
}

void PreheatPage::getTargetTemp(int nozzle, int plate)
{
    m_targetNozzle = nozzle;
    m_targetPlate = plate;
}

void PreheatPage::setSerialObj(SerialObject *serial)
{
    m_serialObj = serial;
}

void PreheatPage::setHeatTemp(int nozzle, int plate, int chamber)
{
    m_extruderHeatTemp = QString::number(nozzle);
    m_plateHeatTemp = QString::number(plate);
    m_chamberHeatTemp = QString::number(chamber);
    qDebug() << "preheat presets" << nozzle << plate << chamber;
}

void PreheatPage::setIntoThisPage()
{
    m_inPreheatPage = true;
}

bool PreheatPage::isAutoOffRunning() const
{
    return m_timeOut->isActive();
}

void PreheatPage::send(const QString &code)
{
    m_serialObj->serialSendCode(code, m_recv, false);
}

// The first heater switched on starts the hour; switching again neither
// stops nor restarts it.
void PreheatPage::startAutoOff()
{
    if (m_timeOut->isActive())
        return;
    m_iCount = 0;
    m_timeOut->start(DeviceRoot::scaledMs(kAutoOffTickMs));
}

void PreheatPage::slot_heatNozzle()
{
    preHeat();
}

void PreheatPage::preHeat()
{
    m_heating = true;
    if (!m_serialObj)
        return;
    Singleton<StatusManager>::instance()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("heating"));
    if (m_isExtruderHeat) {
        m_isExtruderHeat = false;
        startAutoOff();
        // An empty offset counts as 0.
        const int offset = PickSettingsConf().getTempOffset().toInt();
        send(QStringLiteral("M104 S") + QString::number(m_extruderHeatTemp.toInt() + offset) + QStringLiteral(" T0"));
    } else {
        m_isExtruderHeat = true;
        send(QStringLiteral("M104 S0 T0"));
    }
    emit sig_startExtruderHeat(m_isExtruderHeat);
}

void PreheatPage::slot_heatPlate()
{
    if (!m_serialObj)
        return;
    if (m_isPlateHeat) {
        m_isPlateHeat = false;
        startAutoOff();
        send(QStringLiteral("M140 S") + m_plateHeatTemp);
    } else {
        m_isPlateHeat = true;
        send(QStringLiteral("M140 S0"));
    }
    emit sig_startPlateHeat(m_isPlateHeat);
}

void PreheatPage::heatTimeOut()
{
    if (++m_iCount < kAutoOffTicks)
        return;
    qDebug() << "preheat: an hour without a print, heaters off";
    m_iCount = 0;
    m_timeOut->stop();
    stopHeating();
}

void PreheatPage::stopHeating()
{
    m_iCount = 0;
    m_timeOut->stop();
    m_heating = false;
    m_isExtruderHeat = true;
    m_isPlateHeat = true;
    if (!m_serialObj)
        return;
    qDebug() << "M112 Go Home";
    send(QStringLiteral("M112"));
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("M140 S0"));
}

// A print has started: the heaters are its own now.
void PreheatPage::delayTimeout()
{
    qDebug() << "preheat: auto-off stopped";
    m_iCount = 0;
    m_timeOut->stop();
}
