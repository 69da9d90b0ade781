/*
 * Reads key events from an input device on a thread of its own and turns them into signals: a
 * mapped character, the end of a line, or some other key. start() opens the device, checks that it
 * reports keys, clears its LEDs and launches inputEventMonitor(), which passes raw bytes to
 * takeBytes() for reassembly and decoding. stop() wakes that thread through a pipe, joins it and
 * only then closes the descriptors. Signals are emitted from the reader thread, so receivers
 * living elsewhere rely on queued delivery. With DeviceRoot active, a FIFO can stand in for the
 * device, with files beside it supplying capabilities and collecting LED writes.
 */
#include "keyboard/Keyboard.h"

#include "device/DeviceRoot.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kLedCount = 15;
}

Keyboard::Keyboard(const char *dev, QObject *parent)
    : QObject(parent), m_dev(QString::fromLocal8Bit(dev ? dev : "")), m_fd(-1), m_monitor(0), m_wake{-1, -1}
{
    std::memset(&m_event, 0, sizeof m_event);
    init_keymap();
}

Keyboard::~Keyboard()
{
    stop();
}

// Relies on the kernel numbering keys along each physical row, so an offset from the row's first
// key is enough. The digits start at 1 and end with 0 because KEY_0 follows KEY_9. Letters map to
// capitals whatever the shift state, as modifiers are not tracked.
void Keyboard::init_keymap()
{
    const char digits[] = "1234567890";
    for (int i = 0; i < 10; ++i)
        m_keymap[static_cast<signed char>(KEY_1 + i)] = digits[i];
    const char top[] = "QWERTYUIOP";
    for (int i = 0; i < 10; ++i)
        m_keymap[static_cast<signed char>(KEY_Q + i)] = top[i];
    const char middle[] = "ASDFGHJKL";
    for (int i = 0; i < 9; ++i)
        m_keymap[static_cast<signed char>(KEY_A + i)] = middle[i];
    const char bottom[] = "ZXCVBNM";
    for (int i = 0; i < 7; ++i)
        m_keymap[static_cast<signed char>(KEY_Z + i)] = bottom[i];
}

// Looks at the open descriptor, not the path, so m_fd must already be open when this is called.
bool Keyboard::simulatedDevice() const
{
    if (!DeviceRoot::isActive())
        return false;
    struct stat st;
    return ::fstat(m_fd, &st) == 0 && S_ISFIFO(st.st_mode);
}

// Returns a mask with one bit per event type, or 0 when it cannot be read, which start() then
// rejects as a device without keys.
unsigned Keyboard::eventTypes()
{
    if (simulatedDevice()) {
        QFile caps(DeviceRoot::root() + QStringLiteral("/sim/input/") + QFileInfo(m_dev).fileName()
                   + QStringLiteral(".caps"));
        if (!caps.open(QIODevice::ReadOnly))
            return 0;
        // Base 0 lets the file hold decimal or 0x-prefixed hex; "0x3" has bit 1 set, which is
        // EV_KEY.
        return unsigned(std::strtoul(caps.readAll().trimmed().constData(), nullptr, 0));
    }
    uint32_t bits = 0;
    if (::ioctl(m_fd, EVIOCGBIT(0, sizeof bits), &bits) < 0)
        return 0;
    return bits;
}

// Returns 0 or a negative errno; a short write counts as -EIO.
int Keyboard::writeLed(const struct input_event &event)
{
    if (simulatedDevice()) {
        const QByteArray path = QFile::encodeName(DeviceRoot::root() + QStringLiteral("/sim/input/")
                                                  + QFileInfo(m_dev).fileName() + QStringLiteral(".leds"));
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return -errno;
        const ssize_t n = ::write(fd, &event, sizeof event);
        // Saved before close(), which may overwrite errno.
        const int err = errno;
        ::close(fd);
        return n == ssize_t(sizeof event) ? 0 : (n < 0 ? -err : -EIO);
    }
    const ssize_t n = ::write(m_fd, &event, sizeof event);
    if (n < 0)
        return -errno;
    return n == ssize_t(sizeof event) ? 0 : -EIO;
}

