#ifndef BUILDMACHINEPAGE_H
#define BUILDMACHINEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGraphicsProxyWidget;
class QLabel;
class WarnSticksTip;

// The print source page, first page of the print workflow: the printer's
// storage, a USB stick and the cloud print queue, with how much of storage
// and stick is used. The workflow wires the buttons; the page only shows.
//
// It is also the printer's guard between jobs. After a job it locks until
// the user confirms that the build platform is clear (every tenth time with
// a reminder about platform care); a level-sensor fault at a job's start and
// the fetch of the cloud queue lock it too. Remote jobs wait while it reports
// the platform as not clear, so a lock that is still holding is never left
// without its tip on the screen to answer it.
class BuildMachinePage : public SceneBase
{
    Q_OBJECT
public:
    // Platform-clear confirmations between two reminders.
    static constexpr int kBuildsPerReminder = 10;

    BuildMachinePage();
    ~BuildMachinePage() override;

    // A size line's figure (before upper-casing): whole MB, or GB when wide.
    static QString sizeText(qint64 mb);

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntMachineFiles() const { return m_bnt_machineFiles; }
    ButtonBase *bntUSBFiles() const { return m_bnt_USBFiles; }
    ButtonBase *bntNoUSBFiles() const { return m_bnt_noUSBFiles; }
    ButtonBase *bntPrintQueue() const { return m_bnt_printQueue; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }
    // The queue caption's second line in the languages that need two.
    QLabel *queueSecondLine() const { return m_tip; }
    bool isQueueSecondLineShown() const;

    WarnSticksTip *noFilamentTip() const { return m_waitTip_no_filament; }
    WarnSticksTip *usbErrorTip() const { return m_waitTip_usbError; }
    WarnSticksTip *bedCleanTip() const { return m_waitTip_one; }
    WarnSticksTip *reminderTip() const { return m_waitTip_count; }
    WarnSticksTip *steerBadTip() const { return m_waitTip_two; }
    WarnSticksTip *waitTip() const { return m_waitTip_none; }
    // A tip is up when its host is in the scene and shown.
    static bool isTipUp(const WarnSticksTip *tip);

    void show_warn_no_filament();
    void setInitMachineButton(bool canPrint);
    void setQueueEnabled(bool enabled);
    bool isQueueEnabled() const { return m_queueEnabled; }
    void getErrorNum(int line);
    void getErrorFlag(bool failed);
    int errorNumber() const { return m_errorNumber; }
    bool errorFlag() const { return m_errorFlag; }
    bool isBedClear() const { return m_isBedClear; }
    void visibleAllTip();

signals:
    void sig_clickAcceptNoFilament();
    void initCancelledFlag();
    void sig_clearBed();
    void startToHoming();
    void steerBadForHelp();
    void sig_countClickTurnOff();

public slots:
    void showUsbError();
    void closeUsbError();
    void USBOk();
    void noUSB();
    void getUSB_size(int usedSize, int avaliableSize);
    void getPrinter_size(int usedSize, int avaliableSize);
    void isEnableAccept(bool on);
    void twoButtonIsEnable(bool on);
    void screenBedCleanLock();
    void screenSteerBadLock();
    void screenWaitLock();
    void screenUnlock();

private slots:
    void bntMachineFilesReleased();
    void bntUSBFilesReleased();
    void slot_acceptNoFilamentWarn();
    void not_filament_close();
    void screenUnlockPre_one();
    void screenUnlockPre_two();
    void screenUnlockPre_count_accept();
    void screenUnlockPre_count_turnoff();
    void slot_cancelledFlag();

private:
    // Which lock holds the page; the platform counts as not clear in each.
    enum class Lock { None, BedClean, SteerBad, Wait };

    void buildSourceButtons();
    void placeSourceButtons();
    void buildQueueCaption();
    void buildSteerBadTip();
    void buildBedCleanTip();
    void buildWaitTip();
    void buildReminderTip();
    void buildUsbErrorTip();
    void buildNoFilamentTip();
    void raiseTip(WarnSticksTip *tip);
    void dropTip(WarnSticksTip *tip);
    void setSourceButtons(bool on, bool withNoStickFace);
    void setSourceItemsEnabled(bool on);
    void sizeLines(ButtonBase *button, int used, int total, int firstExtra, int secondExtra);
    void playFinishSound();
    void statusReady();
    void startCancelledFlagTimer();

    WarnSticksTip *m_waitTip_no_filament = nullptr;
    QGraphicsScene *m_scene = nullptr;
    WarnSticksTip *m_waitTip_two = nullptr;
    WarnSticksTip *m_waitTip_count = nullptr;
    WarnSticksTip *m_waitTip_one = nullptr;
    WarnSticksTip *m_waitTip_none = nullptr;
    WarnSticksTip *m_waitTip_usbError = nullptr;
    ButtonBase *m_bnt_machineFiles = nullptr;
    ButtonBase *m_bnt_USBFiles = nullptr;
    ButtonBase *m_bnt_noUSBFiles = nullptr;
    ButtonBase *m_bnt_printQueue = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    QLabel *m_tip = nullptr;
    QGraphicsProxyWidget *m_tipProxy = nullptr;
    bool m_isBedClear = true;
    int m_errorNumber = 0;
    bool m_errorFlag = false;
    int m_buildCount = 0;
    LanguageManager m_languageManager = ENGLISH;
    Lock m_lock = Lock::None;
    bool m_queueShown = true;
    bool m_queueEnabled = true;
};

#endif
