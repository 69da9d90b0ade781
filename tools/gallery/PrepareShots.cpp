// The prepare page between the browser and the printing page: a job from
// storage (with and without a stick to copy to) and one from a stick, the
// delete and copy confirmations, the copy notice and its "error" and
// "insufficient disk space" ends, and the source page once the stick is
// gone, in English and in German, whose copy captions take two lines.
#include "Gallery.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "classParts/BuildWorks/BuildPreparePage.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStorageInfo>

#include <utility>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");

// An 80 x 60 thumbnail as the slicer draws one: a part on the platform.
bool writeThumbnail(const QString &devicePath, const QColor &part)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(QColor("#f4f6f7"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#c9d0d3"));
    p.drawRect(8, 46, 64, 6);
    p.setBrush(part);
    p.drawEllipse(24, 12, 32, 34);
    p.end();
    const QString host = DeviceRoot::path(devicePath);
    QDir().mkpath(QFileInfo(host).path());
    return image.save(host, "BMP");
}

// A stick job larger than the storage's free room, without its bytes: a
// sparse file.
bool writeOversizedJob(const QString &devicePath)
{
    const QString host = DeviceRoot::path(devicePath);
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    const qint64 free = QStorageInfo(DeviceRoot::path(QStringLiteral("/tmp/mnt/dev/mmcblk0p3"))).bytesAvailable();
    return f.open(QIODevice::WriteOnly) && f.resize(free + Q_INT64_C(2000000000));
}

void choose(BuildPreparePage &page, const QString &job, const QString &pic, bool onStick)
{
    usbBlock = onStick;
    page.get3DFileInfo(job);
    page.getFileInfo(pic);
    page.getPrintableTime(2 * 3600 + 14 * 60, false);
    page.setNozzlePlateTemp(230, 50);
}

}  // namespace

void shootPreparePage(Gallery &gallery)
{
    const QString job = kStore + QStringLiteral("/source/bracket_left.g3tolv");
    const QString pic = kStore + QStringLiteral("/pic/bracket_left.bmp");
    const QString stickJob = kStick + QStringLiteral("/lamp_shade_with_a_long_name_v2.gcode");
    const QString stickPic = QStringLiteral("/opt/usb/pic/lamp_shade_with_a_long_name_v2_gcode.bmp");
    const QString bigJob = kStick + QStringLiteral("/too_big.g3tolv");
    if (!writeDeviceFile(job, "G1 X1\n") || !writeThumbnail(pic, QColor("#11a19c")) || !writeDeviceFile(stickJob, "G1 X1\n")
        || !writeThumbnail(stickPic, QColor("#e8a23a"))) {
        gallery.fail(QStringLiteral("cannot lay out the prepare page's jobs"));
        return;
    }
    const bool haveBigJob = writeOversizedJob(bigJob);
    if (!haveBigJob)
        gallery.fail(QStringLiteral("cannot lay out a job larger than the storage's room"));

    for (const auto &l : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(GERMAN, QStringLiteral("de"))})) {
        setLanguage(l.first);
        const QString suffix = QStringLiteral("-") + l.second;
        {
            BuildPreparePage page;
            page.setUSBDir(kStick);
            choose(page, job, pic, false);
            gallery.shootScene(QStringLiteral("prepare-storage-nostick") + suffix, page.scene());
            page.enableCpyToUsb();
            gallery.shootScene(QStringLiteral("prepare-storage-stick") + suffix, page.scene());
            emit page.bntDeleteFile()->released();
            gallery.shootScene(QStringLiteral("prepare-confirm-delete") + suffix, page.scene());
            QMetaObject::invokeMethod(&page, "slo_confirmNo");
            emit page.bntCopyToUSB()->released();
            gallery.shootScene(QStringLiteral("prepare-confirm-copy") + suffix, page.scene());
            // The copy itself starts a second later, from the event loop the
            // gallery does not run: the notice stays as it first shows.
            QMetaObject::invokeMethod(&page, "slo_confirmYes");
            gallery.shootScene(QStringLiteral("prepare-copying") + suffix, page.scene());
            QMetaObject::invokeMethod(&page, "slo_cpyFailed");
            gallery.shootScene(QStringLiteral("prepare-copy-error") + suffix, page.scene());
        }
        {
            BuildPreparePage page;
            choose(page, stickJob, stickPic, true);
            gallery.shootScene(QStringLiteral("prepare-stick-job") + suffix, page.scene());
            if (haveBigJob) {
                choose(page, bigJob, stickPic, true);
                emit page.bntCopyToPrinter()->released();
                QMetaObject::invokeMethod(&page, "slo_confirmYes");
                gallery.shootScene(QStringLiteral("prepare-no-room") + suffix, page.scene());
            }
        }
        {
            // What a pull on the prepare page of a stick job leads back to.
            BuildMachinePage source;
            source.getPrinter_size(1240, 3700);
            source.USBOk();
            source.getUSB_size(4500, 8000);
            gallery.shootScene(QStringLiteral("prepare-source-stick") + suffix, source.scene());
            source.noUSB();
            gallery.shootScene(QStringLiteral("prepare-source-pulled") + suffix, source.scene());
        }
    }
    usbBlock = false;
    QFile::remove(DeviceRoot::path(bigJob));
    setLanguage(ENGLISH);
}
