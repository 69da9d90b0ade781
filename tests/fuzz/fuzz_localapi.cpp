// The local HTTP API's readers, reached through the real server on a
// loopback port (they sit in libmicrohttpd's callbacks): the /command body
// and the multipart form of /print_file_uploads. The input is the request's
// path (first line), its Content-Type (second line) and its body (the rest).
// An upload that went through is removed again, so every input meets the
// same empty job folder.
#include "FuzzSupport.h"
#include "StatusManager/Singleton.h"
#include "StatusManager/StatusManager.h"
#include "localDevice/WebServer.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const char *const kJobs = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source";
// A request of this size is answered in milliseconds; no answer by then is a hang.
const int kAnswerWaitMs = 10000;

WebServer *server = nullptr;
QString jobsFolder;

// One whole request on a connection of its own; the answer is read to its
// end. What went wrong, when something did: a failing step and its errno.
const char *exchange(const std::string &request, int *error)
{
    *error = 0;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = errno;
        return "socket";
    }
    // Closed with a reset: thousands of connections a second leave no
    // TIME_WAIT behind to run out of ports with.
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const char *failed = "connect";
    int connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    if (connected != 0 && errno == EINTR) {
        // libFuzzer's timer interrupted it: the connection goes on being made.
        pollfd p{fd, POLLOUT, 0};
        int result = 0;
        socklen_t length = sizeof result;
        while ((connected = ::poll(&p, 1, kAnswerWaitMs)) < 0 && errno == EINTR) {
        }
        if (connected == 0)
            errno = ETIMEDOUT;
        else if (connected == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) == 0)
            errno = result;
        connected = connected == 1 && result == 0 ? 0 : -1;
    }
    if (connected != 0) {
        *error = errno;
    } else {
        failed = "no answer in time";
        size_t sent = 0;
        while (sent < request.size()) {
            const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;  // the server may refuse a request before its end
            sent += size_t(n);
        }
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, kAnswerWaitMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0) {
                *error = ready < 0 ? errno : 0;
                break;
            }
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed = nullptr;
                break;
            }
        }
    }
    ::close(fd);
    return failed;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QString root = fuzz::setUp(argc, argv);
    jobsFolder = root + QLatin1String(kJobs);
    QDir().mkpath(jobsFolder);
    StatusManager *hub = Singleton<StatusManager>::instance();
    hub->initialize();
    hub->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    server = new WebServer(0, kJobs);
    if (!server->start())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t first = input.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    if (second == std::string::npos)
        return 0;
    const std::string path = input.substr(0, first);
    const std::string type = input.substr(first + 1, second - first - 1);
    // Only the request line and the one header are ours to make whole.
    for (const char c : path + type)
        if (c == '\r' || c == '\0')
            return 0;
    const std::string body = input.substr(second + 1);
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: printer\r\nContent-Type: " + type
        + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    // Every request is answered (or its connection closed) in time.
    int error = 0;
    if (const char *failed = exchange(request, &error)) {
        std::fprintf(stderr, "local API: %s (%s)\n", failed, std::strerror(error));
        __builtin_trap();
    }
    QDir jobs(jobsFolder);
    for (const QString &name : jobs.entryList(QDir::Files | QDir::Hidden | QDir::System))
        jobs.remove(name);
    return 0;
}
