// The print workflow's own pages: the not-enough-filament page in English and
// in Dutch, the one language whose captions it sets smaller.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/BuildWorks/NotEnoughFilament.h"

#include <utility>

namespace {

}  // namespace

void shootPrintPages(Gallery &gallery)
{
    for (const auto &shot : shotLanguages(gallery, QList<std::pair<LanguageManager, QString>>{std::make_pair(ENGLISH, QStringLiteral("en")), std::make_pair(DUTCH, QStringLiteral("nl"))})) {
        setLanguage(shot.first);
        NotEnoughFilament page;
        const QString name = QStringLiteral("print-not-enough-filament-") + shot.second;
        gallery.shootScene(name, page.scene());
        // The middle key pressed: the third button's pressed look as well.
        ZButtonBase *adjust = page.dialog()->threeButton();
        gallery.shootScenePressed(name + QStringLiteral("-adjust-pressed"), page.scene(),
                                  adjust->mapToScene(adjust->boundingRect().center()));
    }
    setLanguage(ENGLISH);
}
