/*
 * Keeps the latest printer state in memory as records for the local web API, Polar Cloud, the web
 * console and USB. A writer names one field by a selector and passes its value mostly as text,
 * which the setter stores or converts to the field's number. Readers get copies, either a whole
 * record or a single text, so later changes do not reach what they hold. The methods take no lock
 * themselves: threads sharing one object need the same lock around setters and getters. A selector
 * that a setter does not know is logged and changes nothing.
 */
#include "CollectStatus/CollectStatus.h"

#include <QDebug>

// A macro rather than a function, so that __FILE__ and __LINE__ name the switch that met the
// unknown selector.
#define UNKNOWN_SELECTOR() qDebug() << __FILE__ << __LINE__ << " default"

namespace {

// Texts go in and records come out by copy and swap, so every change of a
// shared text's reference count happens in inline code, where a thread
// sanitizer build can follow it across the hub's locks.
inline void put(QString &field, const QString &value)
{
    // The temporary shares the text of value and is then moved into the field; value itself stays
    // unchanged.
    field = QString(value);
}

// One template serves every record type handed out below. The copy is complete before out is
// touched, and whatever out held before is replaced as a whole, so a caller can reuse the same
// record for repeated reads.
template <typename Record>
inline void copyOut(Record &out, const Record &record)
{
    out = Record(record);
}

}  // namespace

// Gives readers presentable values before the first setter call. Fields not named here keep what
// their record type starts them with.
CollectStatus::CollectStatus()
    : m_usbDeviceM119(QStringLiteral("READY")),
      m_machineStatus(QStringLiteral("0")),
      m_printerStatusColl(QStringLiteral("ready"))
{
    m_usb_status.usb_connect_flag = QStringLiteral("0");
    m_usb_status.usb_build_flag = QStringLiteral("0");

    m_web_jobStatus.status = QStringLiteral("ready");
    m_web_jobStatus.progress = QStringLiteral("0");
    m_web_jobStatus.remaining = QStringLiteral("0");
    m_web_jobStatus.layer = QStringLiteral("50");
    // The job record starts with error code "0", while the print info and status records below
    // start with "200"; the two kinds of code are not interchangeable.
    m_web_jobStatus.error_code = QStringLiteral("0");
    m_web_jobStatus.elaspedtime = QStringLiteral("0");
    m_web_jobStatus.networkBuild = QStringLiteral("0");

    m_web_printInfo.api_version = QStringLiteral("1.0.0-alpha");
    m_web_printInfo.error_code = QStringLiteral("200");
    m_web_printInfo.ethernet_connected_flag = QStringLiteral("0");
    m_web_printInfo.wifi_connected_flag = QStringLiteral("0");

    m_web_status.temperature = QStringLiteral("0");
    m_web_status.error_code = QStringLiteral("200");

    // The state is an enumerator, not a text, which is why setPolarStatus takes a separate
    // argument for it.
    m_polar_status.status = POLAR_Idle;
    m_polar_status.progress = QStringLiteral("0");
    m_polar_status.progressDetail = QStringLiteral("0");
    m_polar_status.startTime = QStringLiteral("0");
    m_polar_status.targetChamber = 80;

    // These fields are std::string, unlike the QString fields above, so plain literals are
    // assigned and put() has no part in them.
    m_webConsole_info.PrinterMicrons = "50-300 microns";
    m_webConsole_info.PrinterBedMessage = "Bed 0-100 \u2103";
    m_webConsole_info.PrinterNozzleMessage = "Nozzle 0-280 \u2103";
    m_webConsole_info.ErrorCode = 200;
    m_webConsole_info.Message = "success";
    m_webConsole_info.PrinterStatus = "idle";
}

// ---- single texts and local API records

void CollectStatus::setStatus(StatusType type, StructIndex index, const QString &value)
{
    // index counts only for the three web records; for the single texts it is ignored. The same
    // index means another field in each record: INDEX_NUM2 is the temperature in the web status,
    // the firmware version in the print info and the progress in the job.
    switch (type) {
    case ST_USBDEVICE:
        put(m_usbDeviceM119, value);
        break;
    case ST_MACHINE:
        put(m_machineStatus, value);
        break;
    case ST_PRINTER:
        put(m_printerStatusColl, value);
        break;
    case ST_WEB_STATUS:
        setWebStatusField(index, value);
        break;
    case ST_WEB_PRINT_INFO:
        setWebPrintInfoField(index, value);
        break;
    case ST_WEB_JOB:
        setWebJobField(index, value);
        break;
    default:
        UNKNOWN_SELECTOR();
        break;
    }
}

