#ifndef SERIALOBJECT_H
#define SERIALOBJECT_H

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "serial/CommandLane.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>

class Serial;
struct Header;

// The one link to the motion-controller board. Every command, from any
// thread, goes through serialSendCode: one line out, one reply line back,
// with the board's buffer-full line (GPIO 117) as flow control. The same
// object streams print jobs and runs the fixed machine procedures as slots
// on its own thread.
//
// The GUI thread never waits on the board: it posts its commands and
// queries on the link's command lane (post, postCall, postMotionQuery),
// whose thread does the exchange and hands the replies back.
//
// Locks: the send mutex is held across the wait for buffer room and the
// exchange of a command that waits for room; the check mutex around every
// single request and reply on the port. Always send before check.
class SerialObject : public QObject
{
    Q_OBJECT
public:
    explicit SerialObject(QObject *parent = nullptr);
    ~SerialObject() override;

    // Job set-up, from the print workflow (GUI thread), also during a job.
    void setPrintTemperature(int extruderTemp, int plateTemp);
    void setPrintMp(float printTime, float printSpeed, float extruder);
    void setPrintFan(int chamber, int cool);
    void setIsZgapTest(bool isZgapTest);
    void setOffsetStop();
    void clearOffsetStop();

    // What the print workflow reads back.
    QString getG5Msg() const;
    void setG5Msg();
    bool getGcodeIsError() const { return m_gcodeFailed; }
    int getGcodeErrorNum() const { return m_errorNum; }
    // A job that ended without finishing its file for any other reason
    // (file unreadable, controller silent, machine never came to rest).
    bool getJobIsFailed() const { return m_jobFailed; }
    QString getJobFailReason() const;
    // How the last job ended: only a job that read its file to the end is
    // completed; a cancelled or failed one is not.
    enum JobEnd { JobEndOfFile, JobQuit, JobFailed };
    JobEnd jobEnd() const { return JobEnd(int(m_jobEnd)); }
    // Whether the last pause could read where the head was; without it the
    // job cannot be resumed, only cancelled.
    bool pausePositionKnown() const { return m_pausePositionKnown; }
    // Whether the park of the pause asked for last has been sent (cleared by
    // a new pause request and by the way back).
    bool isParkSent() const { return m_parkSent; }
    int getTotalLineNumber() const { return m_totalLineNumber; }
    double printingPersent() const { return m_printingPersent; }
    bool isAtPrinting() const { return m_getIntoPrint; }
    bool isPrinterPrinting() const { return m_printingFlag; }
    bool isLevelArmOk() const { return m_isLevelArmOk; }
    // Whether the levelling aid may send: cleared by every end of a levelling run.
    bool isLevelEnabled() const { return m_levelEnable; }
    // Whether the levelling aid's Z polling runs.
    bool isLevelZPolling() const { return m_levelAutoCheckZFlag; }
    double autoLevelPoint(int point) const;

    // The panel's commands, from the GUI thread: run on the command lane in
    // the order posted, `done` called on the context's thread with the replies.
    // Heater, fan and light offs among them are owed until the board takes them.
    using Replies = CommandLane::Replies;
    void post(const QStringList &codes, bool flowControl = true, QObject *context = nullptr, Replies done = {});
    void post(const QString &code, bool flowControl = true) { post(QStringList{code}, flowControl); }
    // A procedure of this link (a park, the way back of a resume) run in its turn on the lane.
    void postCall(std::function<void()> work, QObject *context = nullptr, std::function<void()> done = {});
    // One of this link's own procedures (a homing, a park) run in its turn on the lane.
    void postProcedure(void (SerialObject::*procedure)());
    // "M122" and "M121" on the lane: moving also when a reply is missing or bad.
    void postMotionQuery(QObject *context, std::function<void(bool moving)> done);
    // Whether a command switches a heater, a fan or the lights off.
    static bool switchesOff(const QString &command);
    // The lane found the board silent (until its next reply).
    bool isControllerSilent() const { return m_controllerSilent; }
    // Offs the lane still owes to a silent board.
    bool laneOwes() const { return m_lane && m_lane->owes(); }
    // Ends the lane; what it still holds is dropped (heatersOffAtStop follows).
    void endLane();

    // Queries built on the exchange.
    bool isMoving();
    bool isZpoint(const QString &z);

    // The levelling flow's reset of the trigger state; nothing reads it.
    void resetTrigger() { m_resetTrigger = true; }

