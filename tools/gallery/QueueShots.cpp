// The cloud job queue (list and a job opened large) with thumbnails drawn
// here, the service page for the United States, Germany and China, and the
// cloud notice page's texts; in English and in Russian, whose captions and
// Cyrillic face differ most.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/BuildWorks/NoConnectCloud.h"
#include "classParts/BuildWorks/QueuePage.h"
#include "classParts/ToolPage/ServicePage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// Ends in a slash because shootQueuePages joins bare file names straight onto it.
const char *const kPic = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/";

// A thumbnail as a slicer would render it: a part on a light field.
QByteArray thumbnail(const QColor &colour, int side, bool round)
{
    // side is in pixels and the rest of the drawing scales with it, so the same part can be drawn
    // at 80 or at 300.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf6, 0xf7));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Integer division: a side of 80 gives a pen 3 wide and 300 gives 8. The added 1 keeps the
    // width from falling to 0 for sides under 40.
    p.setPen(QPen(colour.darker(150), side / 40 + 1));
    p.setBrush(colour);
    const QRectF r(side * 0.2, side * 0.2, side * 0.6, side * 0.6);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, side * 0.08, side * 0.08);
    // Ends painting by hand, since p would otherwise stay active on the image until the function
    // returns, after the save below.
    p.end();
    QByteArray png;
    // The buffer writes into png itself, so the encoded bytes are there once save returns, without
    // a temporary file.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Fills in the id and the name; the other fields stay as queued_job_t leaves them.
queued_job_t printerOsJob(const QString &id, const QString &name)
{
    queued_job_t j;
    j.job_id = id;
    j.job_name = name;
    return j;
}

polar_queued_job polarJob(const QString &id, const QString &name)
{
    polar_queued_job j;
    j.jobId = id;
    j.jobName = name;
    return j;
}

// Drives one page through a fixed chain of steps. Each shot depends on the state the steps before
// it left behind, so a step moved or dropped changes the later pictures too.
void shootQueue(Gallery &gallery, const QString &tag)
{
    // The names up to ".gcode" match the thumbnails that shootQueuePages writes: "cube.gcode" goes
    // with cube_printeros.png. No thumbnail is written for "lid", nor for the long-named job
    // below.
    const QList<queued_job_t> os{printerOsJob("o1", "cube.gcode"), printerOsJob("o2", "gear-housing.gcode"),
                                 printerOsJob("o3", "lid")};
    const QList<polar_queued_job> polar{polarJob("p1", "bracket.gcode"),
                                        polarJob("p2", "a-very-long-name-for-a-hinge-assembly.gcode")};
    QueuePage page;
    page.showJobs(os, polar);
    gallery.shootScene(QStringLiteral("queue-list-") + tag, page.scene());
    page.slot_click_nextpage();
    gallery.shootScene(QStringLiteral("queue-list-second-screen-") + tag, page.scene());
    page.slot_click_prepage();
    page.openRow(0);
    gallery.shootScene(QStringLiteral("queue-detail-printeros-") + tag, page.scene());
    page.dealWithBack();
    page.slot_click_nextpage();
    // The shot's name expects the long-named job here, the last of the five, at row 0 of the
    // second screen. Adding or removing jobs above can put another job under that name.
    page.openRow(0);
    gallery.shootScene(QStringLiteral("queue-detail-polar-long-name-") + tag, page.scene());
    page.dealWithBuild();
    gallery.shootScene(QStringLiteral("queue-detail-build-pending-") + tag, page.scene());
}

}  // namespace

void shootQueuePages(Gallery &gallery)
{
    const QString pic = QString::fromLatin1(kPic);
    // The writes are chained with &&, so the first failure skips the remaining ones. It is
    // reported once and the shots are still taken.
    bool ok = writeDeviceFile(pic + "cube_printeros.png", thumbnail(QColor(0x11, 0xa1, 0x9c), 80, false))
        && writeDeviceFile(pic + "gear-housing_printeros.png", thumbnail(QColor(0xe8, 0x9c, 0x3c), 80, true))
        && writeDeviceFile(pic + "bracket_polar.png", thumbnail(QColor(0x4a, 0x6f, 0xd8), 300, false));
    if (!ok)
        gallery.fail(QStringLiteral("queue thumbnails not written"));

    for (LanguageManager language : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, RUSSIAN})) {
        setLanguage(language);
        // Whatever is not English is tagged "ru"; a third language in the list would need its own
        // tag, or its shots would take the Russian names.
        const QString tag = language == ENGLISH ? QStringLiteral("en") : QStringLiteral("ru");
        shootQueue(gallery, tag);
        for (CountryManager country : {UNITED_STATES, GERMANY, CHINA}) {
            // Stored before the service page is built, so that its constructor already finds the
            // new country.
            PickSettingsConf().changeCountry(country);
            ServicePage service;
            const QString where = country == UNITED_STATES ? QStringLiteral("us")
                                  : country == GERMANY     ? QStringLiteral("de")
                                                           : QStringLiteral("cn");
            gallery.shootScene(QStringLiteral("service-") + where + QLatin1Char('-') + tag, service.scene());
        }
        // The country loop ends on China; going back to the United States gives the notice shots
        // and the next language the same starting point.
        PickSettingsConf().changeCountry(UNITED_STATES);

        NoConnectCloud notice;
        gallery.shootScene(QStringLiteral("notice-no-cloud-") + tag, notice.scene());
        PickSettingsConf settings;
        settings.setUseAllCloud(QStringLiteral("on"));
        settings.setRegion(WESTUS);
        // The cloud switch and the region are stored before this call, and the region is changed
        // again before the next one, so each text is chosen with its own settings in place.
        notice.setEmptyQueue(true, true);
        gallery.shootScene(QStringLiteral("notice-empty-printeros-us-") + tag, notice.scene());
        settings.setRegion(WESTEU);
        notice.setEmptyQueue(true, false);
        gallery.shootScene(QStringLiteral("notice-empty-printeros-eu-") + tag, notice.scene());
        notice.setEmptyQueue(false, true);
        gallery.shootScene(QStringLiteral("notice-empty-polar-") + tag, notice.scene());
    }
    setLanguage(ENGLISH);
}
