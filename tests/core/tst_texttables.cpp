// The two text tables: built-in English, translations loaded from the
// embedded files, and every language file covering every lookup text.
#include "DeviceRootFixture.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextLanguages/TextSources.h"

#include <QFile>
#include <QtTest>

namespace {

// Marks the row in which the settings have no "language" entry at all, as opposed to the row that
// stores an empty one.
const QString kMissing = QStringLiteral("<missing>");

// Entries the same in every language: addresses, numbers, web addresses,
// the product name and a few technical words.
const QSet<int> kKeptAsIs = {
    SERVICE_LINE2, SERVICE_LINE3, SERVICE_LINE2_CANADA, SERVICE_LINE3_CANADA,
    SERVICE_LINEFIRST_ITALY, SERVICE_LINEF1_ITALY, SERVICE_LINE2_ITALY, SERVICE_LINE3_ITALY,
    SERVICE_LINE4_ITALY, T_SERVICELINE3, T_SERVICELINE4, T_SERVICELINE5, ABOUT_LINE0, ABOUT_LINE4,
    ABOUT_LINE5, PROXY_SERVER, PROXY_PORT, PROXY_URL, T_GATEWAY, T_SERVER, T_PROT, T_URL, T_PIN,
    T_PINONLY,
};

// The one-sentence service lines already written in their country's language.
const QSet<int> kNativeServiceLines = {
    SERVICE_LINEFIRST_FRANCE, SERVICE_LINEFIRST_GERMANY, SERVICE_LINEFIRST_NETHERLANDS,
    SERVICE_LINEFIRST_NORWAY, SERVICE_LINEFIRST_SPAIN, SERVICE_LINEFIRST_SWEDEN,
};

// Each of these countries owns four consecutive ids starting at its FIRST value, so 8 countries
// give 32 ids. The addition holds only while the enum keeps each group of four together.
const QList<int> kNoServiceLines = [] {
    QList<int> ids;
    for (int first : {SERVICE_LINEFIRST_DENMARK, SERVICE_LINEFIRST_FINLAND, SERVICE_LINEFIRST_LUXEMBURG,
                      SERVICE_LINEFIRST_MALAYSIA, SERVICE_LINEFIRST_MEXICO, SERVICE_LINEFIRST_NEWZEALAND,
                      SERVICE_LINEFIRST_SINGAPORE, SERVICE_LINEFIRST_SWITZERLAND})
        for (int i = 0; i < 4; ++i)
            ids << first + i;
    return ids;
}();

const char *const kFileNames[LANGUAGE_END] = {
    "en", "Spanish-NA", "French-Canadian", "German", "Spanish-EU", "French-EU", "Italian",
    "Danish", "Norwegian", "Swedish", "Finnish", "Dutch", "Chinese", "Hungarian", "Russian",
    "Greek", "Polish", "Portuguese", "Turkish",
};

// Follows the stored setting: file paths first, then the language from the settings, then the
// tables. A DeviceRootFixture must already exist, because the settings are read from its root.
void loadStoredLanguage()
{
    g_languageInit();
    PickSettingsConf settings;
    g_loadLanguage(settings.languageFirmware());
}

// Empty parts are dropped, so a leading blank does not count: " The print queue is empty." gives
// 5. A line break standing between blanks does count as a word.
int wordCount(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

}  // namespace

// The tables, the path list and the translator are globals that outlive each test, so every test
// that reads table entries loads its language first and does not rely on what ran before. Expected
// values come from g_textEnglish() and g_tipEnglish() for the built-in texts, and from
// g_textLookup() and g_tipLookup() for the keys used to find translations.
class TestTextTables : public QObject
{
    Q_OBJECT
private slots:
    void everyIdHasOneEntry();
    void englishOrNoLanguageGivesBuiltInTexts_data();
    void englishOrNoLanguageGivesBuiltInTexts();
    void languageFilePaths();
    void germanTranslatesEveryLookupText();
    void aboutIsLookedUpWithLeadingBlank();
    void unloadableFileLeavesTranslatedEntriesEmpty();
    void everyLanguageFileTranslatesEveryLookupText_data();
    void everyLanguageFileTranslatesEveryLookupText();
};

void TestTextTables::everyIdHasOneEntry()
{
    QVector<int> texts(TEXT_END), tips(TIP_END);
    for (int i = 0; i < g_textSourceCount; ++i) {
        // The range check must come before the increment, since a bad id would index outside the
        // vector.
        QVERIFY(g_textSources[i].id >= 0 && g_textSources[i].id < TEXT_END);
        ++texts[g_textSources[i].id];
    }
    for (int i = 0; i < g_tipSourceCount; ++i) {
        QVERIFY(g_tipSources[i].id >= 0 && g_tipSources[i].id < TIP_END);
        ++tips[g_tipSources[i].id];
    }
    // Demanding exactly 1 catches both an id without an entry (0) and one listed twice (2).
    for (int id = 0; id < TEXT_END; ++id)
        QVERIFY2(texts[id] == 1, qPrintable(QString::number(id)));
    for (int id = 0; id < TIP_END; ++id) {
        QVERIFY2(tips[id] == 1, qPrintable(QString::number(id)));
        QVERIFY(g_tipLookup(TextQStringTipManage(id)));
    }
    for (int id : kNoServiceLines) {
        // These ids have an entry in the source list but null texts. The tests below therefore
        // check a text lookup for null before using it, while tips always have one.
        QVERIFY(!g_textLookup(TextQStringManage(id)));
        QVERIFY(!g_textEnglish(TextQStringManage(id)));
    }
    QVERIFY(!g_textLookup(SERVICE_SPACES));
}

void TestTextTables::englishOrNoLanguageGivesBuiltInTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ENGLISH") << "ENGLISH";
    QTest::newRow("empty") << "";
    QTest::newRow("missing") << kMissing;
    // This is the four-letter word "null" stored as a setting, not an absent value; like an
    // unknown name it must lead to English.
    QTest::newRow("null") << "null";
    QTest::newRow("not a language") << "KLINGON";
}

