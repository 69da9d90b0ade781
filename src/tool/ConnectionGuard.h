#ifndef CONNECTIONGUARD_H
#define CONNECTIONGUARD_H

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <sys/socket.h>

#include <microhttpd.h>

// What a client of one of the printer's HTTP servers may hold, beside what
// libmicrohttpd bounds itself (connections in all and per address, memory,
// the idle time-out, which any byte resets).
//
// - A connection must send a whole request head soon after it opened or
//   after its last answer: idle and half-sent connections (a trickled head,
//   a TLS handshake never finished) are closed, however they trickle.
// - A request's body is bounded in time too: a command's whole body must be
//   in soon after its head, an upload must keep up a minimum rate.
// - An answer must be taken: a client that reads what waits for it slower
//   than the least upload rate is closed, as a slow uploader is.
// - When every connection slot is taken, a new client makes room: the
//   connection that has sent least is closed (one that has no request under
//   way before one that sends a body, and of those the slowest), never one
//   being answered, nor one just opened (it has had no time to send). New
//   clients do not wait in the listen backlog behind held connections.
//
// The guard sits between libmicrohttpd and the server's own callbacks: the
// server gives the guard its access handler and completion callback, passes
// the guard's three callbacks to MHD_start_daemon in their place (with the
// guard as their closure), and starts and stops the guard with its daemon. All
// callbacks run on the daemon's thread; the guard's own thread closes what
// overstays, by shutting the socket down, which libmicrohttpd sees as the
// client's close on its own thread. A connection's record leaves the table
// (under the lock) before libmicrohttpd closes its descriptor, and the peer
// is checked again before a shutdown, so no other descriptor is ever hit.
class ConnectionGuard
{
public:
    // How a request's body is bounded.
    enum class Body {
        Command,  // small: the whole of it within a time
        Upload,   // a job file: at least a minimum rate
    };
    // The kind of body a request sends, from its method and path (as sent).
    typedef Body (*Classifier)(const char *method, const char *url);

    // A short queue of connections not yet taken: the guard makes room at
    // once, so the queue only takes a burst (a few browsers opening their six
    // connections at the same time); past it a client's connect is retried
    // by its own system rather than held unseen here.
    static const unsigned kListenBacklog = 32;

    // name: for the log; connectionLimit: the daemon's MHD_OPTION_CONNECTION_LIMIT.
    ConnectionGuard(const char *name, unsigned connectionLimit, Classifier classify);
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard &) = delete;
    ConnectionGuard &operator=(const ConnectionGuard &) = delete;

    // The server's own access handler and completion callback; call before
    // the daemon starts.
    void setHandlers(MHD_AccessHandlerCallback handler, void *handlerCls, MHD_RequestCompletedCallback completed,
                     void *completedCls);
    // For MHD_start_daemon, each with the guard as its closure: the access
    // handler, MHD_OPTION_NOTIFY_COMPLETED and MHD_OPTION_NOTIFY_CONNECTION.
    static MHD_Result access(void *cls, MHD_Connection *connection, const char *url, const char *method,
                             const char *version, const char *upload_data, size_t *upload_data_size,
                             void **con_cls);
    static void completed(void *cls, MHD_Connection *connection, void **con_cls, MHD_RequestTerminationCode toe);
    static void notify(void *cls, MHD_Connection *connection, void **socket_context,
                       MHD_ConnectionNotificationCode toe);

    // Its thread, beside the running daemon, which listens on listenFd;
    // stop() before the daemon stops (its callbacks may still come after).
    void start(int listenFd);
    void stop();

    // The limits in force (scaled with the device root's time scale).
    int requestHeadMs() const { return m_headMs; }
    int commandBodyMs() const { return m_commandBodyMs; }
    int uploadWindowMs() const { return m_uploadWindowMs; }
    int64_t uploadWindowBytes() const { return m_uploadWindowBytes; }

private:
    enum class Phase {
        Waiting,    // no request under way: the next head must come soon
        Body,       // head in, body arriving
        Answering,  // the whole request is in; the answer must be taken
        Closing,    // shut down by the guard, not yet closed by libmicrohttpd
    };
    struct Record {
        Record *prev = nullptr;
        Record *next = nullptr;
        int fd = -1;
        sockaddr_storage peer {};
        int64_t startMs = 0;
        Phase phase = Phase::Waiting;
        Body body = Body::Command;
        int64_t phaseStartMs = 0;
        uint64_t bytesAtPhaseStart = 0;  // the socket's received bytes then
        uint64_t bodyBytes = 0;          // of the request under way
        int64_t windowStartMs = 0;       // an upload's or an answer's rate window (0: none yet)
        uint64_t windowStartBytes = 0;   // body bytes, or answer bytes the client acknowledged
        bool firstCallSeen = false;
    };
    // What a connection was closed for, counted for the log.
    enum Reason { NoHead, SlowCommand, SlowUpload, SlowReader, MadeRoom, ReasonCount };

    static int64_t nowMs();
    static uint64_t receivedBytes(int fd);
    static bool sentBytes(int fd, uint64_t *acked, uint64_t *waiting);
    Record *record(MHD_Connection *connection) const;
    // Under the lock: shuts the connection down for the reason given.
    void closeLocked(Record *r, Reason why);
    // Under the lock: the connection to drop for a new one, or none.
    Record *victimLocked(const Record *newcomer, int64_t now) const;
    void sweepLocked(int64_t now);
    void run();

    const QString m_name;
    const unsigned m_connectionLimit;
    const Classifier m_classify;
    const int m_headMs;
    const int m_commandBodyMs;
    const int m_uploadWindowMs;
    const int64_t m_uploadWindowBytes;
    const int64_t m_readWindowBytes;

    MHD_AccessHandlerCallback m_handler = nullptr;
    void *m_handlerCls = nullptr;
    MHD_RequestCompletedCallback m_completed = nullptr;
    void *m_completedCls = nullptr;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    Record *m_first = nullptr;   // every live connection
    unsigned m_count = 0;
    unsigned m_closing = 0;
    unsigned m_closed[ReasonCount] = {};
    int64_t m_lastLogMs = 0;
    int m_listenFd = -1;
    std::thread m_thread;
};

#endif
