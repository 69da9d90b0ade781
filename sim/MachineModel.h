#ifndef MACHINEMODEL_H
#define MACHINEMODEL_H

#include <QByteArray>

#include <chrono>
#include <deque>

// The mechanics behind the simulated motion controller: a command queue of
// bounded size executed in real (scalable) time, axes with end stops, two
// heaters moving toward their targets, and the levelling probe over a bed
// that may be tilted. Not thread-safe: ControllerSim serialises all use.
//
// Coordinates: the machine's own ("physical") positions run from the end
// stops; G92 shifts the reported ("logical") positions by an offset per axis.
// Z is the gap between nozzle and the untilted bed, so Z grows away from it.
class MachineModel
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    enum ProbeFault { ProbeNormal, ProbeNever, ProbeAlways, ArmStuckDown };

    enum Axis { X = 0, Y = 1, Z = 2, E = 3, AXES = 4 };

    // End stops of the physical axes.
    static constexpr double kMax[3] = {134.2, 78.5, 150.0};
    static constexpr double kMin[3] = {-120.0, -80.0, 0.0};

    MachineModel();

    // Settings, any time.
    void setTimeScale(double scale) { m_timeScale = scale > 0 ? scale : 1.0; }
    double timeScale() const { return m_timeScale; }
    void setBufferSize(int places) { m_bufferSize = places > 0 ? places : 1; }
    int bufferSize() const { return m_bufferSize; }
    // With the model off every command completes the moment it arrives.
    void setMotionModel(bool on) { m_motion = on; }
    bool motionModel() const { return m_motion; }
    void setHeatRate(double degreesPerSecond) { m_heatRate = degreesPerSecond; }
    void setCoolRate(double degreesPerSecond) { m_coolRate = degreesPerSecond; }
    // The bed's height above its nominal plane: offset + perX * x + perY * y (physical x, y).
    void setBedTilt(double offset, double perX, double perY);
    // The platform as the user levels it: it pivots at the back centre,
    // where levelling makes its first contact, and stands on two knobs under
    // the front-left and front-right levelling points. Each side's height
    // (mm, positive = higher) sets the tilt; it replaces setBedTilt's.
    void setPlatformSides(double left, double right);
    // Where those points lie on the machine's own axes.
    static constexpr double kPivotX = 5.7, kPivotY = 78.5;
    static constexpr double kKnobLeftX = -69.3, kKnobRightX = 80.7, kKnobY = -38.5;
    // How far below the nozzle the lowered probe arm triggers.
    void setProbeReach(double mm) { m_probeReach = mm; }
    void setProbeFault(ProbeFault fault) { m_probeFault = fault; }
    // Heaters that jump to their targets (no waiting on heat-up).
    void setInstantHeat(bool on) { m_instantHeat = on; }

    // Runs the queue up to now.
    void advance(TimePoint now);
    // When the state next changes by itself (end of the running command).
    TimePoint nextEvent() const;

    // Whether the command waits its turn in the queue.
    static bool isQueued(const QByteArray &code);
    // The command's code word in upper case ("G1", "M105").
    static QByteArray codeOf(const QByteArray &command);

    // Takes one command at time now. False when it belongs in the queue and
    // the queue is full: nothing happened, try again when there is room.
    bool accept(const QByteArray &command, TimePoint now, QByteArray *reply);

    bool bufferFull() const { return int(m_queue.size()) >= m_bufferSize; }
    int freePlaces() const { return m_bufferSize - int(m_queue.size()); }
    int queued() const { return int(m_queue.size()); }

    // Observations (logical positions, temperatures in degrees).
    double position(int axis, TimePoint now) const;
    // The extruder's own count of filament moved (forward positive): what
    // G92 does not change.
    double filamentFed(TimePoint now) const { return physical(E, now); }
    double nozzle(TimePoint now) const { return m_nozzle.value(now, *this); }
    double nozzleTarget() const { return m_nozzle.target; }
    double plate(TimePoint now) const { return m_plate.value(now, *this); }
    double plateTarget() const { return m_plate.target; }
    double bedHeight(double x, double y) const { return m_bedOffset + m_bedPerX * x + m_bedPerY * y; }
    bool armLowered() const { return m_armLowered; }
    bool probeTriggered(TimePoint now) const;
    bool isMoving(TimePoint now) const;

    // What the switches and outputs were last set to, so a test can see
    // what a flow leaves on (a fan after a cancel, motors after a job).
    struct Outputs {
        bool motorsOn = false;      // M17 on, M18 off
        int partFan = 0;            // M106 S (255 without S), M107 0
        int chamberFan = 0;         // M150 R
        int coolingFan = 0;         // M152 R
        int buzzer = -1;            // M148 S, the last tone asked for (-1: none)
        int light[2] = {0, 0};      // M900 L0 / L1 T
        int levelStores = 0;        // M906 calls
    };
    const Outputs &outputs() const { return m_outputs; }
    // One line telling the outputs, for the board's log.
    QByteArray outputsText() const;
    // The error number M105 reports in place of "ok" (0: none).
    void setHeaterError(int number) { m_heaterError = number; }
    // The chamber temperature M105 reports: fixed at a value, or (auto) the
    // air warmed by the plate.
    void setChamber(double celsius) { m_chamberFixed = true; m_chamber = celsius; }
    void setChamberAuto() { m_chamberFixed = false; }

