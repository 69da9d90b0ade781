/*
 * Keeps the cloud host names in static members shared by the whole program and hands them out bare
 * or as base URLs. setRegion must run before getCloudDomain and getPrintCloudDomain, since both
 * members start empty; the Polar host does not depend on the region. The API and Polar getters
 * first ask simulatedHost and use the built-in name only when it returns an empty string.
 */
#include "classBase/PickSNR/Cloud.h"

#include "device/DeviceRoot.h"

#include <QFile>
#include <QRegularExpression>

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
    // m_region has already changed here, so region() reports the new value while the hosts stay
    // those of the earlier call.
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
    const QString sim = simulatedHost(QStringLiteral("api"));
    return getDomain(sim.isEmpty() ? m_cloudDomain : sim, full);
}

QString Cloud::getPolarCloudDomain(bool full)
{
    const QString sim = simulatedHost(QStringLiteral("polar"));
    return getDomain(sim.isEmpty() ? QStringLiteral(QV61_POLAR_CLOUD_HOST) : sim, full);
}

QString Cloud::simulatedHost(const QString &key)
{
    if (!DeviceRoot::isActive())
        return QString();
    // Read on every call: a peer started after the program still counts.
    QFile file(DeviceRoot::path(QStringLiteral("/sim/cloud-hosts")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Including '=' makes the whole key match: "api" does not pick up a line starting with
    // "api2=".
    const QByteArray prefix = key.toLatin1() + '=';
    QString found;
    while (!file.atEnd()) {
        // Reads at most 256 bytes; a longer line arrives in pieces, each tested as its own line.
        const QByteArray line = file.readLine(256).trimmed();
        if (!line.startsWith(prefix))
            continue;
        const QString host = QString::fromLatin1(line.mid(prefix.size()));
        // host[:port] only: anything else in the file is not a host name.
        static const QRegularExpression hostPort(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
        // The loop goes on after a match, so the last valid line for a key wins.
        if (hostPort.match(host).hasMatch())
            found = host;
    }
    return found;
}

QString Cloud::getPrintCloudDomain(bool full)
{
    return getDomain(m_printCloudDomain, full);
}

QString Cloud::getDomain(const QString &host, bool full)
{
    if (!full)
        return host;
    return QStringLiteral("https://") + host + QLatin1Char('/');
}
