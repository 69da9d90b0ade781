// The controller's side of the web console. The console serves browsers on
// a thread of its own and never acts on the printer: each command arrives
// here as a queued signal and is carried out on the GUI thread. Names and
// folders in those commands come from the network, so a job is only taken
// from the printer's job store or from the stick, never through a link; a
// stick job is copied into the received-jobs folder under a temporary name
// and only put in place once both copies match their sources.
#include "manager/HostManager.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ViewBase/ViewBase.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "sparkCloud/SparkObj.h"
#include "tool/SomeTools.h"
#include "webConsole/ChatDaemon.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kJobStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");
// The stick's thumbnails, mirrored with the stick's folder structure.
const QString kStickPictures = QStringLiteral("/opt/usb/pic");

// The heartbeat watch: a first look soon after the console's first
// heartbeat, then one every five seconds; a heartbeat older than 21 seconds
// means the browser is gone.
constexpr int kFirstCheckMs = 200;
constexpr int kCheckMs = 5000;
constexpr int kStaleSeconds = 21;
constexpr int kMaxNameBytes = 255;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

QString thumbnailName(const QString &fileName, const QString &fileType)
{
    if (fileType == QLatin1String("g3tolv"))
        return fileName + QStringLiteral(".bmp");
    return fileName + QLatin1Char('_') + fileType + QStringLiteral(".bmp");
}

// A hidden name beside the target that no job listing takes for a job.
QString temporaryName(const QString &target)
{
    const QFileInfo t(target);
    return t.path() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".part");
}

bool isLink(const QString &devicePath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(DeviceRoot::path(devicePath)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// True when folder is top or lies below it and no folder below top down to
// it is a link: a stick can carry links that lead anywhere. The mount point
// itself is the device's own.
bool isLinkFreeFolderIn(const QString &top, const QString &folder)
{
    if (folder != top && !folder.startsWith(top + QLatin1Char('/')))
        return false;
    QString at = top;
    const QStringList parts = folder.mid(top.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        at += QLatin1Char('/') + part;
        if (isLink(at))
            return false;
    }
    return true;
}

void removeIfThere(const QString &devicePath)
{
    const QString host = DeviceRoot::path(devicePath);
    struct stat st;
    if (::lstat(QFile::encodeName(host).constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        QFile::remove(host);
}

bool renameInPlace(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(DeviceRoot::path(from)).constData(),
                    QFile::encodeName(DeviceRoot::path(to)).constData())
        == 0;
}

}  // namespace

// ---- start-up

void HostManager::webConsoltInit()
{
    m_chatDaemon = new ChatDaemon();
    StatusManager *h = hub();
    h->setWebConsoleMessage(WCT_PRINTERMICRONS, QStringLiteral("50-300 microns"));
    h->setWebConsoleMessage(WCT_PRINTERBEDMESSAGE, QStringLiteral("Bed 0-100 ℃"));
    h->setWebConsoleMessage(WCT_PRINTERNOZZLEMESSAGE, QStringLiteral("Nozzle 0-280 ℃"));
    for (WebconsoleType t : {WCT_NOZZLETEMP, WCT_BEDTEMP, WCT_NOZZLETEMPTARGET, WCT_BEDTEMPTARGET, WCT_PRINTERFILES,
                             WCT_PRINTERAVAILABELSTORAGE, WCT_PRINTINGPROGRESS})
        h->setWebConsoleMessage(t, QStringLiteral("0"));
    for (WebconsoleType t : {WCT_PRINTINGFILENAME, WCT_PRINTINGFILEPIC, WCT_PRINTERCAMERA})
        h->setWebConsoleMessage(t, QString());
    h->setWebConsoleMessage(WCT_ERRORCODE, QStringLiteral("200"));
    h->setWebConsoleMessage(WCT_FILAMENTTYPE, QStringLiteral("0"));
    h->setWebConsoleMessage(WCT_MESSAGE, QStringLiteral("success"));
    h->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));

    // The print workflow's heater slots first: both receivers live on this
    // thread, so its command goes out before the preheat page's.
    ChatDaemon *c = m_chatDaemon;
    BuildManager *b = m_buildingView;
    connect(c, &ChatDaemon::sig_startBedHeat, b, &BuildManager::slot_plateHeat);
    connect(c, &ChatDaemon::sig_startNozzleHeat, b, &BuildManager::slot_nozzleHeat);
    connect(c, &ChatDaemon::sig_stopNozzleHeat, b, &BuildManager::slot_stopNozzleHeat);
    connect(c, &ChatDaemon::sig_stopBedHeat, b, &BuildManager::slot_stopPlateHeat);
    connect(c, &ChatDaemon::sig_webconsole_enableStaticIP, this, &HostManager::slot_webconsole_enableStaticIP);
    connect(c, &ChatDaemon::sig_webconsole_enableProxy, this, &HostManager::slot_webconsole_enableProxy);
    connect(c, &ChatDaemon::sig_webconsole_disableProxy, this, &HostManager::slot_webconsole_disableProxy);
    connect(c, &ChatDaemon::sig_webconsole_disableStaticIP, this, &HostManager::slot_webconsole_disableStaticIP);
    connect(c, &ChatDaemon::sig_webconsole_fileOperation, this, &HostManager::slot_webconsole_fileOperation);
    remotePreheatInit();
    connect(c, &ChatDaemon::sig_webconsole_updateNewFirmware, this, &HostManager::slot_webconsole_updateFirmware);
    connect(c, &ChatDaemon::sig_webconsole_DownloadNewFirmware, this, &HostManager::slot_webconsole_downloadFirmware);
    connect(c, &ChatDaemon::sig_webconsole_startConnectWifi, this, &HostManager::slot_webconsole_startConnectWifi);
    connect(c, &ChatDaemon::sig_webconsole_disConnectWifi, this, &HostManager::slot_webconsole_disConnectWifi);
    connect(c, &ChatDaemon::sig_startHeartBeat, this, &HostManager::slot_startHeartBeat);

    m_consoleWatch = new QTimer(this);
    m_consoleWatch->setSingleShot(true);
    connect(m_consoleWatch, &QTimer::timeout, this, &HostManager::slot_checkHeartBeat);

    // Served only once the console is whole; without it the printer runs on.
    m_chatDaemon->start();
}

