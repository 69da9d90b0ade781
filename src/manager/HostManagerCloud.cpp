// The controller's side of the two print clouds: it makes Polar Cloud and
// 3DPrinterOS once for the run and wires them to the print controller, the
// pages and the status bar; on the heartbeat it hands each cloud the printer's
// state (3DPrinterOS every second tick, Polar Cloud every tenth); and it runs
// the cloud choice and registration flows of the settings pages. Everything
// here runs on the GUI thread; the clouds' own threads reach it queued.
#include "manager/HostManager.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "manager/BuildManager.h"
#include "serial/SerialObject.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSettings>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcHeartbeat)

namespace {

// Switch lines: the doors read 1 while open, the runout switch 1 while
// filament is in.
constexpr unsigned kFrontDoorGpio = 22;
constexpr unsigned kTopDoorGpio = 44;
constexpr unsigned kRunoutGpio = 23;
// Polar Cloud reports its chamber target as a fixed value.
constexpr int kTargetChamber = 80;
// After a new 3DPrinterOS code is asked for, the client gets a moment to
// let go of the old registration before it registers anew.
constexpr int kRetrieveTokenDelayMs = 500;
const char *const kCancelledFromPrinter = "Printing was cancelled from printer...";

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// One field of the hub's Polar record (the state has its own setter).
void setPolarField(PolarIndex index, const QString &value)
{
    hub()->setPolarStatus(index, value, POLAR_Idle);
}

bool isOn(const QString &value)
{
    return value == QLatin1String("on");
}

// Both door switches, or false when either cannot be read.
bool readDoors(unsigned *front, unsigned *top)
{
    return gpio_get_value(kFrontDoorGpio, front) == 0 && gpio_get_value(kTopDoorGpio, top) == 0;
}

}  // namespace

QString HostManager::tokenFilePath()
{
    return DeviceRoot::path(DeviceRoot::programDir() + QStringLiteral("/sparkCloud/tokenNew.txt"));
}

// ---- wiring

void HostManager::sparkInit()
{
    m_spark = new SparkObj();
    m_spark->setSerialObj(m_serialObj);
    m_buildingView->setSparkObj(m_spark);
    connect(m_spark, &SparkObj::sigRegisterSparkOk, this, &HostManager::hostSendSparkOn);
    connect(m_spark, &SparkObj::sigSparkOffline, this, &HostManager::hostSendSparkOff);
    // The cloud page ends its waiting first; the token page decides then
    // whether the code was asked for.
    connect(m_spark, &SparkObj::sigSendReToken, &m_cloudPage, &ChooseCloudPage::slot_tokenRetrieved);
    connect(m_spark, &SparkObj::sigSendReToken, this, &HostManager::bnt_settingPageToTokenPage);
    connect(m_spark, &SparkObj::sigSendReToken, this, &HostManager::getToken);
    connect(m_spark, &SparkObj::sigSendReToken, this, &HostManager::hostFlushAbout);
    connect(m_spark, &SparkObj::sigSendAuthToken, this, &HostManager::showPrinterRegisteredPage);
    connect(m_spark, &SparkObj::sig_fileSendOver, this, &HostManager::slo_jumpToPrint);
    connect(m_spark, &SparkObj::sig_printPause, m_buildingView, &BuildManager::exPrintPause);
    connect(m_spark, &SparkObj::sig_printPause, this, &HostManager::slot_setPaused);
    connect(m_spark, &SparkObj::sig_printContinue, m_buildingView, &BuildManager::exPrintContinue);
    connect(m_spark, &SparkObj::sig_printContinue, this, &HostManager::slot_resetPaused);
    connect(m_spark, &SparkObj::sig_printAbort, m_buildingView, &BuildManager::exPrintAbort);
    connect(m_spark, &SparkObj::sig_printAbort, this, &HostManager::slot_resetPaused);
}

