// The tools menu's update tips, in English, in Greek (the smallest message
// font) and in Hungarian (the longest no-network question): the stick's package offer, the waiting box of the network
// check, the network's offer, "up to date", "connection lost" and the
// no-network question. No store is asked: the check's answers are drawn as
// the page draws them after a check.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/ToolPage.h"

namespace {

// A mount path of its own: a stick plugged into a root given to the gallery
// is never written to.
const char *const kStick = "/tmp/mnt/gallery-stick";

void shootLanguage(Gallery &gallery, LanguageManager language, const QString &tag)
{
    setLanguage(language);
    const QString prefix = QStringLiteral("update-tips-");
    {
        // A later package of the installed line on a stick ("QV61-1.0.0":
        // "QV61-1.0.9").
        const QString installed = PickSettingsConf().version();
        const QByteArray offered = (installed.left(installed.size() - 1) + QStringLiteral("9")).toUtf8();
        if (!writeDeviceFile(QLatin1String(kStick) + QStringLiteral("/update-tolvan-QV61"), QByteArray())
            || !writeDeviceFile(QLatin1String(kStick) + QStringLiteral("/settings.update"),
                                "[General]\nversion=" + offered + "\n")) {
            gallery.fail(QStringLiteral("cannot lay out the update stick"));
            return;
        }
        ToolPage page;
        page.slot_usbUpdateVersionTips(QStringLiteral("sda1"), QLatin1String(kStick));
        page.slot_checkUpdate();
        if (!page.updateUsbTip())
            gallery.fail(QStringLiteral("the stick's package was not offered (installed %1)").arg(installed));
        gallery.shootScene(prefix + QStringLiteral("stick-offer-") + tag, page.scene());
    }
    {
        ToolPage page;
        page.disableButtons();
        page.showCheckWaiting();
        gallery.shootScene(prefix + QStringLiteral("waiting-") + tag, page.scene());
        page.showCheckResult(true, false, QStringLiteral("1.3.0"));
        gallery.shootScene(prefix + QStringLiteral("network-offer-") + tag, page.scene());
    }
    {
        ToolPage page;
        page.disableButtons();
        page.showCheckResult(false, false, QString());
        gallery.shootScene(prefix + QStringLiteral("up-to-date-") + tag, page.scene());
    }
    {
        ToolPage page;
        page.disableButtons();
        page.showCheckResult(false, true, QString());
        gallery.shootScene(prefix + QStringLiteral("connection-lost-") + tag, page.scene());
    }
    {
        ToolPage page;
        page.getNetIsConnect(false);
        page.slot_checkUpdate();
        gallery.shootScene(prefix + QStringLiteral("no-network-") + tag, page.scene());
    }
}

}  // namespace

void shootUpdateOffers(Gallery &gallery)
{
    shootLanguage(gallery, ENGLISH, QStringLiteral("en"));
    shootLanguage(gallery, GREEK, QStringLiteral("el"));
    shootLanguage(gallery, HUNGARIAN, QStringLiteral("hu"));
    setLanguage(ENGLISH);
}
