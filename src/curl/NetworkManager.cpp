#include "curl/NetworkManager.h"

#include "device/DeviceRoot.h"
#include "tool/DownloadLimits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kAttempts = 50;
constexpr int kRetryWaitMs = 1000;
constexpr int kMaxRedirects = 5;
// The whole download, every attempt and wait included: the cloud's other
// jobs wait meanwhile. A job of 100 MB comes over a 2 Mbit/s line in 7
// minutes; a peer that keeps just above the least pace is given up here.
constexpr int kWholeDownloadMs = 10 * 60 * 1000;

}  // namespace

NetworkManager::NetworkManager(long timeout) : m_timeout(timeout)
{
    curl_global_init(CURL_GLOBAL_ALL);
    if (DeviceRoot::isActive())
        m_caBundle = DeviceRoot::path(QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
}

void NetworkManager::setCaBundle(const QString &hostPath)
{
    m_caBundle = hostPath;
}

namespace {

// What one attempt's write callback needs: the file, the handle whose
// status tells whether the body is the job at all, and the offset the
// attempt asked for.
struct AttemptSink {
    FILE *file = nullptr;
    CURL *handle = nullptr;
    curl_off_t offset = 0;
    curl_off_t received = 0;  // of this attempt's body
    curl_off_t cap = -1;      // the size the whole file may reach; -1 unknown
    bool badStatus = false;   // the body belonged to no acceptable answer
    bool diskError = false;   // the bytes could not be stored
    bool tooLarge = false;    // the file would outgrow the room for it
};

// The pace of the whole download, kept across its attempts: the time spent
// in transfers is cut into windows, and each must bring the least a download
// brings (DownloadLimits). The waits between attempts are not judged, but
// they count towards the bound of the whole.
struct Pace {
    QElapsedTimer whole;          // since the download began
    QElapsedTimer attempt;        // since this attempt began
    qint64 wholeMs = 0;           // the bound of the whole, scaled
    qint64 windowMs = 0;          // a window of the pace rule, scaled
    qint64 activeBeforeMs = 0;    // time in earlier attempts
    qint64 windowEndMs = 0;       // transfer time at which this window ends
    qint64 receivedBefore = 0;    // body bytes of earlier attempts
    qint64 atWindowStart = 0;     // body bytes when this window began
    int slowWindows = 0;
    bool tooSlow = false;
    bool tooLong = false;

    bool overTime()
    {
        tooLong = tooLong || whole.elapsed() >= wholeMs;
        return tooLong;
    }
};

// What libcurl's progress calls reach: the attempt, the pace, and the
// caller's own progress callback.
struct ProgressRelay {
    AttemptSink *sink = nullptr;
    Pace *pace = nullptr;
    curl_progress_callback progress = nullptr;
    void *userp = nullptr;
};

// Called by libcurl often while bytes come and about once a second while
// none do; a non-zero return ends the attempt.
int relayProgress(void *clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *relay = static_cast<ProgressRelay *>(clientp);
    Pace &pace = *relay->pace;
    if (pace.overTime())
        return 1;
    const qint64 active = pace.activeBeforeMs + pace.attempt.elapsed();
    const qint64 received = pace.receivedBefore + qint64(relay->sink->received);
    while (active >= pace.windowEndMs) {
        if (DownloadLimits::windowEnds(pace.atWindowStart, received, &pace.slowWindows)) {
            pace.tooSlow = true;
            return 1;
        }
        pace.atWindowStart = received;
        pace.windowEndMs += pace.windowMs;
    }
    if (relay->progress)
        return relay->progress(relay->userp, double(dltotal), double(dlnow), double(ultotal), double(ulnow));
    return 0;
}

// Only a full answer from byte 0, or the requested rest of the file, is the
// job's content; a redirect page, an error page or a whole file sent in
// answer to a range request would corrupt the partial file.
bool statusFits(long status, curl_off_t offset)
{
    return offset > 0 ? status == 206 : status >= 200 && status < 300;
}

long responseStatus(CURL *handle)
{
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

QByteArray readSmallFile(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(64 * 1024);
}

bool writeSmallFile(const QByteArray &path, const QByteArray &data)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

}  // namespace

size_t NetworkManager::write_func_download(void *buf, size_t size, size_t nmemb, void *userp)
{
    auto *sink = static_cast<AttemptSink *>(userp);
    if (!statusFits(responseStatus(sink->handle), sink->offset)) {
        sink->badStatus = true;
        return 0;
    }
    const size_t want = size * nmemb;
    // A body that never ends (an endless 206, say) stops at the room left,
    // and so does one announced larger than that.
    curl_off_t announced = -1;
    curl_easy_getinfo(sink->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (sink->cap >= 0
        && (sink->offset + sink->received + curl_off_t(want) > sink->cap
            || (announced > 0 && sink->offset + announced > sink->cap))) {
        std::printf("download failed: the file outgrows the room of %lld bytes\n", static_cast<long long>(sink->cap));
        std::fflush(stdout);
        sink->tooLarge = true;
        return 0;
    }
    sink->received += curl_off_t(want);
    const size_t written = std::fwrite(buf, 1, want, sink->file);
    if (written != want) {
        std::printf("save download file failed: %d\n", std::ferror(sink->file));
        std::fflush(stdout);
        sink->diskError = true;
        return written;   // a count other than want makes libcurl abort the attempt
    }
    return want;
}

int NetworkManager::download(const char *url, const char *filepath, curl_progress_callback progress, void *userp)
{
    if (!url || !filepath)
        return -1;
    const QByteArray target = DeviceRoot::nativePath(filepath);
    const QByteArray partPath = target + ".part";
    // The URL a partial file came from sits beside it: bytes of another job
    // under the same name must never be continued with this one.
    const QByteArray sourcePath = partPath + ".url";
    const QByteArray source(url);
    const bool samePartial = readSmallFile(sourcePath) == source;
    // Append mode: every write lands at the end, also after the partial was
    // cut back to nothing.
    FILE *part = std::fopen(partPath.constData(), "ab");
    if (!part)
        return -1;
    struct stat partStat;
    const bool dropFailed = !samePartial
        && (::fstat(fileno(part), &partStat) != 0 || (partStat.st_size > 0 && ::ftruncate(fileno(part), 0) != 0));
    if (dropFailed || !writeSmallFile(sourcePath, source)) {
        std::fclose(part);
        ::unlink(partPath.constData());
        return -1;
    }

    // A redirect may only lead to https, or to http when the job's own URL
    // is plain http; never to a local file or another protocol.
    const bool plainAllowed = source.left(7).toLower() == "http://";
    int result = -1;
    bool restarted = false;
    Pace pace;
    pace.wholeMs = DeviceRoot::scaledMs(kWholeDownloadMs);
    pace.windowMs = DeviceRoot::scaledMs(DownloadLimits::kRateWindowMs);
    pace.windowEndMs = pace.windowMs;
    pace.whole.start();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (pace.overTime()) {
            result = -1;
            break;
        }
        struct stat st;
        if (std::fflush(part) != 0 || ::fstat(fileno(part), &st) != 0) {
            result = -1;
            break;
        }
        const curl_off_t offset = curl_off_t(st.st_size);

        CURL *handle = curl_easy_init();
        if (!handle) {
            result = -1;
            break;
        }
        AttemptSink sink;
        sink.file = part;
        sink.handle = handle;
        sink.offset = offset;
        const qint64 room = DownloadLimits::roomIn(QFileInfo(QFile::decodeName(partPath)).absolutePath());
        if (room >= 0)
            sink.cap = offset + curl_off_t(room);
        ProgressRelay relay;
        relay.sink = &sink;
        relay.pace = &pace;
        relay.progress = progress;
        relay.userp = userp;
        curl_easy_setopt(handle, CURLOPT_URL, url);
        // Only web transfers: a URL from outside must not read local files.
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, long(kMaxRedirects));
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, plainAllowed ? "http,https" : "https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        if (m_timeout > 0)
            curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(DeviceRoot::scaledMs(int(m_timeout * 1000))));
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_caBundle.isEmpty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(m_caBundle).constData());
        // An error page is a failed attempt, never the file's content.
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &NetworkManager::write_func_download);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
        // The pace and the bound of the whole are judged in the progress
        // calls, which also pass the caller's progress on.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &relayProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &relay);
        curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, offset);

        pace.attempt.start();
        const CURLcode code = curl_easy_perform(handle);
        pace.activeBeforeMs += pace.attempt.elapsed();
        pace.receivedBefore += qint64(sink.received);
        const long status = responseStatus(handle);
        curl_easy_cleanup(handle);
        if (code == CURLE_OK && statusFits(status, offset)) {
            result = 0;
            break;
        }
        result = -1;
        if (sink.diskError || sink.tooLarge) {
            // A full or broken disk does not heal by asking again.
            std::printf("download failed: cannot store the file\n");
            std::fflush(stdout);
            break;
        }
        if (pace.tooSlow || pace.tooLong) {
            // A peer that trickled, or kept the job this long, gets no
            // further attempt.
            std::printf(pace.tooSlow ? "download failed: the file comes too slowly\n"
                                     : "download failed: the download takes too long\n");
            std::fflush(stdout);
            break;
        }
        // A partial the server cannot continue (longer than its file, or no
        // ranges at all) is dropped once, and the file fetched from byte 0.
        const bool rangeRefused = offset > 0
            && (code == CURLE_RANGE_ERROR || status == 416 || (status >= 200 && status < 300 && status != 206));
        if (rangeRefused) {
            if (restarted) {
                std::printf("download failed: the server cannot continue the file\n");
                std::fflush(stdout);
                break;
            }
            restarted = true;
            if (std::fflush(part) != 0 || ::ftruncate(fileno(part), 0) != 0)
                break;
            std::printf("download failed: partial file refused (status %ld), starting again\n", status);
            std::fflush(stdout);
            --attempt;   // the dropped partial is no attempt of its own
            continue;
        }
        std::printf("download failed: %d, will try again\n", int(code));
        std::fflush(stdout);
        QThread::msleep(unsigned(DeviceRoot::scaledMs(kRetryWaitMs)));
    }
    if (std::fclose(part) != 0 && result == 0)
        result = -1;   // the last bytes never reached the file

    // rename() replaces an old target in one step, so there is never a
    // moment without a file at the target path.
    if (result == 0 && ::rename(partPath.constData(), target.constData()) != 0)
        result = -1;
    if (result != 0) {
        // Given up: a partial is hidden from the file lists, so nobody could
        // ever remove it from the printer's storage.
        ::unlink(partPath.constData());
    }
    ::unlink(sourcePath.constData());
    return result;
}
