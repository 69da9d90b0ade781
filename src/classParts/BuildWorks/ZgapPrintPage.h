#ifndef ZGAPPRINTPAGE_H
#define ZGAPPRINTPAGE_H

#include "classBase/SceneBase/SceneBase.h"
#include "manager/BuildJobRecord.h"

class QGraphicsScene;

// Stand-in for the nozzle-gap test print page: the workflow wires it and hands
// it its print parameters; the test print itself comes with the page.
class ZgapPrintPage : public SceneBase
{
    Q_OBJECT
public:
    ZgapPrintPage();
    ~ZgapPrintPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setBuildingInfo(build_info_from_rdid info) { m_info = info; }
    build_info_from_rdid buildingInfo() const { return m_info; }
    void setIsPrint(bool print) { m_isPrint = print; }
    bool isPrint() const { return m_isPrint; }
    int temperaturesSeen() const { return m_temperatures; }

signals:
    void sig_zGapStartPrinting();
    void sig_zGapStopPrinting();
    void sig_zGapClickAdj();
    void sig_zGapClickFinished();
    void sig_isWarn(bool warn);

public slots:
    void getTemperature(int nozzle, int plate, int chamber);

private:
    QGraphicsScene *m_scene = nullptr;
    build_info_from_rdid m_info;
    bool m_isPrint = false;
    int m_temperatures = 0;
};

#endif