// ---- heartbeat watch

// One watch at a time: every check looks at the same heartbeat time, so a
// second watch would only double the checks (and each heartbeat after a
// login would add one more).
void HostManager::slot_startHeartBeat()
{
    if (m_consoleWatch->isActive())
        return;
    m_consoleWatch->start(DeviceRoot::scaledMs(kFirstCheckMs));
}

void HostManager::slot_checkHeartBeat()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 console = m_chatDaemon->getCurrentTime();
    qDebug() << "createTime : " << now << "  consoleTime:" << console;
    // The console's clock is in whole seconds; under a time scale the gap
    // that counts shrinks with every other wait of the program.
    const double gap = double(std::llabs(now - console)) / DeviceRoot::timeScale();
    if (gap < kStaleSeconds) {
        m_consoleWatch->start(DeviceRoot::scaledMs(kCheckMs));
        return;
    }
    qDebug() << "web console: no heartbeat for" << (now - console) << "s, logged out";
    m_chatDaemon->setLogout();
}

bool HostManager::consoleWatchRunning() const
{
    return m_consoleWatch && m_consoleWatch->isActive();
}

// ---- Wi-Fi

void HostManager::slot_webconsole_startConnectWifi(QString ssid, QString password, QString type)
{
    // Never the password.
    qDebug() << __FUNCTION__ << "ssid:" << ssid << "type:" << type;
    if (m_webconsole_connect_wifi) {
        qWarning() << "web console: a Wi-Fi connection is already running, request ignored";
        return;
    }
    webConsole_info info;
    hub()->getWebconsoleInfo(info);
    qDebug() << "slot_webconsole_startConnectWifi" << " webconsole connect wifi status : "
             << QString::fromStdString(info.PrinterStatus);
    if (info.PrinterStatus != "idle")
        return;
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("connecting"));
    m_isWebCnt_wifi = true;
    m_webconsole_wifi_ssid = ssid;
    m_webconsole_wifi_password = password;
    m_webconsole_wifi_type = type;
    bnt_wifiPasswordAccept();
}

