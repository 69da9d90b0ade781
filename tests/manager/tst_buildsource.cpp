// The print source page in the print workflow on the simulated printer: its
// source buttons and tips, and its locks between jobs (platform clear with
// the reminder, level sensor), pressed through the workflow's panel view;
// and how the locks hold remote jobs back.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PageLanguage.h"
#include "PanelView.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QtTest>

namespace {

const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");
constexpr int kLongMs = 60000;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

struct Workflow {
    DeviceRootFixture root{LinkFixture::defaultSettings(), "0.01"};
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;

    Workflow()
    {
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error)) {
            hub()->initialize();
            build.reset(new BuildManager);
            build->initShowScene();
            build->view()->show();
        }
    }
    ~Workflow()
    {
        build.reset();
        sim.stop();
        usbBlock = false;
    }
    BuildMachinePage &page() { return build->machinePage(); }
    bool press(const QString &name, QString *why = nullptr) { return PanelView::press(build->view(), name, why); }
    QGraphicsScene *shown() const { return build->view()->scene(); }
    bool setRunout(int level)
    {
        return JobFileFactory::write(root.host("/sys/class/gpio/gpio23/value"), QByteArray::number(level) + "\n");
    }
    // The printing page's report that the head stands after the finish.
    void headStands() { emit build->buildingPage().sig_buildCancelNotMove(); }
    // Temperature reports at the job's targets until the printing page lets
    // the stream start, as the controller's reports would.
    bool heatUntilStarted()
    {
        QSignalSpy started(&build->buildingPage(), &BuildBuildingPage::sig_startPrinting);
        return QTest::qWaitFor([&] {
            build->getTemperatureFromHost(230, 50, 25);
            return started.count() > 0;
        }, 60000);
    }
};

QString stored(const DeviceRootFixture &root, const QString &key)
{
    return QSettings(root.host("/opt/var/settings.conf"), QSettings::IniFormat).value(key).toString();
}

QStringList lines(const ButtonBase *button)
{
    QStringList out;
    for (const ButtonBase::textTip &t : button->textTips())
        out << t.text;
    return out;
}

}  // namespace

class TestBuildSource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tenJobEnds_data();
    void tenJobEnds();
    void streamedJobEndLocks();
    void lockKeepsDownloading_data();
    void lockKeepsDownloading();
    void levelSensorLock_data();
    void levelSensorLock();
    void waitLock();
    void reentryShowsLockAgain_data();
    void reentryShowsLockAgain();
    void uploadWaitsForAcceptAfterReentry();
    void resetSkipsJobStartedAfterUnlock();
    void noFilamentTip_data();
    void noFilamentTip();
    void stickButtonOpensStick();
    void usbErrorTipIsOne();
    void sizeLines_data();
    void sizeLines();
    void sizeLinesClearOfHome();
    void queueVisibility_data();
    void queueVisibility();
    void noStickLinesApart_data();
    void noStickLinesApart();
};

void TestBuildSource::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestBuildSource::tenJobEnds_data()
{
    QTest::addColumn<QString>("answer");      // the reminder's button pressed
    QTest::addColumn<bool>("home");           // the workflow leaves for home
    QTest::addColumn<QString>("helpful");     // stored afterwards
    QTest::addColumn<bool>("advanced");       // the advanced switches are asked for
    QTest::newRow("accept") << "m_bnt_reminderAccept" << true << "off" << false;
    QTest::newRow("close box acts as accept") << "m_bnt_reminderClose" << true << "off" << false;
    QTest::newRow("turn off reminders") << "m_bnt_reminderTurnOff" << false << "on" << true;
}

