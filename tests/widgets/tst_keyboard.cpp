// The on-screen keyboard, driven through the rotated panel view at the key
// positions of its layout.
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "keyboard/CKeyBoard.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The rows hold 10, 10, 9 and 7 characters. Counted through, they give the key numbers 0 to 35
// that keyCentre() expects.
const QString kRows[4] = {QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"),
                          QStringLiteral("zxcvbnm")};

// Centre of character key `index` (0-35) as laid out.
QPointF keyCentre(int index)
{
    // Keys are 67 by 55 and start every 70, so 33.5 and 27.5 lead from the corner to the centre.
    // Key 12, the "e", lies in the next row at x = 79 + 140 + 33.5 = 252.5, y = 247.5.
    if (index < 10)
        return QPointF(79 + 70 * index + 33.5, 160 + 27.5);
    if (index < 20)
        return QPointF(79 + 70 * (index - 10) + 33.5, 220 + 27.5);
    if (index < 29)
        return QPointF(113 + 70 * (index - 20) + 33.5, 280 + 27.5);
    // This row starts at 149 because the caps key takes up 79 to 146.
    return QPointF(149 + 70 * (index - 29) + 33.5, 340 + 27.5);
}

// Finds the key that carries a character on the letter sheet. Capitals map to the same key as
// small letters: "a" and "A" both give 20. An unknown character gives -1, which keyCentre() would
// turn into a point left of the first key, so callers should pass letters and digits only.
int keyIndex(QChar c)
{
    int base = 0;
    for (const QString &row : kRows) {
        const int i = row.indexOf(c.toLower());
        if (i >= 0)
            return base + i;
        base += row.size();
    }
    return -1;
}

QPointF centre(const QRectF &r)
{
    return r.center();
}

// The other keys of the full keyboard.
const QMap<QString, QPointF> kKeys = {
    {"caps", centre(QRectF(79, 340, 67, 115))},      {".", centre(QRectF(149, 400, 67, 55))},
    {"space", centre(QRectF(219, 400, 136, 55))},    {"sheet1", centre(QRectF(359, 400, 136, 55))},
    {"sheet2", centre(QRectF(499, 400, 136, 55))},   {"back", centre(QRectF(639, 400, 134, 55))},
    {"del", centre(QRectF(639, 340, 134, 55))},      {".com", centre(QRectF(219, 340, 136, 55))},
    {"http://", centre(QRectF(359, 340, 136, 55))},  {"https://", centre(QRectF(499, 340, 136, 55))},
    {"done", QPointF(83 + 510 + 60, 93 + 10 + 20)},  {"close", QPointF(750, 110)},
};

// Pad keys in address mode; number mode shifts the digits 35 to the right.
QPointF padKey(const QString &key, bool numberMode)
{
    if (key.size() == 1 && key.at(0).isDigit()) {
        const int d = key.toInt();
        // The pad runs 1 to 5 and then 6 to 9 and 0, so 0 counts as the tenth key. For 7 in
        // address mode, the column is (7 - 1) % 5 = 1, giving x = 140 + 95 = 235 in the lower row
        // at y 380.
        const int k = d == 0 ? 10 : d;
        return QPointF((numberMode ? 175 : 140) + 95 * ((k - 1) % 5), k <= 5 ? 280 : 380);
    }
    if (key == QLatin1String("next"))
        return QPointF(615, 280);
    if (key == QLatin1String("front"))
        return QPointF(615, 380);
    if (key == QLatin1String("del"))
        return QPointF(numberMode ? 670 : 710, 280);
    // Any other name ends up here; the tests use "ok".
    return QPointF(numberMode ? 670 : 710, 380);  // Next/Done
}

// "k:x" a character key (by its place on the letter sheet), anything else a named key.
void play(PanelView &panel, const QStringList &actions)
{
    // "i:" takes the key number itself, which is how symbols on the second sheet are reached. A
    // named key has to be in kKeys: a misspelt one gives the point (0, 0) and the click misses
    // without an error.
    for (const QString &a : actions) {
        if (a.startsWith(QLatin1String("k:")))
            panel.click(keyCentre(keyIndex(a.at(2))));
        else if (a.startsWith(QLatin1String("i:")))
            panel.click(keyCentre(a.mid(2).toInt()));
        else
            panel.click(kKeys.value(a));
    }
}

