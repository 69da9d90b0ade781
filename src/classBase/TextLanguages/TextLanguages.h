#ifndef TEXTLANGUAGES_H
#define TEXTLANGUAGES_H

#include "classBase/InitialClasses/LocaleEnums.h"

// Language loading for the text tables every page reads its captions from.
void g_languageInit();
void g_loadLanguage(LanguageManager language);

#endif
