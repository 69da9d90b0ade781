/*
 * Reads and writes sysfs GPIO entries, with their paths passed through DeviceRoot so that the same
 * calls work on plain files under a device root. linePath() builds a line's path and writeEntry()
 * does the writes to direction, edge and value. What the kernel does and a plain file does not is
 * added only while DeviceRoot::isActive(): a low level after "out", the refusal on an input, and
 * edges. For edges, gpio_open() and gpio_read() record the level seen per descriptor in g_seen,
 * and gpio_wait_edge() compares later levels with it, so a caller opens, waits and then reads.
 */
#include "lib/Gpio.h"

#include "device/DeviceRoot.h"

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kGpioDir = "/sys/class/gpio";

// The host path of a device path under /sys/class/gpio.
QByteArray sysfsPath(const char *devicePath)
{
    return DeviceRoot::nativePath(devicePath);
}

// The longest path built here, with a ten-digit number and "/direction", takes 40 characters, so
// the 96 bytes never cut one short.
QByteArray linePath(unsigned gpio, const char *entry)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s/gpio%u/%s", kGpioDir, gpio, entry);
    return sysfsPath(buf);
}

bool exists(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0;
}

// One write to an existing sysfs entry. The value file is rewritten in place
// (one character at offset 0): on sysfs that is the whole attribute, and in a
// device root's plain file it keeps the trailing newline, so a reader never
// sees an empty file. Direction and edge texts vary in length and truncate.
int writeEntry(const QByteArray &path, const char *text, size_t len, bool truncate)
{
    // open() would report a missing entry as -ENOENT; callers are promised -EEXIST (-17) for a
    // line that is not exported.
    if (!exists(path))
        return -EEXIST;
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
    if (fd < 0)
        return -errno;
    int ret = 0;
    const ssize_t n = ::write(fd, text, len);
    if (n < 0)
        ret = -errno;
    else if (size_t(n) != len)
        ret = -EIO;
    ::close(fd);
    return ret;
}

// Only '0' is low; any other first byte counts as high.
unsigned levelOf(char c)
{
    return c == '0' ? 0 : 1;
}

// --- device-root seam -----------------------------------------------------
// sysfs reports POLLPRI for an edge that happened since the last read of a
// descriptor. Under a device root that "last read" level is remembered here
// per open value file, so the inotify wait can tell the same thing.
struct SeenLevel {
    // Device and inode say which file the level belongs to, since a descriptor number alone is
    // reused after close().
    dev_t dev = 0;
    ino_t ino = 0;
    unsigned level = 0;
};

// Guards g_seen; callers may wait on and read lines from different threads.
std::mutex g_seenMutex;
std::map<int, SeenLevel> g_seen;

void rememberLevel(int fd, unsigned level)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    std::lock_guard<std::mutex> lock(g_seenMutex);
    g_seen[fd] = SeenLevel{st.st_dev, st.st_ino, level};
}

bool rememberedLevel(int fd, unsigned *level)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    std::lock_guard<std::mutex> lock(g_seenMutex);
    const auto it = g_seen.find(fd);
    // Entries are not erased when a caller closes its descriptor. If the number now belongs to
    // another file, the old level must not be compared with it.
    if (it == g_seen.end() || it->second.dev != st.st_dev || it->second.ino != st.st_ino)
        return false;
    *level = it->second.level;
    return true;
}

// The level behind fd without moving its offset; -errno on failure.
int peekLevel(int fd, unsigned *level)
{
    char c = 0;
    const ssize_t n = ::pread(fd, &c, 1, 0);
    if (n < 0)
        return -errno;
    // An empty file has no level. The wait loop takes this as "no change yet" and waits for the
    // next event.
    if (n == 0)
        return -EIO;
    *level = levelOf(c);
    return 0;
}

// A failed open or read gives an empty array, the same as an empty file. Callers compare the text
// with a known word, so such a file matches none of them.
QByteArray readSmallFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    char buf[32];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    return n > 0 ? QByteArray(buf, int(n)).trimmed() : QByteArray();
}

