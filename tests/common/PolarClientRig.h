#ifndef POLARCLIENTRIG_H
#define POLARCLIENTRIG_H

#include "DeviceRootFixture.h"
#include "PolarCloudPeer.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class myPolar3D;

// Every signal of a Polar Cloud client, in the order they reached the test's
// thread (signals from the client's own thread arrive queued, in order).
class PolarSignalRecorder : public QObject
{
public:
    explicit PolarSignalRecorder(myPolar3D *client);

    int count(const QString &name) const;
    // The recorded signals as "name" or "name(arg,arg)", without the session
    // signals online, offline and the reconnection request.
    QStringList commands() const;
    QStringList args(const QString &name, int index = 0) const;

private:
    void add(const QString &name, const QStringList &args = {});
    QList<QPair<QString, QStringList>> m_seen;
};

// One Polar Cloud client against the scripted cloud in a fresh device root:
// time scale 0.05, an owner's e-mail and PIN in the settings, Polar Cloud in
// use, and a manufacturing serial number.
class PolarClientRig
{
public:
    static const char *const kPin;
    static const char *const kMfgSn;
    static const char *const kVersion;

    explicit PolarClientRig(const QMap<QString, QString> &settings = {});
    ~PolarClientRig();

    // Starts the peer (with its extra arguments) and then the client.
    bool start(const QStringList &peerArgs = {});
    // Starts the peer only; the test makes the client later with makeClient().
    bool startPeer(const QStringList &peerArgs = {});
    void makeClient();

    int peerCount(const QString &dir, const QString &event) const { return peer.events(dir, event).size(); }
    // Connections the client used and of those the ones that ended (see
    // PolarCloudPeer::sessions): what a test of the client's own opens and
    // closes counts, not the layer's retries of a namespace answered late.
    int sessions() const { return peer.sessions().size(); }
    int sessionEnds() const { return peer.sessionEnds().size(); }
    int keyScriptRuns() const;
    QString setting(const QString &key) const;

    DeviceRootFixture root;
    PolarCloudPeer peer;
    std::unique_ptr<myPolar3D> client;
    std::unique_ptr<PolarSignalRecorder> rec;
};

// Waits until every close the client started has had its notice: a second
// close by hand and its notice come after the first one's in order, so
// whatever that first notice asked for has reached the test by then.
#define SETTLE_CLOSES(rig)                                                                                   \
    do {                                                                                                     \
        const int offlineBefore = (rig).rec->count(QStringLiteral("offline"));                              \
        (rig).client->disconnectPolar(true);                                                                 \
        QTRY_COMPARE_WITH_TIMEOUT((rig).rec->count(QStringLiteral("offline")), offlineBefore + 2, 30000);   \
    } while (0)

// Every message the process logged since installLogCapture(); the PIN check
// and waits on a logged decision read it.
void installLogCapture();
QStringList capturedLog();
int capturedLogCount(const QString &part);

#endif
