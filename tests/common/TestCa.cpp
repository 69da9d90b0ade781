/*
 * Creates a short-lived certificate authority and signs server certificates with it by running
 * openssl in one folder. create() must come first: it sets the folder and leaves ca.key and ca.pem
 * there, which issue() signs with. Each issue() writes its own key, request, extension file and
 * certificate, then hands key and certificate back as PEM.
 */
#include "TestCa.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

bool TestCa::openssl(const QStringList &args)
{
    QProcess p;
    // The arguments name files without a folder, so they resolve against the CA's own.
    p.setWorkingDirectory(m_dir);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("openssl %s failed: %s", qPrintable(args.join(' ')), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

bool TestCa::create(const QString &dir, const QString &name)
{
    m_dir = dir;
    QDir().mkpath(dir);
    if (!openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=" + name, "-addext",
                  "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"}))
        return false;
    m_caPem = readFile(dir + "/ca.pem");
    return !m_caPem.isEmpty();
}

bool TestCa::issue(const QString &commonName, const QStringList &altNames, Cert *out)
{
    // The counter rises before use and names both files and serial number: the first certificate
    // is server1 with serial 1001, the second server2 with 1002. No two certificates of one CA
    // share a serial.
    const QString base = QStringLiteral("server%1").arg(++m_serial);
    QFile ext(m_dir + "/" + base + ".ext");
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    // The names go into a file given at signing, because `openssl x509 -req` does not carry
    // extensions over from the request by default.
    ext.write("subjectAltName=" + altNames.join(',').toUtf8() + "\nextendedKeyUsage=serverAuth\n");
    ext.close();
    if (!openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                  base + ".key", "-out", base + ".csr", "-subj", "/CN=" + commonName}))
        return false;
    if (!openssl({"x509", "-req", "-in", base + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial",
                  QString::number(1000 + m_serial), "-out", base + ".pem", "-days", "2", "-extfile", base + ".ext"}))
        return false;
    out->certPem = readFile(m_dir + "/" + base + ".pem");
    out->keyPem = readFile(m_dir + "/" + base + ".key");
    return !out->certPem.isEmpty() && !out->keyPem.isEmpty();
}
