/*
 * Reads and writes the machine's settings as text in one INI file and turns the stored text into
 * enums, numbers and switches. The named getters go through getValue(), which gives an empty
 * string for a missing key, and decide themselves what a missing value means. The setters end in
 * setValue(), which writes through to disk, reads the file back and records the outcome in
 * m_lastWriteOk. Language and country are stored by name, and tables filled in the constructor
 * translate between name, enum and list position. The getters for the exhaust fan and the volume
 * also store a starting value when they find none.
 */
#include "classBase/InitialClasses/PickSettingsConf.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order must follow LanguageManager, because the index is the enum value: SPANISH_NA is 1 and
// finds "SPANISH-NA". The settings file stores these strings, so after a change of spelling a file
// with the old one reads as an unknown name. One entry too few would still compile and leave a
// null pointer at the end.
const char *const kLanguageNames[LANGUAGE_END] = {
    "ENGLISH", "SPANISH-NA", "FRENCH-CANADIAN", "GERMAN", "SPANISH-EU", "FRENCH-EU", "ITALIAN",
    "DANISH", "NORWEGIAN", "SWEDISH", "FINNISH", "DUTCH", "CHINESE", "HUNGARIAN", "RUSSIAN",
    "GREEK", "POLISH", "PORTUGUESE", "TURKISH",
};

// Ordered as CountryManager. The text need not match the enum's name: UK is 16 and stands for
// "UNITED KINGDOM".
const char *const kCountryNames[COUNTRY_END] = {
    "UNITED STATES", "CANADA", "MEXICO", "GERMANY", "AUSTRIA", "SWITZERLAND", "FRANCE", "SPAIN",
    "ITALY", "BELGIUM", "NETHERLANDS", "LUXEMBURG", "DENMARK", "SWEDEN", "NORWAY", "FINLAND",
    "UNITED KINGDOM", "AUSTRALIA", "NEW ZEALAND", "CHINA", "HUNGARY", "RUSSIA", "POLAND",
    "PORTUGAL", "TURKEY", "GREECE",
};

// A stored whole number, or `factory` where the key is missing, empty or
// holds no number: a value the board is sent is never left out.
int numberOr(const QString &stored, int factory)
{
    // ok tells a stored 0 from a failed conversion, since toInt() returns 0 for both. " 7 " gives
    // 7, while "3.5", "12%" and an empty string give the factory value.
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    return ok ? value : factory;
}

// Keys whose values are secrets: their setter logs the key alone.
bool isSecretKey(const QString &key)
{
    // setValue() asks this before it logs, so a new key that holds a password or PIN has to be
    // added here, spelled exactly as its setter spells it.
    return key == QLatin1String("ssid_password") || key == QLatin1String("proxy_password")
        || key == QLatin1String("webPassword") || key == QLatin1String("polarPin");
}

// Reads the file as it is on disk: a second QSettings on the same name
// would answer from the process's shared cache, unsaved changes included.
bool fileHolds(const QString &file, const QString &key, const QString &value)
{
    // A file that cannot be opened counts as not holding the value, and so do the failures below;
    // setValue() then undoes its change.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The copy gets a path of its own, so QSettings has no cached data for it and must parse the
    // bytes. Directory and copy are removed when dir goes out of scope.
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString copy = dir.filePath(QStringLiteral("readback.conf"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0)
        return false;
    // Closing flushes the buffered bytes; without it QSettings could parse an incomplete copy.
    out.close();
    QSettings readBack(copy, QSettings::IniFormat);
    // contains() is needed too: a missing key reads as an empty string and would match an empty
    // value, such as the one resetLanguage() stores.
    return readBack.contains(key) && readBack.value(key).toString() == value;
}

// An empty value gives false, so the caller sets the default by the way it asks. isFirstUp() tests
// for '1' and is false when the key is missing; isDemoOn() negates a test for '0' and is true.
// Characters after the first are ignored.
bool firstCharIs(const QString &value, QChar c)
{
    return !value.isEmpty() && value.at(0) == c;
}

}  // namespace

QString PickSettingsConf::settingsDevicePath()
{
    return QStringLiteral("/opt/var/settings.conf");
}

// The constructor opens the settings under this path, and setValue() takes the name back from the
// open object, so the read-back looks at the same file.
QString PickSettingsConf::settingsFilePath()
{
    return DeviceRoot::path(settingsDevicePath());
}

