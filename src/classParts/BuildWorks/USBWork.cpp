/*
 * Answers a stick's mounting by mirroring it into the picture folder and only then sending its
 * sizes and the ready signal, in that order. An empty mount path ends the work before any signal.
 * Unplugging is told at once, while the folder is emptied later by a timer.
 */
#include "classParts/BuildWorks/USBWork.h"

#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QStorageInfo>
#include <QTimer>

#include <unistd.h>

namespace {

QString pictureFolder()
{
    return DeviceRoot::programDir() + QStringLiteral("/../usb/pic");
}

}  // namespace

USBWork::USBWork() = default;

USBWork::~USBWork() = default;

void USBWork::sizesOf(qint64 totalBytes, qint64 availableBytes, int *used, int *total)
{
    // Each figure is cut to whole MB before subtracting: 8,000,000,000 bytes with 7,999,999,999
    // free gives 8000 - 7999, so 1 MB used.
    const qint64 t = totalBytes / 1000000;
    const qint64 a = availableBytes / 1000000;
    *total = int(t);
    *used = int(t - a);
}

void USBWork::mountUSB(QString dev, QString dir)
{
    Q_UNUSED(dev)
    m_usbDir = dir;
    qDebug() << "For establish bmp pic: " << pictureFolder() << "For establish bmp file: " << dir;
    if (dir.isEmpty())
        return;
    establishedDirs(pictureFolder(), dir);
    const QStorageInfo stick(DeviceRoot::path(dir));
    int used = 0, total = 0;
    sizesOf(stick.bytesTotal(), stick.bytesAvailable(), &used, &total);
    qDebug() << "usb total size:" << total << "MB" << "usb availableSize:" << total - used << "MB" << dir;
    emit sig_sendUSBSize(used, total);
    emit USBOk();
}

void USBWork::umountUSB()
{
    emit noUSB();
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &USBWork::slot_removeAllPic);
}

void USBWork::slot_removeAllPic()
{
    const QString folder = DeviceRoot::path(pictureFolder());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::sync();
}
