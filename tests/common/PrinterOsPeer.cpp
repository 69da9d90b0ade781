/*
 * Runs the loopback service through the simulator program and works with it by way of files under
 * the root: job files it serves, a control file and a request log. Commands go one way only, so
 * controlAndWait() finds out from the log when one has been taken up. Queries read the log again
 * at each call.
 */
#include "PrinterOsPeer.h"

#include "DeviceRootFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

PrinterOsPeer::PrinterOsPeer(const QString &root) : m_root(root) {}

PrinterOsPeer::~PrinterOsPeer() = default;

bool PrinterOsPeer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
        && QFileInfo::exists(DeviceRootFixture::simProgram());
}

bool PrinterOsPeer::start(const QStringList &extraArgs)
{
    QString cert, key;
    if (!PeerProcess::trustNewCa(m_root, m_root + QStringLiteral("/sim/printeros-test-ca"),
                                 QStringLiteral("QV61 3DPrinterOS Test CA"), &cert, &key))
        return false;
    return m_node.start(DeviceRootFixture::simProgram(),
                        QStringList{QStringLiteral("printeros"), m_root, QStringLiteral("--cert"), cert,
                                    QStringLiteral("--key"), key}
                            + extraArgs);
}

QString PrinterOsPeer::fileUrl(const QString &name) const
{
    return QStringLiteral("https://127.0.0.1:%1/files/%2").arg(m_node.port()).arg(name);
}

// The folder is made on demand, and a job file of the same name is replaced. A failed open or a
// short write gives false.
bool PrinterOsPeer::putFile(const QString &name, const QByteArray &data) const
{
    QDir().mkpath(m_root + QStringLiteral("/sim/printeros-files"));
    QFile f(m_root + QStringLiteral("/sim/printeros-files/") + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

void PrinterOsPeer::control(const QJsonObject &command) const
{
    PeerProcess::appendJsonLine(m_root + QStringLiteral("/sim/printeros.control"), command);
}

bool PrinterOsPeer::controlAndWait(const QJsonObject &command, int timeoutMs) const
{
    // A marker the peer logs with the command shows it has been obeyed.
    QJsonObject marked = command;
    // The log keeps the markers of earlier commands, so each wait needs a new one: the first call
    // uses "m1", the second "m2". A repeated marker would match an old line and end the wait at
    // once.
    const QString marker = QStringLiteral("m%1").arg(++m_controlSerial);
    marked.insert(QStringLiteral("marker"), marker);
    control(marked);
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QJsonObject &o : log()) {
            if (o.value(QStringLiteral("control")).toObject().value(QStringLiteral("marker")).toString() == marker)
                return true;
        }
        // Objects living in this thread go on working during the wait, so their slots can run
        // inside this call. The short sleep keeps the loop from reading the log without a pause.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return false;
}

QList<QJsonObject> PrinterOsPeer::log() const
{
    return PeerProcess::readJsonLines(m_root + QStringLiteral("/sim/printeros.log"));
}

QList<QJsonObject> PrinterOsPeer::requests(const QString &endpoint) const
{
    QList<QJsonObject> out;
    // Names match exactly; a line with no endpoint reads as an empty string and stays out of the
    // result for a named one.
    for (const QJsonObject &o : log())
        if (o.value(QStringLiteral("endpoint")).toString() == endpoint)
            out << o;
    return out;
}
