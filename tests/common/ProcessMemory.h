#ifndef PROCESSMEMORY_H
#define PROCESSMEMORY_H

#include <QByteArray>
#include <QFile>

// A size line of /proc/self/status ("VmRSS:", "VmHWM:", "RssAnon:") in KiB,
// -1 when it cannot be read.
inline long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The resident size of this test process in KiB, -1 when it cannot be read: a
// test of a peer that never stops reads it while the peer runs, to see that
// the program holds what it takes bounded.
inline long residentKb() { return statusKb("VmRSS:"); }

// The highest resident size since the last resetPeakResident() (VmHWM): what
// a peer made the program take at its worst, even when it was freed again.
inline long peakResidentKb() { return statusKb("VmHWM:"); }

// Sets the peak resident size back to the present one; false where the
// kernel cannot (before Linux 4.0).
inline bool resetPeakResident()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

#endif
