#ifndef HOSTMANAGER_H
#define HOSTMANAGER_H

#include "CReadRfidInfo/rfid_Message_List.h"
#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/HomePage/License_Page.h"
#include "classParts/SettingsPage/AdjustLevelSwitchAngle.h"
#include "classParts/SettingsPage/AdvModePage.h"
#include "classParts/SettingsPage/BrightnessPage.h"
#include "classParts/SettingsPage/BuzzerControlPage.h"
#include "classParts/SettingsPage/CDebugPage.h"
#include "classParts/SettingsPage/ChooseCloudPage.h"
#include "classParts/SettingsPage/ConnectPolarPage.h"
#include "classParts/SettingsPage/Country.h"
#include "classParts/SettingsPage/DisplayPage.h"
#include "classParts/SettingsPage/DisplayRfid.h"
#include "classParts/SettingsPage/HotKeysPage.h"
#include "classParts/SettingsPage/LanguagePage.h"
#include "classParts/SettingsPage/PolarMessage.h"
#include "classParts/SettingsPage/PrinterRegisteredPage.h"
#include "classParts/SettingsPage/ServiceToolsPage.h"
#include "classParts/SettingsPage/SettingPage.h"
#include "classParts/SettingsPage/TokenShowPage.h"
#include "classParts/SettingsPage/ZaxisOffsetPage.h"
#include "classParts/ToolPage/AboutPage.h"
#include "classParts/ToolPage/CalibratePage.h"
#include "classParts/ToolPage/CameraSetPage.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/FilamentPreparePage.h"
#include "classParts/ToolPage/JogPage.h"
#include "classParts/ToolPage/LevelPage.h"
#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"
#include "classParts/ToolPage/LevelPreparePage.h"
#include "classParts/ToolPage/PreheatPage.h"
#include "classParts/ToolPage/ServicePage.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"
#include "classParts/ToolPage/ToolPage.h"
#include "keyboard/CKeyBoard.h"
#include "sparkCloud/proxyPack.h"
#include "wifi/ConnectedProxyPage.h"
#include "wifi/ConnectedStaticIpPage.h"
#include "wifi/ConnectedWifiPage.h"
#include "wifi/HostAskWifiPage.h"
#include "wifi/InputStaticIpPage.h"
#include "wifi/NetWorkPage.h"
#include "wifi/ProxyManual.h"
#include "wifi/SearchWifiListPage.h"
#include "wifi/WifiListPage.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>

class BuildManager;
class CReadRfidInfo;
class ChatDaemon;
class DoShellCmds;
class EULA_Page;
class Keyboard;
class Monitor;
class PicShow;
class Polar3D;
class QGraphicsScene;
class QThread;
class QTimer;
class SSIDMonitor;
class SerialObject;
class SerialSendTemp;
class SparkObj;
class UpdatePage;
class UsbDeviceMoniter;
class ViewBase;
class WarnSticks;
class WebServer;
class mainStatus;

// The last door and runout switch states the 3DPrinterOS report was built
// from; only the doors and filamentLoaded ever change.
struct printerStatusCollect {
    bool frontDoorOpen = false;
    bool topDoorOpen = false;
    bool printHeadenObjOnBed = false;
    bool plateJammed = false;
    bool printHeadClogged = false;
    bool filamentLoaded = true;
    bool levelPostRetracted = false;
};

// The central controller of the program: one object on main()'s stack for
// the whole run. It owns nearly every page by value, creates the views, the
// print-workflow controller, the workers with their threads, the monitors,
// the cloud objects and the servers, wires their signals and decides what
// the screen shows first. The constructor is the printer's start-up; two
// single-shot timers finish it two to three seconds later. A one-second
// heartbeat then drives the periodic work. Everything here runs on the GUI
// thread.
class HostManager : public QWidget
{
    Q_OBJECT
public:
    HostManager();
    ~HostManager() override;

    // Tells every worker to give up what it waits for, so that the program
    // can end: callable from any thread (the stop signal's watcher), and
    // never blocks for long.
    void requestStop();