QString PickSettingsConf::defaultWebPassword()
{
    return QStringLiteral(QV61_DEFAULT_WEB_PASSWORD);
}

// Objects of this class in one process see each other's changes at once, because QSettings shares
// its data between instances on the same file.
PickSettingsConf::PickSettingsConf()
    : m_settingsFile(settingsFilePath(), QSettings::IniFormat)
{
    languageQStringInit();
    countryQStringInit();
}

PickSettingsConf::~PickSettingsConf() = default;

// Names and keys are filled side by side, so position, name and enum value i belong together.
// pointToLanguageQString() relies on this when it indexes the names with an enum value.
void PickSettingsConf::languageQStringInit()
{
    for (int i = 0; i < LANGUAGE_END; ++i) {
        m_languageQString[i] = QString::fromLatin1(kLanguageNames[i]);
        m_languageKeys[i] = LanguageManager(i);
    }
}

void PickSettingsConf::countryQStringInit()
{
    for (int i = 0; i < COUNTRY_END; ++i) {
        m_countryQString[i] = QString::fromLatin1(kCountryNames[i]);
        m_countryKeys[i] = CountryManager(i);
    }
}

// A missing key, an empty value and the text "noThatValue" all come back as an empty string, so
// callers need one test only. The text "null" is passed through; the language and country readers
// deal with it themselves.
QString PickSettingsConf::getValue(const QString &key)
{
    if (!m_settingsFile.contains(key))
        return QString();
    const QString value = m_settingsFile.value(key).toString();
    if (value == QLatin1String("noThatValue"))
        return QString();
    return value;
}

// Creates the file if needed, changes the value in memory, syncs, compares with the disk and takes
// the change back if the comparison fails. The file mode is set again at the end, which also
// covers a file that already existed with wider rights. The last call asks the kernel to write out
// its buffers, so that the change does not wait in memory. All of this runs even when the value is
// unchanged, so avoid calling it in quick succession.
void PickSettingsConf::setValue(const QString &key, const QString &value)
{
    // The file holds passwords: create it readable by its owner only.
    const QString file = m_settingsFile.fileName();
    // Has to come before QSettings writes, or the new file would start with the rights the
    // process's umask allows. A failed open is passed over here, and the read-back below decides
    // whether the value was stored.
    if (!QFileInfo::exists(file)) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    // Both are taken before the change, for the roll-back. The flag is needed beside the old
    // value, because writing back an invalid QVariant would leave a key present that was absent
    // before.
    const bool had = m_settingsFile.contains(key);
    const QVariant before = m_settingsFile.value(key);
    m_settingsFile.setValue(key, value);
    if (isSecretKey(key))
        qWarning() << "setting set: " << key;
    else
        qWarning() << "setting set: " << key << " : " << m_settingsFile.value(key).toString();
    // Writes now; otherwise QSettings would write at a time of its own and the read-back would
    // find the old contents.
    m_settingsFile.sync();
    // Two tests: status() reports access and format errors, while fileHolds() confirms that the
    // key carries this value on disk.
    m_lastWriteOk = m_settingsFile.status() == QSettings::NoError && fileHolds(file, key, value);
    if (!m_lastWriteOk) {
        qWarning() << "setting not stored: " << key;
        // Without the roll-back getValue() would go on answering with a value the disk does not
        // hold. A key that was new is removed again, so it reads as missing.
        if (had)
            m_settingsFile.setValue(key, before);
        else
            m_settingsFile.remove(key);
    }
    ::chmod(QFile::encodeName(file).constData(), 0600);
    ::sync();
}

// An empty stored value counts as missing, so storing an empty string brings the fallback back.
// Any other text is returned unchecked.
QString PickSettingsConf::valueOr(const QString &key, const QString &fallback)
{
    const QString value = getValue(key);
    return value.isEmpty() ? fallback : value;
}

// ---- language and country

LanguageManager PickSettingsConf::languageFirmware()
{
    // The name is upper-cased before the lookup, so "german" finds GERMAN. A missing, empty,
    // "null" or unknown name ends as ENGLISH, and the result can index the language table.
    const QString value = getValue(QStringLiteral("language"));
    if (value.isEmpty() || value == QLatin1String("null"))
        return ENGLISH;
    return languageQStringToKey(value.toUpper());
}