void HostManager::polar3DInit()
{
    m_polar3D = new Polar3D();
    BuildManager *b = m_buildingView;
    connect(m_polar3D, &Polar3D::sig_start_printFile, this, &HostManager::slo_jumpToPrint);
    connect(m_polar3D, &Polar3D::sig_polar3D_printPause, b, &BuildManager::exPrintPause);
    connect(m_polar3D, &Polar3D::sig_polar3D_printContinue, b, &BuildManager::exPrintContinue);
    connect(m_polar3D, &Polar3D::sig_polar3D_printAbort, b, &BuildManager::exPrintAbort);
    connect(m_polar3D, &Polar3D::sig_polar3D_printChangeFilament, b, &BuildManager::exPolarChangeFilament);
    connect(m_polar3D, &Polar3D::sig_polar3D_online, this, &HostManager::slot_polar_online);
    connect(m_polar3D, &Polar3D::sig_polar3D_offline, this, &HostManager::slot_polar_offline);
    connect(m_polar3D, &Polar3D::sigSendDownloadPersent, b, &BuildManager::slot_sparkDownLoading);
    // The connect page keeps the text for its failure tip before the home
    // page decides whether to show it.
    connect(m_polar3D, &Polar3D::sig_polar3D_disconnect_reason, &m_cntPolarPage,
            &ConnectPolarPage::slot_connectPolarFailed);
    connect(m_polar3D, &Polar3D::sig_polar3D_disconnect_reason, this, &HostManager::slot_setPolarErrorMsg);
    b->setPolarObj(m_polar3D);
}

void HostManager::hostPrinterStatusInit()
{
    m_hostPrinterStatus = printerStatusCollect();
}

void HostManager::chooseCloudPageInit()
{
    connect(&m_settingPage, &SettingPage::sig_gotoChooseCloudPage, this, &HostManager::slot_gotoChooseCloudPage);
    connect(&m_cloudPage, &ChooseCloudPage::sig_chooseCloudPageBack, this, &HostManager::slot_chooseCloudPageBack);
    connect(&m_cloudPage, &ChooseCloudPage::sig_newTokenForPolar, this, &HostManager::slot_inputPolarMessage);
    connect(&m_polarMessage, &PolarMessage::sig_backFromPolarMess, this, &HostManager::slot_backFromPolarMess);
    connect(&m_polarMessage, &PolarMessage::sig_inputPolarDone, this, &HostManager::slot_inputPolarDone);
    connect(&m_cloudPage, &ChooseCloudPage::sig_acceptPolar, this, &HostManager::slot_acceptPolar);
    connect(&m_cloudPage, &ChooseCloudPage::sig_disablePolar, this, &HostManager::slot_disablePolar);
    connect(&m_cntPolarPage, &ConnectPolarPage::sig_cntPolar_accept, this, &HostManager::slot_cntPageAccept);
    connect(&m_cntPolarPage, &ConnectPolarPage::sig_cntPolar_retry, this, &HostManager::slot_cntPageRetry);
    connect(&m_cntPolarPage, &ConnectPolarPage::sig_cntPolar_timeOut, this, &HostManager::slot_cntPageTimeOut);
    connect(&m_cloudPage, &ChooseCloudPage::sig_newTokenForPrinterOs, this, &HostManager::needNewToken);
    connect(&m_settingPage, &SettingPage::sig_needTokenNoNetwork, this, &HostManager::slot_needNewTokenNoNetwork);
}

void HostManager::tokenPageInit()
{
    connect(&m_tokenShowPage, &TokenShowPage::sig_goBack, this, &HostManager::toSettingPage);
    connect(&m_printerRegisteredPage, &PrinterRegisteredPage::sig_goBack, this, &HostManager::toSettingPage);
    connect(&m_tokenShowPage, &TokenShowPage::sig_goHome, this, &HostManager::toHomePage);
    connect(&m_printerRegisteredPage, &PrinterRegisteredPage::sig_goHome, this, &HostManager::toHomePage);
}

// ---- heartbeat: Polar Cloud

