/*
 * Plays the printer's control board on a pseudo-terminal: framed request lines come in, a
 * MachineModel runs them, and replies go back, with optional wire timing and faults put on
 * purpose. One thread runs the loop: bytes read from the terminal become queued requests, each
 * request that falls due goes through the model, and its reply waits in a second queue until its
 * own time to be written. The model, both queues and the settings are shared with the callers'
 * threads under m_mutex, and a setter that can move the next deadline also wakes the loop. When a
 * device root is set, the board drives a GPIO line there and takes chamber and platform values
 * from small files, so another process can change them.
 */
#include "ControllerSim.h"

#include "GpioSim.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The GPIO line that updateLine() drives: 1 while the motion model's buffer is full or the board
// is set busy for good, otherwise 0.
const unsigned kBufferLine = 117;

}  // namespace

ControllerSim::ControllerSim(QObject *parent) : QObject(parent) {}

ControllerSim::~ControllerSim()
{
    // The thread must be joined before the members go: destroying a std::thread that is still
    // joinable ends the process.
    stop();
}

void ControllerSim::setDeviceRoot(const QString &root)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_root = root;
    // No real level equals -1, so the next updateLine() writes the line under the new root even if
    // the level itself has not changed.
    m_gpioLevel = -1;
}

bool ControllerSim::start(const QString &linkPath, const QString &logPath, QString *error)
{
    char name[256] = {0};
    // The terminal settings of a fresh tty: the link must make the line raw itself.
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) < 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Non-blocking, because run() reads until nothing is left and writeDue() expects EAGAIN when
    // the terminal is full. A blocking master would hold up the whole loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    m_linkPath = linkPath;
    // QFile::link() does not replace an existing name, so a link left by an earlier run has to go
    // first.
    QFile::remove(linkPath);
    if (!QFile::link(m_slavePath, linkPath)) {
        if (error)
            *error = QStringLiteral("cannot link %1").arg(linkPath);
        // m_linkPath and both descriptors are set by now, so stop() can undo the half-finished
        // start although no thread exists yet.
        stop();
        return false;
    }
    // Appends, so earlier runs stay in the log. If the file cannot be opened, the board runs
    // without one: logLine() returns on a null m_log.
    m_log = fopen(QFile::encodeName(logPath).constData(), "ae");
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Both directions of the wire start out idle. The GPIO line gets its level here, before
        // the thread can answer a first request.
        m_inFree = m_outFree = Clock::now();
        updateLine();
    }
    // Must come before the thread is made: run() tests the flag on entry and would otherwise
    // return at once.
    m_running = true;
    m_thread = std::thread(&ControllerSim::run, this);
    return true;
}

void ControllerSim::stop()
{
    // Join first, close afterwards: run() polls and reads these descriptors without the lock. A
    // second call finds no joinable thread, an empty link path and descriptors of -1, and does
    // nothing.
    if (m_thread.joinable()) {
        m_running = false;
        wake();
        m_thread.join();
    }
    // Only a symbolic link is removed; an ordinary file that has taken the name since then stays.
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_wake >= 0)
        ::close(m_wake);
    m_master = m_slave = m_wake = -1;
    if (m_log)
        fclose(m_log);
    m_log = nullptr;
}

void ControllerSim::wake()
{
    if (m_wake >= 0) {
        // An eventfd adds up what is written to it, so several wakes before the loop looks become
        // one, and a single read in run() clears them all.
        const uint64_t one = 1;
        ssize_t ignored = ::write(m_wake, &one, sizeof one);
        (void)ignored;
    }
}

// ---- settings and observations

void ControllerSim::setPaced(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Read by wireDone(), takeBytes() and answer(); when off, bytes take no time on the wire in
    // either direction.
    m_paced = on;
}

void ControllerSim::setMotionModel(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_model.setMotionModel(on);
        // The two go together: without the motion model heating is instant too. A caller who wants
        // another mix calls setInstantHeat() after this.
        m_model.setInstantHeat(!on);
    }
    // The loop may be asleep until a deadline worked out under the old setting; waking it makes it
    // ask the model for the next event again. The lock is released first, so the woken thread does
    // not run straight into it.
    wake();
}

