/*
 * Connects the panel to the Polar cloud and fetches the print jobs it sends. Cloud events from
 * myPolar3D are passed on as signals, and most panel calls go straight to that object. A print
 * command takes a longer path: doPolarCmdPrint checks the address and name, startDownload runs the
 * transfer on a detached thread, and runDownload reports the outcome and asks for the print. The
 * m_downCount flag admits one job at a time and guards the job's fields, while m_threadsRunning
 * tells the destructor when the threads are done.
 */
#include "sparkCloud/Polar3D.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "curl/NetworkManager.h"
#include "device/DeviceRoot.h"
#include "StatusManager/StatusManager.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

#include <pthread.h>

namespace {

const char kJobStore[] = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/";
const char kPicDir[] = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic";
constexpr long kDownloadTimeoutSec = 30;

// The cloud's job name is used as a plain name inside the job folder; a name
// that would not be one there is refused (empty result).
QString plainJobName(const QString &name)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name; "a/b/cube.gcode"
    // becomes "cube.gcode", which cannot lead out of the job folder.
    const QString plain = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QString();
    for (const QChar c : plain) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return QString();
    }
    return plain;
}

// The printer reads only these kinds of job; anything else is taken as
// G-code under a name the file lists show.
QString storedJobName(const QString &plain)
{
    // The last dot decides and case counts: "cube.v2.stl" is stored as "cube.v2.stl.gcode", and
    // "cube.GCODE" as "cube.GCODE.gcode".
    const int dot = plain.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : plain.mid(dot + 1);
    if (suffix == QLatin1String("g") || suffix == QLatin1String("gcode") || suffix == QLatin1String("g3tolv"))
        return plain;
    return plain + QStringLiteral(".gcode");
}

bool isFetchable(const QString &url)
{
    const QUrl address(url);
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

// Takes the path of the finished file: for cube.gcode it deletes cube.gcode.part and
// cube.gcode.part.url under the device root and leaves cube.gcode itself alone. Files that do not
// exist are no error.
void removePartial(const QString &devicePath)
{
    const QString part = DeviceRoot::path(devicePath + QStringLiteral(".part"));
    QFile::remove(part);
    QFile::remove(part + QStringLiteral(".url"));
}

}  // namespace

Polar3D::Polar3D(QNetworkProxy *proxy, QObject *parent) : QObject(parent)
{
    Q_UNUSED(proxy)
    m_downloadDir = QLatin1String(kJobStore) + QStringLiteral("source/");
    // Created without a parent, so the destructor has to delete it.
    m_polar3D = new myPolar3D();
    connect(m_polar3D, &myPolar3D::sig_polar_print, this, &Polar3D::doPolarCmdPrint);
    connect(m_polar3D, &myPolar3D::sig_polar_pause, this, &Polar3D::doPolarCmdPause);
    connect(m_polar3D, &myPolar3D::sig_polar_changeFilament, this, &Polar3D::doPolarCmdChangeFilament);
    connect(m_polar3D, &myPolar3D::sig_polar_resume, this, &Polar3D::doPolarCmdResume);
    connect(m_polar3D, &myPolar3D::sig_polar_cancel, this, &Polar3D::doPolarCmdCancel);
    connect(m_polar3D, &myPolar3D::sig_polar_online, this, &Polar3D::sig_polar3D_online);
    connect(m_polar3D, &myPolar3D::sig_polar_offline, this, &Polar3D::sig_polar3D_offline);
    connect(m_polar3D, &myPolar3D::sig_polar_registerFailedReason, this, &Polar3D::sig_polar3D_disconnect_reason);
    connect(m_polar3D, &myPolar3D::sig_polar_queue_list, this, &Polar3D::sig_polar3D_queue_list);

    m_manager = new NetworkManager(kDownloadTimeoutSec);
    PickSettingsConf settings;
    m_oldPolarEmail = settings.getPolarEmail();
    m_oldPolarPin = settings.getPolarPin();
}

Polar3D::~Polar3D()
{
    {
        // Download threads are detached and cannot be joined, so their count is waited down to
        // zero here. This must come before the deletes, because a running download still uses
        // m_manager and this object's fields; destruction can therefore take as long as the
        // transfer.
        QMutexLocker lock(&m_threadMutex);
        while (m_threadsRunning > 0)
            m_threadDone.wait(&m_threadMutex);
    }
    delete m_polar3D;
    delete m_manager;
}

void Polar3D::openPolar(bool delay)
{
    PickSettingsConf settings;
    if (settings.getUsePolar() == QLatin1String("off"))
        return;
    const QString email = settings.getPolarEmail();
    const QString pin = settings.getPolarPin();
    // The comparison is with the account last seen here or at construction, so reopening with the
    // same email and pin keeps the stored serial number.
    if (email != m_oldPolarEmail || pin != m_oldPolarPin) {
        // Another account: the next welcome registers the printer anew.
        m_oldPolarEmail = email;
        m_oldPolarPin = pin;
        settings.setPolarCloudSerialNumber(QString());
    }
    qDebug() << " open polar : " << delay;
    if (!email.isEmpty() && !pin.isEmpty())
        m_polar3D->slot_connect_cloud(delay);
}

void Polar3D::closePolar()
{
    if (PickSettingsConf().getUsePolar() == QLatin1String("off"))
        return;
    m_polar3D->disconnectPolar(true);
}

void Polar3D::disWifiClosePolar()
{
    if (PickSettingsConf().getUsePolar() == QLatin1String("off"))
        return;
    m_polar3D->disconnectWithWifi();
}

bool Polar3D::isConnectPolar()
{
    return m_polar3D->isConnectPolarCloud();
}

