// The static address entry page alone on a device root, touched through the
// rotated panel view: octet and cursor moves, the check of each value and
// what lands in the settings file.
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "wifi/InputStaticIpPage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One touch per token: a digit, n (next octet), f (previous octet), d
// (delete), N (NEXT / DONE), A (accept the invalid-address box), X (close);
// "open" is the controller opening the page again; "v:a.b.c.d" goes to the
// first octet, clears the four and types the value, moving on by hand after
// a short octet.
bool play(InputStaticIpPage &page, PanelView &panel, const QString &keys, QString *why)
{
    const QMap<QString, QString> named = {{"n", "m_btn_numberNext"},   {"f", "m_btn_numberFront"},
                                          {"d", "m_btn_numberDelete"}, {"N", "m_btn_numberBtnNext"},
                                          {"A", "m_warnAccept"},       {"X", "m_btnClose"}};
    QStringList tokens = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (!tokens.isEmpty()) {
        const QString t = tokens.takeFirst();
        if (t == QLatin1String("open")) {
            page.intoPageInit();
            continue;
        }
        // The value is written out as single touches. For v:192.168..1 the clearing touches come
        // first, then 1 9 2, 1 6 8, an n for the empty part and 1.
        if (t.startsWith(QLatin1String("v:"))) {
            // Three steps back reach the first octet from any other, because a step back on the
            // first one stays there.
            QStringList expanded = {"f", "f", "f"};
            // Four deletes empty an octet of up to four characters, surplus ones do nothing, and
            // the n moves on. The fourth n wraps from the last octet to the first, where the
            // typing has to start.
            for (int octet = 0; octet < 4; ++octet)
                expanded << "d" << "d" << "d" << "d" << "n";
            const QStringList parts = t.mid(2).split(QLatin1Char('.'));
            for (int i = 0; i < parts.size(); ++i) {
                for (const QChar c : parts.at(i))
                    expanded << QString(c);
                // A third digit moves the cursor by itself, so an n after a full octet would skip
                // one. The last octet gets none, as it would wrap to the first.
                if (i < 3 && parts.at(i).size() < 3)
                    expanded << "n";
            }
            // Put in front, these touches run before the tokens that follow, so the N after a
            // value finds it fully typed.
            tokens = expanded + tokens;
            continue;
        }
        // A token that is neither a digit nor in the map gives an empty name and ends the play
        // with false, leaving why as it was.
        const QString name = t.size() == 1 && t.at(0).isDigit() ? QStringLiteral("m_btn_number") + t : named.value(t);
        if (name.isEmpty() || !panel.pressButton(name, why))
            return false;
    }
    return true;
}

QStringList stored()
{
    PickSettingsConf s;
    return {s.getStaticIp(), s.getStaticMask(), s.getStaticGateway(), s.getStaticDns()};
}

// Four different values, so that one stored under a wrong key, or overwritten before its step is
// confirmed, shows in the comparison.
const QStringList kOld = {"10.1.1.5", "255.255.0.0", "10.1.1.1", "10.1.1.2"};

// A list shorter than four leaves the remaining values empty. static_enable starts as off, so
// checkAndStore can tell that entering addresses leaves it alone.
QMap<QString, QString> settingsWith(const QStringList &values)
{
    return {{"language", "ENGLISH"},       {"staticIp", values.value(0)},      {"staticMask", values.value(1)},
            {"staticGateway", values.value(2)}, {"staticDns", values.value(3)}, {"static_enable", "off"}};
}

}  // namespace

// Qt Test calls a slot once per row of its _data slot. Fixture and page are built anew in every
// call, so no row depends on an earlier one.
class TestStaticIpPage : public QObject
{
    Q_OBJECT
private slots:
    void octetsAndCursor_data();
    void octetsAndCursor();
    void checkAndStore_data();
    void checkAndStore();
    void scopedIpv6TextRefused();
};