    // Line rewriting helpers of the job stream.
    static QString pickXYZEF_fromCode(const QString &code, const QString &key);
    // The readers of an "M114" reply (the position report). zFromReply: its
    // Z, 0 and false when it has none. positionFromReply: X, Y and Z; false
    // unless all three are numbers.
    static bool zFromReply(const QString &reply, double *z);
    static bool positionFromReply(const QString &reply, QString *x, QString *y, QString *z);
    // The reader of a reply to M116 (the probe switch: T touched), M121 or
    // M122 (motion: F at rest): the board's one character at index 3 decides
    // ("ok T", "ok F", with whatever follows); a reply shorter than four
    // characters once trimmed is Unknown (a bad reply), and any other letter
    // there is Other (not touched; moving).
    enum class SwitchReply { Unknown, T, F, Other };
    static SwitchReply switchReply(const QString &reply);
    static QString calculationSpeed(const QString &code, double speed);
    static QString calculationEplase(const QString &code, double e);
    double getResultForAutoOffset(double x, double y) const;

    int gpioBufCheckInit(unsigned pin);

    // The program is ending: every wait of the link (a reply, buffer room, a
    // lock, a pause, a sleep of a procedure) ends within about a second and
    // nothing more is sent. Sticky; safe from any thread.
    void requestStop();
    bool stopRequested() const { return m_stopRequested; }
    // The program ends with a job on the machine: both heaters off, sent also
    // after a stop, each without waiting for buffer room, in a bounded time.
    // Call it once the link's own thread has let go of the port.
    void heatersOffAtStop();
    // Whether the last heater commands that went out left a target on.
    bool heatersMayBeOn() const;

signals:
    void sig_writeRfid(double value, bool flag, bool isG90);
    void sig_sendPrintProgress(double progress);
    void sig_startPaused();
    void sig_changeTempFromGcode(QString value);
    void sig_changePlateTempFromGcode(QString value);
    void printOver();
    void sig_zGapTestPrintOver();
    void sig_checkTrigger(bool triggered);
    void sig_autoCheckZ(qreal z);
    void sig_levelFail();
    // Declared for the levelling and temperature flows; nothing emits them.
    void sendTemperature(int);
    void sig_waitLevelOver();
    void sig_levelDisabled();
    void sig_levelGetP1();
    void sig_stopWaitLevelTimer();
    void sig_hostStartLevelWait();
    // The board stopped answering the panel's commands, or answers again.
    void sig_controllerSilent(bool silent);

public slots:
    void slot_fiveMinWriteRfid();
    int serialOpen();
    void hostHandleStartUp();
    int serialPrint(QString path);
    void printFile(const std::string &gfile);
    void slo_setXYZAFromPause();
    void slo_printingPause();
    void slot_resetPrintingPause();
    void slo_printingPausePre();
    void slo_printingContinuePre();
    void slo_printingContinue();
    void slo_printingQuit();
    void slo_setGetIntoPause();
    void slo_resetGetFromPause();
    bool isPrintingPause() const { return m_getIntoPause; }
    void slo_setCoordinate();
    void slo_coordinateAtPre();
    void slo_coordinateAtMiddle();
    void slo_coordinateToCoordinateOver();
    void slo_coordinateOver();
    bool isCoordinate() const { return m_isCoordinate; }
    QString getPrint_z();
    void serialSendStopEverything();
    void slo_printCtlInit();
    int seekNumOfRowsOfFile(std::ifstream &file, const Header &header);
    int seekNumOfRowsOfFileGcode(std::ifstream &file);
    void goInitFila();
    void goLowRightCornerFila();
    void goLowRightCornerFilaForChange();
    void waitLevelStart();
    void levelPrepareCheck();
    void enableLevelling();
    void disableLevelling();
    void levelGoP1();
    void levelGoP2();
    void checkTrigger();
    void setCheckTrigger();
    void resetCheckTrigger();
    void checkZPlace();
    void setLevelAutoCheckZ();
    void resetLevelAutoCheckZ();
    void autoLevelGetZ(int point);
    void stopHeating();
    void Heating();
    QString AddTempOffsetForNozzle();
    void removeBuff();
    void slo_returnHome();
    int serialCheckCode(const QString &code, QString &receive);
    int serialSendCode(const QString &code, QString &receive, bool isAsyn = false);

private:
    // How a job line's exchange ended.
    enum LineResult { LINE_SENT, LINE_FAILED, LINE_QUIT };

