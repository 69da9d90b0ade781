// The printing page through a job, in English and in the languages with its
// widest captions (Russian, German, Hungarian, Greek): the preheat view, the print view with an estimate and with the
// elapsed-time clock, and each of its dialog boxes over it, the runout and
// door warnings also together and over the paused dialog, the paused
// dialog with a job's own pause message and after a temperature out of its
// band, and the end-of-job box as built (cancelling).
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/BuildWorks/BuildBuildingPage.h"

#include <QGraphicsScene>

#include <memory>
#include <utility>

namespace {

build_info_from_rdid plaJob()
{
    build_info_from_rdid info;
    info.filament_type = QStringLiteral("PLA");
    info.print_extruder_temp = 220;
    info.print_plate_temp = 60;
    info.print_chamber = 1;
    info.print_cool = 100;
    info.chamberFanSpeed = 85;
    return info;
}

// A page on its way into a job, homing over: the preheat view up.
std::unique_ptr<BuildBuildingPage> pageInPreheat(const QString &job, int seconds)
{
    std::unique_ptr<BuildBuildingPage> page(new BuildBuildingPage);
    page->setBuildingInfo(plaJob());
    page->getPrintableName(job);
    page->getPrintableTime(seconds);
    page->printingStart();
    page->addWaitTip();
    page->setIsReady();
    page->getTemperature(152, 41, 24);
    return page;
}

// The same page once the stream runs, at the given progress.
void toPrintView(BuildBuildingPage &page, double progress)
{
    page.hidePreheating();
    page.showShowPrinting();
    page.setCountTime();
    page.showPrinting()->setValue(float(progress));
    page.setCurrentPrintabelTime(progress);
    page.getTemperature(220, 61, 27);
}

void show(BuildBuildingPage &page, WarnSticksTip *tip)
{
    if (tip->tipHost()->scene() != page.scene())
        page.scene()->addItem(tip->tipHost());
    tip->tipHost()->show();
}

}  // namespace