void TestTextTables::englishOrNoLanguageGivesBuiltInTexts()
{
    QFETCH(QString, language);
    QMap<QString, QString> seed{{"firstStart", "0"}};
    if (language != kMissing)
        seed.insert("language", language);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());
    loadStoredLanguage();

    QCOMPARE(g_TextManager[BNT_HOME], QStringLiteral("home"));
    QCOMPARE(g_TextManager[T_ABOUT], QStringLiteral("about"));
    QCOMPARE(g_TextManager[H_BUILD], QStringLiteral(" build"));
    QCOMPARE(g_TextManager[T_BUILDISPAUSEDFROMTEMP1], QStringLiteral("Paused.  Reheating."));
    QCOMPARE(g_TextManager[T_DETECTED], QStringLiteral("filament type not detected. \n please select."));
    QCOMPARE(g_TextManager[T_QUEUEEMPTY], QStringLiteral(" The print queue is empty."));
    // The literal is split after \xbc because a hex escape takes in every hex digit that follows:
    // the "be" of "ber" would otherwise become part of it. The compiler joins the two pieces
    // again.
    QCOMPARE(g_TextManager[SERVICE_LINEFIRST_GERMANY],
             QString::fromUtf8("Bitte kontaktieren Sie den Kundenservice \xc3\xbc" "ber www.example.com"));
    QCOMPARE(g_TipTextManager[TIP_WAIT_LABEL], QStringLiteral("please wait"));
    QCOMPARE(g_TipTextManager[TIP_FIRSTSTART], QStringLiteral("please select country and language"));
    QVERIFY(g_TipTextManager[TIP_DOOROPEN_BACKG].startsWith(QLatin1Char(';')));
    for (int id : kNoServiceLines)
        QVERIFY2(g_TextManager[id].isEmpty(), qPrintable(QString::number(id)));
    QVERIFY(g_TextManager[SERVICE_SPACES].isEmpty());
    // Covers ids without a text as well: fromUtf8() turns a null pointer into a null QString,
    // which compares equal to the empty table entry.
    for (int id = 0; id < TEXT_END; ++id)
        QCOMPARE(g_TextManager[id], QString::fromUtf8(g_textEnglish(TextQStringManage(id))));
    for (int id = 0; id < TIP_END; ++id)
        QCOMPARE(g_TipTextManager[id], QString::fromUtf8(g_tipEnglish(TextQStringTipManage(id))));
}

void TestTextTables::languageFilePaths()
{
    g_languageInit();
    QCOMPARE(g_PathLanguageFile[ENGLISH], QStringLiteral(":/translations/firmware_en.qm"));
    // English gets a path like the others, but no file exists there, since its texts are built in.
    // The loop below therefore starts at SPANISH_NA.
    QVERIFY(!QFile::exists(g_PathLanguageFile[ENGLISH]));
    QCOMPARE(g_PathLanguageFile[GERMAN], QStringLiteral(":/translations/firmware_German.qm"));
    QCOMPARE(g_PathLanguageFile[SPANISH_NA], QStringLiteral(":/translations/firmware_Spanish-NA.qm"));
    QCOMPARE(g_PathLanguageFile[TURKISH], QStringLiteral(":/translations/firmware_Turkish.qm"));
    for (int l = SPANISH_NA; l < LANGUAGE_END; ++l) {
        QCOMPARE(g_PathLanguageFile[l], QStringLiteral(":/translations/firmware_%1.qm").arg(kFileNames[l]));
        QVERIFY2(QFile::exists(g_PathLanguageFile[l]), qPrintable(g_PathLanguageFile[l]));
    }
}

