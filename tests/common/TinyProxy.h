#ifndef TINYPROXY_H
#define TINYPROXY_H

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Debian's tinyproxy as a loopback HTTP proxy for one test: on 127.0.0.1 at a
// free port, with a configuration written at start into a folder of its own;
// its log shows every request that passed (a CONNECT names the host and port
// tunnelled to).
class TinyProxy
{
public:
    TinyProxy();
    ~TinyProxy();

    static QString program();   // empty when tinyproxy is not installed
    bool start();
    quint16 port() const { return m_port; }
    QString logText() const;
    // The CONNECT requests logged so far to this port of 127.0.0.1.
    int connectsTo(quint16 port) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

#endif
