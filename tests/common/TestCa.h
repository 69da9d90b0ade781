#ifndef TESTCA_H
#define TESTCA_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A certificate authority made at test time with the openssl command-line
// tool, and server certificates it signs. PEM texts throughout.
class TestCa
{
public:
    struct Cert {
        QByteArray certPem;
        QByteArray keyPem;
    };

    // Makes a new CA in dir (a folder the test owns). False when openssl fails.
    bool create(const QString &dir, const QString &name = QStringLiteral("QV61 Test CA"));
    QByteArray caPem() const { return m_caPem; }

    // A server certificate for the given names ("DNS:localhost", "IP:127.0.0.1").
    bool issue(const QString &commonName, const QStringList &altNames, Cert *out);

private:
    bool openssl(const QStringList &args);

    QString m_dir;
    QByteArray m_caPem;
    int m_serial = 0;
};

#endif
