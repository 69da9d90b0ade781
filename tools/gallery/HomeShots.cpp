// The controller's own pages: splash pictures, home page (English and the
// language with the widest captions), its update prompt and Polar Cloud
// error box, the agreement and licence pages.
#include "Gallery.h"

#include <utility>

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/HomePage/EULA_Page.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/HomePage/License_Page.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPixmap>

namespace {

// A null pixmap, from a missing or unreadable resource, is recorded as a failure and gives no
// shot. The check comes before shootImage, which returns at once under a visitor, so a missing
// picture is reported in a layout check too.
void shootPicture(Gallery &gallery, const QString &name, const QString &resource, const QString &caption)
{
    QPixmap pix(resource);
    if (pix.isNull()) {
        gallery.fail(QStringLiteral("missing picture %1").arg(resource));
        return;
    }
    gallery.shootImage(name, pix.toImage(), caption);
}

}  // namespace

// Each page is built inside its own block after the language and settings it needs are in place,
// and is destroyed before they change again. Within a block the shots share one page object, so
// whatever a step changes carries over into the next picture.
void shootHomePages(Gallery &gallery)
{
    shootPicture(gallery, QStringLiteral("splash-main"), QStringLiteral(":/img/mainScreen.jpg"),
                 QStringLiteral("splash of a normal start"));
    shootPicture(gallery, QStringLiteral("splash-first-start"), QStringLiteral(":/img/thanksBuying.bmp"),
                 QStringLiteral("splash of a first start"));

    setLanguage(ENGLISH);
    {
        HomePage home;
        gallery.shootScene(QStringLiteral("home"), home.scene());
        // The button's pos() is handed over as a scene point, which holds only while the button is
        // a top-level item: for a child item it would be relative to the parent.
        gallery.shootScenePressed(QStringLiteral("home-build-pressed"), home.scene(), home.bntBuild()->pos());
        home.slo_getHotKeysPoint(PreheatPoint, WifiPoint);
        gallery.shootScene(QStringLiteral("home-keys-preheat-network"), home.scene());
        home.slo_getHotKeysPoint(JogModePoint, AboutPoint);
        gallery.shootScene(QStringLiteral("home-keys-jog-about"), home.scene());
        // Sets the two hot keys once more, so the prompt and the error box are shot over this pair
        // and not over jog and about.
        home.slo_getHotKeysPoint(FilamentPoint, LevelPoint);
        home.slot_isNewVersion(true, QStringLiteral("QV61-1.1.0"));
        gallery.shootScene(QStringLiteral("home-update-prompt"), home.scene());
        // Answers the prompt before the error is raised, as both are shown on the same page
        // object.
        home.slot_updateLater();
        home.setPolarErrorMsg(QStringLiteral("The printer is not registered with Polar Cloud"));
        home.showPolarErrorMsg(true);
        gallery.shootScene(QStringLiteral("home-polar-error"), home.scene());
    }
    {
        License_Page licence;
        licence.isVisableBar(false);
        licence.intoLicensePage();
        gallery.shootScene(QStringLiteral("licence"), licence.scene());
    }
    {
        // Written before the agreement page is constructed, as is the "off" for the Chinese
        // agreement below.
        PickSettingsConf().setUseAllCloud(QStringLiteral("on"));
        EULA_Page agreement;
        agreement.isVisableBar(true);
        gallery.shootScene(QStringLiteral("agreement"), agreement.scene());
        agreement.textDown();
        agreement.textDown();
        gallery.shootScene(QStringLiteral("agreement-scrolled"), agreement.scene());
    }

    const LanguageManager widest = widestHomeLanguage();
    // Has to follow the measuring, which loads the texts of one language after another and ends by
    // setting English.
    setLanguage(widest);
    {
        HomePage home;
        gallery.shootScene(QStringLiteral("home-widest-%1").arg(PickSettingsConf().firstStartLanguageFirmware().toLower()),
                           home.scene());
        home.slo_getHotKeysPoint(CalibratePoint, SettingsPoint);
        gallery.shootScene(QStringLiteral("home-widest-calibrate-settings"), home.scene());
    }
    // Chinese is skipped when the widest language is measured, so it gets shots of its own.
    setLanguage(CHINESE);
    {
        HomePage home;
        gallery.shootScene(QStringLiteral("home-chinese"), home.scene());
        PickSettingsConf().changeCountry(CHINA);
        PickSettingsConf().setUseAllCloud(QStringLiteral("off"));
        EULA_Page agreement;
        gallery.shootScene(QStringLiteral("agreement-chinese"), agreement.scene());
        // Country and cloud setting go back to fixed values, not to ones read beforehand; later
        // shooters start from these.
        PickSettingsConf().changeCountry(UNITED_STATES);
        PickSettingsConf().setUseAllCloud(QStringLiteral("on"));
    }
    // The two languages drawn in the face with one weight.
    if (!gallery.isVisiting()) {
        // make_pair turns both literals into const char*, so the pairs share one type although the
        // words differ in length. A visitor skips the loop: with a language held, both rounds
        // would hand over the same page.
        for (const auto &shot : {std::make_pair(GREEK, "greek"), std::make_pair(RUSSIAN, "russian")}) {
            setLanguage(shot.first);
            HomePage home;
            gallery.shootScene(QStringLiteral("home-") + QLatin1String(shot.second), home.scene());
        }
    }
    setLanguage(ENGLISH);
}
