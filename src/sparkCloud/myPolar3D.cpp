/*
 * Keeps the printer's session with the Polar 3D cloud and turns the cloud's messages into signals.
 * A start subscribes and connects; the cloud's welcome then leads to a registration or to a signed
 * hello, and a successful hello marks the printer online. Closes are queued with their reason, and
 * the close notice decides from it whether to reconnect. Status reports, pictures and videos are
 * posted from threads of their own, the last two by curl with forms requested through getUrl().
 * m_mutex guards the state these threads share and is released before an event is sent.
 */
#include "sparkCloud/myPolar3D.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PickSNR/Cloud.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDateTime>
#include <QDebug>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

const QString kOpenssl = QStringLiteral("/opt/lib/openssl/bin/openssl");
const QString kKeyScript = QStringLiteral("/opt/bin/shell_key.sh");
// Bounds on the device's own tools; a busy printer is slow, not broken, so
// these are not shortened for tests.
constexpr int kSignTimeoutMs = 30000;
constexpr int kKeyScriptTimeoutMs = 120000;
// Repetitions of the Ethernet address query over the client's lifetime.
constexpr int kMaxEthQueries = 20;
// The local-print marker of the job id.
const QByteArray kLocalPrintId = QByteArrayLiteral("123");

const QString kCurl = QStringLiteral("/opt/lib/curl/bin/curl");
const QString kVideoScript = QStringLiteral("/opt/bin/video.sh");
// kCameraPicDir and kTimeLapseVideo repeat this path as their beginning. Change all three
// together, or syncCameraFiles() may flush a different file system from the one that holds the
// camera files.
const QString kDataPartition = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");
const QString kCameraPicDir = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic/");
// makeVideo() removes this file before it runs kVideoScript and takes its presence afterwards as
// the sign that a video was made.
const QString kTimeLapseVideo = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraVideo/polar-timelapse.mp4");
// The picture is posted from a copy: the camera rewrites its file in place.
const QString kPictureCopy = QStringLiteral("/tmp/polar-picture.jpg");
// Bounds of the posting tools. An upload over a slow Wi-Fi link takes a
// while; a peer that never answers must still let the thread end.
constexpr int kPictureUploadMs = 120000;
constexpr int kVideoUploadMs = 600000;
constexpr int kVideoScriptMs = 600000;
// A picture the camera is still writing is read again a few times.
constexpr int kPictureReads = 5;
// Five reads have four pauses between them, so a picture gets about 800 ms, before scaling, to
// become whole.
constexpr int kPictureReadPauseMs = 200;
// Larger than any picture the printer's camera makes.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// The cloud's texts go into the tool's arguments: a line break there would
// split a form part.
QString formText(QByteArray value)
{
    value.replace('\r', QByteArray());
    value.replace('\n', QByteArray());
    return QString::fromUtf8(value);
}

// A file name inside a form option, quoted so that ";" or "," in it is not
// read as the start of another option of the part.
QString quotedFormWord(QString word)
{
    word.remove(QLatin1Char('\r'));
    word.remove(QLatin1Char('\n'));
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would itself be doubled and the quote would end the word. The name a"b\c
    // becomes "a\"b\\c".
    word.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    word.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + word + QLatin1Char('"');
}