// Stands at file level because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList messages;
// Stores the message without passing it on, so nothing is printed while this handler is installed.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    messages << msg;
}

}  // namespace

// Each test builds its own CKeyBoard and clicks through a PanelView on its scene, so no typed text
// carries over. What they do share is the device root and the file of remembered networks in it.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typing_data();
    void typing();
    void sheetsAndCaps();
    void doneWithAddressCheck_data();
    void doneWithAddressCheck();
    void lineTakesNoKeys_data();
    void lineTakesNoKeys();
    void backAndClose();
    void addressMode_data();
    void addressMode();
    void addressDone_data();
    void addressDone();
    void setIpAddress_data();
    void setIpAddress();
    void numberMode();
    void rememberedNetworks_data();
    void rememberedNetworks();
    void rememberedNetworksFile();
    void passwordsStayOutOfTheLog();

private:
    // Set in initTestCase; the network tests use host() to find the real path of a device file.
    DeviceRootFixture *m_root = nullptr;
};

void TestKeyboard::initTestCase()
{
    m_root = new DeviceRootFixture();
    QVERIFY(m_root->isValid());
}

// The last three columns are what was typed, what the line displays and what getPass() returns. In
// plain text mode the first two agree and the password stays empty.
void TestKeyboard::typing_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pass");
    QTest::newRow("letters") << false << 64 << QStringList{"k:q", "k:w", "k:e"} << "qwe" << "qwe" << "";
    QTest::newRow("digits and point") << false << 64 << QStringList{"k:1", ".", "k:0"} << "1.0" << "1.0" << "";
    QTest::newRow("capitals") << false << 64 << QStringList{"caps", "k:q", "caps", "k:w"} << "Qw" << "Qw" << "";
    QTest::newRow("space") << false << 64 << QStringList{"k:a", "space", "k:b"} << "a b" << "a b" << "";
    // Key 6 of the second sheet carries the ampersand, which must arrive as a single character.
    QTest::newRow("ampersand key enters one &") << false << 64 << QStringList{"sheet2", "i:6", "i:0"} << "&!" << "&!" << "";
    QTest::newRow("symbols") << false << 64 << QStringList{"sheet2", "i:21", "i:29"} << "\\|" << "\\|" << "";
    QTest::newRow("https after a letter") << false << 64 << QStringList{"k:a", "sheet2", "https://"} << "ahttps://"
                                          << "ahttps://" << "";
    QTest::newRow("com and http") << false << 64 << QStringList{"sheet2", "http://", ".com"} << "http://.com"
                                  << "http://.com" << "";
    QTest::newRow("delete") << false << 64 << QStringList{"k:a", "k:b", "del"} << "a" << "a" << "";
    QTest::newRow("delete on empty") << false << 64 << QStringList{"del", "del"} << "" << "" << "";
    // Nine keys against a limit of eight: the ninth is dropped and the first eight stay.
    QTest::newRow("length limit") << false << 8 << QStringList{"k:1", "k:2", "k:3", "k:4", "k:5", "k:6", "k:7", "k:8", "k:9"}
                                  << "12345678" << "12345678" << "";
    QTest::newRow("shortcut cut at the limit") << false << 5 << QStringList{"k:a", "sheet2", "https://"} << "ahttp"
                                               << "ahttp" << "";
    // Each new key masks the ones before it and leaves only itself readable.
    QTest::newRow("password: last typed in clear") << true << 64 << QStringList{"k:a", "k:b"} << "ab" << "*b" << "ab";
    // After a delete the remaining "a" is masked, although it is now the last character; only a
    // fresh key is shown in clear.
    QTest::newRow("password: delete masks all") << true << 64 << QStringList{"k:a", "k:b", "del"} << "a" << "*" << "a";
    QTest::newRow("password: delete to empty") << true << 64 << QStringList{"k:a", "k:b", "del", "del"} << "" << ""
                                               << "";
    // The refused fourth key changes nothing, so the "c" before it stays readable.
    QTest::newRow("password: at the limit") << true << 3 << QStringList{"k:a", "k:b", "k:c", "k:d"} << "abc" << "**c"
                                            << "abc";
}

