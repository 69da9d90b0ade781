// The cloud choice page and the registration pages on the simulated printer,
// touched through the panel's view: the layout by country and region, the
// 3DPrinterOS token with its link and QR picture (made here, broken or too
// large), the linked account, the Polar account entry with its PIN rules and
// the Polar dialog, and the connection page giving up with the last reason.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "LogCapture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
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
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsObject>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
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

ButtonBase *sceneButton(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *button = qobject_cast<ButtonBase *>(item->toGraphicsObject());
        if (button && button->objectName() == name)
            return button;
    }
    return nullptr;
}

// The scene rectangles a picture button's text lines cover (it draws them
// 15 px left of their position, in its own font).
QList<QRectF> captionRects(ButtonBase *button)
{
    const QFontMetricsF fm(button->bntFont());
    QList<QRectF> out;
    for (const ButtonBase::textTip &tip : button->textTips())
        out << button->mapRectToScene(
            fm.boundingRect(tip.text).translated(tip.pos.width() - 15, tip.pos.height()));
    return out;
}

// Where the button's picture is drawn, in the scene.
QRectF pictureRect(ButtonBase *button, qreal heightFactor)
{
    const qreal w = button->width();
    const qreal h = button->height() / heightFactor;
    return button->mapRectToScene(QRectF(-w / 2, -h / 2, w, h));
}

// The first point outside the panel whose colour is not the page's
// background, or a null point when nothing is drawn there.
QPoint drawnOutside(QGraphicsScene *scene, const QRect &panel)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    scene->render(&painter);
    painter.end();
    const QRgb background = image.pixel(2, 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!panel.contains(x, y) && image.pixel(x, y) != background)
                return QPoint(x, y);
    return QPoint();
}

}  // namespace

class TestCloudPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void layoutByCountry_data();
    void layoutByCountry();
    void textsInTheirPlaces_data();
    void textsInTheirPlaces();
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

void TestCloudPages::textsInTheirPlaces_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("region");
    const struct {
        LanguageManager language;
        const char *name;
    } languages[] = {{ENGLISH, "English"}, {GREEK, "Greek"}, {RUSSIAN, "Russian"}, {GERMAN, "German"},
                     {HUNGARIAN, "Hungarian"}};
    for (const auto &l : languages) {
        QTest::addRow("%s, Canada", l.name) << int(l.language) << "CANADA" << int(WESTUS);
        QTest::addRow("%s, Germany", l.name) << int(l.language) << "GERMANY" << int(WESTEU);
    }
}

// Every text of the cloud choice page stays off the pictures and on the
// screen, and the token and registered pages draw nothing beside their
// panel, in the languages with the widest texts as in English.
void TestCloudPages::textsInTheirPlaces()
{
    QFETCH(int, language);
    QFETCH(QString, country);
    QFETCH(int, region);
    DeviceRootFixture fx({{"country", country}, {"region", QString::number(region)}, {"showCloud", "on"}});
    QVERIFY(fx.isValid());
    // The texts are global: the next test finds English also after a failure.
    struct EnglishAfter {
        ~EnglishAfter() { g_loadLanguage(ENGLISH); }
    } englishAfter;
    PickSettingsConf().changeLanguage(LanguageManager(language));
    Cloud::setRegion(RegionManager(region));
    g_loadLanguage(LanguageManager(language));
    const QRect panel(77, 90, 700, 370);
    {
        TokenShowPage token;
        token.getToken(QStringLiteral("ab12cd"), pngBase64(QSize(66, 66)));
        QCOMPARE(drawnOutside(token.scene(), panel), QPoint());
    }
    {
        PrinterRegisteredPage registered;
        registered.setEmail(QStringLiteral("maker@example.com"));
        QCOMPARE(drawnOutside(registered.scene(), panel), QPoint());
    }
    const QRectF screen(0, 0, 854, 480);
    {
        ChooseCloudPage page;
        QList<QRectF> captions;
        QList<QRectF> pictures;
        for (const char *name : {"m_bnt_printerOS", "m_bnt_polar3D"}) {
            ButtonBase *button = sceneButton(page.scene(), QLatin1String(name));
            QVERIFY(button);
            if (!button->isVisible())
                continue;
            pictures << pictureRect(button, 1.52);
            captions << captionRects(button);
        }
        for (const QRectF &caption : captions) {
            QVERIFY2(screen.contains(caption), qPrintable(country));
            for (const QRectF &picture : pictures)
                QVERIFY2(!caption.intersects(picture), qPrintable(country));
            for (const QRectF &other : captions)
                QVERIFY(other == caption || !other.intersects(caption));
        }
    }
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