bool isPostable(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

// A whole JPEG: its start marker and, past any padding, its end marker.
bool isWholeJpeg(const QByteArray &data)
{
    int end = data.size();
    while (end > 0 && data.at(end - 1) == '\0')
        --end;
    // Four bytes are the least that hold both markers, and the length test also keeps at() inside
    // the array for empty data. FF D8 FF D9 00 00 passes: the padding is skipped, end stops at 4,
    // and the last two bytes looked at are FF D9.
    return end >= 4 && data.startsWith("\xff\xd8") && data.at(end - 2) == '\xff' && data.at(end - 1) == '\xd9';
}

// The posting's milestones, on the console as the device shows them and in
// the log.
void say(const char *line)
{
    qInfo().noquote() << "polar:" << line;
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // stdout is buffered in blocks when it is not a terminal, so without the flush a milestone
    // could show up long after it happened.
    std::fflush(stdout);
}

// Flushes the data partition, where the camera files live.
void syncCameraFiles()
{
    const QByteArray dir = QFile::encodeName(DeviceRoot::path(kDataPartition));
    // The directory is opened just to have a descriptor for syncfs(), which flushes the whole file
    // system it belongs to. O_CLOEXEC keeps the descriptor out of a tool that another thread
    // starts at the same moment.
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

// A required field: present and of its kind, or the whole message is
// dropped (a cloud that leaves it out or mistypes it is not obeyed).
bool requiredString(const QJsonObject &o, const char *event, const char *field, QString *out)
{
    // On failure *out is left as it was, so a caller has to return on false before using it.
    const QJsonValue v = o.value(QLatin1String(field));
    if (!v.isString()) {
        qWarning().noquote() << "polar:" << event << "dropped, its" << field
                             << (v.isUndefined() ? "is missing" : "is not a string");
        return false;
    }
    *out = v.toString();
    return true;
}

// An optional field: logged with its value when present, else " field is
// none." and an empty text. A value of another kind counts as absent.
bool lookupString(const QJsonObject &o, const char *field, QString *out, bool logValue = true)
{
    const QJsonValue v = o.value(QLatin1String(field));
    // An empty text counts as present and returns true. A caller that needs actual content tests
    // for it, as onRegisterResponse() does with the serial number.
    if (v.isString()) {
        *out = v.toString();
        if (logValue)
            qDebug().noquote() << field << "=" << *out;
        return true;
    }
    out->clear();
    if (v.isUndefined())
        qDebug().noquote() << QLatin1String(field) + QLatin1String(" field is none.");
    else
        qWarning().noquote() << field << "is not a string; taken as none.";
    return false;
}

bool lookupInt(const QJsonObject &o, const char *field, int *out)
{
    const QJsonValue v = o.value(QLatin1String(field));
    // JSON knows one kind of number, so isDouble() holds for integers too. A value that is not
    // whole or does not fit an int, such as 2.5, comes out of toInt() as 0, yet the field still
    // counts as present.
    if (v.isDouble()) {
        *out = v.toInt();
        qDebug().noquote() << field << "=" << *out;
        return true;
    }
    *out = 0;
    if (v.isUndefined())
        qDebug().noquote() << QLatin1String(field) + QLatin1String(" field is none.");
    else
        qWarning().noquote() << field << "is not a number; taken as none.";
    return false;
}

QString reasonText(const QString &reason)
{
    // The table holds text ids rather than texts, so the wording is fetched from g_TextManager at
    // the time of the call. A reason that is not listed is shown to the user exactly as the cloud
    // sent it.
    static const QHash<QString, TextQStringManage> texts = {
        {QStringLiteral("EMAIL_PIN_ERROR"), T_EMAIL_PIN_ERROR}, {QStringLiteral("FORBIDDEN"), T_FORBIDDEN},
        {QStringLiteral("MFG_MISSING"), T_MFG_MISSING},         {QStringLiteral("MFG_UNKNOWN"), T_MFG_UNKNOWN},
        {QStringLiteral("SERVER_ERROR"), T_SERVER_ERROR},       {QStringLiteral("INVALID_KEY"), T_INVALID_KEY},
    };
    const auto it = texts.constFind(reason);
    return it == texts.constEnd() ? reason : g_TextManager[it.value()];
}

}  // namespace

myPolar3D::myPolar3D() : _io(new ssio::client)
{
    m_postStatusThread.m_polarMain = this;
    m_postPicThread.m_polarMain = this;
    m_postVideoThread.m_polarMain = this;
    m_cloud_serialNumber = PickSettingsConf().getPolarCloudSerialNumber().toUtf8();
    getAllMAC();
    // OnClosed() may run on a thread of the client. The automatic connection then queues the slot
    // to this object's thread, whose event loop the single-shot timer of the reconnect needs.
    connect(this, &myPolar3D::sig_connet_cloud, this, &myPolar3D::slot_reconnect_after_close);
    // A close before the first connection must have its notice too, or an
    // open that waits for the close to end would wait for ever.
    _io->set_close_listener([this](bool flag) { OnClosed(flag); });
}

myPolar3D::~myPolar3D()
{
    qInfo() << "polar: client ends";
    {
        QMutexLocker lock(&m_mutex);
        // With no serial number isForMe() turns down any command it checks from here on.
        m_cloud_serialNumber.clear();
    }
    // Nothing more may reach this object: a handler already running finishes
    // while the client shuts down below, with every member still alive.
    _io->socket()->off_all();
    _io->socket()->off_error();
    _io->set_open_listener(nullptr);
    _io->set_fail_listener(nullptr);
    _io->set_close_listener(nullptr);
    // Set before the waits below: the posting loops and runTool() watch this flag. Without it, a
    // wait could last as long as a whole video upload, up to ten minutes before scaling.
    m_stopping = true;
    m_postStatusThread.wait();
    m_postPicThread.wait();
    m_postVideoThread.wait();
    {
        // The video-making threads are detached and cannot be joined, so their number is counted
        // down to zero instead. The loop tests the count again after each wake-up, because a
        // condition may wake without cause.
        QMutexLocker threads(&m_threadMutex);
        while (m_videoThreads > 0)
            m_threadDone.wait(&m_threadMutex);
    }
    // The client is shut down after the waits because the threads still send through _io until
    // they have ended.
    _io->shutdown();
    QMutexLocker lock(&m_mutex);
    sock.reset();
}

// ---------------------------------------------------------------- session

void myPolar3D::slot_connect_cloud(bool delay)
{
    qInfo() << "slot_connect_cloud   Polar 3D Cloud ";
    // The start is put off by 500 ms for a plain open, by 6000 ms for a delayed one, and by 10000
    // ms for the first delayed one after disconnectWithWifi(). That flag is spent here, so the
    // retry after it is back at 6000 ms; a plain open leaves the flag alone.
    int ms = 500;
    {
        QMutexLocker lock(&m_mutex);
        // An open overrides an earlier close by hand; with the mark still set,
        // start_connect_cloud() would do nothing.
        m_closedByHand = false;
        if (delay) {
            ms = m_isDisNetwork ? 10000 : 6000;
            m_isDisNetwork = false;
        }
    }
    QTimer::singleShot(DeviceRoot::scaledMs(ms), this, &myPolar3D::start_connect_cloud);
}

// The way back for automatic reconnections. It must test the by-hand mark before calling
// slot_connect_cloud(), because that call clears it and would undo the user's close.
void myPolar3D::slot_reconnect_after_close(bool delay)
{
    {
        QMutexLocker lock(&m_mutex);
        // A network loss just before a close by hand: the user's close wins.
        if (m_closedByHand) {
            qInfo() << "polar: closed by hand; no reconnection";
            return;
        }
    }
    slot_connect_cloud(delay);
}

void myPolar3D::start_connect_cloud()
{
    qInfo() << "start_connect_cloud   Polar 3D Cloud ";
    {
        QMutexLocker lock(&m_mutex);
        // Opens overlap (two networks coming up, a retry): only the first
        // one may subscribe and connect.
        if (m_closedByHand) {
            qInfo() << "polar: closed by hand; this start does nothing";
            return;
        }
        // A start made now would lose its subscriptions to the notice still to come, since
        // OnClosed() removes them all. The wish is noted instead and OnClosed() carries it out.
        if (!m_pendingCloses.isEmpty()) {
            m_startAfterClose = true;
            qInfo() << "polar: a close is under way; the connection starts after its notice";
            return;
        }
        // m_connectRequested covers the time from this decision until a close or a refused start;
        // active() covers a client that is reconnecting by itself.
        if (m_connectRequested || _io->active()) {
            qInfo() << "polar: already connecting or connected; this start does nothing";
            return;
        }
        // Set under the same lock as the test above, so two overlapping starts cannot both get
        // past it.
        m_connectRequested = true;
    }
    std::shared_ptr<ssio::socket> s = _io->socket(QString());
    {
        QMutexLocker lock(&m_mutex);
        sock = s;
    }
    // A message has an effect if its name is here and in the table of OnNewMessage(). The names
    // command, temperature, update and new message have no handler there, so they end as log
    // lines.
    static const char *const kEvents[] = {
        "cancel", "command", "getUrlResponse", "getQueueResponse", "sendNextPrintResponse", "pause", "print",
        "registerResponse", "helloResponse", "delete", "resume", "temperature", "unregisterResponse", "update",
        "welcome", "new message"};
    for (const char *name : kEvents)
        s->on(QString::fromLatin1(name), [this](const QString &n, const ssio::message &m) { OnNewMessage(n, m); });
    _io->set_open_listener([this] { OnConnected(); });
    _io->set_fail_listener([this] { OnFailed(); });
    _io->set_close_listener([this](bool flag) { OnClosed(flag); });
    // Connecting comes last: the welcome can follow the opening at once, and it has to find its
    // subscription and the listeners in place.
    _io->connect(Cloud::getPolarCloudDomain(true));
}

void myPolar3D::closeClient(bool byHand)
{
    {
        QMutexLocker lock(&m_mutex);
        // The reason is queued before close() is called, since the notice may arrive on another
        // thread before close() returns. The lock is released first because OnClosed() takes it
        // too.
        m_pendingCloses.append(byHand);
        if (byHand)
            m_closedByHand = true;
    }
    _io->close();
}

void myPolar3D::disconnectPolar(bool flag)
{
    Q_UNUSED(flag)
    {
        QMutexLocker lock(&m_mutex);
        m_jobId.clear();
        m_isConnect = false;
        m_error_count = 0;
    }
    // OnClosed() emits the same signal again when the notice comes, so receivers must cope with
    // hearing it twice for one disconnection.
    emit sig_polar_offline();
    closeClient(true);
}

void myPolar3D::disconnectWithWifi()
{
    {
        QMutexLocker lock(&m_mutex);
        m_isConnect = false;
        // Makes the next delayed open wait 10000 ms instead of 6000 ms. The close below is not by
        // hand, so its notice asks for the reconnection, unless the setting for Polar is "off".
        m_isDisNetwork = true;
        m_jobId.clear();
        m_error_count = 0;
    }
    emit sig_polar_offline();
    closeClient(false);
}

bool myPolar3D::isConnectPolarCloud()
{
    QMutexLocker lock(&m_mutex);
    // True from a successful helloResponse until a disconnect or close notice. An open connection
    // alone does not make it true.
    return m_isConnect;
}

void myPolar3D::OnConnected()
{
    // Opening the connection sends nothing: the handshake starts with the cloud's welcome, in
    // onWelcome().
    qInfo() << " onConnected";
}

void myPolar3D::OnFailed()
{
    qInfo() << " onFailed";
    // A refused start leaves the client idle: a later open may try again.
    // After a drop the client reconnects by itself and stays active.
    if (!_io->active()) {
        // While a close is pending the flag is left to OnClosed(), which clears it along with the
        // rest of the connection's state.
        QMutexLocker lock(&m_mutex);
        if (m_pendingCloses.isEmpty())
            m_connectRequested = false;
    }
}

void myPolar3D::OnClosed(bool flag)
{
    // A notice for which no close was queued counts as by hand and therefore asks for no
    // reconnection.
    Q_UNUSED(flag)
    bool byHand = true;
    bool startNow = false;
    {
        QMutexLocker lock(&m_mutex);
        // Notices take the queued reasons in the order the closes were asked for. After
        // closeClient(false) and closeClient(true) the queue is [false, true]: the first notice
        // asks for a reconnection, which slot_reconnect_after_close() then refuses because of the
        // user's close, and the second asks for none.
        if (!m_pendingCloses.isEmpty())
            byHand = m_pendingCloses.takeFirst();
        // The closed connection's subscriptions go before a start may run:
        // a start that comes once this notice has ended the close subscribes
        // afresh, and removing them after it would leave its connection
        // hearing nothing.
        _io->socket()->off_all();
        _io->socket()->off_error();
        m_isConnect = false;
        m_connectRequested = false;
        // A postponed start waits for the last pending close, as an earlier one would have its
        // subscriptions removed by the next notice.
        if (m_pendingCloses.isEmpty() && m_startAfterClose) {
            m_startAfterClose = false;
            startNow = true;
        }
    }
    qInfo() << "polar: closed, by hand:" << byHand;
    emit sig_polar_offline();
    // The setting is read at the time of the notice, so switching Polar off while a close is under
    // way already prevents the reconnection.
    if (!byHand && PickSettingsConf().getUsePolar() != QLatin1String("off"))
        emit sig_connet_cloud(true);
    // Queued, so the start runs from this object's event loop and not inside the client's own
    // close notice. If a delayed reconnection was asked for as well, it later finds
    // m_connectRequested set and does nothing.
    if (startNow)
        QMetaObject::invokeMethod(this, &myPolar3D::start_connect_cloud, Qt::QueuedConnection);
}

void myPolar3D::emitEvent(const char *name, const QJsonObject &payload)
{
    // The array is the event's argument list; the payload is its one element. The connection is
    // not checked here, so a caller for which it matters asks first, as setPrintingFlag() does.
    _io->socket()->emit_event(QString::fromLatin1(name), QJsonArray{payload});
}

// ---------------------------------------------------------------- dispatch

void myPolar3D::OnNewMessage(const QString &name, const ssio::message &data)
{
    qDebug().noquote() << "name : " << name;
    if (!data.isObject()) {
        qWarning().noquote() << "polar:" << name << "carries no object; ignored";
        return;
    }
    using Handler = void (myPolar3D::*)(const QJsonObject &);
    // The table is built once, on the first object message. A new command needs its entry here and
    // its name in kEvents, because without the subscription it does not get this far.
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("welcome"), &myPolar3D::onWelcome},
        {QStringLiteral("registerResponse"), &myPolar3D::onRegisterResponse},
        {QStringLiteral("helloResponse"), &myPolar3D::onHelloResponse},
        {QStringLiteral("print"), &myPolar3D::onPrint},
        {QStringLiteral("pause"), &myPolar3D::onPause},
        {QStringLiteral("resume"), &myPolar3D::onResume},
        {QStringLiteral("cancel"), &myPolar3D::onCancel},
        {QStringLiteral("delete"), &myPolar3D::onDelete},
        {QStringLiteral("getUrlResponse"), &myPolar3D::onGetUrlResponse},
        {QStringLiteral("getQueueResponse"), &myPolar3D::onGetQueueResponse},
        {QStringLiteral("sendNextPrintResponse"), &myPolar3D::onSendNextPrintResponse},
        {QStringLiteral("unregisterResponse"), &myPolar3D::onUnregisterResponse},
    };
    const Handler h = handlers.value(name, nullptr);
    if (h)
        (this->*h)(data.toObject());
}

