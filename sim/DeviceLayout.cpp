#include "DeviceLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {

QByteArray shellQuote(const QString &s)
{
    QByteArray q = s.toUtf8();
    q.replace('\'', "'\\''");
    return "'" + q + "'";
}

// A small 24-bit BMP for the device's stock job pictures: a gray frame on a
// light field; the error picture adds a red cross.
QByteArray stockPicture(bool error)
{
    const int w = 80, h = 60, row = w * 3;
    QByteArray bmp(54 + row * h, '\0');
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, quint32(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    put32(22, quint32(h));
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, quint32(row * h));
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0xf0, g = 0xf0, b = 0xf0;
            const bool frame = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            const int dx = x - (y * w) / h;
            const int ax = x - ((h - 1 - y) * w) / h;
            if (frame) {
                r = 0x5e; g = 0x68; b = 0x6d;
            } else if (error && (qAbs(dx) < 3 || qAbs(ax) < 3)) {
                r = 0xe8; g = 0x5c; b = 0x58;
            }
            const int at = 54 + y * row + x * 3;
            bmp[at] = char(b);
            bmp[at + 1] = char(g);
            bmp[at + 2] = char(r);
        }
    }
    return bmp;
}

}  // namespace

DeviceLayout::DeviceLayout(const QString &root) : m_root(QDir::cleanPath(QDir(root).absolutePath())) {}

QString DeviceLayout::host(const QString &devicePath) const
{
    return m_root + devicePath;
}

QStringList DeviceLayout::deviceTools()
{
    return {"reboot", "poweroff", "halt", "killall", "mount", "umount", "ifconfig", "route", "udhcpc",
            "wpa_supplicant", "wpa_cli", "iwlist", "iwconfig", "amixer", "mplayer", "utelnetd",
            "mjpg_streamer", "busybox", "tee", "hwclock", "ntpdate", "ip", "insmod", "rmmod",
            "modprobe", "openssl", "curl", "ping"};
}

QStringList DeviceLayout::optScripts()
{
    return {"/opt/bin/start_wifi", "/opt/bin/start_wifi_ip", "/opt/bin/scanWifi.sh",
            "/opt/bin/getIfconfig.sh", "/opt/bin/shell_key.sh", "/opt/bin/video.sh",
            "/opt/bin/onCamera.sh", "/opt/bin/getInternetMessage", "/opt/bin/downUp", "/opt/bin/udhcpc",
            "/opt/bin/utelnetd"};
}

QMap<QString, QString> DeviceLayout::seededSettings()
{
    return {
        {"firstStart", "0"},
        {"language", "ENGLISH"},
        {"country", "UNITED STATES"},
        {"version", "QV61-1.0.0"},
        {"wifiUsed", "0"},
        {"autoLevel", "on"},
    };
}

bool DeviceLayout::makeDir(const QString &devicePath)
{
    if (!QDir().mkpath(host(devicePath))) {
        m_error = QStringLiteral("cannot create %1").arg(host(devicePath));
        return false;
    }
    return true;
}

bool DeviceLayout::writeFile(const QString &devicePath, const QByteArray &data)
{
    QFile f(host(devicePath));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        m_error = QStringLiteral("cannot write %1").arg(f.fileName());
        return false;
    }
    return true;
}

bool DeviceLayout::writeStandIn(const QString &hostPath) const
{
    // Records its argument list (tab-separated, one line per call) and prints
    // what a test left in sim/out/<name>; exits with sim/exit/<name> or 0.
    QByteArray script =
        "#!/bin/sh\n"
        "# Stand-in for a device tool of the simulated printer.\n"
        "root=" + shellQuote(m_root) + "\n"
        "name=${0##*/}\n"
        "{ printf '%s' \"$name\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >> \"$root/sim/commands.log\"\n"
        "if [ \"$name\" = tee ]; then\n"
        "  for a in \"$@\"; do case \"$a\" in /*) mkdir -p \"$root${a%/*}\"; cat > \"$root$a\";; esac; done\n"
        "fi\n"
        "[ -f \"$root/sim/out/$name\" ] && cat \"$root/sim/out/$name\"\n"
        "if [ -f \"$root/sim/exit/$name\" ]; then exit \"$(cat \"$root/sim/exit/$name\")\"; fi\n"
        "exit 0\n";
    QFile f(hostPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(script) != script.size())
        return false;
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther);
}

QString DeviceLayout::sampleArchive()
{
    return QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model.tar.xz");
}

bool DeviceLayout::unpackSampleJobs(QString *error)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xJf"), host(sampleArchive()), QStringLiteral("-C"),
                                      host(QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model"))});
    if (tar.waitForFinished(60000) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0)
        return true;
    if (error)
        *error = QStringLiteral("cannot unpack the sample jobs: ") + QString::fromLocal8Bit(tar.readAllStandardError());
    return false;
}

