/*
 * Runs programs in child processes and talks to them through a pipe wrapped in a stdio stream.
 * Both vpopen forms pass through resolvedOpen, where CommandRunner settles what may run, to
 * openPipe, which starts the child and files its pid under the parent's descriptor. vpclose finds
 * the pid there and waits for the child, so a stream must end in vpclose, not fclose, or the child
 * stays unreaped. The myexec methods open for reading and let readLines collect the output and
 * close. One mutex guards the table, and vpclose releases it before waiting so that a slow child
 * does not hold up other opens.
 */
#include "sparkCloud/tool.h"

#include "device/CommandRunner.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Child process of each open pipe stream, by the parent's descriptor.
pid_t *g_childpid = nullptr;
// Number of entries in g_childpid, 0 until the first openPipe; a descriptor must be below it to
// serve as an index.
long g_maxfd = 0;
std::mutex g_tableMutex;

long open_max()
{
    // 0 means not yet known. A sysconf error puts it back to 0, so the next call asks again.
    static long openmax = 0;
    if (openmax == 0) {
        errno = 0;
        openmax = ::sysconf(_SC_OPEN_MAX);
        if (openmax < 0) {
            if (errno == 0) {
                openmax = 1024;   // indeterminate
            } else {
                std::printf("sysconf error for _SC_OPEN_MAX\n");
                std::fflush(stdout);
                openmax = 0;
                return -1;
            }
        }
    }
    return openmax;
}

bool validType(const char *type)
{
    // Exactly "r" or "w": "r+" is refused because the pipe carries one direction.
    return type && (type[0] == 'r' || type[0] == 'w') && type[1] == '\0';
}

// Starts program with argv (argv[0] first, null-terminated) on a pipe, in
// workingDirectory when one is given.
FILE *openPipe(const QByteArray &program, const QList<QByteArray> &arguments, const QByteArray &workingDirectory,
               const char *type)
{
    // Held across vfork, which suspends only the calling thread: others must not change the table
    // while the child walks it.
    std::lock_guard<std::mutex> lock(g_tableMutex);
    if (!g_childpid) {
        const long max = open_max();
        if (max <= 0)
            return nullptr;
        // Zeroed, because a pid of 0 marks a descriptor without a child.
        g_childpid = static_cast<pid_t *>(std::calloc(size_t(max), sizeof(pid_t)));
        if (!g_childpid)
            return nullptr;
        g_maxfd = max;
    }

    // Everything the child needs is ready before vfork: it may only call
    // async-signal-safe functions and exec.
    std::vector<char *> argv;
    for (const QByteArray &a : arguments)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);

    int pfd[2];
    if (::pipe2(pfd, O_CLOEXEC) < 0)
        return nullptr;
    // The table keeps its first size, so a later rise of the descriptor limit could give an index
    // past its end: with 1024 entries, descriptor 1024 is refused.
    if (pfd[0] >= g_maxfd || pfd[1] >= g_maxfd) {
        ::close(pfd[0]);
        ::close(pfd[1]);
        errno = EMFILE;
        return nullptr;
    }
    const bool reading = type[0] == 'r';
    const pid_t pid = ::vfork();
    if (pid < 0) {
        // close may overwrite errno, and the caller should see why vfork failed.
        const int err = errno;
        ::close(pfd[0]);
        ::close(pfd[1]);
        errno = err;
        return nullptr;
    }
    if (pid == 0) {
        if (reading) {
            ::close(pfd[0]);
            // With the parent's stdout closed, the pipe itself can land on descriptor 1. dup2 onto
            // itself would leave close-on-exec set, so the flag is cleared by hand.
            if (pfd[1] != STDOUT_FILENO) {
                ::dup2(pfd[1], STDOUT_FILENO);   // dup2 clears close-on-exec
                ::close(pfd[1]);
            } else {
                ::fcntl(STDOUT_FILENO, F_SETFD, 0);
            }
        } else {
            ::close(pfd[1]);
            if (pfd[0] != STDIN_FILENO) {
                ::dup2(pfd[0], STDIN_FILENO);
                ::close(pfd[0]);
            } else {
                ::fcntl(STDIN_FILENO, F_SETFD, 0);
            }
        }
        // The child shares the parent's memory but has its own descriptor table: these closes
        // leave the parent's streams open, while a write to g_childpid would reach the parent.
        for (long i = 0; i < g_maxfd; ++i)
            if (g_childpid[i] > 0)
                ::close(int(i));
        if (!workingDirectory.isEmpty() && ::chdir(workingDirectory.constData()) < 0)
            ::_exit(127);
        ::execv(program.constData(), argv.data());
        ::_exit(127);
    }

    FILE *fp;
    if (reading) {
        ::close(pfd[1]);
        fp = ::fdopen(pfd[0], type);
    } else {
        ::close(pfd[0]);
        fp = ::fdopen(pfd[1], type);
    }
    if (!fp) {
        // Nobody will read the child's end: let it finish and reap it.
        ::close(reading ? pfd[0] : pfd[1]);
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return nullptr;
    }
    g_childpid[fileno(fp)] = pid;
    return fp;
}

