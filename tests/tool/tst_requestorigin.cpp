// Whether a request came from a page of another site, as both servers read
// it from the Origin and Host headers a browser sends.
#include "tool/RequestOrigin.h"

#include <QtTest>

// Compares pairs of Origin and Host headers with the verdict expected for them. The rows hold a
// missing header as a null byte array, and the test body turns that into a null pointer, so a
// missing header and an empty one stay different cases. As the rows expect it, a port left out of
// Origin follows from its scheme, while one left out of Host is defaultPort.
class TestRequestOrigin : public QObject
{
    Q_OBJECT
private slots:
    void isForeign_data();
    void isForeign();
};

void TestRequestOrigin::isForeign_data()
{
    QTest::addColumn<QByteArray>("origin");   // null: no header
    QTest::addColumn<QByteArray>("host");     // null: no header
    QTest::addColumn<int>("defaultPort");
    QTest::addColumn<bool>("foreign");

    QTest::newRow("no Origin") << QByteArray() << QByteArray("printer") << 80 << false;
    QTest::newRow("no Origin, no Host") << QByteArray() << QByteArray() << 80 << false;
    QTest::newRow("same host") << QByteArray("http://printer") << QByteArray("printer") << 80 << false;
    QTest::newRow("same host, port spelled out") << QByteArray("http://printer:80") << QByteArray("printer") << 80 << false;
    QTest::newRow("same host, Host's port spelled out") << QByteArray("http://printer") << QByteArray("printer:80") << 80 << false;
    QTest::newRow("console page") << QByteArray("https://192.168.1.20:11134") << QByteArray("192.168.1.20:11134") << 443 << false;
    QTest::newRow("other case") << QByteArray("http://PRINTER.local") << QByteArray("printer.LOCAL") << 80 << false;
    QTest::newRow("https page, default ports") << QByteArray("https://printer") << QByteArray("printer") << 443 << false;
    QTest::newRow("IPv6") << QByteArray("http://[fe80::1]:8080") << QByteArray("[FE80::1]:8080") << 80 << false;
    QTest::newRow("another host") << QByteArray("http://evil.example") << QByteArray("printer") << 80 << true;
    QTest::newRow("another address") << QByteArray("http://192.168.1.66") << QByteArray("192.168.1.20") << 80 << true;
    // The names share their ending, so a comparison of suffixes would wrongly call them the same.
    QTest::newRow("a host ending like it") << QByteArray("http://evilprinter") << QByteArray("printer") << 80 << true;
    QTest::newRow("another port") << QByteArray("http://printer:8080") << QByteArray("printer") << 80 << true;
    // The host matches, but https implies port 443 while the Host header falls back to 80.
    QTest::newRow("https page on an http server") << QByteArray("https://printer") << QByteArray("printer") << 80 << true;
    QTest::newRow("null") << QByteArray("null") << QByteArray("printer") << 80 << true;
    // An empty array made from a literal is not null, so this reaches the call as an empty string
    // and counts as foreign, unlike a missing Origin.
    QTest::newRow("empty") << QByteArray("") << QByteArray("printer") << 80 << true;
    QTest::newRow("a list") << QByteArray("http://printer http://evil.example") << QByteArray("printer") << 80 << true;
    // The host is what follows the @, so matching only the beginning of the text would be fooled
    // by printer.
    QTest::newRow("user info") << QByteArray("http://printer@evil.example") << QByteArray("printer") << 80 << true;
    QTest::newRow("a path") << QByteArray("http://printer/x") << QByteArray("printer") << 80 << true;
    QTest::newRow("no scheme") << QByteArray("printer") << QByteArray("printer") << 80 << true;
    QTest::newRow("unknown scheme without port") << QByteArray("ftp://printer") << QByteArray("printer") << 80 << true;
    QTest::newRow("no Host") << QByteArray("http://printer") << QByteArray() << 80 << true;
    // Dropping the part before the @ would make the two hosts equal; such a Host must not match.
    QTest::newRow("Host with user info") << QByteArray("http://evil.example") << QByteArray("x@evil.example") << 80 << true;
}

void TestRequestOrigin::isForeign()
{
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, host);
    QFETCH(int, defaultPort);
    QFETCH(bool, foreign);
    // constData() of a null array still points to an empty string, so the null has to be passed on
    // explicitly.
    QCOMPARE(RequestOrigin::isForeign(origin.isNull() ? nullptr : origin.constData(),
                                      host.isNull() ? nullptr : host.constData(), defaultPort),
             foreign);
}

QTEST_GUILESS_MAIN(TestRequestOrigin)
#include "tst_requestorigin.moc"
