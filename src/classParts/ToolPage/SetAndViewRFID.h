#ifndef SETANDVIEWRFID_H
#define SETANDVIEWRFID_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;
class QLabel;
class WarnSticksTip;
class myAroundBar;

// The print values of the loaded filament: nozzle and plate temperature,
// print speed and part-cooling fan, each on a ring with − and + buttons, a
// one-touch return to the type's defaults, and save. Two owners keep an
// instance each (the controller outside a print, the print workflow during
// one) and listen to different signals of the same page: every back tells
// the print workflow first (sig_backToBuilding), every accepted save too
// (sig_saveToBuilding), before the controller's own signals. A save whose
// temperatures lie outside the filament's accepted ranges is refused with a
// warning and sends nothing. The page issues no printer commands and writes
// one setting itself ("adj_function" on an accepted save); storing the
// values is the owner's work.
class SetAndViewRFID : public SceneBase
{
    Q_OBJECT
public:
    SetAndViewRFID();
    ~SetAndViewRFID() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Maximum before minimum, as the owners hand them over.
    void setRangeForTemperature(int extruder_max, int extruder_min, int plate_max, int plate_min);
    // Where back leads: 1 type-read page, 2 type-choice page, any other
    // value the page that opened it.
    void backGoHaveOrNot(int backType);
    // Takes a type code (1 PLA, 2 ECO-ABS, 3 NYLON, 4 CUSTOM, 5 PETG) and
    // shows its defaults.
    void haveNotRfidFilamentType(int type);
    // Shows the given values (speed in percent), or the saved adjusted ones
    // while "adj_function" is on; the code follows the type text.
    void setPrintValue(int nozzleTemp, int plateTemp, int printSpeed, int fanSpeed, QString filamentType);
    void setOldFilamentType(QString type);
    QString getOldFilamentType();
    int getPrintNozzleTemp();
    int getPrintPlateTemp();
    float getPrintPrintSpeed();  // percent
    int getPrintFanSpeed();

    int filamentTypeCode() const { return m_filamentType; }
    // The range message of the refused save on show; empty while none is.
    QString rangeWarning() const;
    // The warning box, shown by a refused save (built with a message of its
    // own, which the first refused save replaces).
    WarnSticksTip *rangeWarningBox() const { return m_warnTip; }
    // The four value texts as shown: nozzle, plate, print speed, fan.
    QStringList shownValues() const;
    bool isRestoreOffered() const;

signals:
    void sig_saveToBuilding(int filamentType);
    void sig_save(int type);
    void sig_backToPrepare();
    void sig_backToBuilding();
    void sig_backToHaveRfid();
    void sig_backToHaveNotRfid();

public slots:
    void slot_clickBack();
    void slot_clickSave();
    void slot_clickDefault();
    void slot_clickNozzleIncrease();
    void slot_clickNozzleDecrease();
    void slot_clickPlateIncrease();
    void slot_clickPlateDecrease();
    void slot_clickPrintSpeedIncrease();
    void slot_clickPrintSpeedDecrease();
    void slot_clickFanSpeedIncrease();
    void slot_clickFanSpeedDecrease();
    void slot_acceptWarn();

private:
    struct Group {
        ButtonBase *increase = nullptr;
        ButtonBase *decrease = nullptr;
        myAroundBar *ring = nullptr;
        QLabel *value = nullptr;
        QLabel *name = nullptr;
    };

    void baseInit();
    void buttonInit();
    void groupInit(int type);
    void connectInit();
    void initWarn();
    void changeValue(int type, float value);
    void showValue(int type, float value, bool whole);
    void showAll(bool wholeSpeed);
    void setRestoreOffered(bool offered);
    void hideWarning();
    Group &group(int type);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_bnt_parent = nullptr;  // unused by this page
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
    ButtonBase *m_bnt_save = nullptr;
    ButtonBase *m_bnt_default = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    Group m_nozzle;
    Group m_plate;
    Group m_printSpeedGroup;
    Group m_fanSpeedGroup;
    WarnSticksTip *m_warnTip = nullptr;
    int m_backType = 0;
    int m_nozzleTemp = 220;
    int m_plateTemp = 50;
    float m_printSpeed = 120;
    int m_fanSpeed = 120;
    int m_filamentType = 1;
    QString m_oldFilamentType;
    int m_extruder_max = 240;
    int m_extruder_min = 200;
    int m_plate_max = 70;
    int m_plate_min = 0;
};

#endif
