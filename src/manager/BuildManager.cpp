#include "manager/BuildManager.h"

#include "serial/SerialObject.h"

#include <QDebug>

BuildManager::BuildManager(QWidget *parent) : QWidget(parent)
{
    serialInit();
    buildingPageCntInit();
}

BuildManager::~BuildManager()
{
    // A job or procedure still running on the link ends at its next check.
    m_serialObj->slo_printingQuit();
    m_serialThread.quit();
    m_serialThread.wait();
    delete m_serialObj;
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
    if (!m_lastJobFailed)
        emit sig_buildingCompleted();
}

void BuildManager::slot_zGapPrintOver()
{
    qDebug() << __FILE__ << __FUNCTION__;
}
