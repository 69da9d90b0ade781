// Languages, countries and regions: the stored names, their conversions, and
// the region and cloud switches that program start derives from the country.
#include "DeviceRootFixture.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/Cloud.h"
#include "main/ProgramStart.h"

#include <QSettings>
#include <QtTest>

namespace {
// Marks a row whose key is left out of the settings file, as distinct from a key stored with an
// empty value.
const QString kMissing = QStringLiteral("<missing>");
}

// Every test that reads or writes settings makes its own DeviceRootFixture first and its
// PickSettingsConf after it, so that no row sees what another stored. The conversions are checked
// first by table and then in both directions, and the start-up rules are checked through the file
// they leave behind.
class TestLocale : public QObject
{
    Q_OBJECT
private slots:
    void readLanguage_data();
    void readLanguage();
    void readCountry_data();
    void readCountry();
    void namesRoundTrip();
    void listPositions();
    void changeWritesSettingsName_data();
    void changeWritesSettingsName();
    void startUpCountryRules_data();
    void startUpCountryRules();
};

// Two readings of one stored text are compared. languageFirmware() gives a usable language
// whatever is stored, with English as the fallback; firstStartLanguageFirmware() gives the text as
// stored, or an empty one when it is missing, empty, "null" or "noThatValue". So "KLINGON" reads
// as English in the first and as "KLINGON" in the second.
void TestLocale::readLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("firstStart");
    QTest::newRow("missing") << kMissing << int(ENGLISH) << "";
    QTest::newRow("empty") << "" << int(ENGLISH) << "";
    QTest::newRow("null") << "null" << int(ENGLISH) << "";
    QTest::newRow("noThatValue") << "noThatValue" << int(ENGLISH) << "";
    QTest::newRow("german") << "GERMAN" << int(GERMAN) << "GERMAN";
    QTest::newRow("german in lower case") << "german" << int(GERMAN) << "german";
    QTest::newRow("mixed case with dash") << "Spanish-Eu" << int(SPANISH_EU) << "Spanish-Eu";
    QTest::newRow("last") << "TURKISH" << int(TURKISH) << "TURKISH";
    QTest::newRow("country name") << "GERMANY" << int(ENGLISH) << "GERMANY";
    QTest::newRow("unknown") << "KLINGON" << int(ENGLISH) << "KLINGON";
    // The settings names use a dash where the enumerators use an underscore, so the enumerator's
    // spelling is not recognised.
    QTest::newRow("underscore spelling") << "SPANISH_NA" << int(ENGLISH) << "SPANISH_NA";
}

void TestLocale::readLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, language);
    QFETCH(QString, firstStart);
    QMap<QString, QString> seed{{"firstStart", "0"}};
    if (stored != kMissing)
        seed.insert("language", stored);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());
    PickSettingsConf settings;
    QCOMPARE(int(settings.languageFirmware()), language);
    QCOMPARE(settings.firstStartLanguageFirmware(), firstStart);
}

// Countries are stricter than languages. A missing, empty or "null" value means the United States,
// but any other text that is not an exact settings name gives COUNTRY_END, which stands for no
// country. Case matters here: "germany" is unknown, while "german" is accepted as a language.
void TestLocale::readCountry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("firstStart");
    QTest::newRow("missing") << kMissing << int(UNITED_STATES) << "";
    QTest::newRow("empty") << "" << int(UNITED_STATES) << "";
    QTest::newRow("null") << "null" << int(UNITED_STATES) << "";
    QTest::newRow("united kingdom") << "UNITED KINGDOM" << int(UK) << "UNITED KINGDOM";
    QTest::newRow("greece") << "GREECE" << int(GREECE) << "GREECE";
    // The settings name is "UNITED KINGDOM"; the short form exists only as an enumerator.
    QTest::newRow("enumerator spelling UK") << "UK" << int(COUNTRY_END) << "UK";
    QTest::newRow("mixed case Canada") << "Canada" << int(COUNTRY_END) << "Canada";
    QTest::newRow("lower case") << "germany" << int(COUNTRY_END) << "germany";
    QTest::newRow("language name") << "GERMAN" << int(COUNTRY_END) << "GERMAN";
}

