// The 3DPrinterOS client behind an HTTP proxy: the wrapper builds the proxy
// from the settings or the proxy pages, and the client's exchanges go through
// it only while it is wanted. A loopback tinyproxy shows what passed.
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "PrinterOsPeer.h"
#include "StatusManager/StatusManager.h"
#include "TinyProxy.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "sparkCloud/PrinterOs.h"
#include "sparkCloud/SparkObj.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {

void writeToken(const DeviceRootFixture &root)
{
    QDir().mkpath(root.host(QStringLiteral("/opt/project/sparkCloud")));
    QFile f(root.host(QStringLiteral("/opt/project/sparkCloud/tokenNew.txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write("[General]\nregistration_code=QQ1234\nauth_token=proxy-token\n");
}

const QString kPassword = QStringLiteral("pw-9d2e-SECRET");

}  // namespace

class tst_sparkproxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exchangesPassTheProxyOnlyWhileWanted();
    void emptyPortGivesPortZero();
    void proxyFromThePagesWaitsForTheWish();
};

void tst_sparkproxy::initTestCase()
{
    QVERIFY2(PrinterOsPeer::available(), "node and qv61-sim are needed (scripts/install-deps.sh)");
    Singleton<StatusManager>::instance()->initialize();
    Singleton<StatusManager>::instance()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    LogCapture::install(LogCapture::Pass::AllButDebug);
}

void tst_sparkproxy::cleanupTestCase()
{
    LogCapture::uninstall();
}

void tst_sparkproxy::exchangesPassTheProxyOnlyWhileWanted()
{
    if (TinyProxy::program().isEmpty())
        QSKIP("tinyproxy is not installed (scripts/install-deps.sh installs it)");
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("on")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    TinyProxy proxy;
    QVERIFY(proxy.start());
    PickSettingsConf conf;
    conf.setProxyServer(QStringLiteral("127.0.0.1"));
    conf.setProxyPort(QString::number(proxy.port()));
    conf.setProxyUsername(QStringLiteral("puser"));
    conf.setProxyPassword(kPassword);
    conf.setProxyUrl(QStringLiteral("http://proxy.example"));
    conf.enableProxy();
    writeToken(root);
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    spark.startConnect();
    QVERIFY(online.wait(30000));
    QVERIFY(spark.isSparkWithProxy());
    // Reports and pictures both went through the proxy.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("camera")).size() >= 1
                                 && proxy.connectsTo(peer.port()) >= peer.requests(QStringLiteral("command")).size(),
                             30000);
    QVERIFY(proxy.connectsTo(peer.port()) >= 2);

    spark.disableProxy();
    QVERIFY(!spark.isSparkWithProxy());
    // An exchange already under way keeps its way; those begun after the next
    // one has arrived go direct.
    const int reports = peer.requests(QStringLiteral("command")).size();
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= reports + 2, 30000);
    const int through = proxy.connectsTo(peer.port());
    const int later = peer.requests(QStringLiteral("command")).size();
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= later + 3, 30000);
    QCOMPARE(proxy.connectsTo(peer.port()), through);

    QVERIFY(LogCapture::mentions(QStringLiteral("puser")));
    QVERIFY2(!LogCapture::mentions(kPassword), "the proxy password reached the log");
}

void tst_sparkproxy::emptyPortGivesPortZero()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")},
                            {QStringLiteral("proxy_enabled"), QStringLiteral("1")},
                            {QStringLiteral("proxy_server"), QStringLiteral("127.0.0.1")},
                            {QStringLiteral("proxy_port"), QString()},
                            {QStringLiteral("proxy_password"), kPassword}},
                           QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    SparkObj spark;
    spark.startConnect();
    QVERIFY(spark.isSparkWithProxy());
    QCOMPARE(spark.proxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(spark.proxy().hostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(spark.proxy().port(), quint16(0));
    QCOMPARE(spark.proxy().password(), kPassword);
    // With the setting on, the job download goes the same way.
    QCOMPARE(spark.facade()->downloadManager()->proxy(), spark.proxy());
    QVERIFY2(!LogCapture::mentions(kPassword), "the proxy password reached the log");
}

void tst_sparkproxy::proxyFromThePagesWaitsForTheWish()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    SparkObj spark;
    spark.startConnect();   // the setting is off: no proxy
    QVERIFY(!spark.isSparkWithProxy());

    // Stored only: the client is not told while the proxy is not wanted.
    spark.getProxy(proxyPack{QStringLiteral("10.0.0.9"), QStringLiteral("3128"), QStringLiteral("u"), kPassword,
                             QStringLiteral("http://x")});
    QCOMPARE(spark.proxy().port(), quint16(3128));
    QVERIFY(!spark.isSparkWithProxy());
    spark.enableProxy();
    QVERIFY(!spark.isSparkWithProxy());
    spark.getNewSpark();
    QVERIFY(spark.isSparkWithProxy());
    // The download keeps off the proxy while the setting is off.
    QCOMPARE(spark.facade()->downloadManager()->proxy().type(), QNetworkProxy::NoProxy);
    spark.disableProxy();
    QVERIFY(!spark.isSparkWithProxy());
    QVERIFY2(!LogCapture::mentions(kPassword), "the proxy password reached the log");

    // The record also travels through a queued connection.
    QVERIFY(QMetaType::type("proxyPack") != QMetaType::UnknownType);
}

QTEST_MAIN(tst_sparkproxy)
#include "tst_sparkproxy.moc"