// Ten job ends in a row: while the head still moves nothing on the page takes
// a touch; the first nine accepts go home, the tenth brings the reminder.
void TestBuildSource::tenJobEnds()
{
    QFETCH(QString, answer);
    QFETCH(bool, home);
    QFETCH(QString, helpful);
    QFETCH(bool, advanced);
    Workflow w;
    QVERIFY(w.build);
    PickSettingsConf().setHelpful("off");
    QSignalSpy homes(w.build.get(), &BuildManager::backToHome);
    QSignalSpy turnOff(w.build.get(), &BuildManager::sig_countClickTurnOffBuildView);
    QSignalSpy cleared(w.build.get(), &BuildManager::sig_clearBedForHost);
    for (int job = 1; job <= BuildMachinePage::kBuildsPerReminder; ++job) {
        w.build->clearBedLock();
        QVERIFY(BuildMachinePage::isTipUp(w.page().bedCleanTip()));
        QVERIFY(!w.build->isPlateClear());
        // The head has not stopped yet: accept is inert, the close box and
        // the source buttons take no touch.
        QVERIFY(w.press("m_bnt_bedCleanAccept"));
        QVERIFY(BuildMachinePage::isTipUp(w.page().bedCleanTip()));
        QVERIFY(!w.press("m_bnt_bedCleanClose"));
        QVERIFY(!w.press("m_bnt_machineFiles"));
        QCOMPARE(cleared.count(), job - 1);

        w.headStands();
        QVERIFY(w.press("m_bnt_bedCleanAccept"));
        QVERIFY(!BuildMachinePage::isTipUp(w.page().bedCleanTip()));
        QVERIFY(w.build->isPlateClear());
        QCOMPARE(cleared.count(), job);
        const bool tenth = job == BuildMachinePage::kBuildsPerReminder;
        QCOMPARE(homes.count(), tenth ? job - 1 : job);
        QCOMPARE(BuildMachinePage::isTipUp(w.page().reminderTip()), tenth);
        if (!tenth)
            w.build->initShowScene();   // Build on the home page again
    }
    QCOMPARE(w.shown(), w.page().scene());
    QVERIFY(w.press(answer));
    QVERIFY(!BuildMachinePage::isTipUp(w.page().reminderTip()));
    QCOMPARE(homes.count(), BuildMachinePage::kBuildsPerReminder - 1 + (home ? 1 : 0));
    QCOMPARE(turnOff.count(), advanced ? 1 : 0);
    QCOMPARE(stored(w.root, "helpful"), helpful);

    // The count starts again: the next job end goes home on accept.
    w.build->clearBedLock();
    w.headStands();
    QVERIFY(w.press("m_bnt_bedCleanAccept"));
    QVERIFY(!BuildMachinePage::isTipUp(w.page().reminderTip()));
}

// The end of a job streamed through the simulated controller locks the page.
void TestBuildSource::streamedJobEndLocks()
{
    Workflow w;
    QVERIFY(w.build);
    JobFileFactory::JobSpec spec;
    spec.timeUsed = 60;
    spec.gcode = JobFileFactory::slicedGcode({});
    QVERIFY(JobFileFactory::write(w.root.host(kReceived + "/source/short.g3tolv"), JobFileFactory::jobFile(spec)));
    QSignalSpy over(w.build->serialObj(), &SerialObject::printOver);
    w.build->exJumpToPrinting(kReceived, "short.g3tolv");
    QVERIFY(w.heatUntilStarted());
    QTRY_VERIFY_WITH_TIMEOUT(over.count() > 0, kLongMs);
    QTRY_VERIFY_WITH_TIMEOUT(BuildMachinePage::isTipUp(w.page().bedCleanTip()), kLongMs);
    QVERIFY(!w.build->isPlateClear());
}

void TestBuildSource::lockKeepsDownloading_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("cloud download running") << "downloading" << "downloading";
    QTest::newRow("busy") << "busy" << "ready";
}

// A cloud download in progress is never reported as "ready" by a lock or its unlock.
void TestBuildSource::lockKeepsDownloading()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    Workflow w;
    QVERIFY(w.build);
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, before);
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    w.build->clearBedLock();
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), after);
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, before);
    w.headStands();
    QVERIFY(w.press("m_bnt_bedCleanAccept"));
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), after);
    web_printStatus web;
    hub()->getWebStatus(web);
    QCOMPARE(web.status, QStringLiteral("ready"));
}

void TestBuildSource::levelSensorLock_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("homing");
    QTest::newRow("calibrate") << "m_bnt_steerCalibrate" << true;
    QTest::newRow("close box calibrates") << "m_bnt_steerClose" << true;
    QTest::newRow("help") << "m_bnt_steerHelp" << false;
}

