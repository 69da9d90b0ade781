/*
 * Keeps one printer registered with its cloud and reports on it by JSON posts. Two timers tick on
 * this object's thread and start worker threads; an exchange method builds its body, sends it
 * through post and hands the answer to a reader, which updates members or emits signals.
 * Registration comes first: the code and then the token are stored, and reports carry that token.
 * Members shared with the workers are guarded by m_status_mutex, which is released before any post
 * or signal. Counted replies and stalled workers decide between online and offline.
 */
#include "sparkCloud/mySpark.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/Cloud.h"
#include "classBase/PickSNR/PickSNR.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/CloudTls.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Appended directly to the text from getCloudDomain and followed directly by the name of the call,
// so that text has to bring the slash before this path.
const char kApiPath[] = "apiprinter/v1/tolvan/printer/";
const char kCameraDir[] = "/tmp/mnt/dev/mmcblk0p3/cameraPic/";
// The cloud's job list is read while the panel waits; it gets this long.
const int kJobListWaitMs = 30000;
// Every answer of the API is a small JSON object (a status answer a few
// hundred bytes, a job list or a QR picture some kilobytes); one larger than
// this is no answer, and is not kept.
const qint64 kMaxAnswerBytes = 1024 * 1024;
// No exchange lasts longer than this. The client gives a busy worker up
// sooner (two minutes for the status); this bounds the exchanges nobody
// watches, such as the registration request.
const int kExchangeDeadlineMs = 150000;

// An unreadable file and an empty one give the same empty text. Trimming drops the line end that
// such one-line files usually carry.
QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

void toStdout(const char *line)
{
    std::printf("%s\n", line);
    // Flushed at once, because stdout is buffered in blocks when it goes to a pipe or a file and
    // the line would otherwise show up late.
    std::fflush(stdout);
}

// A picture or a QR code would fill the log at every report: long texts
// are logged by their length only.
const int kLoggedTextMax = 256;

// Works on copies, level by level, so the body that is really sent stays untouched. A text of 256
// characters is kept, one of 257 becomes "<257 characters>".
QJsonValue redactTokens(const QJsonValue &value)
{
    if (value.isString() && value.toString().size() > kLoggedTextMax)
        return QStringLiteral("<%1 characters>").arg(value.toString().size());
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The key is tested before the value is looked at, so a token is hidden whatever its type
        // or length. For example {"a":[{"auth_token":"x"}]} is reached through the array and the
        // inner object.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("auth_token"))
                it.value() = QStringLiteral("<hidden>");
            else
                it.value() = redactTokens(it.value());
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            array[i] = redactTokens(array.at(i));
        return array;
    }
    return value;
}

// A missing key and a value of another type both give an empty text; a JSON number 5 does not
// become "5".
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

}  // namespace

mySpark::mySpark(const QString &tokenFile, QObject *parent)
    : QObject(parent), m_tokenFile(tokenFile)
{
    m_sn = PickSNR::getSNR();
    const QString programDir = DeviceRoot::programDir();
    m_mac = readTrimmed(DeviceRoot::path(programDir + QStringLiteral("/../var/mac_addr")));
    // The colons go, so aa:bb:cc is sent as aabbcc. Serial number, address and version are set
    // only in this constructor, which is why the workers can read them later without the lock.
    m_mac.remove(QLatin1Char(':'));
    {
        QSettings settings(DeviceRoot::path(programDir + QStringLiteral("/../var/settings.conf")), QSettings::IniFormat);
        m_version = settings.value(QStringLiteral("version")).toString().trimmed();
    }

    // The addresses are built once here, so a change of the cloud domain takes effect only in a
    // newly made object.
    const QString base = Cloud::getCloudDomain(true) + QLatin1String(kApiPath);
    m_regBaseUrl = base + QStringLiteral("register");
    m_commandUrl = base + QStringLiteral("command");
    m_getQueuedUrl = base + QStringLiteral("get_queued_jobs");
    m_startBuildQueuedUrl = base + QStringLiteral("start_queued_job");
    m_postCameraUrl = base + QStringLiteral("camera");

    // Both timers are created stopped: timerStart starts this one, getToken or setStatusTimer the
    // status one. The stall limits further down count ticks, so a change of an interval changes
    // those limits as well.
    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(5000));
    connect(m_timer, &QTimer::timeout, this, &mySpark::slot_startConnect);
    initValue();
    m_sendStatusTimer = new QTimer(this);
    m_sendStatusTimer->setInterval(DeviceRoot::scaledMs(3000));
    connect(m_sendStatusTimer, &QTimer::timeout, this, &mySpark::slot_sendStatus);

    // The workers get their way back to this object before any exchange can be started.
    m_commandThread.setSpark(this);
    m_cameraThread.setSpark(this);
    m_connectThread.setSpark(this);
    m_proxy = new QNetworkProxy();
}

