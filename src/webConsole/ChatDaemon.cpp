#include "webConsole/ChatDaemon.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/PickSNR.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "tool/assistantFuncs.h"
#include "webConsole/ConsoleCertificate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QUuid>

#include <openssl/crypto.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

const char *const kAnswerType = "application/x-www-form-urlencoded;charset=utf-8";
const char *const kWebRoot = "/opt/project/client";
const char *const kDataPartition = "/tmp/mnt/dev/mmcblk0p3";
const char *const kUsbPictures = "/opt/usb/pic";
const char *const kFolderPicture = "/opt/bin/folder.bmp";
const char *const kJobFolder = "/tmp/mnt/dev/mmcblk0p3/model/source/";

std::string fixedAnswer(int code, const char *message)
{
    return "{\"ErrorCode\":" + std::to_string(code) + ",\"Message\":\"" + message + "\",\"RedirectURL\":\"\"}";
}

const std::string kUnsupported = fixedAnswer(400, "Don't support command,Please wait for update.");
const std::string kLoginAgain = fixedAnswer(400, "Please Login Again.");
const std::string kNoData = fixedAnswer(400, "Get Data Size Is: 0.");
const std::string kJsonError = fixedAnswer(400, "QJsonDocument FromJson Is Error.");

std::string dataAnswer(QJsonObject object)
{
    return QJsonDocument(object).toJson().toStdString();
}

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int nowSeconds()
{
    return int(QDateTime::currentSecsSinceEpoch());
}