// A level-sensor fault at a job's start locks the page until it is answered,
// which is possible only once the head stands.
void TestBuildSource::levelSensorLock()
{
    QFETCH(QString, answer);
    QFETCH(bool, homing);
    Workflow w;
    QVERIFY(w.build);
    QSignalSpy toHoming(w.build.get(), &BuildManager::sig_startToHoming);
    QSignalSpy help(w.build.get(), &BuildManager::sig_steerBadForHelp);
    QSignalSpy reset(&w.page(), &BuildMachinePage::initCancelledFlag);
    emit w.build->buildingPage().sig_steerNotWell();
    QVERIFY(BuildMachinePage::isTipUp(w.page().steerBadTip()));
    QVERIFY(!w.build->isPlateClear());
    QVERIFY(w.press("m_bnt_steerHelp"));
    QVERIFY(w.press("m_bnt_steerCalibrate"));
    QVERIFY(BuildMachinePage::isTipUp(w.page().steerBadTip()));
    QCOMPARE(toHoming.count() + help.count(), 0);

    w.headStands();
    QVERIFY(w.press(answer));
    QVERIFY(!BuildMachinePage::isTipUp(w.page().steerBadTip()));
    QVERIFY(w.build->isPlateClear());
    QCOMPARE(toHoming.count(), homing ? 1 : 0);
    QCOMPARE(help.count(), homing ? 0 : 1);
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, kLongMs);
    QVERIFY(w.press("m_bnt_machineFiles"));
}

void TestBuildSource::waitLock()
{
    Workflow w;
    QVERIFY(w.build);
    w.page().screenWaitLock();
    QVERIFY(BuildMachinePage::isTipUp(w.page().waitTip()));
    QVERIFY(!w.build->isPlateClear());
    QVERIFY(w.press("m_bnt_machineFiles"));
    QCOMPARE(w.shown(), w.page().scene());
    w.page().screenUnlock();
    QVERIFY(!BuildMachinePage::isTipUp(w.page().waitTip()));
    QVERIFY(w.build->isPlateClear());
    QVERIFY(w.press("m_bnt_machineFiles"));
    QCOMPARE(w.shown(), w.build->filesPage().scene());
}

void TestBuildSource::reentryShowsLockAgain_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("answer");
    QTest::newRow("platform clear") << "plate" << "m_bnt_bedCleanAccept";
    QTest::newRow("level sensor") << "sensor" << "m_bnt_steerCalibrate";
}

// Entering the workflow again while a lock still holds brings its tip back:
// the platform is never left not clear with nothing on the screen to answer.
void TestBuildSource::reentryShowsLockAgain()
{
    QFETCH(QString, lock);
    QFETCH(QString, answer);
    Workflow w;
    QVERIFY(w.build);
    if (lock == "plate")
        w.build->clearBedLock();
    else
        emit w.build->buildingPage().sig_steerNotWell();
    w.headStands();
    WarnSticksTip *tip = lock == "plate" ? w.page().bedCleanTip() : w.page().steerBadTip();
    for (int entry = 0; entry < 2; ++entry) {
        w.build->initShowScene();
        QVERIFY(BuildMachinePage::isTipUp(tip));
        QVERIFY(!w.build->isPlateClear());
        w.press("m_bnt_machineFiles");
        QCOMPARE(w.shown(), w.page().scene());
    }
    QString why;
    QVERIFY2(w.press(answer, &why), qPrintable(why));
    QVERIFY(w.build->isPlateClear());
    w.build->initShowScene();
    QVERIFY(!BuildMachinePage::isTipUp(tip));
    QVERIFY(w.press("m_bnt_machineFiles"));
}