    // What the screen shows, for checks and pictures of the panel.
    ViewBase *mainView() const { return m_view; }
    ViewBase *warnView() const { return m_warnView; }
    mainStatus *statusBar() const { return m_status; }
    BuildManager *buildManager() const { return m_buildingView; }
    Polar3D *polar3D() const { return m_polar3D; }
    // The remote peers' ends, for the tests that speak as them.
    ChatDaemon *webConsole() const { return m_chatDaemon; }
    WebServer *localApi() const { return m_webserver; }
    PreheatPage &preheatPage() { return m_preheatPage; }
    CalibratePage &calibratePage() { return m_calibratePage; }
    ZaxisOffsetPage &zAxisOffsetPage() { return m_zAxisOffsetPage; }
    SparkObj *sparkObj() const { return m_spark; }
    // The first-start guide's notice after levelling.
    WarnSticks *levelSuccessNotice() const { return m_level_success; }
    // Only a plain name of a file in the folder's "source" store, never a
    // path that leads elsewhere; the name of a job from outside is never trusted.
    static bool isReceivedJobName(const QString &folder, const QString &fileName);
    // The same for a job the web console names by parts: a bare name and
    // type, and a job folder that is exactly the store's "source" folder.
    static bool isReceivedJobName(const QString &folder, const QString &fileName, const QString &fileType,
                                  const QString &filePath);
    // A name that stays one name in a folder: not empty, ".", "..", no "/",
    // no control character, at most 255 bytes.
    static bool isBareName(const QString &name);
    // Copies one file (device paths) without following a link at either end;
    // the target is created private to the owner's writes. False on any failure.
    static bool webconsole_copy_file(const QString &fromFileName, const QString &toFileName);
    // A heartbeat watch of the web console is armed (one at most).
    bool consoleWatchRunning() const;
    // Makes one folder level of a device path when it is missing.
    static void makeDir(const QString &path);
    static void checkDir();
    HomePage &homePage() { return m_homePage; }
    ToolPage &toolPage() { return m_toolPage; }
    SettingPage &settingPage() { return m_settingPage; }
    Country &countryPage() { return m_countryPage; }
    HostAskWifiPage &askWifiPage() { return m_hostAskWifiPage; }
    License_Page &licensePage() { return m_licensePage; }
    AboutPage &aboutPage() { return m_aboutPage; }
    EULA_Page *eulaPage() const { return m_EULA_Page; }
    WarnSticks *filamentSuccessDialog() const { return m_filament_success; }
    QString serialNumber() const { return m_serialNumber; }
    DisplayPage &displayPage() { return m_displayPage; }
    BrightnessPage &brightnessPage() { return m_brightnessPage; }
    HotKeysPage &hotKeysPage() { return m_hotKeysPage; }
    CDebugPage &debugPage() { return m_debugPage; }
    CameraSetPage &cameraSetPage() { return m_cameraSetPage; }
    DisplayRfid &displayRfidPage() { return m_displayRfidPage; }
    ServiceToolsPage &serviceToolsPage() { return m_serviceToolPage; }
    AdjustLevelSwitchAngle &levelSwitchPage() { return m_adjustLevelSwitchAngle; }
    BuzzerControlPage &buzzerControlPage() { return m_buzzerControlPage; }
    AdvModePage &advModePage() { return m_advMode; }
    FilamentPreparePage &filamentPreparePage() { return m_filamentPreparePage; }
    FilamentPage &filamentPage() { return m_filamentPage; }
    ShowChangeFilamentOverTipHaveRfid &filamentOverHaveRfidPage() { return m_filamentOverHaveRfid; }
    ShowChangeFilamentOverTipHaveNotRfid &filamentHaveNotRfidPage() { return m_filamentHaveNotRfid; }
    // The current spool record and the reader's state, for checks.
    const rfid_Message_List &currentRecord() const { return *m_rfid_info; }
    bool isRfidConnected() const { return m_isConnectRfid; }
    bool isRfidRead() const { return m_isReadRFID; }
    // The network pages and dialogs, for checks and pictures of the panel.
    NetWorkPage &netWorkPage() { return m_netWorkPage; }
    CKeyBoard &keyBoard() { return m_keyBoard; }
    WifiListPage &wifiListPage() { return m_wifiListPage; }
    SearchWifiListPage &wifiSearchPage() { return m_wifiSearchPage; }
    InputStaticIpPage &inputStaticIpPage() { return m_inputStaticIpPage; }
    ProxyManual &proxyManualPage() { return m_proxyManualPage; }
    ConnectedWifiPage &wifiMessagePage() { return m_wifiMessage; }
    ConnectedProxyPage &proxyMessagePage() { return m_ProxyMessage; }
    ConnectedStaticIpPage &staticIpMessagePage() { return m_staticIpMessage; }
    bool isFirstStartGuide() const { return m_isFirstStartPrinter; }
    bool isWifiSearching() const { return isSearch; }
    ViewBase *wifiView() const { return m_wifiView; }
    WarnSticks *wifiWaitingDialog() const { return m_warnPage_waiting; }
    WarnSticks *wifiFailDialog() const { return m_wifiConnect_fail; }
    WarnSticks *wifiSuccessDialog() const { return m_wifiConnect_success; }
    // The levelling dialogs as the controller builds them, for its own use
    // and for pictures of the panel; the failed and waiting notices are the
    // shared waiting dialog with the icon up and the ring down.
    static WarnSticks *makeLevelWaitDialog(LanguageManager language);
    static WarnSticks *makeLevelCompleteDialog(LanguageManager language);
    static void setLevelSensorError(WarnSticks *waitDialog, LanguageManager language);
    static void setLevelEndNotice(WarnSticks *waiting, bool failed);
    // The levelling procedure's pages and dialogs, and the jog page.
    LevelPage &levelPage() { return m_levelPage; }
    LevelPrepareCheckArmPage &levelCheckArmPage() { return m_levelPreparePageCheckArm; }
    JogPage &jogPage() { return m_JogPage; }
    WarnSticks *levelWaitDialog() const { return m_levelWarnPage_wait; }
    WarnSticks *levelCompleteDialog() const { return m_levelWarnPage_finish; }
    int levelStage() const { return m_hostLevelThriggerFlag; }
    bool isWifiUp() const { return m_isWifi; }
    bool isEthernetUp() const { return m_isEthernet; }
    bool isWifiWatched() const { return m_auto_cnt_wifi; }
    // The cloud choice and registration pages.
    ChooseCloudPage &cloudPage() { return m_cloudPage; }
    ConnectPolarPage &connectPolarPage() { return m_cntPolarPage; }
    PolarMessage &polarMessagePage() { return m_polarMessage; }
    TokenShowPage &tokenShowPage() { return m_tokenShowPage; }
    PrinterRegisteredPage &printerRegisteredPage() { return m_printerRegisteredPage; }
    // The 3DPrinterOS token file: the program folder's sparkCloud/tokenNew.txt.
    static QString tokenFilePath();

