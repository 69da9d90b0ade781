#include "classBase/PickSNR/Cloud.h"

RegionManager Cloud::m_region = REGION_UNSET;

void Cloud::setRegion(RegionManager region)
{
    m_region = region;
}

RegionManager Cloud::region()
{
    return m_region;
}
