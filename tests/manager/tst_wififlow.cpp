// Joining a Wi-Fi network from the panel: the whole controller on the
// simulated printer, the device's own start_wifi on the simulated air.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "WifiAir.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "mainStatus/mainStatus.h"
#include "manager/HostManager.h"
#include "tool/SomeTools.h"
#include "wifi/WifiInfo.h"
#include "wifi/WifiList.h"
#include "wifi/WifiListPage.h"
#include "PanelView.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A command matches only when its whole argument list is equal, so "killall udhcpc" is not counted
// for "killall". Each comparison yields true or false, which adds 1 or 0.
int countOf(const QList<QStringList> &commands, const QStringList &wanted)
{
    int n = 0;
    for (const QStringList &c : commands)
        n += c == wanted;
    return n;
}

// The join's state as the web console is told it, read back from the shared status manager. The
// tests here expect "success" after a join and "timeout" after a failure of either kind, a real
// time-out or not.
QString webWifiStatus()
{
    webConsole_about_info about;
    Singleton<StatusManager>::instance()->getWebconsoleAboutInfo(about);
    return about.ConnectWifiStatus;
}

// Lower-cased, so callers must lower-case the text they compare it with; the letter case shown on
// the dialog is not checked.
QString waitingTip(HostManager *host)
{
    return host->wifiWaitingDialog()->warnTip()->backGround()->text().toLower();
}

// Elapsed seconds shown by the waiting dialog's ring. The cast drops any fraction, so a comparison
// with 30 is one of whole seconds.
int ringValue(HostManager *host)
{
    return int(host->wifiWaitingDialog()->aroundBar()->value());
}

// Returns null when the home page does not appear within 30 seconds of wall clock. QVERIFY returns
// without a value and so cannot be used in here; each caller checks the pointer itself.
HostManager *startAtHome(HostFixture &fx)
{
    HostManager *host = fx.startHost();
    if (!QTest::qWaitFor([&] { return host->mainView()->scene() == host->homePage().scene(); }, 30000))
        return nullptr;
    return host;
}

// The password keyboard confirming a network picked on the list page.
void confirmOnKeyboard(HostManager *host, const QString &ssid, const QString &password, const QString &type)
{
    // The keyboard is on the network pages' view, which stands in for the main one.
    host->wifiView()->setScene(host->keyBoard().scene());
    host->mainView()->hide();
    host->wifiViewShow();
    CKeyBoard &kb = host->keyBoard();
    // Name, type and password must all be in place before the done signal, which carries no
    // arguments: its receiver has to find them already set. Callers look at the dialog's scene
    // right after the emission, without running the event loop first.
    kb.slot_setSSID(ssid);
    kb.slot_setType(type);
    kb.setIsInputPass(true);
    kb.setInputStr(password, false);
    emit kb.sig_keyBoardDone();
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the test of the same name. Tests working with device files build their own fixture, so none
// needs files left by another.
class TestWifiFlow : public QObject
{
    Q_OBJECT
private slots:
    void joinsAndRemembers();
    void openNetworkFromTheListJoinsWithoutKeyboard();
    void failures_data();
    void failures();
    void markerDeadline_data();
    void markerDeadline();
    void rememberedNetworks_data();
    void rememberedNetworks();
    void nameHoldingPassIsNotRemembered();
    void previousWlanClientEndedBeforeTheNextJoin();
    void routeText_data();
    void routeText();
};

void TestWifiFlow::joinsAndRemembers()
{
    // The second argument is the program's time scale: at 0.2, a join's 30-second window passes in
    // 6 seconds of wall clock. The time limits given to the waits are in real milliseconds and
    // leave room for a slow machine.
    HostFixture fx(HostFixture::normalSettings(), "0.2");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network office;
    office.name = QStringLiteral("Office 5G");
    office.password = QStringLiteral("correct horse battery");
    office.address = QStringLiteral("192.168.7.20");
    QVERIFY(air.add(office));
    // The late address keeps the join under way while the waiting dialog is checked. It also
    // matters to joined.wait(), which returns true only for an emission that arrives during the
    // call, not for one already recorded.
    QVERIFY(air.setDelaySeconds(3));
    HostManager *host = startAtHome(fx);
    QVERIFY(host);
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);

    confirmOnKeyboard(host, "Office 5G", "correct horse battery", "wpa2");
    QCOMPARE(host->warnView()->scene(), host->wifiWaitingDialog()->scene());
    QVERIFY(joined.wait(60000));

    // Compared byte for byte, so quoting and line ends count as well. A network given as "wpa2"
    // yields the same supplicant file as the WPA one.
    QCOMPARE(fileBytes(fx.root().host("/opt/tmp/wifi.conf")), fileBytes(DeviceRootFixture::sourceFile("tests/tool/golden/wifi_wpa.conf")));
    const QString remembered = fx.root().host("/opt/var/rememberWifi.conf");
    QCOMPARE(fileBytes(remembered), QByteArray("name:Office 5G pass:correct horse battery\r\n"));
    // The mask 0x7077 keeps the owner, group and other bits and drops Qt's user bits (0x0700),
    // which describe the access of whoever runs the test. What remains must be 0x6000: the owner
    // reads and writes, nobody else has access to the stored keys.
    QCOMPARE(int(QFile::permissions(remembered) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Polled, because the setting may turn true only after the success signal has been delivered.
    QTRY_VERIFY_WITH_TIMEOUT(PickSettingsConf().isWifiUseful(), 30000);
    QCOMPARE(webWifiStatus(), QStringLiteral("success"));
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QStringLiteral("2"));
    QVERIFY(host->isWifiUp());
    QVERIFY(host->isWifiWatched());
    QVERIFY(host->netWorkPage().isConnectWifi());
    // Back home, and nothing was stopped on the way.
    QTRY_VERIFY_WITH_TIMEOUT(host->warnView()->isHidden(), 30000);
    QVERIFY(host->mainView()->isVisible());
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    for (const QStringList &c : fx.root().recordedCommands())
        QVERIFY2(c.value(0) != QLatin1String("killall"), qPrintable(c.join(' ')));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), QStringLiteral("Office 5G"));
}

