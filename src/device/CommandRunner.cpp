#include "device/CommandRunner.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Tools that only work on files: safe to run for real once their paths are mapped.
const QStringList &fileTools()
{
    static const QStringList tools = {
        QStringLiteral("rm"),     QStringLiteral("mkdir"), QStringLiteral("cp"),
        QStringLiteral("mv"),     QStringLiteral("tar"),   QStringLiteral("xzcat"),
        QStringLiteral("xz"),     QStringLiteral("md5sum"), QStringLiteral("sync"),
        QStringLiteral("cat"),    QStringLiteral("ls"),    QStringLiteral("touch"),
        QStringLiteral("chmod"),  QStringLiteral("ln"),    QStringLiteral("df"),
        QStringLiteral("du"),     QStringLiteral("gzip"),  QStringLiteral("gunzip"),
        QStringLiteral("sha256sum"), QStringLiteral("head"), QStringLiteral("tail"),
        QStringLiteral("unzip"),
    };
    return tools;
}

// A file tool's argument as it must reach the tool under a device root:
// absolute paths, also attached to an option ("--file=/x", "-C/x"), are
// mapped into the root. A relative path ("a/b", ".", "../x", also attached to
// an option) is refused: file tools run with the root as their working
// directory, and a path the device would read against the program's own
// folder must not quietly mean another file, nor climb out. A plain name
// without "/" (a member of a tar archive, a mode such as "755") stays as it is.
bool mapArgument(const QString &arg, QString *mapped, QString *refusal)
{
    auto refuse = [&](const QString &why) {
        *refusal = QStringLiteral("argument \"%1\" refused: %2").arg(arg, why);
        return false;
    };
    auto mapPath = [&](const QString &prefix, const QString &value) {
        const QString host = DeviceRoot::path(value);
        if (DeviceRoot::isRefused(host))
            return refuse(QStringLiteral("it ends outside the device root"));
        *mapped = prefix + host;
        return true;
    };
    auto relative = [](const QString &value) {
        return value.contains(QLatin1Char('/')) || value == QLatin1String(".") || value == QLatin1String("..");
    };

    if (arg.startsWith(QLatin1Char('/')))
        return mapPath(QString(), arg);
    if (arg.startsWith(QLatin1Char('-')) && arg.size() > 2) {
        QString prefix;
        QString value;
        if (arg.startsWith(QLatin1String("--"))) {
            const int eq = arg.indexOf(QLatin1Char('='));
            if (eq > 0) {
                prefix = arg.left(eq + 1);
                value = arg.mid(eq + 1);
            }
        } else {
            prefix = arg.left(2);
            value = arg.mid(2);
        }
        if (value.startsWith(QLatin1Char('/')))
            return mapPath(prefix, value);
        if (arg.contains(QLatin1Char('/')) || arg.contains(QLatin1String("..")))
            return refuse(QStringLiteral("a relative path attached to an option"));
        *mapped = arg;
        return true;
    }
    if (relative(arg))
        return refuse(QStringLiteral("a relative path"));
    *mapped = arg;
    return true;
}

}  // namespace

bool CommandRunner::isFileTool(const QString &program)
{
    const QFileInfo info(program);
    const QString dir = info.path();
    const bool plainLocation = !program.contains(QLatin1Char('/')) || dir == QLatin1String("/bin")
        || dir == QLatin1String("/usr/bin") || dir == QLatin1String("/sbin") || dir == QLatin1String("/usr/sbin");
    return plainLocation && fileTools().contains(info.fileName());
}

CommandRunner::Resolved CommandRunner::resolve(const QString &program, const QStringList &arguments)
{
    Resolved r;
    if (program.isEmpty()) {
        r.refusal = QStringLiteral("empty program");
        return r;
    }
    const QString name = QFileInfo(program).fileName();

    if (!DeviceRoot::isActive()) {
        // Only a build for the printer may touch the file system it runs on.
        if (DeviceRoot::deviceBuild()) {
            r.program = program;
            r.arguments = arguments;
        } else {
            r.refusal = QStringLiteral("\"%1\" refused: no device root (set QV61_ROOT); "
                                       "this build is not for the printer").arg(name);
        }
        return r;
    }
    r.workingDirectory = DeviceRoot::root();

    if (isFileTool(program)) {
        const QString host = QStandardPaths::findExecutable(name);
        if (host.isEmpty()) {
            r.refusal = QStringLiteral("file tool \"%1\" not found").arg(name);
            return r;
        }
        QStringList mapped;
        for (const QString &a : arguments) {
            QString m;
            if (!mapArgument(a, &m, &r.refusal)) {
                r.refusal = name + QStringLiteral(": ") + r.refusal;
                return r;
            }
            mapped << m;
        }
        r.program = host;
        r.arguments = mapped;
        return r;
    }

    // Device tool: its stand-in inside the root. Scripts of the device's own
    // folders (/opt/...) and of mounted media (/tmp/mnt/..., an update stick's
    // own scripts) sit at their mapped path, system tools in sim/bin.
    QString standIn;
    if (program.startsWith(QLatin1String("/opt/")) || program.startsWith(QLatin1String("/tmp/mnt/")))
        standIn = DeviceRoot::path(program);
    else
        standIn = DeviceRoot::root() + QStringLiteral("/sim/bin/") + name;
    const QFileInfo info(standIn);
    if (!info.isFile() || !info.isExecutable()) {
        r.refusal = QStringLiteral("device tool \"%1\" has no stand-in in the device root").arg(name);
        return r;
    }
    r.program = standIn;
    r.arguments = arguments;
    return r;
}

