#include "tool/DoShellCmds.h"

#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QProcess>
#include <QTimer>

namespace {
constexpr int kCommandTimeoutMs = 60000;
// However short the time scale, a script gets this long: its many small
// programs take their own time, which no scale shortens.
constexpr int kCommandTimeoutFloorMs = 30000;
}

DoShellCmds::DoShellCmds() : QObject(nullptr), m_isStarting(false), m_process(nullptr), m_timer(nullptr) {}

DoShellCmds::~DoShellCmds()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->close();
    }
    delete m_process;
    delete m_timer;
}

void DoShellCmds::objInit()
{
    if (!m_process)
        m_process = new QProcess();
    if (!m_timer) {
        m_timer = new QTimer();
        m_timer->setSingleShot(true);
    }
}

void DoShellCmds::start(QString cmd)
{
    if (!m_process || !m_timer || m_isStarting)
        return;
    m_isStarting = true;
    m_cmd = cmd;
    // The line is split into program and arguments without a shell; the
    // program goes through the command runner like every other.
    const QStringList parts = CommandRunner::splitCommandLine(cmd);
    // A single connection each, however many commands this worker has run.
    connect(m_process, SIGNAL(finished(int)), this, SLOT(finished()), Qt::UniqueConnection);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(timedOut()), Qt::UniqueConnection);
    if (!parts.isEmpty() && CommandRunner::prepare(*m_process, parts.first(), parts.mid(1)))
        m_process->start(QIODevice::ReadWrite);
    else
        qDebug() << "DoShellCmds start" << "cannot run" << cmd;
    // A command that never started stays "busy" until the time-out frees
    // the worker, like one that hangs.
    m_timer->start(qMax(DeviceRoot::scaledMs(kCommandTimeoutMs), qMin(kCommandTimeoutMs, kCommandTimeoutFloorMs)));
}

void DoShellCmds::finished()
{
    m_string = QString::fromUtf8(m_process->readAllStandardOutput());
    const int exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    emit sig_cmdOver(m_string);
    emit sig_cmdFinished(m_string, exitCode);
    quit();
}

void DoShellCmds::timedOut()
{
    qWarning() << "DoShellCmds: no end in time, stopped:" << m_cmd;
    quit();
    // Whoever waits for this command learns that it did nothing.
    emit sig_cmdFinished(QString(), -1);
}

void DoShellCmds::quit()
{
    if (!m_process || !m_timer)
        return;
    // First stop listening, so that killing the process reports nothing.
    disconnect(m_process, SIGNAL(finished(int)), this, SLOT(finished()));
    m_process->close();
    m_isStarting = false;
    m_timer->stop();
    connect(m_process, SIGNAL(finished(int)), this, SLOT(finished()), Qt::UniqueConnection);
}
