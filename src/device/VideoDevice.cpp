#include "device/VideoDevice.h"

#include "device/DeviceRoot.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A camera that keeps no answer for this long is taken as gone: the GUI
// thread waits on these calls, so a stuck peer must not hold it forever.
constexpr int kReplyMs = 5000;

bool exchange(int fd, const VideoDevice::SimRequest &request, VideoDevice::SimReply *reply)
{
    if (::send(fd, &request, sizeof request, MSG_NOSIGNAL) != ssize_t(sizeof request)) {
        if (errno == EPIPE || errno == ECONNRESET)
            errno = ENODEV;
        return false;
    }
    struct pollfd p = {fd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&p, 1, DeviceRoot::scaledReplyMs(kReplyMs));
    while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        errno = ready == 0 ? ETIMEDOUT : errno;
        return false;
    }
    const ssize_t n = ::recv(fd, reply, sizeof *reply, 0);
    if (n != ssize_t(sizeof *reply)) {
        // The simulated printer went away or answered with something else:
        // the device is gone.
        errno = ENODEV;
        return false;
    }
    if (reply->result < 0) {
        errno = -reply->result;
        return false;
    }
    return true;
}

}  // namespace

namespace VideoDevice {

int open(const char *devicePath)
{
    if (!DeviceRoot::isActive()) {
        // A workstation build without a device root never touches this
        // machine's own camera.
        if (!DeviceRoot::deviceBuild()) {
            errno = ENOENT;
            return -1;
        }
        return ::open(devicePath, O_RDWR | O_CLOEXEC);
    }
    const QByteArray host = DeviceRoot::nativePath(devicePath);
    struct sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (size_t(host.size()) >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(addr.sun_path, host.constData(), size_t(host.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) < 0) {
        const int e = errno;
        ::close(fd);
        // Nothing serves the file: no camera is plugged in.
        errno = (e == ECONNREFUSED) ? ENOENT : e;
        return -1;
    }
    SimRequest request = {SimOpen, 0, 0};
    SimReply reply = {0, 0};
    if (!exchange(fd, request, &reply)) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

int ioctl(int fd, unsigned long request, void *arg)
{
    if (!DeviceRoot::isActive())
        return ::ioctl(fd, request, arg);
    if (request != VIDIOC_G_CTRL && request != VIDIOC_S_CTRL) {
        errno = ENOTTY;
        return -1;
    }
    if (!arg) {
        errno = EFAULT;
        return -1;
    }
    auto *control = static_cast<struct v4l2_control *>(arg);
    SimRequest out = {request == VIDIOC_G_CTRL ? SimGetControl : SimSetControl, control->id, control->value};
    SimReply reply = {0, 0};
    if (!exchange(fd, out, &reply))
        return -1;
    if (request == VIDIOC_G_CTRL)
        control->value = reply.value;
    return 0;
}

int close(int fd)
{
    return ::close(fd);
}

}  // namespace VideoDevice
