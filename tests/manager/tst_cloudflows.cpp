// The cloud choice and registration flows driven through the pages' own
// signals against both loopback clouds: a new Polar account, a Polar
// connection that never comes up, a new 3DPrinterOS code and the linked
// account, a code the client fetched by itself, and how the clouds follow
// the network.
#include "CloudBench.h"

#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/PrinterOs.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString storedSetting(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

QString tokenFileValue(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/project/sparkCloud/tokenNew.txt"), QSettings::IniFormat);
    return s.value(key).toString();
}

bool tokenFileExists(const HostFixture &fx)
{
    return QFile::exists(fx.root().host("/opt/project/sparkCloud/tokenNew.txt"));
}

// Connections the client used (see PolarCloudPeer::sessions): what "the
// client came back" counts. A namespace the peer answers after the client's
// deadline (a peer stalled on a loaded machine) is given up and connected
// again by the socket.io layer, and the peer still logs the one given up.
int sessions(const CloudBench &b)
{
    return b.polar.sessions().size();
}

// Every connection the peer saw, the layer's given-up ones too: what
// "nothing connects" counts, since a closed client opens none at all.
int connects(const CloudBench &b)
{
    return b.polar.events("conn", "connect").size();
}

}  // namespace

class TestCloudFlows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newPolarAccountRegistersAnew();
    void polarConnectionTimesOut_data();
    void polarConnectionTimesOut();
    void newPrinterOsCode_data();
    void newPrinterOsCode();
    void codeFetchedAtStartShowsNoPage();
    void cloudsFollowTheNetwork_data();
    void cloudsFollowTheNetwork();
};

void TestCloudFlows::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY2(PolarCloudPeer::available() && PrinterOsPeer::available(),
             "node and the loopback clouds are needed (scripts/install-deps.sh)");
}

// Another e-mail and PIN drop the stored cloud serial number: the printer
// registers with the new account, and the cloud page comes back once online.
void TestCloudFlows::newPolarAccountRegistersAnew()
{
    CloudBench b({{"polarSN", "OLD-SN"}});
    QVERIFY(b.start());
    HostManager *host = b.host;
    emit host->settingPage().sig_gotoChooseCloudPage();
    QCOMPARE(host->mainView()->scene(), host->cloudPage().scene());

    emit host->cloudPage().sig_newTokenForPolar();
    QCOMPARE(host->mainView()->scene(), host->polarMessagePage().scene());
    QCOMPARE(host->polarMessagePage().step(), 0);
    // The entry page stores what was typed before it reports.
    PickSettingsConf settings;
    settings.setPolarEmail(QStringLiteral("new@example.com"));
    settings.setPolarPin(QStringLiteral("pin-New42"));
    // What the screen shows once the controller has heard of the session.
    QGraphicsScene *shownOnline = nullptr;
    QObject::connect(host->polar3D(), &Polar3D::sig_polar3D_online, host,
                     [&] { shownOnline = host->mainView()->scene(); });
    emit host->polarMessagePage().sig_inputPolarDone();
    QCOMPARE(storedSetting(b.fx, "polarSN"), QString());
    QCOMPARE(host->mainView()->scene(), host->connectPolarPage().scene());
    QVERIFY(host->connectPolarPage().isConnecting());
    QVERIFY(host->cloudPage().isClickAccept());

    QTRY_VERIFY_WITH_TIMEOUT(host->polar3D()->isConnectPolar(), CloudBench::kWaitMs);
    // A register with the new account, before any hello: the old serial
    // number was not offered.
    const QList<QJsonObject> registers = b.polar.events("in", "register");
    QCOMPARE(registers.size(), 1);
    QCOMPARE(registers.first().value("data").toObject().value("email").toString(), QStringLiteral("new@example.com"));
    for (const QJsonObject &hello : b.polar.events("in", "hello"))
        QVERIFY(hello.value("t").toDouble() > registers.first().value("t").toDouble());
    QTRY_COMPARE_WITH_TIMEOUT(storedSetting(b.fx, "polarSN"), QStringLiteral("SN1"), CloudBench::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownOnline, CloudBench::kWaitMs);
    QCOMPARE(shownOnline, host->cloudPage().scene());
    QVERIFY(!host->connectPolarPage().isConnecting());
    QVERIFY(host->cloudPage().isPolarConnectedLook());
    QVERIFY(!host->cloudPage().isClickAccept());
}

