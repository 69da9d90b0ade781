#include "moniters/SSIDMonitor.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {
constexpr int kScanPeriodMs = 5000;
// The scan script has no time-out of its own; one that hangs is ended here so
// that the five-second rhythm goes on (the network then counts as absent).
constexpr int kScanLimitMs = 30000;
// However short the time scale, a process gets this long to start and end.
constexpr int kScanLimitFloorMs = 10000;
const char *const kScanScript = "/opt/bin/scanWifi.sh";
}  // namespace

SSIDMonitor::SSIDMonitor() = default;

SSIDMonitor::~SSIDMonitor()
{
    delete m_process;
    delete m_loop;
}

void SSIDMonitor::setWifiStatus(bool on)
{
    // A result from before scanning was switched on tells nothing of now.
    const bool was = m_cnt_wifi.exchange(on);
    if (on && !was)
        m_scanned = false;
}

bool SSIDMonitor::isSSIDAlive() const
{
    return m_isSSIDAlive;
}

void SSIDMonitor::stop()
{
    m_stop = true;
    QMutexLocker lock(&m_pauseMutex);
    m_pauseWake.wakeAll();
    if (m_loop)
        QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
}

void SSIDMonitor::objInit()
{
    // Made here, on the monitor's thread, so that both belong to it.
    if (!m_process)
        m_process = new QProcess();
    if (!m_loop)
        m_loop = new QEventLoop();
}

void SSIDMonitor::run()
{
    qDebug() << " SSIDMonitor run";
    objInit();
    CommandRunner::run(QStringLiteral("ifconfig"), {QStringLiteral("wlan0"), QStringLiteral("up")});
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), m_loop, &QEventLoop::quit);
    qDebug() << "SSIDMonitor run , create connect process";

    while (!m_stop) {
        qDebug() << "auto connect wifi : m_cnt_wifi : " << bool(m_cnt_wifi);
        if (m_cnt_wifi) {
            m_isSSIDAlive = scanOnce();
            m_scanned = true;
        }
        pause(DeviceRoot::scaledMs(kScanPeriodMs));
    }
}

bool SSIDMonitor::scanOnce()
{
    const int limitMs = qMax(DeviceRoot::scaledMs(kScanLimitMs), kScanLimitFloorMs);
    if (!CommandRunner::prepare(*m_process, QString::fromLatin1(kScanScript), {}))
        return false;
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(limitMs)) {
        qWarning() << "SSIDMonitor: scan script did not start" << m_process->errorString();
        m_process->close();
        return false;
    }
    bool finished = m_process->state() == QProcess::NotRunning;
    if (!finished) {
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, m_loop, &QEventLoop::quit);
        limit.start(limitMs);
        m_loop->exec();
        finished = m_process->state() == QProcess::NotRunning;
    }
    if (!finished) {
        qWarning() << "SSIDMonitor: scan did not end, stopped";
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process->close();
        return false;
    }
    const QString output = QString::fromUtf8(m_process->readAllStandardOutput());
    qDebug() << " iwlist ESSID: " << output;
    const bool alive = dealForSSID(output);
    m_process->close();
    return alive;
}

bool SSIDMonitor::dealForSSID(QString output)
{
    if (output.trimmed().isEmpty()) {
        qWarning() << " dealForSSID is empty";
        return false;
    }
    PickSettingsConf settings;
    const QString name = settings.ssidOfWifi();
    return output.contains(QStringLiteral("ESSID:\"") + name + QLatin1Char('"'), Qt::CaseSensitive);
}

void SSIDMonitor::pause(int ms)
{
    QMutexLocker lock(&m_pauseMutex);
    if (!m_stop)
        m_pauseWake.wait(&m_pauseMutex, ms);
}
