#include "Log/Log.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "main/ProgramStart.h"
#include "main/StopSignals.h"
#include "manager/HostManager.h"

#include <QApplication>
#include <QDebug>
#include <QTextCodec>

#include <csignal>

namespace {
// From SIGTERM to the end of the program, clean-up included. Only a stop
// that hangs may run into it: on a busy board the orderly end (the link's
// exchange under way, the clouds' clients, the console's threads) takes
// several seconds, and cutting it short loses what it writes.
constexpr int kStopBoundMs = 10000;
}  // namespace

int main(int argc, char *argv[])
{
    if (!ProgramStart::confineToDeviceRoot())
        return -1;
    QApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf8"));

    ProgramStart::setApplicationFont();

    if (!ProgramStart::openLogAndHandlers())
        return -1;
    if (!ProgramStart::setUpCoreDumps())
        return -1;

    g_languageInit();
    {
        PickSettingsConf settings;
        g_loadLanguage(settings.languageFirmware());
    }

    ProgramStart::applyCountrySettings();

    {
        PickSettingsConf settings;
        qDebug() << "Start firmware: " << settings.version();
    }

    StopSignals::install(kStopBoundMs);

    {
        HostManager hostManager;
        // A part that holds the GUI thread in a peer's wait gives up at once.
        StopSignals::onStop([&hostManager] { hostManager.requestStop(); });
        // A stop that came while the controller was being built has had its
        // quit taken by a waiting loop of the build: the loop must not start.
        if (!StopSignals::requested())
            app.exec();
        StopSignals::clearHooks();
        qDebug() << "Stopping firmware";
    }
    StopSignals::finished();
    const int sig = StopSignals::signalNumber();
    if (sig)
        qWarning() << "firmware stopped by signal" << sig;

    Log *log = logFlag;
    logFlag = nullptr;
    delete log;
    if (sig) {
        // Ended as the signal's default action would end it, so the
        // launcher sees and logs the signal.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return 0;
}
