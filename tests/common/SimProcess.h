#ifndef SIMPROCESS_H
#define SIMPROCESS_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The simulated printer's hardware (`qv61-sim run ROOT`) for one test, and
// the scripted USB host (`qv61-sim usbhost ROOT ...`).
class SimProcess
{
public:
    explicit SimProcess(const QString &root);
    ~SimProcess();

    // Starts serving and waits until the controller and the USB port are up.
    bool start();
    void stop();

    // Runs the scripted host with the given lines; its standard output.
    QByteArray usbHost(const QStringList &lines, int *exitCode = nullptr, const QStringList &options = {});
    // Starts the host without waiting (for tests that act while it runs).
    QProcess *startUsbHost(const QStringList &lines, const QStringList &options = {});

private:
    QString m_root;
    QProcess m_run;
};

#endif