    // Starts 3DPrinterOS when the cloud features are on (a network came up).
    void activeSpark();
    // The end of the first-start guide: the 3DPrinterOS code, when there is one.
    void showTokenPageFirstStart();

    // The remembered-networks file: read as the keyboard reads it, written
    // whole (a temporary renamed over it) and private, since it holds passwords.
    static QMap<QString, QString> readRememberedNetworks();
    static bool writeRememberedNetworks(const QMap<QString, QString> &networks);
    // The address after "src " in a route text, empty when there is none or
    // when it is longer than an address can be.
    static QString routeSourceAddress(const QByteArray &routeText);

    // The heartbeat's work of one tick; the one-second timer calls it, and a
    // check may call it as its own tick source after stopHeartBeat(), which
    // starts the cloud counts again (the 2nd tick reports to 3DPrinterOS,
    // the 10th to Polar Cloud).
    void heartBeatMoniter();
    void stopHeartBeat();

    // Returns the serial-number file's contents.
    QString getSN();

signals:
    void sig_touchActivity();    // a touch on any view reached the idle countdown
    void sig_firmwareStartAtBeginning();
    void sig_firmwareStart();
    void sig_firmwareStartDelay();
    void sig_sendTemperature();
    void sig_startUsbDevice();
    void sig_eth0UpFromStart();
    void sig_hostSendTemperature(int nozzle, int plate, int chamber);
    void sig_hostSendTargetTemperature(int nozzleTarget, int plateTarget);
    void sig_hostMoniterPrinterRamFree(int usedMb, int totalMb);
    void sig_hostIsWarn(bool warn);
    void sig_preUpdateCheck();
    void sig_quitKeyboard();
    void sig_updateStart();
    void sig_hostSendWifiLevel(int level);
    void sig_wifiCntSuccessful();
    void sig_wifiReconnected();
    void sig_cntWifiInTheBeginning(QString command);
    void sig_webconcole_disconnectWifi();
    void sig_startWifi();
    // A proxy switched on: the five stored values for the clouds and the update.
    void sig_accept(proxyPack pack);
    void sig_hostSendSparkFlag(bool online);
    void sig_hostSendPolarIsConnect(bool online);
    void sig_hostSendFilamentType(QString type);
    void sig_factoryResetOver();
    void sig_levelCheckMove();
    void sig_levelStart();
    void sig_levelContinue();
    void sig_level();
    void sig_levelCheckArmOver();
    // spool-tag reader and filament pages
    void sig_FindReadCard();
    void sig_FindWriteCard(unsigned char addr, int len);
    void sig_noFilament_startChange();

public slots:
    // start-up
    void timer_startUpTimeOut();
    void timer_buildOnTimeOut();
    void firstStartCountryShow();
    void toEULAPage();
    void leaveEULAPage();
    void removeEULAPage();
    void slot_click_next();
    void slot_filament_click_next();

    // views and page switching
    void raiseStatusBar();
    void viewShow();
    void buildViewShow();
    void warnViewShow();
    void wifiViewShow();
    void toHomePage();
    void toToolPage();
    void toSettingPage();
    void toToolPageAndUpdate();
    void toService();
    void backFromService();
    void toAboutPage();
    void backFromAboutPage();
    void slot_clickLicense();
    void backFromSettingsPage();
    void bnt_homePageToBuildPage();
    void buildManagerToHome();
    void slo_updateStart();
    void slo_updateRestart();
    void slot_countClickTurnOff();
    void steerBadForHelp();
    void startToHomingAfterSteerBad();

