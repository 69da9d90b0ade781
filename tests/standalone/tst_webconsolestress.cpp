// Browsers hammer the web console while the GUI thread logs it out and sets
// the preheat states, as the controller's heartbeat watch and preheat page
// do. Under the thread checker no access of the two threads may race, and
// setLogout must come back while commands run. Built from the console's own
// sources and their few helpers only.
#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "webConsole/ChatDaemon.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

size_t discard(char *, size_t size, size_t n, void *) { return size * n; }

// One browser: its own handle and cookie store, a bounded number of requests.
void browse(unsigned port, int rounds, std::atomic<int> *answered)
{
    CURL *curl = curl_easy_init();
    if (!curl)
        return;
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    const char *paths[] = {"/login", "/heartbeat", "/getHomeMessage", "/getSettingsMessage", "/getFileStatus",
                           "/logout"};
    for (int i = 0; i < rounds; ++i) {
        const char *path = paths[i % 6];
        const QByteArray url = QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path).toLatin1();
        const char *body = std::strcmp(path, "/login") == 0 ? "{\"UserID\":\"admin\",\"Password\":\"stress-pass\"}" : "";
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
        if (curl_easy_perform(curl) == CURLE_OK)
            ++*answered;
    }
    curl_easy_cleanup(curl);
}

// A hostile client at 127.0.9.`host`: `count` connections that send a byte
// now and then and never a request; each one the server closes is opened
// again at once, until `stop`. The reopenings are counted.
void hold(unsigned port, int host, int count, const std::atomic<bool> *stop, std::atomic<int> *reopened)
{
    sockaddr_in from {};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl((127u << 24) | (9u << 8) | unsigned(host));
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto open = [&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0
            || ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    std::vector<pollfd> fds(size_t(count), pollfd{-1, POLLIN, 0});
    for (int round = 0; !*stop; ++round) {
        for (pollfd &p : fds) {
            if (p.fd < 0)
                p.fd = open();
            // A third trickle a byte of a TLS record now and then.
            if (p.fd >= 0 && (&p - fds.data()) % 3 == 0 && round % 10 == 0)
                (void)::send(p.fd, "\x16", 1, MSG_NOSIGNAL);
        }
        ::poll(fds.data(), fds.size(), 50);
        for (pollfd &p : fds) {
            if (p.fd >= 0 && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
                ::close(p.fd);
                p.fd = -1;
                ++*reopened;
            }
            p.revents = 0;
        }
    }
    for (pollfd &p : fds)
        if (p.fd >= 0)
            ::close(p.fd);
}

// A device root with what the console reads: its port left to the system,
// its login, and the door and platform switches.
bool seedConsoleRoot(const QString &root)
{
    for (const char *dir : {"/sim", "/opt/var", "/tmp/mnt/dev/mmcblk0p3/model/source", "/sys/class/gpio/gpio22",
                            "/sys/class/gpio/gpio44"})
        if (!QDir().mkpath(root + dir))
            return false;
    auto write = [&](const char *file, const QByteArray &data) {
        QFile f(root + file);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    return write("/sim/webconsole-port", "0\n")
        && write("/opt/var/settings.conf", "[General]\nwebUserID=admin\nwebPassword=stress-pass\nisFirstLoginWeb=no\n")
        && write("/sys/class/gpio/gpio22/value", "0\n") && write("/sys/class/gpio/gpio44/value", "1\n");
}

}  // namespace

class TestWebConsoleStress : public QObject
{
    Q_OBJECT
private slots:
    void requestsAgainstLogoutAndPreheat();
    void requestsAgainstHeldConnections();
};

void TestWebConsoleStress::requestsAgainstLogoutAndPreheat()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(seedConsoleRoot(root.path()));
    qputenv("QV61_ROOT", QFile::encodeName(root.path()));

    curl_global_init(CURL_GLOBAL_DEFAULT);
    Singleton<StatusManager>::instance()->initialize();
    ChatDaemon console;
    QVERIFY(console.start());

    std::atomic<int> answered{0};
    std::vector<std::thread> browsers;
    const int kBrowsers = 4;
    const int kRounds = 120;
    for (int i = 0; i < kBrowsers; ++i)
        browsers.emplace_back(browse, console.port(), kRounds, &answered);
    // The GUI thread's side, until every browser is through.
    std::atomic<bool> done{false};
    std::thread joiner([&] {
        for (std::thread &t : browsers)
            t.join();
        done = true;
    });
    int logouts = 0;
    while (!done) {
        console.setLogout();
        console.getPreHeat_msg_for_extruder(logouts & 1);
        console.getPreHeat_msg_for_bed(!(logouts & 1));
        console.setGetFileIsOver();
        QVERIFY(console.getCurrentTime() >= 0);
        ++logouts;
        QThread::yieldCurrentThread();
    }
    joiner.join();
    qInfo() << "answers" << answered.load() << "logouts" << logouts;
    QCOMPARE(answered.load(), kBrowsers * kRounds);
    QVERIFY(logouts > 0);
    console.stop();
    curl_global_cleanup();
}

// Browsers while hostile clients from several addresses keep more
// connections open than the console takes, reopening each one it closes:
// the console drops held connections for new ones and closes them at its
// time limits on its own thread, while its daemon's thread answers. Every
// browser request is answered; nothing races under the thread checker.
void TestWebConsoleStress::requestsAgainstHeldConnections()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(seedConsoleRoot(root.path()));
    qputenv("QV61_ROOT", QFile::encodeName(root.path()));
    // The console's limits a fifth as long: the held connections are also
    // closed for want of a request while the browsers run.
    qputenv("QV61_TIME_SCALE", "0.2");
    DeviceRoot::reload();

    curl_global_init(CURL_GLOBAL_DEFAULT);
    Singleton<StatusManager>::instance()->initialize();
    ChatDaemon console;
    QVERIFY(console.start());

    // Six addresses at the console's limit of 16 each: more than its 64.
    std::atomic<bool> stop{false};
    std::atomic<int> reopened{0};
    std::vector<std::thread> holders;
    for (int host = 1; host <= 6; ++host)
        holders.emplace_back(hold, console.port(), host, 16, &stop, &reopened);
    // The browsers go on for a few of the console's head limits (1 s here),
    // so that it closes held connections by its clock too.
    std::atomic<int> answered{0};
    std::atomic<int> asked{0};
    std::vector<std::thread> browsers;
    const int kBrowsers = 4;
    const int kRounds = 10;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kBrowsers; ++i)
        browsers.emplace_back([&] {
            while (clock.elapsed() < 4000) {
                browse(console.port(), kRounds, &answered);
                asked += kRounds;
            }
        });
    for (std::thread &t : browsers)
        t.join();
    stop = true;
    for (std::thread &t : holders)
        t.join();
    qInfo() << "answers" << answered.load() << "held connections closed" << reopened.load();
    QCOMPARE(answered.load(), asked.load());
    QVERIFY(reopened.load() > 0);
    console.stop();
    curl_global_cleanup();
    qunsetenv("QV61_TIME_SCALE");
    DeviceRoot::reload();
}

QTEST_GUILESS_MAIN(TestWebConsoleStress)
#include "tst_webconsolestress.moc"
