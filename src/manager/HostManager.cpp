/*
 * Builds the printer's panel program, wires its parts and then steers which page shows, when a
 * remote job starts and what the periodic reports carry. The constructor creates the parts in an
 * order later ones depend on: the build manager supplies the controller link, which the pollers
 * then share. Most pages are scenes swapped on one main view; the build workflow and the notices
 * have views of their own, with the status bar raised above. Workers on other threads report
 * through signals, G-code goes out through the link, and a one-second heartbeat drives the
 * housekeeping. The destructor stops the workers, waits a bounded time and deletes the parts.
 */
#include "manager/HostManager.h"

#include "CReadRfidInfo/CReadRfidInfo.h"
#include "StatusManager/StatusManager.h"
#include "classBase/PicShow/PicShow.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classParts/BuildWorks/USBWork.h"
#include "classParts/HomePage/EULA_Page.h"
#include "classParts/NetUpdate/UpdatePage.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "keyboard/Keyboard.h"
#include "localDevice/WebServer.h"
#include "main/StopSignals.h"
#include "mainStatus/mainStatus.h"
#include "manager/BuildManager.h"
#include "moniters/Monitor.h"
#include "moniters/SSIDMonitor.h"
#include "serial/SerialObject.h"
#include "serial/SerialSendTemp.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"
#include "tool/DoShellCmds.h"
#include "tool/SomeTools.h"
#include "tool/assistantFuncs.h"
#include "usbDevice/UsbDeviceMoniter.h"
#include "webConsole/ChatDaemon.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The cloud reports and the network check run every second or two; their
// lines stay out of the log unless asked for ("qv61.heartbeat.debug=true").
Q_LOGGING_CATEGORY(lcHeartbeat, "qv61.heartbeat", QtWarningMsg)

namespace {

const char *const kDataPartition = "/tmp/mnt/dev/mmcblk0p3";
const char *const kRememberWifi = "/opt/var/rememberWifi.conf";
const char *const kReceivedJobs = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice";
const char *const kSerialNumberFile = "/opt/var/serial_number";
const char *const kScannerDevice = "/dev/input/event1";
// A scan of any other length is refused, and the stored number is rewritten only when m_SN has
// exactly this length.
constexpr int kSerialNumberLength = 9;
// How long each worker thread may take to end when the program stops.
constexpr unsigned long kThreadStopMs = 1500;
// How many of the one-second checks a waiting remote job lets pass while the
// controller link still streams the last job (a cancelled one ends within
// its current line plus the stop sequence).
constexpr int kLinkBusyChecks = 120;
// How long start-up waits for a scan before it goes on with the stored number.
constexpr int kSerialScanWaitMs = 60000;

// Turns a fixed device path into the path to open, by way of DeviceRoot. Files opened by this
// program go through here or programFile, whereas arguments of started commands are passed as
// plain device paths.
QString dev(const char *devicePath)
{
    return DeviceRoot::path(QString::fromUtf8(devicePath));
}

QString programFile(const QString &relative)
{
    return DeviceRoot::path(DeviceRoot::programDir() + relative);
}

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// The rectangle is 854 by 480 and centred on the origin (half of each is 427 and 240). The view
// turns its scene by 270 degrees, so every page made for the panel needs a view built here to
// appear the same way round.
ViewBase *makePanelView(QGraphicsScene *scene)
{
    auto *view = new ViewBase(scene);
    view->setGeometry(-427, -240, 854, 480);
    view->rotate(270);
    return view;
}

}  // namespace

HostManager::HostManager() : QWidget(nullptr)
{
    qDebug() << __FILE__ << __FUNCTION__ << "start";
    // A stop signal during the build (the start-up homing runs on this
    // thread) reaches the controller link as soon as there is one.
    StopSignals::onStop([this] {
        // The flag is set before the link is looked up. If no link exists yet, serialCtlInit finds
        // the flag after it has published the link and passes the request on itself.
        m_stopRequested = true;
        if (SerialObject *link = m_linkForStop.load())
            link->requestStop();
    });
    m_languageManager = PickSettingsConf().languageFirmware();
    m_initUsbDev = QStringLiteral("sda");

    // The status store is initialized first because the steps below write their starting states
    // into it.
    hub()->initialize();
    // Before anything serves: the console answers sign-ins from its own
    // thread as soon as it listens.
    writeDefaultSettings();
    getLatestParaList();
    initialDeals();
    startUpInit();
    // serialCtlInit takes the link out of the build manager, so this step has to come directly
    // before anything that talks to the board.
    buildManagerInit();
    serialCtlInit();
    sparkInit();
    pagesInit();
    // The notice view must exist before connectInit, which hooks up the touch signal of each view
    // it finds and skips those that are still null.
    warnPageInit();
    connectInit();
    webConsoltInit();
    emit sig_firmwareStartAtBeginning();
    usbDeviceInit();
    deviceMoniterInit();
    polar3DInit();
    // Starts the chain that replaces the splash: timer_startUpTimeOut, hostManagerInit,
    // timer_buildOnTimeOut. The delays give the rest of this constructor time to create the status
    // bar that the last step raises.
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &HostManager::timer_startUpTimeOut);
    emit sig_firmwareStart();
    QTimer::singleShot(DeviceRoot::scaledMs(20000), this, [this] { emit sig_firmwareStartDelay(); });
    PickSettingsConf().setDoubleConnectWifi(QStringLiteral("0"));
    // The bar connects to the cloud objects made above and must itself exist before
    // startWebConnect, which connects upload signals to it.
    statusBarInit();
    startWebConnect();
    // Allocated once and kept until the destructor. bnt_homePageToBuildPage writes through this
    // pointer without a null check, so it must stay valid as long as the home page can be used.
    m_rfid_info = new rfid_Message_List();
    rfidInfoInit();
    rfidInit();

    CommandRunner::startDetached(QStringLiteral("mplayer"),
                                 {QString::fromLatin1(kDataPartition) + QStringLiteral("/soundFile/start.wav")});
    {
        PickSettingsConf settings;
        // An empty offset is stored as "0"; an offset the user has set is left alone.
        if (settings.getTempOffset().isEmpty())
            settings.setTempOffset(QStringLiteral("0"));
        m_isEnableProxyHost = settings.isProxyEnable();
        m_isEnableStaticIp = settings.getStaticEnable() != QLatin1String("off");
        settings.setPrinterType(QStringLiteral("QV61"));
    }
    QFile::remove(dev("/tmp/mnt/dev/mmcblk0p3/sound.wav"));

    hostSendTemperatureInit();
    // Minus one means that no heartbeat timer runs; stopHeartBeat relies on this value to know
    // whether there is one to kill.
    m_timeId = -1;
    timersInit();
    // Starts the temperature poller. It has to follow hostSendTemperatureInit, which makes the
    // connection, since a signal emitted earlier would reach nobody.
    emit sig_sendTemperature();

    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("READY"));
    hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("0"));
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
    monitorMmcblk0p3();

    // Created idle. slo_jumpToPrint starts it for each accepted remote job, and
    // slot_startBuild_from_notLocal stops it once the job starts or is given up.
    m_notLocalTimer = new QTimer();
    connect(m_notLocalTimer, &QTimer::timeout, this, &HostManager::slot_startBuild_from_notLocal);

    m_serialNumber = getSN();
    setLinuxPassword();
    // When no frame of the splash was painted (no panel shown), the camera
    // still gets its values long before the page can be reached.
    m_cameraSetPage.cameraInit();
    qDebug() << __FILE__ << __FUNCTION__ << "constructed";
}