void TestTextTables::germanTranslatesEveryLookupText()
{
    DeviceRootFixture fx({{"language", "GERMAN"}});
    QVERIFY(fx.isValid());
    loadStoredLanguage();
    for (int id = 0; id < TEXT_END; ++id) {
        const char *lookup = g_textLookup(TextQStringManage(id));
        // An id without a lookup text must stay empty, and the loop moves on here because the
        // checks below would use the null pointer.
        if (!lookup) {
            QVERIFY(g_TextManager[id].isEmpty());
            continue;
        }
        QVERIFY2(!g_TextManager[id].isEmpty(), lookup);
        // Entries kept the same in every language only need to be non-empty; all others must
        // differ from the English lookup text.
        if (!kKeptAsIs.contains(id))
            QVERIFY2(g_TextManager[id] != QString::fromUtf8(lookup), lookup);
    }
    for (int id = 0; id < TIP_END; ++id) {
        const char *lookup = g_tipLookup(TextQStringTipManage(id));
        QVERIFY2(!g_TipTextManager[id].isEmpty(), lookup);
        QVERIFY2(g_TipTextManager[id] != QString::fromUtf8(lookup), lookup);
    }
    QCOMPARE(g_TextManager[BNT_HOME], QStringLiteral("Start"));
    QCOMPARE(g_TipTextManager[TIP_WAIT_LABEL], QStringLiteral("bitte warten"));
    // The leading semicolon here and the leading blank in H_BUILD are part of the texts, and a
    // translation must keep them.
    QVERIFY(g_TipTextManager[TIP_DOOROPEN_BACKG].startsWith(QLatin1Char(';')));
    QVERIFY(g_TextManager[H_BUILD].startsWith(QLatin1Char(' ')));
}

// English shows "about", but the translation key is " about" with a blank. translate() returns an
// empty string for a key it does not know, so the last check proves that dropping the blank would
// lose the translation.
void TestTextTables::aboutIsLookedUpWithLeadingBlank()
{
    DeviceRootFixture fx({{"language", "GERMAN"}});
    QVERIFY(fx.isValid());
    loadStoredLanguage();
    const QString withBlank = ghost_translator.translate("tolvan", " about");
    QVERIFY(!withBlank.isEmpty());
    QCOMPARE(g_TextManager[T_ABOUT], withBlank);
    QVERIFY(ghost_translator.translate("tolvan", "about").isEmpty());
}

// When the file cannot be loaded, the entries become empty: they neither fall back to English nor
// keep the texts of the language loaded before.
void TestTextTables::unloadableFileLeavesTranslatedEntriesEmpty()
{
    g_languageInit();
    g_PathLanguageFile[GERMAN] = QStringLiteral(":/translations/firmware_Klingon.qm");
    g_loadLanguage(GERMAN);
    // Restores the German path that was overwritten above. It comes before the checks because a
    // failing QVERIFY leaves the function at once, and later tests would then use the wrong path.
    g_languageInit();
    for (int id = 0; id < TEXT_END; ++id)
        QVERIFY2(g_TextManager[id].isEmpty(), qPrintable(QString::number(id)));
    for (int id = 0; id < TIP_END; ++id)
        QVERIFY(g_TipTextManager[id].isEmpty());
}

void TestTextTables::everyLanguageFileTranslatesEveryLookupText_data()
{
    QTest::addColumn<int>("language");
    for (int l = SPANISH_NA; l < LANGUAGE_END; ++l)
        QTest::newRow(kFileNames[l]) << l;
}

// Every lookup text of both contexts has a non-empty translation, and the
// sentences of three words or more read differently from the English.
void TestTextTables::everyLanguageFileTranslatesEveryLookupText()
{
    QFETCH(int, language);
    // Needs QV61_SOURCE_DIR in the environment. Without it the path begins at /src, the file does
    // not open and the failure message shows that path.
    const QString ts = qEnvironmentVariable("QV61_SOURCE_DIR")
        + QStringLiteral("/src/translations/firmware_%1.ts").arg(kFileNames[language]);
    QFile source(ts);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(ts));
    // The mark for unfinished entries is looked for in the .ts source, because the loaded tables
    // hold only the resulting texts.
    QVERIFY2(!source.readAll().contains("type=\"unfinished\""), "translation file has unfinished entries");

    g_languageInit();
    g_loadLanguage(LanguageManager(language));
    // Problems are collected and reported together, so one run lists every gap of a language and
    // not just the first.
    QStringList problems;
    for (int id = 0; id < TEXT_END; ++id) {
        const char *lookup = g_textLookup(TextQStringManage(id));
        if (!lookup)
            continue;
        if (g_TextManager[id].isEmpty())
            problems << QStringLiteral("empty: \"%1\"").arg(QString::fromUtf8(lookup));
        else if (g_TextManager[id] == QString::fromUtf8(lookup) && wordCount(lookup) >= 3
                 && !kKeptAsIs.contains(id) && !kNativeServiceLines.contains(id))
            problems << QStringLiteral("untranslated: \"%1\"").arg(QString::fromUtf8(lookup));
    }
    // Tips have no exemptions: any tip of three words or more that equals its lookup text is
    // reported.
    for (int id = 0; id < TIP_END; ++id) {
        const char *lookup = g_tipLookup(TextQStringTipManage(id));
        if (g_TipTextManager[id].isEmpty())
            problems << QStringLiteral("empty tip: \"%1\"").arg(QString::fromUtf8(lookup));
        else if (g_TipTextManager[id] == QString::fromUtf8(lookup) && wordCount(lookup) >= 3)
            problems << QStringLiteral("untranslated tip: \"%1\"").arg(QString::fromUtf8(lookup));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTextTables)
#include "tst_texttables.moc"
