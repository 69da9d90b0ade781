#ifndef IPV4ADDRESS_H
#define IPV4ADDRESS_H

#include <QString>
#include <QtGlobal>

// The one reader of IPv4 addresses typed by a user or given by a peer
// (address pad, static IP, proxy, gateway, DNS). Only the dotted-decimal
// form counts: four octets of one to three decimal digits, each 0-255, and
// nothing else. Leading zeros are read as decimal ("010" is 10, never
// octal), and what goes on is the normalised text, so every later reader
// (the C library, busybox tools) sees the same address the user meant.
class Ipv4Address
{
public:
    // True for a valid address; *value gets it in host byte order.
    static bool parse(const QString &text, quint32 *value = nullptr);
    // "192.168.001.010" -> "192.168.1.10"; an empty string when invalid.
    static QString normalised(const QString &text);
    static QString toText(quint32 value);

private:
    Ipv4Address() = delete;
};

#endif
