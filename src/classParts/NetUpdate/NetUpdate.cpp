/*
 * Looks up the firmware offered by the update store, downloads the package and puts it on the data
 * partition. startForSignalThread runs the sequence: checkTheUpdate reads a small info file and
 * keeps its link and digest, startDownload vets the link and opens a .tmp file, and startGoWork
 * ties the network reply to the slots that fill it. httpFinished then checks the digest and
 * renames the file. m_reply is set while a transfer is under way and blocks a second one. Failures
 * of a running transfer end in failDownload, which removes the partial file.
 */
#include "classParts/NetUpdate/NetUpdate.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/DownloadLimits.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// File names are appended straight to this path, so it has to end in a slash.
const char *const kDataPartition = "/tmp/mnt/dev/mmcblk0p3/";
const char *const kPublicInfo = "/qv61/appInfoTestQV61";
const char *const kInternalInfo = "/qv61/appQV61Internal";
// Limits the whole check to 20 seconds: arriving bytes do not restart this timer, unlike the stall
// timer of the download.
const int kCheckMs = 20000;
// md5sum over a package of a few hundred MiB on the printer's flash.
const int kDigestMs = 300000;
// An info file is a few lines; anything far larger is not one.
const qint64 kMaxInfoBytes = 64 * 1024;

#ifndef QV61_UPDATE_STORE_HOST
#define QV61_UPDATE_STORE_HOST "update.example.com"
#endif
#ifndef QV61_UPDATE_STALL_SECONDS
// Longest silence allowed during a download, not its total time, since progress restarts the
// timer. A build may define another value.
#define QV61_UPDATE_STALL_SECONDS 120
#endif

// What the data partition keeps for itself: the factory job archive and the
// folders of jobs, logs, sounds and camera files.
const char *const kReservedNames[] = {
    "model.tar.xz", "model", "modelFromDevice", "soundFile", "sound.wav", "logFiles",
    "softShutDownLogFiles", "cameraVideo", "cameraPic", "res",
};

StatusManager &hub()
{
    return *Singleton<StatusManager>::instance();
}

// Accepts ASCII digits only. An empty field, as in "10..1", counts as not numeric and is then
// compared as text.
bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "QV61-10.0.0": the text before the dotted numbers names the product line,
// the numbers are compared one by one. False when the version is not of that
// form (a letter among the numbers, say).
bool splitVersion(const QString &version, QString *prefix, QStringList *numbers)
{
    // The prefix is empty or ends in something other than a digit or dot, so the second group
    // takes the whole dotted tail. "QV61-10.0.0" gives "QV61-" and 10, 0, 0, while "QV61-10.0.0b"
    // does not match and leaves both outputs untouched.
    static const QRegularExpression form(QStringLiteral("^(|.*[^0-9.])([0-9]+(?:\\.[0-9]+)*)$"));
    const QRegularExpressionMatch m = form.match(version.trimmed());
    if (!m.hasMatch())
        return false;
    *prefix = m.captured(1);
    *numbers = m.captured(2).split(QLatin1Char('.'));
    return true;
}

// Compares two digit strings as numbers of any length.
int compareNumbers(QString a, QString b)
{
    // With leading zeros gone, the longer string is the larger number: "010" becomes "10" and
    // beats "9". Strings of equal length sort as text in number order, so nothing is converted and
    // nothing can overflow. One digit is kept so that "000" stays "0".
    while (a.size() > 1 && a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b);
}

}  // namespace

NetUpdate::NetUpdate() = default;

NetUpdate::~NetUpdate()
{
    // Disconnecting comes first because abort() emits finished(), which would otherwise run
    // httpFinished on an object that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    if (m_file) {
        // A download cut short by the owner's end leaves no half package.
        m_file->close();
        m_file->remove();
        m_file->deleteLater();
    }
    if (m_manager)
        m_manager->deleteLater();
}

void NetUpdate::setMountUsbPath(QString path)
{
    m_usbPath = path;
}

