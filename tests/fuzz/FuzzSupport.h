// What a target that reads through the program's own machinery needs, made
// once per process: a Qt application, a device root of its own and a quiet
// log. The root is an empty temporary folder standing for the printer's "/"
// (no sim/ folder, so no stand-in runs and no command log grows); the
// program's log lines are dropped, since writing them for every input would
// cost more than the reading under test, but a fatal one still ends the run
// (QV61_FUZZ_LOG=1 keeps them, to follow one input through).
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include "device/DeviceRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzz {

inline void dropMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

// The device root's host folder; files maps device paths to their contents.
inline QString setUp(const QList<QPair<QString, QByteArray>> &files = {})
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    static QTemporaryDir *root = new QTemporaryDir;
    Q_UNUSED(app);
    qputenv("QV61_ROOT", root->path().toUtf8());
    DeviceRoot::reload();
    for (const auto &file : files) {
        const QString host = root->path() + file.first;
        QDir().mkpath(QFileInfo(host).path());
        QFile f(host);
        if (f.open(QIODevice::WriteOnly))
            f.write(file.second);
    }
    if (!qEnvironmentVariableIsSet("QV61_FUZZ_LOG"))
        qInstallMessageHandler(dropMessages);
    return root->path();
}

}  // namespace fuzz

#endif
