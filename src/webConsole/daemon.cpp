#include "webConsole/daemon.h"

#include "device/DeviceRoot.h"
#include "tool/ConnectionGuard.h"
#include "tool/RequestOrigin.h"

#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A connection that sends nothing for this long is closed, whether it idles
// between requests, trickles its headers or never finishes its TLS handshake;
// a browser keeps no connection idle this long without reopening it. (The
// guard closes a connection without a whole request much sooner, and one
// taking its time over a command's body.)
const int kConnectionTimeoutMs = 30 * 1000;
// Together with the local API's own limit this leaves most of the program's
// usual 1,024 descriptors to the program itself (GPIO, serial link, logs).
const unsigned kConnectionLimit = 64;
// A browser opens at most six connections to one host; a few browsers behind
// one address still fit, one hostile client cannot take them all.
const unsigned kPerClientLimit = 16;
// A browser's request headers and a console command's head fit many times
// over (the bodies are gathered outside this pool).
const size_t kConnectionMemory = 32 * 1024;
// TLS 1.2 and 1.3 only, with forward-secret key exchange (ECDHE) and AEAD
// ciphers only; current Chromium, Firefox and curl all speak these.
const char *const kTlsPriorities =
    "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-KX-ALL:+ECDHE-RSA:+ECDHE-ECDSA"
    ":-CIPHER-ALL:+AES-256-GCM:+AES-128-GCM:+CHACHA20-POLY1305:-MAC-ALL:+AEAD";
// The port a Host header without one means here.
const int kHttpsPort = 443;
const char kForeignAnswer[] =
    "{\"ErrorCode\":403,\"Message\":\"Request From Another Site Refused.\",\"RedirectURL\":\"\"}";
}  // namespace

Daemon::Daemon(unsigned int port)
    : _port(port)
{
}

Daemon::~Daemon()
{
    stop();
}

bool Daemon::start(const QByteArray &keyPem, const QByteArray &certPem)
{
    if (_daemon)
        return true;
    m_keyPem = keyPem;
    m_certPem = certPem;
    if (m_keyPem.isEmpty() || m_certPem.isEmpty()) {
        std::printf("MHD_start_daemon start failed\n");
        std::fflush(stdout);
        return false;
    }
    // poll(): select() cannot watch a descriptor past FD_SETSIZE at all.
    const unsigned timeoutS = unsigned(std::max(1, DeviceRoot::scaledMs(kConnectionTimeoutMs) / 1000));
    // Every body the console takes is a command's (at most kMaxPostBody).
    m_guard.reset(new ConnectionGuard("webConsole/daemon", kConnectionLimit,
                                      [](const char *, const char *) { return ConnectionGuard::Body::Command; }));
    m_guard->setHandlers(&Daemon::request_received, this, &Daemon::request_completed, this);
    _daemon = MHD_start_daemon(MHD_USE_ERROR_LOG | MHD_USE_TLS | MHD_USE_POLL_INTERNAL_THREAD, uint16_t(_port),
                               nullptr, nullptr, &ConnectionGuard::access, m_guard.get(),
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
                               MHD_OPTION_CONNECTION_TIMEOUT, timeoutS,
                               MHD_OPTION_CONNECTION_LIMIT, kConnectionLimit,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, kPerClientLimit,
                               MHD_OPTION_LISTEN_BACKLOG_SIZE, ConnectionGuard::kListenBacklog,
                               MHD_OPTION_NOTIFY_COMPLETED, &ConnectionGuard::completed, m_guard.get(),
                               MHD_OPTION_NOTIFY_CONNECTION, &ConnectionGuard::notify, m_guard.get(),
                               MHD_OPTION_HTTPS_MEM_KEY, m_keyPem.constData(),
                               MHD_OPTION_HTTPS_MEM_CERT, m_certPem.constData(),
                               MHD_OPTION_HTTPS_PRIORITIES, kTlsPriorities,
                               MHD_OPTION_END);
    if (!_daemon) {
        m_guard.reset();
        std::printf("MHD_start_daemon start failed\n");
        std::fflush(stdout);
        return false;
    }
    const MHD_DaemonInfo *listening = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_LISTEN_FD);
    m_guard->start(listening ? int(listening->listen_fd) : -1);
    const MHD_DaemonInfo *info = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT);
    if (info && info->port)
        _port = info->port;
    return true;
}

void Daemon::stop()
{
    // The guard's thread ends before the listening socket closes; the guard
    // itself goes only after the daemon, whose last callbacks reach it.
    if (m_guard)
        m_guard->stop();
    if (_daemon) {
        MHD_stop_daemon(_daemon);
        _daemon = nullptr;
    }
    m_guard.reset();
}