// ---------------------------------------------------------------- handshake

void myPolar3D::onWelcome(const QJsonObject &o)
{
    QString challenge;
    if (!requiredString(o, "welcome", "challenge", &challenge))
        return;
    // Read from the settings anew at each welcome, because a registration, a deletion or an
    // unregistration may have changed the stored number since the last connection.
    const QByteArray sn = PickSettingsConf().getPolarCloudSerialNumber().toUtf8();
    {
        QMutexLocker lock(&m_mutex);
        m_cloud_serialNumber = sn;
    }
    // Without a serial number the challenge goes unused: the printer registers, and the
    // reconnection after a successful registration brings a new welcome to be answered with a
    // hello. Signing runs on the thread that delivers the message and holds it up until the tool
    // ends or its time is over.
    if (sn.isEmpty())
        registerDevice();
    else
        hello(signChallenge(challenge.toUtf8()));
}

void myPolar3D::getEmailPin()
{
    PickSettingsConf settings;
    const QByteArray email = settings.getPolarEmail().toUtf8();
    const QByteArray pin = settings.getPolarPin().toUtf8();
    // The settings are read before the lock is taken, so other threads do not wait for them, and
    // both values change together.
    QMutexLocker lock(&m_mutex);
    m_email = email;
    m_pinCode = pin;
}

QByteArray myPolar3D::readFileIntoString(const char *filename)
{
    QFile f(DeviceRoot::path(QString::fromLatin1(filename)));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "open file failed" << filename;
        return QByteArray();
    }
    // The content is returned untouched, including a final line break. An empty result may mean an
    // empty file or one that could not be opened; only the log tells them apart.
    return f.readAll();
}

QByteArray myPolar3D::getMfgSn()
{
    QFile f(DeviceRoot::path(QStringLiteral("/opt/var/serial_number")));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // Trimmed because a line break at the end of the file would otherwise become part of the
    // serial number sent to the cloud.
    return f.readAll().trimmed();
}

void myPolar3D::getAllMAC()
{
    // The interfaces are recognised by name. One that is absent leaves its address as it was,
    // empty on the first call, and reportedMac() then falls back to the other.
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (i.name() == QLatin1String("eth0"))
            m_ethMac = i.hardwareAddress();
        else if (i.name() == QLatin1String("wlan0"))
            m_wifiMac = i.hardwareAddress();
    }
    qInfo() << "polar: eth0 MAC" << m_ethMac << "wlan0 MAC" << m_wifiMac;
}

QString myPolar3D::reportedMac()
{
    QMutexLocker lock(&m_mutex);
    // The Ethernet address wins even when the printer is connected over Wi-Fi, so the registration
    // and the later hellos name the same MAC whichever link is in use.
    return m_ethMac.isEmpty() ? m_wifiMac : m_ethMac;
}

QString myPolar3D::getInterfaceForEth0()
{
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(QStringLiteral("eth0")).addressEntries();
    return entries.isEmpty() ? QString() : entries.first().ip().toString();
}

QString myPolar3D::getEthIp()
{
    QString ip = getInterfaceForEth0();
    // Only a dotted IPv4 address is reported; another kind (an IPv6 address
    // listed first) is asked again, a bounded number of times in all.
    while (ip.size() > 15) {
        {
            QMutexLocker lock(&m_mutex);
            // The limit of 15 characters fits the longest dotted address, four groups of three
            // digits with three dots. m_count is not reset between calls: once 20 repetitions are
            // used up, an address that is too long gives an empty result at once and hello() turns
            // to Wi-Fi.
            if (m_count >= kMaxEthQueries)
                return QString();
            ++m_count;
        }
        ip = getInterfaceForEth0();
    }
    return ip;
}

QString myPolar3D::getInterfaceForWifi()
{
    const QList<QNetworkAddressEntry> entries = QNetworkInterface::interfaceFromName(QStringLiteral("wlan0")).addressEntries();
    return entries.isEmpty() ? QString() : entries.first().ip().toString();
}

QString myPolar3D::getWifiIp()
{
    const QString ip = getInterfaceForWifi();
    // An address on wlan0 is not enough; the settings must also say that Wi-Fi is in use.
    if (ip.isEmpty() || !PickSettingsConf().isWifiUseful())
        return QString();
    return ip;
}

