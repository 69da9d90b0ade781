#include "serial/Serial.h"

#include "device/DeviceRoot.h"

#include <QDebug>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// One request, prompt and line end included, goes out in one write from a
// buffer of this size: the board's line buffer takes no more.
constexpr size_t kRequestBytes = 4096;

// Tenths of a second a read waits for its first byte. The device waits one
// second; a scaled run (tests) waits proportionally less, at least 0.1 s.
cc_t readWindowTenths()
{
    const double scaled = std::lround(10 * DeviceRoot::timeScale());
    return cc_t(scaled < 1 ? 1 : (scaled > 255 ? 255 : scaled));
}

// Passes of a receive before it gives up: 500 one-second reads on the device,
// in a scaled run as many reads of the scaled window as fill 500 s times the scale.
int maxPasses()
{
    const long passes = std::lround(5000.0 * DeviceRoot::timeScale() / readWindowTenths());
    return int(passes < 1 ? 1 : passes);
}

}  // namespace

ReplySplitter::ReplySplitter(const std::string &suffix, unsigned capacity)
    : m_suffix(suffix.empty() ? std::string("\n") : suffix), m_buf(nullptr),
      m_capacity(std::max<unsigned>(capacity, unsigned(m_suffix.size()) + 1))
{
    m_buf = static_cast<char *>(malloc(m_capacity));
    if (!m_buf)
        throw std::runtime_error("No memory");
}

ReplySplitter::~ReplySplitter()
{
    free(m_buf);
}

char *ReplySplitter::space(unsigned *room)
{
    if (m_start >= m_end) {
        m_start = m_end = 0;
    } else if (m_end >= m_capacity) {
        if (m_start > 0) {
            // The lines taken make room for the rest of the one still coming.
            memmove(m_buf, m_buf + m_start, m_end - m_start);
            m_end -= m_start;
            m_start = 0;
        } else {
            qDebug() << __FILE__ << __FUNCTION__ << "Serial: too many invalid message";
            printf("Serial: too many invalid message\n");
            fflush(stdout);
            // Kept: the bytes that may begin the line end.
            const unsigned keep = unsigned(m_suffix.size()) - 1;
            m_overflowed += m_end - keep;
            memmove(m_buf, m_buf + m_end - keep, keep);
            m_end = keep;
            m_skipping = true;
        }
    }
    *room = m_capacity - m_end;
    return m_buf + m_end;
}

void ReplySplitter::added(unsigned n)
{
    m_end += std::min(n, m_capacity - m_end);
}

bool ReplySplitter::take(std::string &line)
{
    if (m_end <= m_start)
        return false;
    const void *hit = memmem(m_buf + m_start, m_end - m_start, m_suffix.data(), m_suffix.size());
    if (!hit)
        return false;
    unsigned at = unsigned(static_cast<const char *>(hit) - m_buf);
    if (m_skipping) {
        // The end of the line too long to keep: dropped with it.
        m_skipping = false;
        m_overflowed += at - m_start;
        m_start = at + unsigned(m_suffix.size());
        if (m_start >= m_end) {
            m_start = m_end = 0;
            return false;
        }
        hit = memmem(m_buf + m_start, m_end - m_start, m_suffix.data(), m_suffix.size());
        if (!hit)
            return false;
        at = unsigned(static_cast<const char *>(hit) - m_buf);
    }
    line.assign(m_buf + m_start, at - m_start);
    m_start = at + unsigned(m_suffix.size());
    if (m_start >= m_end)
        m_start = m_end = 0;
    return true;
}

unsigned ReplySplitter::discard()
{
    const unsigned dropped = m_end - m_start;
    m_start = m_end = 0;
    m_skipping = false;
    return dropped;
}

std::string ReplySplitter::pending() const
{
    return std::string(m_buf + m_start, m_end - m_start);
}

Serial::Serial(const std::string &dev, const std::string &prompt, const std::string &suffix)
    : m_fd(-1), m_dev(dev), m_prompt(prompt), m_suffix(suffix), m_replies(suffix, 4096)
{
    memset(&m_oldterm, 0, sizeof m_oldterm);
    memset(&m_term, 0, sizeof m_term);
}

Serial::~Serial()
{
    close();
}

int Serial::open()
{
    if (m_fd >= 0) {
        printf("Serial: device already opened\n");
        fflush(stdout);
        return 0;
    }
    // The device path is the device's own; under a device root it lies inside it.
    const QByteArray path = DeviceRoot::nativePath(m_dev.c_str());
    // Never the controlling terminal: a 0x03 or 0x1C from the board must not
    // become a signal to this program.
    const int fd = open(path.constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        printf("Serial: serial (%s) open fail, %s\n", m_dev.c_str(), strerror(err));
        fflush(stdout);
        return -err;
    }
    if (tcgetattr(fd, &m_oldterm) < 0) {
        const int err = errno;
        printf("Serial: tcgetattr error, %s\n", strerror(err));
        fflush(stdout);
        close(fd);
        return -err;
    }
    m_term = m_oldterm;
    // Every byte passes as it is, both ways: no flow control by XON/XOFF (a
    // stray 0x13 would stop every write), no signals, no line editing and no
    // output processing. The control flags stay as the device has them.
    m_term.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    m_term.c_oflag &= ~tcflag_t(OPOST | ONLCR);
    m_term.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    m_term.c_cc[VMIN] = 0;
    m_term.c_cc[VTIME] = readWindowTenths();
    cfsetispeed(&m_term, B115200);
    cfsetospeed(&m_term, B115200);
    if (tcsetattr(fd, TCSANOW, &m_term) < 0) {
        const int err = errno;
        printf("Serial: tcsetattr error, %s\n", strerror(err));
        fflush(stdout);
        close(fd);
        return -err;
    }
    m_fd = fd;
    return 0;
}

