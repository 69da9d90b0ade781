#include "tool/ConnectionGuard.h"

#include "device/DeviceRoot.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// A browser or a slicer sends its whole request head right after it connects
// (after a TLS handshake of a few round trips), and a browser reuses an idle
// connection within moments or opens a new one: what sends no whole head for
// this long, after its connect or its last answer, only holds a slot.
const int kRequestHeadMs = 5 * 1000;
// A command's body is small (a word and a file name on the local API, at most
// 64 KiB of form or JSON on the web console, seconds on the poorest Wi-Fi
// link): the whole of it must be in this long after its head.
const int kCommandBodyMs = 10 * 1000;
// An upload must bring at least this rate over each window below. A slicer on
// the LAN sends megabytes a second and a weak Wi-Fi link still tens of KiB;
// measured over tens of seconds, a link that stalls for a moment (roaming,
// a burst of retransmissions) is not cut off, one that trickles is.
const int kUploadMinBytesPerS = 4 * 1024;
const int kUploadWindowMs = 20 * 1000;
// A client must take an answer that waits for it at no less than the least
// upload rate, over the same windows: a browser or a slicer reads at once,
// a weak Wi-Fi link still at tens of KiB; one that reads a large answer a
// byte at a time would hold its slot for as long as it likes.
const int kReadMinBytesPerS = kUploadMinBytesPerS;
// A client sends its request, or its TLS hello, within moments of its
// connect: a connection this young is not dropped to make room, which also
// bounds how fast a client reconnecting at once can turn the slots over.
const int kDropGraceMs = 1000;
// How often overstaying connections are looked for (the limits are seconds),
// and room made for a client waiting while every slot was too young to drop.
const int kSweepMs = 250;
// What was closed is logged as counts at most this often, so that a flood of
// connections does not flood the log.
const int kLogEveryMs = 10 * 1000;

bool samePeer(const sockaddr_storage &a, const sockaddr_storage &b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET) {
        const auto &x = reinterpret_cast<const sockaddr_in &>(a);
        const auto &y = reinterpret_cast<const sockaddr_in &>(b);
        return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto &x = reinterpret_cast<const sockaddr_in6 &>(a);
        const auto &y = reinterpret_cast<const sockaddr_in6 &>(b);
        return x.sin6_port == y.sin6_port && std::memcmp(&x.sin6_addr, &y.sin6_addr, sizeof x.sin6_addr) == 0;
    }
    return false;
}

}  // namespace

ConnectionGuard::ConnectionGuard(const char *name, unsigned connectionLimit, Classifier classify)
    : m_name(QString::fromLatin1(name))
    , m_connectionLimit(connectionLimit)
    , m_classify(classify)
    , m_headMs(DeviceRoot::scaledReplyMs(kRequestHeadMs))
    , m_commandBodyMs(DeviceRoot::scaledReplyMs(kCommandBodyMs))
    , m_uploadWindowMs(DeviceRoot::scaledReplyMs(kUploadWindowMs))
    , m_uploadWindowBytes(int64_t(kUploadMinBytesPerS) * DeviceRoot::scaledReplyMs(kUploadWindowMs) / 1000)
    , m_readWindowBytes(int64_t(kReadMinBytesPerS) * DeviceRoot::scaledReplyMs(kUploadWindowMs) / 1000)
{
}

ConnectionGuard::~ConnectionGuard()
{
    stop();
}

void ConnectionGuard::setHandlers(MHD_AccessHandlerCallback handler, void *handlerCls,
                                  MHD_RequestCompletedCallback completed, void *completedCls)
{
    m_handler = handler;
    m_handlerCls = handlerCls;
    m_completed = completed;
    m_completedCls = completedCls;
}

void ConnectionGuard::start(int listenFd)
{
    if (m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = false;
        m_listenFd = listenFd;
    }
    m_thread = std::thread(&ConnectionGuard::run, this);
}

