/*
 * Runs a print from the choice of a job to its end, on one view whose scene is exchanged for each
 * page. A chosen path goes into m_fileInfo, its print time is estimated, and Build checks it,
 * settles the temperatures and emits sig_coordinate for heating and homing; the printing page then
 * asks for the streaming. Remote jobs and commands take the same road by emitting the buttons' own
 * signals. The print values live in m_buildBuildingPage_list and are copied to the pages and the
 * controller link whenever they change. Slow reads run on worker threads, the controller link on
 * its own.
 */
#include "manager/BuildManager.h"
#include "manager/FilamentTypes.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/USBWork.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"
#include "tool/GcodeLineReader.h"
#include "tool/ReadFileGetGcodeTime.h"
#include "tool/ReadFileGetTemp.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>
#include <fstream>

namespace {

// Written without a trailing slash, because exJumpToPrinting() compares a cleaned folder path with
// these texts.
const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
const QString kCameraVideo = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraVideo");
const QString kCameraPic = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic");
const QString kStartSound = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/soundFile/startBuild.wav");
constexpr unsigned kRunoutGpio = 23;
// A remote command looks this often whether it may run. It is also how long
// a peer has to replace its command (a pause followed by a cancel runs only
// the cancel), and a peer's pace does not follow the time scale: the wait is
// kept whole as the waits on a peer's reply are.
constexpr int kCmdWaitMs = 500;
// A worker thread that has finished its one read ends at once; the bound
// only keeps a stuck one from holding the panel.
constexpr int kReaderStopMs = 5000;
// Past this time the destructor logs that the link is stuck and then goes on waiting; the bound
// does not cut the wait short.
constexpr int kLinkStopMs = 1500;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// A worker thread whose result is no longer wanted is left to finish its read
// and then removes itself and its worker: a thread is never deleted while it runs.
void letFinish(QThread *thread, QObject *worker)
{
    // Connected before quit(), since an idle thread may end at once and its signal would then be
    // missed. The caller has to cut the reader's connections to itself first, or its finish slot
    // would act on the pointers of the next reader.
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Ends the event loop only: a read that is under way runs to its end before the thread
    // finishes.
    thread->quit();
}

// Blocks the caller until the thread has ended or the bound has passed. Running into the bound is
// logged and nothing more, so the caller carries on with the thread still there.
void endReader(QThread *thread, const char *what)
{
    thread->quit();
    if (!thread->wait(kReaderStopMs))
        qCritical() << "BuildManager: the" << what << "reader thread did not end within" << kReaderStopMs << "ms";
}

// The estimate divides by the speed multiplier, so zero, negative, infinite and not-a-number
// values have to be turned away here. 3.0 is the largest value accepted.
bool isMultiplierSound(float m)
{
    return std::isfinite(m) && m > 0.0f && m <= 3.0f;
}

}  // namespace

// The order of the calls matters: the USB and link objects have to exist before connectInit()
// connects their signals, and the pages get the default print values after that.
BuildManager::BuildManager(QWidget *parent)
    : QWidget(parent), m_savePrintTimeCount(DeviceRoot::path(QStringLiteral("/opt/var/settings.conf")), QSettings::IniFormat)
{
    m_view = new ViewBase(m_buildMachinePage.scene());
    // -427 and -240 are half of 854 and 480, which centres the rectangle on the origin.
    m_view->setGeometry(-427, -240, 854, 480);
    m_view->rotate(270);
    m_isDemoOnPre = PickSettingsConf().isDemoOn();
    {
        QSettings stored(DeviceRoot::path(DeviceRoot::programDir() + QStringLiteral("/../var/settings.conf")),
                         QSettings::IniFormat);
        // A missing entry or a text that is no number gives 0, so a new device starts counting
        // from zero.
        m_hours = stored.value(QStringLiteral("hours")).toString().toInt(nullptr, 10);
        m_minutes = stored.value(QStringLiteral("minutes")).toString().toInt(nullptr, 10);
        m_seconds = stored.value(QStringLiteral("seconds")).toString().toInt(nullptr, 10);
    }
    setTolvanBuildingStatus(QString::number(m_hours));
    usbObjInit();
    serialInit();
    connectInit();
    initRFID();
    // A repeating timer: once a remote command has started it, it ticks until
    // slot_cmdWaitForFinish() finds that the command may run.
    m_cmdWaitTimer = new QTimer(this);
    connect(m_cmdWaitTimer, &QTimer::timeout, this, &BuildManager::slot_cmdWaitForFinish);
}

// Stops the link before anything it uses goes away. Whether a job is on the machine is asked
// before the quit request, which may change the answer, and what the lane still owes is asked
// before the lane is ended. The heaters are switched off after the link thread has stopped and
// before the link object is deleted.
BuildManager::~BuildManager()
{
    delete m_usbObj;
    // A job (heating, homing, probing or streaming) must not leave the board
    // holding its temperatures when the program ends.
    const bool jobOnMachine =
        m_buildBuildingPage.isPrinterPrinting() || m_serial->isPrinterPrinting() || m_serial->isCoordinate();
    // A job or procedure still running on the link ends at its next check.
    m_serial->slo_printingQuit();
    // quit() takes effect when the slot now running on the link thread has returned, which is why
    // the running job is told to quit first.
    m_threadSerial->quit();
    if (!m_threadSerial->wait(kLinkStopMs)) {
        // The thread cannot be destroyed while it runs; the program's stop
        // bound ends a process that stays stuck here.
        qCritical() << "BuildManager: the controller link thread did not end within" << kLinkStopMs << "ms";
        m_threadSerial->wait();
    }
    // The panel's lane lets go of the port; offs it still owed count as heaters on.
    const bool owed = m_serial->laneOwes();
    m_serial->endLane();
    // Also a job whose own end could no longer reach the board.
    if (jobOnMachine || owed || m_serial->heatersMayBeOn()) {
        qWarning() << "BuildManager: ending with a job on the machine or a heater on: heaters off";
        // A direct call from this thread. It comes after the wait above, so the link thread is no
        // longer running slots on the same object.
        m_serial->heatersOffAtStop();
    }
    delete m_serial;
    delete m_threadSerial;
    // The pointers are null when no read is under way. The threads' finished signals are queued to
    // this object and are not delivered during its destructor, so the readers are deleted here and
    // not in their finish slots.
    for (QThread *t : {m_threadGetTemperature, m_threadGetGcodeTime})
        if (t)
            endReader(t, "job file");
    delete m_getTemperature;
    delete m_threadGetTemperature;
    delete m_getGcodeTime;
    delete m_threadGetGcodeTime;
    delete m_view;
}

void BuildManager::usbObjInit()
{
    // The two signals are passed on as this object's own, and connectInit() spreads them to the
    // pages from there.
    m_usbObj = new USBWork();
    connect(m_usbObj, &USBWork::noUSB, this, &BuildManager::noUSB);
    connect(m_usbObj, &USBWork::USBOk, this, &BuildManager::USBOk);
}

void BuildManager::serialInit()
{
    // Made here, on the GUI thread, so the port and its GPIO are opened here;
    // its slots then run on the link thread.
    m_serial = new SerialObject;
    m_threadSerial = new QThread;
    // From here on a signal connected to one of the link's slots is queued to the link thread,
    // while a direct call such as setPrintFan() runs on the caller's thread. Both kinds are used
    // below.
    m_serial->moveToThread(m_threadSerial);
    m_threadSerial->start(QThread::InheritPriority);
    m_filamentPageBuildPage.setSerialCtl(m_serial);
    m_buildBuildingPage.setSerialObj(m_serial);
}

// Joins the pages, the link and this object. Slots of one signal run in the order they are
// connected, and several groups here and in the four methods called at the end depend on that.
void BuildManager::connectInit()
{
    connect(this, &BuildManager::sendFileDirToFiles, &m_buildFilesPage, &BuildFilesPage::getHeadFilesDir);
    connect(this, &BuildManager::USBOk, &m_buildMachinePage, &BuildMachinePage::USBOk);
    connect(this, &BuildManager::USBOk, &m_buildPreParePage, &BuildPreparePage::enableCpyToUsb);
    connect(this, &BuildManager::noUSB, &m_buildMachinePage, &BuildMachinePage::noUSB);
    connect(this, &BuildManager::noUSB, &m_buildPreParePage, &BuildPreparePage::disableCpyToUsb);
    connect(this, &BuildManager::noUSB, &m_buildPreParePage, &BuildPreparePage::backFromNoUsb);
    // Connected before slot_noUsb(), so the page on screen is dealt with before the file browser
    // forgets the stick's folder.
    connect(this, &BuildManager::noUSB, this, &BuildManager::backFromNoUsb);
    connect(this, &BuildManager::noUSB, this, &BuildManager::slot_noUsb);
    // The four answers on the shortage page: back to the prepare page, print all the same, change
    // the spool, or adjust the print values. The last two set a flag that brings the user back to
    // this page afterwards.
    connect(&m_notEnoughFilament, &NotEnoughFilament::sig_notEnoughFilamentClose, this,
            &BuildManager::slot_notEnoughFilamentCloseBuild);
    connect(&m_notEnoughFilament, &NotEnoughFilament::sig_notEnoughFilamentResume, this,
            &BuildManager::slot_notEnoughFilamentResumeBuild);
    connect(&m_notEnoughFilament, &NotEnoughFilament::sig_notEnoughFilamentChange, this,
            &BuildManager::slot_notEnoughFilamentChangeBuild);
    connect(&m_notEnoughFilament, &NotEnoughFilament::sig_notEnoughFilamentAdjust, this,
            &BuildManager::slot_notEnoughFilamentAdjustBuild);
    machinePageCntInit();
    filesPageCntInit();
    preparePageCntInit();
    buildingPageCntInit();
}

