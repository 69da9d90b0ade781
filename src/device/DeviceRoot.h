#ifndef DEVICEROOT_H
#define DEVICEROOT_H

#include <QByteArray>
#include <QString>

// The device's file system as this process sees it.
//
// On the printer every path is the device's own. Anywhere else the variable
// QV61_ROOT names a folder that stands for the device's "/": every absolute
// device path the program touches goes through path(), so a run on a
// workstation or in a test never reaches this machine's own /opt, /dev or /sys.
//
// QV61_TIME_SCALE (default 1) multiplies the program's waits and timers, so a
// test of a 60 s time-out need not take a minute.
namespace DeviceRoot {

// The folder standing for "/", without a trailing slash; empty on the device.
QString root();
bool isActive();

// Maps an absolute device path into the root ("/opt/var/x" -> ROOT/opt/var/x).
// Every path is cleaned first: "/opt/project/../var/x" lands on the same file
// as "/opt/var/x", and ".." above "/" stays at "/". A path already inside the
// root comes back cleaned. Under a root, a relative path and a path that
// starts with the root but ends outside it are refused: the answer is then a
// path inside the root where nothing can be opened or made (isRefused()).
// On the device (no root) every path is returned as it is; in any other
// build without a root every path is refused (below /dev/null).
QString path(const QString &devicePath);
bool isRefused(const QString &hostPath);
QByteArray nativePath(const char *devicePath);

// True in a build for the printer (QV61_FOR_PRINTER).
bool deviceBuild();
// A program's first check: false, with the reason in *why, when a build that
// is not for the printer runs without a device root.
bool mayStart(QString *why);

// The reverse mapping, for paths the program shows or logs as device paths.
QString toDevicePath(const QString &hostPath);

// The program folder as the device names it.
QString programDir();

// The bytes free for this process on the file system of a host path, -1
// when it cannot be read. Under a root, a number in ROOT/sim/disk-free
// stands for the size of the simulated printer's storage: the smaller of
// the two is the answer, so a test can give a download a small partition.
qint64 availableBytes(const QString &hostPath);

// Time scale.
double timeScale();
int scaledMs(int ms);          // a delay or timer interval, at least 1 ms when ms > 0
int scaledCount(int count);    // a bound that is a count of waits, at least 1 when count > 0
// A wait for an answer that normally comes (a chip's reply, a program
// starting): shortened like scaledMs, but never below min(ms, 1000), so a
// busy test machine is not mistaken for a silent peer.
int scaledReplyMs(int ms);
unsigned scaledUs(unsigned us);

// Re-reads the environment (tests change QV61_ROOT between cases).
void reload();

}  // namespace DeviceRoot

#endif
