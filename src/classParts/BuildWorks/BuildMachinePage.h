#ifndef BUILDMACHINEPAGE_H
#define BUILDMACHINEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class WarnSticksTip;

// Stand-in for the print source page: the print workflow shows and wires it,
// and a person (or a test) can walk the road by touch through its storage,
// stick, queue and home buttons. The platform-clear lock is a one-button tip
// that holds the page until it is accepted. Sizes, reminders and the
// level-sensor lock come with the page itself.
class BuildMachinePage : public SceneBase
{
    Q_OBJECT
public:
    BuildMachinePage();
    ~BuildMachinePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntMachineFiles() const { return m_bnt_machineFiles; }
    ButtonBase *bntUSBFiles() const { return m_bnt_USBFiles; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }
    ButtonBase *bntPrintQueue() const { return m_bnt_printQueue; }

    void visibleAllTip();
    void setInitMachineButton(bool canPrint);
    bool isBedClear() const { return m_isBedClear; }
    void setQueueEnabled(bool enabled);
    bool isQueueEnabled() const { return m_queueEnabled; }
    void show_warn_no_filament();
    void showUsbError();
    void closeUsbError();
    void isEnableAccept(bool enable);
    void twoButtonIsEnable(bool enable);
    void screenBedCleanLock();
    void screenWaitLock();
    void screenUnlock();
    void getErrorNum(int line);
    void getErrorFlag(bool failed);
    // The quick-tip reminder that follows every tenth platform-clear confirmation.
    WarnSticksTip *reminderTip() const { return m_reminderTip; }

signals:
    void initCancelledFlag();
    void sig_clearBed();
    void steerBadForHelp();
    void startToHoming();
    void sig_countClickTurnOff();
    void sig_clickAcceptNoFilament();

public slots:
    void USBOk();
    void noUSB();
    void getUSB_size(int used, int total);
    void getPrinter_size(int used, int total);
    void screenSteerBadLock();

private:
    void acceptBedClear();
    void screenUnlockPre_count_accept();
    void screenUnlockPre_count_turnoff();

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_machineFiles = nullptr;
    ButtonBase *m_bnt_USBFiles = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    ButtonBase *m_bnt_printQueue = nullptr;
    WarnSticksTip *m_noFilamentTip = nullptr;
    WarnSticksTip *m_bedCleanTip = nullptr;
    WarnSticksTip *m_reminderTip = nullptr;
    int m_buildCount = 0;
    bool m_isBedClear = true;
    bool m_queueEnabled = true;
    bool m_acceptEnabled = true;
};

#endif