void ControllerSim::setTimeScale(double scale)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setTimeScale(scale);
}

void ControllerSim::setBufferSize(int places)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_model.setBufferSize(places);
    }
    wake();
}

void ControllerSim::setHeatRate(double degreesPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setHeatRate(degreesPerSecond);
}

void ControllerSim::setInstantHeat(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setInstantHeat(on);
}

void ControllerSim::setBedTilt(double offset, double perX, double perY)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setBedTilt(offset, perX, perY);
}

void ControllerSim::setProbeReach(double mm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setProbeReach(mm);
}

void ControllerSim::setProbeFault(MachineModel::ProbeFault fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setProbeFault(fault);
}

void ControllerSim::setReplyFault(ReplyFault fault, int count, int paramMs, bool sparesM117)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    // A positive count is used up by one for each reply the fault hits, 0 means no fault, and a
    // negative count never runs out.
    m_faultCount = count;
    // One number with a meaning per fault: extra milliseconds for SlowReply, the gap between the
    // halves for SplitReply, and the length of the noise for Garbage.
    m_faultParam = paramMs;
    m_faultSparesM117 = sparesM117;
}

void ControllerSim::setReplyFaultOn(const QByteArray &line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Compared with the whole request without its leading "~", so "M105" does not match a line
    // with arguments after it. An empty line lets the fault hit whichever request comes.
    m_faultOn = line;
}

void ControllerSim::setBusyForever(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_busyForever = on;
        updateLine();
    }
    wake();
}

void ControllerSim::setHeaterError(int number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setHeaterError(number);
}

namespace {

// "auto", or a temperature a chamber can have.
bool chamberValue(const QString &text, bool *isAuto, int *celsius)
{
    // Trimming lets the same check serve typed values and the file's text: "35\n" becomes 35. Both
    // ends of the range are allowed, so 150 passes and 151 does not. With "auto", *celsius is left
    // untouched.
    const QString t = text.trimmed();
    *isAuto = t == QLatin1String("auto");
    if (*isAuto)
        return true;
    bool ok = false;
    *celsius = t.toInt(&ok, 10);
    return ok && *celsius >= -40 && *celsius <= 150;
}

}  // namespace