void HostManager::printerStatusForPolar3D()
{
    qCDebug(lcHeartbeat) << "Polar Cloud status report";
    if (!m_polar3D || !m_polar3D->isConnectPolar()) {
        // The first report after a (re)connection asks for a picture form
        // for the state it finds.
        m_oldPrintingFlag = true;
        return;
    }
    if (m_needClearBed) {
        // The platform-clear report went out a moment ago.
        m_needClearBed = false;
        return;
    }
    qCDebug(lcHeartbeat) << "  updatePolarStatus";

    polar_cloud_status polar;
    hub()->getPolarStatus(polar);
    // A finished print stays reported as finished, doors or not, until the
    // platform is confirmed clear.
    if (polar.status != POLAR_Complete) {
        const QString state = hub()->getStatus(ST_PRINTER, INDEX_NUM1);
        const bool idleState = state == QLatin1String("ready") || state == QLatin1String("downloading");
        unsigned front = 0;
        unsigned top = 0;
        if (readDoors(&front, &top)) {
            if (front == 1 || top == 1) {
                if (idleState)
                    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_DoorOpen);
                setPolarField(POLAR_DOOROPEN, QStringLiteral("0"));
            } else {
                if (idleState && m_buildingView->isPlateClear())
                    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
                // The cloud reads 1 here as "doors closed".
                setPolarField(POLAR_DOOROPEN, QStringLiteral("1"));
            }
        }
    }

    const QString percent = QString::number(int(m_serialObj->printingPersent()));
    setPolarField(POLAR_PROGRESS, percent);
    setPolarField(POLAR_PROGRESSDETAIL, QStringLiteral("Percent Complete:") + percent + QStringLiteral(" %"));
    setPolarField(POLAR_TOOL0, QString::number(m_temperature));
    setPolarField(POLAR_BED, QString::number(m_temperaturePlate));
    setPolarField(POLAR_TARGETTOOL0, QString::number(m_extruder_target_temp));
    setPolarField(POLAR_TARGETBED, QString::number(m_plate_target_temp));
    setPolarField(POLAR_CHAMBERTEMP, QString::number(m_chamber_temp));
    setPolarField(POLAR_TARGETCHAMBER, QString::number(kTargetChamber));
    setPolarField(POLAR_FILE, QStringLiteral("gcode"));
    setPolarField(POLAR_FILAMENTUSED,
                          QString::number((m_readFilamentLength - m_rfid_info->remain_length) * 10));
    if (m_isDownloadFromPolar)
        hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Preparing);

    const bool printing = m_buildingView->isPrinterPrinting();
    if (printing != m_oldPrintingFlag) {
        m_oldPrintingFlag = printing;
        m_polar3D->setIsPrintingFlag(printing);
    }
    // The cloud's print time is this count, whatever the print pages wrote.
    if (printing) {
        printingTimeTotal += 10;
        setPolarField(POLAR_PRINTSECONDS, QString::number(printingTimeTotal));
    } else {
        printingTimeTotal = 0;
    }
    m_polar3D->updatePolarStatus();
}

// ---- heartbeat: 3DPrinterOS and the web status

void HostManager::printerStatusForSparkOs()
{
    qCDebug(lcHeartbeat) << "3DPrinterOS status report";
    const QString state = hub()->getStatus(ST_PRINTER, INDEX_NUM1);
    if (state == QLatin1String("ready"))
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    else if (state == QLatin1String("paused") || state == QLatin1String("change_filament")
             || state == QLatin1String("printing"))
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));

    if (!m_spark || !m_spark->isRegisterOnSpark())
        return;
    // No other user of the record sees it half filled.
    QMutexLocker lock(&m_printer_status_mutex);
    m_spark->getPrinterStatus();
    printer_status_t_os *status = m_spark->printerStatus();
    if (!status)
        return;
    printer_status_t_report &r = status->printer_report;
    bool changed = false;

    unsigned runout = 1;
    if (gpio_get_value(kRunoutGpio, &runout) != 0)
        runout = 1;   // an unreadable switch counts as filament present
    if ((runout == 1) != m_hostPrinterStatus.filamentLoaded) {
        m_hostPrinterStatus.filamentLoaded = runout == 1;
        r.no_filament = runout == 0 ? 1 : 0;
        changed = true;
    }

    unsigned front = 0;
    unsigned top = 0;
    if (readDoors(&front, &top)) {
        // One field for two doors: it keeps the value of the door that
        // changed last.
        if ((front == 1) != m_hostPrinterStatus.frontDoorOpen) {
            m_hostPrinterStatus.frontDoorOpen = front == 1;
            r.door_open = int(front);
            changed = true;
        }
        if ((top == 1) != m_hostPrinterStatus.topDoorOpen) {
            m_hostPrinterStatus.topDoorOpen = top == 1;
            r.door_open = int(top);
            changed = true;
        }
    }

    const int percent = int(m_serialObj->printingPersent());
    if (r.printer_status_percent != float(percent)) {
        r.printer_status_percent = float(percent);
        changed = true;
    }
    // The web services show this fixed layer figure.
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM4, QStringLiteral("50"));

    const auto update = [&changed](int &field, int value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    update(r.printer_temp[1], m_temperature);
    update(r.printer_temp[0], m_temperaturePlate);
    update(r.printer_target_temp[1], m_extruder_target_temp);
    update(r.printer_target_temp[0], m_plate_target_temp);
    update(r.printer_totalLine, m_serialObj->getTotalLineNumber());

    // A print stopped on the printer is reported once as an error; the next
    // report carries the state the printer has then.
    QString word = state;
    if (m_isPrintStop) {
        m_isPrintStop = false;
        word = QStringLiteral("error");
    }
    if (word != r.printer_status) {
        r.printer_status = word;
        if (word == QLatin1String("error")) {
            status->printer_error_data.code = 100;
            status->printer_error_data.data = QString::fromLatin1(kCancelledFromPrinter);
            m_spark->isHaveError(true);
        } else {
            m_spark->isHaveError(false);
        }
        changed = true;
    }

    update(r.bed_not_clear, m_buildingView->isPlateClear() ? 0 : 1);

    qCDebug(lcHeartbeat) << "3DPrinterOS status:" << word << "changed:" << changed;
    if (changed) {
        m_spark->printerStatusChanged();
        m_spark->setPrinterStatus();
    }
}