void BuildManager::machinePageCntInit()
{
    BuildMachinePage *m = &m_buildMachinePage;
    connect(m->bntMachineFiles(), &ButtonBase::released, this, &BuildManager::bntPrinter);
    connect(m->bntUSBFiles(), &ButtonBase::released, this, &BuildManager::bntUSB);
    connect(m->bntBackToHome(), &ButtonBase::released, this, &BuildManager::bntBackToHome);
    connect(m->bntPrintQueue(), &ButtonBase::released, this, &BuildManager::bntPrintQueue);
    connect(&m_noCloud, &NoConnectCloud::sig_back, this, &BuildManager::slot_clickQueueButNoConnect);
    connect(&m_queuePage, &QueuePage::sig_back, this, &BuildManager::bntBackToMachine);
    connect(&m_queuePage, &QueuePage::sig_home, this, &BuildManager::bntBackToHome);
    connect(&m_queuePage, &QueuePage::sig_noFileQueue, this, &BuildManager::slot_queueNoFile);
    // The print control is reset 3 s after an unlock, unless a job has
    // started meanwhile: its pause and quit requests and its records are its own.
    connect(this, &BuildManager::sig_coordinate, this, [this] { ++m_jobStarts; });
    // Each of the three unlock signals notes how many jobs had started by then; the handler of
    // initCancelledFlag compares against that number.
    for (auto unlocked : {&BuildMachinePage::sig_clearBed, &BuildMachinePage::startToHoming,
                          &BuildMachinePage::steerBadForHelp})
        connect(m, unlocked, this, [this] { m_jobStartsAtUnlock = m_jobStarts; });
    connect(m, &BuildMachinePage::initCancelledFlag, this, [this] {
        // For example, four starts were counted at the unlock and a fifth job began within the
        // wait: 5 differs from 4 and the reset is left out. The two further questions catch a job
        // that is already printing without a new start.
        if (m_jobStarts != m_jobStartsAtUnlock || m_buildBuildingPage.isPrinterPrinting()
            || m_serial->isPrinterPrinting()) {
            qDebug() << "BuildManager: a job started after the unlock, its print control is kept";
            return;
        }
        m_serial->slo_printCtlInit();
        emit sig_bedClearSignal();
    });
    connect(m, &BuildMachinePage::sig_clearBed, this, &BuildManager::sig_clearBedForHost);
    connect(m, &BuildMachinePage::steerBadForHelp, this, &BuildManager::sig_steerBadForHelp);
    connect(m, &BuildMachinePage::steerBadForHelp, this, &BuildManager::bntBackToMachine);
    connect(m, &BuildMachinePage::startToHoming, this, &BuildManager::sig_startToHoming);
    connect(m, &BuildMachinePage::sig_countClickTurnOff, this, &BuildManager::sig_countClickTurnOffBuildView);
    connect(m_usbObj, &USBWork::sig_sendUSBSize, m, &BuildMachinePage::getUSB_size);
    connect(this, &BuildManager::sig_sendPrinterSize, m, &BuildMachinePage::getPrinter_size);
    connect(m, &BuildMachinePage::sig_clickAcceptNoFilament, this, &BuildManager::slot_clickAcceptNoFilament);
}

void BuildManager::filesPageCntInit()
{
    // The file page reports a choice in two signals, the picture and the job itself. The job's
    // path goes to the prepare page first and then to getFileInfo(), which stores it as the
    // current job.
    connect(&m_buildFilesPage, &BuildFilesPage::sig_back, this, &BuildManager::bntBackToMachine);
    connect(m_buildFilesPage.bntBackToHome(), &ButtonBase::released, this, &BuildManager::bntBackToHome);
    connect(&m_buildFilesPage, &BuildFilesPage::sendDir, this, &BuildManager::bntChooseFileOk);
    connect(&m_buildFilesPage, &BuildFilesPage::sendFileDir, this, &BuildManager::bntChoose3DFileOk);
    connect(&m_buildFilesPage, &BuildFilesPage::sendFileDir, this, &BuildManager::getFileInfo);
}

void BuildManager::preparePageCntInit()
{
    BuildPreparePage *p = &m_buildPreParePage;
    connect(p->bntBackToHome(), &ButtonBase::released, this, &BuildManager::bntBackToHome);
    connect(p->bntBackToChooseFile(), &ButtonBase::released, this, &BuildManager::bntBackToChooseFile);
    connect(p, &BuildPreparePage::deleteFile, this, &BuildManager::bntBackToChooseFile);
    connect(p, &BuildPreparePage::sig_sendFileInfo, &m_buildBuildingPage, &BuildBuildingPage::getPictureFileInfo);
    // The usage count starts before the checks of bntStartBuildingPre(), so refuseStart() has to
    // stop it again when the job is turned down. Swapping the two connections would leave the
    // count running after a refusal.
    connect(p->bntBuildPro(), &ButtonBase::released, this, &BuildManager::buildingCountStart);
    connect(p->bntBuildPro(), &ButtonBase::released, this, &BuildManager::bntStartBuildingPre);
    connect(p, &BuildPreparePage::sig_isPrintingFromPolar, this, &BuildManager::slot_returnPrintIsPolar);
    // The link's slot is queued to its own thread, while the printing page's two slots run inside
    // the emit. The page therefore shows the heating state without waiting for the homing to
    // finish.
    connect(this, &BuildManager::sig_coordinate, m_serial, &SerialObject::slo_setCoordinate);
    connect(this, &BuildManager::sig_coordinate, &m_buildBuildingPage, &BuildBuildingPage::setStartHeating);
    connect(this, &BuildManager::sig_coordinate, &m_buildBuildingPage, &BuildBuildingPage::addWaitTip);
    connect(&m_buildBuildingPage, &BuildBuildingPage::sig_steerNotWell, this, &BuildManager::slot_steerNotWell);
    connect(&m_buildBuildingPage, &BuildBuildingPage::sig_steerNotWell, &m_buildMachinePage,
            &BuildMachinePage::screenSteerBadLock);
    connect(&m_buildBuildingPage, &BuildBuildingPage::sig_steerNotWell, &m_buildBuildingPage,
            &BuildBuildingPage::setIsReady);
    // Emitting this presses Build: a remote job takes the same road as a touch.
    connect(this, &BuildManager::sig_usbOrSparkStartToPrint, p->bntBuildPro(), &ButtonBase::released);
    connect(p, &BuildPreparePage::sig_usbCopyPrinterStartBuild, this, &BuildManager::slot_usbPrintCopyComplete);
    connect(p, &BuildPreparePage::sig_buildCopyFileStartHeat, this, &BuildManager::slot_buildCopyFileStartHeat);
    connect(p, &BuildPreparePage::sig_buildCopyFileStopHeat, this, &BuildManager::slot_buildCopyFileStopHeat);
    connect(p, &BuildPreparePage::sig_copyFileFinishedGetRemainMem, this,
            &BuildManager::sig_copyFileFinishedGetRemainMemInBuild);
}

void BuildManager::buildingPageCntInit()
{
    BuildBuildingPage *b = &m_buildBuildingPage;
    connect(b, &BuildBuildingPage::sig_startBuildPre, this, &BuildManager::slot_startBuildPrepare);
    connect(b, &BuildBuildingPage::sig_stopBuildPre, this, &BuildManager::slot_stopBuildPrepare);
    connect(m_serial, &SerialObject::printOver, b, &BuildBuildingPage::printOverSignalAction);
    connect(m_serial, &SerialObject::printOver, this, &BuildManager::clearBedLock);
    connect(m_serial, &SerialObject::printOver, this, &BuildManager::sig_sendCameraVideoToPolar);
    connect(m_serial, &SerialObject::sig_startPaused, this, &BuildManager::slot_getG5AndPaused);
    connect(m_serial, &SerialObject::sig_changeTempFromGcode, this, &BuildManager::slot_changeTempFromGcode);
    connect(m_serial, &SerialObject::sig_changePlateTempFromGcode, this, &BuildManager::slot_changePlateTempFromGcode);
    connect(m_serial, &SerialObject::sig_zGapTestPrintOver, this, &BuildManager::slot_zGapPrintOver);
    connect(m_serial, &SerialObject::sig_sendPrintProgress, this, &BuildManager::slot_setFilePer);
    // Queued to the link thread, where the job is streamed, so the panel keeps answering during
    // the print.
    connect(this, &BuildManager::sendFileDir, m_serial, &SerialObject::serialPrint);
    connect(b, &BuildBuildingPage::sig_startPrinting, this, &BuildManager::startBuilding);
    connect(b, &BuildBuildingPage::sig_stopEverything, this, &BuildManager::bntStopEverything);
    connect(b, &BuildBuildingPage::sig_stopBuildingTellCloud, this, &BuildManager::slot_stopBuildingTellCloud);
    connect(b, &BuildBuildingPage::sig_buildingComplete, this, &BuildManager::slot_buildingComplete);
    connect(b, &BuildBuildingPage::sig_buildCancelNotMove, this, &BuildManager::slot_buildCancelNotMove);
    connect(b, &BuildBuildingPage::sig_changeFilament, this, &BuildManager::bntChangeFilament);
    connect(b, &BuildBuildingPage::sig_setAdjFilament, this, &BuildManager::bntSetAdjFilament);
    connect(this, &BuildManager::sig_notChangeFilament, this, &BuildManager::bntChangeFilament);
    FilamentPage *f = &m_filamentPageBuildPage;
    connect(f, &FilamentPage::back, this, &BuildManager::backFromFilament);
    connect(f, &FilamentPage::backToHome, this, &BuildManager::backFromFilament);
    connect(f, &FilamentPage::sig_filamentStartReadCard, this, &BuildManager::bntChangeFilamentStartRfid);
    connect(f, &FilamentPage::sig_filamentStopReadCard, this, &BuildManager::sig_stopFindCard);
    connect(f, &FilamentPage::sig_filamentCompleteNotMove, this, &BuildManager::slot_filamentCompleteNotMove);
    // One temperature report feeds three pages, whichever of them is on screen.
    connect(this, &BuildManager::sig_buildTemperature, f, &FilamentPage::getTemperature);
    connect(this, &BuildManager::sig_buildTemperature, b, &BuildBuildingPage::getTemperature);
    connect(this, &BuildManager::sig_buildTemperature, &m_zGapPrintPage, &ZgapPrintPage::getTemperature);
    connect(b, &BuildBuildingPage::sig_isWarn, this, &BuildManager::sig_buildIsWarn);
    connect(&m_viewRFIDBuildPage, &SetAndViewRFID::sig_backToBuilding, this, &BuildManager::slot_viewRfidBackBuilding);
    connect(&m_viewRFIDBuildPage, &SetAndViewRFID::sig_saveToBuilding, this, &BuildManager::slot_viewRfidSaveBuilding);
    connect(&m_filamentHaveRfidBuildPage, &ShowChangeFilamentOverTipHaveRfid::sig_accept, this,
            &BuildManager::slot_backFromHaveRfidBuildPage);
    connect(&m_filamentHaveRfidBuildPage, &ShowChangeFilamentOverTipHaveRfid::sig_back, this,
            &BuildManager::slot_backFromHaveRfidBuildPage);
    connect(&m_filamentHaveRfidBuildPage, &ShowChangeFilamentOverTipHaveRfid::sig_view, this,
            &BuildManager::slot_viewFromHaveRfidBuildPage);
    connect(&m_filamentNotHaveRfidBuildPage, &ShowChangeFilamentOverTipHaveNotRfid::sig_clickClose, this,
            &BuildManager::slot_backFromHaveRfidBuildPage);
    connect(&m_filamentNotHaveRfidBuildPage, &ShowChangeFilamentOverTipHaveNotRfid::sig_chooseType, this,
            &BuildManager::slot_haveNotRfidChooseTypeBuildPage);
    connect(&m_zGapPrintPage, &ZgapPrintPage::sig_zGapStartPrinting, this, &BuildManager::slot_zGapStartBuild);
    connect(&m_zGapPrintPage, &ZgapPrintPage::sig_zGapStopPrinting, this, &BuildManager::slot_zGapStopBuild);
    connect(&m_zGapPrintPage, &ZgapPrintPage::sig_zGapClickAdj, this, &BuildManager::sig_zGapClickAdj_build);
    connect(&m_zGapPrintPage, &ZgapPrintPage::sig_zGapClickFinished, this, &BuildManager::sig_zGapClickFinished_build);
    connect(&m_zGapPrintPage, &ZgapPrintPage::sig_isWarn, this, &BuildManager::sig_buildIsWarn);
}

