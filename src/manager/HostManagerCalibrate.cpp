// The controller's calibration and preheat flows: the calibrate page with its
// nozzle homing and assisted calibration, the preheat page's wiring, the
// z-offset page's ways out, and the nozzle-gap test print the workflow runs
// for the assisted calibration (start, and the three ways back from it).
//
// The homing and the waits for the head poll the controller with single
// shots on the GUI thread, their questions on the link's command lane (the
// GUI thread never waits on the board); every wait that depends on the
// controller has a bound, so a lost controller never leaves the user
// without a page.
#include "manager/HostManager.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "serial/SerialObject.h"
#include "webConsole/ChatDaemon.h"

#include <QDebug>
#include <QTimer>

namespace {

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

int ms(int programMs)
{
    return DeviceRoot::scaledMs(programMs);
}

const QString kZgapFolder = QStringLiteral("/opt/project/zGap");
const QString kZgapFile = QStringLiteral("zGapTest.g");
const QString kPreheatSound = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/soundFile/preheat.wav");

// How long a stopped test waits for the head before it shows the calibrate
// page anyway: the stop sequence homes all axes, which takes well under this.
constexpr int kZgapStandStillBoundMs = 120000;

// A motion reply is idle with 'F' at index 3; shorter replies are bad.
bool replyIdle(const QString &reply, bool *bad)
{
    const QString r = reply.trimmed();
    *bad = r.size() < 4;
    return !*bad && r.at(3) == QLatin1Char('F');
}

// The status the web console and the cloud read once a calibration flow ends.
void resetJobStatus(bool withProgress)
{
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QString());
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM7, QString());
    if (withProgress)
        hub()->setStatus(ST_WEB_JOB, INDEX_NUM2, QStringLiteral("0"));
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
}

}  // namespace

// ---- wiring

void HostManager::calibrateInit()
{
    connect(&m_calibratePage, &CalibratePage::sig_btnCalibrate, this, &HostManager::doCalibrate);
    connect(&m_calibratePage, &CalibratePage::sig_btnOffset, this, &HostManager::slot_clickOffset);
    connect(&m_calibratePage, &CalibratePage::sig_btnBack, this, &HostManager::slot_clickBack);
    connect(&m_calibratePage, &CalibratePage::sig_btnHome, this, &HostManager::slot_clickHome);
    connect(&m_calibratePage, &CalibratePage::sig_offsetAssisted, this, &HostManager::slot_offsetAssisted);
    connect(&m_calibratePage, &CalibratePage::sig_offsetChangeFilament, this,
            &HostManager::slot_offsetChangeFilament);
    connect(m_calibratePage.waitTip(), &WarnSticksTip::sig_cancel, this, &HostManager::slo_resetCalibrateFlag);
    connect(&m_toolPage, &ToolPage::sig_calibrate, this, &HostManager::toCalibratePage);
    connect(&m_homePage, &HomePage::sig_calibrate, this, &HostManager::toCalibratePage);

    connect(&m_zAxisOffsetPage, &ZaxisOffsetPage::sig_back, this, &HostManager::offsetPageBack);
    connect(&m_zAxisOffsetPage, &ZaxisOffsetPage::sig_close, this, &HostManager::calibratePageClose);
    connect(&m_zAxisOffsetPage, &ZaxisOffsetPage::sig_home, this, &HostManager::toHomePage);
    connect(&m_servicePage, &ServicePage::sig_home, this, &HostManager::toHomePage);
}

