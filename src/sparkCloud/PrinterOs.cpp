/*
 * Links the cloud client to the panel and stores the jobs the cloud sends. A job goes from
 * doSparkCmdPrint() through download() into a part file that httpReadyRead() fills; httpFinished()
 * then judges the answer, and finishJob() renames the file and asks for the print. m_downCount
 * stays 1 from the accepted command until the job is finished, failed or given up, and keeps a
 * second job out meanwhile. A timer compares the received bytes from tick to tick and aborts a
 * reply that is too slow. Status reports leave through setPrinterStatus(), which sends nothing
 * unless printerStatusChanged() was called before it.
 */
#include "sparkCloud/PrinterOs.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/CloudTls.h"
#include "sparkCloud/mySpark.h"
#include "tool/DownloadLimits.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// Both are device paths; DeviceRoot::path() maps them before a folder is made or a file is opened.
const char kJobStore[] = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/";
const char kPicDir[] = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic";

QString hubState()
{
    return Singleton<StatusManager>::instance()->getStatus(ST_PRINTER, INDEX_NUM1);
}

void setHubState(const QString &state)
{
    Singleton<StatusManager>::instance()->setStatus(ST_PRINTER, INDEX_NUM1, state);
}

// The cloud's file name is used as a plain name inside the job folder; a
// name that would not be one there is refused.
QString plainJobName(const QString &name)
{
    // Keeps what follows the last slash: "a/b/cube.g3" gives "cube.g3", and "jobs/" gives an empty
    // name, which is refused. Without a slash lastIndexOf() returns -1, so the whole name is kept.
    const QString plain = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QString();
    for (const QChar c : plain) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return QString();
    }
    return plain;
}

}  // namespace

PrinterOs::PrinterOs(QNetworkProxy *proxy, QObject *parent) : QObject(parent)
{
    const QString tokenDir = DeviceRoot::path(DeviceRoot::programDir() + QStringLiteral("/sparkCloud"));
    makeDir(tokenDir);
    // The client gets no parent, so the destructor deletes it; m_manager goes as a child of this
    // object.
    m_spark = new mySpark(tokenDir + QStringLiteral("/tokenNew.txt"));
    m_manager = new QNetworkAccessManager(this);
    if (proxy) {
        m_manager->setProxy(*proxy);
        qDebug() << "spark is created with proxy";
    } else {
        qDebug() << "spark is created without proxy";
    }
    m_downloadDir = QLatin1String(kJobStore) + QStringLiteral("source/");
    m_downloadTimeOut = new QTimer(this);
    // The watchdog ticks once per window of the downloads' pace rule.
    m_downloadTimeOut->setInterval(DeviceRoot::scaledMs(DownloadLimits::kRateWindowMs));
    connect(m_downloadTimeOut, &QTimer::timeout, this, &PrinterOs::slot_downLoadTimeOut);

    connect(m_spark, &mySpark::SparkCmdPrintEvent, this, &PrinterOs::doSparkCmdPrint);
    connect(m_spark, &mySpark::SparkCmdPauseEvent, this, &PrinterOs::doSparkCmdPause);
    connect(m_spark, &mySpark::SparkCmdResumeEvent, this, &PrinterOs::doSparkCmdResume);
    connect(m_spark, &mySpark::SparkCmdCancelEvent, this, &PrinterOs::doSparkCmdCancel);
    // Qt calls receivers in the order they were connected, so the client's timers are switched
    // before the panel hears of the token.
    connect(m_spark, &mySpark::sig_sendToken, this, &PrinterOs::slot_startConnectOs);
    connect(m_spark, &mySpark::sig_sendToken, this, &PrinterOs::sigSendReToken);
    connect(m_spark, &mySpark::sig_sendAutoToken, this, &PrinterOs::slot_startSendStatusTimer);
    connect(m_spark, &mySpark::sig_sendAutoToken, this, &PrinterOs::sig_sendAutoToken);
    connect(m_spark, &mySpark::sigRegisterSparkOk, this, &PrinterOs::sigRegisterSparkOk);
    connect(m_spark, &mySpark::sigSparkOffline, this, &PrinterOs::sigSparkOffline);
}

PrinterOs::~PrinterOs()
{
    if (m_reply) {
        // abort() emits finished(), which would run httpFinished() in the middle of the
        // destruction, so the reply is disconnected first.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
        QFile::remove(m_partFileName);
    }
    delete m_spark;
}