MHD_Result Daemon::request_received(void *cls, MHD_Connection *connection, const char *url, const char *method,
                                    const char *version, const char *upload_data, size_t *upload_data_size,
                                    void **con_cls)
{
    Daemon *self = static_cast<Daemon *>(cls);
    qDebug() << "new request : " << method << " url : " << url << " VERSION:" << version
             << "size:" << qulonglong(upload_data_size ? *upload_data_size : 0);

    PostProcessor *post = static_cast<PostProcessor *>(*con_cls);
    if (!post
        && RequestOrigin::isForeign(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ORIGIN),
                                    MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST),
                                    kHttpsPort)) {
        qWarning() << "webConsole/daemon" << __func__ << "refused, sent from another site:" << method << url;
        post = new PostProcessor;
        post->foreign = true;
        *con_cls = post;
        return MHD_YES;
    }
    if (post && post->foreign) {
        // Nothing of it is looked at: its body (bounded like any) is dropped
        // as it comes, and it is answered once the body is in, so the client
        // reads the answer instead of a reset connection.
        if (*upload_data_size > 0) {
            if (*upload_data_size > size_t(kMaxPostBody - post->size))
                return MHD_NO;
            post->size += int(*upload_data_size);
            *upload_data_size = 0;
            return MHD_YES;
        }
        return self->sendForbidden(connection) == YES ? MHD_YES : MHD_NO;
    }

    if (std::strcmp(method, MHD_HTTP_METHOD_GET) == 0) {
        *con_cls = nullptr;
        return self->respondGet(connection, url) ? MHD_YES : MHD_NO;
    }
    if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0)
        return MHD_NO;

    if (!post) {
        // A body announced larger than the bound is refused before any of
        // it is read, so a huge upload costs nothing.
        const char *length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (length) {
            char *end = nullptr;
            const unsigned long long announced = std::strtoull(length, &end, 10);
            if (end == length || *end != '\0' || announced > unsigned(kMaxPostBody)) {
                qWarning() << "webConsole/daemon" << __func__ << "POST body refused, announced" << length;
                return MHD_NO;
            }
        }
        *con_cls = new PostProcessor;
        return MHD_YES;
    }

    if (*upload_data_size > 0) {
        const size_t chunk = *upload_data_size;
        if (chunk > size_t(kMaxPostBody - post->size)) {
            qWarning() << "webConsole/daemon" << __func__ << "POST body over" << kMaxPostBody << "bytes, closed";
            return MHD_NO;
        }
        char *grown = static_cast<char *>(std::realloc(post->data, size_t(post->size) + chunk));
        if (!grown) {
            qWarning() << "webConsole/daemon" << __func__ << "no memory for the body";
            return MHD_NO;
        }
        std::memcpy(grown + post->size, upload_data, chunk);
        post->data = grown;
        post->size += int(chunk);
        *upload_data_size = 0;
        return MHD_YES;
    }

    return self->respondPost(connection, url, post->data, post->size) ? MHD_YES : MHD_NO;
}

void Daemon::request_completed(void *cls, MHD_Connection *connection, void **con_cls,
                               MHD_RequestTerminationCode toe)
{
    PostProcessor *post = static_cast<PostProcessor *>(*con_cls);
    if (post) {
        std::free(post->data);
        delete post;
        *con_cls = nullptr;
    }
}

void Daemon::load_file(const char *path, void **data, int *len)
{
    *data = nullptr;
    *len = 0;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return;
    }
    const long size = std::ftell(f);
    // A folder opens but has no size to read; neither does anything past 2 GiB.
    if (size < 0 || size > 0x7ffffffeL || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return;
    }
    char *buffer = static_cast<char *>(std::malloc(size_t(size) + 1));
    if (!buffer) {
        std::fclose(f);
        return;
    }
    const size_t got = std::fread(buffer, 1, size_t(size), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || got != size_t(size)) {
        std::free(buffer);
        return;
    }
    buffer[size] = '\0';
    *data = buffer;
    *len = int(size);
}

int Daemon::sendData(MHD_Connection *connection, const void *data, int size, const char *mime, bool isLogin,
                     const char *cookie)
{
    MHD_Response *response =
        MHD_create_response_from_buffer(size_t(size), const_cast<void *>(data), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, mime);
    if (isLogin && cookie)
        MHD_add_response_header(response, MHD_HTTP_HEADER_SET_COOKIE, cookie);
    const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    qDebug() << " data:" << QByteArray(static_cast<const char *>(data), size) << "size:" << size;
    return result;
}

int Daemon::sendFile(MHD_Connection *connection, const char *name, const char *mime, qint64 maxBytes)
{
    // Sent from the file as it goes out, never read whole. Opened without
    // blocking, so a FIFO in its place cannot hold the server; a picture is
    // opened only as the plain file it names, never through a link.
    const bool picture = maxBytes >= 0;
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (picture ? O_NOFOLLOW : 0));
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (picture && st.st_size > maxBytes)) {
        qDebug() << "name:" << name << " mime:" << mime << "not sent";
        if (fd >= 0)
            ::close(fd);
        return sendNotFound(connection);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    qDebug() << "name:" << name << " mime:" << mime << " page_length:" << qlonglong(st.st_size);
    // The response owns the descriptor from here on.
    MHD_Response *response = MHD_create_response_from_fd64(uint64_t(st.st_size), fd);
    if (!response) {
        ::close(fd);
        return NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, mime);
    const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return result;
}

int Daemon::sendForbidden(MHD_Connection *connection)
{
    MHD_Response *response = MHD_create_response_from_buffer(
        sizeof kForeignAnswer - 1, const_cast<char *>(kForeignAnswer), MHD_RESPMEM_PERSISTENT);
    if (!response)
        return NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_FORBIDDEN, response);
    MHD_destroy_response(response);
    return result;
}

int Daemon::sendNotFound(MHD_Connection *connection)
{
    // Relative on purpose: the launcher starts the program in the data
    // partition, which holds the page.
    void *page = nullptr;
    int length = 0;
    load_file("res/notfound.html", &page, &length);
    MHD_Response *response = page ? MHD_create_response_from_buffer(size_t(length), page, MHD_RESPMEM_MUST_FREE)
                                  : MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    if (!response) {
        std::free(page);
        return YES;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html");
    MHD_queue_response(connection, MHD_HTTP_NOT_FOUND, response);
    MHD_destroy_response(response);
    return YES;
}