void HostManager::preheatInit()
{
    m_preheatPage.setSerialObj(m_serialObj);
    connect(&m_toolPage, &ToolPage::sig_preheat, this, &HostManager::toPreheatPage);
    connect(&m_toolPage, &ToolPage::sig_preheat, &m_preheatPage, &PreheatPage::preHeat);
    connect(&m_homePage, &HomePage::sig_preheat, this, &HostManager::toPreheatPage);
    connect(&m_homePage, &HomePage::sig_preheat, &m_preheatPage, &PreheatPage::preHeat);
    connect(&m_toolPage, &ToolPage::sig_preheat, &m_preheatPage, &PreheatPage::slot_heatPlate);
    connect(&m_homePage, &HomePage::sig_preheat, &m_preheatPage, &PreheatPage::slot_heatPlate);
    connect(m_preheatPage.bntBackToHome(), &ButtonBase::released, this, &HostManager::toHomePage);
    connect(m_preheatPage.bntBackToTool(), &ButtonBase::released, this, &HostManager::backFromPreheatPage);
    connect(m_preheatPage.bntCloseToTool(), &ButtonBase::released, this, &HostManager::backFromPreheatPage);
    connect(this, &HostManager::sig_hostSendTemperature, &m_preheatPage, &PreheatPage::getTemperature);
    connect(this, &HostManager::sig_hostSendTargetTemperature, &m_preheatPage, &PreheatPage::getTargetTemp);
}

// ---- calibrate page

void HostManager::toCalibratePage()
{
    resetJobStatus(false);
    m_view->setScene(m_calibratePage.scene());
}

void HostManager::slot_clickBack()
{
    m_view->setScene(g_hotKeysFlags[CalibratePoint] ? m_homePage.scene() : m_toolPage.scene());
}

void HostManager::slot_clickHome()
{
    m_view->setScene(m_homePage.scene());
}

void HostManager::slot_clickOffset()
{
    m_zAxisOffsetPage.setPageInit();
    m_view->setScene(m_zAxisOffsetPage.scene());
}

void HostManager::slo_setCalibrateFlag()
{
    m_calibrate = true;
}

void HostManager::doCalibrate()
{
    slo_setCalibrateFlag();
    ++m_calibrateRun;
    qDebug() << "M112 Go Home";
    // Raise the switch arm, back off a little, then home Z and then X Y.
    const QStringList codes = {QStringLiteral("M112"),
                               QStringLiteral("M142 T") + PickSettingsConf().steerUpNumOrFactory(),
                               QStringLiteral("G91"),
                               QStringLiteral("G1 X-5 Y-5 Z-5 F2000"),
                               QStringLiteral("G4 S1"),
                               QStringLiteral("G162 Z F600"),
                               QStringLiteral("G162 X Y F2000")};
    m_serialObj->post(codes);
    QTimer::singleShot(ms(500), this, [this, run = m_calibrateRun] {
        if (run == m_calibrateRun)
            slo_calibrateCheckMove();
    });
}

void HostManager::slo_calibrateCheckMove()
{
    if (!m_calibrate)
        return;
    // A reply of a homing the user left (and maybe started again) is dropped.
    const quint64 run = m_calibrateRun;
    ask(QStringLiteral("M122"), true, [this, run](const QString &reply) {
        if (run != m_calibrateRun || !m_calibrate)
            return;
        bool bad = false;
        const bool idle = replyIdle(reply, &bad);
        if (bad)
            qWarning() << "slo_calibrateCheckMove" << "result is error";
        if (idle) {
            QTimer::singleShot(ms(500), &m_calibratePage, &CalibratePage::waitOver);
            send(QStringLiteral("M18"), true);
            return;
        }
        QTimer::singleShot(ms(1000), this, [this, run] {
            if (run == m_calibrateRun)
                slo_calibrateCheckMove();
        });
    });
}

void HostManager::slo_resetCalibrateFlag()
{
    qDebug() << "M112 Go Home";
    send(QStringLiteral("M112"));
    m_calibrate = false;
}

// ---- assisted calibration

void HostManager::slot_offsetAssisted()
{
    m_isOffsetAssisted = true;
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("preparing"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM7, kZgapFile);
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("printing"));
    emit sig_level();
}

void HostManager::slot_offsetChangeFilament()
{
    m_isOffsetChangeFilament = true;
    emit sig_noFilament_startChange();
}

