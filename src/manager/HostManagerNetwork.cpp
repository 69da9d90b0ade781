// The controller's network flows: joining a Wi-Fi network, rejoining the
// saved one and watching it, following the Ethernet link, the static address
// and the proxy. Everything runs on the GUI thread; waits are single-shot
// timers, and every device program goes through the command runner with an
// argument list.
#include "manager/HostManager.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "manager/BuildManager.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "mainStatus/mainStatus.h"
#include "moniters/SSIDMonitor.h"
#include "sparkCloud/SparkObj.h"
#include "tool/DoShellCmds.h"
#include "tool/Ipv4Address.h"
#include "tool/SomeTools.h"

#include <QDebug>
#include <QDir>
#include <QLoggingCategory>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcHeartbeat)

namespace {

const char *const kRememberedNetworks = "/opt/var/rememberWifi.conf";
const char *const kResolverFile = "/etc/resolv.conf";
const char *const kSettingsFile = "/opt/var/settings.conf";
// Where the interface scripts leave their result: the route text, then the marker.
const char *const kIpRoute = "/../var/ip.route";
const char *const kIpRouteMarker = "/../var/ipRoute";
const char *const kStartWifi = "/../bin/start_wifi";
const char *const kStartWifiIp = "/../bin/start_wifi_ip";
const char *const kDownUp = "/../bin/downUp";
const char *const kRejoinScript = "/opt/bin/start_wifi";
// Where the interface scripts' wlan0 DHCP client leaves its pid (udhcpc -p).
const char *const kWlanDhcpPidFile = "/var/run/udhcpc.wlan0.pid";
const char *const kScanScript = "/opt/bin/scanWifi.sh";

// The address wait of a connection: the marker seen before 30 s is in time;
// without it the last look is at 31 s.
constexpr int kInTimeSeconds = 30;
constexpr int kLastLookSeconds = 31;
constexpr int kPollMs = 500;
constexpr int kStartDelayMs = 2000;
constexpr int kResultShownMs = 4000;
constexpr int kSuccessShownMs = 3000;
constexpr int kWifiOnDelayMs = 2000;
constexpr int kPolarAfterMs = 3000;
// The watch leaves the first heartbeat ticks alone: the monitor has not
// scanned yet.
constexpr int kWatchQuietTicks = 70;
// Bounds of the programs the flows wait for.
constexpr int kQueryBoundMs = 30000;
constexpr int kKillBoundMs = 5000;
// The route text's address was read into a buffer of 20 bytes.
constexpr int kMaxRouteAddress = 19;
// A pid file holds one number and a line end; anything longer is no pid.
constexpr int kMaxPidFileBytes = 32;
// Links followed to reach the resolver file; a longer chain is a loop.
constexpr int kMaxLinkDepth = 8;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

QString devicePath(const char *path)
{
    return DeviceRoot::path(QString::fromLatin1(path));
}

// A script or result file next to the program's folder, as a device path.
QString besideProgram(const char *relative)
{
    return QDir::cleanPath(DeviceRoot::programDir() + QString::fromLatin1(relative));
}

void removeRouteFiles()
{
    QFile::remove(DeviceRoot::path(besideProgram(kIpRoute)));
    QFile::remove(DeviceRoot::path(besideProgram(kIpRouteMarker)));
}

// killall returns at once; waiting for it keeps the order of what follows
// (a DHCP client started right after must not be caught by it).
void killProgram(const char *name)
{
    const CommandRunner::Result r =
        CommandRunner::run(QStringLiteral("killall"), {QString::fromLatin1(name)}, DeviceRoot::scaledReplyMs(kKillBoundMs));
    if (!r.started)
        qWarning() << "network: killall" << name << "could not run";
}

// Ends the wlan0 DHCP client an earlier join or renewal left running: its
// renewals would otherwise take the next network's address, or the static
// one, away again. Found by its pid file only, so no other interface's
// client is touched; the file goes with it, so a stale pid is never used twice.
void endWlanDhcpClient()
{
    QFile file(devicePath(kWlanDhcpPidFile));
    if (!file.open(QIODevice::ReadOnly))
        return;   // none running
    const QByteArray text = file.read(kMaxPidFileBytes + 1).trimmed();
    file.close();
    bool ok = false;
    const int pid = text.toInt(&ok);
    if (!ok || pid <= 1 || text.size() > kMaxPidFileBytes) {
        qWarning() << "wifi: the wlan0 DHCP client's pid file holds no pid, nothing ended";
    } else {
        const CommandRunner::Result r = CommandRunner::run(QStringLiteral("kill"), {QString::number(pid)},
                                                           DeviceRoot::scaledReplyMs(kKillBoundMs));
        qDebug() << "wifi: ended the wlan0 DHCP client" << pid << "exit" << r.exitCode;
    }
    QFile::remove(file.fileName());
}

// The host path of the file a device path names once its links are
// followed. A link's target is a device path too: under a device root an
// absolute target lands inside the root, never on this machine's own file.
// Empty for a chain of links too long to follow.
QString followLinks(const char *path)
{
    QString at = devicePath(path);
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            return at;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(QFile::encodeName(at).constData(), target.data(), size_t(target.size()));
        if (n <= 0)
            return QString();
        target.truncate(int(n));
        const QString text = QFile::decodeName(target);
        at = DeviceRoot::path(QDir::isAbsolutePath(text)
                                  ? text
                                  : DeviceRoot::toDevicePath(info.absolutePath()) + QLatin1Char('/') + text);
    }
    return QString();
}

// The resolver file as the program reads and writes it: the file itself,
// or the target of the link it often is (into a writable folder, with the
// DHCP clients writing through the same link). Replaced whole beside that
// target, so the link stays, a read-only /etc does not matter, and a reader
// never meets half a file.
QString resolverFile()
{
    const QString file = followLinks(kResolverFile);
    if (file.isEmpty())
        qWarning() << "network:" << kResolverFile << "is a chain of links too long to follow";
    return file;
}

