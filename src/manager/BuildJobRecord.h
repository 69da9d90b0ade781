#ifndef BUILDJOBRECORD_H
#define BUILDJOBRECORD_H

#include <QString>

// The print parameters of the next or running job. The print workflow keeps
// the one live copy; every page that shows or uses them gets its own copy by
// value, so no page ever reads the workflow's record behind its back.
struct build_info_from_rdid {
    build_info_from_rdid() = default;
    build_info_from_rdid(const build_info_from_rdid &) = default;
    build_info_from_rdid &operator=(const build_info_from_rdid &) = default;
    ~build_info_from_rdid() = default;

    QString print_mode;          // "RFID" once a tag's values were taken
    QString filament_type;
    int print_extruder_temp = 0;
    int print_plate_temp = 0;
    float print_speed_mp = 1.0f;
    float extruder_mp = 1.0f;
    float print_time_mp = 1.0f;
    int print_chamber = 0;       // the controller's chamber value of setPrintFan
    int print_cool = 0;          // object fan, percent
    int chamberFanSpeed = 0;     // exhaust fan, percent
};

#endif
