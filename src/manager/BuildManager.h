/*
 * Declares the one widget that carries a print job from the choice of a file to its completion or
 * abort. Input reaches it by three routes: button slots fed by its own pages, public calls and
 * slots for jobs and commands that begin elsewhere, and results from the controller link and two
 * background file readers. It answers with signals to the rest of the program and with private
 * helpers that change the scene or post codes. Plain flags and counters in the object are the
 * state these routes share, so a new slot has to leave them consistent for the others.
 */
#ifndef BUILDMANAGER_H
#define BUILDMANAGER_H

#include "CReadRfidInfo/rfid_Message_List.h"
#include "classParts/BuildWorks/BuildBuildingPage.h"
#include "classParts/BuildWorks/BuildFilesPage.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "classParts/BuildWorks/BuildPreparePage.h"
#include "classParts/BuildWorks/NoConnectCloud.h"
#include "classParts/BuildWorks/NotEnoughFilament.h"
#include "classParts/BuildWorks/QueuePage.h"
#include "classParts/BuildWorks/ZgapPrintPage.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveRfid.h"
#include "manager/BuildJobRecord.h"

#include <QSettings>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

// Forward declarations are enough for these types because the class holds them only as pointers.
// The page classes are held by value, so their full headers have to be included above.
class Polar3D;
class QThread;
class QTimer;
class ReadFileGetGcodeTime;
class ReadFileGetTemp;
class SerialObject;
class SparkObj;
class USBWork;
class ViewBase;

// The print workflow: everything between the home page's Build key and the
// end of a print. It owns the print pages and shows them one at a time on
// its own rotated view, owns the controller link on the link's own thread,
// settles a job's parameters (spool tag, saved values, the job's G-code) and
// hands the job to the link. Pages only report what was pressed; every page
// switch is made here.
class BuildManager : public QWidget
{
    Q_OBJECT
public:
    explicit BuildManager(QWidget *parent = nullptr);
    // The page members still exist while the destructor's body runs and are destroyed right after
    // it, before QWidget deletes its child objects. Qt aborts the program if a QThread object is
    // destroyed while its thread is running, so the link's thread and both reader threads have to
    // be finished before their objects go.
    ~BuildManager() override;

    // The pointer starts null, as do the two below, so a caller must not ask for it before setup
    // has created the object.
    ViewBase *view() const { return m_view; }
    // The link lives on another thread. A direct call through this pointer runs on the caller's
    // thread, whereas a queued signal or invocation runs on the link's.
    SerialObject *serialObj() const { return m_serial; }
    USBWork *usbObj() const { return m_usbObj; }
    // The timer id doubles as the running flag: -1 means no count. Stopping the count therefore
    // means setting m_timeId back to -1 as well as killing the timer, or this keeps answering
    // true.
    bool isCountingHours() const { return m_timeId >= 0; }
    // The four-character code of an hours figure kept beside it in the settings.
    static QString usageCode(const QString &hours);

    // The pages, for the controller's own wiring and for a person's (or a
    // test's) eyes on the panel.
    BuildMachinePage &machinePage() { return m_buildMachinePage; }
    // The page accessors return references to members, not copies. They stay valid exactly as long
    // as the manager does, and the caller must not delete what they refer to.
    BuildFilesPage &filesPage() { return m_buildFilesPage; }
    BuildPreparePage &preparePage() { return m_buildPreParePage; }
    BuildBuildingPage &buildingPage() { return m_buildBuildingPage; }
    ZgapPrintPage &zGapPrintPage() { return m_zGapPrintPage; }
    NotEnoughFilament &notEnoughFilamentPage() { return m_notEnoughFilament; }
    QueuePage &queuePage() { return m_queuePage; }
    NoConnectCloud &noCloudPage() { return m_noCloud; }
    FilamentPage &filamentPage() { return m_filamentPageBuildPage; }
    SetAndViewRFID &spoolValuesPage() { return m_viewRFIDBuildPage; }
    ShowChangeFilamentOverTipHaveRfid &changeCompleteTagPage() { return m_filamentHaveRfidBuildPage; }
    ShowChangeFilamentOverTipHaveNotRfid &changeCompleteNoTagPage() { return m_filamentNotHaveRfidBuildPage; }
    bool isRemoteCommandWaiting() const;