// An open network tapped on the list joins at once: the name comes from the
// list page (the tapped row, not a look-alike above it), never from what the
// keyboard last held, and no password is asked for.
void TestWifiFlow::openNetworkFromTheListJoinsWithoutKeyboard()
{
    HostFixture fx(HostFixture::normalSettings(), "0.2");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network open;
    open.name = QStringLiteral("HomeNet");
    open.security = QStringLiteral("open");
    QVERIFY(air.add(open));
    HostManager *host = startAtHome(fx);
    QVERIFY(host);
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);
    // A join that took its data from the keyboard would write "Stale" and a WPA entry, and so fail
    // both the supplicant file comparison and the saved name check.
    host->keyBoard().slot_setSSID(QStringLiteral("Stale"));
    host->keyBoard().slot_setType(QStringLiteral("wpa"));

    QList<WifiInfo *> rows;
    // The look-alike ends in the wanted name and stands first, so a search by substring or by
    // ending would stop at this row. It is also locked, unlike the one to be tapped.
    rows << new WifiInfo(QStringLiteral("xHomeNet"), WifiLock_Yes, WifiLevel_Strong, nullptr);
    rows << new WifiInfo(QStringLiteral("HomeNet"), WifiLock_None, WifiLevel_Medium, nullptr);
    rows.last()->setWifiType(QStringLiteral("open"));
    WifiListPage &list = host->wifiListPage();
    list.setWifiList(rows);
    host->wifiView()->setScene(list.scene());
    host->mainView()->hide();
    host->wifiViewShow();
    QString why;
    // Rows count from 0, so "row1" is HomeNet. On failure, the text in why is printed as the
    // reason.
    QVERIFY2(PanelView::press(host->wifiView(), QStringLiteral("row1"), &why), qPrintable(why));

    QCOMPARE(host->warnView()->scene(), host->wifiWaitingDialog()->scene());
    QVERIFY(host->wifiView()->scene() != host->keyBoard().scene());
    QVERIFY(joined.wait(60000));
    QCOMPARE(fileBytes(fx.root().host("/opt/tmp/wifi.conf")), fileBytes(DeviceRootFixture::sourceFile("tests/tool/golden/wifi_open.conf")));
    QCOMPARE(PickSettingsConf().ssidOfWifi(), QStringLiteral("HomeNet"));
    // The page was handed these row pointers, so its list is cleaned before the rows are deleted.
    list.list()->listClean();
    qDeleteAll(rows);
}

