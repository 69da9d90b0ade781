#include "device/DeviceRoot.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sys/statvfs.h>

namespace {

struct RootState {
    bool loaded = false;
    QString root;
    double scale = 1.0;
};

// Built on first use: static initialisers of other files (the font chosen at
// load time) reach the root before this file's globals would be constructed.
QMutex &stateMutex()
{
    static QMutex mutex;
    return mutex;
}

RootState &stateData()
{
    static RootState data;
    return data;
}

const RootState &state()
{
    QMutexLocker lock(&stateMutex());
    RootState &data = stateData();
    if (!data.loaded) {
        const QByteArray env = qgetenv("QV61_ROOT");
        QString root = env.isEmpty() ? QString() : QDir::cleanPath(QDir(QString::fromLocal8Bit(env)).absolutePath());
        if (root == QLatin1String("/"))
            root.clear();
        data.root = root;
        bool ok = false;
        const double scale = qEnvironmentVariable("QV61_TIME_SCALE").toDouble(&ok);
        data.scale = (ok && scale > 0.0) ? scale : 1.0;
        data.loaded = true;
    }
    return data;
}

// Where a refused path leads: below a plain file of the layout, so nothing
// can be opened, made or removed there, and still inside the root.
const char *const kRefusedPath = "/sim/refused/path";

// Where every device path leads in a build that is not for the printer while
// no root is set (a test, benchmark or tool that runs without one, or code
// that runs before it set its own): below a character device, so nothing can
// be opened, made or removed there, and never this machine's own /opt, /dev
// or /sys.
const char *const kNoRootPath = "/dev/null/no-device-root";

}  // namespace

namespace DeviceRoot {

QString root() { return state().root; }

bool isActive() { return !state().root.isEmpty(); }

QString refusedPath()
{
    const QString r = state().root;
    if (r.isEmpty())
        return deviceBuild() ? QString() : QString::fromLatin1(kNoRootPath);
    return r + QLatin1String(kRefusedPath);
}

QString path(const QString &devicePath)
{
    const QString r = state().root;
    if (r.isEmpty()) {
        if (deviceBuild())
            return devicePath;
        static std::atomic<bool> warned{false};
        if (!warned.exchange(true))
            qWarning("DeviceRoot: no device root set, \"%s\" and every device path refused", qPrintable(devicePath));
        return refusedPath();
    }
    if (!devicePath.startsWith(QLatin1Char('/'))) {
        // Relative to what? The working directory is no device path.
        qWarning("DeviceRoot: relative path \"%s\" refused", qPrintable(devicePath));
        return refusedPath();
    }
    // Cleaned before anything else: "ROOT/../x" starts with the root and
    // still ends outside it.
    QString clean = QDir::cleanPath(devicePath);
    if (clean == r || clean.startsWith(r + QLatin1Char('/')))
        return clean;
    if (devicePath == r || devicePath.startsWith(r + QLatin1Char('/'))) {
        qWarning("DeviceRoot: \"%s\" ends outside the device root, refused", qPrintable(devicePath));
        return refusedPath();
    }
    // A device path: climbing above "/" stays at "/", as on the device.
    while (clean.startsWith(QLatin1String("/..")))
        clean = QDir::cleanPath(clean.mid(3).isEmpty() ? QStringLiteral("/") : clean.mid(3));
    if (clean == QLatin1String("/"))
        return r;
    return r + clean;
}

bool isRefused(const QString &hostPath)
{
    const QString refused = refusedPath();
    return !refused.isEmpty() && hostPath == refused;
}

QByteArray nativePath(const char *devicePath)
{
    return QFile::encodeName(path(QString::fromLocal8Bit(devicePath)));
}

bool deviceBuild()
{
#ifdef QV61_DEVICE_BUILD
    return true;
#else
    return false;
#endif
}

bool mayStart(QString *why)
{
    if (deviceBuild() || isActive())
        return true;
    if (why)
        *why = QStringLiteral("this build is not for the printer and no device root is set: "
                              "set QV61_ROOT to a device root (qv61-sim init ROOT)");
    return false;
}

QString toDevicePath(const QString &hostPath)
{
    const QString r = state().root;
    if (r.isEmpty())
        return hostPath;
    if (hostPath == r)
        return QStringLiteral("/");
    if (hostPath.startsWith(r + QLatin1Char('/')))
        return hostPath.mid(r.size());
    return hostPath;
}

QString programDir() { return QStringLiteral("/opt/project"); }

qint64 availableBytes(const QString &hostPath)
{
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(hostPath).constData(), &fs) != 0)
        return -1;
    qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
    if (isActive()) {
        QFile limit(root() + QStringLiteral("/sim/disk-free"));
        bool ok = false;
        const qint64 simulated = limit.open(QIODevice::ReadOnly) ? limit.read(64).trimmed().toLongLong(&ok) : 0;
        if (ok && simulated >= 0)
            free = std::min(free, simulated);
    }
    return free;
}

double timeScale() { return state().scale; }

int scaledMs(int ms)
{
    if (ms <= 0)
        return ms;
    const double s = state().scale;
    if (s == 1.0)
        return ms;
    return std::max(1, int(std::lround(ms * s)));
}

int scaledReplyMs(int ms)
{
    if (ms <= 0)
        return ms;
    return std::max(scaledMs(ms), std::min(ms, 1000));
}

int scaledCount(int count)
{
    if (count <= 0)
        return count;
    return std::max(1, int(std::lround(count * std::min(1.0, state().scale))));
}

unsigned scaledUs(unsigned us)
{
    if (us == 0)
        return 0;
    const double s = state().scale;
    if (s == 1.0)
        return us;
    return std::max(1u, unsigned(std::llround(us * s)));
}

void reload()
{
    QMutexLocker lock(&stateMutex());
    stateData() = RootState();
}

}  // namespace DeviceRoot
