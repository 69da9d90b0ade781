// versionmerge: copies the installed update's version into the settings
// file. It prints one line and ends with 0 whatever it found.
#include "VersionMerge.h"

#include "device/DeviceRoot.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A build that is not for the printer never touches this machine's own files.
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        std::fprintf(stderr, "versionmerge: %s\n", qPrintable(why));
        return -1;
    }
    QApplication app(argc, argv);
    VersionMerge::merge(DeviceRoot::toDevicePath(QCoreApplication::applicationDirPath()));
    qDebug() << "settings are set over.";
    return 0;
}