// Both step and cursor count from 1. The stored column is what the settings hold before the page
// opens.
void TestStaticIpPage::octetsAndCursor_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<int>("cursor");

    const QStringList none = {"", "", "", ""};
    QTest::newRow("stored address filled in") << kOld << "" << 1 << QStringList{"10", "1", "1", "5"} << 1;
    QTest::newRow("third digit moves on") << none << "1 9 2 1 6 8" << 1 << QStringList{"192", "168", "", ""} << 3;
    // After 192 and 168 the cursor is on octet 3; f returns to the full 168, and the 5 only moves
    // the cursor to 3 again.
    QTest::newRow("digit on a full octet moves on, adds nothing")
        << none << "1 9 2 1 6 8 f 5" << 1 << QStringList{"192", "168", "", ""} << 3;
    // Three n reach octet 4, where 1 2 3 fill it. With no octet to move on to, the cursor stays at
    // 4 and the digit 4 is dropped.
    QTest::newRow("full last octet takes no more") << none << "n n n 1 2 3 4" << 1 << QStringList{"", "", "", "123"}
                                                   << 4;
    QTest::newRow("previous on the first octet stays") << none << "f" << 1 << none << 1;
    QTest::newRow("next on the last octet wraps") << none << "n n n n" << 1 << none << 1;
    QTest::newRow("delete on an empty octet stays") << none << "n d" << 1 << none << 2;
    QTest::newRow("delete takes the last digit") << kOld << "d" << 1 << QStringList{"1", "1", "1", "5"} << 1;
    // N confirms the valid address and opens step 2, whose stored mask has two parts instead of
    // four.
    QTest::newRow("too few parts fill nothing") << QStringList{"10.1.1.5", "255.255", "", ""} << "N" << 2 << none
                                                << 1;
    QTest::newRow("a long part shows as stored and takes no digit")
        << QStringList{"1234.1.1.5", "", "", ""} << "7" << 1 << QStringList{"1234", "1", "1", "5"} << 1;
    QTest::newRow("a long part can be deleted") << QStringList{"1234.1.1.5", "", "", ""} << "d" << 1
                                                << QStringList{"123", "1", "1", "5"} << 1;
    QTest::newRow("every opening starts at the address")
        << kOld << "N N open" << 1 << QStringList{"10", "1", "1", "5"} << 1;
}

void TestStaticIpPage::octetsAndCursor()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, keys);
    QFETCH(int, step);
    QFETCH(QStringList, octets);
    QFETCH(int, cursor);

    DeviceRootFixture fx(settingsWith(stored), "0.01");
    QVERIFY(fx.isValid());
    InputStaticIpPage page;
    PanelView panel(page.scene());
    page.intoPageInit();
    QString why;
    QVERIFY2(play(page, panel, keys, &why), qPrintable(why));
    QCOMPARE(page.step(), step);
    QCOMPARE(page.octets(), octets);
    QCOMPARE(page.octetIndex(), cursor);
    // The bar stands after the octet under the cursor.
    const int octetX[4] = {15, 165, 330, 495};
    // Integer division makes 135 / 2 equal 67, so the bar is expected at 15 + 67 + 19 = 101 for
    // octet 1 and at 251 for octet 2.
    QCOMPARE(page.cursorBar()->x(), octetX[cursor - 1] + 135 / 2 + 19);
}

