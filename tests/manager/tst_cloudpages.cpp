// The cloud choice page and the registration pages on the simulated printer,
// touched through the panel's view: the layout by country and region, the
// 3DPrinterOS token with its link and QR picture (made here, broken or too
// large), the linked account, the Polar account entry with its PIN rules and
// the Polar dialog, and the connection page giving up with the last reason.
#include "HostFixture.h"
#include "LogCapture.h"
#include "PanelView.h"

#include "classBase/PickSNR/Cloud.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/ChooseCloudPage.h"
#include "classParts/SettingsPage/ConnectPolarPage.h"
#include "classParts/SettingsPage/PolarMessage.h"
#include "classParts/SettingsPage/PrinterRegisteredPage.h"
#include "classParts/SettingsPage/TokenShowPage.h"
#include "manager/HostManager.h"
#include "sparkCloud/SparkObj.h"

#include <QBuffer>
#include <QGraphicsObject>
#include <QImage>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

struct Bench {
    explicit Bench(const QMap<QString, QString> &changes = {}) : fx(HostFixture::normalSettings(changes)) {}
    HostFixture fx;
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        emit host->settingPage().sig_gotoChooseCloudPage();
        return host->mainView()->scene() == host->cloudPage().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    QGraphicsObject *button(const QString &name) { return PanelView::findButton(host->mainView(), name); }
    QString stored(const QString &key) const
    {
        QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
        return s.value(key).toString();
    }
};

QString pngBase64(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); y += 2)
        for (int x = (y / 2) % 2; x < size.width(); x += 3)
            image.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

}  // namespace

class TestCloudPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void layoutByCountry_data();
    void layoutByCountry();
    void tokenPage_data();
    void tokenPage();
    void accountReport_data();
    void accountReport();
    void leavingRegistrationPages_data();
    void leavingRegistrationPages();
    void polarAccountEntry_data();
    void polarAccountEntry();
    void polarDialog_data();
    void polarDialog();
    void connectionGivesUp();
};

void TestCloudPages::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestCloudPages::layoutByCountry_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<qreal>("printerOsX");
    QTest::newRow("Germany: 3DPrinterOS alone") << "GERMANY" << "2" << false << 430.0;
    QTest::newRow("Canada: both clouds") << "CANADA" << "1" << true << 270.0;
    QTest::newRow("United States: both clouds") << "UNITED STATES" << "1" << true << 270.0;
}

void TestCloudPages::layoutByCountry()
{
    QFETCH(QString, country);
    QFETCH(QString, region);
    QFETCH(bool, polar);
    QFETCH(qreal, printerOsX);
    Bench b({{"country", country}, {"region", region}, {"showCloud", "on"}});
    QVERIFY(b.start());
    QGraphicsObject *printerOs = b.button(QStringLiteral("m_bnt_printerOS"));
    QGraphicsObject *polarButton = b.button(QStringLiteral("m_bnt_polar3D"));
    QVERIFY(printerOs && polarButton);
    QCOMPARE(printerOs->pos(), QPointF(printerOsX, 240));
    QCOMPARE(polarButton->isVisible(), polar);
    if (polar)
        QVERIFY(polarButton->x() > printerOs->x() + 70);
}

void TestCloudPages::tokenPage_data()
{
    QTest::addColumn<bool>("cancelFirst");
    QTest::addColumn<QString>("qrcode");
    QTest::addColumn<bool>("picture");
    QTest::newRow("QR made here") << false << pngBase64(QSize(66, 66)) << true;
    QTest::newRow("cancelled wait, QR made here") << true << pngBase64(QSize(66, 66)) << true;
    QTest::newRow("not Base64") << false << "@@ not a picture @@" << false;
    QTest::newRow("Base64 of no picture") << false << QString::fromLatin1(QByteArray("hello cloud").toBase64())
                                          << false;
    QTest::newRow("picture far too large") << false << pngBase64(QSize(4000, 4)) << false;
    QTest::newRow("text over the bound") << false << QString(TokenShowPage::kMaxQrText + 4, QLatin1Char('A'))
                                         << false;
    QTest::newRow("no QR") << false << QString() << false;
}