bool edgeMatches(const QByteArray &edge, unsigned from, unsigned to)
{
    if (from == to)
        return false;
    if (edge == "both")
        return true;
    if (edge == "falling")
        return from == 1 && to == 0;
    if (edge == "rising")
        return from == 0 && to == 1;
    return false;  // "none": the kernel raises no event
}

// Returns as gpio_wait_edge() does. It leaves g_seen alone, so until gpio_read() takes the new
// level, another wait reports the same edge again at once.
int waitEdgeInRoot(int fd, int timeoutMs, short *revents)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink() writes no closing zero, so the length goes to QByteArray explicitly.
    const ssize_t len = ::readlink(link, target, sizeof target - 1);
    if (len <= 0)
        return -EBADF;
    const QByteArray valuePath(target, int(len));
    const QByteArray dir = valuePath.left(valuePath.lastIndexOf('/'));
    const QByteArray edgePath = dir + "/edge";

    const int in = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (in < 0)
        return -errno;
    // The watch is set before the level is first compared. A change made in between is then either
    // seen by peekLevel() or waiting as an event; the other order could sleep through it.
    if (::inotify_add_watch(in, dir.constData(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0) {
        const int err = errno;
        ::close(in);
        return -err;
    }

    // Starting from the last level read, not the present one, reports an edge that came before
    // this call. With no remembered level the present one is the start.
    unsigned seen = 0;
    if (!rememberedLevel(fd, &seen)) {
        const int r = peekLevel(fd, &seen);
        if (r < 0) {
            ::close(in);
            return r;
        }
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    int result = 0;
    for (;;) {
        unsigned now = seen;
        // The level decides, not the event: a rewrite with the same value, or a change to another
        // file in the folder, is no edge.
        if (peekLevel(fd, &now) == 0 && now != seen) {
            if (edgeMatches(readSmallFile(edgePath), seen, now)) {
                if (revents)
                    *revents = POLLPRI | POLLERR;
                result = 1;
                break;
            }
            // An edge of the other kind still moves the starting level. With "falling" and a line
            // at 0, a change to 1 does not match but sets seen to 1, so the following 0 is
            // reported.
            seen = now;
        }
        int wait = -1;
        if (timeoutMs >= 0) {
            // The remaining time is worked out anew each round, so unrelated events and signals do
            // not lengthen the wait. With timeoutMs 0 the level is compared once and the wait
            // ends.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                result = 0;
                break;
            }
            wait = int(left);
        }
        struct pollfd p = {in, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            result = -errno;
            break;
        }
        char events[4096];
        // Empties the queue, as poll() would otherwise return at once every round. The descriptor
        // is non-blocking, so the read fails when nothing is left and ends the loop.
        while (::read(in, events, sizeof events) > 0) {
        }
    }
    ::close(in);
    return result;
}

}  // namespace

// Does nothing for a line whose folder exists already, so it may be called again without harm;
// only a missing line is written to the export file.
int gpio_export(unsigned gpio)
{
    char dir[64];
    std::snprintf(dir, sizeof dir, "%s/gpio%u", kGpioDir, gpio);
    if (exists(sysfsPath(dir)))
        return 0;
    char exportFile[64];
    std::snprintf(exportFile, sizeof exportFile, "%s/export", kGpioDir);
    const int fd = ::open(sysfsPath(exportFile).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because perror() may change errno.
        const int err = errno;
        std::perror("gpio/export");
        return -err;
    }
    char num[16];
    const int len = std::snprintf(num, sizeof num, "%u", gpio);
    int ret = 0;
    const ssize_t n = ::write(fd, num, size_t(len));
    if (n < 0)
        ret = -errno;
    else if (n != len)
        ret = -EIO;
    ::close(fd);
    return ret;
}

