/*
 * Runs the real program as a child process on a fixture root and finds out which ports it serves.
 * The constructor starts the optional board first, then writes the port requests, then launches
 * the program with its environment and working folder set. The program answers through files in
 * the same root: serving() reads the bound ports from there and log() reads its log.
 */
#include "ServingProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

bool writeFile(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    // A short write counts as a failure too, because the byte count must match.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

quint16 boundPort(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A file that is missing, empty or not a number gives 0, which serving() takes as not bound
    // yet.
    return quint16(f.readAll().trimmed().toUInt());
}

}  // namespace

ServingProgram::ServingProgram(const QMap<QString, QString> &settings, const QString &timeScale,
                               const QStringList &boardOptions)
    : root(settings, timeScale)
{
    // On this return and the one for the board, the process is never started, so running() stays
    // false.
    if (!root.isValid())
        return;
    if (!boardOptions.isEmpty()) {
        sim.reset(new RunningSim(root.root(), boardOptions));
        if (!sim->isRunning())
            return;
    }
    // Port 0: each server takes a free port and writes it beside.
    writeFile(root.host("/sim/webconsole-port"), "0\n");
    writeFile(root.host("/sim/localapi-port"), "0\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", root.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root.host(kData));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(DeviceRootFixture::tolvanProgram(), QStringList());
}

ServingProgram::~ServingProgram()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // Half a minute is left for an orderly exit before the program is killed; the root member is
    // destroyed only after this body.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

bool ServingProgram::serving()
{
    // Both files are read afresh on each call, so a test can poll this until it turns true.
    consolePort = boundPort(root.host("/sim/webconsole-port.bound"));
    apiPort = boundPort(root.host("/sim/localapi-port.bound"));
    return consolePort != 0 && apiPort != 0;
}

QByteArray ServingProgram::log() const
{
    QFile f(root.host(kData + "/logFiles/Tolvan.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