// Knows three fields only. INDEX_NUM4, valid for the other two web records, is logged here and its
// value dropped.
void CollectStatus::setWebStatusField(StructIndex index, const QString &value)
{
    switch (index) {
    case INDEX_NUM1: put(m_web_status.status, value); break;
    case INDEX_NUM2: put(m_web_status.temperature, value); break;
    case INDEX_NUM3: put(m_web_status.error_code, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

void CollectStatus::setWebPrintInfoField(StructIndex index, const QString &value)
{
    // INDEX_NUM7 and INDEX_NUM8 run against the field order; the readers rely on it.
    switch (index) {
    // Each value is stored as it comes, flags and codes included, with no check of its form.
    case INDEX_NUM1: put(m_web_printInfo.machine_type, value); break;
    case INDEX_NUM2: put(m_web_printInfo.firmware_version, value); break;
    case INDEX_NUM3: put(m_web_printInfo.api_version, value); break;
    case INDEX_NUM4: put(m_web_printInfo.SN, value); break;
    case INDEX_NUM5: put(m_web_printInfo.error_code, value); break;
    case INDEX_NUM6: put(m_web_printInfo.ethernet_ip, value); break;
    case INDEX_NUM7: put(m_web_printInfo.ethernet_connected_flag, value); break;
    case INDEX_NUM8: put(m_web_printInfo.wifi_ip, value); break;
    case INDEX_NUM9: put(m_web_printInfo.wifi_connected_flag, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

void CollectStatus::setWebJobField(StructIndex index, const QString &value)
{
    // INDEX_NUM5 and INDEX_NUM6 run against the field order; the readers rely on it.
    switch (index) {
    case INDEX_NUM1: put(m_web_jobStatus.status, value); break;
    case INDEX_NUM2: put(m_web_jobStatus.progress, value); break;
    case INDEX_NUM3: put(m_web_jobStatus.remaining, value); break;
    case INDEX_NUM4: put(m_web_jobStatus.layer, value); break;
    case INDEX_NUM5: put(m_web_jobStatus.error_code, value); break;
    case INDEX_NUM6: put(m_web_jobStatus.totalTime, value); break;
    case INDEX_NUM7: put(m_web_jobStatus.jobname, value); break;
    case INDEX_NUM8: put(m_web_jobStatus.elaspedtime, value); break;
    case INDEX_NUM9: put(m_web_jobStatus.networkBuild, value); break;
    // INDEX_NUM10 exists for the job record alone; the print info setter stops at INDEX_NUM9.
    case INDEX_NUM10: put(m_web_jobStatus.filamentType, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

// Answers for the three single texts only. The web records go out through their own getters, since
// one text could not carry them.
QString CollectStatus::getStatus(StatusType type) const
{
    switch (type) {
    case ST_USBDEVICE: return m_usbDeviceM119;
    case ST_MACHINE: return m_machineStatus;
    case ST_PRINTER: return m_printerStatusColl;
    // A selector of a web record ends here too. The caller receives this text as if it were a
    // status, and nothing is logged, so it has to pass one of the three types above.
    default: return QStringLiteral("getStatus unknow");
    }
}

// The getters for whole records hand over all fields together, so a reader holding the lock once
// sees fields that belong to the same moment; fetching them one by one could mix two updates.
void CollectStatus::getWebStatus(web_printStatus &out) const { copyOut(out, m_web_status); }
void CollectStatus::getWebPrintInfo(web_printInfo &out) const { copyOut(out, m_web_printInfo); }
void CollectStatus::getWebJobStatus(web_jobStatus &out) const { copyOut(out, m_web_jobStatus); }

// ---- Polar Cloud

void CollectStatus::setPolarStatus(PolarIndex index, const QString &value, PolarStatusType state)
{
    // Two arguments, one used at a time: state matters only for POLAR_STATUS, and value for all
    // other selectors.
    polar_cloud_status &p = m_polar_status;
    switch (index) {
    case POLAR_SERIALNUMBER: put(p.serialNumber, value); break;
    case POLAR_STATUS: p.status = state; break;
    case POLAR_PROGRESS: put(p.progress, value); break;
    case POLAR_PROGRESSDETAIL: put(p.progressDetail, value); break;
    // toInt yields 0 for text that is not a whole decimal number or does not fit an int, so a
    // failed conversion overwrites the old number with 0. Base 10 is fixed: "010" is 10, and
    // "0x10" gives 0.
    case POLAR_ESTIMATEDTIME: p.estimatedTime = value.toInt(nullptr, 10); break;
    case POLAR_FILAMENTUSED: p.filamentUsed = value.toInt(nullptr, 10); break;
    case POLAR_STARTTIME: put(p.startTime, value); break;
    case POLAR_PRINTSECONDS: p.printSeconds = value.toInt(nullptr, 10); break;
    case POLAR_BYTESREAD: p.bytesRead = value.toInt(nullptr, 10); break;
    case POLAR_FILESIZE: p.fileSize = value.toInt(nullptr, 10); break;
    case POLAR_TOOL0:
        // toFloat accepts fractions and expects a point whatever the system's locale: "205.5" is
        // kept, "205,5" becomes 0.
        p.tool0 = value.toFloat();
        qDebug() << "write tool0:" << p.tool0 << "  :: value" << value;
        break;
    case POLAR_TOOL1: p.tool1 = value.toFloat(); break;
    case POLAR_BED: p.bed = value.toFloat(); break;
    case POLAR_TARGETTOOL0: p.targetTool0 = value.toFloat(); break;
    case POLAR_TARGETTOOL1: p.targetTool1 = value.toFloat(); break;
    case POLAR_TARGETBED: p.targetBed = value.toFloat(); break;
    case POLAR_JOBID: put(p.jobId, value); break;
    case POLAR_FILE: put(p.file, value); break;
    // The chamber values are whole numbers, unlike tool and bed: "41.5" gives 0 here but 41.5 for
    // POLAR_BED. A caller has to round before it sends them.
    case POLAR_CHAMBERTEMP: p.chamberTemp = value.toInt(nullptr, 10); break;
    case POLAR_TARGETCHAMBER: p.targetChamber = value.toInt(nullptr, 10); break;
    case POLAR_DOOROPEN: p.doorOpen = value.toInt(nullptr, 10); break;
    case POLAR_CONFIG: put(p.config, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

void CollectStatus::getPolarStatus(polar_cloud_status &out) const { copyOut(out, m_polar_status); }

// ---- web console

void CollectStatus::setWebConsoleMessage(WebconsoleType type, const QString &value)
{
    webConsole_info &w = m_webConsole_info;
    switch (type) {
    case WCT_PRINTERMICRONS: w.PrinterMicrons = value.toStdString(); break;
    case WCT_PRINTERBEDMESSAGE: w.PrinterBedMessage = value.toStdString(); break;
    case WCT_PRINTERNOZZLEMESSAGE: w.PrinterNozzleMessage = value.toStdString(); break;
    // Console temperatures are integers, so a reading with a fraction has to be rounded by the
    // caller; "60.5" would be stored as 0.
    case WCT_NOZZLETEMP: w.NozzleTemp = value.toInt(nullptr, 10); break;
    case WCT_BEDTEMP: w.BedTemp = value.toInt(nullptr, 10); break;
    case WCT_NOZZLETEMPTARGET: w.NozzleTempTarget = value.toInt(nullptr, 10); break;
    case WCT_BEDTEMPTARGET: w.BedTempTarget = value.toInt(nullptr, 10); break;
    case WCT_PRINTERFILES: w.PrinterFiles = value.toInt(nullptr, 10); break;
    case WCT_PRINTERAVAILABELSTORAGE: w.PrintererAvailabelStorage = value.toInt(nullptr, 10); break;
    // The one fractional number in this record: "42.5" stays 42.5, and text that is no number
    // gives 0.
    case WCT_PRINTINGPROGRESS: w.PrintingProgress = value.toDouble(); break;
    case WCT_PRINTINGFILENAME: w.PrintingFileName = value.toStdString(); break;
    case WCT_PRINTINGFILEPIC: w.PrintingFilePic = value.toStdString(); break;
    case WCT_PRINTERCAMERA: w.PrinterCamera = value.toStdString(); break;
    case WCT_ERRORCODE: w.ErrorCode = value.toInt(nullptr, 10); break;
    case WCT_MESSAGE: w.Message = value.toStdString(); break;
    case WCT_FILAMENTTYPE: w.FilamentType = value.toInt(nullptr, 10); break;
    case WCT_REMAINTIME: w.remainTime = value.toInt(nullptr, 10); break;
    case WCT_PRINTERSTATUS: w.PrinterStatus = value.toStdString(); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

// The std::string fields are duplicated in full here, so each call costs a copy of every text in
// the record.
void CollectStatus::getWebconsoleInfo(webConsole_info &out) const { copyOut(out, m_webConsole_info); }

// Same scheme as setWebConsoleMessage, but with its own selector type and QString fields, so texts
// go through put() again.
void CollectStatus::setWebConsoleAboutMessage(WebconsoleAboutType type, const QString &value)
{
    webConsole_about_info &a = m_webConsole_about_info;
    switch (type) {
    case WCAT_PRINTERNAME: put(a.PrinterName, value); break;
    case WCAT_FIRMWAREVERSION: put(a.FirmwareVersion, value); break;
    case WCAT_USAGECOUNTER: a.UsageCounter = value.toInt(nullptr, 10); break;
    case WCAT_PRINTERUSESTATUS: put(a.PrinterUseStatus, value); break;
    case WCAT_ETHERNETMAC: put(a.EthernetMac, value); break;
    case WCAT_WIFIMAC: put(a.WifiMac, value); break;
    case WCAT_ETHERNETIP: put(a.EthernetIP, value); break;
    case WCAT_WIFIIP: put(a.WifiIP, value); break;
    case WCAT_NETMASK: put(a.Netmask, value); break;
    case WCAT_GATEWAY: put(a.Gateway, value); break;
    case WCAT_DNSSERVER: put(a.DnsServer, value); break;
    case WCAT_TOKEN: put(a.Token, value); break;
    case WCAT_CONTAINSFCC: put(a.ContainsFCC, value); break;
    case WCAT_CONTAINSIC: put(a.ContainsIC, value); break;
    // The sign survives the conversion, so "-12" is stored as -12; a fraction such as "-0.12"
    // gives 0.
    case WCAT_ZOFFSET: a.Zoffset = value.toInt(nullptr, 10); break;
    case WCAT_POLAREMAIL: put(a.PolarEmail, value); break;
    case WCAT_POLARPIN: put(a.PolarPIN, value); break;
    case WCAT_POLARSERIALNUMBER: put(a.PolarSerialNumber, value); break;
    case WCAT_ADVANCEDGCODE: a.AdvancedGcode = value.toInt(nullptr, 10); break;
    // A number, not a text flag like those in the USB record: "1" is stored as 1, while a word
    // such as "true" becomes 0.
    case WCAT_FIRMWAREHAVEUPDATE: a.FirmwareHaveUpdate = value.toInt(nullptr, 10); break;
    case WCAT_FIRMWARENEWVERSION: put(a.FirmwareNewVersion, value); break;
    // Parsed as double, so a fractional progress is kept.
    case WCAT_DOWNLOADPROGRESS: a.DownloadProgress = value.toDouble(); break;
    case WCAT_CONNECTWIFISTATUS: put(a.ConnectWifiStatus, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

void CollectStatus::getWebconsoleAboutInfo(webConsole_about_info &out) const { copyOut(out, m_webConsole_about_info); }

// ---- USB

void CollectStatus::setUsbStatusInfo(UsbStatus type, const QString &value)
{
    // Both flags stay texts and start as "0". A reader has to compare with text, and any other
    // spelling a writer passes is kept as it is.
    switch (type) {
    case US_CONNECT: put(m_usb_status.usb_connect_flag, value); break;
    case US_BUILD: put(m_usb_status.usb_build_flag, value); break;
    default: UNKNOWN_SELECTOR(); break;
    }
}

void CollectStatus::getUsbStatusInfo(usb_status &out) const { copyOut(out, m_usb_status); }
