#ifndef INTERFACEADDRESS_H
#define INTERFACEADDRESS_H

#include <QString>

// The address a network interface of the printer holds (eth0, wlan0), as the
// pages show it.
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

}  // namespace InterfaceAddress

#endif