mySpark::~mySpark()
{
    m_timer->stop();
    m_sendStatusTimer->stop();
    // The workers call back into this object: each ends before it goes.
    for (SparkNetworkThread *worker : std::initializer_list<SparkNetworkThread *>{&m_commandThread, &m_cameraThread,
                                                                                  &m_connectThread})
        worker->abandon();
    for (SparkTaskThread *task : qAsConst(m_tasks))
        task->abandon();
    // Every worker was told to give up before the first wait, so they wind down side by side and
    // the waits do not add up.
    m_commandThread.wait();
    m_cameraThread.wait();
    m_connectThread.wait();
    for (SparkTaskThread *task : qAsConst(m_tasks))
        task->wait();
    qDeleteAll(m_tasks);
    // Freed only after the last wait, since post reads the proxy on the worker threads.
    delete m_proxy;
}

void mySpark::initValue()
{
    QMutexLocker lock(&m_status_mutex);
    printer_status_t_os &s = m_printer_status;
    s.printer_report = printer_status_t_report();
    s.printer_report.printer_status = QStringLiteral("ready");
    s.printer_report.printer_target_temp[1] = 220;
    s.printer_report.printer_totalLine = 20;
    s.printer_report.printer_data = QStringLiteral("associative");
    s.printer_report.reset_job = 1;
    // This copy, not m_auth_token, is what status reports and camera posts send as auth_token.
    // getTokenFromLocal and autoTokenAlready overwrite it with the stored token.
    s.printer_auto_token = QStringLiteral("90876067890");
    s.printer_command_ack.id = 1111;
    s.printer_command_ack.result = true;
    s.printer_command_ack.data = QStringLiteral("associative");
    s.printer_camera.format = QStringLiteral("jpeg");
    s.printer_error_data.code = 0;
    s.printer_error_data.data = QStringLiteral("null");
    s.printer_error = QStringLiteral("none");
}

// ---- registration and token

void mySpark::start()
{
    getToken(false);
}

// With flag set the token file is passed over and a new registration is requested. True means a
// local token was found and reporting has begun; false means only that a request was sent off,
// whose result comes later through sig_sendToken.
bool mySpark::getToken(bool flag)
{
    m_updateStatusCount = 0;
    m_update_post_timeout = false;
    m_connectThreadCount = 0;
    m_connect_post_timeout = false;
    if (!flag && getTokenFromLocal()) {
        qDebug() << "get token from local";
        m_updateStatusCount = 0;
        m_update_post_timeout = false;
        m_sendStatusTimer->start();
        return true;
    }
    getTokenFromInternet();
    return false;
}

// Without a file the members keep their values. A file with either value empty still replaces both
// members, yet returns false, so getToken goes on to register; the token copy for the reports
// changes only when both are present.
bool mySpark::getTokenFromLocal()
{
    if (!QFileInfo::exists(m_tokenFile))
        return false;
    QSettings settings(m_tokenFile, QSettings::IniFormat);
    const QString code = settings.value(QStringLiteral("registration_code")).toString();
    const QString token = settings.value(QStringLiteral("auth_token")).toString();
    QMutexLocker lock(&m_status_mutex);
    m_registration_code = code;
    m_auth_token = token;
    if (code.isEmpty() || token.isEmpty())
        return false;
    m_printer_status.printer_auto_token = token;
    return true;
}

// True says that the request was started, not that it succeeded. It runs on a one-off worker, so
// the caller does not wait.
bool mySpark::getTokenFromInternet()
{
    startTask([this](SparkNetworkThread *worker) { requestRegistration(worker); });
    return true;
}

// m_tasks has no lock, so this must be called on the thread that owns this object. The list grows
// with each call and shrinks only here and in the destructor.
void mySpark::startTask(std::function<void(SparkNetworkThread *)> task)
{
    // Finished one-off workers are cleared here, on the thread that made them.
    for (int i = m_tasks.size() - 1; i >= 0; --i) {
        if (m_tasks.at(i)->isFinished()) {
            delete m_tasks.at(i);
            m_tasks.removeAt(i);
        }
    }
    auto *thread = new SparkTaskThread(std::move(task));
    thread->setSpark(this);
    m_tasks.append(thread);
    thread->startExchange();
}

// A running timer is left alone together with its count, so repeated calls neither put off the
// next tick nor hide a stalled exchange.
void mySpark::timerStart()
{
    if (m_timer->isActive())
        return;
    m_connectThreadCount = 0;
    m_connect_post_timeout = false;
    m_timer->start();
}

void mySpark::timerStop()
{
    toStdout("timerStop stop connect printeros");
    m_connectThreadCount = 0;
    m_connect_post_timeout = false;
    m_timer->stop();
}

// Switching on a timer that already runs changes nothing, which keeps the stall count going.
// Switching off stops new reports but does not interrupt an exchange under way.
void mySpark::setStatusTimer(bool flag)
{
    if (!flag) {
        m_updateStatusCount = 0;
        m_sendStatusTimer->stop();
        m_update_post_timeout = false;
        return;
    }
    if (!m_sendStatusTimer->isActive()) {
        m_updateStatusCount = 0;
        m_update_post_timeout = false;
        m_sendStatusTimer->start();
    }
}

