// updatewait: covers the panel with a "wait for updating" box while an update
// step runs. It never ends by itself; the update's own scripts stop it.
#include "WarnSticks.h"

#include "classBase/ViewBase/ViewBase.h"

#include "device/DeviceRoot.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A build that is not for the printer never touches this machine's own files.
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        std::fprintf(stderr, "updatewait: %s\n", qPrintable(why));
        return -1;
    }
    QApplication app(argc, argv);
    auto *wait = new updatewait::WarnSticks;
    wait->start();
    auto *view = new ViewBase(wait->scene());
    view->rotate(270);
    view->showFullScreen();
    return app.exec();
}