    // heartbeat relays
    void hostGetTemperature(int nozzle, int plate, int chamber, int nozzleTarget, int plateTarget);
    void slot_getRemainMem();
    void slot_hostIsWarn(bool warn);
    void slot_usbUp(QString dev, QString path);
    void slot_usbDown();
    void slot_stopBuilding();
    void slot_buildingCompleted();
    void forceUpdateJobStatusByClearBed();

    // serial-number capture
    void slo_getSerialNumber(char key);
    void serialScanEnded();

    // remote print requests
    void slo_jumpToPrint(QString source, QString folder, QString fileName);
    void slot_startBuild_from_notLocal();
    // Any touch on any of the panel's views: the idle countdown starts again.
    void demoCountReset();
    void hideHostViewForBuilding();
    void slot_setPaused();
    void slot_resetPaused();

    // network: Ethernet
    void slo_ethConnected();
    void slo_ethDown();
    void slot_ethConnect();
    void slot_hostIsConnect(bool connected);
    void changeEthIp();
    // network: page navigation
    void bnt_netWork();
    void bnt_netWorkBack();
    void bnt_wifiPagesHome();
    void bnt_startWifi();
    void hostAskWifiHome();
    void hostAskWifiConnect();
    void bnt_wifiSearchPageOver();
    void bnt_wifiSearchPageBack();
    void bnt_wifiListPageAccept();
    void bnt_wifiListPageBack();
    void bnt_wifiPasswordBack();
    void slot_showWifiMessage();
    void slot_wifiConnectedPageAccept();
    void slot_wifiConnectedPageClose();
    void slot_wifiConnectedPageDisable();
    void slot_wifiConnectedPageEdit();
    // network: Wi-Fi connection
    void bnt_wifiPasswordAccept();
    void slot_selectWifiNoPass();
    void slot_webconsole_startConnectWifi(QString ssid, QString password, QString type);
    void wifiStart();
    void wifiCheckIpRoute();
    void wifiCntCheck(bool inTime);
    void wifiConnectSuccess();
    void wifiConnectSuccessTimeOut();
    void wifiConnectFailed();
    void wifiJoinRefused();
    void wifiFailureDialog();
    void slot_accept_fail();
    void slot_retry_fail();
    void setWifiOn();
    void setWifiOnTimer();
    void wifiCntComfirmPageShow();
    // network: saved-network rejoin, watch and disconnect
    void slo_wifiConnectAtBeginning(QString output);
    void slo_rejoinFinished(QString output, int exitCode);
    void bnt_disWifi();
    void slot_wifiCOnnectedPageWarnYes();
    // network: static address and proxy
    void hostSetEthStaticIp();
    void hostSetWifiStaticIp();
    void changeWifiIp();
    void getIpAgain();
    void bnt_toStaticIpPage();
    void slot_useStaticIp();
    void slot_input_staticIp_page_close();
    void slot_staticIpConnectedPageAccept();
    void slot_staticIpConnectedPageClose();
    void slot_staticIpConnectedPageEdit();
    void slot_staticIpConnectedPageDisable();
    void bnt_toProxyPage();
    void bnt_proxyPageBackNetworkPage();
    void bnt_proxyPageBackNetworkPage_enableProxy();
    void slot_proxyConnectedPageAccept();
    void slot_proxyConnectedPageClose();
    void slot_proxyConnectedPageEdit();
    void slot_proxyConnectedPageDisable();

    // clouds and web
    void slot_setSparkUpdateProcessHost(qreal percent);
    void slot_updatePolarStatus();
    void slot_sendCameraVideoToPolar();
    void slot_setPolarErrorMsg(QString message);
    void slot_polar_online();
    void slot_polar_offline();
    // The web console's commands (HostManagerWeb.cpp).
    void slot_startHeartBeat();
    void slot_checkHeartBeat();
    void slot_webconsole_disConnectWifi();
    void slot_webconsole_updateFirmware();
    void slot_webconsole_downloadFirmware();
    void slot_webconsole_downloadFirmwareOver();
    void slot_webconsole_fileOperation(QString cmd, QString from, QString fileName, QString fileType,
                                       QString filePath);
    void slot_webconsole_enableProxy(QString server, QString url, QString port, QString username,
                                     QString password);
    void slot_webconsole_disableProxy();
    void slot_webconsole_enableStaticIP(QString staticIP, QString netmask, QString gateway, QString dns);
    void slot_webconsole_disableStaticIP();
    // Opens Polar Cloud after a network change unless its session stands.
    void hostConnectPolarCloud();
    void hostSendSparkOn();
    void hostSendSparkOff();

