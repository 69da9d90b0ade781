#include "classBase/PickSNR/Cloud.h"

RegionManager Cloud::m_region = REGION_UNSET;
QString Cloud::m_cloudDomain;
QString Cloud::m_printCloudDomain;

void Cloud::setRegion(RegionManager region)
{
    m_region = region;
    switch (region) {
    case WESTUS:
        m_cloudDomain = QStringLiteral(QV61_CLOUD_API_HOST);
        m_printCloudDomain = QStringLiteral(QV61_PRINT_CLOUD_HOST_US);
        break;
    case WESTEU:
        m_cloudDomain = QStringLiteral(QV61_CLOUD_API_HOST);
        m_printCloudDomain = QStringLiteral(QV61_PRINT_CLOUD_HOST_EU);
        break;
    default:
        break;
    }
}

RegionManager Cloud::region()
{
    return m_region;
}

QString Cloud::getCloudDomain(bool full)
{
    return getDomain(m_cloudDomain, full);
}

QString Cloud::getPrintCloudDomain(bool full)
{
    return getDomain(m_printCloudDomain, full);
}

QString Cloud::getDomain(QString &host, bool full)
{
    if (!full)
        return host;
    return QStringLiteral("https://") + host + QLatin1Char('/');
}
