// Hot-plug: one datagram of the route socket (RTM_NEWLINK messages and their
// attributes), walked as the monitor thread does (HotPlug::parseLinkMessages).
#include "FuzzSupport.h"
#include "moniters/HotPlug.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The monitor reads into a buffer of its own; the copy lets the address
    // sanitizer see any read past the datagram.
    std::vector<char> copy(data, data + size);
    const QList<HotPlug::LinkReport> reports = HotPlug::parseLinkMessages(copy.data(), int(copy.size()));
    if (reports.size() > int(size / 16) * 2)
        __builtin_trap();
    return 0;
}
