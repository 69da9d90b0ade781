// Every key of the settings file: getter, default, write-back and setter format.
#include "DeviceRootFixture.h"
#include "classBase/InitialClasses/PickSettingsConf.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace {

using Getter = std::function<QString(PickSettingsConf &)>;
using Setter = std::function<void(PickSettingsConf &, const QString &)>;

// Spells a flag the way the expected column does, so bool getters go through the same string
// comparison as the others.
QString b(bool v) { return v ? "true" : "false"; }

// The # operator turns the method name into the map key, so a data row can name a getter as text
// and a misspelt method in the table fails to compile.
#define G(name) {#name, [](PickSettingsConf &s) { return QString(s.name()); }}
// QString::number picks its overload from the getter's return type, so integers print plainly and
// a fractional result keeps its fraction, as 1.5 does for getAdjPrintSpeed.
#define GI(name) {#name, [](PickSettingsConf &s) { return QString::number(s.name()); }}
#define GB(name) {#name, [](PickSettingsConf &s) { return b(s.name()); }}

// Maps a getter's name to a call that returns its result as text, which lets one test body serve
// return types that differ. The map is built on the first call and then shared. It is const, so
// operator[] on an unknown name yields an empty std::function, and calling that throws; look the
// name up with contains() first.
const QMap<QString, Getter> &getters()
{
    static const QMap<QString, Getter> map = {
        GI(getRegion), G(getUseAllCloud), G(getUsePolar), G(steerUpNum), G(steerDownNum), G(getTempOffset),
        G(getHours), G(brightnessLevel), G(exhaust_fan_level), GB(isProxyEnable), G(readProxyUrl),
        G(readProxyServer), G(readProxyPort), G(readProxyUsername), G(readProxyPassword), GB(isFirstUp),
        G(getFirstStart), G(zOffset), GB(isDemoOn), GI(getFirstHotkeyFlag), GI(getSecondHotkeyFlag),
        G(getVolume), GB(isWifiUseful), GB(isDoubleConnectWifi), G(ssidOfWifi), G(passOfWifi),
        G(getStaticIp), G(getStaticMask), G(getStaticGateway), G(getStaticDns), G(getStaticEnable),
        G(getCustomExtruderTemp), G(getCustomPlateTemp), G(getCustomChamberTemp), G(getCustomSpeedMp),
        G(getCustomCoolFan), G(getGcodeSetting), G(getHelpful), G(getAutoLevel), G(getFlyAdjust),
        G(getTelnet), G(getCamera), G(getAdjFunction), GI(getAdjNozzleTemp), GI(getAdjPlateTemp),
        GI(getAdjFanSpeed), GI(getAdjPrintSpeed), G(getLatestPrintPara), G(getPolarEmail),
        G(getPolarCloudSerialNumber), G(getPolarPin), G(version), G(getPowerMode),
        G(getWebConsoleUserID), G(getWebConsolePassword), G(getIsFirstLoginWebConsole),
    };
    return map;
}

// The setter macros differ only in how they convert the row's text argument to the parameter the
// method takes. A new setter needs the macro that fits its parameter type.
#define S(name) {#name, [](PickSettingsConf &s, const QString &v) { s.name(v); }}
// toInt() gives 0 for text that is not a whole number, so a mistyped argument in a row would reach
// the setter as 0.
#define SI(name) {#name, [](PickSettingsConf &s, const QString &v) { s.name(v.toInt()); }}
#define SD(name) {#name, [](PickSettingsConf &s, const QString &v) { s.name(v.toDouble()); }}
#define SF(name) {#name, [](PickSettingsConf &s, const QString &v) { s.name(v.toFloat()); }}
// For methods without a parameter: the text is accepted to fit the Setter signature and then
// ignored, so the rows pass an empty argument.
#define S0(name) {#name, [](PickSettingsConf &s, const QString &) { s.name(); }}

