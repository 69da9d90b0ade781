/*
 * Feeds requests from other threads to one worker thread through a queue guarded by m_mutex.
 * post() and postCall() append and wake the worker; run() takes the oldest request and
 * runRequest() carries it out, sending each code through deliver(). Results go back as queued
 * calls on the context object. m_stopping ends every wait and, once set, no further result is
 * posted, so a caller must not count on its callback.
 */
#include "serial/CommandLane.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

namespace {

// The pause between two tries of an owed command: the exchange itself has
// waited its whole reply window already; the pause only keeps a board that
// fails at once (a closed port) from being hammered.
const int kOwedRetryMs = 1000;
// Requests the lane holds at most. The panel posts on a tap or a poll step
// and never stacks a second query while one is out, so a full lane means a
// board that has been silent for long: a further command that is not owed is
// dropped (and logged once) rather than let the lane grow.
const int kMaxQueued = 64;

}  // namespace

CommandLane::CommandLane(Exchange exchange, Owed owed) : m_exchange(std::move(exchange)), m_owed(std::move(owed))
{
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("commandLane"));
    m_thread->start();
}

CommandLane::~CommandLane()
{
    stop();
    delete m_thread;
}

void CommandLane::requestStop()
{
    // Set under the mutex, so the worker cannot test the flag, miss this wake-up and then sleep
    // on.
    QMutexLocker lock(&m_mutex);
    m_stopping = true;
    m_wake.wakeAll();
}

void CommandLane::stop()
{
    requestStop();
    // A procedure running on the lane may call this; the thread cannot wait for its own end, so
    // there it only asks.
    if (m_thread && m_thread != QThread::currentThread())
        m_thread->wait();
}

bool CommandLane::isLaneThread() const
{
    return QThread::currentThread() == m_thread;
}

int CommandLane::queued() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
}

void CommandLane::post(const QStringList &codes, bool flowControl, QObject *context, Replies done)
{
    Request r;
    r.codes = codes;
    r.flowControl = flowControl;
    r.context = context;
    r.done = std::move(done);
    bool owed = false;
    for (const QString &c : codes)
        owed = owed || m_owed(c);
    QMutexLocker lock(&m_mutex);
    if (m_stopping)
        return;
    // An owed code anywhere in the sequence lets the whole request in, even with 64 already
    // waiting.
    if (!owed && int(m_queue.size()) >= kMaxQueued) {
        if (!m_overflowLogged)
            qWarning() << "CommandLane: the controller lane is full; commands dropped:" << codes;
        m_overflowLogged = true;
        lock.unlock();
        if (context && r.done) {
            Replies reply = r.done;
            // A refused request still gets its callback: one empty reply per code and ok false, so
            // indexing by code keeps working.
            QStringList none;
            for (int i = 0; i < codes.size(); ++i)
                none << QString();
            QMetaObject::invokeMethod(context, [reply, none] { reply(none, false); }, Qt::QueuedConnection);
        }
        return;
    }
    m_overflowLogged = false;
    // Counts codes, not requests: two offs and a query add 2. Raised before the lock is released,
    // so deliver() cannot count one down first.
    for (const QString &c : codes)
        if (m_owed(c))
            ++m_offsPending;
    m_queue.push_back(std::move(r));
    m_wake.wakeAll();
}

void CommandLane::postCall(std::function<void()> work, QObject *context, std::function<void()> done)
{
    Request r;
    r.work = std::move(work);
    r.context = context;
    r.called = std::move(done);
    // The queue limit is not applied to procedures.
    QMutexLocker lock(&m_mutex);
    if (m_stopping)
        return;
    m_queue.push_back(std::move(r));
    m_wake.wakeAll();
}

void CommandLane::run()
{
    for (;;) {
        Request request;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_stopping) {
                if (!m_queue.empty())
                    qWarning() << "CommandLane: stopped with" << m_queue.size() << "requests not sent";
                m_queue.clear();
                return;
            }
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Run without the mutex, so posting never waits for an exchange.
        runRequest(request);
    }
}

void CommandLane::runRequest(Request &request)
{
    if (request.work) {
        request.work();
        if (m_stopping)
            return;
        QObject *context = request.context.data();
        if (context && request.called)
            QMetaObject::invokeMethod(context, std::move(request.called), Qt::QueuedConnection);
        return;
    }
    QStringList replies;
    bool ok = true;
    // A failed code does not end the sequence. If the second of three gets no reply, the list is
    // first reply, empty, third reply, with ok false.
    for (const QString &code : qAsConst(request.codes)) {
        QString reply;
        if (!m_stopping && deliver(code, request.flowControl, &reply)) {
            replies << reply;
        } else {
            replies << QString();
            ok = false;
        }
    }
    if (m_stopping)
        return;
    QObject *context = request.context.data();
    if (context && request.done) {
        Replies done = std::move(request.done);
        QMetaObject::invokeMethod(context, [done, replies, ok] { done(replies, ok); }, Qt::QueuedConnection);
    }
}

bool CommandLane::deliver(const QString &code, bool flowControl, QString *reply)
{
    const bool owed = m_owed(code);
    for (bool first = true;; first = false) {
        // The result is looked at before the stop flag, so an off answered during a stop is still
        // counted down; one given up stays in m_offsPending.
        if (m_exchange(code, *reply, flowControl) >= 0) {
            if (owed) {
                --m_offsPending;
                if (!first)
                    qWarning() << "CommandLane: the owed" << code << "reached the controller";
            }
            return true;
        }
        if (m_stopping)
            return false;
        if (!owed)
            return false;
        if (first) {
            qWarning() << "CommandLane: no reply to" << code << "; it is owed and sent again until the controller answers";
        }
        pauseBeforeRetry();
        if (m_stopping)
            return false;
    }
}

void CommandLane::noteAnswer(bool answered)
{
    // m_silent starts false, so a first success reports nothing and a first failure does.
    if (answered == !m_silent)
        return;
    m_silent = !answered;
    if (m_silent)
        qWarning() << "CommandLane: the controller does not answer";
    else
        qWarning() << "CommandLane: the controller answers again";
    if (onSilence)
        onSilence(m_silent);
}

void CommandLane::pauseBeforeRetry()
{
    QDeadlineTimer until(DeviceRoot::scaledMs(kOwedRetryMs));
    QMutexLocker lock(&m_mutex);
    // post() wakes this condition too; the loop waits on to the fixed deadline, so new requests
    // neither shorten nor extend the pause.
    while (!m_stopping && !until.hasExpired())
        m_wake.wait(&m_mutex, until);
}