    // cloud choice and registration pages
    void slot_gotoChooseCloudPage();
    void slot_chooseCloudPageBack();
    void slot_needNewTokenNoNetwork();
    void slot_inputPolarMessage();
    void slot_backFromPolarMess();
    void slot_inputPolarDone();
    void slot_acceptPolar();
    void slot_disablePolar();
    void slot_cntPageAccept();
    void slot_cntPageRetry();
    void slot_cntPageTimeOut();
    void needNewToken();
    void bnt_settingPageToTokenPage(QString code, QString qrcode);
    void getToken(QString code, QString qrcode);
    void hostFlushAbout(QString code, QString qrcode);
    void showPrinterRegisteredPage(QString token, QString email);

    // tools, levelling, filament and spool flows
    void slot_level_ok();
    void slot_stopPreheatTime();
    // Remote preheat (web console, local API): the preheat page's heaters.
    void slot_preHeat_nozzle();
    void slot_preHeat_plate();
    void slot_preHeat_nozzle_stop();
    void slot_preHeat_plate_stop();
    void slot_toPreHeatPage();
    void slot_preHeatFromTool_extruder(bool off);
    void slot_preHeatFromTool_plate(bool off);
    void slot_zGapBackToCalibrate();
    void slot_zGapBackToOffset();
    void slot_zGapBackToHome();
    // calibrate page, nozzle homing, preheat page and the nozzle-gap test
    void toCalibratePage();
    void doCalibrate();
    void slo_calibrateCheckMove();
    void slo_setCalibrateFlag();
    void slo_resetCalibrateFlag();
    void slot_clickBack();
    void slot_clickHome();
    void slot_clickOffset();
    void slot_offsetAssisted();
    void slot_offsetChangeFilament();
    void calibratePageClose();
    void offsetPageBack();
    void slot_startGapTest();
    void zGapStandStillPoll();
    void toPreheatPage();
    void backFromPreheatPage();
    void slot_clickServiceTools();
    void slot_serviceToolsBack();
    void slot_serviceToolLevelSwitch();
    void slot_backFromAdvMode();
    void slot_showLevelCheckArm();
    void slo_hostDealWithThrigger(bool triggered);
    void slo_hostDealAutoLevelCheckZ(qreal z);
    void slot_levelFaild();
    // levelling procedure and jog page (HostManagerTools.cpp)
    void slo_warnPageShow();
    void resetHostLevelThriggerFlag();
    void slot_firstStartLevel();
    void slot_levelPrepareCheckArmDone();
    void slot_levelPrepareCheckArmClose();
    void slo_checkZMoving();
    void slo_checkZPoint(QString place);
    void slo_hostDealLevelErrTooClose();
    void slo_hostDealLevelErrTooFar();
    void slo_levelP1ToP2();
    void slo_levelP2ToOver();
    void slo_levelP2ToP1Back();
    void slo_levelOverAccept();
    void levelCompleted();
    void levelCompletedOver();
    void levelSetOver();
    void levelCancelling();
    void slot_levelFaildTip();
    void slo_levelDisabled();
    void setAutoCheckFlag();
    void resetAutoCheckFlag();
    void slo_levelZReadingOverdue();
    void setAutoDealWithCheck();
    void resetAutoDealWithCheck();
    void toJogPage();
    void backFromJogPage();
    void slot_jogPageMove(QString gcode);
    void slot_building_writeRfid(double value, bool flag, bool isG90);
    void slot_setEplaseZero();
    void slot_canNotFilamentStart();
    void slot_canNotFilamentOver();
    void slot_hostSendFilamentType(QString type);
    void slot_noFilament();
    void slot_getValueFormBuild(int code, int nozzle, int plate, float speedMp, int fan);
    void slot_isRetryRfid(bool retry);
    void slot_changeFilament();

    // spool-tag reader results and the filament pages
    void slot_rfid_isConnect(bool ok);
    void slot_rfid_return_type(QString type, QString uid);
    void slot_rfid_return_data(bool ok);
    void slot_writeResult(bool ok);
    void toFilamentPreparePage();
    void toFilamentPage();
    void backFromFilamentPrepare();
    void slot_filamentPrepareView();
    void backFromFilament();
    void slot_filamentCompleteNotMove();
    void slot_filamentStartReadCard();
    void slot_filamentStopReadCard();
    void slot_backFromHaveRfid();
    void slot_viewFromHaveRfid();
    void slot_backFromHaveNotRfid();
    void slot_haveNotRfidChooseType(int code);
    void slot_backFromViewRfid();
    void slot_backFromSetRfid();
    void slot_backToPrepare();
    void slot_saveFromViewRfid(int code);
    void bnt_displayPageToTestRfid();
    void bnt_clickTestRfidAccept();
    void bnt_clickTestRfidBack();
    void bnt_clickTestRfidHome();

