/*
 * Fakes the arrival and removal of a USB stick by editing files under the simulated root and
 * sending kernel-style event texts to a socket there. The link at the mount point is the only
 * record that a stick is in, so a second instance on the same root sees the same state. Plugging
 * lays the link, then the block device folder and mount table line, and sends its events last, so
 * whoever reads them finds the files already in place. Pulling clears the files first too.
 */
#include "UsbStick.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char kDiskEvent[] = "@/devices/platform/ehci-omap.0/usb1/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sda";
// editMounts finds the stick's entry by comparing whole lines with this text, so the line added
// and the line removed must stay identical.
const QString kMountsLine = QStringLiteral("/dev/sda1 /tmp/mnt/dev/sda1 vfat rw,relatime 0 0");

}  // namespace

UsbStick::UsbStick(const QString &root) : m_root(QDir(root).absolutePath()) {}

QString UsbStick::host(const QString &devicePath) const
{
    return m_root + devicePath;
}

bool UsbStick::isPlugged() const
{
    // Tests the link itself, not its target, so a stick whose folder has since vanished still
    // counts as plugged and can be pulled.
    return QFileInfo(host(mountPoint())).isSymLink();
}

bool UsbStick::plug(const QString &folder, QString *error)
{
    const QFileInfo target(folder);
    if (!target.isDir()) {
        *error = QStringLiteral("%1 is no folder").arg(folder);
        return false;
    }
    if (isPlugged()) {
        *error = QStringLiteral("a stick is in already: pull it first");
        return false;
    }
    const QString point = host(mountPoint());
    QDir().mkpath(QFileInfo(point).path());
    // An empty mount-point folder left by the firmware's own mount attempt is
    // not in the way; anything else is.
    QDir().rmdir(point);
    if (QFileInfo::exists(point) || !QFile::link(target.absoluteFilePath(), point)) {
        *error = QStringLiteral("cannot lay the stick at %1").arg(point);
        return false;
    }
    // If this step fails the link must go again, or isPlugged would report a stick that was never
    // announced.
    if (!QDir().mkpath(host(QStringLiteral("/sys/block/sda/sda1"))) || !editMounts(true, error)) {
        QFile::remove(point);
        return false;
    }
    // The disk first, then its partition, as the kernel reports them.
    m_delivered = send(QByteArray("add") + kDiskEvent);
    // send stands left of && so that the partition's event goes out even when the disk's was not
    // delivered; m_delivered is true only if both were.
    m_delivered = send(QByteArray("add") + kDiskEvent + "/sda1") && m_delivered;
    return true;
}

bool UsbStick::pull(QString *error)
{
    if (!isPlugged()) {
        *error = QStringLiteral("no stick is in");
        return false;
    }
    // Removes only the link; the folder that plays the stick keeps its contents.
    QFile::remove(host(mountPoint()));
    editMounts(false, error);
    QDir(host(QStringLiteral("/sys/block/sda"))).removeRecursively();
    // The reverse of plugging: the partition leaves before its disk.
    m_delivered = send(QByteArray("remove") + kDiskEvent + "/sda1");
    m_delivered = send(QByteArray("remove") + kDiskEvent) && m_delivered;
    return true;
}

bool UsbStick::editMounts(bool add, QString *error)
{
    const QString path = host(QStringLiteral("/proc/mounts"));
    QByteArray table;
    {
        QFile in(path);
        // A mount table that is missing or cannot be opened counts as empty.
        if (in.open(QIODevice::ReadOnly))
            table = in.readAll();
    }
    QList<QByteArray> lines = table.split('\n');
    lines.removeAll(QByteArray());
    // Dropping the line before adding it keeps the table at one stick entry however often this
    // runs.
    lines.removeAll(kMountsLine.toUtf8());
    if (add)
        lines << kMountsLine.toUtf8();
    // QSaveFile replaces the table only at commit, so a reader meets the old or the new one, never
    // a half-written one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join('\n') + '\n') < 0 || !out.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// A datagram to the firmware's stick socket; false when no firmware listens.
bool UsbStick::send(const QByteArray &event)
{
    const QByteArray path = QFile::encodeName(host(QStringLiteral("/sim/uevent")));
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, which the memset above supplies.
    if (size_t(path.size()) >= sizeof addr.sun_path)
        return false;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The kernel's texts carry a terminating zero.
    const bool ok = ::sendto(fd, event.constData(), size_t(event.size()) + 1, 0, reinterpret_cast<sockaddr *>(&addr),
                             sizeof addr)
        == event.size() + 1;
    ::close(fd);
    return ok;
}
