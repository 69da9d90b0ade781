#ifndef BUILDBUILDINGPAGE_H
#define BUILDBUILDINGPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "manager/BuildJobRecord.h"

#include <QString>

#include <functional>

class ButtonBase;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QTimer;
class QTimerEvent;
class SerialObject;
class WarnSticksTip;
class myAroundBar;

// The printing screen. From the moment a job is handed over until the head
// has parked after its end, this page decides on the screen side: it starts
// the stream once nozzle and plate have reached their targets, pauses a job
// whose temperatures leave their band, runs the cancel and finish sequences
// on the controller and reports every step to the status hub.
//
// A plate target of 0 means the plate is not heated: it then counts as
// reached and never as out of band, so such a job neither waits for ever nor
// pauses. A job whose stream stopped early (a bad line, a failed exchange, a
// vanished file) still gets the finish sequence, but it is reported as an
// error, never as completed.
class BuildBuildingPage : public SceneBase
{
    Q_OBJECT
public:
    BuildBuildingPage();
    ~BuildBuildingPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);
    void setBuildingInfo(build_info_from_rdid info);
    void reChangeTempFromGcode(QString value);
    void reChangePlateTempFromGcode(QString value);
    bool getIsPause() const { return m_isPause; }
    void isPolarChangeFilament() { m_polarChangeFilament = true; }
    void noRfidRetry(bool retry);
    void changeFilamentCheckRFID(bool retry);
    void resetTimeLeft() { m_remainPrintTime = 0; }
    int printTimeLeft() const { return m_remainPrintTime; }

    ButtonBase *bntStopEverything() const { return m_bnt_stopEverything; }
    ButtonBase *bntJustStop() const { return m_bnt_justStop; }
    ButtonBase *bntContinue() const { return m_bnt_continue; }
    myAroundBar *showPrinting() const { return m_printProgressBar; }

    // What the page was last given and shows, for the workflow's checks.
    build_info_from_rdid buildingInfo() const { return m_buildBuild_info; }
    QString printableName() const { return m_printFileName; }
    int printableSeconds() const { return m_printTime; }
    int temperaturesSeen() const { return m_temperaturesSeen; }
    QString timeText() const;
    bool isPreheatViewShown() const;
    bool isPrintViewShown() const;
    // The dialog boxes, for a look at the panel.
    WarnSticksTip *warnTip() const { return m_warnTip; }
    WarnSticksTip *cancelBuildTip() const { return m_cancelBuildTip; }
    WarnSticksTip *endOfJobTip() const { return m_cancellingTip; }
    WarnSticksTip *pausedTip() const { return m_pausedTip; }
    // The paused dialog's text: the caption and a job's own message (";"
    // and the text of its pause line, or nothing).
    void setPausedMessage(const QString &jobMessage);
    WarnSticksTip *plateClearTip() const { return m_waitTip_one; }
    WarnSticksTip *levelSensorTip() const { return m_waitTip_two; }
    WarnSticksTip *autoLevelTip() const { return m_waitTip_autoLevel; }
    // What the supervision last found: a door open, the filament run out.
    void setWarnFlags(bool doorOpen, bool filamentOut);
    bool isDoorOpen() const { return m_doorOpenFlag; }
    bool isFilamentOut() const { return m_filamentOutFlag; }
    bool isSupervising() const { return m_int_checkTimer != 0; }
    int supervisionTicks() const { return m_supervisionTicks; }
    bool isWarnShown() const { return m_isWarnTipShow; }
    bool isPausedTipShown() const { return m_pausedTipIsShow; }
    // The pause has settled: the head stands and the paused dialog answers.
    bool isPauseSettled() const { return m_isPause && m_pauseSettled; }
    bool isHeatersOffPending() const;
    // The board does not answer the panel's commands (they wait on the link's lane).
    bool isControllerSilent() const { return m_controllerSilent; }

    // The message of the end-of-job box, as last set, and whether it is up.
    QString endOfJobText() const;
    // The end-of-job box's message; while the board is silent the box also
    // says that the panel waits for it.
    void setEndOfJobText(const QString &text);
    bool isEndOfJobShown() const;

    // The settings string the printer keeps of the last print's parameters.
    static QString latestPara(const build_info_from_rdid &info);
    // A time as the ring shows it: "1hr0min", "0min".
    static QString remainingText(int seconds);

