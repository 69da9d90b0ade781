#ifndef PRINTEROSPEER_H
#define PRINTEROSPEER_H

#include "PeerProcess.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The loopback 3DPrinterOS (tests/printeros) for one test, started through
// `qv61-sim printeros` with a certificate of a TestCa the root trusts. It
// writes its address into ROOT/sim/cloud-hosts, logs every request to
// ROOT/sim/printeros.log and obeys ROOT/sim/printeros.control.
class PrinterOsPeer
{
public:
    explicit PrinterOsPeer(const QString &root);
    ~PrinterOsPeer();

    bool start(const QStringList &extraArgs = {});
    quint16 port() const { return m_node.port(); }
    // The address under which the peer serves a job file of that name.
    QString fileUrl(const QString &name) const;
    // Lays a job file the peer serves.
    bool putFile(const QString &name, const QByteArray &data) const;

    // One command line of the control file; the peer reads it within a few
    // tens of milliseconds.
    void control(const QJsonObject &command) const;
    // Writes the line and waits (serving events) until the peer has obeyed it.
    bool controlAndWait(const QJsonObject &command, int timeoutMs = 20000) const;

    QList<QJsonObject> log() const;
    // The logged requests to one endpoint ("register", "command", "files", ...).
    QList<QJsonObject> requests(const QString &endpoint) const;

    static bool available();

private:
    QString m_root;
    PeerProcess m_node;
    mutable int m_controlSerial = 0;
};

#endif