// The network on the air is always called "Lab" and takes airPassword; ssid and password are what
// the keyboard confirms. In rows with scriptRuns false, the input itself is refused before the
// start script is run. The tip travels as a plain int and is cast back to its enum in the test.
void TestWifiFlow::failures_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("airPassword");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("tip");           // TextQStringTipManage shown with the result
    QTest::addColumn<bool>("scriptRuns");
    QTest::addColumn<bool>("timedOut");

    QTest::newRow("silent air") << "Lab" << "secret-pw1" << "secret-pw1" << "silent" << int(TIP_CONNECT_TIMEOUT)
                                << true << true;
    QTest::newRow("no address") << "Lab" << "secret-pw1" << "secret-pw1" << "no-address"
                                << int(TIP_CONNECTED_FAILED) << true << false;
    // The air is willing to join here; the failure comes only from the two keys being different.
    QTest::newRow("wrong password") << "Lab" << "secret-pw2" << "secret-pw1" << "joins" << int(TIP_CONNECTED_FAILED)
                                    << true << false;
    // Written out as it is, such a name would break its line in the supplicant file and open a
    // block of its own.
    QTest::newRow("line feed in the name") << "Lab\nnetwork={" << "secret-pw1" << "secret-pw1" << "joins"
                                           << int(TIP_CONNECTED_FAILED) << false << false;
    // A WPA passphrase has at least 8 characters, so 7 is the longest length that is too short.
    QTest::newRow("wpa key of 7") << "Lab" << "1234567" << "secret-pw1" << "joins" << int(TIP_CONNECTED_FAILED)
                                  << false << false;
}

// Both kinds of failure end alike, with the result on the waiting dialog, then the failure dialog,
// then home. They differ in what happened before: a refused input leaves no trace on the device,
// while a failed attempt must have its supplicant and DHCP client stopped.
void TestWifiFlow::failures()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, airPassword);
    QFETCH(QString, outcome);
    QFETCH(int, tip);
    QFETCH(bool, scriptRuns);
    QFETCH(bool, timedOut);

    HostFixture fx(HostFixture::normalSettings(), "0.1");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    WifiAir::Network lab;
    lab.name = QStringLiteral("Lab");
    lab.password = airPassword;
    QVERIFY(air.add(lab));
    QVERIFY(air.setOutcome(outcome));
    HostManager *host = startAtHome(fx);
    QVERIFY(host);
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);

    confirmOnKeyboard(host, ssid, password, "wpa");
    const QString tipText = g_TipTextManager[TextQStringTipManage(tip)].toLower();
    if (!scriptRuns) {
        // Nothing to join: the waiting dialog says so at once; no supplicant
        // file, nothing remembered or saved as the network in use.
        QCOMPARE(waitingTip(host), tipText);
        QVERIFY(host->wifiWaitingDialog()->warnTip()->setIconButton()->isVisible());
        QVERIFY(!QFile::exists(fx.root().host("/opt/tmp/wifi.conf")));
        QCOMPARE(fileBytes(fx.root().host("/opt/var/rememberWifi.conf")), QByteArray());
        QCOMPARE(PickSettingsConf().ssidOfWifi(), QString());
    } else {
        const QStringList killSupplicant = {"killall", "wpa_supplicant"};
        const QStringList killClient = {"killall", "udhcpc"};
        // The DHCP client is stopped last, so once its kill is recorded the supplicant's must be
        // there too, and one snapshot of the commands serves the checks that follow.
        QTRY_VERIFY_WITH_TIMEOUT(countOf(fx.root().recordedCommands(), killClient) == 1, 60000);
        const QList<QStringList> cmds = fx.root().recordedCommands();
        QCOMPARE(countOf(cmds, killSupplicant), 1);
        // indexOf gives -1 for a missing entry, which would pass this comparison; the count of
        // exactly one just before rules that out.
        QVERIFY(cmds.indexOf(killSupplicant) < cmds.indexOf(killClient));
        QCOMPARE(waitingTip(host), tipText);
        if (timedOut)
            QVERIFY2(ringValue(host) >= 31, qPrintable(QString::number(ringValue(host))));   // not before the last look
        else
            QVERIFY(ringValue(host) < 30);
    }
    // The result stays four seconds, then the failure dialog.
    QCOMPARE(host->warnView()->scene(), host->wifiWaitingDialog()->scene());
    QTRY_COMPARE_WITH_TIMEOUT(host->warnView()->scene(), host->wifiFailDialog()->scene(), 30000);
    QCOMPARE(webWifiStatus(), QStringLiteral("timeout"));
    QVERIFY(!host->isWifiWatched());
    QCOMPARE(joined.size(), 0);
    // value() also gives an empty string for a missing key, so the Wi-Fi icon may be either absent
    // or blank.
    QCOMPARE(host->statusBar()->statusMap().value("B_wifi"), QString());

    // Accept leads home.
    emit host->wifiFailDialog()->sig_accept_fail();
    QVERIFY(host->warnView()->isHidden());
    QVERIFY(host->mainView()->isVisible());
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    if (!scriptRuns) {
        QCOMPARE(countOf(fx.root().runnerCommands(), {"/opt/bin/start_wifi"}), 0);
        for (const QStringList &c : fx.root().recordedCommands())
            QVERIFY2(c.value(0) != QLatin1String("killall"), qPrintable(c.join(' ')));
        // Nothing is left running: the next join is taken.
        confirmOnKeyboard(host, "Lab", "secret-pw1", "wpa");
        // The air of these rows is set to "joins" and the key is now the right one, so this
        // attempt succeeds unless the refused one still blocks the flow.
        QVERIFY(joined.wait(60000));
    }
}

