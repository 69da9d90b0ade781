/*
 * Runs one curl process per request and gathers its result from three places: the header file, the
 * body file and a status line on standard output. get(), post() and login() all end in raw(), and
 * they share one cookie jar, so a login carries over to later requests of the same object.
 */
#include "ConsoleClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

ConsoleClient::ConsoleClient(unsigned port)
    : m_port(port)
{
}

QString ConsoleClient::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

ConsoleClient::Reply ConsoleClient::raw(const QStringList &arguments) const
{
    const QString headers = m_dir.filePath(QStringLiteral("headers"));
    const QString body = m_dir.filePath(QStringLiteral("body"));
    // curl may end without writing either file; removing them first keeps an earlier answer from
    // being read as this one's.
    QFile::remove(headers);
    QFile::remove(body);
    QProcess curl;
    QStringList args = {"-s", "-k", "--max-time", "120", "-b", jar(), "-c", jar(), "-D", headers, "-o", body,
                        "-w", "%{http_code}|%{content_type}"};
    args += arguments;
    curl.start(QStringLiteral("curl"), args);
    Reply r;
    // curl gives up by itself after 120 s, so this longer wait only catches a hung process or one
    // that never started. The Reply then keeps its defaults, with exitCode -1.
    if (!curl.waitForFinished(180000)) {
        curl.kill();
        curl.waitForFinished();
        return r;
    }
    r.exitCode = curl.exitCode();
    const QList<QByteArray> w = curl.readAllStandardOutput().split('|');
    // "200|text/html" gives status 200 and type "text/html"; without an HTTP answer curl prints
    // 000, which becomes 0.
    r.status = w.value(0).toInt();
    r.type = w.value(1);
    QFile h(headers);
    if (h.open(QIODevice::ReadOnly))
        r.headers = h.readAll();
    QFile b(body);
    if (b.open(QIODevice::ReadOnly))
        r.body = b.readAll();
    return r;
}

ConsoleClient::Reply ConsoleClient::get(const QString &path, const QStringList &extra) const
{
    return raw(extra + QStringList{url(path)});
}

ConsoleClient::Reply ConsoleClient::post(const QString &path, const QByteArray &body, const QStringList &extra) const
{
    const QString file = m_dir.filePath(QStringLiteral("request"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(body);
        f.close();
    }
    // Sent from a file, so the body's size is not bound by the command line, and --data-binary
    // keeps its newlines.
    return raw(extra + QStringList{"-X", "POST", "--data-binary", "@" + file, url(path)});
}

bool ConsoleClient::login(const QString &user, const QString &password, int *code) const
{
    const QJsonObject o{{"UserID", user}, {"Password", password}};
    const Reply r = post(QStringLiteral("/login"), QJsonDocument(o).toJson(QJsonDocument::Compact));
    const int c = errorCode(r);
    if (code)
        *code = c;
    return c == 200 || c == 600;
}

int ConsoleClient::errorCode(const Reply &r)
{
    // Gives -1 when the body is not a JSON object or has no numeric ErrorCode, so login() then
    // fails.
    return QJsonDocument::fromJson(r.body).object().value(QStringLiteral("ErrorCode")).toInt(-1);
}

QString ConsoleClient::message(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).object().value(QStringLiteral("Message")).toString();
}