HostManager::~HostManager()
{
    // No stop hook may run on what is taken apart below.
    StopSignals::clearHooks();
    // No further tick may use the status store, the link or the cloud objects while they are being
    // taken apart.
    stopHeartBeat();
    requestStop();
    // Every worker thread gets a bound. One that does not end is left
    // running with its object (deleting it under the thread would crash);
    // the stop's own bound then ends the process.
    const auto ended = [](QThread *&thread, const char *name) {
        if (!thread)
            return true;
        // quit only ends a thread's event loop. A worker busy in a loop of its own has to have
        // been told by requestStop first, otherwise the wait runs into its bound.
        thread->quit();
        if (thread->wait(kThreadStopMs))
            return true;
        qCritical() << "HostManager: the" << name << "thread did not end within" << kThreadStopMs << "ms";
        // The parameter is a reference, so this clears the member itself and the later delete of
        // the thread does nothing. The caller clears the matching worker pointer for the same
        // reason.
        thread = nullptr;
        return false;
    };
    if (!ended(m_threadSerial, "temperature poller"))
        m_sendTempSerial = nullptr;
    if (!ended(m_threadSSIDMonitor, "saved-network monitor"))
        m_SSIDMonitor = nullptr;
    if (!ended(m_threadDoCmds, "shell command"))
        m_doCmds = nullptr;
    if (!ended(m_usbDeviceThread, "USB device port"))
        m_usbDeviceMoniter = nullptr;
    if (!ended(m_rfidThread, "spool-tag reader"))
        m_readRfidInfo = nullptr;
    delete m_notLocalTimer;
    delete m_readRfidInfo;     // joins the tag writer thread
    delete m_rfidThread;
    delete m_sendTempSerial;
    delete m_threadSerial;
    delete m_moniter;
    delete m_usbDeviceMoniter;
    delete m_usbDeviceThread;
    delete m_SSIDMonitor;
    delete m_threadSSIDMonitor;
    delete m_doCmds;
    delete m_threadDoCmds;
    delete m_EULA_Page;
    delete m_status;
    delete m_warnView;
    delete m_wifiView;
    delete m_levelWarnPage_finish;
    delete m_levelWarnPage_wait;
    delete m_warnPage_waiting;
    delete m_wifiConnect_fail;
    delete m_wifiConnect_success;
    delete m_filament_success;
    delete m_level_success;
    delete m_updatePage;
    delete m_webserver;
    delete m_chatDaemon;
    delete m_polar3D;
    delete m_spark;
    delete m_view;
    delete m_scene_pix;  // with the splash widget
    delete m_startUpPix;
    // The link belongs with the build manager and is not deleted here. The temperature poller and
    // the USB interpreter were both given that link, so they go before it.
    delete m_buildingView;
    delete m_rfid_info;
}

// Only passes on the request to stop; the waiting is done in the destructor. Every pointer is
// tested because each worker is created at a different point of the start-up.
void HostManager::requestStop()
{
    // First the link: the GUI thread or a worker may be waiting on the board.
    if (m_serialObj)
        m_serialObj->requestStop();
    if (m_sendTempSerial)
        m_sendTempSerial->stopPolling();
    if (m_SSIDMonitor)
        m_SSIDMonitor->stop();
    // The USB interpreter's loop holds its thread until told to end.
    if (m_usbDeviceMoniter)
        m_usbDeviceMoniter->stop();
    // A tag search or a chip reply window, and the tag writer's wait.
    if (m_readRfidInfo)
        m_readRfidInfo->requestStop();
}

// ---- start-up housekeeping

void HostManager::initialDeals()
{
    // The remembered networks carry passwords: private, also a file that an
    // older firmware left readable.
    const QByteArray remember = QFile::encodeName(dev(kRememberWifi));
    // The mode given to open counts only for a file it creates, which is why fchmod follows for
    // one that already exists. Without O_TRUNC the remembered networks stay in the file.
    const int rememberFd = ::open(remember.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (rememberFd >= 0) {
        ::fchmod(rememberFd, 0600);
        ::close(rememberFd);
    }

    const QString usbPic = programFile(QStringLiteral("/../usb/pic"));
    QDir(usbPic).removeRecursively();
    QDir().mkpath(usbPic);
    ::sync();

    // Takes the first of the partitions 1 to 4 that exists. If sda1 is missing and sda2 is there,
    // m_initUsbDev ends in "sda2" and the mount point of sda2 is looked up; with none of the four,
    // sda5 is tried. deviceMoniterInit later uses both results.
    int found = 0;
    for (int k = 1; k <= 4; ++k) {
        m_initUsbDev = QStringLiteral("/sys/block/sda/sda%1").arg(k);
        if (QFile::exists(DeviceRoot::path(m_initUsbDev))) {
            found = k;
            break;
        }
    }
    getMountPoint(QStringLiteral("sda%1").arg(found ? found : 5));

    hostPrinterStatusInit();

    m_doCmds = new DoShellCmds();
    m_threadDoCmds = new QThread();
    // objInit is connected to a receiver living in another thread, so Qt queues the call and it
    // runs on that thread. The saved-network monitor below is set up in the same way, with its run
    // slot held back until the delayed start signal.
    m_doCmds->moveToThread(m_threadDoCmds);
    m_threadDoCmds->start(QThread::InheritPriority);
    connect(this, &HostManager::sig_firmwareStart, m_doCmds, &DoShellCmds::objInit);

    m_SSIDMonitor = new SSIDMonitor();
    m_threadSSIDMonitor = new QThread();
    m_SSIDMonitor->moveToThread(m_threadSSIDMonitor);
    m_threadSSIDMonitor->start(QThread::InheritPriority);
    connect(this, &HostManager::sig_firmwareStart, m_SSIDMonitor, &SSIDMonitor::objInit);
    connect(this, &HostManager::sig_firmwareStartDelay, m_SSIDMonitor, &SSIDMonitor::run);

    // A half-downloaded update package, the old token file and the jobs
    // received during the last run go; the received-jobs folder is made anew.
    QFile::remove(programFile(QStringLiteral("/../tmp/tolvan-data-update.tar.tmp")));
    PickSettingsConf().resetNetWork();
    QFile::remove(programFile(QStringLiteral("/sparkCloud/token.txt")));
    const QString received = dev(kReceivedJobs);
    QDir(received).removeRecursively();
    checkDir();
}

// Makes one level only: mkdir fails when the parent is missing, so checkDir has to make the
// received-jobs folder before its two subfolders.
void HostManager::makeDir(const QString &path)
{
    const QString dir = DeviceRoot::path(path);
    if (!QFileInfo::exists(dir))
        QDir().mkdir(dir);
}

// The received-jobs folder with its job and thumbnail folders; the local API
// and the console's file operations make sure of them before they write.
void HostManager::checkDir()
{
    const QString received = QString::fromLatin1(kReceivedJobs);
    makeDir(received);
    makeDir(received + QStringLiteral("/source"));
    makeDir(received + QStringLiteral("/pic"));
}

void HostManager::getMountPoint(const QString &device)
{
    QFile mounts(dev("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return;
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!mounts.atEnd()) {
        // A line such as "/dev/sda1 /mnt/usb vfat rw" gives the device as field 0 and the mount
        // point as field 1. Shorter lines are passed over.
        const QStringList fields = QString::fromUtf8(mounts.readLine()).split(blanks, Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        // The whole device name is compared, so sda1 does not match a line for sda10. Without a
        // match m_usbDir keeps its earlier value.
        if (fields.at(0) == QStringLiteral("/dev/") + device) {
            m_usbDir = fields.at(1);
            break;
        }
    }
}

// ---- splash

void HostManager::startUpInit()
{
    m_EULA_Page = nullptr;
    // The first start shows a thank-you picture instead of the usual screen.
    const bool firstUp = PickSettingsConf().isFirstUp();
    m_startUpPix = new QPixmap(firstUp ? QStringLiteral(":/img/thanksBuying.bmp") : QStringLiteral(":/img/mainScreen.jpg"));
    m_startUpPage = new PicShow(*m_startUpPix);
    m_scene_pix = new QGraphicsScene(sceneRect);
    m_scene_pix->addWidget(m_startUpPage);
    // This view stays for the life of the program; page changes replace its scene, and the splash
    // scene is only the first one on it.
    m_view = makePanelView(m_scene_pix);
    // The first frame of the splash is logged once, for the start-up benchmark.
    m_view->viewport()->installEventFilter(this);
    m_view->showFullScreen();
    // Paint it now: the rest of the start-up (the homing above all) holds
    // the event loop for a few seconds.
    QCoreApplication::processEvents();
}

// Watches for a single event, the first paint of the splash, and lets every event through to its
// receiver. It removes itself after that paint, and m_splashPainted keeps the block from running
// twice.
bool HostManager::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_splashPainted && m_view && watched == m_view->viewport() && event->type() == QEvent::Paint) {
        m_splashPainted = true;
        qDebug() << __FILE__ << __FUNCTION__ << "splash first frame";
        m_view->viewport()->removeEventFilter(this);
        // The camera's start-up values take two seconds of settle waits:
        // written beside the rest of the start, after the splash is up.
        m_cameraSetPage.cameraInit();
    }
    return QWidget::eventFilter(watched, event);
}

void HostManager::buildManagerInit()
{
    m_buildingView = new BuildManager();
}

void HostManager::serialCtlInit()
{
    m_serialObj = m_buildingView->serialObj();
    // The pointer is published before the flag is read. With the steps the other way round, a stop
    // arriving between them would see no link and also be missed here.
    m_linkForStop = m_serialObj;
    if (m_stopRequested)
        m_serialObj->requestStop();
    pickSerialNumber();
    // On the lane: a board that does not answer holds neither the start nor the panel.
    m_serialObj->postProcedure(&SerialObject::hostHandleStartUp);
}

// ---- serial-number capture

void HostManager::pickSerialNumber()
{
    // Runs a local event loop until one of three things happens: a complete scan, the end of the
    // reader, or the time limit. Without a scanner device, or when it cannot be read, no waiting
    // takes place. In every case but a complete scan m_SN stays empty and the stored file is not
    // touched.
    const QString scanner = dev(kScannerDevice);
    if (QFile::exists(scanner)) {
        send(QStringLiteral("M148 S11"));
        // The file is replaced only once a whole number is in: a capture
        // that never completes leaves the printer its old identity.
        m_readSN = new Keyboard(QFile::encodeName(scanner).constData());
        QEventLoop loop;
        // The keys and the line end are queued to the same object, so they are handled in the
        // order they were posted. A line end handled ahead of its last key would make the scan
        // look too short.
        connect(m_readSN, &Keyboard::inputEvent, this, &HostManager::slo_getSerialNumber, Qt::QueuedConnection);
        connect(m_readSN, &Keyboard::lineEnd, this, &HostManager::serialScanEnded, Qt::QueuedConnection);
        // Only remembers that an unknown key came in; the scan is judged as a whole at its line
        // end.
        connect(
            m_readSN, &Keyboard::otherKey, this, [this] { m_serialScanBroken = true; }, Qt::QueuedConnection);
        // Start-up must go on when the scanner goes away or nobody scans.
        connect(
            m_readSN, &Keyboard::readerEnded, &loop,
            [&loop] {
                qWarning() << "serial number: the scanner stopped before a scan, stored number kept";
                loop.quit();
            },
            Qt::QueuedConnection);
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, [&loop] {
            qWarning() << "serial number: no scan in time, stored number kept";
            loop.quit();
        });
        // Emitted by serialScanEnded once a scan is accepted, which ends the wait before the time
        // limit.
        connect(this, &HostManager::sig_quitKeyboard, &loop, &QEventLoop::quit);
        if (m_readSN->start() == 1) {
            qDebug() << __FILE__ << __FUNCTION__ << "waiting for the serial number";
            bound.start(DeviceRoot::scaledMs(kSerialScanWaitMs));
            loop.exec();
            m_readSN->stop();
        } else {
            qWarning() << __FILE__ << __FUNCTION__ << "cannot read" << kScannerDevice;
        }
        // Cuts the reader's connections to this object before it is released. deleteLater leaves
        // the deletion to the event loop, and the connections to the local loop end with that
        // loop.
        m_readSN->disconnect(this);
        m_readSN->deleteLater();
        m_readSN = nullptr;
    }
    if (m_SN.size() == kSerialNumberLength) {
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // leaves the previous number readable.
        QSaveFile file(dev(kSerialNumberFile));
        if (file.open(QIODevice::WriteOnly) && file.write(m_SN.toUtf8()) == m_SN.toUtf8().size() && file.commit())
            ::sync();
        else
            qWarning() << __FILE__ << __FUNCTION__ << "cannot write the serial number";
    }
}

