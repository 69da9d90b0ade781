#include "GuiStall.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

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
    m_accounted = threadSchedule(&m_onCpuNs, &m_waitingNs);
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_sinceTick.start();
    m_running.start();
    m_timer.start();
}

void StallMeter::tick()
{
    const qint64 gap = m_sinceTick.restart();
    qint64 stall = gap;
    qint64 onCpu = 0, waiting = 0;
    if (m_accounted && threadSchedule(&onCpu, &waiting)) {
        const qint64 busyMs = (onCpu - m_onCpuNs + waiting - m_waitingNs) / 1000000;
        m_onCpuNs = onCpu;
        m_waitingNs = waiting;
        stall = std::max<qint64>(0, gap - busyMs);
    }
    if (stall > m_longest) {
        m_longest = stall;
        m_longestGap = gap;
        m_longestEndedAt = m_running.elapsed();
    }
}

QString StallMeter::report() const
{
    return QStringLiteral("the GUI thread stood still, blocked, for %1 ms (in a gap of %2 ms between ticks), "
                          "until %3 ms after the meter started%4")
        .arg(m_longest)
        .arg(m_longestGap)
        .arg(m_longestEndedAt)
        .arg(m_accounted ? QString() : QStringLiteral(" (no scheduler account: whole gaps)"));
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
