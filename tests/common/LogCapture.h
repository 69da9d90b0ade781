#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QString>
#include <QStringList>

#include <functional>

// Every message the process logs while the capture is installed, from any
// thread, kept for the test to read: a line a decision must log, a secret
// that must never reach the log. Messages still reach the handler that was
// there before; debug lines only when asked, so a chatty client does not
// bury the test's own output.
class LogCapture
{
public:
    enum class Pass { Everything, AllButDebug };

    static void install(Pass pass = Pass::Everything);
    // Puts the earlier handler back; what was captured stays readable.
    static void uninstall();
    static void clear();

    static QStringList lines();
    static bool mentions(const QString &text);
    // How many lines contain the text.
    static int count(const QString &text);
    // Runs the action once, on the logging thread, when the first line that
    // contains the text is logged: what else stood at that moment (a file a
    // peer writes, a request a simulator heard). Replaces an earlier one.
    static void onFirst(const QString &text, std::function<void()> action);
};

#endif
