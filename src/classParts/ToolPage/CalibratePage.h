#ifndef CALIBRATEPAGE_H
#define CALIBRATEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QLabel;
class WarnSticksTip;

// The calibration menu: extruder homing, the nozzle-gap (z-offset) page and the
// assisted nozzle calibration (levelling, then the nozzle-gap test print). The
// page owns its buttons, captions and tips; the controller owns the procedures
// behind them. Assisted calibration needs filament loaded: the page reads the
// runout switch first and offers the filament change when there is none.
class CalibratePage : public SceneBase
{
    Q_OBJECT
public:
    CalibratePage();
    ~CalibratePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    WarnSticksTip *waitTip() const { return m_tip_waitForHoming; }
    WarnSticksTip *completedTip() const { return m_tip_completed; }
    WarnSticksTip *noFilamentTip() const { return m_waitTip_no_filament; }
    // Whether a tip is up on the page, for checks and pictures.
    bool isTipShown(WarnSticksTip *tip) const;
    bool buttonsEnabled() const;

public slots:
    void bntCalibrateReleased();
    void cancelCalibrate();
    void waitOver();
    void calibrateOk();
    void slot_offsetAssisted();
    void slot_noFilamentAccept();
    void slot_noFilamentClose();
    void bntEnabled(bool enable);

signals:
    void sig_btnBack();
    void sig_btnHome();
    void sig_btnCalibrate();
    void sig_btnOffset();
    void sig_offsetAssisted();
    void sig_offsetChangeFilament();

private:
    void baseInit();
    void buttonInit();
    void warnTipInit();
    void initWarn_no_filament();
    void connectInit();
    void flushButtonCheck(ButtonBase *button, const QString &caption);
    void showTip(WarnSticksTip *tip, bool on);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
    ButtonBase *m_btn_calibrate = nullptr;
    ButtonBase *m_btn_zOffset = nullptr;
    ButtonBase *m_btn_zOffsetCheck = nullptr;
    WarnSticksTip *m_tip_waitForHoming = nullptr;
    WarnSticksTip *m_tip_completed = nullptr;
    bool m_waitForHomeingCancel = false;
    LanguageManager m_languageManager = ENGLISH;
    QLabel *m_tip = nullptr;
    QLabel *m_tip1 = nullptr;
    QLabel *m_tip2 = nullptr;
    WarnSticksTip *m_waitTip_no_filament = nullptr;
    bool m_isFilamentOut = false;
};

#endif