void TestKeyboard::typing()
{
    QFETCH(bool, password);
    QFETCH(int, maxLen);
    QFETCH(QStringList, actions);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, pass);
    CKeyBoard kb;
    kb.needInputAllKey();
    kb.setIsInputPass(password);
    kb.setEditLengthRange(0, maxLen);
    PanelView panel(kb.scene());
    play(panel, actions);
    QCOMPARE(kb.inputStr(), input);
    QCOMPARE(kb.shownText(), shown);
    QCOMPARE(kb.getPass(), pass);
}

void TestKeyboard::sheetsAndCaps()
{
    CKeyBoard kb;
    kb.needInputAllKey();
    PanelView panel(kb.scene());
    // Sheet 2, then capitals: letters on keys 1-30, and 31-36 stay under the
    // shortcut keys, which still type their text.
    play(panel, {"sheet2", "caps"});
    QVERIFY(kb.isSecondSheet());
    QVERIFY(kb.isCapsOn());
    // Keys 10 and 29 are the places of "q" and "z" on the letter sheet, so with caps on they give
    // "Q" and "Z" here too. The shortcut text keeps its small letters.
    play(panel, {"i:10", "i:29", ".com"});
    QCOMPARE(kb.inputStr(), QStringLiteral("QZ.com"));
    // The next-sheet key does nothing on sheet 2; the previous-sheet key goes
    // back to the letters in the case of the caps flag.
    play(panel, {"sheet2"});
    QVERIFY(kb.isSecondSheet());
    // Key 35 is "m" on the letter sheet and comes out as "M", because caps stayed on through the
    // change of sheet.
    play(panel, {"sheet1", "i:35"});
    QVERIFY(!kb.isSecondSheet());
    QCOMPARE(kb.inputStr(), QStringLiteral("QZ.comM"));
    play(panel, {"sheet1"});  // nothing on sheet 1
    QVERIFY(!kb.isSecondSheet());

    // Re-entering the mode resets sheet and caps.
    play(panel, {"sheet2"});
    kb.needInputAllKey();
    QVERIFY(!kb.isSecondSheet());
    QVERIFY(!kb.isCapsOn());
}

void TestKeyboard::doneWithAddressCheck_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");   // empty: refused with the warning
    QTest::newRow("no check") << false << "hello" << "hello";
    QTest::newRow("valid address") << true << "192.168.1.20" << "192.168.1.20";
    // The parts are read as decimal numbers: "010" becomes 10, not the 8 that an octal reading
    // would give.
    QTest::newRow("leading zeros, sent normalised") << true << "192.168.001.010" << "192.168.1.10";
    QTest::newRow("three parts") << true << "192.168.1" << "";
    // 256 is one above the largest value of an octet.
    QTest::newRow("octet too big") << true << "192.168.1.256" << "";
    QTest::newRow("empty octet") << true << "192..1.2" << "";
    QTest::newRow("not a number") << true << "a.b.c.d" << "";
    // Refused although it ends in a complete dotted address, so the whole text has to match, not
    // just a part of it.
    QTest::newRow("mapped IPv6") << true << "::ffff:1.2.3.4" << "";
    QTest::newRow("hex octet") << true << "0x7f.0.0.1" << "";
    QTest::newRow("leading space") << true << " 1.2.3.4" << "";
    QTest::newRow("inner space") << true << "1.2. 3.4" << "";
    QTest::newRow("sign") << true << "+1.2.3.4" << "";
}

