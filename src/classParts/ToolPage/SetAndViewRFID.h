#ifndef SETANDVIEWRFID_H
#define SETANDVIEWRFID_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class WarnSticksTip;

// The spool-values page: the nozzle, plate, print-speed and fan values a
// spool is printed with, shown for viewing and saved on request. Two owners
// keep an instance each (the controller for the tools menu and the change
// pages, the print workflow for a running print) and listen to different
// signals of the same page: every back tells the print workflow first
// (sig_backToBuilding), every accepted save too (sig_saveToBuilding), before
// the controller's own signals. Values outside the accepted ranges are never
// saved. The rings and +/− buttons of the full page come with the rest of the
// settings pages; until then the values are shown as text.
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
    // Where back leads the controller: 1 type-read page, 2 type-choice page,
    // any other value the page that opened it.
    void backGoHaveOrNot(int target);
    // Takes a type code (1 PLA, 2 ABS, 3 Nylon, 4 Custom, 5 PETG) and shows
    // its default values.
    void haveNotRfidFilamentType(int code);
    // Shows the given values (speed in percent), or the saved adjusted ones
    // while the "adj_function" setting is on; the code follows the type text.
    void setPrintValue(int nozzle, int plate, int speedPercent, int fan, QString type);
    int getPrintNozzleTemp();
    int getPrintPlateTemp();
    int getPrintFanSpeed();
    float getPrintPrintSpeed();   // percent

    int filamentTypeCode() const { return m_filamentType; }
    // The range message of the last refused save; empty once accepted.
    QString rangeWarning() const;

signals:
    void sig_backToHaveRfid();
    void sig_backToHaveNotRfid();
    void sig_backToPrepare();
    void sig_save(int code);
    void sig_backToBuilding();
    void sig_saveToBuilding(int type);

public slots:
    void slot_clickBack();
    void slot_clickSave();
    void slot_acceptWarn();

private:
    void showValues();

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_save = nullptr;
    QGraphicsSimpleTextItem *m_values = nullptr;
    WarnSticksTip *m_warnTip = nullptr;
    int m_backType = 0;
    int m_nozzleTemp = 230;
    int m_plateTemp = 60;
    float m_printSpeed = 100;
    int m_fanSpeed = 100;
    int m_filamentType = 1;
    QString m_oldFilamentType;
    int m_extruder_max = 240;
    int m_extruder_min = 200;
    int m_plate_max = 70;
    int m_plate_min = 0;
};

#endif
