// The controller's side of the settings pages: their wiring, the page
// switching between them, the light and exhaust-fan commands they stand for,
// and the factory reset.
#include "manager/HostManager.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "device/DeviceRoot.h"
#include "manager/FactoryReset.h"
#include "sparkCloud/Polar3D.h"

#include <QDateTime>
#include <QDebug>
#include <QThread>

#include <cstdio>

// Wires the settings pages to the controller and carries out what they ask for. Page signals
// arrive at slots here, which prepare the target page where it needs it and then put its scene
// into the one shared view, so moving between pages is a scene swap. Brightness and fan levels go
// out as G-code text through send(), while stored choices are read and written through
// PickSettingsConf. This setup must run only once, because a repeated connect would make each slot
// fire twice per signal. The factory reset runs in one blocking pass and ends with a signal back
// to the settings page.
void HostManager::settingPageInit()
{
    connect(m_settingPage.bntBackToTool(), &ButtonBase::released, this, &HostManager::backFromSettingsPage);
    connect(m_settingPage.bntBackToHome(), &ButtonBase::released, this, &HostManager::toHomePage);
    connect(&m_settingPage, &SettingPage::sig_clickSerciveBtn, this, &HostManager::slot_clickServiceTools);
    // Both pages are handed the controller's own serial object, so m_serialObj has to be set
    // before this setup runs.
    m_serviceToolPage.setSerialObj(m_serialObj);
    m_adjustLevelSwitchAngle.setSerialObj(m_serialObj);
    connect(&m_serviceToolPage, &ServiceToolsPage::sig_clickBack, this, &HostManager::slot_serviceToolsBack);
    connect(&m_serviceToolPage, &ServiceToolsPage::sig_clickLeveling, this, &HostManager::slot_serviceToolLevelSwitch);
    // Going back from the level switch page reuses the slot behind the settings page's service
    // button, so both routes enter the service tools the same way.
    connect(&m_adjustLevelSwitchAngle, &AdjustLevelSwitchAngle::sig_levelSwitchBack, this,
            &HostManager::slot_clickServiceTools);
    languagePageInit();
    chooseCloudPageInit();
    countryPageInit();
    displayPageInit();
    zAxisOffsetPageInit();
    buzzerPageInit();
    factoryResetInit();
    tokenPageInit();
    updateInit();
}

void HostManager::languagePageInit()
{
    // Back leads to the country page, not to the settings, because the language page is the second
    // step after a country has been accepted.
    connect(&m_languagePage, &LanguagePage::sig_back, this, &HostManager::bnt_settingPageToCountry);
    connect(&m_languagePage, &LanguagePage::sig_home, this, &HostManager::toHomePage);
}

// The z-offset page's own wiring comes with the tool pages.
void HostManager::zAxisOffsetPageInit()
{
    connect(m_settingPage.bntAdvMode(), &ButtonBase::released, this, &HostManager::bnt_settingPageToAdvMode);
    connect(&m_advMode, &AdvModePage::sig_backFromAdvMode, this, &HostManager::slot_backFromAdvMode);
}

void HostManager::countryPageInit()
{
    connect(&m_settingPage, &SettingPage::sig_country, this, &HostManager::bnt_settingPageToCountry);
    connect(&m_countryPage, &Country::sig_back, this, &HostManager::toSettingPage);
    connect(&m_countryPage, &Country::sig_home, this, &HostManager::toHomePage);
    connect(&m_countryPage, &Country::sig_ssid, this, &HostManager::acceptCountrySet);
}

void HostManager::displayPageInit()
{
    connect(m_settingPage.bntDisplay(), &ButtonBase::released, this, &HostManager::bnt_settingPageToDisplayPage);
    connect(&m_displayPage, &DisplayPage::sig_back, this, &HostManager::bnt_displayPageToSettingPage);
    connect(&m_displayPage, &DisplayPage::sig_home, this, &HostManager::bnt_displayPageToHomePage);
    connect(&m_displayPage, &DisplayPage::sig_clickDebug, this, &HostManager::bnt_displayPageClickDebug);
    display_brightnessPageInit();
    display_hotKeysPageInit();
    display_testRfidInit();
}

