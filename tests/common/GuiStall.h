#ifndef GUISTALL_H
#define GUISTALL_H

// Whether the GUI thread waits on a peer: a meter of how long it stood still,
// blocked, and the time a tap takes to reach a view. A panel that waits on
// the board (or any other peer) shows in both, however loaded the machine.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

class QGraphicsView;

namespace guistall {

// The longest the GUI thread may stand still: a tap must be answered at once.
constexpr qint64 kStallBoundMs = 200;
// A tap posted while a peer is silent is taken within this: the meter holds
// the GUI thread to the bound above, this only shows that the view takes
// input meanwhile (a panel that waits on the board takes it seconds late).
constexpr qint64 kTapBoundMs = 2000;

// The longest the GUI thread stood still waiting: of each gap between two
// ticks of a timer on it, the part it neither ran (drawing, fitting a
// caption) nor waited for a CPU (a machine loaded by other work), as the
// scheduler accounts for the thread, nor waited on this machine itself (its
// disk, a page of its own memory, or the pipe its log goes to when the test
// runner reads it late), as the kernel names the thread's wait, sampled a
// few times a millisecond from a thread of the meter's own. What is left is
// time the thread was blocked on something else: a wait on the board (a
// lock the link holds, a read of the port) would show there, however loaded
// the machine. Where the kernel keeps no account the whole gap counts.
// Create and read it on the GUI thread.
class StallMeter : public QObject
{
public:
    StallMeter();
    ~StallMeter() override;
    qint64 longest() const { return m_longest; }
    QString report() const;

private:
    void tick();
    void sample();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_running;
    bool m_accounted = false;
    qint64 m_onCpuNs = 0;
    qint64 m_waitingNs = 0;
    qint64 m_longest = 0;
    qint64 m_longestGap = 0;
    qint64 m_longestEndedAt = 0;
    QString m_longestWaits;   // what the thread was seen waiting in, in the longest gap

    // The sampler of the GUI thread's waits.
    int m_guiTid = 0;
    std::thread m_sampler;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_hostWaitNs{0};   // waits on this machine seen so far
    qint64 m_hostWaitAtTick = 0;
    std::mutex m_waitsLock;
    QStringList m_waitsSinceTick;           // other waits seen since the last tick
};

// Device roots made from here on live in memory, and the program's debug
// lines are not written: the program's flushes and log then wait on no disk
// that other work on this machine keeps busy, and what the meter finds is a
// wait on a peer. Call it before the first root is made.
void keepRootsInMemory();

// A tap posted to the view as the touch screen's driver posts it: the time
// until the view took it (a stalled GUI thread takes it only when it is
// free), or -1 when it was not taken within two minutes.
qint64 tapLatency(QGraphicsView *view);

}  // namespace guistall

#endif  // GUISTALL_H
