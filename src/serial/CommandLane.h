#ifndef COMMANDLANE_H
#define COMMANDLANE_H

#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>

class QObject;
class QThread;

// The link's command lane: the panel's commands and queries to the board
// wait here, on a thread of their own, never on the GUI thread. The GUI
// thread posts a command, a short sequence or a small procedure and goes
// on; the lane runs them one after the other in the order they were posted,
// through the link's own exchange (so they interleave with a job's stream
// between its lines), and hands replies back to the poster's thread.
//
// A command that switches a heater, fan or light off is never dropped: when
// the board does not answer, the lane keeps it owed and sends it again, after
// a bounded pause, until the board takes it. Nothing posted later overtakes
// it, so a heater target of a new job cannot be switched off by an old off.
// Every wait of the lane ends on stop().
class CommandLane
{
public:
    // One command out, its reply back; negative when it got no reply.
    using Exchange = std::function<int(const QString &code, QString &reply, bool flowControl)>;
    // Whether a command must reach the board however long it stays silent.
    using Owed = std::function<bool(const QString &code)>;
    // Replies in the order of the codes; ok when every command got one.
    using Replies = std::function<void(const QStringList &replies, bool ok)>;

    CommandLane(Exchange exchange, Owed owed);
    ~CommandLane();

    void post(const QStringList &codes, bool flowControl, QObject *context, Replies done);
    // A procedure run on the lane, in its turn; `done` on the context's thread.
    void postCall(std::function<void()> work, QObject *context, std::function<void()> done);

    // Ends the lane: the exchange under way is cancelled (see cancelRequested),
    // waits end, what is still queued is dropped. Returns once the thread ended.
    void stop();
    // The same without waiting for the thread (safe from any thread).
    void requestStop();
    bool isStopping() const { return m_stopping; }
    const std::atomic<bool> *cancelFlag() const { return &m_stopping; }
    bool isLaneThread() const;

    // Offs posted and not yet taken by the board (queued, under way or owed
    // to a board that does not answer; also those a stop left behind).
    bool owes() const { return m_offsPending > 0; }
    // The board stopped answering the lane's commands, or answers again;
    // called on the lane's thread, once per change.
    std::function<void(bool silent)> onSilence;
    // Requests waiting (not counting the one under way).
    int queued() const;
    // Whether the board answered the link's last exchange, whoever sent it
    // (the lane, the job stream, the temperature poll): while it does not,
    // the panel is told the board is silent. Called under the link's
    // exchange lock, so the calls never overlap.
    void noteAnswer(bool answered);

private:
    struct Request {
        QStringList codes;
        bool flowControl = true;
        std::function<void()> work;
        QPointer<QObject> context;
        Replies done;
        std::function<void()> called;
    };
    void run();
    void runRequest(Request &request);
    // True when the command went out with a reply; owed commands are tried
    // until they do, or until stop().
    bool deliver(const QString &code, bool flowControl, QString *reply);
    void pauseBeforeRetry();

    Exchange m_exchange;
    Owed m_owed;
    QThread *m_thread = nullptr;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Request> m_queue;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_offsPending{0};
    bool m_silent = false;       // under the link's exchange lock
    bool m_overflowLogged = false;
};

#endif