// The marker counts up to 29 seconds on the ring. Laid at 28, it leaves a second for the
// half-second looks to find it; laid at 30, it is too late.
void TestWifiFlow::markerDeadline_data()
{
    QTest::addColumn<int>("markerAt");   // seconds on the waiting dialog's ring
    QTest::addColumn<bool>("inTime");
    QTest::newRow("seen by 29 s") << 28 << true;
    QTest::newRow("seen at 30 s") << 30 << false;
}

void TestWifiFlow::markerDeadline()
{
    QFETCH(int, markerAt);
    QFETCH(bool, inTime);

    // A slow clock: the marker is laid by the test, and the flow's half-second
    // looks must not be outrun by a busy machine.
    HostFixture fx(HostFixture::normalSettings(), "0.5");
    QVERIFY(fx.isValid());
    // An interface script that leaves its result late: the test lays it.
    const QString script = fx.root().host("/opt/bin/start_wifi");
    // The replacement script ends at once and reports nothing, so the files written below are the
    // only result the flow can find.
    QVERIFY(writeBytes(script, "#!/bin/sh\nexit 0\n"));
    HostManager *host = startAtHome(fx);
    QVERIFY(host);
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);

    confirmOnKeyboard(host, "Lab", "secret-pw1", "wpa");
    QVERIFY(QTest::qWaitFor([&] { return ringValue(host) >= markerAt; }, 60000));
    // The route text goes first and the empty marker second, so whoever sees the marker finds the
    // address already written.
    QVERIFY(writeBytes(fx.root().host("/opt/var/ip.route"), "default dev wlan0 src 192.168.7.20 \n"));
    QVERIFY(writeBytes(fx.root().host("/opt/var/ipRoute"), ""));

    if (inTime) {
        QVERIFY(joined.wait(60000));
        QCOMPARE(countOf(fx.root().recordedCommands(), {"killall", "udhcpc"}), 0);
        // A join that succeeds uses up its marker; otherwise the next join could take it for its
        // own result.
        QVERIFY(!QFile::exists(fx.root().host("/opt/var/ipRoute")));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(waitingTip(host), g_TipTextManager[TIP_CONNECT_TIMEOUT].toLower(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(host->warnView()->scene(), host->wifiFailDialog()->scene(), 60000);
        QCOMPARE(joined.size(), 0);
        // A late result is left for the next start to remove.
        QVERIFY(QFile::exists(fx.root().host("/opt/var/ipRoute")));
    }
}

void TestWifiFlow::rememberedNetworks_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("after");

    // The file is written in the map's key order, which compares code units: "A" (0x41), "B"
    // (0x42), "b" (0x62). Beta therefore lands between Alpha and beta, and names differing only in
    // case stay separate networks.
    QTest::newRow("code-unit order") << QByteArray("name:Alpha pass:a1\r\nname:beta pass:b1\r\n") << "Beta" << "B2"
                                     << QByteArray("name:Alpha pass:a1\r\nname:Beta pass:B2\r\nname:beta pass:b1\r\n");
    QTest::newRow("password replaced") << QByteArray("name:Lab pass:old\r\n") << "Lab" << "new"
                                       << QByteArray("name:Lab pass:new\r\n");
    // A line that cannot be read as an entry is dropped on rewriting, but the entries after it are
    // still read.
    QTest::newRow("bad line between two") << QByteArray("name:Alpha pass:a1\r\njust text\r\nname:Gamma pass:g1\r\n")
                                          << "Beta" << "B2"
                                          << QByteArray("name:Alpha pass:a1\r\nname:Beta pass:B2\r\nname:Gamma pass:g1\r\n");
    // The last line ends in a bare line feed and comes back with a carriage return as well. An
    // empty password is kept as an entry with nothing after "pass:".
    QTest::newRow("empty line between two") << QByteArray("name:Alpha pass:a1\r\n\r\nname:Gamma pass:g1\n") << "Beta"
                                            << "" << QByteArray("name:Alpha pass:a1\r\nname:Beta pass:\r\nname:Gamma pass:g1\r\n");
    QTest::newRow("non-ASCII") << QByteArray() << QString::fromUtf8("Caf\xc3\xa9 \xe7\xbd\x91") << QString::fromUtf8("p\xc3\xa4ss")
                               << QByteArray("name:Caf\xc3\xa9 \xe7\xbd\x91 pass:p\xc3\xa4ss\r\n");
}

