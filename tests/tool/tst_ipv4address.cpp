// The one IPv4 reader: dotted decimal and nothing else, handed on normalised.
#include "tool/Ipv4Address.h"

#include <QtTest>

// Runs one table of texts through the IPv4 parser and checks verdict, number and normalised text
// together. An empty normalised form marks a row the parser must refuse, so the same test body
// serves accepted and refused input.
class TestIpv4Address : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestIpv4Address::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");   // empty: refused
    QTest::addColumn<quint32>("value");
    QTest::newRow("plain") << "192.168.1.10" << "192.168.1.10" << 0xC0A8010Au;
    // Read as octal, 010 would be 8 and the value would end in 08, not 0A.
    QTest::newRow("leading zeros are decimal") << "192.168.001.010" << "192.168.1.10" << 0xC0A8010Au;
    QTest::newRow("zeros") << "0.0.0.0" << "0.0.0.0" << 0u;
    QTest::newRow("top") << "255.255.255.255" << "255.255.255.255" << 0xFFFFFFFFu;
    QTest::newRow("octal-looking 08") << "010.08.09.007" << "10.8.9.7" << 0x0A080907u;
    QTest::newRow("octet 256") << "192.168.1.256" << "" << 0u;
    QTest::newRow("octet 999") << "999.1.1.1" << "" << 0u;
    // 0001 is only 1, so it is the digit count that refuses it: an octet has at most three.
    QTest::newRow("four digits") << "0001.2.3.4" << "" << 0u;
    QTest::newRow("three parts") << "192.168.1" << "" << 0u;
    QTest::newRow("five parts") << "1.2.3.4.5" << "" << 0u;
    QTest::newRow("empty octet") << "192..1.2" << "" << 0u;
    QTest::newRow("trailing dot") << "1.2.3.4." << "" << 0u;
    QTest::newRow("mapped IPv6") << "::ffff:1.2.3.4" << "" << 0u;
    QTest::newRow("hex") << "0x7f.0.0.1" << "" << 0u;
    QTest::newRow("leading space") << " 1.2.3.4" << "" << 0u;
    QTest::newRow("inner space") << "1.2. 3.4" << "" << 0u;
    QTest::newRow("trailing space") << "1.2.3.4 " << "" << 0u;
    QTest::newRow("trailing newline") << "1.2.3.4\n" << "" << 0u;
    QTest::newRow("sign") << "+1.2.3.4" << "" << 0u;
    QTest::newRow("minus") << "1.-2.3.4" << "" << 0u;
    // 3232235786 is 0xC0A8010A, the same address as the first row, but without dots it is refused.
    QTest::newRow("one number") << "3232235786" << "" << 0u;
    QTest::newRow("short form") << "127.1" << "" << 0u;
    QTest::newRow("with port") << "1.2.3.4:80" << "" << 0u;
    QTest::newRow("with mask") << "1.2.3.4/24" << "" << 0u;
    QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91.2.3.4") << "" << 0u;
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\xd9\xa1.2.3.4") << "" << 0u;
    // The explicit length 8 keeps the NUL after the seven visible characters; without it the text
    // would end there and be valid.
    QTest::newRow("NUL inside") << QString::fromLatin1("1.2.3.4\0", 8) << "" << 0u;
    QTest::newRow("empty") << "" << "" << 0u;
}

void TestIpv4Address::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QFETCH(quint32, value);
    // No row expects this preset, so a parser that returns true without storing a value fails
    // below.
    quint32 got = 0xdeadbeef;
    QCOMPARE(Ipv4Address::parse(text, &got), !normalised.isEmpty());
    QCOMPARE(Ipv4Address::normalised(text), normalised);
    if (!normalised.isEmpty()) {
        QCOMPARE(got, value);
        QCOMPARE(Ipv4Address::toText(got), normalised);
    }
}

QTEST_APPLESS_MAIN(TestIpv4Address)
#include "tst_ipv4address.moc"