// Keeps "not chosen yet" visible as an empty string, where languageFirmware() would answer
// ENGLISH. The name is not checked against the table.
QString PickSettingsConf::firstStartLanguageFirmware()
{
    const QString value = getValue(QStringLiteral("language"));
    return value == QLatin1String("null") ? QString() : value;
}

// No stored country gives UNITED_STATES, but a name outside the table gives COUNTRY_END, so check
// the result before using it as an index. The name is compared as stored, with no change of case.
CountryManager PickSettingsConf::countryFirmware()
{
    const QString value = getValue(QStringLiteral("country"));
    if (value.isEmpty() || value == QLatin1String("null"))
        return UNITED_STATES;
    return countryQStringToKey(value);
}

// The counterpart of firstStartLanguageFirmware(): empty means that no country was chosen, which
// countryFirmware() would hide behind UNITED_STATES.
QString PickSettingsConf::firstStartCountryFirmware()
{
    const QString value = getValue(QStringLiteral("country"));
    return value == QLatin1String("null") ? QString() : value;
}

LanguageManager PickSettingsConf::languageQStringToKey(const QString &name) const
{
    for (int i = 0; i < LANGUAGE_END; ++i)
        if (m_languageQString[i] == name)
            return m_languageKeys[i];
    return ENGLISH;
}

// COUNTRY_END stands for "no such country"; changeCountry() ignores it, so passing the result on
// stores nothing.
CountryManager PickSettingsConf::countryQStringToKey(const QString &name) const
{
    for (int i = 0; i < COUNTRY_END; ++i)
        if (m_countryQString[i] == name)
            return m_countryKeys[i];
    return COUNTRY_END;
}

// A position outside the list falls back to ENGLISH, whereas countrypointToKey() answers
// COUNTRY_END for it.
LanguageManager PickSettingsConf::pointToKey(int position) const
{
    return (position >= 0 && position < LANGUAGE_END) ? m_languageKeys[position] : ENGLISH;
}

CountryManager PickSettingsConf::countrypointToKey(int position) const
{
    return (position >= 0 && position < COUNTRY_END) ? m_countryKeys[position] : COUNTRY_END;
}

QString PickSettingsConf::pointToLanguageQString(int position) const
{
    const LanguageManager language = pointToKey(position);
    // The position is tested again because pointToKey() turns a bad one into ENGLISH: without the
    // test, -1 would show "ENGLISH" instead of an empty string.
    return (position >= 0 && position < LANGUAGE_END) ? m_languageQString[language] : QString();
}

QString PickSettingsConf::pointToCountryQString(int position) const
{
    const CountryManager country = countrypointToKey(position);
    // One test is enough here, since a bad position has already become COUNTRY_END, which is also
    // one past the last name.
    return country < COUNTRY_END ? m_countryQString[country] : QString();
}

// A value out of range is dropped without a write, and m_lastWriteOk then still tells of the write
// before it.
void PickSettingsConf::changeLanguage(LanguageManager language)
{
    if (language >= 0 && language < LANGUAGE_END)
        setValue(QStringLiteral("language"), m_languageQString[language]);
}

// Stores an empty value and keeps the key. languageFirmware() then answers ENGLISH and
// firstStartLanguageFirmware() an empty string.
void PickSettingsConf::resetLanguage() { setValue(QStringLiteral("language"), QString()); }

void PickSettingsConf::changeCountry(CountryManager country)
{
    if (country >= 0 && country < COUNTRY_END)
        setValue(QStringLiteral("country"), m_countryQString[country]);
}

void PickSettingsConf::resetCountry() { setValue(QStringLiteral("country"), QString()); }

// ---- cloud region and switches

int PickSettingsConf::getRegion() { return getValue(QStringLiteral("region")).toInt(nullptr, 10); }
// Written in decimal, as getRegion() parses it. A missing or unreadable value reads there as 0,
// which is REGION_UNSET.
void PickSettingsConf::setRegion(int region) { setValue(QStringLiteral("region"), QString::number(region, 10)); }
// Off until something is stored; the stored text itself is returned without a check for "on" or
// "off".
QString PickSettingsConf::getUseAllCloud() { return valueOr(QStringLiteral("showCloud"), QStringLiteral("off")); }
void PickSettingsConf::setUseAllCloud(const QString &value) { setValue(QStringLiteral("showCloud"), value); }
QString PickSettingsConf::getUsePolar() { return valueOr(QStringLiteral("justUsePolar"), QStringLiteral("off")); }
void PickSettingsConf::setUsePolar(const QString &value) { setValue(QStringLiteral("justUsePolar"), value); }