void TestWifiFlow::rememberedNetworks()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QByteArray, after);

    // Reading and writing the file are static functions, so a device root is enough and no
    // controller is started.
    DeviceRootFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    const QString path = fx.host("/opt/var/rememberWifi.conf");
    QVERIFY(writeBytes(path, before));
    // Others may read the file beforehand, so the permission check below shows that writing
    // narrows the access rather than keeping what it finds.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QMap<QString, QString> networks = HostManager::readRememberedNetworks();
    networks.insert(ssid, password);
    QVERIFY(HostManager::writeRememberedNetworks(networks));
    QCOMPARE(fileBytes(path), after);
    QCOMPARE(int(QFile::permissions(path) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The pattern would also match a temporary or backup copy beside the file; none may be left
    // behind.
    QCOMPARE(QDir(fx.host("/opt/var")).entryList({"rememberWifi*"}, QDir::Files), QStringList{"rememberWifi.conf"});
    // What the keyboard offers for the network afterwards.
    QCOMPARE(CKeyBoard::parseRememberedNetworks(fileBytes(path)).value(ssid), password);
}

// The remembered file cuts a line at its first " pass:": a name holding one
// would be read back as another network's with a key of its own making. It
// is not remembered, and the other network keeps its key.
void TestWifiFlow::nameHoldingPassIsNotRemembered()
{
    HostFixture fx(HostFixture::normalSettings(), "0.1");
    QVERIFY(fx.isValid());
    const QString remembered = fx.root().host("/opt/var/rememberWifi.conf");
    const QByteArray home = "name:Home pass:abcdefgh\r\n";
    QVERIFY(writeBytes(remembered, home));
    HostManager *host = startAtHome(fx);
    QVERIFY(host);
    host->stopHeartBeat();

    // Stored, this would give the line "name:Home pass:x pass:other-key-1". Cut at the first "
    // pass:", it reads as network Home with the key "x pass:other-key-1", in place of "abcdefgh".
    confirmOnKeyboard(host, "Home pass:x", "other-key-1", "wpa");
    QCOMPARE(fileBytes(remembered), home);
    host->keyBoard().slot_setSSID(QStringLiteral("Home"));
    QCOMPARE(host->keyBoard().getPass(), QStringLiteral("abcdefgh"));
    // Not on the air: the attempt ends as a failed one.
    QTRY_COMPARE_WITH_TIMEOUT(host->warnView()->scene(), host->wifiFailDialog()->scene(), 60000);
    // Checked a second time because the end of a failed attempt must not write the file either.
    QCOMPARE(fileBytes(remembered), home);
}

// The DHCP client of the network in use keeps renewing in the background;
// left running beside the next join's client, its renewal takes the new
// network's address away again. It is ended by its pid file first.
void TestWifiFlow::previousWlanClientEndedBeforeTheNextJoin()
{
    HostFixture fx(HostFixture::normalSettings({{"wifiUsed", "1"}, {"ssid", "Lab"}}), "0.1");
    QVERIFY(fx.isValid());
    WifiAir air(fx.root().root());
    for (const QStringList &n : {QStringList{"Lab", "secret-pw1", "192.168.7.20"},
                                 QStringList{"Office", "office-key-1", "192.168.7.30"}}) {
        WifiAir::Network network;
        network.name = n.at(0);
        network.password = n.at(1);
        network.address = n.at(2);
        QVERIFY(air.add(network));
    }
    // The supplicant file of the saved network has to exist before the controller starts, since
    // the rejoin at start does not go through the keyboard.
    QVERIFY(SomeTools::writeWifiConfFile("Lab", "secret-pw1", "wpa"));
    HostManager *host = fx.startHost();
    // Without the heartbeat, the watch cannot rejoin by itself, so the two script runs counted
    // below are the start-up rejoin and the keyboard's join.
    host->stopHeartBeat();
    // The saved network is rejoined at start; its client leaves its pid.
    const QString pidFile = fx.root().host("/var/run/udhcpc.wlan0.pid");
    QTRY_VERIFY_WITH_TIMEOUT(host->isWifiWatched() && PickSettingsConf().isWifiUseful(), 60000);
    QVERIFY(QFile::exists(pidFile));
    // Read before the next join, whose client writes its own pid into the same file.
    const QString previous = QString::fromLatin1(fileBytes(pidFile).trimmed());
    QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), 30000);
    QSignalSpy joined(host, &HostManager::sig_wifiCntSuccessful);

    confirmOnKeyboard(host, "Office", "office-key-1", "wpa");
    QVERIFY(joined.wait(60000));
    const QList<QStringList> run = fx.root().runnerCommands();
    const QStringList startWifi = {"/opt/bin/start_wifi"};
    // A missing kill gives -1, which cannot be greater than the index of the first script run, so
    // the next check fails in that case too. With exactly two runs, first and last index are the
    // old and the new join, and the kill must lie between them.
    const int ended = run.indexOf(QStringList{"kill", previous});
    QVERIFY2(ended > run.indexOf(startWifi), qPrintable(previous));
    QVERIFY(ended < run.lastIndexOf(startWifi));
    QCOMPARE(countOf(run, startWifi), 2);
    // The new client holds the new address and has left its own pid.
    QCOMPARE(fileBytes(fx.root().host("/sim/air/state/address")), QByteArray("192.168.7.30"));
    QVERIFY(fileBytes(pidFile).trimmed() != previous.toLatin1());
}

