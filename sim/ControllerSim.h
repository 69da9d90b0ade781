#ifndef CONTROLLERSIM_H
#define CONTROLLERSIM_H

#include "MachineModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

// The motion-controller board on a pty: takes "~" + command + "\r\n" and
// answers each request with one reply line, from a thread of its own, so it
// serves a link in the same process as well as one in another.
//
// Behind the line sits a MachineModel (command queue, axes, heaters, probe);
// the queue drives the buffer-full line, GPIO 117 of the device root, like
// the board does. Every line received goes to a log with its time.
//
// Optional wire pacing at 115200 baud 8N1: a request counts as arrived after
// its wire time, and a reply is written after its own wire time, in one write.
// Faults can be injected for tests.
//
// As the board does, it takes only lines framed "~" + command + "\r\n": a
// line without the prompt (or with it twice) is logged and refused, neither
// run nor answered. The pty is left with the terminal settings a fresh one
// has, so what the link sees is what its own settings make of the line.
// Lines of the log that start with "# " are the board's own notes (refused
// lines, the outputs after a command that switches one), not requests.
class ControllerSim : public QObject
{
    Q_OBJECT
public:
    enum ReplyFault {
        NoReplyFault,
        Silence,        // reads and logs the request, answers nothing
        Garbage,        // answers a garbled line without digits (param: its length, 0 = 3 to 11)
        SplitReply,     // writes the reply in two parts, param ms apart
        DoubleReply,    // writes the reply twice in one write
        SlowReply,      // answers param ms late
    };

    explicit ControllerSim(QObject *parent = nullptr);
    ~ControllerSim() override;

    // The device root whose GPIO 117 this board drives (empty: none).
    void setDeviceRoot(const QString &root);

    // Opens the pty and links it at linkPath (the root's /dev/ttyO1);
    // logPath receives every line.
    bool start(const QString &linkPath, const QString &logPath, QString *error);
    void stop();

    QString slavePath() const { return m_slavePath; }

    // Settings, any time, from any thread.
    void setPaced(bool on);
    void setMotionModel(bool on);       // off: every command done at once, replies as soon as the wire allows
    void setTimeScale(double scale);    // multiplies the duration of moves, dwells and heat-ups
    void setBufferSize(int places);
    void setHeatRate(double degreesPerSecond);
    void setInstantHeat(bool on);
    void setBedTilt(double offset, double perX, double perY);
    void setProbeReach(double mm);
    void setProbeFault(MachineModel::ProbeFault fault);
    // The platform's two sides as the user levels them (see
    // MachineModel::setPlatformSides), in mm. With a device root they are
    // kept in its sim/platform, where a running board picks up what
    // `qv61-sim platform` and `qv61-sim knob` write.
    bool setPlatformSides(double left, double right);
    static bool writePlatformSides(const QString &root, double left, double right, QString *error = nullptr);
    // The sides last written to the root (0 and 0 when none were).
    static bool readPlatformSides(const QString &root, double *left, double *right);
    // One step of a knob: a tenth of a millimetre, lowering (turned right)
    // or raising (turned left) that side.
    static constexpr double kKnobStep = 0.1;
    // Applies to the next `count` replies (-1: until changed); the M117
    // query is exempt when `sparesM117` so flow control can be tested apart.
    void setReplyFault(ReplyFault fault, int count = -1, int paramMs = 0, bool sparesM117 = false);
    // Limits the reply fault to requests that are exactly this line (empty: all).
    void setReplyFaultOn(const QByteArray &line);
    // The buffer stays full: line 117 at 1 and "M117" answered with 0.
    void setBusyForever(bool on);
    // Answers every command of this code ("M105") with the given line; an
    // empty reply removes the override.
    void setReplyOverride(const QByteArray &code, const QByteArray &reply);
    // "M105" ends with "E:" + number in place of "ok" (0: no error).
    void setHeaterError(int number);

    // The chamber temperature "M105" reports from now on: a whole number of
    // degrees, or "auto" (the air the plate warms). With a device root the
    // setting is kept in its sim/chamber, where a running board picks up what
    // `qv61-sim chamber` writes; false for anything else.
    bool setChamber(const QString &celsiusOrAuto);
    static bool writeChamber(const QString &root, const QString &celsiusOrAuto, QString *error = nullptr);

    // Observations.
    QList<QByteArray> receivedLines() const;
    void clearReceived();
    int overflows() const;          // queued commands that came while the buffer was full
    double position(int axis) const;
    double filamentFed() const;     // the extruder's own count, untouched by G92
    double nozzle() const;
    double plate() const;
    bool armLowered() const;
    int queued() const;
    int bufferLine() const { return m_gpioLevel; }
    MachineModel::Outputs outputs() const;
    QList<QByteArray> refusedLines() const;
    // Turnaround of the link as the board sees it: from the last byte of a
    // reply on the wire to the first byte of the next request, in µs.
    QList<qint64> turnaroundsUs() const;

    // The reply the board gives to one command right now (without "\r\n").
    QByteArray replyFor(const QByteArray &command);

    // Wire time of n bytes at 115200 baud, 10 bits a byte.
    static double wireSeconds(int bytes) { return bytes * 10.0 / 115200.0; }

private:
    using Clock = MachineModel::Clock;
    using TimePoint = MachineModel::TimePoint;

    struct Request {
        QByteArray line;
        TimePoint arrived;        // its last byte is through the wire
        TimePoint due;            // when the board takes it
        bool counted = false;     // overflow already counted
    };
    struct Outgoing {
        QByteArray bytes;
        TimePoint due;
    };

    void run();
    void wake();
    void takeBytes(const char *data, int n, TimePoint now);
    void handleDue(TimePoint now);
    void answer(const QByteArray &command, const QByteArray &reply, TimePoint now);
    void writeDue(TimePoint now);
    void updateLine();
    void takeChamberFile();
    void takePlatformFile();
    void logLine(const QByteArray &line);
    TimePoint wireDone(TimePoint from, int bytes) const;

    int m_master = -1;
    int m_slave = -1;
    int m_wake = -1;
    QString m_slavePath;
    QString m_linkPath;
    QString m_root;
    FILE *m_log = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running{false};

    mutable std::mutex m_mutex;     // everything below
    MachineModel m_model;
    QByteArray m_pending;
    std::deque<Request> m_requests;
    std::deque<Outgoing> m_out;
    TimePoint m_inFree, m_outFree;  // when each direction of the wire is free again
    bool m_paced = false;
    ReplyFault m_fault = NoReplyFault;
    int m_faultCount = 0;
    int m_faultParam = 0;
    bool m_faultSparesM117 = false;
    QByteArray m_faultOn;
    bool m_busyForever = false;
    QMap<QByteArray, QByteArray> m_overrides;
    QList<QByteArray> m_received;
    QList<QByteArray> m_refused;
    QList<qint64> m_turnaroundsUs;
    TimePoint m_lastReplyDone;      // last byte of the last reply written
    bool m_awaitingRequest = false; // a reply went out, the next request's first byte not yet seen
    int m_overflows = 0;
    std::atomic<int> m_gpioLevel{-1};
    unsigned m_garbageSeed = 12345;
};

#endif
