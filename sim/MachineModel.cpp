/*
 * Plays the motion controller at the times its caller passes in. accept() first brings the queue
 * up to now, then either answers a command at once or appends it to the queue. Only the front
 * command runs: startCommand() fixes its from, to and end time, physical() interpolates between
 * them, and finishCommand() commits the result to m_pos. Call advance() before reading the queue
 * or the arm, because a command whose end has passed stays at the front until then. Durations are
 * worked out in simulated seconds and stretched by m_timeScale into real ones.
 */
#include "MachineModel.h"

#include <QList>

#include <algorithm>
#include <cmath>

constexpr double MachineModel::kMax[3];
constexpr double MachineModel::kMin[3];

namespace {

// The number after a word's letter ("X10.5" -> 10.5); found tells whether the command has it.
double wordValue(const QByteArray &command, char letter, bool *found)
{
    const QList<QByteArray> words = command.simplified().split(' ');
    for (int i = 1; i < words.size(); ++i) {
        const QByteArray &w = words[i];
        if (!w.isEmpty() && (w.at(0) == letter || w.at(0) == letter + ('a' - 'A'))) {
            bool ok = false;
            const double v = w.mid(1).toDouble(&ok);
            if (found)
                *found = true;
            // A bare letter still counts as found, with 0.0: "G162 X" selects X for homing without
            // a number.
            return ok ? v : 0.0;
        }
    }
    if (found)
        *found = false;
    return 0.0;
}

const char kAxisLetters[MachineModel::AXES] = {'X', 'Y', 'Z', 'E'};

}  // namespace

MachineModel::MachineModel()
{
    const TimePoint now = Clock::now();
    m_nozzle.since = now;
    m_plate.since = now;
    m_nozzle.start = m_plate.start = m_ambient;
}

void MachineModel::setBedTilt(double offset, double perX, double perY)
{
    m_bedOffset = offset;
    m_bedPerX = perX;
    m_bedPerY = perY;
}

void MachineModel::setPlatformSides(double left, double right)
{
    // A plane through the pivot (height 0) and the two knobs.
    const double perX = (right - left) / (kKnobRightX - kKnobLeftX);
    // Example: left and right both 1.17 give perX 0 and perY 1.17 / -117 = -0.01; the offset
    // becomes 0.785, so the height is 0 at the pivot and 0.785 + 0.385 = 1.17 at the knobs.
    const double perY = (left - perX * (kKnobLeftX - kPivotX)) / (kKnobY - kPivotY);
    setBedTilt(-perX * kPivotX - perY * kPivotY, perX, perY);
}

MachineModel::TimePoint MachineModel::later(TimePoint t, double realSeconds)
{
    if (!(realSeconds > 0))
        return t;
    return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds));
}

QByteArray MachineModel::codeOf(const QByteArray &command)
{
    const QByteArray s = command.simplified();
    const int blank = s.indexOf(' ');
    return (blank < 0 ? s : s.left(blank)).toUpper();
}

bool MachineModel::isQueued(const QByteArray &code)
{
    // Each code here needs its own branch in accept(): the last branch there takes whatever is
    // left as an arm command, and lowers only for M141.
    static const char *const queued[] = {"G0", "G1", "G4", "G28", "G92", "G161", "G162",
                                         "M6", "M109", "M190", "M141", "M142"};
    for (const char *q : queued)
        if (code == q)
            return true;
    return false;
}

// ---- heaters

double MachineModel::Heater::value(TimePoint now, const MachineModel &m) const
{
    // The temperature is a straight ramp from start, computed on demand. Dividing by the scale
    // turns real into simulated seconds: from 25 toward 200 at 3 degrees per second, 10 real
    // seconds give 55 at scale 1 and 85 at scale 0.5. Cooling ends at the room's temperature even
    // when the target is 0.
    const double floor = std::max(target, m.m_ambient);
    if (m.m_instantHeat)
        return floor;
    const double dt = std::chrono::duration<double>(now - since).count() / m.m_timeScale;
    if (target > start)
        return std::min(target, start + m.m_heatRate * dt);
    if (start > floor)
        return std::max(floor, start - m.m_coolRate * dt);
    return start;
}