// ---- levelling arm, temperatures, machine

QString PickSettingsConf::steerUpNum() { return getValue(QStringLiteral("s_up")); }
void PickSettingsConf::setSteerUpNum(const QString &value) { setValue(QStringLiteral("s_up"), value); }
QString PickSettingsConf::steerDownNum() { return getValue(QStringLiteral("s_down")); }
// For callers that need a number in any case: steerUpNum() may be empty, this one never is. The
// text is parsed and printed again, so " 12 " comes back as "12".
QString PickSettingsConf::steerUpNumOrFactory() { return QString::number(numberOr(steerUpNum(), kFactorySteerUp)); }
QString PickSettingsConf::steerDownNumOrFactory()
{
    return QString::number(numberOr(steerDownNum(), kFactorySteerDown));
}
void PickSettingsConf::setSteerDownNum(const QString &value) { setValue(QStringLiteral("s_down"), value); }
QString PickSettingsConf::getTempOffset() { return getValue(QStringLiteral("temp_offset")); }
void PickSettingsConf::setTempOffset(const QString &value) { setValue(QStringLiteral("temp_offset"), value); }
void PickSettingsConf::setPrinterType(const QString &value) { setValue(QStringLiteral("printer_type"), value); }
QString PickSettingsConf::getHours() { return getValue(QStringLiteral("hours")); }
QString PickSettingsConf::brightnessLevel() { return getValue(QStringLiteral("brightness")); }
// A stored "0" is a number and stays 0; the factory brightness applies only where no whole number
// can be read. Both brightness settings share that factory value.
int PickSettingsConf::brightnessLevelOrFactory()
{
    return numberOr(brightnessLevel(), kFactoryBrightness);
}
void PickSettingsConf::setBrightnessLevel(const QString &value) { setValue(QStringLiteral("brightness"), value); }
QString PickSettingsConf::brightnessLevel_right() { return getValue(QStringLiteral("brightness_right")); }
int PickSettingsConf::brightnessLevel_rightOrFactory() { return numberOr(brightnessLevel_right(), kFactoryBrightness); }
void PickSettingsConf::setBrightnessLevel_right(const QString &value) { setValue(QStringLiteral("brightness_right"), value); }

// Reading can write: with nothing stored, "100" is saved, so later reads and other readers of the
// file find it. The caller gets "100" even if that write fails.
QString PickSettingsConf::exhaust_fan_level()
{
    QString value = getValue(QStringLiteral("exhaust_fan"));
    if (value.isEmpty()) {
        value = QStringLiteral("100");
        setExhaust_fan(value);
    }
    return value;
}

void PickSettingsConf::setExhaust_fan(const QString &value) { setValue(QStringLiteral("exhaust_fan"), value); }

// ---- proxy

bool PickSettingsConf::isProxyEnable() { return getValue(QStringLiteral("proxy_enabled")) == QLatin1String("1"); }
// isProxyEnable() compares with exactly "1", so the proxy is off when the key is missing or holds
// other text. The address and login stay stored when the proxy is switched off.
void PickSettingsConf::enableProxy() { setValue(QStringLiteral("proxy_enabled"), QStringLiteral("1")); }
void PickSettingsConf::disableProxy() { setValue(QStringLiteral("proxy_enabled"), QStringLiteral("0")); }
QString PickSettingsConf::readProxyUrl() { return getValue(QStringLiteral("proxy_url")); }
void PickSettingsConf::setProxyUrl(const QString &value) { setValue(QStringLiteral("proxy_url"), value); }
QString PickSettingsConf::readProxyServer() { return getValue(QStringLiteral("proxy_server")); }
void PickSettingsConf::setProxyServer(const QString &value) { setValue(QStringLiteral("proxy_server"), value); }
QString PickSettingsConf::readProxyPort() { return getValue(QStringLiteral("proxy_port")); }
void PickSettingsConf::setProxyPort(const QString &value) { setValue(QStringLiteral("proxy_port"), value); }
QString PickSettingsConf::readProxyUsername() { return getValue(QStringLiteral("proxy_username")); }
void PickSettingsConf::setProxyUsername(const QString &value) { setValue(QStringLiteral("proxy_username"), value); }
QString PickSettingsConf::readProxyPassword() { return getValue(QStringLiteral("proxy_password")); }
void PickSettingsConf::setProxyPassword(const QString &value) { setValue(QStringLiteral("proxy_password"), value); }