bool ControllerSim::writeChamber(const QString &root, const QString &celsiusOrAuto, QString *error)
{
    bool isAuto = false;
    int celsius = 0;
    if (!chamberValue(celsiusOrAuto, &isAuto, &celsius)) {
        if (error)
            *error = QStringLiteral("not a chamber temperature: ") + celsiusOrAuto;
        return false;
    }
    // Written whole under another name and renamed: the board never reads half a value.
    const QString path = root + QStringLiteral("/sim/chamber");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(isAuto ? QByteArray("auto\n") : QByteArray::number(celsius) + '\n') < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

bool ControllerSim::setChamber(const QString &celsiusOrAuto)
{
    bool isAuto = false;
    int celsius = 0;
    if (!chamberValue(celsiusOrAuto, &isAuto, &celsius))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The file comes first, since the next M105 reads it again and would undo a value set in the
    // model alone. If it cannot be written, the model keeps its old value, so the two do not drift
    // apart.
    if (!m_root.isEmpty() && !writeChamber(m_root, celsiusOrAuto))
        return false;
    if (isAuto)
        m_model.setChamberAuto();
    else
        m_model.setChamber(celsius);
    return true;
}

// Under m_mutex, before an "M105" is answered.
void ControllerSim::takeChamberFile()
{
    if (m_root.isEmpty())
        return;
    QFile file(m_root + QStringLiteral("/sim/chamber"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    bool isAuto = false;
    int celsius = 0;
    // A missing, unreadable or malformed file leaves the model with the chamber it already has; it
    // does not fall back to a default.
    if (!chamberValue(QString::fromLatin1(file.read(32)), &isAuto, &celsius))
        return;
    if (isAuto)
        m_model.setChamberAuto();
    else
        m_model.setChamber(celsius);
}

// Sides in micrometres, so that knob steps add up exactly.
bool ControllerSim::writePlatformSides(const QString &root, double left, double right, QString *error)
{
    // Written as a negated "<=" so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(qAbs(left) <= 10) || !(qAbs(right) <= 10)) {
        if (error)
            *error = QStringLiteral("a side more than 10 mm off cannot be levelled");
        return false;
    }
    const QString path = root + QStringLiteral("/sim/platform");
    QSaveFile file(path);
    // For example, sides of 0.125 and -0.05 mm are stored as "125 -50", and readPlatformSides()
    // divides by 1000 to get them back.
    const QByteArray text = QByteArray::number(qRound(left * 1000)) + ' ' + QByteArray::number(qRound(right * 1000)) + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

bool ControllerSim::readPlatformSides(const QString &root, double *left, double *right)
{
    *left = *right = 0;
    QFile file(root + QStringLiteral("/sim/platform"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = file.read(64).simplified().split(' ');
    bool okLeft = false, okRight = false;
    // Exactly two whole numbers are accepted. With any other word count both flags stay false, and
    // the caller gets false with both sides at 0.
    const int l = words.size() == 2 ? words[0].toInt(&okLeft) : 0;
    const int r = words.size() == 2 ? words[1].toInt(&okRight) : 0;
    if (!okLeft || !okRight)
        return false;
    *left = l / 1000.0;
    *right = r / 1000.0;
    return true;
}

bool ControllerSim::setPlatformSides(double left, double right)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_root.isEmpty() && !writePlatformSides(m_root, left, right))
        return false;
    m_model.setPlatformSides(left, right);
    return true;
}

// Under m_mutex, before the switch or the position is asked or the platform
// rises to the switch.
void ControllerSim::takePlatformFile()
{
    if (m_root.isEmpty())
        return;
    double left = 0, right = 0;
    // Without a readable file the model keeps its sides: the zeros that readPlatformSides() leaves
    // behind are not passed on.
    if (readPlatformSides(m_root, &left, &right))
        m_model.setPlatformSides(left, right);
}

MachineModel::Outputs ControllerSim::outputs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.outputs();
}

QList<QByteArray> ControllerSim::refusedLines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned by value while the lock is held, so the caller can go through the list while the
    // loop adds to its own.
    return m_refused;
}

QList<qint64> ControllerSim::turnaroundsUs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_turnaroundsUs;
}

void ControllerSim::setReplyOverride(const QByteArray &code, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty reply removes the override. Codes are stored in upper case, so "m105" and "M105"
    // set the same entry.
    if (reply.isEmpty())
        m_overrides.remove(code.toUpper());
    else
        m_overrides.insert(code.toUpper(), reply);
}

QList<QByteArray> ControllerSim::receivedLines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void ControllerSim::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

int ControllerSim::overflows() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_overflows;
}

double ControllerSim::position(int axis) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Asks for the position at this moment, not at the loop's last pass, which may be some time
    // ago if nothing was due.
    return m_model.position(axis, Clock::now());
}

double ControllerSim::filamentFed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.filamentFed(Clock::now());
}

double ControllerSim::nozzle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.nozzle(Clock::now());
}

double ControllerSim::plate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.plate(Clock::now());
}

bool ControllerSim::armLowered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.armLowered();
}

int ControllerSim::queued() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.queued();
}

QByteArray ControllerSim::replyFor(const QByteArray &command)
{
    // Runs a command on the caller's thread, past the wire, the log, the faults and the overrides,
    // but on the same model, so its effects are real. The result is empty when the model does not
    // accept the command, as with a full buffer.
    std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray reply;
    const QByteArray code = MachineModel::codeOf(command);
    if (code == "M105")
        takeChamberFile();
    else if (code == "M116" || code == "M114" || code == "G161")
        takePlatformFile();
    if (!m_model.accept(command, Clock::now(), &reply))
        return QByteArray();
    updateLine();
    return reply;
}

// ---- the board's loop

