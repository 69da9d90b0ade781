/*
 * Finds the stick through sysfs and the mount table, and compares version texts. stickMountPoint
 * chains the two lookups: the partition number becomes a name such as sda1, which is matched
 * against the device column of /proc/mounts.
 */
#include "StickLocator.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace StickLocator {

int findPartition()
{
    for (int n = 1; n <= 4; ++n) {
        const QString folder = QStringLiteral("/sys/block/") + QStringLiteral("sda") + QLatin1Char('/')
            + QStringLiteral("sda") + QString::number(n);
        qDebug() << "partition:" << folder;
        if (QFileInfo::exists(DeviceRoot::path(folder)))
            return n;
    }
    return 5;
}

QString mountDir(const QString &partition)
{
    const QString notMounted = QStringLiteral("false");
    QFile mounts(DeviceRoot::path(QStringLiteral("/proc/mounts")));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        return notMounted;
    const QString device = QStringLiteral("/dev/") + partition;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!mounts.atEnd()) {
        const QString line = QString::fromLocal8Bit(mounts.readLine());
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        // The whole field must match, so sda1 does not match a line for sda10.
        if (fields.size() > 2 && fields.at(0) == device)
            return fields.at(1);
    }
    return notMounted;
}

QString stickMountPoint()
{
    const int n = findPartition();
    const QString mount = mountDir(QStringLiteral("sda") + QString::number(n));
    qDebug() << "isMount = " << mount;
    return mount;
}

bool sameVersionLine(const QString &installed, const QString &offered)
{
    // "1.2.3" and "1.2.9" both shorten to "1.2." and agree, while "1.2" stays "1.2" and differs
    // from them.
    return installed.left(4) == offered.left(4);
}

QString versionFilePath(const QString &mountPoint)
{
    return DeviceRoot::path(mountPoint + QStringLiteral("/settings.update"));
}

}  // namespace StickLocator
