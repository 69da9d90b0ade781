// The camera set-up page and the camera's two controls on the simulated
// printer: the values every start gives the camera (after the splash's first
// frame, with a settle wait after each write), the page's steps, and what
// accept and close do with a camera that takes, refuses or has lost its
// values. The camera is served on a thread of its own beside the controller,
// as the printer's USB camera answers while the panel waits for it.
#include "CameraControls.h"
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "LogCapture.h"
#include "PanelView.h"
#include "RunningSim.h"

#include "classParts/SettingsPage/CDebugPage.h"
#include "classParts/ToolPage/CameraSetPage.h"
#include "device/DeviceRoot.h"
#include "manager/HostManager.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

struct Values {
    int automatic = -1, exposure = -1, saturation = -1;
};

Values cameraValues(const QString &root)
{
    Values v;
    CameraControls::readValues(root, &v.automatic, &v.exposure, &v.saturation);
    return v;
}

QString boxText(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items())
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            if (auto *label = qobject_cast<QLabel *>(proxy->widget()))
                if (label->objectName() == name)
                    return label->text();
    return QStringLiteral("<no box %1>").arg(name);
}

bool camera(const QString &root, const QStringList &words)
{
    QByteArray error;
    const bool ok = RunningSim::tool(QStringList{QStringLiteral("camera"), root} + words, &error);
    if (!ok)
        qWarning("qv61-sim camera: %s", error.constData());
    return ok;
}

QStringList requestsOf(const QList<CameraControls::Heard> &heard)
{
    QStringList out;
    for (const CameraControls::Heard &h : heard)
        out << h.request;
    return out;
}

// The whole controller at home with (or without) a camera plugged in; with
// one, once the start-up has given the camera back (or failed to take it).
struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    CameraControls cam;
    HostManager *host = nullptr;

    bool start(bool withCamera, const QStringList &fault = {})
    {
        if (!fx.isValid())
            return false;
        QString error;
        if (withCamera && !cam.start(fx.root().root(), &error)) {
            qWarning("camera: %s", qPrintable(error));
            return false;
        }
        if (!fault.isEmpty() && !camera(fx.root().root(), fault))
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        if (withCamera && !QTest::qWaitFor([this] { return requestsOf(cam.heard()).contains("close"); }, kWaitMs)) {
            qWarning("the start-up kept the camera: %s", qPrintable(requestsOf(cam.heard()).join(", ")));
            return false;
        }
        return true;
    }
    QString root() const { return fx.root().root(); }
    CameraSetPage &page() { return host->cameraSetPage(); }
    bool openPage()
    {
        emit host->displayPage().sig_clickDebug();
        return PanelView::pressOrWarn(host->mainView(), QStringLiteral("m_bnt_cameraSet"))
               && host->mainView()->scene() == page().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    QString box(const QString &name) { return boxText(page().scene(), name); }
};

}  // namespace

class TestCameraPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { LogCapture::install(LogCapture::Pass::AllButDebug); }
    void init() { LogCapture::clear(); }

    void startUpSetsFifty();
    void startUpGoesOnWithoutCamera_data();
    void startUpGoesOnWithoutCamera();
    void stepping_data();
    void stepping();
    void pageReadsAndAcceptWrites_data();
    void pageReadsAndAcceptWrites();
    void closeReleasesTheCamera();
    void pageWithoutCamera();
    void pageOpenedDuringStartUpValues();
};

// The two writes and their settle waits come after the splash's first frame:
// at that frame the camera has heard nothing yet.
void TestCameraPage::startUpSetsFifty()
{
    Bench b;
    QStringList atFirstFrame{QStringLiteral("<no first frame logged>")};
    LogCapture::onFirst(QStringLiteral("splash first frame"),
                        [&] { atFirstFrame = CameraControls::requests(b.root()); });
    const auto unwatch = qScopeGuard([] { LogCapture::onFirst(QString(), nullptr); });
    QVERIFY(b.start(true));
    QCOMPARE(atFirstFrame, QStringList());
    const Values v = cameraValues(b.root());
    QCOMPARE(v.automatic, 1);     // manual: the absolute value counts
    QCOMPARE(v.exposure, 50);
    QCOMPARE(v.saturation, 50);
    QCOMPARE(CameraControls::requests(b.root()),
             QStringList({"open", "get exposure-auto", "set exposure-auto 1", "set exposure 50", "set saturation 50"}));
    QVERIFY(!LogCapture::mentions(QStringLiteral("failed")));
    // Each write is given its settle wait before the camera hears more.
    const QList<CameraControls::Heard> heard = b.cam.heard();
    QCOMPARE(requestsOf(heard).mid(3, 3), QStringList({"set exposure 50", "set saturation 50", "close"}));
    const qint64 settle = DeviceRoot::scaledMs(1000);
    QVERIFY2(heard[4].atMs - heard[3].atMs >= settle, qPrintable(QString::number(heard[4].atMs - heard[3].atMs)));
    QVERIFY2(heard[5].atMs - heard[4].atMs >= settle, qPrintable(QString::number(heard[5].atMs - heard[4].atMs)));
}

