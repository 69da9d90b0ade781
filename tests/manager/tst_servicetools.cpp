// The service tools page on the simulated printer, touched through the
// panel's view: the exhaust-fan test, the way out that always stops the fan,
// and the touch-screen calibration's confirmation.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "manager/HostManager.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;
const char kCalibrationFile[] = "/opt/lib/tslib-git/etc/pointercal";

struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        emit host->settingPage().sig_clickSerciveBtn();
        return host->mainView()->scene() == page().scene();
    }
    ServiceToolsPage &page() { return host->serviceToolsPage(); }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    // The page posts its commands on the link's lane: all of them are out.
    bool sent() { return HostFixture::laneDone(host); }
    QList<QByteArray> fanCommands() const
    {
        QList<QByteArray> out;
        for (const QByteArray &line : fx.commands())
            if (line.startsWith("M150"))
                out << line;
        return out;
    }
    int reboots() const
    {
        int n = 0;
        for (const QStringList &c : fx.root().recordedCommands())
            n += c.value(0) == QLatin1String("reboot");
        return n;
    }
    bool boxShown() { return page().calibrationBox()->tipHost()->isVisible(); }
};

}  // namespace

class TestServiceTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void fanTestAndBack();
    void calibrationAnswers_data();
    void calibrationAnswers();
};

void TestServiceTools::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Two presses switch the fan on and off; back stops it also when the test
// never ran, and the next visit starts with the test off.
void TestServiceTools::fanTestAndBack()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.press("m_btn_exhaustFan"));
    QVERIFY(b.press("m_btn_exhaustFan"));
    QVERIFY(b.press("m_btn_exhaustFan"));
    QVERIFY(b.sent());
    QCOMPARE(b.fanCommands(), (QList<QByteArray>{"M150 R100", "M150 R0", "M150 R100"}));
    QVERIFY(b.press("m_bnt_back"));
    QCOMPARE(b.host->mainView()->scene(), b.host->settingPage().scene());
    QVERIFY(b.sent());
    QCOMPARE(b.fanCommands().mid(3), (QList<QByteArray>{"M150 R0"}));

    emit b.host->settingPage().sig_clickSerciveBtn();
    QVERIFY(b.press("m_btn_exhaustFan"));
    QVERIFY(b.press("m_bnt_back"));
    QVERIFY(b.sent());
    QCOMPARE(b.fanCommands().mid(4), (QList<QByteArray>{"M150 R100", "M150 R0"}));
}

// Accept drops the calibration file when there is one and restarts in any
// case; cancel and the box's close only hide the box.
void TestServiceTools::calibrationAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("filePresent");
    QTest::newRow("accept with file") << "accept" << true;
    QTest::newRow("accept without file") << "accept" << false;
    QTest::newRow("cancel") << "cancel" << true;
    QTest::newRow("close") << "close" << true;
}

void TestServiceTools::calibrationAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, filePresent);
    Bench b;
    QVERIFY(b.start());
    const QString file = b.fx.root().host(kCalibrationFile);
    QFile::remove(file);
    if (filePresent) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1 0 0 0 1 0 65536\n");
    }
    QVERIFY(!b.boxShown());
    QVERIFY(b.press("m_btn_screenCalibration"));
    QVERIFY(b.boxShown());

    WarnSticksTip *box = b.page().calibrationBox();
    if (answer == QLatin1String("accept")) {
        emit box->bButtonLeft()->released();
        QTRY_COMPARE_WITH_TIMEOUT(b.reboots(), 1, kWaitMs);
        QVERIFY(!QFile::exists(file));
        return;
    }
    if (answer == QLatin1String("cancel"))
        emit box->bButtonRight()->released();
    else
        emit box->sig_no();
    QVERIFY(!b.boxShown());
    QCOMPARE(QFile::exists(file), filePresent);
    QCOMPARE(b.reboots(), 0);
    QVERIFY(b.sent());
    QVERIFY(b.fanCommands().isEmpty());
}

QTEST_MAIN(TestServiceTools)
#include "tst_servicetools.moc"
