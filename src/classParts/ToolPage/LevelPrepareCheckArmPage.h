#ifndef LEVELPREPARECHECKARMPAGE_H
#define LEVELPREPARECHECKARMPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QStringList>

class ButtonBase;
class PicShow;
class QGraphicsScene;
class QGroupBox;

// The first page of every levelling: while the head moves out and lowers
// the levelling switch's arm, the user makes sure the switch is free of
// glue residue (a glued switch measures the glue, not the platform), then
// presses done, or closes the page to give levelling up.
class LevelPrepareCheckArmPage : public SceneBase
{
    Q_OBJECT
public:
    LevelPrepareCheckArmPage();
    ~LevelPrepareCheckArmPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    QStringList lines() const;

signals:
    void sig_clickDoneCheckArmPage();
    void sig_clickCloseCheckArmPage();

private:
    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_boxBackGround = nullptr;
    QGroupBox *m_boxAddButton = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_labs = nullptr;
    PicShow *m_pic = nullptr;
    ButtonBase *m_bnt_done = nullptr;
    LanguageManager m_languageManager = ENGLISH;
};

#endif
