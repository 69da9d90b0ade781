// The pages after a filament change: the type-read page naming "ECO-ABS"
// (switched on, and greyed while the head still moves), the type-choice page
// (on, greyed, and with its CUSTOM confirmation), and the print values page
// loaded, with restore offered after a step, with its range warning and
// with the warning box as built ("value cannot be null"); in
// English, in the language whose home-screen captions run widest and in
// German, Hungarian and Greek.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"

#include <QFontMetricsF>
#include <QGraphicsScene>

namespace {

void shootOneLanguage(Gallery &gallery, const QString &suffix)
{
    {
        ShowChangeFilamentOverTipHaveRfid read;
        read.setFilamentType(QStringLiteral("eco-abs"));
        read.isEnableButton(true);
        gallery.shootScene(QStringLiteral("filament-type-read") + suffix, read.scene());
        read.isEnableButton(false);
        gallery.shootScene(QStringLiteral("filament-type-read-greyed") + suffix, read.scene());
    }
    {
        ShowChangeFilamentOverTipHaveNotRfid choice;
        choice.isEnableButton(true);
        gallery.shootScene(QStringLiteral("filament-type-choice") + suffix, choice.scene());
        choice.isEnableButton(false);
        gallery.shootScene(QStringLiteral("filament-type-choice-greyed") + suffix, choice.scene());
        choice.isEnableButton(true);
        choice.slot_clickCustom();
        gallery.shootScene(QStringLiteral("filament-type-custom-confirmation") + suffix, choice.scene());
    }
    {
        PickSettingsConf().setAdjFunction(QStringLiteral("off"));
        SetAndViewRFID values;
        values.setRangeForTemperature(240, 200, 70, 0);
        values.setPrintValue(230, 60, 100, 100, QStringLiteral("PLA"));
        gallery.shootScene(QStringLiteral("print-values") + suffix, values.scene());
        values.slot_clickNozzleIncrease();
        values.slot_clickPrintSpeedDecrease();
        gallery.shootScene(QStringLiteral("print-values-restore-offered") + suffix, values.scene());
        for (int i = 0; i < 3; ++i)
            values.slot_clickNozzleIncrease();
        for (int i = 0; i < 3; ++i)
            values.slot_clickPlateIncrease();
        values.slot_clickSave();
        if (values.rangeWarning().isEmpty())
            gallery.fail(QStringLiteral("print values page: no range warning for 245/75"));
        gallery.shootScene(QStringLiteral("print-values-range-warning") + suffix, values.scene());
    }
    {
        // The warning box as the page builds it, before a refused save gives
        // it the range: in the scene as a refused save puts it there.
        SetAndViewRFID values;
        values.setRangeForTemperature(240, 200, 70, 0);
        values.setPrintValue(230, 60, 100, 100, QStringLiteral("PLA"));
        values.scene()->addItem(values.rangeWarningBox()->tipHost());
        gallery.shootScene(QStringLiteral("print-values-warning-as-built") + suffix, values.scene());
    }
}

}  // namespace

void shootFilamentTypePages(Gallery &gallery)
{
    setLanguage(ENGLISH);
    shootOneLanguage(gallery, QString());
    QList<LanguageManager> wide{widestHomeLanguage(), GERMAN, HUNGARIAN, GREEK};
    for (int i = wide.size() - 1; i >= 0; --i)
        if (wide.at(i) == ENGLISH || wide.indexOf(wide.at(i)) != i)
            wide.removeAt(i);
    for (LanguageManager l : gallery.isVisiting() ? QList<LanguageManager>() : wide) {
        setLanguage(l);
        shootOneLanguage(gallery, QLatin1Char('-') + PickSettingsConf().pointToLanguageQString(l).toLower());
    }
    setLanguage(ENGLISH);
}