// Returns 1 when the reader is running, a negative errno when the device is unusable, and 0 when
// the wake pipe or the thread cannot be created. Each failure leaves m_fd at -1.
int Keyboard::start()
{
    // m_monitor stays set until stop() joins the thread, even if the reader has ended by itself,
    // so reopening the device needs stop() first.
    if (m_monitor)
        return 1;
    const QByteArray path = DeviceRoot::nativePath(m_dev.toLocal8Bit().constData());
    if (::access(path.constData(), R_OK) != 0)
        return -errno;
    // A simulated scanner (a FIFO) is read only, so that the writer going
    // away reads as the end of the device, as unplugging a real one does.
    m_fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The first open only serves to tell a FIFO from a real device; the latter is reopened for
    // writing too, since LED events go through the same descriptor.
    if (m_fd >= 0 && !simulatedDevice()) {
        ::close(m_fd);
        m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    }
    if (m_fd < 0) {
        const int err = errno;
        m_fd = -1;
        return -err;
    }

    if (!(eventTypes() & (1u << EV_KEY))) {
        ::close(m_fd);
        m_fd = -1;
        return -EINVAL;
    }

    // Every LED the device may have goes off.
    for (int code = 0; code < kLedCount; ++code) {
        struct input_event led;
        std::memset(&led, 0, sizeof led);
        led.input_event_sec = std::time(nullptr);
        led.input_event_usec = 0;
        led.type = EV_LED;
        led.code = code;
        led.value = 0;
        const int r = writeLed(led);
        if (r < 0) {
            ::close(m_fd);
            m_fd = -1;
            return r;
        }
    }

    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        m_wake[0] = m_wake[1] = -1;
        ::close(m_fd);
        m_fd = -1;
        return 0;
    }
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, &Keyboard::inputEventMonitor, this) != 0) {
        ::close(m_wake[0]);
        ::close(m_wake[1]);
        m_wake[0] = m_wake[1] = -1;
        ::close(m_fd);
        m_fd = -1;
        return 0;
    }
    m_monitor = thread;
    return 1;
}

int Keyboard::stop()
{
    if (m_monitor) {
        const char c = 1;
        // One byte makes the read end of the pipe ready, which ends a poll() that has no timeout.
        // The join must come before the closes, because the thread still uses these descriptors.
        ssize_t ignored = ::write(m_wake[1], &c, 1);
        (void)ignored;
        ::pthread_join(m_monitor, nullptr);
        m_monitor = 0;
        ::close(m_wake[0]);
        ::close(m_wake[1]);
        m_wake[0] = m_wake[1] = -1;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return 0;
}

void Keyboard::emitInputEvent(char key)
{
    emit inputEvent(key);
}

bool Keyboard::isModifier(int code)
{
    switch (code) {
    case KEY_LEFTSHIFT:
    case KEY_RIGHTSHIFT:
    case KEY_LEFTCTRL:
    case KEY_RIGHTCTRL:
    case KEY_LEFTALT:
    case KEY_RIGHTALT:
    case KEY_LEFTMETA:
    case KEY_RIGHTMETA:
    case KEY_CAPSLOCK:
    case KEY_NUMLOCK:
        return true;
    default:
        return false;
    }
}

// Rebuilds fixed-size records from chunks of any length, keeping a partial one in m_event with
// m_have bytes filled. With 24-byte records, a 40-byte chunk yields one event and leaves 16 bytes;
// the next 8 complete the second.
void Keyboard::takeBytes(const char *bytes, size_t n)
{
    char *record = reinterpret_cast<char *>(&m_event);
    while (n > 0) {
        const size_t step = std::min(n, sizeof m_event - m_have);
        std::memcpy(record + m_have, bytes, step);
        m_have += step;
        bytes += step;
        n -= step;
        if (m_have < sizeof m_event)
            return;
        m_have = 0;
        const struct input_event &ev = m_event;
        // The key map holds codes below 128 only: a code cut to a signed
        // char must not be taken for another key's.
        if (ev.type == EV_KEY && ev.code <= 256 && ev.value != 0) {
            const auto it = ev.code < 128 ? m_keymap.find(static_cast<signed char>(ev.code)) : m_keymap.end();
            if (it != m_keymap.end())
                emitInputEvent(it->second);
            else if (ev.code == KEY_ENTER || ev.code == KEY_KPENTER)
                emit lineEnd();
            else if (!isModifier(ev.code))
                emit otherKey();
        }
    }
}

void *Keyboard::inputEventMonitor(void *arg)
{
    Keyboard *self = static_cast<Keyboard *>(arg);
    char chunk[sizeof(struct input_event) * 16];
    // Drops a partial record left by an earlier run, which would shift every later event.
    self->m_have = 0;
    ssize_t ret = 0;
    for (;;) {
        struct pollfd fds[2] = {{self->m_fd, POLLIN, 0}, {self->m_wake[0], POLLIN, 0}};
        const int p = ::poll(fds, 2, -1);
        if (p < 0 && errno == EINTR)
            continue;
        if (p < 0) {
            ret = -1;
            break;
        }
        // Checked before the device, so a stop request wins over waiting keys and returns without
        // readerEnded().
        if (fds[1].revents)
            return nullptr;   // stop()
        ret = ::read(self->m_fd, chunk, sizeof chunk);
        if (ret < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means the far end has closed, a negative value a real error; both end the reader.
        if (ret <= 0)
            break;
        self->takeBytes(chunk, size_t(ret));
    }
    // Whoever waits for keys must learn that none will come.
    emit self->readerEnded();
    std::printf("ret = %d, (%s)\n", int(ret), std::strerror(errno));
    std::fflush(stdout);
    return nullptr;
}
