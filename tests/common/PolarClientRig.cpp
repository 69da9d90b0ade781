/*
 * Sets up a myPolar3D client against a scripted peer inside a device root and records the signals
 * it emits. The constructor prepares settings and serial number, startPeer() brings the peer up,
 * and makeClient() creates the client with a fresh recorder; start() does the last two in that
 * order. Tests then ask the recorder which signals came, and the rig what reached the settings
 * file, the recorded commands and the log.
 */
#include "PolarClientRig.h"

#include "LogCapture.h"

#include "sparkCloud/myPolar3D.h"

#include <QFile>

const char *const PolarClientRig::kPin = "pin-Zq81x";
const char *const PolarClientRig::kMfgSn = "QV61-000123";
const char *const PolarClientRig::kVersion = "QV61-2.4.1";

namespace {

// Works on its own copy and fills in only missing keys, so a value the test supplies stays, even
// an empty one.
QMap<QString, QString> withDefaults(QMap<QString, QString> settings)
{
    const QMap<QString, QString> defaults = {
        {QStringLiteral("justUsePolar"), QStringLiteral("on")},
        {QStringLiteral("polarEmail"), QStringLiteral("owner@example.com")},
        {QStringLiteral("polarPin"), QString::fromLatin1(PolarClientRig::kPin)},
        {QStringLiteral("polarSN"), QString()},
        {QStringLiteral("wifiUsed"), QStringLiteral("0")},
        {QStringLiteral("version"), QString::fromLatin1(PolarClientRig::kVersion)},
        {QStringLiteral("language"), QStringLiteral("ENGLISH")},
    };
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (!settings.contains(it.key()))
            settings.insert(it.key(), it.value());
    return settings;
}

}  // namespace

PolarSignalRecorder::PolarSignalRecorder(myPolar3D *c)
{
    // With the recorder as context, the lambdas run on its thread and the connections end when
    // either object goes.
    connect(c, &myPolar3D::sig_connet_cloud, this, [this](bool) { add(QStringLiteral("reconnect")); });
    connect(c, &myPolar3D::sig_polar_print, this,
            [this](const QString &url, const QString &name) { add(QStringLiteral("print"), {url, name}); });
    connect(c, &myPolar3D::sig_polar_changeFilament, this, [this] { add(QStringLiteral("changeFilament")); });
    connect(c, &myPolar3D::sig_polar_cancel, this, [this] { add(QStringLiteral("cancel")); });
    connect(c, &myPolar3D::sig_polar_resume, this, [this] { add(QStringLiteral("resume")); });
    connect(c, &myPolar3D::sig_polar_pause, this, [this] { add(QStringLiteral("pause")); });
    connect(c, &myPolar3D::sig_polar_online, this, [this] { add(QStringLiteral("online")); });
    connect(c, &myPolar3D::sig_polar_offline, this, [this] { add(QStringLiteral("offline")); });
    connect(c, &myPolar3D::sig_polar_queue_list, this,
            [this](bool isZero) { add(QStringLiteral("queue"), {isZero ? QStringLiteral("empty") : QStringLiteral("jobs")}); });
    connect(c, &myPolar3D::sig_polar_registerFailedReason, this,
            [this](const QString &text) { add(QStringLiteral("failed"), {text}); });
}

void PolarSignalRecorder::add(const QString &name, const QStringList &args)
{
    m_seen.append({name, args});
}

int PolarSignalRecorder::count(const QString &name) const
{
    int n = 0;
    // The comparison counts as 0 or 1.
    for (const auto &s : m_seen)
        n += s.first == name;
    return n;
}

// Gives the requests in order of arrival, with arguments in brackets: a print with url u and name
// n reads "print(u,n)", a pause just "pause". The connection signals are left out, so their timing
// does not disturb a comparison.
QStringList PolarSignalRecorder::commands() const
{
    QStringList out;
    for (const auto &s : m_seen) {
        if (s.first == QLatin1String("online") || s.first == QLatin1String("offline")
            || s.first == QLatin1String("reconnect"))
            continue;
        out << (s.second.isEmpty() ? s.first : s.first + QLatin1Char('(') + s.second.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    return out;
}

QStringList PolarSignalRecorder::args(const QString &name, int index) const
{
    int n = 0;
    // n rises only on a matching name, so index counts from 0 among signals of that name:
    // args("print", 1) is the second print. An index out of range gives an empty list, the same as
    // a signal without arguments.
    for (const auto &s : m_seen)
        if (s.first == name && n++ == index)
            return s.second;
    return {};
}

// peer is built from root.root(), so root must be declared ahead of it: members are initialised in
// the order of declaration.
PolarClientRig::PolarClientRig(const QMap<QString, QString> &settings)
    : root(withDefaults(settings), QStringLiteral("0.05")), peer(root.root())
{
    QFile sn(root.host(QStringLiteral("/opt/var/serial_number")));
    // The number is stored with a space before and a newline after it, so it equals kMfgSn only
    // once trimmed.
    if (sn.open(QIODevice::WriteOnly | QIODevice::Truncate))
        sn.write(QByteArray(" ") + kMfgSn + "\n");
}

PolarClientRig::~PolarClientRig()
{
    // The recorder goes first, so nothing the client emits while it is destroyed is recorded.
    rec.reset();
    client.reset();
}

bool PolarClientRig::startPeer(const QStringList &peerArgs)
{
    return root.isValid() && peer.start(peerArgs);
}

void PolarClientRig::makeClient()
{
    // On a second call the new client is constructed before reset() deletes the earlier one, so
    // both exist for a moment; the new recorder starts with an empty list.
    client.reset(new myPolar3D);
    rec.reset(new PolarSignalRecorder(client.get()));
}

bool PolarClientRig::start(const QStringList &peerArgs)
{
    if (!startPeer(peerArgs))
        return false;
    makeClient();
    return true;
}

int PolarClientRig::keyScriptRuns() const
{
    int n = 0;
    // value(0) gives an empty string for an empty entry, so such an entry is passed over.
    for (const QStringList &c : root.recordedCommands())
        n += c.value(0) == QLatin1String("shell_key.sh");
    return n;
}

QString PolarClientRig::setting(const QString &key) const
{
    // The file as it is on disk, not a settings cache of this process.
    QFile f(root.host(QStringLiteral("/opt/var/settings.conf")));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The equals sign belongs to the prefix, so the key "polar" does not match a line
    // "polarPin=...". The first matching line wins, and an empty result may mean no file, no such
    // key or an empty value.
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()).trimmed());
    return QString();
}

// These free functions only pass on to LogCapture, whose list is shared by the whole process:
// lines from an earlier test stay in it until LogCapture::clear().
void installLogCapture()
{
    LogCapture::install();
}

QStringList capturedLog()
{
    return LogCapture::lines();
}

int capturedLogCount(const QString &part)
{
    return LogCapture::count(part);
}