void Polar3D::getQueue(int skip, int limit)
{
    m_polar3D->getQueue(skip, limit);
}

void Polar3D::getObjectPolarJobList(QList<polar_queued_job> &jobList)
{
    m_polar3D->getPolarJobList(jobList);
}

void Polar3D::startPrintFromQueue(QString jobId, QString jobName)
{
    m_polar3D->printFromQueue(jobId.toUtf8(), jobName.toUtf8());
}

void Polar3D::setIsPrintingFlag(bool flag)
{
    m_polar3D->setPrintingFlag(flag);
}

void Polar3D::updatePolarStatus()
{
    m_polar3D->polar3dStatusUpdate();
}

void Polar3D::setLocalPrintingId()
{
    m_polar3D->setIdLocalPrint();
}

void Polar3D::setJob(std::string state)
{
    m_polar3D->job(QByteArray::fromStdString(state));
}

void Polar3D::ungisterCmd()
{
    m_polar3D->unregister();
}

void Polar3D::createCameraVideo()
{
    m_polar3D->createVideo();
}

void Polar3D::doPolarCmdPause()
{
    emit sig_polar3D_printPause();
}

void Polar3D::doPolarCmdChangeFilament()
{
    emit sig_polar3D_printChangeFilament();
}

void Polar3D::doPolarCmdResume()
{
    emit sig_polar3D_printContinue();
}

void Polar3D::doPolarCmdCancel()
{
    emit sig_polar3D_printAbort();
}

// ---- job download

void Polar3D::doPolarCmdPrint(QString url, QString name)
{
    qDebug() << "  download count : " << m_downCount.load();
    const QString store = QLatin1String(kJobStore);
    for (const QString &dir : {store, store + QStringLiteral("source"), store + QStringLiteral("pic")})
        QDir().mkpath(DeviceRoot::path(dir));
    // A print command that arrives during a download is dropped without any signal, so the running
    // job's progress and status are not disturbed.
    if (m_downCount.load() != 0)
        return;

    const QString plain = plainJobName(name);
    if (plain.isEmpty() || !isFetchable(url)) {
        qWarning() << "Polar3D: refused job" << url.left(200) << "named" << name.left(200);
        failRefused();
        return;
    }
    m_downCount = 1;
    m_url = url;
    m_job_name = storedJobName(plain);
    m_saveFileName = m_downloadDir + m_job_name;
    // A job of this name may be printing from its file: the finished
    // download replaces it in one rename, so it is never deleted here. Bytes
    // a failed download of another job left behind are never continued.
    removePartial(m_saveFileName);
    startDownload();
}

void Polar3D::failRefused()
{
    // 111 lies outside the percent range and marks failure; runDownload sends the same value when
    // a transfer fails, so listeners handle both cases alike.
    emit sigSendDownloadPersent(111);
    Singleton<StatusManager>::instance()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
}

bool Polar3D::startDownload()
{
    {
        // Counted before the thread exists: if the thread counted itself, the destructor could see
        // zero and free the object before the thread had started.
        QMutexLocker lock(&m_threadMutex);
        ++m_threadsRunning;
    }
    pthread_t tid;
    const int err = pthread_create(&tid, nullptr, &Polar3D::thread_downloadFile, this);
    if (err != 0) {
        qWarning() << "create thread thread_downloadFile failed: " << std::strerror(err);
        QMutexLocker lock(&m_threadMutex);
        // No thread will run to take this count back, and the destructor would otherwise wait
        // forever.
        --m_threadsRunning;
        m_threadDone.wakeAll();
        m_downCount = 0;
        return false;
    }
    qDebug() << "create thread thread_downloadFile success, detach(tid)";
    pthread_detach(tid);
    return true;
}

void *Polar3D::thread_downloadFile(void *arg)
{
    auto *self = static_cast<Polar3D *>(arg);
    self->runDownload();
    QMutexLocker lock(&self->m_threadMutex);
    --self->m_threadsRunning;
    self->m_threadDone.wakeAll();
    return nullptr;
}

// The total can be zero while the size is unknown, hence the test before the division.
int Polar3D::downloadProgress(void *userp, double total, double now, double, double)
{
    Q_UNUSED(userp)
    if (total > 0)
        qDebug() << "polar3D download progress: " << now / total;
    return 0;
}

void Polar3D::runDownload()
{
    // Read once: the GUI thread leaves them alone only while the flag is set.
    const QString url = m_url;
    const QString path = m_saveFileName;
    emit sigSendDownloadPersent(1);
    qDebug() << " Polar start download file" << url << path;
    const int result = m_manager->download(url.toUtf8().constData(), QFile::encodeName(path).constData(),
                                           &Polar3D::downloadProgress, this);
    qDebug() << " Polar download file finished" << result;
    if (result < 0) {
        // The leftovers go before the flag is cleared. In the other order a new job of the same
        // name could start and have its fresh partial file deleted.
        removePartial(path);
        m_downCount = 0;
        emit sigSendDownloadPersent(111);
        Singleton<StatusManager>::instance()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
        return;
    }
    // From here a new print command may overwrite m_url and m_saveFileName, so the rest of the
    // function works from the local path only.
    m_downCount = 0;
    emit sigSendDownloadPersent(100);
    qDebug() << "Polar3D download file success , name is : " << path;
    checkBmpOut(QFileInfo(DeviceRoot::path(path)), QLatin1String(kPicDir));
    // Emitted on the download thread, so a receiver living in another thread gets it queued under
    // Qt's default connection type. The name is taken from the stored path and thus includes any
    // added ".gcode".
    emit sig_start_printFile(QStringLiteral("W_POLAR"), QLatin1String(kJobStore), QFileInfo(path).fileName());
}
