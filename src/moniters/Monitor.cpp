/*
 * Turns raw link, disk and partition events into up and down signals, and mounts a stick itself
 * when no partition mount is reported in time. A disk event starts a timer; a partition event
 * reported as mounted stops it and sets m_usbAutoMount. That flag, together with the last disk
 * name, later decides whether a disk removal also runs umount.
 */
#include "moniters/Monitor.h"

#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

namespace {
const int kToolTimeoutMs = 60000;
}

Monitor::Monitor(QObject *parent) : QObject(parent)
{
    m_hotplug = new HotPlug(nullptr);
    connect(m_hotplug, &HotPlug::ethNotifyEvent, this, &Monitor::ethNotifyEvent);
    connect(m_hotplug, &HotPlug::usbNotifyEvent, this, &Monitor::usbNotifyEvent);
    connect(m_hotplug, &HotPlug::sig_getUsbPlugMsg, this, &Monitor::slot_getUsbPlugMsg);
    m_usbDev = QStringLiteral("sda");
    m_usbAutoMount = false;
    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(3000));
    connect(m_timer, &QTimer::timeout, this, &Monitor::slot_usbPlugTimeOut);
}

Monitor::~Monitor()
{
    // No QObject parent owns it, so it is deleted here; its destructor joins the thread, and
    // nothing emits to this object afterwards.
    delete m_hotplug;
}

bool Monitor::stop()
{
    return m_hotplug->stop();
}

bool Monitor::start()
{
    return m_hotplug->start();
}

// The name is ignored: an eth0 that has a master index is reported twice by the parser, so the
// same signal can come twice in a row.
void Monitor::ethNotifyEvent(QString dev, dev_action_t action)
{
    Q_UNUSED(dev)
    if (action == DEV_REMOVE)
        emit sig_eth0Down();
    else if (action == DEV_ADD)
        emit sig_eth0Up();
}

void Monitor::usbNotifyEvent(QString dev, dev_action_t action, QString mountDir)
{
    if (action == DEV_REMOVE) {
        // A partition that went before the system mounted it was never up:
        // it says nothing about who mounted the stick, and nothing went down.
        if (!m_partitionsUp.remove(dev)) {
            qDebug() << __FILE__ << __FUNCTION__ << dev << " removed before it was mounted";
            return;
        }
        m_timer->stop();
        // The disk's own removal normally follows; the flag keeps it from running umount and
        // sending a second sig_usbDown.
        m_usbAutoMount = true;
        qDebug() << __FILE__ << __FUNCTION__ << dev << " removed";
        emit sig_usbDown();
    } else if (action == DEV_ADD) {
        m_timer->stop();
        m_usbAutoMount = true;
        m_partitionsUp.insert(dev);
        qDebug() << __FILE__ << __FUNCTION__ << dev << " mount to " << mountDir;
        emit sig_usbUp(dev, mountDir);
    }
}

void Monitor::slot_getUsbPlugMsg(dev_action_t action, QString dev)
{
    m_usbDev = dev;
    if (action == DEV_ADD) {
        qDebug() << "usb plug in , start timer";
        // A running wait is not restarted, so a second disk keeps the first one's deadline.
        if (!m_timer->isActive())
            m_timer->start();
        m_usbAutoMount = false;
    } else if (action == DEV_REMOVE) {
        qDebug() << "usb remove , stop timer, m_usbAutoMount: " << m_usbAutoMount;
        m_timer->stop();
        emit sig_usbPlugErrorRemove();
        // Also reached when our own mount failed or had not run yet; umount then fails and no
        // sig_usbDown is sent.
        if (!m_usbAutoMount && !m_usbDev.isEmpty()) {
            const QString folder = QStringLiteral("/mnt/dev/") + m_usbDev;
            const CommandRunner::Result r = CommandRunner::run(QStringLiteral("umount"), {folder}, kToolTimeoutMs);
            if (r.ok()) {
                qWarning() << "myself umount :" + m_usbDev + " successful";
                emit sig_usbDown();
            } else {
                qDebug() << "myself umount :" + m_usbDev + " failed";
            }
        }
    }
}

void Monitor::slot_usbPlugTimeOut()
{
    // The timer repeats by default; stopping it gives one mount attempt per plug. The whole disk
    // is mounted, for example /dev/sdb on /mnt/dev/sdb, and m_usbAutoMount stays false so that
    // removal unmounts it.
    m_timer->stop();
    qDebug() << " usb deceted, it have't disk...";
    const QString folder = QStringLiteral("/mnt/dev/") + m_usbDev;
    QDir().mkpath(DeviceRoot::path(folder));
    const CommandRunner::Result r =
        CommandRunner::run(QStringLiteral("mount"), {QStringLiteral("/dev/") + m_usbDev, folder}, kToolTimeoutMs);
    if (r.ok()) {
        qDebug() << " mount :" + m_usbDev + " successful";
        emit sig_usbUp(m_usbDev, QStringLiteral("/tmp/mnt/dev/") + m_usbDev);
    } else {
        qDebug() << " mount :" + m_usbDev + " failed";
        emit sig_usbPlugError();
    }
}
