/*
 * Holds the built-in print values of five filament types in one table and answers from it which
 * values, ranges and saved name belong to a type code. A code passes isKnownCode before it picks a
 * row, and an unknown one yields empty text, zeroed defaults or an untouched record. The same
 * values are laid either onto a spool record or onto a job's print parameters, where NYLON takes
 * another plate default. Text from outside, a type name or the saved parameter line, is turned
 * into a code or checked field by field before it is used.
 */
#include "manager/FilamentTypes.h"

#include "classBase/InitialClasses/PickSettingsConf.h"

#include <QDebug>
#include <QtGlobal>

#include <cmath>

namespace {

// One table row. The defaults are the four values a name is judged by; the remaining fields follow
// the type and never turn a name into an "ADJ." one.
struct TypeRow {
    const char *name;
    FilamentTypes::Defaults defaults;
    // Lands in chamber_fan_control_def_temp of a record and in print_chamber of a job.
    int chamberDefault;
    float extruderMp;
    float timerMp;
    // A fan speed, although on a record it is kept in chamber_fan_control_min_temp; a job keeps it
    // in chamberFanSpeed.
    int chamberFan;
};

// Indexed by code - 1.
const TypeRow kTypes[5] = {
    {"PLA", {230, 60, 1.0f, 100}, 1, 1.0f, 1.0f, 85},
    {"ECO-ABS", {230, 60, 1.0f, 100}, 1, 1.0f, 1.0f, 85},
    {"NYLON", {255, 80, 0.9f, 50}, 35, 1.03f, 1.1f, 50},
    {"CUSTOM", {220, 45, 1.0f, 100}, 1, 1.0f, 1.0f, 85},
    {"PETG", {250, 80, 1.0f, 30}, 1, 1.0f, 1.0f, 50},
};

}  // namespace

QString FilamentTypes::name(int code)
{
    return isKnownCode(code) ? QString::fromLatin1(kTypes[code - 1].name) : QString();
}

FilamentTypes::Defaults FilamentTypes::defaults(int code)
{
    return isKnownCode(code) ? kTypes[code - 1].defaults : Defaults();
}

QString FilamentTypes::savedName(int code, int nozzle, int plate, float speedMp, int fan)
{
    if (!isKnownCode(code))
        return QString();
    // For code 1 the set 230, 60, 1.0, 100 is saved as "PLA"; with the fan at 90 it becomes
    // "ADJ.PLA".
    const Defaults d = defaults(code);
    // The speed is compared in hundredths, in single precision (0.9 * 100 is 90).
    const bool same = nozzle == d.nozzle && plate == d.plate && float(speedMp * 100.0f) == float(d.speedMp * 100.0f)
        && fan == d.fan;
    return same ? name(code) : QStringLiteral("ADJ.") + name(code);
}

void FilamentTypes::applyTypeFields(int code, rfid_Message_List *record)
{
    if (!isKnownCode(code) || !record)
        return;
    const TypeRow &row = kTypes[code - 1];
    record->chamber_fan_control_def_temp = row.chamberDefault;
    record->extruder_mp = row.extruderMp;
    record->print_timer_mp = row.timerMp;
    record->chamber_fan_control_min_temp = row.chamberFan;
}

FilamentTypes::Defaults FilamentTypes::printDefaults(int code)
{
    Defaults d = defaults(code);
    // Only the plate changes, from 80 to 100. A NYLON set with plate 80 is therefore "NYLON" to
    // savedName but "ADJ.NYLON" to applyPrintValues.
    if (code == 3)
        d.plate = 100;
    return d;
}

QString FilamentTypes::applyPrintValues(int code, int nozzle, int plate, float speedMp, int cool,
                                        build_info_from_rdid *info)
{
    if (!info)
        return QString();
    // The four values are written before the code is looked at, so they reach the job even when
    // the code is unknown and the method returns early.
    info->print_extruder_temp = nozzle;
    info->print_plate_temp = plate;
    info->print_speed_mp = speedMp;
    info->print_cool = cool;
    if (!isKnownCode(code)) {
        qWarning() << "spool values of an unknown filament type code: only the four values taken:" << code;
        return QString();
    }
    const Defaults d = printDefaults(code);
    // The speed is compared in hundredths, in single precision, as the page keeps it.
    const bool same = nozzle == d.nozzle && plate == d.plate && float(speedMp * 100.0f) == float(d.speedMp * 100.0f)
        && cool == d.fan;
    const QString shown = same ? name(code) : QStringLiteral("ADJ.") + name(code);
    const TypeRow &row = kTypes[code - 1];
    info->print_chamber = row.chamberDefault;
    info->extruder_mp = row.extruderMp;
    info->print_time_mp = row.timerMp;
    info->chamberFanSpeed = row.chamberFan;
    info->filament_type = shown;
    return shown;
}

void FilamentTypes::storeAdjusted(int nozzle, int plate, float speedMp, int cool)
{
    PickSettingsConf settings;
    settings.setAdjNozzleTemp(nozzle);
    settings.setAdjPlateTemp(plate);
    settings.setAdjPrintSpeed(speedMp);
    settings.setAdjFanSpeed(cool);
}

FilamentTypes::Range FilamentTypes::rangeForCode(int code)
{
    // The braces fill Range in the order nozzle maximum, nozzle minimum, plate maximum, plate
    // minimum. CUSTOM (4) and unknown codes share the widest nozzle range, 100 to 280.
    switch (code) {
    case 1:
    case 2:
        return {240, 200, 70, 0};
    case 3:
        return {280, 220, 100, 0};
    case 5:
        return {260, 240, 90, 70};
    default:
        return {280, 100, 100, 0};
    }
}

