#include "curl/NetworkManager.h"

#include "device/DeviceRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kAttempts = 50;
constexpr int kRetryWaitMs = 1000;
constexpr int kMaxRedirects = 5;
// A job may fill the data partition only up to this: the log, the settings
// and the camera pictures need room while it prints.
constexpr curl_off_t kDiskReserveBytes = 32 * 1024 * 1024;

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
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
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
        const qint64 free = DeviceRoot::availableBytes(QFileInfo(QFile::decodeName(partPath)).absolutePath());
        if (free >= 0)
            sink.cap = offset + std::max<curl_off_t>(0, curl_off_t(free) - kDiskReserveBytes);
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
        if (progress) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(handle, CURLOPT_PROGRESSFUNCTION, progress);
            curl_easy_setopt(handle, CURLOPT_PROGRESSDATA, userp);
#pragma GCC diagnostic pop
        }
        curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, offset);

        const CURLcode code = curl_easy_perform(handle);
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