FILE *resolvedOpen(const QString &program, const QStringList &arguments, const char *type)
{
    if (!validType(type)) {
        errno = EINVAL;
        return nullptr;
    }
    CommandRunner::record(program, arguments);
    const CommandRunner::Resolved r = CommandRunner::resolve(program, arguments);
    if (r.program.isEmpty()) {
        qWarning() << "vpopen:" << r.refusal;
        errno = EPERM;
        return nullptr;
    }
    QList<QByteArray> argv;
    // argv[0] comes from the requested name, not the resolved path: "/bin/sh" gives "sh" wherever
    // it resolves to.
    argv << QFile::encodeName(program.section(QLatin1Char('/'), -1));
    for (const QString &a : r.arguments)
        argv << a.toLocal8Bit();
    return openPipe(QFile::encodeName(r.program), argv, QFile::encodeName(r.workingDirectory), type);
}

}  // namespace

FILE *vpopen(const char *cmd, const char *type)
{
    if (!validType(type) || !cmd) {
        errno = EINVAL;
        return nullptr;
    }
    return resolvedOpen(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLocal8Bit(cmd)}, type);
}

FILE *vpopen(const QString &program, const QStringList &arguments, const char *type)
{
    return resolvedOpen(program, arguments, type);
}

int vpclose(FILE *stream)
{
    pid_t pid;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        if (!g_childpid || !stream)
            return -1;
        const int fd = fileno(stream);
        if (fd < 0 || fd >= g_maxfd || g_childpid[fd] <= 0)
            return -1;   // not one of ours: left open
        pid = g_childpid[fd];
        // Cleared before fclose: once the descriptor is free, another openPipe may get the same
        // number and file its own child there.
        g_childpid[fd] = 0;
    }
    // Closing comes before waiting, since a child reading its input ends only when it sees end of
    // file.
    if (std::fclose(stream) == EOF) {
        // The stream is gone either way; reap the child so it is no zombie.
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    int status;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A raw wait status, to be read with WIFEXITED and WEXITSTATUS. A failed chdir or execv shows
    // up here as exit code 127, not as a failed open.
    return status;
}

int Tool::readLines(FILE *stream, QList<QByteArray> &result)
{
    char buf[1024];
    // fgets keeps one byte for the terminator, so a line of 2500 bytes arrives as 1023, 1023 and
    // 454.
    while (std::fgets(buf, sizeof buf, stream)) {
        size_t n = std::strlen(buf);
        if (n > 0 && buf[n - 1] == '\n')
            --n;
        result.append(QByteArray(buf, int(n)));
    }
    // Ends the stream for both myexec forms, which must not touch it afterwards.
    vpclose(stream);
    return result.size();
}

int Tool::myexec(const char *cmd, QList<QByteArray> &result)
{
    // Emptied before the open, so a failed start leaves no lines from an earlier call.
    result.clear();
    FILE *stream = vpopen(cmd, "r");
    if (!stream) {
        qCritical() << "sparkCloud/tool" << "myexec" << __LINE__ << "open: " << std::strerror(errno);
        return -1;
    }
    return readLines(stream, result);
}

int Tool::myexec(const QString &program, const QStringList &arguments, QList<QByteArray> &result)
{
    result.clear();
    FILE *stream = vpopen(program, arguments, "r");
    if (!stream) {
        qCritical() << "sparkCloud/tool" << "myexec" << __LINE__ << "open: " << std::strerror(errno);
        return -1;
    }
    return readLines(stream, result);
}
