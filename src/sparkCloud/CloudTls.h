#ifndef CLOUDTLS_H
#define CLOUDTLS_H

#include <QSslConfiguration>

// The TLS settings every cloud connection of the panel uses: the peer's
// certificate is always verified, never waved through. On the printer that is
// the system's trust store; under a device root the root's own
// /etc/ssl/certs/ca-certificates.crt takes its place, exactly as the download
// code trusts it, so a test cloud with a test CA is verified like the real one.
namespace CloudTls {

QSslConfiguration configuration();

}  // namespace CloudTls

#endif
