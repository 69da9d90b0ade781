/*
 * Builds a make-believe update stick as plain files below a device root fixture and later tells
 * which of its scripts ran. A stick path gets the mount point put in front and is then mapped to a
 * host path by the fixture, so content lands where the simulated device would see it. lay() makes
 * the partition folder and mount line first, then the content, and hands over to layScripts(). The
 * scripts laid there append to one record file under /sim, which ranScripts() parses, so lay()
 * must come before a run and ranScripts() after it. The fixture is held by reference and must
 * outlive the stick.
 */
#include "UpdateStick.h"

#include "DeviceRootFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

UpdateStick::UpdateStick(const DeviceRootFixture &root, const QString &mountPoint, int partition)
    : m_root(root), m_mount(mountPoint), m_partition(partition)
{
}

const QStringList &UpdateStick::scriptOrder()
{
    static const QStringList order = {"waitFor_system.sh", "establish_dirs.sh", "waitFor_models.sh",
                                      "waitFor_filePicBase.sh", "waitFor_rcS.sh", "waitFor_utar.sh"};
    return order;
}

QString UpdateStick::host(const QString &pathOnStick) const
{
    return m_root.host(m_mount + pathOnStick);
}

bool UpdateStick::write(const QString &pathOnStick, const QByteArray &data)
{
    const QString path = host(pathOnStick);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool UpdateStick::writeScript(const QString &scriptsFolder, const QString &name, const QByteArray &body,
                              bool executable)
{
    const QString path = scriptsFolder + QLatin1Char('/') + name;
    if (!write(path, "#!/bin/sh\n" + body))
        return false;
    // The mode is replaced as a whole, so with executable false the file stays readable but cannot
    // be started directly.
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        mode |= QFileDevice::ExeOwner;
    return QFile::setPermissions(host(path), mode);
}

bool UpdateStick::layScripts(const QString &scriptsFolder)
{
    const QByteArray record = QFile::encodeName(m_root.host(QStringLiteral("/sim/scripts-ran.log")));
    bool ok = true;
    // Once one script fails to be written, ok short-circuits the others. The body's echo line
    // gives each script some output of its own.
    for (const QString &name : scriptOrder())
        ok = ok && writeScript(scriptsFolder, name,
                               "echo \"$0 $1\" >> '" + record + "'\necho output of " + name.toLatin1() + "\n");
    return ok;
}

bool UpdateStick::lay(const QString &version)
{
    bool ok = QDir().mkpath(m_root.host(QStringLiteral("/sys/block/sda/sda%1").arg(m_partition)));
    QFile mounts(m_root.host(QStringLiteral("/proc/mounts")));
    ok = ok && mounts.open(QIODevice::WriteOnly | QIODevice::Append);
    ok = ok && mounts.write(QStringLiteral("/dev/sda%1 %2 vfat rw,relatime 0 0\n").arg(m_partition).arg(m_mount).toUtf8()) > 0;
    mounts.close();

    const QList<QPair<QString, QString>> archives = {
        {"/sources/tolvan-data-update.tar.xz", "/sources/updateMd5"},
        {"/sources/system.tar.xz", "/sources/systemMd5"},
        {"/sources/model.tar.xz", "/sources/modelMd5"},
    };
    for (const auto &a : archives) {
        // The archive's path is part of its content, so the three digests differ and a digest file
        // paired with the wrong archive cannot match.
        const QByteArray content = "archive " + a.first.toUtf8() + QByteArray(3000, 'x');
        ok = ok && write(a.first, content)
            && write(a.second, QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + "\n");
    }
    ok = ok && write(QStringLiteral("/auto_run.sh"), "#!/bin/sh\n") && write(QStringLiteral("/qelms_init_factory.sh"), "#!/bin/sh\n");
    // A null version leaves out the key, while an empty but non-null one writes "version=" with
    // nothing after it.
    ok = ok && write(QStringLiteral("/settings.update"),
                     version.isNull() ? QByteArray("[General]\nother=1\n") : "[General]\nversion=" + version.toUtf8() + "\n");
    return ok && layScripts(QStringLiteral("/scripts"));
}

QStringList UpdateStick::ranScripts() const
{
    QStringList out;
    QFile f(m_root.host(QStringLiteral("/sim/scripts-ran.log")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        // "$0 $1": the script's path, a blank, the folder (which may hold blanks).
        const int scriptEnd = text.indexOf(QLatin1String(".sh "));
        // The first ".sh " ends the script path: "/r/scripts/a.sh /mnt/new firmware" becomes "a.sh
        // /mnt/new firmware". A line without it is kept whole, so an odd record shows up in a
        // comparison.
        if (scriptEnd < 0) {
            out << text;
            continue;
        }
        out << QFileInfo(text.left(scriptEnd + 3)).fileName() + QLatin1Char(' ') + text.mid(scriptEnd + 4);
    }
    return out;
}