bool rewriteResolverFile(const QString &file, const QByteArray &data)
{
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

// Writes data to path through a temporary file in the same folder with the
// given mode, renamed over the old file once it is complete: a reader sees
// the old file or the new one, never half of one.
bool replaceFile(const QString &path, const QByteArray &data, mode_t mode)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray tmpl = target + ".XXXXXX";
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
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
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmpl.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok;
}

// Runs a query program the way start-up does: in a process of its own, the
// GUI thread handling events meanwhile, with a bound. Empty when it did not
// run or end.
QString queryOutput(const QString &program)
{
    QProcess process;
    if (!CommandRunner::prepare(process, program, {}))
        return QString();
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(QIODevice::ReadWrite);
    process.closeWriteChannel();
    bound.start(qMax(DeviceRoot::scaledMs(kQueryBoundMs), 10000));
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        qWarning() << "network:" << program << "did not end, stopped";
        process.kill();
        process.waitForFinished(5000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The four static values, each in canonical dotted form; false (logged) when
// any of them is no dotted IPv4 address, so a value from a hand-edited file
// or the web console never reaches a command or the resolver.
struct StaticValues {
    QString ip, mask, gateway, dns;
};

bool readStaticValues(StaticValues *v)
{
    PickSettingsConf settings;
    v->ip = Ipv4Address::normalised(settings.getStaticIp());
    v->mask = Ipv4Address::normalised(settings.getStaticMask());
    v->gateway = Ipv4Address::normalised(settings.getStaticGateway());
    v->dns = Ipv4Address::normalised(settings.getStaticDns());
    if (v->ip.isEmpty() || v->mask.isEmpty() || v->gateway.isEmpty() || v->dns.isEmpty()) {
        qWarning() << "static address: the stored address, mask, gateway or name server is no dotted IPv4 address;"
                      " nothing applied";
        return false;
    }
    return true;
}

// Adds "nameserver <dns>" to the resolver file unless a line already names
// it (the first two blank-separated fields compared, more fields allowed).
void addNameServer(const QString &dns, bool fromWifi)
{
    const QString path = resolverFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "static address: cannot read" << kResolverFile << "- left alone";
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    const QString wanted = QStringLiteral("nameserver ") + dns;
    for (QByteArray raw : content.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char(' '));
        if (fields.size() < 2)
            continue;
        const QString head = fields.at(0) + QLatin1Char(' ') + fields.at(1);
        qDebug() << "  line after = " << head;
        if (head == wanted)
            return;
    }
    if (fromWifi)
        qDebug() << "------  write dns to resolve.conf";
    QByteArray updated = content;
    if (!updated.isEmpty() && !updated.endsWith('\n'))
        updated += '\n';
    updated += wanted.toUtf8() + '\n';
    if (!rewriteResolverFile(path, updated))
        qWarning() << "static address: cannot rewrite" << kResolverFile;
}

// Keeps only the name servers the interfaces brought (tagged "# wlan0" or
// "# eth0"), so the static one goes with the static address. A file that
// cannot be read is left as it is.
void keepInterfaceNameServers()
{
    const QString path = resolverFile();
    QFile in(path);
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        qWarning() << "static address:" << kResolverFile << "cannot be read, left as it is";
        return;
    }
    QByteArray kept;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.contains(QLatin1Char('#')) && line.contains(QLatin1String("nameserver"))
            && (line.contains(QLatin1String("# wlan0")) || line.contains(QLatin1String("# eth0"))))
            kept += line.toUtf8() + '\n';
    }
    in.close();
    if (!rewriteResolverFile(path, kept))
        qWarning() << "static address:" << kResolverFile << "cannot be rewritten, left as it is";
}

}  // namespace

// ---- wiring

void HostManager::wifiPageInit()
{
    // The network pages have a view of their own, turned like the others.
    m_wifiView = new ViewBase(m_netWorkPage.scene());
    m_wifiView->setGeometry(-427, -240, 854, 480);
    m_wifiView->rotate(270);
}

