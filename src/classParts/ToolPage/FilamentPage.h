#ifndef FILAMENTPAGE_H
#define FILAMENTPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

#include <functional>

class ButtonBase;
class PicShow;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class SerialObject;
class WarnSticksTip;
class myAroundBar;

// The change-filament wizard: one scene whose content steps from the
// instructions through pre-heat (the nozzle to 230 °C), feeding and "press
// done when the new colour appears" to the wait for the new spool's tag, then
// cools the nozzle and parks the head. It never switches views itself: it
// ends with back() or backToHome() and its owner (the controller for the
// tools menu and the first-start guide, the print workflow for a paused
// print) decides what follows. The head may still be moving when it ends, so
// sig_filamentCompleteNotMove() tells the owner once the controller reports
// every axis at rest.
class FilamentPage : public SceneBase
{
    Q_OBJECT
public:
    // The step shown (m_currentPage).
    enum Step { Instructions = 0, Passing = 1, PreHeat = 2, Feed = 4, PressDone = 5 };

    FilamentPage();
    ~FilamentPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialCtl(SerialObject *serial);
    // Where the wizard was entered: 1 the first-start guide, 2 the tools menu
    // or the machine page, 3 a paused print. Chooses step icons and captions.
    void setWhereNeedFilament(int where);
    void isFirstStartPrinter(bool firstStart);
    // Entered with no filament loaded: starts at pre-heat, two steps.
    void noFilament(bool none);
    // The spool's own nozzle temperature; the wizard itself always heats to 230.
    void setExtruderTemp(int temp);
    // True: a spool tag has been read since Done was pressed.
    void setIsDetectRfid(bool detected);

    // What the page shows, for its owner and for checks of the panel.
    int currentStep() const { return m_currentPage; }
    QString stepIcon() const { return m_stepIcon; }
    QStringList captionLines() const { return m_captionLines; }
    QString temperatureText() const;
    bool isWaitingForTag() const;
    int detectTicks() const { return m_int_detect_seconds; }

    // A controller command of the wizard, with the controller's flow control:
    // posted on the link's command lane, so the panel never waits for the
    // board. Without a link nothing is sent.
    void sendCode(const QString &code);

signals:
    void back();                           // ended other than by the close icon
    void backToHome();                     // ended by the close icon
    void sig_filamentStartReadCard();      // Done: read the new spool's tag (once a run)
    void sig_filamentStopReadCard();       // the tag wait was closed: nobody waits for that read
    void sig_filamentCompleteNotMove();    // after the end: the head is at rest

public slots:
    void slo_toPage0();
    void slo_toPage1();
    void slo_toPage2();
    void slo_toPage4();
    void slo_toPage5();
    void getTemperature(int temperature, int plateTemp, int chamberTemp);

private slots:
    void bntGoNext();
    void bntBack();
    void bntGoHome();
    void slot_clickDone();
    void slot_detect_timer();
    void slot_closeTagWait();
    void screenUnlock();
    void overMoveCheck();

private:
    void buildScene();
    void connectButtons();
    void setButtonsEnabled(bool on);
    void screenLock();
    // Whether the head moves, asked on the lane; answered on this thread.
    void askMoving(std::function<void(bool moving)> done);
    void filamentOver();
    void goFinish();
    void showStepBox(bool on);
    void setStepIcon(const QString &name);
    void setCaption(const QStringList &lines, int fontSize, qreal xOffset);
    void placePicture(const QString &path, qreal x, qreal y);
    bool twoLineSpanish() const { return m_languageManager == SPANISH_NA || m_languageManager == SPANISH_EU; }
    void updateScene();

    ButtonBase *m_btnClose = nullptr;
    bool m_isStartReadCard = false;
    bool m_filament_first_start = false;
    bool m_index = false;
    QGraphicsScene *m_scene = nullptr;
    double m_statuMoniterHeight = 23.0;
    ButtonBase *m_labs = nullptr;
    ButtonBase *m_line = nullptr;
    ButtonBase *m_bnt_goNext = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_done = nullptr;
    bool m_isHome = false;
    bool m_isDetecting = false;
    bool m_startHeatFilament = false;
    // A screen lock waits for the head to rest.
    bool m_unlockPending = false;
    QGroupBox *m_box = nullptr;
    QPushButton *m_addRadio = nullptr;
    QGroupBox *m_panel = nullptr;
    QGroupBox *m_bottomBar = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    int m_currentPage = Instructions;
    ButtonBase *m_nozzleTemp = nullptr;
    PicShow *m_pic = nullptr;
    SerialObject *m_serialCtl = nullptr;
    int m_temperature = 0;
    int m_plateTemp = 0;
    int m_chamberTemp = 0;
    myAroundBar *m_showTemperature = nullptr;
    QLabel *m_showExtruder = nullptr;
    WarnSticksTip *m_completeTip = nullptr;
    QString m_heatTemp;
    int m_whereNeedFilament = 2;
    QTimer *m_detect_timer = nullptr;
    bool m_noFilament = false;
    bool isSpanish = false;
    int m_int_detect_seconds = 0;

    QString m_stepIcon;
    QStringList m_captionLines;
};

#endif