void TestLocale::readCountry()
{
    QFETCH(QString, stored);
    QFETCH(int, country);
    QFETCH(QString, firstStart);
    QMap<QString, QString> seed{{"firstStart", "0"}};
    if (stored != kMissing)
        seed.insert("country", stored);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());
    PickSettingsConf settings;
    QCOMPARE(int(settings.countryFirmware()), country);
    QCOMPARE(settings.firstStartCountryFirmware(), firstStart);
}

// Every settings name converts to its enumerator and back, case-sensitively.
void TestLocale::namesRoundTrip()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    PickSettingsConf settings;
    // The order must be that of the enumerators, since the loops below use the index as the
    // enumerator's value. A new language or country needs its name at the same position here.
    const QStringList languages = {
        "ENGLISH", "SPANISH-NA", "FRENCH-CANADIAN", "GERMAN", "SPANISH-EU", "FRENCH-EU", "ITALIAN",
        "DANISH", "NORWEGIAN", "SWEDISH", "FINNISH", "DUTCH", "CHINESE", "HUNGARIAN", "RUSSIAN",
        "GREEK", "POLISH", "PORTUGUESE", "TURKISH"};
    const QStringList countries = {
        "UNITED STATES", "CANADA", "MEXICO", "GERMANY", "AUSTRIA", "SWITZERLAND", "FRANCE", "SPAIN",
        "ITALY", "BELGIUM", "NETHERLANDS", "LUXEMBURG", "DENMARK", "SWEDEN", "NORWAY", "FINLAND",
        "UNITED KINGDOM", "AUSTRALIA", "NEW ZEALAND", "CHINA", "HUNGARY", "RUSSIA", "POLAND",
        "PORTUGAL", "TURKEY", "GREECE"};
    // A failed QCOMPARE leaves the test, so the loops cannot run past the end of a list that is
    // too short.
    QCOMPARE(languages.size(), int(LANGUAGE_END));
    QCOMPARE(countries.size(), int(COUNTRY_END));
    for (int i = 0; i < LANGUAGE_END; ++i) {
        QCOMPARE(int(settings.languageQStringToKey(languages[i])), i);
        QCOMPARE(settings.pointToLanguageQString(i), languages[i]);
    }
    for (int i = 0; i < COUNTRY_END; ++i) {
        QCOMPARE(int(settings.countryQStringToKey(countries[i])), i);
        QCOMPARE(settings.pointToCountryQString(i), countries[i]);
    }
    // The bare conversion is case-sensitive, unlike languageFirmware(), which accepts "german"
    // from the file.
    QCOMPARE(settings.languageQStringToKey("german"), ENGLISH);
    QCOMPARE(settings.languageQStringToKey(""), ENGLISH);
    QCOMPARE(settings.languageQStringToKey("null"), ENGLISH);
    // An empty or "null" country is COUNTRY_END here; the United States default seen in
    // readCountry() is not part of the conversion.
    QCOMPARE(settings.countryQStringToKey("null"), COUNTRY_END);
    QCOMPARE(settings.countryQStringToKey(""), COUNTRY_END);
    // The trailing space shows that names are not trimmed before they are compared.
    QCOMPARE(settings.countryQStringToKey("UNITED STATES "), COUNTRY_END);
}

// Pins a few positions by number, which the round trip cannot do: it would still pass if a list
// and its enumeration were reordered together. Position 25 is the last of the 26 countries.
void TestLocale::listPositions()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    PickSettingsConf settings;
    QCOMPARE(settings.pointToLanguageQString(12), QStringLiteral("CHINESE"));
    QCOMPARE(settings.pointToCountryQString(16), QStringLiteral("UNITED KINGDOM"));
    QCOMPARE(settings.pointToKey(3), GERMAN);
    QCOMPARE(settings.countrypointToKey(25), GREECE);
}

// The rows are names whose stored form differs from the enumerator, by a space, a dash or a longer
// wording, so writing the enumerator's spelling would fail.
void TestLocale::changeWritesSettingsName_data()
{
    QTest::addColumn<bool>("isLanguage");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("UK") << false << int(UK) << "UNITED KINGDOM";
    QTest::newRow("NEW_ZEALAND") << false << int(NEW_ZEALAND) << "NEW ZEALAND";
    QTest::newRow("SPANISH_NA") << true << int(SPANISH_NA) << "SPANISH-NA";
    QTest::newRow("FRENCH_CANADIAN") << true << int(FRENCH_CANADIAN) << "FRENCH-CANADIAN";
}