    void initShowScene();
    void setInitMachine(bool canPrint);
    void setInitMachineButton(bool readSucceeded);
    void setIsReadRFID(bool read);
    void setIsRetry(bool retry);
    void setRfidInfo(rfid_Message_List *tag, QString type);
    void setRemainLength(int length);
    void setFilamentType(QString type);
    int getHeatTemp();
    int getHeatPlateTemp();
    int getChamberTemp();
    bool isPrinterPrinting();
    bool isPlateClear();
    void setQueIsEnable(bool enable);
    void setSparkObj(SparkObj *spark);
    void setPolarObj(Polar3D *polar);
    void noFilamentChangedEnd();
    // The job is named by folder and file name separately, as in zGapToPrinting, while
    // bntChoose3DFileOk takes a single path. Both arguments are strings, so swapping them still
    // compiles.
    void exJumpToPrinting(QString folder, QString fileName);
    void setBuildFromWebserber(bool remote);
    void setPrintFromPolar(bool fromPolar);
    void zGapToPrinting(QString folder, QString fileName);
    void closeAbortWaiting();
    void showZgapTestBuildPage();

signals:
    // The signals carry numbers, flags and strings by value and no pointers, so a queued
    // connection to another thread gets its own copy of the arguments and nothing has to outlive
    // the emit.
    void sig_coordinate();
    void sendFileDir(QString path);
    void sendFileDirToFiles(QString dir);
    // Three plain ints in the order nozzle, plate, chamber, the same as in getTemperatureFromHost.
    // The compiler cannot catch a swapped pair.
    void sig_buildTemperature(int nozzle, int plate, int chamber);
    void sig_usbOrSparkStartToPrint();
    void USBOk();
    void noUSB();
    void sig_setEplaseZero();
    void sig_buildIsWarn(bool warn);
    void sig_buildingCompleted();
    void sig_stopBuilding();
    void sig_printerCancel();
    void sig_sendCameraVideoToPolar();
    void backToHome();
    void sig_activeScreen();
    void sig_canNotFilamentStart();
    void sig_canNotFilamentOver();
    void sig_noFilament();
    void sig_startFindCard();
    void sig_stopFindCard();
    void sig_notChangeFilament();
    void sig_rfidViewSave(int code, int nozzle, int plate, float speedMp, int fan);
    void sig_intoPageChangeTypeSetOldType(QString type);
    void sig_sendPrinterSize(int used, int total);
    void sig_copyFileFinishedGetRemainMemInBuild();
    void sig_clearBedForHost();
    void sig_bedClearSignal();
    void sig_steerBadForHelp();
    void sig_startToHoming();
    void sig_countClickTurnOffBuildView();
    void sig_zGapClickAdj_build();
    void sig_zGapClickFinished_build();
    void sig_zGapStopPrintingFromBuild();
    // This signal and the next carry no path, so a reader must already know which file to read
    // when its start signal is emitted.
    void sig_startReadFile();
    void sig_startReadFileGetTime();
    void sig_notHaveRfidPage_retry(bool retry);
    void sig_nothaveRfidSendChooseType(QString type);

public slots:
    void getTemperatureFromHost(int nozzle, int plate, int chamber);
    void slot_showUsbError();
    void slot_closeUsbError();
    void slot_sparkDownLoading(qreal percent);
    void mountUSB(QString dev, QString dir);
    void exPrintPause();
    void exPrintContinue();
    void exPrintAbort();
    void exPolarChangeFilament();
    void slot_nozzleHeat();
    void slot_plateHeat();
    void slot_stopNozzleHeat();
    void slot_stopPlateHeat();

    // Job selection.
    void bntPrinter();
    void bntUSB();
    void bntPrintQueue();
    void waitForQueue();
    void slot_queueNoFile(bool printerOs, bool polar3D);
    void slot_clickQueueButNoConnect();
    void bntChooseFileOk(QString thumbnail);
    void bntChoose3DFileOk(QString path);
    void bntBackToChooseFile();
    void bntBackToHome();
    void bntBackToMachine();