signals:
    void sig_startBuildPre();
    void sig_stopBuildPre();
    void sig_startPrinting();
    void sig_steerNotWell();
    void sig_printingPause();
    void sig_doorOpen();
    void sig_doorClose();
    void sig_isWarn(bool warn);
    void sig_changeFilament();
    void sig_setAdjFilament();
    void sig_cancelledPrinting();
    void sig_stopBuildingTellCloud();
    void sig_stopEverything();
    void sig_buildingComplete();
    void sig_buildCancelNotMove();
    void sig_usbOrSparkPrintAbort();

public slots:
    void getPrintableName(QString path);
    void getPrintableTime(int seconds);
    void setCurrentPrintabelTime(double percent);
    void printingStart();
    void setDetectionTemp(bool on);
    bool isPrinterPrinting() const { return m_isPrinterStartToPrinting; }
    void activeBuildingAnimation();
    void checkTimerStart();
    void checkTimerStop();
    void resetCountTime() { m_countingTime = false; }

    void setStartHeating();
    void addWaitTip();
    void getTemperature(int nozzle, int plate, int chamber);
    void printOverSignalAction();
    void getPictureFileInfo(QString picture);
    void setIsReady() { m_isReady = true; }

    // Heating, start and temperature watch.
    void onlyForCoodinationCheck();
    void setCountTime() { m_countingTime = true; }
    void hidePreheating();
    void showShowPrinting();
    void slot_notG3tolvTime();
    void slot_waiting_temperature_dec();
    void slot_restart_heat();
    void slot_clickPreHeatClose();

    // Cancel and finish.
    void bntStopEverthingReleased();
    void visableCancelTip();
    void hideCancelTip();
    void warnSlo_cancelBuild();
    void warnSlo_doNotCancelBuild();
    void slot_closeCancelTip();
    void slot_cancelBuildShow();
    void checkG162MovingCancel();
    void slot_setWebJobIdle();
    void checkG162Moving();
    void warnSlo_cancelBuildExce();

    // Pause, resume, supervision: the page's own buttons and dialogs lead here.
    void bntJustStopReleased();
    void bntContinueReleased();
    void bntChangeFilamentReleased();
    void slot_warn_changeFilament();
    void slot_warn_resumeFilament();
    void slot_warn_adjFilament();
    void slot_warn_closeFilament();
    void slot_warn_runout_changeFilament();
    void slot_warn_runout_cancel();
    void dealWithPriorityOrder();
    void slot_timerOutWriteRfid();
    void checkTimerOver();
    void checkIsOpenFan();
    void warnEventHappen(bool warn);
    void slot_preparePaused();
    void slot_clickPaused();
    void waitForPauseAction();
    void slot_coolTemp_timer();
    void polarStartChangeFilament();
    void showControllerSilent(bool silent);
    void bntOthers();
    void isPausedTipEnable(bool on);
    void warnSlo_priorityOrder();
    void warnSlo_doorOpen();
    void dealWithDoorClose();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The text given, and while the board is silent a line saying that the
    // panel waits for it.
    QString withSilentBoardLine(const QString &text) const;
    // Whether the paused job can go back to where it was.
    bool resumable() const;
    // A pause that cannot be resumed: the paused dialog and continue go, cancel stays.
    void offerOnlyCancel();
    void buildActionButtons();
    void buildPrintView();
    void preHeatingPage();
    void warnTipInit();
    void initBuildWarn_one();
    void initBuildWarn_two();
    void initAutoLevelWarn();
    void timerInit();
    void connectInit();

    void showPreHeatPage(bool on);
    void showPrintInterface(bool on);
    void hideShowPrinting();
    void showAutoLevel(bool show);
    void setButtonsEnable();
    void printCancelNotTip();
    void boolsInit();
    void quitPrinting();
    void stopElapsedClock();
    void stopRfidTimer();
    void killWarnReshow();
    void hidePausedTip();
    void endPausePoll();
    void pollPause(int id);
    int readLine(unsigned gpio, bool *ok) const;
    void showTip(WarnSticksTip *tip, bool on);
    bool tipShown(WarnSticksTip *tip) const;
    void setTimeText(const QString &text);
    bool plateReached(int plate) const;
    bool jobHasEstimate() const;
    bool stoppedEarly() const;
    // Posted on the link's lane, with the flow-control wait (the default) or
    // as a bare exchange; nobody waits for the reply.
    void send(const QString &code, bool flowControl = true);
    // Whether the head moves, asked on the link's lane: the answer comes
    // later on this thread (moving also when the board does not answer).
    void askMoving(std::function<void(bool moving)> answer);
    // The start rule: the stream starts once the head stands.
    bool mayStart() const;
    void startWhenStill();
    // The rest of a poll step once the head stands.
    void cancelledAtRest();
    void finishedAtRest();
    void pauseAtRest(int id);
    QString steerUpCommand() const;

    bool m_isInThisPage = false;
    int m_getNozzleTemp = 0;
    int m_getChamberTemp = 0;
    bool m_tempIsArrive = false;
    bool m_isStartDetectionTemp = false;
    bool m_detectionTempPause = false;
    bool m_isOutOfTempPause = false;
    int m_detectionTempCount = 0;
    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_box = nullptr;
    SerialObject *m_serial = nullptr;
    WarnSticksTip *m_warnTip = nullptr;
    WarnSticksTip *m_cancelBuildTip = nullptr;
    WarnSticksTip *m_cancellingTip = nullptr;
    WarnSticksTip *m_pausedTip = nullptr;
    // The completion poll of a pause: its chain checks this id, so ending the
    // poll (a start or resume that makes the page ready, a cancel) ends only a
    // poll that runs, and never the next pause's.
    int m_pausePollId = 0;
    bool m_pausePollRunning = false;
    bool m_pauseSettled = false;
    // A pause sequence is under way (pressed, not yet continued or cancelled).
    bool m_pausePressed = false;
    int m_runoutCount = 0;
    int m_notRunoutCount = 0;
    bool m_isReady = true;
    int m_countCancelMove = 0;
    ButtonBase *m_bnt_stopEverything = nullptr;
    bool m_printCancel = false;
    ButtonBase *m_bnt_justStop = nullptr;
    ButtonBase *m_bnt_continue = nullptr;
    ButtonBase *m_bnt_changeFilament = nullptr;
    bool m_isPrinterStartToPrinting = false;
    bool m_isPause = false;
    bool m_isHeating = false;
    ButtonBase *m_showTime = nullptr;
    QLabel *m_showFileName = nullptr;
    int m_printTime = 0;
    int m_remainPrintTime = 0;
    bool m_countingTime = false;
    bool m_doorOpenFlag = false;
    bool m_filamentOutFlag = false;
    bool m_isWarnTipShow = false;
    bool m_isPreheatShow = true;
    myAroundBar *m_printProgressBar = nullptr;
    QLabel *m_showExtruder = nullptr, *m_labelExtruder = nullptr;
    QLabel *m_showPlate = nullptr, *m_labelPlate = nullptr;
    myAroundBar *m_extruderTemp = nullptr, *m_plateTemp = nullptr;
    bool m_isWarn = false;
    bool m_isM150 = true;
    build_info_from_rdid m_buildBuild_info;
    QString m_printFileName;
    QTimer *m_notG3tolvTimer = nullptr;
    QTimer *m_writeRfidTimer = nullptr;
    int m_writeRfidCount = 0;
    int m_minute = 0, m_hours = 0, m_seconds = 0;
    int m_oldMinute = 0;
    bool m_pauseCloseFan = true;
    myAroundBar *m_extruderProgressBuild = nullptr, *m_plateProgressBuild = nullptr;
    QLabel *m_showExtruderTempBuild = nullptr, *m_showPlateTempBuild = nullptr;
    QLabel *m_extruderTipBuild = nullptr, *m_plateTipBuild = nullptr;
    ButtonBase *m_labsBuild = nullptr;
    QGroupBox *m_boxBuild = nullptr;
    ButtonBase *m_btnCloseBuild = nullptr;
    WarnSticksTip *m_waitTip_one = nullptr;
    WarnSticksTip *m_waitTip_two = nullptr;
    WarnSticksTip *m_waitTip_autoLevel = nullptr;
    bool m_pausedTipIsShow = false;
    LanguageManager m_languageManager = ENGLISH;
    bool m_polarChangeFilament = false;
    QTimer *m_coolTemp_timer = nullptr;
    QTimer *m_tempError_timer = nullptr;
    bool m_isAutoLevel = false;
    bool m_autoLevelFinished = true;
    int m_int_checkTimer = 0;
    int m_int_tipTimerCount = 0;

    QGraphicsProxyWidget *m_boxProxy = nullptr;
    QGraphicsProxyWidget *m_boxBuildProxy = nullptr;
    QGraphicsProxyWidget *m_ringProxy = nullptr;
    QGraphicsProxyWidget *m_nameProxy = nullptr;
    int m_temperaturesSeen = 0;
    int m_supervisionTicks = 0;
    // Which job's coordination check a delayed step belongs to: a check
    // left over from an earlier job never acts on the next one.
    int m_startId = 0;
    bool m_startQueryOut = false;   // the start rule's motion query is out
    bool m_controllerSilent = false;
    QString m_endOfJobText;
};

#endif
