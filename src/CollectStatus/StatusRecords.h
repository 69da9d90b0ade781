#ifndef STATUSRECORDS_H
#define STATUSRECORDS_H

#include <QString>

#include <string>

// Selectors of the status hub: producers name the record and the field they write.

enum StatusType {
    ST_USBDEVICE = 0,
    ST_MACHINE,
    ST_PRINTER,
    ST_WEB_STATUS,
    ST_WEB_PRINT_INFO,
    ST_WEB_JOB
};

// The field within web_printStatus, web_printInfo or web_jobStatus.
enum StructIndex {
    INDEX_NUM1 = 0,
    INDEX_NUM2,
    INDEX_NUM3,
    INDEX_NUM4,
    INDEX_NUM5,
    INDEX_NUM6,
    INDEX_NUM7,
    INDEX_NUM8,
    INDEX_NUM9,
    INDEX_NUM10
};

enum UsbStatus {
    US_CONNECT = 0,
    US_BUILD,
    US_END
};

enum PolarIndex {
    POLAR_SERIALNUMBER = 0,
    POLAR_STATUS,
    POLAR_PROGRESS,
    POLAR_PROGRESSDETAIL,
    POLAR_ESTIMATEDTIME,
    POLAR_FILAMENTUSED,
    POLAR_STARTTIME,
    POLAR_PRINTSECONDS,
    POLAR_BYTESREAD,
    POLAR_FILESIZE,
    POLAR_TOOL0,
    POLAR_TOOL1,
    POLAR_BED,
    POLAR_TARGETTOOL0,
    POLAR_TARGETTOOL1,
    POLAR_TARGETBED,
    POLAR_JOBID,
    POLAR_FILE,
    POLAR_CHAMBERTEMP,
    POLAR_TARGETCHAMBER,
    POLAR_DOOROPEN,
    POLAR_CONFIG
};

// The printer state reported to Polar Cloud.
enum PolarStatusType {
    POLAR_Idle = 0,
    POLAR_Serial,
    POLAR_Preparing,
    POLAR_Printing,
    POLAR_Paused,
    POLAR_Postprocessing,
    POLAR_Canceling,
    POLAR_Complete,
    POLAR_Updating,
    POLAR_Cold_pause,
    POLAR_Changing_filament,
    POLAR_TCP_IP,
    POLAR_Error,
    POLAR_Disconnected,
    POLAR_DoorOpen,
    POLAR_Clear_Plate,
    POLAR_END
};

enum WebconsoleType {
    WCT_PRINTERMICRONS = 0,
    WCT_PRINTERBEDMESSAGE,
    WCT_PRINTERNOZZLEMESSAGE,
    WCT_NOZZLETEMP,
    WCT_BEDTEMP,
    WCT_NOZZLETEMPTARGET,
    WCT_BEDTEMPTARGET,
    WCT_PRINTERFILES,
    WCT_PRINTERAVAILABELSTORAGE,
    WCT_PRINTINGPROGRESS,
    WCT_PRINTINGFILENAME,
    WCT_PRINTINGFILEPIC,
    WCT_PRINTERCAMERA,
    WCT_ERRORCODE,
    WCT_MESSAGE,
    WCT_FILAMENTTYPE,
    WCT_REMAINTIME,
    WCT_PRINTERSTATUS
};

enum WebconsoleAboutType {
    WCAT_PRINTERNAME = 0,
    WCAT_FIRMWAREVERSION,
    WCAT_USAGECOUNTER,
    WCAT_PRINTERUSESTATUS,
    WCAT_ETHERNETMAC,
    WCAT_WIFIMAC,
    WCAT_ETHERNETIP,
    WCAT_WIFIIP,
    WCAT_NETMASK,
    WCAT_GATEWAY,
    WCAT_DNSSERVER,
    WCAT_TOKEN,
    WCAT_CONTAINSFCC,
    WCAT_CONTAINSIC,
    WCAT_ZOFFSET,
    WCAT_POLAREMAIL,
    WCAT_POLARPIN,
    WCAT_POLARSERIALNUMBER,
    WCAT_ADVANCEDGCODE,
    WCAT_FIRMWAREHAVEUPDATE,
    WCAT_FIRMWARENEWVERSION,
    WCAT_DOWNLOADPROGRESS,
    WCAT_CONNECTWIFISTATUS
};

// The records are plain values, copied whole by the readers. A default-made
// record is empty; the hub's start values come from CollectStatus.

// Printer status for the local API (ST_WEB_STATUS).
struct web_printStatus {
    QString status;
    QString temperature;   // nozzle,platform,third,nozzle target,platform target
    QString error_code;
};

// Printer identity for the local API and USB device mode (ST_WEB_PRINT_INFO).
struct web_printInfo {
    QString machine_type;
    QString firmware_version;
    QString api_version;
    QString SN;
    QString error_code;
    QString ethernet_ip;
    QString wifi_ip;                    // written by INDEX_NUM8
    QString ethernet_connected_flag;    // written by INDEX_NUM7
    QString wifi_connected_flag;
};

// The current job for the local API and USB device mode (ST_WEB_JOB).
struct web_jobStatus {
    QString status;
    QString progress;
    QString remaining;
    QString layer;
    QString totalTime;     // written by INDEX_NUM6
    QString error_code;    // written by INDEX_NUM5
    QString jobname;
    QString elaspedtime;
    QString networkBuild;
    QString filamentType;
};

// USB cable and USB job flags.
struct usb_status {
    QString usb_connect_flag;
    QString usb_build_flag;
};

// What is posted to Polar Cloud.
struct polar_cloud_status {
    QString serialNumber;
    int status = POLAR_Idle;
    QString progress;
    QString progressDetail;
    int estimatedTime = 0;
    int filamentUsed = 0;
    QString startTime;
    int printSeconds = 0;
    int bytesRead = 0;
    int fileSize = 0;
    float tool0 = 0;
    float tool1 = 0;
    float bed = 0;
    float targetTool0 = 0;
    float targetTool1 = 0;
    float targetBed = 0;
    QString jobId;
    QString file;
    int chamberTemp = 0;
    int targetChamber = 0;
    int doorOpen = 0;
    QString config;
};

// The web console's home view; its texts are kept as std::string for the server.
struct webConsole_info {
    std::string PrinterMicrons;
    std::string PrinterBedMessage;
    std::string PrinterNozzleMessage;
    int NozzleTemp = 0;
    int BedTemp = 0;
    int NozzleTempTarget = 0;
    int BedTempTarget = 0;
    int PrinterFiles = 0;
    int PrintererAvailabelStorage = 0;
    double PrintingProgress = 0;
    int FilamentType = 0;
    std::string PrintingFileName;
    std::string PrintingFilePic;
    std::string PrinterCamera;
    int ErrorCode = 0;
    std::string Message;
    int remainTime = 0;
    std::string PrinterStatus;
};

// The web console's about view.
struct webConsole_about_info {
    QString PrinterName;
    QString FirmwareVersion;
    int UsageCounter = 0;
    QString PrinterUseStatus;
    QString EthernetMac;
    QString WifiMac;
    QString EthernetIP;
    QString WifiIP;
    QString Netmask;
    QString Gateway;
    QString DnsServer;
    QString Token;
    QString ContainsFCC;
    QString ContainsIC;
    int Zoffset = 0;
    QString PolarEmail;
    QString PolarPIN;
    QString PolarSerialNumber;
    int AdvancedGcode = 0;
    int FirmwareHaveUpdate = 0;
    QString FirmwareNewVersion;
    double DownloadProgress = 0;
    QString ConnectWifiStatus;
};

#endif