void TestKeyboard::doneWithAddressCheck()
{
    QFETCH(bool, check);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    CKeyBoard kb;
    kb.needInputAllKey();
    kb.setIsIpAddress(check);
    // Puts the text in directly, since rows such as the one with colons are about the check and
    // not about typing.
    kb.setInputStr(text, false);
    PanelView panel(kb.scene());
    // Both signals write to one list because their order counts: the text must arrive before the
    // notice that the keyboard is done. Two separate spies would show only the number of each.
    QStringList order;
    connect(&kb, &CKeyBoard::sig_inputEnd, [&](const QString &s) { order << QStringLiteral("end:") + s; });
    connect(&kb, &CKeyBoard::sig_keyBoardDone, [&] { order << QStringLiteral("done"); });
    play(panel, {"done"});
    if (!sent.isEmpty()) {
        QCOMPARE(order, (QStringList{QStringLiteral("end:") + sent, QStringLiteral("done")}));
        QVERIFY(!kb.isWarningShown());
    } else {
        QVERIFY(order.isEmpty());
        // A refused address sends neither signal, so the caller does not learn of the attempt; the
        // user sees the warning instead.
        QVERIFY(kb.isWarningShown());
        // Its button takes it away again; the input stays for correction.
        panel.click(QPointF(427 + 5, 270 + 150.83));
        // The click above goes to the single button of the warning box, with the host at (427,
        // 270) and the button at (5, 150.83) from it.
        QVERIFY(!kb.isWarningShown());
        QCOMPARE(kb.inputStr(), text);
    }
}

void TestKeyboard::lineTakesNoKeys_data()
{
    QTest::addColumn<bool>("password");
    QTest::newRow("text") << false;
    QTest::newRow("password") << true;
}

void TestKeyboard::lineTakesNoKeys()
{
    // A tap on the line, then a USB keyboard or the barcode scanner types:
    // nothing reaches the line, and Done sends what the pad typed.
    QFETCH(bool, password);
    CKeyBoard kb;
    kb.needInputAllKey();
    kb.setIsInputPass(password);
    PanelView panel(kb.scene());
    play(panel, {"k:a", "k:b"});
    // Taken before the tap; for the password row this is "*b", so any change of the masking would
    // show as well.
    const QString shown = kb.shownText();
    panel.click(QPointF(83 + 200 + 150, 93 + 10 + 20));
    // The tap may leave no widget with the focus, in which case the keys go to the viewport of the
    // view.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : panel.view().viewport();
    QTest::keyClicks(target, QStringLiteral("secret9"));
    // Sent straight to the viewport as well, in case the focus was elsewhere and the first keys
    // took another way.
    QTest::keyClicks(panel.view().viewport(), QStringLiteral("xyz"));
    QCOMPARE(kb.shownText(), shown);
    QCOMPARE(kb.inputStr(), QStringLiteral("ab"));
    QSignalSpy end(&kb, &CKeyBoard::sig_inputEnd);
    play(panel, {"done"});
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.first().first().toString(), QStringLiteral("ab"));
}

void TestKeyboard::backAndClose()
{
    CKeyBoard kb;
    // Entering address mode starts the cursor timer; the check after the close key below expects
    // it to be stopped again.
    kb.needInputServer();
    QVERIFY(kb.isCursorTimerRunning());
    kb.needInputAllKey();
    kb.setInputStr(QStringLiteral("kept"), false);
    PanelView panel(kb.scene());
    QSignalSpy back(&kb, &CKeyBoard::sig_keyBoardBack);
    play(panel, {"back"});
    QCOMPARE(back.count(), 1);
    kb.needInputServer();
    // In address mode the close key sends the same sig_keyBoardBack as the back key of the full
    // keyboard, so the count goes to 2.
    panel.click(kKeys.value("close"));
    QCOMPARE(back.count(), 2);
    QVERIFY(!kb.isCursorTimerRunning());
    QCOMPARE(kb.inputStr(), QStringLiteral("kept"));  // back does not clear
    // Clearing the input is a separate step that the caller has to ask for.
    kb.resetPassword();
    QCOMPARE(kb.inputStr(), QString());
}

