// What the fuzz targets share: a device root of their own (a fresh folder
// below the system's temporary folder, removed at exit), a core application
// for the readers that need one, and silence for the program's log, which
// would otherwise cost more time than the readers themselves.
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include "device/DeviceRoot.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline void quietLog(QtMsgType, const QMessageLogContext &, const QString &) {}

// Call once, from LLVMFuzzerInitialize (before anything reads QV61_ROOT).
// Returns the device root's host path.
inline QString setUp(int *argc, char ***argv)
{
    static QTemporaryDir *root = nullptr;
    if (!root) {
        // In memory where the machine has it: the readers' files are
        // written once per input, and the thumbnail copy is synced.
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        root = new QTemporaryDir(base + QStringLiteral("/qv61-fuzz-XXXXXX"));
        qputenv("QV61_ROOT", QFile::encodeName(root->path()));
        qputenv("QV61_TIME_SCALE", "0.01");
        // Static initialisers (the font chosen at load time) have already
        // read the environment before this ran: without a reload every
        // device path would be the host's own.
        DeviceRoot::reload();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("QV61_FUZZ_LOG"))
            qInstallMessageHandler(quietLog);
        static int appArgc = 1;
        static char name[] = "fuzz";
        static char *appArgv[] = {name, nullptr};
        new QCoreApplication(appArgc, appArgv);
        std::atexit([] { delete root; root = nullptr; });
    }
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return root->path();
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