void HostManager::slo_getSerialNumber(char key)
{
    if (!m_SN.isEmpty())
        return;   // one number per start
    // The buffer may grow to ten characters, one more than a valid number. A scan of twelve
    // therefore ends with size ten and is refused, instead of being cut to nine and taken for a
    // good one.
    if (m_serialScan.size() <= kSerialNumberLength)
        m_serialScan.append(QLatin1Char(key));
}

// Only a scan of exactly nine characters, each one the reader knows, is the
// number on the label; anything else is dropped and the next scan awaited.
void HostManager::serialScanEnded()
{
    if (!m_SN.isEmpty())
        return;
    const QString scan = m_serialScan;
    const bool broken = m_serialScanBroken;
    // Both are reset before the verdict, so a refused scan leaves nothing behind that would mix
    // with the next one.
    m_serialScan.clear();
    m_serialScanBroken = false;
    if (broken || scan.size() != kSerialNumberLength) {
        qWarning() << "serial number: scan of" << scan.size() << "characters" << (broken ? "with other keys" : "")
                   << "discarded";
        return;
    }
    m_SN = scan;
    emit sig_quitKeyboard();
}

// Returns the file's text as it stands, or an empty string when it cannot be opened.
QString HostManager::getSN()
{
    QFile file(dev(kSerialNumberFile));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// ---- wiring

void HostManager::pagesInit()
{
    // The home page gets the link before its buttons are connected.
    m_homePage.setSerialObj(m_serialObj);
    connect(m_homePage.bntBuild(), &ButtonBase::released, this, &HostManager::bnt_homePageToBuildPage);
    connect(&m_homePage, &HomePage::sig_homePageConnectedEth0, this, &HostManager::slo_ethConnected);
    connect(&m_homePage, &HomePage::sig_updateAccept, this, &HostManager::slo_updateStart);
    connect(this, &HostManager::sig_firmwareStartAtBeginning, &m_homePage, &HomePage::sig_firmwareStart);
    connect(this, &HostManager::sig_preUpdateCheck, &m_homePage, &HomePage::slot_preUpdateCheck);
    toolPagesInit();
    settingPageInit();
}

void HostManager::toolPagesInit()
{
    connect(m_homePage.bntTool(), &ButtonBase::released, this, &HostManager::toToolPage);
    connect(m_toolPage.bntBackToHome(), &ButtonBase::released, this, &HostManager::toHomePage);
    filamentInit();
    levelInit();
    serviceInit();
    settingsInit();
    netWorkInit();
    preheatInit();
    calibrateInit();
    aboutInit();
    jogInit();
    homeUpdateInit();
}

void HostManager::serviceInit()
{
    connect(&m_toolPage, &ToolPage::sig_service, this, &HostManager::toService);
    connect(&m_homePage, &HomePage::sig_service, this, &HostManager::toService);
    connect(&m_servicePage, &ServicePage::sig_back, this, &HostManager::backFromService);
}

// The preheat and calibration pages' wiring comes with the tool pages.

void HostManager::settingsInit()
{
    connect(&m_toolPage, &ToolPage::sig_settings, this, &HostManager::toSettingPage);
    connect(&m_homePage, &HomePage::sig_settings, this, &HostManager::toSettingPage);
}

void HostManager::aboutInit()
{
    connect(m_toolPage.bntAbout(), &ButtonBase::released, this, &HostManager::toAboutPage);
    connect(&m_homePage, &HomePage::sig_about, this, &HostManager::toAboutPage);
    connect(&m_aboutPage, &AboutPage::sig_back, this, &HostManager::backFromAboutPage);
    connect(&m_aboutPage, &AboutPage::sig_home, this, &HostManager::toHomePage);
    connect(&m_aboutPage, &AboutPage::sig_clickLicense, this, &HostManager::slot_clickLicense);
    connect(&m_licensePage, &License_Page::sig_licensePageAccept, this, &HostManager::toAboutPage);
}

void HostManager::homeUpdateInit()
{
    connect(&m_homePage, &HomePage::sig_update, this, &HostManager::toToolPageAndUpdate);
}

void HostManager::updateInit()
{
    updatePageInit();
    connect(&m_toolPage, &ToolPage::sig_updateAskLater, this, &HostManager::toHomePage);
}

// The path of an accepted update is: slo_updateStart hands over the USB path, sig_updateStart
// begins the download step on the update page, and the page's sig_restart leads to
// slo_updateRestart, which reboots.
void HostManager::updatePageInit()
{
    m_updatePage = new UpdatePage();
    connect(&m_toolPage, &ToolPage::sig_updateAskAccept, this, &HostManager::slo_updateStart);
    connect(this, &HostManager::sig_updateStart, m_updatePage, &UpdatePage::startDownloadUpdateTar);
    connect(m_updatePage, &UpdatePage::sig_restart, this, &HostManager::slo_updateRestart);
    connect(m_updatePage, &UpdatePage::sig_downloadOver, this, &HostManager::slot_webconsole_downloadFirmwareOver);
    connect(this, &HostManager::sig_accept, m_updatePage, &UpdatePage::getProxy);
}

void HostManager::warnPageInit()
{
    warnPage_levelWait();
    warnPage_levelComplete();
    warnPage_waiting();
    // The view starts on the levelling notice's scene, so that page has to be made first. Other
    // notices appear by setting their scene on this same view.
    m_warnView = makePanelView(m_levelWarnPage_wait->scene());
}

void HostManager::warnPage_waiting()
{
    m_warnPage_waiting = new WarnSticks();
    if (WarnSticksTip *box = m_warnPage_waiting->warnTip()) {
        if (box->setIconButton()) {
            box->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
            box->setIconButton()->show();
        }
    }
    m_warnPage_waiting->addWarnTips(g_TipTextManager[TIP_WATING]);
    m_warnPage_waiting->setLabelText(g_TipTextManager[TIP_WAIT_LABEL]);
    const LanguageManager l = m_languageManager;
    // Spanish and French texts get size 20 instead of 30.
    const bool smaller = l == SPANISH_NA || l == SPANISH_EU || l == FRENCH_CANADIAN || l == FRENCH_EU;
    m_warnPage_waiting->setBackGroundFontSize(smaller ? 20 : 30);

    m_wifiConnect_fail = new WarnSticks(Two_Button, Icon_Warning, Later);
    connect(m_wifiConnect_fail, &WarnSticks::sig_accept_fail, this, &HostManager::slot_accept_fail);
    connect(m_wifiConnect_fail, &WarnSticks::sig_retry_fail, this, &HostManager::slot_retry_fail);

    // Builds a one-button notice without its close and accept buttons, so the user moves on
    // through the next button. The parts are tested for null before each use.
    auto notice = [](int number, bool hideBack) {
        auto *dialog = new WarnSticks(One_Button, Icon_Ok, number);
        dialog->showHaveBackGround();
        if (WarnSticksTip *box = dialog->wifisuccess()) {
            if (box->closeDialog())
                box->closeDialog()->hide();
            if (box->aButton())
                box->aButton()->hide();
        }
        if (hideBack && dialog->btnback())
            dialog->btnback()->hide();
        return dialog;
    };
    // These notices link the guided first start: the one for Wi-Fi leads to the filament page, the
    // one for filament to the levelling preparation, and the one for levelling to slot_level_ok.
    // Only the last has its back button hidden.
    m_wifiConnect_success = notice(1, false);
    connect(m_wifiConnect_success, &WarnSticks::sig_click_next, this, &HostManager::slot_click_next);
    m_filament_success = notice(2, false);
    connect(m_filament_success, &WarnSticks::sig_click_next, this, &HostManager::slot_filament_click_next);
    m_level_success = notice(3, true);
    connect(m_level_success, &WarnSticks::sig_click_next, this, &HostManager::slot_level_ok);
}

// Connects the build manager's signals to this object and feeds it readings, download progress and
// the cloud object. It needs the build manager and the cloud object to exist already.
void HostManager::connectInit()
{
    BuildManager *b = m_buildingView;
    connect(b, &BuildManager::sig_setEplaseZero, this, &HostManager::slot_setEplaseZero);
    connect(b, &BuildManager::backToHome, this, &HostManager::buildManagerToHome);
    connect(b, &BuildManager::sig_bedClearSignal, this, &HostManager::forceUpdateJobStatusByClearBed);
    connect(b, &BuildManager::sig_clearBedForHost, this, &HostManager::slot_updatePolarStatus);
    // Both slots hang on the same signal and run in the order they are connected: first the page
    // changes, then the job fields are reset.
    connect(b, &BuildManager::sig_steerBadForHelp, this, &HostManager::steerBadForHelp);
    connect(b, &BuildManager::sig_steerBadForHelp, this, &HostManager::forceUpdateJobStatusByClearBed);
    connect(b, &BuildManager::sig_startToHoming, this, &HostManager::startToHomingAfterSteerBad);
    connect(b, &BuildManager::sig_startToHoming, this, &HostManager::forceUpdateJobStatusByClearBed);
    connect(b, &BuildManager::sig_coordinate, this, &HostManager::slot_stopPreheatTime);
    connect(b, &BuildManager::sig_printerCancel, this, &HostManager::slot_resetPaused);
    connect(b, &BuildManager::sig_canNotFilamentStart, this, &HostManager::slot_canNotFilamentStart);
    connect(b, &BuildManager::sig_canNotFilamentOver, this, &HostManager::slot_canNotFilamentOver);
    connect(m_spark, &SparkObj::sigSendDownloadPersent, b, &BuildManager::slot_sparkDownLoading);
    connect(this, &HostManager::sig_hostSendTemperature, b, &BuildManager::getTemperatureFromHost);
    connect(this, &HostManager::sig_hostMoniterPrinterRamFree, b, &BuildManager::sig_sendPrinterSize);
    connect(b, &BuildManager::sig_buildIsWarn, this, &HostManager::slot_hostIsWarn);
    connect(b, &BuildManager::sig_stopBuilding, this, &HostManager::slot_stopBuilding);
    connect(b, &BuildManager::sig_buildingCompleted, this, &HostManager::slot_buildingCompleted);
    connect(b, &BuildManager::sig_nothaveRfidSendChooseType, this, &HostManager::slot_hostSendFilamentType);
    connect(b, &BuildManager::sig_noFilament, this, &HostManager::slot_noFilament);
    connect(b, &BuildManager::sig_rfidViewSave, this, &HostManager::slot_getValueFormBuild);
    // One signal is passed straight on as another, so the status bar gets the type without a slot
    // in between.
    connect(b, &BuildManager::sig_intoPageChangeTypeSetOldType, this, &HostManager::sig_hostSendFilamentType);
    connect(b, &BuildManager::sig_countClickTurnOffBuildView, this, &HostManager::slot_countClickTurnOff);
    connect(b, &BuildManager::sig_notHaveRfidPage_retry, this, &HostManager::slot_isRetryRfid);
    connect(b, &BuildManager::sig_startFindCard, this, &HostManager::slot_changeFilament);
    connect(b, &BuildManager::sig_stopFindCard, this, &HostManager::slot_filamentStopReadCard);
    connect(b, &BuildManager::sig_copyFileFinishedGetRemainMemInBuild, this, &HostManager::slot_getRemainMem);
    connect(b, &BuildManager::sig_zGapStopPrintingFromBuild, this, &HostManager::slot_zGapBackToCalibrate);
    connect(b, &BuildManager::sig_zGapClickAdj_build, this, &HostManager::slot_zGapBackToOffset);
    connect(b, &BuildManager::sig_zGapClickFinished_build, this, &HostManager::slot_zGapBackToHome);
    connect(b, &BuildManager::sig_sendCameraVideoToPolar, this, &HostManager::slot_sendCameraVideoToPolar);
    b->setSparkObj(m_spark);
    connect(b, &BuildManager::sig_activeScreen, this, &HostManager::demoCountReset);
    // A touch anywhere on the panel counts, whichever view is in front.
    for (ViewBase *v : {b->view(), m_view, m_warnView, m_wifiView})
        if (v)
            connect(v, &ViewBase::sig_viewMousePressEvent, this, &HostManager::demoCountReset);
}

void HostManager::usbDeviceInit()
{
    m_usbDeviceMoniter = new UsbDeviceMoniter(m_serialObj);
    m_usbDeviceThread = new QThread();
    m_usbDeviceMoniter->moveToThread(m_usbDeviceThread);
    m_usbDeviceThread->start(QThread::InheritPriority);
    connect(this, &HostManager::sig_startUsbDevice, m_usbDeviceMoniter, &UsbDeviceMoniter::run);
    const bool gadget = QFile::exists(dev("/dev/gadget/musb-hdrc"));
    qDebug() << "usbDevice start: " << gadget;
    // Starts the interpreter on its own thread, and only where the USB device port exists. Without
    // it the thread runs an idle event loop that quit can end at once.
    if (gadget)
        emit sig_startUsbDevice();
    connect(m_usbDeviceMoniter, &UsbDeviceMoniter::sig_fileSendOver, this, &HostManager::slo_jumpToPrint);
    connect(m_usbDeviceMoniter, &UsbDeviceMoniter::sig_printPause, m_buildingView, &BuildManager::exPrintPause);
    connect(m_usbDeviceMoniter, &UsbDeviceMoniter::sig_printContinue, m_buildingView, &BuildManager::exPrintContinue);
    connect(m_usbDeviceMoniter, &UsbDeviceMoniter::sig_printAbort, m_buildingView, &BuildManager::exPrintAbort);
}

void HostManager::deviceMoniterInit()
{
    hub()->setUsbStatusInfo(US_CONNECT, QStringLiteral("0"));
    hub()->setUsbStatusInfo(US_BUILD, QStringLiteral("0"));
    m_moniter = new Monitor();
    m_moniter->start();
    USBWork *usb = m_buildingView->usbObj();
    connect(m_moniter, &Monitor::sig_usbUp, usb, &USBWork::mountUSB);
    connect(m_moniter, &Monitor::sig_usbUp, m_buildingView, &BuildManager::mountUSB);
    connect(m_moniter, &Monitor::sig_usbDown, usb, &USBWork::umountUSB);
    connect(m_moniter, &Monitor::sig_usbUp, &m_toolPage, &ToolPage::slot_usbUpdateVersionTips);
    connect(m_moniter, &Monitor::sig_usbDown, &m_toolPage, &ToolPage::slot_usbUpdateVersionNo);
    connect(m_moniter, &Monitor::sig_usbUp, this, &HostManager::slot_usbUp);
    connect(m_moniter, &Monitor::sig_usbDown, this, &HostManager::slot_usbDown);
    connect(this, &HostManager::sig_eth0UpFromStart, &m_homePage, &HomePage::slo_ethConnected);
    connect(m_moniter, &Monitor::sig_eth0Up, &m_homePage, &HomePage::slo_ethConnected);
    connect(m_moniter, &Monitor::sig_eth0Up, this, &HostManager::slot_ethConnect);
    connect(m_moniter, &Monitor::sig_eth0Down, &m_homePage, &HomePage::slo_ethDown);
    connect(m_moniter, &Monitor::sig_eth0Down, this, &HostManager::slo_ethDown);
    connect(m_moniter, &Monitor::sig_usbPlugError, m_buildingView, &BuildManager::slot_showUsbError);
    connect(m_moniter, &Monitor::sig_usbPlugErrorRemove, m_buildingView, &BuildManager::slot_closeUsbError);
    qDebug() << "m_usbDir : " << m_usbDir;
    // A stick plugged in before the program started causes no plug event, so one is played back
    // here. An unmounted sda is reported as newly added, and a mounted one is announced directly
    // with its mount point. This has to follow the connections above, or the announcement would be
    // lost.
    if (m_usbDir.isEmpty() || m_usbDir == QLatin1String("no")) {
        if (QFile::exists(dev("/dev/sda")))
            m_moniter->slot_getUsbPlugMsg(DEV_ADD, QStringLiteral("sda"));
        else
            qWarning() << "restart printer no mount usb, no /dev/sda path";
    } else {
        emit m_moniter->sig_usbUp(m_initUsbDev, m_usbDir);
    }
    // Does the same for a network cable that was already connected, but tells only the home page.
    if (get_netlink_status("eth0") == 1)
        emit sig_eth0UpFromStart();
}

void HostManager::statusBarInit()
{
    m_status = new mainStatus();
    connect(this, &HostManager::sig_hostSendTemperature, m_status, &mainStatus::slot_setTemperature);
    connect(this, &HostManager::sig_hostSendWifiLevel, m_status, &mainStatus::slot_setWifi);
    connect(this, &HostManager::sig_hostSendSparkFlag, m_status, &mainStatus::slot_setSparkIco);
    connect(this, &HostManager::sig_hostSendPolarIsConnect, m_status, &mainStatus::slot_setPolarCloudIco);
    connect(this, &HostManager::sig_hostIsWarn, m_status, &mainStatus::slot_setWarn);
    connect(this, &HostManager::sig_hostSendFilamentType, m_status, &mainStatus::slot_setType);
    connect(m_spark, &SparkObj::sigSendDownloadPersent, m_status, &mainStatus::slot_setSparkUpdateProcess);
    connect(m_status, &mainStatus::sig_isConnectNet, this, &HostManager::slot_hostIsConnect);
    connect(m_polar3D, &Polar3D::sigSendDownloadPersent, m_status, &mainStatus::slot_setSparkUpdateProcess);
    connect(m_polar3D, &Polar3D::sigSendDownloadPersent, this, &HostManager::slot_setSparkUpdateProcessHost);
}

void HostManager::startWebConnect()
{
    checkDir();
    StatusManager *status = hub();
    status->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    status->setStatus(ST_WEB_STATUS, INDEX_NUM2, QStringLiteral("0,0,0,0,0"));
    status->setStatus(ST_WEB_STATUS, INDEX_NUM3, QStringLiteral("200"));
    status->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM1, QStringLiteral("TOLVAN QV61 SELA FABRICO"));
    status->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM4, getSN());
    status->setStatus(ST_WEB_JOB, INDEX_NUM1, QString());
    // The numeric job fields start as "0", while fields 1 and 7 start as empty text.
    // forceUpdateJobStatusByClearBed returns part of them to these values after a job.
    for (const StructIndex zero : {INDEX_NUM2, INDEX_NUM3, INDEX_NUM4, INDEX_NUM5, INDEX_NUM6, INDEX_NUM8, INDEX_NUM9})
        status->setStatus(ST_WEB_JOB, zero, QStringLiteral("0"));
    status->setStatus(ST_WEB_JOB, INDEX_NUM7, QString());

    m_webserver = new WebServer(WebServer::configuredPort(),
                                (QString::fromLatin1(kReceivedJobs) + QStringLiteral("/source")).toLocal8Bit().constData());
    // Jobs from the local API and from the USB port meet in the same slot, so one set of checks
    // covers both.
    connect(m_webserver, &WebServer::sig_cmdPrint, this, &HostManager::slo_jumpToPrint);
    BuildManager *b = m_buildingView;
    connect(m_webserver, &WebServer::sig_cmdCancel, b, &BuildManager::exPrintAbort);
    connect(m_webserver, &WebServer::sig_cmdPause, b, &BuildManager::exPrintPause);
    connect(m_webserver, &WebServer::sig_cmdResume, b, &BuildManager::exPrintContinue);
    connect(m_webserver, &WebServer::sig_cmdNozzleHeat, b, &BuildManager::slot_nozzleHeat);
    connect(m_webserver, &WebServer::sig_cmdPlateHeat, b, &BuildManager::slot_plateHeat);
    connect(m_webserver, &WebServer::sig_cmdStopNozzleHeat, b, &BuildManager::slot_stopNozzleHeat);
    connect(m_webserver, &WebServer::sig_cmdStopPlateHeat, b, &BuildManager::slot_stopPlateHeat);
    connect(m_webserver, &WebServer::sig_startUploadFile, m_status, &mainStatus::slot_localDeviceLoadStart);
    connect(m_webserver, &WebServer::sig_endUploadFile, m_status, &mainStatus::slot_localDeviceLoadStop);
    // Then the preheat page, as from the web console.
    connect(m_webserver, &WebServer::sig_cmdNozzleHeat, this, &HostManager::slot_preHeat_nozzle);
    connect(m_webserver, &WebServer::sig_cmdPlateHeat, this, &HostManager::slot_preHeat_plate);
    connect(m_webserver, &WebServer::sig_cmdStopNozzleHeat, this, &HostManager::slot_preHeat_nozzle_stop);
    connect(m_webserver, &WebServer::sig_cmdStopPlateHeat, this, &HostManager::slot_preHeat_plate_stop);
    // Only now: a request served earlier would emit into nothing. The
    // program runs on without the API when it cannot start.
    if (!m_webserver->start())
        qWarning() << __FILE__ << __FUNCTION__ << "the local API did not start";
}

