/*
 * Runs a helper program as a child process and learns its port from the first line it prints.
 * trustNewCa() can run beforehand to make the certificate files that the peer's arguments name.
 * After start(), test and peer can exchange JSON lines through files, one object per line.
 */
#include "PeerProcess.h"

#include "TestCa.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

PeerProcess::~PeerProcess()
{
    stop();
}

bool PeerProcess::trustNewCa(const QString &root, const QString &caDir, const QString &caName, QString *certFile,
                             QString *keyFile)
{
    QDir().mkpath(caDir);
    TestCa ca;
    TestCa::Cert cert;
    if (!ca.create(caDir, caName) || !ca.issue(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}, &cert))
        return false;
    QDir().mkpath(root + QStringLiteral("/etc/ssl/certs"));
    QFile bundle(root + QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    QFile certOut(caDir + QStringLiteral("/server.pem"));
    QFile keyOut(caDir + QStringLiteral("/server.key"));
    // Append keeps the certificates already in the bundle, while the server's two files are
    // written anew. The output paths are set only on success.
    if (!bundle.open(QIODevice::Append) || !certOut.open(QIODevice::WriteOnly) || !keyOut.open(QIODevice::WriteOnly))
        return false;
    bundle.write(ca.caPem());
    certOut.write(cert.certPem);
    keyOut.write(cert.keyPem);
    *certFile = certOut.fileName();
    *keyFile = keyOut.fileName();
    return true;
}

bool PeerProcess::start(const QString &program, const QStringList &args, const QString &workingDirectory)
{
    // The peer's error output goes to the test's own, which leaves standard output for the port
    // line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    m_process.start(program, args);
    if (!m_process.waitForStarted(30000))
        return false;
    QByteArray out;
    // A line may arrive in pieces, so reading goes on until the newline; the 60 seconds apply to
    // each wait.
    while (!out.contains('\n')) {
        if (!m_process.waitForReadyRead(60000))
            return false;
        out += m_process.readAllStandardOutput();
    }
    // "listening 40123" gives port 40123. A missing or unreadable number becomes 0, which counts
    // as failure; the process may then still run until stop().
    const QList<QByteArray> words = out.left(out.indexOf('\n')).split(' ');
    m_port = quint16(words.value(1).toUInt());
    return words.value(0) == "listening" && m_port != 0;
}

void PeerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QList<QJsonObject> PeerProcess::readJsonLines(const QString &path)
{
    QList<QJsonObject> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Text that does not parse gives a document without an object, as does the empty piece
        // after the last newline.
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out << doc.object();
    }
    return out;
}

void PeerProcess::appendJsonLine(const QString &path, const QJsonObject &object)
{
    QFile f(path);
    if (f.open(QIODevice::Append))
        f.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}