void HostManager::display_brightnessPageInit()
{
    connect(&m_displayPage, &DisplayPage::sig_toBrightnessPage, this, &HostManager::bnt_displayPageToBrightnessPage);
    connect(&m_brightnessPage, &BrightnessPage::sig_back, this, &HostManager::bnt_brightnessPageToDisplayPage);
    // Accept and back share a slot: the levels have already gone out through sig_sendLevel, so
    // leaving the page has no value left to apply.
    connect(&m_brightnessPage, &BrightnessPage::sig_accept, this, &HostManager::bnt_brightnessPageToDisplayPage);
    connect(&m_brightnessPage, &BrightnessPage::sig_home, this, &HostManager::bnt_brightnessPageToHomePage);
    connect(&m_brightnessPage, &BrightnessPage::sig_sendLevel, this, &HostManager::hostControlBrightness);
    // The debug page can start the exhaust fan through sig_debugSendLevel. Its back signal
    // therefore uses the slot that sends the fan-off command before showing the display page.
    connect(&m_debugPage, &CDebugPage::sig_debugBack, this, &HostManager::bnt_brightnessPageToDisplayPage);
    connect(&m_debugPage, &CDebugPage::sig_debugSendLevel, this, &HostManager::hostControlTurbo);
}

void HostManager::display_hotKeysPageInit()
{
    connect(&m_displayPage, &DisplayPage::sig_toHotkeysPage, this, &HostManager::bnt_displayPageToHotKeysPage);
    connect(&m_hotKeysPage, &HotKeysPage::sig_back, this, &HostManager::bnt_brightnessPageToDisplayPage);
    connect(&m_hotKeysPage, &HotKeysPage::sig_home, this, &HostManager::bnt_brightnessPageToHomePage);
    connect(&m_hotKeysPage, &HotKeysPage::sig_sendHotKeysPoints, &m_homePage, &HomePage::slo_getHotKeysPoint);
    connect(&m_hotKeysPage, &HotKeysPage::sig_sendHotKeysPoints, &m_toolPage, &ToolPage::slo_getHotKeysPoint);
    // The home and tool pages show the stored keys from the start.
    PickSettingsConf settings;
    // This emits the hot-key page's own signal on its behalf, so the home and tool pages take the
    // stored keys by the same path as a later change. It must stay below the two connects above,
    // since a signal emitted earlier would reach neither page.
    emit m_hotKeysPage.sig_sendHotKeysPoints(hotKeyFromStored(settings.getFirstHotkeyFlag()),
                                             hotKeyFromStored(settings.getSecondHotkeyFlag()));
}

void HostManager::buzzerPageInit()
{
    connect(m_settingPage.bntSounds(), &ButtonBase::released, this, &HostManager::bnt_settingPageToSoundPage);
    connect(&m_buzzerControlPage, &BuzzerControlPage::sig_backToHomePage, this, &HostManager::bnt_buzzerCtlPageToHomePage);
    connect(&m_buzzerControlPage, &BuzzerControlPage::sig_backToSettingPage, this,
            &HostManager::bnt_buzzerCtlPageToSettingPage);
}

void HostManager::factoryResetInit()
{
    connect(&m_settingPage, &SettingPage::sig_factoryReset, this, &HostManager::bnt_settingPageResetFactory);
    // The reset slot blocks until it is done, and this signal is how the settings page learns that
    // the wait has ended.
    connect(this, &HostManager::sig_factoryResetOver, &m_settingPage, &SettingPage::factoryResetOver);
}

// ---- page switching

void HostManager::bnt_settingPageToCountry()
{
    m_countryPage.isVisibleClose(true);
    m_view->setScene(m_countryPage.scene());
}

void HostManager::acceptCountrySet(QString country)
{
    Q_UNUSED(country)    // the page has stored it
    bnt_settingPageToLanguage();
}

// Reached once a country is accepted. The close button is hidden here, whereas the country page is
// opened with it visible.
void HostManager::bnt_settingPageToLanguage()
{
    m_languagePage.isVisibleClose(false);
    m_isShowCloseCountry = false;
    m_view->setScene(m_languagePage.scene());
}

void HostManager::bnt_settingPageToDisplayPage()
{
    m_displayPage.powerInit();
    m_view->setScene(m_displayPage.scene());
}

void HostManager::bnt_displayPageToSettingPage() { toSettingPage(); }
void HostManager::bnt_displayPageToHomePage() { toHomePage(); }

void HostManager::bnt_displayPageClickDebug()
{
    m_debugPage.cameraInit();
    PickSettingsConf settings;
    QString level = settings.exhaust_fan_level();
    // With no stored level the page starts at 100. Text that is not a number would become 0
    // through toInt().
    if (level.isEmpty())
        level = QStringLiteral("100");
    m_debugPage.setTurboLevel(level.toInt());
    m_view->setScene(m_debugPage.scene());
}

