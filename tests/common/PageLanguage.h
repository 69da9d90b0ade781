#ifndef PAGELANGUAGE_H
#define PAGELANGUAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"

// A page reads its language once, when it is built: these give a data table
// one row for each of the nineteen languages (column "language", by name) and
// put a language into the settings and the text tables before a page is
// built. Call set() inside a device root; setEnglish() once the page stands.
namespace PageLanguage {

void addRows();
void set(int language);
void setEnglish();

}  // namespace PageLanguage

#endif