void PrinterOs::sparkCloudConnect()
{
    m_spark->start();
}

void PrinterOs::retrieveToken()
{
    const QString tokenFile = DeviceRoot::path(DeviceRoot::programDir() + QStringLiteral("/sparkCloud/tokenNew.txt"));
    if (QFile::exists(tokenFile))
        QFile::remove(tokenFile);
    qDebug() << "retrieve a token";
    // The client's timers are stopped before the new token is asked for; slot_startConnectOs()
    // starts the registration timer again when sig_sendToken brings the new code.
    m_spark->setStatusTimer(false);
    m_spark->allTimerStop();
    m_spark->getToken(true);
}

// Stops the client's timers only: a job download under way and its watchdog carry on.
void PrinterOs::stop()
{
    m_spark->allTimerStop();
}

void PrinterOs::slot_startConnectOs(QString code, QString qrcode)
{
    qDebug() << " start connectOs : " << code << qrcode.left(64);
    m_spark->timerStart();
}

// Takes over from slot_startConnectOs(): the timer started there stops, and the status timer runs
// from now on.
void PrinterOs::slot_startSendStatusTimer(QString token, QString email)
{
    Q_UNUSED(token)
    qDebug() << " start connectOs : " << email;
    m_spark->timerStop();
    m_spark->setStatusTimer(true);
}

void PrinterOs::getPrinterStatus()
{
    m_spark->getPrinterStatus(&m_printerStatus);
}

// Sends the record only if it was marked as changed, and clears the mark afterwards, so a caller
// that edits the record must call printerStatusChanged() first.
void PrinterOs::setPrinterStatus()
{
    if (!m_isPrinterStatusChanged)
        return;
    m_spark->setPrinterStatus(&m_printerStatus, false);
    m_isPrinterStatusChanged = false;
}

void PrinterOs::isHaveError(bool flag)
{
    m_spark->isHaveError(flag);
}

bool PrinterOs::requestJobList(QList<queued_job_t> &jobList, int limit)
{
    return m_spark->requestJobList(jobList, limit);
}

bool PrinterOs::startBuildFromQueue_printerOs(const QString &jobId)
{
    return m_spark->startBuildQueue_sparkPage(jobId);
}

// The setting is read at the time of the call, so changing it later reaches m_manager only through
// another call of setProxy() or removeProxy().
void PrinterOs::setProxy(const QNetworkProxy &proxy)
{
    if (PickSettingsConf().isProxyEnable()) {
        m_manager->setProxy(proxy);
        qWarning() << "check has set by the proxy.";
    } else {
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        qWarning() << "check has set without the proxy.";
    }
    m_spark->setProxy(proxy);
    m_spark->enableProxy();
}

void PrinterOs::removeProxy()
{
    if (!PickSettingsConf().isProxyEnable())
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_spark->disableProxy();
}

// Runs at every print command, so a folder that has disappeared since the last job is back before
// the part file is opened.
void PrinterOs::checkDir()
{
    makeDir(DeviceRoot::path(QLatin1String(kJobStore)));
    makeDir(DeviceRoot::path(QLatin1String(kJobStore) + QStringLiteral("source")));
    makeDir(DeviceRoot::path(QLatin1String(kPicDir)));
}

void PrinterOs::makeDir(const QString &path)
{
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
}

// ---- cloud commands

bool PrinterOs::printerBusy(const QString &state)
{
    // "downloading" does not count as busy, which is what lets a finished or failed download put
    // the state back to "ready".
    return state == QLatin1String("printing") || state == QLatin1String("paused")
        || state == QLatin1String("error") || state == QLatin1String("change_filament");
}

void PrinterOs::doSparkCmdPause()
{
    // The record is changed, marked and sent before the signal goes out, so the cloud's report
    // does not wait for the controller to act.
    m_printerStatus.printer_report.printer_status = QStringLiteral("paused");
    printerStatusChanged();
    setPrinterStatus();
    emit sig_printPause();
}

void PrinterOs::doSparkCmdResume()
{
    // During a filament change the command is dropped whole: no report is sent and the controller
    // is not told.
    if (hubState() == QLatin1String("change_filament"))
        return;
    m_printerStatus.printer_report.printer_status = QStringLiteral("printing");
    printerStatusChanged();
    setPrinterStatus();
    emit sig_printContinue();
}

