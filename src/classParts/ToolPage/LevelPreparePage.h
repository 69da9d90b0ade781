#ifndef LEVELPREPAREPAGE_H
#define LEVELPREPAREPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QStringList>

class ButtonBase;
class PicShow;
class QGraphicsScene;
class QGroupBox;

// The first-start guide's page before levelling: the user applies a thin
// layer of glue and secures the build platform. Done and the close icon
// both start levelling: a new printer is always levelled once.
class LevelPreparePage : public SceneBase
{
    Q_OBJECT
public:
    LevelPreparePage();
    ~LevelPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // The two text lines as drawn, for the checks and the gallery.
    QStringList lines() const;

signals:
    void sig_clickButton();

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