// The order of the connections is the order the receivers run in: a
// successful join tells the page before the controller acts on it, and a
// confirmed disconnect runs the page's disconnect before the watch is
// switched off.
void HostManager::netWorkInit()
{
    connect(&m_hostAskWifiPage, &HostAskWifiPage::sig_home, this, &HostManager::hostAskWifiHome);
    connect(&m_hostAskWifiPage, &HostAskWifiPage::sig_no, this, &HostManager::hostAskWifiHome);
    connect(&m_hostAskWifiPage, &HostAskWifiPage::sig_yes, this, &HostManager::hostAskWifiConnect);
    wifiPageInit();

    connect(&m_homePage, &HomePage::sig_wifi, this, &HostManager::bnt_netWork);
    connect(&m_toolPage, &ToolPage::sig_wifi, this, &HostManager::bnt_netWork);
    connect(&m_toolPage, &ToolPage::sig_updateNoNetwork, this, &HostManager::bnt_netWork);
    connect(&m_netWorkPage, &NetWorkPage::sig_back, this, &HostManager::bnt_netWorkBack);
    connect(&m_netWorkPage, &NetWorkPage::sig_connectWifi, this, &HostManager::bnt_startWifi);
    connect(&m_netWorkPage, &NetWorkPage::sig_showWifiMessage, this, &HostManager::slot_showWifiMessage);
    connect(this, &HostManager::sig_wifiCntSuccessful, &m_netWorkPage, &NetWorkPage::wifiConnected);
    connect(this, &HostManager::sig_wifiCntSuccessful, &m_netWorkPage, &NetWorkPage::proxySetLock);
    connect(this, &HostManager::sig_wifiCntSuccessful, this, &HostManager::setWifiOn);
    connect(this, &HostManager::sig_wifiReconnected, &m_netWorkPage, &NetWorkPage::wifiConnected);
    connect(this, &HostManager::sig_wifiReconnected, &m_netWorkPage, &NetWorkPage::proxySetLock);
    connect(&m_netWorkPage, &NetWorkPage::sig_disconnectWifi, this, &HostManager::bnt_disWifi);
    connect(this, &HostManager::sig_startWifi, &m_wifiSearchPage, &SearchWifiListPage::wifiSearch);
    connect(&m_wifiSearchPage, &SearchWifiListPage::sig_back, this, &HostManager::bnt_wifiSearchPageBack);
    connect(&m_wifiSearchPage, &SearchWifiListPage::sig_waitingOver, this, &HostManager::bnt_wifiSearchPageOver);
    connect(&m_wifiListPage, &WifiListPage::sig_ssid, &m_keyBoard, &CKeyBoard::slot_setSSID);
    connect(&m_wifiListPage, &WifiListPage::sig_type, &m_keyBoard, &CKeyBoard::slot_setType);
    connect(&m_wifiListPage, &WifiListPage::sig_accept, this, &HostManager::bnt_wifiListPageAccept);
    // An open network picked on the list joins at once, without the keyboard.
    connect(&m_wifiListPage, &WifiListPage::sig_noPass, this, &HostManager::slot_selectWifiNoPass);
    connect(&m_wifiListPage, &WifiListPage::sig_back, this, &HostManager::bnt_wifiListPageBack);
    connect(&m_keyBoard, &CKeyBoard::sig_keyBoardDone, this, &HostManager::bnt_wifiPasswordAccept);
    connect(&m_keyBoard, &CKeyBoard::sig_keyBoardBack, this, &HostManager::bnt_wifiPasswordBack);
    connect(this, &HostManager::sig_wifiCntSuccessful, this, &HostManager::wifiCntComfirmPageShow);
    connect(&m_netWorkPage, &NetWorkPage::sig_proxy, this, &HostManager::bnt_toProxyPage);
    connect(&m_netWorkPage, &NetWorkPage::sig_staticIp, this, &HostManager::bnt_toStaticIpPage);

    // The record crosses threads to the cloud client: registered before
    // the first connection that carries it.
    registerProxyPack();
    connect(this, &HostManager::sig_accept, m_spark, &SparkObj::getProxy);
    connect(&m_proxyManualPage, &ProxyManual::sig_doneToProxy, this,
            &HostManager::bnt_proxyPageBackNetworkPage_enableProxy);
    connect(&m_proxyManualPage, &ProxyManual::sig_backToProxy, this, &HostManager::bnt_proxyPageBackNetworkPage);

    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_accept, this,
            &HostManager::slot_wifiConnectedPageAccept);
    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_close, this,
            &HostManager::slot_wifiConnectedPageClose);
    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_disable, this,
            &HostManager::slot_wifiConnectedPageDisable);
    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_edit, this,
            &HostManager::slot_wifiConnectedPageEdit);
    // A confirmed disconnect runs the page's as a tap on it would, then
    // switches the watch off.
    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_Yes, m_netWorkPage.btn_disconnectWifi(),
            &ButtonBase::released);
    connect(&m_wifiMessage, &ConnectedWifiPage::sig_connectedWifiPage_Yes, this,
            &HostManager::slot_wifiCOnnectedPageWarnYes);
    connect(this, &HostManager::sig_webconcole_disconnectWifi, m_netWorkPage.btn_disconnectWifi(),
            &ButtonBase::released);
    connect(this, &HostManager::sig_webconcole_disconnectWifi, this, &HostManager::slot_wifiCOnnectedPageWarnYes);

    connect(&m_ProxyMessage, &ConnectedProxyPage::sig_connectedProxyPage_accept, this,
            &HostManager::slot_proxyConnectedPageAccept);
    connect(&m_ProxyMessage, &ConnectedProxyPage::sig_connectedProxyPage_close, this,
            &HostManager::slot_proxyConnectedPageClose);
    connect(&m_ProxyMessage, &ConnectedProxyPage::sig_connectedProxyPage_edit, this,
            &HostManager::slot_proxyConnectedPageEdit);
    connect(&m_ProxyMessage, &ConnectedProxyPage::sig_connectedProxyPage_Yes, this,
            &HostManager::slot_proxyConnectedPageDisable);
    connect(&m_staticIpMessage, &ConnectedStaticIpPage::sig_connectedStaticIpPage_accept, this,
            &HostManager::slot_staticIpConnectedPageAccept);
    connect(&m_staticIpMessage, &ConnectedStaticIpPage::sig_connectedStaticIpPage_close, this,
            &HostManager::slot_staticIpConnectedPageClose);
    connect(&m_staticIpMessage, &ConnectedStaticIpPage::sig_connectedStaticIpPage_edit, this,
            &HostManager::slot_staticIpConnectedPageEdit);
    connect(&m_staticIpMessage, &ConnectedStaticIpPage::sig_connectedStaticIpPage_Yes, this,
            &HostManager::slot_staticIpConnectedPageDisable);
    connect(&m_inputStaticIpPage, &InputStaticIpPage::sig_inputPage_close, this,
            &HostManager::slot_input_staticIp_page_close);
    connect(&m_inputStaticIpPage, &InputStaticIpPage::sig_useStaticIp, this, &HostManager::slot_useStaticIp);
}

// ---- the remembered networks

QMap<QString, QString> HostManager::readRememberedNetworks()
{
    QFile file(devicePath(kRememberedNetworks));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return CKeyBoard::parseRememberedNetworks(file.readAll());
}

bool HostManager::writeRememberedNetworks(const QMap<QString, QString> &networks)
{
    QByteArray text;
    for (auto it = networks.begin(); it != networks.end(); ++it)
        text += (QStringLiteral("name:") + it.key() + QStringLiteral(" pass:") + it.value()).toUtf8() + "\r\n";
    return replaceFile(devicePath(kRememberedNetworks), text, 0600);
}