void TestCameraPage::startUpGoesOnWithoutCamera_data()
{
    QTest::addColumn<bool>("served");
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<QStringList>("logged");     // in this order
    QTest::addColumn<int>("exposure");           // what the camera keeps; -1: no camera
    QTest::addColumn<int>("saturation");

    QTest::newRow("no camera") << false << QStringList() << QStringList({" io_open failed"}) << -1 << -1;
    QTest::newRow("unplugged") << true << QStringList({"unplug"}) << QStringList({" io_open failed"}) << 156 << 64;
    QTest::newRow("exposure refused") << true << QStringList({"refuse", "exposure"})
                                      << QStringList({" setExposure failed"}) << 156 << 50;
    QTest::newRow("manual mode refused") << true << QStringList({"refuse", "exposure-auto"})
                                         << QStringList({" io_open failed"}) << 156 << 64;
}

void TestCameraPage::startUpGoesOnWithoutCamera()
{
    QFETCH(bool, served);
    QFETCH(QStringList, fault);
    QFETCH(QStringList, logged);
    QFETCH(int, exposure);
    QFETCH(int, saturation);
    Bench b;
    QVERIFY(b.start(served, fault));   // at home all the same
    for (const QString &line : logged)
        QTRY_COMPARE_WITH_TIMEOUT(LogCapture::count(line), 1, kWaitMs);
    const Values v = cameraValues(b.root());
    QCOMPARE(v.exposure, exposure);
    QCOMPARE(v.saturation, saturation);
}

void TestCameraPage::stepping_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shown");      // -1: the box is still empty
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("after");

    QTest::newRow("3 - 5") << "m_exposure_dec" << 3 << "m_exposure_edit" << "0";
    QTest::newRow("6 - 5") << "m_exposure_dec" << 6 << "m_exposure_edit" << "1";
    QTest::newRow("0 - 5") << "m_exposure_dec" << 0 << "m_exposure_edit" << "0";
    QTest::newRow("50 + 5") << "m_exposure_inc" << 50 << "m_exposure_edit" << "55";
    QTest::newRow("255 + 5, no upper limit") << "m_saturation_inc" << 255 << "m_saturation_edit" << "260";
    QTest::newRow("5 - 5") << "m_saturation_dec" << 5 << "m_saturation_edit" << "0";
    QTest::newRow("empty + 5") << "m_saturation_inc" << -1 << "m_saturation_edit" << "5";
    QTest::newRow("empty - 5") << "m_exposure_dec" << -1 << "m_exposure_edit" << "0";
}

// The steps only change the page: one page on its own, without a camera.
void TestCameraPage::stepping()
{
    QFETCH(QString, button);
    QFETCH(int, shown);
    QFETCH(QString, box);
    QFETCH(QString, after);
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    CameraSetPage page;
    if (shown >= 0) {
        page.slot_getExposure(shown);
        page.slot_getSaturation(shown);
    }
    PanelView view(page.scene());
    QString why;
    QVERIFY2(view.pressButton(button, &why), qPrintable(why));
    QCOMPARE(boxText(page.scene(), box), after);
}

void TestCameraPage::pageReadsAndAcceptWrites_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("saturationShown");    // handed to the box before the presses; -1: as read
    QTest::addColumn<QStringList>("fault");      // made after the page opened
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<int>("exposure");
    QTest::addColumn<int>("saturation");

    QTest::newRow("taken") << QStringList({"m_exposure_inc", "m_saturation_dec", "m_saturation_dec"}) << -1
                           << QStringList() << QStringList() << 55 << 40;
    QTest::newRow("260 written unchanged") << QStringList({"m_saturation_inc"}) << 255 << QStringList()
                                           << QStringList() << 50 << 260;
    QTest::newRow("260 refused") << QStringList({"m_saturation_inc"}) << 255
                                 << QStringList({"refuse", "saturation", "260"})
                                 << QStringList({" setSaturation failed"}) << 50 << 50;
    QTest::newRow("unplugged while open") << QStringList({"m_exposure_inc"}) << -1 << QStringList({"unplug"})
                                          << QStringList({" setExposure failed", " setSaturation failed"}) << 50 << 50;
}