bool DeviceLayout::create(const QMap<QString, QString> &settings, QString *error)
{
    const QStringList dirs = {
        "/opt/var", "/opt/tmp", "/opt/project", "/opt/bin", "/opt/lib/qt/lib/fonts", "/opt/sslKey",
        "/tmp/mnt/dev/mmcblk0p3/model/source", "/tmp/mnt/dev/mmcblk0p3/model/pic",
        "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source", "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic",
        "/tmp/mnt/dev/mmcblk0p3/cameraPic", "/tmp/mnt/dev/mmcblk0p3/cameraVideo",
        "/tmp/mnt/dev/mmcblk0p3/logFiles", "/tmp/mnt/dev/mmcblk0p3/soundFile",
        "/tmp/mnt/dev/mmcblk0p3/softShutDownLogFiles", "/tmp/mnt/usb",
        "/dev/input", "/dev/gadget", "/proc/sys/kernel", "/proc/sys/vm", "/sys/class/gpio",
        "/sys/block", "/sys/bus/usb/devices", "/sys/class/net/eth0", "/sim/bin", "/sim/out", "/sim/exit", "/tmp",
    };
    bool ok = true;
    for (const QString &d : dirs)
        ok = ok && makeDir(d);

    // GPIO lines the device's start-up exports, with their idle levels:
    // 117 controller buffer not full, 69 reader power off, 23 filament present,
    // 22 and 44 doors closed, 60 test output.
    const QList<QPair<int, QByteArray>> gpios = {
        {117, "0"}, {69, "0"}, {23, "1"}, {22, "0"}, {44, "0"}, {60, "0"}};
    for (const auto &g : gpios) {
        const QString dir = QStringLiteral("/sys/class/gpio/gpio%1").arg(g.first);
        ok = ok && makeDir(dir) && writeFile(dir + "/value", g.second + "\n")
            && writeFile(dir + "/direction", "in\n") && writeFile(dir + "/edge", "none\n");
    }
    ok = ok && writeFile("/sys/class/gpio/export", "") && writeFile("/sys/class/gpio/unexport", "");
    // Ethernet link as the kernel shows it: cable not plugged.
    ok = ok && writeFile("/sys/class/net/eth0/carrier", "0\n");
    ok = ok && writeFile("/proc/sys/kernel/core_pattern", "core\n") && writeFile("/proc/sys/vm/drop_caches", "0\n");
    ok = ok && writeFile("/proc/meminfo",
                         "MemTotal:         246228 kB\nMemFree:          120004 kB\nMemAvailable:     160112 kB\n"
                         "Buffers:            8452 kB\nCached:            52340 kB\n");
    ok = ok && writeFile("/proc/mounts", "/dev/mmcblk0p3 /tmp/mnt/dev/mmcblk0p3 ext4 rw,relatime 0 0\n");
    ok = ok && writeFile("/sim/commands.log", "");
    // A plain file: the program's refused paths lead below it, where nothing
    // can be opened or made.
    ok = ok && writeFile("/sim/refused", "");
    // The device's stock pictures for jobs without a thumbnail of their own.
    ok = ok && writeFile("/opt/bin/base.bmp", stockPicture(false))
        && writeFile("/opt/bin/baseError.bmp", stockPicture(true));

    // Debian's DejaVu faces stand in for the brand faces, WenQuanYi Zen Hei for the Chinese one.
    const QMap<QString, QStringList> fonts = {
        {"ArquitectaBook.otf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"ArquitectaLight.otf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"ArquitectaMedium.otf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
        {"KernoSansCHS-Regular.ttf", {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"}},
    };
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        const QString target = host("/opt/lib/qt/lib/fonts/" + it.key());
        QFile::remove(target);
        for (const QString &source : it.value()) {
            if (QFileInfo::exists(source)) {
                QFile::link(source, target);
                break;
            }
        }
    }

    // The program folder's texts (agreements and licences), and the busybox
    // the program compares with the system's at start: both copies alike.
    Q_INIT_RESOURCE(programFiles);
    const QStringList texts = QDir(QStringLiteral(":/programFiles")).entryList(QDir::Files);
    for (const QString &name : texts) {
        QFile text(QStringLiteral(":/programFiles/") + name);
        ok = ok && text.open(QIODevice::ReadOnly) && writeFile("/opt/project/" + name, text.readAll());
    }
    const QByteArray busybox = "#!/bin/sh\n# busybox of the simulated printer\nexit 0\n";
    ok = ok && makeDir("/bin") && writeFile("/opt/project/busybox", busybox) && writeFile("/bin/busybox", busybox);

    // The sample jobs' archive on the data partition, which the factory reset
    // unpacks into the job folder.
    Q_INIT_RESOURCE(samplejobs);
    QFile samples(QStringLiteral(":/samplejobs/model.tar.xz"));
    ok = ok && samples.open(QIODevice::ReadOnly) && writeFile(sampleArchive(), samples.readAll());

    // The web console's client in the program folder; its 404 page in the
    // data partition, the working directory the launcher gives the program.
    Q_INIT_RESOURCE(webclient);
    QDirIterator client(QStringLiteral(":/webclient"), QDir::Files, QDirIterator::Subdirectories);
    while (client.hasNext()) {
        const QString source = client.next();
        const QString rel = source.mid(QStringLiteral(":/webclient/").size());
        const QString target = rel == QLatin1String("res/notfound.html")
            ? QStringLiteral("/tmp/mnt/dev/mmcblk0p3/res/notfound.html")
            : QStringLiteral("/opt/project/client/") + rel;
        QFile file(source);
        ok = ok && file.open(QIODevice::ReadOnly) && makeDir(QFileInfo(target).path())
            && writeFile(target, file.readAll());
    }

    for (const QString &tool : deviceTools())
        ok = ok && writeStandIn(host("/sim/bin/" + tool));
    for (const QString &script : optScripts())
        ok = ok && writeStandIn(host(script));

    const QString settingsFile = host("/opt/var/settings.conf");
    if (!settings.isEmpty()) {
        QFile::remove(settingsFile);
        {
            QSettings s(settingsFile, QSettings::IniFormat);
            for (auto it = settings.begin(); it != settings.end(); ++it)
                s.setValue(it.key(), it.value());
            s.sync();
        }
        QFile::setPermissions(settingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    if (!ok && error)
        *error = m_error;
    return ok;
}