// The edge and value functions need the line exported first, and so does this one: without its
// entry it returns -EEXIST.
int gpio_set_direction(unsigned gpio, const std::string &direction)
{
    if (direction != "in" && direction != "out")
        return -EINVAL;
    const int r = writeEntry(linePath(gpio, "direction"), direction.c_str(), direction.size(), true);
    // The kernel drives a line made an output with "out" low; a device
    // root's plain value file does not follow by itself.
    if (r == 0 && direction == "out" && DeviceRoot::isActive()) {
        const char low = '0';
        // Its result is dropped: the direction is already set, and that is what the return value
        // reports.
        writeEntry(linePath(gpio, "value"), &low, 1, false);
    }
    return r;
}

int gpio_get_direction(unsigned gpio, std::string *direction)
{
    if (!direction)
        return -EINVAL;
    const QByteArray path = linePath(gpio, "direction");
    if (!exists(path))
        return -EEXIST;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    char buf[16];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // Kept before close(), which can overwrite errno.
    const int err = errno;
    ::close(fd);
    if (n < 0)
        return -err;
    *direction = QByteArray(buf, int(n)).trimmed().toStdString();
    return 0;
}

// Narrower than edgeMatches(): "both" and "none" are refused here, but the edge file of a device
// root may still hold them.
int gpio_set_edge(unsigned gpio, const std::string &edge)
{
    if (edge != "falling" && edge != "rising")
        return -EINVAL;
    return writeEntry(linePath(gpio, "edge"), edge.c_str(), edge.size(), true);
}

// Values above 1 are refused rather than taken as high, so 2 gives -EINVAL and writes nothing.
int gpio_set_value(unsigned gpio, unsigned value)
{
    if (value > 1)
        return -EINVAL;
    // The kernel refuses a level on an input line; in a device root the
    // value entry is a plain file, so the rule is kept here.
    if (DeviceRoot::isActive() && readSmallFile(linePath(gpio, "direction")) == "in")
        return -EPERM;
    const char c = value ? '1' : '0';
    return writeEntry(linePath(gpio, "value"), &c, 1, false);
}

// Opens the entry anew for each call and does not touch g_seen, so it does not use up an edge that
// a waiting descriptor has yet to report.
int gpio_get_value(unsigned gpio, unsigned *value)
{
    if (!value)
        return -EINVAL;
    const QByteArray path = linePath(gpio, "value");
    if (!exists(path))
        return -EEXIST;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    const int err = errno;
    ::close(fd);
    if (n < 0)
        return -err;
    if (n == 0)
        return -EIO;
    *value = levelOf(c);
    return 0;
}

int gpio_open(unsigned gpio, int flags)
{
    const int fd = ::open(linePath(gpio, "value").constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        std::perror("gpio/fd_open");
        return -err;
    }
    if (DeviceRoot::isActive()) {
        unsigned level = 0;
        // Records the starting level, so that a change between this open and the first wait counts
        // as an edge.
        if (peekLevel(fd, &level) == 0)
            rememberLevel(fd, level);
    }
    return fd;
}

int gpio_read(int fd, unsigned *value)
{
    if (!value)
        return -EINVAL;
    // The previous read left the offset behind the level character; without the seek the next read
    // would not return the level.
    if (::lseek(fd, 0, SEEK_SET) < 0)
        return -errno;
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0)
        return -errno;
    if (n == 0)
        return -EIO;
    *value = levelOf(c);
    // Marks this level as seen, which ends the report of the current edge, as a read does on
    // sysfs.
    if (DeviceRoot::isActive())
        rememberLevel(fd, *value);
    return 0;
}

// revents is cleared first, so it is 0 after a time-out or an error.
int gpio_wait_edge(int fd, int timeoutMs, short *revents)
{
    if (revents)
        *revents = 0;
    if (fd < 0)
        return -EBADF;
    if (DeviceRoot::isActive())
        return waitEdgeInRoot(fd, timeoutMs, revents);
    struct pollfd p = {fd, POLLPRI | POLLERR, 0};
    int r;
    do {
        // A signal interrupting poll() is not an error to the caller; the wait is taken up again.
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r < 0)
        return -errno;
    if (revents)
        *revents = p.revents;
    return r > 0 ? 1 : 0;
}
