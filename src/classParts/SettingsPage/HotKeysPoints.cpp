/*
 * Holds the tables behind the short-cut keys, indexed by function or stored key number; the names
 * stay empty until g_debugHotKeysPointInit fills them.
 */
#include "classParts/SettingsPage/HotKeysPoints.h"

// Starts with FilamentPoint and LevelPoint set, the page's default pair.
int g_hotKeysFlags[kHotKeysCount] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

HotKeysPoints g_varibleKeyPoints[kHotKeysCount] = {
    FilamentPoint, LevelPoint, ServicePoint, SettingsPoint, WifiPoint,
    PreheatPoint, CalibratePoint, AboutPoint, UpdatePoint, JogModePoint};

QString g_debugHotKeysPoint[kHotKeysCount];

void g_debugHotKeysPointInit()
{
    static const char *const names[kHotKeysCount] = {
        "FilamentPoint", "LevelPoint", "ServicePoint", "SettingsPoint", "WifiPoint",
        "PreheatPoint", "CalibratePoint", "AboutPoint", "UpdatePoint", "JogModePoint"};
    for (int i = 0; i < kHotKeysCount; ++i)
        g_debugHotKeysPoint[i] = QString::fromLatin1(names[i]);
}

// Rewrites the whole table, so the former pair is cleared: 3 and 7 leave only those two entries at
// 1.
void g_hotKeysFlagsInit(HotKeysPoints first, HotKeysPoints second)
{
    for (int i = 0; i < kHotKeysCount; ++i)
        g_hotKeysFlags[i] = (i == first || i == second) ? 1 : 0;
}

HotKeysPoints hotKeyFromStored(int number)
{
    if (number < 0 || number >= kHotKeysCount)
        return FilamentPoint;
    return g_varibleKeyPoints[number];
}