void TestKeyboard::addressMode_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("octets");
    // The cursor is the number of the current octet, counted from 1 to 4.
    QTest::addColumn<int>("cursor");
    QTest::newRow("three digits move on") << QStringList{"1", "9", "2"} << QStringList{"192", "", "", ""} << 2;
    // 192 and 168 each fill an octet and move the cursor on. The last two digits make 11, which
    // has room for a third, so the cursor waits at 3.
    QTest::newRow("then 1 6 8 1 1") << QStringList{"1", "9", "2", "1", "6", "8", "1", "1"}
                                    << QStringList{"192", "168", "11", ""} << 3;
    // There is no octet to move on to after the fourth: 123 fills it, the 4 is dropped and the
    // cursor stays.
    QTest::newRow("octet 4 keeps the cursor")
        << QStringList{"next", "next", "next", "1", "2", "3", "4"} << QStringList{"", "", "", "123"} << 4;
    QTest::newRow("next wraps from 4 to 1") << QStringList{"next", "next", "next", "next"} << QStringList{"", "", "", ""}
                                            << 1;
    // Going back does not wrap the way going forward does: the cursor runs 1, 2, 1, 1.
    QTest::newRow("previous stops at 1") << QStringList{"front", "next", "front", "front"} << QStringList{"", "", "", ""}
                                         << 1;
    QTest::newRow("delete in the current octet") << QStringList{"1", "2", "del", "3"} << QStringList{"13", "", "", ""}
                                                 << 1;
    // After 123 the cursor is at 2 and "front" returns it to 1. The 4 finds no room there, yet the
    // cursor moves to 2 as if the octet had just been filled.
    QTest::newRow("full octet drops the digit, cursor moves")
        << QStringList{"1", "2", "3", "front", "4"} << QStringList{"123", "", "", ""} << 2;
}

void TestKeyboard::addressMode()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, octets);
    QFETCH(int, cursor);
    CKeyBoard kb;
    kb.needInputServer();
    // An empty address blanks all four octets and puts the cursor on the first, so each row starts
    // from the same state.
    kb.setIpAddress(QString());
    PanelView panel(kb.scene());
    for (const QString &k : keys)
        panel.click(padKey(k, false));
    QCOMPARE(kb.addressOctets(), octets);
    QCOMPARE(kb.addressIndex(), cursor);
}

// The address is set rather than typed, so the rows test only the check that runs on Done.
void TestKeyboard::addressDone_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("sent");
    QTest::newRow("valid") << "10.0.0.254" << true << "10.0.0.254";
    QTest::newRow("leading zeros, sent normalised") << "010.001.000.009" << true << "10.1.0.9";
    QTest::newRow("octet above 255") << "10.0.0.256" << false << "";
    // The parts are 10, 0, nothing and 1. There are four of them, so the address is displayed, but
    // the empty third one is refused.
    QTest::newRow("octet left empty") << "10.0..1" << false << "";
}

void TestKeyboard::addressDone()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QFETCH(QString, sent);
    CKeyBoard kb;
    kb.needInputServer();
    kb.setIpAddress(address);
    PanelView panel(kb.scene());
    QSignalSpy end(&kb, &CKeyBoard::sig_inputEnd);
    QSignalSpy done(&kb, &CKeyBoard::sig_keyBoardDone);
    panel.click(padKey(QStringLiteral("ok"), false));
    // In this mode only sig_inputEnd is sent; sig_keyBoardDone belongs to the full keyboard.
    QCOMPARE(done.count(), 0);
    if (accepted) {
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toString(), sent);
        // The timer stops only when the address is accepted. After a refusal it keeps running,
        // because the user goes on editing.
        QVERIFY(!kb.isCursorTimerRunning());
    } else {
        QCOMPARE(end.count(), 0);
        QVERIFY(kb.isWarningShown());
        QVERIFY(kb.isCursorTimerRunning());
    }
}

void TestKeyboard::setIpAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("octets");
    QTest::newRow("four parts") << "192.168.0.1" << QStringList{"192", "168", "0", "1"};
    // Only the number of parts is looked at here. Their values are checked on Done, so a bad
    // address is still displayed for correction.
    QTest::newRow("shown unvalidated") << "999.x.0.1" << QStringList{"999", "x", "0", "1"};
    // With three or five parts there is no telling which octet is which, so all four are left
    // blank.
    QTest::newRow("three parts") << "192.168.0" << QStringList{"", "", "", ""};
    QTest::newRow("five parts") << "1.2.3.4.5" << QStringList{"", "", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
}