// Sets the values a job prints with as long as no spool tag has been read: 230 degrees at the
// nozzle, 50 at the plate and multipliers of 1. A tag, the adjust page or the temperatures from
// the job's G-code replace them later.
void BuildManager::initRFID()
{
    rfid_Message_List &r = m_build_rfid_info;
    FilamentTypes::fillUntaggedRecord(r);

    build_info_from_rdid &p = m_buildBuildingPage_list;
    p.print_extruder_temp = 230;
    p.print_plate_temp = 50;
    p.print_speed_mp = 1.0f;
    p.extruder_mp = 1.0f;
    p.print_time_mp = 1.0f;
    p.print_chamber = 1;
    p.print_cool = 100;
    p.chamberFanSpeed = 85;
    // Without a spool tag the prepare page shows the temperatures the job will use.
    m_buildPreParePage.setNozzlePlateTemp(p.print_extruder_temp, p.print_plate_temp);
}

// ---- what the application controller calls

void BuildManager::showScene(QGraphicsScene *scene)
{
    // The scene on the view also serves as state: isFilamentChangeOnScreen() and backFromNoUsb()
    // compare it to find out where the user is.
    m_view->setScene(scene);
}

void BuildManager::initShowScene()
{
    m_buildMachinePage.visibleAllTip();
    showScene(m_buildMachinePage.scene());
}

void BuildManager::setInitMachine(bool canPrint) { m_buildMachinePage.setInitMachineButton(canPrint); }
// Stores a flag and touches no button; the machine page's button belongs to setInitMachine()
// above.
void BuildManager::setInitMachineButton(bool readSucceeded) { m_isReadRfidSuccess = readSucceeded; }

// The flag decides two things here: whether Build compares the remaining filament with the job's
// need, and which page follows a filament change.
void BuildManager::setIsReadRFID(bool read)
{
    m_isReadRFID = read;
    m_filamentPageBuildPage.setIsDetectRfid(read);
}

void BuildManager::setIsRetry(bool retry) { m_buildBuildingPage.noRfidRetry(retry); }

void BuildManager::setRfidInfo(rfid_Message_List *tag, QString type)
{
    // Without a tag the values in use stay as they are. Otherwise the record is copied, so the
    // caller's pointer is not kept.
    if (!tag)
        return;
    m_build_rfid_info = *tag;
    rfid_Message_List &r = m_build_rfid_info;
    if (r.chamber_fan_control_min_temp == 0) {
        // A tag without an exhaust speed gets its material's; a text naming
        // no known material is taken as a custom filament.
        rfid_Message_List typeFields;
        FilamentTypes::applyTypeFields(FilamentTypes::codeForTypeText(r.filament_type), &typeFields);
        r.chamber_fan_control_min_temp = typeFields.chamber_fan_control_min_temp;
    }
    // Several tag fields carry something other than their name says: the exhaust speed comes from
    // chamber_fan_control_min_temp and the controller's chamber value from
    // chamber_fan_control_def_temp.
    build_info_from_rdid &p = m_buildBuildingPage_list;
    p.print_mode = QStringLiteral("RFID");
    p.filament_type = type;
    p.print_extruder_temp = r.extruder_def_temp;
    p.print_plate_temp = r.plate_def_temp;
    p.extruder_mp = r.extruder_mp;
    p.print_speed_mp = r.print_speed_mp;
    p.print_time_mp = r.print_timer_mp;
    p.print_chamber = r.chamber_fan_control_def_temp;
    p.print_cool = r.fan_control_speed;
    p.chamberFanSpeed = r.chamber_fan_control_min_temp;
    m_remainLength = r.remain_length;
    m_buildPreParePage.setNozzlePlateTemp(p.print_extruder_temp, p.print_plate_temp);
    // The pages work on copies of the record. Each change to it has to be handed to them again, or
    // they go on showing and using the old values.
    m_buildBuildingPage.setBuildingInfo(p);
    m_zGapPrintPage.setBuildingInfo(p);
    m_viewRFIDBuildPage.setRangeForTemperature(r.extruder_max_temp, r.extruder_min_temp, r.plate_max_temp,
                                               r.plate_min_temp);
    qDebug() << "BuildManager temp list nozzle: " << p.print_extruder_temp;
    qDebug() << "BuildManager temp list plate: " << p.print_plate_temp;
}

// In the unit of the tag's remain_length, which bntStartBuildingPre() compares with a tenth of the
// amount in the job's header.
void BuildManager::setRemainLength(int length) { m_remainLength = length; }
void BuildManager::setFilamentType(QString type) { m_viewRFIDBuildPage.setOldFilamentType(type); }
int BuildManager::getHeatTemp() { return m_buildBuildingPage_list.print_extruder_temp; }
int BuildManager::getHeatPlateTemp() { return m_buildBuildingPage_list.print_plate_temp; }
int BuildManager::getChamberTemp() { return m_buildBuildingPage_list.print_chamber; }
bool BuildManager::isPrinterPrinting() { return m_buildBuildingPage.isPrinterPrinting(); }
bool BuildManager::isPlateClear() { return m_buildMachinePage.isBedClear(); }
void BuildManager::setQueIsEnable(bool enable) { m_buildMachinePage.setQueueEnabled(enable); }

// The cloud object is not owned here and may be null: bntPrintQueue() tests it before use. The
// queue page gets the same pointer, so both have to be told when it changes.
void BuildManager::setSparkObj(SparkObj *spark)
{
    m_spark = spark;
    m_queuePage.setSparkObj(spark);
}

void BuildManager::setPolarObj(Polar3D *polar)
{
    m_polarBuild = polar;
    m_queuePage.setPolarObj(polar);
}

void BuildManager::getTemperatureFromHost(int nozzle, int plate, int chamber)
{
    qDebug() << "isHidden : " << m_view->isHidden();
    // Readings that arrive while the view is hidden are dropped, so the pages keep their last
    // figures until the next reading after it is shown.
    if (m_view->isHidden())
        return;
    emit sig_buildTemperature(nozzle, plate, chamber);
}

void BuildManager::slot_showUsbError() { m_buildMachinePage.showUsbError(); }
void BuildManager::slot_closeUsbError() { m_buildMachinePage.closeUsbError(); }

void BuildManager::slot_sparkDownLoading(qreal percent)
{
    qDebug() << "======receive : " << percent;
    m_queuePage.setBuildButton(percent >= 100);
}

void BuildManager::mountUSB(QString dev, QString dir)
{
    Q_UNUSED(dev)
    m_usbDir = dir;
    // Both pages get the mount folder at once; bntUSB() later opens the browser on the copy kept
    // here.
    m_buildPreParePage.setUSBDir(dir);
    m_buildFilesPage.setUsbDir(dir);
}

// ---- job selection

int BuildManager::readRunout(bool logFailure)
{
    // 1 means filament is present. A sensor that cannot be read counts as 1 too, so a failing
    // input does not keep the user from printing.
    unsigned value = 1;
    if (gpio_get_value(kRunoutGpio, &value) != 0) {
        if (logFailure)
            qWarning() << "buildBuilding read runout failed.";
        value = 1;
    }
    return int(value);
}

// Opens the browser on the job store. With no filament at the sensor it notes the press as number
// 1 and shows the warning; noFilamentChangedEnd() repeats the press after the spool change.
void BuildManager::bntPrinter()
{
    if (readRunout(true) != 1) {
        m_noFilamentType = 1;
        m_buildMachinePage.show_warn_no_filament();
        return;
    }
    emit sendFileDirToFiles(kStore + QLatin1Char('/'));
    showScene(m_buildFilesPage.scene());
    // Clears the link's print control, so pause or quit requests left from an earlier job do not
    // reach the one chosen next.
    m_serial->slo_printCtlInit();
}

// The same road as bntPrinter() for the stick's folder, noted as press number 2.
void BuildManager::bntUSB()
{
    if (readRunout(true) != 1) {
        m_noFilamentType = 2;
        m_buildMachinePage.show_warn_no_filament();
        return;
    }
    emit sendFileDirToFiles(m_usbDir);
    showScene(m_buildFilesPage.scene());
    m_serial->slo_printCtlInit();
}

void BuildManager::bntPrintQueue()
{
    // Noted as press number 3 if filament is missing. A sensor that cannot be read is not logged
    // on this road.
    if (readRunout(false) != 1) {
        m_noFilamentType = 3;
        m_buildMachinePage.show_warn_no_filament();
        return;
    }
    if (!m_spark && !m_polarBuild)
        return;
    const bool spark = m_spark && m_spark->isRegisterOnSpark();
    const bool polar = m_polarBuild && m_polarBuild->isConnectPolar();
    // One connected cloud is enough to open the queue. With neither, the page that says so is
    // shown and its back button leads to slot_clickQueueButNoConnect().
    if (!spark && !polar) {
        m_noCloud.setNotNetwork();
        showScene(m_noCloud.scene());
        return;
    }
    // The machine page stays locked from here until waitForQueue() has filled the queue page and
    // unlocks it.
    m_buildMachinePage.screenWaitLock();
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildManager::waitForQueue);
}

void BuildManager::waitForQueue()
{
    // A press while the page still waits for a cloud would fill it inside itself.
    if (m_queuePage.isFilling())
        return;
    m_queuePage.freshJobList();
    showScene(m_queuePage.scene());
    m_buildMachinePage.screenUnlock();
    // Comes after showScene(): a sig_noFileQueue raised from here replaces the queue page with the
    // notice for an empty queue, which a later showScene() would cover again.
    m_queuePage.isNoFile();
}

void BuildManager::slot_queueNoFile(bool printerOs, bool polar3D)
{
    m_noCloud.setEmptyQueue(printerOs, polar3D);
    showScene(m_noCloud.scene());
}