void HostManager::rememberNetwork(const QString &ssid, const QString &password)
{
    // A line is cut at its first " pass:": a name holding one would be read
    // back as another network's name with a password of its own making.
    if (ssid.contains(QLatin1String(" pass:"))) {
        qWarning() << "remembered networks: a name holding \" pass:\" is not remembered";
        return;
    }
    // A damaged line costs only itself: the other networks stay remembered.
    QMap<QString, QString> networks = readRememberedNetworks();
    networks.insert(ssid, password);
    if (!writeRememberedNetworks(networks))
        qWarning() << "remembered networks: cannot write" << kRememberedNetworks << "- left as it was";
}

QString HostManager::routeSourceAddress(const QByteArray &routeText)
{
    const int src = routeText.indexOf("src ");
    if (src < 0)
        return QString();
    const int from = src + 4;
    const int blank = routeText.indexOf(' ', from);
    if (blank < 0)
        return QString();
    const QByteArray address = routeText.mid(from, blank - from);
    if (address.isEmpty() || address.size() > kMaxRouteAddress)
        return QString();
    return QString::fromUtf8(address);
}

// ---- Wi-Fi connection

void HostManager::slot_selectWifiNoPass()
{
    m_selectNoPass = true;
    bnt_wifiPasswordAccept();
}

void HostManager::bnt_wifiPasswordAccept()
{
    QString ssid, password, type;
    if (m_isWebCnt_wifi) {
        qDebug() << "start wifi from webConsole";
        m_isWebCnt_wifi = false;
        m_webconsole_connect_wifi = true;
        ssid = m_webconsole_wifi_ssid;
        password = m_webconsole_wifi_password;
        type = m_webconsole_wifi_type;
        m_view->hide();
    } else {
        qDebug() << "start wifi from Local";
        if (m_selectNoPass) {
            ssid = wifiListSsidNoPass();
            type = QStringLiteral("open");
            m_selectNoPass = false;
        } else {
            ssid = m_keyBoard.getSsid();
            password = m_keyBoard.getPass();
            type = m_keyBoard.getType();
        }
    }

    m_wifiJoinRunning = true;
    m_netWorkPage.setStatus();
    m_wifiView->hide();
    if (WarnSticksTip *box = m_warnPage_waiting->warnTip())
        if (box->setIconButton())
            box->setIconButton()->hide();
    m_warnPage_waiting->addWarnTips(QString());
    m_warnPage_waiting->showProgress(true);
    m_warnPage_waiting->aroundBar()->setValue(0);
    m_warnView->setScene(m_warnPage_waiting->scene());
    warnViewShow();

    qDebug() << "wifi ssid:" << ssid << "type:" << type;
    // The settings name the network only once the supplicant file holds it:
    // a refused name or key must not become the network the watch looks for.
    if (!SomeTools::writeWifiConfFile(ssid, password, type)) {
        wifiJoinRefused();
        return;
    }
    {
        QSettings settings(devicePath(kSettingsFile), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ssid"), ssid);
        settings.setValue(QStringLiteral("ssid_password"), password);
        settings.sync();
    }
    QTimer::singleShot(DeviceRoot::scaledMs(kStartDelayMs), this, &HostManager::wifiStart);
    rememberNetwork(ssid, password);
}

// A request whose network could not be written ends as a failed join does,
// with the failure dialog and its way back; nothing was started, so the
// network in use and its watch stay as they are.
void HostManager::wifiJoinRefused()
{
    m_wifiJoinRunning = false;
    waitingDialogResult(g_TipTextManager[TIP_CONNECTED_FAILED]);
    QTimer::singleShot(DeviceRoot::scaledMs(kResultShownMs), this, &HostManager::wifiFailureDialog);
}

void HostManager::waitingDialogProgress(int elapsed)
{
    if (WarnSticksTip *box = m_warnPage_waiting->warnTip())
        if (box->setIconButton())
            box->setIconButton()->hide();
    m_warnPage_waiting->showProgress(true);
    m_warnPage_waiting->aroundBar()->setValue(elapsed);
}

void HostManager::waitingDialogResult(const QString &tip)
{
    if (WarnSticksTip *box = m_warnPage_waiting->warnTip())
        if (box->setIconButton())
            box->setIconButton()->show();
    m_warnPage_waiting->showProgress(false);
    m_warnPage_waiting->addWarnTips(tip);
}

// Whole seconds of the program's clock since the script was started: true
// elapsed time, whatever the time of day does meanwhile.
int HostManager::wifiWaitSeconds() const
{
    if (!m_currentTimePre.isValid())
        return 0;
    return int(double(m_currentTimePre.elapsed()) / (1000.0 * DeviceRoot::timeScale()));
}

void HostManager::wifiStart()
{
    // The saved network's rejoin is under way: the join starts once it has
    // ended (the rejoin's worker bounds it), so neither script cuts the
    // other's supplicant off.
    if (m_rejoinConnected) {
        qDebug() << "wifi: waiting for the saved network's rejoin to end";
        QTimer::singleShot(DeviceRoot::scaledMs(kPollMs), this, &HostManager::wifiStart);
        return;
    }
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("connecting"));
    removeRouteFiles();
    endWlanDhcpClient();
    if (!CommandRunner::startDetached(besideProgram(kStartWifi), {}))
        qWarning() << "wifi: the interface script could not start";
    m_currentTimePre.start();
    QTimer::singleShot(DeviceRoot::scaledMs(kPollMs), this, &HostManager::wifiCheckIpRoute);
}

void HostManager::wifiCheckIpRoute()
{
    const int elapsed = wifiWaitSeconds();
    const bool inTime = elapsed < kInTimeSeconds;
    if (!QFile::exists(DeviceRoot::path(besideProgram(kIpRouteMarker)))) {
        waitingDialogProgress(elapsed);
        if (elapsed < kLastLookSeconds)
            QTimer::singleShot(DeviceRoot::scaledMs(kPollMs), this, &HostManager::wifiCheckIpRoute);
        else
            wifiCntCheck(inTime);
        return;
    }
    m_warnPage_waiting->addWarnTips(g_TipTextManager[TIP_WATING]);
    m_warnPage_waiting->showProgress(false);
    m_warnPage_waiting->aroundBar()->setValue(elapsed);
    wifiCntCheck(inTime);
}

