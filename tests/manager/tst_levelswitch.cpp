// The level-switch angle page on the simulated printer, touched through the
// panel's view: the head parked for the test, the angles tried and stored,
// and nothing reaching the controller from the page once it is left.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"

#include <QGraphicsProxyWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

const QList<QByteArray> kOpening = {"M112", "M104 S0 T0", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G90",
                                    "G162 Z F600", "G162 X Y F2000", "G4 S1", "M142 T40",
                                    "G92 X138.5 Y79.5 Z150", "G1 X10 F2000"};

struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        return host != nullptr;
    }
    AdjustLevelSwitchAngle &page() { return host->levelSwitchPage(); }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    // The page posts its commands on the link's lane: all of them are out.
    bool sent() { return HostFixture::laneDone(host); }
    QString field(const char *name)
    {
        for (QGraphicsItem *item : page().scene()->items()) {
            auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
            if (proxy && proxy->widget() && proxy->widget()->objectName() == QLatin1String(name))
                return qobject_cast<QPushButton *>(proxy->widget())->text();
        }
        return QStringLiteral("<none>");
    }
    QString stored(const QString &key) const
    {
        return QSettings(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat).value(key).toString();
    }
    // Opens the page as the service tools page does and waits for the test
    // button (enabled when the head stands still).
    bool open()
    {
        emit host->serviceToolsPage().sig_clickLeveling();
        return host->mainView()->scene() == page().scene()
            && QTest::qWaitFor([this] { return isTestEnabled(); }, kWaitMs);
    }
    // Read from the page's own scene, so it tells also while the page is hidden.
    bool isTestEnabled()
    {
        for (QGraphicsItem *item : page().scene()->items()) {
            auto *b = qobject_cast<ButtonBase *>(item->toGraphicsObject());
            if (b && b->objectName() == QLatin1String("m_btnTest"))
                return b->isEnabled();
        }
        return false;
    }
};

}  // namespace

class TestLevelSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void openingParksTheHead();
    void testAlternatesAndAcceptStores();
    void closeStoresNothing();
    void noQueriesAfterLeaving();
};

void TestLevelSwitch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestLevelSwitch::openingParksTheHead()
{
    Bench b;
    QVERIFY(b.start());
    const int before = b.fx.commands().size();
    QVERIFY(b.open());
    QCOMPARE(b.fx.commands().mid(before), kOpening);
    QCOMPARE(b.field("m_upAngle"), QStringLiteral("40"));
    QCOMPARE(b.field("m_downAngle"), QStringLiteral("125"));
}

// Test lowers first with the shown lowered angle, then raises with the shown
// raised angle, stored or not; accept stores both and raises the arm to the
// new value on the way out.
void TestLevelSwitch::testAlternatesAndAcceptStores()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.open());
    QVERIFY(b.press("m_upIncrease"));
    QVERIFY(b.press("m_upIncrease"));
    QVERIFY(b.press("m_downDecrease"));
    QCOMPARE(b.field("m_upAngle"), QStringLiteral("42"));
    QCOMPARE(b.field("m_downAngle"), QStringLiteral("124"));
    int mark = b.fx.commands().size();
    QVERIFY(b.press("m_btnTest"));
    QVERIFY(b.press("m_btnTest"));
    QVERIFY(b.press("m_btnTest"));
    QVERIFY(b.sent());
    QCOMPARE(b.fx.commands().mid(mark),
             (QList<QByteArray>{"M141 T124", "M142 T42", "M141 T124"}));
    QCOMPARE(b.stored("s_up"), QStringLiteral("40"));

    QSignalSpy back(&b.page(), &AdjustLevelSwitchAngle::sig_levelSwitchBack);
    mark = b.fx.commands().size();
    QVERIFY(b.press("m_btnAccept"));
    QCOMPARE(back.count(), 1);
    QCOMPARE(b.stored("s_up"), QStringLiteral("42"));
    QCOMPARE(b.stored("s_down"), QStringLiteral("124"));
    QVERIFY(b.sent());
    QCOMPARE(b.fx.commands().mid(mark),
             (QList<QByteArray>{"M112", "M142 T42", "G162 Z F600", "G162 X Y F2000"}));
    QCOMPARE(b.host->mainView()->scene(), b.host->serviceToolsPage().scene());

    // The next opening starts with lowering again.
    QVERIFY(b.open());
    mark = b.fx.commands().size();
    QVERIFY(b.press("m_btnTest"));
    QVERIFY(b.sent());
    QCOMPARE(b.fx.commands().mid(mark), (QList<QByteArray>{"M141 T124"}));
}

void TestLevelSwitch::closeStoresNothing()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.open());
    QVERIFY(b.press("m_upDecrease"));
    const int mark = b.fx.commands().size();
    QVERIFY(b.press("m_btnClose"));
    QCOMPARE(b.stored("s_up"), QStringLiteral("40"));
    QVERIFY(b.sent());
    QCOMPARE(b.fx.commands().mid(mark),
             (QList<QByteArray>{"M112", "M142 T40", "G162 Z F600", "G162 X Y F2000"}));
}

int motionQueries(const QList<QByteArray> &lines)
{
    int n = 0;
    for (const QByteArray &line : lines)
        n += line.startsWith("M121") || line.startsWith("M122");
    return n;
}

// Left while the head still moves, the page stops its move check: once the
// commands of the way out have gone, no motion query reaches the controller
// (an answer to a query asked before leaving starts no new check) and the
// hidden page's test button stays locked.
void TestLevelSwitch::noQueriesAfterLeaving()
{
    Bench b;
    QVERIFY(b.start());
    b.fx.sim().setReplyOverride("M122", "ok T");      // Z never comes to rest
    emit b.host->serviceToolsPage().sig_clickLeveling();
    QTRY_VERIFY_WITH_TIMEOUT(motionQueries(b.fx.sim().receivedLines()) >= 4, kWaitMs);
    QVERIFY(b.press("m_btnClose"));
    QVERIFY(b.sent());
    const int lines = b.fx.sim().receivedLines().size();
    // An absence has no event to wait on: give the check (once a second,
    // scaled) several rounds' time to show up.
    QTest::qWait(DeviceRoot::scaledMs(5000) + 500);
    QCOMPARE(motionQueries(b.fx.sim().receivedLines().mid(lines)), 0);
    QVERIFY(!b.isTestEnabled());
}

QTEST_MAIN(TestLevelSwitch)
#include "tst_levelswitch.moc"
