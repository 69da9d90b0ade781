// versionmerge: copies the installed update's version into the settings
// file. It prints one line and ends with 0 whatever it found.
#include "VersionMerge.h"

#include "device/DeviceRoot.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VersionMerge::merge(DeviceRoot::toDevicePath(QCoreApplication::applicationDirPath()));
    qDebug() << "settings are set over.";
    return 0;
}
