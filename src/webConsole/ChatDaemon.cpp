/*
 * Answers the printer's web console: GET requests become pages and pictures, POST requests become
 * JSON commands. The server calls respondGet and respondPost; answerPost checks the session, picks
 * the command by its path and runs one command at a time under m_mutex. Commands read the
 * settings, the status hub or the job folders, and hand real work to the controller by emitting
 * signals, so a success answer often means "accepted" and not "done". Sessions and login failures
 * have mutexes of their own. The last file list is kept and reused until a change is reported or
 * another body is asked for.
 */
#include "webConsole/ChatDaemon.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/PickSNR.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "tool/Ipv4Address.h"
#include "tool/SomeTools.h"
#include "tool/assistantFuncs.h"
#include "webConsole/ConsoleCertificate.h"
#include "wifi/Wifi.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sent with every POST answer, although the bodies are JSON text.
const char *const kAnswerType = "application/x-www-form-urlencoded;charset=utf-8";
// Has no slash at the end: URL paths are appended as they are and bring their own.
const char *const kWebRoot = "/opt/project/client";
const char *const kUsbPictures = "/opt/usb/pic";
// The only places pictures are sent from: the thumbnails the file list and
// the status answers name (the job store's two picture folders and the
// stick's mirror) and the folder picture.
const char *const kPictureFolders[] = {"/tmp/mnt/dev/mmcblk0p3/model/pic",
                                       "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic", kUsbPictures};
// A thumbnail is a small bitmap (a whole screen's is 1.2 MB); a larger file
// in a picture folder is no thumbnail.
const qint64 kMaxPictureBytes = 8 * 1024 * 1024;
// A single file, not a folder: getFilesList names it as the thumbnail of subfolders, and
// isAllowedPicture accepts exactly this path.
const char *const kFolderPicture = "/opt/bin/folder.bmp";
// Ends in a slash while the stick's root does not, so the code below strips it before comparing or
// joining folders.
const char *const kJobFolder = "/tmp/mnt/dev/mmcblk0p3/model/source/";
const char *const kJobPictures = "/tmp/mnt/dev/mmcblk0p3/model/pic/";
const char *const kStickRoot = "/tmp/mnt/dev/sda1";
// Password guessing: a browser user who mistypes gets a few tries at once;
// from then on each failure shuts the client's address out for a time that
// doubles from a second up to half a minute, and after many failures for
// five minutes. A shut-out client is answered at once, never held waiting,
// so guessers cannot tie up the server's connections.
const int kFreeLoginFailures = 3;
const int kFirstLoginDelayMs = 1000;
const int kMaxLoginDelayMs = 30 * 1000;
const int kLoginLockFailures = 10;
const int kLoginLockMs = 5 * 60 * 1000;
// Addresses remembered one by one at most: far more than the browsers of one
// printer's users, few enough to look through at every login. A record is
// only let go once its address's failures are over (its lock passed and the
// count would start over); while the memory is full of records still
// counting, the addresses it cannot hold share one record, so guessing from
// more addresses than it holds gets no more tries than one address would.
const size_t kMaxLoginClients = 256;

// The message is put between the quotes as it is, so it must hold no quotes, backslashes or
// control characters. Text from outside belongs in dataAnswer, which escapes it.
std::string fixedAnswer(int code, const char *message)
{
    return "{\"ErrorCode\":" + std::to_string(code) + ",\"Message\":\"" + message + "\",\"RedirectURL\":\"\"}";
}

// The answer answerPost starts with; it goes out when no command matches the path or a command
// leaves it alone.
const std::string kUnsupported = fixedAnswer(400, "Don't support command,Please wait for update.");
const std::string kLoginAgain = fixedAnswer(400, "Please Login Again.");
const std::string kNoData = fixedAnswer(400, "Get Data Size Is: 0.");
const std::string kJsonError = fixedAnswer(400, "QJsonDocument FromJson Is Error.");
const std::string kTooManyLogins = fixedAnswer(400, "Too Many Login Attempts, Please Try Again Later.");

// Turns an object into the answer text; the JSON writer escapes the strings.
std::string dataAnswer(QJsonObject object)
{
    return QJsonDocument(object).toJson().toStdString();
}

// Time for measuring ages: setting the printer's clock does not move it, so sessions neither end
// early nor live longer when the date changes.
qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Wall-clock seconds, used for the heartbeat and a session's creation time. Session expiry uses
// monotonicMs instead.
int nowSeconds()
{
    return int(QDateTime::currentSecsSinceEpoch());
}