    // Job start.
    void bntStartBuildingPre();
    void startBuildingPreFinish();
    void notGcodeStartBuild();
    void startBuilding();
    // The temperatures arrive as text, while getHeatTemp and getHeatPlateTemp deal in ints, so a
    // conversion lies between the two.
    void slot_readFileEnd(QString nozzle, QString plate);
    // The end of the thread is a separate event from the delivery of the result. The thread can
    // still be running when slot_readFileEnd is called, so its objects may only be released once
    // it has finished.
    void slot_readFileThreadFinish();
    void slot_usbPrintCopyComplete(QString path, QString pic);
    void slot_buildCopyFileStartHeat();
    void slot_buildCopyFileStopHeat();
    void slot_returnPrintIsPolar(bool isPolar);
    void slot_notEnoughFilamentCloseBuild();
    void slot_notEnoughFilamentResumeBuild();
    void slot_notEnoughFilamentChangeBuild();
    void slot_notEnoughFilamentAdjustBuild();

    // Print-time estimate.
    void getFileInfo(QString path);
    void getGcodeTotalTime();
    // The time estimate follows the same two steps as the temperature reading: first the result,
    // then the end of the thread.
    void slot_readFileGetTimeEnd(int total);
    void slot_readFileGetTimeThreadFinish();

    // Progress and the end of a job.
    void slot_setFilePer(double progress);
    void clearBedLock();
    void slot_buildingComplete();
    void slot_stopBuildingTellCloud();
    void bntStopEverything();
    void slot_buildCancelNotMove();
    void slot_steerNotWell();

    // The usage-hours count, from a Build press until the workflow is left.
    void buildingCountStart();
    void buildingCountStop();
    void dealWithBuildingCountTimeout();
    void slot_getG5AndPaused();
    void slot_changeTempFromGcode(QString value);
    void slot_changePlateTempFromGcode(QString value);
    void slot_startBuildPrepare();
    void slot_stopBuildPrepare();
    void slot_clickAcceptNoFilament();
    void bntChangeFilament();
    void bntSetAdjFilament();
    void backFromFilament();
    void bntChangeFilamentStartRfid();
    void slot_filamentCompleteNotMove();
    void slot_viewRfidBackBuilding();
    void slot_viewRfidSaveBuilding(int type);
    void slot_backFromHaveRfidBuildPage();
    void slot_viewFromHaveRfidBuildPage();
    void slot_haveNotRfidChooseTypeBuildPage(int type);
    void slot_noUsb();
    void backFromNoUsb();
    void slot_zGapStartBuild();
    void slot_zGapStopBuild();
    void slot_zGapPrintOver();
    void slot_zGapPauseEnable();
    void slot_zGapPrintNotMove();
    void slot_othersCmd(QString cmd);
    void slot_cmdWaitForFinish();

protected:
    // Qt delivers every timer started with startTimer on this object here, so the event's id has
    // to be compared with m_timeId before it counts as a tick of the usage count.
    void timerEvent(QTimerEvent *event) override;

private:
    void cmdAbort();
    void cmdPaused();
    void cmdResume();
    bool isFilamentChangeOnScreen() const;
    // A const query, like isFilamentChangeOnScreen: asking neither stores nor releases a command.
    bool remoteCommandMustWait() const;
    QString getHours();
    QString getMinutes();
    QString getSeconds();
    void setTolvanBuildingStatus(QString hours);
    void usbObjInit();
    void serialInit();
    void connectInit();
    void machinePageCntInit();
    void filesPageCntInit();
    void preparePageCntInit();
    void buildingPageCntInit();
    void initRFID();
    // Takes the base scene type, so one helper can serve pages of different classes.
    void showScene(QGraphicsScene *scene);
    void showBuildingPage();
    void notLocal_startPrint();
    // False for a job file that holds no G-code to stream; `why` says why.
    static bool jobHasGcode(const QString &job, QString *why);
    // The start cannot go ahead: shown, reported as failed, nothing heated.
    void refuseStart(const QString &reason);
    int readRunout(bool logFailure);
    void normaliseMultipliers();
    void takeTimeLapseFrame(int percent);
    // The empty-file case has its own flag because a figure of 0 seconds alone could not be told
    // apart from a missing estimate.
    void showPrintableTime(int seconds, bool isZeroSize);
    // Posted on the link's command lane; nobody waits for the reply.
    void send(const QString &code, bool isAsyn);
    // The rest of the z-gap test's wait once the motion query is answered.
    void zGapMotionAnswered(bool moving);

