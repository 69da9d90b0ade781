#include "tool/assistantFuncs.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

QRectF sceneRect(0, 0, 854, 480);
bool usbBlock = false;

namespace {

const char *const kBasePicture = "/opt/bin/base.bmp";
const char *const kErrorPicture = "/opt/bin/baseError.bmp";

// Thumbnail length when the header's end lies before its start.
constexpr qint64 kDefaultThumbnailBytes = 14550;
// No thumbnail is larger than this; a header claiming more is not believed
// beyond it (nor beyond the end of the file).
constexpr qint64 kMaxThumbnailBytes = 16 * 1024 * 1024;

const QFileDevice::Permissions kFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Copies at most maxBytes from in into out through a fixed buffer.
bool copyStream(QIODevice &in, QIODevice &out, qint64 maxBytes)
{
    char buf[65536];
    qint64 left = maxBytes;
    while (left > 0) {
        const qint64 n = in.read(buf, std::min<qint64>(left, sizeof buf));
        if (n < 0)
            return false;
        if (n == 0)
            break;   // the file ended early: keep what exists
        if (out.write(buf, n) != n)
            return false;
        left -= n;
    }
    return true;
}

// Replaces target by a copy of the device file `devicePicture`, all at once.
void replaceWithPicture(const char *devicePicture, const QString &target)
{
    QFile in(DeviceRoot::path(QString::fromLatin1(devicePicture)));
    if (!in.open(QIODevice::ReadOnly))
        return;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return;
    if (copyStream(in, out, kMaxThumbnailBytes) && out.commit())
        QFile::setPermissions(target, kFilePermissions);
}

bool isListedJobSuffix(const QString &suffix)
{
    return isJobFileSuffix(suffix) || suffix.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("gcode"), Qt::CaseInsensitive) == 0;
}

// Returned by pickQStrEndStr when the start marker is missing: longer than
// any network name (32 bytes) and holding a line break, which no scan line
// does, so it never equals a real network name.
const char *const kNoStartMarker = "\n(start marker not found in the text)\n";

}  // namespace

bool isJobFileSuffix(const QString &suffix)
{
    return suffix.compare(QLatin1String("g3tolv"), Qt::CaseInsensitive) == 0;
}

bool parseJobHeader(const QByteArray &bytes, Header *header)
{
    if (!header || bytes.size() < kJobHeaderSize)
        return false;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    std::memcpy(header->magic, p, 16);
    header->imgStart0 = qFromLittleEndian<quint32>(p + 16);
    header->imgStart1 = qFromLittleEndian<quint32>(p + 20);
    header->gcodeStart = qFromLittleEndian<quint32>(p + 24);
    header->timeUsed = qFromLittleEndian<quint32>(p + 28);
    header->materialUsed[0] = qFromLittleEndian<quint32>(p + 32);
    header->materialUsed[1] = qFromLittleEndian<quint32>(p + 36);
    header->flags = qFromLittleEndian<quint16>(p + 40);
    header->layerHeight = qFromLittleEndian<quint16>(p + 42);
    header->infill = qFromLittleEndian<quint16>(p + 44);
    header->shellCount = qFromLittleEndian<quint16>(p + 46);
    header->speed = qFromLittleEndian<quint16>(p + 48);
    header->platformTemp = qFromLittleEndian<quint16>(p + 50);
    header->extruderTemp[0] = qFromLittleEndian<quint16>(p + 52);
    header->extruderTemp[1] = qFromLittleEndian<quint16>(p + 54);
    header->material[0] = p[56];
    header->material[1] = p[57];
    header->reserved[0] = p[58];
    header->reserved[1] = p[59];
    return true;
}

bool readJobHeader(const QString &filePath, Header *header)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return parseJobHeader(f.read(kJobHeaderSize), header);
}