void ConnectionGuard::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int64_t ConnectionGuard::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What the kernel received on the socket so far, TLS handshake and all,
// whether or not libmicrohttpd read it yet; 0 when the kernel does not say.
uint64_t ConnectionGuard::receivedBytes(int fd)
{
    tcp_info info {};
    socklen_t length = sizeof info;
    if (fd < 0 || ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0
        || length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return 0;
    return info.tcpi_bytes_received;
}

// What the client has acknowledged of the answers sent on the socket, and
// what waits for it there (sent and not yet acknowledged, or not yet sent);
// false when the kernel does not say.
bool ConnectionGuard::sentBytes(int fd, uint64_t *acked, uint64_t *waiting)
{
    tcp_info info {};
    socklen_t length = sizeof info;
    if (fd < 0 || ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0
        || length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return false;
    int queued = 0;
    if (::ioctl(fd, SIOCOUTQ, &queued) != 0 || queued < 0)
        return false;
    *acked = info.tcpi_bytes_acked;
    *waiting = uint64_t(queued);
    return true;
}

ConnectionGuard::Record *ConnectionGuard::record(MHD_Connection *connection) const
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Record *>(info->socket_context) : nullptr;
}

void ConnectionGuard::notify(void *cls, MHD_Connection *connection, void **socket_context,
                             MHD_ConnectionNotificationCode toe)
{
    ConnectionGuard *self = static_cast<ConnectionGuard *>(cls);
    if (toe == MHD_CONNECTION_NOTIFY_CLOSED) {
        Record *r = static_cast<Record *>(*socket_context);
        if (!r)
            return;
        {
            std::lock_guard<std::mutex> lock(self->m_lock);
            if (r->prev)
                r->prev->next = r->next;
            else
                self->m_first = r->next;
            if (r->next)
                r->next->prev = r->prev;
            --self->m_count;
            if (r->phase == Phase::Closing)
                --self->m_closing;
        }
        delete r;
        *socket_context = nullptr;
        return;
    }

    // A connection the guard cannot keep a record of (no memory) goes
    // unguarded; libmicrohttpd's own bounds still hold for it.
    Record *r = new (std::nothrow) Record;
    if (!r)
        return;
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    r->fd = info ? int(info->connect_fd) : -1;
    info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (info && info->client_addr) {
        const socklen_t length = info->client_addr->sa_family == AF_INET6 ? socklen_t(sizeof(sockaddr_in6))
                                                                          : socklen_t(sizeof(sockaddr_in));
        std::memcpy(&r->peer, info->client_addr, length);
    }
    const int64_t now = nowMs();
    r->startMs = now;
    r->phaseStartMs = now;
    std::lock_guard<std::mutex> lock(self->m_lock);
    r->next = self->m_first;
    if (self->m_first)
        self->m_first->prev = r;
    self->m_first = r;
    ++self->m_count;
    *socket_context = r;
    // Every slot taken: the next client would wait in the listen backlog
    // until a held connection ends. One is dropped now instead.
    if (self->m_count - self->m_closing >= self->m_connectionLimit) {
        if (Record *victim = self->victimLocked(r, now))
            self->closeLocked(victim, MadeRoom);
    }
}

MHD_Result ConnectionGuard::access(void *cls, MHD_Connection *connection, const char *url, const char *method,
                                   const char *version, const char *upload_data, size_t *upload_data_size,
                                   void **con_cls)
{
    ConnectionGuard *self = static_cast<ConnectionGuard *>(cls);
    Record *r = self->record(connection);
    const size_t bytes = upload_data_size ? *upload_data_size : 0;
    if (r) {
        std::lock_guard<std::mutex> lock(self->m_lock);
        bool whole = false;
        if (r->phase == Phase::Waiting) {
            // The first call of a request: its head is in. A request without
            // a body is whole with it.
            r->phase = Phase::Body;
            r->body = self->m_classify(method ? method : "", url ? url : "");
            r->phaseStartMs = nowMs();
            r->bodyBytes = 0;
            r->windowStartMs = r->phaseStartMs;
            r->windowStartBytes = 0;
            const char *length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                              MHD_HTTP_HEADER_CONTENT_LENGTH);
            const char *chunked = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                               MHD_HTTP_HEADER_TRANSFER_ENCODING);
            whole = !chunked && (!length || std::strtoull(length, nullptr, 10) == 0);
        } else if (r->phase == Phase::Body) {
            r->bodyBytes += bytes;
            // The body ends with a call without data.
            whole = bytes == 0;
        }
        // Marked before the handler runs: a request whose handler takes its
        // time (waits for the panel, lists a folder on a loaded machine) is
        // being answered, not sending slowly.
        if (whole) {
            r->phase = Phase::Answering;
            r->windowStartMs = 0;
        }
    }
    const MHD_Result result =
        self->m_handler(self->m_handlerCls, connection, url, method, version, upload_data, upload_data_size, con_cls);
    return result;
}

