#ifndef LOCALEENUMS_H
#define LOCALEENUMS_H

// The UI language; its settings name is stored under the key "language".
enum LanguageManager {
    ENGLISH = 0,
    SPANISH_NA,
    FRENCH_CANADIAN,
    GERMAN,
    SPANISH_EU,
    FRENCH_EU,
    ITALIAN,
    DANISH,
    NORWEGIAN,
    SWEDISH,
    FINNISH,
    DUTCH,
    CHINESE,
    HUNGARIAN,
    RUSSIAN,
    GREEK,
    POLISH,
    PORTUGUESE,
    TURKISH,
    LANGUAGE_END
};

// The country chosen at first start; its settings name is stored under "country".
enum CountryManager {
    UNITED_STATES = 0,
    CANADA,
    MEXICO,
    GERMANY,
    AUSTRIA,
    SWITZERLAND,
    FRANCE,
    SPAIN,
    ITALY,
    BELGIUM,
    NETHERLANDS,
    LUXEMBURG,
    DENMARK,
    SWEDEN,
    NORWAY,
    FINLAND,
    UK,
    AUSTRALIA,
    NEW_ZEALAND,
    CHINA,
    HUNGARY,
    RUSSIA,
    POLAND,
    PORTUGAL,
    TURKEY,
    GREECE,
    COUNTRY_END
};

// The cloud region, stored under "region" as its decimal value.
enum RegionManager {
    REGION_UNSET = 0,
    WESTUS = 1,
    WESTEU = 2,
    LAST_REGION = 3
};

#endif
