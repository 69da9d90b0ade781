#ifndef DOWNLOADLIMITS_H
#define DOWNLOADLIMITS_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What every download from a peer into the printer's storage keeps to: the
// clouds' jobs (3DPrinterOS and Polar Cloud) and the firmware package of the
// update store. The rules live here once, so no download bends them.
//
// - Bytes as they are stored: a compressed answer is refused, never inflated,
//   because what it becomes has no bound.
// - Room: the file may fill its partition only up to a reserve; an answer
//   announced larger than that is refused at once, and one that grows past it
//   is cut and its file removed.
// - Pace: a transfer must bring a least amount per window of time; a peer
//   that trickles a byte now and then is as stalled as a silent one.
namespace DownloadLimits {

// A download may fill its partition only up to this: the log, the settings
// and the camera pictures need room while a job prints.
constexpr qint64 kDiskReserveBytes = 32 * 1024 * 1024;
// What the network layer holds of an answer between two reads; the rest
// waits in the socket, so a peer faster than the flash never grows the program.
constexpr qint64 kReadBufferBytes = 256 * 1024;
// The least a transfer must bring per window (10 KiB in 10 s, so 1 KiB/s):
// a slow line brings far more, a trickling peer far less.
constexpr qint64 kMinBytesPerWindow = 10 * 1024;
constexpr int kRateWindowMs = 10000;
// Slow windows in a row that are borne (a moment of congestion, a peer
// starting its answer); the next slow one ends the transfer.
constexpr int kSlowWindowsBorne = 5;

// What a file in the folder hostDir may take: its free space less the
// reserve, never below 0; -1 when the free space cannot be read.
qint64 roomIn(const QString &hostDir);

// True for an answer whose body is the bytes as stored: no Content-Encoding,
// or "identity".
bool storedAsSent(const QByteArray &contentEncoding);

// True when `bytes` fit `room` (-1: the room is unknown, so anything fits).
bool fitsRoom(qint64 bytes, qint64 room);

// The pace rule, at the end of each window of a transfer: `atWindowStart`
// and `received` are the bytes it had when the window began and has now,
// `slowWindows` counts the slow windows in a row (0 at the transfer's start).
// True when the transfer is to be given up.
bool windowEnds(qint64 atWindowStart, qint64 received, int *slowWindows);

}  // namespace DownloadLimits

#endif
