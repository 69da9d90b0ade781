#include "manager/BuildManager.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/USBWork.h"
#include "classParts/NamedScene.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QGraphicsScene>

BuildManager::BuildManager(QWidget *parent) : QWidget(parent)
{
    m_rfidInfo = rfid_Message_List::readerDefaults();
    m_scene = namedPageScene(QStringLiteral("BuildMachinePage"));
    ButtonBase *home = namedPageButton(m_scene, QStringLiteral("HOME"), 0);
    connect(home, &ButtonBase::released, this, &BuildManager::backToHome);
    m_view = new ViewBase(m_scene);
    m_view->setGeometry(-427, -240, 854, 480);
    m_view->rotate(270);
    m_usb = new USBWork();

    serialInit();
    buildingPageCntInit();
}

BuildManager::~BuildManager()
{
    // A job or procedure still running on the link ends at its next check.
    m_serialObj->slo_printingQuit();
    m_serialThread.quit();
    if (!m_serialThread.wait(1500)) {
        // The thread cannot be destroyed while it runs; the program's stop
        // bound ends a process that stays stuck here.
        qCritical() << "BuildManager: the controller link thread did not end within 1500 ms";
        m_serialThread.wait();
    }
    delete m_serialObj;
    delete m_usb;
    delete m_view;
    delete m_scene;
}

void BuildManager::serialInit()
{
    // Made here, on the GUI thread, so the port and GPIO 117 are opened here;
    // its slots then run on the link thread.
    m_serialObj = new SerialObject;
    m_serialObj->moveToThread(&m_serialThread);
    m_serialThread.start(QThread::InheritPriority);
}

void BuildManager::buildingPageCntInit()
{
    connect(this, &BuildManager::sendFileDir, m_serialObj, &SerialObject::serialPrint);
    connect(this, &BuildManager::sig_coordinate, m_serialObj, &SerialObject::slo_setCoordinate);
    connect(m_serialObj, &SerialObject::sig_sendPrintProgress, this, &BuildManager::slot_setFilePer);
    connect(m_serialObj, &SerialObject::sig_startPaused, this, &BuildManager::slot_getG5AndPaused);
    connect(m_serialObj, &SerialObject::sig_changeTempFromGcode, this, &BuildManager::slot_changeTempFromGcode);
    connect(m_serialObj, &SerialObject::sig_changePlateTempFromGcode, this, &BuildManager::slot_changePlateTempFromGcode);
    connect(m_serialObj, &SerialObject::printOver, this, &BuildManager::clearBedLock);
    connect(m_serialObj, &SerialObject::printOver, this, &BuildManager::sig_sendCameraVideoToPolar);
    connect(m_serialObj, &SerialObject::sig_zGapTestPrintOver, this, &BuildManager::slot_zGapPrintOver);
}

void BuildManager::slot_setFilePer(double progress)
{
    m_filePercent = progress;
}

void BuildManager::slot_getG5AndPaused()
{
    // The printing page's normal pause: the job stream waits for exactly this.
    m_serialObj->slo_printingPause();
    QString reply;
    m_serialObj->serialSendCode(QStringLiteral("M152 R0"), reply, true);
}

void BuildManager::slot_changeTempFromGcode(QString value)
{
    m_gcodeNozzleTemp = value;
}

void BuildManager::slot_changePlateTempFromGcode(QString value)
{
    m_gcodePlateTemp = value;
}

void BuildManager::clearBedLock()
{
    // A job stopped by a line that failed the syntax check, or one that
    // failed for any other reason, takes the failed job's path.
    m_lastJobErrorLine = m_serialObj->getGcodeIsError() ? m_serialObj->getGcodeErrorNum() : 0;
    m_lastJobFailed = m_serialObj->getGcodeIsError() || m_serialObj->getJobIsFailed();
    m_lastJobFailReason = m_serialObj->getJobFailReason();
    qDebug() << __FILE__ << __FUNCTION__ << "job over, failed:" << m_lastJobFailed << m_lastJobFailReason
             << "error line:" << m_lastJobErrorLine;
    // The platform must be confirmed clear before the next job.
    m_plateClear = false;
    // Completed only when the job's file was streamed to its end, not when
    // it was cancelled.
    if (!m_lastJobFailed && m_serialObj->jobEnd() == SerialObject::JobEndOfFile)
        emit sig_buildingCompleted();
}

void BuildManager::slot_zGapPrintOver()
{
    qDebug() << __FILE__ << __FUNCTION__;
}

// What the main controller calls; the workflow behind them comes with the
// print pages.

void BuildManager::setInitMachine(bool canPrint) { m_canPrint = canPrint; }
void BuildManager::initShowScene() { m_view->setScene(m_scene); }
// Until the printing page reports its job, the link's own job stands for it.
bool BuildManager::isPrinterPrinting() { return m_serialObj->isPrinterPrinting(); }
bool BuildManager::isPlateClear() { return m_plateClear; }
void BuildManager::setBuildFromWebserber(bool remote) { m_buildFromWeb = remote; }
void BuildManager::setPrintFromPolar(bool fromPolar) { m_printFromPolar = fromPolar; }

void BuildManager::confirmPlateClear()
{
    m_plateClear = true;
    emit sig_clearBedForHost();
}

void BuildManager::exJumpToPrinting(QString folder, QString fileName)
{
    qDebug() << __FILE__ << __FUNCTION__ << folder << fileName;
    m_jumpsToPrinting << QStringList{folder, fileName};
}

void BuildManager::setIsReadRFID(bool fromTag) { Q_UNUSED(fromTag) }

void BuildManager::setRfidInfo(rfid_Message_List *record, QString type)
{
    Q_UNUSED(type)
    if (record)
        m_rfidInfo = *record;
}

void BuildManager::setInitMachineButton(bool taken) { Q_UNUSED(taken) }
void BuildManager::setRemainLength(int centimetres) { m_rfidInfo.remain_length = centimetres; }
void BuildManager::setIsRetry(bool retry) { Q_UNUSED(retry) }
void BuildManager::setFilamentType(QString type) { m_rfidInfo.filament_type = type; }
void BuildManager::noFilamentChangedEnd() {}
int BuildManager::getHeatTemp() { return m_rfidInfo.extruder_def_temp; }
void BuildManager::slot_zGapStopBuild() {}
void BuildManager::exPrintPause() { qDebug() << __FILE__ << __FUNCTION__; }
void BuildManager::exPrintContinue() { qDebug() << __FILE__ << __FUNCTION__; }
void BuildManager::exPrintAbort() { qDebug() << __FILE__ << __FUNCTION__; }

void BuildManager::mountUSB(QString dev, QString dir)
{
    Q_UNUSED(dev)
    m_usbDir = dir;
}

void BuildManager::slot_showUsbError() {}
void BuildManager::slot_closeUsbError() {}
void BuildManager::slot_sparkDownLoading(qreal percent) { qDebug() << __FILE__ << __FUNCTION__ << percent; }

void BuildManager::getTemperatureFromHost(int nozzle, int plate, int chamber)
{
    Q_UNUSED(nozzle)
    Q_UNUSED(plate)
    Q_UNUSED(chamber)
}

void BuildManager::bntChangeFilament() {}