    // settings pages
    void bnt_settingPageToCountry();
    void acceptCountrySet(QString country);
    void bnt_settingPageToLanguage();
    void bnt_settingPageToDisplayPage();
    void bnt_displayPageToSettingPage();
    void bnt_displayPageToHomePage();
    void bnt_displayPageClickDebug();
    void bnt_displayPageToBrightnessPage();
    void bnt_brightnessPageToDisplayPage();
    void bnt_brightnessPageToHomePage();
    void hostControlBrightness(int left, int right);
    void hostControlTurbo(int level);
    void bnt_displayPageToHotKeysPage();
    void bnt_settingPageToSoundPage();
    void bnt_buzzerCtlPageToSettingPage();
    void bnt_buzzerCtlPageToHomePage();
    void bnt_settingPageToAdvMode();
    void slot_debugClickUnregister();
    void slot_debugClickKeyBoard();
    void slot_cameraPage_close();
    void bnt_settingPageResetFactory();

protected:
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // construction steps
    void initialDeals();
    void getMountPoint(const QString &dev);
    void startUpInit();
    void buildManagerInit();
    void serialCtlInit();
    void pickSerialNumber();
    void sparkInit();
    void pagesInit();
    void toolPagesInit();
    void serviceInit();
    void settingsInit();
    void netWorkInit();
    void wifiPageInit();
    void aboutInit();
    void homeUpdateInit();
    void levelInit();
    void settingPageInit();
    void languagePageInit();
    void chooseCloudPageInit();
    void countryPageInit();
    void displayPageInit();
    void display_brightnessPageInit();
    void display_hotKeysPageInit();
    void display_testRfidInit();
    void zAxisOffsetPageInit();
    void buzzerPageInit();
    void factoryResetInit();
    void tokenPageInit();
    void updateInit();
    void updatePageInit();
    void warnPageInit();
    void warnPage_levelWait();
    void warnPage_levelComplete();
    void warnPage_waiting();
    void connectInit();
    void webConsoltInit();
    void usbDeviceInit();
    void deviceMoniterInit();
    void polar3DInit();
    void statusBarInit();
    void enableSavedProxy();
    void startWebConnect();
    void hostPrinterStatusInit();
    void hostSendTemperatureInit();
    void timersInit();
    void monitorMmcblk0p3();
    void writeDefaultSettings();
    void setLinuxPassword();
    void hostManagerInit();
    void hostAskWifiChoose();
    void hostCheckIfWifiConnectedBefore();
    void setIsAutoConnectWifi(bool on);
    // network flows (HostManagerNetwork.cpp)
    void rememberNetwork(const QString &ssid, const QString &password);
    void waitingDialogProgress(int elapsed);
    void waitingDialogResult(const QString &tip);
    int wifiWaitSeconds() const;
    void connectRejoin();
    void disconnectRejoin();
    bool applyStaticAddress(const QString &iface);
    void showNetworkPage();
    void aboutEthernet(bool up);
    void aboutWifi(bool up);
    // The clouds' side of the network flows (HostManagerCloud.cpp).
    void sparkStartConnect();
    void cloudsNetworkLost();
    // Thin until the proxy reaches the 3DPrinterOS wrapper: only logs.
    void sparkProxyChanged(bool enabled);
    // Closes Polar Cloud after a connection the user gave up on.
    void closePolarGivenUp();
    QString wifiListSsidNoPass();

    // heartbeat
    void printerStatusForSparkOs();
    void printerStatusForPolar3D();
    void wifiSSIDMonitor();
    void clearCaches();
    void readArmMeminfo();
    void firstConnectUpdate();

    // The panel's commands go out on the link's command lane, in the order
    // posted; the GUI thread never waits on the board. send: nobody reads the
    // reply. ask: `done` gets the reply (empty when none came) on this
    // thread, once the lane has had it out; a flow that reads it checks there
    // that it is still the flow that asked.
    void send(const QString &code, bool isAsyn = false);
    void ask(const QString &code, bool isAsyn, std::function<void(const QString &reply)> done);

    // spool record, tag reader and filament pages
    void rfidInfoInit();
    void getLatestParaList();
    void getRangeForTemperature();
    void rfidInit();
    void filamentInit();
    void preheatInit();
    void remotePreheatInit();
    bool remotePreheatRefused() const;
    void calibrateInit();
    void jogInit();
    bool levelRunning() const;
    bool levelWaitOver() const;
    void publishRecord();
    void findReadCardLater(int ms);
    void whichFilamentType(QString type);
    void saveUserValues(int code, int nozzle, int plate, float speedMp, int fan);
    void writeRfid(double value, bool flag, bool isG90);
    void showPrintValues(int backTarget);
    void leaveFilamentChange(bool canPrint);