void myPolar3D::registerDevice()
{
    // Fetched again for each registration, so an address or pin corrected in the settings is used
    // on the next attempt.
    getEmailPin();
    QByteArray email, pin;
    {
        QMutexLocker lock(&m_mutex);
        email = m_email;
        pin = m_pinCode;
    }
    qInfo().noquote() << "polar: registering with the account" << QString::fromUtf8(email);
    // The public key has to belong to the private key in the same directory, the one
    // signChallenge() uses; with another pair, the signature in a later hello could not be
    // verified.
    const QJsonObject reg{
        {QStringLiteral("mfg"), QStringLiteral("tolvan")},
        {QStringLiteral("email"), QString::fromUtf8(email)},
        {QStringLiteral("pin"), QString::fromUtf8(pin)},
        {QStringLiteral("mfgSn"), QString::fromUtf8(getMfgSn())},
        {QStringLiteral("publicKey"), QString::fromUtf8(readFileIntoString("/opt/sslKey/key.pub"))},
        {QStringLiteral("myInfo"), QJsonObject{{QStringLiteral("MAC"), reportedMac()}}},
    };
    emitEvent("register", reg);
}

// "dgst -sign" writes raw bytes, which do not fit into JSON text, so a second openssl turns them
// into base64.
QByteArray myPolar3D::signChallenge(const QByteArray &challenge)
{
    // The challenge is the tool's input, never part of its arguments.
    const CommandRunner::Result r = CommandRunner::runPipeline(
        {{kOpenssl, QStringLiteral("dgst"), QStringLiteral("-sign"), QStringLiteral("/opt/sslKey/key.priv")},
         {kOpenssl, QStringLiteral("base64")}},
        kSignTimeoutMs, challenge);
    if (!r.ok())
        qWarning() << "polar: signing failed (started" << r.started << "timed out" << r.timedOut << "exit"
                   << r.exitCode << ")" << r.errorOutput.left(300);
    // A failure is logged and no more: whatever output there is, perhaps none, still goes out in
    // the hello, and the cloud's answer settles the matter. trimmed() works on the two ends, so
    // the line breaks that openssl puts after every 64 characters stay in the signature.
    return r.output.trimmed();
}

void myPolar3D::hello(const QByteArray &challengeMsg)
{
    // The Ethernet address is preferred and Wi-Fi is the fallback. The one chosen is used twice
    // below, as localIP and as the host of the camera address, so both name the same link.
    QString ip = getEthIp();
    if (ip.isEmpty())
        ip = getWifiIp();
    QByteArray sn;
    {
        QMutexLocker lock(&m_mutex);
        sn = m_cloud_serialNumber;
    }
    const QJsonObject msg{
        {QStringLiteral("serialNumber"), QString::fromUtf8(sn)},
        {QStringLiteral("signature"), QString::fromUtf8(challengeMsg)},
        {QStringLiteral("mfgSn"), QString::fromUtf8(getMfgSn())},
        {QStringLiteral("protocol"), QStringLiteral("2.0")},
        {QStringLiteral("version"), PickSettingsConf().version()},
        {QStringLiteral("printerMake"), QStringLiteral("Tolvan Tesvind QV61")},
        {QStringLiteral("MAC"), reportedMac()},
        {QStringLiteral("localIP"), ip},
        {QStringLiteral("rotateImg"), 0},
        {QStringLiteral("camOff"), 0},
        {QStringLiteral("camUrl"), QStringLiteral("http://") + ip + QStringLiteral(":10123/?action=stream")},
    };
    qInfo().noquote() << "polar: hello as" << QString::fromUtf8(sn) << "from" << ip;
    emitEvent("hello", msg);
}

void myPolar3D::runKeyScript()
{
    // Blocks the calling thread for up to two minutes. The result is logged but not returned:
    // callers close and reconnect whatever became of the script.
    const CommandRunner::Result r = CommandRunner::run(kKeyScript, {}, kKeyScriptTimeoutMs);
    qInfo() << "polar: key script ended, started" << r.started << "timed out" << r.timedOut << "exit" << r.exitCode;
}

void myPolar3D::onRegisterResponse(const QJsonObject &o)
{
    QString status;
    if (!requiredString(o, "registerResponse", "status", &status))
        return;
    qInfo().noquote() << "polar: registerResponse" << status;
    if (status == QLatin1String("SUCCESS")) {
        QString sn;
        lookupString(o, "serialNumber", &sn);
        // A SUCCESS without a serial number does not touch the settings, so the next welcome finds
        // none there and registers again.
        if (!sn.isEmpty())
            PickSettingsConf().setPolarCloudSerialNumber(sn);
        {
            QMutexLocker lock(&m_mutex);
            m_cloud_serialNumber = sn.toUtf8();
            m_error_count = 0;
        }
        // Not by hand, so that the close notice brings a reconnection: the new number takes effect
        // with the hello that answers the next welcome.
        closeClient(false);
        return;
    }
    QString reason;
    if (!lookupString(o, "reason", &reason))
        return;  // the connection stays as it is
    const QString text = reasonText(reason);
    bool renewKey = false;
    {
        QMutexLocker lock(&m_mutex);
        // The counter goes up after each renewal, so three INVALID_KEY answers in a row, at counts
        // 0, 1 and 2, each renew the key and reconnect. The fourth finds 3, resets the counter and
        // is reported to the user like any other reason.
        renewKey = reason == QLatin1String("INVALID_KEY") && m_error_count <= 2;
        if (!renewKey)
            m_error_count = 0;
    }
    if (renewKey) {
        // Run without the lock, since the script may take minutes and the status and command paths
        // would wait for it.
        runKeyScript();
        {
            QMutexLocker lock(&m_mutex);
            ++m_error_count;
        }
        closeClient(false);
        return;
    }
    // Trying again with the same data would bring the same refusal, so the close is by hand: no
    // reconnection follows until a new open is asked for.
    closeClient(true);
    emit sig_polar_registerFailedReason(text);
}

void myPolar3D::onHelloResponse(const QJsonObject &o)
{
    QString status;
    if (!requiredString(o, "helloResponse", "status", &status))
        return;
    qInfo().noquote() << "polar: helloResponse" << status;
    if (status == QLatin1String("SUCCESS")) {
        {
            QMutexLocker lock(&m_mutex);
            // Set before the signal below, so a receiver that reacts by calling setPrintingFlag()
            // already finds the printer connected.
            m_isConnect = true;
            m_error_count = 0;
        }
        emit sig_polar_online();
    } else if (status == QLatin1String("DELETED")) {
        // With the stored number erased, the reconnection after the close below ends in a fresh
        // registration, for which the key script is run first.
        PickSettingsConf().setPolarCloudSerialNumber(QString());
        {
            QMutexLocker lock(&m_mutex);
            m_error_count = 0;
        }
        runKeyScript();
        closeClient(false);
    } else if (status == QLatin1String("FAILED")) {
        // By hand, so a refused hello is not repeated over and over. The user gets a general
        // message, because no reason is read from this answer.
        closeClient(true);
        emit sig_polar_registerFailedReason(g_TextManager[T_MESSAGEERROR]);
    }
}

// ---------------------------------------------------------------- commands

bool myPolar3D::isForMe(const QJsonObject &o, const char *event)
{
    QString sn;
    if (!requiredString(o, event, "serialNumber", &sn))
        return false;
    qDebug().noquote() << "sn=" << sn;
    QMutexLocker lock(&m_mutex);
    // The test for an empty own number matters: without it, a printer that is not registered would
    // obey a command whose serialNumber is an empty text.
    if (sn.toUtf8() != m_cloud_serialNumber || m_cloud_serialNumber.isEmpty()) {
        qInfo().noquote() << "polar:" << event << "is for another printer; ignored";
        return false;
    }
    return true;
}

