/*
 * Stands in for a keyboard-type scanner with plain files under a root directory. attach() has to
 * run first, since it makes the FIFO and the capability file; type() then turns text into
 * input_event records and pushes them into that FIFO, and detach() takes both files away. The
 * functions keep no state in memory: what is attached shows only in the files, so separate
 * processes can make the calls.
 */
#include "ScannerSim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QVector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

QString devicePath(const QString &root, const QString &name)
{
    return root + QStringLiteral("/dev/input/") + name;
}

QString simPath(const QString &root, const QString &name, const char *ext)
{
    return root + QStringLiteral("/sim/input/") + name + QLatin1String(ext);
}

// Key code for a character, with shift for upper-case letters; 0 if none.
int keyCode(QChar c, bool *shift)
{
    // Linux key codes run in keyboard order within a row, so the position gives the code: '0' sits
    // at index 9 of the first row, and KEY_1 + 9 is KEY_0.
    static const char *const rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int firsts[] = {KEY_1, KEY_Q, KEY_A, KEY_Z};
    *shift = c.isUpper();
    const char lower = char(c.toLower().unicode());
    for (int r = 0; r < 4; ++r) {
        const char *at = std::strchr(rows[r], lower);
        // strchr also finds the terminating zero of a row, so a zero character has to be excluded
        // here.
        if (lower && at)
            return firsts[r] + int(at - rows[r]);
    }
    if (c == QLatin1Char('-'))
        return KEY_MINUS;
    if (c == QLatin1Char(' '))
        return KEY_SPACE;
    if (c == QLatin1Char('\n'))
        return KEY_ENTER;   // one call can type several scans
    return 0;
}

void add(QVector<input_event> &out, int type, int code, int value)
{
    input_event ev;
    // Clears padding bytes too, as the whole struct goes out as raw memory.
    std::memset(&ev, 0, sizeof ev);
    struct timeval now;
    ::gettimeofday(&now, nullptr);
    ev.input_event_sec = now.tv_sec;
    ev.input_event_usec = now.tv_usec;
    ev.type = type;
    ev.code = code;
    ev.value = value;
    out << ev;
}

// A press and a release, each closed by SYN_REPORT because readers act on complete reports; one
// call adds five records.
void key(QVector<input_event> &out, int code)
{
    add(out, EV_MSC, MSC_SCAN, code);
    add(out, EV_KEY, code, 1);
    add(out, EV_SYN, SYN_REPORT, 0);
    add(out, EV_KEY, code, 0);
    add(out, EV_SYN, SYN_REPORT, 0);
}

}  // namespace

unsigned ScannerSim::keyboardTypes()
{
    // Bits 0, 1, 4, 17 and 20, which makes 0x120013.
    return (1u << EV_SYN) | (1u << EV_KEY) | (1u << EV_MSC) | (1u << EV_LED) | (1u << EV_REP);
}

bool ScannerSim::attach(const QString &root, const QString &name, unsigned eventTypes, QString *error)
{
    QDir().mkpath(root + QStringLiteral("/dev/input"));
    QDir().mkpath(root + QStringLiteral("/sim/input"));
    // A FIFO left from an earlier run has to go first, or mkfifo fails with EEXIST.
    const QByteArray dev = QFile::encodeName(devicePath(root, name));
    ::unlink(dev.constData());
    if (::mkfifo(dev.constData(), 0640) != 0) {
        if (error)
            *error = QStringLiteral("mkfifo %1: %2").arg(QString::fromLocal8Bit(dev), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QFile caps(simPath(root, name, ".caps"));
    if (!caps.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = caps.fileName() + QStringLiteral(": ") + caps.errorString();
        return false;
    }
    caps.write("0x" + QByteArray::number(eventTypes, 16) + "\n");
    // LED events of an earlier attachment must not pass for new ones.
    QFile::remove(simPath(root, name, ".leds"));
    return true;
}

bool ScannerSim::detach(const QString &root, const QString &name)
{
    QFile::remove(simPath(root, name, ".caps"));
    // Only the FIFO decides the result; a missing .caps file is no failure.
    return QFile::remove(devicePath(root, name));
}

bool ScannerSim::type(const QString &root, const QString &name, const QString &text, int timeoutMs, QString *error)
{
    QVector<input_event> events;
    for (const QChar c : text) {
        bool shift = false;
        const int code = keyCode(c, &shift);
        // Characters without a key are dropped silently, and typing goes on with the next one.
        if (!code)
            continue;
        if (shift)
            add(events, EV_KEY, KEY_LEFTSHIFT, 1);
        key(events, code);
        if (shift)
            add(events, EV_KEY, KEY_LEFTSHIFT, 0);
    }
    key(events, KEY_ENTER);

    // A FIFO keeps data only while a reader has it open: wait for one.
    const QByteArray dev = QFile::encodeName(devicePath(root, name));
    QElapsedTimer clock;
    clock.start();
    int fd = -1;
    for (;;) {
        fd = ::open(dev.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // ENXIO means that no reader is there yet and is retried every 10 ms; other errors, such
        // as a missing FIFO, end the wait at once.
        if (fd >= 0 || errno != ENXIO || clock.elapsed() > timeoutMs)
            break;
        QThread::msleep(10);
    }
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(dev),
                                                 errno == ENXIO ? QStringLiteral("nobody reads the device")
                                                                : QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::fcntl(fd, F_SETFL, 0);   // blocking writes from here on
    bool ok = true;
    for (const input_event &ev : events) {
        // A record is far smaller than PIPE_BUF, so a blocking write does not split it.
        if (::write(fd, &ev, sizeof ev) != ssize_t(sizeof ev)) {
            ok = false;
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
    }
    ::close(fd);
    return ok;
}