void MachineModel::Heater::setTarget(double t, TimePoint now, const MachineModel &m)
{
    // Freeze the present temperature while the old target and since still hold; value() depends on
    // both, and changing them first would make the reading jump.
    start = value(now, m);
    since = now;
    target = t;
}

double MachineModel::Heater::secondsToReach(TimePoint now, const MachineModel &m) const
{
    const double v = value(now, m);
    // A target at or below the room's temperature, or one the heater is already above, needs no
    // wait, so cooling is not waited for. From 25 to 200 at 3 degrees per second the wait is (200
    // - 1 - 25) / 3 = 58 seconds at scale 1.
    if (target <= m.m_ambient || v >= target - 1.0 || m.m_instantHeat)
        return 0.0;
    return (target - 1.0 - v) / m.m_heatRate * m.m_timeScale;
}

// ---- queue

void MachineModel::startCommand(Command &c, TimePoint at)
{
    c.started = true;
    c.start = at;
    for (int a = 0; a < AXES; ++a)
        c.from[a] = c.to[a] = m_pos[a];
    double seconds = 0.0;
    switch (c.kind) {
    case Move: {
        for (int a = 0; a < AXES; ++a) {
            if (!c.has[a])
                continue;
            const bool rel = a == E ? c.relativeE : c.relative;
            // Commands speak in logical positions, the stops in physical ones. At physical 10 with
            // offset -10, both an absolute X5 and a relative X5 lead to logical 5, physical 15.
            const double logical = rel ? m_pos[a] + m_offset[a] + c.value[a] : c.value[a];
            double phys = logical - m_offset[a];
            if (a != E)
                phys = std::min(kMax[a], std::max(kMin[a], phys));
            c.to[a] = phys;
        }
        if (c.feed > 0)
            m_feed = c.feed;
        const double dx = c.to[X] - c.from[X], dy = c.to[Y] - c.from[Y], dz = c.to[Z] - c.from[Z];
        double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (dist == 0.0)
            dist = std::fabs(c.to[E] - c.from[E]);
        seconds = m_feed > 0 ? dist / (m_feed / 60.0) : 0.0;
        break;
    }
    case Dwell:
        seconds = c.seconds;
        break;
    case SetPosition: {
        // Moves the origin, not the head: at physical 30, G92 X10 sets the offset to -20. Without
        // an axis word the present place becomes zero on all four axes.
        const bool any = c.has[X] || c.has[Y] || c.has[Z] || c.has[E];
        for (int a = 0; a < AXES; ++a)
            if (c.has[a] || !any)
                m_offset[a] = (c.has[a] ? c.value[a] : 0.0) - m_pos[a];
        break;
    }
    case HomeMax:
    case HomeMin: {
        const bool any = c.has[X] || c.has[Y] || c.has[Z];
        for (int a = 0; a < 3; ++a) {
            if (!(c.has[a] || !any))
                continue;
            if (c.kind == HomeMax) {
                c.to[a] = kMax[a];
            } else if (a != Z) {
                c.to[a] = kMin[a];
            } else if (m_probeFault == ProbeAlways) {
                c.to[a] = m_pos[Z];        // the switch reports a touch at once
            } else if (m_armLowered && m_probeFault != ProbeNever) {
                // The lowered arm is the Z end stop: the bed rises until it touches.
                const double touch = bedHeight(m_pos[X], m_pos[Y]) + m_probeReach;
                // The gap closes to the touch height but is not widened: with bed height 0.2 and
                // reach 3 a start at 150 stops at 3.2, a start at 2 stays there. The height is
                // taken at the X and Y held before this command, as its own travel reaches m_pos
                // only in finishCommand().
                c.to[a] = std::max(kMin[Z], std::min(m_pos[Z], touch));
            } else {
                c.to[a] = kMin[Z];
            }
        }
        const double feed = c.feed > 0 ? c.feed : m_feed;
        double longest = 0.0;
        for (int a = 0; a < 3; ++a)
            longest = std::max(longest, std::fabs(c.to[a] - c.from[a]));
        seconds = feed > 0 ? longest / (feed / 60.0) : 0.0;
        break;
    }
    case WaitNozzle:
    case WaitPlate:
        // secondsToReach() gives real seconds; the division undoes the scale that scaled() applies
        // below.
        seconds = (c.kind == WaitNozzle ? m_nozzle : m_plate).secondsToReach(at, *this) / m_timeScale;
        break;
    case Arm:
        seconds = 0.3;   // the servo's swing
        break;
    }
    c.end = later(at, m_motion ? scaled(seconds) : 0.0);
}

