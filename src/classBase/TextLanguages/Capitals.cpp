/*
 * Upper-cases text by language, with paths of its own for Greek and Turkish and a QLocale for the
 * rest. The one-argument form takes the language from an atomic that setLanguage fills, so the
 * language has to be set before captions are made; strings returned earlier do not change with it.
 * The Greek path splits the text into letters and marks, decides letter by letter which marks
 * survive, and joins the result again.
 */
#include "classBase/TextLanguages/Capitals.h"

#include <QLocale>

#include <atomic>

namespace {

// Written where the text tables are loaded; read wherever a caption is set.
std::atomic<int> s_language{ENGLISH};

// Greek marks a capital drops: tonos (oxia), varia, perispomeni, the
// breathings and koronis.
bool isGreekAccent(ushort mark)
{
    switch (mark) {
    case 0x0300: case 0x0301: case 0x0313: case 0x0314: case 0x0342: case 0x0343:
        return true;
    default:
        return false;
    }
}

constexpr ushort kDialytika = 0x0308;
constexpr ushort kDialytikaTonos = 0x0344;
constexpr ushort kYpogegrammeni = 0x0345;
constexpr ushort kTonos = 0x0301;
const QChar kCapitalIota(0x0399);
const QChar kCapitalUpsilon(0x03A5);
const QChar kCapitalEta(0x0397);

// The script test leaves Latin letters to the non-Greek run, which is how a Latin name keeps its
// accents.
bool isGreekLetter(QChar c)
{
    return c.script() == QChar::Script_Greek && c.isLetter();
}

bool isGreekVowel(QChar capital)
{
    switch (capital.unicode()) {
    case 0x0391: case 0x0395: case 0x0397: case 0x0399: case 0x039F: case 0x03A5: case 0x03A9:
        return true;
    default:
        return false;
    }
}

bool isMark(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

// Works on the decomposed text: each letter followed by its marks.
QString greekCapitals(const QString &text)
{
    // After decomposition ή is η followed by U+0301, so one test per mark covers every precomposed
    // accented letter.
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    QString other;                      // a run of non-Greek text, upper-cased whole
    bool afterAccentedVowel = false;    // the letter before was a vowel with an accent
    bool afterLetter = false;
    const auto flush = [&] {
        // Has to run before a Greek letter is written and once after the loop, or the waiting run
        // would land out of order or be lost.
        out += other.toUpper();
        other.clear();
    };
    for (int i = 0; i < d.size();) {
        const QChar base = d.at(i);
        int end = i + 1;
        while (end < d.size() && isMark(d.at(end)))
            ++end;
        if (!isGreekLetter(base)) {
            other += d.mid(i, end - i);
            // A mark can be a base only at the very start of the text, as later ones are gathered
            // with the character before them; it leaves both flags alone.
            if (!isMark(base)) {
                afterAccentedVowel = false;
                afterLetter = base.isLetter() || (base.isHighSurrogate() && end > i + 1);
            }
            i = end;
            continue;
        }
        flush();
        bool accent = false, dialytika = false, ypogegrammeni = false;
        QString kept;
        for (int m = i + 1; m < end; ++m) {
            const ushort mark = d.at(m).unicode();
            if (isGreekAccent(mark))
                accent = true;
            else if (mark == kDialytika)
                dialytika = true;
            else if (mark == kDialytikaTonos)
                accent = dialytika = true;
            else if (mark == kYpogegrammeni)
                ypogegrammeni = true;
            else
                kept += d.at(m);
        }
        const QString upper = QString(base).toUpper();
        // An upper case of more than one character gives a null capital, which matches none of the
        // vowel tests below.
        const QChar capital = upper.size() == 1 ? upper.at(0) : QChar();
        const bool vowel = isGreekVowel(capital);
        // In ρολόι the accented ό sets afterAccentedVowel, so the bare ι after it gets a dialytika
        // and the word becomes ΡΟΛΟΪ.
        if ((capital == kCapitalIota || capital == kCapitalUpsilon) && afterAccentedVowel && !accent)
            dialytika = true;
        const bool nextIsLetter = end < d.size() && d.at(end).isLetter();
        // Only an accented eta with no letter on either side qualifies: ή between spaces gives Ή,
        // while the ή in μή follows a letter and gives Η.
        const bool disjunctiveEta = capital == kCapitalEta && accent && !ypogegrammeni && !afterLetter && !nextIsLetter;
        out += upper;
        // The dialytika goes straight behind its letter, since another mark above the letter in
        // between would stop the final composition from joining the two.
        if (dialytika)
            out += QChar(kDialytika);
        if (disjunctiveEta)
            out += QChar(kTonos);
        out += kept;
        // The iota subscript becomes a full capital after the vowel and its marks: ᾳ gives ΑΙ.
        if (ypogegrammeni)
            out += kCapitalIota;
        // A vowel that carries its own dialytika, such as ΐ, does not pass one on, and a consonant
        // clears the flag.
        afterAccentedVowel = vowel && accent && !dialytika;
        afterLetter = true;
        i = end;
    }
    flush();
    return out.normalized(QString::NormalizationForm_C);
}

QString turkishCapitals(QString text)
{
    // Both replacements come before toUpper, which leaves the finished capitals as they are:
    // "yazıcı dil" becomes "YAZICI DİL".
    text.replace(QChar(0x0069), QChar(0x0130));   // i: İ
    text.replace(QChar(0x0131), QChar(0x0049));   // ı: I
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(text);
}

QLocale localeOf(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA: return QLocale(QLocale::Spanish, QLocale::Mexico);
    case FRENCH_CANADIAN: return QLocale(QLocale::French, QLocale::Canada);
    case GERMAN: return QLocale(QLocale::German, QLocale::Germany);
    case SPANISH_EU: return QLocale(QLocale::Spanish, QLocale::Spain);
    case FRENCH_EU: return QLocale(QLocale::French, QLocale::France);
    case ITALIAN: return QLocale(QLocale::Italian, QLocale::Italy);
    case DANISH: return QLocale(QLocale::Danish, QLocale::Denmark);
    case NORWEGIAN: return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    case SWEDISH: return QLocale(QLocale::Swedish, QLocale::Sweden);
    case FINNISH: return QLocale(QLocale::Finnish, QLocale::Finland);
    case DUTCH: return QLocale(QLocale::Dutch, QLocale::Netherlands);
    case CHINESE: return QLocale(QLocale::Chinese, QLocale::China);
    case HUNGARIAN: return QLocale(QLocale::Hungarian, QLocale::Hungary);
    case RUSSIAN: return QLocale(QLocale::Russian, QLocale::Russia);
    case GREEK: return QLocale(QLocale::Greek, QLocale::Greece);
    case POLISH: return QLocale(QLocale::Polish, QLocale::Poland);
    case PORTUGUESE: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case TURKISH: return QLocale(QLocale::Turkish, QLocale::Turkey);
    case ENGLISH:
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

}  // namespace

namespace Capitals {

QString of(const QString &text)
{
    return of(text, language());
}

void setLanguage(LanguageManager language)
{
    // An out-of-range value is stored as English, so the cast in language() always yields a listed
    // language.
    s_language = (language >= 0 && language < LANGUAGE_END) ? language : ENGLISH;
}

LanguageManager language()
{
    return LanguageManager(s_language.load());
}

QString of(const QString &text, LanguageManager language)
{
    // Greek and Turkish are done here, whether or not this Qt was built
    // with ICU: without it QLocale upper-cases as English does.
    switch (language) {
    case GREEK:
        return greekCapitals(text);
    case TURKISH:
        return turkishCapitals(text);
    default:
        return localeOf(language).toUpper(text);
    }
}

}  // namespace Capitals