void HostManager::slot_webconsole_disConnectWifi()
{
    emit sig_webconcole_disconnectWifi();
}

// ---- firmware

// A console's download runs through the update page, once at a time and only
// on an idle printer; the console follows it in the status hub.
void HostManager::slot_webconsole_downloadFirmware()
{
    webConsole_info info;
    hub()->getWebconsoleInfo(info);
    qDebug() << __FUNCTION__ << " status : " << QString::fromStdString(info.PrinterStatus)
             << "  isDownload:" << m_webconsole_downloadFirmware_over;
    if (info.PrinterStatus != "idle" || !m_webconsole_downloadFirmware_over)
        return;
    m_webconsole_downloadFirmware_over = false;
    // A new download starts from nothing: the end of the last one ("100" or
    // "111") would otherwise be read as this one's.
    hub()->setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, QStringLiteral("0"));
    slo_updateStart();
}

void HostManager::slot_webconsole_downloadFirmwareOver()
{
    m_webconsole_downloadFirmware_over = true;
}

// Installing the downloaded package is the start-up's work, not this program's.
void HostManager::slot_webconsole_updateFirmware()
{
    qDebug() << __FUNCTION__ << " reboot ";
    CommandRunner::startDetached(QStringLiteral("reboot"), {});
}

// ---- job files

bool HostManager::isBareName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.toUtf8().size() > kMaxNameBytes)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool HostManager::isReceivedJobName(const QString &folder, const QString &fileName, const QString &fileType,
                                    const QString &filePath)
{
    if (!isBareName(fileName) || !isBareName(fileType))
        return false;
    if (QDir::cleanPath(filePath) != QDir::cleanPath(folder + QStringLiteral("/source")))
        return false;
    return isReceivedJobName(folder, fileName + QLatin1Char('.') + fileType);
}