ControllerSim::TimePoint ControllerSim::wireDone(TimePoint from, int bytes) const
{
    // Called under m_mutex. Unpaced, the end of a transfer is its start, so the callers need no
    // second path.
    if (!m_paced)
        return from;
    return from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wireSeconds(bytes)));
}

void ControllerSim::run()
{
    // Wire times are tens of microseconds apart: wake on time, at absolute
    // deadlines, so an oversleep of one wake-up does not shift the next ones.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    static_assert(std::chrono::steady_clock::is_steady, "deadlines are on the monotonic clock");
    char buf[4096];
    while (m_running) {
        TimePoint next = TimePoint::max();
        TimePoint now;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            now = Clock::now();
            // The order matters: advancing the model may free buffer places, which can lower the
            // GPIO line and let a waiting request through, and handling requests queues replies
            // that writeDue() may send in the same pass.
            m_model.advance(now);
            updateLine();
            handleDue(now);
            writeDue(now);
            // A request still due in the past waits for buffer room: the model's next event frees it.
            if (!m_requests.empty() && m_requests.front().due > now)
                next = std::min(next, m_requests.front().due);
            if (!m_out.empty())
                next = std::min(next, m_out.front().due);
            next = std::min(next, m_model.nextEvent());
        }
        struct timespec ts;
        struct timespec *timeout = nullptr;
        if (next != TimePoint::max() && timer >= 0) {
            // steady_clock counts CLOCK_MONOTONIC's time: the deadline as it is.
            const auto ns = std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                     next.time_since_epoch()).count());
            struct itimerspec its;
            memset(&its, 0, sizeof its);
            its.it_value.tv_sec = time_t(ns / 1000000000);
            its.it_value.tv_nsec = long(ns % 1000000000);
            timerfd_settime(timer, TFD_TIMER_ABSTIME, &its, nullptr);
        } else if (next != TimePoint::max()) {
            // Used when no timerfd could be made: ppoll() takes a relative time, so the deadline
            // is counted from the start of this pass.
            const auto ns = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(next - now).count());
            ts.tv_sec = time_t(ns / 1000000000);
            ts.tv_nsec = long(ns % 1000000000);
            timeout = &ts;
        }
        struct pollfd fds[3] = {{m_master, POLLIN, 0}, {m_wake, POLLIN, 0}, {timer, POLLIN, 0}};
        const int r = ppoll(fds, timer >= 0 ? 3 : 2, timeout, nullptr);
        if (timer >= 0) {
            struct itimerspec off;
            memset(&off, 0, sizeof off);
            // Whatever ended the wait, the timer is disarmed and its count read, so an old
            // deadline cannot end the next wait. The read does not block if the timer has not
            // fired.
            timerfd_settime(timer, TFD_TIMER_ABSTIME, &off, nullptr);
            uint64_t expirations;
            ssize_t ignored = ::read(timer, &expirations, sizeof expirations);
            (void)ignored;
        }
        if (r < 0 && errno != EINTR)
            break;
        // A timeout or a signal brings nothing to read; the next pass deals with whatever has
        // fallen due.
        if (r <= 0)
            continue;
        if (fds[1].revents & POLLIN) {
            uint64_t v;
            ssize_t ignored = ::read(m_wake, &v, sizeof v);
            (void)ignored;
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            // Taken once before reading, so that all chunks of one burst count as arriving
            // together and the time spent reading does not add to the measured turnaround.
            const TimePoint at = Clock::now();
            bool got = false;
            for (;;) {
                const ssize_t n = ::read(m_master, buf, sizeof buf);
                if (n <= 0)
                    break;
                got = true;
                std::lock_guard<std::mutex> lock(m_mutex);
                takeBytes(buf, int(n), at);
            }
            // With no link open, the master reports a hang-up until one opens: do not spin.
            if (!got && (fds[0].revents & POLLHUP))
                usleep(2000);
        }
    }
    if (timer >= 0)
        ::close(timer);
}

