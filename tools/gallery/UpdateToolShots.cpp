// The update tools' screens: the stick updater's offer, its check texts, the
// failed check, the installation, the finish and the failed update; the
// splash at its start and when its ring has stopped; the wait box's dots.
#include "Gallery.h"

#include "device/DeviceRoot.h"
#include "stickupdater/TolvanUpdate.h"
#include "updatesplash/TolvanUpdate.h"
#include "updatewait/WarnSticks.h"

#include <QDir>
#include <QFile>

namespace {

// The path as the program sees it. It stands unchanged in the mounts line and is what the updater
// is given; only file access goes through DeviceRoot::path.
const char kMount[] = "/tmp/mnt/usb";

// A file that cannot be opened reads as empty, so a missing mounts table counts as one without
// lines.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when all bytes were accepted. The folder must exist already, as opening a file does
// not create it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A stick with a version file, seen as mounted while the shots are taken.
class GalleryStick
{
public:
    // The old table and the partition folder's presence are recorded before the body changes
    // either, since the destructor restores from them.
    GalleryStick()
        : m_mounts(DeviceRoot::path(QStringLiteral("/proc/mounts"))), m_oldMounts(readFile(m_mounts)),
          m_partition(DeviceRoot::path(QStringLiteral("/sys/block/sda/sda1"))),
          m_hadPartition(QDir(m_partition).exists())
    {
        const QString mount = QString::fromLatin1(kMount);
        // The order matters: folders first, then the files in them. The first failure ends the
        // chain and leaves m_ok false, but the destructor still runs and undoes what was done.
        m_ok = QDir().mkpath(m_partition) && QDir().mkpath(DeviceRoot::path(mount))
            && writeFile(m_mounts, m_oldMounts + "/dev/sda1 " + QByteArray(kMount) + " vfat rw 0 0\n")
            && writeFile(DeviceRoot::path(mount + QStringLiteral("/settings.update")), "version=QV61-1.0.2\n");
    }
    ~GalleryStick()
    {
        writeFile(m_mounts, m_oldMounts);
        QFile::remove(DeviceRoot::path(QString::fromLatin1(kMount) + QStringLiteral("/settings.update")));
        // A partition folder that was there before the stick is left alone.
        if (!m_hadPartition)
            QDir(m_partition).removeRecursively();
    }
    bool ok() const { return m_ok; }

private:
    // Members are initialised in the order declared here: m_oldMounts is read through m_mounts,
    // and m_hadPartition is tested on m_partition, so each path must stay above its user.
    QString m_mounts;
    QByteArray m_oldMounts;
    QString m_partition;
    bool m_hadPartition;
    bool m_ok = false;
};

}  // namespace

void shootUpdateTools(Gallery &gallery)
{
    {
        // Lives until the end of this block, so it outlasts every updater below and the mounts
        // table is restored before the splash is drawn.
        GalleryStick stick;
        if (!stick.ok()) {
            // Returning here skips the splash and wait box pictures as well.
            gallery.fail(QStringLiteral("update tools: cannot lay a stick"));
            return;
        }
        const QString folder = QString::fromLatin1(kMount);
        {
            stickupdater::TolvanUpdate update(folder);
            gallery.shootScene(QStringLiteral("stickupdater-offer"), update.scene());
            gallery.shootScenePressed(QStringLiteral("stickupdater-offer-accept-pressed"), update.scene(),
                                      QPointF(570, 405));
        }
        const QStringList checks = {"START CHECK MD5SUM", "Check Md5 Please Wait.....", "Update.tar Check Success.",
                                    "System.tar Check Success.", "Ready update firmware !", "Firmware Check Failed !"};
        // A fresh updater for each text keeps one check from showing in the next. Pictures are
        // numbered by position, check-1 to check-6, so reordering the list changes which text a
        // name stands for.
        for (int i = 0; i < checks.size(); ++i) {
            stickupdater::TolvanUpdate update(folder);
            update.showChecking();
            update.showFirstLine(checks.at(i));
            gallery.shootScene(QStringLiteral("stickupdater-check-%1").arg(i + 1), update.scene());
        }
        {
            stickupdater::TolvanUpdate update(folder);
            update.showInstalling();
            update.slot_progress(40);
            gallery.shootScene(QStringLiteral("stickupdater-installing-40"), update.scene());
        }
        {
            stickupdater::TolvanUpdate update(folder);
            update.showInstalling();
            update.updateOver();
            gallery.shootScene(QStringLiteral("stickupdater-finished"), update.scene());
        }
        {
            stickupdater::TolvanUpdate update(folder);
            update.showInstalling();
            update.showUpdateFailed(QStringLiteral("waitFor_models.sh"));
            gallery.shootScene(QStringLiteral("stickupdater-update-failed"), update.scene());
        }
        {
            stickupdater::TolvanUpdate update(folder);
            update.exitUpdateProgram();
            gallery.shootScene(QStringLiteral("stickupdater-later"), update.scene());
        }
    }
    {
        updatesplash::TolvanUpdate splash;
        gallery.shootScene(QStringLiteral("updatesplash-start"), splash.scene());
        // Calling the timeout slot directly brings the splash to its last step without waiting for
        // a timer.
        for (int i = 0; i < updatesplash::TolvanUpdate::kLastStep; ++i)
            splash.slot_timeout();
        gallery.shootScene(QStringLiteral("updatesplash-26s"), splash.scene());
    }
    {
        updatewait::WarnSticks wait;
        wait.start();
        gallery.shootScene(QStringLiteral("updatewait-1"), wait.scene());
        // Called by name, so renaming the method still compiles and only fails at run time. Both
        // objects share this thread, so the call finishes before the next picture.
        QMetaObject::invokeMethod(&wait, "tempAnimate");
        gallery.shootScene(QStringLiteral("updatewait-2"), wait.scene());
        QMetaObject::invokeMethod(&wait, "tempAnimate");
        gallery.shootScene(QStringLiteral("updatewait-3"), wait.scene());
    }
}
