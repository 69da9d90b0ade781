// The pages before levelling (glue and platform; the switch check), the
// knob page's four corrections and its finished form, and the preheat page
// heating and ready to purge: English and the language whose captions on
// these pages run widest.
#include "Gallery.h"

#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/LevelPage.h"
#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"
#include "classParts/ToolPage/LevelPreparePage.h"
#include "classParts/ToolPage/PreheatPage.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsScene>

namespace {

// Measured as the home page's shots measure theirs: the widest caption of
// these pages in a caption font, Chinese left out.
LanguageManager widestLanguage()
{
    QFont font(SetFontType().getArquitectaMedium());
    font.setPointSize(22);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    for (int l = 0; l < LANGUAGE_END; ++l) {
        if (l == CHINESE)
            continue;
        g_loadLanguage(LanguageManager(l));
        qreal w = 0;
        for (TextQStringManage t : {LEVEL_TOOHIGH, LEVEL_TOOLOW, LEVEL_TURNRIGHT, LEVEL_TURNLEFT, T_APPLY, T_SECURE,
                                    T_ENSURE, T_GLUE, T_HEATING, T_NOZZLETEMP, T_PLATETEMP, PREHEAT_PURGE})
            w = qMax(w, fm.horizontalAdvance(Capitals::of(g_TextManager[t])));
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}

QString tagOf(LanguageManager l)
{
    return l == ENGLISH ? QStringLiteral("en") : QStringLiteral("widest");
}

}  // namespace

void shootLevelPreheatPages(Gallery &gallery)
{
    const LanguageManager widest = widestLanguage();
    for (LanguageManager language : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, widest})) {
        setLanguage(language);
        const QString tag = tagOf(language);
        {
            LevelPreparePage prepare;
            gallery.shootScene(QStringLiteral("level-prepare-glue-") + tag, prepare.scene());
            LevelPrepareCheckArmPage arm;
            gallery.shootScene(QStringLiteral("level-prepare-check-switch-") + tag, arm.scene());
        }
        {
            LevelPage knob;
            const struct {
                void (LevelPage::*form)();
                const char *name;
            } forms[] = {{&LevelPage::pageSetLeftTooClose, "level-knob-left-too-close-"},
                         {&LevelPage::pageSetLeftTooFar, "level-knob-left-too-far-"},
                         {&LevelPage::pageSetRightTooClose, "level-knob-right-too-close-"},
                         {&LevelPage::pageSetRightTooFar, "level-knob-right-too-far-"}};
            for (const auto &f : forms) {
                (knob.*f.form)();
                gallery.shootScene(QLatin1String(f.name) + tag, knob.scene());
            }
            knob.pageSetLeftTooClose();
            knob.setFinishedPage();
            gallery.shootScene(QStringLiteral("level-knob-finished-") + tag, knob.scene());
        }
        {
            PreheatPage preheat;
            preheat.setHeatTemp(220, 60, 0);
            preheat.setIntoThisPage();
            preheat.getTargetTemp(220, 60);
            preheat.getTemperature(134, 41, 0);
            gallery.shootScene(QStringLiteral("preheat-heating-") + tag, preheat.scene());
            preheat.getTemperature(217, 60, 0);
            gallery.shootScene(QStringLiteral("preheat-purge-ready-") + tag, preheat.scene());
        }
    }
    setLanguage(ENGLISH);
}