void HostManager::wifiCntCheck(bool inTime)
{
    if (inTime) {
        QFile route(DeviceRoot::path(besideProgram(kIpRoute)));
        const QByteArray text = route.open(QIODevice::ReadOnly) ? route.readAll() : QByteArray();
        route.close();
        removeRouteFiles();
        if (!routeSourceAddress(text).isEmpty()) {
            QTimer::singleShot(DeviceRoot::scaledMs(kResultShownMs), this, &HostManager::wifiConnectSuccess);
        } else {
            qDebug() << " ipPoint is NULL";
            aboutWifi(false);
            waitingDialogResult(g_TipTextManager[TIP_CONNECTED_FAILED]);
            killProgram("wpa_supplicant");
            killProgram("udhcpc");
            QTimer::singleShot(DeviceRoot::scaledMs(kResultShownMs), this, &HostManager::wifiConnectFailed);
        }
    } else {
        // The route files stay for the next start to remove.
        waitingDialogResult(g_TipTextManager[TIP_CONNECT_TIMEOUT]);
        killProgram("wpa_supplicant");
        killProgram("udhcpc");
        QTimer::singleShot(DeviceRoot::scaledMs(kResultShownMs), this, &HostManager::wifiConnectFailed);
    }
    m_doubleConnectWifi = false;
    PickSettingsConf().setDoubleConnectWifi(QStringLiteral("0"));
    m_wifiJoinRunning = false;
}

void HostManager::wifiConnectSuccess()
{
    if (m_isFirstStartPrinter) {
        m_wifiConnect_success->showNext(true);
        m_warnView->setScene(m_wifiConnect_success->scene());
        emit sig_wifiCntSuccessful();
        emit sig_hostSendWifiLevel(2);
        m_isWifi = true;
        activeSpark();
    } else {
        m_wifiConnect_success->showNext(false);
        m_wifiConnect_success->showNotHaveBackGround();
        m_warnView->setScene(m_wifiConnect_success->scene());
        QTimer::singleShot(DeviceRoot::scaledMs(kSuccessShownMs), this, &HostManager::wifiConnectSuccessTimeOut);
    }
    m_webconsole_connect_wifi = false;
    setIsAutoConnectWifi(true);
}

void HostManager::wifiConnectSuccessTimeOut()
{
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("success"));
    if (m_view->isHidden() && m_warnView->isVisible()) {
        qDebug() << " in wifiConnectSuccessTimeOut";
        bnt_wifiPagesHome();
    } else {
        qDebug() << " out wifiConnectSuccessTimeOut";
    }
    emit sig_wifiCntSuccessful();
    m_isWifi = true;
    aboutWifi(true);
    if (!m_isEthernet) {
        firstConnectUpdate();
        emit sig_hostSendWifiLevel(2);
    }
    activeSpark();
    raiseStatusBar();
}

void HostManager::wifiConnectFailed()
{
    wifiFailureDialog();
    setIsAutoConnectWifi(false);
}

void HostManager::wifiFailureDialog()
{
    waitingDialogResult(g_TipTextManager[TIP_WATING]);
    m_warnView->setScene(m_wifiConnect_fail->scene());
    m_webconsole_connect_wifi = false;
    hub()->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, QStringLiteral("timeout"));
}

void HostManager::slot_accept_fail()
{
    if (m_isFirstStartPrinter) {
        slot_click_next();
        return;
    }
    bnt_wifiPagesHome();
}

void HostManager::slot_retry_fail()
{
    m_keyBoard.setIsInputPass(true);
    m_wifiView->setScene(m_keyBoard.scene());
    wifiViewShow();
    m_warnView->hide();
}

void HostManager::setWifiOn()
{
    m_isWifi = true;
    QTimer::singleShot(DeviceRoot::scaledMs(kWifiOnDelayMs), this, &HostManager::setWifiOnTimer);
}

void HostManager::setWifiOnTimer()
{
    hostSetWifiStaticIp();
    m_settingsConf.setWifi();
    aboutWifi(true);
    isSearch = false;
    QTimer::singleShot(DeviceRoot::scaledMs(kPolarAfterMs), this, &HostManager::hostConnectPolarCloud);
}

void HostManager::wifiCntComfirmPageShow()
{
    if (!(m_view->isHidden() && m_warnView->isVisible()))
        qWarning() << "wifi successful connect, but it does not return home: " << m_view->isHidden() << ":"
                   << m_warnView->isVisible();
}

// ---- saved-network rejoin and watch

void HostManager::connectRejoin()
{
    connect(this, &HostManager::sig_cntWifiInTheBeginning, m_doCmds, &DoShellCmds::start, Qt::UniqueConnection);
    connect(m_doCmds, &DoShellCmds::sig_cmdFinished, this, &HostManager::slo_rejoinFinished, Qt::UniqueConnection);
    m_rejoinConnected = true;
}

void HostManager::disconnectRejoin()
{
    disconnect(this, &HostManager::sig_cntWifiInTheBeginning, m_doCmds, &DoShellCmds::start);
    disconnect(m_doCmds, &DoShellCmds::sig_cmdFinished, this, &HostManager::slo_rejoinFinished);
    m_rejoinConnected = false;
}