void TestLocale::changeWritesSettingsName()
{
    QFETCH(bool, isLanguage);
    QFETCH(int, value);
    QFETCH(QString, stored);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    {
        // The writing object ends with this block, so the file is then read by objects that share
        // none of its state.
        PickSettingsConf settings;
        if (isLanguage)
            settings.changeLanguage(LanguageManager(value));
        else
            settings.changeCountry(CountryManager(value));
    }
    // The file is read directly to check the text on disk; the second PickSettingsConf then checks
    // that the program reads it back as the same value.
    QSettings file(fx.host("/opt/var/settings.conf"), QSettings::IniFormat);
    QCOMPARE(file.value(isLanguage ? "language" : "country").toString(), stored);
    PickSettingsConf settings;
    if (isLanguage)
        QCOMPARE(int(settings.languageFirmware()), value);
    else
        QCOMPARE(int(settings.countryFirmware()), value);
}

// Builds a row for each known country from two sets, then adds the values that match none. Canada
// is in both sets and expects WESTUS with both switches on. China is only in `west`, and alone has
// the cloud hidden: WESTUS, "off", "off". Germany is in neither: WESTEU, "on", "off".
void TestLocale::startUpCountryRules_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("showCloud");
    QTest::addColumn<QString>("justUsePolar");

    const QSet<QString> polar = {"UNITED STATES", "CANADA", "MEXICO", "AUSTRALIA", "NEW ZEALAND"};
    const QSet<QString> west = {"UNITED STATES", "CANADA", "MEXICO", "CHINA"};
    PickSettingsConf names;
    for (int i = 0; i < COUNTRY_END; ++i) {
        const QString name = names.pointToCountryQString(i);
        QTest::newRow(qPrintable(name)) << name << name << int(west.contains(name) ? WESTUS : WESTEU)
                                        << (name == "CHINA" ? "off" : "on")
                                        << (polar.contains(name) ? "on" : "off");
    }
    // With no usable value the United States is written into the file, and its rules then apply.
    QTest::newRow("no country yet") << kMissing << "UNITED STATES" << int(WESTUS) << "on" << "on";
    QTest::newRow("null") << "null" << "UNITED STATES" << int(WESTUS) << "on" << "on";
    // An unknown name is left in the file and gets the western region, but not the Polar switch
    // that the United States has. That tells this case apart from the default above.
    QTest::newRow("unknown name stays") << "Atlantis" << "Atlantis" << int(WESTUS) << "on" << "off";
    QTest::newRow("lower case stays unknown") << "germany" << "germany" << int(WESTUS) << "on" << "off";
}

void TestLocale::startUpCountryRules()
{
    QFETCH(QString, stored);
    QFETCH(QString, storedAfter);
    QFETCH(int, region);
    QFETCH(QString, showCloud);
    QFETCH(QString, justUsePolar);
    // Both switches start as "x", a value the rules do not produce, so a switch that start-up
    // failed to write would show up.
    QMap<QString, QString> seed{{"firstStart", "0"}, {"showCloud", "x"}, {"justUsePolar", "x"}};
    if (stored != kMissing)
        seed.insert("country", stored);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());

    ProgramStart::applyCountrySettings();

    QSettings file(fx.host("/opt/var/settings.conf"), QSettings::IniFormat);
    QCOMPARE(file.value("country").toString(), storedAfter);
    // The file holds the region as the enumerator's number, not as a name.
    QCOMPARE(file.value("region").toString(), QString::number(region));
    QCOMPARE(file.value("showCloud").toString(), showCloud);
    QCOMPARE(file.value("justUsePolar").toString(), justUsePolar);
    // The region is also asked of Cloud, to show that the running program uses the value just
    // stored and has a domain for it.
    QCOMPARE(int(Cloud::region()), region);
    QVERIFY(!Cloud::getCloudDomain(false).isEmpty());
}

QTEST_GUILESS_MAIN(TestLocale)
#include "tst_locale.moc"