// Sets up the poller on its own thread. Its readings come back as a signal to this object, so
// hostGetTemperature runs on the thread this object lives in and may update its fields without a
// lock.
void HostManager::hostSendTemperatureInit()
{
    m_sendTempSerial = new SerialSendTemp();
    m_sendTempSerial->setSerialObj(m_serialObj);
    m_threadSerial = new QThread();
    m_sendTempSerial->moveToThread(m_threadSerial);
    m_threadSerial->start(QThread::InheritPriority);
    connect(this, &HostManager::sig_sendTemperature, m_sendTempSerial, &SerialSendTemp::slot_getSendTemperature);
    connect(m_sendTempSerial, &SerialSendTemp::sig_setAllTemperature, this, &HostManager::hostGetTemperature);
}

// Fills only keys that are empty, so values the user has changed survive each start.
void HostManager::writeDefaultSettings()
{
    PickSettingsConf settings;
    if (settings.getWebConsoleUserID().isEmpty())
        settings.setWebConsoleUserID(QStringLiteral("admin"));
    if (settings.getWebConsolePassword().isEmpty())
        settings.setWebConsolePassword(PickSettingsConf::defaultWebPassword());
    if (settings.getIsFirstLoginWebConsole().isEmpty())
        settings.setIsFirstLoginWebConsole(QStringLiteral("yes"));
    if (settings.getAutoLevel().isEmpty())
        settings.setAutoLevel(QStringLiteral("on"));
}