// The print cloud's button asks first; "yes" shows the wait and keeps the
// page's buttons dead; the token that comes shows the token page, also after
// the wait was cancelled. The QR text is the cloud's: anything but a picture
// within the bounds leaves the picture empty and the rest of the page shown.
void TestCloudPages::tokenPage()
{
    QFETCH(bool, cancelFirst);
    QFETCH(QString, qrcode);
    QFETCH(bool, picture);
    Bench b;
    QVERIFY(b.start());
    ChooseCloudPage &page = b.host->cloudPage();
    QVERIFY(b.press("m_bnt_printerOS"));
    QVERIFY(page.isTokenQuestionShown());
    QVERIFY(!page.areButtonsEnabled());
    QVERIFY(b.press("m_askNewTokenConfirmYes"));
    QVERIFY(!page.isTokenQuestionShown());
    QVERIFY(page.isTokenWaitingShown());
    QVERIFY(page.isClickAccept());
    // The page's buttons take no touch while the token is fetched.
    for (const char *name : {"m_bnt_back", "m_bnt_printerOS", "m_bnt_polar3D"})
        QVERIFY(!b.button(QLatin1String(name))->isEnabled());
    if (cancelFirst) {
        QVERIFY(b.press("m_askNewTokenWaitCancel"));
        QVERIFY(!page.isTokenWaitingShown());
        QVERIFY(page.areButtonsEnabled());
    }
    emit b.host->sparkObj()->sigSendReToken(QStringLiteral("ab12"), qrcode);
    TokenShowPage &token = b.host->tokenShowPage();
    QCOMPARE(b.host->mainView()->scene(), token.scene());
    QVERIFY(!page.isTokenWaitingShown());
    QVERIFY(page.areButtonsEnabled());
    QCOMPARE(token.tokenLine(), QStringLiteral("TOKEN: AB12"));
    QVERIFY(token.linkText().startsWith(Cloud::getPrintCloudDomain(true)));
    QVERIFY(token.linkText().endsWith(QStringLiteral(";/add/ab12")));
    QCOMPARE(!token.qrImage().isNull(), picture);
    if (picture)
        QCOMPARE(token.qrImage().size(), QSize(66, 66));
}

void TestCloudPages::accountReport_data()
{
    QTest::addColumn<bool>("leaveFirst");
    QTest::newRow("token page shown: the account is named") << false;
    QTest::newRow("token page left: nothing changes") << true;
}

// The linked account shows the registered page only while the token page is
// on the screen; the address is shown as sent.
void TestCloudPages::accountReport()
{
    QFETCH(bool, leaveFirst);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.press("m_bnt_printerOS"));
    QVERIFY(b.press("m_askNewTokenConfirmYes"));
    emit b.host->sparkObj()->sigSendReToken(QStringLiteral("ab12"), QString());
    QCOMPARE(b.host->mainView()->scene(), b.host->tokenShowPage().scene());
    if (leaveFirst) {
        QVERIFY(b.press("m_btnClose"));
        QCOMPARE(b.host->mainView()->scene(), b.host->settingPage().scene());
    }
    emit b.host->sparkObj()->sigSendAuthToken(QStringLiteral("auth"), QStringLiteral("Owner.Name@Example.com"));
    PrinterRegisteredPage &registered = b.host->printerRegisteredPage();
    if (leaveFirst) {
        QCOMPARE(b.host->mainView()->scene(), b.host->settingPage().scene());
        QCOMPARE(registered.emailLine(), QString());
        return;
    }
    QCOMPARE(b.host->mainView()->scene(), registered.scene());
    QCOMPARE(registered.emailLine(), QStringLiteral("Owner.Name@Example.com"));
    QVERIFY(b.press("m_btnAccept"));
    QCOMPARE(b.host->mainView()->scene(), b.host->settingPage().scene());
}

