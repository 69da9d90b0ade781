#include "main/StopSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int g_pipe[2] = {-1, -1};
std::atomic<int> g_signal{0};
std::mutex g_mutex;
std::condition_variable g_done;
bool g_finished = false;
std::vector<std::function<void()>> g_hooks;

void onSignal(int sig)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // A full pipe means a stop is already on its way.
    ssize_t ignored = ::write(g_pipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

void watch(int boundMs)
{
    unsigned char byte = 0;
    for (;;) {
        const ssize_t n = ::read(g_pipe[0], &byte, 1);
        if (n == 1)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        return;  // the pipe is gone: nothing more to watch
    }
    const int sig = byte;
    g_signal = sig;

    {
        // Under the lock: clearHooks() waits for hooks already running, so
        // no hook runs on an object being destroyed.
        std::lock_guard<std::mutex> lock(g_mutex);
        for (const auto &hook : g_hooks)
            hook();
    }
    // Logged once the hooks have run: writing the log can wait on other
    // threads' lines, and the controller link must not send meanwhile.
    qWarning() << "stop requested by signal" << sig;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_done.wait_for(lock, std::chrono::milliseconds(boundMs), [] { return g_finished; }))
        return;
    qCritical() << "stop did not finish within" << boundMs << "ms; ending now";
    ::_exit(128 + sig);
}

}  // namespace

namespace StopSignals {

bool install(int boundMs)
{
    if (::pipe2(g_pipe, O_CLOEXEC) != 0) {
        qWarning() << "StopSignals: no pipe:" << std::strerror(errno);
        return false;
    }
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0) {
        qWarning() << "StopSignals: cannot handle SIGTERM:" << std::strerror(errno);
        return false;
    }
    std::thread(watch, boundMs).detach();
    return true;
}

void onStop(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The signal is noted before the watcher runs the hooks: one that comes
    // after that point runs here, so none is missed.
    if (g_signal != 0)
        hook();
    else
        g_hooks.push_back(std::move(hook));
}

void clearHooks()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_hooks.clear();
}

bool requested()
{
    return g_signal != 0;
}

void finished()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_finished = true;
    g_done.notify_all();
}

int signalNumber()
{
    return g_signal;
}

}  // namespace StopSignals