// Compares two secrets in a time that tells nothing about where they differ,
// nor about the stored one's length.
bool sameSecret(const QString &given, const QString &stored)
{
    // Hashing brings both texts to 32 bytes, so the comparison has the same length whatever was
    // typed or stored.
    const QByteArray a = QCryptographicHash::hash(given.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256);
    // Unlike memcmp, this looks at every byte even after a difference.
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// The body rules every JSON command shares: false with the answer set when
// the body is empty, does not parse, or is no object (which keeps the
// unsupported-command answer).
bool parseBody(const char *data, int size, const char *function, QJsonObject *object, std::string &answer,
               bool warn = true)
{
    // Tested before the data is touched: a POST without a body arrives here with no bytes or no
    // pointer.
    if (size <= 0 || !data) {
        answer = kNoData;
        return false;
    }
    const QByteArray latin1 = QString::fromUtf8(data, size).toLatin1();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(latin1, &error);
    if (error.error != QJsonParseError::NoError) {
        if (warn)
            qWarning() << "webConsole/chatdaemon" << function << ": json parse error";
        answer = kJsonError;
        return false;
    }
    // The answer is left as the caller set it, which is how the unsupported-command text survives.
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

QString textMember(const QJsonObject &object, const char *name)
{
    // A missing member and one that is not a string both give an empty text, so callers need a
    // single isEmpty() test.
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

bool isUnder(const QString &file, const QString &folder)
{
    // The added slash keeps "/opt/usb/picture/a.bmp" from counting as under "/opt/usb/pic". The
    // folder itself is not under itself.
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

// Looks at whole path segments: "/a/../b.html" is caught, while "/a..b.html" is not.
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
    // The length test comes first because n - m would wrap around for a path shorter than the
    // ending. Case matters: ".HTML" does not match ".html".
    return n >= m && std::memcmp(path + n - m, ending, m) == 0;
}

}  // namespace

Cookie::Cookie() = default;
Cookie::Cookie(const Cookie &other) = default;
Cookie &Cookie::operator=(const Cookie &other) = default;
Cookie::~Cookie() = default;

// Only picks the port and reads the serial number, which is kept for the home message. Nothing
// listens before start().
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

// Runs while the base class is being constructed, so it must not use members of this object. A
// port file that is missing, unreadable or out of range gives kPort.
unsigned int ChatDaemon::configuredPort()
{
    if (!DeviceRoot::isActive())
        return kPort;
    QFile file(DeviceRoot::root() + QStringLiteral("/sim/webconsole-port"));
    if (!file.open(QIODevice::ReadOnly))
        return kPort;
    bool ok = false;
    // At most 16 bytes are read, and the line end is trimmed off before the conversion.
    const uint port = QString::fromLatin1(file.read(16)).trimmed().toUInt(&ok);
    // Port 0 passes the test. It asks the system for any free port, and start() then writes the
    // real one to the bound-port file.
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
    // Key and certificate come first: without them the server is not started at all.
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
        // Written only once the server listens, and put in place in one step by QSaveFile, so a
        // reader never sees a half-written number or a port that is not open yet.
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
    // The path as asked for lies in a picture folder, and so does the file
    // it resolves to; the file itself is no link.
    const QString folderPicture = QLatin1String(kFolderPicture);
    // The permitted place that the requested path belongs to; empty means there is none.
    QString folder;
    if (devicePath == folderPicture) {
        folder = folderPicture;
    } else {
        // The three folders do not lie within each other, so at most one can match.
        for (const char *candidate : kPictureFolders)
            if (isUnder(devicePath, QLatin1String(candidate)))
                folder = QLatin1String(candidate);
    }
    if (folder.isEmpty())
        return false;
    const QFileInfo file(DeviceRoot::path(devicePath));
    // isFile() follows links and would accept one that leads to a file, hence the separate link
    // test.
    if (file.isSymLink() || !file.isFile() || file.size() > kMaxPictureBytes)
        return false;
    // Links in the folders on the way show up here: if "/opt/usb/pic/a" leads to another folder,
    // the resolved file no longer lies under the resolved picture folder and is refused. Equality
    // is allowed for the folder picture, where file and place are the same. The caller gets the
    // resolved path, the one that was checked.
    const QString real = file.canonicalFilePath();
    const QString realFolder = QFileInfo(DeviceRoot::path(folder)).canonicalFilePath();
    if (real.isEmpty() || realFolder.isEmpty() || (real != realFolder && !isUnder(real, realFolder)))
        return false;
    *hostFile = real;
    return true;
}

bool ChatDaemon::answerGet(const char *url, GetAnswer *answer)
{
    // The root address shows the start page.
    const char *path = std::strcmp(url, "/") == 0 ? "/Home.html" : url;
    // Every page lies below the client folder: a path that does not start
    // at "/" would be joined onto the folder's own name.
    if (path[0] != '/' || hasDotDotSegment(path))
        return false;

    const QString webRoot = QLatin1String(kWebRoot);
    const QString pathText = QString::fromUtf8(path);
    QString file;
    // True when the URL is itself a device path, as the thumbnail paths in the answers are;
    // otherwise the URL is relative to the client folder.
    bool itself = false;
    answer->mime = "text/html";
    // No size limit for the client's own pages; pictures get one below.
    answer->maxBytes = -1;
    if (endsWith(path, ".html")) {
        file = webRoot + pathText;
    } else if (endsWith(path, ".js")) {
        file = webRoot + pathText;
        answer->mime = "application/javascript";
    } else if (endsWith(path, ".css")) {
        file = webRoot + pathText;
        answer->mime = "text/css";
    } else if (endsWith(path, ".png")) {
        answer->mime = "image/png";
        // A PNG whose URL names the data partition is a stored thumbnail; any other PNG belongs to
        // the page design.
        itself = std::strstr(path, "mmcblk0p3") != nullptr;
        file = itself ? pathText : webRoot + pathText;
    } else if (endsWith(path, ".bmp")) {
        answer->mime = "image/png";
        itself = true;
        file = pathText;
    } else {
        // An unknown ending is no failure: the not-found page is sent like any other page.
        file = QStringLiteral("/opt/project/client/notfound.html");
    }

    if (itself) {
        answer->maxBytes = kMaxPictureBytes;
        // A refused picture returns false, which respondGet turns into a not-found answer.
        return isAllowedPicture(file, &answer->hostFile);
    }
    answer->hostFile = DeviceRoot::path(file);
    return true;
}

int ChatDaemon::respondGet(MHD_Connection *connection, const char *url)
{
    qDebug() << "GET responded from : " << url;
    // Any GET that carries the cookie renews the session, whether or not the page is found.
    touchSession(requestCookie(connection));
    GetAnswer answer;
    if (!answerGet(url, &answer))
        return sendNotFound(connection);
    sendFile(connection, QFile::encodeName(answer.hostFile).constData(), answer.mime, answer.maxBytes);
    return 1;
}

// ---- POST

int ChatDaemon::respondPost(MHD_Connection *connection, const char *url, const char *data, int size)
{
    // The address without its port, so a client that reconnects keeps its record of login
    // failures. Clients without a known address share the empty name.
    std::string client;
    if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
        if (info->client_addr)
            client = QHostAddress(info->client_addr).toString().toStdString();
    QString newCookie;
    const std::string answer = answerPost(url, requestCookie(connection), client, data, size, &newCookie);
    // The attributes hide the cookie from page scripts, keep it on encrypted connections and
    // withhold it from requests started by other sites.
    const QByteArray setCookie = newCookie.isEmpty()
        ? QByteArray()
        : (newCookie + QStringLiteral("; HttpOnly; Secure; SameSite=Strict; Path=/")).toLatin1();
    sendData(connection, answer.data(), int(answer.size()), kAnswerType, !newCookie.isEmpty(),
             setCookie.constData());
    return 1;
}

std::string ChatDaemon::answerPost(const std::string &path, const QString &cookie, const std::string &client,
                                   const char *data, int size, QString *newCookie)
{
    // Held for the whole command, so commands never overlap and need no further lock for the
    // members only they use. A slow one, such as the Wi-Fi scan, makes the others wait.
    std::lock_guard<std::mutex> locker(m_mutex);
    qDebug() << " post responded: " << path.c_str() << " size:" << size;
    std::string answer = kUnsupported;
    // Comes before the session check. It removes expired sessions first, so an old cookie is not
    // brought back to life by being used.
    touchSession(cookie);

    bool loggedIn = false;
    newCookie->clear();
    // The paths that work without a session: the login itself and what a page may ask for before
    // it.
    const bool open = path == "/login" || path == "/getHomeMessage" || path == "/checkNewFirmware"
        || path == "/heartbeat";
    // Asks only whether the session exists; the settings and about pages also need its login mark,
    // see below.
    if (!open && !getCookie(cookie)) {
        answer = kLoginAgain;
    } else if (path == "/login") {
        loggedIn = cmdLogin(client, data, size, answer);
        if (loggedIn) {
            *newCookie = addSession();
        } else {
            // Only the browser that failed loses its login.
            clearSessionLogin(cookie);
            std::printf("login failed\n");
            std::fflush(stdout);
        }
    } else if (path == "/logout") {
        // With the time at zero, the next heartbeat counts as the first again.
        m_current_time = 0;
        cmdLogOut(answer);
    } else if (path == "/heartbeat") {
        const int now = nowSeconds();
        // Zero means that no heartbeat has come since the last logout. Only the first one sends
        // the signal; later ones just move the time on.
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
    } else if (path == "/getFilesMessage") {
        // One answer is kept: the same body is answered from it until a
        // change is reported or another body is asked for.
        const QString body = QString::fromUtf8(data ? data : "", size);
        if (body != m_filesOldPath) {
            m_filesOldPath = body;
            m_getFileMsgOver = true;
        }
        // Reads and lowers the flag in one step, before the listing starts. A change reported
        // while the folders are being read raises it again, so the next request lists afresh.
        // Lowering it after the listing would lose that report.
        if (m_getFileMsgOver.exchange(false))
            cmdGetFilesMessage(data, size, answer);
        else if (!m_filesAllMsg.empty())
            answer = m_filesAllMsg;
    } else if (path == "/operation") {
        cmdOperation(data, size, answer);
    } else if (path == "/nozzlePreheat" || path == "/bedPreheat" || path == "/enableStaticIP"
               || path == "/enableProxy") {
        cmdSwitch(data, size, path, answer);
    } else if (path == "/setStaticIp") {
        cmdSetStatic(data, size, answer);
    } else if (path == "/setProxy") {
        cmdSetProxy(data, size, answer);
    } else if (path == "/getWifiList") {
        cmdGetWifiList(data, size, answer);
    } else if (path == "/startConnectWifi") {
        cmdStartConnectWifi(data, size, answer);
    } else if (path == "/getConnectWifiStatus") {
        cmdGetConnectWifiStatus(answer);
    } else if (path == "/checkNewFirmware") {
        cmdCheckNewFirmware(answer);
    } else if (path == "/startDownloadNewFirmware") {
        cmdDownloadNewFirmware(data, size, answer);
    } else if (path == "/startUpdateNewFirmware") {
        cmdUpdateNewFirmware(answer);
    } else if (path == "/getSettingsMessage" || path == "/getAboutMessage") {
        // A session can exist without being logged in: a failed login takes the mark away but
        // leaves the session.
        if (!sessionLoggedIn(cookie))
            answer = kLoginAgain;
        else if (path == "/getSettingsMessage")
            cmdGetSettingsMessage(answer);
        else
            cmdGetAboutMessage(answer);
    }
    return answer;
}

// ---- sessions

QString ChatDaemon::requestCookie(MHD_Connection *connection) const
{
    const char *value = MHD_lookup_connection_value(connection, MHD_COOKIE_KIND, "session");
    // Rebuilds the "session=..." form in which addSession stores cookies, so that the two can be
    // compared directly. Empty when the request has none.
    return value ? QStringLiteral("session=") + QString::fromLatin1(value) : QString();
}

// The caller must hold m_sessionMutex.
void ChatDaemon::dropExpiredSessions()
{
    const qint64 now = monotonicMs();
    // Runs from the end, so removing an entry does not shift those still to be looked at.
    for (int i = m_list_cookie.size() - 1; i >= 0; --i) {
        const Cookie &c = m_list_cookie.at(i);
        // The age counts from the last use, not from the login: with an expiry of 120 a session
        // ends after 120000 ms without a request, scaled by DeviceRoot.
        if (now - c.lastUse >= DeviceRoot::scaledMs(c.expireTime * 1000))
            m_list_cookie.removeAt(i);
    }
}

void ChatDaemon::touchSession(const QString &cookie)
{
    if (cookie.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    // Must come before the renewal, or a session past its time would be renewed instead of
    // dropped.
    dropExpiredSessions();
    for (Cookie &c : m_list_cookie)
        if (c.cookie == cookie)
            c.lastUse = monotonicMs();
}

// 1 when the cookie belongs to a live session, else 0. The session's login mark is not looked at.
int ChatDaemon::getCookie(const QString &cookie)
{
    m_isGoInCookie = false;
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
    // Expired sessions are not dropped here; in answerPost this runs after touchSession and
    // getCookie have done so.
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    for (const Cookie &c : qAsConst(m_list_cookie))
        if (c.cookie == cookie)
            return c.loggedIn;
    return false;
}

QString ChatDaemon::addSession()
{
    Cookie c;
    // A random UUID makes the cookie hard to guess. The "session=" part is stored with it because
    // respondPost sends the text as the cookie header.
    c.cookie = QStringLiteral("session=") + QUuid::createUuid().toString();
    c.createTime = nowSeconds();
    c.expireTime = 120;
    c.lastUse = monotonicMs();
    c.loggedIn = true;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    dropExpiredSessions();
    // New sessions are appended, so the first entry is the one created longest ago. Making room
    // before the append keeps the list at kMaxSessions or fewer.
    while (m_list_cookie.size() >= kMaxSessions)
        m_list_cookie.removeFirst();
    m_list_cookie.append(c);
    return c.cookie;
}

// Takes back the login but keeps the session, which can still use the commands that need no login
// mark.
void ChatDaemon::clearSessionLogin(const QString &cookie)
{
    if (cookie.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    for (Cookie &c : m_list_cookie)
        if (c.cookie == cookie)
            c.loggedIn = false;
}

// Ends every session and makes the next heartbeat the first again. It takes only the session lock,
// so it does not wait for a running command.
void ChatDaemon::setLogout()
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_current_time = 0;
    m_list_cookie.clear();
}

// The time of the last heartbeat in seconds since 1970, or 0 when there was none since the last
// logout.
int ChatDaemon::getCurrentTime() const
{
    return m_current_time;
}

// Checks in a fixed order: the body, then whether the address is shut out, then name and password.
// On success the caller creates the session.
bool ChatDaemon::cmdLogin(const std::string &client, const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdLogin", &body, answer))
        return false;
    // Comes before the password is looked at, so even the right one is refused during the lock. A
    // refused try is not counted and does not lengthen the lock.
    if (loginRefused(client)) {
        qWarning() << "webConsole/ChatDaemon" << __func__ << "login refused: too many failures from"
                   << QString::fromStdString(client);
        answer = kTooManyLogins;
        return false;
    }
    const QString userID = textMember(body, "UserID");
    const QString password = textMember(body, "Password");
    qDebug() << "userID::" << userID;
    PickSettingsConf settings;
    const QString storedPassword = settings.getWebConsolePassword();
    // Both compared every time, so the answer's timing tells nothing.
    const bool userOk = sameSecret(userID, settings.getWebConsoleUserID());
    const bool passwordOk = sameSecret(password, storedPassword);
    // An empty stored password lets nobody in; without this test an empty typed password would
    // match it.
    if (!userOk || !passwordOk || storedPassword.isEmpty()) {
        noteLogin(client, false);
        answer = fixedAnswer(400, "User Name Or Password Is Error.");
        return false;
    }
    noteLogin(client, true);
    // Code 600 instead of 200 marks a first login. It is sent until cmdChangePass has stored a new
    // password and set the mark to "no".
    answer = settings.getIsFirstLoginWebConsole() == QLatin1String("yes") ? fixedAnswer(600, "success.")
                                                                           : fixedAnswer(200, "success.");
    return true;
}

// Under m_loginMutex.
ChatDaemon::LoginFailures *ChatDaemon::loginRecord(const std::string &client, bool create)
{
    // Three results: the address's own record, the shared overflow record when the memory is full,
    // or null when the address is unknown, there is room and create is false. The pointer may be
    // used only while the lock is held.
    const auto it = m_loginFailures.find(client);
    if (it != m_loginFailures.end())
        return &it->second;
    // The sweep runs only when the memory is full, so usual logins do not pay for it.
    if (m_loginFailures.size() >= kMaxLoginClients) {
        // Records whose failures are over: their lock has passed and their
        // count would start over at their next failure.
        const auto now = std::chrono::steady_clock::now();
        const auto over = std::chrono::milliseconds(DeviceRoot::scaledMs(kLoginLockMs));
        for (auto r = m_loginFailures.begin(); r != m_loginFailures.end();) {
            // Both conditions must hold, so a record whose shut-out still runs is never dropped.
            // erase() returns the next entry, which keeps the loop valid.
            if (now - r->second.last > over && now >= r->second.refusedUntil)
                r = m_loginFailures.erase(r);
            else
                ++r;
        }
    }
    // Looked at again after the sweep, which may have made room.
    if (m_loginFailures.size() < kMaxLoginClients)
        return create ? &m_loginFailures[client] : nullptr;
    // The warning is written once and not for each further address.
    if (!m_loginOverflowNoted) {
        m_loginOverflowNoted = true;
        qWarning() << "webConsole/ChatDaemon" << __func__ << "failed logins from over" << int(kMaxLoginClients)
                   << "addresses: the others share one count";
    }
    return &m_loginOverflow;
}

bool ChatDaemon::loginRefused(const std::string &client)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    // Asked without create, so a mere check leaves no record behind for a new address.
    const LoginFailures *failures = loginRecord(client, false);
    return failures && std::chrono::steady_clock::now() < failures->refusedUntil;
}

void ChatDaemon::noteLogin(const std::string &client, bool ok)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    if (ok) {
        // The shared record is not cleared: it counts other addresses too.
        m_loginFailures.erase(client);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // With create set the result is never null: it is a record of the address or the shared one,
    // so it can be dereferenced.
    LoginFailures &failures = *loginRecord(client, true);
    // A client that stayed away past the lock starts over.
    if (failures.count > 0 && now - failures.last > std::chrono::milliseconds(DeviceRoot::scaledMs(kLoginLockMs)))
        failures.count = 0;
    ++failures.count;
    failures.last = now;
    // The first two failures have no effect yet; the third starts the first delay.
    if (failures.count < kFreeLoginFailures)
        return;
    // Failures 3, 4, 5, 6 and 7 give 1, 2, 4, 8 and 16 seconds. The eighth would give 32 and is
    // cut to 30, as is the ninth. From the tenth on the five-minute lock set here stays.
    int delayMs = kLoginLockMs;
    if (failures.count < kLoginLockFailures) {
        delayMs = kFirstLoginDelayMs;
        for (int i = kFreeLoginFailures; i < failures.count && delayMs < kMaxLoginDelayMs; ++i)
            delayMs *= 2;
        delayMs = std::min(delayMs, kMaxLoginDelayMs);
    }
    // Each further failure sets a new end counted from now, not from the end of the previous
    // delay.
    failures.refusedUntil = now + std::chrono::milliseconds(DeviceRoot::scaledMs(delayMs));
}

void ChatDaemon::cmdLogOut(std::string &answer)
{
    QJsonObject object;
    object.insert(QStringLiteral("ErrorCode"), 200);
    object.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(object);
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    // Ends the sessions of all browsers, not just the one that asked.
    m_list_cookie.clear();
}

// Changes the password in two writes, the password and then the first-login mark. If the second
// fails, the first is undone.
void ChatDaemon::cmdChangePass(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdChangePass", &body, answer))
        return;
    const QString oldPass = textMember(body, "OldPass");
    const QString newPass = textMember(body, "NewPass");
    PickSettingsConf settings;
    const QString stored = settings.getWebConsolePassword();
    // Tested before the length of the new password, so that answer is given only to someone who
    // knows the old one.
    if (!sameSecret(oldPass, stored)) {
        answer = fixedAnswer(400, "Old Password Is Error");
        return;
    }
    // "abcde" is refused and "abcdef" taken; 64 characters is the longest.
    if (newPass.size() < 6 || newPass.size() > 64) {
        answer = fixedAnswer(400, "Password Length Range Is 6~64");
        return;
    }
    const std::string failed = fixedAnswer(400, "Change Password Failed.");
    settings.setWebConsolePassword(newPass);
    // The setter gives no result, so its success is asked for right after it, before another write
    // replaces the information.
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
    // Here 0 means the read worked and the level comes back through the pointer. The second line
    // is read only when the first is readable and not 1.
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
    // A missing store counts as no jobs.
    if (!folder.exists())
        return 0;
    const QFileInfoList listing = folder.entryInfoList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
    // The filter leaves "." and ".." out itself.
    return checkNeedFileOut(listing, QStringLiteral("g3tolv"), QStringLiteral("g"), QStringLiteral("gcode")).size();
}

QString ChatDaemon::getInterfaceForEth0()
{
    // Only the first address of the interface is used; without one the result is empty.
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
    // The longest dotted IPv4 text has 15 characters. Anything longer, such as a full IPv6
    // address, is treated as no address.
    return ip.size() > 15 ? QString() : ip;
}

QString ChatDaemon::getInterfaceForWifi()
{
    qDebug() << "==========getInterface============";
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(QStringLiteral("wlan0")).addressEntries();
    // With Wi-Fi switched off in the settings there is no address, even if the interface still has
    // one.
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
    // The wired address is preferred and the Wi-Fi one is used only when that is empty.
    const QString camera = QStringLiteral("http://") + (eth.isEmpty() ? getWifiIp() : eth)
        + QStringLiteral(":10123/?action=stream");
    const QString status = QString::fromStdString(info.PrinterStatus);
    PickSettingsConf settings;

    QJsonObject o;
    // The open door replaces only "idle"; a printing or paused status is shown as it is.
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
    // The spelling of this key, like that of "FirwareVersion", is part of the answer's format:
    // changing it renames the member for every client.
    o.insert(QStringLiteral("PrintererAvailabelStorage"), info.PrintererAvailabelStorage);
    o.insert(QStringLiteral("PrintingProgress"), info.PrintingProgress);
    o.insert(QStringLiteral("PrintingFileName"), QString::fromStdString(info.PrintingFileName));
    o.insert(QStringLiteral("PrintingFilePic"), QString::fromStdString(info.PrintingFilePic));
    o.insert(QStringLiteral("PrinterCamera"), camera);
    o.insert(QStringLiteral("FirwareVersion"), settings.version());
    o.insert(QStringLiteral("FilamentType"), info.FilamentType);
    o.insert(QStringLiteral("RemainTime"), info.remainTime);
    o.insert(QStringLiteral("UsageCounter"), settings.getHours());
    // The preheat marks come from cmdSwitch or from the controller's reports, whichever was last.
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
    // States in which no job name is shown, even if the hub still holds the last one.
    static const QStringList noJob = {"idle", "canceled", "completed", "calibration", "leveling", "change_filament"};
    QJsonObject o;
    // 1 only when the printer is idle and the door is closed, so an open door counts as not idle.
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
    // Both marks are taken afresh from the settings. An "on" from cmdSwitch that was never
    // followed by stored addresses is therefore overwritten here.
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
    // Most values come from the hub; the offset, the Polar Cloud data and the G-code setting are
    // read from the settings.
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
    // Sent as a number; a stored text that is not one becomes 0.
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
    // Reduces any nonzero state to 1, the form in which the answers send it.
    m_isNozzleHeat = state ? 1 : 0;
}

void ChatDaemon::getPreHeat_msg_for_bed(int state)
{
    m_isBedHeat = state ? 1 : 0;
}

void ChatDaemon::setGetFileIsOver()
{
    // Makes the next file request read the folders again. The flag is atomic, so this does not
    // wait for a command that is running.
    m_getFileMsgOver = true;
}

// ---- job files

namespace {

// How deep below the stick's root (or the job store) a folder is listed, as
// the printer's own job browser walks.
const int kMaxFolderDepth = 16;

// A line of a job file is looked at only this far: a file without line
// breaks must not grow one line to its own size in memory.
const int kMaxLineBytes = 4096;

// Looks at the entry itself and not at what a link leads to. An entry that cannot be examined
// matches no type.
bool lstatIs(const QString &hostPath, mode_t type)
{
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// Opens a regular file for reading, never through a link. A FIFO or a
// device put where a job was expected would block the reader (and the
// console with it) for good: it is refused before anything is read, and the
// open itself cannot wait for a writer.
bool openRegular(QFile &file, const QString &hostPath)
{
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Asks the open descriptor and not the name, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds the QFile closes the descriptor; on failure it still has to be closed
    // here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The first line (trimmed) that holds the marker, each line read only up to
// the bound; false when there is none or the file cannot be read.
bool firstLineWith(const QString &hostPath, const QByteArray &marker, QByteArray *found)
{
    QFile file;
    if (!openRegular(file, hostPath))
        return false;
    // One byte longer than the bound because readLine() stores a terminating zero after at most
    // maxSize - 1 bytes.
    QByteArray buffer(kMaxLineBytes + 1, '\0');
    for (;;) {
        qint64 n = file.readLine(buffer.data(), kMaxLineBytes + 1);
        if (n <= 0)
            return false;
        // Copied before the rest of the line is read, which overwrites the buffer.
        const QByteArray line = QByteArray(buffer.constData(), int(n)).trimmed();
        bool complete = buffer.at(int(n) - 1) == '\n';
        // Skips the rest of a long line. Of a 10000-byte line the first 4096 bytes are kept, and
        // two more reads of 4096 and 1808 bytes are thrown away. Without this the rest would count
        // as new lines.
        while (!complete) {
            n = file.readLine(buffer.data(), kMaxLineBytes + 1);
            // The file ended without a line break; the last line is still searched below.
            if (n <= 0)
                break;
            complete = buffer.at(int(n) - 1) == '\n';
        }
        if (line.contains(marker)) {
            *found = line;
            return true;
        }
    }
}

// The suffixes of job files, in any case: cmdOperation accepts nothing else as a file type.
bool isJobSuffix(const QString &suffix)
{
    return suffix.compare(QLatin1String("g3tolv"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("gcode"), Qt::CaseInsensitive) == 0;
}

bool hasDotDot(const QString &path)
{
    // Compares whole segments, so a name such as "a..b" is allowed.
    return path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

QString withoutTrailingSlash(QString path)
{
    // The length test keeps "/" from becoming empty.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// True when the device folder lies at or below the device folder base and
// no link on the way leads elsewhere: its resolved path is the base's
// resolved path followed by the very names asked for.
bool resolvesBelow(const QString &deviceFolder, const QString &deviceBase)
{
    // Cleaned first, so doubled slashes and "." segments affect neither the comparison nor the
    // depth.
    const QString folder = QDir::cleanPath(deviceFolder);
    const QString base = QDir::cleanPath(deviceBase);
    if (folder != base && !folder.startsWith(base + QLatin1Char('/')))
        return false;
    // Each slash after the base is one level: the base itself has 0, and "/a/b" below it has 2.
    if (folder.mid(base.size()).count(QLatin1Char('/')) > kMaxFolderDepth)
        return false;
    const QString realBase = QFileInfo(DeviceRoot::path(base)).canonicalFilePath();
    const QString realFolder = QFileInfo(DeviceRoot::path(folder)).canonicalFilePath();
    // If the folder "a" is a link to its neighbour "b", the real path ends in "/b" where "/a" was
    // asked for, and the test fails. The base may itself be reached through a link, since its
    // resolved form is used. A missing base gives an empty path and fails too.
    return !realBase.isEmpty() && realFolder == realBase + folder.mid(base.size());
}

// A folder's entries by the listing rule: subfolders first, then job files,
// in name order ignoring case. Links and everything that is neither a folder
// nor a regular file are left out: a stick is outside input.
QFileInfoList jobListing(const QString &hostFolder)
{
    const QDir folder(hostFolder);
    if (!folder.exists())
        return QFileInfoList();
    const QFileInfoList listing =
        folder.entryInfoList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
    QFileInfoList plain;
    for (const QFileInfo &entry : listing) {
        const QString name = entry.fileName();
        // These two are passed on untested; checkNeedFileOut leaves them out itself.
        if (name == QLatin1String(".") || name == QLatin1String("..")) {
            plain << entry;
            continue;
        }
        // Asks with lstat, so a link to a folder or file is neither and drops out, as do pipes and
        // devices.
        if (lstatIs(entry.absoluteFilePath(), S_IFDIR) || lstatIs(entry.absoluteFilePath(), S_IFREG))
            plain << entry;
    }
    return checkNeedFileOut(plain, QStringLiteral("g3tolv"), QStringLiteral("g"), QStringLiteral("gcode"));
}

}  // namespace

// The print time from a G-code comment: ";TIME:3661" gives 3661. The first line holding "TIME"
// decides; if no whole number follows its colon, the result is 0.
int ChatDaemon::getGcodeTime(QString filePath)
{
    QByteArray line;
    if (!firstLineWith(filePath, QByteArrayLiteral("TIME"), &line))
        return 0;
    const int colon = line.indexOf(':');
    if (colon < 0)
        return 0;
    bool ok = false;
    const int seconds = line.mid(colon + 1).trimmed().toInt(&ok, 10);
    return ok ? seconds : 0;
}

// The text after the colon, unit included: ";Filament used: 1.5m" gives "1.5m". It is "0" when
// there is no such line or no colon.
QString ChatDaemon::getGcodeFilamentUsed(QString filePath)
{
    QByteArray line;
    if (!firstLineWith(filePath, QByteArrayLiteral("Filament used"), &line))
        return QStringLiteral("0");
    const int colon = line.indexOf(':');
    if (colon < 0)
        return QStringLiteral("0");
    return QString::fromUtf8(line.mid(colon + 1).trimmed());
}

// Removes nothing: it tells whether a folder holds nothing that the listing would show.
bool ChatDaemon::removeNullFile(QString filePath)
{
    return jobListing(filePath).isEmpty();
}

void ChatDaemon::cmdGetFilesMessage(const char *data, int size, std::string &answer)
{
    if (size <= 0 || !data) {
        answer = kNoData;
        // answerPost has already lowered the flag. Raising it again makes the same body be
        // examined next time, instead of being answered with a list kept from an earlier request.
        m_getFileMsgOver = true;
        return;
    }
    QJsonObject body;
    if (!parseBody(data, size, "cmdGetFilesMessage", &body, answer)) {
        if (answer == kJsonError)
            m_getFileMsgOver = true;
        return;
    }
    const QString usbDirPath = textMember(body, "usbDirPath");
    qDebug() << "getSearchPath::" << usbDirPath;
    if (usbDirPath.isEmpty()) {
        answer = fixedAnswer(400, "File Dir Is Null: 0.");
        m_getFileMsgOver = true;
        return;
    }
    getFilesList(usbDirPath, answer);
}

// Builds the file list and keeps it in m_filesAllMsg. A folder that is not permitted gives a
// success answer without entries of its own, not an error.
void ChatDaemon::getFilesList(QString usbDirPath, std::string &answer)
{
    const QString stick = QLatin1String(kStickRoot);
    const QString source = withoutTrailingSlash(QLatin1String(kJobFolder));
    const QString folder = withoutTrailingSlash(usbDirPath);

    QFileInfoList entries;
    int localCount = 0;
    // Asking for the stick's root also returns the jobs of the job store. They come first, and
    // localCount marks where they end.
    if (usbDirPath == stick) {
        entries = jobListing(DeviceRoot::path(source));
        localCount = entries.size();
    }

    // The job store itself is not accepted here, only folders below it; its jobs are listed
    // together with the stick's root.
    const bool known = !hasDotDot(folder)
        && (folder == stick || folder.startsWith(stick + QLatin1Char('/')) || folder.startsWith(source + QLatin1Char('/')));
    // The depth and the links are measured from the place the folder belongs to.
    const QString base = folder.startsWith(source + QLatin1Char('/')) ? source : stick;
    if (known && resolvesBelow(folder, base)) {
        const QFileInfoList listed = jobListing(DeviceRoot::path(folder) + QLatin1Char('/'));
        qDebug() << "usbFileList length before: " << listed.size();
        // A folder that could not be opened is not offered.
        const bool bottom = QDir::cleanPath(folder).mid(base.size()).count(QLatin1Char('/')) >= kMaxFolderDepth;
        // Counts only for the log line.
        int kept = 0;
        for (const QFileInfo &entry : listed) {
            // Leaves out subfolders with nothing to show. At the depth limit every subfolder goes,
            // because resolvesBelow would refuse to open it.
            if (entry.isDir() && (bottom || removeNullFile(entry.absoluteFilePath() + QLatin1Char('/'))))
                continue;
            entries << entry;
            ++kept;
        }
        qDebug() << "usbFileList length after: " << kept;
    }

    const QString stickPictures = QLatin1String(kUsbPictures);
    const QString localPictures = QLatin1String(kJobPictures);
    QJsonArray list;
    for (int i = 0; i < entries.size(); ++i) {
        const QFileInfo &entry = entries.at(i);
        // Relies on the order built above: the first localCount entries are those of the job
        // store.
        const bool local = i < localCount;
        // Without a slash at the end, which is the form cmdOperation compares when the browser
        // sends the path back.
        const QString filePath = local ? source : folder;
        // Removes only the last suffix of a job: "part.v2.gcode" is sent as "part.v2" with type
        // "gcode", and cmdOperation joins the two again with a dot.
        const QString name = entry.completeBaseName();
        QJsonObject o;
        o.insert(QStringLiteral("FileName"), name);
        o.insert(QStringLiteral("FilePath"), filePath);
        // A JSON number is a double, which is exact for sizes up to 2^53 bytes.
        o.insert(QStringLiteral("FileSize"), double(entry.size()));
        if (entry.isDir()) {
            o.insert(QStringLiteral("From"), QStringLiteral("USB"));
            o.insert(QStringLiteral("ImageThumbnailFile"), QLatin1String(kFolderPicture));
            o.insert(QStringLiteral("FileType"), QStringLiteral("dir"));
            o.insert(QStringLiteral("PrintTime"), 0);
            o.insert(QStringLiteral("FilamentUsed"), QStringLiteral("0"));
            // A folder can be opened but not printed.
            o.insert(QStringLiteral("EnablePrint"), QStringLiteral("disable"));
            list.append(o);
            continue;
        }
        const QString suffix = entry.suffix();
        const bool ownJob = suffix.compare(QLatin1String("g3tolv"), Qt::CaseInsensitive) == 0;
        // "cube.g3tolv" has the picture "cube.bmp" and "cube.gcode" has "cube_gcode.bmp", so jobs
        // that differ only in their type do not share one.
        const QString pictureName = ownJob ? name + QStringLiteral(".bmp")
                                           : name + QLatin1Char('_') + suffix + QStringLiteral(".bmp");
        QString picture;
        if (local) {
            picture = localPictures + pictureName;
        } else {
            picture = filePath + QLatin1Char('/') + pictureName;
            // The stick's pictures lie in a mirror: "/tmp/mnt/dev/sda1/parts/cube.bmp" becomes
            // "/opt/usb/pic/parts/cube.bmp", which is a folder isAllowedPicture accepts.
            if (picture.startsWith(stick + QLatin1Char('/')))
                picture = stickPictures + picture.mid(stick.size());
        }
        int printTime = 0;
        QString filament = QStringLiteral("0");
        bool enable = true;
        if (!ownJob) {
            // Each of the two calls opens the file and searches it from the start, until its
            // marker is found or the file ends.
            printTime = getGcodeTime(entry.absoluteFilePath());
            filament = getGcodeFilamentUsed(entry.absoluteFilePath());
            enable = entry.size() > 0;
        } else if (entry.size() < kJobHeaderSize) {
            // Too short to hold a whole job header, so it is offered but cannot be started.
            enable = false;
        } else {
            QFile file;
            Header header;
            // Only the header is read, whatever the size of the job. If it cannot be opened or
            // parsed, the time stays 0 and the filament "0".
            if (openRegular(file, entry.absoluteFilePath()) && parseJobHeader(file.read(kJobHeaderSize), &header)) {
                printTime = int(header.timeUsed);
                // The two amounts are added and divided by 1000 to give metres: 1500 and 500
                // become "2m".
                const double used = (double(header.materialUsed[0]) + double(header.materialUsed[1])) / 1000.0;
                filament = QString::number(used, 'g', 6) + QLatin1Char('m');
            }
        }
        o.insert(QStringLiteral("From"), local ? QStringLiteral("Local") : QStringLiteral("USB"));
        o.insert(QStringLiteral("ImageThumbnailFile"), picture);
        o.insert(QStringLiteral("FileType"), suffix);
        o.insert(QStringLiteral("PrintTime"), printTime);
        o.insert(QStringLiteral("FilamentUsed"), filament);
        o.insert(QStringLiteral("EnablePrint"), enable ? QStringLiteral("enable") : QStringLiteral("disable"));
        list.append(o);
    }

    QJsonObject o;
    o.insert(QStringLiteral("FileList"), list);
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
    // Kept for answerPost. Only a finished list is stored, never an error answer.
    m_filesAllMsg = answer;
}

// Checks a print or delete request for one file and passes it to the controller; nothing is opened
// or removed here.
void ChatDaemon::cmdOperation(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (size <= 0 || !data || !parseBody(data, size, "cmdOperation", &body, answer)) {
        // This command keeps the unsupported-command answer for every bad body.
        answer = kUnsupported;
        return;
    }
    const QString cmd = textMember(body, "Cmd");
    const QString from = textMember(body, "From");
    const QString fileName = textMember(body, "FileName");
    const QString fileType = textMember(body, "FileType");
    const QString filePath = textMember(body, "FilePath");
    // All five members are needed; a missing one and one of the wrong type both count as empty.
    if (cmd.isEmpty() || from.isEmpty() || fileName.isEmpty() || fileType.isEmpty() || filePath.isEmpty()) {
        answer = fixedAnswer(400, "Some Message Is NULL");
        return;
    }

    // Only a job of the job store or of the stick, named by plain names; the
    // file itself must be a regular file reached through no link.
    const QString stick = QLatin1String(kStickRoot);
    const QString source = withoutTrailingSlash(QLatin1String(kJobFolder));
    const QString folder = withoutTrailingSlash(filePath);
    // Stays empty unless the stated origin and the folder agree: "Local" only with the job store
    // itself, "USB" with the stick or a folder below it.
    QString base;
    if (from == QLatin1String("Local") && folder == source)
        base = source;
    else if (from == QLatin1String("USB") && (folder == stick || folder.startsWith(stick + QLatin1Char('/'))))
        base = stick;
    // A zero character would end the path early in the C calls, so the file examined would differ
    // from the one named.
    const bool plainName = !fileName.contains(QLatin1Char('/')) && fileName != QLatin1String("..")
        && !fileName.contains(QChar(0)) && !filePath.contains(QChar(0)) && !fileType.contains(QLatin1Char('/'));
    // The text tests come first and the file system is asked last, so nothing is looked up for a
    // name that is refused anyway.
    const bool allowed = !base.isEmpty() && plainName && isJobSuffix(fileType) && !hasDotDot(filePath)
        && resolvesBelow(folder, base)
        && lstatIs(DeviceRoot::path(folder + QLatin1Char('/') + fileName + QLatin1Char('.') + fileType), S_IFREG);
    if (!allowed) {
        qWarning() << "webConsole/chatdaemon" << __func__ << "refused a file outside the job places";
        answer = fixedAnswer(400, "File Path Is Not Allowed");
        return;
    }
    if (cmd != QLatin1String("print") && cmd != QLatin1String("delete")) {
        answer = fixedAnswer(400, "Unknown command");
        return;
    }
    // The receiver gets the parts as the browser sent them and has to join the path itself. The
    // success answer only says that the request was passed on.
    emit sig_webconsole_fileOperation(cmd, from, fileName, fileType, filePath);
    answer = fixedAnswer(200, "success");
}

// ---- heating, network and firmware

bool ChatDaemon::ipIsError(QString &text)
{
    // An IPv6 scope ("%" and an interface name) is free text that the
    // address parser passes on as it came: no proxy address needs one.
    QHostAddress address;
    // An empty text does not parse either, so a missing proxy address is reported as a format
    // error.
    return !address.setAddress(text) || text.contains(QLatin1Char('%'));
}

bool ChatDaemon::isNumber(QString &text)
{
    // Characters outside Latin-1 become a question mark and fail the digit test. An empty text
    // passes, so the caller has to test for that itself.
    const QByteArray latin1 = text.toLatin1();
    for (const char c : latin1)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool ChatDaemon::isSpecial(QString &text)
{
    // Characters refused in a proxy's user name and password. An empty text contains none and
    // passes.
    static const QString refused = QStringLiteral("=&'\"<>\\/;");
    for (const QChar c : refused)
        if (text.contains(c))
            return true;
    return false;
}

bool ChatDaemon::isUrl(QString &text)
{
    // The tolerant mode lets Qt repair small slips, such as a blank, before it judges the address.
    return !text.isEmpty() && QUrl(text, QUrl::TolerantMode).isValid();
}

// One handler for four on/off switches, which differ only in the mark they set and the signals
// they send. All checks on the value come first, so a bad request changes nothing.
void ChatDaemon::cmdSwitch(const char *data, int size, const std::string &path, std::string &answer)
{
    if (size <= 0 || !data) {
        answer = kNoData;
        return;
    }
    const QByteArray latin1 = QString::fromUtf8(data, size).toLatin1();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(latin1, &error);
    if (error.error != QJsonParseError::NoError) {
        // Only names the command in the log line.
        const char *function = path == "/nozzlePreheat" ? "cmdNozzleHeat"
            : path == "/bedPreheat"                     ? "cmdBedHeat"
            : path == "/enableStaticIP"                 ? "cmdEnableStaticIP"
                                                        : "cmdEnableProxy";
        qWarning() << "webConsole/chatdaemon" << function << ": json parse error";
        answer = kJsonError;
        return;
    }
    if (!document.isObject()) {
        answer = fixedAnswer(400, "Command Value Is Not Object.");
        return;
    }
    const QJsonObject body = document.object();
    if (!body.contains(QLatin1String("value"))) {
        answer = fixedAnswer(400, "Have Not Contains Value.");
        return;
    }
    const QJsonValue value = body.value(QLatin1String("value"));
    if (!value.isString()) {
        answer = fixedAnswer(400, "The Value Is Not String.");
        return;
    }
    const QString text = value.toString();
    if (text != QLatin1String("on") && text != QLatin1String("off")) {
        answer = fixedAnswer(400, "Unknown Get Data.");
        return;
    }
    const bool on = text == QLatin1String("on");
    if (path == "/nozzlePreheat") {
        // Set at once, so the next status answer shows the wish; the controller's later report
        // overwrites it through getPreHeat_msg_for_extruder.
        m_isNozzleHeat = on ? 1 : 0;
        if (on)
            emit sig_startNozzleHeat();
        else
            emit sig_stopNozzleHeat();
    } else if (path == "/bedPreheat") {
        m_isBedHeat = on ? 1 : 0;
        if (on)
            emit sig_startBedHeat();
        else
            emit sig_stopBedHeat();
    } else if (path == "/enableStaticIP") {
        // Switching on waits for the addresses of the next "/setStaticIp".
        m_isEnableStaticIP = on ? 1 : 0;
        if (!on)
            emit sig_webconsole_disableStaticIP();
    } else {
        // As with the static address, switching on sends no signal: the proxy is enabled by
        // "/setProxy", which brings its data.
        m_isEnableProxy = on ? 1 : 0;
        if (!on)
            emit sig_webconsole_disableProxy();
    }
    answer = fixedAnswer(200, "success.");
}

void ChatDaemon::cmdSetStatic(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdSetStatic", &body, answer))
        return;
    // These values end up as arguments of ifconfig and route: only the
    // dotted IPv4 form is taken, and what goes on is its canonical text.
    QStringList values;
    // The order here sets the positions used in the signal below. The first value that fails ends
    // the command before anything is sent, so the controller never gets a partial set.
    for (const char *name : {"StaticIP", "Netmask", "Gateway", "DnsServer"}) {
        const QString value = Ipv4Address::normalised(textMember(body, name));
        if (value.isEmpty()) {
            answer = fixedAnswer(400, "Ip Adderss Format Error");
            return;
        }
        values << value;
    }
    emit sig_webconsole_enableStaticIP(values.at(0), values.at(1), values.at(2), values.at(3));
    answer = fixedAnswer(200, "success");
}

void ChatDaemon::cmdSetProxy(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdSetProxy", &body, answer))
        return;
    // Not const because the checking functions take a plain reference.
    QString ip = textMember(body, "ProxyIP");
    QString url = textMember(body, "ProxyURL");
    QString port = textMember(body, "ProxyPort");
    QString user = textMember(body, "ProxyUserName");
    QString password = textMember(body, "ProxyPassword");
    if (ipIsError(ip)) {
        answer = fixedAnswer(400, "Ip Address Format Error");
        return;
    }
    if (!isNumber(port)) {
        answer = fixedAnswer(400, "Port Format Error");
        return;
    }
    if (isSpecial(user) || isSpecial(password)) {
        answer = fixedAnswer(400, "User name or password have special characters");
        return;
    }
    if (!isUrl(url)) {
        answer = fixedAnswer(400, "Url Format Error");
        return;
    }
    // Catches what the checks above let through when empty: the port, the user name and the
    // password.
    if (ip.isEmpty() || port.isEmpty() || user.isEmpty() || password.isEmpty()) {
        answer = fixedAnswer(400, "Some Message Is NULL");
        return;
    }
    emit sig_webconsole_enableProxy(ip, url, port, user, password);
    answer = fixedAnswer(200, "success");
}

QString ChatDaemon::connectedWifiName() const
{
    web_printInfo info;
    Singleton<StatusManager>::instance()->getWebPrintInfo(info);
    // The settings keep the network's name after the connection is lost, so the hub's flag decides
    // whether it is shown.
    return info.wifi_connected_flag == QLatin1String("1") ? PickSettingsConf().ssidOfWifi() : QString();
}

void ChatDaemon::cmdGetWifiList(const char *data, int size, std::string &answer)
{
    qDebug() << " cmdGetWifiList";
    QJsonObject body;
    if (!parseBody(data, size, "cmdGetWifiList", &body, answer, false))
        return;
    // A missing or non-numeric "Cmd" counts as 0, and like every value other than 1 it asks for a
    // disconnect before the scan.
    const int cmd = body.value(QLatin1String("Cmd")).toInt(0);
    qDebug() << "cmd:" << cmd;
    if (cmd != 1)
        emit sig_webconsole_disConnectWifi();
    getWifiList(answer);
}

void ChatDaemon::getWifiList(std::string &answer)
{
    // The scan holds the console for its whole (bounded) run.
    Wifi wifi("/sbin/iwlist", "wlan0");
    std::list<wifi_ap_t> aps;
    const int result = wifi.scan(aps);
    // A failed scan is only logged; the browser still gets a success answer with the networks
    // found, possibly none.
    if (result != 0)
        qWarning() << "webConsole/chatdaemon" << __func__ << "scan failed:" << result;
    QJsonArray list;
    for (const wifi_ap_t &ap : aps) {
        QJsonObject o;
        o.insert(QStringLiteral("SSID"), QString::fromStdString(ap.ssid));
        o.insert(QStringLiteral("Level"), int(ap.dbm));
        const QString type = QString::fromStdString(ap.type);
        o.insert(QStringLiteral("Lock"), type == QLatin1String("open") ? 0 : 1);
        // Reduced to three kinds: "open" and "wep" stay, anything else, such as "wpa2", is sent as
        // "wpa".
        o.insert(QStringLiteral("Type"),
                 type == QLatin1String("open") || type == QLatin1String("wep") ? type : QStringLiteral("wpa"));
        list.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("WifiList"), list);
    o.insert(QStringLiteral("CntWifiNow"), connectedWifiName());
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

void ChatDaemon::cmdStartConnectWifi(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdStartConnectWifi", &body, answer))
        return;
    const QString ssid = textMember(body, "SSID");
    const QString password = textMember(body, "Password");
    const QString type = textMember(body, "Type");
    // Only both being empty is refused here, since an open network has no password; the finer
    // rules follow below.
    if (ssid.isEmpty() && password.isEmpty()) {
        answer = fixedAnswer(400, "SSID and Password Is NULL");
        return;
    }
    // A network the supplicant file cannot hold is turned away here, before
    // the controller saves or shows anything of it.
    const QString refusal = SomeTools::wifiConfRefusal(ssid, password, type);
    if (!refusal.isEmpty()) {
        answer = fixedAnswer(400, refusal.toUtf8().constData());
        return;
    }
    // Only asks for the connection. The browser learns how it went from "/getConnectWifiStatus".
    emit sig_webconsole_startConnectWifi(ssid, password, type);
    answer = fixedAnswer(200, "success");
}

void ChatDaemon::cmdGetConnectWifiStatus(std::string &answer)
{
    webConsole_about_info about;
    Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
    QJsonObject o;
    // The state as the controller last reported it to the hub; nothing is tested here.
    o.insert(QStringLiteral("Status"), about.ConnectWifiStatus);
    o.insert(QStringLiteral("CntWifiNow"), connectedWifiName());
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
    qDebug() << "cmdGetConnect:" << QString::fromStdString(answer);
}

void ChatDaemon::cmdCheckNewFirmware(std::string &answer)
{
    // Answers from what the hub already knows and starts no search, so it returns at once.
    webConsole_about_info about;
    Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
    QJsonObject o;
    o.insert(QStringLiteral("FirmwareHaveUpdate"), about.FirmwareHaveUpdate);
    o.insert(QStringLiteral("FirmwareNewVersion"), about.FirmwareNewVersion);
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
}

void ChatDaemon::cmdDownloadNewFirmware(const char *data, int size, std::string &answer)
{
    QJsonObject body;
    if (!parseBody(data, size, "cmdDownloadNewFirmware", &body, answer, false))
        return;
    QJsonObject o;
    // "Cmd" 1 starts a download; any other value, or none, asks for the progress.
    if (body.value(QLatin1String("Cmd")).toInt(0) == 1) {
        // The start is taken on the GUI thread, later: a progress request
        // that overtakes it must not read the last download's end ("111",
        // "100") as this one's and stop following it.
        webConsole_info info;
        webConsole_about_info last;
        Singleton<StatusManager>::instance()->getWebconsoleInfo(info);
        Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(last);
        // Only an ended download is set back: with the printer idle, a last value of 100 or 111
        // becomes 0, while 45 from a running download stays. This must happen before the signal,
        // or it could wipe out the new download's first value.
        if (info.PrinterStatus == "idle" && (last.DownloadProgress == 100 || last.DownloadProgress == 111))
            Singleton<StatusManager>::instance()->setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, QStringLiteral("0"));
        emit sig_webconsole_DownloadNewFirmware();
        o.insert(QStringLiteral("Progress"), 0);
        o.insert(QStringLiteral("ErrorCode"), 200);
        o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    } else {
        webConsole_about_info about;
        Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
        // 111 is no percentage but the mark of a failed download. It is still sent as the
        // progress, together with code 400.
        const bool failed = about.DownloadProgress == 111;
        o.insert(QStringLiteral("Progress"), about.DownloadProgress);
        o.insert(QStringLiteral("ErrorCode"), failed ? 400 : 200);
        o.insert(QStringLiteral("Message"), failed ? QStringLiteral("download failed") : QStringLiteral("success"));
    }
    answer = dataAnswer(o);
}

void ChatDaemon::cmdUpdateNewFirmware(std::string &answer)
{
    QJsonObject o;
    o.insert(QStringLiteral("ErrorCode"), 200);
    o.insert(QStringLiteral("Message"), QStringLiteral("success"));
    answer = dataAnswer(o);
    // Only starts the update; the success answer says nothing about how it ends.
    emit sig_webconsole_updateNewFirmware();
}