// Forgets the session in memory: code and token are cleared, while the token file stays, so a
// later getToken(false) can pick it up again. Workers under way are not abandoned, and the offline
// state is set without emitting sigSparkOffline.
void mySpark::allTimerStop()
{
    qDebug() << "   allTimerStop : ";
    m_timer->stop();
    m_sendStatusTimer->stop();
    {
        QMutexLocker lock(&m_status_mutex);
        m_registration_code.clear();
        m_auth_token.clear();
    }
    m_isConnectToSpark = false;
    m_connectThreadCount = 0;
    m_updateStatusCount = 0;
    m_connect_post_timeout = false;
    m_update_post_timeout = false;
}

// Takes effect with the next post, which hands the proxy to its own network manager; enableProxy
// decides whether it is used at all.
bool mySpark::setProxy(const QNetworkProxy &proxy)
{
    QMutexLocker lock(&m_status_mutex);
    *m_proxy = proxy;
    return true;
}

void mySpark::enableProxy()
{
    QMutexLocker lock(&m_status_mutex);
    m_enable_proxy = true;
}

void mySpark::disableProxy()
{
    QMutexLocker lock(&m_status_mutex);
    m_enable_proxy = false;
}

// The values are copied under the lock and the signal is emitted after its release. The mutex is
// not recursive, so a directly connected slot calling getPrinterStatus would otherwise block for
// ever. The signal comes from the thread of the exchange.
void mySpark::tokenAlready()
{
    QString code, qrcode;
    {
        QMutexLocker lock(&m_status_mutex);
        code = m_registration_code;
        qrcode = m_qrcode;
    }
    emit sig_sendToken(code, qrcode);
}

// Makes a new token usable in three steps: into the copy that the reports send, into the file,
// then out by signal. A failed write is only logged, so the session goes on with the token in
// memory but a restart will not find it.
void mySpark::autoTokenAlready()
{
    QString code, token, email;
    {
        QMutexLocker lock(&m_status_mutex);
        m_printer_status.printer_auto_token = m_auth_token;
        code = m_registration_code;
        token = m_auth_token;
        email = m_owner_email;
    }
    if (!writeTokenFile(code, token))
        qWarning() << "the token file cannot be written:" << m_tokenFile;
    emit sig_sendAutoToken(token, email);
}

