/*
 * Copies one value, the version, from the update's file into the settings file. merge() reads and
 * checks it before touching the settings, then writes, restores the file mode and reports the
 * outcome.
 */
#include "VersionMerge.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace VersionMerge {

QString versionFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/../tmp/settings.update");
}

QString settingsFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/../var/settings.conf");
}

bool merge(const QString &programFolder)
{
    const QString versionFile = DeviceRoot::path(versionFilePath(programFolder));
    const QString settingsFile = DeviceRoot::path(settingsFilePath(programFolder));

    QString version;
    {
        // A missing file or key simply reads as an empty string, which the check below catches.
        const QSettings update(versionFile, QSettings::IniFormat);
        version = update.value(QStringLiteral("version")).toString();
    }
    if (version.isEmpty()) {
        qWarning() << "no version in" << versionFile << "- the installed version stays";
        return false;
    }

    // Rewriting the file replaces it, so its mode is carried over by hand; a
    // new settings file is the owner's alone, like every one the printer writes.
    const bool existed = QFileInfo::exists(settingsFile);
    // Must be read before the write, since afterwards the old mode may be lost.
    const QFileDevice::Permissions mode = existed ? QFile::permissions(settingsFile)
                                                  : (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSettings::Status status;
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("version"), version);
        // setValue only changes memory; sync writes now, so that status reflects the write itself.
        settings.sync();
        status = settings.status();
    }
    // Done before the status check, so the mode is also put back after a failed write, provided a
    // file exists.
    if (QFileInfo::exists(settingsFile))
        QFile::setPermissions(settingsFile, mode);
    if (status != QSettings::NoError) {
        qWarning() << "cannot write" << settingsFile;
        return false;
    }
    return true;
}

}  // namespace VersionMerge