void TestCloudFlows::polarConnectionTimesOut_data()
{
    QTest::addColumn<bool>("ethernet");
    QTest::newRow("Ethernet up: closed until retry") << true;
    QTest::newRow("no network: closed as a network loss") << false;
}

// The service never answers the hello: after 120 scaled seconds the connect
// page gives up. With a network the client stays closed until the user
// retries; without one it tries again by itself after a scaled 10 s.
void TestCloudFlows::polarConnectionTimesOut()
{
    QFETCH(bool, ethernet);
    CloudBench b({{"polarSN", "SN1"}});
    QVERIFY(b.start());
    HostManager *host = b.host;
    b.polar.control(QJsonObject{{"withhold", "hello"}});
    if (ethernet)
        host->slo_ethConnected();
    emit host->settingPage().sig_gotoChooseCloudPage();
    QSignalSpy timeOut(&host->connectPolarPage(), &ConnectPolarPage::sig_cntPolar_timeOut);
    host->cloudPage().clickAccept();
    QCOMPARE(host->mainView()->scene(), host->connectPolarPage().scene());
    QTRY_VERIFY_WITH_TIMEOUT(!b.polar.events("in", "hello").isEmpty(), CloudBench::kWaitMs);
    // A failure text in the connect flow is the connect page's, not the home page's.
    emit host->polar3D()->sig_polar3D_disconnect_reason(QStringLiteral("The PIN is wrong."));
    QVERIFY(!host->homePage().polarErrorBox()->tipHost()->isVisible());

    QVERIFY(timeOut.wait(CloudBench::kWaitMs));
    QVERIFY(host->connectPolarPage().isFailureTipShown());
    QCOMPARE(host->connectPolarPage().failureText(), QStringLiteral("The PIN is wrong."));
    // The count is over: it starts again from nothing at the next try.
    QCOMPARE(host->connectPolarPage().ticks(), 0);
    QVERIFY(host->connectPolarPage().failureMessage().endsWith(QStringLiteral("THE PIN IS WRONG.")));
    QVERIFY(!host->cloudPage().isClickAccept());
    QCOMPARE(host->mainView()->scene(), host->connectPolarPage().scene());
    const int sessionsAtTimeOut = sessions(b);
    if (ethernet) {
        // Three times the network-loss delay, and nothing connects.
        const int connectsAtTimeOut = connects(b);
        QTest::qWait(DeviceRoot::scaledMs(30000));
        QCOMPARE(connects(b), connectsAtTimeOut);
        emit host->connectPolarPage().sig_cntPolar_retry();
        QVERIFY(host->connectPolarPage().isConnecting());
        QCOMPARE(host->connectPolarPage().ticks(), 0);
        QVERIFY(host->cloudPage().isClickAccept());
    }
    QTRY_VERIFY_WITH_TIMEOUT(sessions(b) > sessionsAtTimeOut, CloudBench::kWaitMs);
    // Giving up on the failure tip leads back to the cloud page.
    emit host->connectPolarPage().sig_cntPolar_accept();
    QCOMPARE(host->mainView()->scene(), host->cloudPage().scene());
    QVERIFY(!host->cloudPage().isClickAccept());
}

void TestCloudFlows::newPrinterOsCode_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("code still shown: the linked account follows") << false;
    QTest::newRow("token page left: the account shows no page") << true;
}