// The token is the printer's key to its cloud account: the file is only
// ever replaced whole (a cut-off write would lose the registration) and
// readable by its owner alone.
bool mySpark::writeTokenFile(const QString &code, const QString &token)
{
    // The folder may not exist yet at the first registration.
    QDir().mkpath(QFileInfo(m_tokenFile).path());
    const QString temp = m_tokenFile + QStringLiteral(".new");
    // A leftover from an interrupted run would make the O_EXCL open below fail.
    QFile::remove(temp);
    const QByteArray tempName = QFile::encodeName(temp);
    // Creates the file empty with owner-only rights before the token goes in, so there is no
    // moment at which others could read it. O_EXCL also refuses a link or file that turned up
    // under this name.
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    bool ok;
    {
        // The settings writer keeps the file's 0600 when it replaces it.
        QSettings settings(temp, QSettings::IniFormat);
        settings.setValue(QStringLiteral("registration_code"), code);
        settings.setValue(QStringLiteral("auth_token"), token);
        // Writes now instead of at some later time, so that status() tells whether the write
        // itself worked.
        settings.sync();
        ok = settings.status() == QSettings::NoError;
    }
    ok = ok && ::chmod(tempName.constData(), 0600) == 0;
    // QSettings gives no descriptor to sync, so the finished file is opened again for it. The data
    // must be on the disk before the rename, or a power cut could leave the final name on an empty
    // file.
    const int written = ok ? ::open(tempName.constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (written >= 0) {
        ok = ::fsync(written) == 0;
        ::close(written);
    } else {
        ok = false;
    }
    // The temporary file lies in the same folder, so the rename swaps old for new in one step. On
    // any failure before it the old token file is still whole and the temporary one is removed.
    if (!ok || ::rename(tempName.constData(), QFile::encodeName(m_tokenFile).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

// The timeout flags matter while a stalled worker is being dropped: its abandoned reply is not
// marked failed and so reaches this method, and without the flags it would set the client online
// again right after it went offline.
void mySpark::sendSparkOk()
{
    if (m_isConnectToSpark || m_update_post_timeout || m_connect_post_timeout)
        return;
    // Two workers may finish at the same moment; the atomic exchange lets only the first of them
    // emit the signal.
    if (m_isConnectToSpark.exchange(true))
        return;
    qDebug() << " =========in=====  sigRegisterSparkOk";
    emit sigRegisterSparkOk();
}

// Emits only on the change from online to offline, so calling it while offline has no effect
// beyond the log line.
void mySpark::sendSparkOff()
{
    qDebug() << " =========in=====  sigRegisterSparkOff";
    if (m_isConnectToSpark.exchange(false))
        emit sigSparkOffline();
}

// Ten failures in a row take the client offline: nine raise the count to 9, the tenth makes it 10,
// which is above 9, and the count starts again. Status and registration exchanges share this
// count, and one reply that did not fail resets it. A body that is no usable JSON still counts as
// contact.
void mySpark::countReply(const Reply &reply)
{
    if (reply.failed) {
        if (++m_errorCount > 9) {
            m_errorCount = 0;
            sendSparkOff();
        }
        return;
    }
    sendSparkOk();
    m_errorCount = 0;
}

// Returns true only when this tick started an exchange. The count and the worker start are not
// locked, so this belongs on the thread of this object, where the timer calls it.
bool mySpark::slot_startConnect()
{
    if (!m_connectThread.isRunning()) {
        m_connectThread.startExchange();
        m_connectThreadCount = 0;
        m_connect_post_timeout = false;
        return true;
    }
    qWarning() << "thread m_connectThread is still running";
    qWarning() << "daley count:" << m_connectThreadCount;
    // Ticks 1 to 11 on a busy worker are let pass and the 12th gives it up; at the unscaled 5 s
    // interval that is 60 s after the start.
    if (++m_connectThreadCount <= 11)
        return false;
    // Must be set before the worker is dropped, see sendSparkOk; the next tick that starts an
    // exchange clears it.
    m_connect_post_timeout = true;
    dropStalledExchange(m_connectThread, "PrinterOs: resigter connect time out, will close thread and re-connect",
                        "PrinterOs: resigter time out, start re-connect");
    // The drop stopped this timer, but a slot on sigSparkOffline may have started it again in the
    // meantime.
    if (!m_timer->isActive()) {
        toStdout("connect post time out, will start again");
        m_timer->start();
    }
    return false;
}

// A worker that has not come back for too long: the session goes offline,
// both timers stop, and the stuck exchange is abandoned and its thread ended
// before anything starts a fresh one.
void mySpark::dropStalledExchange(SparkNetworkThread &worker, const char *dropping, const char *dropped)
{
    // Both timers stop here, whichever worker is stuck, but each caller restarts only its own.
    m_timer->stop();
    m_sendStatusTimer->stop();
    m_connectThreadCount = 0;
    m_updateStatusCount = 0;
    m_isConnectToSpark = false;
    emit sigSparkOffline();
    toStdout(dropping);
    worker.abandon();
    // Blocks the calling thread until the worker has ended; otherwise the next tick would still
    // find it running and start nothing.
    worker.wait();
    toStdout(dropped);
}

QJsonObject mySpark::identity() const
{
    QJsonObject body;
    body.insert(QStringLiteral("VID"), QStringLiteral("1209"));
    body.insert(QStringLiteral("PID"), QStringLiteral("0001"));
    body.insert(QStringLiteral("SNR"), m_sn);
    body.insert(QStringLiteral("mac"), m_mac);
    body.insert(QStringLiteral("type"), QStringLiteral("DOVUDEVA61"));
    body.insert(QStringLiteral("version"), m_version);
    return body;
}

// Both steps of the registration post to the same address and act only on
// an answer that is an object carrying the text they wait for; any other
// answer leaves the state as it was.
bool mySpark::postRegistration(const QJsonObject &body, const char *awaited, SparkNetworkThread *worker,
                               QJsonObject *answer)
{
    // A network manager belongs to the thread that creates it, so each exchange makes its own on
    // the stack instead of sharing one member.
    QNetworkAccessManager manager;
    const Reply reply = post(manager, m_regBaseUrl, body, worker);
    countReply(reply);
    return !reply.failed && readRegistrationAnswer(reply.body, awaited, answer);
}

bool mySpark::readRegistrationAnswer(const QByteArray &body, const char *awaited, QJsonObject *answer)
{
    // The order matters: answer is filled only when the parse succeeds, and only then is it looked
    // into.
    return parseObject(body, answer) && answer->value(QLatin1String(awaited)).isString();
}

// First step of the registration: fetches the code and the QR picture to show to the owner. For a
// region other than the two tested below the body carries no region field at all.
void mySpark::requestRegistration(SparkNetworkThread *worker)
{
    QJsonObject body = identity();
    body.insert(QStringLiteral("qrcode"), 1);
    const int region = PickSettingsConf().getRegion();
    qDebug() << " reg:" << region;
    if (region == WESTUS)
        body.insert(QStringLiteral("region"), QStringLiteral("US"));
    else if (region == WESTEU)
        body.insert(QStringLiteral("region"), QStringLiteral("Europe"));
    QJsonObject answer;
    if (!postRegistration(body, "registration_code", worker, &answer))
        return;
    {
        QMutexLocker lock(&m_status_mutex);
        m_registration_code = textOf(answer, "registration_code");
        m_qrcode = textOf(answer, "qrcode");
    }
    tokenAlready();
}

// Second step: offers the code from requestRegistration and waits for an answer with a token.
// Without one nothing is stored and the poll can simply be repeated.
void mySpark::pollRegistration(SparkNetworkThread *worker)
{
    QJsonObject body = identity();
    QString code;
    {
        QMutexLocker lock(&m_status_mutex);
        code = m_registration_code;
    }
    body.insert(QStringLiteral("registration_code"), code);
    body.insert(QStringLiteral("registration_code_ttl"), 20);
    // Follows from the code itself, so a code of 6 characters sends 6.
    body.insert(QStringLiteral("registration_code_length"), code.size());
    QJsonObject answer;
    if (!postRegistration(body, "auth_token", worker, &answer))
        return;
    {
        QMutexLocker lock(&m_status_mutex);
        m_auth_token = textOf(answer, "auth_token");
        m_owner_email = textOf(answer, "email");
    }
    autoTokenAlready();
}

// ---- the exchange

mySpark::Reply mySpark::post(QNetworkAccessManager &manager, const QString &url, const QJsonObject &body,
                             SparkNetworkThread *worker, int waitMs)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Connection", "Keep-Alive");
    request.setSslConfiguration(CloudTls::configuration());
    {
        // Callers must not hold m_status_mutex: it is locked here and again by forLog when an
        // answer is no JSON, and a thread that locks it twice blocks itself.
        QMutexLocker lock(&m_status_mutex);
        // DefaultProxy means the proxy set for the whole application, not necessarily a direct
        // connection.
        manager.setProxy(m_enable_proxy ? *m_proxy : QNetworkProxy(QNetworkProxy::DefaultProxy));
    }
    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    qDebug() << "spark post:" << url << forLog(data).constData();

    Reply result;
    QNetworkReply *reply = manager.post(request, data);
    // Past the size or the deadline the reply is aborted and counts as failed.
    reply->setReadBufferSize(kMaxAnswerBytes + 1);
    bool overLimit = false;
    // Works at most once and not after the reply has finished. The flag is set before abort(),
    // because abort() emits finished at once and the code woken by it must already see why the
    // reply ended.
    auto refuse = [reply, &overLimit, url](const char *why) {
        if (overLimit || reply->isFinished())
            return;
        overLimit = true;
        qWarning() << "spark post:" << why << url;
        reply->abort();
    };
    // The read buffer holds one byte more than the limit, so an oversized answer can be told from
    // a full one: 1048576 bytes pass, 1048577 are refused. With a buffer of just the limit the
    // transfer would halt there and the test would never be true.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, refuse] {
        if (reply->bytesAvailable() > kMaxAnswerBytes)
            refuse("answer too large from");
    });
    // The timer lives on the thread of the exchange and can fire only while the wait below
    // processes events.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, reply, [refuse] { refuse("no whole answer in time from"); });
    deadline.start(DeviceRoot::scaledMs(kExchangeDeadlineMs));
    if (worker) {
        result.abandoned = worker->waitFor(reply);
    } else {
        // The caller's thread goes on processing events in this loop, so its other slots and
        // timers can run before post returns. A negative waitMs sets no limit of its own and
        // leaves just the exchange deadline.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (waitMs >= 0)
            limit.start(waitMs);
        // If the reply has finished already, its signal is gone and the loop would wait for
        // nothing.
        if (!reply->isFinished())
            loop.exec();
        result.abandoned = !reply->isFinished();
        if (result.abandoned)
            qWarning() << "spark post: no answer in time from" << url;
    }
    // Read before the abort below, which closes the reply and would lose what has arrived.
    result.body = overLimit ? QByteArray() : reply->readAll();
    // Tested first so that a refused answer counts as failed even if the worker was abandoned as
    // well; countReply must not take it for contact with the cloud.
    if (overLimit) {
        result.abandoned = false;
        result.failed = true;
        result.errorCode = QNetworkReply::OperationCanceledError;
        result.errorText = QStringLiteral("answer over its limits");
    } else if (result.abandoned) {
        // Whatever had arrived counts as the answer.
        reply->abort();
    } else if (reply->error() != QNetworkReply::NoError) {
        result.failed = true;
        result.errorCode = reply->error();
        result.errorText = reply->errorString();
        qWarning() << "RESPONSE Error: " << result.errorText << " error code: " << result.errorCode;
    } else {
        qDebug() << "spark reply:" << forLog(result.body).constData();
    }
    // Deleted directly, since the worker may not return to an event loop that would carry out a
    // deleteLater. The lambdas bound to the reply go with it, before overLimit, which they refer
    // to, leaves its scope.
    delete reply;
    return result;
}

// Writes to out only on success. An empty body, as an abandoned exchange may leave it, is a parse
// error, and so is an object cut off in the middle.
bool mySpark::parseObject(const QByteArray &body, QJsonObject *out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << ": json parse error";
        return false;
    }
    if (!doc.isObject()) {
        qWarning() << ": Isn't a json object";
        return false;
    }
    *out = doc.object();
    return true;
}