void checkBmpOut(QFileInfo fileAim, QString aimDir)
{
    qDebug() << "assistantFuncs checkBmpOut" << "usb file : " << fileAim.absolutePath();
    const QString jobPath = DeviceRoot::path(fileAim.absoluteFilePath());
    const QFileInfo job(jobPath);
    const QString dir = DeviceRoot::path(aimDir);
    const QString base = fileAim.completeBaseName();
    const QString suffix = fileAim.suffix();

    if (!isJobFileSuffix(suffix)) {
        // Plain G-code carries no picture: a stock one, made once.
        const QString target = dir + QLatin1Char('/') + base + QLatin1Char('_') + suffix + QLatin1String(".bmp");
        if (!QFileInfo::exists(target))
            bmpCopyFile(DeviceRoot::path(QString::fromLatin1(job.size() != 0 ? kBasePicture : kErrorPicture)), target);
        return;
    }

    const QString target = dir + QLatin1Char('/') + base + QLatin1String(".bmp");
    if (job.size() < kJobHeaderSize) {
        if (!QFileInfo::exists(target))
            bmpCopyFile(DeviceRoot::path(QString::fromLatin1(kErrorPicture)), target);
        return;
    }

    QFile in(jobPath);
    if (!in.open(QIODevice::ReadOnly))
        return;
    Header header;
    if (!parseJobHeader(in.read(kJobHeaderSize), &header))
        return;
    qint64 length = qint32(header.imgStart1 - header.imgStart0);
    if (length < 0)
        length = kDefaultThumbnailBytes;
    // The length comes from the file: believe it only as far as the file
    // reaches after imgStart0, and never beyond a thumbnail's sane size.
    const qint64 size = in.size();
    const qint64 available = qint64(header.imgStart0) < size ? size - qint64(header.imgStart0) : 0;
    length = std::min({length, available, kMaxThumbnailBytes});
    if (length <= 0 || !in.seek(header.imgStart0)) {
        in.close();
        replaceWithPicture(kErrorPicture, target);   // no thumbnail can be read at all
        return;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return;
    if (copyStream(in, out, length) && out.commit())
        QFile::setPermissions(target, kFilePermissions);
}

namespace {

// As deep as the job browser goes into a stick.
const int kMirrorDepth = 8;

void mirrorFolder(const QString &destDir, const QString &aimDir, const QString &top, int depth)
{
    const QString source = DeviceRoot::path(aimDir);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!QDir(source).exists())
            return;   // the stick was pulled
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // A link may point anywhere: back up the tree, or off the stick into
        // the printer's own files.
        if (entry.isSymLink())
            continue;
        const QString canonical = entry.canonicalFilePath();
        if (!canonical.startsWith(top + QLatin1Char('/')))
            continue;
        if (entry.isDir()) {
            if (depth >= kMirrorDepth)
                continue;
            const QString sub = destDir + QLatin1Char('/') + name;
            QDir().mkdir(DeviceRoot::path(sub));
            mirrorFolder(sub, aimDir + QLatin1Char('/') + name, top, depth + 1);
        } else if (entry.isFile() && isListedJobSuffix(entry.suffix())) {
            checkBmpOut(QFileInfo(aimDir + QLatin1Char('/') + name), destDir);
        }
    }
}

}  // namespace

void establishedDirs(QString destDir, QString aimDir)
{
    const QString top = QFileInfo(DeviceRoot::path(aimDir)).canonicalFilePath();
    if (top.isEmpty())
        return;
    QDir().mkpath(DeviceRoot::path(destDir));
    mirrorFolder(QDir::cleanPath(destDir), QDir::cleanPath(aimDir), top, 0);
}