// A new code: the token file goes, a register request follows, the token
// page shows the code; the owner's claim shows the linked account only while
// the code is still on the screen.
void TestCloudFlows::newPrinterOsCode()
{
    QFETCH(bool, leave);
    CloudBench b;
    QVERIFY(b.linkPrinterOs());
    QVERIFY(b.start());
    HostManager *host = b.host;
    QSignalSpy flags(host, &HostManager::sig_hostSendSparkFlag);
    QSignalSpy authTokens(host->sparkObj(), &SparkObj::sigSendAuthToken);
    emit host->settingPage().sig_gotoChooseCloudPage();
    // The print cloud's button and "yes" on the page's question.
    host->cloudPage().slot_clickPrinterOs();
    emit host->cloudPage().tokenQuestion()->sig_yes();
    QVERIFY(host->cloudPage().isTokenWaitingShown());
    QVERIFY(!tokenFileExists(b.fx));
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.at(0).at(0).toBool(), false);

    QTRY_VERIFY_WITH_TIMEOUT(host->mainView()->scene() == host->tokenShowPage().scene(), CloudBench::kWaitMs);
    // One code asked for; the client's polls for the account (the same
    // address, with the code) may have begun meanwhile.
    int codeRequests = 0;
    for (const QJsonObject &r : b.printeros.requests("register"))
        codeRequests += !r.value("body").toObject().contains("registration_code");
    QCOMPARE(codeRequests, 1);
    QCOMPARE(host->tokenShowPage().code(), QStringLiteral("ABC123"));
    QVERIFY(!host->tokenShowPage().qrcode().isEmpty());
    QVERIFY(!host->tokenShowPage().isMoveHome());
    QVERIFY(!host->printerRegisteredPage().isMoveHome());
    QVERIFY(!host->cloudPage().isTokenWaitingShown());
    QVERIFY(host->cloudPage().areButtonsEnabled());
    QCOMPARE(tokenFileValue(b.fx, "registration_code"), QStringLiteral("ABC123"));

    if (leave) {
        emit host->tokenShowPage().sig_goBack();
        QCOMPARE(host->mainView()->scene(), host->settingPage().scene());
    }
    b.printeros.control(QJsonObject{{"claim", QJsonObject{{"auth_token", "T0KEN2"}, {"email", "me@example.com"}}}});
    QVERIFY(authTokens.wait(CloudBench::kWaitMs));
    if (leave) {
        QCOMPARE(host->mainView()->scene(), host->settingPage().scene());
    } else {
        QCOMPARE(host->mainView()->scene(), host->printerRegisteredPage().scene());
        QCOMPARE(host->printerRegisteredPage().email(), QStringLiteral("me@example.com"));
        emit host->printerRegisteredPage().sig_goHome();
        QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    }
}

// The client's own registration at start: no page, but the code reaches the
// token file, and the end of the first-start guide shows it once linked.
void TestCloudFlows::codeFetchedAtStartShowsNoPage()
{
    CloudBench b;
    QVERIFY(b.start());
    HostManager *host = b.host;
    QSignalSpy codes(host->sparkObj(), &SparkObj::sigSendReToken);
    host->showTokenPageFirstStart();   // not linked: the guide just ends
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());

    host->activeSpark();
    QVERIFY(codes.wait(CloudBench::kWaitMs));
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    QTRY_COMPARE_WITH_TIMEOUT(tokenFileValue(b.fx, "registration_code"), QStringLiteral("ABC123"),
                              CloudBench::kWaitMs);

    host->slo_ethConnected();   // the online report needs a network for its icon
    b.printeros.control(QJsonObject{{"claim", QJsonObject{{"auth_token", "T0KEN3"}, {"email", "me@example.com"}}}});
    QTRY_VERIFY_WITH_TIMEOUT(host->sparkObj()->isRegisterOnSpark(), CloudBench::kWaitMs);
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    emit host->levelSuccessNotice()->sig_click_next();   // the guide's next after levelling
    QCOMPARE(host->mainView()->scene(), host->tokenShowPage().scene());
    QCOMPARE(host->tokenShowPage().code(), QStringLiteral("ABC123"));
    QVERIFY(host->tokenShowPage().isMoveHome());
    QVERIFY(host->printerRegisteredPage().isMoveHome());
}

