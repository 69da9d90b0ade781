#ifndef CHATDAEMON_H
#define CHATDAEMON_H

#include "webConsole/daemon.h"

#include <QList>
#include <QMutex>

#include <chrono>
#include <map>
#include <mutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <string>

// One login of a browser: the cookie text ("session=" and the identifier),
// its login time and its lifetime in seconds. A session unused for its
// lifetime is dropped; any request carrying its cookie counts as use.
class Cookie
{
public:
    Cookie();
    Cookie(const Cookie &other);
    Cookie &operator=(const Cookie &other);
    ~Cookie();

    QString cookie;
    int createTime = 0;
    int expireTime = 120;
    // Not shown to anyone: when the session was last used (monotonic ms),
    // and whether its login still stands.
    qint64 lastUse = 0;
    bool loggedIn = true;
};

// The printer's web console: the HTTPS server a browser on the local
// network talks to (client files by GET, commands by POST with JSON bodies).
//
// Commands are handled on the server's one thread under the request lock
// and leave as queued signals; the console never waits for their effect.
// The sessions have a lock of their own, so the GUI thread's setLogout never
// waits behind a long command. Passwords are never logged.
class ChatDaemon : public QObject, public Daemon
{
    Q_OBJECT
public:
    static const unsigned int kPort = 11134;
    static const int kMaxSessions = 16;

    ChatDaemon();
    ~ChatDaemon() override;

    // Loads (or first makes) the TLS pair and starts serving. Call once the
    // console is wired; false when there is no console this run.
    bool start();

    // GUI thread.
    void setLogout();
    int getCurrentTime() const;
    void getPreHeat_msg_for_extruder(int state);
    void getPreHeat_msg_for_bed(int state);
    void setGetFileIsOver();

    // The port to listen on: 11134, or under a device root the number in the
    // root's sim/webconsole-port (0 picks a free one, which start() then
    // writes into sim/webconsole-port.bound).
    static unsigned int configuredPort();
    static QString boundPortFile();

    // The readers of a plain G-code file (host path): the print time in
    // seconds from the first line holding "TIME", the filament use as the
    // slicer wrote it from the first line holding "Filament used". Only a
    // regular file is read, and each line only up to a bound.
    static int getGcodeTime(QString filePath);
    static QString getGcodeFilamentUsed(QString filePath);

    // Checks of the network commands' texts.
    static bool ipIsError(QString &text);
    static bool isNumber(QString &text);
    static bool isSpecial(QString &text);
    static bool isUrl(QString &text);

    // The dispatcher of a command as the server hands it over (its path, the
    // "session=" cookie it carried, the client's address, the body): the
    // answer to send, and in *newCookie the session a login opened (else
    // empty). Any thread; one command at a time.
    std::string answerPost(const std::string &path, const QString &cookie, const std::string &client,
                           const char *data, int size, QString *newCookie);

    // What a GET of `url` is answered with: false for "not found", else the
    // host file to send, its type and its size bound (-1 for none). Pages
    // come only from the client folder, pictures only from the picture
    // folders (real files, no links). Any thread.
    struct GetAnswer {
        QString hostFile;
        const char *mime = "text/html";
        qint64 maxBytes = -1;
    };
    static bool answerGet(const char *url, GetAnswer *answer);
    // Picture paths sent as they are: only real files in the allowed places.
    static bool isAllowedPicture(const QString &devicePath, QString *hostFile);

