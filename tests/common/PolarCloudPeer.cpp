#include "PolarCloudPeer.h"

#include "TestCa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

PolarCloudPeer::PolarCloudPeer(const QString &root) : m_root(root) {}

PolarCloudPeer::~PolarCloudPeer()
{
    if (m_node.state() != QProcess::NotRunning) {
        m_node.terminate();
        if (!m_node.waitForFinished(10000)) {
            m_node.kill();
            m_node.waitForFinished(10000);
        }
    }
}

bool PolarCloudPeer::available()
{
    return QFileInfo::exists(QStringLiteral(QV61_POLAR_PEER_SCRIPT))
        && QFileInfo::exists(QStringLiteral(QV61_POLAR_PEER_DIR "/node_modules/socket.io"));
}

namespace {

// One CA and server certificate for every peer of the process: making RSA
// keys for each of a test's many peers costs more than the tests themselves
// on a loaded machine. Each root still trusts it through its own bundle.
struct SharedPeerCa {
    QTemporaryDir dir;
    TestCa ca;
    TestCa::Cert cert;
    bool ok = false;
    SharedPeerCa()
    {
        ok = dir.isValid() && ca.create(dir.path())
            && ca.issue(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}, &cert);
    }
};

const SharedPeerCa &sharedPeerCa()
{
    static const SharedPeerCa shared;   // made once, thread-safe
    return shared;
}

}  // namespace

bool PolarCloudPeer::start(const QStringList &extraArgs)
{
    const QString caDir = m_root + QStringLiteral("/sim/test-ca");
    QDir().mkpath(caDir);
    const SharedPeerCa &shared = sharedPeerCa();
    if (!shared.ok)
        return false;
    const TestCa &ca = shared.ca;
    const TestCa::Cert &cert = shared.cert;
    QDir().mkpath(m_root + QStringLiteral("/etc/ssl/certs"));
    QFile bundle(m_root + QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    QFile certFile(caDir + QStringLiteral("/server.pem"));
    QFile keyFile(caDir + QStringLiteral("/server.key"));
    if (!bundle.open(QIODevice::Append) || !certFile.open(QIODevice::WriteOnly) || !keyFile.open(QIODevice::WriteOnly))
        return false;
    bundle.write(ca.caPem());
    certFile.write(cert.certPem);
    keyFile.write(cert.keyPem);
    bundle.close();
    certFile.close();
    keyFile.close();

    m_node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_node.setWorkingDirectory(QStringLiteral(QV61_POLAR_PEER_DIR));
    m_node.start(QStringLiteral(QV61_NODE_PROGRAM),
                 QStringList{QStringLiteral(QV61_POLAR_PEER_SCRIPT), QStringLiteral("--root"), m_root,
                             QStringLiteral("--cert"), certFile.fileName(), QStringLiteral("--key"),
                             keyFile.fileName()}
                     + extraArgs);
    if (!m_node.waitForStarted(30000))
        return false;
    QByteArray out;
    while (!out.contains('\n')) {
        if (!m_node.waitForReadyRead(60000))
            return false;
        out += m_node.readAllStandardOutput();
    }
    const QList<QByteArray> words = out.left(out.indexOf('\n')).split(' ');
    m_port = quint16(words.value(1).toUInt());
    return words.value(0) == "listening" && m_port != 0;
}

QString PolarCloudPeer::url() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port);
}

void PolarCloudPeer::control(const QJsonObject &command) const
{
    QFile f(m_root + QStringLiteral("/sim/polar.control"));
    if (f.open(QIODevice::Append))
        f.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

QList<QJsonObject> PolarCloudPeer::log() const
{
    QList<QJsonObject> out;
    QFile f(m_root + QStringLiteral("/sim/polar.log"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out << doc.object();
    }
    return out;
}

QList<QJsonObject> PolarCloudPeer::events(const QString &dir, const QString &event) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : log())
        if (o.value(QStringLiteral("dir")).toString() == dir && o.value(QStringLiteral("event")).toString() == event)
            out << o;
    return out;
}