void TestCloudPages::leavingRegistrationPages_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("moveHome");
    QTest::newRow("token page, first start") << false << "m_btnClose" << true;
    QTest::newRow("token page, from the settings") << false << "m_btnClose" << false;
    QTest::newRow("registered page continue, first start") << true << "m_btnAccept" << true;
    QTest::newRow("registered page close, first start") << true << "m_btnClose" << true;
    QTest::newRow("registered page continue, from the settings") << true << "m_btnAccept" << false;
}

void TestCloudPages::leavingRegistrationPages()
{
    QFETCH(bool, registered);
    QFETCH(QString, button);
    QFETCH(bool, moveHome);
    Bench b;
    QVERIFY(b.start());
    b.host->tokenShowPage().setMoveHome(moveHome);
    b.host->printerRegisteredPage().setMoveHome(moveHome);
    b.host->mainView()->setScene(registered ? b.host->printerRegisteredPage().scene()
                                            : b.host->tokenShowPage().scene());
    QVERIFY(b.press(button));
    QCOMPARE(b.host->mainView()->scene(),
             moveHome ? b.host->homePage().scene() : b.host->settingPage().scene());
}

void TestCloudPages::polarAccountEntry_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("three digits") << "123" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("four digits") << "1234" << true;
    QTest::newRow("sixteen digits") << "1234567890123456" << true;
}

// No stored PIN: the Polar button opens the account entry at once. The
// e-mail is stored at its step; a PIN of three digits or fewer is refused
// with the warning, a longer one is stored and the connection page counts.
// The PIN is masked while typed and never reaches the log.
void TestCloudPages::polarAccountEntry()
{
    QFETCH(QString, pin);
    QFETCH(bool, accepted);
    Bench b({{"polarEmail", ""}, {"polarPin", ""}, {"justUsePolar", "on"}});
    QVERIFY(b.start());
    // The log is watched from the e-mail to the PIN's end; a failing check
    // must not leave the capture on for the next row.
    struct Capture {
        Capture()
        {
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
            LogCapture::clear();
            LogCapture::install();
        }
        ~Capture() { stop(); }
        void stop()
        {
            LogCapture::uninstall();
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        }
    } capture;
    QVERIFY(b.press("m_bnt_polar3D"));
    PolarMessage &entry = b.host->polarMessagePage();
    QCOMPARE(b.host->mainView()->scene(), entry.scene());
    QCOMPARE(entry.step(), 0);
    emit entry.sig_inputEnd(QStringLiteral("user@example.com"));
    QCOMPARE(b.stored("polarEmail"), QStringLiteral("user@example.com"));
    QCOMPARE(entry.step(), 1);
    for (const QChar digit : pin)
        QVERIFY(QMetaObject::invokeMethod(&entry, qPrintable(QStringLiteral("slot_btnNum") + digit)));
    QCOMPARE(entry.numberText(), pin);
    QCOMPARE(entry.numberShownText().size(), pin.size());
    for (const QChar digit : pin)
        QVERIFY(!entry.numberShownText().contains(digit));
    emit entry.sig_inputEnd(entry.inputStr());
    capture.stop();
    QVERIFY(LogCapture::mentions(QStringLiteral("user@example.com")));
    if (!pin.isEmpty())
        QVERIFY(!LogCapture::mentions(pin));
    if (!accepted) {
        QVERIFY(entry.isPinWarningShown());
        QCOMPARE(entry.step(), 1);
        QCOMPARE(b.stored("polarPin"), QString());
        QCOMPARE(b.host->mainView()->scene(), entry.scene());
        QVERIFY(PanelView::pressOrWarn(b.host->mainView(), QStringLiteral("m_warnPinAccept")));
        QVERIFY(!entry.isPinWarningShown());
        // Back at the PIN step returns to the e-mail as stored; back again
        // to the cloud page.
        emit entry.sig_keyBoardBack();
        QCOMPARE(entry.step(), 0);
        QCOMPARE(entry.inputStr(), QStringLiteral("user@example.com"));
        emit entry.sig_keyBoardBack();
        QCOMPARE(b.host->mainView()->scene(), b.host->cloudPage().scene());
        return;
    }
    QCOMPARE(b.stored("polarPin"), pin);
    QCOMPARE(b.host->mainView()->scene(), b.host->connectPolarPage().scene());
    QVERIFY(b.host->connectPolarPage().isConnecting());
}

