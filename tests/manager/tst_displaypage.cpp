// The display page on the simulated printer, touched through the panel's
// view: a short press on brightness opens the brightness page, a hold of five
// whole seconds shows the hidden debug button, which leads to the debug page.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"

#include <QGraphicsObject>
#include <QLoggingCategory>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;
    QTime now;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        host->displayPage().setClock([this] { return now; });
        emit host->settingPage().bntDisplay()->released();
        return host->mainView()->scene() == host->displayPage().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    // A touch on the brightness button from one time of day to another.
    bool hold(const QTime &from, const QTime &to)
    {
        QGraphicsObject *button = PanelView::findButton(host->mainView(), QStringLiteral("m_btn_brightness"));
        if (!button)
            return false;
        ViewBase *view = host->mainView();
        const QPoint at = view->mapFromScene(button->sceneBoundingRect().center());
        now = from;
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        now = to;
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    // The fan commands from `from` on, once the link's lane has them out.
    QList<QByteArray> fan(int from) const
    {
        HostFixture::laneDone(host);
        QList<QByteArray> out;
        for (const QByteArray &line : fx.commands().mid(from))
            if (line.startsWith("M150"))
                out << line;
        return out;
    }
};

}  // namespace

class TestDisplayPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void holdOnBrightness_data();
    void holdOnBrightness();
    void debugButtonLeadsToDebugPage();
};

void TestDisplayPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// The hold counts whole seconds of the two times of day.
void TestDisplayPage::holdOnBrightness_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<bool>("debug");
    QTest::newRow("short") << QTime(10, 15, 7, 100) << QTime(10, 15, 7, 400) << false;
    QTest::newRow("4 whole seconds") << QTime(10, 15, 7, 0) << QTime(10, 15, 11, 999) << false;
    QTest::newRow("4.2 s counted as 5") << QTime(10, 15, 7, 900) << QTime(10, 15, 12, 100) << true;
    QTest::newRow("6 s") << QTime(10, 15, 7, 0) << QTime(10, 15, 13, 0) << true;
}

void TestDisplayPage::holdOnBrightness()
{
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(bool, debug);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.hold(from, to));
    QCOMPARE(b.host->displayPage().isDebugShown(), debug);
    QCOMPARE(b.host->mainView()->scene(),
             debug ? b.host->displayPage().scene() : b.host->brightnessPage().scene());
}

// The debug button opens the debug page and stays shown after coming back,
// until a short brightness press, hot keys or back hides it. Every return to
// the display page stops the exhaust fan.
void TestDisplayPage::debugButtonLeadsToDebugPage()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.hold(QTime(9, 0, 0), QTime(9, 0, 5)));
    QVERIFY(b.host->displayPage().isDebugShown());
    QSignalSpy rfid(&b.host->displayPage(), &DisplayPage::sig_clickDisplayRfid);
    QVERIFY(b.press("m_bnt_debug"));
    QCOMPARE(b.host->mainView()->scene(), b.host->debugPage().scene());
    const int mark = b.fx.commands().size();
    QVERIFY(b.press("m_bnt_close"));
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
    QCOMPARE(b.fan(mark), QList<QByteArray>{"M150 R0"});
    QVERIFY(b.host->displayPage().isDebugShown());
    // A long hold while shown keeps it.
    QVERIFY(b.hold(QTime(9, 1, 0), QTime(9, 1, 10)));
    QVERIFY(b.host->displayPage().isDebugShown());
    QCOMPARE(rfid.count(), 0);

    QVERIFY(b.hold(QTime(9, 2, 0), QTime(9, 2, 1)));
    QCOMPARE(b.host->mainView()->scene(), b.host->brightnessPage().scene());
    QVERIFY(!b.host->displayPage().isDebugShown());
    const int back = b.fx.commands().size();
    QVERIFY(b.press("m_bnt_close"));
    QCOMPARE(b.fan(back), QList<QByteArray>{"M150 R0"});
    QVERIFY(!b.press("m_bnt_debug"));
}

QTEST_MAIN(TestDisplayPage)
#include "tst_displaypage.moc"
