#include "device/InterfaceAddress.h"

#include "device/DeviceRoot.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

namespace {

// A file of the simulated printer's state holds a short line; more is no
// address.
constexpr qint64 kMostStateBytes = 256;

QString readState(const QString &devicePath)
{
    QFile f(DeviceRoot::path(devicePath));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.read(kMostStateBytes)).trimmed();
}

// The lease the simulated printer holds on a link, by the same rules its
// network tool (/opt/bin/getInternetMessage) answers by: the wired network's
// address while the cable is in, and the Wi-Fi network's while wlan0 is
// present and associated with a network on the air.
QString simulatedAddress(const QString &name)
{
    QString address;
    if (name == QLatin1String("eth0")) {
        if (readState(QStringLiteral("/sys/class/net/eth0/carrier")) == QLatin1String("1"))
            address = readState(QStringLiteral("/sim/eth0-address"));
    } else if (name == QLatin1String("wlan0")) {
        const QString network = readState(QStringLiteral("/sim/air/state/associated"));
        if (QFile::exists(DeviceRoot::path(QStringLiteral("/sim/air/wlan0"))) && !network.isEmpty()
            && !network.contains(QLatin1Char('/'))
            && QFile::exists(DeviceRoot::path(QStringLiteral("/sim/air/networks/") + network)))
            address = readState(QStringLiteral("/sim/air/state/address"));
    }
    const QHostAddress parsed(address);
    return parsed.protocol() == QAbstractSocket::IPv4Protocol ? parsed.toString() : QString();
}

// The simulated printer's interface: eth0 as the kernel lists it, wlan0
// only while the air has one (the Wi-Fi tools answer by the same rule).
bool simulatedHardware(const QString &name, QString *address)
{
    if (name == QLatin1String("wlan0") && !QFile::exists(DeviceRoot::path(QStringLiteral("/sim/air/wlan0"))))
        return false;
    const QString devicePath = QStringLiteral("/sys/class/net/") + name + QStringLiteral("/address");
    if (!QFile::exists(DeviceRoot::path(devicePath)))
        return false;
    *address = readState(devicePath).toUpper();
    return true;
}

}  // namespace

namespace InterfaceAddress {

QString first(const QString &interfaceName)
{
    if (DeviceRoot::isActive())
        return simulatedAddress(interfaceName);
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(interfaceName).addressEntries();
    return entries.isEmpty() ? QString() : entries.first().ip().toString();
}

bool hardware(const QString &interfaceName, QString *address)
{
    address->clear();
    if (DeviceRoot::isActive())
        return simulatedHardware(interfaceName, address);
    const QNetworkInterface found = QNetworkInterface::interfaceFromName(interfaceName);
    if (!found.isValid())
        return false;
    *address = found.hardwareAddress();
    return true;
}

}  // namespace InterfaceAddress
