/*
 * Runs the scripted cloud as a child process and talks to it through two files under the root:
 * commands are appended to one, events are read back from the other. The address takes its port
 * from the process object, so url() belongs after start(). The log queries keep nothing between
 * calls; each reads the file anew, so a result is a snapshot and a test that waits for an event
 * has to ask again.
 */
#include "PolarCloudPeer.h"

#include <QFileInfo>
#include <QSet>

PolarCloudPeer::PolarCloudPeer(const QString &root) : m_root(root) {}

PolarCloudPeer::~PolarCloudPeer() = default;

bool PolarCloudPeer::available()
{
    return QFileInfo::exists(QStringLiteral(QV61_POLAR_PEER_SCRIPT))
        && QFileInfo::exists(QStringLiteral(QV61_POLAR_PEER_DIR "/node_modules/socket.io"));
}

bool PolarCloudPeer::start(const QStringList &extraArgs)
{
    QString cert, key;
    if (!PeerProcess::trustNewCa(m_root, m_root + QStringLiteral("/sim/test-ca"), QStringLiteral("QV61 Test CA"),
                                 &cert, &key))
        return false;
    return m_node.start(QStringLiteral(QV61_NODE_PROGRAM),
                        QStringList{QStringLiteral(QV61_POLAR_PEER_SCRIPT), QStringLiteral("--root"), m_root,
                                    QStringLiteral("--cert"), cert, QStringLiteral("--key"), key}
                            + extraArgs,
                        QStringLiteral(QV61_POLAR_PEER_DIR));
}

QString PolarCloudPeer::url() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_node.port());
}

void PolarCloudPeer::control(const QJsonObject &command) const
{
    PeerProcess::appendJsonLine(m_root + QStringLiteral("/sim/polar.control"), command);
}

QList<QJsonObject> PolarCloudPeer::log() const
{
    return PeerProcess::readJsonLines(m_root + QStringLiteral("/sim/polar.log"));
}

QList<QJsonObject> PolarCloudPeer::events(const QString &dir, const QString &event) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : log())
        if (o.value(QStringLiteral("dir")).toString() == dir && o.value(QStringLiteral("event")).toString() == event)
            out << o;
    return out;
}

// Two passes over one snapshot: the first collects the connection numbers that carry an "in" line,
// the second keeps the "conn" lines with those numbers. A single pass would lose a "connect"
// entry, which is logged before anything arrives on its connection. With connect 1, connect 2 and
// then an "in" on 2, only connect 2 is returned.
QList<QJsonObject> PolarCloudPeer::ofSessions(const QString &event) const
{
    const QList<QJsonObject> lines = log();
    QSet<int> used;
    for (const QJsonObject &o : lines)
        if (o.value(QStringLiteral("dir")).toString() == QLatin1String("in"))
            used.insert(o.value(QStringLiteral("conn")).toInt());
    QList<QJsonObject> out;
    for (const QJsonObject &o : lines)
        if (o.value(QStringLiteral("dir")).toString() == QLatin1String("conn")
            && o.value(QStringLiteral("event")).toString() == event && used.contains(o.value(QStringLiteral("conn")).toInt()))
            out << o;
    return out;
}

QList<QJsonObject> PolarCloudPeer::sessions() const
{
    return ofSessions(QStringLiteral("connect"));
}

QList<QJsonObject> PolarCloudPeer::sessionEnds() const
{
    return ofSessions(QStringLiteral("disconnect"));
}