// ---- first start, z offset, demo, home keys, sound

bool PickSettingsConf::isFirstUp() { return firstCharIs(getValue(QStringLiteral("firstStart")), QLatin1Char('1')); }
QString PickSettingsConf::getFirstStart() { return getValue(QStringLiteral("firstStart")); }
void PickSettingsConf::setFirstUp() { setValue(QStringLiteral("firstStart"), QStringLiteral("1")); }
// Writes "0" and keeps the key, so getFirstStart() can tell "switched off" from "never set", while
// isFirstUp() is false for both.
void PickSettingsConf::setNoFirstUp() { setValue(QStringLiteral("firstStart"), QStringLiteral("0")); }
QString PickSettingsConf::zOffset() { return getValue(QStringLiteral("zoffset")); }
// Six significant digits are kept: 0.1234567 is stored as "0.123457", and 1.25 as "1.25".
void PickSettingsConf::setZOffset(double value) { setValue(QStringLiteral("zoffset"), QString::number(value, 'g', 6)); }
// On unless the stored text begins with '0', so a machine without this key runs with the demo on;
// resetDemo() has to write the "0".
bool PickSettingsConf::isDemoOn() { return !firstCharIs(getValue(QStringLiteral("demo")), QLatin1Char('0')); }
void PickSettingsConf::setDemo() { setValue(QStringLiteral("demo"), QStringLiteral("1")); }
void PickSettingsConf::resetDemo() { setValue(QStringLiteral("demo"), QStringLiteral("0")); }
// A missing or unreadable value gives 0, which cannot be told from a stored 0. The second key
// works the same way.
int PickSettingsConf::getFirstHotkeyFlag() { return getValue(QStringLiteral("hotkeyfirst")).toInt(nullptr, 10); }
void PickSettingsConf::setFirstHotkey(int value) { setValue(QStringLiteral("hotkeyfirst"), QString::number(value, 10)); }
int PickSettingsConf::getSecondHotkeyFlag() { return getValue(QStringLiteral("hotkeysecond")).toInt(nullptr, 10); }
void PickSettingsConf::setSecondHotkey(int value) { setValue(QStringLiteral("hotkeysecond"), QString::number(value, 10)); }

// Like exhaust_fan_level(), the first read stores the starting value and goes through the whole of
// setValue(), including its disk sync.
QString PickSettingsConf::getVolume()
{
    QString value = getValue(QStringLiteral("volume"));
    if (value.isEmpty()) {
        setVolume(127);
        value = QStringLiteral("127");
    }
    return value;
}

void PickSettingsConf::setVolume(int value) { setValue(QStringLiteral("volume"), QString::number(value, 10)); }

// ---- Wi-Fi and network