void TestCameraPage::pageReadsAndAcceptWrites()
{
    QFETCH(QStringList, presses);
    QFETCH(int, saturationShown);
    QFETCH(QStringList, fault);
    QFETCH(QStringList, logged);
    QFETCH(int, exposure);
    QFETCH(int, saturation);
    Bench b;
    QVERIFY(b.start(true));
    QVERIFY(b.openPage());
    QCOMPARE(b.box("m_exposure_edit"), QStringLiteral("50"));
    QCOMPARE(b.box("m_saturation_edit"), QStringLiteral("50"));
    if (saturationShown >= 0)
        b.page().slot_getSaturation(saturationShown);
    for (const QString &p : presses)
        QVERIFY(b.press(p));
    // Nothing reaches the camera before accept.
    QCOMPARE(cameraValues(b.root()).exposure, 50);
    if (!fault.isEmpty())
        QVERIFY(camera(b.root(), fault));
    const int opens = CameraControls::requests(b.root()).count(QStringLiteral("open"));
    QVERIFY(b.press(QStringLiteral("m_btnAccept")));
    QCOMPARE(b.host->mainView()->scene(), b.page().scene());   // the page stays
    QCOMPARE(CameraControls::requests(b.root()).count(QStringLiteral("open")), opens);   // and the device open
    for (const QString &line : logged)
        QCOMPARE(LogCapture::count(line), 1);
    if (logged.isEmpty())
        QVERIFY(!LogCapture::mentions(QStringLiteral("failed")));
    const Values v = cameraValues(b.root());
    QCOMPARE(v.exposure, exposure);
    QCOMPARE(v.saturation, saturation);
}

void TestCameraPage::closeReleasesTheCamera()
{
    Bench b;
    QVERIFY(b.start(true));
    QVERIFY(b.openPage());
    QVERIFY(b.press(QStringLiteral("m_btnClose")));
    QCOMPARE(b.host->mainView()->scene(), b.host->debugPage().scene());
    // A closed device takes no write: accept after close reaches no camera.
    const int before = CameraControls::requests(b.root()).size();
    b.page().slot_cameraAccept();
    QCOMPARE(CameraControls::requests(b.root()).size(), before);
    QCOMPARE(LogCapture::count(QStringLiteral(" setExposure failed")), 1);
}

void TestCameraPage::pageWithoutCamera()
{
    Bench b;
    QVERIFY(b.start(false));
    QVERIFY(b.openPage());
    QTRY_COMPARE_WITH_TIMEOUT(LogCapture::count(QStringLiteral(" io_open failed")), 2, kWaitMs);   // at start-up and now
    QCOMPARE(b.box("m_exposure_edit"), QString());
    QCOMPARE(b.box("m_saturation_edit"), QString());
    QVERIFY(b.press(QStringLiteral("m_btnAccept")));
    QCOMPARE(LogCapture::count(QStringLiteral(" setExposure failed")), 1);
    QCOMPARE(LogCapture::count(QStringLiteral(" setSaturation failed")), 1);
}

// Opened while the start-up values are still being written (two settle
// waits of half a second here), the page shows nothing of the camera's
// values from before: it reads them once the start-up has given the camera
// back.
void TestCameraPage::pageOpenedDuringStartUpValues()
{
    DeviceRootFixture root({}, QStringLiteral("0.5"));
    QVERIFY(root.isValid());
    CameraControls cam;
    QString error;
    QVERIFY2(cam.start(root.root(), &error), qPrintable(error));
    CameraSetPage page;
    page.cameraInit();
    page.setPageInit();
    QCOMPARE(boxText(page.scene(), "m_exposure_edit"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(boxText(page.scene(), "m_exposure_edit"), QStringLiteral("50"), kWaitMs);
    QCOMPARE(boxText(page.scene(), "m_saturation_edit"), QStringLiteral("50"));
    QCOMPARE(CameraControls::requests(root.root()),
             QStringList({"open", "get exposure-auto", "set exposure-auto 1", "set exposure 50", "set saturation 50",
                          "open", "get exposure-auto", "set exposure-auto 1", "get exposure", "get saturation"}));
}

QTEST_MAIN(TestCameraPage)
#include "tst_camerapage.moc"