FilamentTypes::Range FilamentTypes::rangeForTypeText(const QString &type)
{
    // The "ADJ." prefix does not matter because the name is searched for inside the text. ABS and
    // PLA can share one test since codes 1 and 2 have the same range.
    if (type.contains(QLatin1String("abs"), Qt::CaseInsensitive) || type.contains(QLatin1String("pla"), Qt::CaseInsensitive))
        return rangeForCode(1);
    if (type.contains(QLatin1String("nylon"), Qt::CaseInsensitive))
        return rangeForCode(3);
    if (type.contains(QLatin1String("petg"), Qt::CaseInsensitive))
        return rangeForCode(5);
    return rangeForCode(0);
}

int FilamentTypes::codeForTypeText(const QString &type)
{
    // The first hit wins, so the order decides for a text that holds two names. "ADJ.ECO-ABS"
    // meets no entry before ABS and gives 2.
    const QList<QPair<const char *, int>> order = {{"CUSTOM", 4}, {"PLA", 1}, {"NYLON", 3}, {"ABS", 2}, {"PETG", 5}};
    for (const auto &entry : order)
        if (type.contains(QLatin1String(entry.first), Qt::CaseInsensitive))
            return entry.second;
    // Text without a known name counts as CUSTOM, so callers get a known code for any input, even
    // an empty one.
    return 4;
}

namespace {

bool intIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    // A failed conversion leaves v at 0, which would pass a range starting at 0; ok must be tested
    // as well.
    return ok && v >= low && v <= high;
}

bool multiplierIn(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && v >= FilamentTypes::kMinMultiplier && v <= FilamentTypes::kMaxMultiplier;
}

}  // namespace

bool FilamentTypes::latestParaFields(const QString &latestPara, QStringList *fields)
{
    if (latestPara.isEmpty())
        return false;
    // "PLA:230:60:1:1:1:1:100:85" splits into nine fields and passes every check below.
    const QStringList parts = latestPara.split(QLatin1Char(':'));      // empty fields kept
    if (parts.size() != 9)
        return false;
    // A damaged number would become a nozzle of 0 °C or a speed of 0 that
    // reaches the print workflow and is saved as the user's own values.
    const bool numbersFit = !parts.at(0).trimmed().isEmpty() && intIn(parts.at(1), kMinNozzle, kMaxNozzle)
        && intIn(parts.at(2), 0, kMaxPlate) && multiplierIn(parts.at(3)) && multiplierIn(parts.at(4))
        && multiplierIn(parts.at(5)) && intIn(parts.at(6), 0, kMaxChamber) && intIn(parts.at(7), 0, 100)
        && intIn(parts.at(8), 0, 100);
    if (!numbersFit) {
        qWarning() << "last print parameters unusable, kept out:" << latestPara;
        return false;
    }
    // The list is written only after all checks passed, and a null pointer makes the call a mere
    // check.
    if (fields)
        *fields = parts;
    return true;
}

void FilamentTypes::applyLatestPara(const QStringList &fields, rfid_Message_List *record)
{
    if (fields.size() != 9 || !record)
        return;
    record->filament_type = fields.at(0);
    record->extruder_def_temp = fields.at(1).toInt();
    record->plate_def_temp = fields.at(2).toInt();
    record->extruder_mp = fields.at(3).toFloat();
    record->print_speed_mp = fields.at(4).toFloat();
    record->print_timer_mp = fields.at(5).toFloat();
    record->chamber_fan_control_def_temp = fields.at(6).toInt();
    record->fan_control_speed = fields.at(7).toInt();
    record->chamber_fan_control_min_temp = fields.at(8).toInt();
}

int FilamentTypes::doubleToInt(double value)
{
    // Half away from zero on both sides: -0.8 is -1, never +1.
    if (value < 0)
        return -doubleToInt(-value);
    // 12.46 becomes "12.46", whose first decimal 4 keeps 12, while 12.5 gives 13. 123456.7 is
    // already rounded to "123457" by the six digits and has no point left. A tiny value such as
    // 0.00001 also prints with an exponent and is rounded to 0 below.
    const QString text = QString::number(value, 'g', 6);
    // Six digits cannot show a million or more without an exponent; such a
    // total is no real spool's, but it must not read as 1.
    if (text.contains(QLatin1Char('e')))
        return int(qBound(-2147483647.0, std::round(value), 2147483647.0));
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text.toInt();
    int whole = text.left(dot).toInt();
    if (dot + 1 < text.size() && text.at(dot + 1).digitValue() > 4)
        whole += 1;
    return whole;
}

// Overwrites the record with fixed values. Nozzle 230 and plate 50 differ from the CUSTOM row's
// 220 and 45, so savedName would call this set "ADJ.CUSTOM".
void FilamentTypes::fillUntaggedRecord(rfid_Message_List &r)
{
    r.version_number = 1;
    r.part_number = QStringLiteral("PN57-14");
    r.manufacturer = 1;
    r.year = 2016;
    r.month = 11;
    r.day = 24;
    r.filament_type = QStringLiteral("CUSTOM");
    r.filament_color = QStringLiteral("red");
    r.extruder_min_temp = 150;
    r.extruder_max_temp = 280;
    r.extruder_def_temp = 230;
    r.plate_min_temp = 0;
    r.plate_max_temp = 100;
    r.plate_def_temp = 50;
    r.chamber_fan_control_min_temp = 0;
    r.chamber_fan_control_max_temp = 100;
    r.chamber_fan_control_def_temp = 1;
    r.fan_control_speed = 100;
    r.print_speed_mp = 1.0f;
    r.extruder_mp = 1.0f;
    r.print_timer_mp = 1.0f;
    r.remain_length = 27500;
    r.safe = 1111;
}
