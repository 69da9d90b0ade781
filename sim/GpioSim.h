#ifndef GPIOSIM_H
#define GPIOSIM_H

#include <QString>

// The kernel side of the device root's sysfs GPIO lines: sets a line's level
// the way the hardware would. The value file is rewritten in place (same
// file, same length), so a reader that keeps it open sees the new level and
// a waiting reader's folder watch wakes up.
class GpioSim
{
public:
    static bool setValue(const QString &root, unsigned line, unsigned value, QString *error = nullptr);
    static int value(const QString &root, unsigned line);   // -1 when unreadable
};

#endif