// ---- cloud events

void HostManager::slot_polar_online()
{
    m_inPolarPage = false;
    m_homePage.showPolarErrorMsg(false);
    emit sig_hostSendPolarIsConnect(true);
    m_cloudPage.connectPolar(true);
    m_cntPolarPage.connectPolarSuccess();
    m_oldPrintingFlag = true;
    m_polar3D->setIsPrintingFlag(m_buildingView->isPrinterPrinting());
    // A connection the user started on the cloud page leads back to it.
    if (m_cloudPage.isClickAccept())
        m_view->setScene(m_cloudPage.scene());
    m_cloudPage.setClickAccept(false);
}

void HostManager::slot_polar_offline()
{
    emit sig_hostSendPolarIsConnect(false);
    m_cloudPage.connectPolar(false);
}

void HostManager::slot_setPolarErrorMsg(QString message)
{
    // In the connect flow the connect page shows the text at its time-out.
    if (m_inPolarPage)
        return;
    m_homePage.setPolarErrorMsg(message);
    m_homePage.showPolarErrorMsg(true);
}

void HostManager::slot_setSparkUpdateProcessHost(qreal percent)
{
    // 1 at the start of a Polar download, 100 or 111 at its end.
    m_isDownloadFromPolar = qRound(percent) < 100;
}

void HostManager::slot_updatePolarStatus()
{
    if (m_polar3D && m_polar3D->isConnectPolar()) {
        // The platform-clear state goes out at once and is not overwritten
        // by the next periodic report.
        m_needClearBed = true;
        m_polar3D->updatePolarStatus();
    } else {
        m_oldPrintingFlag = true;
    }
}

void HostManager::slot_sendCameraVideoToPolar()
{
    if (m_polar3D && m_polar3D->isConnectPolar())
        m_polar3D->createCameraVideo();
}

// ---- starting and stopping the clouds

void HostManager::hostConnectPolarCloud()
{
    if (m_polar3D->isConnectPolar()) {
        qDebug() << " polar 3D is connected";
        return;
    }
    m_polar3D->closePolar();
    m_polar3D->openPolar(true);
}

void HostManager::activeSpark()
{
    qDebug() << "active spark to triveToken";
    if (isOn(PickSettingsConf().getUseAllCloud()))
        m_spark->startConnect();
}

void HostManager::sparkStartConnect()
{
    m_spark->startConnect();
}

void HostManager::cloudsNetworkLost()
{
    m_spark->getNewSpark();
    m_spark->stop();
    m_spark->resetRegister();
    // A network loss: the client reconnects by itself once one is back.
    m_polar3D->disWifiClosePolar();
}

void HostManager::hostSendSparkOn()
{
    PickSettingsConf settings;
    if (!isOn(settings.getUseAllCloud()))
        return;
    qDebug() << " m_isWifi : " << m_isWifi << "  m_isEth:" << m_isEthernet;
    // A late answer after the network went: no icon for a cloud that cannot be reached.
    if (!m_isWifi && !m_isEthernet)
        return;
    settings.setNetwork();
    emit sig_hostSendSparkFlag(true);
}

void HostManager::hostSendSparkOff()
{
    if (!isOn(PickSettingsConf().getUseAllCloud()) || !m_spark->isRegisterOnSpark())
        return;
    m_spark->resetRegister();
    emit sig_hostSendSparkFlag(false);
}

// ---- cloud choice

void HostManager::slot_gotoChooseCloudPage()
{
    m_inPolarPage = false;
    m_view->setScene(m_cloudPage.scene());
}

void HostManager::slot_chooseCloudPageBack()
{
    toSettingPage();
}

void HostManager::slot_needNewTokenNoNetwork()
{
    bnt_netWork();
}

