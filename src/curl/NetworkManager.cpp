#include "curl/NetworkManager.h"

#include "device/DeviceRoot.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kAttempts = 50;
constexpr int kRetryWaitMs = 1000;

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

size_t NetworkManager::write_func_download(void *buf, size_t size, size_t nmemb, void *file)
{
    FILE *fp = static_cast<FILE *>(file);
    const size_t want = size * nmemb;
    const size_t written = std::fwrite(buf, 1, want, fp);
    if (written != want) {
        std::printf("save download file failed: %d\n", std::ferror(fp));
        std::fflush(stdout);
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
    FILE *part = std::fopen(partPath.constData(), "ab");
    if (!part)
        return -1;

    int result = -1;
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
        curl_easy_setopt(handle, CURLOPT_URL, url);
        // Only web transfers: a URL from outside must not read local files.
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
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
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, part);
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
        curl_easy_cleanup(handle);
        if (code == CURLE_OK) {
            result = 0;
            break;
        }
        std::printf("download failed: %d, will try again\n", int(code));
        std::fflush(stdout);
        result = -1;
        QThread::msleep(unsigned(DeviceRoot::scaledMs(kRetryWaitMs)));
    }
    if (std::fclose(part) != 0 && result == 0)
        result = -1;   // the last bytes never reached the file

    // rename() replaces an old target in one step, so there is never a
    // moment without a file at the target path.
    if (result == 0 && ::rename(partPath.constData(), target.constData()) != 0)
        result = -1;
    return result;
}