// A job uploaded by the host computer while the platform-clear tip is up
// waits for the accept; entering the workflow from home before that shows
// the tip again, and the accept there lets the job start.
void TestBuildSource::uploadWaitsForAcceptAfterReentry()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    QVERIFY(fx.startGadget());
    HostManager *host = fx.startHost();
    BuildManager *build = host->buildManager();
    QSignalSpy builds(build->preparePage().bntBuildPro(), &ButtonBase::released);
    host->slot_canNotFilamentOver();
    build->clearBedLock();
    emit build->buildingPage().sig_buildCancelNotMove();

    QTemporaryDir samples;
    QCOMPARE(QProcess::execute("tar", {"-xJf", fx.root().host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C",
                                       samples.path()}),
             0);
    QProcess usbHost;
    usbHost.start(DeviceRootFixture::simProgram(), {"usbhost", fx.root().root(), "--wait", "5000",
                                                    "upload " + samples.path() + "/source/calibration_cube.g3tolv cube.g3tolv"});
    QVERIFY(usbHost.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(usbHost.state() == QProcess::NotRunning, kLongMs);
    QCOMPARE(usbHost.exitCode(), 0);
    QCOMPARE(builds.count(), 0);

    // Another flow takes the screen, then Build on the home page.
    host->toToolPage();
    host->bnt_homePageToBuildPage();
    QVERIFY(build->view()->isVisible());
    QVERIFY(BuildMachinePage::isTipUp(build->machinePage().bedCleanTip()));
    QCOMPARE(builds.count(), 0);
    QString why;
    QVERIFY2(PanelView::press(build->view(), "m_bnt_bedCleanAccept", &why), qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(builds.count(), 1, kLongMs);
    QCOMPARE(build->preparePage().jobPath(), kReceived + "/source/cube.g3tolv");
}

// A remote job started within the moments after an unlock keeps a pause asked
// of it: the print-control reset that follows the unlock is not its own.
void TestBuildSource::resetSkipsJobStartedAfterUnlock()
{
    Workflow w;
    QVERIFY(w.build);
    JobFileFactory::JobSpec spec;
    spec.timeUsed = 60;
    spec.gcode = JobFileFactory::slicedGcode({});
    QVERIFY(JobFileFactory::write(w.root.host(kReceived + "/source/next.g3tolv"), JobFileFactory::jobFile(spec)));
    QSignalSpy reset(&w.page(), &BuildMachinePage::initCancelledFlag);
    QSignalSpy over(w.build->serialObj(), &SerialObject::printOver);
    w.build->clearBedLock();
    w.headStands();
    QVERIFY(w.press("m_bnt_bedCleanAccept"));
    // In the same moment: the waiting remote job starts and is asked to pause.
    w.build->exJumpToPrinting(kReceived, "next.g3tolv");
    QVERIFY(w.build->isPrinterPrinting());
    QVERIFY(w.heatUntilStarted());
    w.build->serialObj()->slo_printingPause();
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, kLongMs);

    // A pausing job parks the head up and away from the print.
    const auto paused = [&w] { return w.sim.receivedLines().contains("G1 Z171 F3300"); };
    QTRY_VERIFY_WITH_TIMEOUT(paused() || over.count() > 0, kLongMs);
    QVERIFY2(paused(), "the job ran on although a pause was asked of it");
    QCOMPARE(over.count(), 0);
    w.build->serialObj()->slo_printingQuit();
    QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, kLongMs);
}

void TestBuildSource::noFilamentTip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("loads");
    QTest::newRow("storage, load filament") << "m_bnt_machineFiles" << "m_bnt_noFilamentAccept" << 1;
    QTest::newRow("storage, close box") << "m_bnt_machineFiles" << "m_bnt_noFilamentClose" << 0;
    QTest::newRow("stick, load filament") << "m_bnt_USBFiles" << "m_bnt_noFilamentAccept" << 1;
}

// With the runout switch at 0 a source button brings the no-filament tip;
// only its button asks for filament, its close box just takes it away.
void TestBuildSource::noFilamentTip()
{
    QFETCH(QString, source);
    QFETCH(QString, answer);
    QFETCH(int, loads);
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(w.setRunout(0));
    emit w.build->USBOk();
    QSignalSpy load(&w.page(), &BuildMachinePage::sig_clickAcceptNoFilament);
    QVERIFY(w.press(source));
    QCOMPARE(w.shown(), w.page().scene());
    QVERIFY(BuildMachinePage::isTipUp(w.page().noFilamentTip()));
    QVERIFY(w.press(answer));
    QVERIFY(!BuildMachinePage::isTipUp(w.page().noFilamentTip()));
    QCOMPARE(load.count(), loads);
    QCOMPARE(w.shown(), w.page().scene());
}

