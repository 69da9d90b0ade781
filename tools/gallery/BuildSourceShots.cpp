// The print source page and the job-file browser: the source page with and
// without the queue, with a stick and without, with its size lines, and its
// six tips in English and Latin American Spanish (the reminder in German as
// well, whose captions run longest); the browser with folders, thumbnails and
// the stock picture in English and Russian.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/BuildWorks/BuildFilesPage.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <functional>
#include <utility>

namespace {

// A device path, not a host one: it goes through DeviceRoot::path before anything touches the
// disk. Jobs and folders lie under its /source and thumbnails under its /pic.
const QString kShotStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/galleryModel");

// An 80 x 60 thumbnail as the slicer draws one: a part on the platform.
bool writeThumbnail(const QString &devicePath, const QColor &part)
{
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(QColor("#f4f6f7"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#c9d0d3"));
    p.drawRect(8, 46, 64, 6);
    p.setBrush(part);
    p.drawRoundedRect(26, 14, 28, 32, 4, 4);
    // The painter is ended before the image is read back by the save below.
    p.end();
    const QString host = DeviceRoot::path(devicePath);
    // QImage::save does not create folders, so the parent is made first. The result of mkpath is
    // not looked at: if the folder is missing, the save fails and returns false.
    QDir().mkpath(QFileInfo(host).path());
    return image.save(host, "BMP");
}

// A storage folder with two folders, jobs with thumbnails and one without.
bool layOutShotStore()
{
    // Each step runs only while ok still holds, so the first failure skips all later writes and is
    // what the caller gets back.
    bool ok = true;
    for (const char *name : {"Brackets", "Calibration"})
        ok = ok && QDir().mkpath(DeviceRoot::path(kShotStore + QStringLiteral("/source/") + QLatin1String(name)));
    // A thumbnail is named after its job with the dot turned into an underscore and .bmp added:
    // widget.g goes with widget_g.bmp. vase.g3tolv gets no picture, which makes it the job for the
    // stock one. A job renamed here needs its picture renamed too.
    ok = ok && writeDeviceFile(kShotStore + QStringLiteral("/source/gear_housing_with_a_rather_long_name.gcode"), "G1 X1\n");
    ok = ok && writeThumbnail(kShotStore + QStringLiteral("/pic/gear_housing_with_a_rather_long_name_gcode.bmp"),
                              QColor("#11a19c"));
    ok = ok && writeDeviceFile(kShotStore + QStringLiteral("/source/vase.g3tolv"), "G1 X1\n");
    ok = ok && writeDeviceFile(kShotStore + QStringLiteral("/source/widget.g"), "G1 X1\n");
    ok = ok && writeThumbnail(kShotStore + QStringLiteral("/pic/widget_g.bmp"), QColor("#e8a23a"));
    return ok;
}

// Raises a tip, shoots the page and clears up again. One page serves a whole row of tips, so what
// clear leaves behind is what the next raise starts from. Both callbacks run before this returns,
// which lets callers capture their local page by reference.
void shootTip(Gallery &gallery, const QString &name, BuildMachinePage &page, const std::function<void()> &raise,
              const std::function<void()> &clear)
{
    raise();
    gallery.shootScene(name, page.scene());
    clear();
}

}  // namespace

// Shoots the source page per language, with a new page for each queue setting and a third one
// walked through the tips, then the two single-language extras, then the browser. The stored cloud
// settings are changed on the way and put back before the browser part; both ways out leave the
// language at English.
void shootBuildSource(Gallery &gallery)
{
    // Read before the loop overwrites them; the same values are written back once the last source
    // page is shot.
    const QString oldAll = PickSettingsConf().getUseAllCloud();
    const QString oldPolar = PickSettingsConf().getUsePolar();
    // English, and the languages whose captions on this page run widest.
    const QList<std::pair<LanguageManager, QString>> languages{
        {ENGLISH, QStringLiteral("en")}, {SPANISH_NA, QStringLiteral("es-419")}, {GERMAN, QStringLiteral("de")},
        {HUNGARIAN, QStringLiteral("hu")}, {GREEK, QStringLiteral("el")}};
    for (const auto &l : shotLanguages(gallery, languages)) {
        setLanguage(l.first);
        const QString suffix = QStringLiteral("-") + l.second;
        for (bool queue : {true, false}) {
            // Written before the page is built, so that the page starts with them in place. Polar
            // is off in both passes, which leaves the queue setting as the one difference between
            // the two sets of shots.
            PickSettingsConf().setUseAllCloud(queue ? QStringLiteral("on") : QStringLiteral("off"));
            PickSettingsConf().setUsePolar(QStringLiteral("off"));
            BuildMachinePage page;
            page.getPrinter_size(1240, 3700);
            const QString base = QStringLiteral("build-source") + (queue ? QString() : QStringLiteral("-noqueue"));
            // The shot without a stick has to come first, as USBOk then tells this same page that
            // one is there. In English the queue pass gives build-source-nostick-en, the other
            // build-source-noqueue-nostick-en.
            gallery.shootScene(base + QStringLiteral("-nostick") + suffix, page.scene());
            page.USBOk();
            page.getUSB_size(4500, 8000);
            gallery.shootScene(base + QStringLiteral("-stick") + suffix, page.scene());
        }
        // The loop above ends on its pass without the queue, so the setting is turned on again for
        // the tips.
        PickSettingsConf().setUseAllCloud(QStringLiteral("on"));
        BuildMachinePage page;
        page.getPrinter_size(1240, 3700);
        shootTip(gallery, QStringLiteral("build-source-tip-nofilament") + suffix, page,
                 [&] { page.show_warn_no_filament(); }, [&] { page.noFilamentTip()->tipHost()->hide(); });
        shootTip(gallery, QStringLiteral("build-source-tip-usberror") + suffix, page, [&] { page.showUsbError(); },
                 [&] { page.closeUsbError(); });
        // Clearing here only enables accept again and leaves the tip up. The next call relies on
        // that: its raise is empty, and it shoots the same tip with accept enabled.
        shootTip(gallery, QStringLiteral("build-source-tip-plateclear-headmoving") + suffix, page,
                 [&] {
                     page.isEnableAccept(false);
                     page.screenBedCleanLock();
                 },
                 [&] { page.isEnableAccept(true); });
        // Emitting the tip's own signal stands in for a press of its button and runs whatever is
        // connected to it.
        shootTip(gallery, QStringLiteral("build-source-tip-plateclear") + suffix, page, [] {},
                 [&] { emit page.bedCleanTip()->sig_accept(); });
        shootTip(gallery, QStringLiteral("build-source-tip-levelsensor") + suffix, page,
                 [&] {
                     page.screenSteerBadLock();
                     page.twoButtonIsEnable(true);
                 },
                 [&] { emit page.steerBadTip()->sig_cancel(); });
        shootTip(gallery, QStringLiteral("build-source-tip-wait") + suffix, page, [&] { page.screenWaitLock(); },
                 [&] { page.screenUnlock(); });
        // Only every tenth confirmation shows the reminder: the page is walked there.
        for (int i = 0; i < BuildMachinePage::kBuildsPerReminder && !BuildMachinePage::isTipUp(page.reminderTip()); ++i) {
            // The accept emitted for the plate-clear tip came from this same page, so the loop
            // tests for the reminder before each round instead of counting on a full set. The
            // constant only bounds it, should the reminder not come up.
            page.screenBedCleanLock();
            emit page.bedCleanTip()->sig_accept();
        }
        // No clearing is needed after this shot, since the page goes out of scope here.
        gallery.shootScene(QStringLiteral("build-source-tip-reminder") + suffix, page.scene());
    }

    // Greek sets the no-stick face's two lines lowest on the face.
    setLanguage(GREEK);
    {
        // A new page with no sizes and no stick reported to it.
        BuildMachinePage page;
        gallery.shootScene(QStringLiteral("build-source-nostick-face-el"), page.scene());
    }
    setLanguage(GERMAN);
    {
        BuildMachinePage page;
        // This page has had no confirmation yet, so it is given the full count, without the test
        // for the tip used above.
        for (int i = 0; i < BuildMachinePage::kBuildsPerReminder; ++i) {
            page.screenBedCleanLock();
            emit page.bedCleanTip()->sig_accept();
        }
        gallery.shootScene(QStringLiteral("build-source-tip-reminder-de"), page.scene());
    }
    PickSettingsConf().setUseAllCloud(oldAll);
    PickSettingsConf().setUsePolar(oldPolar);

    // The cloud settings are already back by now, so a failure only has the language left to
    // reset.
    if (!layOutShotStore()) {
        gallery.fail(QStringLiteral("cannot lay out the browser's job folder"));
        setLanguage(ENGLISH);
        return;
    }
    for (const auto &l : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(RUSSIAN, QStringLiteral("ru"))})) {
        setLanguage(l.first);
        BuildFilesPage page;
        // usbBlock is shared state and not a member of the page, so it is cleared before each
        // listing. The folder is passed with a closing slash, which kShotStore itself lacks.
        usbBlock = false;
        page.getHeadFilesDir(kShotStore + QLatin1Char('/'));
        gallery.shootScene(QStringLiteral("build-browser-") + l.second, page.scene());
        page.bntPressedNextPage();
        gallery.shootScene(QStringLiteral("build-browser-page2-") + l.second, page.scene());
    }
    setLanguage(ENGLISH);
}
