#include "GuiStall.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <chrono>

#include <sys/syscall.h>
#include <unistd.h>

namespace guistall {

namespace {

// The tick of the meter on the GUI thread.
constexpr int kTickMs = 10;

// The calling thread's own account from the scheduler: nanoseconds it ran on
// a CPU and nanoseconds it waited, runnable, for one. False where the kernel
// keeps no such account.
bool threadSchedule(qint64 *onCpuNs, qint64 *waitingNs)
{
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return false;
    bool ok1 = false, ok2 = false;
    *onCpuNs = fields.at(0).toLongLong(&ok1);
    *waitingNs = fields.at(1).toLongLong(&ok2);
    return ok1 && ok2;
}

// How often the meter's thread looks at what the GUI thread waits in.
constexpr int kSampleUs = 1000;

// The kernel's name for where a thread sleeps ("futex_wait_queue",
// "do_sys_poll", "pipe_write"), and its state letter ('S', 'D', 'R').
bool threadWait(int tid, QByteArray *wchan, char *state)
{
    QFile w(QStringLiteral("/proc/self/task/%1/wchan").arg(tid));
    QFile st(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!w.open(QIODevice::ReadOnly) || !st.open(QIODevice::ReadOnly))
        return false;
    *wchan = w.readAll().trimmed();
    const QByteArray stat = st.readAll();
    const int close = stat.lastIndexOf(')');
    *state = close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : '?';
    return true;
}

// Whether a wait is on this machine itself rather than on a peer: the disk
// or a page of memory (uninterruptible), or the pipe of the log, written
// while the test runner reads it late.
bool hostWait(const QByteArray &wchan, char state)
{
    return state == 'D' || wchan.contains("pipe_write") || wchan.contains("pipe_wait") || wchan.contains("io_schedule")
        || wchan.contains("folio") || wchan.contains("page");
}

// Counts the input events a viewport took.
class InputCounter : public QObject
{
public:
    int taken = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            ++taken;
        return false;
    }
};

}  // namespace

StallMeter::StallMeter()
{
    m_guiTid = int(::syscall(SYS_gettid));
    m_sampler = std::thread([this] { sample(); });
    m_accounted = threadSchedule(&m_onCpuNs, &m_waitingNs);
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_sinceTick.start();
    m_running.start();
    m_timer.start();
}

StallMeter::~StallMeter()
{
    m_stop = true;
    if (m_sampler.joinable())
        m_sampler.join();
}

void StallMeter::sample()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    QByteArray wchan;
    char state = '?';
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::microseconds(kSampleUs));
        const Clock::time_point now = Clock::now();
        const qint64 since = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
        last = now;
        if (!threadWait(m_guiTid, &wchan, &state) || state == 'R')
            continue;
        if (hostWait(wchan, state)) {
            // At most one sampling interval is put down to each sample: a
            // sampler held off the CPU credits no more than it saw.
            m_hostWaitNs += std::min<qint64>(since, 4LL * kSampleUs * 1000);
        } else if (!wchan.isEmpty() && wchan != "0") {
            std::lock_guard<std::mutex> lock(m_waitsLock);
            const QString name = QString::fromLatin1(wchan);
            if (!m_waitsSinceTick.contains(name))
                m_waitsSinceTick << name;
        }
    }
}

void StallMeter::tick()
{
    const qint64 gap = m_sinceTick.restart();
    qint64 stall = gap;
    qint64 onCpu = 0, waiting = 0;
    const qint64 hostWait = m_hostWaitNs.load();
    const qint64 hostMs = (hostWait - m_hostWaitAtTick) / 1000000;
    m_hostWaitAtTick = hostWait;
    if (m_accounted && threadSchedule(&onCpu, &waiting)) {
        const qint64 busyMs = (onCpu - m_onCpuNs + waiting - m_waitingNs) / 1000000;
        m_onCpuNs = onCpu;
        m_waitingNs = waiting;
        stall = std::max<qint64>(0, gap - busyMs - hostMs);
    }
    QStringList waits;
    {
        std::lock_guard<std::mutex> lock(m_waitsLock);
        waits.swap(m_waitsSinceTick);
    }
    if (stall > m_longest) {
        m_longest = stall;
        m_longestGap = gap;
        m_longestEndedAt = m_running.elapsed();
        m_longestWaits = waits.join(QStringLiteral(", "));
    }
}

QString StallMeter::report() const
{
    return QStringLiteral("the GUI thread stood still, blocked, for %1 ms (in a gap of %2 ms between ticks), "
                          "until %3 ms after the meter started%4; waiting in: %5")
        .arg(m_longest)
        .arg(m_longestGap)
        .arg(m_longestEndedAt)
        .arg(m_accounted ? QString() : QStringLiteral(" (no scheduler account: whole gaps)"))
        .arg(m_longestWaits.isEmpty() ? QStringLiteral("-") : m_longestWaits);
}

void keepRootsInMemory()
{
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

qint64 tapLatency(QGraphicsView *view)
{
    InputCounter counter;
    QWidget *viewport = view->viewport();
    viewport->installEventFilter(&counter);
    const QPoint at(5, 5);
    QElapsedTimer t;
    t.start();
    QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    (void)QTest::qWaitFor([&] { return counter.taken > 0; }, 120000);
    viewport->removeEventFilter(&counter);
    return counter.taken > 0 ? t.elapsed() : -1;
}

}  // namespace guistall
