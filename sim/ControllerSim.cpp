#include "ControllerSim.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

ControllerSim::ControllerSim(QObject *parent) : QObject(parent) {}

ControllerSim::~ControllerSim()
{
    stop();
}

bool ControllerSim::start(const QString &linkPath, const QString &logPath, QString *error)
{
    char name[256] = {0};
    struct termios raw;
    memset(&raw, 0, sizeof raw);
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) < 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    m_linkPath = linkPath;
    QFile::remove(linkPath);
    if (!QFile::link(m_slavePath, linkPath)) {
        if (error)
            *error = QStringLiteral("cannot link %1").arg(linkPath);
        stop();
        return false;
    }
    m_log.setFileName(logPath);
    m_log.open(QIODevice::WriteOnly | QIODevice::Append);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControllerSim::onReadable);
    return true;
}

void ControllerSim::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    m_log.close();
}

void ControllerSim::onReadable()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        m_pending.append(buf, int(n));
    }
    int end;
    while ((end = m_pending.indexOf("\r\n")) >= 0) {
        QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 2);
        if (line.startsWith('~'))
            line.remove(0, 1);
        if (line.isEmpty())
            continue;
        if (m_log.isOpen()) {
            m_log.write(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toUtf8() + line + "\n");
            m_log.flush();
        }
        const QByteArray reply = replyFor(line) + "\r\n";
        ssize_t ignored = ::write(m_master, reply.constData(), size_t(reply.size()));
        (void)ignored;
    }
}

double ControllerSim::wordValue(const QByteArray &command, char letter, bool *found) const
{
    const QList<QByteArray> words = command.simplified().split(' ');
    for (int i = 1; i < words.size(); ++i) {
        if (!words[i].isEmpty() && words[i].at(0) == letter) {
            bool ok = false;
            const double v = words[i].mid(1).toDouble(&ok);
            if (found)
                *found = ok;
            return v;
        }
    }
    if (found)
        *found = false;
    return 0;
}

QByteArray ControllerSim::replyFor(const QByteArray &command)
{
    const QByteArray code = command.simplified().split(' ').value(0).toUpper();
    bool has = false;
    if (code == "M104") {
        const double s = wordValue(command, 'S', &has);
        if (has)
            m_nozzleTarget = s;
    } else if (code == "M140") {
        const double s = wordValue(command, 'S', &has);
        if (has)
            m_plateTarget = s;
    } else if (code == "M105") {
        // Heaters settle on their targets between two reports in this first model.
        m_nozzle = m_nozzleTarget > 0 ? m_nozzleTarget : 25;
        m_plate = m_plateTarget > 0 ? m_plateTarget : 25;
        return QStringLiteral("T0:%1/%2 B:%3/%4 C:%5 ok")
            .arg(int(m_nozzle)).arg(int(m_nozzleTarget)).arg(int(m_plate)).arg(int(m_plateTarget))
            .arg(int(m_chamber)).toLatin1();
    } else if (code == "G90") {
        m_relative = false;
    } else if (code == "G91") {
        m_relative = true;
    } else if (code == "G0" || code == "G1" || code == "G92") {
        double *axes[4] = {&m_x, &m_y, &m_z, &m_e};
        const char letters[4] = {'X', 'Y', 'Z', 'E'};
        for (int i = 0; i < 4; ++i) {
            const double v = wordValue(command, letters[i], &has);
            if (has)
                *axes[i] = (m_relative && code != "G92") ? *axes[i] + v : v;
        }
    } else if (code == "G162" || code == "G28") {
        m_x = m_y = m_z = 0;
    } else if (code == "M114") {
        return QStringLiteral("X:%1 Y:%2 Z:%3 A:%4 ok")
            .arg(m_x, 0, 'f', 2).arg(m_y, 0, 'f', 2).arg(m_z, 0, 'f', 2).arg(m_e, 0, 'f', 2).toLatin1();
    } else if (code == "M116") {
        return "ok F";         // character 3: 'T' triggered, anything else not
    } else if (code == "M117") {
        return "ok 32";        // free places in the command buffer
    } else if (code == "M121" || code == "M122") {
        return "ok F";         // character 3 'F': axes idle
    }
    return "ok";
}
