// The calibrate page (English, Chinese, Russian and Greek, with its homing,
// completion and no-filament tips in English) and the nozzle-gap test page
// (waiting, with its choices enabled, and with its confirmation, waiting and
// door boxes; English and Greek).
#include "Gallery.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/BuildWorks/ZgapPrintPage.h"
#include "classParts/ToolPage/CalibratePage.h"

#include <QGraphicsScene>

// Shoots the calibrate page and then the gap test page. Pages are built after setLanguage, one for
// each language or tip, so no state carries over between those shots; the gap test page alone is
// walked through five states in a row, where the order of calls matters.
void shootCalibratePages(Gallery &gallery)
{
    const struct {
        LanguageManager language;
        const char *tag;
    } pages[] = {{ENGLISH, "en"}, {CHINESE, "zh"}, {RUSSIAN, "ru"}, {GREEK, "el"}};
    for (const auto &p : pages) {
        setLanguage(p.language);
        CalibratePage page;
        gallery.shootScene(QStringLiteral("calibrate-") + QString::fromLatin1(p.tag), page.scene());
    }
    setLanguage(ENGLISH);
    {
        CalibratePage page;
        // Calls the button's slot directly, so the homing tip comes up the way the page itself
        // raises it.
        page.bntCalibrateReleased();
        gallery.shootScene(QStringLiteral("calibrate-homing-en"), page.scene());
    }
    {
        CalibratePage page;
        // The tip's host is put into the scene by hand, without running a calibration. It is taken
        // out again after the shot because a scene deletes the items it still holds, while
        // removeItem gives ownership back.
        page.scene()->addItem(page.completedTip()->tipHost());
        gallery.shootScene(QStringLiteral("calibrate-completed-en"), page.scene());
        page.scene()->removeItem(page.completedTip()->tipHost());
    }
    {
        CalibratePage page;
        page.scene()->addItem(page.noFilamentTip()->tipHost());
        gallery.shootScene(QStringLiteral("calibrate-no-filament-en"), page.scene());
        page.scene()->removeItem(page.noFilamentTip()->tipHost());
    }

    for (LanguageManager language : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, GREEK})) {
        setLanguage(language);
        // Whatever is not English is tagged el, which holds for a list of just these two. A third
        // language would need its own tag, or its pictures would take the Greek names.
        const QString tag = language == ENGLISH ? QStringLiteral("en") : QStringLiteral("el");
        ZgapPrintPage page;
        page.setIntoThisPage(true);
        // The first shot wants the choices and the pause button disabled, so both are set before
        // the first readings go in.
        page.setButtonIsEnable(false);
        page.setPauseButtonEnable(false);
        page.getTemperature(120, 31, 25);
        gallery.shootScene(QStringLiteral("zgap-waiting-") + tag, page.scene());
        page.getTemperature(230, 50, 30);
        page.setPauseButtonEnable(true);
        page.setButtonIsEnable(true);
        gallery.shootScene(QStringLiteral("zgap-choices-") + tag, page.scene());
        page.slot_selection_A();
        gallery.shootScene(QStringLiteral("zgap-confirm-") + tag, page.scene());
        // Answers no to the confirmation of choice A before the pause choice is made on the same
        // page.
        page.slot_warnNo();
        page.slot_selection_paused();
        page.setButtonIsEnable(false);
        // Shown as the cancel's yes shows it, without telling a workflow.
        page.confirmTip()->tipHost()->scene()->removeItem(page.confirmTip()->tipHost());
        page.scene()->addItem(page.waitingTip()->tipHost());
        gallery.shootScene(QStringLiteral("zgap-waiting-box-") + tag, page.scene());
        page.closeWarnChangeToing();
        page.scene()->addItem(page.doorTip()->tipHost());
        gallery.shootScene(QStringLiteral("zgap-door-") + tag, page.scene());
        // Out of the scene before the page goes, as with the calibrate tips.
        page.scene()->removeItem(page.doorTip()->tipHost());
    }
    setLanguage(ENGLISH);
}
