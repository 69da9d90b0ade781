#ifndef PREHEATPAGE_H
#define PREHEATPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QTimer;
class SerialObject;

// Stand-in for PreheatPage: the controller builds, wires and shows it. It
// already keeps the two heaters the controller's remote preheat switches
// (on or off, with the hour after which they switch themselves off); the
// page's own content and touch handling come with the rest of the tool pages.
class PreheatPage : public SceneBase
{
    Q_OBJECT
public:
    PreheatPage();
    ~PreheatPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setHeatTemp(int nozzle, int plate, int chamber);
    void delayTimeout();
    bool isNozzleHeating() const { return !m_isExtruderHeat; }
    bool isPlateHeating() const { return !m_isPlateHeat; }
    bool isEntered() const { return m_inPreheatPage; }
    bool isAutoOffRunning() const;
    ButtonBase *bntBackToHome() const { return m_bntBackToHome; }
    ButtonBase *bntBackToTool() const { return m_bntBackToTool; }
    ButtonBase *bntCloseToTool() const { return m_bntCloseToTool; }
    // The last temperatures the controller reported, as the page shows them.
    int shownNozzle() const { return m_nozzle; }
    int shownPlate() const { return m_plate; }

signals:
    // True when that heater has just been switched off, false when on.
    void sig_startExtruderHeat(bool off);
    void sig_startPlateHeat(bool off);

public slots:
    void setSerialObj(SerialObject *serial);
    void preHeat();
    void slot_heatNozzle();
    void slot_heatPlate();
    void stopHeating();
    void heatTimeOut();
    void setIntoThisPage();
    void getTemperature(int nozzle, int plate, int chamber);
    void getTargetTemp(int nozzle, int plate);

private:
    void startAutoOff();
    void send(const QString &code);

    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
    QString m_recv;
    QTimer *m_timeOut = nullptr;
    int m_iCount = 0;
    QString m_extruderHeatTemp;
    QString m_plateHeatTemp;
    QString m_chamberHeatTemp;
    // True while that heater is off: the next switch turns it on.
    bool m_isExtruderHeat = true;
    bool m_isPlateHeat = true;
    bool m_heating = true;
    bool m_inPreheatPage = false;
    ButtonBase *m_bntBackToHome = nullptr;
    ButtonBase *m_bntBackToTool = nullptr;
    ButtonBase *m_bntCloseToTool = nullptr;
    int m_nozzle = 0;
    int m_plate = 0;
    int m_targetNozzle = 0;
    int m_targetPlate = 0;
};

#endif