QString CommandRunner::commandLogPath()
{
    return DeviceRoot::root() + QStringLiteral("/sim/commands.log");
}

QString CommandRunner::runnerLogPath()
{
    return DeviceRoot::root() + QStringLiteral("/sim/runner.log");
}

void CommandRunner::record(const QString &program, const QStringList &arguments)
{
    if (!DeviceRoot::isActive())
        return;
    QString line = program;
    for (const QString &a : arguments)
        line += QLatin1Char('\t') + a;
    // One append per line, so lines of several threads never mix.
    QFile log(runnerLogPath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        log.write((line + QLatin1Char('\n')).toUtf8());
}

QStringList CommandRunner::splitCommandLine(const QString &commandLine)
{
    return QProcess::splitCommand(commandLine);
}

bool CommandRunner::prepare(QProcess &process, const QString &program, const QStringList &arguments)
{
    record(program, arguments);
    const Resolved r = resolve(program, arguments);
    if (r.program.isEmpty()) {
        qWarning() << "CommandRunner:" << r.refusal;
        return false;
    }
    process.setProgram(r.program);
    process.setArguments(r.arguments);
    if (!r.workingDirectory.isEmpty())
        process.setWorkingDirectory(r.workingDirectory);
    if (DeviceRoot::isActive() && !isFileTool(program)) {
        // The device scripts call the device's tools by name: under a root
        // they must find the stand-ins, never this machine's own tools, and
        // they prefix their device paths with the root.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString simBin = DeviceRoot::root() + QStringLiteral("/sim/bin");
        const QString path = env.value(QStringLiteral("PATH"));
        env.insert(QStringLiteral("PATH"), path.isEmpty() ? simBin : simBin + QLatin1Char(':') + path);
        env.insert(QStringLiteral("QV61_ROOT"), DeviceRoot::root());
        process.setProcessEnvironment(env);
    }
    return true;
}

CommandRunner::Result CommandRunner::run(const QString &program, const QStringList &arguments,
                                         int timeoutMs, const QByteArray &input)
{
    Result result;
    QProcess process;
    if (!prepare(process, program, arguments))
        return result;
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(30000)) {
        qWarning() << "CommandRunner: cannot start" << program << process.errorString();
        return result;
    }
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        if (process.state() != QProcess::NotRunning) {
            result.timedOut = true;
            process.kill();
            process.waitForFinished(5000);
        }
    }
    result.output = process.readAllStandardOutput();
    result.errorOutput = process.readAllStandardError();
    if (!result.timedOut)
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

CommandRunner::Result CommandRunner::runPipeline(const QList<QStringList> &commands, int timeoutMs,
                                                 const QByteArray &input)
{
    Result result;
    if (commands.isEmpty())
        return result;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &command : commands) {
        auto p = std::make_unique<QProcess>();
        if (command.isEmpty() || !prepare(*p, command.first(), command.mid(1)))
            return result;
        processes.push_back(std::move(p));
    }
    for (size_t i = 0; i + 1 < processes.size(); ++i)
        processes[i]->setStandardOutputProcess(processes[i + 1].get());
    for (auto &p : processes) {
        p->start(QIODevice::ReadWrite);
        if (!p->waitForStarted(30000)) {
            qWarning() << "CommandRunner: cannot start" << p->program() << p->errorString();
            for (auto &q : processes)
                q->kill();
            return result;
        }
    }
    result.started = true;
    if (!input.isEmpty())
        processes.front()->write(input);
    processes.front()->closeWriteChannel();

    QElapsedTimer clock;
    clock.start();
    int exitCode = 0;
    for (auto &p : processes) {
        int left = -1;
        if (timeoutMs >= 0)
            left = std::max(0, timeoutMs - int(clock.elapsed()));
        if (!p->waitForFinished(left) && p->state() != QProcess::NotRunning) {
            result.timedOut = true;
            for (auto &q : processes) {
                q->kill();
                q->waitForFinished(5000);
            }
            break;
        }
        // A pipeline fails when any of its processes fails.
        const int code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        if (code != 0 && exitCode == 0)
            exitCode = code;
    }
    result.output = processes.back()->readAllStandardOutput();
    for (auto &p : processes)
        result.errorOutput += p->readAllStandardError();
    if (!result.timedOut)
        result.exitCode = exitCode;
    return result;
}

bool CommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    if (!prepare(process, program, arguments))
        return false;
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
