/*
 * Polls the controller's temperatures in a loop that occupies its thread until stopPolling ends
 * it. Each round sends M105 through the link set by setSerialObj, lets readReport parse the reply,
 * stores the values if it fits, and emits the stored values either way. Without a link the reply
 * stays empty and counts as unreadable.
 */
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

bool SerialSendTemp::readReport(const QString &reply, Report *report)
{
    // ASCII digits only: \d would take any script's digits, which toInt
    // does not read (a garbled report then showed 0 degrees).
    static const QRegularExpression form(
        QStringLiteral("^T0:([0-9]+)/([0-9]+)\\sB:([0-9]+)/([0-9]+)\\sC:([0-9]+)\\s(ok|E:([0-9]+))"));
    const QRegularExpressionMatch m = form.match(reply.trimmed());
    if (!m.hasMatch())
        return false;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // The pattern takes digit runs of any length, so 99999999999 matches but overflows int,
        // and the whole report is refused.
        values[i] = m.captured(i + 1).toInt(&ok);
        if (!ok)
            return false;
    }
    report->extruder = values[0];
    report->extruderTarget = values[1];
    report->plate = values[2];
    report->plateTarget = values[3];
    report->chamber = values[4];
    report->final = m.captured(6);
    return true;
}

void SerialSendTemp::slot_getSendTemperature()
{
    while (!m_stop) {
        QString reply;
        if (m_sendTempSerial)
            m_sendTempSerial->serialSendCode(QStringLiteral("M105"), reply, true);
        reply = reply.trimmed();
        qDebug() << __FILE__ << __FUNCTION__ << "get temperature from M3:" << reply;
        Report r;
        if (!readReport(reply, &r)) {
            qDebug() << __FILE__ << __FUNCTION__ << "real temperature M105 return: " << reply;
            printf("real temperature M105 return : %s \n", reply.toLocal8Bit().constData());
            fflush(stdout);
            qDebug() << __FILE__ << __FUNCTION__ << "QRegExp error";
        } else {
            m_extruder = r.extruder;
            m_extruderTarget = r.extruderTarget;
            m_plate = r.plate;
            m_plateTarget = r.plateTarget;
            m_chamber = r.chamber;
            m_final = r.final;
            PickSettingsConf settings;
            // Done only for a fresh reading, so a value that is sent again does not lose the
            // offset twice: with an offset of 5, a reported 215 stays 210.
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
        // Setting the flag under the mutex keeps it from falling between the loop's test and its
        // sleep, where the wake-up would be lost and the full pause would run.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_stop = true;
    }
    m_pauseWake.notify_all();
}
