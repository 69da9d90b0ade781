#ifndef NOTENOUGHFILAMENT_H
#define NOTENOUGHFILAMENT_H

#include "classBase/SceneBase/SceneBase.h"

class QGraphicsScene;
class WarnSticksTip;

// Shown when a job needs more filament than the spool's tag says is left.
// The page only reports the user's choice (change the filament, print
// anyway, adjust the print settings, or close); the print workflow decides
// what follows.
class NotEnoughFilament : public SceneBase
{
    Q_OBJECT
public:
    NotEnoughFilament();
    ~NotEnoughFilament() override;

    QGraphicsScene *scene() const { return m_scene; }
    WarnSticksTip *dialog() const { return m_notFilament; }

signals:
    void sig_notEnoughFilamentChange();
    void sig_notEnoughFilamentResume();
    void sig_notEnoughFilamentAdjust();
    void sig_notEnoughFilamentClose();

public slots:
    void slot_notEnoughFilamentChange();
    void slot_notEnoughFilamentResume();
    void slot_notEnoughFilamentAdjust();
    void slot_notEnoughFilamentClose();

private:
    QGraphicsScene *m_scene = nullptr;
    WarnSticksTip *m_notFilament = nullptr;
};

#endif
