#ifndef CLOUD_H
#define CLOUD_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

// The two cloud hosts of the cloud region, set once at program start: the
// cloud API the 3DPrinterOS client talks to, and the print-cloud web site
// where the user adds the printer. The host names are deployment settings
// (CMake: QV61_CLOUD_API_HOST, QV61_PRINT_CLOUD_HOST_US, QV61_PRINT_CLOUD_HOST_EU).
class Cloud
{
public:
    // WESTUS and WESTEU pick the hosts; any other region leaves them as they are.
    static void setRegion(RegionManager region);
    static RegionManager region();

    // The host, or with `full` its base URL "https://host/".
    static QString getCloudDomain(bool full);
    static QString getPrintCloudDomain(bool full);

    Cloud() = delete;

private:
    static QString getDomain(QString &host, bool full);

    static RegionManager m_region;
    static QString m_cloudDomain;
    static QString m_printCloudDomain;
};

#endif
