#ifndef SERVINGPROGRAM_H
#define SERVINGPROGRAM_H

#include "DeviceRootFixture.h"
#include "RunningSim.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// Tolvan-ii itself in a fresh device root of its own, its web console and
// local API on free ports (read back once it serves them), run as the printer
// runs it. With board options the simulated printer's board runs beside it
// (`qv61-sim run` with those options), so that it can print.
struct ServingProgram {
    ServingProgram(const QMap<QString, QString> &settings, const QString &timeScale,
                   const QStringList &boardOptions = {});
    ~ServingProgram();

    // Both servers listen; their ports are then in consolePort and apiPort.
    bool serving();
    bool running() const { return process.state() == QProcess::Running; }
    qint64 pid() const { return process.processId(); }
    // The program's own log so far.
    QByteArray log() const;

    // The data partition, the program's working folder. Inline, so that it is
    // set before the constants of a test that includes this are.
    static inline const QString kData = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");

    DeviceRootFixture root;
    std::unique_ptr<RunningSim> sim;
    QProcess process;
    quint16 consolePort = 0;
    quint16 apiPort = 0;
};

#endif