void TestCloudFlows::cloudsFollowTheNetwork_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("Polar opened, not yet connected") << "open";
    QTest::newRow("Polar opened while connected") << "open-connected";
    QTest::newRow("Ethernet up") << "ethernet-up";
    QTest::newRow("Ethernet down, no Wi-Fi") << "ethernet-down";
    QTest::newRow("Wi-Fi switched off, no Ethernet") << "wifi-off";
    QTest::newRow("Polar turned off on the cloud page") << "polar-off";
}

void TestCloudFlows::cloudsFollowTheNetwork()
{
    QFETCH(QString, event);
    CloudBench b;
    QVERIFY(b.start());
    HostManager *host = b.host;
    Polar3D *polar = host->polar3D();
    QSignalSpy offline(polar, &Polar3D::sig_polar3D_offline);
    QSignalSpy flags(host, &HostManager::sig_hostSendSparkFlag);

    if (event == "open") {
        host->hostConnectPolarCloud();
        QTRY_VERIFY_WITH_TIMEOUT(polar->isConnectPolar(), CloudBench::kWaitMs);
        QVERIFY(sessions(b) > 0);
    } else if (event == "open-connected") {
        QVERIFY(b.polarOnline());
        const int before = connects(b);
        offline.clear();
        host->hostConnectPolarCloud();
        QCOMPARE(offline.count(), 0);   // a close would be heard at once
        QVERIFY(polar->isConnectPolar());
        QCOMPARE(connects(b), before);
    } else if (event == "polar-off") {
        QVERIFY(b.polarOnline());
        const int before = connects(b);
        emit host->cloudPage().sig_disablePolar();
        QVERIFY(!polar->isConnectPolar());
        QVERIFY(!host->cloudPage().isPolarConnectedLook());
        // Closed by hand: three times the network-loss delay, and nothing connects.
        QTest::qWait(DeviceRoot::scaledMs(30000));
        QCOMPARE(connects(b), before);
        QCOMPARE(storedSetting(b.fx, "polarEmail"), QStringLiteral("owner@example.com"));
        QCOMPARE(storedSetting(b.fx, "polarSN"), QStringLiteral("SN1"));
    } else if (event == "ethernet-up") {
        host->slo_ethConnected();
        // 3DPrinterOS asks for a code at once, Polar Cloud opens 3 s (scaled) later.
        QTRY_VERIFY_WITH_TIMEOUT(!b.printeros.requests("register").isEmpty(), CloudBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(polar->isConnectPolar(), CloudBench::kWaitMs);
    } else {
        // Online on one network, which then goes.
        QVERIFY(b.linkPrinterOs());
        if (event == "ethernet-down")
            host->slo_ethConnected();
        else
            host->setWifiOn();
        QVERIFY(b.printerOsOnline());
        QTRY_VERIFY_WITH_TIMEOUT(polar->isConnectPolar(), CloudBench::kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedSetting(b.fx, "network"), QStringLiteral("1"), CloudBench::kWaitMs);
        const int before = sessions(b);
        offline.clear();
        flags.clear();
        if (event == "ethernet-down")
            host->slo_ethDown();
        else
            host->bnt_disWifi();
        QCOMPARE(flags.count(), 1);
        QCOMPARE(flags.at(0).at(0).toBool(), false);
        QVERIFY(!host->sparkObj()->isRegisterOnSpark());
        QCOMPARE(storedSetting(b.fx, "network"), QStringLiteral("0"));
        QVERIFY(offline.count() > 0);
        // Closed as a network loss: the client comes back by itself.
        QTRY_VERIFY_WITH_TIMEOUT(sessions(b) > before, CloudBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(polar->isConnectPolar(), CloudBench::kWaitMs);
    }
}

QTEST_MAIN(TestCloudFlows)
#include "tst_cloudflows.moc"