void BuildManager::slot_clickQueueButNoConnect()
{
    // The notice is reached from two sides. An empty queue leads back to the machine page, one
    // with jobs to the queue page.
    showScene(m_queuePage.queueIsEmpty() ? m_buildMachinePage.scene() : m_queuePage.scene());
}

void BuildManager::noFilamentChangedEnd()
{
    // Runs the remembered press again from its start, sensor check included, so the warning
    // returns if there is still no filament. Another number does nothing.
    switch (m_noFilamentType) {
    case 1: bntPrinter(); break;
    case 2: bntUSB(); break;
    case 3: bntPrintQueue(); break;
    default: break;
    }
}

void BuildManager::bntChooseFileOk(QString thumbnail)
{
    qDebug() << "bntChooseFile Ok: " << thumbnail;
    // Deals with the picture and the page only. The job's path arrives through bntChoose3DFileOk()
    // and getFileInfo().
    m_buildPreParePage.getFileInfo(thumbnail);
    showScene(m_buildPreParePage.scene());
    hub()->setWebConsoleMessage(WCT_PRINTINGFILEPIC, thumbnail);
}

void BuildManager::bntChoose3DFileOk(QString path)
{
    m_buildPreParePage.get3DFileInfo(path);
}

void BuildManager::bntBackToChooseFile()
{
    // The browser lists its folder again only after a deletion; otherwise it comes back as it was
    // left.
    if (m_buildPreParePage.isDeleteFile()) {
        m_buildFilesPage.flashHeadFilesDir();
        m_buildFilesPage.resetDirFlag();
    }
    showScene(m_buildFilesPage.scene());
}

void BuildManager::bntBackToHome()
{
    // Time spent away from a job is not the printer's working time.
    buildingCountStop();
    emit backToHome();
    usbBlock = false;
    showScene(m_buildMachinePage.scene());
}

// The common way out of a job, a cancelled choice or a lost stick: it stops the count, lets the
// heaters cool, resets the printing page's clocks and reports the printer as ready.
void BuildManager::bntBackToMachine()
{
    buildingCountStop();
    // With the link object as receiver the call runs on the link thread, after whatever that
    // thread is busy with.
    QTimer::singleShot(DeviceRoot::scaledMs(200), m_serial, &SerialObject::stopHeating);
    usbBlock = false;
    m_buildFilesPage.resetDirFlag();
    m_buildBuildingPage.checkTimerStop();
    m_buildBuildingPage.resetCountTime();
    hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("0"));
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("READY"));
    // A download still running keeps its own status, which "ready" would overwrite.
    if (hub()->getStatus(ST_PRINTER, INDEX_NUM1) != QLatin1String("downloading"))
        hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    showScene(m_buildMachinePage.scene());
}

// ---- job start

void BuildManager::setBuildFromWebserber(bool remote) { m_buildingFromWebserver = remote; }
void BuildManager::setPrintFromPolar(bool fromPolar) { m_buildPreParePage.setPrintingFromPolar(fromPolar); }

// Starts a job without a touch. It fills the pages as the file browser would, sets the remote
// flags and asks for the file's print time; as soon as that is known, notLocal_startPrint()
// presses Build.
void BuildManager::exJumpToPrinting(QString folder, QString fileName)
{
    qDebug() << "exJumpToPrinting: from usb cable or spark";
    qDebug() << "floder: " << folder;
    qDebug() << "filename: " << fileName << " Type: ";
    // Whoever calls, a job is started only from the received-jobs folder or
    // the job store, and only by a plain name of a job in it.
    folder = QDir::cleanPath(folder);
    // cleanPath() has resolved trailing slashes and dot parts before this, so plain text
    // comparison with the two folders is enough.
    if ((folder != kReceived && folder != kStore) || !HostManager::isReceivedJobName(folder, fileName)) {
        qWarning() << __FILE__ << __FUNCTION__ << "refused, not a job of" << folder << ":" << fileName;
        return;
    }
    const QFileInfo name(fileName);
    const QString base = name.completeBaseName();
    // A job file's picture has its base name. Another file keeps its suffix in the name: if gcode
    // is not a job suffix, a.b.gcode leads to a.b_gcode.bmp, so two files differing only in suffix
    // have separate pictures.
    const QString pic = folder + QStringLiteral("/pic/")
        + (isJobFileSuffix(name.suffix()) ? base : base + QLatin1Char('_') + name.suffix()) + QStringLiteral(".bmp");
    const QString job = folder + QStringLiteral("/source/") + fileName;
    // The job lies in the printer's storage: a job browser left open on the
    // stick must not send it down the stick's copy road.
    if (usbBlock) {
        qDebug() << "exJumpToPrinting: the stick's pages are left for the job";
        usbBlock = false;
        m_buildFilesPage.resetDirFlag();
    }
    bntChooseFileOk(pic);
    bntChoose3DFileOk(job);
    web_printStatus before;
    hub()->getWebStatus(before);
    // Read before the status becomes busy, so that refuseStart() can put back what was there.
    m_webStatusBeforeRemote = before.status;
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("MOVING"));
    // Both flags have to be set before getFileInfo(), which for a job with a header or an empty
    // file presses Build before it returns.
    m_notLocalPrinting = true;
    m_notLocal_startGetTime = true;
    getFileInfo(job);
}

void BuildManager::notLocal_startPrint()
{
    // Runs the whole Build press before it returns, count and checks included. The waiting flag is
    // cleared after that, so reading another file's time later does not start a print.
    emit sig_usbOrSparkStartToPrint();
    m_notLocal_startGetTime = false;
}

// Decides whether the chosen job may start: it has to contain G-code and, with a tag read, the
// spool should hold enough filament. A job that passes goes on to startBuildingPreFinish(), one
// that is short of filament to the shortage page, one without G-code to refuseStart().
void BuildManager::bntStartBuildingPre()
{
    if (usbBlock) {
        // Build on a stick job copies it first (the prepare page's own
        // road); a remote job never takes that road.
        if (m_notLocalPrinting)
            refuseStart(QStringLiteral("the job browser is on the USB stick"));
        return;
    }
    QString nothing;
    // Checked before the link or the job status is touched, so a refused job has nothing to undo
    // there.
    if (!jobHasGcode(m_fileInfo, &nothing)) {
        refuseStart(nothing);
        return;
    }
    m_serial->setIsZgapTest(false);
    m_zGapPrintPage.setIsPrint(false);
    // Marks a job sent through the web server with "1". A USB build flag or a local start sets it
    // back to "0" below, so "1" remains just for a remote job that did not come over USB.
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM9, m_buildingFromWebserver ? QStringLiteral("1") : QStringLiteral("0"));
    // Valid for one start: the next job counts as local unless the flag is set again.
    m_buildingFromWebserver = false;
    usb_status usb;
    hub()->getUsbStatusInfo(usb);
    if (usb.usb_build_flag == QLatin1String("1"))
        hub()->setStatus(ST_WEB_JOB, INDEX_NUM9, QStringLiteral("0"));
    if (!m_notLocalPrinting) {
        hub()->setStatus(ST_WEB_JOB, INDEX_NUM9, QStringLiteral("0"));
        hub()->setUsbStatusInfo(US_BUILD, QStringLiteral("0"));
    }
    qDebug() << "  file:" << m_fileInfo;
    qDebug() << "  is rfid:" << m_isReadRFID;

    bool enough = true;
    if (m_isReadRFID && isJobFileSuffix(QFileInfo(m_fileInfo).suffix())) {
        Header header;
        // A job whose header cannot be read has nothing to compare: it goes on.
        if (readJobHeader(DeviceRoot::path(m_fileInfo), &header)) {
            const int first = int(header.materialUsed[0]);
            const int second = int(header.materialUsed[1]);
            // The header's two amounts are added in 64 bits, so the sum cannot overflow, and
            // divided by ten to match the remaining length. Amounts of 12000 and 500 need 1250,
            // which a spool with 1200 left does not cover.
            const qint64 need = (qint64(header.materialUsed[0]) + header.materialUsed[1]) / 10;
            qDebug() << " check remainLength, length : " << first << " length1 :" << second
                     << "  havelength:" << m_remainLength;
            if (need > m_remainLength) {
                // The shortage page waits for a touch. A remote job would stand there until
                // someone came by, so it prints with a line in the log instead.
                if (m_notLocalPrinting)
                    qDebug() << " is not local start printing , not show (notEnoughFilament page)";
                else
                    enough = false;
            }
        } else {
            qWarning() << __FILE__ << __FUNCTION__ << "no header to check the filament against:" << m_fileInfo;
        }
    }
    if (enough)
        startBuildingPreFinish();
    else
        showScene(m_notEnoughFilament.scene());
    // Cleared at the end, because the shortage check and refuseStart() above still ask whether the
    // job came from a remote.
    m_notLocalPrinting = false;
}

// Returns false in three cases: the file is empty, its header places the G-code at or past the
// end, or no G-code line follows. A file that cannot be read at all returns true and is left to
// the link.
bool BuildManager::jobHasGcode(const QString &job, QString *why)
{
    const QFileInfo info(DeviceRoot::path(job));
    // A job that cannot be opened keeps its own road: the link fails it.
    if (!info.isFile())
        return true;
    const qint64 size = info.size();
    if (size == 0) {
        *why = QStringLiteral("the job file is empty");
        return false;
    }
    qint64 start = 0;
    if (isJobFileSuffix(info.suffix())) {
        // A header that cannot be read keeps its own road: the link fails the job.
        Header header;
        if (size < kJobHeaderSize || !readJobHeader(info.filePath(), &header))
            return true;
        // A start equal to the size already fails: in a file of 5000 bytes the last one is number
        // 4999.
        if (qint64(header.gcodeStart) >= size) {
            *why = QStringLiteral("the job's G-code would start at byte %1 of a file of %2 bytes")
                       .arg(header.gcodeStart)
                       .arg(size);
            return false;
        }
        start = qint64(header.gcodeStart);
    }
    std::ifstream in(QFile::encodeName(info.filePath()).constData(), std::ios::binary);
    if (!in.is_open())
        return true;
    // Skips the header, whose bytes are not text lines. A file without a header is read from byte
    // 0.
    in.seekg(std::streamoff(start), std::ios::beg);
    if (!hasGcodeLine(in)) {
        *why = QStringLiteral("the job has no G-code line, only comments and blank lines");
        return false;
    }
    return true;
}

