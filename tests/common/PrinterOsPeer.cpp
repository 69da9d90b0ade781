#include "PrinterOsPeer.h"

#include "DeviceRootFixture.h"
#include "TestCa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

PrinterOsPeer::PrinterOsPeer(const QString &root) : m_root(root) {}

PrinterOsPeer::~PrinterOsPeer()
{
    if (m_node.state() != QProcess::NotRunning) {
        m_node.terminate();
        if (!m_node.waitForFinished(10000)) {
            m_node.kill();
            m_node.waitForFinished(10000);
        }
    }
}

bool PrinterOsPeer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
        && QFileInfo::exists(DeviceRootFixture::simProgram());
}

bool PrinterOsPeer::start(const QStringList &extraArgs)
{
    const QString caDir = m_root + QStringLiteral("/sim/printeros-test-ca");
    QDir().mkpath(caDir);
    TestCa ca;
    TestCa::Cert cert;
    if (!ca.create(caDir, QStringLiteral("QV61 3DPrinterOS Test CA"))
        || !ca.issue(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}, &cert))
        return false;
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
    m_node.start(DeviceRootFixture::simProgram(),
                 QStringList{QStringLiteral("printeros"), m_root, QStringLiteral("--cert"), certFile.fileName(),
                             QStringLiteral("--key"), keyFile.fileName()}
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

QString PrinterOsPeer::fileUrl(const QString &name) const
{
    return QStringLiteral("https://127.0.0.1:%1/files/%2").arg(m_port).arg(name);
}

bool PrinterOsPeer::putFile(const QString &name, const QByteArray &data) const
{
    QDir().mkpath(m_root + QStringLiteral("/sim/printeros-files"));
    QFile f(m_root + QStringLiteral("/sim/printeros-files/") + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

void PrinterOsPeer::control(const QJsonObject &command) const
{
    QFile f(m_root + QStringLiteral("/sim/printeros.control"));
    if (f.open(QIODevice::Append))
        f.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

bool PrinterOsPeer::controlAndWait(const QJsonObject &command, int timeoutMs) const
{
    // A marker the peer logs with the command shows it has been obeyed.
    QJsonObject marked = command;
    const QString marker = QStringLiteral("m%1").arg(++m_controlSerial);
    marked.insert(QStringLiteral("marker"), marker);
    control(marked);
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QJsonObject &o : log()) {
            if (o.value(QStringLiteral("control")).toObject().value(QStringLiteral("marker")).toString() == marker)
                return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return false;
}

QList<QJsonObject> PrinterOsPeer::log() const
{
    QList<QJsonObject> out;
    QFile f(m_root + QStringLiteral("/sim/printeros.log"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out << doc.object();
    }
    return out;
}

QList<QJsonObject> PrinterOsPeer::requests(const QString &endpoint) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : log())
        if (o.value(QStringLiteral("endpoint")).toString() == endpoint)
            out << o;
    return out;
}
