// Captions in capitals by the rules of the language they are written in: the
// kit's one upper-casing, and a caption as a page really shows it.
#include "DeviceRootFixture.h"
#include "PageLanguage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/HomePage/HomePage.h"

#include <QtTest>

namespace {

// A Greek capital with an accent, precomposed or as a combining mark.
bool hasGreekAccent(const QString &text)
{
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.unicode() == 0x0301 || c.unicode() == 0x0300 || c.unicode() == 0x0342)
            return true;
    return false;
}

}  // namespace

class TestCapitals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void byLanguage_data();
    void byLanguage();
    void followsLoadedLanguage();
    void greekHomeCaptions();
};

void TestCapitals::initTestCase()
{
    g_languageInit();
}

void TestCapitals::cleanup()
{
    g_loadLanguage(ENGLISH);
}

void TestCapitals::byLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("capitals");
    // Greek drops its accents, keeps a dialytika and adds one where the
    // accent kept two vowels apart.
    QTest::newRow("el build") << int(GREEK) << "εκτύπωση" << "ΕΚΤΥΠΩΣΗ";
    QTest::newRow("el filament") << int(GREEK) << "νήμα" << "ΝΗΜΑ";
    QTest::newRow("el tools") << int(GREEK) << "εργαλεία" << "ΕΡΓΑΛΕΙΑ";
    QTest::newRow("el resume") << int(GREEK) << "συνέχιση" << "ΣΥΝΕΧΙΣΗ";
    QTest::newRow("el capital with tonos") << int(GREEK) << "ΈΡΓΑ" << "ΕΡΓΑ";
    QTest::newRow("el final sigma") << int(GREEK) << "ουρά εκτύπωσης" << "ΟΥΡΑ ΕΚΤΥΠΩΣΗΣ";
    QTest::newRow("el dialytika kept") << int(GREEK) << "παϊδάκια" << "ΠΑΪΔΑΚΙΑ";
    QTest::newRow("el dialytika with tonos") << int(GREEK) << "πρωτεΐνη" << "ΠΡΩΤΕΪΝΗ";
    QTest::newRow("el accent parts a pair") << int(GREEK) << "τσάι" << "ΤΣΑΪ";
    QTest::newRow("el accent parts a pair mid-word") << int(GREEK) << "Μάιος" << "ΜΑΪΟΣ";
    QTest::newRow("el accent parts alpha upsilon") << int(GREEK) << "άυλος" << "ΑΫΛΟΣ";
    QTest::newRow("el accent on the pair") << int(GREEK) << "είναι οποίοι" << "ΕΙΝΑΙ ΟΠΟΙΟΙ";
    QTest::newRow("el decomposed input") << int(GREEK) << QString::fromUtf8("ε\u0301ργα") << "ΕΡΓΑ";
    QTest::newRow("el disjunctive eta") << int(GREEK) << "στείλτε ή επισκεφθείτε" << "ΣΤΕΙΛΤΕ Ή ΕΠΙΣΚΕΦΘΕΙΤΕ";
    QTest::newRow("el eta in a word") << int(GREEK) << "ήταν" << "ΗΤΑΝ";
    QTest::newRow("el latin keeps its accents") << int(GREEK) << "Wi-Fi café" << "WI-FI CAFÉ";
    QTest::newRow("el polytonic") << int(GREEK) << "ᾠδή" << "ΩΙΔΗ";
    // Turkish has a dotted and a dotless i.
    QTest::newRow("tr dotted i") << int(TURKISH) << "izin bilgisi" << "İZİN BİLGİSİ";
    QTest::newRow("tr dotless i") << int(TURKISH) << "yazdır ısı" << "YAZDIR ISI";
    QTest::newRow("en i stays dotless") << int(ENGLISH) << "wifi mac:" << "WIFI MAC:";
    // German writes ß as SS in capitals.
    QTest::newRow("de sharp s") << int(GERMAN) << "Größe der Straße" << "GRÖSSE DER STRASSE";
    QTest::newRow("de umlauts") << int(GERMAN) << "düse wird erkannt…" << "DÜSE WIRD ERKANNT…";
    // The rest as their locale writes them: accents stay.
    QTest::newRow("ru") << int(RUSSIAN) << "ёмкость нити" << "ЁМКОСТЬ НИТИ";
    QTest::newRow("fr") << int(FRENCH_EU) << "préchauffage" << "PRÉCHAUFFAGE";
    QTest::newRow("hu") << int(HUNGARIAN) << "nyomtató ő" << "NYOMTATÓ Ő";
    QTest::newRow("pl") << int(POLISH) << "łączenie" << "ŁĄCZENIE";
    QTest::newRow("nl") << int(DUTCH) << "ijzer" << "IJZER";
    QTest::newRow("zh") << int(CHINESE) << "打印 usb" << "打印 USB";
}

void TestCapitals::byLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, capitals);
    QCOMPARE(Capitals::of(text, LanguageManager(language)), capitals);
}

void TestCapitals::followsLoadedLanguage()
{
    g_loadLanguage(TURKISH);
    QCOMPARE(Capitals::of("izin"), QString("İZİN"));
    g_loadLanguage(GREEK);
    QCOMPARE(Capitals::of("νήμα"), QString("ΝΗΜΑ"));
    g_loadLanguage(ENGLISH);
    QCOMPARE(Capitals::of("izin"), QString("IZIN"));
}

// The home page in Greek as the user reads it: the Build key's caption in
// capitals without an accent.
void TestCapitals::greekHomeCaptions()
{
    DeviceRootFixture fx({{"firstStart", "0"}}, "0.05");
    QVERIFY(fx.isValid());
    PageLanguage::set(GREEK);
    HomePage page;
    PageLanguage::setEnglish();
    QCOMPARE(page.bntBuild()->textTips().size(), 1);
    const QString build = page.bntBuild()->textTips().first().text.trimmed();
    QCOMPARE(build, QString("ΕΚΤΥΠΩΣΗ"));
    QVERIFY2(!hasGreekAccent(build), qPrintable(build));
}

QTEST_MAIN(TestCapitals)
#include "tst_capitals.moc"
