#ifndef BUZZERCONTROLPAGE_H
#define BUZZERCONTROLPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class myAroundBar;

// The speaker's loudness in six steps. Every step goes to the sound card at
// once, with a short preview sound, so the user hears it; only accept stores
// it, and close puts the card back to the stored level.
class BuzzerControlPage : public SceneBase
{
    Q_OBJECT
public:
    BuzzerControlPage();
    ~BuzzerControlPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Applies the stored level (and plays the preview); before every showing.
    void volumeInit();
    void showProgress(int level);

    int soundLevel() const { return m_soundLevel; }
    QString shownText() const;

public slots:
    void slot_soundDown();
    void slot_soundUp();
    void slot_soundAccept();
    void slo_backToSettingPage();
    void slo_backToHomePage();

signals:
    void sig_backToHomePage();
    void sig_backToSettingPage();

private:
    static void applyMixer(int value);

    QGraphicsScene *m_scene = nullptr;
    int m_soundLevel = 0;
    myAroundBar *m_soundLevelProgress = nullptr;
    QLabel *m_label = nullptr;
    ButtonBase *m_bnt_soundDown = nullptr;
    ButtonBase *m_bnt_soundUp = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
};

#endif