// Counterpart of getters(), with the same rule to check contains() before indexing. Some entries,
// such as setPrinterType and resetCountry, have no getter in the other table; the setter test
// reads the file by key, so it does not need one.
const QMap<QString, Setter> &setters()
{
    static const QMap<QString, Setter> map = {
        SI(setRegion), S(setUseAllCloud), S(setUsePolar), S(setSteerUpNum), S(setSteerDownNum),
        S(setTempOffset), S(setPrinterType), S(setBrightnessLevel), S(setBrightnessLevel_right),
        S(setExhaust_fan), S0(enableProxy), S0(disableProxy), S(setProxyUrl), S(setProxyServer),
        S(setProxyPort), S(setProxyUsername), S(setProxyPassword), S0(setFirstUp), S0(setNoFirstUp),
        SD(setZOffset), S0(setDemo), S0(resetDemo), SI(setFirstHotkey), SI(setSecondHotkey), SI(setVolume),
        S0(setWifi), S0(resetWifi), S(setDoubleConnectWifi), S(setSsidOfWifi), S(setPassOfWifi),
        S0(setNetwork), S0(resetNetWork), S(setStaticIp), S(setStaticMask), S(setStaticGateway),
        S(setStaticDns), S(setStaticEnable), S(setCustomExtruderTemp), S(setCustomPlateTemp),
        S(setCustomChamberTemp), S(setCustomSpeedMp), S(setCustomCoolFan), S(setGcodeSetting),
        S(setHelpful), S(setAutoLevel), S(setFlyAdjust), S(setTelnet), S(setCamera), S(setAdjFunction),
        SI(setAdjNozzleTemp), SI(setAdjPlateTemp), SI(setAdjFanSpeed), SF(setAdjPrintSpeed),
        S(setLatestPrintPara), S(setPolarEmail), S(setPolarCloudSerialNumber), S(setPolarPin),
        S(setPowerMode), S(setWebConsoleUserID), S(setWebConsolePassword), S(setIsFirstLoginWebConsole),
        S0(resetLanguage), S0(resetCountry),
    };
    return map;
}

// Stands for an absent key in the data rows. An empty string cannot do that job, because a key
// that is present with an empty value is a case of its own.
const QString kMissing = QStringLiteral("<missing>");

// Reads the key through its own QSettings object, not through a PickSettingsConf getter, since
// some getters write a default back and would change what is being checked.
QString storedValue(const QString &key)
{
    QSettings file(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
    return file.contains(key) ? file.value(key).toString() : kMissing;
}

QStringList warnings;
// A Qt message handler is a plain function pointer and cannot carry state, so the captured text
// goes into the list above. Messages of other types are dropped while this handler is installed.
void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg)
        warnings << msg;
}

}  // namespace

// Drives PickSettingsConf from tables: a _data slot supplies rows holding a method name as text,
// and the slot of the same name looks that method up in getters() or setters(), calls it and
// compares both its result and the settings file. To cover a new key, add the method to its map
// and a row to the matching _data slot; a map entry without a row is never called.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void getter_data();
    void getter();
    void setter_data();
    void setter();
    void setterLogsAndHidesSecrets_data();
    void setterLogsAndHidesSecrets();
    void fileIsPrivate();
};

// One device root for all cases; every case starts without a settings file.
static DeviceRootFixture *fixture = nullptr;

// Runs once before the other slots. If the check fails here, Qt Test skips the test functions, so
// none of them works on an unusable device root.
void TestSettings::initTestCase()
{
    fixture = new DeviceRootFixture;
    QVERIFY(fixture->isValid());
}

// Runs before each data row, not just before each slot, so a value stored by one row cannot reach
// the next.
void TestSettings::init()
{
    // The result is ignored because remove() also returns false when there is no file, which is
    // normal for the first row. The check below catches a file that could not be removed.
    QFile::remove(PickSettingsConf::settingsFilePath());
    QVERIFY(!QFile::exists(PickSettingsConf::settingsFilePath()));
}

void TestSettings::cleanupTestCase()
{
    delete fixture;
    fixture = nullptr;
}