QByteArray mySpark::forLog(const QByteArray &body) const
{
    // Valid JSON is hidden key by key without touching the lock; only other texts take the path
    // below, which copies the token under m_status_mutex.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject())
        return QJsonDocument(redactTokens(doc.object()).toObject()).toJson(QJsonDocument::Compact);
    if (doc.isArray())
        return QJsonDocument(redactTokens(doc.array()).toArray()).toJson(QJsonDocument::Compact);
    QByteArray text = body.left(512);
    QString token;
    {
        QMutexLocker lock(&m_status_mutex);
        token = m_auth_token;
    }
    if (!token.isEmpty())
        text.replace(token.toUtf8(), "<hidden>");
    // A token may also be cut at the 512th byte; any answer that is no JSON
    // and names a token key is not shown at all.
    if (text.contains("auth_token"))
        return QByteArrayLiteral("<a text naming auth_token, not shown>");
    return text;
}

// ---- status report and commands

void mySpark::getPrinterStatus(printer_status_t_os *status)
{
    // Gives a copy of the whole state, so the caller can change it freely and hand it back through
    // setPrinterStatus. The pointer must not be null.
    QMutexLocker lock(&m_status_mutex);
    *status = m_printer_status;
}

void mySpark::setPrinterStatus(printer_status_t_os *status, bool waitReply)
{
    Q_UNUSED(waitReply)
    bool haveToken;
    {
        QMutexLocker lock(&m_status_mutex);
        // Replaces the whole structure, including the token copy that the reports send, so the
        // status passed in should start from getPrinterStatus. It is stored even while offline,
        // and the next timed report carries it.
        m_printer_status = *status;
        haveToken = !m_auth_token.isEmpty();
    }
    if (!m_isConnectToSpark) {
        qWarning() << "setPrinterStatus not connect to spark";
        return;
    }
    if (!haveToken) {
        qWarning() << "setPrinterStatus to printerOs cloud, but token is null, just register_code";
        return;
    }
    // Sends at once instead of waiting for the timer, and leaves the camera picture to the timed
    // reports.
    sendBuildStatus(true);
}

