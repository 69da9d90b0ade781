/*
 * Startup steps of the program, run once before its normal work. They confine the process to a
 * device root, choose the application font, open the log, direct core files and derive region and
 * cloud switches from the stored country. The log pointer is the shared state: openLogAndHandlers
 * sets it, and the Qt message handler and the SIGABRT handler read it. Steps that can end the
 * program return false; before the log exists, the reason goes to standard error.
 */
#include "main/ProgramStart.h"

#include "Log/Log.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/Cloud.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

Log *logFlag = nullptr;

void onShowMsg(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (logFlag)
        logFlag->saveLog(type, context, msg);
}

// abort() restores the default action and raises the signal again once this returns, so the
// process still ends. A SIGABRT sent from outside with kill is only logged, and the program goes
// on.
void sigabrt_handler(int signo)
{
    // Signal context: no lock, no allocation; the log writes the line itself.
    char text[96] = "main.cpp sigabrt_handler  receive SIGABRT     signo =  ";
    size_t n = strlen(text);
    char digits[12];
    // Digits come out lowest first: 134 is stored as 4, 3, 1. The do-while gives 0 one digit too.
    int d = 0;
    unsigned v = unsigned(signo);
    do {
        digits[d++] = char('0' + v % 10);
        v /= 10;
    } while (v && d < 11);
    // Copies the digits back in reverse, keeping the last byte of text free for the terminator.
    while (d > 0 && n < sizeof text - 1)
        text[n++] = digits[--d];
    text[n] = '\0';
    // The pointer is read once, so the test and the call use the same value.
    if (Log *log = logFlag)
        log->writeInSignalContext(text);
}

namespace ProgramStart {

bool confineToDeviceRoot()
{
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        fprintf(stderr, "Tolvan-ii: %s\n", qPrintable(why));
        return false;
    }
    // Without a device root the working directory stays as the launcher set it.
    if (!DeviceRoot::isActive())
        return true;
    const QByteArray partition = QFile::encodeName(DeviceRoot::path(QString::fromLatin1(kDataPartition)));
    if (::chdir(partition.constData()) < 0) {
        fprintf(stderr, "Tolvan-ii: cannot enter the data partition %s: %s\n", partition.constData(), strerror(errno));
        return false;
    }
    return true;
}

namespace {

const char *const kFontDir = "/opt/lib/qt/lib/fonts/";

int addFont(const char *file)
{
    return QFontDatabase::addApplicationFont(DeviceRoot::path(QString::fromLatin1(kFontDir) + QLatin1String(file)));
}

// Pages ask for the brand family by name (SetFontType). A font file that
// registers under another family name (the simulated printer's stand-ins do)
// then answers for that name; on the device the names are the same.
void answerFor(const QString &brandFamily, const QString &loadedFamily)
{
    if (!loadedFamily.isEmpty() && loadedFamily != brandFamily
        && !QFont::substitutes(brandFamily).contains(loadedFamily))
        QFont::insertSubstitution(brandFamily, loadedFamily);
}

}  // namespace

void setApplicationFont()
{
    PickSettingsConf settings;
    // The Chinese branch returns in every case, so the Latin faces are never loaded with it; if
    // its font fails to load, the application font stays unchanged.
    if (settings.languageFirmware() == CHINESE) {
        const int id = addFont("KernoSansCHS-Regular.ttf");
        if (id < 0) {
            qDebug() << " KernoSans font: -1 ";
            return;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        qDebug() << " KernoSans font:" << families.value(0);
        if (!families.isEmpty()) {
            QApplication::setFont(QFont(families.first(), 9));
            answerFor(QStringLiteral("Kerno Sans CHS"), families.first());
        }
        return;
    }
    // Book, Light, Medium: the last face that loads is the application font.
    for (const char *face : {"ArquitectaBook.otf", "ArquitectaLight.otf", "ArquitectaMedium.otf"}) {
        const int id = addFont(face);
        // A face that fails to load is skipped: without Medium, Light stays the application font.
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QApplication::setFont(QFont(families.first(), 9));
            answerFor(QStringLiteral("Arquitecta"), families.first());
        }
    }
}