// Each row gives the file's content before the read, the getter's result and the content after it.
// Comparing stored with storedAfter tells a getter that only reads from one that also writes:
// "volume missing" returns 127 and leaves 127 in the file, while "camera missing" returns "on" and
// leaves the key absent.
void TestSettings::getter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");     // kMissing: key absent
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("storedAfter");  // what the file holds after the read

    // Plain getters: the stored text, empty when missing or "noThatValue".
    const QList<QPair<QString, QString>> plain = {
        {"s_up", "steerUpNum"}, {"s_down", "steerDownNum"}, {"temp_offset", "getTempOffset"},
        {"hours", "getHours"}, {"brightness", "brightnessLevel"}, {"proxy_url", "readProxyUrl"},
        {"proxy_server", "readProxyServer"}, {"proxy_port", "readProxyPort"},
        {"proxy_username", "readProxyUsername"}, {"proxy_password", "readProxyPassword"},
        {"firstStart", "getFirstStart"}, {"zoffset", "zOffset"}, {"ssid", "ssidOfWifi"},
        {"ssid_password", "passOfWifi"}, {"staticIp", "getStaticIp"}, {"staticMask", "getStaticMask"},
        {"staticGateway", "getStaticGateway"}, {"staticDns", "getStaticDns"},
        {"user_extruder", "getCustomExtruderTemp"}, {"user_plate", "getCustomPlateTemp"},
        {"user_chamber", "getCustomChamberTemp"}, {"user_speed_mp", "getCustomSpeedMp"},
        {"user_cool", "getCustomCoolFan"}, {"g-code", "getGcodeSetting"}, {"helpful", "getHelpful"},
        {"autoLevel", "getAutoLevel"}, {"flyAdjust", "getFlyAdjust"}, {"telnet", "getTelnet"},
        {"latestPara", "getLatestPrintPara"}, {"polarEmail", "getPolarEmail"},
        {"polarSN", "getPolarCloudSerialNumber"}, {"polarPin", "getPolarPin"}, {"version", "version"},
        {"powerMode", "getPowerMode"}, {"webUserID", "getWebConsoleUserID"},
        {"webPassword", "getWebConsolePassword"}, {"isFirstLoginWeb", "getIsFirstLoginWebConsole"},
    };
    for (const auto &p : plain) {
        QTest::addRow("%s missing", qPrintable(p.first)) << p.first << kMissing << p.second << "" << kMissing;
        // The word noThatValue counts as no value: the getter returns an empty string, yet the
        // word itself stays in the file.
        QTest::addRow("%s noThatValue", qPrintable(p.first)) << p.first << "noThatValue" << p.second << "" << "noThatValue";
        // The blank and the semicolon make sure the text survives the quoting of the INI format
        // unchanged.
        QTest::addRow("%s set", qPrintable(p.first)) << p.first << "a b;c" << p.second << "a b;c" << "a b;c";
    }

    // Getters with a default (no write-back).
    const QList<QStringList> withDefault = {
        {"showCloud", "getUseAllCloud", "off"}, {"justUsePolar", "getUsePolar", "off"},
        {"static_enable", "getStaticEnable", "off"}, {"camera", "getCamera", "on"},
        {"adj_function", "getAdjFunction", "off"},
    };
    for (const QStringList &d : withDefault) {
        QTest::addRow("%s missing", qPrintable(d[0])) << d[0] << kMissing << d[1] << d[2] << kMissing;
        QTest::addRow("%s noThatValue", qPrintable(d[0])) << d[0] << "noThatValue" << d[1] << d[2] << "noThatValue";
        // An empty value also yields the default here, while the key stays present and empty in
        // the file.
        QTest::addRow("%s empty", qPrintable(d[0])) << d[0] << "" << d[1] << d[2] << "";
        QTest::addRow("%s set", qPrintable(d[0])) << d[0] << "on" << d[1] << "on" << "on";
    }

    // Getters that write their default back.
    QTest::newRow("volume missing") << "volume" << kMissing << "getVolume" << "127" << "127";
    // Here the placeholder word is replaced on disk as well, unlike in the tables above, where it
    // stays.
    QTest::newRow("volume noThatValue") << "volume" << "noThatValue" << "getVolume" << "127" << "127";
    QTest::newRow("volume set") << "volume" << "100" << "getVolume" << "100" << "100";
    QTest::newRow("exhaust_fan missing") << "exhaust_fan" << kMissing << "exhaust_fan_level" << "100" << "100";
    QTest::newRow("exhaust_fan set") << "exhaust_fan" << "40" << "exhaust_fan_level" << "40" << "40";

    // Integer getters.
    const QList<QStringList> ints = {
        {"region", "getRegion", "0"}, {"hotkeyfirst", "getFirstHotkeyFlag", "0"},
        {"hotkeysecond", "getSecondHotkeyFlag", "0"}, {"adj_nozzle", "getAdjNozzleTemp", "0"},
        {"adj_plate", "getAdjPlateTemp", "0"}, {"adj_fanSpeed", "getAdjFanSpeed", "100"},
        {"adj_printSpeed", "getAdjPrintSpeed", "1"},
    };
    // The third entry is the default for a missing key or the placeholder word; these getters
    // leave the file as it was.
    for (const QStringList &d : ints) {
        QTest::addRow("%s missing", qPrintable(d[0])) << d[0] << kMissing << d[1] << d[2] << kMissing;
        QTest::addRow("%s noThatValue", qPrintable(d[0])) << d[0] << "noThatValue" << d[1] << d[2] << "noThatValue";
        // Text that does not parse gives 0 and not the getter's default: adj_fanSpeed returns 100
        // when the key is missing, but 0 for "abc".
        QTest::addRow("%s not a number", qPrintable(d[0])) << d[0] << "abc" << d[1] << "0" << "abc";
        QTest::addRow("%s number", qPrintable(d[0])) << d[0] << "3" << d[1] << "3" << "3";
    }
    // Of the getters in this table, the print speed is the one checked for a fraction, so it must
    // not be narrowed to an integer.
    QTest::newRow("adj_printSpeed decimal") << "adj_printSpeed" << "1.5" << "getAdjPrintSpeed" << "1.5" << "1.5";

    // Flags, false only on a leading 0.
    for (const QStringList &d : QList<QStringList>{{"demo", "isDemoOn"}, {"wifiUsed", "isWifiUseful"},
                                                    {"doubleConnect", "isDoubleConnectWifi"}}) {
        // Only the first character decides, so "01" is false just like "0", while a missing key,
        // "yes" and even noThatValue count as true.
        const QList<QPair<QString, QString>> cases = {{kMissing, "true"}, {"yes", "true"}, {"1", "true"},
                                                      {"on", "true"}, {"0", "false"}, {"01", "false"},
                                                      {"noThatValue", "true"}};
        // c.first serves as both the stored value and the value expected afterwards, so these rows
        // also check that reading a flag does not write it.
        for (const auto &c : cases)
            QTest::addRow("%s %s", qPrintable(d[0]), qPrintable(c.first)) << d[0] << c.first << d[1] << c.second << c.first;
    }
    // Flags, true only on a leading 1; the proxy switch only on exactly "1".
    for (const auto &c : QList<QPair<QString, QString>>{{kMissing, "false"}, {"yes", "false"}, {"1", "true"},
                                                         {"10", "true"}, {"0", "false"}})
        QTest::addRow("firstStart %s", qPrintable(c.first)) << "firstStart" << c.first << "isFirstUp" << c.second << c.first;
    // The two rules part at "10": isFirstUp takes it as true, isProxyEnable as false. The quotes
    // in the row name make the leading blank of " 1" visible in the test output.
    for (const auto &c : QList<QPair<QString, QString>>{{kMissing, "false"}, {"1", "true"}, {"01", "false"},
                                                         {" 1", "false"}, {"10", "false"}})
        QTest::addRow("proxy_enabled '%s'", qPrintable(c.first)) << "proxy_enabled" << c.first << "isProxyEnable" << c.second << c.first;
}

