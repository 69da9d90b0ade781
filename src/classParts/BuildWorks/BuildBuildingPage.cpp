#include "classParts/BuildWorks/BuildBuildingPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QTimer>

#include <cstdio>

namespace {

// Homing and probing of a job take a few minutes at most; a link that stays
// busy longer than this has failed.
constexpr int kProbingBoundMs = 15 * 60 * 1000;
constexpr int kPollMs = 200;

}  // namespace

BuildBuildingPage::BuildBuildingPage()
{
    m_sceneName = QStringLiteral("BuildBuildingPage");
    m_scene = namedPageScene(m_sceneName);
}

BuildBuildingPage::~BuildBuildingPage()
{
    delete m_scene;
}

void BuildBuildingPage::setSerialObj(SerialObject *serial) { m_serial = serial; }
QString BuildBuildingPage::latestPara(const build_info_from_rdid &info)
{
    const auto mp = [](float m) { return QString::number(double(m), 'g', 6); };
    return QStringList{info.filament_type,
                       QString::number(info.print_extruder_temp),
                       QString::number(info.print_plate_temp),
                       mp(info.extruder_mp),
                       mp(info.print_speed_mp),
                       mp(info.print_time_mp),
                       QString::number(info.print_chamber),
                       QString::number(info.print_cool),
                       QString::number(info.chamberFanSpeed)}
        .join(QLatin1Char(':'));
}

QString BuildBuildingPage::remainingText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    if (hours == 0)
        return QString::number(minutes) + QStringLiteral("min");
    return QString::number(hours) + QStringLiteral("hr") + QString::number(minutes) + QStringLiteral("min");
}

void BuildBuildingPage::setBuildingInfo(build_info_from_rdid info)
{
    m_info = info;
    if (m_serial)
        m_serial->setPrintTemperature(info.print_extruder_temp, info.print_plate_temp);
    // The next start of the program and the link begin from these values.
    const QString para = latestPara(info);
    PickSettingsConf().setLatestPrintPara(para);
    std::printf(" print para : %s \n", qPrintable(para));
}
void BuildBuildingPage::noRfidRetry(bool retry) { Q_UNUSED(retry) }
void BuildBuildingPage::printingStart() { m_printing = true; }
void BuildBuildingPage::checkTimerStart() {}
void BuildBuildingPage::checkTimerStop() {}
void BuildBuildingPage::resetCountTime() { m_countingTime = false; }
void BuildBuildingPage::setDetectionTemp(bool on) { Q_UNUSED(on) }
void BuildBuildingPage::setIsReady() { m_printing = false; }
void BuildBuildingPage::setCurrentPrintabelTime(double progress)
{
    // Plain G-code without a time line has nothing to count down from.
    const bool hasTime = QFileInfo(m_name).suffix().compare(QLatin1String("g3tolv"), Qt::CaseInsensitive) == 0
        || m_seconds != 0;
    if (!hasTime || !m_countingTime)
        return;
    const int remaining = int(double(m_seconds) * (100.0 - progress) / 100.0);
    StatusManager *hub = Singleton<StatusManager>::instance();
    hub->setStatus(ST_WEB_JOB, INDEX_NUM3, QString::number(remaining));
    hub->setWebConsoleMessage(WCT_REMAINTIME, QString::number(remaining));
    m_timeText = remainingText(remaining);
}
void BuildBuildingPage::getTemperature(int, int, int) { ++m_temperatures; }
void BuildBuildingPage::addWaitTip() {}
void BuildBuildingPage::getPrintableTime(int seconds) { m_seconds = seconds; }
void BuildBuildingPage::getPrintableName(QString name) { m_name = name; }
void BuildBuildingPage::getPictureFileInfo(QString thumbnail) { Q_UNUSED(thumbnail) }

void BuildBuildingPage::printOverSignalAction()
{
    m_printing = false;
    // Completed only when the job's file was streamed to its end: a cancelled
    // or failed job is not reported as done (to the clouds neither).
    if (m_serial && m_serial->jobEnd() == SerialObject::JobEndOfFile && !m_serial->getJobIsFailed() &&
        !m_serial->getGcodeIsError())
        emit sig_buildingComplete();
}

void BuildBuildingPage::setStartHeating()
{
    if (!m_serial)
        return;
    // The link runs its procedures one after another: this marker runs once
    // the homing and probing just asked for have begun, so from then on the
    // link's own flag tells when they are over.
    const int id = ++m_startId;
    QMetaObject::invokeMethod(
        m_serial,
        [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] {
                    if (id == m_startId)
                        waitForProbing();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void BuildBuildingPage::waitForProbing()
{
    auto *poll = new QTimer(this);
    QElapsedTimer clock;
    clock.start();
    const int id = m_startId;
    connect(poll, &QTimer::timeout, this, [this, poll, clock, id] {
        const bool stale = id != m_startId || !m_printing;
        const bool late = clock.elapsed() > DeviceRoot::scaledMs(kProbingBoundMs);
        if (!stale && !late && m_serial->isCoordinate())
            return;
        poll->stop();
        poll->deleteLater();
        if (stale)
            return;
        if (m_serial->isCoordinate()) {
            qWarning() << __FILE__ << __FUNCTION__ << "homing and probing did not end in time";
            return;
        }
        if (!m_serial->isLevelArmOk()) {
            emit sig_steerNotWell();
            return;
        }
        m_countingTime = true;
        emit sig_startPrinting();
    });
    poll->start(kPollMs);
}