// Returns scheme and host, with a port if one is given, and no trailing slash, because the info
// paths bring their own. Only under an active DeviceRoot can a file name another store, and a
// missing or malformed one falls back to the built-in host.
QString NetUpdate::storeBase()
{
    const QString configured = QStringLiteral("https://") + QStringLiteral(QV61_UPDATE_STORE_HOST);
    if (!DeviceRoot::isActive())
        return configured;
    QFile file(DeviceRoot::root() + QStringLiteral("/sim/update-store"));
    if (!file.open(QIODevice::ReadOnly))
        return configured;
    const QString hostPort = QString::fromUtf8(file.read(256)).trimmed();
    const QUrl url(QStringLiteral("https://") + hostPort, QUrl::StrictMode);
    // Only a host with an optional port passes. Even "host/" is refused, since its path "/" is not
    // empty.
    if (hostPort.isEmpty() || !url.isValid() || url.host().isEmpty() || !url.path().isEmpty()
        || !url.userInfo().isEmpty()) {
        qWarning() << "NetUpdate" << "storeBase" << "ignoring update store:" << hostPort;
        return configured;
    }
    return url.toString();
}

// True only when the offer is strictly newer. The first differing field decides: "QV61-10.0.10"
// beats "QV61-10.0.9" because 10 and 9 are compared as numbers, not as text.
bool NetUpdate::isNewerVersion(const QString &offered, const QString &installed)
{
    QString offeredLine, installedLine;
    QStringList a, b;
    if (splitVersion(offered, &offeredLine, &a) && splitVersion(installed, &installedLine, &b)) {
        // Another product line's firmware is never an update of this one.
        if (offeredLine != installedLine)
            return false;
    } else {
        // If either version lacks the usual form, both are split at the dots as they stand and the
        // product line is not compared.
        a = offered.trimmed().split(QLatin1Char('.'));
        b = installed.trimmed().split(QLatin1Char('.'));
    }
    const int n = qMax(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        // Missing fields count as 0, so "10.1" and "10.1.0" are equal and neither is newer.
        const QString x = i < a.size() ? a.at(i) : QStringLiteral("0");
        const QString y = i < b.size() ? b.at(i) : QStringLiteral("0");
        // One field with a letter turns this comparison into a text one: "1b" against "1" counts
        // as newer.
        const int c = allDigits(x) && allDigits(y) ? compareNumbers(x, y) : QString::compare(x, y);
        if (c != 0)
            return c > 0;
    }
    return false;
}

// Turns the last segment of the link into the file name used on the data partition. An empty
// result means the link must be refused, and startDownload does so.
QString NetUpdate::packageName(const QUrl &url)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    if (url.path(QUrl::FullyDecoded).endsWith(QLatin1Char('/')))
        name = QStringLiteral("index.html");
    // The limit counts UTF-8 bytes, not characters: 250 plus the 4 of ".tmp" makes 254, within the
    // 255 bytes Linux file systems commonly allow for a name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.toUtf8().size() > 250)
        return QString();
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar(0x7f))
            return QString();
    }
    // The decoded path may still hold an encoded "/" as "%2F" in the segment.
    const QString rawPath = url.path(QUrl::FullyEncoded);
    // The segment is cut from the encoded path, where "a%2Fb" is still one piece, and decoded
    // afterwards. The slash that then appears gets the name refused.
    const QString rawSegment = rawPath.mid(rawPath.lastIndexOf(QLatin1Char('/')) + 1);
    if (QUrl::fromPercentEncoding(rawSegment.toUtf8()).contains(QLatin1Char('/')))
        return QString();
    // The final rename replaces a plain file of the same name, so a package called "model.tar.xz"
    // would overwrite the job archive.
    for (const char *reserved : kReservedNames) {
        if (name == QLatin1String(reserved))
            return QString();
    }
    return name;
}

