#ifndef SSIO_H
#define SSIO_H

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>

// The printer's socket.io client (Engine.IO 4 / Socket.IO 4, WebSocket
// transport only, TLS always verified through CloudTls).
//
// Two threads of its own: the transport thread reads and writes the socket and
// answers the peer's pings, and the client thread runs every listener and event
// handler, one at a time, in the order things happened. A handler may block
// (signing a challenge takes seconds) without the peer seeing a lost pong.
//
// Listener rules:
//  - the open listener runs when the default namespace answers "40{sid}";
//  - every close() ends in exactly one close notice, also when nothing was
//    open or a reconnection was only pending, so a caller's flag set just
//    before close() is always consumed by that close's notice;
//  - a drop nobody asked for ("41", a lost ping, a transport or TLS error, a
//    refused connection) gives the fail notice, never a close notice, and the
//    client reconnects by itself after a bounded, growing delay, keeping the
//    subscriptions; close() stops that.
//  - emit() is safe from any thread; while the namespace is not open the event
//    is logged and dropped, never queued for later.
namespace ssio {

// One payload: an object, a string, a number or an array.
using message = QJsonValue;

class client;
struct ClientCore;

class socket
{
public:
    using event_listener = std::function<void(const QString &name, const message &data)>;

    void on(const QString &name, event_listener handler);
    void off_all();
    void off_error();
    void close();
    // (Not "emit": that word is taken by Qt.)
    void emit_event(const QString &name, const QJsonArray &messages);

private:
    friend class client;
    explicit socket(std::shared_ptr<ClientCore> core) : m_core(std::move(core)) {}
    std::shared_ptr<ClientCore> m_core;
};

class client
{
public:
    client();
    ~client();
    // Ends the connection and both threads; a handler that is running
    // finishes first, nothing runs afterwards. The destructor does the same.
    // Not from a handler.
    void shutdown();
    client(const client &) = delete;
    client &operator=(const client &) = delete;

    // The default-namespace socket ("" and "/" are the same).
    std::shared_ptr<ssio::socket> socket(const QString &nsp = QString());

    // "https://host[:port]/": opens wss://host[:port]/socket.io/?EIO=4&transport=websocket.
    // Ignored, and logged, while a connection is being made or is open.
    void connect(const QString &url);
    void close();
    bool opened() const;
    // Connecting, open, or waiting to reconnect after a drop.
    bool active() const;

    // The reading side alone, fed directly: a connection without a socket
    // (what the client would send goes nowhere) is taken as made, the bytes
    // as what the peer sent after the TLS handshake (the upgrade answer with
    // the accept key of an empty nonce, then frames), and the call returns
    // once they and every event they raised were handled. The connection then
    // ends without a reconnection. Not while a real one is made or open.
    void read_delivered(const QByteArray &bytes);

    void set_open_listener(std::function<void()> l);
    void set_fail_listener(std::function<void()> l);
    // The flag is true when the close was asked for by close().
    void set_close_listener(std::function<void(bool)> l);

private:
    std::shared_ptr<ClientCore> m_core;
    std::shared_ptr<ssio::socket> m_socket;
};

}  // namespace ssio

#endif