// A join asked for from the panel or the console before or during this look
// (the queries handle events while they wait) decides the Wi-Fi alone: the
// look then neither rejoins nor counts the Wi-Fi as unused.
void HostManager::hostCheckIfWifiConnectedBefore()
{
    PickSettingsConf settings;
    if (!settings.isWifiUseful() || m_wifiJoinRunning)
        return;
    if (!queryOutput(QStringLiteral("ifconfig")).contains(QLatin1String("wlan0")))
        return;
    const QString scan = queryOutput(QString::fromLatin1(kScanScript));
    if (m_wifiJoinRunning) {
        qDebug() << "wifi: a join was asked for meanwhile, no rejoin of the saved network";
        return;
    }
    const QString saved = settings.ssidOfWifi();
    const QString opening = QStringLiteral("ESSID:\"");
    for (const QString &line : scan.split(QLatin1Char('\n'))) {
        const int at = line.indexOf(opening);
        if (at < 0)
            continue;
        // One network per line: its name runs to the line's last quote, so
        // a name holding a quote is still recognised.
        const int from = at + opening.size();
        const int to = line.lastIndexOf(QLatin1Char('"'));
        if (to < from || line.mid(from, to - from) != saved)
            continue;
        connectRejoin();
        emit sig_cntWifiInTheBeginning(QString::fromLatin1(kRejoinScript));
        break;
    }
    // Until a rejoin reports success the Wi-Fi counts as not in use.
    setIsAutoConnectWifi(false);
    aboutWifi(false);
    settings.resetWifi();
}

// A rejoin that hung past the worker's time-out, or was killed, joined
// nothing: it ends as a failed one, so the watch is not left waiting for a
// reply that never comes.
void HostManager::slo_rejoinFinished(QString output, int exitCode)
{
    if (exitCode != 0)
        qWarning() << "wifi: the saved network's rejoin failed, exit" << exitCode << output;
    slo_wifiConnectAtBeginning(exitCode == 0 ? output : QStringLiteral("fail"));
}

void HostManager::slo_wifiConnectAtBeginning(QString output)
{
    disconnectRejoin();
    if (output.trimmed() == QLatin1String("fail")) {
        setIsAutoConnectWifi(false);
        return;
    }
    setIsAutoConnectWifi(true);
    qDebug() << "wifi_connect_at_beginning, dir: " << DeviceRoot::programDir() << output
             << "removing ip.route and ipRoute: " << "because start the start_wifi";
    removeRouteFiles();
    m_netWorkPage.wifiConnected();
    if (!m_isEthernet) {
        firstConnectUpdate();
        emit sig_hostSendWifiLevel(2);
    }
    m_isWifi = true;
    hostSetWifiStaticIp();
    PickSettingsConf settings;
    settings.setWifi();
    aboutWifi(true);
    if (settings.getUseAllCloud() == QLatin1String("on"))
        sparkStartConnect();
    m_doubleConnectWifi = false;
    settings.setDoubleConnectWifi(QStringLiteral("0"));
    QTimer::singleShot(DeviceRoot::scaledMs(kPolarAfterMs), this, &HostManager::hostConnectPolarCloud);
}

void HostManager::wifiSSIDMonitor()
{
    qCDebug(lcHeartbeat) << "saved-network check";
    if (m_idelay < kWatchQuietTicks) {
        ++m_idelay;
        return;
    }
    if (isSearch || !m_auto_cnt_wifi)
        return;
    // The monitor's first scan since the watch began has not ended (a slow
    // scan on a busy board): not knowing is no reason to drop the network.
    if (!m_SSIDMonitor->hasScanned())
        return;
    const bool present = m_SSIDMonitor->isSSIDAlive();
    qCDebug(lcHeartbeat) << "===========m_SSIDMonitor->isSSIDAlive() = " << present;
    PickSettingsConf settings;
    if (!present) {
        if (settings.isDoubleConnectWifi())
            return;
        settings.setDoubleConnectWifi(QStringLiteral("1"));
        emit m_netWorkPage.sig_disconnectWifi();
        m_netWorkPage.disconnectWifi();
        return;
    }
    if (settings.isDoubleConnectWifi() && !settings.isWifiUseful() && !m_doubleConnectWifi && !m_wifiJoinRunning) {
        m_doubleConnectWifi = true;
        connectRejoin();
        emit sig_cntWifiInTheBeginning(QString::fromLatin1(kRejoinScript));
    }
}

void HostManager::bnt_disWifi()
{
    m_isWifi = false;
    PickSettingsConf settings;
    if (settings.getStaticEnable() == QLatin1String("on")) {
        const QString gateway = Ipv4Address::normalised(settings.getStaticGateway());
        if (gateway.isEmpty()) {
            qWarning() << "  --  wlan0 Down: the stored gateway is no dotted IPv4 address, no route removed";
        } else {
            const QStringList args = {QStringLiteral("del"), QStringLiteral("default"), QStringLiteral("gw"), gateway,
                                      QStringLiteral("dev"), QStringLiteral("wlan0")};
            const CommandRunner::Result r = CommandRunner::run(QStringLiteral("route"), args, kQueryBoundMs);
            qDebug() << "  --  wlan0 Down " << r.exitCode << "route" << args;
        }
    }
    qDebug() << "m_isEthernet : " << m_isEthernet;
    if (!m_isEthernet) {
        emit sig_hostSendWifiLevel(0);
        emit sig_hostSendSparkFlag(false);
        if (settings.getUseAllCloud() == QLatin1String("on"))
            cloudsNetworkLost();
        settings.resetNetWork();
    }
    settings.resetWifi();
    aboutWifi(false);
}

void HostManager::slot_wifiCOnnectedPageWarnYes()
{
    setIsAutoConnectWifi(false);
    m_wifiView->setScene(m_netWorkPage.scene());
}

// ---- Ethernet

void HostManager::slot_ethConnect()
{
    // Power saving ends here once the controller has it.
}

void HostManager::slo_ethConnected()
{
    m_isEthernet = true;
    hostSetEthStaticIp();
    aboutEthernet(true);
    firstConnectUpdate();
    emit sig_hostSendWifiLevel(4);
    if (PickSettingsConf().getUseAllCloud() == QLatin1String("on") && !m_spark->isRegisterOnSpark())
        sparkStartConnect();
    QTimer::singleShot(DeviceRoot::scaledMs(kPolarAfterMs), this, &HostManager::hostConnectPolarCloud);
}

