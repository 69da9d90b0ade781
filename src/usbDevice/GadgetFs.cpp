#include "usbDevice/GadgetFs.h"

#include "device/DeviceRoot.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> g_seq{1};

// Requests in flight in this process. Several threads may wait on one file at
// once (an endpoint read and an ioctl from endpoint 0): each takes only its own
// reply and leaves the others' for them; a reply nobody waits for any more (its
// thread was cancelled) is dropped by whoever sees it.
const int kSlots = 64;
std::atomic<unsigned> g_active[kSlots];

int claimSlot(unsigned seq)
{
    for (;;) {
        for (int i = 0; i < kSlots; ++i) {
            unsigned expected = 0;
            if (g_active[i].compare_exchange_strong(expected, seq))
                return i;
        }
        sched_yield();
    }
}

void releaseSlot(void *slot)
{
    g_active[*static_cast<int *>(slot)].store(0);
}

bool isActive(unsigned seq)
{
    for (int i = 0; i < kSlots; ++i)
        if (g_active[i].load() == seq)
            return true;
    return false;
}

bool simulated()
{
    return DeviceRoot::isActive();
}

ssize_t receiveReply(int fd, unsigned seq, void *in, size_t inLen, const sigset_t *waitMask)
{
    for (;;) {
        struct pollfd p = {fd, POLLIN, 0};
        if (::ppoll(&p, 1, nullptr, waitMask) < 0)
            return -1;
        GadgetFs::SimReply reply;
        ssize_t n = ::recv(fd, &reply, sizeof reply, MSG_PEEK | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0) {   // the simulated printer went away: the device is gone
            errno = ENODEV;
            return -1;
        }
        if (size_t(n) >= sizeof reply && reply.seq != seq && isActive(reply.seq)) {
            // Another thread's reply: let it take it.
            struct timespec pause = {0, 200000};
            nanosleep(&pause, nullptr);
            continue;
        }
        struct iovec back[2] = {{&reply, sizeof reply}, {in, inLen}};
        struct msghdr rmsg;
        memset(&rmsg, 0, sizeof rmsg);
        rmsg.msg_iov = back;
        rmsg.msg_iovlen = inLen ? 2 : 1;
        n = ::recvmsg(fd, &rmsg, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;     // taken by another thread after all
            return -1;
        }
        if (size_t(n) < sizeof reply || reply.seq != seq)
            continue;       // a reply left over from a cancelled call
        if (reply.result < 0) {
            errno = -reply.result;
            return -1;
        }
        return reply.result;
    }
}

// One request to the simulator and its reply.
ssize_t exchange(int fd, GadgetFs::SimOp op, int arg, const void *payload, size_t payloadLen,
                 void *in, size_t inLen, const sigset_t *waitMask)
{
    GadgetFs::SimRequest req;
    memset(&req, 0, sizeof req);
    req.op = op;
    req.seq = g_seq.fetch_add(1);
    if (req.seq == 0)
        req.seq = g_seq.fetch_add(1);
    req.arg = arg;
    int slot = claimSlot(req.seq);
    ssize_t result;
    pthread_cleanup_push(releaseSlot, &slot);
    struct iovec out[2] = {{&req, sizeof req}, {const_cast<void *>(payload), payloadLen}};
    struct msghdr msg;
    memset(&msg, 0, sizeof msg);
    msg.msg_iov = out;
    msg.msg_iovlen = payloadLen ? 2 : 1;
    if (::sendmsg(fd, &msg, MSG_NOSIGNAL) < 0) {
        if (errno == EPIPE || errno == ECONNRESET)
            errno = ENODEV;
        result = -1;
    } else {
        result = receiveReply(fd, req.seq, in, inLen, waitMask);
    }
    pthread_cleanup_pop(1);
    return result;
}

}  // namespace

namespace GadgetFs {

int open(const char *devicePath)
{
    if (!simulated())
        return ::open(devicePath, O_RDWR | O_CLOEXEC);
    const QByteArray host = DeviceRoot::nativePath(devicePath);
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (size_t(host.size()) >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    memcpy(addr.sun_path, host.constData(), size_t(host.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) < 0) {
        const int e = errno;
        ::close(fd);
        // Nothing serves the file: as if the gadget file system were not mounted.
        errno = (e == ECONNREFUSED) ? ENOENT : e;
        return -1;
    }
    return fd;
}

ssize_t read(int fd, void *buf, size_t n)
{
    if (!simulated())
        return ::read(fd, buf, n);
    return exchange(fd, SimRead, int(n), nullptr, 0, buf, n, nullptr);
}

ssize_t write(int fd, const void *buf, size_t n)
{
    if (!simulated())
        return ::write(fd, buf, n);
    return exchange(fd, SimWrite, int(n), buf, n, nullptr, 0, nullptr);
}

int ioctl(int fd, unsigned long request)
{
    if (!simulated())
        return ::ioctl(fd, request);
    return int(exchange(fd, SimIoctl, int(request), nullptr, 0, nullptr, 0, nullptr));
}

int close(int fd)
{
    return ::close(fd);
}

int pollIn(int fd, const sigset_t *sigmask)
{
    if (!simulated()) {
        struct pollfd p = {fd, POLLIN | POLLOUT | POLLHUP, 0};
        return ::ppoll(&p, 1, nullptr, sigmask);
    }
    return int(exchange(fd, SimPoll, 0, nullptr, 0, nullptr, 0, sigmask));
}

}  // namespace GadgetFs
