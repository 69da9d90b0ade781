#ifndef LEVELPAGE_H
#define LEVELPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QTimer;
class SerialObject;

// The knob page of the levelling procedure: which side's knob to turn and
// which way. While it shows, it asks the controller for the levelling
// switch ("M116") until the switch changes state, then shows that side's
// verify picture and plays the verify sound, so the user knows the knob is
// far enough. Its buttons stop that polling before anything else, so no
// query of the page outlives it.
//
// The page's full layout comes with the rest of the tool pages; this one
// carries what the procedure relies on.
class LevelPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPage();
    ~LevelPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);

    // The side the page stands for, and whether it shows the verify picture.
    bool isRightSide() const { return m_isRight; }
    bool isVerifyShown() const { return m_verifyShown; }
    bool isPolling() const { return m_polling; }
    QString pictureName() const { return m_picture; }

public slots:
    void pageSetLeftTooClose();
    void pageSetRightTooClose();
    void pageSetLeftTooFar();
    void pageSetRightTooFar();
    // Starts the switch polling: with true it waits for the switch to
    // release, with false for it to trigger.
    void setTriggerFlag(bool waitForRelease);
    void checkTrigger();

signals:
    void sig_accept();
    void sig_acceptOver();
    void sig_back();
    void backToHome();

private:
    void showSide(bool right, bool tooClose);
    void setPicture(const QString &name);
    void stopPolling();
    void bntAccept();
    void bntBack();
    void bntHome();

    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
    QGraphicsPixmapItem *m_pictureItem = nullptr;
    QGraphicsSimpleTextItem *m_title = nullptr;
    QGraphicsSimpleTextItem *m_hint = nullptr;
    ButtonBase *m_bntAccept = nullptr;
    ButtonBase *m_bntBack = nullptr;
    ButtonBase *m_bntHome = nullptr;
    QTimer *m_pollTimer = nullptr;
    QString m_picture;
    bool m_isRight = false;
    bool m_waitForRelease = false;
    bool m_polling = false;
    bool m_verifyShown = false;
};

#endif