    // pages by value, in the order they are built
    PickSettingsConf m_settingsConf;
    HomePage m_homePage;
    ToolPage m_toolPage;
    ShowChangeFilamentOverTipHaveRfid m_filamentOverHaveRfid;
    ShowChangeFilamentOverTipHaveNotRfid m_filamentHaveNotRfid;
    FilamentPreparePage m_filamentPreparePage;
    SetAndViewRFID m_setAndViewRFID;
    LevelPage m_levelPage;
    LevelPreparePage m_levelPreparePage;
    LevelPrepareCheckArmPage m_levelPreparePageCheckArm;
    ServicePage m_servicePage;
    NetWorkPage m_netWorkPage;
    ConnectedWifiPage m_wifiMessage;
    ConnectedProxyPage m_ProxyMessage;
    ConnectedStaticIpPage m_staticIpMessage;
    InputStaticIpPage m_inputStaticIpPage;
    SearchWifiListPage m_wifiSearchPage;
    WifiListPage m_wifiListPage;
    HostAskWifiPage m_hostAskWifiPage;
    ProxyManual m_proxyManualPage;
    AboutPage m_aboutPage;
    JogPage m_JogPage;
    License_Page m_licensePage;
    SettingPage m_settingPage;
    DisplayPage m_displayPage;
    DisplayRfid m_displayRfidPage;
    CDebugPage m_debugPage;
    BrightnessPage m_brightnessPage;
    BuzzerControlPage m_buzzerControlPage;
    TokenShowPage m_tokenShowPage;
    PrinterRegisteredPage m_printerRegisteredPage;
    LanguagePage m_languagePage;
    Country m_countryPage;
    ZaxisOffsetPage m_zAxisOffsetPage;
    HotKeysPage m_hotKeysPage;
    PolarMessage m_polarMessage;
    ChooseCloudPage m_cloudPage;
    ConnectPolarPage m_cntPolarPage;
    CalibratePage m_calibratePage;
    AdvModePage m_advMode;
    CKeyBoard m_keyBoard;
    CameraSetPage m_cameraSetPage;
    ServiceToolsPage m_serviceToolPage;
    AdjustLevelSwitchAngle m_adjustLevelSwitchAngle;
    FilamentPage m_filamentPage;
    PreheatPage m_preheatPage;
    QMutex m_printer_status_mutex;

    // objects created once
    ViewBase *m_view = nullptr;
    QPixmap *m_startUpPix = nullptr;
    PicShow *m_startUpPage = nullptr;
    QGraphicsScene *m_scene_pix = nullptr;
    BuildManager *m_buildingView = nullptr;
    SerialObject *m_serialObj = nullptr;
    // The stop signal's watcher reaches the link through these while the
    // controller is still being built.
    std::atomic<bool> m_stopRequested{false};
    std::atomic<SerialObject *> m_linkForStop{nullptr};
    DoShellCmds *m_doCmds = nullptr;
    QThread *m_threadDoCmds = nullptr;
    SSIDMonitor *m_SSIDMonitor = nullptr;
    QThread *m_threadSSIDMonitor = nullptr;
    Keyboard *m_readSN = nullptr;
    WarnSticks *m_warnPage_waiting = nullptr;
    WarnSticks *m_wifiConnect_fail = nullptr;
    WarnSticks *m_wifiConnect_success = nullptr;
    WarnSticks *m_filament_success = nullptr;
    WarnSticks *m_level_success = nullptr;
    WarnSticks *m_levelWarnPage_wait = nullptr;
    WarnSticks *m_levelWarnPage_finish = nullptr;
    ViewBase *m_warnView = nullptr;
    ViewBase *m_wifiView = nullptr;
    UpdatePage *m_updatePage = nullptr;
    UsbDeviceMoniter *m_usbDeviceMoniter = nullptr;
    QThread *m_usbDeviceThread = nullptr;
    Monitor *m_moniter = nullptr;
    mainStatus *m_status = nullptr;
    rfid_Message_List *m_rfid_info = nullptr;
    SerialSendTemp *m_sendTempSerial = nullptr;
    QThread *m_threadSerial = nullptr;
    QTimer *m_notLocalTimer = nullptr;
    QTimer *m_consoleWatch = nullptr;   // the web console's heartbeat watch
    int m_notLocalBusyChecks = 0;   // checks a waiting remote job met a link still streaming
    int m_demoCount = 0;            // seconds since the last touch
    EULA_Page *m_EULA_Page = nullptr;
    ChatDaemon *m_chatDaemon = nullptr;
    WebServer *m_webserver = nullptr;
    SparkObj *m_spark = nullptr;
    Polar3D *m_polar3D = nullptr;