// The stick button marks the stick as the source before the workflow opens
// the browser, so the browser lists the stick.
void TestBuildSource::stickButtonOpensStick()
{
    Workflow w;
    QVERIFY(w.build);
    QVERIFY(w.setRunout(1));
    QVERIFY(JobFileFactory::write(w.root.host(kStick + "/part.gcode"), "G1 X1\n"));
    QVERIFY(!w.press("m_bnt_USBFiles"));   // no stick reported yet: only the grey face
    QVERIFY(w.page().bntNoUSBFiles()->isVisible());
    w.build->mountUSB("/dev/sda1", kStick);
    emit w.build->USBOk();
    QVERIFY(!w.page().bntNoUSBFiles()->isVisible());
    QVERIFY(w.press("m_bnt_USBFiles"));
    QVERIFY(usbBlock);
    QCOMPARE(w.shown(), w.build->filesPage().scene());
    QCOMPARE(w.build->filesPage().fileButton(0)->buttonName(), QStringLiteral("part.gcode"));
    QVERIFY(w.build->filesPage().fileButton(0)->isVisible());
    emit w.build->noUSB();
    QVERIFY(w.page().bntNoUSBFiles()->isVisible());
    QVERIFY(!w.page().bntUSBFiles()->isVisible());
}

void TestBuildSource::usbErrorTipIsOne()
{
    Workflow w;
    QVERIFY(w.build);
    const int items = w.page().scene()->items().size();
    w.build->slot_showUsbError();
    w.build->slot_showUsbError();
    QCOMPARE(w.page().scene()->items().size(), items);
    QVERIFY(BuildMachinePage::isTipUp(w.page().usbErrorTip()));
    QVERIFY(PanelView::dialogTexts(w.build->view()).contains("USB FORMAT IS INCORRECT OR NO PARTITION."));
    QVERIFY(w.press("m_bnt_usbErrorAccept"));
    QVERIFY(!BuildMachinePage::isTipUp(w.page().usbErrorTip()));
    w.build->slot_closeUsbError();
    QVERIFY(!BuildMachinePage::isTipUp(w.page().usbErrorTip()));
    w.build->slot_showUsbError();
    w.build->slot_closeUsbError();
    QVERIFY(!BuildMachinePage::isTipUp(w.page().usbErrorTip()));
}

void TestBuildSource::sizeLines_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QList<int>>("reports");    // used, total, used, total ...
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("stick 0 0 twice") << true << QList<int>{0, 0, 0, 0} << QStringList{"0 MB", "0 MB"};
    QTest::newRow("stick replaced") << true << QList<int>{1, 2, 4500, 8000} << QStringList{"4500 MB", "8000 MB"};
    QTest::newRow("storage twice") << false << QList<int>{700, 3700, 710, 3700} << QStringList{"710 MB", "3700 MB"};
    QTest::newRow("last whole MB") << false << QList<int>{9999, 9999} << QStringList{"9999 MB", "9999 MB"};
    QTest::newRow("tens of GB") << false << QList<int>{10000, 54349} << QStringList{"10.0 GB", "54.3 GB"};
    QTest::newRow("a host disk") << false << QList<int>{207569, 270553} << QStringList{"208 GB", "271 GB"};
}

// However large the disk, its two size lines stay clear of the home key.
void TestBuildSource::sizeLinesClearOfHome()
{
    Workflow w;
    QVERIFY(w.build);
    emit w.build->sig_sendPrinterSize(207569, 270553);
    ButtonBase *storage = w.page().bntMachineFiles();
    const QFontMetricsF fm(storage->bntFont());
    const QRectF home = w.page().bntBackToHome()->sceneBoundingRect();
    for (const ButtonBase::textTip &t : storage->textTips()) {
        const QRectF line = storage->mapRectToScene(QRectF(t.pos.width() - 15, t.pos.height() - fm.ascent(),
                                                           fm.horizontalAdvance(t.text), fm.height()));
        QVERIFY2(!line.intersects(home), qPrintable(t.text));
    }
}