// Compares two secrets in a time that tells nothing about where they differ,
// nor about the stored one's length.
bool sameSecret(const QString &given, const QString &stored)
{
    const QByteArray a = QCryptographicHash::hash(given.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// The body rules every JSON command shares: false with the answer set when
// the body is empty, does not parse, or is no object (which keeps the
// unsupported-command answer).
bool parseBody(const char *data, int size, const char *function, QJsonObject *object, std::string &answer)
{
    if (size <= 0 || !data) {
        answer = kNoData;
        return false;
    }
    const QByteArray latin1 = QString::fromUtf8(data, size).toLatin1();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(latin1, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "webConsole/chatdaemon" << function << ": json parse error";
        answer = kJsonError;
        return false;
    }
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

QString textMember(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

bool isUnder(const QString &file, const QString &folder)
{
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

bool hasDotDotSegment(const char *url)
{
    const QList<QByteArray> segments = QByteArray(url).split('/');
    for (const QByteArray &s : segments)
        if (s == "..")
            return true;
    return false;
}

bool endsWith(const char *path, const char *ending)
{
    const size_t n = std::strlen(path);
    const size_t m = std::strlen(ending);
    return n >= m && std::memcmp(path + n - m, ending, m) == 0;
}

}  // namespace

Cookie::Cookie() = default;
Cookie::Cookie(const Cookie &other) = default;
Cookie &Cookie::operator=(const Cookie &other) = default;
Cookie::~Cookie() = default;

ChatDaemon::ChatDaemon()
    : QObject(nullptr)
    , Daemon(configuredPort())
{
    m_serialNumber = PickSNR::getSNRWithChecks();
}

ChatDaemon::~ChatDaemon()
{
    // The server thread calls into this object: it ends before the members go.
    stop();
}

unsigned int ChatDaemon::configuredPort()
{
    if (!DeviceRoot::isActive())
        return kPort;
    QFile file(DeviceRoot::root() + QStringLiteral("/sim/webconsole-port"));
    if (!file.open(QIODevice::ReadOnly))
        return kPort;
    bool ok = false;
    const uint port = QString::fromLatin1(file.read(16)).trimmed().toUInt(&ok);
    return ok && port <= 65535 ? port : kPort;
}

QString ChatDaemon::boundPortFile()
{
    return DeviceRoot::root() + QStringLiteral("/sim/webconsole-port.bound");
}

bool ChatDaemon::start()
{
    QByteArray key;
    QByteArray cert;
    QString error;
    if (!ConsoleCertificate::load(&key, &cert, &error)) {
        qWarning() << "webConsole" << __func__ << error;
        std::printf("MHD_start_daemon start failed\n");
        std::fflush(stdout);
        return false;
    }
    if (!Daemon::start(key, cert))
        return false;
    qDebug() << "webConsole" << __func__ << "listening on" << port();
    if (DeviceRoot::isActive()) {
        QSaveFile bound(boundPortFile());
        if (bound.open(QIODevice::WriteOnly)) {
            bound.write(QByteArray::number(port()) + '\n');
            bound.commit();
        }
    }
    return true;
}

// ---- GET

bool ChatDaemon::isAllowedPicture(const QString &devicePath, QString *hostFile)
{
    // Resolved with its links, so neither ".." nor a link leads elsewhere.
    const QFileInfo file(DeviceRoot::path(devicePath));
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return false;
    const QString data = QFileInfo(DeviceRoot::path(QLatin1String(kDataPartition))).canonicalFilePath();
    const QString usb = QFileInfo(DeviceRoot::path(QLatin1String(kUsbPictures))).canonicalFilePath();
    const QString folder = QFileInfo(DeviceRoot::path(QLatin1String(kFolderPicture))).canonicalFilePath();
    if (isUnder(real, data) || isUnder(real, usb) || (!folder.isEmpty() && real == folder)) {
        *hostFile = real;
        return true;
    }
    return false;
}

int ChatDaemon::respondGet(MHD_Connection *connection, const char *url)
{
    qDebug() << "GET responded from : " << url;
    touchSession(requestCookie(connection));
    const char *path = std::strcmp(url, "/") == 0 ? "/Home.html" : url;
    if (hasDotDotSegment(path))
        return sendNotFound(connection);

    const QString webRoot = QLatin1String(kWebRoot);
    const QString pathText = QString::fromUtf8(path);
    QString file;
    const char *mime = "text/html";
    bool itself = false;
    if (endsWith(path, ".html")) {
        file = webRoot + pathText;
    } else if (endsWith(path, ".js")) {
        file = webRoot + pathText;
        mime = "application/javascript";
    } else if (endsWith(path, ".css")) {
        file = webRoot + pathText;
        mime = "text/css";
    } else if (endsWith(path, ".png")) {
        mime = "image/png";
        itself = std::strstr(path, "mmcblk0p3") != nullptr;
        file = itself ? pathText : webRoot + pathText;
    } else if (endsWith(path, ".bmp")) {
        mime = "image/png";
        itself = true;
        file = pathText;
    } else {
        file = QStringLiteral("/opt/project/client/notfound.html");
    }

    QString hostFile;
    if (itself) {
        if (!isAllowedPicture(file, &hostFile))
            return sendNotFound(connection);
    } else {
        hostFile = DeviceRoot::path(file);
    }
    sendFile(connection, QFile::encodeName(hostFile).constData(), mime);
    return 1;
}

// ---- POST

int ChatDaemon::respondPost(MHD_Connection *connection, const char *url, const char *data, int size)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    qDebug() << " post responded: " << url << " size:" << size;
    const std::string path(url);
    std::string answer = kUnsupported;
    const QString cookie = requestCookie(connection);
    touchSession(cookie);

    bool loggedIn = false;
    QString newCookie;
    const bool open = path == "/login" || path == "/getHomeMessage" || path == "/checkNewFirmware"
        || path == "/heartbeat";
    if (!open && !getCookie(connection)) {
        answer = kLoginAgain;
    } else if (path == "/login") {
        loggedIn = cmdLogin(connection, data, size, answer);
        if (loggedIn) {
            newCookie = addSession();
        } else {
            // Only the browser that failed loses its login.
            clearSessionLogin(cookie);
            std::printf("login failed\n");
            std::fflush(stdout);
        }
    } else if (path == "/logout") {
        m_current_time = 0;
        cmdLogOut(answer);
    } else if (path == "/heartbeat") {
        const int now = nowSeconds();
        if (m_current_time == 0) {
            emit sig_startHeartBeat();
            qDebug() << "webconsole start signal heart beat";
        }
        m_current_time = now;
        answer = fixedAnswer(200, "success");
    } else if (path == "/changePassword") {
        cmdChangePass(data, size, answer);
    } else if (path == "/getHomeMessage") {
        cmdGetHomeMessage(answer);
    } else if (path == "/getFileStatus") {
        cmdGetFileStatus(answer);
    } else if (path == "/getSettingsMessage" || path == "/getAboutMessage") {
        if (!sessionLoggedIn(cookie))
            answer = kLoginAgain;
        else if (path == "/getSettingsMessage")
            cmdGetSettingsMessage(answer);
        else
            cmdGetAboutMessage(answer);
    }

    const QByteArray setCookie = loggedIn
        ? (newCookie + QStringLiteral("; HttpOnly; Secure; SameSite=Strict; Path=/")).toLatin1()
        : QByteArray();
    sendData(connection, answer.data(), int(answer.size()), kAnswerType, loggedIn, setCookie.constData());
    return 1;
}

// ---- sessions

QString ChatDaemon::requestCookie(MHD_Connection *connection) const
{
    const char *value = MHD_lookup_connection_value(connection, MHD_COOKIE_KIND, "session");
    return value ? QStringLiteral("session=") + QString::fromLatin1(value) : QString();
}

void ChatDaemon::dropExpiredSessions()
{
    const qint64 now = monotonicMs();
    for (int i = m_list_cookie.size() - 1; i >= 0; --i) {
        const Cookie &c = m_list_cookie.at(i);
        if (now - c.lastUse >= DeviceRoot::scaledMs(c.expireTime * 1000))
            m_list_cookie.removeAt(i);
    }
}

void ChatDaemon::touchSession(const QString &cookie)
{
    if (cookie.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    dropExpiredSessions();
    for (Cookie &c : m_list_cookie)
        if (c.cookie == cookie)
            c.lastUse = monotonicMs();
}

int ChatDaemon::getCookie(MHD_Connection *connection)
{
    m_isGoInCookie = false;
    const QString cookie = requestCookie(connection);
    if (!cookie.isEmpty()) {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        dropExpiredSessions();
        for (const Cookie &c : qAsConst(m_list_cookie))
            if (c.cookie == cookie)
                m_isGoInCookie = true;
    }
    qDebug() << (m_isGoInCookie ? "MHD_lookup_connection_value MHD_YES" : "MHD_lookup_connection_value MHD_NO");
    return m_isGoInCookie ? 1 : 0;
}

bool ChatDaemon::sessionLoggedIn(const QString &cookie)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    for (const Cookie &c : qAsConst(m_list_cookie))
        if (c.cookie == cookie)
            return c.loggedIn;
    return false;
}

QString ChatDaemon::addSession()
{
    Cookie c;
    c.cookie = QStringLiteral("session=") + QUuid::createUuid().toString();
    c.createTime = nowSeconds();
    c.expireTime = 120;
    c.lastUse = monotonicMs();
    c.loggedIn = true;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    dropExpiredSessions();
    while (m_list_cookie.size() >= kMaxSessions)
        m_list_cookie.removeFirst();
    m_list_cookie.append(c);
    return c.cookie;
}

void ChatDaemon::clearSessionLogin(const QString &cookie)
{
    if (cookie.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    for (Cookie &c : m_list_cookie)
        if (c.cookie == cookie)
            c.loggedIn = false;
}

void ChatDaemon::setLogout()
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_current_time = 0;
    m_list_cookie.clear();
}

int ChatDaemon::getCurrentTime() const
{
    return m_current_time;
}

bool ChatDaemon::cmdLogin(MHD_Connection *connection, const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdLogin", &body, answer))
        return false;
    const QString userID = textMember(body, "UserID");
    const QString password = textMember(body, "Password");
    qDebug() << "userID::" << userID;
    PickSettingsConf settings;
    const QString storedPassword = settings.getWebConsolePassword();
    // Both compared every time, so the answer's timing tells nothing.
    const bool userOk = sameSecret(userID, settings.getWebConsoleUserID());
    const bool passwordOk = sameSecret(password, storedPassword);
    if (!userOk || !passwordOk || storedPassword.isEmpty()) {
        answer = fixedAnswer(400, "User Name Or Password Is Error.");
        return false;
    }
    answer = settings.getIsFirstLoginWebConsole() == QLatin1String("yes") ? fixedAnswer(600, "success.")
                                                                           : fixedAnswer(200, "success.");
    return true;
}

void ChatDaemon::cmdLogOut(std::string &answer)
{
    QJsonObject object;
    object.insert(QStringLiteral("ErrorCode"), 200);
    object.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(object);
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_list_cookie.clear();
}

void ChatDaemon::cmdChangePass(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdChangePass", &body, answer))
        return;
    const QString oldPass = textMember(body, "OldPass");
    const QString newPass = textMember(body, "NewPass");
    PickSettingsConf settings;
    const QString stored = settings.getWebConsolePassword();
    if (!sameSecret(oldPass, stored)) {
        answer = fixedAnswer(400, "Old Password Is Error");
        return;
    }
    if (newPass.size() < 6 || newPass.size() > 64) {
        answer = fixedAnswer(400, "Password Length Range Is 6~64");
        return;
    }
    const std::string failed = fixedAnswer(400, "Change Password Failed.");
    settings.setWebConsolePassword(newPass);
    if (!settings.lastWriteSucceeded()) {
        qWarning() << "webConsole/chatdaemon" << __func__ << "the new password could not be stored";
        answer = failed;
        return;
    }
    settings.setIsFirstLoginWebConsole(QStringLiteral("no"));
    if (!settings.lastWriteSucceeded()) {
        // Half a change would leave the first-login prompt with a new password.
        qWarning() << "webConsole/chatdaemon" << __func__ << "first-login mark not stored, password restored";
        settings.setWebConsolePassword(stored);
        answer = failed;
        return;
    }
    answer = fixedAnswer(200, "Change Password is finished.");
}

// ---- status queries

bool ChatDaemon::doorOpen() const
{
    // A line that cannot be read counts as a closed door.
    unsigned front = 0;
    if (gpio_get_value(22, &front) != 0)
        return false;
    if (front == 1)
        return true;
    unsigned top = 0;
    return gpio_get_value(44, &top) == 0 && top == 1;
}

int ChatDaemon::localJobCount() const
{
    const QDir folder(DeviceRoot::path(QLatin1String(kJobFolder)));
    if (!folder.exists())
        return 0;
    const QFileInfoList listing = folder.entryInfoList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
    // The filter leaves "." and ".." out itself.
    return checkNeedFileOut(listing, QStringLiteral("g3tolv"), QStringLiteral("g"), QStringLiteral("gcode")).size();
}

QString ChatDaemon::getInterfaceForEth0()
{
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(QStringLiteral("eth0")).addressEntries();
    if (entries.isEmpty())
        return QString();
    const QString ip = entries.first().ip().toString();
    qDebug() << "eth0  ======    ip" << ip;
    return ip;
}

QString ChatDaemon::getEthIp()
{
    const QString ip = getInterfaceForEth0();
    return ip.size() > 15 ? QString() : ip;
}

QString ChatDaemon::getInterfaceForWifi()
{
    qDebug() << "==========getInterface============";
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(QStringLiteral("wlan0")).addressEntries();
    if (entries.isEmpty() || !PickSettingsConf().isWifiUseful())
        return QString();
    const QString ip = entries.first().ip().toString();
    qDebug() << "wlan0  ======    ip" << ip;
    return ip;
}

QString ChatDaemon::getWifiIp()
{
    return getInterfaceForWifi();
}

void ChatDaemon::cmdGetHomeMessage(std::string &answer)
{
    const int jobs = localJobCount();
    webConsole_info info;
    Singleton<StatusManager>::instance()->getWebconsoleInfo(info);
    const QString eth = getEthIp();
    const QString camera = QStringLiteral("http://") + (eth.isEmpty() ? getWifiIp() : eth)
        + QStringLiteral(":10123/?action=stream");
    const QString status = QString::fromStdString(info.PrinterStatus);
    PickSettingsConf settings;

    QJsonObject o;
    o.insert(QStringLiteral("PrinterStatus"),
             doorOpen() && status == QLatin1String("idle") ? QStringLiteral("doorOpen") : status);
    o.insert(QStringLiteral("PrinterMicrons"), QString::fromStdString(info.PrinterMicrons));
    o.insert(QStringLiteral("PrinterBedMessage"), QString::fromStdString(info.PrinterBedMessage));
    o.insert(QStringLiteral("PrinterNozzleMessage"), QString::fromStdString(info.PrinterNozzleMessage));
    o.insert(QStringLiteral("NozzleTemp"), info.NozzleTemp);
    o.insert(QStringLiteral("BedTemp"), info.BedTemp);
    o.insert(QStringLiteral("NozzleTempTarget"), info.NozzleTempTarget);
    o.insert(QStringLiteral("BedTempTarget"), info.BedTempTarget);
    o.insert(QStringLiteral("PrinterFiles"), jobs);
    o.insert(QStringLiteral("PrintererAvailabelStorage"), info.PrintererAvailabelStorage);
    o.insert(QStringLiteral("PrintingProgress"), info.PrintingProgress);
    o.insert(QStringLiteral("PrintingFileName"), QString::fromStdString(info.PrintingFileName));
    o.insert(QStringLiteral("PrintingFilePic"), QString::fromStdString(info.PrintingFilePic));
    o.insert(QStringLiteral("PrinterCamera"), camera);
    o.insert(QStringLiteral("FirwareVersion"), settings.version());
    o.insert(QStringLiteral("FilamentType"), info.FilamentType);
    o.insert(QStringLiteral("RemainTime"), info.remainTime);
    o.insert(QStringLiteral("UsageCounter"), settings.getHours());
    o.insert(QStringLiteral("PreheatNozzle"), m_isNozzleHeat.load());
    o.insert(QStringLiteral("PreheatBed"), m_isBedHeat.load());
    o.insert(QStringLiteral("SerialNumber"), m_serialNumber);
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

void ChatDaemon::cmdGetFileStatus(std::string &answer)
{
    const bool door = doorOpen();
    webConsole_info info;
    Singleton<StatusManager>::instance()->getWebconsoleInfo(info);
    const QString status = QString::fromStdString(info.PrinterStatus);
    static const QStringList noJob = {"idle", "canceled", "completed", "calibration", "leveling", "change_filament"};
    QJsonObject o;
    o.insert(QStringLiteral("PrinterIdle"), status == QLatin1String("idle") && !door ? 1 : 0);
    o.insert(QStringLiteral("PrintingFileName"),
             noJob.contains(status) ? QString() : QString::fromStdString(info.PrintingFileName));
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

void ChatDaemon::cmdGetSettingsMessage(std::string &answer)
{
    PickSettingsConf settings;
    m_isEnableStaticIP = settings.getStaticEnable() == QLatin1String("on") ? 1 : 0;
    m_isEnableProxy = settings.isProxyEnable() ? 1 : 0;
    QJsonObject o;
    o.insert(QStringLiteral("PreheatNozzle"), m_isNozzleHeat.load());
    o.insert(QStringLiteral("PreheatBed"), m_isBedHeat.load());
    o.insert(QStringLiteral("EnableStaticIP"), m_isEnableStaticIP);
    o.insert(QStringLiteral("EnableProxy"), m_isEnableProxy);
    o.insert(QStringLiteral("SetStaticIP"), settings.getStaticIp());
    o.insert(QStringLiteral("SetNetmask"), settings.getStaticMask());
    o.insert(QStringLiteral("SetGateway"), settings.getStaticGateway());
    o.insert(QStringLiteral("SetDnsServer"), settings.getStaticDns());
    o.insert(QStringLiteral("SetProxyIP"), settings.readProxyServer());
    o.insert(QStringLiteral("SetProxyURL"), settings.readProxyUrl());
    o.insert(QStringLiteral("SetProxyPort"), settings.readProxyPort());
    o.insert(QStringLiteral("SetProxyUserName"), settings.readProxyUsername());
    // The stored proxy password never leaves the printer.
    o.insert(QStringLiteral("SetProxyPassword"), QString());
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

void ChatDaemon::cmdGetAboutMessage(std::string &answer)
{
    webConsole_about_info about;
    Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
    PickSettingsConf settings;
    QJsonObject o;
    o.insert(QStringLiteral("PrinterName"), about.PrinterName);
    o.insert(QStringLiteral("FirmwareVersion"), about.FirmwareVersion);
    o.insert(QStringLiteral("PrinterUseStatus"), about.PrinterUseStatus);
    o.insert(QStringLiteral("EthernetMac"), about.EthernetMac);
    o.insert(QStringLiteral("WifiMac"), about.WifiMac);
    o.insert(QStringLiteral("EthernetIP"), about.EthernetIP);
    o.insert(QStringLiteral("WifiIP"), about.WifiIP);
    o.insert(QStringLiteral("Netmask"), about.Netmask);
    o.insert(QStringLiteral("Gateway"), about.Gateway);
    o.insert(QStringLiteral("DnsServer"), about.DnsServer);
    o.insert(QStringLiteral("Token"), about.Token);
    o.insert(QStringLiteral("ContainsFCC"), about.ContainsFCC);
    o.insert(QStringLiteral("ContainsIC"), about.ContainsIC);
    o.insert(QStringLiteral("UsageCounter"), about.UsageCounter);
    o.insert(QStringLiteral("Zoffset"), settings.zOffset().toDouble());
    o.insert(QStringLiteral("PolarEmail"), settings.getPolarEmail());
    o.insert(QStringLiteral("PolarSerialNumber"), settings.getPolarCloudSerialNumber());
    // Nor does the Polar Cloud PIN.
    o.insert(QStringLiteral("PolarPIN"), QString());
    o.insert(QStringLiteral("AdvancedGcode"), settings.getGcodeSetting() == QLatin1String("on") ? 1 : 0);
    o.insert(QStringLiteral("FirmwareHaveUpdate"), about.FirmwareHaveUpdate);
    o.insert(QStringLiteral("FirmwareNewVersion"), about.FirmwareNewVersion);
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

// ---- called by the controller

void ChatDaemon::getPreHeat_msg_for_extruder(int state)
{
    m_isNozzleHeat = state ? 1 : 0;
}

void ChatDaemon::getPreHeat_msg_for_bed(int state)
{
    m_isBedHeat = state ? 1 : 0;
}

void ChatDaemon::setGetFileIsOver()
{
    m_getFileMsgOver = true;
}
