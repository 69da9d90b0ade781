#ifndef LEVELPREPARECHECKARMPAGE_H
#define LEVELPREPARECHECKARMPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// The first page of levelling: while the head moves out and lowers the
// levelling switch's arm, the user checks that the arm is free of glue and
// then presses done (or closes the page to give up). Its full layout comes
// with the rest of the tool pages; this one carries its two buttons.
class LevelPrepareCheckArmPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPrepareCheckArmPage();
    ~LevelPrepareCheckArmPage() override;

    QGraphicsScene *scene() const { return m_scene; }

signals:
    void sig_clickDoneCheckArmPage();
    void sig_clickCloseCheckArmPage();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bntDone = nullptr;
    ButtonBase *m_bntClose = nullptr;
};

#endif