void ControllerSim::takeBytes(const char *data, int n, TimePoint now)
{
    // Measures how long the host took from the end of the last reply to the first bytes of its
    // next request. Clearing the flag keeps later chunks of that request from being counted again.
    if (m_awaitingRequest && m_out.empty()) {
        m_awaitingRequest = false;
        m_turnaroundsUs.append(std::chrono::duration_cast<std::chrono::microseconds>(now - m_lastReplyDone).count());
    }
    // Only a new request can move the start forward to now. While part of a line is pending, its
    // wire time is already running.
    if (m_pending.isEmpty())
        m_inFree = std::max(m_inFree, now);   // a request starts on the wire
    m_pending.append(data, n);
    int end;
    while ((end = m_pending.indexOf("\r\n")) >= 0) {
        QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 2);
        const int wire = line.size() + 2;
        // Line ends cost wire time too. Two "~M105" lines read together are 7 bytes each, so when
        // paced the first has arrived after 7 byte times and the second after 14. Empty and
        // refused lines take up the wire as well, because the time is added before they are sorted
        // out.
        m_inFree = wireDone(m_inFree, wire);
        if (line.isEmpty())
            continue;
        if (!line.startsWith('~') || line.startsWith("~~")) {
            // Not a request as the board takes it: neither run nor answered.
            logLine("# refused, not framed as ~command: " + line);
            m_refused.append(line);
            continue;
        }
        line.remove(0, 1);
        if (line.isEmpty())
            continue;
        Request r;
        r.line = line;
        r.arrived = m_paced ? m_inFree : now;
        // Without the motion model nothing depends on when a command is
        // taken: take it at once and only hold its reply for the wire, so
        // the board wakes once per exchange.
        r.due = m_model.motionModel() ? r.arrived : now;
        m_requests.push_back(r);
    }
}

void ControllerSim::handleDue(TimePoint now)
{
    // Strictly in order: only the front request is looked at, so one that waits for room holds
    // back all behind it.
    while (!m_requests.empty() && m_requests.front().due <= now) {
        Request &r = m_requests.front();
        // A request held back by a full buffer comes through here on each pass; the flag keeps it
        // from being logged, received or counted as an overflow more than once.
        if (!r.counted) {
            logLine(r.line);
            m_received.append(r.line);
        }
        QByteArray reply;
        const QByteArray code = MachineModel::codeOf(r.line);
        if (code == "M105")
            takeChamberFile();
        else if (code == "M116" || code == "M114" || code == "G161")
            takePlatformFile();
        if (!m_model.accept(r.line, now, &reply)) {
            // The host sent a queued command into a full buffer: the reply waits for room.
            if (!r.counted) {
                ++m_overflows;
                r.counted = true;
            }
            break;
        }
        // The line rises as the buffer fills, before the reply goes out.
        updateLine();
        // After one of these commands the log also gets the model's outputs, on a line with "# "
        // in front to tell it from a request.
        static const char *const switches[] = {"M17", "M18", "M106", "M107", "M148", "M150", "M152", "M900", "M906"};
        for (const char *sw : switches)
            if (code == sw)
                logLine("# " + m_model.outputsText());
        // The model has already run the command; only the answer is replaced. An override comes
        // last, so it wins even over this one.
        if (m_busyForever && code == "M117")
            reply = "ok 0";
        if (m_overrides.contains(code))
            reply = m_overrides.value(code);
        // Copied because r refers to the front element, which pop_front() destroys before answer()
        // is called.
        const QByteArray line = r.line;
        const TimePoint arrived = r.arrived;
        const bool waitedForRoom = r.counted;
        m_requests.pop_front();
        // Paced, the reply starts on the wire when the request is in, not
        // when this thread woke: its own lateness is not the link's.
        answer(line, reply, m_paced && !waitedForRoom ? arrived : std::max(now, arrived));
    }
}