// Despite its name, this keeps the system's busybox equal to the copy in the project folder. Equal
// files end the call without a write; otherwise the copy gets up to 60 seconds, and a failure is
// only logged.
void HostManager::setLinuxPassword()
{
    const QString ours = QStringLiteral("/opt/project/busybox");
    const QString system = QStringLiteral("/bin/busybox");
    const bool same = SomeTools::isFilesSame(DeviceRoot::path(ours), DeviceRoot::path(system));
    qDebug() << "busybox is same : " << same;
    if (same)
        return;
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("cp"), {ours, system}, 60000);
    if (r.ok())
        qWarning() << "Copy busybox success";
    else
        qWarning() << "Copy busybox error";
}

// ---- start-up decisions

void HostManager::timer_startUpTimeOut()
{
    hostManagerInit();
}

void HostManager::hostManagerInit()
{
    // Together with the first second, the home page of a set-up printer appears 1000 + 2000 ms
    // after the timer was armed. On a first start the country page follows after 1000 + 1000 +
    // 3000 ms, before any scaling.
    const int ms = getMachineFirstStart() ? 1000 : 2000;
    QTimer::singleShot(DeviceRoot::scaledMs(ms), this, &HostManager::timer_buildOnTimeOut);
}

void HostManager::timer_buildOnTimeOut()
{
    // A set-up printer goes straight to the home page. A first start asks for what is still
    // missing: country and language, then the agreement where it applies, then the Wi-Fi question.
    if (!getMachineFirstStart()) {
        hostCheckIfWifiConnectedBefore();
        m_view->setScene(m_homePage.scene());
        raiseStatusBar();
        qDebug() << __FILE__ << __FUNCTION__ << "home page shown";
        return;
    }
    PickSettingsConf settings;
    const QString country = settings.firstStartCountryFirmware();
    const QString language = settings.firstStartLanguageFirmware();
    const int later = DeviceRoot::scaledMs(3000);
    // The text "null" counts as not chosen, the same as an empty value.
    if (country.isEmpty() || country == QLatin1String("null") || language.isEmpty() || language == QLatin1String("null")) {
        QTimer::singleShot(later, this, &HostManager::firstStartCountryShow);
        return;
    }
    const CountryManager c = settings.countryFirmware();
    if (settings.getUseAllCloud() == QLatin1String("on") || c == AUSTRALIA || c == NEW_ZEALAND || c == CHINA) {
        QTimer::singleShot(later, this, &HostManager::toEULAPage);
        return;
    }
    raiseStatusBar();
    hostAskWifiChoose();
    // Reached only with the Wi-Fi question on the panel. The country and agreement branches return
    // above, so leaving one of those pages unanswered does not end the first start here.
    resetMachineFirstStart();
}

