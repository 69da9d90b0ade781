/*
 * Stateless checks on room, encoding and pace; the count of slow windows lives with the caller and
 * is passed back in.
 */
#include "tool/DownloadLimits.h"

#include "device/DeviceRoot.h"

namespace DownloadLimits {

qint64 roomIn(const QString &hostDir)
{
    const qint64 free = DeviceRoot::availableBytes(hostDir);
    if (free < 0)
        return -1;
    return qMax<qint64>(0, free - kDiskReserveBytes);
}

bool storedAsSent(const QByteArray &contentEncoding)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    return encoding.isEmpty() || encoding == "identity";
}

bool fitsRoom(qint64 bytes, qint64 room)
{
    return room < 0 || bytes <= room;
}

bool windowEnds(qint64 atWindowStart, qint64 received, int *slowWindows)
{
    if (received - atWindowStart >= kMinBytesPerWindow) {
        *slowWindows = 0;
        return false;
    }
    // With five borne, the sixth slow window in a row returns true; a good one sets the count to
    // 0.
    return ++*slowWindows > kSlowWindowsBorne;
}

}  // namespace DownloadLimits
