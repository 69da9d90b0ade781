#include "serial/SerialSendTemp.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QRegularExpression>
#include <QThread>

#include <chrono>
#include <cstdio>

SerialSendTemp::SerialSendTemp() = default;

SerialSendTemp::~SerialSendTemp()
{
    qDebug() << __FILE__ << __FUNCTION__ << " delete serialSendTemp";
}

void SerialSendTemp::setSerialObj(SerialObject *serial)
{
    m_sendTempSerial = serial;
}

void SerialSendTemp::startCheckTimer() {}

void SerialSendTemp::slot_getSendTemperature()
{
    static const QRegularExpression form(
        QStringLiteral("^T0:(\\d+)/(\\d+)\\sB:(\\d+)/(\\d+)\\sC:(\\d+)\\s(ok|E:(\\d+))"));
    while (!m_stop) {
        QString reply;
        if (m_sendTempSerial)
            m_sendTempSerial->serialSendCode(QStringLiteral("M105"), reply, true);
        reply = reply.trimmed();
        qDebug() << __FILE__ << __FUNCTION__ << "get temperature from M3:" << reply;
        const QRegularExpressionMatch m = form.match(reply);
        if (!m.hasMatch()) {
            qDebug() << __FILE__ << __FUNCTION__ << "real temperature M105 return: " << reply;
            printf("real temperature M105 return : %s \n", reply.toLocal8Bit().constData());
            fflush(stdout);
            qDebug() << __FILE__ << __FUNCTION__ << "QRegExp error";
        } else {
            m_extruder = m.captured(1).toInt();
            m_extruderTarget = m.captured(2).toInt();
            m_plate = m.captured(3).toInt();
            m_plateTarget = m.captured(4).toInt();
            m_chamber = m.captured(5).toInt();
            m_final = m.captured(6);
            PickSettingsConf settings;
            m_extruder -= settings.getTempOffset().toInt();
        }
        emit sig_setAllTemperature(m_extruder, m_plate, m_chamber, m_extruderTarget, m_plateTarget);
        std::unique_lock<std::mutex> lock(m_pauseMutex);
        m_pauseWake.wait_for(lock, std::chrono::milliseconds(DeviceRoot::scaledMs(2000)), [this] { return bool(m_stop); });
    }
}

void SerialSendTemp::stopPolling()
{
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_stop = true;
    }
    m_pauseWake.notify_all();
}
