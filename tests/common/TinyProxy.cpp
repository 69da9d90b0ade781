/*
 * Runs tinyproxy in the foreground on a free loopback port and reads its log to tell what was
 * tunnelled. start() picks a port, writes the configuration, launches the proxy and returns once a
 * connection succeeds, trying up to five ports. The port, configuration and log belong to this
 * object, and the destructor ends the process before the folder is removed.
 */
#include "TinyProxy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

TinyProxy::TinyProxy() = default;

TinyProxy::~TinyProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
}

QString TinyProxy::program()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    // The sbin folders are often not in an ordinary user's PATH, so the usual places are searched
    // as well.
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return found;
}

bool TinyProxy::start()
{
    if (program().isEmpty() || !m_dir.isValid())
        return false;
    const QString dir = m_dir.path();
    // Run as root, tinyproxy drops to an unprivileged user, who must be able
    // to write its log.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther
                                     | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    // Another process may take the port between the probe and the proxy's
    // bind: then the next free one is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Listening on port 0 makes the system choose a free port. The probe must be closed again
        // before the proxy can bind the same number.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = probe.serverPort();
        probe.close();
        const QString conf = dir + QStringLiteral("/tinyproxy.conf");
        QFile f(conf);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QByteArray text = "Port " + QByteArray::number(m_port) + "\n"
                          "Listen 127.0.0.1\n"
                          "Timeout 60\n"
                          "MaxClients 20\n"
                          "Allow 127.0.0.1\n"
                          "LogLevel Info\n"
                          "LogFile \"" + QFile::encodeName(dir) + "/tinyproxy.log\"\n";
        // Only root can change user, so these two lines are left out for anyone else.
        if (::geteuid() == 0)
            text += "User nobody\nGroup nogroup\n";
        f.write(text);
        f.close();
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // With -d tinyproxy does not detach, so m_process stays the proxy itself and can be
        // watched and stopped.
        m_process.start(program(), {QStringLiteral("-d"), QStringLiteral("-c"), conf});
        if (!m_process.waitForStarted(30000))
            return false;
        // Ready once it accepts a connection.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(1000))
                return true;
            // Serves as a pause of up to 50 ms and also lets QProcess notice an exit, for example
            // when the port was taken; the loop condition then ends the wait.
            m_process.waitForFinished(50);
        }
        // The old process must be gone before the next round starts another with the same
        // QProcess.
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    return false;
}

QString TinyProxy::logText() const
{
    QFile f(m_dir.path() + QStringLiteral("/tinyproxy.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

int TinyProxy::connectsTo(quint16 port) const
{
    // The dots are escaped to match literally, and the closing space ends the port number: a count
    // for 443 does not include a tunnel to 4430.
    const QRegularExpression line(QStringLiteral("CONNECT 127\\.0\\.0\\.1:%1 ").arg(port));
    return logText().count(line);
}
