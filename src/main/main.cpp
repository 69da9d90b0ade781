#include "Log/Log.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "main/ProgramStart.h"
#include "manager/HostManager.h"

#include <QApplication>
#include <QDebug>
#include <QTextCodec>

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

    HostManager hostManager;
    const int ret = app.exec();
    Q_UNUSED(ret)

    Log *log = logFlag;
    logFlag = nullptr;
    delete log;
    return 0;
}