// Plain descriptors: a link at either end is refused rather than followed,
// a source that is no regular file (a pipe would block) is refused before
// it is read, and what is made is never writable by others.
bool HostManager::webconsole_copy_file(const QString &fromFileName, const QString &toFileName)
{
    checkDir();
    const QByteArray src = QFile::encodeName(DeviceRoot::path(fromFileName));
    const QByteArray dst = QFile::encodeName(DeviceRoot::path(toFileName));
    const int in = ::open(src.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
    const int out = ::open(dst.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = ::fchmod(out, 0644) == 0;
    char buffer[4096];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
    }
    ::close(in);
    if (::close(out) != 0)
        ok = false;
    return ok;
}

void HostManager::slot_webconsole_fileOperation(QString cmd, QString from, QString fileName, QString fileType,
                                                QString filePath)
{
    qDebug() << "Webconsole file operation : cmd = " << cmd;
    qDebug() << "Webconsole file operation : from = " << from;
    qDebug() << "Webconsole file operation : fileName = " << fileName;
    qDebug() << "Webconsole file operation : fileType = " << fileType;
    qDebug() << "Webconsole file operation : filePath = " << filePath;
    if (cmd != QLatin1String("print") && cmd != QLatin1String("delete"))
        return;
    const bool local = from == QLatin1String("Local");
    const bool usb = from == QLatin1String("USB");
    const QString folder = QDir::cleanPath(filePath);
    const QString job = fileName + QLatin1Char('.') + fileType;
    // The folders a console may name: the store's job folder, or one on the
    // stick reached without a link (its thumbnails' mirror likewise).
    const QString picFolder = usb ? kStickPictures + folder.mid(kStick.size()) : QString();
    const bool allowed = local ? isReceivedJobName(kJobStore, fileName, fileType, filePath)
        : usb ? isBareName(fileName) && isBareName(fileType) && isBareName(job)
                && isLinkFreeFolderIn(kStick, folder) && isLinkFreeFolderIn(kStickPictures, picFolder)
              : false;
    if (!allowed) {
        qWarning() << "web console: file operation refused, not a job of its source:" << from << filePath << job;
        return;
    }
    const QString source = folder + QLatin1Char('/') + job;
    const QString pic = thumbnailName(fileName, fileType);

    if (cmd == QLatin1String("delete")) {
        removeIfThere(source);
        const QString bmpPath = (local ? kJobStore + QStringLiteral("/pic") : picFolder) + QLatin1Char('/') + pic;
        qDebug() << " bmpPath:" << bmpPath;
        removeIfThere(bmpPath);
        m_chatDaemon->setGetFileIsOver();
        return;
    }

    m_buildingView->setPrintFromPolar(false);
    if (local) {
        m_notLocalFloderPath = kJobStore;
    } else {
        const QString targetJob = kReceived + QStringLiteral("/source/") + job;
        const QString sourcePic = picFolder + QLatin1Char('/') + pic;
        const QString targetPic = kReceived + QStringLiteral("/pic/") + pic;
        qDebug() << "fileOperation source copyFile: " << source;
        qDebug() << "fileOperation target copyFile: " << targetJob;
        qDebug() << "fileOperation source copyPic: " << sourcePic;
        qDebug() << "fileOperation target copyPic: " << targetPic;
        // Beside their targets first: a job being printed from the folder
        // keeps its file until both copies are whole.
        const QString partJob = temporaryName(targetJob);
        const QString partPic = temporaryName(targetPic);
        removeIfThere(partJob);
        removeIfThere(partPic);
        const bool copyFile = webconsole_copy_file(source, partJob);
        const bool md5File = copyFile && SomeTools::isFilesSame(DeviceRoot::path(source), DeviceRoot::path(partJob));
        const bool copyPic = copyFile && webconsole_copy_file(sourcePic, partPic);
        const bool md5Pic = copyPic && SomeTools::isFilesSame(DeviceRoot::path(sourcePic), DeviceRoot::path(partPic));
        qDebug() << "fileOperation copyFile: " << copyFile << " fileOperation md5file:" << md5File;
        qDebug() << "fileOperation copyPic: " << copyPic << " fileOperation md5Pic:" << md5Pic;
        const bool placed =
            copyFile && md5File && copyPic && md5Pic && renameInPlace(partPic, targetPic) && renameInPlace(partJob, targetJob);
        removeIfThere(partJob);
        removeIfThere(partPic);
        if (!placed) {
            qWarning() << "webconsole print from USB, but copy file failed.";
            return;
        }
        ::sync();
        m_notLocalFloderPath = kReceived;
    }
    m_notLocalFilename = job;
    m_notLocalBusyChecks = 0;
    m_notLocalTimer->start(DeviceRoot::scaledMs(1000));
}

// ---- proxy and static address

void HostManager::slot_webconsole_enableProxy(QString server, QString url, QString port, QString username,
                                              QString password)
{
    PickSettingsConf settings;
    settings.setProxyServer(server);
    settings.setProxyUrl(url);
    settings.setProxyPort(port);
    settings.setProxyUsername(username);
    settings.setProxyPassword(password);
    enableSavedProxy();
}

void HostManager::slot_webconsole_disableProxy()
{
    m_isEnableProxyHost = false;
    PickSettingsConf().disableProxy();
    sparkProxyChanged(false);
}

// The console checked the four values; the network flow reads them back
// and hands them to its commands as single arguments.
void HostManager::slot_webconsole_enableStaticIP(QString staticIP, QString netmask, QString gateway, QString dns)
{
    PickSettingsConf settings;
    settings.setStaticIp(staticIP);
    settings.setStaticMask(netmask);
    settings.setStaticGateway(gateway);
    settings.setStaticDns(dns);
    slot_staticIpConnectedPageAccept();
}

void HostManager::slot_webconsole_disableStaticIP()
{
    slot_staticIpConnectedPageDisable();
}