// ---- Polar Cloud: e-mail and PIN, connecting, switching off

void HostManager::slot_inputPolarMessage()
{
    m_oldPrintingFlag = true;
    if (m_polar3D->isConnectPolar())
        m_polar3D->closePolar();
    m_polarMessage.gotoPolarMessage();
    m_view->setScene(m_polarMessage.scene());
}

void HostManager::slot_backFromPolarMess()
{
    slot_gotoChooseCloudPage();
}

void HostManager::slot_inputPolarDone()
{
    // Another e-mail or PIN clears the stored cloud serial number, so the
    // printer registers anew with that account.
    m_polar3D->openPolar(true);
    m_view->setScene(m_cloudPage.scene());
    m_cloudPage.slot_clickPolar();
    m_cloudPage.clickAccept();
}

void HostManager::slot_acceptPolar()
{
    m_inPolarPage = true;
    m_cntPolarPage.startConnect();
    m_view->setScene(m_cntPolarPage.scene());
    if (m_polar3D->isConnectPolar())
        qDebug() << " polar 3D is connected";
    m_polar3D->closePolar();
    m_polar3D->openPolar(true);
}

void HostManager::closePolarGivenUp()
{
    // With a network the user's give-up stands until retry or a network
    // change; without one the close counts as a network loss.
    if (m_isWifi || m_isEthernet)
        m_polar3D->closePolar();
    else
        m_polar3D->disWifiClosePolar();
}

void HostManager::slot_cntPageTimeOut()
{
    m_cloudPage.setClickAccept(false);
    closePolarGivenUp();
}

void HostManager::slot_cntPageRetry()
{
    m_cntPolarPage.startConnect();
    m_cloudPage.setClickAccept(true);
    if (m_polar3D->isConnectPolar())
        qDebug() << " polar 3D is connected";
    m_polar3D->closePolar();
    m_polar3D->openPolar(true);
}

void HostManager::slot_cntPageAccept()
{
    m_inPolarPage = false;
    closePolarGivenUp();
    m_cloudPage.setClickAccept(false);
    m_view->setScene(m_cloudPage.scene());
}

void HostManager::slot_disablePolar()
{
    // The account stays stored: the next network up opens the session again.
    m_oldPrintingFlag = true;
    m_polar3D->closePolar();
}

// ---- 3DPrinterOS: registration code and linked account

void HostManager::needNewToken()
{
    QFile::remove(tokenFilePath());
    emit sig_hostSendSparkFlag(false);
    m_isGetNewToken = true;
    QTimer::singleShot(DeviceRoot::scaledMs(kRetrieveTokenDelayMs), m_spark, &SparkObj::retrieveToken);
}

void HostManager::bnt_settingPageToTokenPage(QString code, QString qrcode)
{
    // A code the client fetched on its own (at start) shows no page.
    if (!m_isGetNewToken)
        return;
    m_isGetNewToken = false;
    m_tokenShowPage.setMoveHome(false);
    m_tokenShowPage.getToken(code, qrcode);
    m_printerRegisteredPage.setMoveHome(false);
    m_view->setScene(m_tokenShowPage.scene());
}

void HostManager::getToken(QString code, QString qrcode)
{
    m_token = code;
    m_qrcode = qrcode;
}

void HostManager::hostFlushAbout(QString code, QString qrcode)
{
    Q_UNUSED(qrcode)
    {
        QSettings tokens(tokenFilePath(), QSettings::IniFormat);
        tokens.setValue(QStringLiteral("registration_code"), code);
        tokens.sync();
        if (tokens.status() != QSettings::NoError)
            qWarning() << "the registration code could not be written to" << tokenFilePath();
    }
    m_aboutPage.flashStatus();
}

void HostManager::showPrinterRegisteredPage(QString token, QString email)
{
    Q_UNUSED(token)
    // Only while the code is still on the screen: the user may have left.
    if (m_view->scene() != m_tokenShowPage.scene())
        return;
    m_printerRegisteredPage.setEmail(email);
    m_view->setScene(m_printerRegisteredPage.scene());
}

void HostManager::showTokenPageFirstStart()
{
    m_isFirstStartPrinter = false;
    if (!m_spark->isRegisterOnSpark() || m_token.isEmpty())
        return;
    m_tokenShowPage.setMoveHome(true);
    m_tokenShowPage.getToken(m_token, m_qrcode);
    m_printerRegisteredPage.setMoveHome(true);
    m_view->setScene(m_tokenShowPage.scene());
}