// An address counts only when it follows "src " directly, ends at a blank and has at most 19
// characters. Otherwise the result is empty, as with two blanks after "src" or text that stops
// right after the address.
void TestWifiFlow::routeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("address") << QByteArray("default dev wlan0 src 192.168.7.20 \n") << "192.168.7.20";
    QTest::newRow("first src counts") << QByteArray("src 10.0.0.1 src 10.0.0.2 ") << "10.0.0.1";
    QTest::newRow("no src") << QByteArray("Kernel IP routing table\n") << "";
    QTest::newRow("nothing after src") << QByteArray("default dev wlan0 src  \n") << "";
    QTest::newRow("no blank after the address") << QByteArray("src 192.168.7.20") << "";
    QTest::newRow("19 characters") << QByteArray("src 1234567890123456789 ") << "1234567890123456789";
    QTest::newRow("20 characters, too long for an address") << QByteArray("src 12345678901234567890 ") << "";
}

void TestWifiFlow::routeText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, address);
    QCOMPARE(HostManager::routeSourceAddress(text), address);
}

int main(int argc, char *argv[])
{
    // The controller's views are widgets, so the application object must exist before a test
    // creates them and outlive the run. The result of qExec becomes the exit code, which is 0 only
    // when no test failed.
    QApplication app(argc, argv);
    TestWifiFlow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wififlow.moc"
