#include "classBase/TextLanguages/TextLanguages.h"

#include <QDebug>

// Thin for now: the text tables and their translations come with the core services.
void g_languageInit()
{
    qDebug() << __FILE__ << __FUNCTION__ << "g_languageInit";
}

void g_loadLanguage(LanguageManager language)
{
    qDebug() << __FILE__ << __FUNCTION__ << int(language);
}