    int serialSendBase(const std::string &command, std::string &reply, bool quitEnds, int maxRepeats);
    int parseResult(const std::string &reply, int &room);
    // serialSendCode; quitEnds: a cancel of the job ends its waits too.
    int sendCode(const QString &code, QString &receive, bool isAsyn, bool quitEnds);
    // One request and its reply under the port lock.
    int exchange(const QString &code, QString &receive, bool quitEnds, int repeats = kExchangeRepeats);
    static const int kExchangeRepeats = 2;   // repetitions of an exchange whose reply was lost
    int waitForRoomAndSend(const QString &code, QString &receive, bool quitEnds);
    // A job line: waits for room while the board still answers "M117", gives up on quit.
    LineResult sendJobLine(const QString &code, QString &receive);
    int waitBufferEdge(int timeoutMs, bool quitEnds, short *revents);
    bool lockWithin(QMutex &mutex, int ms, bool quitEnds);
    bool cancelled(bool quitEnds) const;
    // Whether a command may go out again after its reply was lost.
    bool canRepeat(const QString &command) const;
    void noteModes(const QString &command);

    int send(const QString &code, bool isAsyn = false, bool quitEnds = false);   // nobody reads the reply
    void sendUnlessQuit(const QString &code);
    void sendWhileLevelling(const QString &code);
    void sleepMs(int ms);
    // Waits until the head is still; false when it never came to rest within
    // the bound (or on quit, when quitEnds).
    bool waitUntilStill(bool quitEnds);
    void failCoordinate();
    // Start-up homing: false (and logged) when the board does not answer.
    bool boardAnswers();
    void doubleCheckTrigger();
    void pauseSequence();
    void parkHead();
    // The job stops on a line it cannot send: reported with its number.
    void badJobLine(const QString &line);
    void failJob(const QString &reason, bool stopMachine);
    QString settingsUp();
    QString settingsDown();

    Serial *m_serial = nullptr;
    PickSettingsConf m_settingsConf;
    std::atomic<bool> m_levelEnable{false};
    std::atomic<bool> m_isLevelArmOk{true};
    QString m_G5Msg;
    QString m_gcodeSend;
    std::atomic<bool> m_isCoordinate{false};
    std::atomic<bool> m_printingFlag{false};
    std::atomic<bool> m_getIntoPrint{false};
    std::atomic<bool> m_getIntoPause{false};
    std::atomic<bool> m_printingPause{false};
    std::atomic<int> m_resumes{0};      // resumes taken, so a parked stream sees each one
    std::atomic<bool> m_printingQuit{false};
    std::atomic<double> m_printingPersent{0.0};
    double m_printingSpeed = 300.0;
    double m_printingEplase = 0.0;
    std::atomic<double> m_printingEplaseTotal{0.0};
    std::atomic<bool> m_isZgapTest{false};
    QString m_printingTemp;
    QString m_setX, m_setY, m_setZ, m_setE;
    std::atomic<bool> m_levelTriggerCheck{false};
    std::atomic<bool> m_levelAutoCheckZFlag{false};
    std::atomic<int> m_errorNum{0};
    std::atomic<bool> m_gcodeFailed{false};
    std::atomic<int> m_totalLineNumber{0};
    QString m_printingExtruderTemp, m_printingPlateTemp;
    QString m_printChamber, m_printCool;
    float m_printTime_mp = 0, m_printSpeed_mp = 0, m_printExtruder_mp = 0;
    QMutex m_send_code_mutex;
    QMutex m_check_code_mutex;
    int m_gpioBufCheckFd = -1;
    int m_nowRow = 0, m_tempRows = 0;
    std::ifstream m_infile;
    std::string m_strline;
    std::atomic<bool> m_isOffsetStop{false};
    double m_autoLevelPoint[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double m_zLayer = 0, m_gcode_x = 0, m_gcode_y = 0;
    bool m_isAutoLevel = false;
    std::atomic<bool> m_isOpenCoolFan{false};

    // The job's parameters and the texts the GUI thread and the link thread
    // both touch (temperatures, fans, multipliers, pause position, G5 message).
    mutable QMutex m_paramMutex;
    std::atomic<bool> m_jobFailed{false};
    QString m_jobFailReason;
    bool m_stopAfterJob = false;    // the stop sequence follows the failed job
    bool m_controllerLost = false;  // the board stopped answering during the job
    bool m_resetTrigger = false;
    std::atomic<bool> m_stopRequested{false};
    // Positioning modes last sent to the board (G90/G91, M82/M83), and its heater targets.
    std::atomic<bool> m_relativeMoves{false};
    std::atomic<bool> m_relativeExtrusion{false};
    // Heater targets last sent to the board; unknown at start counts as on.
    std::atomic<bool> m_nozzleTarget{true};
    std::atomic<bool> m_plateTarget{true};
    std::atomic<int> m_jobEnd{JobEndOfFile};
    std::atomic<bool> m_pausePositionKnown{true};
    std::atomic<bool> m_parkSent{false};
    bool m_zKnown = false;          // the job has given a Z of its own
    CommandLane *m_lane = nullptr;
    std::atomic<bool> m_controllerSilent{false};
    double m_finalEplaseTotal = 0.0;
};

#endif