void MachineModel::finishCommand(Command &c)
{
    for (int a = 0; a < AXES; ++a)
        m_pos[a] = c.to[a];
    // The arm changes state at the end of its swing, so the probe answers by the old position
    // until then. A stuck arm goes down but not up.
    if (c.kind == Arm) {
        if (c.lower)
            m_armLowered = true;
        else if (m_probeFault != ArmStuckDown)
            m_armLowered = false;
    }
}

void MachineModel::advance(TimePoint now)
{
    while (!m_queue.empty()) {
        Command &head = m_queue.front();
        if (!head.started)
            startCommand(head, now);
        if (head.kind == WaitNozzle || head.kind == WaitPlate) {
            // The target may have changed meanwhile: look again.
            const Heater &h = head.kind == WaitNozzle ? m_nozzle : m_plate;
            // A wait's end is a forecast, worked out afresh on each pass; once the heater is
            // within 1 degree it equals now and the command finishes below. Lowering the target
            // can release it too.
            head.end = later(std::max(now, head.start), h.secondsToReach(now, *this));
        }
        if (now < head.end)
            break;
        finishCommand(head);
        // The next command starts where this one ended, not at now, so a late call loses no time:
        // two moves of 1 second, looked at after 5, end at 1 and 2. The copy is needed because
        // pop_front() destroys head.
        const TimePoint end = head.end;
        m_queue.pop_front();
        if (!m_queue.empty())
            startCommand(m_queue.front(), end);
    }
}

MachineModel::TimePoint MachineModel::nextEvent() const
{
    if (m_queue.empty())
        return TimePoint::max();
    const Command &head = m_queue.front();
    if (head.kind == WaitNozzle || head.kind == WaitPlate)   // heat-up: look again now and then
        return std::min(head.end, later(Clock::now(), 0.05));
    return head.end;
}

void MachineModel::stopAll(TimePoint now)
{
    // Reads the interpolated place before the queue is cleared, since physical() takes it from the
    // front command; otherwise the head would jump back to where that move began.
    if (!m_queue.empty() && m_queue.front().started) {
        for (int a = 0; a < AXES; ++a)
            m_pos[a] = physical(a, now);
    }
    m_queue.clear();
}

double MachineModel::physical(int axis, TimePoint now) const
{
    if (m_queue.empty())
        return m_pos[axis];
    const Command &c = m_queue.front();
    if (!c.started || now <= c.start)
        return c.started ? c.from[axis] : m_pos[axis];
    if (now >= c.end)
        return c.to[axis];
    // The two tests above leave start < now < end, so the divisor is not zero. One fraction serves
    // all axes, which therefore arrive together.
    const double f = std::chrono::duration<double>(now - c.start).count()
        / std::chrono::duration<double>(c.end - c.start).count();
    return c.from[axis] + (c.to[axis] - c.from[axis]) * f;
}

// The board reports the end of the moves it has taken, not the place the
// head passes right now: a "G1" counts as done the moment it is queued. Only
// homing and heat-up waits, whose ends the board cannot know, stop the look
// ahead; from there on it reports where the head is.
void MachineModel::reportedPosition(TimePoint now, double out[AXES]) const
{
    double phys[AXES];
    for (int a = 0; a < AXES; ++a)
        phys[a] = physical(a, now);
    for (const Command &c : m_queue) {
        if (c.kind == Dwell || c.kind == Arm)
            continue;
        if (c.kind != Move)
            break;
        for (int a = 0; a < AXES; ++a) {
            if (c.started) {
                phys[a] = c.to[a];
                continue;
            }
            if (!c.has[a])
                continue;
            // The same arithmetic as in startCommand(), applied to the end of the move before:
            // with X at 3 on the way to 10, a waiting relative X5 is reported as 15. The two must
            // stay alike, or M114 would name a place the head does not reach.
            const bool rel = a == E ? c.relativeE : c.relative;
            const double logical = rel ? phys[a] + m_offset[a] + c.value[a] : c.value[a];
            phys[a] = logical - m_offset[a];
            if (a != E)
                phys[a] = std::min(kMax[a], std::max(kMin[a], phys[a]));
        }
    }
    for (int a = 0; a < AXES; ++a)
        out[a] = phys[a] + m_offset[a];
}

