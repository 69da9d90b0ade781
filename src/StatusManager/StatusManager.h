#ifndef STATUSMANAGER_H
#define STATUSMANAGER_H

#include "CollectStatus/CollectStatus.h"
#include "StatusManager/Singleton.h"

#include <QString>

#include <memory>
#include <mutex>

// The status hub: producers on any thread set single fields of the status
// records by selector, consumers copy whole records out. Reached through
// Singleton<StatusManager>::instance(); the records exist from initialize() on.
//
// One mutex per group of records, so a single write and a whole-record copy
// never interleave within a group while groups do not block each other. No
// operation takes two of them. The locks are std::mutex so that a thread
// sanitizer build can see them.
class StatusManager
{
public:
    StatusManager();
    ~StatusManager();
    StatusManager(const StatusManager &) = delete;
    StatusManager &operator=(const StatusManager &) = delete;

    // Creates the record store with its start values (again on a second call).
    void initialize();

    void setStatus(StatusType type, StructIndex index, const QString &value);
    QString getStatus(StatusType type, StructIndex index);
    void getWebStatus(web_printStatus &status);
    void getWebPrintInfo(web_printInfo &info);
    void getWebJobStatus(web_jobStatus &job);

    void setPolarStatus(PolarIndex index, const QString &value, PolarStatusType state);
    void getPolarStatus(polar_cloud_status &status);

    void setWebConsoleMessage(WebconsoleType type, const QString &value);
    void getWebconsoleInfo(webConsole_info &info);

    void setWebConsoleAboutMessage(WebconsoleAboutType type, const QString &value);
    void getWebconsoleAboutInfo(webConsole_about_info &info);

    void setUsbStatusInfo(UsbStatus type, const QString &value);
    void getUsbStatusInfo(usb_status &status);

private:
    std::shared_ptr<CollectStatus> m_colStatus;
    std::mutex m_status_mutex;           // the three single texts and the local API records
    std::mutex m_polar_mutex;            // polar_cloud_status
    std::mutex m_webconsole_mutex;       // webConsole_info
    std::mutex m_webconsole_about_mutex; // webConsole_about_info
    std::mutex m_usbStatus_mutex;        // usb_status
};

#endif
