#ifndef HOTKEYSPOINTS_H
#define HOTKEYSPOINTS_H

#include <QMetaType>
#include <QString>

// The ten functions the two short-cut keys of the home screen can carry.
enum HotKeysPoints {
    StartPoint = -1,
    FilamentPoint = 0,
    LevelPoint = 1,
    ServicePoint = 2,
    SettingsPoint = 3,
    WifiPoint = 4,
    PreheatPoint = 5,
    CalibratePoint = 6,
    AboutPoint = 7,
    UpdatePoint = 8,
    JogModePoint = 9,
    EndPoint = 10
};
Q_DECLARE_METATYPE(HotKeysPoints)

constexpr int kHotKeysCount = 10;

// 1 for each function that is on one of the two keys, indexed by HotKeysPoints.
extern int g_hotKeysFlags[kHotKeysCount];
// The function of each stored key number ("hotkeyfirst", "hotkeysecond").
extern HotKeysPoints g_varibleKeyPoints[kHotKeysCount];
// Names of the functions for log lines.
extern QString g_debugHotKeysPoint[kHotKeysCount];

void g_debugHotKeysPointInit();
void g_hotKeysFlagsInit(HotKeysPoints first, HotKeysPoints second);

// The function a stored key number stands for; FilamentPoint for a number
// out of range (a damaged settings file must not index past the table).
HotKeysPoints hotKeyFromStored(int number);

#endif
