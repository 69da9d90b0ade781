#include "monitor.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int g_pid = -1;

namespace {

// One end of the child as the handler saw it.
struct ChildEnd {
    int retv;      // what waitpid returned
    int status;    // the raw wait status
    int error;     // errno when the wait failed
};

// [0] watched by the event loop, [1] written by the handler; both
// close-on-exec, the write end non-blocking so the handler never waits.
int g_endPipe[2] = {-1, -1};

// The signal mask the launcher started with: the child gets it back before
// the exec, so the main program does not start with SIGCHLD blocked.
sigset_t g_startMask;
bool g_startMaskSaved = false;

sigset_t childSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    return set;
}

bool openEndPipe()
{
    if (g_endPipe[0] >= 0)
        return true;
    if (::pipe2(g_endPipe, O_CLOEXEC) < 0) {
        g_endPipe[0] = g_endPipe[1] = -1;
        return false;
    }
    ::fcntl(g_endPipe[1], F_SETFL, ::fcntl(g_endPipe[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_endPipe[0], F_SETFL, ::fcntl(g_endPipe[0], F_GETFL) | O_NONBLOCK);
    return true;
}

}  // namespace

void blockChildSignal()
{
    const sigset_t set = childSignal();
    g_startMaskSaved = ::pthread_sigmask(SIG_BLOCK, &set, &g_startMask) == 0;
}

void sigchld_handler(int signo)
{
    (void)signo;
    const int savedErrno = errno;
    ChildEnd end;
    end.status = 0;
    end.retv = ::waitpid(g_pid, &end.status, WNOHANG);
    end.error = end.retv < 0 ? errno : 0;
    // 0: the child only stopped or continued; nothing to report.
    if (end.retv != 0 && g_endPipe[1] >= 0) {
        ssize_t ignored = ::write(g_endPipe[1], &end, sizeof end);   // atomic: below PIPE_BUF
        (void)ignored;
    }
    errno = savedErrno;
}

int childEndReadFd()
{
    return g_endPipe[0];
}

void reportChildEnds()
{
    ChildEnd end;
    for (;;) {
        const ssize_t n = ::read(g_endPipe[0], &end, sizeof end);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != ssize_t(sizeof end))
            return;
        if (end.retv < 0) {
            qDebug() << "monitor" << "sigchld_handler" << "  wait child failed: " << strerror(end.error);
            continue;
        }
        qDebug() << "monitor" << "sigchld_handler" << "  child pid: " << QString::number(g_pid) << " , status = "
                 << QString::number(end.status) << " , retv = " << QString::number(end.retv);
        if (WIFEXITED(end.status))
            qDebug() << "monitor" << "sigchld_handler" << " child exited normally ";
        if (WIFSIGNALED(end.status))
            qDebug() << "monitor" << "sigchld_handler" << " child terminated due to receipt of signal : "
                     << QString::number(WTERMSIG(end.status));
    }
}

int startFork()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_CORE, &limit) < 0) {
        qDebug() << "monitor" << "startFork" << " getrlimit RLIMIT_CORE failed: " << strerror(errno);
        return -1;
    }
    // Only a zero limit is raised: a limit someone chose stays.
    if (limit.rlim_cur == 0) {
        limit.rlim_cur = RLIM_INFINITY;
        limit.rlim_max = RLIM_INFINITY;
    }
    if (::setrlimit(RLIMIT_CORE, &limit) < 0) {
        qDebug() << "monitor" << "startFork" << " setrlimit RLIMIT_CORE failed: " << strerror(errno);
        return -2;
    }

    // The launcher stays there too. A failure is not written: the child then
    // starts where the launcher is, which on the device is no worse.
    const QByteArray partition = QFile::encodeName(DeviceRoot::path(QString::fromLatin1(kDataPartition)));
    const int entered = ::chdir(partition.constData());
    (void)entered;

    // All the child needs is made before the fork: after it, the child may
    // only call async-signal-safe functions.
    const QByteArray program = QFile::encodeName(DeviceRoot::path(QString::fromLatin1(kMainProgram)));
    char name[] = "Tolvan-ii";
    char *argv[] = {name, nullptr};
    openEndPipe();
    int execPipe[2] = {-1, -1};
    if (::pipe2(execPipe, O_CLOEXEC) < 0)
        execPipe[0] = execPipe[1] = -1;

    // Blocked from before the fork until the handler is in place, so an end
    // in the first moments is still reaped and logged.
    const sigset_t set = childSignal();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &set, &before);
    const sigset_t &childMask = g_startMaskSaved ? g_startMask : before;

    g_pid = ::fork();
    if (g_pid == 0) {
        ::pthread_sigmask(SIG_SETMASK, &childMask, nullptr);
        ::execv(program.constData(), argv);
        const int err = errno;
        if (execPipe[1] >= 0) {
            ssize_t ignored = ::write(execPipe[1], &err, sizeof err);
            (void)ignored;
        }
        ::_exit(127);
    }
    if (execPipe[1] >= 0)
        ::close(execPipe[1]);
    if (g_pid < 0) {
        const int err = errno;
        if (execPipe[0] >= 0)
            ::close(execPipe[0]);
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        qDebug() << "monitor" << "startFork" << " fork failed: " << strerror(err);
        return -1;
    }

    qDebug() << "monitor" << "startFork" << " child start as pid: " << QString::number(g_pid);

    // Closed by a successful exec, or holding the exec's error number and
    // then closed by the child's end.
    if (execPipe[0] >= 0) {
        int err = 0;
        size_t got = 0;
        for (;;) {
            int part;
            const ssize_t n = ::read(execPipe[0], &part, sizeof part);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            if (got == 0 && n == ssize_t(sizeof part))
                err = part;
            got += size_t(n);
        }
        ::close(execPipe[0]);
        if (got == sizeof err)
            qDebug() << "monitor" << "startFork" << " execl failed: " << strerror(err);
    }

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = sigchld_handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (::sigaction(SIGCHLD, &action, nullptr) < 0) {
        const int err = errno;
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        qDebug() << "monitor" << "startFork" << " set SIGCHLD handler failed: " << strerror(err);
        return -1;
    }
    // A SIGCHLD that came meanwhile is delivered here, in this thread.
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    return 0;
}