void PrinterOs::doSparkCmdCancel()
{
    const QString state = hubState();
    qDebug() << "   printer status : " << state;
    // With the hub at "printing" or "paused" the abort goes out; at "ready", "change_filament" or
    // "error" it does not. The report follows in both cases, with the record as it stands.
    if (state != QLatin1String("ready") && state != QLatin1String("change_filament") && state != QLatin1String("error"))
        emit sig_printAbort();
    printerStatusChanged();
    setPrinterStatus();
}

// ---- job download

void PrinterOs::doSparkCmdPrint(QString url, QString job_id)
{
    qDebug() << "  download count : " << m_downCount;
    checkDir();
    // One download at a time: a print command that arrives during another is dropped, not queued.
    if (m_downCount != 0)
        return;
    m_downCount = 1;
    m_url = url;
    const QString name = plainJobName(job_id);
    m_job_id = name;
    const QUrl address(url);
    // Only the cloud's own kind of address: Qt would also read file: and
    // qrc: addresses from this machine.
    if (name.isEmpty() || !address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty()) {
        qWarning() << "PrinterOs: refused job" << url.left(200) << "named" << job_id.left(200);
        // The error goes into the record before failDownload(), because the report is sent from
        // there.
        m_printerStatus.printer_error = QStringLiteral("download timeout");
        failDownload();
        return;
    }
    // The final name is kept as a device path, while m_partFileName already holds the mapped host
    // path.
    m_saveFileName = m_downloadDir + name;
    download(url, name);
}

void PrinterOs::download(const QString &url, const QString &name)
{
    qDebug() << "  url = " << url;
    qDebug() << "   == job_id = " << name;
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(CloudTls::configuration());
    // The job as it is stored: Qt would inflate a compressed answer without
    // any bound on what it becomes.
    request.setRawHeader("Accept-Encoding", "identity");

    // The part file lies in the folder of the final name, so the later rename stays within one
    // file system. A job "cube.g3" is written as ".cube.g3.part".
    m_partFileName = DeviceRoot::path(m_downloadDir + QLatin1Char('.') + name + QStringLiteral(".part"));
    m_file = new QFile(m_partFileName);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "PrinterOs: cannot create" << m_partFileName << m_file->errorString();
        m_createFileIsFailed = true;
        m_downCount = 0;
        delete m_file;
        m_file = nullptr;
        return;
    }
    // Measured after the truncating open, so the bytes of an older part file of the same name no
    // longer take up room.
    m_byteCap = DownloadLimits::roomIn(QFileInfo(m_partFileName).absolutePath());
    m_written = 0;
    m_refused = false;
    m_createFileIsFailed = false;
    m_writeFailed = false;
    // Only an idle printer is shown as downloading; a print under way keeps its own state on the
    // hub and in the record.
    if (hubState() == QLatin1String("ready")) {
        m_printerStatus.printer_report.printer_status = QStringLiteral("downloading");
        setHubState(QStringLiteral("downloading"));
    }
    printerStatusChanged();
    setPrinterStatus();

    m_lastReceive = m_nowReceive = 0;
    // -1 means that no size is known yet; httpFinished() takes any value above 0 as an announced
    // size.
    m_total = -1;
    m_downTimeOutCount = 0;
    m_downloadTimeOut->start();
    m_isDownLoadFinish = false;
    qDebug() << "  PrinterOS  download......";
    // No waiting here: the reply's signals carry the download on, and the
    // panel's event loop is never nested inside a cloud command.
    m_reply = m_manager->get(request);
    // Limits what Qt holds in memory when the network is faster than the disk; the rest waits in
    // the connection until readAll() makes space.
    m_reply->setReadBufferSize(DownloadLimits::kReadBufferBytes);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &PrinterOs::reportDownloadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &PrinterOs::httpReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &PrinterOs::httpFinished);
}

bool PrinterOs::acceptableAnswer()
{
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding");
    if (!DownloadLimits::storedAsSent(encoding)) {
        qWarning() << "PrinterOs: refused a job sent with Content-Encoding" << encoding.trimmed().left(40);
        return false;
    }
    // Without a usable Content-Length, ok stays false and the answer passes here; the running
    // total in httpReadyRead() then has to enforce the limit.
    bool ok = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && !DownloadLimits::fitsRoom(announced, m_byteCap)) {
        qWarning() << "PrinterOs: refused a job of" << announced << "bytes, room for" << m_byteCap;
        return false;
    }
    return true;
}