double MachineModel::position(int axis, TimePoint now) const
{
    return physical(axis, now) + m_offset[axis];
}

bool MachineModel::probeTriggered(TimePoint now) const
{
    if (m_probeFault == ProbeNever)
        return false;
    if (m_probeFault == ProbeAlways)
        return true;
    if (!m_armLowered)
        return false;
    const double x = physical(X, now), y = physical(Y, now), z = physical(Z, now);
    return z <= bedHeight(x, y) + m_probeReach + 1e-9;
}

QByteArray MachineModel::outputsText() const
{
    const Outputs &o = m_outputs;
    return "motors=" + QByteArray(o.motorsOn ? "on" : "off") + " fan=" + QByteArray::number(o.partFan)
        + " chamber_fan=" + QByteArray::number(o.chamberFan) + " cooling_fan=" + QByteArray::number(o.coolingFan)
        + " buzzer=" + QByteArray::number(o.buzzer) + " light0=" + QByteArray::number(o.light[0])
        + " light1=" + QByteArray::number(o.light[1]) + " level_stores=" + QByteArray::number(o.levelStores);
}

bool MachineModel::isMoving(TimePoint now) const
{
    (void)now;
    return !m_queue.empty();
}

// ---- commands

bool MachineModel::accept(const QByteArray &command, TimePoint now, QByteArray *reply)
{
    // Finished commands must leave first, or the queue would look full and the queries below would
    // answer from the past.
    advance(now);
    const QByteArray code = codeOf(command);
    QByteArray out = "ok";
    if (isQueued(code)) {
        if (m_motion && bufferFull())
            return false;
        Command c;
        // G90, G91, M82 and M83 act at once, so the mode is stored with the command; a later
        // switch does not alter moves already waiting.
        c.relative = m_relative;
        c.relativeE = m_relativeE;
        for (int a = 0; a < AXES; ++a)
            c.value[a] = wordValue(command, kAxisLetters[a], &c.has[a]);
        bool hasFeed = false;
        const double f = wordValue(command, 'F', &hasFeed);
        c.feed = hasFeed && f > 0 ? f : 0;
        if (code == "G0" || code == "G1") {
            c.kind = Move;
        } else if (code == "G4") {
            bool hasS = false, hasP = false;
            const double s = wordValue(command, 'S', &hasS);
            const double p = wordValue(command, 'P', &hasP);
            c.kind = Dwell;
            c.seconds = hasS ? s : (hasP ? p / 1000.0 : 0.0);
        } else if (code == "G92") {
            c.kind = SetPosition;
        } else if (code == "G161") {
            c.kind = HomeMin;
        } else if (code == "G162" || code == "G28") {
            c.kind = HomeMax;
        } else if (code == "M6" || code == "M109") {
            bool hasS = false;
            const double s = wordValue(command, 'S', &hasS);
            // The new target applies on arrival, even when the wait itself stands behind other
            // commands. Without S the wait is for the target already set.
            if (hasS)
                m_nozzle.setTarget(s, now, *this);
            c.kind = WaitNozzle;
        } else if (code == "M190") {
            bool hasS = false;
            const double s = wordValue(command, 'S', &hasS);
            if (hasS)
                m_plate.setTarget(s, now, *this);
            c.kind = WaitPlate;
        } else {   // M141 lowers, M142 raises the levelling probe arm
            c.kind = Arm;
            c.lower = code == "M141";
        }
        const bool idle = m_queue.empty();
        m_queue.push_back(c);
        if (idle)
            startCommand(m_queue.front(), now);
        // Commands that take no time, such as G92 on an empty queue, finish here, so the next
        // query already sees their effect.
        if (!m_motion || m_queue.front().end <= now)
            advance(now);
    } else if (code == "M104") {
        bool has = false;
        const double s = wordValue(command, 'S', &has);
        if (has)
            m_nozzle.setTarget(s, now, *this);
    } else if (code == "M140") {
        bool has = false;
        const double s = wordValue(command, 'S', &has);
        if (has)
            m_plate.setTarget(s, now, *this);
    } else if (code == "M105") {
        const double p = plate(now);
        // Automatic chamber air: a plate at 65 in a room at 25 gives 25 + 40 * 0.4 = 41. The casts
        // below cut off decimals, so 199.9 reads 199.
        const double chamber = m_chamberFixed ? m_chamber : m_ambient + (p - m_ambient) * 0.4;
        out = QByteArray("T0:") + QByteArray::number(int(nozzle(now))) + '/' + QByteArray::number(int(m_nozzle.target))
            + " B:" + QByteArray::number(int(p)) + '/' + QByteArray::number(int(m_plate.target))
            + " C:" + QByteArray::number(int(chamber))
            + (m_heaterError ? " E:" + QByteArray::number(m_heaterError) : QByteArray(" ok"));
    } else if (code == "M114") {
        double p[AXES];
        reportedPosition(now, p);
        out = "ok X:" + QByteArray::number(p[X], 'f', 3) + " Y:" + QByteArray::number(p[Y], 'f', 3)
            + " Z:" + QByteArray::number(p[Z], 'f', 3) + " A:" + QByteArray::number(p[E], 'f', 3);
    } else if (code == "M116") {
        out = probeTriggered(now) ? "ok T" : "ok F";    // character 3: the probe switch
    } else if (code == "M117") {
        out = "ok " + QByteArray::number(std::max(0, freePlaces()));
    } else if (code == "M121" || code == "M122") {
        // M121 tells of the head's place (X, Y and Z: it alone is asked
        // when only a Z move matters), M122 of Z and the extruder; 'F' = idle.
        bool moving = false;
        if (!m_queue.empty()) {
            const Command &h = m_queue.front();
            const bool move = h.kind == Move || h.kind == HomeMin || h.kind == HomeMax;
            if (m_queue.size() > 1 || !move) {
                moving = true;
            } else {
                // With a single move left, only the axes asked for matter: a pure extruder move
                // answers F to M121 and T to M122. A second queued command, a dwell or a wait
                // answers T to both.
                const int first = code == "M121" ? X : Z;
                const int last = code == "M121" ? Z : E;
                for (int a = first; a <= last; ++a)
                    moving = moving || h.to[a] != h.from[a];
            }
        }
        out = moving ? "ok T" : "ok F";
    } else if (code == "M112") {
        stopAll(now);
    } else if (code == "G90") {
        // As on the real board: the axes' mode is the extruder's too, until
        // an M82 / M83 after it says otherwise.
        m_relative = false;
        m_relativeE = false;
    } else if (code == "G91") {
        m_relative = true;
        m_relativeE = true;
    } else if (code == "M82") {
        m_relativeE = false;
    } else if (code == "M83") {
        m_relativeE = true;
    } else if (code == "M17") {
        m_outputs.motorsOn = true;
    } else if (code == "M18") {
        m_outputs.motorsOn = false;
    } else if (code == "M106") {
        bool has = false;
        const double v = wordValue(command, 'S', &has);
        m_outputs.partFan = has ? int(v) : 255;
    } else if (code == "M107") {
        m_outputs.partFan = 0;
    } else if (code == "M150" || code == "M152") {
        bool has = false;
        const int v = int(wordValue(command, 'R', &has));
        (code == "M150" ? m_outputs.chamberFan : m_outputs.coolingFan) = has ? v : 0;
    } else if (code == "M148") {
        bool has = false;
        const int v = int(wordValue(command, 'S', &has));
        m_outputs.buzzer = has ? v : 0;
    } else if (code == "M900") {
        bool hasL = false, hasT = false;
        const int l = int(wordValue(command, 'L', &hasL));
        const int t = int(wordValue(command, 'T', &hasT));
        // L is an index into a two-element array, so other numbers are dropped before the write.
        if (hasL && hasT && (l == 0 || l == 1))
            m_outputs.light[l] = t;
    } else if (code == "M906") {
        ++m_outputs.levelStores;
    }
    if (reply)
        *reply = out;
    return true;
}
