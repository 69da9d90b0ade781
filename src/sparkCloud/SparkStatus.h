#ifndef SPARKSTATUS_H
#define SPARKSTATUS_H

#include <QDateTime>
#include <QString>

// The 3DPrinterOS status record: the controller fills it from the printer's
// state, the client sends it as the body of every report. Plain values,
// copied whole under the client's lock, never shared.
struct printer_status_t_report {
    QString printer_status;          // "ready", "downloading", "printing", "paused", "change_filament", "error"
    float printer_status_percent = 0;
    int printer_temp[3] = {0, 0, 0};          // [0] platform, [1] nozzle; [2] is never sent
    int printer_target_temp[3] = {0, 0, 0};
    int printer_totalLine = 0;
    QString printer_data;
    int door_open = 0;
    int no_filament = 0;
    int filament_clogged = 0;
    int bed_not_clear = 0;
    int reset_job = 0;
    int request_firmware_upgrade = 0;
};

struct printer_status_t_command_ack {
    int id = 0;
    bool result = false;
    QString data;
};

struct printer_status_t_camera {
    QString format;
};

struct printer_status_t_error {
    int code = 0;
    QString data;
};

struct printer_status_t_os {
    printer_status_t_report printer_report;
    QString printer_auto_token;      // the token the report goes out with
    printer_status_t_command_ack printer_command_ack;
    printer_status_t_camera printer_camera;
    printer_status_t_error printer_error_data;
    QString printer_error;           // the last failure, never sent
};

// One job of the 3DPrinterOS print queue.
struct queued_job_t {
    QString job_id;
    QString job_name;
    QDateTime job_date_time;         // invalid when the cloud gave none in "yyyy-MM-dd hh:mm:ss"
    QString job_weight;
    QString job_material_type;
    QString job_layer_height;
    QString job_email;
    QString job_printing_duration;
    QString job_preview_image;       // URL; the queue page appends ".png.square.png"
};

#endif
