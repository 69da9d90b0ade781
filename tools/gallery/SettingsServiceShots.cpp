// The settings menu's display, brightness and service pages with the hidden
// debug page, the spool-tag editor and the level-switch page: English, and Russian and Greek for
// their fixed captions and two-row layouts.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/SettingsPage/AdjustLevelSwitchAngle.h"
#include "classParts/SettingsPage/BrightnessPage.h"
#include "classParts/SettingsPage/CDebugPage.h"
#include "classParts/SettingsPage/DisplayPage.h"
#include "classParts/SettingsPage/DisplayRfid.h"
#include "classParts/SettingsPage/ServiceToolsPage.h"

#include <QGraphicsScene>
#include <QTime>

namespace {

// Sets the language before building anything, then gives each page a block of its own, so one page
// is destroyed before the next is constructed. The tag ends each shot's name and keeps the
// languages apart.
void shootLanguage(Gallery &gallery, LanguageManager language, const QString &tag)
{
    setLanguage(language);
    {
        DisplayPage display;
        gallery.shootScene(QStringLiteral("display-%1").arg(tag), display.scene());
        // A clock under the shot's control: the lambda holds a reference to now, so changing now
        // changes the time the page reads.
        QTime now(12, 0, 0);
        display.setClock([&now] { return now; });
        display.slot_brightnessPress();
        // The press came at 12:00:00 and the next call sees 12:00:05, a five-second hold without
        // any real waiting. Moving the clock before the press would leave no time between the two.
        now = now.addSecs(5);
        display.sendToBrightnessPage();
        gallery.shootScene(QStringLiteral("display-debug-shown-%1").arg(tag), display.scene());
    }
    {
        BrightnessPage brightness;
        brightness.setBrightnessLevel_left(3);
        gallery.shootScene(QStringLiteral("brightness-%1").arg(tag), brightness.scene());
    }
    {
        CDebugPage debug;
        debug.cameraInit();
        debug.setTurboLevel(35);
        gallery.shootScene(QStringLiteral("debug-%1").arg(tag), debug.scene());
    }
    {
        ServiceToolsPage service;
        gallery.shootScene(QStringLiteral("service-tools-%1").arg(tag), service.scene());
        // Works on the page already shot above, so the plain view has to be taken first.
        service.slot_show_warn();
        gallery.shootScene(QStringLiteral("service-tools-calibration-%1").arg(tag), service.scene());
    }
    {
        // The editor's four pages with a record as a spool carries it, then
        // the wait and result boxes of a write.
        DisplayRfid editor;
        // Starts from the reader's defaults so that the fields not set below still hold defined
        // values.
        rfid_Message_List record = rfid_Message_List::readerDefaults();
        record.part_number = QStringLiteral("df02-01");
        record.filament_type = QStringLiteral("PLA");
        record.filament_color = QStringLiteral("ORANGE");
        record.print_speed_mp = 1.2f;
        record.extruder_mp = 0.95f;
        record.print_timer_mp = 1.5f;
        // Handed over by address; record stays in scope until the last shot of this editor.
        editor.setRfidList(&record);
        // Accept is sent only between pages, one time fewer than there are pages: with four pages,
        // three accepts lead from page 1 to page 4, and the last page is still showing when the
        // loop ends.
        for (int page = 1; page <= DisplayRfid::PageCount; ++page) {
            gallery.shootScene(QStringLiteral("tag-editor-page%1-%2").arg(page).arg(tag), editor.scene());
            if (page < DisplayRfid::PageCount)
                editor.sendSigAccept();
        }
        // The accept the loop held back: sent on the last page, it starts the write instead of
        // turning a page.
        editor.sendSigAccept();
        gallery.shootScene(QStringLiteral("tag-editor-writing-%1").arg(tag), editor.scene());
        editor.writeIsSuccess(true);
        gallery.shootScene(QStringLiteral("tag-editor-write-success-%1").arg(tag), editor.scene());
        // Reports a failure to the same editor right after the success, so the second result box
        // replaces the first without another write.
        editor.writeIsSuccess(false);
        gallery.shootScene(QStringLiteral("tag-editor-write-fail-%1").arg(tag), editor.scene());
    }
    {
        AdjustLevelSwitchAngle level;
        gallery.shootScene(QStringLiteral("level-switch-%1").arg(tag), level.scene());
    }
}

}  // namespace

void shootSettingsService(Gallery &gallery)
{
    shootLanguage(gallery, ENGLISH, QStringLiteral("en"));
    shootLanguage(gallery, RUSSIAN, QStringLiteral("ru"));
    shootLanguage(gallery, GREEK, QStringLiteral("el"));
    // Leaves English loaded for whatever is shot next, since the last call above switched to
    // Greek.
    setLanguage(ENGLISH);
}
