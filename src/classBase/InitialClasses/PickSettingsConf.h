#ifndef PICKSETTINGSCONF_H
#define PICKSETTINGSCONF_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QSettings>
#include <QString>

// The one accessor of the settings file /opt/var/settings.conf: a named getter
// and setter per key, so that callers never spell a key. Made on the stack
// where a value is needed; nothing is cached between instances, and every
// setter has reached the disk when it returns.
class PickSettingsConf
{
public:
    PickSettingsConf();
    ~PickSettingsConf();
    PickSettingsConf(const PickSettingsConf &) = delete;
    PickSettingsConf &operator=(const PickSettingsConf &) = delete;

    // The file's device path, and where it lies for this process.
    static QString settingsDevicePath();
    static QString settingsFilePath();

    // language and country
    LanguageManager languageFirmware();
    QString firstStartLanguageFirmware();
    CountryManager countryFirmware();
    QString firstStartCountryFirmware();
    LanguageManager languageQStringToKey(const QString &name) const;
    CountryManager countryQStringToKey(const QString &name) const;
    LanguageManager pointToKey(int position) const;
    CountryManager countrypointToKey(int position) const;
    QString pointToLanguageQString(int position) const;
    QString pointToCountryQString(int position) const;
    void changeLanguage(LanguageManager language);
    void resetLanguage();
    void changeCountry(CountryManager country);
    void resetCountry();

    // cloud region and switches
    int getRegion();
    void setRegion(int region);
    QString getUseAllCloud();
    void setUseAllCloud(const QString &value);
    QString getUsePolar();
    void setUsePolar(const QString &value);

    // levelling arm, temperatures, machine
    QString steerUpNum();
    void setSteerUpNum(const QString &value);
    QString steerDownNum();
    void setSteerDownNum(const QString &value);
    // The arm's angles to send: the stored ones, or the angles the printer
    // leaves the factory with while none (or no number) is stored, so the
    // board is never sent "M142 T" or "M141 T" without a number.
    QString steerUpNumOrFactory();
    QString steerDownNumOrFactory();
    static constexpr int kFactorySteerUp = 40;
    static constexpr int kFactorySteerDown = 125;
    QString getTempOffset();
    void setTempOffset(const QString &value);
    void setPrinterType(const QString &value);
    QString getHours();
    QString brightnessLevel();
    // The light level to light with: the stored one, or the factory level
    // (5) while none (or no number) is stored, so a missing key never
    // darkens the lights or sends the board a level without a number.
    int brightnessLevelOrFactory();
    static constexpr int kFactoryBrightness = 5;
    void setBrightnessLevel(const QString &value);
    QString brightnessLevel_right();
    int brightnessLevel_rightOrFactory();     // the same for the second light
    void setBrightnessLevel_right(const QString &value);
    QString exhaust_fan_level();
    void setExhaust_fan(const QString &value);

    // proxy
    bool isProxyEnable();
    void enableProxy();
    void disableProxy();
    QString readProxyUrl();
    void setProxyUrl(const QString &value);
    QString readProxyServer();
    void setProxyServer(const QString &value);
    QString readProxyPort();
    void setProxyPort(const QString &value);
    QString readProxyUsername();
    void setProxyUsername(const QString &value);
    QString readProxyPassword();
    void setProxyPassword(const QString &value);

    // first start, z offset, demo, home keys, sound
    bool isFirstUp();
    QString getFirstStart();
    void setFirstUp();
    void setNoFirstUp();
    QString zOffset();
    void setZOffset(double value);
    bool isDemoOn();
    void setDemo();
    void resetDemo();
    int getFirstHotkeyFlag();
    void setFirstHotkey(int value);
    int getSecondHotkeyFlag();
    void setSecondHotkey(int value);
    QString getVolume();
    void setVolume(int value);

    // Wi-Fi and network
    bool isWifiUseful();
    void setWifi();
    void resetWifi();
    bool isDoubleConnectWifi();
    void setDoubleConnectWifi(const QString &value);
    QString ssidOfWifi();
    void setSsidOfWifi(const QString &value);
    QString passOfWifi();
    void setPassOfWifi(const QString &value);
    void setNetwork();
    void resetNetWork();
    QString getStaticIp();
    void setStaticIp(const QString &value);
    QString getStaticMask();
    void setStaticMask(const QString &value);
    QString getStaticGateway();
    void setStaticGateway(const QString &value);
    QString getStaticDns();
    void setStaticDns(const QString &value);
    QString getStaticEnable();
    void setStaticEnable(const QString &value);

    // custom print settings
    QString getCustomExtruderTemp();
    void setCustomExtruderTemp(const QString &value);
    QString getCustomPlateTemp();
    void setCustomPlateTemp(const QString &value);
    QString getCustomChamberTemp();
    void setCustomChamberTemp(const QString &value);
    QString getCustomSpeedMp();
    void setCustomSpeedMp(const QString &value);
    QString getCustomCoolFan();
    void setCustomCoolFan(const QString &value);

    // switches
    QString getGcodeSetting();
    void setGcodeSetting(const QString &value);
    QString getHelpful();
    void setHelpful(const QString &value);
    QString getAutoLevel();
    void setAutoLevel(const QString &value);
    QString getFlyAdjust();
    void setFlyAdjust(const QString &value);
    QString getTelnet();
    void setTelnet(const QString &value);
    QString getCamera();
    void setCamera(const QString &value);

    // adjusted print values
    QString getAdjFunction();
    void setAdjFunction(const QString &value);
    int getAdjNozzleTemp();
    void setAdjNozzleTemp(int value);
    int getAdjPlateTemp();
    void setAdjPlateTemp(int value);
    int getAdjFanSpeed();
    void setAdjFanSpeed(int value);
    float getAdjPrintSpeed();
    void setAdjPrintSpeed(float value);
    QString getLatestPrintPara();
    void setLatestPrintPara(const QString &value);

    // Polar Cloud
    QString getPolarEmail();
    void setPolarEmail(const QString &value);
    QString getPolarCloudSerialNumber();
    void setPolarCloudSerialNumber(const QString &value);
    QString getPolarPin();
    void setPolarPin(const QString &value);

    // firmware, power, web console
    QString version();
    QString getPowerMode();
    void setPowerMode(const QString &value);
    QString getWebConsoleUserID();
    void setWebConsoleUserID(const QString &value);
    QString getWebConsolePassword();
    void setWebConsolePassword(const QString &value);
    QString getIsFirstLoginWebConsole();
    void setIsFirstLoginWebConsole(const QString &value);

    // The web console password a build ships with.
    static QString defaultWebPassword();

    // Whether the last setter's value reached the file: the sync reported no
    // error and the file read anew holds the value. A failed write is taken
    // back in memory too, so getters keep showing what the file holds.
    bool lastWriteSucceeded() const { return m_lastWriteOk; }

private:
    QString getValue(const QString &key);
    void setValue(const QString &key, const QString &value);
    QString valueOr(const QString &key, const QString &fallback);
    void languageQStringInit();
    void countryQStringInit();

    QSettings m_settingsFile;
    bool m_lastWriteOk = true;
    QString m_languageQString[LANGUAGE_END];
    QString m_countryQString[COUNTRY_END];
    LanguageManager m_languageKeys[LANGUAGE_END];
    CountryManager m_countryKeys[COUNTRY_END];
};

#endif
