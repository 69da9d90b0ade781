#ifndef ZAXISOFFSETPAGE_H
#define ZAXISOFFSETPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;

// The nozzle gap offset in millimetres, -10 to 10 in steps of 0.1. Every
// step is stored at once (the printing side reads the key), so leaving by
// the close button keeps what was stepped.
class ZaxisOffsetPage : public SceneBase
{
    Q_OBJECT
public:
    ZaxisOffsetPage();
    ~ZaxisOffsetPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setPageInit();
    QString shownText() const;

public slots:
    void zOffsetPlus();
    void zOffsetMinus();
    void zOffsetAccept();

signals:
    void sig_back();
    void sig_close();
    void sig_home();

private:
    void step(double delta);

    QString m_zoffset;
    LanguageManager m_languageManager = ENGLISH;
    QLabel *m_showZerr = nullptr;
    ButtonBase *m_zerrLabel = nullptr;
    ButtonBase *m_zMinus = nullptr;
    ButtonBase *m_zPlus = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    QGraphicsScene *m_scene = nullptr;
};

#endif