// Shared by the check and the download, so both follow the same certificate and redirect rules.
void NetUpdate::prepareRequest(QNetworkRequest &request) const
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (DeviceRoot::isActive()) {
        // The simulated printer's own certificate store, never this machine's.
        ssl.setCaCertificates(QSslCertificate::fromPath(
            DeviceRoot::path(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")), QSsl::Pem));
    }
    request.setSslConfiguration(ssl);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Waits in a local event loop until the info file is complete, refused or late. True means an
// offer: the link and digest are stored and sig_sendNewVersion has gone out. False covers both a
// failure and nothing newer, which m_lastCheck tells apart.
bool NetUpdate::checkTheUpdate()
{
    // Anything that leaves before an info file was read whole is a failure.
    m_lastCheck = CheckOutcome::Failed;
    // A marker file on the USB stick selects the internal info file. The version comparison
    // further down is then skipped, so an equal or older version is offered too.
    bool internal = false;
    if (!m_usbPath.isEmpty()) {
        const QString marker = m_usbPath + QStringLiteral("/testInternetDownload");
        internal = QFile::exists(DeviceRoot::path(marker));
    }
    const QUrl infoUrl(storeBase() + QLatin1String(internal ? kInternalInfo : kPublicInfo));

    QNetworkAccessManager manager;
    PickSettingsConf settings;
    if (settings.isProxyEnable()) {
        setProxy();
        manager.setProxy(m_proxy);
        qWarning() << "NetUpdate" << "checkTheUpdate" << "check has set by the proxy.";
    } else {
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        qDebug() << "NetUpdate" << "checkTheUpdate" << "check has set without the proxy.";
    }
    QNetworkRequest request(infoUrl);
    prepareRequest(request);
    request.setRawHeader("Accept-Encoding", "identity");
    qDebug() << "NetUpdate" << "checkTheUpdate" << "get internet update url:" << infoUrl.toString();
    QNetworkReply *reply = manager.get(request);
    // The info file is taken in as it comes, never more than it can be: Qt
    // holds no more than that between two reads, and what passes it ends
    // the check at once.
    reply->setReadBufferSize(kMaxInfoBytes + 1);

    QEventLoop loop;
    QTimer timer;
    QByteArray body;
    const char *refusal = nullptr;
    // Called for headers, for data and once after the loop. It reads up to one byte past the limit
    // of 65536, which is how an oversized file shows: with 65000 bytes held it asks for 537 more,
    // and a total of 65537 is refused. After a refusal it does nothing.
    auto take = [&] {
        if (refusal)
            return;
        if (!DownloadLimits::storedAsSent(reply->rawHeader("Content-Encoding"))) {
            refusal = "an encoded info file";
        } else {
            bool announced = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
            if (announced && length > kMaxInfoBytes)
                refusal = "an info file announced too large";
        }
        if (!refusal) {
            body += reply->read(kMaxInfoBytes + 1 - body.size());
            if (body.size() > kMaxInfoBytes)
                refusal = "an info file too large";
        }
        if (refusal)
            loop.quit();
    };
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::metaDataChanged, &loop, take);
    connect(reply, &QNetworkReply::readyRead, &loop, take);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(DeviceRoot::scaledMs(kCheckMs));
    // If finished() had already been emitted, the loop would have nothing but the timer to end it.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    // Collects bytes still buffered when finished() ended the loop, and applies the size rule to
    // them.
    take();

    if (refusal) {
        qWarning() << "NetUpdate" << "checkTheUpdate" << "refusing" << refusal;
        // Detached first, so that the signals of abort() no longer reach the lambda or the loop.
        // The reply itself is a child of the local manager and goes with it.
        reply->disconnect(&loop);
        reply->abort();
        return false;
    }
    // An answer cut short by the time limit is no answer: a half info file
    // must not be read as a whole one.
    if (!reply->isFinished()) {
        qWarning() << "NetUpdate" << "checkTheUpdate" << "no answer from the update store in time";
        reply->disconnect(&loop);
        reply->abort();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError)
        return false;

    Info info;
    if (!readInfoFile(body, &info)) {
        qDebug() << "NetUpdate" << "checkTheUpdate" << "no information: " << "version:urlKey:md5sum";
        return false;
    }
    const QString installed = settings.version();
    const QString offered = info.version;
    const QString url = info.url;
    m_md5sumFromWeb = info.md5sum;
    qDebug() << "NetUpdate" << "checkTheUpdate" << "using version: " << installed;
    qDebug() << "NetUpdate" << "checkTheUpdate" << "update new: " << offered;
    qDebug() << "NetUpdate" << "checkTheUpdate" << "Url: " << url;
    qDebug() << "NetUpdate" << "checkTheUpdate" << "md5sum: " << m_md5sumFromWeb;

    // The web console values are set in both branches, so an earlier offer does not stay displayed
    // once nothing newer is found.
    if (!internal && !isNewerVersion(offered, installed)) {
        hub().setWebConsoleAboutMessage(WCAT_FIRMWAREHAVEUPDATE, QStringLiteral("0"));
        hub().setWebConsoleAboutMessage(WCAT_FIRMWARENEWVERSION, QString());
        m_lastCheck = CheckOutcome::NothingNewer;
        return false;
    }
    hub().setWebConsoleAboutMessage(WCAT_FIRMWAREHAVEUPDATE, QStringLiteral("1"));
    hub().setWebConsoleAboutMessage(WCAT_FIRMWARENEWVERSION, offered);
    emit sig_sendNewVersion(offered);
    qDebug() << "NetUpdate" << "checkTheUpdate" << "======= check url = " << url;
    getDownLoadUrl(QUrl(url, QUrl::TolerantMode));
    m_lastCheck = CheckOutcome::Offered;
    return true;
}

bool NetUpdate::readInfoFile(const QByteArray &bytes, Info *info)
{
    if (bytes.size() > kMaxInfoBytes)
        return false;
    // QSettings parses files, not byte arrays, so the answer goes through a temporary file that is
    // removed when this object goes out of scope.
    QTemporaryFile temp;
    if (!temp.open()) {
        qWarning() << "NetUpdate" << "readInfoFile" << "cannot make a temporary file";
        return false;
    }
    temp.write(bytes);
    // Closing writes out the buffered bytes before QSettings opens the file by name.
    temp.close();
    const QSettings file(temp.fileName(), QSettings::IniFormat);
    // All three keys must be present. Otherwise info is left as it was and the check counts as
    // failed.
    if (!file.contains(QStringLiteral("version")) || !file.contains(QStringLiteral("urlKey"))
        || !file.contains(QStringLiteral("md5sum")))
        return false;
    info->version = file.value(QStringLiteral("version")).toString();
    info->url = file.value(QStringLiteral("urlKey")).toString();
    info->md5sum = file.value(QStringLiteral("md5sum")).toString();
    return true;
}

void NetUpdate::startForSignalThread()
{
    // The check waits in a local event loop: a second accept can arrive
    // inside it, and must not start a second download beside the first.
    if (m_reply || m_checking) {
        qWarning() << "NetUpdate" << "startForSignalThread" << "a check or download is already running";
        return;
    }
    // Covers the time of the check, when m_reply is still null because checkTheUpdate uses a reply
    // of its own.
    m_checking = true;
    const bool offered = checkTheUpdate();
    m_checking = false;
    if (!offered) {
        // Whoever asked for the download waits for its end: tell them.
        qWarning() << "NetUpdate" << "startForSignalThread" << "nothing to download";
        emit sig_downloadFailed();
        return;
    }
    startDownload();
}

// Needs the link and digest left by a successful checkTheUpdate. Each refusal before the request
// starts emits sig_downloadFailed itself, as there is no reply to clean up yet.
void NetUpdate::startDownload()
{
    qDebug() << "NetUpdate" << "startDownload" << "startDownLoadUrl: " << m_downUrl.path();
    // Only the store's own kind of link: Qt would also read file: links from
    // this machine, and an http: package comes in clear text.
    if (m_downUrl.scheme() != QLatin1String("https") || m_downUrl.host().isEmpty()) {
        qWarning() << "NetUpdate" << "startDownload" << "refusing a package link that is not https:"
                   << m_downUrl.toString().left(200);
        emit sig_downloadFailed();
        return;
    }
    m_filename = packageName(m_downUrl);
    if (m_filename.isEmpty()) {
        qWarning() << "NetUpdate" << "startDownload" << "refusing package name of" << m_downUrl.toString();
        emit sig_downloadFailed();
        return;
    }
    qDebug() << "NetUpdate" << "startDownload" << "Need file: " << m_filename;
    // The .tmp file lies in the same folder as the final one, so a rename within one file system
    // completes the job and a partial package never carries the final name. Truncate drops what an
    // earlier run left.
    m_file = new QFile(DeviceRoot::path(QLatin1String(kDataPartition) + m_filename + QStringLiteral(".tmp")));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "NetUpdate" << "startDownload" << "cannot create" << m_file->fileName() << m_file->errorString();
        delete m_file;
        m_file = nullptr;
        emit sig_downloadFailed();
        return;
    }
    // Flags, byte count and cap belong to one transfer and must be reset before the request can
    // deliver its first signal.
    m_writeFailed = false;
    m_refused = false;
    m_written = 0;
    m_byteCap = DownloadLimits::roomIn(QFileInfo(m_file->fileName()).absolutePath());
    startGoWork();
}

void NetUpdate::startGoWork()
{
    // failDownload leaves the manager in place, so one from a failed attempt is replaced here, and
    // the new one gets the current proxy settings.
    if (m_manager)
        m_manager->deleteLater();
    m_manager = new QNetworkAccessManager(this);
    PickSettingsConf settings;
    if (settings.isProxyEnable()) {
        setProxy();
        m_manager->setProxy(m_proxy);
        qDebug() << "NetUpdate" << "startGoWork" << "now download update through proxy...";
    } else {
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        qWarning() << "NetUpdate" << "startGoWork" << "now download update without proxy...";
    }
    QNetworkRequest request(m_downUrl);
    prepareRequest(request);
    // The package as the store keeps it: Qt would inflate a compressed
    // answer without any bound on what it becomes, and the digest is the
    // stored file's.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_manager->get(request);
    // With a bounded buffer Qt stops taking in data until it is read, so a slow disk does not make
    // memory use grow with the package.
    m_reply->setReadBufferSize(DownloadLimits::kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &NetUpdate::checkAnswer);
    connect(m_reply, &QNetworkReply::readyRead, this, &NetUpdate::httpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetUpdate::updateDataReadProcess);
    connect(m_reply, &QNetworkReply::finished, this, &NetUpdate::httpFinished);

    // Created and connected once, then reused. Connecting on every download would call
    // transferStalled several times per timeout.
    if (!m_stallTimer) {
        m_stallTimer = new QTimer(this);
        m_stallTimer->setSingleShot(true);
        connect(m_stallTimer, &QTimer::timeout, this, &NetUpdate::transferStalled);
    }
    m_stallTimer->start(DeviceRoot::scaledMs(QV61_UPDATE_STALL_SECONDS * 1000));
}

// Only stores the link; the transfer begins in startDownload.
void NetUpdate::getDownLoadUrl(QUrl url)
{
    m_downUrl = url;
    qDebug() << "NetUpdate" << "getDownLoadUrl" << "down load url = " << url.toString();
    qDebug() << "NetUpdate" << "getDownLoadUrl" << "getDownLoadUrl: " << url.path();
}

// Fills m_proxy only, and the caller has to hand it to its manager. A port that is not a number,
// such as "80a", becomes 0.
void NetUpdate::setProxy()
{
    PickSettingsConf settings;
    bool ok = false;
    const quint16 port = quint16(settings.readProxyPort().toUInt(&ok));
    m_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, settings.readProxyServer(), ok ? port : 0,
                            settings.readProxyUsername(), settings.readProxyPassword());
    qDebug() << "NetUpdate" << "setProxy" << "server:" << m_proxy.hostName() << "port:" << m_proxy.port()
             << "user:" << m_proxy.user() << "url:" << settings.readProxyUrl();
}