void shootPrintingPage(Gallery &gallery)
{
    const QString store = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/");
    for (const auto &shot : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(RUSSIAN, QStringLiteral("ru")),
                             std::make_pair(GERMAN, QStringLiteral("de")), std::make_pair(HUNGARIAN, QStringLiteral("hu")),
                             std::make_pair(GREEK, QStringLiteral("el"))})) {
        setLanguage(shot.first);
        const QString prefix = QStringLiteral("printing-") + shot.second + QLatin1Char('-');

        PickSettingsConf().setAutoLevel(QStringLiteral("off"));
        {
            auto page = pageInPreheat(store + QStringLiteral("calibration_cube.g3tolv"), 5400);
            gallery.shootScene(prefix + QStringLiteral("preheat"), page->scene());
            toPrintView(*page, 37.5);
            gallery.shootScene(prefix + QStringLiteral("print-estimate"), page->scene());

            page->bntOthers();
            page->isPausedTipEnable(false);
            gallery.shootScene(prefix + QStringLiteral("paused-greyed"), page->scene());
            page->isPausedTipEnable(true);
            gallery.shootScene(prefix + QStringLiteral("paused-enabled"), page->scene());
            // A job's own pause line ("G5 [...]"): its message on a line of
            // its own under the caption, as the dialog shows it from the link.
            page->setPausedMessage(QStringLiteral(";change to red filament"));
            gallery.shootScene(prefix + QStringLiteral("paused-job-message"), page->scene());
            // A message longer than the dialog is wide.
            page->setPausedMessage(QStringLiteral(";swap the spool for the translucent blue PETG and wipe the nozzle"));
            gallery.shootScene(prefix + QStringLiteral("paused-job-message-long"), page->scene());
            // More than the dialog can hold at its smallest size: cut, inside the box.
            page->setPausedMessage(QStringLiteral(";") + QString(QStringLiteral("wipe the nozzle and swap the spool ")).repeated(12)
                                   + QString(QLatin1Char('X')).repeated(120));
            gallery.shootScene(prefix + QStringLiteral("paused-job-message-too-long"), page->scene());
            page->slot_warn_closeFilament();

            page->visableCancelTip();
            gallery.shootScene(prefix + QStringLiteral("cancel-confirmation"), page->scene());
            page->hideCancelTip();

            // The end-of-job box as the page builds it, with its cancelling text.
            show(*page, page->endOfJobTip());
            gallery.shootScene(prefix + QStringLiteral("cancelling-build"), page->scene());
            page->endOfJobTip()->backGround()->setText(g_TipTextManager[TIP_BUILDCOMPLETED], true);
            gallery.shootScene(prefix + QStringLiteral("end-of-job"), page->scene());
            // The board does not answer: the box waits for it.
            page->setEndOfJobText(g_TipTextManager[TIP_BUILDCOMPLETED]);
            page->showControllerSilent(true);
            gallery.shootScene(prefix + QStringLiteral("end-of-job-controller-silent"), page->scene());
            page->showControllerSilent(false);
            page->endOfJobTip()->backGround()->setText(g_TipTextManager[TIP_ERROR_LABEL] + QStringLiteral(" 1204"), true);
            gallery.shootScene(prefix + QStringLiteral("end-of-job-error"), page->scene());
            page->endOfJobTip()->tipHost()->hide();

            show(*page, page->plateClearTip());
            gallery.shootScene(prefix + QStringLiteral("clear-platform"), page->scene());
            // A cancel waits for the head to stand on a board that does not answer.
            page->showControllerSilent(true);
            gallery.shootScene(prefix + QStringLiteral("clear-platform-controller-silent"), page->scene());
            page->showControllerSilent(false);
            page->plateClearTip()->tipHost()->hide();
            show(*page, page->levelSensorTip());
            gallery.shootScene(prefix + QStringLiteral("level-sensor"), page->scene());
            page->levelSensorTip()->tipHost()->hide();

            page->setWarnFlags(false, true);
            page->warnSlo_priorityOrder();
            gallery.shootScene(prefix + QStringLiteral("runout"), page->scene());
            page->setWarnFlags(true, false);
            page->warnSlo_priorityOrder();
            gallery.shootScene(prefix + QStringLiteral("door-open"), page->scene());
            // A door opened while the runout warning is up: the runout's content stays.
            page->setWarnFlags(true, true);
            page->warnSlo_priorityOrder();
            gallery.shootScene(prefix + QStringLiteral("door-and-runout"), page->scene());
            page->dealWithPriorityOrder();

            // A runout pause once the head stands: its warning over the answering dialog.
            page->bntOthers();
            page->isPausedTipEnable(true);
            page->setWarnFlags(false, true);
            page->warnSlo_priorityOrder();
            gallery.shootScene(prefix + QStringLiteral("paused-runout"), page->scene());
            page->dealWithPriorityOrder();
            page->slot_warn_closeFilament();
            page->setWarnFlags(false, false);
        }
        {
            // The nozzle falls out of its band while the job prints: the page
            // pauses the job itself and says it reheats, greyed until the head
            // stands and then answering.
            auto page = pageInPreheat(store + QStringLiteral("calibration_cube.g3tolv"), 5400);
            toPrintView(*page, 37.5);
            page->setDetectionTemp(true);
            for (int report = 0; report < 4; ++report)
                page->getTemperature(180, 61, 27);
            gallery.shootScene(prefix + QStringLiteral("paused-out-of-temperature"), page->scene());
            page->isPausedTipEnable(true);
            gallery.shootScene(prefix + QStringLiteral("paused-out-of-temperature-enabled"), page->scene());
        }
        {
            // A plain job without an estimate: the clock counts up from its start.
            auto page = pageInPreheat(store + QStringLiteral("bracket.gcode"), 0);
            toPrintView(*page, 12.0);
            for (int tick = 0; tick < 6 * 75; ++tick)
                page->slot_notG3tolvTime();
            gallery.shootScene(prefix + QStringLiteral("print-elapsed"), page->scene());
        }
        {
            // A job name whose letters reach below the line (y, g, _).
            auto page = pageInPreheat(store + QStringLiteral("key_tag.g3tolv"), 5400);
            toPrintView(*page, 37.5);
            gallery.shootScene(prefix + QStringLiteral("descenders"), page->scene());
        }
        PickSettingsConf().setAutoLevel(QStringLiteral("on"));
        {
            auto page = pageInPreheat(store + QStringLiteral("calibration_cube.g3tolv"), 5400);
            gallery.shootScene(prefix + QStringLiteral("auto-level"), page->scene());
        }
    }
    PickSettingsConf().setAutoLevel(QStringLiteral("off"));
    setLanguage(ENGLISH);
}
