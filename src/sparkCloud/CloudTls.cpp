#include "sparkCloud/CloudTls.h"

#include "device/DeviceRoot.h"

#include <QSslCertificate>

namespace CloudTls {

QSslConfiguration configuration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (DeviceRoot::isActive()) {
        // Only the root's bundle: this machine's own store must not make a
        // test pass that would fail on the printer.
        conf.setCaCertificates(QSslCertificate::fromPath(
            DeviceRoot::path(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")),
            QSsl::Pem, QSslCertificate::PatternSyntax::FixedString));
    }
    return conf;
}

}  // namespace CloudTls