// Each report replaces the two size lines, used above total.
void TestBuildSource::sizeLines()
{
    QFETCH(bool, stick);
    QFETCH(QList<int>, reports);
    QFETCH(QStringList, shown);
    Workflow w;
    QVERIFY(w.build);
    for (int i = 0; i + 1 < reports.size(); i += 2) {
        if (stick)
            w.page().getUSB_size(reports.at(i), reports.at(i + 1));
        else
            emit w.build->sig_sendPrinterSize(reports.at(i), reports.at(i + 1));
    }
    QCOMPARE(lines(stick ? w.page().bntUSBFiles() : w.page().bntMachineFiles()), shown);
}

void TestBuildSource::queueVisibility_data()
{
    QTest::addColumn<QString>("showCloud");
    QTest::addColumn<QString>("justUsePolar");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("queue");
    QTest::addColumn<QString>("secondLine");    // empty: no label
    QTest::newRow("clouds on, English") << "on" << "off" << int(ENGLISH) << true << "";
    QTest::newRow("only Polar, Latin American Spanish") << "off" << "on" << int(SPANISH_NA) << true << "IMPRESIÓN";
    QTest::newRow("only Polar, Russian") << "off" << "on" << int(RUSSIAN) << true << "ПЕЧАТИ";
    QTest::newRow("no cloud, Latin American Spanish") << "off" << "off" << int(SPANISH_NA) << false << "";
}

// The queue button follows the cloud switches; without it storage and stick
// move to the middle, and a two-line caption's label goes with the button.
void TestBuildSource::queueVisibility()
{
    QFETCH(QString, showCloud);
    QFETCH(QString, justUsePolar);
    QFETCH(int, language);
    QFETCH(bool, queue);
    QFETCH(QString, secondLine);
    auto settings = LinkFixture::defaultSettings();
    settings.insert("showCloud", showCloud);
    settings.insert("justUsePolar", justUsePolar);
    DeviceRootFixture root(settings);
    QVERIFY(root.isValid());
    PickSettingsConf().changeLanguage(LanguageManager(language));
    g_loadLanguage(LanguageManager(language));
    BuildMachinePage page;
    g_loadLanguage(ENGLISH);
    QCOMPARE(page.bntPrintQueue()->isVisible(), queue);
    QCOMPARE(page.isQueueSecondLineShown(), !secondLine.isEmpty());
    if (!secondLine.isEmpty())
        QCOMPARE(page.queueSecondLine()->text(), secondLine);
    const qreal ws = page.bntMachineFiles()->width();
    QCOMPARE(page.bntMachineFiles()->pos().x(), ws / 2 + (queue ? 70 : 130));
    QCOMPARE(page.bntUSBFiles()->pos(), page.bntNoUSBFiles()->pos());
}

void TestBuildSource::noStickLinesApart_data()
{
    PageLanguage::addRows();
}

// "no usb" above "device found" on the no-stick face: the two lines' ink
// apart in every language, the Greek ones drawn from the fallback face too.
void TestBuildSource::noStickLinesApart()
{
    QFETCH(int, language);
    DeviceRootFixture root(LinkFixture::defaultSettings());
    QVERIFY(root.isValid());
    PageLanguage::set(language);
    BuildMachinePage page;
    PageLanguage::setEnglish();
    ButtonBase *face = page.bntNoUSBFiles();
    const QFontMetricsF fm(face->bntFont());
    const QList<ButtonBase::textTip> &lines = face->textTips();
    QCOMPARE(lines.size(), 2);
    // As the face draws them: the line's origin 15 px left of its offset.
    QList<QRectF> ink;
    for (const ButtonBase::textTip &t : lines)
        ink << fm.tightBoundingRect(t.text).translated(t.pos.width() - 15, t.pos.height());
    QVERIFY2(ink.at(0).bottom() + 2 <= ink.at(1).top(),
             qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                            .arg(lines.at(0).text).arg(ink.at(0).bottom()).arg(lines.at(1).text).arg(ink.at(1).top())));
}

QTEST_MAIN(TestBuildSource)
#include "tst_buildsource.moc"