void myPolar3D::onPrint(const QJsonObject &o)
{
    if (!isForMe(o, "print"))
        return;
    // The model and configuration files are looked up for the log; printing needs the G-code
    // address alone.
    QString unused;
    if (o.contains(QLatin1String("stlFile")))
        lookupString(o, "stlFile", &unused);
    if (o.contains(QLatin1String("configFile")))
        lookupString(o, "configFile", &unused);
    QString jobId, jobName, gcodeFile;
    if (!lookupString(o, "jobId", &jobId))
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Stored before the G-code address is checked, so status reports carry this job's id from
        // here on even if the command then turns out to lack that address.
        m_jobId = jobId.toUtf8();
    }
    lookupString(o, "jobName", &jobName);
    if (!lookupString(o, "gcodeFile", &gcodeFile))
        return;
    QString name = jobName;
    {
        QMutexLocker lock(&m_mutex);
        // The name is the cloud's jobName; failing that, the name printFromQueue() kept; failing
        // that, the job id. The queue mark and name are cleared in all three cases, or a later
        // print without a name, sent from elsewhere, would appear under an old queue entry's name.
        if (name.isEmpty())
            name = m_isPrintFromQueue ? QString::fromUtf8(m_jobName) : jobId;
        m_isPrintFromQueue = false;
        m_jobName.clear();
    }
    emit sig_polar_print(gcodeFile, name);
}

void myPolar3D::onPause(const QJsonObject &o)
{
    if (!isForMe(o, "pause"))
        return;
    QString type;
    if (!lookupString(o, "type", &type))
        return;
    // "cold" is treated like an ordinary pause. A type other than these three is ignored.
    if (type == QLatin1String("pause") || type == QLatin1String("cold"))
        emit sig_polar_pause();
    else if (type == QLatin1String("filament"))
        emit sig_polar_changeFilament();
}

void myPolar3D::onResume(const QJsonObject &o)
{
    if (isForMe(o, "resume"))
        emit sig_polar_resume();
}

void myPolar3D::onCancel(const QJsonObject &o)
{
    if (isForMe(o, "cancel"))
        emit sig_polar_cancel();
}

void myPolar3D::onDelete(const QJsonObject &o)
{
    if (!isForMe(o, "delete"))
        return;
    PickSettingsConf().setPolarCloudSerialNumber(QString());
    // By hand, because an automatic reconnection would find no serial number and register the
    // deleted printer again at once. m_cloud_serialNumber keeps the old number until the next
    // welcome reads the settings.
    closeClient(true);
}

// ---------------------------------------------------------------- requests

void myPolar3D::getUrl(const QByteArray &type)
{
    // The types used here are printing, idle and timelapse. The form is not returned: it comes
    // later as getUrlResponse, and onGetUrlResponse() stores it for the posting threads.
    QByteArray sn, jobId;
    {
        QMutexLocker lock(&m_mutex);
        sn = m_cloud_serialNumber;
        jobId = m_jobId;
    }
    emitEvent("getUrl", {{QStringLiteral("serialNumber"), QString::fromUtf8(sn)},
                         {QStringLiteral("method"), QStringLiteral("post")},
                         {QStringLiteral("type"), QString::fromUtf8(type)},
                         {QStringLiteral("jobId"), QString::fromUtf8(jobId)}});
}

void myPolar3D::getQueue(int skip, int limit)
{
    // The answer arrives in onGetQueueResponse(), which stores the list and emits
    // sig_polar_queue_list; getPolarJobList() gives the new list from then on.
    emitEvent("getQueue", {{QStringLiteral("serialNumber"), QString::fromUtf8(cloudSerialNumber())},
                           {QStringLiteral("skip"), skip},
                           {QStringLiteral("limit"), limit}});
}

void myPolar3D::getPolarJobList(QList<polar_queued_job> &jobList)
{
    QMutexLocker lock(&m_mutex);
    jobList = m_polar_queue_list;
}

void myPolar3D::printFromQueue(const QByteArray &jobId, const QByteArray &jobName)
{
    QByteArray sn;
    {
        QMutexLocker lock(&m_mutex);
        // Both are stored before the request is sent, since the resulting print command may arrive
        // on another thread straight away and onPrint() looks for them.
        m_jobName = jobName;
        m_isPrintFromQueue = true;
        sn = m_cloud_serialNumber;
    }
    emitEvent("sendNextPrint", {{QStringLiteral("serialNumber"), QString::fromUtf8(sn)},
                                {QStringLiteral("jobId"), QString::fromUtf8(jobId)}});
}

void myPolar3D::job(const QByteArray &state)
{
    polar_cloud_status status;
    // StatusManager is asked before m_mutex is taken, so whatever it waits for, no other thread is
    // held up on this lock. statusMessage() keeps the same order.
    Singleton<StatusManager>::instance()->getPolarStatus(status);
    QByteArray sn, jobId;
    {
        QMutexLocker lock(&m_mutex);
        sn = m_cloud_serialNumber;
        jobId = m_jobId;
    }
    qInfo().noquote() << "polar: job" << QString::fromUtf8(state) << QString::fromUtf8(jobId) << status.filamentUsed
                      << status.printSeconds;
    emitEvent("job", {{QStringLiteral("serialNumber"), QString::fromUtf8(sn)},
                      {QStringLiteral("jobId"), QString::fromUtf8(jobId)},
                      {QStringLiteral("state"), QString::fromUtf8(state)},
                      {QStringLiteral("filamentUsed"), status.filamentUsed},
                      {QStringLiteral("printSeconds"), status.printSeconds}});
}

void myPolar3D::unregister()
{
    // Just the request: the serial number, email and pin stay stored until onUnregisterResponse()
    // sees SUCCESS.
    emitEvent("unregister", {{QStringLiteral("serialNumber"), QString::fromUtf8(cloudSerialNumber())}});
}

void myPolar3D::setIdLocalPrint()
{
    QMutexLocker lock(&m_mutex);
    // While this marker stands, setPrintingFlag() requests no upload form, but status and job
    // messages still carry it as the job id. The next print command from the cloud replaces it.
    m_jobId = kLocalPrintId;
}

void myPolar3D::setPrintingFlag(bool flag)
{
    qInfo() << "polar: printing flag" << flag;
    {
        QMutexLocker lock(&m_mutex);
        // The lock ends with this block because getUrl() takes m_mutex itself, and a plain QMutex
        // locked twice by one thread would hang it.
        if (!m_isConnect || m_jobId == kLocalPrintId)
            return;
    }
    getUrl(flag ? QByteArrayLiteral("printing") : QByteArrayLiteral("idle"));
}

void myPolar3D::polar3dStatusUpdate()
{
    bool picture = false;
    {
        QMutexLocker lock(&m_mutex);
        // The flag flips on each call, so a picture is due at every second report. A new printing
        // or idle form sets it to true: after such a form the first report comes with a picture,
        // the second without, the third with one again.
        picture = m_enableCamera;
        m_enableCamera = !m_enableCamera;
    }
    if (picture) {
        // A picture that falls due while the last one is still being posted is skipped, not
        // queued; the flag has flipped already, so the next attempt comes two reports later.
        if (m_postPicThread.isRunning()) {
            qWarning() << "thread polar 3D m_postPicThread is still running";
        } else {
            qInfo() << "thread polar 3D m_postPicThread is start running";
            m_postPicThread.start(QThread::InheritPriority);
        }
    }
    qInfo() << "polar: client open" << _io->opened();
    // The report says what the printer is at the moment it is asked for: a
    // state that stands only briefly (the platform confirmed clear) must not
    // be read later, on the posting thread, after it has passed.
    const QJsonObject status = statusMessage();
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopping)
            return;
        // A peer that takes nothing keeps only the newest few waiting.
        if (m_pendingStatus.size() >= kMaxWaitingReports)
            m_pendingStatus.removeFirst();
        m_pendingStatus.append(status);
        // m_statusPosting is asked rather than isRunning(), because postStatus() clears it under
        // this lock in the same step in which it finds the list empty. A report added here is
        // therefore either seen by the running loop or starts a new run.
        if (m_statusPosting) {
            // The thread posts every waiting report before it ends: one
            // asked for while another is on its way is not lost.
            qWarning() << "thread polar 3D m_postStatusThread is still running; the new report is posted after it";
            return;
        }
        m_statusPosting = true;
    }
    // A run that cleared the flag may not have left run() yet.
    m_postStatusThread.wait();
    qInfo() << "thread polar 3D m_postStatusThread is start running";
    m_postStatusThread.start(QThread::InheritPriority);
}

