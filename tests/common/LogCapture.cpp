/*
 * Keeps a copy of each message that passes through Qt's message handler, in one list for the whole
 * process. capture() adds to it under g_mutex, and the readers take the same lock, so logging and
 * reading may happen on different threads.
 */
#include "LogCapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
bool g_passDebug = true;
QString g_watchText;
std::function<void()> g_watchAction;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The action is swapped out under the lock, so it runs once, but is called after the lock is
    // released: an action that logs or calls lines() would otherwise deadlock on g_mutex.
    std::function<void()> action;
    {
        QMutexLocker lock(&g_mutex);
        g_lines << message;
        if (g_watchAction && message.contains(g_watchText))
            std::swap(action, g_watchAction);
    }
    if (action)
        action();
    if (g_previous && (g_passDebug || type != QtDebugMsg))
        g_previous(type, context, message);
}

}  // namespace

void LogCapture::install(Pass pass)
{
    g_passDebug = pass == Pass::Everything;
    g_previous = qInstallMessageHandler(capture);
}

void LogCapture::uninstall()
{
    qInstallMessageHandler(g_previous);
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

void LogCapture::onFirst(const QString &text, std::function<void()> action)
{
    QMutexLocker lock(&g_mutex);
    g_watchText = text;
    g_watchAction = std::move(action);
}

QStringList LogCapture::lines()
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

bool LogCapture::mentions(const QString &text)
{
    return count(text) > 0;
}

int LogCapture::count(const QString &text)
{
    QMutexLocker lock(&g_mutex);
    int n = 0;
    // Adds one for a line that holds the text, however often it occurs there.
    for (const QString &line : qAsConst(g_lines))
        n += line.contains(text);
    return n;
}