// Takes back what the Build press began and reports the failure to the prepare page, the web
// status, the cloud and the console. m_notLocalPrinting tells whether a remote's status has to be
// restored as well.
void BuildManager::refuseStart(const QString &reason)
{
    qWarning() << "BuildManager: job not started," << reason << ":" << m_fileInfo;
    // Started by the same Build press just before the checks ran.
    buildingCountStop();
    m_buildPreParePage.showFailure(g_TipTextManager[TIP_ERROR_LABEL]);
    if (m_notLocalPrinting) {
        // The sender learns that the job failed; the printer stays as it was.
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, m_webStatusBeforeRemote);
        hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("READY"));
        m_notLocalPrinting = false;
    }
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("abort"));
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Error);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("canceled"));
    emit sig_stopBuilding();
}

void BuildManager::slot_notEnoughFilamentCloseBuild()
{
    m_isNotEnoughClickAdjust = false;
    showScene(m_buildPreParePage.scene());
}

// Starts without comparing the filament again, also after a spool change or an adjustment.
void BuildManager::slot_notEnoughFilamentResumeBuild() { startBuildingPreFinish(); }

void BuildManager::slot_notEnoughFilamentChangeBuild()
{
    // Remembered until slot_backFromHaveRfidBuildPage(), which then returns to the shortage page
    // and not to a print that has not begun.
    m_isNotEnoughClickChange = true;
    emit sig_notChangeFilament();
}

void BuildManager::slot_notEnoughFilamentAdjustBuild()
{
    m_isNotEnoughClickAdjust = true;
    const build_info_from_rdid &p = m_buildBuildingPage_list;
    // The same type code as from the change-complete page: a PETG spool is
    // PETG here too, not relabelled as a custom one.
    m_viewRFIDBuildPage.haveNotRfidFilamentType(FilamentTypes::codeForTypeText(p.filament_type));
    m_viewRFIDBuildPage.setPrintValue(p.print_extruder_temp, p.print_plate_temp, int(p.print_speed_mp * 100.0f),
                                      p.print_cool, p.filament_type);
    showScene(m_viewRFIDBuildPage.scene());
}

// Settles the temperatures before heating. With the G-code setting on, a worker reads them from
// the job and the start continues in slot_readFileThreadFinish(); otherwise the record's own
// values are used and the start continues at once.
void BuildManager::startBuildingPreFinish()
{
    CommandRunner::startDetached(QStringLiteral("mplayer"), {kStartSound});
    emit sig_setEplaseZero();
    if (PickSettingsConf().getGcodeSetting() == QLatin1String("on")) {
        qDebug() << "  m_fileInfo:" << m_fileInfo;
        if (m_threadGetTemperature) {
            // Build pressed again while the last read still runs: that read is
            // no longer wanted.
            disconnect(m_getTemperature, nullptr, this, nullptr);
            disconnect(m_threadGetTemperature, nullptr, this, nullptr);
            letFinish(m_threadGetTemperature, m_getTemperature);
        }
        // Created without a parent, which moveToThread() requires. The file name is set before
        // run() is triggered through the queued signal.
        m_getTemperature = new ReadFileGetTemp;
        m_threadGetTemperature = new QThread;
        m_getTemperature->moveToThread(m_threadGetTemperature);
        m_threadGetTemperature->start(QThread::InheritPriority);
        m_getTemperature->setFileName(m_fileInfo);
        connect(this, &BuildManager::sig_startReadFile, m_getTemperature, &ReadFileGetTemp::run);
        connect(m_getTemperature, &ReadFileGetTemp::sig_finish, this, &BuildManager::slot_readFileEnd);
        connect(m_threadGetTemperature, &QThread::finished, this, &BuildManager::slot_readFileThreadFinish);
        QTimer::singleShot(DeviceRoot::scaledMs(200), this, &BuildManager::sig_startReadFile);
    } else {
        // False means the record still holds temperatures taken from an earlier job's G-code, so
        // the pair saved by slot_readFileEnd() is put back first.
        if (!m_isUseOldTemp) {
            m_isUseOldTemp = true;
            m_buildBuildingPage_list.print_extruder_temp = m_oldPrintNozzleTemp;
            m_buildBuildingPage_list.print_plate_temp = m_oldPrintPlateTemp;
        }
        notGcodeStartBuild();
    }
    m_buildBuildingPage.checkTimerStart();
}

void BuildManager::slot_readFileEnd(QString nozzle, QString plate)
{
    // The record's own pair is saved once, before the first job overwrites it. With 230 and 50 in
    // the record, a job of 245 and 90 saves 230 and 50; the next such job finds the flag false and
    // does not save 245 and 90 over them.
    if (m_isUseOldTemp) {
        m_isUseOldTemp = false;
        m_oldPrintNozzleTemp = m_buildBuildingPage_list.print_extruder_temp;
        m_oldPrintPlateTemp = m_buildBuildingPage_list.print_plate_temp;
    }
    m_buildBuildingPage_list.print_extruder_temp = nozzle.toInt(nullptr, 10);
    m_buildBuildingPage_list.print_plate_temp = plate.toInt(nullptr, 10);
    qDebug() << "thread: --  readFileThread is running temp";
    // Waits for the thread here. Its finished signal is queued, so slot_readFileThreadFinish()
    // runs later from the event loop, after this slot has returned.
    if (m_threadGetTemperature)
        endReader(m_threadGetTemperature, "temperature");
}

void BuildManager::slot_readFileThreadFinish()
{
    qDebug() << "thread: --  readFileThreadFinish temp";
    // The thread has ended, so its worker can be deleted directly; the thread itself goes through
    // deleteLater() because its own signal is being handled. Null pointers tell the next start and
    // the destructor that no read is pending.
    delete m_getTemperature;
    m_getTemperature = nullptr;
    m_threadGetTemperature->deleteLater();
    m_threadGetTemperature = nullptr;
    notGcodeStartBuild();
}

void BuildManager::showBuildingPage()
{
    // The pages get the record once more, since its temperatures may have changed after they last
    // saw it.
    m_buildBuildingPage.setBuildingInfo(m_buildBuildingPage_list);
    m_zGapPrintPage.setBuildingInfo(m_buildBuildingPage_list);
    showScene(m_buildBuildingPage.scene());
}

// Both roads of startBuildingPreFinish() end here. The print control is reset and temperatures,
// fans and multipliers are handed to the link before sig_coordinate, because the link begins its
// work on another thread as soon as it gets that signal.
void BuildManager::notGcodeStartBuild()
{
    showBuildingPage();
    m_serial->slo_printCtlInit();
    m_buildBuildingPage.printingStart();
    const build_info_from_rdid &p = m_buildBuildingPage_list;
    m_serial->setPrintTemperature(p.print_extruder_temp, p.print_plate_temp);
    m_serial->setPrintFan(p.print_chamber, p.print_cool);
    m_serial->setPrintMp(p.print_time_mp, p.print_speed_mp, p.extruder_mp);
    emit sig_coordinate();
    // No percentage equals -1, so the first report, 0 included, counts as new and gets a
    // time-lapse frame.
    m_printingProgress = -1;
    if (QFileInfo(DeviceRoot::path(kCameraVideo)).isDir())
        CommandRunner::startDetached(QStringLiteral("rm"), {kCameraVideo + QLatin1Char('/'), QStringLiteral("-rf")});
    else
        qWarning() << " have not cameraVideo folder";
}

// The second half of the start, asked for by the printing page: test mode is switched off and the
// file's path goes to the link thread for streaming.
void BuildManager::startBuilding()
{
    m_serial->setIsZgapTest(false);
    m_zGapPrintPage.setIsPrint(false);
    m_buildBuildingPage.setDetectionTemp(true);
    emit sendFileDir(m_fileInfo);
}

void BuildManager::slot_usbPrintCopyComplete(QString path, QString pic)
{
    Q_UNUSED(pic)
    usbBlock = false;
    // Only the file's name is taken from the copy's path. The copied job then starts as a remote
    // one does, without a second press on Build.
    exJumpToPrinting(kReceived, QFileInfo(path).fileName());
}

void BuildManager::send(const QString &code, bool isAsyn)
{
    // Posted on the link's command lane: nobody reads the reply, and the
    // panel must not wait for the board.
    m_serial->post(code, !isAsyn);
}

// Heats plate and nozzle while the job is still being copied from the stick, so less waiting is
// left when the print begins. M140 and M104 set a target and do not wait for it.
void BuildManager::slot_buildCopyFileStartHeat()
{
    const QString plate = QString::number(m_buildBuildingPage_list.print_plate_temp, 10);
    const QString nozzle = QString::number(m_buildBuildingPage_list.print_extruder_temp, 10);
    qDebug() << "t1: " << plate << " t2:" << nozzle;
    send(QStringLiteral("M140 S") + plate, true);
    send(QStringLiteral("M104 S") + nozzle + QStringLiteral(" T0"), true);
}

void BuildManager::slot_buildCopyFileStopHeat()
{
    // Used when the copy does not lead to a print: target 0 switches both heaters off.
    qDebug() << "M104 S0";
    send(QStringLiteral("M140 S0"), true);
    send(QStringLiteral("M104 S0 T0"), true);
}

void BuildManager::slot_returnPrintIsPolar(bool isPolar)
{
    if (!m_polarBuild || !m_polarBuild->isConnectPolar())
        return;
    // While the cloud is connected, a job that did not come from it gets a local id. The mark for
    // a cloud job is then cleared, so it holds for one print.
    if (!isPolar)
        m_polarBuild->setLocalPrintingId();
    setPrintFromPolar(false);
}

// ---- print-time estimate

void BuildManager::normaliseMultipliers()
{
    // Writes the corrected values back into the record, so the print uses them as well as the
    // estimate. The extruder multiplier plays no part in the time and is not looked at.
    build_info_from_rdid &p = m_buildBuildingPage_list;
    if (!isMultiplierSound(p.print_speed_mp))
        p.print_speed_mp = 1.0f;
    if (!isMultiplierSound(p.print_time_mp))
        p.print_time_mp = 1.0f;
}

void BuildManager::showPrintableTime(int seconds, bool isZeroSize)
{
    m_buildPreParePage.getPrintableTime(seconds, isZeroSize);
    m_buildBuildingPage.getPrintableTime(seconds);
}

