// The web console's command dispatcher and the JSON body reader of every
// command, fed as the server hands a POST over: its path (the input's first
// line) and its body (the rest), with the cookie of a logged-in session.
#include "FuzzSupport.h"
#include "NoFlush.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "webConsole/ChatDaemon.h"

#include <cstdint>
#include <string>

namespace {
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("secret1");
// Commands come from one client, the target's own logins from another, so
// the commands' failed logins never shut the target out.
const std::string kClient = "192.0.2.1";
const std::string kOwnClient = "192.0.2.2";

ChatDaemon *console = nullptr;
QString cookie;

void logIn()
{
    const QByteArray body = "{\"UserID\":\"" + kUser.toUtf8() + "\",\"Password\":\"" + kPassword.toUtf8() + "\"}";
    console->answerPost("/login", QString(), kOwnClient, body.constData(), body.size(), &cookie);
    if (cookie.isEmpty())
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QString root = fuzz::setUp(argc, argv);
    fuzz::writeFile(root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/cube.gcode"), "G28\n");
    fuzz::writeFile(root + QStringLiteral("/tmp/mnt/dev/sda1/stick.gcode"), "G28\n");
    PickSettingsConf settings;
    settings.setWebConsoleUserID(kUser);
    settings.setWebConsolePassword(kPassword);
    settings.setIsFirstLoginWebConsole(QStringLiteral("no"));
    console = new ChatDaemon;
    logIn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const std::string input(bytes, size);
    const size_t cut = input.find('\n');
    const std::string path = input.substr(0, cut);
    const int bodyStart = cut == std::string::npos ? int(size) : int(cut) + 1;
    QString opened;
    const std::string answer = console->answerPost(path, cookie, kClient, bytes + bodyStart,
                                                   int(size) - bodyStart, &opened);
    // Every command is answered.
    if (answer.empty())
        __builtin_trap();
    // A command may log the session out, log in (which drops old sessions
    // past the bound) or change the password: the next input starts as this
    // one did.
    if (path == "/changePassword") {
        PickSettingsConf settings;
        if (settings.getWebConsolePassword() != kPassword) {
            settings.setWebConsolePassword(kPassword);
            settings.setIsFirstLoginWebConsole(QStringLiteral("no"));
        }
    }
    if (path == "/login" || path == "/logout")
        logIn();
    return 0;
}