void HostManager::firstStartCountryShow()
{
    m_isShowCloseCountry = true;
    m_countryPage.isVisibleClose(false);
    m_view->setScene(m_countryPage.scene());
    raiseStatusBar();
    qDebug() << __FILE__ << __FUNCTION__ << "country page shown";
}

void HostManager::toEULAPage()
{
    m_EULA_Page = new EULA_Page();
    m_view->setScene(m_EULA_Page->scene());
    m_EULA_Page->isVisableBar(true);
    raiseStatusBar();
    connect(m_EULA_Page, &EULA_Page::sigAcceptEULA, this, &HostManager::leaveEULAPage);
    qDebug() << __FILE__ << __FUNCTION__ << "agreement shown";
}

void HostManager::leaveEULAPage()
{
    hostAskWifiChoose();
    resetMachineFirstStart();
    // This slot runs while the page is still emitting its signal, and deleting the sender now
    // would pull it away under its own call. The page is therefore removed a second later.
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &HostManager::removeEULAPage);
}

void HostManager::removeEULAPage()
{
    // The page was already replaced on the view by the Wi-Fi question.
    if (m_EULA_Page && m_view->scene() == m_EULA_Page->scene())
        m_view->setScene(m_hostAskWifiPage.scene());
    delete m_EULA_Page;
    m_EULA_Page = nullptr;
}

void HostManager::hostAskWifiChoose()
{
    // From here on toHomePage leads to the filament notice of the guided start instead of the home
    // page.
    m_isFirstStartPrinter = true;
    m_view->setScene(m_hostAskWifiPage.scene());
    qDebug() << __FILE__ << __FUNCTION__ << "Wi-Fi question shown";
}

// The setting is held in two places, here and in the saved-network monitor; changing it only
// through this method keeps them equal.
void HostManager::setIsAutoConnectWifi(bool on)
{
    m_auto_cnt_wifi = on;
    m_SSIDMonitor->setWifiStatus(on);
}

// Step of the guided start after the Wi-Fi notice: sends the head to its filament position and
// opens the filament page on its first step. The move is posted, so the page appears without
// waiting for it.
void HostManager::slot_click_next()
{
    m_warnView->hide();
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_BUTTON"));
    const int temp = m_buildingView->getHeatTemp();
    m_serialObj->postProcedure(&SerialObject::goLowRightCornerFila);
    // Stays set until toHomePage takes its ordinary way and clears it.
    m_notShowPreHeatPage = true;
    m_filamentPage.setExtruderTemp(temp);
    m_filamentPage.isFirstStartPrinter(m_isFirstStartPrinter);
    m_view->setScene(m_filamentPage.scene());
    m_filamentPage.setWhereNeedFilament(1);
    m_filamentPage.slo_toPage0();
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("change_filament"));
    viewShow();
}

void HostManager::slot_filament_click_next()
{
    m_warnView->hide();
    m_view->setScene(m_levelPreparePage.scene());
    viewShow();
}

// ---- views and page switching

void HostManager::send(const QString &code, bool isAsyn)
{
    // The link's own flag has the opposite sense, hence the negation: isAsyn true is posted as
    // false.
    m_serialObj->post(code, !isAsyn);
}

void HostManager::ask(const QString &code, bool isAsyn, std::function<void(const QString &reply)> done)
{
    // value(0) yields an empty string for an empty list, so done is called with empty text rather
    // than reading past the end. The success flag is not handed on; callers judge by the reply.
    m_serialObj->post({code}, !isAsyn, this,
                      [done](const QStringList &replies, bool) { done(replies.value(0)); });
}

// The status bar's window stays mapped from the first page on; a page change
// only raises it above the view just shown. Unmapping it and mapping it again
// within one turn of the event loop raced the window manager, which now and
// then handled the map before the unmap and left the bar unmapped (while Qt
// took it for shown) until the next page change that hid and showed it.
void HostManager::raiseStatusBar()
{
    QGraphicsView *bar = m_status->returnView();
    bar->show();
    bar->raise();
}

void HostManager::viewShow()
{
    // A full-screen view comes up in front of the other windows and would cover the status bar, so
    // the bar is raised after it. The build, notice and Wi-Fi views follow the same order.
    m_view->showFullScreen();
    raiseStatusBar();
}

void HostManager::buildViewShow()
{
    m_buildingView->view()->showFullScreen();
    raiseStatusBar();
}

void HostManager::warnViewShow()
{
    m_warnView->showFullScreen();
    raiseStatusBar();
}

void HostManager::wifiViewShow()
{
    if (!m_wifiView)
        return;
    m_wifiView->showFullScreen();
    raiseStatusBar();
}

void HostManager::toHomePage()
{
    // These resets run on every path, including the ones below that show something other than the
    // home page: preheat marks off, preheat values at the console zeroed, cloud state idle.
    m_isPreheatNozzle = false;
    m_isPreHeatPlate = false;
    m_chatDaemon->getPreHeat_msg_for_bed(0);
    m_chatDaemon->getPreHeat_msg_for_extruder(0);
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
    m_isZgapBack = false;

    // The filament change was started from the offset calibration, so the user goes back there.
    // The mark is cleared first, which makes the next call go home again.
    if (m_isOffsetChangeFilament) {
        m_isOffsetChangeFilament = false;
        m_view->setScene(m_calibratePage.scene());
        m_calibratePage.slot_offsetAssisted();
        return;
    }
    m_notShowPreHeatPage = false;
    if (m_isFirstStartPrinter) {
        m_view->hide();
        m_filament_success->showNext(true);
        m_warnView->setScene(m_filament_success->scene());
        warnViewShow();
        m_isPrint_from_notLocal = false;
        qDebug() << "spark to tell back to home 2";
        return;
    }
    // While the first start is unfinished, the page that is showing stays where it is.
    if (getMachineFirstStart())
        return;
    // Posted: a page change never waits for the board.
    m_serialObj->post(QStringLiteral("M18"));
    m_view->setScene(m_homePage.scene());
    raiseStatusBar();
    qDebug() << "spark to tell back to home 3";
}

void HostManager::toToolPage()
{
    // While this mark is set, slot_startBuild_from_notLocal holds a waiting remote job back;
    // opening the tool page lets it go on.
    m_isPrint_from_notLocal = false;
    // Posted: a page change never waits for the board.
    m_serialObj->post(QStringLiteral("M18"));
    m_view->setScene(m_toolPage.scene());
}

void HostManager::toSettingPage()
{
    if (getMachineFirstStart())
        return;
    // Posted: a page change never waits for the board.
    m_serialObj->post(QStringLiteral("M18"));
    m_view->setScene(m_settingPage.scene());
}

