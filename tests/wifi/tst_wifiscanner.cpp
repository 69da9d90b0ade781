// The access-point scanner over the simulated air and over iwlist outputs a
// test lays down: names the air chooses (quotes, backslashes, shell syntax,
// non-ASCII) stay data, one record per name, strongest first.
#include "DeviceRootFixture.h"
#include "ProcessMemory.h"
#include "WifiAir.h"
#include "wifi/Wifi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <ctime>

namespace {

using Ap = std::tuple<QString, float, QString, bool, QString>;   // ssid, dbm, auth, key, type

// Plain tuples have == built in, so one QCOMPARE on the lists checks names, levels, security,
// count and order together. The levels are compared exactly as floats, which is sound because the
// expected ones are whole numbers.
QList<Ap> records(const std::list<wifi_ap_t> &aps)
{
    QList<Ap> out;
    for (const wifi_ap_t &ap : aps)
        out << Ap{QString::fromStdString(ap.ssid), ap.dbm, QString::fromStdString(ap.auth), ap.keyFlag,
                  QString::fromStdString(ap.type)};
    return out;
}

WifiAir::Network net(const QString &name, int level, const QString &security)
{
    WifiAir::Network n;
    n.name = name;
    n.level = level;
    n.security = security;
    return n;
}

// The number also becomes the last digit of the address, so it must stay between 1 and 9 for the
// address to keep its form. The body brings its own line ends.
QByteArray cell(int i, const QByteArray &body)
{
    return "          Cell " + QByteArray::number(i) + " - Address: 02:00:00:00:00:0" + QByteArray::number(i) +
           "\n" + body;
}

}  // namespace

// addColumn and QFETCH carry these lists as metatypes, and the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<WifiAir::Network>)
Q_DECLARE_METATYPE(QList<Ap>)

class TestWifiScanner : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // laid there, so the two must be renamed together.
    void overTheAir_data();
    void overTheAir();
    void cannedOutput_data();
    void cannedOutput();
    void brokenTools_data();
    void brokenTools();
    void runsIwlistWithAnArgumentList();
};

void TestWifiScanner::overTheAir_data()
{
    QTest::addColumn<QList<WifiAir::Network>>("air");
    QTest::addColumn<QList<Ap>>("expected");

    QTest::newRow("empty air") << QList<WifiAir::Network>{} << QList<Ap>{};
    // Added weakest first, so the expected list comes out only if the scan sorts. WEP has auth
    // "None" like an open network; the key flag and the type tell them apart.
    QTest::newRow("psk, wep and open")
        << QList<WifiAir::Network>{net("Wep", -80, "wep"), net("Open", -60, "open"), net("Psk", -40, "wpa")}
        << QList<Ap>{Ap{"Psk", -40, "PSK", true, "wpa"}, Ap{"Open", -60, "None", false, "open"},
                     Ap{"Wep", -80, "None", true, "wep"}};
    QTest::newRow("hostile names")
        << QList<WifiAir::Network>{net("$(reboot)", -50, "wpa"), net("back\\slash", -55, "open"),
                                   net(QString::fromUtf8("Caf\xc3\xa9 \xe7\xbd\x91\xe7\xbb\x9c"), -60, "wep"),
                                   net("`id`;rm -rf /", -65, "open"), net("a long name of thirty chars!!", -70, "wpa")}
        << QList<Ap>{Ap{"$(reboot)", -50, "PSK", true, "wpa"}, Ap{"back\\slash", -55, "None", false, "open"},
                     Ap{QString::fromUtf8("Caf\xc3\xa9 \xe7\xbd\x91\xe7\xbb\x9c"), -60, "None", true, "wep"},
                     Ap{"`id`;rm -rf /", -65, "None", false, "open"},
                     Ap{"a long name of thirty chars!!", -70, "PSK", true, "wpa"}};
    // A quote ends the name as the tool prints it.
    QTest::newRow("quote cuts the name")
        << QList<WifiAir::Network>{net("My \"Net\"", -50, "wpa")} << QList<Ap>{Ap{"My ", -50, "PSK", true, "wpa"}};
    // B and A tie at -70 and must come out as added; ordering ties by name would swap them. C was
    // added last yet leads, which shows that the sort ran.
    QTest::newRow("equal levels keep the air's order")
        << QList<WifiAir::Network>{net("B", -70, "open"), net("A", -70, "open"), net("C", -20, "open")}
        << QList<Ap>{Ap{"C", -20, "None", false, "open"}, Ap{"B", -70, "None", false, "open"},
                     Ap{"A", -70, "None", false, "open"}};
}

