// updatewait: covers the panel with a "wait for updating" box while an update
// step runs. It never ends by itself; the update's own scripts stop it.
#include "WarnSticks.h"

#include "classBase/ViewBase/ViewBase.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *wait = new updatewait::WarnSticks;
    wait->start();
    auto *view = new ViewBase(wait->scene());
    view->rotate(270);
    view->showFullScreen();
    return app.exec();
}
