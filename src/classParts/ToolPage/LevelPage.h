#ifndef LEVELPAGE_H
#define LEVELPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QTimer;
class SerialObject;

// The knob page of the levelling procedure: which side's knob to turn and
// which way. While it shows, it asks the controller for the levelling
// switch ("M116") until the switch reaches the wanted state, then shows that
// side's verify picture with VERIFY and plays the verify sound, so the user
// knows the knob is far enough. Its buttons end that watch before they hand
// back to the controller, so no query of the page outlives it.
class LevelPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPage();
    ~LevelPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serialObj);
    void setLevelCheck() { m_levelPageCheck = true; }
    void resetLevelCheck() { m_levelPageCheck = false; }

    // What the page shows, for the procedure's checks and the gallery.
    bool isRightSide() const { return m_right; }
    bool isVerifyShown() const;
    bool isPolling() const { return m_levelPageCheck; }
    QString pictureName() const { return m_picture; }
    QString headText() const;
    QString tipText() const;
    bool isTipShown() const;
    bool isLowerPanelShown() const;

public slots:
    void pageSetLeftTooClose();
    void pageSetLeftTooFar();
    void pageSetRightTooClose();
    void pageSetRightTooFar();
    // Starts the switch watch: with true it waits for the switch to
    // release, with false for it to trigger.
    void setTriggerFlag(bool waitForRelease);
    void checkTrigger();
    void setFinishedPage();
    void bntAcceptReleased();
    void bntHomeReleased();

signals:
    void sig_accept();
    void sig_acceptOver();
    // Kept for the procedure's wiring of a back step; this page has no back button.
    void sig_back();
    void backToHome();
    void sig_serialFailed();

private:
    void showCorrection(bool right, const char *picture, int headKey, int tipKey);
    void setFace(const QString &picture);
    void fitLine(ButtonBase *line, const QString &text, int pointSize);

    QGroupBox *m_boxBackGround = nullptr;
    QGroupBox *m_boxAddButton = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    ButtonBase *m_label_head = nullptr;
    ButtonBase *m_label_tip = nullptr;
    bool m_levelPageCheck = false;
    bool m_levelTriggerFlag = false;
    SerialObject *m_serialObj = nullptr;
    ButtonBase *m_face = nullptr;
    bool m_right = false;
    LanguageManager m_languageManager = ENGLISH;
    QString m_picture;
    // One timer for the watch's next step: a watch started again while a
    // step is pending replaces that step instead of running beside it.
    QTimer *m_stepTimer = nullptr;
    // Counts the watches started: the switch's reply to an earlier one is dropped.
    quint64 m_watch = 0;
};

#endif
