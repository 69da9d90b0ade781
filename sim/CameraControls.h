#ifndef CAMERACONTROLS_H
#define CAMERACONTROLS_H

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <thread>

// The printer's USB camera as its Video4Linux2 controls meet the firmware:
// ROOT/dev/video0 is a Unix socket on which every open and every control
// read or write is one request and one reply (see src/device/VideoDevice.h).
// The camera keeps three controls: the automatic-exposure mode, the absolute
// exposure and the saturation, with the start values of a freshly plugged
// camera (aperture priority, 156, 64), so a test sees what the firmware set.
//
// It is served on a thread of its own: the firmware waits for each answer
// on its GUI thread, and a camera served on that thread would never answer.
//
// What a test can read and change lives in ROOT/sim/camera/:
//  - controls: the current values, "exposure_auto N", "exposure N",
//    "saturation N", rewritten whole after every change;
//  - requests.log: every request, one a line ("open", "get exposure",
//    "set saturation 260 refused", ...);
//  - faults: written by `qv61-sim camera` only and read before each request:
//    "unplugged" (open fails with ENOENT, an open device with ENODEV) and
//    "refuse NAME [VALUE]" lines (a write of that control, of that value
//    only when one is given, fails with ERANGE and changes nothing).
class CameraControls
{
public:
    CameraControls() = default;
    ~CameraControls();
    CameraControls(const CameraControls &) = delete;
    CameraControls &operator=(const CameraControls &) = delete;

    bool start(const QString &root, QString *error);
    void stop();

    // The control names of the files and the subcommand.
    static QStringList controlNames();   // exposure-auto, exposure, saturation

    // The values in ROOT/sim/camera/controls; false when the file is missing.
    static bool readValues(const QString &root, int *exposureAuto, int *exposure, int *saturation);
    static QStringList requests(const QString &root);

    // For a test in the same process: every request as requests.log has it,
    // and "close" for a device given back, each with the steady clock's
    // milliseconds when it came, so the waits between them can be seen.
    struct Heard {
        QString request;
        qint64 atMs;
    };
    QList<Heard> heard() const;

    // Faults, for `qv61-sim camera` and for tests.
    static bool setPlugged(const QString &root, bool plugged, QString *error);
    static bool addRefusal(const QString &root, const QString &control, const QString &value, QString *error);
    static bool clearRefusals(const QString &root, QString *error);

private:
    void serve();
    void handle(int fd, unsigned op, unsigned id, int value);
    void record(const QString &line, bool toLog = true);

    QString m_root;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    int m_exposureAuto = 3;
    int m_exposure = 156;
    int m_saturation = 64;
    mutable std::mutex m_heardMutex;
    QList<Heard> m_heard;
};

#endif
