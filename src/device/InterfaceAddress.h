#ifndef INTERFACEADDRESS_H
#define INTERFACEADDRESS_H

#include <QString>

// The addresses a network interface of the printer holds (eth0, wlan0), as
// the pages show them.
//
// On the printer the kernel's own list of the interface's addresses gives it.
// Under a device root it comes through the root, as the other network values
// do: the simulated printer's networks give it, never this machine's own
// interfaces of the same name.
namespace InterfaceAddress {

// The interface's first address as text ("192.168.8.20"); on the printer this
// may be an IPv6 one listed first. Empty when the interface holds none or
// does not exist.
QString first(const QString &interfaceName);

// The interface's hardware address ("02:51:56:00:00:01", in capitals as Qt
// writes it) when the printer has the interface; false when it has none.
// Under a device root the simulated printer's interfaces answer: wlan0 while
// its air has one, each address as the kernel lists it in
// /sys/class/net/<name>/address.
bool hardware(const QString &interfaceName, QString *address);

}  // namespace InterfaceAddress

#endif
