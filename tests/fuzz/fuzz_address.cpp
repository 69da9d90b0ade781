// Addresses as a user types them or a peer hands them over (static IP,
// proxy, gateway, DNS), and the source address in the route tool's text.
#include "FuzzSupport.h"
#include "manager/HostManager.h"
#include "tool/Ipv4Address.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// In a device root of its own, like every target, so nothing it reaches can
// touch this machine's own device files.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromUtf8(bytes);
    quint32 value = 0;
    const bool valid = Ipv4Address::parse(text, &value);
    const QString normal = Ipv4Address::normalised(text);
    // What goes on is the normalised text of the same address.
    quint32 again = 0;
    if (valid != !normal.isEmpty() || (valid && (!Ipv4Address::parse(normal, &again) || again != value)))
        __builtin_trap();
    HostManager::routeSourceAddress(bytes);
    return 0;
}
