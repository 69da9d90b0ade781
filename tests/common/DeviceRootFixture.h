#ifndef DEVICEROOTFIXTURE_H
#define DEVICEROOTFIXTURE_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh device root for one test: laid out by the simulated printer's own
// init, and made the process's root (QV61_ROOT) while the fixture lives.
class DeviceRootFixture
{
public:
    explicit DeviceRootFixture(const QMap<QString, QString> &settings = {}, const QString &timeScale = {});
    ~DeviceRootFixture();

    bool isValid() const { return m_ok; }
    QString root() const { return m_dir.path(); }
    QString host(const QString &devicePath) const { return m_dir.path() + devicePath; }

    // Lines the device-tool stand-ins recorded, each split into name and arguments.
    QList<QStringList> recordedCommands() const;
    // Every command the program had the command runner start (sim/runner.log),
    // file tools included, each split into program and device-path arguments.
    QList<QStringList> runnerCommands() const;
    // Leaves output and an exit code for a stand-in.
    void setToolOutput(const QString &tool, const QByteArray &output, int exitCode = 0) const;

    // Bound for a run of a qv61-sim tool such as init, which takes a tenth of
    // a second alone: a bound for a hang, generous for a machine running two
    // copies of the suite beside builds, where 30 s once ran out.
    static constexpr int kSimToolWaitMs = 120000;

    static QString simProgram();      // path of qv61-sim
    static QString tolvanProgram();   // path of Tolvan-ii
    // A file of the checkout by its path from the checkout's top, such as
    // "tests/tool/golden/wifi_open.conf"; empty when it does not exist.
    static QString sourceFile(const QString &relative);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot;
    QByteArray m_oldScale;
    bool m_ok = false;
};

#endif