void HostManager::slo_ethDown()
{
    if (!m_isEthernet)
        return;
    m_isEthernet = false;
    killProgram("udhcpc");
    if (!CommandRunner::startDetached(besideProgram(kDownUp), {}))
        qWarning() << "ethernet: downUp could not start";
    aboutEthernet(false);
    if (m_isWifi) {
        setWifiOn();
        emit sig_hostSendWifiLevel(2);
        return;
    }
    emit sig_hostSendWifiLevel(0);
    emit sig_hostSendSparkFlag(false);
    PickSettingsConf settings;
    if (settings.getUseAllCloud() == QLatin1String("on")) {
        cloudsNetworkLost();
        settings.resetNetWork();
    }
}

void HostManager::changeEthIp()
{
    emit sig_eth0UpFromStart();
}

// ---- static address

bool HostManager::applyStaticAddress(const QString &iface)
{
    StaticValues v;
    if (!readStaticValues(&v))
        return false;
    if (iface == QLatin1String("wlan0"))
        endWlanDhcpClient();
    const QStringList ifconfigArgs = {iface, v.ip, QStringLiteral("netmask"), v.mask};
    const CommandRunner::Result mask = CommandRunner::run(QStringLiteral("ifconfig"), ifconfigArgs, kQueryBoundMs);
    qDebug() << "  ----------- i_mask = " << mask.exitCode << "ifconfig" << ifconfigArgs;
    const QStringList routeArgs = {QStringLiteral("add"), QStringLiteral("default"), QStringLiteral("gw"), v.gateway,
                                   QStringLiteral("dev"), iface};
    const CommandRunner::Result gateway = CommandRunner::run(QStringLiteral("route"), routeArgs, kQueryBoundMs);
    qDebug() << "  ----------- i_gateway = " << gateway.exitCode << "route" << routeArgs;
    addNameServer(v.dns, iface == QLatin1String("wlan0"));
    return true;
}

void HostManager::hostSetEthStaticIp()
{
    if (PickSettingsConf().getStaticEnable() != QLatin1String("on"))
        return;
    applyStaticAddress(QStringLiteral("eth0"));
    if (m_isWifi)
        changeWifiIp();
    aboutEthernet(true);
}

void HostManager::hostSetWifiStaticIp()
{
    PickSettingsConf settings;
    if (settings.getStaticEnable() != QLatin1String("on") || m_isEthernet)
        return;
    applyStaticAddress(QStringLiteral("wlan0"));
    aboutWifi(true);
    settings.setWifi();
}

void HostManager::changeWifiIp()
{
    killProgram("udhcpc");
    removeRouteFiles();
    if (!CommandRunner::startDetached(besideProgram(kStartWifiIp), {}))
        qWarning() << "wifi: start_wifi_ip could not start";
    m_currentTimePre.start();
    QTimer::singleShot(DeviceRoot::scaledMs(kPollMs), this, &HostManager::getIpAgain);
}

void HostManager::getIpAgain()
{
    const int elapsed = wifiWaitSeconds();
    if (QFile::exists(DeviceRoot::path(besideProgram(kIpRouteMarker)))) {
        aboutWifi(true);
        isSearch = false;
        PickSettingsConf().setWifi();
        removeRouteFiles();
        return;
    }
    if (elapsed < kLastLookSeconds) {
        QTimer::singleShot(DeviceRoot::scaledMs(kPollMs), this, &HostManager::getIpAgain);
        return;
    }
    removeRouteFiles();
}

void HostManager::showNetworkPage()
{
    m_wifiView->setScene(m_netWorkPage.scene());
}

// ---- page navigation

// Opens the network page from anywhere (home, tools menu, a cloud that
// needs the network).
void HostManager::bnt_netWork()
{
    m_view->hide();
    const bool idle = m_netWorkPage.getStatus() == 0;
    m_netWorkPage.setLocalViewBtnIsVisible(idle);
    m_netWorkPage.setConnectViewBtnIsVisible(!idle);
    showNetworkPage();
    wifiViewShow();
}

void HostManager::bnt_netWorkBack()
{
    m_wifiView->hide();
    if (g_hotKeysFlags[WifiPoint])
        toHomePage();
    else
        toToolPage();
    viewShow();
}

// After a join or a failed one: home, unless the first-start guide or a
// print owns the screen.
void HostManager::bnt_wifiPagesHome()
{
    qDebug() << "spark to tell back to home";
    if (m_isFirstStartPrinter || m_buildingView->isPrinterPrinting())
        return;
    m_netWorkPage.setStatus();
    isSearch = false;
    if (m_view->isHidden()) {
        qDebug() << "spark to tell back to home  1";
        showNetworkPage();
        m_wifiView->hide();
        m_warnView->hide();
        toHomePage();
        viewShow();
    }
}

void HostManager::bnt_startWifi()
{
    m_wifiView->setScene(m_wifiSearchPage.scene());
    m_wifiSearchPage.startTimerCheck();
    emit sig_startWifi();
    m_view->hide();
    wifiViewShow();
    isSearch = true;
}

void HostManager::hostAskWifiHome()
{
    m_isFirstStartPrinter = false;
    toHomePage();
}

void HostManager::hostAskWifiConnect()
{
    bnt_startWifi();
}

void HostManager::bnt_wifiSearchPageOver()
{
    m_wifiView->setScene(m_wifiListPage.scene());
    m_wifiListPage.setWifiList(m_wifiSearchPage.wifiInfoList());
    m_wifiSearchPage.resetSearch();
}

void HostManager::bnt_wifiSearchPageBack()
{
    if (m_isFirstStartPrinter) {
        m_wifiView->hide();
        m_view->setScene(m_hostAskWifiPage.scene());
        viewShow();
        return;
    }
    isSearch = false;
    m_wifiSearchPage.resetSearch();
    showNetworkPage();
}

