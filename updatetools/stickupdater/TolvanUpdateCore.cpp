#include "TolvanUpdateCore.h"

#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#ifndef QV61_UPDATE_SCRIPT_TIMEOUT_S
#define QV61_UPDATE_SCRIPT_TIMEOUT_S 3600
#endif

namespace stickupdater {

namespace {

// What a script that outlived its time-out gets after SIGTERM before its
// process group is killed, and again for the killed group to be gone.
const int kStopGraceMs = 5000;

// A script's helpers (a tar started in the background, say) must end with
// it: each script leads a process group of its own, and a time-out ends the
// whole group, never only the script.
class ScriptProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

// True once no process of the group is left (or the bound has passed).
bool waitGroupGone(pid_t group, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (::kill(-group, 0) == 0 || errno != ESRCH) {
        if (clock.elapsed() > boundMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// SIGTERM to the whole group, SIGKILL to what is left after the grace, and
// a wait until none of it runs any more.
void stopGroup(QProcess &process)
{
    const pid_t group = pid_t(process.processId());
    if (group <= 0)
        return;
    const int graceMs = DeviceRoot::scaledReplyMs(kStopGraceMs);
    ::kill(-group, SIGTERM);
    process.waitForFinished(graceMs);
    if (!waitGroupGone(group, graceMs)) {
        ::kill(-group, SIGKILL);
        process.waitForFinished(graceMs);
        if (!waitGroupGone(group, graceMs))
            qWarning() << "update script: processes of its group still there after SIGKILL";
    }
}

struct Step {
    const char *script;
    const char *text;    // nullptr: nothing is said before the wait
    int progressBefore;  // -1: the ring is not moved before the wait
    int progressAfter;
};

// The order matters: the system goes in before the folders it holds are laid
// out, and the printable files are saved before the new data replaces them.
const Step kSteps[] = {
    {"waitFor_system.sh", "system files", 10, 20},
    {"establish_dirs.sh", "establish dirs", 30, 40},
    {"waitFor_models.sh", "backup printable files", 40, 50},
    {"waitFor_filePicBase.sh", nullptr, -1, 60},
    {"waitFor_rcS.sh", nullptr, -1, 70},
    {"waitFor_utar.sh", "updating", 80, 100},
};

QString textUpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero < 0 ? bytes : bytes.left(zero));
}

}  // namespace

TolvanUpdateCore::TolvanUpdateCore(const QString &scriptsFolder, QObject *parent)
    : QObject(parent), m_scriptsFolder(scriptsFolder)
{
}

int TolvanUpdateCore::scriptTimeoutMs()
{
    return DeviceRoot::scaledMs(QV61_UPDATE_SCRIPT_TIMEOUT_S * 1000);
}

bool TolvanUpdateCore::runScript(const QString &name)
{
    const QString program = m_scriptsFolder + QLatin1Char('/') + name;
    ScriptProcess process;
    if (!CommandRunner::prepare(process, program, {m_scriptsFolder})) {
        qWarning() << "update script refused:" << program;
        return false;
    }
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(DeviceRoot::scaledReplyMs(30000))) {
        qWarning() << "update script cannot start:" << program << process.errorString();
        return false;
    }
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(scriptTimeoutMs()) || process.state() == QProcess::NotRunning;
    if (!ended) {
        qWarning() << "update script still running after" << scriptTimeoutMs() << "ms, stopped:" << program;
        stopGroup(process);
    }
    emit sigSendStr(textUpToZero(process.readAllStandardOutput()));
    if (!ended)
        return false;
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "update script crashed:" << program;
        return false;
    }
    if (process.exitCode() != 0) {
        qWarning() << "update script failed with exit code" << process.exitCode() << ":" << program;
        return false;
    }
    return true;
}

void TolvanUpdateCore::updateStart()
{
    for (const Step &step : kSteps) {
        const QString name = QString::fromLatin1(step.script);
        if (step.text)
            emit sigSendStr(QString::fromLatin1(step.text));
        if (step.progressBefore >= 0)
            emit sig_progress(step.progressBefore);
        if (!runScript(name)) {
            emit sigSendStr(QStringLiteral("Update failed at ") + name);
            emit updateFailed(name);
            return;
        }
        emit sig_progress(step.progressAfter);
        QThread::msleep(DeviceRoot::scaledMs(1000));
    }
    emit sigSendStr(QStringLiteral("------"));
    emit sigSendStr(QStringLiteral("Updating finished!"));
    emit sigSendStr(QStringLiteral("Please remove the usb stick and restart the printer."));
    emit updateOver();
}

}  // namespace stickupdater
