#ifndef HTTPSTESTSERVER_H
#define HTTPSTESTSERVER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QThread>

// A loopback HTTPS server on a thread of its own, for download tests: serves
// files by path, honours "Range: bytes=N-", and can cut a response short or
// answer with an error status. One request per connection.
class HttpsTestServer : public QThread
{
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray range;   // the Range header, empty when none
    };

    HttpsTestServer(const QByteArray &certPem, const QByteArray &keyPem);
    ~HttpsTestServer() override;

    // Serve plain HTTP instead (a link that is not https); before startServing().
    void setPlain(bool plain) { m_plain = plain; }
    bool plain() const { return m_plain; }
    // Starts listening on 127.0.0.1; false when that fails.
    bool startServing();
    quint16 port() const { return m_port; }
    QByteArray url(const QByteArray &path) const;

    void setFile(const QByteArray &path, const QByteArray &body);
    void setStatus(const QByteArray &path, int status);   // answer with this error instead
    // Answer with a redirect status and this Location (none when empty),
    // with an HTML page as its body.
    void setRedirect(const QByteArray &path, int status, const QByteArray &location);
    // Ignore Range headers: always the whole file with 200.
    void setIgnoreRanges(bool ignore);
    // The next `times` responses send only `bytes` of their body, then the
    // connection is dropped.
    void cutAfter(qint64 bytes, int times);
    // Takes requests but never answers them.
    void setStall(bool stall);
    // Takes requests for this path only and never answers them.
    void setStallPath(const QByteArray &path);
    // Answers 200 without a Content-Length; the end of the body is the
    // connection's close.
    void setNoLength(bool noLength);
    // Answers this path with a body that never ends: 206 to a range
    // request, else 200, streamed while the client reads; without a length,
    // or announcing `announcedLength` bytes (a 200 only).
    void setEndless(const QByteArray &path, qint64 announcedLength = -1);
    // Like setEndless, but paced: `chunkBytes` every `intervalMs`, for ever.
    void setTrickle(const QByteArray &path, int chunkBytes, int intervalMs);
    // Answers this path with `body` sent as it is, under this Content-Encoding.
    void setEncodedFile(const QByteArray &path, const QByteArray &body, const QByteArray &encoding);
    // `chunk` repeated `times` times, gzip-compressed as it goes: a body a
    // thousand times smaller than what it inflates to, made without holding
    // the inflated bytes.
    static QByteArray gzip(const QByteArray &chunk, qint64 times = 1);
    bool stalls() const;

    QList<Request> requests() const;
    int handshakeFailures() const;

    // Used by the connection handlers on the server thread; *cutAt becomes
    // kHold when the request is to get no answer.
    static constexpr qint64 kHold = -2;
    // *cutAt becomes kEndless when the answer's head is to be followed by
    // a body that never ends, sent at this pace (interval 0: as fast as the
    // client reads).
    static constexpr qint64 kEndless = -3;
    struct Pace {
        int chunkBytes = 64 * 1024;
        int intervalMs = 0;
    };
    QByteArray respond(const QByteArray &head, qint64 *cutAt, Pace *pace);
    void noteHandshakeFailure();
    QByteArray certPem() const { return m_certPem; }
    QByteArray keyPem() const { return m_keyPem; }

protected:
    void run() override;

private:
    QByteArray m_certPem, m_keyPem;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QMap<QByteArray, QByteArray> m_files;
    QMap<QByteArray, int> m_status;
    QMap<QByteArray, QPair<int, QByteArray>> m_redirects;
    bool m_ignoreRanges = false;
    qint64 m_cutBytes = -1;
    int m_cutTimes = 0;
    QList<Request> m_requests;
    int m_handshakeFailures = 0;
    bool m_stall = false;
    QList<QByteArray> m_stallPaths;
    QMap<QByteArray, qint64> m_endlessPaths;   // path -> announced length, -1 none
    QMap<QByteArray, Pace> m_tricklePaths;
    QMap<QByteArray, QPair<QByteArray, QByteArray>> m_encoded;   // path -> body, encoding
    bool m_noLength = false;
    bool m_plain = false;
    QMutex m_readyMutex;
    bool m_ready = false;
    bool m_listenOk = false;
};

#endif