// Seeds the file, calls the getter on a new PickSettingsConf, then looks at the file again. Rows
// with kMissing skip the seeding, so they run with no settings file at all, not merely without the
// key.
void TestSettings::getter()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QFETCH(QString, storedAfter);

    if (stored != kMissing) {
        // The QSettings object must be destroyed before the getter runs: its destructor writes the
        // pending value to disk, and the closing brace of this block is what triggers it.
        QSettings file(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
        file.setValue(key, stored);
    }
    // Reports the misspelt name of a row instead of calling an empty function.
    QVERIFY2(getters().contains(getter), qPrintable(getter));
    PickSettingsConf settings;
    QCOMPARE(getters()[getter](settings), expected);
    QCOMPARE(storedValue(key), storedAfter);
}

// Each row gives a setter, its argument as text, the key it must write and the exact text expected
// in the file.
void TestSettings::setter_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    // Numbers are expected in shortest form with at most six significant digits: 1.23456789 is
    // stored as 1.23457 and 1.0 as 1. The rows for resetLanguage and resetCountry expect an empty
    // string and not kMissing, so those methods must write an empty value; removing the key would
    // fail.
    const QList<QStringList> rows = {
        {"setRegion", "2", "region", "2"},
        {"setUseAllCloud", "on", "showCloud", "on"},
        {"setUsePolar", "off", "justUsePolar", "off"},
        {"setSteerUpNum", "120", "s_up", "120"},
        {"setSteerDownNum", "40", "s_down", "40"},
        {"setTempOffset", "-3", "temp_offset", "-3"},
        {"setPrinterType", "QV61", "printer_type", "QV61"},
        {"setBrightnessLevel", "5", "brightness", "5"},
        {"setBrightnessLevel_right", "4", "brightness_right", "4"},
        {"setExhaust_fan", "60", "exhaust_fan", "60"},
        {"enableProxy", "", "proxy_enabled", "1"},
        {"disableProxy", "", "proxy_enabled", "0"},
        {"setProxyUrl", "http://u@h:8080", "proxy_url", "http://u@h:8080"},
        {"setProxyServer", "proxy.local", "proxy_server", "proxy.local"},
        {"setProxyPort", "3128", "proxy_port", "3128"},
        {"setProxyUsername", "me", "proxy_username", "me"},
        {"setProxyPassword", "pw", "proxy_password", "pw"},
        {"setFirstUp", "", "firstStart", "1"},
        {"setNoFirstUp", "", "firstStart", "0"},
        {"setZOffset", "0.1", "zoffset", "0.1"},
        {"setZOffset", "-1.25", "zoffset", "-1.25"},
        {"setZOffset", "0", "zoffset", "0"},
        {"setZOffset", "1.23456789", "zoffset", "1.23457"},
        {"setDemo", "", "demo", "1"},
        {"resetDemo", "", "demo", "0"},
        {"setFirstHotkey", "3", "hotkeyfirst", "3"},
        {"setSecondHotkey", "1", "hotkeysecond", "1"},
        {"setVolume", "110", "volume", "110"},
        {"setWifi", "", "wifiUsed", "1"},
        {"resetWifi", "", "wifiUsed", "0"},
        {"setDoubleConnectWifi", "0", "doubleConnect", "0"},
        {"setSsidOfWifi", "my \"net\"", "ssid", "my \"net\""},
        {"setPassOfWifi", "secret", "ssid_password", "secret"},
        {"setNetwork", "", "network", "1"},
        {"resetNetWork", "", "network", "0"},
        {"setStaticIp", "10.0.0.5", "staticIp", "10.0.0.5"},
        {"setStaticMask", "255.255.255.0", "staticMask", "255.255.255.0"},
        {"setStaticGateway", "10.0.0.1", "staticGateway", "10.0.0.1"},
        {"setStaticDns", "10.0.0.2", "staticDns", "10.0.0.2"},
        {"setStaticEnable", "on", "static_enable", "on"},
        {"setCustomExtruderTemp", "215", "user_extruder", "215"},
        {"setCustomPlateTemp", "60", "user_plate", "60"},
        {"setCustomChamberTemp", "35", "user_chamber", "35"},
        {"setCustomSpeedMp", "100", "user_speed_mp", "100"},
        {"setCustomCoolFan", "80", "user_cool", "80"},
        {"setGcodeSetting", "off", "g-code", "off"},
        {"setHelpful", "on", "helpful", "on"},
        {"setAutoLevel", "on", "autoLevel", "on"},
        {"setFlyAdjust", "off", "flyAdjust", "off"},
        {"setTelnet", "on", "telnet", "on"},
        {"setCamera", "off", "camera", "off"},
        {"setAdjFunction", "on", "adj_function", "on"},
        {"setAdjNozzleTemp", "-5", "adj_nozzle", "-5"},
        {"setAdjPlateTemp", "7", "adj_plate", "7"},
        {"setAdjFanSpeed", "90", "adj_fanSpeed", "90"},
        {"setAdjPrintSpeed", "1.0", "adj_printSpeed", "1"},
        {"setAdjPrintSpeed", "0.85", "adj_printSpeed", "0.85"},
        {"setLatestPrintPara", "a:b:c:d:e:f:g:h:i", "latestPara", "a:b:c:d:e:f:g:h:i"},
        {"setPolarEmail", "a@b.example", "polarEmail", "a@b.example"},
        {"setPolarCloudSerialNumber", "SN1", "polarSN", "SN1"},
        {"setPolarPin", "1234", "polarPin", "1234"},
        {"setPowerMode", "1", "powerMode", "1"},
        {"setWebConsoleUserID", "admin", "webUserID", "admin"},
        {"setWebConsolePassword", "pw2", "webPassword", "pw2"},
        {"setIsFirstLoginWebConsole", "yes", "isFirstLoginWeb", "yes"},
        {"resetLanguage", "", "language", ""},
        {"resetCountry", "", "country", ""},
    };
    // The argument is part of the row name because some setters occur more than once, such as
    // setZOffset(0.1) and setZOffset(-1.25).
    for (const QStringList &r : rows)
        QTest::addRow("%s(%s)", qPrintable(r[0]), qPrintable(r[1])) << r[0] << r[1] << r[2] << r[3];
}