bool PickSettingsConf::isWifiUseful() { return !firstCharIs(getValue(QStringLiteral("wifiUsed")), QLatin1Char('0')); }
// isWifiUseful() is true without a stored value, so only resetWifi() turns it off; setWifi() makes
// the default explicit.
void PickSettingsConf::setWifi() { setValue(QStringLiteral("wifiUsed"), QStringLiteral("1")); }
void PickSettingsConf::resetWifi() { setValue(QStringLiteral("wifiUsed"), QStringLiteral("0")); }
// A missing key means yes. The setter takes free text, of which only a leading '0' means no.
bool PickSettingsConf::isDoubleConnectWifi() { return !firstCharIs(getValue(QStringLiteral("doubleConnect")), QLatin1Char('0')); }
void PickSettingsConf::setDoubleConnectWifi(const QString &value) { setValue(QStringLiteral("doubleConnect"), value); }
QString PickSettingsConf::ssidOfWifi() { return getValue(QStringLiteral("ssid")); }
void PickSettingsConf::setSsidOfWifi(const QString &value) { setValue(QStringLiteral("ssid"), value); }
QString PickSettingsConf::passOfWifi() { return getValue(QStringLiteral("ssid_password")); }
void PickSettingsConf::setPassOfWifi(const QString &value) { setValue(QStringLiteral("ssid_password"), value); }
void PickSettingsConf::setNetwork() { setValue(QStringLiteral("network"), QStringLiteral("1")); }
void PickSettingsConf::resetNetWork() { setValue(QStringLiteral("network"), QStringLiteral("0")); }
QString PickSettingsConf::getStaticIp() { return getValue(QStringLiteral("staticIp")); }
void PickSettingsConf::setStaticIp(const QString &value) { setValue(QStringLiteral("staticIp"), value); }
QString PickSettingsConf::getStaticMask() { return getValue(QStringLiteral("staticMask")); }
void PickSettingsConf::setStaticMask(const QString &value) { setValue(QStringLiteral("staticMask"), value); }
QString PickSettingsConf::getStaticGateway() { return getValue(QStringLiteral("staticGateway")); }
void PickSettingsConf::setStaticGateway(const QString &value) { setValue(QStringLiteral("staticGateway"), value); }
QString PickSettingsConf::getStaticDns() { return getValue(QStringLiteral("staticDns")); }
void PickSettingsConf::setStaticDns(const QString &value) { setValue(QStringLiteral("staticDns"), value); }
// The addresses above are returned even while this is "off"; the caller has to look at the switch
// before using them.
QString PickSettingsConf::getStaticEnable() { return valueOr(QStringLiteral("static_enable"), QStringLiteral("off")); }
void PickSettingsConf::setStaticEnable(const QString &value) { setValue(QStringLiteral("static_enable"), value); }

// ---- custom print settings

QString PickSettingsConf::getCustomExtruderTemp() { return getValue(QStringLiteral("user_extruder")); }
// The custom values are kept as text and neither parsed nor checked for range here. Their getters
// give an empty string until one is stored, so the caller supplies its own default.
void PickSettingsConf::setCustomExtruderTemp(const QString &value) { setValue(QStringLiteral("user_extruder"), value); }
QString PickSettingsConf::getCustomPlateTemp() { return getValue(QStringLiteral("user_plate")); }
void PickSettingsConf::setCustomPlateTemp(const QString &value) { setValue(QStringLiteral("user_plate"), value); }
QString PickSettingsConf::getCustomChamberTemp() { return getValue(QStringLiteral("user_chamber")); }
void PickSettingsConf::setCustomChamberTemp(const QString &value) { setValue(QStringLiteral("user_chamber"), value); }
QString PickSettingsConf::getCustomSpeedMp() { return getValue(QStringLiteral("user_speed_mp")); }
void PickSettingsConf::setCustomSpeedMp(const QString &value) { setValue(QStringLiteral("user_speed_mp"), value); }
QString PickSettingsConf::getCustomCoolFan() { return getValue(QStringLiteral("user_cool")); }
void PickSettingsConf::setCustomCoolFan(const QString &value) { setValue(QStringLiteral("user_cool"), value); }

// ---- switches

QString PickSettingsConf::getGcodeSetting() { return getValue(QStringLiteral("g-code")); }
void PickSettingsConf::setGcodeSetting(const QString &value) { setValue(QStringLiteral("g-code"), value); }
QString PickSettingsConf::getHelpful() { return getValue(QStringLiteral("helpful")); }
void PickSettingsConf::setHelpful(const QString &value) { setValue(QStringLiteral("helpful"), value); }
QString PickSettingsConf::getAutoLevel() { return getValue(QStringLiteral("autoLevel")); }
void PickSettingsConf::setAutoLevel(const QString &value) { setValue(QStringLiteral("autoLevel"), value); }
QString PickSettingsConf::getFlyAdjust() { return getValue(QStringLiteral("flyAdjust")); }
void PickSettingsConf::setFlyAdjust(const QString &value) { setValue(QStringLiteral("flyAdjust"), value); }
QString PickSettingsConf::getTelnet() { return getValue(QStringLiteral("telnet")); }
void PickSettingsConf::setTelnet(const QString &value) { setValue(QStringLiteral("telnet"), value); }
// The one on/off text here that falls back to "on"; the getters for telnet and the others around
// it return an empty string when nothing is stored.
QString PickSettingsConf::getCamera() { return valueOr(QStringLiteral("camera"), QStringLiteral("on")); }
void PickSettingsConf::setCamera(const QString &value) { setValue(QStringLiteral("camera"), value); }

