// What the fuzz targets share: a device root of their own (a fresh folder
// below the system's temporary folder, removed at exit), a core application
// for the readers that need one, and silence for the program's log, which
// would otherwise cost more time than the readers themselves.
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

inline void quietLog(QtMsgType, const QMessageLogContext &, const QString &) {}

// Call once, from LLVMFuzzerInitialize. The device root must be in the
// environment before the program's own static objects read it, so the first
// call makes the folder (in memory where the machine has it: the readers'
// files are written once per input) and starts the program again with
// QV61_ROOT set; it is removed when that run ends. Returns its host path.
inline QString setUp(int *argc, char ***argv)
{
    static QString rootPath;
    if (!rootPath.isEmpty())
        return rootPath;
    const char *given = std::getenv("QV61_FUZZ_ROOT");
    if (!given || !*given) {
        const char *base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string templ = std::string(base) + "/qv61-fuzz-XXXXXX";
        if (!::mkdtemp(&templ[0])) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        ::setenv("QV61_FUZZ_ROOT", templ.c_str(), 1);
        ::setenv("QV61_ROOT", templ.c_str(), 1);
        ::setenv("QV61_TIME_SCALE", "0.01", 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv("/proc/self/exe", *argv);
        std::perror("execv");
        std::exit(2);
    }
    rootPath = QString::fromLocal8Bit(given);
    if (!qEnvironmentVariableIsSet("QV61_FUZZ_LOG"))
        qInstallMessageHandler(quietLog);
    static int appArgc = 1;
    static char name[] = "fuzz";
    static char *appArgv[] = {name, nullptr};
    new QCoreApplication(appArgc, appArgv);
    std::atexit([] { QDir(rootPath).removeRecursively(); });
    Q_UNUSED(argc);
    return rootPath;
}

// Writes bytes to a host path, making its folder; false when it cannot.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

}  // namespace fuzz

#endif
