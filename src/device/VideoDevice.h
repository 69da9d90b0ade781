#ifndef VIDEODEVICE_H
#define VIDEODEVICE_H

#include <cstdint>

// The camera's Video4Linux2 device file (/dev/video0). On the printer these
// are the plain system calls. Under a device root the simulated printer serves
// the same path as a Unix socket: open is a handshake that fails as the kernel
// would for an absent camera (ENOENT, ENODEV), and each control request
// (VIDIOC_G_CTRL, VIDIOC_S_CTRL) becomes one request and one reply carrying
// the control's id and value, so the camera code above runs unchanged in both
// places. Any other request is refused there with ENOTTY. A build that is
// not for the printer and runs without a device root finds no camera.
//
// Every call returns like the system call it stands for: -1 with errno set on
// failure.
namespace VideoDevice {

int open(const char *devicePath);
int ioctl(int fd, unsigned long request, void *arg);
int close(int fd);

// The exchange with the simulated camera (sim/CameraControls keeps a copy).
enum SimOp : std::uint32_t { SimOpen = 'O', SimGetControl = 'G', SimSetControl = 'S' };
struct SimRequest {
    std::uint32_t op;
    std::uint32_t id;      // the V4L2 control id
    std::int32_t value;    // the value to set
};
struct SimReply {
    std::int32_t result;   // 0, or -errno
    std::int32_t value;    // the control's value after a read
};

}  // namespace VideoDevice

#endif