void HostManager::toToolPageAndUpdate()
{
    m_view->setScene(m_toolPage.scene());
    // Emits the update button's own signal, so everything connected to a real press runs, with no
    // second copy of that logic here.
    emit m_toolPage.bntUpdate()->released();
}

void HostManager::toService()
{
    m_view->setScene(m_servicePage.scene());
}

void HostManager::backFromService()
{
    // The flag tells whether the page was opened by its shortcut on the home page, and the way
    // back follows the way in. The about and settings pages do the same with their own flags.
    if (g_hotKeysFlags[ServicePoint])
        toHomePage();
    else
        toToolPage();
}

void HostManager::toAboutPage()
{
    m_aboutPage.flashStatus();
    m_view->setScene(m_aboutPage.scene());
}

void HostManager::backFromAboutPage()
{
    if (g_hotKeysFlags[AboutPoint])
        toHomePage();
    else
        toToolPage();
}

void HostManager::slot_clickLicense()
{
    m_licensePage.isVisableBar(false);
    m_licensePage.intoLicensePage();
    m_view->setScene(m_licensePage.scene());
}

void HostManager::backFromSettingsPage()
{
    if (g_hotKeysFlags[SettingsPoint])
        toHomePage();
    else
        toToolPage();
}

// Opens the build workflow and starts warming up while the user still chooses a job. The build
// scene is prepared before its view is shown.
void HostManager::bnt_homePageToBuildPage()
{
    m_view->hide();
    m_buildingView->setInitMachine(m_canPrint);
    m_buildingView->initShowScene();
    buildViewShow();

    const QString para = PickSettingsConf().getLatestPrintPara();
    qDebug() << "para:" << para;
    if (!para.isEmpty()) {
        const QStringList f = para.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // The fields have the order that FilamentTypes::applyLatestPara uses.
        // "PLA:230:60:1:1:1:1:100:85" sets the plate default to 60, so M140 S60 is sent below. A
        // line with another number of fields leaves the record as it is.
        if (f.size() == 9) {
            m_rfid_info->filament_type = f.at(0);
            m_rfid_info->extruder_def_temp = f.at(1).toInt();
            m_rfid_info->plate_def_temp = f.at(2).toInt();
            m_rfid_info->extruder_mp = f.at(3).toFloat();
            m_rfid_info->print_speed_mp = f.at(4).toFloat();
            m_rfid_info->print_timer_mp = f.at(5).toFloat();
            m_rfid_info->chamber_fan_control_def_temp = f.at(6).toInt();
            m_rfid_info->fan_control_speed = f.at(7).toInt();
            m_rfid_info->chamber_fan_control_min_temp = f.at(8).toInt();
        }
    }
    qDebug() << "start heat";
    // The nozzle is warmed to a fixed 170, not to the filament's own temperature, while the plate
    // goes to the record's value. M104 and M140 set a target without waiting for it.
    send(QStringLiteral("M104 S170 T0"), true);
    send(QStringLiteral("M140 S") + QString::number(m_rfid_info->plate_def_temp), true);
}

void HostManager::buildManagerToHome()
{
    qDebug() << "M104 S0";
    // Undoes the warm-up of bnt_homePageToBuildPage, so leaving the workflow does not keep the
    // heaters on.
    send(QStringLiteral("M104 S0 T0"), true);
    send(QStringLiteral("M140 S0"), true);
    toHomePage();
    // The main view is up before the build view is hidden.
    viewShow();
    m_buildingView->view()->hide();
}

void HostManager::slo_updateStart()
{
    // The page needs the USB path before the start signal arrives. The path is empty when no stick
    // is mounted.
    m_updatePage->setMountPath(m_usbPath);
    emit sig_updateStart();
    m_view->setScene(m_updatePage->scene());
}

void HostManager::slo_updateRestart()
{
    // The reboot command is detached so that it outlives this process, which ends on the next
    // line.
    CommandRunner::startDetached(QStringLiteral("reboot"), {});
    ::exit(0);
}

void HostManager::slot_countClickTurnOff()
{
    // Remembers the way in, for slot_backFromAdvMode to return to the home page rather than the
    // settings.
    m_isClickTurnOff = true;
    m_advMode.initGcodeAndHelpful();
    m_view->setScene(m_advMode.scene());
    viewShow();
}

void HostManager::steerBadForHelp()
{
    viewShow();
    m_buildingView->view()->hide();
    toService();
}

void HostManager::startToHomingAfterSteerBad()
{
    qDebug() << "M112 Go Home";
    // The order matters: G91 switches to relative moves, so the next line goes back by 5 on each
    // axis from wherever the head stands. After a pause Z is homed first, then X and Y together.
    for (const char *code : {"M112", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 Z F600", "G162 X Y F2000"})
        send(QString::fromLatin1(code));
}

// ---- heartbeat and housekeeping

void HostManager::timersInit()
{
    m_timeId = startTimer(DeviceRoot::scaledMs(1000), Qt::CoarseTimer);
}

void HostManager::stopHeartBeat()
{
    // The test makes a second call harmless, as after the first no timer is left to kill.
    if (m_timeId != -1) {
        killTimer(m_timeId);
        m_timeId = -1;
    }
    // Whoever drives the ticks from here on starts at a known phase: the
    // tenth of its ticks is the Polar Cloud one.
    m_sparkCount = 0;
    m_polarCount = 0;
}

void HostManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timeId)
        heartBeatMoniter();
}

// One tick of the heartbeat, about a second. Counters spread the work: the first cloud report goes
// out every 2nd tick and the Polar Cloud one every 10th, caches are dropped every 300th (five
// minutes) and memory is logged every 120th (two minutes). The network check runs on each tick.
void HostManager::heartBeatMoniter()
{
    if (++m_sparkCount > 1) {
        m_sparkCount = 0;
        printerStatusForSparkOs();
    }
    if (++m_polarCount > 9) {
        m_polarCount = 0;
        printerStatusForPolar3D();
    }
    wifiSSIDMonitor();
    if (++drop_cachesCount > 299) {
        drop_cachesCount = 0;
        clearCaches();
    }
    if (++m_int_meminfo >= 120) {
        m_int_meminfo = 0;
        readArmMeminfo();
        qDebug() << "serial number : " << m_serialNumber;
    }
}

void HostManager::clearCaches()
{
    ::sync();
    const QByteArray path = QFile::encodeName(dev("/proc/sys/vm/drop_caches"));
    const int fd = ::open(path.constData(), O_WRONLY);
    if (fd < 0)
        return;
    // The kernel frees only clean pages, so the sync above has to come first to make more of them
    // available. The value 3 drops the page cache as well as directory and inode entries.
    if (::write(fd, "3", 1) != 1)
        qWarning() << "write drop_caches 3 failed";
    else
        qDebug() << "write drop_caches 3 successful";
    ::close(fd);
}

void HostManager::readArmMeminfo()
{
    QFile f(dev("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "/proc/meminfo open file failed";
        return;
    }
    qDebug() << "/proc/meminfo readMessage = " << QString::fromUtf8(f.readAll());
}

// Spreads one set of readings to the local API, the web console and the pages, then keeps it in
// fields for other methods. Readings of 210, 60 and 35 with targets 230 and 60 become
// "210,60,35,230,60", and readers of that text depend on this order.
void HostManager::hostGetTemperature(int nozzle, int plate, int chamber, int nozzleTarget, int plateTarget)
{
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM2,
                     QStringLiteral("%1,%2,%3,%4,%5").arg(nozzle).arg(plate).arg(chamber).arg(nozzleTarget).arg(plateTarget));
    hub()->setWebConsoleMessage(WCT_NOZZLETEMP, QString::number(nozzle));
    hub()->setWebConsoleMessage(WCT_BEDTEMP, QString::number(plate));
    hub()->setWebConsoleMessage(WCT_NOZZLETEMPTARGET, QString::number(nozzleTarget));
    hub()->setWebConsoleMessage(WCT_BEDTEMPTARGET, QString::number(plateTarget));
    emit sig_hostSendTemperature(nozzle, plate, chamber);
    emit sig_hostSendTargetTemperature(nozzleTarget, plateTarget);
    m_temperature = nozzle;
    m_temperaturePlate = plate;
    m_chamber_temp = chamber;
    m_extruder_target_temp = nozzleTarget;
    m_plate_target_temp = plateTarget;
}

void HostManager::monitorMmcblk0p3()
{
    const QStorageInfo storage(dev(kDataPartition));
    // Counted in units of a million bytes, so the figures fit the int parameters of the signal.
    // With 4000 in total and 1000 available the console is told 25 percent; an invalid volume
    // gives a total of 0, which is tested to avoid dividing by it.
    const qint64 total = storage.isValid() ? storage.bytesTotal() / 1000000 : 0;
    const qint64 available = storage.isValid() ? storage.bytesAvailable() / 1000000 : 0;
    const qint64 used = total - available;
    hub()->setWebConsoleMessage(WCT_PRINTERAVAILABELSTORAGE, QString::number(total ? available * 100 / total : 0));
    emit sig_hostMoniterPrinterRamFree(int(used), int(total));
}