int Serial::reopen()
{
    close();
    return open();
}

int Serial::close()
{
    if (m_fd > 0) {
        if (tcsetattr(m_fd, TCSANOW, &m_oldterm) < 0) {
            printf("Serial: tcsetattr error, %s\n", strerror(errno));
            fflush(stdout);
        }
        close(m_fd);
        m_fd = -1;
    }
    return 0;
}

size_t Serial::maxCommandSize() const
{
    return kRequestBytes - 1 - m_prompt.size() - m_suffix.size();
}

int Serial::send(const std::string &command)
{
    char buf[kRequestBytes];
    if (command.size() > maxCommandSize()) {
        qDebug() << __FILE__ << __FUNCTION__ << "Serial: message size is too long";
        return -EINVAL;
    }
    memset(buf, 0, sizeof buf);
    size_t len = 0;
    memcpy(buf + len, m_prompt.data(), m_prompt.size());
    len += m_prompt.size();
    memcpy(buf + len, command.data(), command.size());
    len += command.size();
    memcpy(buf + len, m_suffix.data(), m_suffix.size());
    len += m_suffix.size();

    // A timer signal must not cut the request in two.
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &block, &old);
    const ssize_t n = write(m_fd, buf, len);
    const int err = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (n < 0) {
        qDebug() << __FILE__ << __FUNCTION__ << "Serial: write buf error : " << strerror(err);
        printf("Serial: write buf error : %s\n", strerror(err));
        fflush(stdout);
        return -err;
    }
    return 0;
}

int Serial::recv(std::string &line)
{
    return receive(line, maxPasses(), -1, nullptr, nullptr);
}

int Serial::recv(std::string &line, int windowMs, int floorMs, const std::atomic<bool> *cancel,
                 const std::atomic<bool> *cancel2)
{
    const int window = std::max(DeviceRoot::scaledMs(windowMs), std::min(windowMs, floorMs));
    return receive(line, -1, window, cancel, cancel2);
}

int Serial::receive(std::string &line, int passLimit, int windowMs, const std::atomic<bool> *cancel,
                    const std::atomic<bool> *cancel2)
{
    line.clear();
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const auto elapsedMs = [&start] {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
    };
    int passes = 0;
    for (;;) {
        unsigned room = 0;
        char *space = m_replies.space(&room);
        const ssize_t n = read(m_fd, space, room);
        if (n < 0) {
            const int err = errno;
            qDebug() << __FILE__ << __FUNCTION__ << "Serial: read fail: " << strerror(err);
            printf("Serial: read fail: %s\n", strerror(err));
            fflush(stdout);
            return -err;
        }
        m_replies.added(unsigned(n));
        m_replies.take(line);

        ++passes;
        const bool outOfTime = passLimit >= 0 ? passes > passLimit : (line.empty() && elapsedMs() >= windowMs);
        if (outOfTime) {
            const std::string rest = m_replies.pending();
            printf("m_buf: \"%s\" (%i bytes)\n", rest.c_str(), int(rest.size()));
            fflush(stdout);
            qDebug() << __FILE__ << __FUNCTION__ << " error count>10";
            m_replies.discard();
            line.clear();
            return -1;
        }
        if (!line.empty())
            return int(line.size());
        // Looked at after a read, so a reply already there is still taken.
        if ((cancel && *cancel) || (cancel2 && *cancel2))
            return -ECANCELED;
        usleep(1000);
    }
}

int Serial::tcflush()
{
    return ::tcflush(m_fd, TCIOFLUSH);
}

unsigned Serial::discardPending()
{
    return m_replies.discard();
}

int Serial::open(const char *path, int flags)
{
    int fd;
    while ((fd = ::open(path, flags | O_CLOEXEC)) < 0 && errno == EINTR) {
        printf("IOBase: open interrupted, open again\n");
        fflush(stdout);
    }
    return fd;
}

int Serial::close(int fd)
{
    int ret;
    while ((ret = ::close(fd)) < 0 && errno == EINTR) {
        printf("IOBase: close interrupted, close again\n");
        fflush(stdout);
    }
    return ret;
}

ssize_t Serial::read(int fd, void *buf, size_t count)
{
    ssize_t ret;
    while ((ret = ::read(fd, buf, count)) < 0 && errno == EINTR) {
        printf("IOBase: read interrupted, read again\n");
        fflush(stdout);
    }
    return ret;
}

ssize_t Serial::write(int fd, const void *buf, size_t count)
{
    ssize_t ret;
    while ((ret = ::write(fd, buf, count)) < 0 && errno == EINTR) {
        printf("IOBase: write interrupted, write again\n");
        fflush(stdout);
    }
    return ret;
}
