/*
 * Gives data-driven tests a row per language index below LANGUAGE_END and switches languages:
 * set() changes the setting and the loaded texts, setEnglish() only the texts.
 */
#include "PageLanguage.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"

#include <QtTest>

namespace PageLanguage {

void addRows()
{
    QTest::addColumn<int>("language");
    for (int l = 0; l < LANGUAGE_END; ++l)
        QTest::newRow(qPrintable(PickSettingsConf().pointToLanguageQString(l))) << l;
}

void set(int language)
{
    PickSettingsConf().changeLanguage(LanguageManager(language));
    g_loadLanguage(LanguageManager(language));
}

void setEnglish()
{
    g_loadLanguage(ENGLISH);
}

}  // namespace PageLanguage
