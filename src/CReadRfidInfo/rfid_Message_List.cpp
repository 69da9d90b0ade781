/*
 * Turns the spool record into the 69 bytes kept on a tag and back, and judges whether a decoded
 * record may be used. Encoding and decoding both give each field's offset as a literal, so a field
 * that moves or changes width has to change in both. The put and at helpers pair up: what one
 * writes, its partner reads with the same width and byte order. Decoding reports no failure,
 * whatever bytes come in, so a caller has to ask isSound before using the result.
 */
#include "CReadRfidInfo/rfid_Message_List.h"

#include <cmath>

namespace {

// Inclusive: 350 passes, 351 fails. The one limit serves the extruder, plate and chamber fields.
constexpr int MaxTemperature = 350;
constexpr float MaxMultiplier = 3.0f;

// Keeps the low eight bits, so a value outside 0 .. 255 wraps instead of being clamped: the year
// 2016 is stored as 224 and reads back as 224.
void putByte(QByteArray &b, int offset, int value)
{
    b[offset] = char(value & 0xFF);
}

// Low byte first, as wordAt expects: 27500 is 0x6B6C and is stored as 0x6C, 0x6B. Higher bits are
// lost, so 65536 would read back as 0.
void putWord(QByteArray &b, int offset, int value)
{
    b[offset] = char(value & 0xFF);
    b[offset + 1] = char((value >> 8) & 0xFF);
}

// Right-aligned with blanks to width characters, then cut after width bytes.
// One byte a character, Latin-1, as textAt reads them: a name read from a tag
// is written back unchanged (in UTF-8 a "ü" grew into two bytes that read
// back as "Ã¼", a little longer at every write-back of the remaining length).
void putText(QByteArray &b, int offset, int width, const QString &text)
{
    // rightJustified leaves a longer text whole, hence the cut. The result is exactly width bytes,
    // so replace() overwrites the field and nothing behind it shifts. "CUSTOM" at offset 11
    // becomes ten blanks, then its letters at 21 to 26.
    const QByteArray bytes = text.rightJustified(width, QLatin1Char(' ')).toLatin1().left(width);
    b.replace(offset, bytes.size(), bytes);
}

// A multiplier as the tag's byte: to the nearest step, within 0 .. 255.
// Truncated, a multiplier read from a tag came back one step lower (2.36 is
// 2.3599999 in single precision: 235), so every write-back of the remaining
// length lowered the spool's multipliers.
int scaled(float value, float factor)
{
    const double product = std::round(double(value) * double(factor));
    // Negated so that NaN, which fails every comparison, gives 0 as well; converting it to int
    // would be undefined.
    if (!(product > 0))
        return 0;
    // With factor 100 the cap is met above 2.55: an extruder_mp of 3.0 makes 300, is stored as 255
    // and reads back as 2.55.
    return product > 255 ? 255 : int(product);
}

int byteAt(const QByteArray &b, int offset)
{
    // A char may be signed: without the cast the byte 0xC8 could come out as -56 instead of 200.
    return quint8(b.at(offset));
}

int wordAt(const QByteArray &b, int offset)
{
    return byteAt(b, offset) + 256 * byteAt(b, offset + 1);
}

// Blank and NUL bytes are padding wherever they stand; each other byte is
// taken as the Latin-1 character of its value.
QString textAt(const QByteArray &b, int offset, int width)
{
    QString text;
    for (int i = offset; i < offset + width; ++i) {
        const char c = b.at(i);
        // A field of padding alone gives an empty text, and "PLA CF" comes back as "PLACF".
        if (c != ' ' && c != '\0')
            text.append(QChar(quint8(c)));
    }
    return text;
}

// Characters from 0x80 up pass, so a name with "ü" is accepted.
bool hasControlByte(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

}  // namespace

// These values pass isSound; a default-constructed record does not, because its multipliers are 0.
rfid_Message_List rfid_Message_List::readerDefaults()
{
    rfid_Message_List r;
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
    r.plate_min_temp = 1;
    r.plate_max_temp = 100;
    r.plate_def_temp = 50;
    r.chamber_fan_control_min_temp = 0;
    r.chamber_fan_control_max_temp = 100;
    r.chamber_fan_control_def_temp = 1;
    r.fan_control_speed = 1;
    r.print_speed_mp = 1.0f;
    r.extruder_mp = 1.0f;
    r.print_timer_mp = 1.0f;
    r.remain_length = 27500;
    r.safe = 1111;
    return r;
}

QByteArray rfid_Message_List::toTagBytes() const
{
    QByteArray b(TagSize, '\0');
    putByte(b, 0, version_number);
    putText(b, 1, 6, part_number);
    putByte(b, 7, manufacturer);
    putByte(b, 8, year);
    putByte(b, 9, month);
    putByte(b, 10, day);
    putText(b, 11, 16, filament_type);
    putText(b, 27, 16, filament_color);
    putWord(b, 43, extruder_min_temp);
    putWord(b, 45, extruder_max_temp);
    putWord(b, 47, extruder_def_temp);
    putWord(b, 49, plate_min_temp);
    putWord(b, 51, plate_max_temp);
    putWord(b, 53, plate_def_temp);
    putWord(b, 55, chamber_fan_control_min_temp);
    putWord(b, 57, chamber_fan_control_max_temp);
    putWord(b, 59, chamber_fan_control_def_temp);
    putByte(b, 61, fan_control_speed);
    putByte(b, 62, scaled(print_speed_mp, 10.0f));
    putByte(b, 63, scaled(extruder_mp, 100.0f));
    // The tail begins here, at TailOffset. This byte, the length and safe have to stay the last
    // five bytes in this order, or a tail write would carry other fields.
    putByte(b, 64, scaled(print_timer_mp, 10.0f));
    putWord(b, 65, remain_length);
    putWord(b, 67, safe);
    return b;
}

rfid_Message_List rfid_Message_List::fromTagBytes(const QByteArray &bytes)
{
    // Longer input is cut and shorter input filled, so every offset below is in range for at().
    // Empty input decodes to multipliers of 0, which isSound then refuses.
    QByteArray b = bytes.left(TagSize);
    b.append(QByteArray(TagSize - b.size(), '\0'));
    rfid_Message_List r;
    r.version_number = byteAt(b, 0);
    r.part_number = textAt(b, 1, 6);
    r.manufacturer = byteAt(b, 7);
    r.year = byteAt(b, 8);
    r.month = byteAt(b, 9);
    r.day = byteAt(b, 10);
    r.filament_type = textAt(b, 11, 16);
    r.filament_color = textAt(b, 27, 16);
    r.extruder_min_temp = wordAt(b, 43);
    r.extruder_max_temp = wordAt(b, 45);
    r.extruder_def_temp = wordAt(b, 47);
    r.plate_min_temp = wordAt(b, 49);
    r.plate_max_temp = wordAt(b, 51);
    r.plate_def_temp = wordAt(b, 53);
    r.chamber_fan_control_min_temp = wordAt(b, 55);
    r.chamber_fan_control_max_temp = wordAt(b, 57);
    r.chamber_fan_control_def_temp = wordAt(b, 59);
    r.fan_control_speed = byteAt(b, 61);
    r.print_speed_mp = float(byteAt(b, 62)) / 10.0f;
    r.extruder_mp = float(byteAt(b, 63)) / 100.0f;
    r.print_timer_mp = float(byteAt(b, 64)) / 10.0f;
    r.remain_length = wordAt(b, 65);
    r.safe = wordAt(b, 67);
    return r;
}

// Stops at the first failure: texts, then temperatures, then multipliers. Date, fan speed, length
// and safe are not judged. Temperatures have no lower limit here; decoded ones cannot be negative,
// since wordAt yields 0 .. 65535.
bool rfid_Message_List::isSound(QString *why) const
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Refers to the record's own texts instead of copying them, so the table must not outlive this
    // call.
    const struct { const char *name; const QString &text; } texts[] = {
        {"part_number", part_number}, {"filament_type", filament_type}, {"filament_color", filament_color}};
    for (const auto &t : texts)
        if (hasControlByte(t.text))
            return fail(QStringLiteral("%1 holds a control byte").arg(QLatin1String(t.name)));
    const struct { const char *name; int value; } temps[] = {
        {"extruder_min_temp", extruder_min_temp}, {"extruder_max_temp", extruder_max_temp},
        {"extruder_def_temp", extruder_def_temp}, {"plate_min_temp", plate_min_temp},
        {"plate_max_temp", plate_max_temp}, {"plate_def_temp", plate_def_temp},
        {"chamber_fan_control_min_temp", chamber_fan_control_min_temp},
        {"chamber_fan_control_max_temp", chamber_fan_control_max_temp},
        {"chamber_fan_control_def_temp", chamber_fan_control_def_temp}};
    for (const auto &t : temps)
        if (t.value > MaxTemperature)
            return fail(QStringLiteral("%1 is %2").arg(QLatin1String(t.name)).arg(t.value));
    const struct { const char *name; float value; } mps[] = {
        {"print_speed_mp", print_speed_mp}, {"extruder_mp", extruder_mp}, {"print_timer_mp", print_timer_mp}};
    // Negated so that NaN is refused too; 0 fails and exactly 3 passes.
    for (const auto &m : mps)
        if (!(m.value > 0.0f && m.value <= MaxMultiplier))
            return fail(QStringLiteral("%1 is %2").arg(QLatin1String(m.name)).arg(double(m.value)));
    // Removes a reason left in the caller's string by an earlier check.
    if (why)
        why->clear();
    return true;
}

bool rfid_Message_List::operator==(const rfid_Message_List &o) const
{
    // Multipliers are compared exactly, which holds for two records decoded from the same bytes. A
    // record need not equal its own decoded copy: the default year 2016 returns as 224.
    return version_number == o.version_number && part_number == o.part_number && manufacturer == o.manufacturer
        && year == o.year && month == o.month && day == o.day && filament_type == o.filament_type
        && filament_color == o.filament_color && extruder_min_temp == o.extruder_min_temp
        && extruder_max_temp == o.extruder_max_temp && extruder_def_temp == o.extruder_def_temp
        && plate_min_temp == o.plate_min_temp && plate_max_temp == o.plate_max_temp
        && plate_def_temp == o.plate_def_temp && chamber_fan_control_min_temp == o.chamber_fan_control_min_temp
        && chamber_fan_control_max_temp == o.chamber_fan_control_max_temp
        && chamber_fan_control_def_temp == o.chamber_fan_control_def_temp
        && fan_control_speed == o.fan_control_speed && print_speed_mp == o.print_speed_mp
        && extruder_mp == o.extruder_mp && print_timer_mp == o.print_timer_mp && remain_length == o.remain_length
        && safe == o.safe;
}
