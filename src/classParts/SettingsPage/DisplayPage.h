#ifndef DISPLAYPAGE_H
#define DISPLAYPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QTime>

#include <functional>

class ButtonBase;
class QGraphicsScene;
class ZButtonBase;

// The settings menu's page for the lights and the home-screen keys, and the
// only way into the hidden debug page: holding the brightness button for
// five whole seconds shows a "debug" button instead of opening brightness.
// The time of day comes through a clock that tests can set, so a hold is
// measured without waiting it out.
class DisplayPage : public SceneBase
{
    Q_OBJECT
public:
    DisplayPage();
    ~DisplayPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void powerInit();
    bool isPowerMode() const { return m_isPowerMode; }
    bool isDebugShown() const;
    // The time of day the hold is measured with (the system clock by default).
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

public slots:
    void slot_brightnessPress();
    void sendToBrightnessPage();
    void sendToHotKeysPage();
    void sendSigBack();

signals:
    void sig_back();
    void sig_home();
    void sig_clickDebug();
    void sig_toBrightnessPage();
    void sig_toHotkeysPage();
    void sig_clickDisplayRfid();

private:
    void buildPage();

    QGraphicsScene *m_scene = nullptr;
    QTime m_currentTimePre;
    ButtonBase *m_btn_brightness = nullptr;
    ButtonBase *m_btn_key = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ZButtonBase *m_bnt_debug = nullptr;
    bool m_isPowerMode = false;
    LanguageManager m_languageManager;
    std::function<QTime()> m_clock;
};

#endif
