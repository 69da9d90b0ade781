#ifndef UPDATESTICK_H
#define UPDATESTICK_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class DeviceRootFixture;

// An update stick laid into a device root the way the device shows one: the
// partition folder under /sys/block, its line in the mount table, and on it
// the version file, the three archives with their digest files, the stick's
// own two scripts and the six update scripts. The update scripts are ours:
// each appends "$0 $1" to a record file and ends with 0.
class UpdateStick
{
public:
    UpdateStick(const DeviceRootFixture &root, const QString &mountPoint = QStringLiteral("/tmp/mnt/usb"),
                int partition = 1);

    // Lays the stick; version is written as is (a null text: no version key).
    bool lay(const QString &version);
    // The six update scripts into another folder of the stick (a program folder).
    bool layScripts(const QString &scriptsFolder);
    bool writeScript(const QString &scriptsFolder, const QString &name, const QByteArray &body,
                     bool executable = true);

    QString mountPoint() const { return m_mount; }
    QString host(const QString &pathOnStick) const;   // host path of a stick path
    // The lines the scripts recorded ("$0 $1"), $0 shown as the script's name.
    QStringList ranScripts() const;

    static const QStringList &scriptOrder();

private:
    bool write(const QString &pathOnStick, const QByteArray &data);

    const DeviceRootFixture &m_root;
    QString m_mount;
    int m_partition;
};

#endif