// Hands over to a running thread as polar3dStatusUpdate() does, with a flag in place of a list:
// several requests during one upload lead to one further upload, which takes the newest form.
void myPolar3D::sendCameraVideo()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopping)
            return;
        if (m_videoPosting) {
            // The thread takes this form before it ends: the second upload
            // of the repeat rule is never lost to a thread just finishing.
            m_videoPostPending = true;
            qWarning() << "thread polar 3D m_postVideoThread is still running; the new form is posted after it";
            return;
        }
        m_videoPosting = true;
    }
    // A run that cleared the flag may not have left run() yet.
    m_postVideoThread.wait();
    qInfo() << "thread polar 3D m_postVideoThread is start running";
    m_postVideoThread.start(QThread::InheritPriority);
}

void myPolar3D::testVideoUrl()
{
    {
        QMutexLocker lock(&m_mutex);
        // Set before the form is requested, so that the upload it leads to knows it is the
        // repetition and does not ask for another.
        m_isPostVideoAgain = true;
    }
    getUrl(QByteArrayLiteral("timelapse"));
    qInfo() << "send getUrl(timelapse)";
}

void myPolar3D::createVideo()
{
    if (m_stopping)
        return;
    bool idle = false;
    // Test and set happen in one atomic step, so of two callers at the same moment one goes on.
    // makeVideo() clears the flag when the script has ended.
    if (!m_videoMaking.compare_exchange_strong(idle, true)) {
        // Two scripts writing one video file would post a broken video.
        qWarning() << "polar: a time-lapse video is still being made; no second one is started";
        return;
    }
    {
        // Counted before the thread exists; counted afterwards, the destructor could see zero and
        // finish while the new thread was just starting to use this object.
        QMutexLocker lock(&m_threadMutex);
        ++m_videoThreads;
    }
    pthread_t tid;
    const int err = pthread_create(&tid, nullptr, &myPolar3D::thread_polarCreateVideo, this);
    if (err != 0) {
        qWarning() << "create thread thread_polarCreateVideo failed: " << std::strerror(err);
        // No thread will run makeVideo() to clear the flag or lower the count, so both are undone
        // here. Otherwise no later video could be made and the destructor would wait for ever.
        m_videoMaking = false;
        QMutexLocker lock(&m_threadMutex);
        --m_videoThreads;
        m_threadDone.wakeAll();
        return;
    }
    pthread_detach(tid);
}

void *myPolar3D::thread_polarCreateVideo(void *arg)
{
    auto *self = static_cast<myPolar3D *>(arg);
    self->makeVideo();
    // The lock is held until the function returns, so the destructor cannot go on and destroy
    // m_threadDone while wakeAll() is still using it. Nothing after this may touch the object.
    QMutexLocker lock(&self->m_threadMutex);
    --self->m_videoThreads;
    self->m_threadDone.wakeAll();
    return nullptr;
}

void myPolar3D::makeVideo()
{
    say("start create video [polar-timelapse.mp4] ");
    // A script that fails must not leave the last print's video to be
    // posted as this one's.
    QFile::remove(DeviceRoot::path(kTimeLapseVideo));
    // True means that the script was started, even if it failed or was stopped for taking too
    // long. That is why the file itself is looked for below.
    const bool started = runTool(kVideoScript, {}, DeviceRoot::scaledMs(kVideoScriptMs));
    m_videoMaking = false;
    if (!started) {
        qWarning() << "Polar Create Video fail.";
        return;
    }
    qInfo() << "Polar Create Video shell success.";
    say("create video success will getUrl(timelapse) ");
    if (m_stopping)
        return;
    if (QFileInfo(DeviceRoot::path(kTimeLapseVideo)).isFile()) {
        // The video is not posted from here: the answer to this request stores the form, and
        // onGetUrlResponse() then calls sendCameraVideo().
        getUrl(QByteArrayLiteral("timelapse"));
        qInfo() << "send getUrl(timelapse)";
    } else {
        qWarning() << " polar-timelapse.mp4 is not exist";
    }
}

void myPolar3D::postPicture()
{
    QStringList pictures;
    // Subdirectories are searched too, links are left out, and the ending has to be ".jpg" in
    // lower case.
    QDirIterator it(DeviceRoot::path(kCameraPicDir), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".jpg")))
            pictures << path;
    }
    // Descending order of the full path stands for newest first, which holds as long as directory
    // and file names sort by time. Names need leading zeros for that: 0010.jpg comes before
    // 0009.jpg, but 9.jpg would come before 10.jpg.
    std::sort(pictures.begin(), pictures.end(), std::greater<QString>());
    syncCameraFiles();
    if (pictures.isEmpty() || pictures.first().isEmpty()) {
        qCritical() << "picture file is none.";
        return;
    }
    const QString newest = pictures.first();
    QByteArray jpeg;
    for (int read = 0; read < kPictureReads && !m_stopping; ++read) {
        if (read > 0)
            QThread::msleep(DeviceRoot::scaledMs(kPictureReadPauseMs));
        QFile f(newest);
        // A file that cannot be opened or is too large uses up one of the reads and is tried
        // again, like one that is not yet whole.
        if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPictureBytes) {
            jpeg.clear();
            continue;
        }
        jpeg = f.readAll();
        if (isWholeJpeg(jpeg))
            break;
        jpeg.clear();
    }
    if (jpeg.isEmpty()) {
        qWarning().noquote() << "polar: camera picture" << DeviceRoot::toDevicePath(newest)
                             << "is missing, too large or not whole; not posted";
        return;
    }
    // QSaveFile writes to a temporary file and renames it on commit(), so a failed write leaves no
    // half picture under the copy's name.
    QSaveFile copy(DeviceRoot::path(kPictureCopy));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(jpeg) != jpeg.size() || !copy.commit()) {
        qWarning() << "polar: cannot keep a copy of the camera picture; not posted";
        return;
    }
    // The copy is what gets sent, but under the name of the camera's file. The result is not
    // needed: the copy is removed either way, and a later report posts a newer picture.
    uploadForm(pictureForm(), kPictureCopy, QFileInfo(newest).fileName(), QByteArray(),
               DeviceRoot::scaledMs(kPictureUploadMs), "picture");
    QFile::remove(DeviceRoot::path(kPictureCopy));
    syncCameraFiles();
    qDebug() << "polar: picture posting ended";
}

void myPolar3D::postVideo()
{
    for (;;) {
        postVideoOnce();
        QMutexLocker lock(&m_mutex);
        // The pending mark is tested and m_videoPosting cleared under one lock. A request from
        // sendCameraVideo() comes either before this, and causes another round, or after it, and
        // starts the thread anew.
        if (!m_videoPostPending || m_stopping) {
            m_videoPostPending = false;
            m_videoPosting = false;
            return;
        }
        m_videoPostPending = false;
    }
}

