#ifndef LEVELPREPAREPAGE_H
#define LEVELPREPAREPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// The first-start guide's page before levelling: the user gets the printer
// ready and presses done, which starts levelling. Its full layout comes
// with the rest of the tool pages; this one carries its button.
class LevelPreparePage : public SceneBase
{
    Q_OBJECT
public:
    LevelPreparePage();
    ~LevelPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }

signals:
    void sig_clickButton();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bntDone = nullptr;
};

#endif