void HostManager::slot_getRemainMem()
{
    // The storage figure is refreshed before the console learns that the copy is over, so it finds
    // the new value.
    monitorMmcblk0p3();
    m_chatDaemon->setGetFileIsOver();
}

void HostManager::slot_hostIsWarn(bool warn)
{
    if (warn)
        CommandRunner::startDetached(QStringLiteral("mplayer"),
                                     {QString::fromLatin1(kDataPartition) + QStringLiteral("/soundFile/warning.wav")});
    // Sent for both states, so the status bar can also take its warning sign away; the sound plays
    // only when a warning begins.
    emit sig_hostIsWarn(warn);
}

// The parameter dev hides the helper function of the same name, which cannot be called by that
// name in this body. The path is kept for slo_updateStart.
void HostManager::slot_usbUp(QString dev, QString path)
{
    Q_UNUSED(dev)
    m_usbPath = path;
    m_chatDaemon->setGetFileIsOver();
    hub()->setUsbStatusInfo(US_CONNECT, QStringLiteral("1"));
}

void HostManager::slot_usbDown()
{
    m_usbPath.clear();
    m_chatDaemon->setGetFileIsOver();
    hub()->setUsbStatusInfo(US_CONNECT, QStringLiteral("0"));
}

void HostManager::slot_stopBuilding()
{
    m_isPrintStop = true;
    // The outcome is reported only while the Polar Cloud is connected; otherwise it is not kept
    // for later.
    if (m_polar3D->isConnectPolar())
        m_polar3D->setJob("canceled");
}

void HostManager::slot_buildingCompleted()
{
    if (m_polar3D->isConnectPolar())
        m_polar3D->setJob("completed");
}

void HostManager::forceUpdateJobStatusByClearBed()
{
    // Puts the cloud state and the console back to idle and clears the job's fields. Fields 4, 5
    // and 9 are not touched here and keep their last values.
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QString());
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM7, QString());
    for (StructIndex i : {INDEX_NUM8, INDEX_NUM3, INDEX_NUM6, INDEX_NUM2})
        hub()->setStatus(ST_WEB_JOB, i, QStringLiteral("0"));
}

void HostManager::firstConnectUpdate()
{
    if (!m_firstConnectUpdate)
        return;
    // The mark is cleared before the signal goes out, so the update check is asked for once per
    // program run, however often the network comes back.
    m_firstConnectUpdate = false;
    emit sig_preUpdateCheck();
}

// ---- remote print requests

// The file name of a received job comes from outside (a host computer, a
// cloud, the local API): only a plain name of a file in the folder of
// received jobs is taken, never a path that leads elsewhere.
bool HostManager::isReceivedJobName(const QString &folder, const QString &fileName)
{
    if (!isBareName(fileName))
        return false;
    // cleanPath resolves ".." as text. The name "../x" would give a path whose folder is no longer
    // the source folder, and the comparison below refuses it.
    const QString store = QDir::cleanPath(DeviceRoot::path(folder) + QStringLiteral("/source"));
    const QString path = QDir::cleanPath(store + QLatin1Char('/') + fileName);
    if (QFileInfo(path).absolutePath() != store)
        return false;
    // A link in the folder must not lead out of it either.
    const QFileInfo file(path);
    // A name with no file yet passes. A link whose target is gone does not count as existing, so
    // isSymLink is asked too; its canonical path is empty and it is refused.
    if (file.exists() || file.isSymLink()) {
        const QString real = file.canonicalFilePath();
        const QString realFolder = QFileInfo(store).canonicalFilePath();
        if (real.isEmpty() || QFileInfo(real).absolutePath() != realFolder)
            return false;
    }
    return true;
}

void HostManager::slo_jumpToPrint(QString source, QString folder, QString fileName)
{
    Q_UNUSED(folder)
    qDebug() << "QString :  " << source;
    if (!isReceivedJobName(QString::fromLatin1(kReceivedJobs), fileName)) {
        qWarning() << __FILE__ << __FUNCTION__ << "print request refused, not a received job's name:" << source
                   << fileName;
        return;
    }
    // Only the exact source name "W_POLAR" marks the job as one from the Polar Cloud.
    m_buildingView->setPrintFromPolar(source == QLatin1String("W_POLAR"));
    // Received jobs always come from the one folder every sender stores them in.
    m_notLocalFloderPath = QString::fromLatin1(kReceivedJobs);
    // There is room for one waiting job: a second request before the start replaces the first
    // one's name, resets its count and restarts the timer.
    m_notLocalFilename = fileName;
    m_notLocalBusyChecks = 0;
    m_notLocalTimer->start(DeviceRoot::scaledMs(1000));
}

void HostManager::slot_startBuild_from_notLocal()
{
    const QString state = hub()->getStatus(ST_PRINTER, INDEX_NUM1);
    // Tried again on each timer tick without a limit: the job waits as long as another print runs,
    // the printer is not ready or the plate is not clear. The count of busy checks does not
    // advance during this time.
    if (m_isPrint_from_notLocal || m_buildingView->isPrinterPrinting() || state != QLatin1String("ready")
        || !m_buildingView->isPlateClear())
        return;
    // Just after a cancel the link may still be ending the last job's stream:
    // the new job waits for it, but not for ever.
    if (m_serialObj->isPrinterPrinting()) {
        // Checks 1 to 120 keep waiting and the 121st gives the job up, so the limit is about two
        // minutes at one check a second.
        if (++m_notLocalBusyChecks <= kLinkBusyChecks)
            return;
        m_notLocalTimer->stop();
        qWarning() << __FILE__ << __FUNCTION__ << "remote job given up, the controller link stayed busy:"
                   << m_notLocalFilename;
        return;
    }
    m_notLocalTimer->stop();
    qDebug() << "host catch the file: ";
    qDebug() << "floder Path: " << m_notLocalFloderPath;
    qDebug() << "file name: " << m_notLocalFilename;
    // The preheat page's timer is ended before the print takes over the heaters' targets.
    m_preheatPage.delayTimeout();
    m_buildingView->setBuildFromWebserber(true);
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
    qDebug() << "floder: " << m_notLocalFloderPath << ";" << "filename: " << m_notLocalFilename;
    buildViewShow();
    // Comes last: the build view is already shown and the source of the job is marked when the
    // workflow takes over the folder and file name.
    m_buildingView->exJumpToPrinting(m_notLocalFloderPath, m_notLocalFilename);
}

void HostManager::demoCountReset()
{
    // Called for a touch on any connected view and for the build manager's activity signal, so the
    // idle count starts again wherever the user is working.
    m_demoCount = 0;
    emit sig_touchActivity();
}

void HostManager::hideHostViewForBuilding() {}
// Marks the pause; the build manager's cancel signal clears it through slot_resetPaused, so a
// cancelled job does not leave it set for the next one.
void HostManager::slot_setPaused() { m_isPaused = true; }
void HostManager::slot_resetPaused() { m_isPaused = false; }

// ---- network (the flows are in HostManagerNetwork.cpp)

void HostManager::slot_hostIsConnect(bool connected)
{
    // Both pages keep their own copy of the connection state, so a change has to be passed to
    // each.
    m_toolPage.getNetIsConnect(connected);
    m_settingPage.getNetIsConnect(connected);
}

// ---- web (the clouds are in HostManagerCloud.cpp)

// The web console's commands are in HostManagerWeb.cpp.

// ---- tools, levelling, filament and spool flows (they come with the tool
// pages and the controller's spool-tag flows)

void HostManager::slot_stopPreheatTime() { m_preheatPage.delayTimeout(); }
void HostManager::slot_clickServiceTools() { m_view->setScene(m_serviceToolPage.scene()); }
void HostManager::slot_serviceToolsBack() { m_view->setScene(m_settingPage.scene()); }
void HostManager::slot_serviceToolLevelSwitch()
{
    // The page is brought to its starting state before it is shown, so nothing from an earlier
    // visit appears.
    m_adjustLevelSwitchAngle.setPageInit();
    m_view->setScene(m_adjustLevelSwitchAngle.scene());
}

void HostManager::slot_backFromAdvMode()
{
    if (m_isClickTurnOff) {
        // The mark is good for one return only. If it stayed set, a later visit from the settings
        // would end on the home page.
        m_isClickTurnOff = false;
        toHomePage();
    } else {
        toSettingPage();
    }
}


