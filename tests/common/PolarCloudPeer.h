#ifndef POLARCLOUDPEER_H
#define POLARCLOUDPEER_H

#include "PeerProcess.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The scripted Polar Cloud (tests/polarcloud) for one test: node serving
// socket.io over HTTPS on 127.0.0.1 with a certificate of the test's CA,
// logging every event to ROOT/sim/polar.log and obeying ROOT/sim/polar.control.
class PolarCloudPeer
{
public:
    explicit PolarCloudPeer(const QString &root);
    ~PolarCloudPeer();

    // Makes a test CA, trusts it in the root's bundle, and starts the peer.
    bool start(const QStringList &extraArgs = {});
    quint16 port() const { return m_node.port(); }
    QString url() const;

    // One command line of the control file.
    void control(const QJsonObject &command) const;
    // Every logged line so far, parsed.
    QList<QJsonObject> log() const;
    // The logged events with this direction ("in", "out", "conn") and name.
    QList<QJsonObject> events(const QString &dir, const QString &event) const;
    // The "connect" entries of the connections the client sent an event on,
    // in order. A namespace request the client gave up on (its answer later
    // than the client's deadline, as on a stalled machine) still reaches the
    // peer as a connection, and the client's layer connects again by itself:
    // only the connection the client then uses is a session.
    QList<QJsonObject> sessions() const;
    // The "disconnect" entries of those connections.
    QList<QJsonObject> sessionEnds() const;

    static bool available();

private:
    QList<QJsonObject> ofSessions(const QString &event) const;

    QString m_root;
    PeerProcess m_node;
};

#endif
