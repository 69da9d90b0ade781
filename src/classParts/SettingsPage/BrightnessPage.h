#ifndef BRIGHTNESSPAGE_H
#define BRIGHTNESSPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QLabel;
class myAroundBar;

// The level of the printer's two lights, 0 to 5, set together with one
// control. Every change is lit at once so the user sees it while choosing;
// accept keeps it, close puts the lights back to the stored levels. The
// lights take only 0 to 5, so what is sent is always within that range.
class BrightnessPage : public SceneBase
{
    Q_OBJECT
public:
    BrightnessPage();
    ~BrightnessPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    int level() const { return m_brightnessLevel_left; }
    QString levelText() const;
    // The level the settings keep for the lights; a printer whose settings
    // never had one (no factory reset since the key came in) is at full
    // light, the factory level, not dark.
    static int storedLevel();

public slots:
    void setBrightnessLevel_left(int level);
    void setBrightnessLevel_right(int level);
    void brightnessUp_left();
    void brightnessDown_left();
    void sendSigAccept();
    void sendSigBack();

signals:
    void sig_back();
    void sig_home();
    void sig_accept();
    void sig_sendLevel(int left, int right);
    void sig_brightnessUp();
    void sig_brightnessDown();

private:
    QGraphicsScene *m_scene = nullptr;
    int m_brightnessLevel_left = 0;
    int m_brightnessLevel_right = 0;
    myAroundBar *m_brightnessLevelProgress_left = nullptr;
    QLabel *m_label = nullptr;
    ButtonBase *m_bnt_close = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    ButtonBase *m_bnt_decrease = nullptr;
    ButtonBase *m_bnt_increase = nullptr;
};

#endif
