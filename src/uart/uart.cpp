/*
 * Sets up a serial port through termios and moves raw bytes over it. Opening passes the new
 * descriptor through uart_init to uart_set, which builds the whole line configuration; receiving
 * and sending then work on that descriptor alone. No state is kept here between calls, so framing
 * and retries rest with the caller.
 */
#include "uart/uart.h"

#include "device/DeviceRoot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

int uart_open(const char *port)
{
    if (!port) {
        errno = EINVAL;
        std::perror("Can't Open Serial Port");
        return -1;
    }
    // With O_NONBLOCK neither the open nor a later read or write can hang on a silent line;
    // uart_recv does its waiting in select instead.
    const int fd = ::open(DeviceRoot::nativePath(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::perror("Can't Open Serial Port");
        return -1;
    }
    uart_init(fd, 9600, 8, 'n', 1);
    return fd;
}

int uart_init(int fd, int speed, int databits, char parity, int stopbits)
{
    uart_set(fd, speed, databits, parity, stopbits);
    return 0;
}

int uart_set(int fd, int nSpeed, int nBits, char nEvent, int nStop)
{
    struct termios oldtio;
    // The old settings are not reused; the call fails on a descriptor that is no terminal before
    // anything is changed.
    if (::tcgetattr(fd, &oldtio) != 0) {
        std::perror("SetupSerial 1");
        return -1;
    }

    // Start from nothing, so no flag of an earlier user survives: raw
    // input and output, no echo, no signals.
    struct termios newtio;
    std::memset(&newtio, 0, sizeof newtio);
    newtio.c_cflag |= CLOCAL | CREAD;
    newtio.c_cflag &= ~CSIZE;
    if (nBits == 7)
        newtio.c_cflag |= CS7;
    else if (nBits == 8)
        newtio.c_cflag |= CS8;

    switch (nEvent) {
    case 'O':
    case 'o':
        newtio.c_cflag |= PARENB | PARODD;
        // INPCK turns on the input parity check and ISTRIP clears bit 7 of each received byte, so
        // 0x81 arrives as 0x01.
        newtio.c_iflag |= INPCK | ISTRIP;
        break;
    case 'E':
    case 'e':
        newtio.c_cflag |= PARENB;
        newtio.c_cflag &= ~PARODD;
        newtio.c_iflag |= INPCK | ISTRIP;
        break;
    default:  // 'N', 'n' and anything else: no parity
        newtio.c_cflag &= ~PARENB;
        break;
    }

    speed_t speed;
    switch (nSpeed) {
    case 2400: speed = B2400; break;
    case 4800: speed = B4800; break;
    case 115200: speed = B115200; break;
    case 460800: speed = B460800; break;
    default: speed = B9600; break;
    }
    ::cfsetispeed(&newtio, speed);
    ::cfsetospeed(&newtio, speed);

    if (nStop == 2)
        newtio.c_cflag |= CSTOPB;
    else
        newtio.c_cflag &= ~CSTOPB;

    // With both at zero a read never waits for a byte count or a timer.
    newtio.c_cc[VTIME] = 0;
    newtio.c_cc[VMIN] = 0;

    ::tcflush(fd, TCIFLUSH);
    if (::tcsetattr(fd, TCSANOW, &newtio) != 0) {
        std::perror("com set error");
        return -1;
    }
    std::printf("set done!\n");
    std::fflush(stdout);
    return 0;
}

int uart_recv(int fd, char *rcv_buf, int data_len, int msec)
{
    // FD_SET on a descriptor of FD_SETSIZE or more would write outside the set.
    if (fd < 0 || fd >= FD_SETSIZE || !rcv_buf || data_len < 0)
        return -1;
    fd_set fs_read;
    FD_ZERO(&fs_read);
    FD_SET(fd, &fs_read);
    struct timeval time;
    // 1500 ms becomes 1 s and 500000 µs, keeping tv_usec below one second.
    time.tv_sec = msec / 1000;
    time.tv_usec = (msec % 1000) * 1000;
    const int fs_sel = ::select(fd + 1, &fs_read, nullptr, nullptr, &time);
    if (fs_sel <= 0)
        return -1;
    return int(::read(fd, rcv_buf, size_t(data_len)));
}

int uart_send(int fd, unsigned char *send_buf, int data_len)
{
    if (!send_buf || data_len < 0)
        return -1;
    const ssize_t len = ::write(fd, send_buf, size_t(data_len));
    if (len == data_len)
        return int(len);
    ::tcflush(fd, TCOFLUSH);
    return -1;
}