// ---- z-offset page

// The offset page's back leads to the calibrate page and ends a way back to
// a nozzle-gap test left by adjust: a later close of the page, opened again
// from the calibrate page, must not bring back an old test page.
void HostManager::offsetPageBack()
{
    m_isZgapBack = false;
    toCalibratePage();
}

void HostManager::calibratePageClose()
{
    qDebug() << "m_isZgapBack : " << m_isZgapBack;
    if (m_isZgapBack) {
        m_view->hide();
        m_buildingView->zGapPrintPage().startDoorDetect();
        buildViewShow();
        return;
    }
    resetJobStatus(false);
    m_view->setScene(m_calibratePage.scene());
}

// ---- nozzle-gap test

void HostManager::slot_startGapTest()
{
    qDebug() << "start Gap Test";
    m_serialObj->setIsZgapTest(true);
    m_view->hide();
    m_buildingView->zGapToPrinting(kZgapFolder, kZgapFile);
    buildViewShow();
}

void HostManager::slot_zGapBackToHome()
{
    resetJobStatus(true);
    m_isZgapBack = false;
    m_serialObj->setIsZgapTest(false);
    m_buildingView->view()->hide();
    m_view->setScene(m_calibratePage.scene());
    viewShow();
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
}

void HostManager::slot_zGapBackToOffset()
{
    m_isZgapBack = true;
    resetJobStatus(true);
    m_serialObj->setIsZgapTest(false);
    // The test page stays behind the offset page: its door warning would
    // sound over a page that shows no door box.
    m_buildingView->zGapPrintPage().stopDoorDetect();
    m_buildingView->view()->hide();
    m_zAxisOffsetPage.setPageInit();
    m_view->setScene(m_zAxisOffsetPage.scene());
    viewShow();
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
}

void HostManager::slot_zGapBackToCalibrate()
{
    m_buildingView->view()->hide();
    m_zGapStopClock.start();
    ++m_zGapStopRun;
    zGapStandStillPoll();
}

// The stop sequence homes the head; the calibrate page comes once it stands,
// or past the bound, so a lost controller still leaves a page on the screen.
void HostManager::zGapStandStillPoll()
{
    const quint64 run = m_zGapStopRun;
    m_serialObj->postMotionQuery(this, [this, run](bool moving) {
        // A later stop of a test has its own wait.
        if (run != m_zGapStopRun)
            return;
        if (moving) {
            if (m_zGapStopClock.elapsed() <= ms(kZgapStandStillBoundMs)) {
                QTimer::singleShot(ms(1000), this, [this, run] {
                    if (run == m_zGapStopRun)
                        zGapStandStillPoll();
                });
                return;
            }
            qWarning() << "zGapStandStillPoll" << "the head never came to rest; the calibrate page is shown without it";
        }
        resetJobStatus(true);
        m_isZgapBack = false;
        m_serialObj->setIsZgapTest(false);
        m_buildingView->closeAbortWaiting();
        m_view->setScene(m_calibratePage.scene());
        viewShow();
    });
}

// ---- preheat page

void HostManager::toPreheatPage()
{
    m_isPreheatNozzle = true;
    m_isPreHeatPlate = true;
    m_preheatPage.setHeatTemp(m_buildingView->getHeatTemp(), m_buildingView->getHeatPlateTemp(),
                              m_buildingView->getChamberTemp());
    CommandRunner::startDetached(QStringLiteral("mplayer"), {kPreheatSound});
    m_preheatPage.setIntoThisPage();
    m_view->setScene(m_preheatPage.scene());
}

void HostManager::backFromPreheatPage()
{
    m_isPreheatNozzle = false;
    m_isPreHeatPlate = false;
    m_chatDaemon->getPreHeat_msg_for_bed(0);
    m_chatDaemon->getPreHeat_msg_for_extruder(0);
    if (g_hotKeysFlags[PreheatPoint])
        toHomePage();
    else
        toToolPage();
}