// Makes the path the current job and finds its print time. A job file has the time in its header
// and is done at once; other files are read through on a worker thread. A remote job waits for
// that result and then starts, also when no time could be found.
void BuildManager::getFileInfo(QString path)
{
    qDebug() << " file : " << path;
    m_fileInfo = path;
    const QFileInfo info(DeviceRoot::path(path));
    // A missing file counts as size 0 and is shown in the same way as an empty one.
    const qint64 size = info.exists() ? info.size() : 0;
    if (!isJobFileSuffix(QFileInfo(path).suffix())) {
        if (size != 0) {
            // Returns before the time is known. A remote job is started from
            // slot_readFileGetTimeThreadFinish() on this road.
            getGcodeTotalTime();
        } else {
            showPrintableTime(0, true);
            if (m_notLocal_startGetTime)
                notLocal_startPrint();
        }
    } else {
        Header header;
        if (size < kJobHeaderSize || !readJobHeader(info.filePath(), &header)) {
            showPrintableTime(0, true);
        } else {
            float t = float(header.timeUsed);
            normaliseMultipliers();
            // A faster print shortens the time and the time multiplier corrects the result, each
            // step cut to whole seconds. 3600 s at speed 1.5 give 2400, and a time multiplier of
            // 1.25 makes that 3000.
            t = float(int(t / m_buildBuildingPage_list.print_speed_mp));
            t = float(int(t * m_buildBuildingPage_list.print_time_mp));
            showPrintableTime(int(t), false);
        }
        if (m_notLocal_startGetTime)
            notLocal_startPrint();
    }
    const QString name = QFileInfo(path).fileName();
    hub()->setWebConsoleMessage(WCT_PRINTINGFILENAME, name);
    m_buildBuildingPage.getPrintableName(name);
}

void BuildManager::getGcodeTotalTime()
{
    if (m_threadGetGcodeTime) {
        // A new job was chosen while the last one's time was still being read:
        // only the new one's time is wanted.
        disconnect(m_getGcodeTime, nullptr, this, nullptr);
        disconnect(m_threadGetGcodeTime, nullptr, this, nullptr);
        letFinish(m_threadGetGcodeTime, m_getGcodeTime);
    }
    // Built and handed over like the temperature reader: no parent, moved to its thread, file name
    // set, then started by a queued signal.
    m_getGcodeTime = new ReadFileGetGcodeTime;
    m_threadGetGcodeTime = new QThread;
    m_getGcodeTime->moveToThread(m_threadGetGcodeTime);
    m_threadGetGcodeTime->start(QThread::InheritPriority);
    m_getGcodeTime->setFileName(m_fileInfo);
    connect(this, &BuildManager::sig_startReadFileGetTime, m_getGcodeTime, &ReadFileGetGcodeTime::run);
    connect(m_getGcodeTime, &ReadFileGetGcodeTime::sig_finishGetTime, this, &BuildManager::slot_readFileGetTimeEnd);
    connect(m_threadGetGcodeTime, &QThread::finished, this, &BuildManager::slot_readFileGetTimeThreadFinish);
    QTimer::singleShot(DeviceRoot::scaledMs(200), this, &BuildManager::sig_startReadFileGetTime);
}

void BuildManager::slot_readFileGetTimeEnd(int total)
{
    normaliseMultipliers();
    // The same sum as for a time from a header, so both kinds of file are estimated alike.
    int t = int(float(total) / m_buildBuildingPage_list.print_speed_mp);
    t = int(float(t) * m_buildBuildingPage_list.print_time_mp);
    showPrintableTime(t, false);
    qDebug() << "thread: --  readFileThread is running time";
    // Ends the reader here; its clean-up and a waiting remote start follow in
    // slot_readFileGetTimeThreadFinish().
    if (m_threadGetGcodeTime)
        endReader(m_threadGetGcodeTime, "print-time");
}

void BuildManager::slot_readFileGetTimeThreadFinish()
{
    qDebug() << "thread: --  m_threadGetGcodeTime is finish";
    delete m_getGcodeTime;
    m_getGcodeTime = nullptr;
    m_threadGetGcodeTime->deleteLater();
    m_threadGetGcodeTime = nullptr;
    // Comes last, when the reader is gone and its pointers are null: the Build press inside may go
    // through the entire start of the job.
    if (m_notLocal_startGetTime)
        notLocal_startPrint();
}

// ---- progress and the end of a job

void BuildManager::slot_setFilePer(double progress)
{
    // Each report goes to the job record, the web console and the printing page, while the
    // time-lapse works in whole percents.
    qDebug() << " myProgress : " << progress;
    const QString t = QString::number(progress, 'g', 6);
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM2, t);
    hub()->setWebConsoleMessage(WCT_PRINTINGPROGRESS, t);
    m_buildBuildingPage.showPrinting()->setValue(float(progress));
    m_buildBuildingPage.setCurrentPrintabelTime(progress);
    // One time-lapse frame per whole percent, taken when the percent is new.
    const int whole = int(progress);
    // The fraction is cut off: 41.2 and 41.9 both count as 41, and the next frame is taken at 42.
    if (whole == m_printingProgress)
        return;
    m_printingProgress = whole;
    takeTimeLapseFrame(whole);
}

void BuildManager::takeTimeLapseFrame(int percent)
{
    const QString frames = DeviceRoot::path(kCameraVideo);
    if (!QFileInfo(frames).isDir())
        QDir().mkpath(frames);
    QDir pictures(DeviceRoot::path(kCameraPic));
    // Sorted by name without regard to case, so of several JPEG files the first by name becomes
    // the frame.
    const QFileInfoList entries = pictures.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty()) {
        qWarning() << "progress changed but fileList is Null";
        return;
    }
    const QFileInfoList jpegs = checkNeedPicOut(entries, QStringLiteral("jpg"));
    if (jpegs.isEmpty())
        return;
    // The camera replaces its picture as it goes; a frame once taken stays.
    const QString frame = frames + QStringLiteral("/progress_%1.jpg").arg(percent, 3, 10, QLatin1Char('0'));
    if (!QFile::exists(frame))
        QFile::copy(jpegs.first().filePath(), frame);
}

// Runs at the end of each job. The link's error number and flag are handed over before the lock
// screen appears, and its accept button stays off until slot_buildCancelNotMove() turns it on.
void BuildManager::clearBedLock()
{
    m_buildMachinePage.getErrorNum(m_serial->getGcodeErrorNum());
    m_buildMachinePage.getErrorFlag(m_serial->getGcodeIsError());
    m_buildMachinePage.isEnableAccept(false);
    m_buildMachinePage.screenBedCleanLock();
}

void BuildManager::slot_buildingComplete() { emit sig_buildingCompleted(); }
void BuildManager::slot_stopBuildingTellCloud() { emit sig_stopBuilding(); }

void BuildManager::bntStopEverything()
{
    // Takes the warning down before leaving by the common way back, which also cools the heaters.
    emit sig_buildIsWarn(false);
    bntBackToMachine();
}

void BuildManager::slot_buildCancelNotMove()
{
    m_buildMachinePage.isEnableAccept(true);
    m_buildMachinePage.twoButtonIsEnable(true);
}

void BuildManager::slot_steerNotWell()
{
    // A print given up at this point may have been the nozzle-gap test, so the test marks are
    // cleared on the link and on the test page.
    m_serial->setIsZgapTest(false);
    m_zGapPrintPage.setIsPrint(false);
}

// ---- what comes with the rest of the print workflow: for now each says it was reached


// ---- remote commands: they press the printing page's own buttons

void BuildManager::slot_getG5AndPaused()
{
    // The job asked for the pause itself: no wait, the stream holds until the
    // page's pause request reaches it.
    cmdPaused();
}

void BuildManager::slot_changeTempFromGcode(QString value)
{
    m_buildBuildingPage.reChangeTempFromGcode(value);
}

void BuildManager::slot_changePlateTempFromGcode(QString value)
{
    m_buildBuildingPage.reChangePlateTempFromGcode(value);
}

// Despite its name the flag is true while the printing page prepares the build and false once that
// is over; remote commands are held back in between.
void BuildManager::slot_startBuildPrepare() { m_isFinishPreBuild = true; }
void BuildManager::slot_stopBuildPrepare() { m_isFinishPreBuild = false; }
// The three remote commands share one waiting slot, so they differ here in nothing but the word
// they leave.
void BuildManager::exPrintPause() { slot_othersCmd(QStringLiteral("pause")); }
void BuildManager::exPrintContinue() { slot_othersCmd(QStringLiteral("resume")); }
void BuildManager::exPrintAbort() { slot_othersCmd(QStringLiteral("abort")); }

void BuildManager::slot_othersCmd(QString cmd)
{
    // A newer command replaces one that has not run yet.
    m_cmdOthers = cmd;
    // A running timer is not restarted: with a pause at 0 ms and a cancel at 300 ms, the tick at
    // 500 ms finds only the cancel.
    if (!m_cmdWaitTimer->isActive())
        m_cmdWaitTimer->start(DeviceRoot::scaledReplyMs(kCmdWaitMs));
}

bool BuildManager::isFilamentChangeOnScreen() const
{
    // Each page has one scene, so comparing pointers tells whether one of the four pages of a
    // filament change is showing.
    const QGraphicsScene *shown = m_view->scene();
    return shown == m_filamentPageBuildPage.scene() || shown == m_filamentHaveRfidBuildPage.scene()
        || shown == m_filamentNotHaveRfidBuildPage.scene() || shown == m_viewRFIDBuildPage.scene();
}

bool BuildManager::isRemoteCommandWaiting() const { return m_cmdWaitTimer->isActive(); }

bool BuildManager::remoteCommandMustWait() const
{
    // A paused job that handed the screen to the filament change gets its
    // commands once the printing page is back.
    // A resume waits until its pause has parked the head and settled.
    const bool pauseUnsettled = m_buildBuildingPage.getIsPause() && !m_buildBuildingPage.isPauseSettled();
    // Three things hold a command back: a build in preparation, a filament change on screen during
    // a job, and, for a resume alone, a pause that has not settled. A cancel does not wait for the
    // pause to settle.
    return m_isFinishPreBuild || (m_buildBuildingPage.isPrinterPrinting() && isFilamentChangeOnScreen())
        || (m_cmdOthers == QLatin1String("resume") && pauseUnsettled);
}

void BuildManager::slot_cmdWaitForFinish()
{
    qDebug() << "cmd Others :" << m_cmdOthers << " isFinishedPreBuild:" << m_isFinishPreBuild;
    // The timer is left running, so the question is asked again at the next tick and the command
    // is not lost.
    if (remoteCommandMustWait())
        return;
    m_cmdWaitTimer->stop();
    // Without a job on the printing page there is nothing to press: a cancel
    // would park an idle head, a pause would move it.
    if (!m_buildBuildingPage.isPrinterPrinting()) {
        // The command is dropped here and not kept for a later job, since the timer has already
        // been stopped.
        qWarning() << "remote command" << m_cmdOthers << "ignored: no job on the printing page";
        return;
    }
    if (m_cmdOthers == QLatin1String("abort"))
        cmdAbort();
    else if (m_cmdOthers == QLatin1String("resume"))
        cmdResume();
    else if (m_cmdOthers == QLatin1String("pause"))
        cmdPaused();
}

