#ifndef GADGETFS_H
#define GADGETFS_H

#include <csignal>
#include <sys/types.h>

// The files of the gadget file system (/dev/gadget/musb-hdrc and the endpoint
// files). On the printer these are the kernel's own and every call below is the
// plain system call. Under a device root the simulated printer serves the same
// paths as Unix sockets: each call becomes one request and one reply, and the
// simulator answers as the kernel would (zero-length reads that acknowledge or
// stall endpoint 0, EL2HLT for a stall, ESHUTDOWN after a disconnect, ...), so
// the USB device code above runs unchanged in both places.
//
// Every call returns like the system call it stands for: -1 with errno set on
// failure. All calls are safe to cancel (they hold no lock while they block).
namespace GadgetFs {

int open(const char *devicePath);
ssize_t read(int fd, void *buf, size_t n);
ssize_t write(int fd, const void *buf, size_t n);
int ioctl(int fd, unsigned long request);
int close(int fd);

// Waits, with sigmask in force, until fd has something to read (events on
// endpoint 0). Returns > 0 when ready, -1 with errno on failure.
int pollIn(int fd, const sigset_t *sigmask);

// The exchange with the simulated printer (shared with sim/GadgetSim).
enum SimOp : unsigned char { SimWrite = 'W', SimRead = 'R', SimPoll = 'P', SimIoctl = 'I' };
struct SimRequest {
    unsigned char op;
    unsigned char pad[3];
    unsigned int seq;
    int arg;          // read: bytes wanted; ioctl: request code
};
struct SimReply {
    unsigned int seq;
    int result;       // >= 0 as the system call returns, else -errno
};

}  // namespace GadgetFs

#endif
