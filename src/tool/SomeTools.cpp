#include "tool/SomeTools.h"

#include "device/DeviceRoot.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A line break would start a line of the attacker's choosing; a NUL ends
// the line early for wpa_supplicant's reader.
bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

// An SSID is 1 to 32 bytes on the air; wpa_supplicant refuses the whole
// file for a longer one.
constexpr int kMaxSsidBytes = 32;

bool isHexDigits(const QString &s)
{
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// WEP keys of 40 or 104 bits as hex digits; wpa_supplicant reads them bare.
bool isWepHexKey(const QString &key)
{
    return (key.size() == 10 || key.size() == 26) && isHexDigits(key);
}

// The raw 256-bit WPA key as 64 hex digits; wpa_supplicant reads it bare.
bool isRawPsk(const QString &key)
{
    return key.size() == 64 && isHexDigits(key);
}

// Writes data to path through a temporary file in the same folder, owner
// read-write only, renamed over the old file once it is complete.
bool writeWhole(const QString &path, const QByteArray &data)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray tmpl = target + ".XXXXXX";
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);   // mode 0600
    if (fd < 0)
        return false;
    bool ok = true;
    qint64 done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ok && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmpl.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok;
}

}  // namespace

QByteArray SomeTools::getFileMd5(QString filePath)
{
    QFile file(DeviceRoot::path(filePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "file open error.";
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 total = file.size();
    qint64 done = 0;
    while (done < total) {
        const QByteArray block = file.read(qMin<qint64>(4096, total - done));
        if (block.isEmpty())
            break;
        hash.addData(block);
        done += block.size();
    }
    file.close();
    return hash.result();
}

bool SomeTools::isFilesSame(QString file_source, QString file_aim)
{
    if (!QFileInfo::exists(DeviceRoot::path(file_source)) || !QFileInfo::exists(DeviceRoot::path(file_aim))) {
        qDebug() << "SomeTools.cpp" << "isFilesSame" << __LINE__ << " no file";
        return false;
    }
    const QString source = QString::fromLatin1(getFileMd5(file_source).toHex());
    const QString aim = QString::fromLatin1(getFileMd5(file_aim).toHex());
    qDebug() << " source md5:" << source;
    qDebug() << "  aim md5:" << aim;
    return source == aim;
}

QString SomeTools::wifiConfDevicePath()
{
    return QStringLiteral("/opt/tmp/wifi.conf");
}

QString SomeTools::wifiConfRefusal(const QString &ssid, const QString &key, const QString &type)
{
    if (hasLineBreak(ssid) || hasLineBreak(key))
        return QStringLiteral("SSID or password holds a line break or NUL");
    const int ssidBytes = ssid.toUtf8().size();
    if (ssidBytes == 0 || ssidBytes > kMaxSsidBytes)
        return QStringLiteral("SSID must be 1 to 32 bytes");
    if (type == QLatin1String("open") || type.isEmpty())
        return QString();
    const int keyBytes = key.toUtf8().size();
    if (type == QLatin1String("wep")) {
        // WEP takes 5 or 13 bytes of text (40 or 104 bits) or the same keys
        // as 10 or 26 hex digits; wpa_supplicant drops any other as invalid,
        // so such a network could never be joined.
        if (isWepHexKey(key) || keyBytes == 5 || keyBytes == 13)
            return QString();
        return QStringLiteral("WEP key must be 5 or 13 characters, or 10 or 26 hex digits");
    }
    // A WPA key is a pass phrase of 8 to 63 bytes or the raw 256-bit key as
    // 64 hex digits.
    if (isRawPsk(key) || (keyBytes >= 8 && keyBytes <= 63))
        return QString();
    return QStringLiteral("WPA key must be 8 to 63 characters, or 64 hex digits");
}

bool SomeTools::writeWifiConfFile(QString ssid, QString key, QString type)
{
    const QString refusal = wifiConfRefusal(ssid, key, type);
    if (!refusal.isEmpty()) {
        qWarning() << "wifi.conf: not written:" << refusal;
        return false;
    }

    const QByteArray crlf = "\r\n";
    QByteArray head;
    for (const char *line : {"update_config=1", "ctrl_interface_group=root", "ctrl_interface=/var/run/wpa_supplicant",
                             "ap_scan=1", "fast_reauth=1", "network={"})
        head += QByteArray(line) + crlf;
    const QByteArray ssidLine = "ssid=\"" + ssid.toUtf8() + "\"\n";

    QByteArray keyBlock;
    QByteArray tail;
    if (type == QLatin1String("open") || type.isEmpty()) {
        keyBlock = "key_mgmt=NONE" + crlf;
        tail = "}" + crlf;
    } else if (type == QLatin1String("wep")) {
        const QByteArray bytes = key.toUtf8();
        keyBlock = "key_mgmt=NONE" + crlf + "wep_key0=" + (isWepHexKey(key) ? bytes : "\"" + bytes + "\"") + crlf;
        keyBlock += "wep_tx_keyidx=0" + crlf;
        tail = "}" + crlf;
    } else {
        const QByteArray bytes = key.toUtf8();
        keyBlock = "psk=" + (isRawPsk(key) ? bytes : "\"" + bytes + "\"") + crlf;
        keyBlock += "key_mgmt=WPA-PSK WPA-EAP NONE" + crlf;
        tail = "group=CCMP TKIP WEP104 WEP40" + crlf + "pairwise=CCMP TKIP" + crlf + "}" + crlf;
    }

    if (!writeWhole(DeviceRoot::path(wifiConfDevicePath()), head + ssidLine + keyBlock + tail))
        return false;
    // On the printer the whole file system is flushed, as every settings write does.
    if (!DeviceRoot::isActive())
        ::sync();
    return true;
}
