#ifndef FILAMENTTYPES_H
#define FILAMENTTYPES_H

#include "CReadRfidInfo/rfid_Message_List.h"
#include "manager/BuildJobRecord.h"

#include <QString>
#include <QStringList>

// The filament types the filament pages and the controller speak of, by code
// (1 PLA, 2 ECO-ABS, 3 NYLON, 4 CUSTOM, 5 PETG): their default print values,
// the temperature ranges the print-values page offers, the name a saved set of
// values goes under ("ADJ." before the name once any default was changed),
// and the last print parameters (settings key latestPara) laid onto a record.
class FilamentTypes
{
public:
    // The record the controller and the print workflow hold while no tag has
    // been read: a custom filament with the built-in values.
    static void fillUntaggedRecord(rfid_Message_List &r);

    struct Defaults {
        int nozzle = 0;
        int plate = 0;
        float speedMp = 0;
        int fan = 0;
    };
    struct Range {
        int nozzleMax = 0;
        int nozzleMin = 0;
        int plateMax = 0;
        int plateMin = 0;
    };

    // What a stored set of print values may hold: outside these it is
    // damaged, not a choice anybody made on the pages.
    static constexpr int kMinNozzle = 100;
    static constexpr int kMaxNozzle = 300;
    static constexpr int kMaxPlate = 120;
    static constexpr int kMaxChamber = 100;
    static constexpr double kMinMultiplier = 0.1;
    static constexpr double kMaxMultiplier = 5.0;

    static bool isKnownCode(int code) { return code >= 1 && code <= 5; }
    // "PLA" ... "PETG"; empty for an unknown code.
    static QString name(int code);
    static Defaults defaults(int code);

    // The name of a saved set of values: the plain name when all four equal
    // the code's defaults, else "ADJ." and the name; empty for an unknown code.
    static QString savedName(int code, int nozzle, int plate, float speedMp, int fan);
    // The fields that go with a type: chamber default, extrusion and time
    // multipliers, chamber fan speed. An unknown code sets nothing.
    static void applyTypeFields(int code, rfid_Message_List *record);

    // Spool values saved on the print workflow's spool-values page, laid onto
    // the job's print parameters: nozzle, plate, speed multiplier and cool
    // always; for a known code also the name (plain when the four equal the
    // workflow's defaults for the code, else "ADJ." and the name) and the
    // type's chamber value, multipliers and chamber fan speed. An unknown code
    // keeps the type and those fields as they were: a page fault must not
    // relabel the spool. Returns the name written, empty for an unknown code.
    static QString applyPrintValues(int code, int nozzle, int plate, float speedMp, int cool,
                                    build_info_from_rdid *info);
    // The workflow's defaults differ from the spool record's in one place:
    // NYLON prints on a 100 °C plate there.
    static Defaults printDefaults(int code);
    // The adjusted-value settings ("adj_nozzle", "adj_plate",
    // "adj_printSpeed", "adj_fanSpeed") of a saved set of values.
    static void storeAdjusted(int nozzle, int plate, float speedMp, int cool);

    // The ranges of the print-values page, by code and by a type text.
    static Range rangeForCode(int code);
    static Range rangeForTypeText(const QString &type);
    // The code of a type text (case-insensitive containment; CUSTOM first).
    static int codeForTypeText(const QString &type);

    // The nine ':'-separated fields of the last print parameters; false (and
    // nothing usable, logged) unless there are exactly nine, the type is not
    // empty and every number reads and lies in its range: nozzle 100-300,
    // plate 0-120, the three multipliers 0.1-5, chamber 0-100, fan and
    // chamber fan 0-100 %.
    static bool latestParaFields(const QString &latestPara, QStringList *fields);
    // Lays the nine fields onto the record: type, nozzle and plate defaults,
    // extrusion, speed and time multipliers, chamber default, fan speed,
    // chamber fan speed. Takes fields latestParaFields accepted.
    static void applyLatestPara(const QStringList &fields, rfid_Message_List *record);

    // Centimetres of an extruder total given in centimetres with fractions:
    // the value as six significant digits, rounded half away from zero on
    // its first decimal.
    static int doubleToInt(double value);
};

#endif