void ControllerSim::answer(const QByteArray &command, const QByteArray &reply, TimePoint now)
{
    QByteArray bytes = reply + "\r\n";
    ReplyFault fault = NoReplyFault;
    // A reply that is spared or does not match m_faultOn goes out normally and does not use up the
    // count.
    if (m_fault != NoReplyFault && m_faultCount != 0
        && !(m_faultSparesM117 && MachineModel::codeOf(command) == "M117")
        && (m_faultOn.isEmpty() || command == m_faultOn)) {
        fault = m_fault;
        if (m_faultCount > 0)
            --m_faultCount;
    }
    const auto ms = [](int v) { return std::chrono::milliseconds(v); };
    // Paced, a reply cannot start before the previous one has left the wire.
    const TimePoint start = std::max(now, m_paced ? m_outFree : now);
    switch (fault) {
    case Silence:
        // Nothing is queued and m_outFree stays as it was: a reply never sent takes no wire time.
        return;
    case Garbage: {
        static const char kNoise[] = "#?!%&*@^|<>{}xyzqwQW\x01\x02\x7f\xfe";
        QByteArray g;
        // Without a given length the seed picks 3 to 11 characters. The noise is computed from the
        // seed alone, so the same start gives the same sequence; the "- 1" below leaves out the
        // string's closing null.
        const int len = m_faultParam > 0 ? m_faultParam : 3 + int(m_garbageSeed % 9);
        for (int i = 0; i < len; ++i) {
            m_garbageSeed = m_garbageSeed * 1103515245u + 12345u;
            g.append(kNoise[(m_garbageSeed >> 16) % (sizeof kNoise - 1)]);
        }
        bytes = g + "\r\n";
        break;
    }
    case DoubleReply:
        bytes = bytes + bytes;
        break;
    case SplitReply: {
        // With a reply of "ok" the 4 bytes "ok\r\n" split into "ok" and, after the gap, "\r\n", so
        // the host first sees a line without its end.
        const int half = bytes.size() / 2;
        Outgoing first{bytes.left(half), wireDone(start, half)};
        Outgoing second{bytes.mid(half), wireDone(first.due + ms(m_faultParam), bytes.size() - half)};
        m_outFree = second.due;
        m_out.push_back(first);
        m_out.push_back(second);
        return;
    }
    default:
        break;
    }
    Outgoing o{bytes, wireDone(start, bytes.size())};
    if (fault == SlowReply)
        o.due += ms(m_faultParam);
    // Includes the delay of a slow reply, so when paced the next reply queues behind it.
    m_outFree = o.due;
    m_out.push_back(o);
}

void ControllerSim::writeDue(TimePoint now)
{
    while (!m_out.empty() && m_out.front().due <= now) {
        Outgoing &o = m_out.front();
        const ssize_t n = ::write(m_master, o.bytes.constData(), size_t(o.bytes.size()));
        // The terminal has no room: the reply stays whole at the front and is tried again on a
        // later pass.
        if (n < 0 && errno == EAGAIN)
            return;
        if (n > 0 && n < o.bytes.size()) {
            // Only the unsent rest is kept, still at the front, so no byte goes out twice and no
            // later reply gets in between.
            o.bytes.remove(0, int(n));
            return;
        }
        m_out.pop_front();
        // The turnaround clock starts only when no reply is left to send; takeBytes() stops it at
        // the next bytes from the host.
        if (m_out.empty()) {
            m_lastReplyDone = Clock::now();
            m_awaitingRequest = true;
        }
    }
}

void ControllerSim::updateLine()
{
    if (m_root.isEmpty())
        return;
    // Called under m_mutex. Without the motion model a full buffer does not raise the line; only
    // the busy setting does.
    const int level = (m_busyForever || (m_model.motionModel() && m_model.bufferFull())) ? 1 : 0;
    if (level == m_gpioLevel)
        return;
    // The level is remembered only once it is written, so a failed write is tried again at the
    // next call.
    if (GpioSim::setValue(m_root, kBufferLine, unsigned(level)))
        m_gpioLevel = level;
}

void ControllerSim::logLine(const QByteArray &line)
{
    if (!m_log)
        return;
    const QByteArray stamp = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toLatin1();
    fwrite(stamp.constData(), 1, size_t(stamp.size()), m_log);
    fwrite(line.constData(), 1, size_t(line.size()), m_log);
    fputc('\n', m_log);
    // Flushed line by line, so a test can read the log while the board runs and nothing is lost if
    // the process dies.
    fflush(m_log);
}
