// Hot-plug: one message of the kernel's device events (NETLINK_KOBJECT_UEVENT:
// "action@devpath" then the NUL-separated KEY=value texts), read as the
// monitor thread reads it (HotPlug::parseKernelEvent).
#include "FuzzSupport.h"
#include "moniters/HotPlug.h"

#include <QRegularExpression>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> copy(data, data + size);   // no NUL at the end unless the message has one
    static const QRegularExpression disk(QStringLiteral("^sd[a-z]$"));
    static const QRegularExpression partition(QStringLiteral("^sd[a-z][0-9]+$"));
    for (const HotPlug::KernelEvent &e : HotPlug::parseKernelEvent(copy.data(), int(copy.size()))) {
        if (!(e.partition ? partition : disk).match(e.name).hasMatch())
            __builtin_trap();
    }
    return 0;
}