// Emitting the button's signal runs the same slots as a touch on the stop button. The page's own
// abort signal follows a second later.
void BuildManager::cmdAbort()
{
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    emit m_buildBuildingPage.bntStopEverything()->released();
    emit sig_printerCancel();
    QTimer::singleShot(DeviceRoot::scaledMs(1000), &m_buildBuildingPage, &BuildBuildingPage::sig_usbOrSparkPrintAbort);
}

void BuildManager::cmdPaused()
{
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    // The press is left out while the job is already paused, so a repeated pause command does
    // nothing beyond setting the status.
    if (!m_buildBuildingPage.getIsPause())
        emit m_buildBuildingPage.bntJustStop()->released();
}

void BuildManager::cmdResume()
{
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    // Only a paused job has something to continue, so a resume sent twice presses the button once.
    if (m_buildBuildingPage.getIsPause())
        emit m_buildBuildingPage.bntContinue()->released();
}

void BuildManager::exPolarChangeFilament()
{
    if (!m_buildBuildingPage.isPrinterPrinting() || isFilamentChangeOnScreen()) {
        qWarning() << "filament change from the cloud ignored: no job on the printing page";
        return;
    }
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    // A job that is already paused is left alone: the change is started by the pause press below,
    // which would not fit here.
    if (m_buildBuildingPage.getIsPause())
        return;
    // Called before the press, because the button's slots run inside the emit and have to find the
    // page already told.
    m_buildBuildingPage.isPolarChangeFilament();
    emit m_buildBuildingPage.bntJustStop()->released();
}

// Heating at a remote's word goes out whatever the printer does. It goes on
// the link's command lane, as the preheat page's own commands on the same
// word do: the two reach the board in the order given.
void BuildManager::slot_nozzleHeat()
{
    send(QStringLiteral("M104 S") + QString::number(m_buildBuildingPage_list.print_extruder_temp)
             + QStringLiteral(" T0"),
         true);
}

void BuildManager::slot_plateHeat()
{
    send(QStringLiteral("M140 S") + QString::number(m_buildBuildingPage_list.print_plate_temp), true);
}

void BuildManager::slot_stopNozzleHeat()
{
    qDebug() << "M104 S0";
    send(QStringLiteral("M104 S0 T0"), true);
}

void BuildManager::slot_stopPlateHeat() { send(QStringLiteral("M140 S0"), true); }

// ---- the filament change and the spool values during a print

void BuildManager::slot_clickAcceptNoFilament() { emit sig_noFilament(); }

// Opens the filament page during a job and posts the head's move to the corner on the link's lane,
// so the page appears without waiting for the move. It also serves the shortage page, through
// sig_notChangeFilament.
void BuildManager::bntChangeFilament()
{
    emit sig_canNotFilamentStart();
    PickSettingsConf().setAdjFunction(QStringLiteral("off"));
    m_filamentPageBuildPage.setExtruderTemp(m_buildBuildingPage_list.print_extruder_temp);
    showScene(m_filamentPageBuildPage.scene());
    // Read once and used for the choice of the first page below, page 2 without filament at the
    // sensor and page 0 with it.
    const int runout = readRunout(false);
    m_serial->postProcedure(&SerialObject::goLowRightCornerFilaForChange);
    m_filamentPageBuildPage.setWhereNeedFilament(3);
    if (runout != 1) {
        m_filamentPageBuildPage.noFilament(true);
        m_filamentPageBuildPage.slo_toPage2();
    } else {
        m_filamentPageBuildPage.noFilament(false);
        m_filamentPageBuildPage.slo_toPage0();
    }
}

void BuildManager::bntChangeFilamentStartRfid() { emit sig_startFindCard(); }

// Both ways out of the filament page lead here. The job's state is reported again, paused or idle,
// and then one of two result pages is shown, depending on whether a tag was read.
void BuildManager::backFromFilament()
{
    emit sig_canNotFilamentOver();
    if (m_buildBuildingPage.getIsPause()) {
        hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Paused);
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("paused"));
    } else {
        hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    }
    if (m_isReadRFID) {
        // Tells slot_viewRfidBackBuilding() which page opened the values page: 1 for the page with
        // a tag, 2 for the one without, 0 for the printing page.
        m_backWhere = 1;
        m_filamentHaveRfidBuildPage.setFilamentType(m_buildBuildingPage_list.filament_type);
        // The button stays off until slot_filamentCompleteNotMove() reports in, so the user cannot
        // leave while the change is still moving something.
        m_filamentHaveRfidBuildPage.isEnableButton(false);
        showScene(m_filamentHaveRfidBuildPage.scene());
    } else {
        m_backWhere = 2;
        m_filamentNotHaveRfidBuildPage.isEnableButton(false);
        showScene(m_filamentNotHaveRfidBuildPage.scene());
    }
}

void BuildManager::slot_filamentCompleteNotMove()
{
    m_filamentHaveRfidBuildPage.isEnableButton(true);
    m_filamentNotHaveRfidBuildPage.isEnableButton(true);
}

// The shared way out of the result pages and the values page. If the trip began on the shortage
// page, no print is under way yet and the user returns there; otherwise the printing page is woken
// up and shown.
void BuildManager::slot_backFromHaveRfidBuildPage()
{
    if (m_isNotEnoughClickChange) {
        m_isNotEnoughClickChange = false;
        showScene(m_notEnoughFilament.scene());
        return;
    }
    if (m_isNotEnoughClickAdjust) {
        m_isNotEnoughClickAdjust = false;
        showScene(m_notEnoughFilament.scene());
        return;
    }
    m_buildBuildingPage.activeBuildingAnimation();
    m_buildBuildingPage.checkTimerStart();
    m_buildBuildingPage.changeFilamentCheckRFID(m_isReadRFID);
    // The nozzle heater stays off until the print resumes.
    send(QStringLiteral("M104 S0 T0"), false);
    showScene(m_buildBuildingPage.scene());
}

namespace {

// The pages work in percent and the record in factors: 1.25 becomes 125, and
// slot_viewRfidSaveBuilding() divides by 100 on the way back.
int speedPercent(float mp)
{
    return int(mp * 100.0f);
}

}  // namespace

void BuildManager::bntSetAdjFilament()
{
    // 0 makes the back button return to the printing page, from which this page was opened.
    m_backWhere = 0;
    const build_info_from_rdid &p = m_buildBuildingPage_list;
    m_viewRFIDBuildPage.setPrintValue(p.print_extruder_temp, p.print_plate_temp, speedPercent(p.print_speed_mp),
                                      p.print_cool, p.filament_type);
    showScene(m_viewRFIDBuildPage.scene());
}

void BuildManager::slot_viewFromHaveRfidBuildPage()
{
    const build_info_from_rdid &p = m_buildBuildingPage_list;
    qDebug() << "slot_viewFromHave type:" << p.filament_type;
    // m_backWhere is still 1 from backFromFilament(), so back leads to the page with the tag's
    // result.
    m_viewRFIDBuildPage.haveNotRfidFilamentType(FilamentTypes::codeForTypeText(p.filament_type));
    m_viewRFIDBuildPage.setPrintValue(p.print_extruder_temp, p.print_plate_temp, speedPercent(p.print_speed_mp),
                                      p.print_cool, p.filament_type);
    showScene(m_viewRFIDBuildPage.scene());
}

void BuildManager::slot_haveNotRfidChooseTypeBuildPage(int type)
{
    // Without a tag the limits of the temperature fields come from the chosen type, and they are
    // set before the page is shown.
    const FilamentTypes::Range r = FilamentTypes::rangeForCode(type);
    m_viewRFIDBuildPage.setRangeForTemperature(r.nozzleMax, r.nozzleMin, r.plateMax, r.plateMin);
    m_viewRFIDBuildPage.haveNotRfidFilamentType(type);
    showScene(m_viewRFIDBuildPage.scene());
}

void BuildManager::slot_viewRfidBackBuilding()
{
    // The shortage page goes first: m_backWhere may still hold a value from an earlier filament
    // change.
    if (m_isNotEnoughClickAdjust) {
        m_isNotEnoughClickAdjust = false;
        showScene(m_notEnoughFilament.scene());
        return;
    }
    if (m_backWhere == 1) {
        showScene(m_filamentHaveRfidBuildPage.scene());
    } else if (m_backWhere == 2) {
        emit sig_intoPageChangeTypeSetOldType(m_viewRFIDBuildPage.getOldFilamentType());
        showScene(m_filamentNotHaveRfidBuildPage.scene());
    } else {
        showScene(m_buildBuildingPage.scene());
    }
}

// Takes the values from the page into the record and spreads them to the stored settings, both
// printing pages and the link, so a job already running gets them too. It then leaves by
// slot_backFromHaveRfidBuildPage(), which finds the right page to return to.
void BuildManager::slot_viewRfidSaveBuilding(int type)
{
    build_info_from_rdid &p = m_buildBuildingPage_list;
    // An unknown type keeps everything but the four values of the page.
    const QString named = FilamentTypes::applyPrintValues(
        type, m_viewRFIDBuildPage.getPrintNozzleTemp(), m_viewRFIDBuildPage.getPrintPlateTemp(),
        m_viewRFIDBuildPage.getPrintPrintSpeed() / 100.0f, m_viewRFIDBuildPage.getPrintFanSpeed(), &p);
    // An empty name means the type is unknown: the save is then not announced, but the adjusted
    // values are stored and used all the same.
    if (!named.isEmpty())
        emit sig_rfidViewSave(type, p.print_extruder_temp, p.print_plate_temp, p.print_speed_mp, p.print_cool);
    FilamentTypes::storeAdjusted(p.print_extruder_temp, p.print_plate_temp, p.print_speed_mp, p.print_cool);
    m_buildBuildingPage.setBuildingInfo(p);
    m_zGapPrintPage.setBuildingInfo(p);
    m_serial->setPrintTemperature(p.print_extruder_temp, p.print_plate_temp);
    m_serial->setPrintFan(p.print_chamber, p.print_cool);
    m_serial->setPrintMp(p.print_time_mp, p.print_speed_mp, p.extruder_mp);
    slot_backFromHaveRfidBuildPage();
}

void BuildManager::slot_noUsb() { m_buildFilesPage.setUsbDir(QString()); }

