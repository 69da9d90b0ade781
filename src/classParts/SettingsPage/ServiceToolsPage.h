#ifndef SERVICETOOLSPAGE_H
#define SERVICETOOLSPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class SerialObject;
class WarnSticksTip;

// The service functions of the settings menu: an exhaust-fan test, the way
// to the levelling-switch angles, and a touch-screen calibration that drops
// the touch library's calibration file and restarts the device once the user
// confirms. Leaving the page always stops the fan, started or not.
class ServiceToolsPage : public SceneBase
{
    Q_OBJECT
public:
    ServiceToolsPage();
    ~ServiceToolsPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);
    WarnSticksTip *calibrationBox() const { return warnScreenCalibration; }

public slots:
    void slot_clickExhaustFan();
    void slot_clickLeveling();
    void slot_clickBack();
    void slot_show_warn();
    void slot_warn_accept();
    void slot_warn_cancel();

signals:
    void sig_clickBack();
    void sig_clickLeveling();

private:
    void baseInit();
    void warnInit();
    void send(const QString &code);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_btn_exhaustFan = nullptr;
    ButtonBase *m_btn_levelingSwitch = nullptr;
    ButtonBase *m_btn_screenCalibration = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    LanguageManager m_languageManager;
    SerialObject *m_serialObj = nullptr;
    WarnSticksTip *warnScreenCalibration = nullptr;
    bool m_isOpen = true;
};

#endif
