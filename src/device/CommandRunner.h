#ifndef COMMANDRUNNER_H
#define COMMANDRUNNER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

// The one way this program starts another program.
//
// A command is always a program and an argument list, never a shell string
// built from data. Under a device root (see DeviceRoot) two kinds of tool
// exist:
//  - file tools (rm, mkdir, cp, tar, unzip, xzcat, md5sum, sync, ...) run for real,
//    with the root as working directory, every absolute device path among
//    their arguments (also one attached to an option) mapped into the root,
//    and a relative path among them refused;
//  - everything else is a device tool (reboot, killall, mount, ifconfig, the
//    /opt/bin scripts, ...) and runs as the stand-in the simulated printer
//    keeps inside the root. A device tool without a stand-in is refused, so
//    this machine's own reboot or mount can never run. It runs with the
//    root's sim/bin first on PATH and QV61_ROOT set, so that a device script
//    calling wpa_cli or udhcpc by name reaches their stand-ins too.
// Outside a device root a workstation build refuses every command, file tools
// too; only a build for the printer (QV61_DEVICE_BUILD) runs them.
class CommandRunner
{
public:
    struct Result {
        bool started = false;     // false when refused or the program could not start
        bool timedOut = false;
        int exitCode = -1;
        QByteArray output;        // standard output (of the last process of a pipeline)
        QByteArray errorOutput;
        bool ok() const { return started && !timedOut && exitCode == 0; }
    };

    struct Resolved {
        QString program;          // empty when refused
        QStringList arguments;
        QString refusal;          // why it was refused
        QString workingDirectory; // the root under a device root, else empty (inherited)
    };

    // Runs and waits; timeoutMs < 0 waits without limit. A process that
    // outlives the time-out is killed.
    static Result run(const QString &program, const QStringList &arguments,
                      int timeoutMs = -1, const QByteArray &input = QByteArray());

    // Runs processes joined by pipes, like "a | b | c", and waits for all.
    // The first process reads input (data such as a challenge to sign never
    // becomes an argument).
    static Result runPipeline(const QList<QStringList> &commands, int timeoutMs = -1,
                              const QByteArray &input = QByteArray());

    // Starts without waiting (sounds, services that keep running).
    static bool startDetached(const QString &program, const QStringList &arguments);

    // For callers that drive a QProcess themselves: sets program and
    // arguments as resolved. Returns false (and sets nothing) when refused.
    static bool prepare(QProcess &process, const QString &program, const QStringList &arguments);

    // Splits a fixed command line ("ifconfig wlan0 up") the way QProcess does,
    // without a shell, for callers that hold commands as one text.
    static QStringList splitCommandLine(const QString &commandLine);

    static Resolved resolve(const QString &program, const QStringList &arguments);
    static bool isFileTool(const QString &program);

    // The file the stand-ins append their argument lists to.
    static QString commandLogPath();
    // Under a device root, every command this runner is asked to start (file
    // tools and refused ones too) is appended to this file as the program
    // and its device-path arguments, tab-separated, one line per process.
    static QString runnerLogPath();
    // Appends one command to that file; for starters of their own (the pipe
    // of vpopen) that resolve() a command and start it themselves.
    static void record(const QString &program, const QStringList &arguments);
};

#endif