void TestWifiScanner::overTheAir()
{
    QFETCH(QList<WifiAir::Network>, air);
    QFETCH(QList<Ap>, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    WifiAir a(fx.root());
    // The row's networks must be the only ones on the air, since the whole list is compared.
    a.clear();
    for (const WifiAir::Network &n : air)
        QVERIFY(a.add(n));

    Wifi wifi("/sbin/iwlist", "wlan0");
    std::list<wifi_ap_t> aps{wifi_ap_t{}};   // a leftover the scan must drop
    // An empty air also has to return 0: finding nothing is a result, not a failure.
    QCOMPARE(wifi.scan(aps), 0);
    QCOMPARE(records(aps), expected);
    // The hostile name never ran as a command.
    for (const QStringList &c : fx.recordedCommands())
        QVERIFY2(c.value(0) != QLatin1String("reboot"), qPrintable(c.join(' ')));
}

void TestWifiScanner::cannedOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QList<Ap>>("expected");

    const QByteArray head = "wlan0     Scan completed :\n";
    // Output without a single cell counts as a completed scan with no records.
    QTest::newRow("interface down") << QByteArray("wlan0     Interface doesn't support scanning : Network is down\n")
                                    << QList<Ap>{};
    // A cell without a level is given -130, below the -121 of the other, so it moves behind
    // although it was printed first.
    QTest::newRow("no level sorts last")
        << head + cell(1, "  Encryption key:off\n  ESSID:\"Quiet\"\n") +
               cell(2, "  Quality=10/70  Signal level=-121 dBm\n  Encryption key:off\n  ESSID:\"Far\"\n")
        << QList<Ap>{Ap{"Far", -121, "None", false, "open"}, Ap{"Quiet", -130, "None", false, "open"}};
    // The first "Home" keeps its -90 and its key, and the later one at -30 is dropped, so "xHome"
    // at -50 leads. That "xHome" survives shows names are matched whole, not by a part of them.
    QTest::newRow("first of a name wins, even weaker")
        << head + cell(1, "  Signal level=-90 dBm\n  Encryption key:on\n  ESSID:\"Home\"\n") +
               cell(2, "  Signal level=-30 dBm\n  Encryption key:off\n  ESSID:\"Home\"\n") +
               cell(3, "  Signal level=-50 dBm\n  Encryption key:off\n  ESSID:\"xHome\"\n")
        << QList<Ap>{Ap{"xHome", -50, "None", false, "open"}, Ap{"Home", -90, "None", true, "wep"}};
    // An empty name gives no record, even for the stronger cell. The other cell shows that auth is
    // taken from the suites line.
    QTest::newRow("hidden network skipped")
        << head + cell(1, "  Signal level=-40 dBm\n  Encryption key:on\n  ESSID:\"\"\n") +
               cell(2, "  Signal level=-60 dBm\n  Encryption key:on\n  ESSID:\"Seen\"\n"
                       "  IE: WPA Version 1\n      Authentication Suites (1) : 802.1X\n")
        << QList<Ap>{Ap{"Seen", -60, "802.1X", true, "wpa"}};
    // A WPA line makes the type "wpa", a key without one makes it "wep", and no key makes it
    // "open".
    QTest::newRow("psk, wep and open by their lines")
        << head + cell(1, "  Signal level=-70 dBm\n  Encryption key:on\n  ESSID:\"Psk\"\n"
                       "  IE: IEEE 802.11i/WPA2 Version 1\n      Authentication Suites (1) : PSK\n") +
               cell(2, "  Signal level=-60 dBm\n  Encryption key:on\n  ESSID:\"Wep\"\n") +
               cell(3, "  Signal level=-50 dBm\n  Encryption key:off\n  ESSID:\"Open\"\n")
        << QList<Ap>{Ap{"Open", -50, "None", false, "open"}, Ap{"Wep", -60, "None", true, "wep"},
                     Ap{"Psk", -70, "PSK", true, "wpa"}};
    QTest::newRow("quote in a name")
        << head + cell(1, "  Signal level=-40 dBm\n  Encryption key:off\n  ESSID:\"Bob\"s \"Net\"\"\n")
        << QList<Ap>{Ap{"Bob", -40, "None", false, "open"}};
    // The tool's text holds a backslash, an x and two zeros, and the record must keep all six
    // characters of the name instead of turning the escape into a zero byte.
    QTest::newRow("escapes stay text")
        << head + cell(1, "  Signal level=-40 dBm\n  Encryption key:off\n  ESSID:\"a\\x00b\"\n")
        << QList<Ap>{Ap{"a\\x00b", -40, "None", false, "open"}};
}

void TestWifiScanner::cannedOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(QList<Ap>, expected);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // Has to be laid down before the scan, which reads whatever the tool prints at that moment.
    fx.setToolOutput("iwlist", output);
    Wifi wifi("/sbin/iwlist", "wlan0");
    std::list<wifi_ap_t> aps;
    QCOMPARE(wifi.scan(aps), 0);
    QCOMPARE(records(aps), expected);
}

