#include "classParts/BuildWorks/BuildBuildingPage.h"

#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTimer>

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
void BuildBuildingPage::setBuildingInfo(build_info_from_rdid info) { m_info = info; }
void BuildBuildingPage::noRfidRetry(bool retry) { Q_UNUSED(retry) }
void BuildBuildingPage::printingStart() { m_printing = true; }
void BuildBuildingPage::checkTimerStart() {}
void BuildBuildingPage::checkTimerStop() {}
void BuildBuildingPage::resetCountTime() {}
void BuildBuildingPage::setDetectionTemp(bool on) { Q_UNUSED(on) }
void BuildBuildingPage::setIsReady() { m_printing = false; }
void BuildBuildingPage::setCurrentPrintabelTime(double progress) { Q_UNUSED(progress) }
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
        emit sig_startPrinting();
    });
    poll->start(kPollMs);
}