private:
    struct Heater {
        double start = 25;      // temperature at `since`
        double target = 0;
        TimePoint since;
        double value(TimePoint now, const MachineModel &m) const;
        void setTarget(double t, TimePoint now, const MachineModel &m);
        double secondsToReach(TimePoint now, const MachineModel &m) const;  // real seconds until within 1 degree of the target
    };

    enum Kind { Move, Dwell, SetPosition, HomeMin, HomeMax, WaitNozzle, WaitPlate, Arm };

    struct Command {
        Kind kind = Move;
        bool has[AXES] = {false, false, false, false};
        double value[AXES] = {0, 0, 0, 0};
        bool relative = false;
        bool relativeE = false;
        double feed = 0;           // mm/min, 0 = modal
        double seconds = 0;        // dwell
        bool lower = false;        // arm
        // filled when it starts
        bool started = false;
        TimePoint start, end;
        double from[AXES] = {0, 0, 0, 0};
        double to[AXES] = {0, 0, 0, 0};
    };

    void startCommand(Command &c, TimePoint at);
    void finishCommand(Command &c);
    double physical(int axis, TimePoint now) const;
    // Where the queued moves lead (logical), as M114 reports it.
    void reportedPosition(TimePoint now, double out[AXES]) const;
    double scaled(double simSeconds) const { return simSeconds * m_timeScale; }
    static TimePoint later(TimePoint t, double realSeconds);
    void stopAll(TimePoint now);

    double m_timeScale = 1.0;
    int m_bufferSize = 32;
    bool m_motion = true;
    bool m_instantHeat = false;
    double m_heatRate = 3.0;
    double m_coolRate = 1.0;
    double m_ambient = 25.0;
    double m_bedOffset = 0, m_bedPerX = 0, m_bedPerY = 0;
    double m_probeReach = 3.0;
    ProbeFault m_probeFault = ProbeNormal;

    double m_pos[AXES] = {0, 0, 150, 0};   // physical, at the end of the last finished command
    double m_offset[AXES] = {0, 0, 0, 0};  // logical = physical + offset
    double m_feed = 3000;
    bool m_relative = false;
    bool m_relativeE = false;
    bool m_armLowered = false;
    Heater m_nozzle, m_plate;
    std::deque<Command> m_queue;
    Outputs m_outputs;
    int m_heaterError = 0;
    bool m_chamberFixed = false;
    double m_chamber = 25.0;
};

#endif