    // flags
    bool m_isZgapBack = false;
    bool m_isOffsetChangeFilament = false;
    bool m_notShowPreHeatPage = false;
    bool m_isPreheatNozzle = false;
    bool m_isPreHeatPlate = false;
    bool m_isEthernet = false;
    bool m_isPrintStop = false;
    bool m_isDownloadFromPolar = false;
    bool m_inPolarPage = false;
    bool m_isClickTurnOff = false;
    bool m_isPaused = false;
    bool m_isFirstStartPrinter = false;
    bool m_isShowCloseCountry = false;
    bool m_isPrint_from_notLocal = false;
    bool isSearch = false;
    bool m_isWifi = false;
    bool m_isWebCnt_wifi = false;
    bool m_webconsole_connect_wifi = false;
    bool m_selectNoPass = false;
    bool m_doubleConnectWifi = false;
    bool m_rejoinConnected = false;
    // A panel or console join, from its request until its outcome is known:
    // the saved network's rejoin never runs beside it (each one's start
    // script ends the other's supplicant).
    bool m_wifiJoinRunning = false;
    bool m_canPrint = false;
    bool m_auto_cnt_wifi = false;
    bool m_firstConnectUpdate = true;
    bool m_webconsole_downloadFirmware_over = true;
    bool m_isEnableProxyHost = false;
    bool m_isEnableStaticIp = true;
    bool m_splashPainted = false;
    // clouds
    bool m_oldPrintingFlag = true;     // the printing state last reported to Polar Cloud
    bool m_needClearBed = false;       // the next periodic Polar report is skipped
    bool m_isGetNewToken = false;      // the user asked for a 3DPrinterOS code
    int printingTimeTotal = 0;         // seconds of printing counted for Polar Cloud
    printerStatusCollect m_hostPrinterStatus;
    QString m_token;                   // the last 3DPrinterOS registration code
    QString m_qrcode;

    // levelling procedure
    int m_hostLevelThriggerFlag = 0;     // 0 first contact, 1 P1, 2 P2, 3 both passed
    int m_Z0Check = 0;                   // height of the last measurement in tenths of a millimetre
    bool m_autoLevelCheck = false;       // a Z reading near zero starts a switch check
    bool m_autoDealWithTrigger = true;   // switch reports are taken
    bool m_isOffsetAssisted = false;     // the end of levelling starts the nozzle-gap test
    bool m_levelSucceeded = false;       // the levelling that ends now ended well
    bool m_calibrate = true;             // the nozzle homing poll goes on while set
    quint64 m_calibrateRun = 0;          // counts nozzle homings: a late reply of an earlier one is dropped
    quint64 m_levelRun = 0;              // counts levelling runs: a late reply of an earlier one is dropped
    QElapsedTimer m_zGapStopClock;       // since a stopped nozzle-gap test began waiting for the head
    quint64 m_zGapStopRun = 0;           // counts those waits: a late reply of an earlier one is dropped
    QElapsedTimer m_levelWaitClock;      // start of a wait for the head to stand
    bool m_levelCompleting = false;      // both points passed, the head on its way home
    QTimer *m_levelZTimer = nullptr;     // bound of an armed measurement's wait for its Z reading

    // figures
    int m_temperature = 0;
    int m_temperaturePlate = 0;
    int m_chamber_temp = 0;
    int m_extruder_target_temp = 0;
    int m_plate_target_temp = 0;
    int m_timeId = -1;
    int m_sparkCount = 0;
    int m_polarCount = 0;
    int drop_cachesCount = 0;
    int m_int_meminfo = 0;
    int m_idelay = 0;                // heartbeat ticks counted since start, up to 70
    QElapsedTimer m_currentTimePre;  // start of the address wait of a Wi-Fi attempt or renewal
    QString m_serialScan;            // the scan in progress
    bool m_serialScanBroken = false;  // it held a key that is no letter or digit

    // texts
    QString m_usbPath;
    QString m_usbDir;
    QString m_initUsbDev;
    QString m_SN;
    QString m_serialNumber;
    QString m_notLocalFloderPath;
    QString m_notLocalFilename;
    QString m_webconsole_wifi_ssid;
    QString m_webconsole_wifi_password;
    QString m_webconsole_wifi_type;
    LanguageManager m_languageManager = ENGLISH;

    // spool record and tag reader. m_rfid_info is the controller's own copy
    // of the current record: a good read copies the reader's record into it,
    // and write-backs hand a copy to the reader, so the reader's threads and
    // the GUI thread never share one record.
    CReadRfidInfo *m_readRfidInfo = nullptr;
    QThread *m_rfidThread = nullptr;
    QString m_latestPara;
    bool m_isConnectRfid = false;
    bool m_isReadRFID = false;
    bool m_isRetryRfid = false;
    bool m_filamentIsReadCard = false;
    bool m_isCompleteWriteRfid = false;
    QTimer *m_tagEditorWriteBound = nullptr;   // the editor's write gives up after the reader's search
    bool m_isNoFilament = false;
    bool m_startUpGetFilamentOut = false;
    int m_oldExtruderField = 0;
    int m_readFilamentLength = 0;
};

#endif