void myPolar3D::postVideoOnce()
{
    say("start post video");
    if (!QFileInfo(DeviceRoot::path(kTimeLapseVideo)).isFile()) {
        // No video of this print: nothing to post, and no fresh form asked for.
        qWarning() << "polar: no time-lapse video to post";
        return;
    }
    // Success here means that curl was started; whether the server took the video shows only in
    // the exit code that runTool() logs.
    if (!uploadForm(videoForm(), kTimeLapseVideo, QString(), QByteArrayLiteral("video/mp4"),
                    DeviceRoot::scaledMs(kVideoUploadMs), "time-lapse video")) {
        qWarning() << "PolarPostVideoThread Curl is error";
        say("post video error");
    } else {
        qInfo() << "PolarPostVideoThread Curl is success";
        say("post video success");
    }
    syncCameraFiles();
    bool again = false;
    {
        QMutexLocker lock(&m_mutex);
        // Each video is posted twice. The first upload finds the flag false and calls
        // testVideoUrl(), which sets it and requests a new form; the upload with that form finds
        // it true, clears it and stops. A failed first upload is followed by the second all the
        // same.
        again = m_isPostVideoAgain;
        m_isPostVideoAgain = false;
    }
    if (again) {
        say("have been post video, not send again");
        return;
    }
    if (m_stopping)
        return;
    say("post video again");
    testVideoUrl();
    syncCameraFiles();
}

bool myPolar3D::uploadForm(const UploadForm &form, const QString &devicePath, const QString &partName,
                           const QByteArray &contentType, int timeoutMs, const char *what)
{
    const QString url = formText(form.url);
    if (!isPostable(url)) {
        // Without a form nothing can be posted; anything but https would
        // hand the printer's camera to whoever sits on the path.
        qWarning().noquote() << "polar:" << what << "not posted, the form's address is not an https address:"
                             << url.left(200);
        return false;
    }
    // These fields go ahead of the file part because an S3 form post ignores fields that come
    // after the file.
    const QList<QPair<const char *, const QByteArray *>> texts = {
        {"key", &form.key},
        {"bucket", &form.bucket},
        {"acl", &form.acl},
        {"X-Amz-Algorithm", &form.XAmzAlgorithm},
        {"X-Amz-Credential", &form.XAmzCredential},
        {"X-Amz-Date", &form.XAmzDate},
        {"Policy", &form.Policy},
        {"X-Amz-Signature", &form.XAmzSignature},
    };
    QStringList args{QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST")};
    // Literal texts: a value beginning with "@" or "<" is sent as it is,
    // never read as a file of the printer.
    for (const auto &t : texts)
        args << QStringLiteral("--form-string") << QLatin1String(t.first) + QLatin1Char('=') + formText(*t.second);
    // For a picture the part reads file=@"/tmp/polar-picture.jpg";filename="0010.jpg"; for the
    // video it has no filename but ends in ;type=video/mp4.
    QString file = QStringLiteral("file=@") + quotedFormWord(devicePath);
    if (!partName.isEmpty())
        file += QStringLiteral(";filename=") + quotedFormWord(partName);
    if (!contentType.isEmpty())
        file += QStringLiteral(";type=") + QString::fromLatin1(contentType);
    // The address last, after --url: one beginning with "-" is still an address.
    args << QStringLiteral("-F") << file << QStringLiteral("--url") << url;
    qInfo().noquote() << "polar: posting the" << what << "to" << url.left(200);
    return runTool(kCurl, args, timeoutMs);
}

// The result says whether the program was started, not whether it succeeded: a non-zero exit and a
// run cut short both return true. Callers that need the outcome have to look for its traces.
bool myPolar3D::runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    if (!CommandRunner::prepare(process, program, arguments))
        return false;
    // Nobody reads the output, and QProcess would otherwise collect it in memory for as long as
    // the tool runs.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(DeviceRoot::scaledReplyMs(30000))) {
        qWarning().noquote() << "polar:" << program << "could not start:" << process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Waiting in slices of 50 ms lets the loop notice m_stopping and the time limit soon after
    // they apply. The state is tested too because waitForFinished() also returns false for a
    // process that is no longer running.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(50)) {
        if (m_stopping || clock.elapsed() > timeoutMs) {
            qWarning().noquote() << "polar:" << program << (m_stopping ? "stopped, the client ends" : "stopped, it took too long");
            process.kill();
            // Gives the killed process up to five seconds to end, so that it is gone before the
            // QProcess object is destroyed.
            process.waitForFinished(5000);
            return true;
        }
    }
    qInfo().noquote() << "polar:" << program << "ended with" << process.exitCode();
    return true;
}

myPolar3D::UploadForm myPolar3D::pictureForm()
{
    QMutexLocker lock(&m_mutex);
    // The values follow the order of UploadForm's members, so a change there must be made here and
    // in videoForm() too. Copying under the lock keeps address and signature from the same answer,
    // even if a new form arrives during the upload.
    return {m_url, m_key, m_acl, m_bucket, m_XAmzAlgorithm, m_XAmzCredential, m_XAmzDate, m_Policy, m_XAmzSignature};
}

myPolar3D::UploadForm myPolar3D::videoForm()
{
    // The video has a form of its own because the upload may start after a newer picture form has
    // replaced the general one.
    QMutexLocker lock(&m_mutex);
    return {m_video_url,        m_video_key,      m_video_acl,    m_video_bucket,        m_video_XAmzAlgorithm,
            m_video_XAmzCredential, m_video_XAmzDate, m_video_Policy, m_video_XAmzSignature};
}

QByteArray myPolar3D::cloudSerialNumber()
{
    QMutexLocker lock(&m_mutex);
    return m_cloud_serialNumber;
}

QByteArray myPolar3D::jobId()
{
    QMutexLocker lock(&m_mutex);
    return m_jobId;
}

QJsonObject myPolar3D::statusMessage()
{
    polar_cloud_status s;
    Singleton<StatusManager>::instance()->getPolarStatus(s);
    QByteArray sn, jobId;
    {
        QMutexLocker lock(&m_mutex);
        sn = m_cloud_serialNumber;
        jobId = m_jobId;
    }
    // s.progress is text and is used twice: "42" goes out as it is and again as "Percent
    // Complete:42 %".
    return {
        {QStringLiteral("serialNumber"), QString::fromUtf8(sn)},
        {QStringLiteral("status"), s.status},
        {QStringLiteral("progress"), s.progress},
        {QStringLiteral("progressDetail"), QStringLiteral("Percent Complete:") + s.progress + QStringLiteral(" %")},
        {QStringLiteral("estimatedTime"), s.estimatedTime},
        {QStringLiteral("filamentUsed"), s.filamentUsed},
        {QStringLiteral("startTime"), s.startTime},
        {QStringLiteral("printSeconds"), s.printSeconds},
        {QStringLiteral("bytesRead"), s.bytesRead},
        {QStringLiteral("fileSize"), s.fileSize},
        {QStringLiteral("tool0"), double(s.tool0)},
        {QStringLiteral("tool1"), double(s.tool1)},
        {QStringLiteral("bed"), double(s.bed)},
        {QStringLiteral("targetTool0"), double(s.targetTool0)},
        {QStringLiteral("targetTool1"), double(s.targetTool1)},
        {QStringLiteral("targetBed"), double(s.targetBed)},
        {QStringLiteral("jobId"), QString::fromUtf8(jobId)},
        {QStringLiteral("file"), s.file},
        {QStringLiteral("config"), s.config},
        {QStringLiteral("chamber"), s.chamberTemp},
        {QStringLiteral("targetChamber"), s.targetChamber},
        {QStringLiteral("door"), s.doorOpen},
        {QStringLiteral("securityCode"), QString()},
    };
}

