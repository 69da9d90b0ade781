#ifndef GPIO_H
#define GPIO_H

#include <string>

// Digital lines through the kernel's sysfs GPIO interface (/sys/class/gpio).
//
// Results: 0 (or a descriptor) on success, -22 for an argument outside the
// accepted set (nothing is written), -17 when the line's gpio<n> entry does
// not exist (line not exported), otherwise the negated errno of the failed
// open, read or write. Every path function opens, reads or writes once and
// closes again; nothing here keeps a descriptor.
//
// As the kernel does, a level is refused on a line that is an input
// (-EPERM); under a device root the line's direction file says which it is.
//
// Lines in use: 117 controller buffer full (1 = full, falling edge = room),
// 69 tag-reader power, 23 filament present, 22 / 44 front / top door open,
// 60 test output of the debug page.

int gpio_export(unsigned gpio);
int gpio_set_direction(unsigned gpio, const std::string &direction);   // "in" or "out"
// The line's direction text ("in" or "out") into *direction.
int gpio_get_direction(unsigned gpio, std::string *direction);
int gpio_set_edge(unsigned gpio, const std::string &edge);             // "falling" or "rising"
int gpio_set_value(unsigned gpio, unsigned value);                     // 0 or 1
int gpio_get_value(unsigned gpio, unsigned *value);

// For a line read often: open its value file once (flags as for open(2)),
// then gpio_read() seeks to 0 and reads the level. The caller closes fd.
int gpio_open(unsigned gpio, int flags);
int gpio_read(int fd, unsigned *value);

// Waits for an edge on the line whose value file fd came from gpio_open(),
// after its edge was set. Returns 1 when poll() reported an event (revents
// as poll() gives it: POLLPRI|POLLERR for an edge since the last read of fd),
// 0 on time-out (timeoutMs < 0 waits without limit), -errno on error.
//
// On the printer this is poll() for POLLPRI on the sysfs file. Under a
// device root the value file is a plain file, which never signals POLLPRI;
// there the wait watches the file's folder (inotify) and reports an edge of
// the kind named in the line's edge file when another process rewrites the
// value, so the simulated printer can drive the line.
int gpio_wait_edge(int fd, int timeoutMs, short *revents);

#endif
