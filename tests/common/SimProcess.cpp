/*
 * Keeps the simulator process alive for one test and runs the scripted USB host against the same
 * root. start() must succeed before a host is run, as the simulator provides the port the host
 * uses. usbHost() is the blocking form built on startUsbHost().
 */
#include "SimProcess.h"

#include "DeviceRootFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

SimProcess::SimProcess(const QString &root) : m_root(root) {}

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start()
{
    m_run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_run.start(DeviceRootFixture::simProgram(), {QStringLiteral("run"), m_root});
    if (!m_run.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        // Both files must exist before the simulator counts as up. A process that has already
        // ended stops the wait early instead of using up the ten seconds.
        if (QFileInfo::exists(m_root + "/sim/run.pid") && QFileInfo::exists(m_root + "/sim/usbhost"))
            return true;
        if (m_run.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(10);
    }
    return false;
}

void SimProcess::stop()
{
    if (m_run.state() == QProcess::NotRunning)
        return;
    m_run.terminate();
    if (!m_run.waitForFinished(5000)) {
        m_run.kill();
        m_run.waitForFinished(5000);
    }
}

QProcess *SimProcess::startUsbHost(const QStringList &lines, const QStringList &options)
{
    // The process has no parent, so the caller owns it and must delete it, as usbHost() does
    // below.
    auto *p = new QProcess;
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(DeviceRootFixture::simProgram(), QStringList{QStringLiteral("usbhost"), m_root} + options + lines);
    return p;
}

QByteArray SimProcess::usbHost(const QStringList &lines, int *exitCode, const QStringList &options)
{
    QProcess *p = startUsbHost(lines, options);
    p->waitForFinished(60000);
    const QByteArray out = p->readAllStandardOutput();
    const QByteArray err = p->readAllStandardError();
    if (!err.isEmpty())
        qWarning("usbhost: %s", err.constData());
    // A crash is reported as -1, which no normal exit gives on Linux, where codes run from 0 to
    // 255.
    if (exitCode)
        *exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    delete p;
    return out;
}
