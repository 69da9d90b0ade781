/*
 * Puts a lock and a check for the store around each access to the status records. A call takes the
 * mutex of its group, returns with a warning if initialize() has not run, and otherwise passes its
 * arguments on to CollectStatus. A setter and the getters of the same group must use the same
 * mutex, or a reader could copy a record while it is being changed.
 */
#include "StatusManager/StatusManager.h"

#include <QDebug>

// Before initialize() there is no record store: say so and change nothing.
#define NO_STORE() qWarning() << __FILE__ << __FUNCTION__ << __LINE__ << " m_colStatus is NULL"

// Makes no store: m_colStatus stays empty until initialize().
StatusManager::StatusManager() = default;
StatusManager::~StatusManager() = default;

// Takes none of the mutexes although it replaces the pointer that the other methods read, so it
// has to finish before other threads use the hub. A second call drops the values collected so far.
void StatusManager::initialize()
{
    m_colStatus = std::make_shared<CollectStatus>();
}

void StatusManager::setStatus(StatusType type, StructIndex index, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_status_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->setStatus(type, index, value);
}

// The index plays no part in the lookup. Before initialize() the caller gets an ordinary text,
// which it can tell from a real status only by comparing it.
QString StatusManager::getStatus(StatusType type, StructIndex index)
{
    Q_UNUSED(index)
    std::lock_guard<std::mutex> lock(m_status_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return QStringLiteral("get status error");
    }
    return m_colStatus->getStatus(type);
}

// Without a store the caller's record is left untouched, as in the other getters that fill a
// record, so it should be passed in with usable values.
void StatusManager::getWebStatus(web_printStatus &status)
{
    std::lock_guard<std::mutex> lock(m_status_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getWebStatus(status);
}

void StatusManager::getWebPrintInfo(web_printInfo &info)
{
    std::lock_guard<std::mutex> lock(m_status_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getWebPrintInfo(info);
}

// Shares m_status_mutex with setStatus(), which writes this record too, but the lock covers one
// call only: a job and a printer status read one after the other may come from different moments.
void StatusManager::getWebJobStatus(web_jobStatus &job)
{
    std::lock_guard<std::mutex> lock(m_status_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getWebJobStatus(job);
}

// Each call hands over one index, so an update of several Polar Cloud fields takes several locks,
// and a reader may see it half done.
void StatusManager::setPolarStatus(PolarIndex index, const QString &value, PolarStatusType state)
{
    std::lock_guard<std::mutex> lock(m_polar_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->setPolarStatus(index, value, state);
}

void StatusManager::getPolarStatus(polar_cloud_status &status)
{
    std::lock_guard<std::mutex> lock(m_polar_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getPolarStatus(status);
}

void StatusManager::setWebConsoleMessage(WebconsoleType type, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_webconsole_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->setWebConsoleMessage(type, value);
}

void StatusManager::getWebconsoleInfo(webConsole_info &info)
{
    std::lock_guard<std::mutex> lock(m_webconsole_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getWebconsoleInfo(info);
}

// Has a mutex apart from setWebConsoleMessage(), so the two console views do not wait for each
// other.
void StatusManager::setWebConsoleAboutMessage(WebconsoleAboutType type, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_webconsole_about_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->setWebConsoleAboutMessage(type, value);
}

void StatusManager::getWebconsoleAboutInfo(webConsole_about_info &info)
{
    std::lock_guard<std::mutex> lock(m_webconsole_about_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getWebconsoleAboutInfo(info);
}

void StatusManager::setUsbStatusInfo(UsbStatus type, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_usbStatus_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->setUsbStatusInfo(type, value);
}

void StatusManager::getUsbStatusInfo(usb_status &status)
{
    std::lock_guard<std::mutex> lock(m_usbStatus_mutex);
    if (!m_colStatus) {
        NO_STORE();
        return;
    }
    m_colStatus->getUsbStatusInfo(status);
}
