// updatesplash: the "updating firmware" screen shown while an update
// installs. It never ends by itself; the update's own scripts stop it.
#include "TolvanUpdate.h"

#include "../common/UpdateFonts.h"

#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/ViewBase/ViewBase.h"

#include "device/DeviceRoot.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A build that is not for the printer never touches this machine's own files.
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        std::fprintf(stderr, "updatesplash: %s\n", qPrintable(why));
        return -1;
    }
    QApplication app(argc, argv);
    fontNameChoose = QStringLiteral("BentonSans");
    UpdateFonts::loadArquitecta();

    auto *splash = new updatesplash::TolvanUpdate;
    auto *view = new ViewBase(splash->scene());
    view->setGeometry(-427, 240, 854, 480);
    view->rotate(270);
    view->setGeometry(-427, -240, 854, 480);
    view->showFullScreen();
    return app.exec();
}
