#ifndef CONSOLECERTIFICATE_H
#define CONSOLECERTIFICATE_H

#include <QByteArray>
#include <QString>

// The web console's own TLS identity: a private key and a self-signed
// certificate that belong to this one printer.
//
// No key ships with the program or a package: a printer that has none makes
// its pair on the first start (RSA 2048, e 65537, SHA-256, ten years) and
// keeps it. The key file is written readable by its owner only, and both
// files appear whole or not at all. Their device paths are build settings,
// apart from /opt/sslKey, whose pair a device script renews.
class ConsoleCertificate
{
public:
    static QString keyDevicePath();
    static QString certDevicePath();

    // Reads the pair, making it first when either file is missing. False,
    // with the reason in *error, when there is no usable pair.
    static bool load(QByteArray *keyPem, QByteArray *certPem, QString *error);

    // Makes a new pair into the two files (replacing them).
    static bool generate(const QString &keyFile, const QString &certFile, QString *error);

    ConsoleCertificate() = delete;
};

#endif
