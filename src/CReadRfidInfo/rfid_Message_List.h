#ifndef RFID_MESSAGE_LIST_H
#define RFID_MESSAGE_LIST_H

#include <QByteArray>
#include <QString>

// The spool record a filament spool carries on its tag.
//
// On the tag it is 69 bytes from data block 4 on (the chip driver keeps each
// 16-byte block AES-128 encrypted):
//
//   offset size field                      encoding
//    0      1   version_number             byte
//    1      6   part_number                text, right-aligned with blanks
//    7      1   manufacturer               byte
//    8      3   year, month, day           one byte each (year modulo 256)
//   11     16   filament_type              text
//   27     16   filament_color             text
//   43     18   the nine temperatures      uint16 each, little-endian: extruder
//                                          min/max/default, plate min/max/default,
//                                          chamber min (the chamber fan speed in
//                                          the print workflow)/max/default
//   61      1   fan_control_speed          byte, percent
//   62      1   print_speed_mp             byte = multiplier x 10
//   63      1   extruder_mp                byte = multiplier x 100
//   64      1   print_timer_mp             byte = multiplier x 10
//   65      2   remain_length              uint16, centimetres
//   67      2   safe                       uint16, carried unchanged
//
// Texts are written in UTF-8 and read back byte for byte as Latin-1, so only
// ASCII texts survive the round trip. A write names either the whole record
// (data block 4, 69 bytes) or its tail (data block 8, the 5 bytes from offset
// 64 on: time multiplier, remaining length, safe).
struct rfid_Message_List {
    int version_number = 0;
    QString part_number;
    int manufacturer = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    QString filament_type;
    QString filament_color;
    int extruder_min_temp = 0;
    int extruder_max_temp = 0;
    int extruder_def_temp = 0;
    int plate_min_temp = 0;
    int plate_max_temp = 0;
    int plate_def_temp = 0;
    int chamber_fan_control_min_temp = 0;
    int chamber_fan_control_max_temp = 0;
    int chamber_fan_control_def_temp = 0;
    int fan_control_speed = 0;
    float print_speed_mp = 0;
    float extruder_mp = 0;
    float print_timer_mp = 0;
    int remain_length = 0;
    int safe = 0;

    static constexpr int TagSize = 69;
    static constexpr unsigned char WholeAddress = 4;
    static constexpr int WholeLength = 69;
    static constexpr unsigned char TailAddress = 8;
    static constexpr int TailLength = 5;
    static constexpr int TailOffset = 64;

    // The reader's record before its first read.
    static rfid_Message_List readerDefaults();

    // The 69 plain bytes of this record.
    QByteArray toTagBytes() const;
    // The record in 69 plain bytes (shorter input counts as zero-filled).
    // Texts lose every blank and every NUL byte.
    static rfid_Message_List fromTagBytes(const QByteArray &bytes);

    // Tags are easy to forge, so a decoded record is checked before it is
    // used: no control bytes left in its texts, no temperature above 350 °C,
    // every multiplier in (0, 3]. why names the first fault.
    bool isSound(QString *why = nullptr) const;

    bool operator==(const rfid_Message_List &o) const;
    bool operator!=(const rfid_Message_List &o) const { return !(*this == o); }
};

#endif
