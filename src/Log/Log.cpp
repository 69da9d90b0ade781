/*
 * Appends time-stamped messages to one file and moves that file aside once it has grown to its
 * limit. saveLog() is the normal path: under the mutex it opens the file on demand, checks its
 * size, has shiftFiles() renumber the old files when needed, then writes one formatted line.
 * writeInSignalContext() shares only the descriptor m_fd with that path and builds its line by
 * hand. Failures in the normal path come back as a negative errno value.
 */
#include "Log/Log.h"

#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Log::Log(const QByteArray &logDir, const QByteArray &logName, int logSize, int logNum)
    : m_logDir(logDir), m_logName(logName), m_logSize(logSize), m_logNum(logNum), m_fd(-1),
      m_logFile(logDir + "/" + logName)
{
}

Log::~Log()
{
    closeLog();
}

// Takes no lock, like closeLog(): saveLog() calls both while it holds m_mutex, and a second lock
// from the same thread would block forever.
int Log::openLog()
{
    if (m_fd >= 0)
        return 0;
    // O_APPEND puts each write at the current end of the file, also after saveLog() has cut off a
    // fragment with ftruncate().
    const int fd = ::open(m_logFile.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        // errno is saved first because fprintf() may change it.
        const int err = errno;
        fprintf(stderr, "open log failed: %s\n", strerror(err));
        return -err;
    }
    m_fd = fd;
    return 0;
}

int Log::closeLog()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return 0;
}

int Log::getFileSize()
{
    if (m_fd < 0)
        return 0;
    struct stat st;
    if (fstat(m_fd, &st) < 0) {
        const int err = errno;
        fprintf(stderr, "get file size failed: %s\n", strerror(err));
        return -err;
    }
    return int(st.st_size);
}

// Works from the highest number down, since rename() replaces an existing target. With m_logNum 3,
// name.3 is deleted, name.2 becomes name.3, name.1 becomes name.2, and last the live file becomes
// name.1.
int Log::shiftFiles()
{
    char oldPath[256];
    char newPath[256];
    for (int i = m_logNum; i >= 1; --i) {
        snprintf(oldPath, sizeof oldPath, "%s.%d", m_logFile.constData(), i);
        if (access(oldPath, F_OK) != 0)
            continue;  // gaps in the numbering stay
        if (i == m_logNum) {
            if (unlink(oldPath) < 0) {
                const int err = errno;
                fprintf(stderr, "unlink file failed: %s\n", strerror(err));
                return -err;
            }
        } else {
            snprintf(newPath, sizeof newPath, "%s.%d", m_logFile.constData(), i + 1);
            if (rename(oldPath, newPath) < 0) {
                const int err = errno;
                fprintf(stderr, "rename file %s failed: %s\n", m_logFile.constData(), strerror(err));
                return -err;
            }
        }
    }
    // An open descriptor would follow the file to its new name, so it has to be closed for
    // openLog() to start a new file.
    closeLog();
    snprintf(newPath, sizeof newPath, "%s.1", m_logFile.constData());
    if (rename(m_logFile.constData(), newPath) < 0) {
        const int err = errno;
        fprintf(stderr, "rename file %s failed: %s\n", m_logFile.constData(), strerror(err));
        return -err;
    }
    return 0;
}

// The time is UTC, as in writeInSignalContext(). Types without a case here, such as QtInfoMsg, get
// the <UNKNOWN> tag.
QByteArray Log::formatLine(QtMsgType type, const QString &msg)
{
    const char *tag;
    switch (int(type)) {
    case QtDebugMsg: tag = " <DEBUG> "; break;
    case QtWarningMsg: tag = " <WARNING> "; break;
    case QtCriticalMsg: tag = " <CRITICAL> "; break;
    case QtFatalMsg: tag = " <FATAL> "; break;
    default: tag = " <UNKNOWN> "; break;
    }
    QByteArray line = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")).toUtf8();
    line += tag;
    line += msg.toUtf8();
    line += '\n';
    return line;
}

int Log::saveLog(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    Q_UNUSED(context)
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0) {
        const int ret = openLog();
        if (ret < 0)
            return ret;
    }
    int size = getFileSize();
    if (size < 0)
        return size;
    // Tested before the write, so a file may pass the limit by one line: with a limit of 1000, a
    // file of 990 bytes still takes an 80-byte line, and the next call rotates it.
    if (size >= m_logSize) {
        closeLog();
        const int ret = shiftFiles();
        if (ret < 0) {
            fprintf(stderr, "shiftFiles failed\n");
            return ret;
        }
        const int opened = openLog();
        if (opened < 0)
            return opened;
        // Read again for the new file, because size is also the length to cut back to after a
        // partial write.
        size = getFileSize();
        if (size < 0)
            return size;
    }
    const QByteArray line = formatLine(type, msg);
    const ssize_t written = ::write(m_fd, line.constData(), size_t(line.size()));
    if (written < 0) {
        const int err = errno;
        fprintf(stderr, "write to log failed: %s\n", strerror(err));
        return -err;
    }
    if (written < line.size()) {
        // A full partition takes part of the line: the fragment is cut off
        // again, or the next line would be glued to it.
        const int err = ENOSPC;
        if (::ftruncate(m_fd, off_t(size)) < 0)
            fprintf(stderr, "truncate log failed: %s\n", strerror(errno));
        fprintf(stderr, "write to log failed: %s\n", strerror(err));
        return -err;
    }
    return 0;
}

void Log::writeInSignalContext(const char *text) const
{
    // One read of the volatile m_fd, so the test and the write use the same value.
    const int fd = m_fd;
    if (fd < 0)
        return;
    // "yyyy.MM.dd hh:mm:ss.zzz <DEBUG> " built by hand: no allocation, no locale.
    char buf[512];
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    long long days = ts.tv_sec / 86400;
    long secs = long(ts.tv_sec % 86400);
    // civil-from-days (Howard Hinnant)
    days += 719468;
    // Years are counted from 1 March in eras of 400 years, which puts the leap day last. For 1
    // January 1970, days is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, giving d 1, m 1
    // and y 369 + 1600 + 1 = 1970.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = unsigned(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2);
    unsigned vals[7] = {unsigned(y), m, d, unsigned(secs / 3600), unsigned(secs / 60 % 60), unsigned(secs % 60),
                        unsigned(ts.tv_nsec / 1000000)};
    const int widths[7] = {4, 2, 2, 2, 2, 2, 3};
    const char seps[7] = {'.', '.', ' ', ':', ':', '.', '\0'};
    size_t n = 0;
    for (int i = 0; i < 7; ++i) {
        // Writes the digits from the left with leading zeros: month 7 at width 2 gives 7 / 10 = 0,
        // then 7.
        for (int w = widths[i] - 1; w >= 0; --w) {
            unsigned v = vals[i];
            for (int k = 0; k < w; ++k)
                v /= 10;
            buf[n + size_t(widths[i] - 1 - w)] = char('0' + v % 10);
        }
        n += size_t(widths[i]);
        if (seps[i])
            buf[n++] = seps[i];
    }
    const char *tag = " <DEBUG> ";
    for (const char *p = tag; *p; ++p)
        buf[n++] = *p;
    // Stops one byte short of the buffer's end to leave room for the newline; longer text is cut.
    for (const char *p = text; *p && n < sizeof buf - 1; ++p)
        buf[n++] = *p;
    buf[n++] = '\n';
    ssize_t ignored = ::write(fd, buf, n);
    (void)ignored;
}
