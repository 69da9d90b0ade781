/*
 * Writes and reads the value file of a simulated GPIO line below a given root. Both directions
 * build the path in the same helper, so a level set here is the one read back.
 */
#include "GpioSim.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString valuePath(const QString &root, unsigned line)
{
    return root + QStringLiteral("/sys/class/gpio/gpio%1/value").arg(line);
}

}  // namespace

bool GpioSim::setValue(const QString &root, unsigned line, unsigned value, QString *error)
{
    const QByteArray path = QFile::encodeName(valuePath(root, line));
    // No O_CREAT: a line whose value file does not exist is an error, not a new file. No O_TRUNC:
    // a reader cannot catch the file empty before the write.
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const char text[2] = {value ? '1' : '0', '\n'};
    const bool ok = ::pwrite(fd, text, 2, 0) == 2 && ::ftruncate(fd, 2) == 0;
    if (!ok && error)
        *error = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return ok;
}

int GpioSim::value(const QString &root, unsigned line)
{
    QFile f(valuePath(root, line));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray c = f.read(1);
    if (c.isEmpty())
        return -1;
    // Anything but '0' counts as high.
    return c.at(0) == '0' ? 0 : 1;
}
