#ifndef SETANDVIEWRFID_H
#define SETANDVIEWRFID_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for SetAndViewRFID: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class SetAndViewRFID : public SceneBase
{
    Q_OBJECT
public:
    SetAndViewRFID();
    ~SetAndViewRFID() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setRangeForTemperature(int nozzleMax, int nozzleMin, int plateMax, int plateMin);
    void setOldFilamentType(QString type);
    QString getOldFilamentType();
    void backGoHaveOrNot(int target);
    void haveNotRfidFilamentType(int code);
    void setPrintValue(int nozzle, int plate, int speedPercent, int fan, QString type);
    int getPrintNozzleTemp();
    int getPrintPlateTemp();
    int getPrintFanSpeed();
    float getPrintPrintSpeed();

signals:
    void sig_backToHaveRfid();
    void sig_backToHaveNotRfid();
    void sig_backToPrepare();
    void sig_save(int code);
    void sig_backToBuilding();
    void sig_saveToBuilding(int type);

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
