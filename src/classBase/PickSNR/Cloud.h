#ifndef CLOUD_H
#define CLOUD_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

// The two cloud hosts of the cloud region, set once at program start: the
// cloud API the 3DPrinterOS client talks to, and the print-cloud web site
// where the user adds the printer. The host names are deployment settings
// (CMake: QV61_CLOUD_API_HOST, QV61_PRINT_CLOUD_HOST_US, QV61_PRINT_CLOUD_HOST_EU,
// QV61_POLAR_CLOUD_HOST).
//
// Under a device root the loopback test clouds write where they listen into
// the root's sim/cloud-hosts ("api=127.0.0.1:PORT", "polar=127.0.0.1:PORT");
// a key found there overrides the built-in API or Polar host. On the printer
// only the built-in settings count.
class Cloud
{
public:
    // WESTUS and WESTEU pick the hosts; any other region leaves them as they are.
    static void setRegion(RegionManager region);
    static RegionManager region();

    // The host, or with `full` its base URL "https://host/".
    static QString getCloudDomain(bool full);
    static QString getPrintCloudDomain(bool full);
    // The Polar Cloud host (host[:port]), or with `full` "https://host/".
    static QString getPolarCloudDomain(bool full);

    Cloud() = delete;

private:
    static QString getDomain(const QString &host, bool full);
    // The simulated clouds' host for `key`, or an empty string.
    static QString simulatedHost(const QString &key);

    static RegionManager m_region;
    static QString m_cloudDomain;
    static QString m_printCloudDomain;
};

#endif