void TestWifiScanner::brokenTools_data()
{
    QTest::addColumn<QByteArray>("standIn");   // the iwlist stand-in laid instead; "" = none at all
    QTest::addColumn<bool>("executable");
    // -1 is a tool that is absent or may not be executed, -2 one that fails to start, -3 one that
    // has not finished by the deadline.
    QTest::addColumn<int>("result");

    // One whole cell comes before the trouble, so the rows that print it and then hang show that a
    // partial result is thrown away.
    const QByteArray oneCell = "echo 'wlan0     Scan completed :'\n"
                               "echo '          Cell 01 - Address: 02:00:00:00:00:01'\n"
                               "echo '                    ESSID:\"Home\"'\n";
    // With no content no file is written, so the executable flag plays no part here.
    QTest::newRow("missing") << QByteArray() << true << -1;
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\n" + oneCell) << false << -1;
    // The file itself is executable, but the interpreter on its first line does not exist.
    QTest::newRow("cannot start") << QByteArray("#!/no/such/shell\n" + oneCell) << true << -2;
    // A cell, then nothing more and no end.
    QTest::newRow("never ends") << QByteArray("#!/bin/sh\n" + oneCell + "exec sleep 3600\n") << true << -3;
    // Its output closed, the tool itself still running.
    QTest::newRow("closes its output and runs on")
        << QByteArray("#!/bin/sh\n" + oneCell + "exec >&- sleep 3600\n") << true << -3;
    // Cells without end, faster than any deadline.
    QTest::newRow("output without end")
        << QByteArray("#!/bin/sh\nexec yes '          Cell 01 - ESSID:\"Loop\" Signal level=-40 dBm'\n") << true << -3;
}

void TestWifiScanner::brokenTools()
{
    QFETCH(QByteArray, standIn);
    QFETCH(bool, executable);
    QFETCH(int, result);

    // The scan's deadline shortened as far as it goes.
    DeviceRootFixture fx({}, QStringLiteral("0.01"));
    QVERIFY(fx.isValid());
    WifiAir air(fx.root());
    QVERIFY(air.add(net("Home", -40, "wpa")));
    const QString tool = fx.root() + "/sim/bin/iwlist";
    // Removal must succeed, which also proves that the path names the tool the fixture laid down.
    QVERIFY(QFile::remove(tool));
    if (!standIn.isEmpty()) {
        QFile f(tool);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(standIn);
        // Closing flushes the script, and Linux refuses to execute a file still open for writing.
        f.close();
        const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadUser;
        QVERIFY(f.setPermissions(executable ? read | QFileDevice::ExeOwner | QFileDevice::ExeUser : read));
    }
    Wifi wifi("/sbin/iwlist", "wlan0");
    std::list<wifi_ap_t> aps{wifi_ap_t{}};
    // The baseline is taken and the peak reset just before the scan, so memory used by earlier
    // rows does not count against this one.
    const long before = statusKb("VmRSS:");
    const bool peakReset = resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    // std::clock counts CPU time, not elapsed time, so a scan that sleeps until its deadline adds
    // almost nothing.
    const std::clock_t cpuBefore = std::clock();
    QCOMPARE(wifi.scan(aps), result);
    // Waiting is not spinning: the wait costs this process little CPU time.
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    QVERIFY2(cpuSeconds < 5, QByteArray::number(cpuSeconds).constData());
    // Every failure leaves the list empty: both the leftover record and any cell already read are
    // gone.
    QVERIFY(aps.empty());
    // Without a reset the high-water mark could stem from earlier work, so the current size is
    // used, which shows only memory still held after the scan.
    const long peak = peakReset ? statusKb("VmHWM:") : statusKb("VmRSS:");
    // The allowance is 32 MiB: from 40000 kB the peak must stay below 72768 kB, which collecting
    // endless output could exceed.
    QVERIFY2(peak - before < 32 * 1024, qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(peak)));
    // Bounded: the deadline, with room for a loaded machine, never the tool's hour.
    QVERIFY2(clock.elapsed() < 120000, QByteArray::number(clock.elapsed()).constData());
}

void TestWifiScanner::runsIwlistWithAnArgumentList()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    Wifi wifi("/sbin/iwlist", "wlan0");
    std::list<wifi_ap_t> aps;
    QCOMPARE(wifi.scan(aps), 0);
    // Comparing the whole list demands exactly one run with three separate arguments; a command
    // line handed to a shell would look different.
    QCOMPARE(fx.runnerCommands(), (QList<QStringList>{{"/sbin/iwlist", "wlan0", "scan"}}));
}

// No window is needed, so the test runs without a display. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWifiScanner)
#include "tst_wifiscanner.moc"
