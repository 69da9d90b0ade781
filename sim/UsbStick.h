#ifndef USBSTICK_H
#define USBSTICK_H

#include <QString>

// A USB stick in the simulated printer's port. A stick is a folder of this
// machine: plugging it makes the folder appear at the mount point the
// firmware looks in (ROOT/tmp/mnt/dev/sda1, a link to the folder), enters it
// in the root's mount table and block devices, and sends the kernel-object
// texts a real stick raises ("add@.../block/sda", "add@.../block/sda/sda1")
// to the firmware's stick socket inside the root (ROOT/sim/uevent), so the
// firmware takes the same road as on the printer. Pulling undoes all of it.
// Nothing is ever mounted: a stick that fills up is a folder on a small file
// system that the caller made in a namespace of its own.
class UsbStick
{
public:
    explicit UsbStick(const QString &root);

    // False with a reason when the folder is no folder or a stick is in.
    bool plug(const QString &folder, QString *error);
    // False with a reason when no stick is in.
    bool pull(QString *error);

    bool isPlugged() const;
    // Whether a running firmware took the last events (false: none listened).
    bool delivered() const { return m_delivered; }

    static QString mountPoint() { return QStringLiteral("/tmp/mnt/dev/sda1"); }

private:
    QString host(const QString &devicePath) const;
    bool send(const QByteArray &event);
    bool editMounts(bool add, QString *error);

    QString m_root;
    bool m_delivered = false;
};

#endif