// Sets only whether a report carries the error entry; its code and text come from the status given
// to setPrinterStatus.
void mySpark::isHaveError(bool flag)
{
    m_isErrorForPrinter = flag;
    qDebug() << "   isHaveError:" << flag;
}

void mySpark::slot_sendStatus()
{
    sendBuildStatus(false);
}

bool mySpark::sendBuildStatus(bool skipCamera)
{
    // The setting is read at every timed report, so switching the camera on or off needs no
    // restart. The picture has its own worker and does not hold up the status.
    if (!skipCamera && PickSettingsConf().getCamera() == QLatin1String("on"))
        cameraSend();
    if (!m_commandThread.isRunning()) {
        m_commandThread.startExchange();
        m_updateStatusCount = 0;
        m_update_post_timeout = false;
        return true;
    }
    qWarning() << "thread m_commandThread is still running";
    qWarning() << "daley count:" << m_updateStatusCount;
    // Attempts are counted, not seconds: 39 on a busy worker pass and the 40th drops it, which is
    // 40 x 3 s = 120 s with the unscaled timer alone. A setPrinterStatus call that finds the
    // worker busy counts too and brings the limit closer.
    if (++m_updateStatusCount <= 39)
        return false;
    toStdout("update status 120s, not response will disconnect printeros");
    m_update_post_timeout = true;
    dropStalledExchange(m_commandThread, "PrinterOs: send status time out, will close thread and re-connect",
                        "PrinterOs: send status time out, start re-connect");
    if (!m_sendStatusTimer->isActive()) {
        toStdout("update post time out, will start again");
        m_sendStatusTimer->start();
    }
    return false;
}