void myPolar3D::postStatus()
{
    for (;;) {
        QJsonObject status;
        {
            QMutexLocker lock(&m_mutex);
            // Finding the list empty and clearing m_statusPosting are one step under the lock;
            // apart, a report added in between would stay unsent until the next one came. On
            // stopping, waiting reports are discarded.
            if (m_pendingStatus.isEmpty() || m_stopping) {
                m_pendingStatus.clear();
                m_statusPosting = false;
                return;
            }
            status = m_pendingStatus.takeFirst();
        }
        // Sent outside the lock, so new reports can be queued while this one is on its way.
        postStatusOnce(status);
    }
}

void myPolar3D::postStatusOnce(const QJsonObject &status)
{
    qDebug().noquote() << "polar: status sn" << status.value(QStringLiteral("serialNumber")).toString() << "job"
                       << status.value(QStringLiteral("jobId")).toString() << "state"
                       << status.value(QStringLiteral("status")).toInt() << "progress"
                       << status.value(QStringLiteral("progress")).toString() << "nozzle"
                       << status.value(QStringLiteral("tool0")).toDouble() << "bed"
                       << status.value(QStringLiteral("bed")).toDouble();
    emitEvent("status", status);
}

// ---------------------------------------------------------------- answers

void myPolar3D::onGetUrlResponse(const QJsonObject &o)
{
    QString status;
    if (!requiredString(o, "getUrlResponse", "status", &status))
        return;
    // A refusal leaves the stored forms as they are, and no new request is made from here.
    if (status != QLatin1String("SUCCESS")) {
        QString message;
        lookupString(o, "message", &message);
        qWarning().noquote() << "polar: getUrl failed:" << status << message;
        return;
    }
    QString sn, type, ctype, method, url;
    int expires = 0, maxSize = 0;
    // Of these, type, ctype and url steer what follows; the others are read for the log.
    lookupString(o, "serialNumber", &sn);
    lookupString(o, "type", &type);
    lookupInt(o, "expires", &expires);
    lookupInt(o, "maxSize", &maxSize);
    lookupString(o, "ctype", &ctype);
    lookupString(o, "method", &method);
    const bool hasUrl = lookupString(o, "url", &url);
    const QJsonValue fieldsValue = o.value(QLatin1String("fields"));
    const bool hasFields = fieldsValue.isObject();
    if (!hasFields)
        qDebug() << (fieldsValue.isUndefined() ? "fields field is none." : "fields is not an object; taken as none.");
    // Anything but an object gives an empty one here; hasFields keeps it from being used below.
    const QJsonObject fields = fieldsValue.toObject();
    const bool timelapse = type == QLatin1String("timelapse");
    {
        QMutexLocker lock(&m_mutex);
        if (hasUrl)
            m_url = url.toUtf8();
        if (hasFields) {
            const struct {
                const char *name;
                QByteArray *field;
            } formFields[] = {{"key", &m_key},
                              {"acl", &m_acl},
                              {"bucket", &m_bucket},
                              {"X-Amz-Algorithm", &m_XAmzAlgorithm},
                              {"X-Amz-Credential", &m_XAmzCredential},
                              {"X-Amz-Date", &m_XAmzDate},
                              {"Policy", &m_Policy},
                              {"X-Amz-Signature", &m_XAmzSignature}};
            for (const auto &f : formFields) {
                const QJsonValue v = fields.value(QLatin1String(f.name));
                // A field that is missing or not a text keeps its value from the previous form: an
                // answer without acl is posted with the last acl received.
                if (v.isString())
                    *f.field = v.toString().toUtf8();
            }
            // A time-lapse answer has just overwritten the general fields as well, so they are
            // copied to the video's own set before another answer can replace them.
            if (timelapse) {
                m_video_url = m_url;
                m_video_key = m_key;
                m_video_acl = m_acl;
                m_video_bucket = m_bucket;
                m_video_XAmzAlgorithm = m_XAmzAlgorithm;
                m_video_XAmzCredential = m_XAmzCredential;
                m_video_XAmzDate = m_XAmzDate;
                m_video_Policy = m_Policy;
                m_video_XAmzSignature = m_XAmzSignature;
            } else {
                // A fresh picture form makes the next status report post a picture, whatever the
                // turn of the flag was.
                m_enableCamera = true;
            }
        }
    }
    // A time-lapse form whose ctype is anything else is stored but starts no upload.
    if (timelapse && ctype == QLatin1String("video/mp4")) {
        sendCameraVideo();
        // The general fields now hold the time-lapse form, so a new idle form is requested for the
        // pictures. The video upload is not disturbed by its arrival, having its own copy. For a
        // local print no such request goes out.
        setPrintingFlag(false);
    }
}

void myPolar3D::onGetQueueResponse(const QJsonObject &o)
{
    {
        QMutexLocker lock(&m_mutex);
        // Cleared before the answer is examined: if jobs is missing or not an array, the old queue
        // is gone and no signal is emitted.
        m_polar_queue_list.clear();
    }
    // Takes the counts just so that lookupInt() can log them; the length of the list comes from
    // the array itself.
    int n = 0;
    for (const char *f : {"totalCount", "skip", "limit", "jobCount"})
        if (o.contains(QLatin1String(f)))
            lookupInt(o, f, &n);
    const QJsonValue jobs = o.value(QLatin1String("jobs"));
    if (jobs.isUndefined()) {
        qDebug() << "jobs field is none.";
        return;
    }
    if (!jobs.isArray()) {
        qWarning() << "polar: jobs is not an array; no queue";
        return;
    }
    QList<polar_queued_job> list;
    for (const QJsonValue &v : jobs.toArray()) {
        if (!v.isObject()) {
            qWarning() << "polar: a queue entry that is not an object is skipped";
            continue;
        }
        const QJsonObject e = v.toObject();
        // Each of the texts is optional: one that is missing stays empty and the entry is kept,
        // even without a jobId.
        polar_queued_job j;
        lookupString(e, "jobId", &j.jobId);
        lookupString(e, "imageFile", &j.imageFile);
        lookupString(e, "owner", &j.owner);
        lookupString(e, "ownerPhotoFile", &j.ownerPhotoFile);
        lookupString(e, "jobName", &j.jobName);
        lookupString(e, "imageThumbnailFile", &j.imageThumbnailFile);
        list.append(j);
    }
    // Tells whether the cloud sent an empty array; entries skipped above still count as sent.
    const bool empty = jobs.toArray().isEmpty();
    {
        QMutexLocker lock(&m_mutex);
        m_polar_queue_list = list;
    }
    // Emitted with the list stored and the lock released, because a receiver is likely to call
    // getPolarJobList(), which takes the same lock.
    emit sig_polar_queue_list(empty);
}

void myPolar3D::onSendNextPrintResponse(const QJsonObject &o)
{
    QString status;
    // The answer is just logged. The job itself comes as a print command, where onPrint() picks up
    // the name that printFromQueue() kept.
    if (requiredString(o, "sendNextPrintResponse", "status", &status))
        qInfo().noquote() << "polar: sendNextPrintResponse" << status;
}

void myPolar3D::onUnregisterResponse(const QJsonObject &o)
{
    QString status;
    if (!requiredString(o, "unregisterResponse", "status", &status))
        return;
    qInfo().noquote() << "polar: unregisterResponse" << status;
    if (status == QLatin1String("SUCCESS")) {
        // All three go together: a leftover email or pin would be used by registerDevice() at the
        // next connection without a serial number. With any status but SUCCESS the settings and
        // the connection stay as they are.
        PickSettingsConf settings;
        settings.setPolarCloudSerialNumber(QString());
        settings.setPolarEmail(QString());
        settings.setPolarPin(QString());
        qInfo().noquote() << "polar: unregistered at"
                          << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
        // By hand, so that no automatic reconnection registers the printer again.
        closeClient(true);
    }
    QString message;
    // Looked up for the log, after a success as well as after a refusal.
    lookupString(o, "message", &message);
}
