/*
 * Keeps a simulator process alive for as long as the object lives, with the root directory as the
 * meeting point. The constructor blocks until the simulator's traces appear there, and its outcome
 * is what isRunning() reports from then on. Tag changes run the same program again as a
 * short-lived process on that root, while the tag log is read straight from its file.
 */
#include "RunningSim.h"

#include "DeviceRootFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

RunningSim::RunningSim(const QString &root, const QStringList &options) : m_root(root)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(DeviceRootFixture::simProgram(), QStringList{QStringLiteral("run"), root} + options);
    if (!m_process.waitForStarted(10000))
        return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000 && m_process.state() == QProcess::Running) {
        // Ready means both serial links and the pid file are present; one alone is not enough. If
        // they don't all appear within 20 seconds, m_ok stays false.
        if (QFileInfo(root + "/dev/ttyO1").isSymLink() && QFileInfo(root + "/dev/ttyO2").isSymLink()
            && QFileInfo::exists(root + "/sim/run.pid")) {
            m_ok = true;
            return;
        }
        QThread::msleep(10);
    }
}

RunningSim::~RunningSim()
{
    if (m_process.state() != QProcess::NotRunning) {
        // A polite stop comes first, giving the simulator 10 seconds to end by itself before it is
        // killed.
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool RunningSim::tool(const QStringList &arguments, QByteArray *errorOutput)
{
    QProcess p;
    p.start(DeviceRootFixture::simProgram(), arguments);
    const bool ok = p.waitForFinished(DeviceRootFixture::kSimToolWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Filled on failure too, so a test can show why the tool refused.
    if (errorOutput)
        *errorOutput = p.readAllStandardError();
    return ok;
}

bool RunningSim::placeTag(const QString &imageFile) const
{
    return tool({QStringLiteral("tag-place"), m_root, imageFile});
}

bool RunningSim::removeTag() const
{
    return tool({QStringLiteral("tag-remove"), m_root});
}

QString RunningSim::tagFile() const
{
    return m_root + QStringLiteral("/sim/tag/holder.mfd");
}

QStringList RunningSim::tagLog() const
{
    QFile f(m_root + QStringLiteral("/sim/tagreader.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
