// Browsers hammer the web console while the GUI thread logs it out and sets
// the preheat states, as the controller's heartbeat watch and preheat page
// do. Under the thread checker no access of the two threads may race, and
// setLogout must come back while commands run. Built from the console's own
// sources and their few helpers only.
#include "StatusManager/StatusManager.h"
#include "webConsole/ChatDaemon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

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

}  // namespace

class TestWebConsoleStress : public QObject
{
    Q_OBJECT
private slots:
    void requestsAgainstLogoutAndPreheat();
};

void TestWebConsoleStress::requestsAgainstLogoutAndPreheat()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char *dir : {"/sim", "/opt/var", "/tmp/mnt/dev/mmcblk0p3/model/source", "/sys/class/gpio/gpio22",
                            "/sys/class/gpio/gpio44"})
        QVERIFY(QDir().mkpath(root.path() + dir));
    auto write = [&](const char *file, const QByteArray &data) {
        QFile f(root.path() + file);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    QVERIFY(write("/sim/webconsole-port", "0\n"));
    QVERIFY(write("/opt/var/settings.conf", "[General]\nwebUserID=admin\nwebPassword=stress-pass\nisFirstLoginWeb=no\n"));
    QVERIFY(write("/sys/class/gpio/gpio22/value", "0\n"));
    QVERIFY(write("/sys/class/gpio/gpio44/value", "1\n"));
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

QTEST_GUILESS_MAIN(TestWebConsoleStress)
#include "tst_webconsolestress.moc"
