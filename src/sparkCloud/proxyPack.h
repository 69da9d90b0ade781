#ifndef PROXYPACK_H
#define PROXYPACK_H

#include <QMetaType>
#include <QString>

// The HTTP proxy as the proxy pages collect it, handed from the controller to
// the cloud client and the network update. It travels through queued
// connections, so it is a registered meta-type (registerProxyPack()). The
// password is carried here only to be given to the proxy; it is never logged.
struct proxyPack {
    QString server;
    QString port;
    QString username;
    QString password;
    QString url;
};

Q_DECLARE_METATYPE(proxyPack)

// Registers the type under the name "proxyPack"; any number of calls.
inline int registerProxyPack()
{
    return qRegisterMetaType<proxyPack>("proxyPack");
}

#endif
