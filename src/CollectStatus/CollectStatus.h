#ifndef COLLECTSTATUS_H
#define COLLECTSTATUS_H

#include "CollectStatus/StatusRecords.h"

#include <QString>

// The record store behind the status hub: every record with its start values,
// one setter and one getter per group. The setters turn the text they get into
// the field's type; the getters copy a whole record. It has no locking of its
// own: StatusManager guards each group with its own mutex.
class CollectStatus
{
public:
    CollectStatus();

    // The three single texts and the three local API records.
    void setStatus(StatusType type, StructIndex index, const QString &value);
    QString getStatus(StatusType type) const;
    void getWebStatus(web_printStatus &out) const;
    void getWebPrintInfo(web_printInfo &out) const;
    void getWebJobStatus(web_jobStatus &out) const;

    void setPolarStatus(PolarIndex index, const QString &value, PolarStatusType state);
    void getPolarStatus(polar_cloud_status &out) const;

    void setWebConsoleMessage(WebconsoleType type, const QString &value);
    void getWebconsoleInfo(webConsole_info &out) const;

    void setWebConsoleAboutMessage(WebconsoleAboutType type, const QString &value);
    void getWebconsoleAboutInfo(webConsole_about_info &out) const;

    void setUsbStatusInfo(UsbStatus type, const QString &value);
    void getUsbStatusInfo(usb_status &out) const;

private:
    void setWebStatusField(StructIndex index, const QString &value);
    void setWebPrintInfoField(StructIndex index, const QString &value);
    void setWebJobField(StructIndex index, const QString &value);

    QString m_usbDeviceM119;
    QString m_machineStatus;
    QString m_printerStatusColl;
    usb_status m_usb_status;
    web_jobStatus m_web_jobStatus;
    web_printInfo m_web_printInfo;
    web_printStatus m_web_status;
    polar_cloud_status m_polar_status;
    webConsole_info m_webConsole_info;
    webConsole_about_info m_webConsole_about_info;
};

#endif