// An accepted NEXT stores its value at once, so rows that stop early expect the new values up to
// there and kOld for the rest. A refused value stores nothing and keeps the step.
void TestStaticIpPage::checkAndStore_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");   // staticIp, staticMask, staticGateway, staticDns
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("ready");            // sig_useStaticIp
    QTest::addColumn<int>("closed");           // sig_inputPage_close

    QTest::newRow("four values")
        << "v:192.168.7.50 N v:255.255.255.0 N v:192.168.7.1 N v:8.8.8.8 N"
        << QStringList{"192.168.7.50", "255.255.255.0", "192.168.7.1", "8.8.8.8"} << 4 << false << 1 << 0;
    QTest::newRow("octet over 255") << "v:192.168.300.1 N" << kOld << 1 << true << 0 << 0;
    QTest::newRow("empty octet") << "v:192.168..1 N" << kOld << 1 << true << 0 << 0;
    QTest::newRow("box accepted, octets kept") << "v:192.168.300.1 N A" << kOld << 1 << false << 0 << 0;
    QTest::newRow("corrected after the box") << "v:192.168.300.1 N A v:192.168.30.1 N"
                                             << QStringList{"192.168.30.1", "255.255.0.0", "10.1.1.1", "10.1.1.2"} << 2
                                             << false << 0 << 0;
    // Leading zeros are decimal, and the value is kept as typed.
    QTest::newRow("leading zeros") << "v:192.168.001.020 N"
                                   << QStringList{"192.168.001.020", "255.255.0.0", "10.1.1.1", "10.1.1.2"} << 2
                                   << false << 0 << 0;
    // With the base guessed from the leading zero, 08 would be octal and no number at all; it has
    // to pass as 8.
    QTest::newRow("eight after a zero") << "v:192.168.1.08 N"
                                        << QStringList{"192.168.1.08", "255.255.0.0", "10.1.1.1", "10.1.1.2"} << 2
                                        << false << 0 << 0;
    QTest::newRow("two values, then closed")
        << "v:192.168.7.50 N v:255.255.255.0 N X"
        << QStringList{"192.168.7.50", "255.255.255.0", "10.1.1.1", "10.1.1.2"} << 3 << false << 0 << 1;
}

void TestStaticIpPage::checkAndStore()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, after);
    QFETCH(int, step);
    QFETCH(bool, box);
    QFETCH(int, ready);
    QFETCH(int, closed);

    DeviceRootFixture fx(settingsWith(kOld), "0.01");
    QVERIFY(fx.isValid());
    InputStaticIpPage page;
    PanelView panel(page.scene());
    QSignalSpy readySpy(&page, &InputStaticIpPage::sig_useStaticIp);
    QSignalSpy closeSpy(&page, &InputStaticIpPage::sig_inputPage_close);
    page.intoPageInit();
    const QStringList before = page.octets();
    QString why;
    QVERIFY2(play(page, panel, keys, &why), qPrintable(why));
    QCOMPARE(stored(), after);
    QCOMPARE(page.step(), step);
    QCOMPARE(page.isWarningShown(), box);
    QCOMPARE(readySpy.size(), ready);
    QCOMPARE(closeSpy.size(), closed);
    // Blinking has to go on until the page is done or closed, even while the box is up.
    QCOMPARE(page.isBlinking(), ready == 0 && closed == 0);
    QCOMPARE(PickSettingsConf().getStaticEnable(), QStringLiteral("off"));
    if (box)
        QVERIFY(page.octets() != before);   // what was typed stays for correcting
}

// A text an address parser of a more general kind would take: an IPv6
// address with a scope of four dot-parts, stored by hand or by an older
// firmware, shows in the octets and is refused.
void TestStaticIpPage::scopedIpv6TextRefused()
{
    DeviceRootFixture fx(settingsWith({"fe80::1%eth0.1.2.3", "", "", ""}), "0.01");
    QVERIFY(fx.isValid());
    InputStaticIpPage page;
    PanelView panel(page.scene());
    QVERIFY(!page.isBlinking());
    page.intoPageInit();
    QVERIFY(page.isBlinking());
    // Splitting at the dots gives exactly four parts, so the text fills the octets as an address
    // would, and it is left to the check on NEXT to refuse it.
    QCOMPARE(page.octets(), (QStringList{"fe80::1%eth0", "1", "2", "3"}));
    QString why;
    QVERIFY2(play(page, panel, "N", &why), qPrintable(why));
    QVERIFY(page.isWarningShown());
    QCOMPARE(page.step(), 1);
    QVERIFY(page.isBlinking());
    QCOMPARE(PickSettingsConf().getStaticIp(), QStringLiteral("fe80::1%eth0.1.2.3"));
    QVERIFY(InputStaticIpPage::ipIsError(QStringLiteral("fe80::1%eth0.1.2.3")));
}

// The class with Q_OBJECT lives in this source file, so the moc output is included after it;
// without that its meta object would have no definition.
QTEST_MAIN(TestStaticIpPage)
#include "tst_staticippage.moc"