// Judges the headers alone. An answer without a length passes here, which is why httpReadyRead
// also counts the bytes that really arrive.
bool NetUpdate::acceptableAnswer()
{
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding");
    if (!DownloadLimits::storedAsSent(encoding)) {
        qWarning() << "NetUpdate" << "acceptableAnswer" << "refusing a package sent with Content-Encoding"
                   << encoding.trimmed().left(40);
        return false;
    }
    bool ok = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && !DownloadLimits::fitsRoom(announced, m_byteCap)) {
        qWarning() << "NetUpdate" << "acceptableAnswer" << "refusing a package of" << announced
                   << "bytes, room for" << m_byteCap;
        return false;
    }
    return true;
}

void NetUpdate::refuseDownload()
{
    // Set before abort(), because that can run httpFinished before it returns: the flag keeps
    // leftover bytes from being written and marks the transfer as failed. m_reply may be null
    // afterwards, so callers return at once.
    m_refused = true;
    m_reply->abort();   // finished() follows, and with it the clean-up
}

void NetUpdate::checkAnswer()
{
    if (m_reply && !m_refused && !acceptableAnswer())
        refuseDownload();
}

// Writes what has arrived to the .tmp file. httpFinished calls it as well, for the last bytes, so
// these pass the same checks.
void NetUpdate::httpReadyRead()
{
    if (!m_reply || m_refused || m_writeFailed)
        return;
    if (m_stallTimer)
        m_stallTimer->start();
    if (!acceptableAnswer()) {
        refuseDownload();
        return;
    }
    const QByteArray data = m_reply->readAll();
    // The total is tested before the write: with 900 bytes stored and 200 arriving, 1100 must fit,
    // or none of the 200 reaches the disk.
    if (!DownloadLimits::fitsRoom(m_written + data.size(), m_byteCap)) {
        qWarning() << "NetUpdate" << "httpReadyRead" << "the package outgrows the room left for it:" << m_byteCap
                   << "bytes";
        refuseDownload();
        return;
    }
    // A short write, for example on a full partition, spoils the package. The flag is set before
    // abort() so that httpFinished sees it.
    if (m_file && m_file->write(data) != data.size()) {
        qWarning() << "NetUpdate" << "httpReadyRead" << "cannot write the package:" << m_file->errorString();
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    m_written += data.size();
}

void NetUpdate::updateDataReadProcess(qint64 read, qint64 total)
{
    if (m_stallTimer && m_reply)
        m_stallTimer->start();
    // Qt reports a total of -1 when the size is unknown, so receivers can get a slightly negative
    // second value. 2048 bytes read are sent as 2.0.
    emit sig_downBytes_KB(read / 1024.0, total / 1024.0);
}

void NetUpdate::transferStalled()
{
    if (!m_reply)
        return;
    qWarning() << "NetUpdate" << "transferStalled" << "no data from the update store, giving up";
    m_reply->abort();   // finished() follows, with an error
}

// Common clean-up once the .tmp file is open. It can run inside a signal of the reply, hence
// deleteLater for that object. The signal comes last, when m_reply and m_file are null, so a
// receiver may start a new download straight away.
void NetUpdate::failDownload()
{
    if (m_stallTimer)
        m_stallTimer->stop();
    if (m_file) {
        m_file->close();
        m_file->remove();
        delete m_file;
        m_file = nullptr;
    }
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    emit sig_downloadFailed();
}

void NetUpdate::httpFinished()
{
    if (!m_reply || !m_file)
        return;
    if (m_stallTimer)
        m_stallTimer->stop();
    if (m_reply->bytesAvailable() > 0)
        httpReadyRead();   // the last bytes, under the same rules
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP status the value is 0 and fails the range test. The two flags also catch a
    // problem found only while the last bytes were read just above.
    if (m_reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || m_writeFailed
        || m_refused) {
        qWarning() << "NetUpdate" << "httpFinished" << "transfer failed:" << m_reply->errorString() << status;
        failDownload();
        return;
    }
    // The data is pushed to the disk before the rename, so that after a power cut the final name
    // does not stand for contents that were never written.
    m_file->flush();
    ::fsync(m_file->handle());
    m_file->close();

    const QString tmpPath = m_file->fileName();
    // An empty file has a digest too; it is never a package.
    if (QFileInfo(tmpPath).size() <= 0) {
        qWarning() << "NetUpdate" << "httpFinished" << "the package is empty";
        failDownload();
        return;
    }
    // This waits in an event loop of its own. m_reply is still set meanwhile, so
    // startForSignalThread turns away a second request.
    const QString computed = computeDigest(tmpPath);
    qDebug() << "NetUpdate" << "httpFinished" << "update pack md5sum: " << m_md5sumFromWeb;
    qDebug() << "NetUpdate" << "httpFinished" << "download pack md5sum: " << computed;
    // An empty result means the digest could not be worked out, and it must not match an empty
    // md5sum value. The comparison is exact, so the info file has to use lower-case hex digits as
    // md5sum prints them.
    if (computed.isEmpty() || computed != m_md5sumFromWeb) {
        failDownload();
        return;
    }
    const QString finalPath = DeviceRoot::path(QLatin1String(kDataPartition) + m_filename);
    if (!installPackage(tmpPath, finalPath)) {
        failDownload();
        return;
    }
    // Deletes only the QFile object; the renamed package stays. Members are cleared before the
    // signal, so a receiver finds this object idle.
    delete m_file;
    m_file = nullptr;
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    if (m_manager) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
    emit sig_downloadFinished();
}

// Runs md5sum on the file and waits for it, for at most the scaled five minutes. An empty string
// stands for every kind of failure. The command is given the device's path, not the host's.
QString NetUpdate::computeDigest(const QString &hostPath)
{
    QProcess process;
    if (!CommandRunner::prepare(process, QStringLiteral("md5sum"), {DeviceRoot::toDevicePath(hostPath)})) {
        qWarning() << "NetUpdate" << "computeDigest" << "md5sum refused";
        return QString();
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    // A process that fails to start never emits finished(), so without this the loop would run
    // until the timeout.
    connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start();
    timer.start(DeviceRoot::scaledReplyMs(kDigestMs));
    // The failure may already have been reported inside start(), before the loop ran; entering it
    // then would wait for nothing.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        qWarning() << "NetUpdate" << "computeDigest" << "md5sum did not finish";
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "NetUpdate" << "computeDigest" << "md5sum failed:" << process.readAllStandardError();
        return QString();
    }
    QByteArray out = process.readAllStandardOutput();
    const int zero = out.indexOf('\0');
    if (zero >= 0)
        out.truncate(zero);
    // md5sum prints the digest, two spaces and the path. The added space is the start mark in
    // front of the digest, and the first slash of the path is the end mark.
    const QByteArray line = " " + out;
    char buff[40] = {};
    if (!pickStrEndStr(line.constData(), " ", "/", buff, sizeof buff))
        return QString();
    // With a 32 digit digest the slash stands at index 35, so 34 characters are taken and 32
    // remain after trimming. More than 39 would not fit into buff beside its closing zero.
    const QByteArray between = line.mid(1, line.indexOf('/', 1) - 1);
    if (between.trimmed().size() > 39)
        return QString();   // not a digest; never a truncated one that might match
    return QString::fromLatin1(buff).trimmed();
}

// Both paths must be on the same file system, as rename(2) does not move data between two. On
// failure the .tmp file is left for failDownload to remove.
bool NetUpdate::installPackage(const QString &tmpPath, const QString &finalPath)
{
    const QFileInfo target(finalPath);
    // Links, folders and devices under the final name are refused; only a plain file may be
    // replaced.
    if (target.isSymLink() || (target.exists() && !target.isFile())) {
        qWarning() << "NetUpdate" << "installPackage" << "not a plain file:" << finalPath;
        return false;
    }
    // rename(2) replaces an older package of that name in one step.
    if (std::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        qWarning() << "NetUpdate" << "installPackage" << "cannot rename to" << finalPath;
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut. The package is already
    // in place, so a folder that cannot be opened does not count as a failure.
    int fd = ::open(QFile::encodeName(DeviceRoot::path(QLatin1String(kDataPartition))).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}
