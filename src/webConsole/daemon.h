#ifndef DAEMON_H
#define DAEMON_H

#include <QByteArray>
#include <QtGlobal>
#include <QString>

#include <microhttpd.h>

#include <memory>

class ConnectionGuard;

// The HTTPS server under the web console: one libmicrohttpd thread that runs
// every callback, so a subclass sees one request at a time.
//
// The server is started by start(), never by the constructor: libmicrohttpd
// calls the virtual handlers from its own thread as soon as it runs, and a
// subclass whose members are not yet built must not be reached. POST bodies
// are gathered here, bounded, before any handler sees them. A request whose
// Origin names another site than its Host never reaches a handler: it is
// answered 403 (see RequestOrigin).
class Daemon
{
public:
    static const int YES = MHD_YES;
    static const int NO = MHD_NO;

    // A request body larger than this is refused and its connection closed.
    static const int kMaxPostBody = 64 * 1024;

    explicit Daemon(unsigned int port);
    virtual ~Daemon();
    Daemon(const Daemon &) = delete;
    Daemon &operator=(const Daemon &) = delete;

    // Starts the server with the PEM key and certificate; false (and the
    // reason on standard output) when it could not. Call once, after the
    // object is complete.
    bool start(const QByteArray &keyPem, const QByteArray &certPem);
    void stop();
    bool isRunning() const { return _daemon != nullptr; }
    // The port the server listens on (the one bound when asked for port 0).
    unsigned int port() const { return _port; }

    struct PostProcessor {
        char *data = nullptr;
        int size = 0;
        // Sent by a page of another site (its Origin): refused with 403,
        // its body counted and dropped.
        bool foreign = false;
    };

protected:
    virtual int respondGet(MHD_Connection *connection, const char *url) = 0;
    virtual int respondPost(MHD_Connection *connection, const char *url, const char *data, int size) = 0;

    static void load_file(const char *path, void **data, int *len);
    int sendData(MHD_Connection *connection, const void *data, int size, const char *mime, bool isLogin,
                 const char *cookie);
    // The file from the file (never read whole into memory); the 404 answer
    // when it is no plain file. With maxBytes a picture: refused when it is
    // a link or larger.
    int sendFile(MHD_Connection *connection, const char *name, const char *mime, qint64 maxBytes = -1);
    // The 403 answer to a request a page of another site sent.
    int sendForbidden(MHD_Connection *connection);
    // The 404 answer with the launcher folder's not-found page.
    int sendNotFound(MHD_Connection *connection);

private:
    static MHD_Result request_received(void *cls, MHD_Connection *connection, const char *url, const char *method,
                                       const char *version, const char *upload_data, size_t *upload_data_size,
                                       void **con_cls);
    static void request_completed(void *cls, MHD_Connection *connection, void **con_cls,
                                  MHD_RequestTerminationCode toe);

    unsigned int _port;
    MHD_Daemon *_daemon = nullptr;
    // Bounds what a client holds; made at start (with the time scale then).
    std::unique_ptr<ConnectionGuard> m_guard;
    // libmicrohttpd keeps pointers to these while it runs.
    QByteArray m_keyPem;
    QByteArray m_certPem;
};

#endif
