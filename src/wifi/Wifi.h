#ifndef WIFI_H
#define WIFI_H

#include <list>
#include <string>

// One access point as the scanning tool reported it.
struct wifi_ap_t {
    std::string ssid;     // UTF-8 bytes between the quotes of the ESSID line
    float dbm = -130;     // -130: the cell had no signal level
    std::string auth;     // first authentication suite, "None" when absent
    bool keyFlag = false;
    std::string type;     // open, wep or wpa
};

// Strongest first.
struct compare_dbm {
    bool operator()(const wifi_ap_t &a, const wifi_ap_t &b) const { return a.dbm > b.dbm; }
};

// Scans the air with iwlist. The tool is started as a program with its
// argument list (interface, "scan"), so nothing of the air ever reaches a
// shell; what a hostile network calls itself stays data.
class Wifi
{
public:
    Wifi(const std::string &iw, const std::string &dev);
    ~Wifi();

    // Empties aps and fills it: one record per name (the first the tool
    // printed), strongest first. 0 on success (an empty air too), -1 when the
    // runner refuses the tool or it is not executable, -2 when it cannot be
    // started, -3 when its output cannot be read: the tool did not end in
    // time or printed more than any scan does. Blocks the caller meanwhile.
    int scan(std::list<wifi_ap_t> &aps);

    // Parses one scan output the same way (for the scanner and its tests);
    // the number of named cells before repeated names were dropped.
    static int parse(const std::string &output, std::list<wifi_ap_t> &aps);

private:
    int m_wifiCount = 0;
    std::string m_iw;
    std::string m_dev;
};

#endif
