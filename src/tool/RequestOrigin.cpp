#include "tool/RequestOrigin.h"

#include <QString>
#include <QUrl>

namespace {

// The host (lower case, as QUrl keeps it) and the port of a URL that is
// only a scheme and an authority; false when it is anything else.
bool siteOf(const QString &text, int defaultPort, QString *host, int *port)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return false;
    *host = url.host(QUrl::FullyEncoded).toLower();
    *port = url.port(defaultPort);
    return *port > 0;
}

int schemePort(const QString &origin)
{
    if (origin.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return 80;
    if (origin.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return 443;
    return -1;
}

}  // namespace

bool RequestOrigin::isForeign(const char *origin, const char *host, int defaultPort)
{
    if (!origin)
        return false;
    const QString originText = QString::fromLatin1(origin).trimmed();
    // A list of origins (a redirected request in old browsers) is no single site.
    if (originText.isEmpty() || originText.contains(QLatin1Char(' ')))
        return true;
    if (!host)
        return true;
    const QString hostText = QString::fromLatin1(host).trimmed();
    if (hostText.isEmpty() || hostText.contains(QLatin1Char('/')) || hostText.contains(QLatin1Char('@')))
        return true;
    QString originHost;
    QString requestHost;
    int originPort = 0;
    int requestPort = 0;
    if (!siteOf(originText, schemePort(originText), &originHost, &originPort)
        || !siteOf(QStringLiteral("http://") + hostText, defaultPort, &requestHost, &requestPort))
        return true;
    return originHost != requestHost || originPort != requestPort;
}
