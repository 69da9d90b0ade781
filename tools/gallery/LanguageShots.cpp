// The dialogs, the status bar and the file entries in the languages whose
// captions run widest (German, Russian, Hungarian, Greek): every caption
// must be whole on the panel, set smaller where it would not fit.
#include "Gallery.h"

#include "classBase/FileButtonBase/FileButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "mainStatus/mainStatus.h"
#include "tool/assistantFuncs.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

// Renders two dialogs, two status bars and a row of three file entries in each of four languages
// and hands every picture to the gallery. The language is shared state: shootWidestLanguages sets
// it before calling the helpers, which build their widgets afresh and take captions from
// g_TextManager and g_TipTextManager. The name paired with each language goes into the shot names,
// which keeps the sets apart. English is set again at the end, so later shots do not inherit
// Greek.
struct Language {
    LanguageManager language;
    const char *name;
};
const Language kWidest[] = {{GERMAN, "german"}, {RUSSIAN, "russian"}, {HUNGARIAN, "hungarian"}, {GREEK, "greek"}};

void shootDialogs(Gallery &gallery, const QString &lang)
{
    {
        WarnSticks dialog(Two_Button, Icon_Warning, Later);
        gallery.shootScene(QStringLiteral("lang-%1-dialog-invalid-password").arg(lang), dialog.scene());
    }
    {
        QGraphicsScene scene(sceneRect);
        scene.setBackgroundBrush(Qt::white);
        WarnSticksTip box(Two_Button, Icon_Ask, Cancel);
        if (box.backGround()) {
            box.backGround()->yValueAdjust(-0.6);
            box.backGround()->setFontSize(26);
            box.backGround()->setText(g_TipTextManager[TIP_UP_BACKG], true);
        }
        // The third button is asked for before threeButton() is used to caption it.
        box.addThreeButton();
        box.setButtonLeft(g_TipTextManager[TIP_LATER]);
        box.setButtonRight(g_TipTextManager[TIP_RESTART]);
        box.threeButton()->setText(g_TipTextManager[TIP_CANCEL], true);
        scene.addItem(box.tipHost());
        gallery.shootScene(QStringLiteral("lang-%1-dialogbox-three-buttons").arg(lang), &scene);
        // addItem gave the scene ownership of the host, and a scene deletes the items it still
        // holds. Taking the host out keeps the scene from deleting an item that came from the box.
        scene.removeItem(box.tipHost());
    }
}

void shootBar(Gallery &gallery, const QString &name, const QString &type, const QString &caption)
{
    mainStatus bar;
    bar.slot_setWifi(4);
    bar.slot_setType(type);
    QGraphicsView *view = bar.returnView();
    // A visiting gallery gets the live view itself, so the grabbing below is skipped.
    if (gallery.isVisiting()) {
        gallery.shootRotatedView(name, view, QSize(64, 854));
        return;
    }
    // Set before show(), so that the view is laid out and can be grabbed without a window
    // appearing.
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(QSize(64, 854));
    view->show();
    // Handling one event may post another, so several rounds run before the grab.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The bar is laid out upright, 64 wide and 854 high; the quarter turn makes it a lying strip.
    const QImage strip = view->grab().toImage().transformed(QTransform().rotate(90));
    view->hide();
    gallery.shootImage(name, strip, caption);
}

void shootBars(Gallery &gallery, const QString &lang)
{
    shootBar(gallery, QStringLiteral("lang-%1-statusbar-adjusted-custom").arg(lang), QStringLiteral("PLA-CUSTOM"),
             QStringLiteral("%1: the filament label with an adjusted custom filament").arg(lang));
    shootBar(gallery, QStringLiteral("lang-%1-statusbar-must-select").arg(lang),
             Capitals::of(g_TextManager[T_MUSTSELECT]),
             QStringLiteral("%1: the filament label asking for a type").arg(lang));
}

void shootFileEntries(Gallery &gallery, const QString &lang)
{
    QGraphicsScene scene(sceneRect);
    scene.setBackgroundBrush(Qt::white);
    const QString names[] = {QStringLiteral("bracket v2 part for the left side.gcode"),
                             QStringLiteral("holder;left;v3.gcode"), QStringLiteral("cube.gcode")};
    for (int i = 0; i < 3; ++i) {
        auto *entry = new FileButtonBase(names[i]);
        entry->setFileFaceStr(QString::number(i + 1));
        // The entries stand 260 apart, at x 167, 427 and 687.
        entry->setPos(167 + 260 * i, 200);
        // From here the scene owns the entry and deletes it when the function returns.
        scene.addItem(entry);
    }
    gallery.shootScene(QStringLiteral("lang-%1-file-entries").arg(lang), &scene);
}

}  // namespace

void shootWidestLanguages(Gallery &gallery)
{
    for (const Language &l : kWidest) {
        setLanguage(l.language);
        const QString lang = QString::fromLatin1(l.name);
        shootDialogs(gallery, lang);
        shootBars(gallery, lang);
        shootFileEntries(gallery, lang);
    }
    setLanguage(ENGLISH);
}
