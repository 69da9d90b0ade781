// The proxy entry keyboard alone on a device root, touched through the
// rotated panel view at the keys of its three surfaces: five steps, each
// value written when it is confirmed, back walking the steps down, and the
// password kept off the screen and out of the log.
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "PanelView.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "wifi/ProxyManual.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kRows[4] = {QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"),
                          QStringLiteral("zxcvbnm")};

// A character key of the full keyboard's letter sheet.
QPointF letterKey(QChar c)
{
    int base = 0;
    for (int row = 0; row < 4; ++row) {
        const int i = kRows[row].indexOf(c);
        if (i >= 0) {
            const int index = base + i;
            if (index < 10)
                return QPointF(79 + 70 * index + 33.5, 160 + 27.5);
            if (index < 20)
                return QPointF(79 + 70 * (index - 10) + 33.5, 220 + 27.5);
            if (index < 29)
                return QPointF(113 + 70 * (index - 20) + 33.5, 280 + 27.5);
            return QPointF(149 + 70 * (index - 29) + 33.5, 340 + 27.5);
        }
        base += kRows[row].size();
    }
    return QPointF(182.5, 427.5);   // "."
}

QPointF padDigit(QChar d, bool numberPad)
{
    const int k = d == QLatin1Char('0') ? 10 : d.digitValue();
    return QPointF((numberPad ? 175 : 140) + 95 * ((k - 1) % 5), k <= 5 ? 280 : 380);
}

const QPointF kPadNextOctet(615, 280);
const QPointF kAddressDone(710, 380);
const QPointF kNumberDone(670, 380);
const QPointF kKeyboardDone(83 + 510 + 60, 93 + 10 + 20);
const QPointF kKeyboardBack(639 + 67, 400 + 27.5);
const QPointF kClose(750, 110);

// Confirms one value on the surface of the page's step: the server octet by
// octet on the address pad, the port on the number pad, the rest on the
// full keyboard (what is already there is deleted first).
void confirm(ProxyManual &page, PanelView &panel, const QString &value)
{
    switch (page.step()) {
    case 0: {
        const QStringList octets = value.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i) {
            for (int del = 0; del < 3; ++del)
                panel.click(QPointF(710, 280));
            for (const QChar c : octets.value(i))
                panel.click(padDigit(c, false));
            if (octets.value(i).size() < 3 && i < 3)
                panel.click(kPadNextOctet);
        }
        panel.click(kAddressDone);
        return;
    }
    case 1:
        for (int del = 0; del < 10; ++del)
            panel.click(QPointF(670, 280));
        for (const QChar c : value)
            panel.click(padDigit(c, true));
        panel.click(kNumberDone);
        return;
    default:
        for (int del = 0; del < 70; ++del)
            panel.click(QPointF(639 + 67, 340 + 27.5));
        for (const QChar c : value)
            panel.click(letterKey(c));
        panel.click(kKeyboardDone);
        return;
    }
}

// The settings file's proxy values as they stand, absent keys as "-".
QStringList proxyKeys(const DeviceRootFixture &fx)
{
    QSettings s(fx.host("/opt/var/settings.conf"), QSettings::IniFormat);
    QStringList out;
    for (const char *key : {"proxy_server", "proxy_port", "proxy_username", "proxy_password", "proxy_url",
                            "proxy_enabled"})
        out << s.value(QString::fromLatin1(key), QStringLiteral("-")).toString();
    return out;
}

const QMap<QString, QString> kStored = {{"language", "ENGLISH"},       {"proxy_server", "10.0.0.1"},
                                        {"proxy_port", "8080"},          {"proxy_username", "old"},
                                        {"proxy_password", "abc"},       {"proxy_url", "old.example"},
                                        {"proxy_enabled", "0"}};

const QStringList kNew = {"192.168.7.9", "3128", "bob", "pw9x2k", "proxy.example"};

}  // namespace

class TestProxyKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void fiveStepsWriteAsConfirmed();
    void backWalksDown();
    void storedValuesFilledIn_data();
    void storedValuesFilledIn();
    void passwordStaysMaskedAndOutOfTheLog();
};

