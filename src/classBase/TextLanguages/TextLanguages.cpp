/*
 * Fills the global page and tip text tables for a chosen language. The language file paths have to
 * be built by g_languageInit before g_loadLanguage, which loads the translator and then looks up
 * each listed id. For English the built-in texts are written over the looked-up ones. The source
 * lists give the lookup and English text for an id through an index built once.
 */
#include "classBase/TextLanguages/TextLanguages.h"

#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextLanguages/TextSources.h"

#include <QDebug>

#include <cstdio>

// Adding or removing an id stops the build here; swapping two ids does not.
static_assert(TEXT_END == 363, "page text ids");
static_assert(TIP_END == 67, "tip text ids");

// Constructed in this order by the module's static initialiser, destroyed in reverse.
QString g_TipTextManager[TIP_END];
QString g_TextManager[TEXT_END];
QString g_PathLanguageFile[LANGUAGE_END];
QTranslator ghost_translator;

namespace {

// Separate contexts let the same lookup text have one translation on a page and another in a tip.
const char *const kTextContext = "tolvan";
const char *const kTipContext = "tolvanTip";

// The table entries indexed by id (built on first use from the source lists).
struct SourceIndex {
    const TextSource *text[TEXT_END] = {};
    const TextSource *tip[TIP_END] = {};
    // Ids outside the table are skipped, ids without an entry stay null, and of two entries with
    // one id the later wins.
    SourceIndex()
    {
        for (int i = 0; i < g_textSourceCount; ++i)
            if (g_textSources[i].id >= 0 && g_textSources[i].id < TEXT_END)
                text[g_textSources[i].id] = &g_textSources[i];
        for (int i = 0; i < g_tipSourceCount; ++i)
            if (g_tipSources[i].id >= 0 && g_tipSources[i].id < TIP_END)
                tip[g_tipSources[i].id] = &g_tipSources[i];
    }
};

const SourceIndex &sources()
{
    static const SourceIndex index;
    return index;
}

const char *lookupOf(const TextSource *s)
{
    return s ? s->lookup : nullptr;
}

const char *englishOf(const TextSource *s)
{
    if (!s)
        return nullptr;
    // A missing English text means the lookup text is itself the English one.
    return s->english ? s->english : s->lookup;
}

}  // namespace

const char *g_textLookup(TextQStringManage id)
{
    return (id >= 0 && id < TEXT_END) ? lookupOf(sources().text[id]) : nullptr;
}

const char *g_textEnglish(TextQStringManage id)
{
    return (id >= 0 && id < TEXT_END) ? englishOf(sources().text[id]) : nullptr;
}

const char *g_tipLookup(TextQStringTipManage id)
{
    return (id >= 0 && id < TIP_END) ? lookupOf(sources().tip[id]) : nullptr;
}

const char *g_tipEnglish(TextQStringTipManage id)
{
    return (id >= 0 && id < TIP_END) ? englishOf(sources().tip[id]) : nullptr;
}

void g_languageInit()
{
    qDebug() << __FILE__ << __FUNCTION__ << "g_languageInit";
    g_pathLanguageFile();
}

void g_pathLanguageFile()
{
    // Indexed by LanguageManager, so the order must follow that enum; entry 3 gives
    // ":/translations/firmware_German.qm".
    static const char *const files[LANGUAGE_END] = {
        "en", "Spanish-NA", "French-Canadian", "German", "Spanish-EU", "French-EU", "Italian",
        "Danish", "Norwegian", "Swedish", "Finnish", "Dutch", "Chinese", "Hungarian", "Russian",
        "Greek", "Polish", "Portuguese", "Turkish",
    };
    for (int i = 0; i < LANGUAGE_END; ++i)
        g_PathLanguageFile[i] = QStringLiteral(":/translations/firmware_") + QLatin1String(files[i])
            + QStringLiteral(".qm");
}

void g_loadLanguage(LanguageManager language)
{
    const QString path = (language >= 0 && language < LANGUAGE_END) ? g_PathLanguageFile[language] : QString();
    qDebug() << __FILE__ << __FUNCTION__ << path;
    // The path is taken as it stands; a file that does not load leaves the
    // translator empty, and every translated entry then stays empty.
    ghost_translator.load(path, QString(), QString(), QString());
    // Set before the tables are filled, so captions capitalised from the new texts follow the new
    // language's rules.
    Capitals::setLanguage(language);
    g_tipTextManagerInit();
    g_textManagerInit();
    if (language == ENGLISH) {
        g_tipTextManagerInitDef();
        g_textManagerInitDef();
    }
    std::fputs("end language", stdout);
    // The message has no line end, so it could stay in a line-buffered stdout without the flush.
    std::fflush(stdout);
}

void g_tipTextManagerInit()
{
    for (int id = 0; id < TIP_END; ++id)
        if (const char *lookup = g_tipLookup(TextQStringTipManage(id)))
            g_TipTextManager[id] = ghost_translator.translate(kTipContext, lookup);
}

void g_textManagerInit()
{
    // An id with no lookup text is passed over and keeps whatever its table entry held.
    for (int id = 0; id < TEXT_END; ++id)
        if (const char *lookup = g_textLookup(TextQStringManage(id)))
            g_TextManager[id] = ghost_translator.translate(kTextContext, lookup);
}

void g_tipTextManagerInitDef()
{
    // Unlike the page texts below, a tip without any English text is cleared, because fromUtf8
    // turns a null pointer into a null string.
    for (int id = 0; id < TIP_END; ++id)
        g_TipTextManager[id] = QString::fromUtf8(g_tipEnglish(TextQStringTipManage(id)));
}

void g_textManagerInitDef()
{
    for (int id = 0; id < TEXT_END; ++id)
        if (const char *english = g_textEnglish(TextQStringManage(id)))
            g_TextManager[id] = QString::fromUtf8(english);
}
