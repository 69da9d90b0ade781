#ifndef TEXTSOURCES_H
#define TEXTSOURCES_H

#include "classBase/TextLanguages/TextLanguages.h"

// One entry of a text table: the text it is looked up under in the
// translation file, and its built-in English text where that differs
// (null: the English text is the lookup text). Both null: no text at all.
struct TextSource {
    int id;
    const char *lookup;
    const char *english;
};

extern const TextSource g_textSources[];
extern const int g_textSourceCount;
extern const TextSource g_tipSources[];
extern const int g_tipSourceCount;

#endif
