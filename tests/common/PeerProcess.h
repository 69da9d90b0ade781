#ifndef PEERPROCESS_H
#define PEERPROCESS_H

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A loopback peer of one test run as a child process (the scripted clouds):
// served under a certificate of a CA made for it that the device root trusts,
// ready once its first line says "listening PORT", and stopped with the test
// so no peer outlives it. Peers log and take commands as JSON lines in files
// of the root.
class PeerProcess
{
public:
    ~PeerProcess();

    // Makes a CA in caDir, adds it to the root's trust bundle and lays a
    // server certificate and key for 127.0.0.1 beside it.
    static bool trustNewCa(const QString &root, const QString &caDir, const QString &caName, QString *certFile,
                           QString *keyFile);

    // Starts the program and waits for its "listening PORT" line.
    bool start(const QString &program, const QStringList &args, const QString &workingDirectory = QString());
    quint16 port() const { return m_port; }
    // Bounded: a peer that ignores the request to end is killed.
    void stop();

    // Every object line of the file so far; an unreadable or torn line is skipped.
    static QList<QJsonObject> readJsonLines(const QString &path);
    // Adds one compact line; peers read their control file as it grows.
    static void appendJsonLine(const QString &path, const QJsonObject &object);

private:
    QProcess m_process;
    quint16 m_port = 0;
};

#endif