bool openLogAndHandlers()
{
    const QString logDir = DeviceRoot::path(QString::fromLatin1(kLogDir));
    QDir dir(logDir);
    if (!dir.exists())
        QDir().mkdir(logDir);  // one level: the partition itself is not created

    Log *log = new Log(QFile::encodeName(logDir), QByteArray(kLogName), kLogSize, kLogNum);
    if (log->openLog() < 0) {
        delete log;
        return false;
    }
    // Set only after openLog succeeded and before the handlers are installed, so neither handler
    // meets an unopened log.
    logFlag = log;
    qInstallMessageHandler(onShowMsg);

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = sigabrt_handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (sigaction(SIGABRT, &action, nullptr) < 0) {
        qDebug() << __FILE__ << __FUNCTION__ << " set SIGABRT handler failed: " << strerror(errno);
        return false;
    }
    qDebug() << __FILE__ << __FUNCTION__ << " set SIGABRT handler success";
    return true;
}

bool setUpCoreDumps()
{
    // Written through the runner with the pattern as data, never as a shell line.
    const QByteArray pattern = QByteArray(kLogDir) + "/core\n";
    // The runner's outcome is not examined; only setrlimit below decides the return value.
    CommandRunner::run(QStringLiteral("tee"), {QStringLiteral("/proc/sys/kernel/core_pattern")}, 10000, pattern);

    struct rlimit limit;
    limit.rlim_cur = RLIM_INFINITY;
    // Raising a lower hard limit needs privilege; without it setrlimit fails and the function
    // returns false.
    limit.rlim_max = RLIM_INFINITY;
    if (setrlimit(RLIMIT_CORE, &limit) < 0) {
        qDebug() << __FILE__ << __FUNCTION__ << " setrlimit failed: " << strerror(errno);
        return false;
    }
    qDebug() << __FILE__ << __FUNCTION__ << " setrlimit success";
    return true;
}

RegionManager regionForCountry(CountryManager country)
{
    switch (country) {
    case GERMANY: case AUSTRIA: case SWITZERLAND: case FRANCE: case SPAIN: case ITALY:
    case BELGIUM: case NETHERLANDS: case LUXEMBURG: case DENMARK: case SWEDEN: case NORWAY:
    case FINLAND: case UK: case AUSTRALIA: case NEW_ZEALAND: case HUNGARY: case RUSSIA:
    case POLAND: case PORTUGAL: case TURKEY: case GREECE:
        return WESTEU;
    default:
        return WESTUS;  // the Americas, China and a name not in the table
    }
}

QString showCloudForCountry(CountryManager country)
{
    return country == CHINA ? QStringLiteral("off") : QStringLiteral("on");
}

// Not derivable from the region: Australia and New Zealand are WESTEU yet get "on", while China is
// WESTUS and gets "off".
QString justUsePolarForCountry(CountryManager country)
{
    switch (country) {
    case UNITED_STATES: case CANADA: case MEXICO: case AUSTRALIA: case NEW_ZEALAND:
        return QStringLiteral("on");
    default:
        return QStringLiteral("off");
    }
}

// Region and both switches are overwritten from the country, so values stored earlier do not
// survive a start. AUSTRALIA gives WESTEU, cloud "on" and Polar "on"; CHINA gives WESTUS, "off"
// and "off".
CountryManager applyCountrySettings()
{
    PickSettingsConf settings;
    const CountryManager country = settings.countryFirmware();
    if (country == UNITED_STATES)
        settings.changeCountry(settings.countryQStringToKey(QStringLiteral("UNITED STATES")));

    const RegionManager region = regionForCountry(country);
    settings.setRegion(region);
    // Cloud is handed the same region as the settings, so the two must be changed together.
    Cloud::setRegion(region);
    settings.setUseAllCloud(showCloudForCountry(country));
    settings.setUsePolar(justUsePolarForCountry(country));
    return country;
}

}  // namespace ProgramStart