void TestSettings::setter()
{
    QFETCH(QString, setter);
    QFETCH(QString, argument);
    QFETCH(QString, key);
    QFETCH(QString, stored);

    QVERIFY2(setters().contains(setter), qPrintable(setter));
    {
        // The inner block ends this object's life before the file is read, so the check depends on
        // the file and not on anything the object holds.
        PickSettingsConf settings;
        setters()[setter](settings, argument);
    }
    // On disk as soon as the setter returns: a fresh reader sees it.
    QCOMPARE(storedValue(key), stored);
}

// The ssid row is the counterpart to the secrets: its value must appear in the log, which shows
// that values are normally logged and that the other four are left out on purpose.
void TestSettings::setterLogsAndHidesSecrets_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    QTest::newRow("ssid") << "setSsidOfWifi" << "ssid" << false;
    QTest::newRow("wifi password") << "setPassOfWifi" << "ssid_password" << true;
    QTest::newRow("proxy password") << "setProxyPassword" << "proxy_password" << true;
    QTest::newRow("web password") << "setWebConsolePassword" << "webPassword" << true;
    QTest::newRow("polar pin") << "setPolarPin" << "polarPin" << true;
}

// Calls the setter with a recognisable value while captureWarnings is installed, then searches the
// captured text. The key must be logged in either case; the value must be there exactly when the
// row is not marked secret.
void TestSettings::setterLogsAndHidesSecrets()
{
    QFETCH(QString, setter);
    QFETCH(QString, key);
    QFETCH(bool, secret);
    // The list is shared by all rows, so the message of the row before would otherwise be counted
    // too.
    warnings.clear();
    QtMessageHandler old = qInstallMessageHandler(captureWarnings);
    {
        PickSettingsConf settings;
        setters()[setter](settings, "s3cr3t-value");
    }
    // Restored before the first comparison, because a failing QCOMPARE returns from the function
    // at once and would leave the capturing handler installed for the rest of the run.
    qInstallMessageHandler(old);
    // One call must log exactly one warning. The check also guards the lines below, since first()
    // needs a list that is not empty.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("setting set: "));
    QVERIFY(warnings.first().contains(key));
    QCOMPARE(warnings.first().contains("s3cr3t-value"), !secret);
}

// init() has removed the settings file, so the setter has to create it here, and the mode checked
// is the one a newly created file ends up with.
void TestSettings::fileIsPrivate()
{
    {
        PickSettingsConf settings;
        settings.setPassOfWifi("pw");
    }
    struct stat st;
    // stat() wants the path as bytes in the file system's encoding, which encodeName() supplies. A
    // missing file makes it return -1 and fails the case before st is read.
    QCOMPARE(::stat(QFile::encodeName(PickSettingsConf::settingsFilePath()).constData(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries.
    // 0600 means read and write for the owner and nothing for group or others.
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

// Supplies a main() with a QCoreApplication, so the cases need no display. The .moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