void TestProxyKeyboard::fiveStepsWriteAsConfirmed()
{
    DeviceRootFixture fx(kStored, "0.05");
    QVERIFY(fx.isValid());
    ProxyManual page;
    PanelView panel(page.scene());
    QSignalSpy done(&page, &ProxyManual::sig_doneToProxy);
    QSignalSpy back(&page, &ProxyManual::sig_backToProxy);
    page.getValueForProxy();

    QStringList expected = proxyKeys(fx);
    for (int step = 0; step < 5; ++step) {
        QCOMPARE(page.step(), step);
        confirm(page, panel, kNew.at(step));
        // Only this step's key is new: each value is written when it is
        // confirmed, none earlier, and proxy_enabled never.
        expected[step] = kNew.at(step);
        QCOMPARE(proxyKeys(fx), expected);
        QCOMPARE(done.size(), step == 4 ? 1 : 0);
    }
    QCOMPARE(back.size(), 0);
    QCOMPARE(proxyKeys(fx).last(), QStringLiteral("0"));
    // A second later the page is on the server step again, with what was stored.
    QTRY_COMPARE_WITH_TIMEOUT(page.step(), 0, 10000);
    QCOMPARE(page.addressOctets(), (QStringList{"192", "168", "7", "9"}));
    QCOMPARE(done.size(), 1);
}

void TestProxyKeyboard::backWalksDown()
{
    DeviceRootFixture fx(kStored, "0.05");
    QVERIFY(fx.isValid());
    ProxyManual page;
    PanelView panel(page.scene());
    QSignalSpy back(&page, &ProxyManual::sig_backToProxy);
    page.getValueForProxy();
    confirm(page, panel, kNew.at(0));
    confirm(page, panel, kNew.at(1));
    QCOMPARE(page.step(), 2);

    panel.click(kKeyboardBack);
    QCOMPARE(page.step(), 1);
    QCOMPARE(page.numberText(), kNew.at(1));
    // The number pad has no back key of its own: the close icon goes back.
    panel.click(kClose);
    QCOMPARE(page.step(), 0);
    QCOMPARE(back.size(), 0);
    panel.click(kClose);
    QCOMPARE(back.size(), 1);
    QCOMPARE(page.step(), 0);
    QCOMPARE(proxyKeys(fx), (QStringList{kNew.at(0), kNew.at(1), "old", "abc", "old.example", "0"}));
}

void TestProxyKeyboard::storedValuesFilledIn_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("octets");
    QTest::newRow("address") << "10.0.0.1" << QStringList{"10", "0", "0", "1"};
    QTest::newRow("three parts") << "10.0.1" << QStringList{"", "", "", ""};
    QTest::newRow("five parts") << "10.0.0.1.5" << QStringList{"", "", "", ""};
    QTest::newRow("none") << "" << QStringList{"", "", "", ""};
}

void TestProxyKeyboard::storedValuesFilledIn()
{
    QFETCH(QString, server);
    QFETCH(QStringList, octets);
    QMap<QString, QString> settings = kStored;
    settings.insert("proxy_server", server);
    DeviceRootFixture fx(settings, "0.05");
    QVERIFY(fx.isValid());
    ProxyManual page;
    page.getValueForProxy();
    QCOMPARE(page.step(), 0);
    QCOMPARE(page.addressOctets(), octets);
}

void TestProxyKeyboard::passwordStaysMaskedAndOutOfTheLog()
{
    DeviceRootFixture fx(kStored, "0.05");
    QVERIFY(fx.isValid());
    LogCapture::install(LogCapture::Pass::AllButDebug);
    ProxyManual page;
    PanelView panel(page.scene());
    page.getValueForProxy();
    confirm(page, panel, kNew.at(0));
    confirm(page, panel, kNew.at(1));
    confirm(page, panel, kNew.at(2));
    QCOMPARE(page.step(), 3);
    // The stored password shows as one star per character.
    QCOMPARE(page.shownText(), QStringLiteral("***"));
    confirm(page, panel, kNew.at(3));
    QCOMPARE(page.step(), 4);
    QCOMPARE(proxyKeys(fx).at(3), kNew.at(3));
    panel.click(kKeyboardBack);
    QCOMPARE(page.step(), 3);
    QCOMPARE(page.shownText(), QString(kNew.at(3).size(), QLatin1Char('*')));
    LogCapture::uninstall();
    QVERIFY(!LogCapture::lines().isEmpty());
    QVERIFY2(!LogCapture::mentions(kNew.at(3)), qPrintable(LogCapture::lines().join('\n')));
    QVERIFY(!LogCapture::mentions(QStringLiteral("abc")));
}

QTEST_MAIN(TestProxyKeyboard)
#include "tst_proxykeyboard.moc"
