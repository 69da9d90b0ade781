// stickupdater: installs a firmware update from the USB stick it lies on.
// Started from the stick by the device; it shows its offer only for a package
// of the installed version line and otherwise ends at once with exit code 0.
#include "StickLocator.h"
#include "TolvanUpdate.h"

#include "../common/UpdateFonts.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/ViewBase/ViewBase.h"

#include "device/DeviceRoot.h"

#include <QApplication>
#include <QDebug>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A build that is not for the printer never touches this machine's own files.
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        std::fprintf(stderr, "stickupdater: %s\n", qPrintable(why));
        return -1;
    }
    QApplication app(argc, argv);
    // No text of this screen goes through the kit's chosen family.
    fontNameChoose = QStringLiteral("BentonSans");
    UpdateFonts::loadArquitecta();

    const QString mount = StickLocator::stickMountPoint();
    if (mount == QLatin1String("false"))
        return 0;

    const QString installed = PickSettingsConf().version();
    QSettings versionFile(StickLocator::versionFilePath(mount), QSettings::IniFormat);
    if (!versionFile.contains(QStringLiteral("version"))) {
        qDebug() << "oldversion : " << installed << "   new:" << QString();
        return 0;
    }
    const QString offered = versionFile.value(QStringLiteral("version")).toString();
    qDebug() << "oldversion : " << installed << "   new:" << offered;
    if (!StickLocator::sameVersionLine(installed, offered))
        return 0;

    // Lives for the whole run.
    auto *update = new stickupdater::TolvanUpdate;
    QObject::connect(update, &stickupdater::TolvanUpdate::sigExitProgram, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    auto *view = new ViewBase(update->scene());
    view->setGeometry(-427, 240, 854, 480);
    view->rotate(270);
    qDebug() << "rotate 270";
    view->showFullScreen();
    return app.exec();
}