// Builds the report from one snapshot taken under the lock, so its values belong together even if
// setPrinterStatus runs meanwhile.
QJsonDocument mySpark::status2Json()
{
    printer_status_t_os s;
    {
        QMutexLocker lock(&m_status_mutex);
        s = m_printer_status;
    }
    QJsonObject body;
    body.insert(QStringLiteral("auth_token"), s.printer_auto_token);
    // Only the first call in the life of this object adds reset_job, and making the call uses it
    // up, so calling this method just to look at the report changes what is sent later.
    if (!m_reset_job_once.exchange(true))
        body.insert(QStringLiteral("reset_job"), 1);
    const printer_status_t_report &r = s.printer_report;
    QJsonObject report;
    report.insert(QStringLiteral("state"), r.printer_status);
    report.insert(QStringLiteral("percent"), double(r.printer_status_percent));
    report.insert(QStringLiteral("line_number"), r.printer_totalLine);
    report.insert(QStringLiteral("temps"), QJsonArray{r.printer_temp[0], r.printer_temp[1]});
    report.insert(QStringLiteral("target_temps"), QJsonArray{r.printer_target_temp[0], r.printer_target_temp[1]});
    report.insert(QStringLiteral("door_open"), r.door_open);
    report.insert(QStringLiteral("no_filament"), r.no_filament);
    report.insert(QStringLiteral("filament_clogged"), r.filament_clogged);
    report.insert(QStringLiteral("bed_not_clear"), r.bed_not_clear);
    body.insert(QStringLiteral("report"), report);
    const bool withError = m_isErrorForPrinter;
    qDebug() << "   m_isErrorForPrinter:" << withError;
    // The cloud gets an array with a single entry while the error flag is set, and no error field
    // otherwise.
    if (withError) {
        QJsonObject error;
        error.insert(QStringLiteral("code"), s.printer_error_data.code);
        error.insert(QStringLiteral("message"), s.printer_error_data.data);
        body.insert(QStringLiteral("error"), QJsonArray{error});
    }
    return QJsonDocument(body);
}

void mySpark::exchangeStatus(SparkNetworkThread *worker)
{
    const QJsonObject body = status2Json().object();
    QNetworkAccessManager manager;
    const Reply reply = post(manager, m_commandUrl, body, worker);
    // Counted before the body is read: an answer that makes no sense still shows that the cloud
    // can be reached.
    countReply(reply);
    if (reply.failed)
        return;
    readStatusAnswer(reply.body);
}

void mySpark::readStatusAnswer(const QByteArray &body)
{
    QJsonObject answer;
    if (!parseObject(body, &answer))
        return;
    // Both keys must be there for a print job, but the value passed on beside the address is the
    // filename; the value of job_id is not read. One answer may start a download and then carry a
    // command too.
    if (answer.contains(QStringLiteral("payload")) && answer.contains(QStringLiteral("job_id"))) {
        const QString url = textOf(answer, "payload");
        const QString name = textOf(answer, "filename");
        qDebug() << " Url = " << url;
        qDebug() << "   job-id = " << name;
        startDownLoad(url, name);
    }
    if (answer.contains(QStringLiteral("command"))) {
        const QString command = textOf(answer, "command");
        const int number = answer.value(QStringLiteral("number")).toInt(0);
        userCommand(command, number);
    }
}

// Matches the exact lower-case words and ignores any other command. The number plays no part in
// the choice.
void mySpark::userCommand(const QString &command, int number)
{
    Q_UNUSED(number)
    if (command == QLatin1String("pause"))
        doSparkCmdPause();
    else if (command == QLatin1String("unpause"))
        doSparkCmdResume();
    else if (command == QLatin1String("cancel"))
        doSparkCmdCancel();
}

void mySpark::startDownLoad(const QString &url, const QString &job_id)
{
    doSparkCmdPrint(url, job_id);
}

void mySpark::doSparkCmdPrint(const QString &url, const QString &job_id)
{
    {
        QMutexLocker lock(&m_status_mutex);
        // Set before the signal, so a report sent while the receiver is still getting ready
        // already says so. It holds until the next setPrinterStatus replaces it.
        m_printer_status.printer_report.printer_status = QStringLiteral("downloading");
    }
    emit SparkCmdPrintEvent(url, job_id);
}

void mySpark::doSparkCmdPause()
{
    {
        QMutexLocker lock(&m_status_mutex);
        m_printer_status.printer_report.printer_status = QStringLiteral("paused");
    }
    qDebug() << "   do paused";
    emit SparkCmdPauseEvent();
}

// Unlike pause, this leaves the reported state alone; it changes once setPrinterStatus brings a
// new one. Cancel works the same way.
void mySpark::doSparkCmdResume()
{
    qDebug() << "   do resume";
    emit SparkCmdResumeEvent();
}

void mySpark::doSparkCmdCancel()
{
    qDebug() << "   do SparkCmdCancel";
    emit SparkCmdCancelEvent();
}

// ---- camera and job queue

bool mySpark::cameraSend()
{
    if (!m_cameraThread.isRunning()) {
        m_cameraThread.startExchange();
        m_cameraSend = 0;
        return true;
    }
    qWarning() << "thread m_cameraThread is still running count:" << m_cameraSend;
    // Four busy calls pass and the fifth gives the picture up, about 15 s after its start with the
    // unscaled 3 s timer. The session stays online, and the next call starts a fresh picture.
    if (++m_cameraSend > 4) {
        m_cameraSend = 0;
        qWarning() << "thread m_cameraThread quit ing";
        m_cameraThread.abandon();
        m_cameraThread.wait();
        qWarning() << "thread m_cameraThread end of wait";
    }
    return false;
}