void HostManager::bnt_wifiListPageAccept()
{
    m_keyBoard.setIsInputPass(true);
    m_wifiView->setScene(m_keyBoard.scene());
}

void HostManager::bnt_wifiListPageBack()
{
    bnt_wifiSearchPageBack();
}

void HostManager::bnt_wifiPasswordBack()
{
    isSearch = false;
    m_wifiView->setScene(m_wifiListPage.scene());
    m_keyBoard.resetPassword();
}

void HostManager::slot_showWifiMessage()
{
    PickSettingsConf settings;
    m_wifiMessage.setConnectedMessage(settings.ssidOfWifi(), settings.passOfWifi());
    m_wifiView->setScene(m_wifiMessage.scene());
}

void HostManager::slot_wifiConnectedPageAccept() { showNetworkPage(); }
void HostManager::slot_wifiConnectedPageClose() { showNetworkPage(); }
// The disconnect itself follows the page's confirmation.
void HostManager::slot_wifiConnectedPageDisable() {}
void HostManager::slot_wifiConnectedPageEdit() {}

// ---- static address

void HostManager::bnt_toStaticIpPage()
{
    if (m_isEnableStaticIp) {
        m_staticIpMessage.setConnectedMessage();
        m_staticIpMessage.changeDisableStatus(false);
        m_staticIpMessage.changeAcceptStatus(true);
        m_wifiView->setScene(m_staticIpMessage.scene());
    } else {
        m_inputStaticIpPage.intoPageInit();
        m_wifiView->setScene(m_inputStaticIpPage.scene());
    }
}

void HostManager::slot_useStaticIp()
{
    m_staticIpMessage.changeDisableStatus(true);
    m_staticIpMessage.changeAcceptStatus(false);
    m_staticIpMessage.setConnectedMessage();
    m_wifiView->setScene(m_staticIpMessage.scene());
}

void HostManager::slot_input_staticIp_page_close() { showNetworkPage(); }
void HostManager::slot_staticIpConnectedPageClose() { showNetworkPage(); }

void HostManager::slot_staticIpConnectedPageAccept()
{
    PickSettingsConf().setStaticEnable(QStringLiteral("on"));
    m_isEnableStaticIp = true;
    if (m_isEthernet)
        hostSetEthStaticIp();
    else if (m_isWifi)
        hostSetWifiStaticIp();
    showNetworkPage();
}

// The panel's confirmation and the web console both switch off here, so the
// static name server leaves the resolver file either way.
void HostManager::slot_staticIpConnectedPageDisable()
{
    keepInterfaceNameServers();
    m_isEnableStaticIp = false;
    PickSettingsConf().setStaticEnable(QStringLiteral("off"));
    showNetworkPage();
    if (m_isWifi)
        changeWifiIp();
    if (m_isEthernet)
        changeEthIp();
}

void HostManager::slot_staticIpConnectedPageEdit()
{
    m_inputStaticIpPage.intoPageInit();
    m_wifiView->setScene(m_inputStaticIpPage.scene());
}

// ---- proxy

void HostManager::bnt_toProxyPage()
{
    if (m_isEnableProxyHost) {
        m_ProxyMessage.setConnectedMessage();
        m_wifiView->setScene(m_ProxyMessage.scene());
    } else {
        m_proxyManualPage.getValueForProxy();
        m_wifiView->setScene(m_proxyManualPage.scene());
    }
}

void HostManager::bnt_proxyPageBackNetworkPage() { showNetworkPage(); }

void HostManager::bnt_proxyPageBackNetworkPage_enableProxy()
{
    enableSavedProxy();
    showNetworkPage();
}

// Switches the proxy on with the values the settings hold, for the clouds'
// clients and whoever else listens to sig_accept.
void HostManager::enableSavedProxy()
{
    PickSettingsConf settings;
    proxyPack pack;
    pack.url = settings.readProxyUrl();
    pack.server = settings.readProxyServer();
    pack.port = settings.readProxyPort();
    pack.username = settings.readProxyUsername();
    pack.password = settings.readProxyPassword();
    // Never the password.
    qDebug() << " ===  url : " << pack.url;
    qDebug() << " ===  server : " << pack.server;
    qDebug() << " ===  port : " << pack.port;
    qDebug() << " ===  userName : " << pack.username;
    m_isEnableProxyHost = true;
    settings.enableProxy();
    sparkProxyChanged(true);
    emit sig_accept(pack);
}

void HostManager::slot_proxyConnectedPageDisable()
{
    m_isEnableProxyHost = false;
    PickSettingsConf().disableProxy();
    sparkProxyChanged(false);
    showNetworkPage();
}

void HostManager::slot_proxyConnectedPageEdit()
{
    m_proxyManualPage.getValueForProxy();
    m_wifiView->setScene(m_proxyManualPage.scene());
}

void HostManager::slot_proxyConnectedPageAccept() { showNetworkPage(); }
void HostManager::slot_proxyConnectedPageClose() { showNetworkPage(); }

// ---- the About page and the clouds

// The about page keeps the last address of each link it was told of; a link
// that went down is forgotten at once rather than left showing a stale address.
void HostManager::aboutEthernet(bool up)
{
    if (up)
        m_aboutPage.setEth0();
    else
        m_aboutPage.setDisEth0();
    m_aboutPage.flashStatus();
}

void HostManager::aboutWifi(bool up)
{
    if (up)
        m_aboutPage.setWifiIp();
    else
        m_aboutPage.setDisWifiIp();
    m_aboutPage.flashStatus();
}

QString HostManager::wifiListSsidNoPass()
{
    return m_wifiListPage.getSsidNoPass();
}

void HostManager::sparkProxyChanged(bool enabled)
{
    if (enabled)
        m_spark->enableProxy();
    else
        m_spark->disableProxy();
}