void PrinterOs::refuseDownload()
{
    // The flag must be set before abort(), because httpFinished() runs inside that call and reads
    // it.
    m_refused = true;
    m_reply->abort();   // finished() follows, and with it the clean-up
}

void PrinterOs::httpReadyRead()
{
    // Also called from httpFinished() for the last bytes, so it has to do nothing once the job was
    // refused or a write has failed.
    if (!m_file || !m_reply || m_refused || m_writeFailed)
        return;
    if (!acceptableAnswer()) {
        refuseDownload();
        return;
    }
    const QByteArray data = m_reply->readAll();
    // Tested before writing and together with what is stored already: with 900 bytes written and
    // 200 arriving, 1100 is compared with the room.
    if (!DownloadLimits::fitsRoom(m_written + data.size(), m_byteCap)) {
        qWarning() << "PrinterOs: the job outgrows the room left for it:" << m_byteCap << "bytes";
        refuseDownload();
        return;
    }
    if (m_file->write(data) != data.size()) {
        qWarning() << "PrinterOs: cannot store the job:" << m_file->errorString();
        // Set before abort() for the same reason as m_refused. httpFinished() may delete m_file
        // and clear m_reply inside that call, so neither may be used after it.
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    m_written += data.size();
}

void PrinterOs::reportDownloadProgress(qint64 received, qint64 total)
{
    // The watchdog measures the pace from this value, so it is stored even when no size is
    // announced and no percentage can be given. With 50 of 200 bytes received, 25 is emitted.
    m_nowReceive = double(received);
    m_total = total;
    m_isDownLoadFinish = total > 0 && received == total;
    if (total <= 0)
        return;   // no size announced: no share to show
    const double percent = double(received) * 100.0 / double(total);
    qDebug() << "download progress: " << percent << "%";
    emit sigSendDownloadPersent(percent);
}

void PrinterOs::httpFinished()
{
    qDebug() << " ======  httpFinished   m_isDownLoadFinish:" << m_isDownLoadFinish
             << " m_createFileIsFailed : " << m_createFileIsFailed;
    if (!m_reply)
        return;
    // Fetches bytes that arrived without a readyRead() of their own; it must come before m_reply
    // is cleared and the file is closed.
    httpReadyRead();
    QNetworkReply *reply = m_reply;
    // Cleared first, so a later watchdog tick finds no reply to abort. The object itself goes by
    // deleteLater(), since this slot runs inside its signal.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (m_file) {
        // QFile buffers its writes, so a full disk may show only here; without this check a
        // cut-off file could pass as complete.
        if (!m_file->flush())
            m_writeFailed = true;
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an announced size m_isDownLoadFinish stays false, so it counts only when the size is
    // known. A 404 page received in full, 300 of 300 bytes, sets it but fails on the status.
    const bool sizeKnown = m_total > 0;
    // Every announced byte, or, with none announced, an answer that ended
    // without error: "received equals total" alone would also take an error
    // page or an aborted reply for a job.
    const bool complete = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300
        && !m_writeFailed && !m_refused && (sizeKnown ? m_isDownLoadFinish : true);
    // m_downCount is 0 when the watchdog has given up, and then even a complete answer is not
    // printed.
    if (complete && m_downCount != 0) {
        finishJob();
        return;
    }
    qWarning() << "PrinterOs: download not complete:" << reply->errorString() << "HTTP" << status
               << "received" << m_nowReceive << "of" << m_total;
    QFile::remove(m_partFileName);
    m_printerStatus.printer_error = QStringLiteral("download timeout");
    if (m_downCount == 0) {
        // The watchdog has given the download up already.
        emit sigSendDownloadPersent(111);
        return;
    }
    failDownload();
}

void PrinterOs::finishJob()
{
    QString path = DeviceRoot::path(m_saveFileName);
    const QFileInfo named(path);
    qDebug() << "PrinterOs download file: " << m_saveFileName;
    qDebug() << "file basename:" << named.completeBaseName();
    QByteArray head;
    {
        QFile part(m_partFileName);
        if (part.open(QIODevice::ReadOnly))
            head = part.read(kJobHeaderSize);
    }
    // Pads a file shorter than the header with zero bytes, so that head has its full length
    // whatever was read.
    head.append(QByteArray(kJobHeaderSize - head.size(), '\0'));
    const QByteArray magic = head.left(10);
    qDebug() << "head = " << magic;
    if (magic != QByteArrayLiteral("g3tolv 1.0")) {
        // The content decides the type, not the name: without the magic, "cube.g3" becomes
        // "cube.gcode". completeBaseName() drops only the last suffix, so "a.b.g3" becomes
        // "a.b.gcode".
        path = named.path() + QLatin1Char('/') + named.completeBaseName() + QStringLiteral(".gcode");
        qDebug() << "===not g3tolv  path = " << DeviceRoot::toDevicePath(path);
    }
    // Over an older job of that name only now, in one step: it may be the
    // job that is printing.
    if (std::rename(QFile::encodeName(m_partFileName).constData(), QFile::encodeName(path).constData()) != 0) {
        qWarning() << "PrinterOs: cannot rename the job into" << path;
        QFile::remove(m_partFileName);
        m_printerStatus.printer_error = QStringLiteral("download timeout");
        failDownload();
        return;
    }
    // Works on the final path, so it has to follow the rename.
    checkBmpOut(QFileInfo(path), QLatin1String(kPicDir));
    // A print that was running during the download keeps its state; otherwise "downloading" ends
    // here.
    if (!printerBusy(hubState())) {
        m_printerStatus.printer_report.printer_status = QStringLiteral("ready");
        setHubState(QStringLiteral("ready"));
        printerStatusChanged();
        setPrinterStatus();
    }
    // Taken from the path and not from m_job_id, because the suffix may have changed to .gcode
    // above.
    const QString fileName = QFileInfo(path).fileName();
    m_saveFileName.clear();
    // Freed before the signal, so a print command that comes while it is being handled is not
    // dropped.
    m_downCount = 0;
    m_downTimeOutCount = 0;
    m_downloadTimeOut->stop();
    emit sigPrintFile(QStringLiteral("W_PRINTOS"), QLatin1String(kJobStore), fileName);
}

// Common way out for a refused job, a failed transfer and a failed rename. The 111 it emits lies
// above the 0 to 100 of real progress and marks a failure.
void PrinterOs::failDownload()
{
    m_downCount = 0;
    m_downTimeOutCount = 0;
    m_downloadTimeOut->stop();
    m_isDownLoadFinish = false;
    m_saveFileName.clear();
    setReadyUnlessBusy();
    emit sigSendDownloadPersent(111);
}

void PrinterOs::setReadyUnlessBusy()
{
    if (printerBusy(hubState()))
        return;
    // Hub and record change together, so the panel and the cloud's report show the same state.
    setHubState(QStringLiteral("ready"));
    m_printerStatus.printer_report.printer_status = QStringLiteral("ready");
    printerStatusChanged();
    setPrinterStatus();
}

void PrinterOs::slot_downLoadTimeOut()
{
    qDebug() << "----------m_lastReceive:" << m_lastReceive << "  m_nowReceive:" << m_nowReceive
             << "  m_downTimeOutCount" << m_downTimeOutCount;
    // The difference between the two values is what arrived since the last tick: 5000 before and
    // 5200 now is 200 bytes. windowEnds() keeps its count in m_downTimeOutCount from tick to tick.
    const bool tooSlow = DownloadLimits::windowEnds(qint64(m_lastReceive), qint64(m_nowReceive), &m_downTimeOutCount);
    m_lastReceive = m_nowReceive;
    if (!tooSlow)
        return;
    qDebug() << "----------m_downTimeOutCount >=6 ";
    // Must be 0 before the abort() below: httpFinished() runs inside that call, takes 0 as given
    // up, and removes the part file without calling failDownload().
    m_downCount = 0;
    m_downTimeOutCount = 0;
    m_downloadTimeOut->stop();
    setReadyUnlessBusy();
    m_isDownLoadFinish = false;
    emit sigSendDownloadPersent(111);
    if (m_reply) {
        qWarning() << "----------download time out deleteLater reply";
        m_reply->abort();
        qWarning() << "----------download time out deleteLater finish";
    } else {
        qWarning() << "----------reply == NULL";
    }
}
