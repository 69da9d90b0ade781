// The change-filament wizard, step by step, in English and in Russian (its
// widest captions), for each of its three step sequences: the first-start
// guide (four steps), a change with filament loaded (three) and one without
// (two); and the filament menu in English, German (captions swapped between
// button and label), Chinese (no label), Greek (the label over the caption's
// line) and Russian.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/FilamentPreparePage.h"

#include <QMetaObject>

#include <memory>
#include <utility>

namespace {

void shoot(Gallery &gallery, const QString &name, FilamentPage &page, const QString &icon)
{
    if (!icon.isEmpty() && page.stepIcon() != icon)
        gallery.fail(name + QStringLiteral(": step icon ") + page.stepIcon() + QStringLiteral(", not ") + icon);
    gallery.shootScene(name, page.scene());
}

// One run of the wizard from its entry to the tag wait.
void shootRun(Gallery &gallery, const QString &prefix, int where, bool noFilament)
{
    std::unique_ptr<FilamentPage> page(new FilamentPage);
    page->setWhereNeedFilament(where);
    page->isFirstStartPrinter(where == 1);
    page->noFilament(noFilament);
    const QString first = where == 1 ? QStringLiteral("4_") : QStringLiteral("3_");
    if (noFilament) {
        page->slo_toPage2();
    } else {
        page->slo_toPage0();
        shoot(gallery, prefix + QStringLiteral("0-instructions"), *page, first + QStringLiteral("1.png"));
        if (where == 1) {
            QMetaObject::invokeMethod(page.get(), "bntGoNext");
            shoot(gallery, prefix + QStringLiteral("0-into-tube"), *page, QStringLiteral("4_2.png"));
        }
        QMetaObject::invokeMethod(page.get(), "bntGoNext");
    }
    page->getTemperature(187, 60, 25);
    shoot(gallery, prefix + QStringLiteral("2-preheat"), *page, QString());
    page->getTemperature(230, 60, 25);
    const QString feedIcon = noFilament ? QStringLiteral("2_1") : where == 1 ? QStringLiteral("4_3") : QStringLiteral("3_2");
    const QString doneIcon = noFilament ? QStringLiteral("2_2") : where == 1 ? QStringLiteral("4_4") : QStringLiteral("3_3");
    shoot(gallery, prefix + QStringLiteral("4-feed"), *page, feedIcon + QStringLiteral(".png"));
    QMetaObject::invokeMethod(page.get(), "bntGoNext");
    shoot(gallery, prefix + QStringLiteral("5-press-done"), *page, doneIcon + QStringLiteral(".png"));
    QMetaObject::invokeMethod(page.get(), "slot_clickDone");
    shoot(gallery, prefix + QStringLiteral("6-tag-wait"), *page, QString());
}

}  // namespace

void shootFilamentPages(Gallery &gallery)
{
    for (const auto &shot : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(RUSSIAN, QStringLiteral("ru"))})) {
        setLanguage(shot.first);
        const QString prefix = QStringLiteral("filament-wizard-") + shot.second + QLatin1Char('-');
        shootRun(gallery, prefix + QStringLiteral("guide-"), 1, false);
        shootRun(gallery, prefix + QStringLiteral("loaded-"), 2, false);
        shootRun(gallery, prefix + QStringLiteral("empty-"), 2, true);
    }
    for (const auto &shot : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(GERMAN, QStringLiteral("de")),
                             std::make_pair(CHINESE, QStringLiteral("zh")), std::make_pair(GREEK, QStringLiteral("el")),
                             std::make_pair(RUSSIAN, QStringLiteral("ru"))})) {
        setLanguage(shot.first);
        FilamentPreparePage menu;
        gallery.shootScene(QStringLiteral("filament-menu-") + shot.second, menu.scene());
    }
    setLanguage(ENGLISH);
}