void TestKeyboard::setIpAddress()
{
    QFETCH(QString, text);
    QFETCH(QStringList, octets);
    CKeyBoard kb;
    kb.needInputServer();
    // Fills the octets first, so a text that should blank them cannot pass just because they were
    // empty to begin with.
    kb.setIpAddress(QStringLiteral("9.9.9.9"));
    kb.setIpAddress(text);
    QCOMPARE(kb.addressOctets(), octets);
    QCOMPARE(kb.addressIndex(), 1);
}

void TestKeyboard::numberMode()
{
    CKeyBoard kb;
    kb.needInputPort();
    QVERIFY(!kb.isCursorTimerRunning());
    PanelView panel(kb.scene());
    QSignalSpy end(&kb, &CKeyBoard::sig_inputEnd);
    QSignalSpy done(&kb, &CKeyBoard::sig_keyBoardDone);

    // Unlike an address, the number is not checked, and an empty one is sent as an empty string.
    panel.click(padKey(QStringLiteral("ok"), true));  // empty: still emitted
    QCOMPARE(end.count(), 1);
    // takeFirst() also removes the entry, which is why the next Done brings the count to 1 again.
    QCOMPARE(end.takeFirst().first().toString(), QString());

    // Builds 8081, deletes the 1 and adds a 0, which gives 8080.
    for (const char *k : {"8", "0", "8", "1", "del", "0"})
        panel.click(padKey(QString::fromLatin1(k), true));
    QCOMPARE(kb.numberText(), QStringLiteral("8080"));
    QCOMPARE(kb.inputStr(), QStringLiteral("8080"));
    panel.click(QPointF(615, 280));  // where next-octet is in address mode: hidden here
    // Still at the first octet, so the hidden key did not react.
    QCOMPARE(kb.addressIndex(), 1);
    panel.click(padKey(QStringLiteral("ok"), true));
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.first().first().toString(), QStringLiteral("8080"));
    QCOMPARE(done.count(), 0);

    // One delete for each digit of 8080.
    for (int i = 0; i < 4; ++i)
        panel.click(padKey(QStringLiteral("del"), true));
    QCOMPARE(kb.inputStr(), QString());
    for (int i = 0; i < 70; ++i)
        panel.click(padKey(QStringLiteral("7"), true));
    // No limit was set, so 70 presses stop at the default length of 64.
    QCOMPARE(kb.numberText().size(), 64);
}

void TestKeyboard::rememberedNetworks_data()
{
    // An empty password in the last column can mean a network stored without one or a network that
    // was not found; the lookup does not tell them apart.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    // One network per line, the name first and then " pass:" with the password. The second line
    // has nothing after the colon.
    const QByteArray two = "name:Workshop pass:s3cret\r\nname:Office pass:\r\n";
    QTest::newRow("first network") << two << "Workshop" << "s3cret";
    QTest::newRow("empty password") << two << "Office" << "";
    QTest::newRow("unknown network") << two << "Cafe" << "";
    QTest::newRow("case counts") << two << "workshop" << "";
    QTest::newRow("LF only") << QByteArray("name:Home pass:abc\nname:Lab pass:xyz\n") << "Lab" << "xyz";
    QTest::newRow("later line wins") << QByteArray("name:Home pass:old\r\nname:Home pass:new\r\n") << "Home" << "new";
    // The name holds a blank and the password both a blank and a colon, so splitting at either
    // character alone would cut them.
    QTest::newRow("blanks in name and password") << QByteArray("name:My Home pass:a b:c\r\n") << "My Home" << "a b:c";
    QTest::newRow("empty line in the middle is skipped")
        << QByteArray("name:Home pass:abc\r\n\r\nname:Lab pass:xyz\r\n") << "Lab" << "xyz";
    QTest::newRow("line without pass: is skipped")
        << QByteArray("name:Home pass:abc\r\ngarbage\r\nname:Lab pass:xyz\r\n") << "Home" << "abc";
    // The bad line comes first here, so reading must go on after it and not stop at the first
    // thing it cannot use.
    QTest::newRow("after a bad line") << QByteArray("garbage\r\nname:Lab pass:xyz\r\n") << "Lab" << "xyz";
    QTest::newRow("empty file") << QByteArray() << "Home" << "";
}

