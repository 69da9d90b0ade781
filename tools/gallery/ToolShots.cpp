// The tools menu (English, Russian and European Spanish, with the default
// keys and with network and jog pinned to the home screen), the jog page
// and the levelling dialogs and knob page (English and Russian).
#include "Gallery.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/ToolPage/JogPage.h"
#include "classParts/ToolPage/LevelPage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "manager/HostManager.h"

#include <QGraphicsScene>

#include <memory>

namespace {

// The shared waiting dialog as the controller builds it.
std::unique_ptr<WarnSticks> waitingDialog()
{
    // The caller owns the dialog. Its label is read from the text table during this call, so the
    // language has to be set beforehand.
    std::unique_ptr<WarnSticks> dialog(new WarnSticks());
    // Called without an argument, setIconButton returns the button. Both pointers are tested, so a
    // dialog lacking the box or the button just keeps the icon it has.
    if (WarnSticksTip *box = dialog->warnTip())
        if (box->setIconButton())
            box->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
    dialog->setLabelText(g_TipTextManager[TIP_WAIT_LABEL]);
    dialog->setBackGroundFontSize(30);
    return dialog;
}

}  // namespace

void shootToolPages(Gallery &gallery)
{
    // This table is walked directly, while the loop further down passes its languages through
    // shotLanguages.
    const struct {
        LanguageManager language;
        const char *tag;
    } menus[] = {{ENGLISH, "en"}, {RUSSIAN, "ru"}, {SPANISH_EU, "es"}};
    for (const auto &m : menus) {
        setLanguage(m.language);
        ToolPage page;
        const QString tag = QString::fromLatin1(m.tag);
        gallery.shootScene(QStringLiteral("tools-menu-") + tag, page.scene());
        // Changes the keys on the page just shot, so the default menu must be taken first.
        page.slo_getHotKeysPoint(WifiPoint, JogModePoint);
        gallery.shootScene(QStringLiteral("tools-menu-keys-network-jog-") + tag, page.scene());
    }
    // The table ends on Spanish, and the next shot carries "en" in its name.
    setLanguage(ENGLISH);
    {
        // The stored pair (network, level): filament in network's place.
        ToolPage page;
        page.slo_getHotKeysPoint(WifiPoint, LevelPoint);
        gallery.shootScene(QStringLiteral("tools-menu-keys-network-level-en"), page.scene());
    }

    for (LanguageManager language : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, RUSSIAN})) {
        setLanguage(language);
        const QString tag = language == ENGLISH ? QStringLiteral("en") : QStringLiteral("ru");
        {
            JogPage jog;
            gallery.shootScene(QStringLiteral("jog-") + tag, jog.scene());
        }
        {
            // Takes ownership of the new dialog. The error is then set on this same dialog through
            // a plain pointer, so the waiting picture has to come before it.
            std::unique_ptr<WarnSticks> wait(HostManager::makeLevelWaitDialog(language));
            gallery.shootScene(QStringLiteral("level-wait-") + tag, wait->scene());
            HostManager::setLevelSensorError(wait.get(), language);
            gallery.shootScene(QStringLiteral("level-sensor-error-") + tag, wait->scene());
        }
        {
            std::unique_ptr<WarnSticks> done(HostManager::makeLevelCompleteDialog(language));
            gallery.shootScene(QStringLiteral("level-complete-") + tag, done->scene());
        }
        {
            // Made anew for each language, since setLevelEndNotice alters the dialog it is given.
            std::unique_ptr<WarnSticks> waiting = waitingDialog();
            HostManager::setLevelEndNotice(waiting.get(), true);
            gallery.shootScene(QStringLiteral("level-failed-") + tag, waiting->scene());
        }
        {
            LevelPage knob;
            // The shot names describe the height and the methods the gap: too close is shot as too
            // high, too far as too low.
            knob.pageSetLeftTooClose();
            gallery.shootScene(QStringLiteral("level-left-too-high-") + tag, knob.scene());
            // Applied to the same page, so this picture shows the state after both calls.
            knob.pageSetRightTooFar();
            gallery.shootScene(QStringLiteral("level-right-too-low-") + tag, knob.scene());
        }
    }
    setLanguage(ENGLISH);
}
