#ifndef LOCALAPICLIENT_H
#define LOCALAPICLIENT_H

// A host program of the local API as the tests need it: plain requests
// written byte for byte (so a broken or hostile one can be sent too),
// multipart forms, and curl for the uploads a slicer makes.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

namespace LocalApi {

struct Reply {
    bool connected = false;
    int status = 0;        // 0: closed without an answer
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

inline Reply parse(bool connected, const QByteArray &raw)
{
    Reply r;
    r.connected = connected;
    const int end = raw.indexOf("\r\n\r\n");
    if (!raw.startsWith("HTTP/") || end < 0)
        return r;
    const QList<QByteArray> statusLine = raw.left(raw.indexOf("\r\n")).split(' ');
    r.status = statusLine.value(1).toInt();
    r.body = raw.mid(end + 4);
    return r;
}

// Whether the server's end of a loopback connection has read everything sent
// to it (its receive queue in the kernel's table is empty).
inline bool serverHasRead(quint16 serverPort, quint16 clientPort)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = ':' + QByteArray::number(serverPort, 16).toUpper().rightJustified(4, '0');
    const QByteArray remote = ':' + QByteArray::number(clientPort, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() > 4 && f.at(1).endsWith(local) && f.at(2).endsWith(remote))
            return f.at(4).split(':').value(1).toLongLong(nullptr, 16) == 0;
    }
    return false;
}

// Sends the pieces one after the other and reads until the server closes;
// each piece but the last is read by the server before the next is sent, so
// the server sees them as separate pieces. With abortAfter the socket is torn
// down after the pieces instead. A client address other than 127.0.0.1 (any
// of 127/8) comes from another client as the server counts them.
inline Reply exchange(quint16 port, const QList<QByteArray> &pieces, bool abortAfter = false,
                      const QHostAddress &from = QHostAddress())
{
    QTcpSocket s;
    if (!from.isNull() && !s.bind(from))
        return Reply();
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(30000))
        return Reply();
    for (int i = 0; i < pieces.size(); ++i) {
        s.write(pieces.at(i));
        while (s.bytesToWrite() > 0 && s.waitForBytesWritten(30000)) {
        }
        if (i + 1 < pieces.size()) {
            QElapsedTimer clock;
            clock.start();
            while (!serverHasRead(port, s.localPort()) && clock.elapsed() < 30000)
                QThread::usleep(100);
        }
    }
    if (abortAfter) {
        s.abort();
        return Reply{true, 0, {}};
    }
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    while (s.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 60000) {
        s.waitForReadyRead(1000);
        raw += s.readAll();
    }
    raw += s.readAll();
    return parse(true, raw);
}

inline QByteArray head(const QByteArray &method, const QByteArray &path, qint64 length,
                       const QByteArray &contentType = QByteArray())
{
    QByteArray h = method + ' ' + path + " HTTP/1.1\r\nHost: printer\r\nConnection: close\r\n";
    if (!contentType.isEmpty())
        h += "Content-Type: " + contentType + "\r\n";
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return h + "\r\n";
}

// A "/command" body, sent in the pieces given (one write each).
inline Reply command(quint16 port, const QList<QByteArray> &body, const QByteArray &path = "/command",
                     const QHostAddress &from = QHostAddress())
{
    qint64 length = 0;
    for (const QByteArray &b : body)
        length += b.size();
    QList<QByteArray> pieces{head("POST", path, length, "text/plain")};
    if (body.isEmpty())
        pieces.first() = head("POST", path, 0, "text/plain");
    return exchange(port, pieces + body, false, from);
}

inline Reply command(quint16 port, const QByteArray &body)
{
    return command(port, QList<QByteArray>{body});
}

struct Field {
    QByteArray name;
    QByteArray filename;   // null: a plain field
    QByteArray data;
};

inline QByteArray form(const QList<Field> &fields, const QByteArray &boundary = "qv61boundary")
{
    QByteArray body;
    for (const Field &f : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.name + '"';
        if (!f.filename.isNull())
            body += "; filename=\"" + f.filename + '"';
        body += "\r\nContent-Type: application/octet-stream\r\n\r\n" + f.data + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

inline Reply upload(quint16 port, const QList<Field> &fields, const QByteArray &boundary = "qv61boundary")
{
    const QByteArray body = form(fields, boundary);
    return exchange(port, {head("POST", "/print_file_uploads", body.size(), "multipart/form-data; boundary=" + boundary),
                           body});
}

// curl's own multipart upload of a file under the name given.
inline Reply curlUpload(quint16 port, const QString &file, const QString &name)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-sS"), QStringLiteral("-i"), QStringLiteral("--max-time"), QStringLiteral("600"),
                QStringLiteral("-F"), QStringLiteral("print_file=@%1;filename=%2").arg(file, name),
                QStringLiteral("http://127.0.0.1:%1/print_file_uploads").arg(port)});
    if (!curl.waitForFinished(660000) || curl.exitCode() != 0)
        return Reply();
    QByteArray raw = curl.readAllStandardOutput();
    // curl shows the "100 Continue" it was sent before the answer.
    while (raw.startsWith("HTTP/1.1 100")) {
        const int end = raw.indexOf("\r\n\r\n");
        raw = raw.mid(end + 4);
    }
    return parse(true, raw);
}

}  // namespace LocalApi

#endif