// ---- adjusted print values

QString PickSettingsConf::getAdjFunction() { return valueOr(QStringLiteral("adj_function"), QStringLiteral("off")); }
void PickSettingsConf::setAdjFunction(const QString &value) { setValue(QStringLiteral("adj_function"), value); }
// 0 when nothing is stored, unlike the fan and speed values below, which have a fallback of their
// own.
int PickSettingsConf::getAdjNozzleTemp() { return getValue(QStringLiteral("adj_nozzle")).toInt(nullptr, 10); }
void PickSettingsConf::setAdjNozzleTemp(int value) { setValue(QStringLiteral("adj_nozzle"), QString::number(value, 10)); }
int PickSettingsConf::getAdjPlateTemp() { return getValue(QStringLiteral("adj_plate")).toInt(nullptr, 10); }
void PickSettingsConf::setAdjPlateTemp(int value) { setValue(QStringLiteral("adj_plate"), QString::number(value, 10)); }
// The fallback covers a missing or empty value only: stored text that is not a whole number still
// gives 0.
int PickSettingsConf::getAdjFanSpeed() { return valueOr(QStringLiteral("adj_fanSpeed"), QStringLiteral("100")).toInt(nullptr, 10); }
void PickSettingsConf::setAdjFanSpeed(int value) { setValue(QStringLiteral("adj_fanSpeed"), QString::number(value, 10)); }
float PickSettingsConf::getAdjPrintSpeed() { return valueOr(QStringLiteral("adj_printSpeed"), QStringLiteral("1")).toFloat(); }
// Six digits hide the rounding of float: 1.1f widened to double is about 1.10000002, and it is
// stored as "1.1".
void PickSettingsConf::setAdjPrintSpeed(float value) { setValue(QStringLiteral("adj_printSpeed"), QString::number(double(value), 'g', 6)); }
QString PickSettingsConf::getLatestPrintPara() { return getValue(QStringLiteral("latestPara")); }
void PickSettingsConf::setLatestPrintPara(const QString &value) { setValue(QStringLiteral("latestPara"), value); }

// ---- Polar Cloud

QString PickSettingsConf::getPolarEmail() { return getValue(QStringLiteral("polarEmail")); }
void PickSettingsConf::setPolarEmail(const QString &value) { setValue(QStringLiteral("polarEmail"), value); }
QString PickSettingsConf::getPolarCloudSerialNumber() { return getValue(QStringLiteral("polarSN")); }
void PickSettingsConf::setPolarCloudSerialNumber(const QString &value) { setValue(QStringLiteral("polarSN"), value); }
QString PickSettingsConf::getPolarPin() { return getValue(QStringLiteral("polarPin")); }
// The key is on the list in isSecretKey(), so the log names it without its value.
void PickSettingsConf::setPolarPin(const QString &value) { setValue(QStringLiteral("polarPin"), value); }

// ---- firmware, power, web console

QString PickSettingsConf::version() { return getValue(QStringLiteral("version")); }
QString PickSettingsConf::getPowerMode() { return getValue(QStringLiteral("powerMode")); }
void PickSettingsConf::setPowerMode(const QString &value) { setValue(QStringLiteral("powerMode"), value); }
QString PickSettingsConf::getWebConsoleUserID() { return getValue(QStringLiteral("webUserID")); }
void PickSettingsConf::setWebConsoleUserID(const QString &value) { setValue(QStringLiteral("webUserID"), value); }
// Returns an empty string when nothing is stored and does not fall back to defaultWebPassword();
// the caller has to combine the two.
QString PickSettingsConf::getWebConsolePassword() { return getValue(QStringLiteral("webPassword")); }
void PickSettingsConf::setWebConsolePassword(const QString &value) { setValue(QStringLiteral("webPassword"), value); }
QString PickSettingsConf::getIsFirstLoginWebConsole() { return getValue(QStringLiteral("isFirstLoginWeb")); }
void PickSettingsConf::setIsFirstLoginWebConsole(const QString &value) { setValue(QStringLiteral("isFirstLoginWeb"), value); }