void TestKeyboard::rememberedNetworks()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    // Tests the parser alone first, so a failure here can be told from one in reading the file.
    // value() gives an empty string for a name that is not in the map.
    QCOMPARE(CKeyBoard::parseRememberedNetworks(content).value(ssid), password);

    // The same through the keyboard and the file.
    const QString path = m_root->host(QStringLiteral("/opt/var/rememberWifi.conf"));
    QFile f(path);
    // Truncate drops the content of the previous row, which would otherwise stay behind a shorter
    // one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    CKeyBoard kb;
    kb.slot_setSSID(ssid);
    QCOMPARE(kb.getSsid(), ssid);
    QCOMPARE(kb.getPass(), password);
    QCOMPARE(kb.inputStr(), password);
    // A remembered password is masked in full: the last character is in clear only when it was
    // just typed.
    QCOMPARE(kb.shownText(), QString(password.size(), QLatin1Char('*')));
    QVERIFY(QFile::exists(path));  // a damaged line never costs the other networks
}

void TestKeyboard::rememberedNetworksFile()
{
    const QString path = m_root->host(QStringLiteral("/opt/var/rememberWifi.conf"));
    // The tests before this one leave the file behind, and this one needs it gone.
    QFile::remove(path);
    CKeyBoard kb;
    kb.needInputAllKey();
    kb.setInputStr(QStringLiteral("typed"), false);
    kb.slot_setSSID(QStringLiteral("Workshop"));  // no file: the caller's input stays
    QCOMPARE(kb.inputStr(), QStringLiteral("typed"));
    QCOMPARE(kb.getPass(), QString());
    // The name is stored even though no password could be looked up.
    QCOMPARE(kb.getSsid(), QStringLiteral("Workshop"));

    kb.slot_setType(QStringLiteral("WPA2"));
    QCOMPARE(kb.getType(), QStringLiteral("WPA2"));
    CKeyBoard fresh;
    // Until a name is set, getSsid() returns this text and not an empty string, so callers cannot
    // test for empty.
    QCOMPARE(fresh.getSsid(), QStringLiteral("ssid not set"));
}

void TestKeyboard::passwordsStayOutOfTheLog()
{
    const QString path = m_root->host(QStringLiteral("/opt/var/rememberWifi.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A password that is easy to search for, so the check below can look for it in each message.
    f.write("name:Workshop pass:Remembered9\r\n");
    f.close();

    messages.clear();
    // Keeps the previous handler so that it can be put back once the keyboard is gone.
    QtMessageHandler old = qInstallMessageHandler(collect);
    {
        // The inner block destroys the keyboard while the messages are still being collected, so
        // anything logged on the way out is checked too.
        CKeyBoard kb;
        kb.slot_setSSID(QStringLiteral("Workshop"));
        PanelView panel(kb.scene());
        // Covers typing, deleting and Done. The 7 is removed again, and "zqx" is the run of typed
        // characters to look for.
        play(panel, {"k:z", "k:q", "k:x", "k:7", "del", "done"});
    }
    // Restored before the checks, so that the loop below runs over a list that no longer grows and
    // later messages are printed as usual.
    qInstallMessageHandler(old);
    // qAsConst() keeps the loop from detaching, and so copying, the shared list.
    for (const QString &m : qAsConst(messages)) {
        QVERIFY2(!m.contains(QLatin1String("Remembered9")), qPrintable(m));
        QVERIFY2(!m.contains(QLatin1String("zqx")), qPrintable(m));
    }
}

// The keyboard's scene and the view need the QApplication that this main() creates.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