QJsonDocument mySpark::status2JsonForCamera()
{
    const QDir dir(DeviceRoot::path(QLatin1String(kCameraDir)));
    // The first picture by name; the listing filter drops "." and "..", so
    // the first entry is a picture and not the parent folder.
    m_picInfoList = checkNeedPicOut(dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
                                    QStringLiteral("jpg"));
    // Without a picture, or with one that cannot be opened, the post still goes out with an empty
    // image text.
    QByteArray image;
    if (!m_picInfoList.isEmpty()) {
        QFile picture(m_picInfoList.first().absoluteFilePath());
        if (picture.open(QIODevice::ReadOnly))
            image = picture.readAll();
    }
    QJsonObject body;
    {
        QMutexLocker lock(&m_status_mutex);
        body.insert(QStringLiteral("auth_token"), m_printer_status.printer_auto_token);
    }
    // JSON cannot hold raw bytes. Base64 makes 4 characters of every 3 bytes, so a picture of 300
    // kB takes 400 kB in the body.
    body.insert(QStringLiteral("image"), QString::fromLatin1(image.toBase64()));
    return QJsonDocument(body);
}

// The reply does not pass through countReply, so failed pictures never take the client offline.
// The answer is parsed only for the warning that a bad one leaves in the log.
void mySpark::postCamera(SparkNetworkThread *worker)
{
    const QJsonObject body = status2JsonForCamera().object();
    QNetworkAccessManager manager;
    const Reply reply = post(manager, m_postCameraUrl, body, worker);
    QJsonObject answer;
    if (!reply.failed)
        parseObject(reply.body, &answer);
}

// Runs on the caller's thread and returns only when the answer is in or the wait is over; post
// keeps that thread's events going meanwhile.
bool mySpark::requestJobList(QList<queued_job_t> &jobList, int limit)
{
    jobList.clear();
    QJsonObject body;
    {
        QMutexLocker lock(&m_status_mutex);
        body.insert(QStringLiteral("auth_token"), m_auth_token);
    }
    body.insert(QStringLiteral("limit"), limit);
    QNetworkAccessManager manager;
    const Reply reply = post(manager, m_getQueuedUrl, body, nullptr, DeviceRoot::scaledReplyMs(kJobListWaitMs));
    // An abandoned exchange counts as a failure here, unlike in the worker exchanges, because part
    // of a list must not pass for the whole.
    if (reply.failed || reply.abandoned) {
        qWarning() << ":" << reply.errorText << " error code: " << reply.errorCode;
        return false;
    }
    return readJobList(reply.body, jobList);
}

bool mySpark::readJobList(const QByteArray &body, QList<queued_job_t> &jobList)
{
    jobList.clear();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "json parse error";
        return false;
    }
    // JSON that is not an array gives an empty array here, so such an answer returns true with no
    // jobs.
    const QJsonArray jobs = doc.array();
    for (int i = 0; i < jobs.size(); ++i) {
        const QJsonObject job = jobs.at(i).toObject();
        if (!job.contains(QStringLiteral("id"))) {
            qWarning() << "job " + QString::number(i) + ": no field named job_id";
            continue;
        }
        if (!job.value(QStringLiteral("id")).isString()) {
            qWarning() << "job " + QString::number(i) + "job_id isn't string";
            // Jobs read before this one stay in the list: with the ids "a" and then 7 the result
            // is false and the list holds "a". The list is complete only when the result is true.
            return false;
        }
        queued_job_t entry;
        entry.job_id = job.value(QStringLiteral("id")).toString();
        entry.job_name = textOf(job, "filename");
        // A date in another format gives an invalid QDateTime, and the job is still listed.
        entry.job_date_time = QDateTime::fromString(textOf(job, "datetime"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        entry.job_weight = textOf(job, "weight");
        entry.job_material_type = textOf(job, "material_type");
        entry.job_layer_height = textOf(job, "layer_height");
        entry.job_email = textOf(job, "email");
        entry.job_printing_duration = textOf(job, "printing_duration");
        entry.job_preview_image = textOf(job, "preview_image");
        jobList.append(entry);
    }
    return true;
}

bool mySpark::startBuildQueue_sparkPage(const QString &jobId)
{
    {
        QMutexLocker lock(&m_status_mutex);
        m_queue_id = jobId;
    }
    // jobId is captured by value, since the caller's text may be gone by the time the worker runs.
    // True means only that the request was started.
    startTask([this, jobId](SparkNetworkThread *worker) { startQueuedJob(worker, jobId); });
    return true;
}

void mySpark::startQueuedJob(SparkNetworkThread *worker, const QString &jobId)
{
    QJsonObject body;
    {
        QMutexLocker lock(&m_status_mutex);
        body.insert(QStringLiteral("auth_token"), m_auth_token);
    }
    body.insert(QStringLiteral("job_id"), jobId);
    QNetworkAccessManager manager;
    // The outcome is logged at most: it is neither counted for the online state nor passed back to
    // whoever chose the job.
    const Reply reply = post(manager, m_startBuildQueuedUrl, body, worker);
    if (reply.failed)
        qWarning() << ":" << reply.errorText;
}
