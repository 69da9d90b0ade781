#ifndef CLOUD_H
#define CLOUD_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

// Cloud hosts chosen by the cloud region (set once at program start).
class Cloud
{
public:
    static void setRegion(RegionManager region);
    static RegionManager region();

private:
    static RegionManager m_region;
};

#endif
