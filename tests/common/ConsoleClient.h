#ifndef CONSOLECLIENT_H
#define CONSOLECLIENT_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A browser stand-in for the web console tests: curl against the console's
// loopback port, with its own cookie jar, as a hostile or broken peer would
// talk too (raw paths, odd methods, bodies of any size).
class ConsoleClient
{
public:
    struct Reply {
        int exitCode = -1;         // curl's: 52 = closed without an answer
        int status = 0;
        QByteArray type;
        QByteArray headers;
        QByteArray body;
    };

    explicit ConsoleClient(unsigned port);

    Reply get(const QString &path, const QStringList &extra = {}) const;
    Reply post(const QString &path, const QByteArray &body = QByteArray(), const QStringList &extra = {}) const;
    Reply raw(const QStringList &arguments) const;

    bool login(const QString &user, const QString &password, int *errorCode = nullptr) const;
    // The "ErrorCode" and "Message" of a command's answer.
    static int errorCode(const Reply &r);
    static QString message(const Reply &r);

    QString jar() const { return m_dir.filePath(QStringLiteral("jar")); }
    QString url(const QString &path) const;

private:
    unsigned m_port;
    QTemporaryDir m_dir;
};

#endif