void HostManager::bnt_displayPageToBrightnessPage()
{
    // One stored level feeds both sliders, so a stored 70 shows as 70 left and 70 right, even
    // though the two sides are sent separately.
    const int level = BrightnessPage::storedLevel();
    m_brightnessPage.setBrightnessLevel_left(level);
    m_brightnessPage.setBrightnessLevel_right(level);
    m_view->setScene(m_brightnessPage.scene());
}

// Shared way back from the brightness, hot-key and debug pages. The fan-off command goes out
// whichever of them was open, and the display page is refreshed before it is shown.
void HostManager::bnt_brightnessPageToDisplayPage()
{
    m_displayPage.powerInit();
    send(QStringLiteral("M150 R0"), true);      // exhaust fan off
    m_view->setScene(m_displayPage.scene());
}

void HostManager::bnt_brightnessPageToHomePage()
{
    m_view->setScene(m_homePage.scene());
}

// Each side gets its own command, with L choosing the side and T carrying the level: 40 and 70
// send "M900 L0 T40", then "M900 L1 T70". The values are not range-checked here.
void HostManager::hostControlBrightness(int left, int right)
{
    send(QStringLiteral("M900 L0 T") + QString::number(left));
    send(QStringLiteral("M900 L1 T") + QString::number(right));
}

void HostManager::hostControlTurbo(int level)
{
    // The level is stored first and then read back for the command, so the fan is told what the
    // settings hold. The stored value is also what the debug page shows when next opened.
    PickSettingsConf settings;
    settings.setExhaust_fan(QString::number(level));
    send(QStringLiteral("M150 R") + settings.exhaust_fan_level());
}

void HostManager::bnt_displayPageToHotKeysPage()
{
    PickSettingsConf settings;
    const int first = settings.getFirstHotkeyFlag();
    const int second = settings.getSecondHotkeyFlag();
    // The page is told true only if both stored keys are among these two. Their order does not
    // matter, but a single other key makes it false.
    const auto factoryKey = [](int key) { return key == FilamentPoint || key == LevelPoint; };
    m_hotKeysPage.pageInit(factoryKey(first) && factoryKey(second));
    m_view->setScene(m_hotKeysPage.scene());
}

void HostManager::bnt_settingPageToSoundPage()
{
    m_buzzerControlPage.volumeInit();
    m_view->setScene(m_buzzerControlPage.scene());
}

void HostManager::bnt_buzzerCtlPageToSettingPage() { toSettingPage(); }
void HostManager::bnt_buzzerCtlPageToHomePage() { toHomePage(); }

void HostManager::bnt_settingPageToAdvMode()
{
    m_advMode.initGcodeAndHelpful();
    m_view->setScene(m_advMode.scene());
}

void HostManager::slot_debugClickUnregister()
{
    // A missing cloud object or a closed connection makes this a no-op; the pointer test must come
    // first.
    if (m_polar3D && m_polar3D->isConnectPolar())
        m_polar3D->ungisterCmd();
}

void HostManager::slot_debugClickKeyBoard()
{
    m_cameraSetPage.setPageInit();
    m_view->setScene(m_cameraSetPage.scene());
}

void HostManager::slot_cameraPage_close()
{
    // The debug page is shown again without another cameraInit() or setTurboLevel(), so it keeps
    // the state it was left in.
    m_view->setScene(m_debugPage.scene());
}

// ---- factory reset

void HostManager::bnt_settingPageResetFactory()
{
    // Unregistering needs a live connection, so it is requested before the restore. When offline,
    // the step is skipped and the reset still goes ahead.
    if (m_polar3D && m_polar3D->isConnectPolar()) {
        printf("factroy reset ungistercmd: request = %s \n",
               qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"))));
        // Flushing pushes the line out now, as redirected output could otherwise sit in the buffer
        // through the wait below.
        fflush(stdout);
        m_polar3D->ungisterCmd();
    }
    // The restore and the sleep both run inside this slot, so its thread handles no other events
    // until the signal below is emitted.
    FactoryReset::restore();
    // The settings page shows its "please wait" meanwhile.
    QThread::msleep(DeviceRoot::scaledMs(3000));
    emit sig_factoryResetOver();
}
