// The status bar in its states, alone and above a page; the layout check
// judges the bar alone in every language.
#include "Gallery.h"

#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "mainStatus/mainStatus.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPainter>
#include <functional>

namespace {

// The bar's view as mounted: a strip 64 wide along the panel's long side.
const QSize kBarPanel(64, 854);

// Builds a new bar for each shot, so nothing one state sets can leak into the next. set runs
// before the view is fetched, and the view belongs to a bar that lives only until this function
// returns.
void shootBar(Gallery &gallery, const QString &name, const std::function<void(mainStatus &)> &set,
              const QString &caption)
{
    mainStatus bar;
    set(bar);
    QGraphicsView *view = bar.returnView();
    // While visiting, the gallery gets the live view and the panel size instead of a picture, and
    // the caption is not used.
    if (gallery.isVisiting()) {
        gallery.shootRotatedView(name, view, kBarPanel);
        return;
    }
    // Lets the view be shown and laid out as a real widget without a window appearing on the
    // screen.
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(kBarPanel);
    view->show();
    // Several rounds, because handling one event can post others, such as a layout or a repaint,
    // that must be done before the grab.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The quarter turn makes the upright 64 by 854 strip a lying one, 854 wide and 64 high, as it
    // is read on the panel.
    const QImage strip = view->grab().toImage().transformed(QTransform().rotate(90));
    view->hide();
    gallery.shootImage(name, strip, caption);
}

}  // namespace

void shootStatusBar(Gallery &gallery)
{
    // The empty lambda leaves the bar exactly as its constructor made it.
    shootBar(gallery, QStringLiteral("statusbar-start"), [](mainStatus &) {}, QStringLiteral("after start: nozzle cold"));
    shootBar(gallery, QStringLiteral("statusbar-ethernet-polar-warning"),
             [](mainStatus &b) {
                 b.slot_setTemperature(150, 60, 0);
                 // The captions here tie 4 to Ethernet, and 1 to 3 in the other states to Wi-Fi
                 // levels.
                 b.slot_setWifi(4);
                 b.slot_setPolarCloudIco(true);
                 b.slot_setWarn(true);
             },
             QStringLiteral("hot nozzle, Ethernet, Polar Cloud, warning"));
    shootBar(gallery, QStringLiteral("statusbar-all"),
             [](mainStatus &b) {
                 b.slot_setTemperature(90, 60, 0);
                 b.slot_setWifi(3);
                 b.slot_setPolarCloudIco(true);
                 b.slot_setSparkIco(true);
                 b.slot_setWarn(true);
                 b.slot_localDeviceLoadStart();
                 b.slot_setType(QStringLiteral("PLA"));
             },
             QStringLiteral("warm, Wi-Fi 3, both clouds, warning, upload, PLA"));
    shootBar(gallery, QStringLiteral("statusbar-wifi-levels"),
             [](mainStatus &b) {
                 b.slot_setWifi(1);
                 b.slot_setSparkIco(true);
                 b.slot_setType(QStringLiteral("ECO-ABS"));
             },
             QStringLiteral("Wi-Fi 1, 3DPrinterOS, ECO-ABS"));
    shootBar(gallery, QStringLiteral("statusbar-wifi-2-downloading"),
             [](mainStatus &b) {
                 b.slot_setWifi(2);
                 b.slot_setPolarCloudIco(true);
                 // Comes after the cloud icon is switched on, so the shot shows the running
                 // download taking that icon's place.
                 b.slot_setSparkUpdateProcess(42.5);
                 b.slot_setType(QStringLiteral("CUSTOM"));
             },
             QStringLiteral("Wi-Fi 2, cloud download running (replaces the cloud icon), CUSTOM"));
    // A spool tag read without a type: the bar asks for one.
    shootBar(gallery, QStringLiteral("statusbar-must-select"),
             [](mainStatus &b) {
                 b.slot_setWifi(3);
                 // The prompt travels through the same slot as a real filament type. Its text
                 // comes from the language loaded at that moment; this function does not set one
                 // itself.
                 b.slot_setType(Capitals::of(g_TextManager[T_MUSTSELECT]));
             },
             QStringLiteral("Wi-Fi 3, no filament type chosen"));

    // Above a page, as the controller raises it.
    mainStatus bar;
    // Does not go through shootBar, because the strip is needed here as an image to paint onto a
    // page.
    bar.slot_setTemperature(200, 60, 0);
    bar.slot_setWifi(2);
    bar.slot_setSparkIco(true);
    bar.slot_setType(QStringLiteral("PETG"));
    QGraphicsView *view = bar.returnView();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(kBarPanel);
    view->show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QImage strip = view->grab().toImage().transformed(QTransform().rotate(90));
    view->hide();
    WarnSticks dialog(One_Button);
    dialog.addWarnTips(QStringLiteral("connected to ethernet"));
    dialog.setButtonText(QStringLiteral("accept"));
    QImage page = Gallery::renderScene(dialog.scene());
    {
        // The inner block ends the painter before the page is handed on; an image should not be
        // passed along while it is still being painted.
        QPainter p(&page);
        // Drawn last and at the top left corner, so the strip covers the top 64 rows of the
        // dialog.
        p.drawImage(0, 0, strip);
    }
    gallery.shootImage(QStringLiteral("statusbar-over-dialog"), page, QStringLiteral("the bar raised above a page"));
}