void ConnectionGuard::completed(void *cls, MHD_Connection *connection, void **con_cls,
                                MHD_RequestTerminationCode toe)
{
    ConnectionGuard *self = static_cast<ConnectionGuard *>(cls);
    if (self->m_completed)
        self->m_completed(self->m_completedCls, connection, con_cls, toe);
    Record *r = self->record(connection);
    if (!r)
        return;
    // Answered: the connection waits for the next request's head.
    const uint64_t received = receivedBytes(r->fd);
    std::lock_guard<std::mutex> lock(self->m_lock);
    if (r->phase == Phase::Closing)
        return;
    r->phase = Phase::Waiting;
    r->phaseStartMs = nowMs();
    r->bytesAtPhaseStart = received;
}

void ConnectionGuard::closeLocked(Record *r, Reason why)
{
    if (r->phase == Phase::Closing || r->fd < 0)
        return;
    // The descriptor is this connection's while its record is in the table;
    // its peer is checked all the same before anything is shut down.
    sockaddr_storage peer {};
    socklen_t length = sizeof peer;
    if (::getpeername(r->fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || !samePeer(peer, r->peer))
        return;
    // An answer still waiting on the client is dropped with the connection,
    // not left to the kernel to trickle out after libmicrohttpd's close.
    if (r->phase == Phase::Answering) {
        const linger abort = {1, 0};
        ::setsockopt(r->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    // Not close(): the descriptor stays libmicrohttpd's, which reads the end
    // of the stream and closes the connection on its own thread.
    ::shutdown(r->fd, SHUT_RDWR);
    r->phase = Phase::Closing;
    ++m_closing;
    ++m_closed[why];
}

ConnectionGuard::Record *ConnectionGuard::victimLocked(const Record *newcomer, int64_t now) const
{
    // First a connection with no request under way, the one that sent least
    // since its last answer (nothing at all: a held connection), the older
    // of two alike; then one sending a body, the slowest; then one whose
    // answer waits on a client reading under the least rate, the slowest.
    // An answer that is taken (a download, a resting PRINT) is never
    // dropped for room, nor a connection just opened.
    Record *best = nullptr;
    int bestRank = 0;
    double bestMetric = 0;
    for (Record *r = m_first; r; r = r->next) {
        if (r == newcomer || r->phase == Phase::Closing || now - r->startMs < kDropGraceMs)
            continue;
        int rank = 0;   // the lower, the sooner dropped
        double metric = 0;
        if (r->phase == Phase::Waiting) {
            const uint64_t received = receivedBytes(r->fd);
            metric = received > r->bytesAtPhaseStart ? double(received - r->bytesAtPhaseStart) : 0.0;
        } else if (r->phase == Phase::Body) {
            rank = 1;
            metric = double(r->bodyBytes) * 1000.0 / double(std::max<int64_t>(1, now - r->phaseStartMs));
        } else {
            uint64_t acked = 0, waiting = 0;
            if (r->windowStartMs == 0 || now - r->windowStartMs < kDropGraceMs || !sentBytes(r->fd, &acked, &waiting)
                || waiting == 0)
                continue;
            rank = 2;
            metric = double(acked - r->windowStartBytes) * 1000.0 / double(now - r->windowStartMs);
            if (metric >= kReadMinBytesPerS)
                continue;
        }
        bool better = false;
        if (!best)
            better = true;
        else if (rank != bestRank)
            better = rank < bestRank;
        else if (metric != bestMetric)
            better = metric < bestMetric;
        else
            better = r->phaseStartMs < best->phaseStartMs;
        if (better) {
            best = r;
            bestRank = rank;
            bestMetric = metric;
        }
    }
    return best;
}

void ConnectionGuard::sweepLocked(int64_t now)
{
    // Every slot taken while a client waits to be taken: when they were all
    // too young to drop as it came, room is made now.
    if (m_listenFd >= 0 && m_count - m_closing >= m_connectionLimit) {
        pollfd listening = {m_listenFd, POLLIN, 0};
        if (::poll(&listening, 1, 0) == 1 && (listening.revents & POLLIN)) {
            if (Record *victim = victimLocked(nullptr, now))
                closeLocked(victim, MadeRoom);
        }
    }
    for (Record *r = m_first; r; r = r->next) {
        if (r->phase == Phase::Waiting) {
            if (now - r->phaseStartMs > m_headMs)
                closeLocked(r, NoHead);
        } else if (r->phase == Phase::Body && r->body == Body::Command) {
            if (now - r->phaseStartMs > m_commandBodyMs)
                closeLocked(r, SlowCommand);
        } else if (r->phase == Phase::Body && now - r->windowStartMs >= m_uploadWindowMs) {
            if (int64_t(r->bodyBytes - r->windowStartBytes) < m_uploadWindowBytes) {
                closeLocked(r, SlowUpload);
            } else {
                r->windowStartMs = now;
                r->windowStartBytes = r->bodyBytes;
            }
        } else if (r->phase == Phase::Answering) {
            // Only while the answer waits on the client: a handler still at
            // work, or an answer all taken, is no slow reader. The window
            // starts when bytes first wait.
            uint64_t acked = 0, waiting = 0;
            if (!sentBytes(r->fd, &acked, &waiting) || waiting == 0) {
                r->windowStartMs = 0;
            } else if (r->windowStartMs == 0) {
                r->windowStartMs = now;
                r->windowStartBytes = acked;
            } else if (now - r->windowStartMs >= m_uploadWindowMs) {
                if (int64_t(acked - r->windowStartBytes) < m_readWindowBytes) {
                    closeLocked(r, SlowReader);
                } else {
                    r->windowStartMs = now;
                    r->windowStartBytes = acked;
                }
            }
        }
    }
}

void ConnectionGuard::run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait_for(lock, std::chrono::milliseconds(kSweepMs), [this] { return m_stop; });
        const int64_t now = nowMs();
        if (!m_stop)
            sweepLocked(now);
        unsigned counts[ReasonCount] = {};
        bool any = false;
        if (m_stop || now - m_lastLogMs >= kLogEveryMs) {
            for (int i = 0; i < ReasonCount; ++i) {
                counts[i] = m_closed[i];
                any = any || counts[i] > 0;
                m_closed[i] = 0;
            }
            if (any)
                m_lastLogMs = now;
        }
        const bool stopping = m_stop;
        lock.unlock();
        if (any)
            qWarning().noquote() << m_name << "closed connections:" << counts[NoHead] << "without a whole request head in"
                                 << m_headMs << "ms," << counts[SlowCommand] << "with a command body not in within"
                                 << m_commandBodyMs << "ms," << counts[SlowUpload] << "uploading under"
                                 << kUploadMinBytesPerS << "bytes/s," << counts[SlowReader] << "reading under"
                                 << kReadMinBytesPerS << "bytes/s," << counts[MadeRoom]
                                 << "dropped to make room for a new client";
        if (stopping)
            return;
        lock.lock();
    }
}
