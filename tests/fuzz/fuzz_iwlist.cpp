// The Wi-Fi scanner's reading of the scan tool's output: every cell there is
// named and described by whatever network is in reach.
#include "FuzzSupport.h"
#include "wifi/Wifi.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>

// In a device root of its own, like every target, so nothing it reaches can
// touch this machine's own device files.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::list<wifi_ap_t> aps{wifi_ap_t{}};
    Wifi::parse(std::string(reinterpret_cast<const char *>(data), size), aps);
    // One record per name, strongest first, each of the three kinds.
    std::set<std::string> names;
    const wifi_ap_t *previous = nullptr;
    for (const wifi_ap_t &ap : aps) {
        if (!names.insert(ap.ssid).second)
            __builtin_trap();
        if (previous && ap.dbm > previous->dbm)
            __builtin_trap();
        if (ap.type != "open" && ap.type != "wep" && ap.type != "wpa")
            __builtin_trap();
        previous = &ap;
    }
    return 0;
}