    bool m_isReadRfidSuccess = false;
    int m_noFilamentType = 0;
    ViewBase *m_view = nullptr;
    bool m_isReadRFID = false;
    int m_backWhere = 0;
    // One string, not a list: a second command stored here replaces the first.
    QString m_cmdOthers;
    QTimer *m_cmdWaitTimer = nullptr;
    NotEnoughFilament m_notEnoughFilament;
    bool m_isNotEnoughClickChange = false;
    bool m_isNotEnoughClickAdjust = false;
    // Each reader is kept beside the thread meant for it, one pair for temperatures and one for
    // the print time. The pairs are separate, so finishing one says nothing about the other.
    QThread *m_threadGetTemperature = nullptr;
    ReadFileGetTemp *m_getTemperature = nullptr;
    QThread *m_threadGetGcodeTime = nullptr;
    ReadFileGetGcodeTime *m_getGcodeTime = nullptr;
    // Members are built in the order declared here and destroyed in reverse, whatever order a
    // constructor's initialiser list uses. Moving a page changes which others already exist when
    // it is built.
    BuildMachinePage m_buildMachinePage;
    QueuePage m_queuePage;
    BuildFilesPage m_buildFilesPage;
    BuildPreparePage m_buildPreParePage;
    BuildBuildingPage m_buildBuildingPage;
    FilamentPage m_filamentPageBuildPage;
    SetAndViewRFID m_viewRFIDBuildPage;
    ShowChangeFilamentOverTipHaveRfid m_filamentHaveRfidBuildPage;
    ShowChangeFilamentOverTipHaveNotRfid m_filamentNotHaveRfidBuildPage;
    ZgapPrintPage m_zGapPrintPage;
    SerialObject *m_serial = nullptr;
    QThread *m_threadSerial = nullptr;
    SparkObj *m_spark = nullptr;
    Polar3D *m_polarBuild = nullptr;
    bool m_notLocalPrinting = false;
    bool m_notLocal_startGetTime = false;
    bool m_isFinishPreBuild = false;
    bool m_buildingFromWebserver = false;
    QString m_webStatusBeforeRemote;
    QString m_fileInfo;
    // Invalid until started, so its elapsed time means nothing before the test has begun its wait.
    QElapsedTimer m_zGapClock;     // since the nozzle-gap test began waiting for the controller
    QString m_usbDir;
    int m_hours = 0, m_seconds = 0, m_minutes = 0, m_elaspedtime = 0;
    bool m_isDemoOnPre = false;
    USBWork *m_usbObj = nullptr;
    rfid_Message_List m_build_rfid_info;
    build_info_from_rdid m_buildBuildingPage_list;
    NoConnectCloud m_noCloud;
    // The pair starts at 220 and 45, with m_isUseOldTemp already true. These are usable
    // temperatures rather than "unset" marks, so code cannot tell from the numbers whether a job
    // has supplied them.
    int m_oldPrintNozzleTemp = 220;
    int m_oldPrintPlateTemp = 45;
    bool m_isUseOldTemp = true;
    int m_remainLength = 0;
    // QSettings may hold a written value in memory until the event loop or its destructor flushes
    // it. A figure that has to survive a sudden power cut needs an explicit sync.
    QSettings m_savePrintTimeCount;
    // -1 lies outside 0 to 100, so a first report of 0 percent still differs from the starting
    // value.
    int m_printingProgress = -1;
    int m_timeId = -1;
    // Jobs started, and their number at the last unlock of the source page.
    int m_jobStarts = 0;
    // Equal counts mean that no job has started since the last unlock. With 3 and 3 nothing is
    // new; after another start m_jobStarts is 4 against 3, until the unlock copies the number
    // again.
    int m_jobStartsAtUnlock = 0;
};

#endif
