#ifndef NETWORKMANAGER_H
#define NETWORKMANAGER_H

#include <QString>

#include <curl/curl.h>

// Downloads one file over HTTP(S) with libcurl, resuming from the partial
// file "<target>.part" and retrying failed attempts (50 in all, 1 s apart).
// A partial is continued only when "<target>.part.url" shows it came from the
// same URL; only a 2xx answer (206 to a range request) is written to it, and
// redirects are followed to https only (to http too for a plain-http URL).
// The target is replaced only by a complete download; a download given up
// leaves no partial behind. The download keeps to the limits of every
// download (tool/DownloadLimits.h): the file stops at the room its partition
// has, a peer that trickles below the least pace is given up without another
// attempt, and so is a download that outlasts its bound. TLS peer and host
// names are always verified, against the certificate store caBundle()
// names: libcurl's default (the system store) on the printer, the device
// root's /etc/ssl/certs/ca-certificates.crt under a device root.
class NetworkManager
{
public:
    explicit NetworkManager(long timeout);

    // 0 on success, -1 on failure.
    int download(const char *url, const char *filepath, curl_progress_callback progress, void *userp);

    void setCaBundle(const QString &hostPath);
    QString caBundle() const { return m_caBundle; }

    static size_t write_func_download(void *buf, size_t size, size_t nmemb, void *userp);

private:
    long m_timeout;   // seconds per attempt; 0 or less: none
    QString m_caBundle;
};

#endif