// A pulled stick takes its jobs with it: a browser or prepare page on it
// goes back to the machine page, a print from it is stopped.
void BuildManager::backFromNoUsb()
{
    // The flag says that the job browser is on the stick. Without it the pages show jobs from the
    // printer's own storage, and losing the stick changes nothing.
    if (!usbBlock)
        return;
    // With the printing page on the view the job has to be stopped as well: M112 goes out at once
    // and the abort takes the remote command's road, with its wait. From another page, going back
    // to the machine page is enough.
    if (!m_buildBuildingPage.scene()->views().isEmpty() && m_view->scene() == m_buildBuildingPage.scene()) {
        qDebug() << "M112 Go Home";
        send(QStringLiteral("M112"), false);
        exPrintAbort();
        return;
    }
    bntBackToMachine();
}
// ---- nozzle-gap test print

namespace {

// How long the test waits for the controller's homing or for the head to
// stand before it goes on anyway: a lost controller must not leave the
// test page without a way out.
constexpr int kZgapWaitBoundMs = 120000;

}  // namespace

// Prints the test pattern on a page of its own. It selects the file as a normal job would, then
// hands the print values to the link before sig_coordinate starts heating and homing, and begins
// to poll for the end of the homing.
void BuildManager::zGapToPrinting(QString folder, QString fileName)
{
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("calibration"));
    m_fileInfo = folder + QStringLiteral("/source/") + fileName;
    qDebug() << "exJumpToPrinting: from usb cable or spark";
    qDebug() << "floder: " << folder;
    qDebug() << "filename: " << fileName;
    getFileInfo(m_fileInfo);
    bntChooseFileOk(folder + QStringLiteral("/pic/") + QFileInfo(fileName).completeBaseName() + QStringLiteral(".bmp"));
    bntChoose3DFileOk(m_fileInfo);
    // A test stopped before it streamed left the stopped mark behind.
    m_serial->clearOffsetStop();
    showZgapTestBuildPage();
    const build_info_from_rdid &p = m_buildBuildingPage_list;
    m_serial->slo_printCtlInit();
    m_serial->setPrintTemperature(p.print_extruder_temp, p.print_plate_temp);
    m_serial->setPrintFan(p.print_chamber, p.print_cool);
    m_serial->setPrintMp(p.print_time_mp, p.print_speed_mp, p.extruder_mp);
    emit sig_coordinate();
    // Starts the clock that limits the wait in slot_zGapPauseEnable(); slot_zGapPrintOver() starts
    // it anew for the second wait.
    m_zGapClock.start();
    QTimer::singleShot(DeviceRoot::scaledMs(2000), this, &BuildManager::slot_zGapPauseEnable);
}

void BuildManager::showZgapTestBuildPage()
{
    m_zGapPrintPage.setIsPrint(true);
    // Both button groups start disabled: pause is freed after the homing, the choices about the
    // result after the pattern is printed and the head stands.
    m_zGapPrintPage.setPauseButtonEnable(false);
    m_zGapPrintPage.setButtonIsEnable(false);
    m_zGapPrintPage.setIntoThisPage(true);
    m_zGapPrintPage.setBuildingInfo(m_buildBuildingPage_list);
    m_zGapPrintPage.startDoorDetect();
    showScene(m_zGapPrintPage.scene());
}

void BuildManager::slot_zGapPauseEnable()
{
    // Asks once a second while the link is still homing. After 120000 ms, before scaling, pause is
    // enabled even if the homing has not ended.
    if (m_serial->isCoordinate() && m_zGapClock.elapsed() <= DeviceRoot::scaledMs(kZgapWaitBoundMs)) {
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildManager::slot_zGapPauseEnable);
        return;
    }
    m_zGapPrintPage.setPauseButtonEnable(true);
}

void BuildManager::slot_zGapStartBuild()
{
    qDebug() << "   fileInfo:" << m_fileInfo;
    // Set before the path is sent, because the link thread may begin the job as soon as it
    // receives the signal.
    m_serial->setIsZgapTest(true);
    emit sendFileDir(m_fileInfo);
}

// Stops the test in steps: the link is marked as stopped and told to quit at once, the command
// that stops everything follows after 1.5 s on the link thread, and the rest of the program is
// told after 6 s.
void BuildManager::slot_zGapStopBuild()
{
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("abort"));
    m_zGapPrintPage.setButtonIsEnable(false);
    m_serial->setOffsetStop();
    m_serial->setIsZgapTest(true);
    m_serial->slo_printingQuit();
    qDebug() << "z gap stop everything.";
    QTimer::singleShot(DeviceRoot::scaledMs(1500), m_serial, &SerialObject::serialSendStopEverything);
    QTimer::singleShot(DeviceRoot::scaledMs(6000), this, &BuildManager::sig_zGapStopPrintingFromBuild);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
}

void BuildManager::slot_zGapPrintOver()
{
    m_serial->setIsZgapTest(false);
    // Sent in this order on the link's lane: the heaters go off before the moves, and Z moves
    // before X and Y.
    for (const char *code : {"M150 R0", "M152 R0", "M104 S0 T0", "M140 S0", "G162 Z F600", "G162 X Y F2000"})
        send(QString::fromLatin1(code), false);
    m_zGapClock.start();
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildManager::slot_zGapPrintNotMove);
}

void BuildManager::slot_zGapPrintNotMove()
{
    // Asked on the link's lane; a reply too short to judge counts as moving.
    m_serial->postMotionQuery(this, [this](bool moving) { zGapMotionAnswered(moving); });
}

void BuildManager::zGapMotionAnswered(bool moving)
{
    if (moving) {
        // While the head moves, the question is put again after a second; at the bound the answer
        // no longer counts and the test goes on.
        if (m_zGapClock.elapsed() <= DeviceRoot::scaledMs(kZgapWaitBoundMs)) {
            QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildManager::slot_zGapPrintNotMove);
            return;
        }
        qWarning() << __FUNCTION__ << "the head never came to rest; the test's choices are offered without it";
    }
    // A pattern that was never printed cannot be judged: only cancel is left.
    if (m_serial->getJobIsFailed()) {
        qWarning() << __FUNCTION__ << "the test did not print; only cancel is offered";
        m_zGapPrintPage.setPauseButtonEnable(true);
        return;
    }
    m_zGapPrintPage.setButtonIsEnable(true);
}

void BuildManager::closeAbortWaiting()
{
    m_zGapPrintPage.closeWarnChangeToing();
}

// ---- usage hours

namespace {

// One alphabet per decimal place, so the code of a figure cannot be read
// as the figure itself.
const char *const kUsageAlphabets[4] = {"KQ7XM2RWZ4", "B9TJ3VHN6F", "PD5YGC8LSE", "UA1RHW0MQT"};

}  // namespace

// Turns the hours into four characters, one per decimal place, each taken from that place's
// alphabet at the index of its digit. For "12" the thousands and hundreds fall before the text's
// start and take entry 0, the tens take entry 1 and the units entry 2.
QString BuildManager::usageCode(const QString &hours)
{
    const QString text = hours.left(4);
    QString code;
    // Thousands first; a place the figure does not reach takes entry 0.
    for (int place = 3; place >= 0; --place) {
        const int at = text.size() - 1 - place;
        // digitValue() gives -1 for a character that is no digit; the bound turns that into 0 and
        // keeps the index inside the ten entries.
        const int digit = at >= 0 ? qBound(0, text.at(at).digitValue(), 9) : 0;
        code += QLatin1Char(kUsageAlphabets[place][digit]);
    }
    return code;
}

void BuildManager::setTolvanBuildingStatus(QString hours)
{
    // Called at start-up and at each full hour, so the stored code follows the hours.
    m_savePrintTimeCount.setValue(QStringLiteral("about"), usageCode(hours));
}

// Reads the stored entry and not the live counter, so the answer changes when an hour is complete.
QString BuildManager::getHours() { return m_savePrintTimeCount.value(QStringLiteral("hours")).toString(); }
QString BuildManager::getMinutes() { return m_savePrintTimeCount.value(QStringLiteral("minutes")).toString(); }
QString BuildManager::getSeconds() { return m_savePrintTimeCount.value(QStringLiteral("seconds")).toString(); }

void BuildManager::buildingCountStart()
{
    // Build on a stick job only starts the copy. The copied job brings its own Build press, and
    // the count begins with that one.
    if (usbBlock)
        return;
    // A second Build while a count runs (the job was left with home and chosen
    // again) keeps the one count: two timers would count every second twice,
    // and the demo setting seen now is the one this count switched off.
    const bool running = m_timeId >= 0;
    if (running)
        killTimer(m_timeId);
    m_timeId = startTimer(DeviceRoot::scaledMs(1000), Qt::CoarseTimer);
    PickSettingsConf conf;
    // The demo is switched off for the length of the job, and the flag makes buildingCountStop()
    // switch it on again.
    if (conf.isDemoOn()) {
        conf.resetDemo();
        emit sig_activeScreen();
        m_isDemoOnPre = true;
    } else if (!running) {
        m_isDemoOnPre = false;
    }
}

// May be called at any time: without a running count it returns at once, so the demo setting is
// restored once per count. The job's elapsed seconds go back to 0, while the printer's totals
// stay.
void BuildManager::buildingCountStop()
{
    if (m_timeId < 0)
        return;
    killTimer(m_timeId);
    m_timeId = -1;
    m_elaspedtime = 0;
    if (m_isDemoOnPre) {
        PickSettingsConf().setDemo();
        m_isDemoOnPre = false;
    }
}

void BuildManager::timerEvent(QTimerEvent *event)
{
    // A widget can have other timers of its own, so the tick is matched by its id.
    if (event->timerId() == m_timeId)
        dealWithBuildingCountTimeout();
}

// One second of a job. A paused print adds nothing at all; the job's own seconds grow only while
// its status is "building", but the printer's totals also include the rest of the time the count
// runs.
void BuildManager::dealWithBuildingCountTimeout()
{
    if (m_serial->isPrintingPause())
        return;
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    if (job.status == QLatin1String("building")) {
        ++m_elaspedtime;
        hub()->setStatus(ST_WEB_JOB, INDEX_NUM8, QString::number(m_elaspedtime));
    }
    // Carries over as a clock does: from 1:59:59 the next tick gives 2:00:00, which stores hours
    // 2, the new usage code and minutes 0.
    if (++m_seconds > 59) {
        m_seconds = 0;
        if (++m_minutes > 59) {
            m_minutes = 0;
            ++m_hours;
            m_savePrintTimeCount.setValue(QStringLiteral("hours"), QString::number(m_hours));
            setTolvanBuildingStatus(QString::number(m_hours));
        }
        m_savePrintTimeCount.setValue(QStringLiteral("minutes"), QString::number(m_minutes));
    }
    // Writes changed entries to the file now and not at a moment chosen by QSettings, so a sudden
    // power cut loses little of the count.
    m_savePrintTimeCount.sync();
    qDebug() << "usage" << m_hours << ":" << m_minutes << ":" << m_seconds;
}
