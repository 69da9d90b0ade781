#ifndef PREHEATPAGE_H
#define PREHEATPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class SerialObject;
class myAroundBar;

// The tool page that heats the nozzle and the build platform to the current
// print temperatures, shows both on two rings and purges filament once the
// nozzle is hot. Heating left alone switches itself off an hour after it
// began, unless a print starts first: a forgotten preheat must not keep the
// printer hot for good. Leaving the page does not switch the heaters off,
// so a print started right after it finds them warm.
class PreheatPage : public SceneBase
{
    Q_OBJECT
public:
    PreheatPage();
    ~PreheatPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setHeatTemp(int extruder, int plate, int chamber);
    void delayTimeout();
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }
    ButtonBase *bntBackToTool() const { return m_bnt_goBack; }
    ButtonBase *bntCloseToTool() const { return m_btnClose; }

    // The page's state as the controller's remote preheat and the checks see it.
    bool isNozzleHeating() const { return !m_isExtruderHeat; }
    bool isPlateHeating() const { return !m_isPlateHeat; }
    bool isEntered() const { return m_inPreheatPage; }
    bool isAutoOffRunning() const;
    int autoOffTicks() const { return m_iCount; }
    bool isPurging() const { return m_purging; }
    bool isPurgeEnabled() const;
    QString nozzleText() const;
    QString plateText() const;

signals:
    void sig_back();
    void sig_home();
    // True when that heater has just been switched off, false when on.
    void sig_startPlateHeat(bool off);
    void sig_startExtruderHeat(bool off);

public slots:
    void setSerialObj(SerialObject *serialObj);
    void preHeat();
    void stopHeating();
    void startPurging();
    void stopPurging();
    void slot_heatNozzle();
    void slot_heatPlate();
    void getTemperature(int temperature, int plateTemp, int chamberTemp);
    void getTargetTemp(int targetNozzle, int targetPlate);
    void heatTimeOut();
    void setIntoThisPage();

private:
    void buildScene();
    void leavePage();
    void endPurge();
    void startAutoOff();
    void send(const QString &code);
    void setPurgeEnabled(bool on);
    void playReached();
    static int tempOffset();

    myAroundBar *m_extruderProgress = nullptr;
    myAroundBar *m_plateProgress = nullptr;
    QLabel *m_showExtruderTemp = nullptr;
    QLabel *m_showPlateTemp = nullptr;
    QLabel *m_extruderTip = nullptr;
    QLabel *m_plateTip = nullptr;
    ButtonBase *m_labs = nullptr;
    QGroupBox *m_box = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btn_purge = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QLabel *m_allTemp = nullptr;
    QPushButton *m_extruderIcon = nullptr;
    QPushButton *m_plateIcon = nullptr;
    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
    ButtonBase *m_bnt_goBack = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    bool m_purging = false;
    bool m_heating = true;
    QTimer *m_purgTimer = nullptr;
    int m_temperature = 0;
    QTimer *m_timeOut = nullptr;
    int m_iCount = 0;
    QString m_extruderHeatTemp;
    QString m_plateHeatTemp;
    QString m_chamberHeatTemp;
    // True while that heater is off: the next press switches it on.
    bool m_isExtruderHeat = true;
    bool m_isPlateHeat = true;
    int m_targetExtruderHeatTemp = 0;
    int m_targetPlateHeatTemp = 0;
    // The reached-temperature sound has played for this heating.
    bool m_extruderMax = true;
    bool m_plateMax = true;
    bool m_inPreheatPage = false;
};

#endif
