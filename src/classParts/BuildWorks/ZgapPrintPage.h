#ifndef ZGAPPRINTPAGE_H
#define ZGAPPRINTPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "manager/BuildJobRecord.h"

#include <QTimer>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class WarnSticksTip;
class myAroundBar;

// The page of the nozzle-gap test print: it waits for the test's
// temperatures, starts the print once, and after the print lets the user
// judge the pattern: A, B or C correct the stored z offset by +0.1, 0 or
// -0.1 mm, adjust opens the z-offset page, cancel stops the test. The offset
// stays within the z-offset page's bounds. While the test runs the page
// watches the doors and warns while one is open. The page talks to no
// controller; the workflow starts and stops the print on its signals.
class ZgapPrintPage : public SceneBase
{
    Q_OBJECT
public:
    ZgapPrintPage();
    ~ZgapPrintPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setBuildingInfo(build_info_from_rdid info);
    build_info_from_rdid buildingInfo() const { return m_buildBuild_info; }
    void setIsPrint(bool print) { m_isPrint = print; }
    bool isPrint() const { return m_isPrint; }
    void setIntoThisPage(bool into) { m_intoThisPage = into; }
    void setButtonIsEnable(bool enable);
    void setPauseButtonEnable(bool enable);
    void startDoorDetect();
    void stopDoorDetect();
    void closeWarnChangeToing();

    // What the page shows, for checks and pictures.
    bool choicesEnabled() const;
    bool cancelEnabled() const;
    bool isConfirmShown() const;
    bool isWaitingShown() const;
    bool isDoorWarnShown() const;
    bool isDoorWatchRunning() const { return m_doorDetect.isActive(); }
    QString nozzleText() const;
    QString plateText() const;
    WarnSticksTip *confirmTip() const { return m_warnTip; }
    WarnSticksTip *doorTip() const { return m_doorWarnTip; }
    WarnSticksTip *waitingTip() const { return m_waiting; }

signals:
    void sig_zGapStartPrinting();
    void sig_zGapStopPrinting();
    void sig_zGapClickAdj();
    void sig_zGapClickFinished();
    void sig_isWarn(bool warn);

public slots:
    void getTemperature(int temperature, int plateTemp, int chamberTemp);
    void slot_selection_A();
    void slot_selection_B();
    void slot_selection_C();
    void slot_selection_Adj();
    void slot_selection_paused();
    void slot_warnYes();
    void slot_warnNo();
    void slot_doorDetect();
    void slot_warn_door_close();

private:
    void setBackGround();
    void setButtonPos();
    void connectInit();
    void warnInit();
    void showBox(WarnSticksTip *tip, bool on);
    bool isShown(WarnSticksTip *tip) const;
    void choose(int which);
    void correctOffset(double delta);
    static void setChoiceLook(ButtonBase *button, bool enable);

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    build_info_from_rdid m_buildBuild_info;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_boxABC = nullptr;
    ButtonBase *m_selection_A = nullptr;
    ButtonBase *m_selection_B = nullptr;
    ButtonBase *m_selection_C = nullptr;
    ButtonBase *m_selection_Adj = nullptr;
    ButtonBase *m_selection_paused = nullptr;
    ButtonBase *m_showsPic = nullptr;
    myAroundBar *m_extruderTemp = nullptr;
    myAroundBar *m_plateTemp = nullptr;
    WarnSticksTip *m_warnTip = nullptr;
    WarnSticksTip *m_waiting = nullptr;
    WarnSticksTip *m_doorWarnTip = nullptr;
    QLabel *m_showExtruder = nullptr;
    QLabel *m_labelExtruder = nullptr;
    QLabel *m_showPlate = nullptr;
    QLabel *m_labelPlate = nullptr;
    QLabel *m_labelA = nullptr;
    QLabel *m_labelB = nullptr;
    QLabel *m_labelC = nullptr;
    bool m_isPrint = false;
    int m_clickWhichBtn = 0;
    bool m_intoThisPage = false;
    QTimer m_doorDetect;
    bool m_doorIsOpen = false;
    bool m_closeDoorWarn = false;
    int m_doorCount = 0;
};

#endif
