/*
 * Packs four dotted octets into one 32-bit number, the first octet highest, and writes such a
 * number back without leading zeros; normalised does one after the other.
 */
#include "tool/Ipv4Address.h"

bool Ipv4Address::parse(const QString &text, quint32 *value)
{
    quint32 result = 0;
    int octets = 0;
    int i = 0;
    const int n = text.size();
    while (true) {
        int digits = 0;
        uint octet = 0;
        // A fourth digit is taken so that the check below can refuse it: "0001" fails although its
        // value is 1. The limit also keeps octet at 9999 or less, so it cannot overflow.
        while (i < n && digits < 4) {
            const ushort c = text.at(i).unicode();
            if (c < '0' || c > '9')
                break;
            octet = octet * 10 + uint(c - '0');
            ++digits;
            ++i;
        }
        if (digits == 0 || digits > 3 || octet > 255)
            return false;
        result = (result << 8) | octet;
        if (++octets == 4)
            break;
        if (i >= n || text.at(i) != QLatin1Char('.'))
            return false;
        ++i;
    }
    if (i != n)
        return false;
    if (value)
        *value = result;
    return true;
}

QString Ipv4Address::normalised(const QString &text)
{
    quint32 value = 0;
    return parse(text, &value) ? toText(value) : QString();
}

QString Ipv4Address::toText(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value >> 24)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff);
}