void TestCloudPages::polarDialog_data()
{
    QTest::addColumn<bool>("sure");
    QTest::newRow("disable, then no") << false;
    QTest::newRow("disable, then yes") << true;
}

// A stored account opens the Polar dialog with the PIN masked; "disable"
// asks again, "no" keeps the dialog, "yes" closes both and Polar Cloud.
void TestCloudPages::polarDialog()
{
    QFETCH(bool, sure);
    Bench b({{"polarEmail", "user@example.com"}, {"polarPin", "24680"}, {"justUsePolar", "on"}});
    QVERIFY(b.start());
    ChooseCloudPage &page = b.host->cloudPage();
    QSignalSpy disabled(&page, &ChooseCloudPage::sig_disablePolar);
    QVERIFY(b.press("m_bnt_polar3D"));
    QVERIFY(page.isPolarDialogShown());
    QVERIFY(page.polarDialogText().contains(QStringLiteral("user@example.com")));
    QVERIFY(page.polarDialogText().contains(QStringLiteral("*****")));
    QVERIFY(!page.polarDialogText().contains(QStringLiteral("24680")));
    // Online look: disable reacts, accept does not.
    page.connectPolar(true);
    QVERIFY(b.press("m_showPolar3DTipAccept"));
    QVERIFY(page.isPolarDialogShown());
    QVERIFY(b.press("m_showPolar3DTipDisable"));
    QVERIFY(page.isDisableQuestionShown());
    QVERIFY(b.press(sure ? "m_disAcceptPolarWarnYes" : "m_disAcceptPolarWarnNo"));
    QVERIFY(!page.isDisableQuestionShown());
    QCOMPARE(page.isPolarDialogShown(), !sure);
    QCOMPARE(page.areButtonsEnabled(), sure);
    QCOMPARE(disabled.count(), sure ? 1 : 0);
}

// Without "online" the count gives up at its 121st tick with the last reason
// upper-cased on a second line; retry starts the count again from its start.
void TestCloudPages::connectionGivesUp()
{
    Bench b;
    QVERIFY(b.start());
    ConnectPolarPage &page = b.host->connectPolarPage();
    QSignalSpy timeOut(&page, &ConnectPolarPage::sig_cntPolar_timeOut);
    b.host->mainView()->setScene(page.scene());
    page.startConnect();
    page.slot_connectPolarFailed(QStringLiteral("first reason"));
    page.slot_connectPolarFailed(QStringLiteral("Email or pin wrong"));
    QTRY_VERIFY_WITH_TIMEOUT(page.ticks() > 3, kWaitMs);
    const int before = page.ticks();
    page.startConnect();   // counting already: not restarted
    QVERIFY(page.ticks() >= before);
    QVERIFY(timeOut.wait(kWaitMs * 4));
    QVERIFY(page.isFailureTipShown());
    QCOMPARE(page.failureMessage(),
             (g_TextManager[T_NOTABLETOCONNECT] + QStringLiteral(";Email or pin wrong")).toUpper());
    QVERIFY(!page.isConnecting());
    QVERIFY(b.press("m_warn_connect_failedRetry"));
    QVERIFY(!page.isFailureTipShown());
    QCOMPARE(page.ringValue(), 1);
    QVERIFY(page.isConnecting());
    QCOMPARE(page.ticks(), 0);
}

QTEST_MAIN(TestCloudPages)
#include "tst_cloudpages.moc"