    // The interface addresses the home page's camera link uses.
    QString getEthIp();
    QString getWifiIp();
    QString getInterfaceForEth0();
    QString getInterfaceForWifi();

signals:
    void sig_startNozzleHeat();
    void sig_stopNozzleHeat();
    void sig_startBedHeat();
    void sig_stopBedHeat();
    void sig_webconsole_enableStaticIP(QString staticIP, QString netmask, QString gateway, QString dns);
    void sig_webconsole_disableStaticIP();
    void sig_webconsole_enableProxy(QString proxyIp, QString proxyUrl, QString proxyPort, QString proxyUsername,
                                    QString proxyPassword);
    void sig_webconsole_disableProxy();
    void sig_webconsole_fileOperation(QString cmd, QString from, QString fileName, QString fileType,
                                      QString filePath);
    void sig_webconsole_updateNewFirmware();
    void sig_webconsole_DownloadNewFirmware();
    void sig_webconsole_startConnectWifi(QString ssid, QString password, QString type);
    void sig_webconsole_disConnectWifi();
    void sig_startHeartBeat();

protected:
    int respondGet(MHD_Connection *connection, const char *url) override;
    int respondPost(MHD_Connection *connection, const char *url, const char *data, int size) override;

private:
    // Sessions.
    QString requestCookie(MHD_Connection *connection) const;
    int getCookie(const QString &cookie);
    bool sessionLoggedIn(const QString &cookie);
    void dropExpiredSessions();
    QString addSession();
    void clearSessionLogin(const QString &cookie);
    void touchSession(const QString &cookie);
    bool cmdLogin(const std::string &client, const char *data, int size, std::string &answer);
    void cmdLogOut(std::string &answer);
    void cmdChangePass(const char *data, int size, std::string &answer);

    // Status queries.
    void cmdGetHomeMessage(std::string &answer);
    void cmdGetFileStatus(std::string &answer);
    void cmdGetSettingsMessage(std::string &answer);
    void cmdGetAboutMessage(std::string &answer);
    bool doorOpen() const;
    int localJobCount() const;


    // Job files.
    void cmdGetFilesMessage(const char *data, int size, std::string &answer);
    void getFilesList(QString usbDirPath, std::string &answer);
    bool removeNullFile(QString filePath);
    void cmdOperation(const char *data, int size, std::string &answer);

    // Heating, network and firmware.
    void cmdSwitch(const char *data, int size, const std::string &path, std::string &answer);
    void cmdSetStatic(const char *data, int size, std::string &answer);
    void cmdSetProxy(const char *data, int size, std::string &answer);
    void cmdGetWifiList(const char *data, int size, std::string &answer);
    void getWifiList(std::string &answer);
    void cmdStartConnectWifi(const char *data, int size, std::string &answer);
    void cmdGetConnectWifiStatus(std::string &answer);
    void cmdCheckNewFirmware(std::string &answer);
    void cmdDownloadNewFirmware(const char *data, int size, std::string &answer);
    void cmdUpdateNewFirmware(std::string &answer);
    QString connectedWifiName() const;

    // Failed logins of one client address: after a few, each failure shuts
    // that address out for a time that doubles, then for a longer lock. The
    // right password from another address is not held up by them, unless
    // that address is one the memory has no room for while it is full: those
    // share one record (m_loginOverflow), whose lock ends like any other.
    struct LoginFailures {
        int count = 0;
        std::chrono::steady_clock::time_point refusedUntil;
        std::chrono::steady_clock::time_point last;
    };
    bool loginRefused(const std::string &client);
    void noteLogin(const std::string &client, bool ok);
    // The client's record: its own, a new one (with create) while there is
    // room, else the shared one; none when it has none and there is room.
    LoginFailures *loginRecord(const std::string &client, bool create);
    std::mutex m_loginMutex;        // the login records below
    std::map<std::string, LoginFailures> m_loginFailures;
    LoginFailures m_loginOverflow;
    bool m_loginOverflowNoted = false;

    std::mutex m_sessionMutex;         // m_list_cookie and the session flags
    QList<Cookie> m_list_cookie;
    bool m_isGoInCookie = false;    // request thread only
    std::atomic<int> m_current_time{0};
    std::mutex m_mutex;             // one command at a time
    std::atomic<int> m_isNozzleHeat{0};
    std::atomic<int> m_isBedHeat{0};
    int m_isEnableStaticIP = 0;
    int m_isEnableProxy = 0;
    std::atomic<bool> m_getFileMsgOver{true};
    std::string m_filesAllMsg;
    QString m_filesOldPath;
    QString m_serialNumber;
};

#endif
