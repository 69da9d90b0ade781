// The hidden debug page on the simulated printer, touched through the panel's
// view: the exhaust-fan level, the telnet and camera switches (device
// programs with their own argument lists) and the settings they leave.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

using Settings = QMap<QString, QString>;

namespace {

constexpr int kWaitMs = 30000;

struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;
    int mark = 0;

    explicit Bench(const Settings &changes = {}, const QStringList &removed = {})
        : fx(HostFixture::normalSettings(changes, removed))
    {
    }
    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        mark = fx.commands().size();
        emit host->displayPage().sig_clickDebug();
        return host->mainView()->scene() == host->debugPage().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    // The fan commands since the page was opened, once the link's lane has them out.
    QList<QByteArray> fan() const
    {
        HostFixture::laneDone(host);
        QList<QByteArray> out;
        for (const QByteArray &line : fx.commands().mid(mark))
            if (line.startsWith("M150"))
                out << line;
        return out;
    }
    QString stored(const QString &key) const
    {
        return QSettings(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat).value(key).toString();
    }
    // The service programs the page had started, as the command runner logged them.
    QList<QStringList> services() const
    {
        QList<QStringList> out;
        for (const QStringList &c : fx.root().runnerCommands())
            if (c.value(0).endsWith(QLatin1String("utelnetd")) || c.value(0).endsWith(QLatin1String("onCamera.sh"))
                || c.value(0) == QLatin1String("killall"))
                out << c;
        return out;
    }
};

}  // namespace

class TestDebugPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void fanLevelAcceptAndClose();
    void fanLevelLimits_data();
    void fanLevelLimits();
    void switchesRunServices();
    void telnetKeyAtStart_data();
    void telnetKeyAtStart();
};

void TestDebugPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Accept at 35 sends and stores 35 and keeps the page; close stops the fan.
void TestDebugPage::fanLevelAcceptAndClose()
{
    Bench b({{"exhaust_fan", "45"}});
    QVERIFY(b.start());
    QVERIFY(b.press("m_bnt_decrease"));
    QVERIFY(b.press("m_bnt_decrease"));
    QVERIFY(b.fan().isEmpty());
    QVERIFY(b.press("m_bnt_accept"));
    QCOMPARE(b.fan(), (QList<QByteArray>{"M150 R35"}));
    QCOMPARE(b.stored("exhaust_fan"), QStringLiteral("35"));
    QCOMPARE(b.host->mainView()->scene(), b.host->debugPage().scene());
    QVERIFY(b.press("m_bnt_close"));
    QCOMPARE(b.fan(), (QList<QByteArray>{"M150 R35", "M150 R0"}));
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
}

void TestDebugPage::fanLevelLimits_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("level");
    QTest::newRow("100 and increase") << "100" << "m_bnt_increase" << 100;
    QTest::newRow("0 and decrease") << "0" << "m_bnt_decrease" << 0;
    QTest::newRow("95 and increase") << "95" << "m_bnt_increase" << 100;
    QTest::newRow("empty opens at 100") << "" << "m_bnt_decrease" << 95;
}

void TestDebugPage::fanLevelLimits()
{
    QFETCH(QString, stored);
    QFETCH(QString, button);
    QFETCH(int, level);
    Bench b({{"exhaust_fan", stored}});
    QVERIFY(b.start());
    QCOMPARE(b.stored("exhaust_fan"), stored.isEmpty() ? QStringLiteral("100") : stored);
    QVERIFY(b.press(button));
    QCOMPARE(b.host->debugPage().turboLevel(), level);
}

// The switches start their programs detached with argument lists (telnet as
// the server with "-d" alone) and keep their keys.
void TestDebugPage::switchesRunServices()
{
    Bench b({{"telnet", "off"}});
    QVERIFY(b.start());
    QVERIFY(b.press("m_bnt_telnet"));
    QTRY_COMPARE_WITH_TIMEOUT(b.services().size(), 1, kWaitMs);
    QCOMPARE(b.stored("telnet"), QStringLiteral("on"));
    QVERIFY(b.press("m_bnt_telnet"));
    QTRY_COMPARE_WITH_TIMEOUT(b.services().size(), 2, kWaitMs);
    QCOMPARE(b.stored("telnet"), QStringLiteral("off"));
    QVERIFY(b.press("m_bnt_camera"));
    QTRY_COMPARE_WITH_TIMEOUT(b.services().size(), 3, kWaitMs);
    QCOMPARE(b.stored("camera"), QStringLiteral("off"));
    QVERIFY(b.press("m_bnt_camera"));
    QTRY_COMPARE_WITH_TIMEOUT(b.services().size(), 4, kWaitMs);
    QCOMPARE(b.stored("camera"), QStringLiteral("on"));
    const QList<QStringList> services = b.services();
    QCOMPARE(services.at(0), (QStringList{"/opt/bin/utelnetd", "-d"}));
    QCOMPARE(services.at(1), (QStringList{"killall", "utelnetd"}));
    QCOMPARE(services.at(2), (QStringList{"killall", "mjpg_streamer"}));
    QCOMPARE(services.at(3), QStringList{"/opt/bin/onCamera.sh"});
    // The stand-ins ran: the programs exist in the device root.
    QTRY_VERIFY_WITH_TIMEOUT(b.fx.root().recordedCommands().contains(QStringList({"utelnetd", "-d"})), kWaitMs);
}

// Unless telnet was switched off here, the page takes the server to run.
void TestDebugPage::telnetKeyAtStart_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("after");
    QTest::newRow("missing") << Settings() << QStringList{"telnet"} << "on";
    QTest::newRow("off") << Settings{{"telnet", "off"}} << QStringList() << "off";
    QTest::newRow("garbage") << Settings{{"telnet", "maybe"}} << QStringList() << "on";
}

void TestDebugPage::telnetKeyAtStart()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, removed);
    QFETCH(QString, after);
    Bench b(settings, removed);
    QVERIFY(b.start());
    QCOMPARE(b.stored("telnet"), after);
}

QTEST_MAIN(TestDebugPage)
#include "tst_debugpage.moc"