bool bmpCopyFile(const QString &fromFileName, const QString &toFileName)
{
    const QByteArray from = QFile::encodeName(DeviceRoot::path(fromFileName));
    const QByteArray to = QFile::encodeName(DeviceRoot::path(toFileName));
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // Copies land on new files; one that exists is appended to. A copy that
    // fails removes the file it created rather than leave half of it.
    bool created = true;
    int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0 && errno == EEXIST) {
        created = false;
        out = ::open(to.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    ::close(in);
    if (::close(out) != 0)
        ok = false;
    if (!ok && created)
        ::unlink(to.constData());
    return ok;
}

namespace {

// The walk both listing filters share. An entry that vanished since the folder
// was read, or a link whose target is gone, is skipped: it must not take the
// entries after it out of view. Only the real "." and ".." are dropped, so a
// folder whose name sorts before them ("!old") is listed like any other.
template <typename Keep>
QFileInfoList filterListing(const QFileInfoList &listing, Keep keepFile)
{
    QFileInfoList result;
    int dirs = 0;
    for (const QFileInfo &info : listing) {
        if (!QFileInfo::exists(info.absoluteFilePath()))
            continue;
        const QString name = info.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (info.isDir()) {
            if (!info.completeBaseName().isEmpty())
                result.insert(dirs++, info);
            continue;
        }
        if (keepFile(info.suffix()))
            result.append(info);
    }
    return result;
}

}  // namespace

QFileInfoList checkNeedFileOut(QFileInfoList fileInfoList, QString type1, QString type2, QString type3)
{
    return filterListing(fileInfoList, [&](const QString &suffix) {
        return suffix.compare(type1, Qt::CaseInsensitive) == 0 || suffix.compare(type2, Qt::CaseInsensitive) == 0
            || suffix.compare(type3, Qt::CaseInsensitive) == 0;
    });
}

QFileInfoList checkNeedPicOut(QFileInfoList fileInfoList, QString type1)
{
    return filterListing(fileInfoList, [&](const QString &suffix) { return suffix == type1; });
}

bool getMachineFirstStart()
{
    QSettings settings(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("firstStart")).toString() != QLatin1String("0");
}

void resetMachineFirstStart()
{
    PickSettingsConf().setNoFirstUp();
}

QString pickQStrEndStr(QString first, QString second, QString source)
{
    if (source.isEmpty())
        return QStringLiteral("noString");
    const int start = source.indexOf(first);
    if (start < 0)
        return QString::fromLatin1(kNoStartMarker);
    const QString candidate = source.mid(start + first.size());
    const int stop = candidate.indexOf(second);
    return stop < 0 ? candidate : candidate.left(stop);
}

char *pickStrEndStr(const char *dest, const char *scr, const char *end, char *buff, size_t capacity)
{
    if (!dest || !scr || !end || !buff || capacity == 0) {
        std::printf("Error parameter: NULL. \n");
        return nullptr;
    }
    const char *scrAt = std::strstr(dest, scr);
    const char *endAt = std::strstr(dest, end);
    if (!scrAt || !endAt) {
        std::printf("Error input: no contains. \n");
        return nullptr;
    }
    const size_t scrLen = std::strlen(scr);
    if (std::strlen(dest) < scrLen + std::strlen(end)) {
        std::printf("Error paramenter: too long. \n");
        return nullptr;
    }
    if (endAt >= scrAt && endAt < scrAt + scrLen) {
        std::printf("Error parameter: use error. \n");
        return nullptr;
    }
    const char *from = scrAt + scrLen;
    const char *to = std::strstr(from, end);
    if (!to) {
        std::printf("Error input: no contains. \n");
        return nullptr;
    }
    for (size_t i = 0; i < capacity && buff[i] != '\0'; ++i)
        buff[i] = '\0';
    const size_t n = std::min(size_t(to - from), capacity - 1);
    std::memcpy(buff, from, n);
    buff[n] = '\0';
    return buff;
}

int get_netlink_status(const char *if_name)
{
    if (!if_name)
        return -1;
    char name[IFNAMSIZ] = {};
    std::strncpy(name, if_name, IFNAMSIZ - 1);

    if (DeviceRoot::isActive()) {
        // The simulated printer keeps the link state as the kernel shows it
        // in sysfs: /sys/class/net/<name>/carrier holds 1 or 0.
        const QString n = QString::fromLocal8Bit(name);
        if (n.isEmpty() || n.contains(QLatin1Char('/')) || n == QLatin1String(".") || n == QLatin1String(".."))
            return -1;
        QFile carrier(DeviceRoot::path(QStringLiteral("/sys/class/net/") + n + QStringLiteral("/carrier")));
        if (!carrier.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray c = carrier.read(1);
        return c == "1" ? 1 : c == "0" ? 0 : -1;
    }

    struct ethtool_value edata;
    std::memset(&edata, 0, sizeof edata);
    edata.cmd = ETHTOOL_GLINK;
    struct ifreq ifr;
    std::memset(&ifr, 0, sizeof ifr);
    std::memcpy(ifr.ifr_name, name, IFNAMSIZ);
    ifr.ifr_data = reinterpret_cast<char *>(&edata);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int r = ::ioctl(fd, SIOCETHTOOL, &ifr);
    ::close(fd);
    if (r < 0)
        return -1;
    return int(edata.data);
}
