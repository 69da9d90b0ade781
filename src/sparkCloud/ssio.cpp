/*
 * Runs the socket.io client as two cooperating threads around one shared core. Bytes from the TLS
 * socket pass through receive(), the upgrade check, the frame parser and two packet layers on the
 * transport thread, and what they raise is posted as closures to the callback thread. Calls from
 * other threads take the opposite way: they are queued to the transport thread, which alone
 * changes the connection state. Every lost connection goes through drop(), which schedules the
 * next attempt, while handClose() ends the session for good. The core must be shut down before its
 * memory goes, since queued closures hold plain pointers to it.
 */
#include "sparkCloud/ssio.h"

#include "device/DeviceRoot.h"
#include "sparkCloud/CloudTls.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace ssio {

namespace {

// A peer that sends more than this in one message is broken or hostile.
constexpr quint64 kMaxMessageBytes = 16u * 1024u * 1024u;
// Tested only while the blank line that ends the answer has not arrived yet.
constexpr int kMaxHeaderBytes = 16 * 1024;
// Bound on the TCP, TLS and upgrade steps together.
constexpr int kOpenTimeoutMs = 20000;
// Reconnection after a drop: 500 ms, doubling, never more than 10 s; each
// delay is drawn between its half and its whole, so printers dropped at the
// same moment do not all come back at the same moment. The back-off starts
// over only once a session has stayed up for a whole ping window: a peer
// that opens and closes at once is still met with growing delays.
constexpr int kReconnectFirstMs = 500;
constexpr int kReconnectMaxMs = 10000;
// The peer's ping timing is taken between 1 s and 5 min each (the sum in 64
// bits): a huge value would otherwise leave the watchdog unarmed and the
// client "open" with a silent peer for good. Under a time scale the upper
// bound shrinks with it, but never below socket.io's own defaults (25 s and
// 20 s), which the peers of the tests use as the real cloud does.
constexpr qint64 kPingMinMs = 1000;
constexpr qint64 kPingMaxMs = 5 * 60 * 1000;
constexpr qint64 kPingIntervalDefaultMs = 25000;
constexpr qint64 kPingTimeoutDefaultMs = 20000;
// A peer that takes the connection but never opens the namespace.
constexpr int kNamespaceTimeoutMs = 20000;
// Events waiting for the handler thread, which may sit for minutes in the
// signing or the key script: past this the connection is dropped instead of
// queueing more. Room for two of the largest messages.
constexpr qint64 kMaxQueuedEventBytes = 2 * qint64(kMaxMessageBytes);
// The fixed string RFC 6455 has both ends append to the key before hashing; with any other value
// no server's accept key would match.
const QByteArray kWsGuid = QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");

// Connecting lasts from the first TCP step until the namespace answers, so it covers the upgrade
// too. Waiting means a reconnection is scheduled. drop() acts only in Connecting and Open.
enum State { Idle = 0, Connecting = 1, Open = 2, Waiting = 3 };

}  // namespace

// Shared between the client and its socket handles. The two mutexes are never held together:
// listeners are copied under theirs and called after it is released.
struct ClientCore
{
    ClientCore();
    ~ClientCore();
    void shutdown();
    bool shutDown = false;  // touched only by the owner's thread

    // ---- client thread: listeners and handlers, one at a time, in order ----
    void post(std::function<void()> fn);
    void runCallbacks();

    // Guards queue and stopping, both of which the condition variable's wait tests.
    std::mutex queueMutex;
    std::condition_variable queueCv;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::thread callbackThread;

    // Guards the three listeners and the handler table, which callers set from their own threads
    // while the callback thread reads them.
    std::mutex listenerMutex;
    std::function<void()> openListener, failListener;
    std::function<void(bool)> closeListener;
    QHash<QString, socket::event_listener> handlers;

    // ---- transport thread: everything below is only touched there ----
    void onNet(std::function<void()> fn);
    void startConnect();
    void onEncrypted();
    void onReadyRead();
    void receive(const QByteArray &bytes);
    bool parseUpgrade();
    bool parseFrames();
    void deliverText(const QByteArray &text);
    void deliverPacket(const QByteArray &packet);
    void sendFrame(int opcode, const QByteArray &payload);
    void sendText(const QByteArray &text) { sendFrame(1, text); }
    void drop(const QString &why);
    void handClose();
    void teardown();
    void armWatch(int ms);
    int nextReconnectDelay();

    QThread netThread;
    // Lives in netThread, so closures invoked on it run there. It is also the parent of the timers
    // and of each socket.
    QObject *ctx = nullptr;
    QTimer *watch = nullptr;          // open time-out, then the ping time-out
    QTimer *reconnectTimer = nullptr;
    QTimer *namespaceTimer = nullptr; // the namespace's answer to "40"
    QTimer *settleTimer = nullptr;    // a session up this long resets the back-off
    QSslSocket *sock = nullptr;
    QUrl url;
    QByteArray wsKey;
    // Bytes received but not yet parsed; it may end in the middle of the header or of a frame.
    QByteArray inbuf;
    // Payload of the message collected so far. A nonzero fragmentOpcode marks that one is in
    // progress, even when the payload is still empty.
    QByteArray fragment;
    int fragmentOpcode = 0;
    bool upgraded = false;
    // Zero until the open packet arrives, so it also tells whether one was seen on this
    // connection.
    int pingWindowMs = 0;
    int attempts = 0;

    // Written on the transport thread only; atomic because opened() and active() read it from
    // other threads.
    std::atomic<int> state{Idle};
    // Bytes of events posted to the handler thread and not yet handled.
    std::atomic<qint64> queuedEventBytes{0};
};

// The timers are created as children of ctx and connected before moveToThread(), which takes them
// along. Timers made later on this thread could not be started from the transport thread.
ClientCore::ClientCore()
{
    netThread.setObjectName(QStringLiteral("ssio-transport"));
    ctx = new QObject;
    watch = new QTimer(ctx);
    watch->setSingleShot(true);
    reconnectTimer = new QTimer(ctx);
    reconnectTimer->setSingleShot(true);
    namespaceTimer = new QTimer(ctx);
    namespaceTimer->setSingleShot(true);
    settleTimer = new QTimer(ctx);
    settleTimer->setSingleShot(true);
    // The watch alone would not catch a peer that keeps pinging but never answers "40", because
    // each ping arms the watch again.
    QObject::connect(namespaceTimer, &QTimer::timeout, ctx, [this] {
        if (state == Connecting)
            drop(QStringLiteral("the namespace was not opened in time"));
    });
    QObject::connect(settleTimer, &QTimer::timeout, ctx, [this] {
        if (state == Open)
            attempts = 0;
    });
    // The opening time-out is not stopped by the upgrade; it runs on until the open packet arms
    // the timer with the ping window.
    QObject::connect(watch, &QTimer::timeout, ctx, [this] {
        drop(upgraded ? QStringLiteral("no ping from the peer in time") : QStringLiteral("opening timed out"));
    });
    QObject::connect(reconnectTimer, &QTimer::timeout, ctx, [this] {
        if (state == Waiting)
            startConnect();
    });
    ctx->moveToThread(&netThread);
    netThread.start();
    callbackThread = std::thread([this] { runCallbacks(); });
}

// The transport thread has finished once shutdown() returns, so ctx and its timers can be deleted
// from this thread.
ClientCore::~ClientCore()
{
    shutdown();
    delete ctx;
}

// The transport thread ends first, so that it can post nothing more, then the callback thread.
// Calling this from a handler would make the callback thread wait for itself.
void ClientCore::shutdown()
{
    // A second blocking call would wait forever on a thread whose event loop has ended.
    if (shutDown)
        return;
    shutDown = true;
    // Timers and socket may only be touched on their own thread. Closures queued earlier through
    // onNet() run before this one, so none of them is left holding the core.
    QMetaObject::invokeMethod(ctx, [this] {
        reconnectTimer->stop();
        teardown();
        state = Idle;
    }, Qt::BlockingQueuedConnection);
    netThread.quit();
    netThread.wait();
    {
        // stopping does not empty the queue: runCallbacks() still runs what was posted before and
        // returns only when nothing is left.
        std::lock_guard<std::mutex> lock(queueMutex);
        stopping = true;
    }
    queueCv.notify_all();
    if (callbackThread.joinable())
        callbackThread.join();
}

void ClientCore::post(std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        queue.push_back(std::move(fn));
    }
    queueCv.notify_one();
}

// Each closure runs with the queue unlocked, so the transport thread can go on posting while a
// handler blocks, and a handler may post as well.
void ClientCore::runCallbacks()
{
    for (;;) {
        std::function<void()> fn;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            queueCv.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                return;  // stopping, nothing left
            fn = std::move(queue.front());
            queue.pop_front();
        }
        fn();
    }
}

// Queued even when called on the transport thread itself, so closures run in the order they were
// handed in and never inside a parser step.
void ClientCore::onNet(std::function<void()> fn)
{
    QMetaObject::invokeMethod(ctx, std::move(fn), Qt::QueuedConnection);
}

void ClientCore::armWatch(int ms)
{
    watch->start(ms);
}

// Used for the first attempt and for each reconnection. The parser state is cleared because
// leftovers of the previous connection would be read as the start of the new one.
void ClientCore::startConnect()
{
    teardown();
    state = Connecting;
    upgraded = false;
    inbuf.clear();
    fragment.clear();
    fragmentOpcode = 0;
    sock = new QSslSocket(ctx);
    sock->setSslConfiguration(CloudTls::configuration());
    sock->setPeerVerifyName(url.host());
    // All the connections name ctx as receiver, so teardown() can silence them with a single
    // disconnect(ctx).
    QObject::connect(sock, &QSslSocket::encrypted, ctx, [this] { onEncrypted(); });
    QObject::connect(sock, &QSslSocket::readyRead, ctx, [this] { onReadyRead(); });
    QObject::connect(sock, &QSslSocket::disconnected, ctx, [this] { drop(QStringLiteral("connection closed")); });
    QObject::connect(sock, &QAbstractSocket::errorOccurred, ctx, [this](QAbstractSocket::SocketError) {
        drop(QStringLiteral("transport error: ") + (sock ? sock->errorString() : QString()));
    });
    // Only logs. As the errors are not ignored, Qt abandons the handshake and the connection ends
    // through the error or disconnect signal.
    QObject::connect(sock, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), ctx,
                     [](const QList<QSslError> &errors) {
                         for (const QSslError &e : errors)
                             qWarning() << "ssio: TLS refused:" << e.errorString();
                     });
    armWatch(DeviceRoot::scaledReplyMs(kOpenTimeoutMs));
    qInfo() << "ssio: connecting to" << url.host() << url.port(443);
    sock->connectToHostEncrypted(url.host(), quint16(url.port(443)));
}

// Sends the upgrade request once TLS is up. The 16 random bytes become a 24-character key, new for
// each attempt, which parseUpgrade() needs to check the answer.
void ClientCore::onEncrypted()
{
    QByteArray nonce(16, Qt::Uninitialized);
    for (char &c : nonce)
        c = char(QRandomGenerator::global()->bounded(256));
    wsKey = nonce.toBase64();
    QByteArray host = url.host().toUtf8();
    if (url.port() > 0)
        host += ':' + QByteArray::number(url.port());
    QByteArray req = "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\n"
                     "Host: " + host + "\r\n"
                     "Upgrade: websocket\r\n"
                     "Connection: Upgrade\r\n"
                     "Sec-WebSocket-Key: " + wsKey + "\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n";
    sock->write(req);
}

void ClientCore::onReadyRead()
{
    if (!sock)
        return;
    receive(sock->readAll());
}

// The upgrade answer and the first frames can arrive in one read, so a successful upgrade goes
// straight on to the frames. A false from parseUpgrade() means either more bytes are needed or the
// connection was dropped.
void ClientCore::receive(const QByteArray &bytes)
{
    inbuf += bytes;
    if (!upgraded) {
        if (!parseUpgrade())
            return;
    }
    parseFrames();
}

bool ClientCore::parseUpgrade()
{
    const int end = inbuf.indexOf("\r\n\r\n");
    if (end < 0) {
        if (inbuf.size() > kMaxHeaderBytes)
            drop(QStringLiteral("upgrade answer too long"));
        return false;
    }
    const QList<QByteArray> lines = inbuf.left(end).split('\n');
    // Whatever follows the blank line stays in the buffer as the first frames.
    inbuf.remove(0, end + 4);
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || status.at(1) != "101") {
        drop(QStringLiteral("upgrade refused: ") + QString::fromLatin1(lines.value(0).trimmed().left(200)));
        return false;
    }
    // Proves that the peer read this very request: it must return the SHA-1 of key and fixed
    // string in base64.
    const QByteArray expected =
        QCryptographicHash::hash(wsKey + kWsGuid, QCryptographicHash::Sha1).toBase64();
    bool acceptOk = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Header names are compared without regard to case, but the value must match exactly
        // because base64 is case-sensitive.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "sec-websocket-accept")
            acceptOk = line.mid(colon + 1).trimmed() == expected;
    }
    if (!acceptOk) {
        drop(QStringLiteral("upgrade answer has a wrong accept key"));
        return false;
    }
    upgraded = true;
    return true;
}

// Takes as many whole frames as the buffer holds. A partial frame is left untouched and parsed
// again from its first byte when more data arrives. True means waiting for bytes, false that the
// connection ended.
bool ClientCore::parseFrames()
{
    // Until a frame drops the connection.
    while (upgraded && (state == Connecting || state == Open)) {
        if (inbuf.size() < 2)
            return true;
        const quint8 b0 = quint8(inbuf.at(0));
        const quint8 b1 = quint8(inbuf.at(1));
        const bool fin = b0 & 0x80;
        const int opcode = b0 & 0x0f;
        quint64 len = b1 & 0x7f;
        int pos = 2;
        // The upgrade request offers no extensions, so none of these bits may be set.
        if (b0 & 0x70) {
            drop(QStringLiteral("frame with reserved bits"));
            return false;
        }
        if (b1 & 0x80) {
            drop(QStringLiteral("masked frame from the server"));
            return false;
        }
        // Lengths up to 125 stand in the second byte; 126 announces two more bytes and 127 eight,
        // high byte first. The bytes 7E 01 00 after the first give 256, with the payload at offset
        // 4.
        if (len == 126) {
            if (inbuf.size() < 4)
                return true;
            len = (quint64(quint8(inbuf.at(2))) << 8) | quint8(inbuf.at(3));
            pos = 4;
        } else if (len == 127) {
            if (inbuf.size() < 10)
                return true;
            len = 0;
            for (int i = 2; i < 10; ++i)
                len = (len << 8) | quint8(inbuf.at(i));
            pos = 10;
        }
        // Checked before the payload has arrived, so an oversized frame is refused without being
        // buffered. Testing len alone first keeps the sum from wrapping and lets len fit an int
        // below. With 10 MiB collected, a further frame of 7 MiB is refused.
        if (len > kMaxMessageBytes || quint64(fragment.size()) + len > kMaxMessageBytes) {
            drop(QStringLiteral("message too large"));
            return false;
        }
        if (quint64(inbuf.size()) < pos + len)
            return true;
        const QByteArray payload = inbuf.mid(pos, int(len));
        inbuf.remove(0, pos + int(len));

        // Control frames may come between the fragments of a message, so they are handled here
        // without touching the collected fragment.
        if (opcode & 0x8) {
            if (!fin || len > 125) {
                drop(QStringLiteral("malformed control frame"));
                return false;
            }
            if (opcode == 0x8) {
                // The code is two bytes, high byte first: 03 E8 reads as 1000. A payload too short
                // to hold one gives 0.
                const int code = payload.size() >= 2 ? (quint8(payload.at(0)) << 8 | quint8(payload.at(1))) : 0;
                drop(QStringLiteral("peer closed the WebSocket (%1 %2)")
                         .arg(code)
                         .arg(QString::fromUtf8(payload.mid(2, 100))));
                return false;
            }
            // A WebSocket ping gets its payload back but does not arm the watch; only the text
            // packet "2" does that. Pongs are ignored.
            if (opcode == 0x9)
                sendFrame(0xA, payload);
            else if (opcode != 0xA) {
                drop(QStringLiteral("unknown control frame"));
                return false;
            }
            continue;
        }
        if (opcode == 0) {
            if (!fragmentOpcode) {
                drop(QStringLiteral("continuation without a start"));
                return false;
            }
            fragment += payload;
        } else if (opcode == 1 || opcode == 2) {
            if (fragmentOpcode) {
                drop(QStringLiteral("new message inside a fragmented one"));
                return false;
            }
            fragmentOpcode = opcode;
            fragment = payload;
        } else {
            drop(QStringLiteral("unknown frame type"));
            return false;
        }
        // A start frame with 42["a" and a final continuation with ] are delivered together as
        // 42["a"]. The fragment state is reset before delivery, or the next message would be
        // refused as nested.
        if (fin) {
            const int op = fragmentOpcode;
            const QByteArray message = fragment;
            fragment.clear();
            fragmentOpcode = 0;
            if (op == 1)
                deliverText(message);
            else
                qWarning() << "ssio: binary message ignored," << message.size() << "bytes";
        }
    }
    return false;
}

// Handles the outer packet layer, whose first character is the type. For 42["a",1] the 4 is taken
// here and 2["a",1] goes on to deliverPacket().
void ClientCore::deliverText(const QByteArray &text)
{
    if (text.isEmpty()) {
        qWarning() << "ssio: empty packet ignored";
        return;
    }
    const char type = text.at(0);
    const QByteArray rest = text.mid(1);
    switch (type) {
    case '0': {
        // Only the first open packet counts: answering a repeated one would
        // ask the peer for the namespace a second time.
        if (pingWindowMs > 0) {
            qWarning() << "ssio: repeated open packet ignored";
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(rest);
        if (!doc.isObject()) {
            drop(QStringLiteral("malformed open packet"));
            return;
        }
        const QJsonObject o = doc.object();
        // A field that is missing or not a number takes the default; an explicit zero or negative
        // value drops the connection below.
        const double interval = o.value(QStringLiteral("pingInterval")).toDouble(kPingIntervalDefaultMs);
        const double timeout = o.value(QStringLiteral("pingTimeout")).toDouble(kPingTimeoutDefaultMs);
        if (!(interval > 0) || !(timeout > 0)) {
            drop(QStringLiteral("open packet without usable ping timing"));
            return;
        }
        // Compares as double before converting, so a huge number cannot overflow the integer. An
        // interval of 25000 and a time-out of 20000 give a window of 45000 ms; a value of 500 is
        // raised to 1000.
        auto bounded = [](double ms, qint64 floorOfMax) {
            const qint64 max = std::max<qint64>(DeviceRoot::scaledMs(int(kPingMaxMs)), floorOfMax);
            return ms >= double(max) ? max : std::max<qint64>(kPingMinMs, qint64(ms));
        };
        const qint64 window = bounded(interval, kPingIntervalDefaultMs) + bounded(timeout, kPingTimeoutDefaultMs);
        pingWindowMs = int(window);
        armWatch(pingWindowMs);
        // A message packet (4) carrying a connect request (0) for the default namespace.
        sendText("40");
        namespaceTimer->start(DeviceRoot::scaledReplyMs(kNamespaceTimeoutMs));
        return;
    }
    case '1':
        drop(QStringLiteral("peer closed the session"));
        return;
    case '2':
        sendText("3" + rest);
        // A ping before the open packet is answered too, but arming the watch with a window of 0
        // would end the connection at once.
        if (pingWindowMs > 0)
            armWatch(pingWindowMs);
        return;
    case '4':
        deliverPacket(rest);
        return;
    default:
        qWarning() << "ssio: packet of unknown type ignored:" << int(type);
    }
}

// Handles the inner packet layer. Notices and events are only posted here, so a slow handler does
// not delay the reading of later packets or pings.
void ClientCore::deliverPacket(const QByteArray &packet)
{
    if (packet.isEmpty()) {
        qWarning() << "ssio: empty message ignored";
        return;
    }
    const char type = packet.at(0);
    QByteArray body = packet.mid(1);
    // Only the default namespace is used; a packet for another one is not ours.
    if (body.startsWith('/')) {
        const int comma = body.indexOf(',');
        qWarning() << "ssio: packet for another namespace ignored";
        Q_UNUSED(comma);
        return;
    }
    switch (type) {
    case '0':
        // A repeated answer finds the state already Open and raises no second open notice. The
        // state changes before the post, so the open listener can emit unless the connection has
        // dropped meanwhile.
        if (state == Connecting) {
            state = Open;
            namespaceTimer->stop();
            // The fallback of 45000 ms applies when the namespace answers without an open packet
            // before it.
            settleTimer->start(pingWindowMs > 0 ? pingWindowMs : int(kPingIntervalDefaultMs + kPingTimeoutDefaultMs));
            qInfo() << "ssio: namespace open";
            // The listener is copied and called without the lock, because one that sets a listener
            // or handler would otherwise deadlock on the same mutex.
            post([this] {
                std::function<void()> l;
                {
                    std::lock_guard<std::mutex> lock(listenerMutex);
                    l = openListener;
                }
                if (l)
                    l();
            });
        }
        return;
    case '1':
        drop(QStringLiteral("peer closed the namespace"));
        return;
    case '2': {
        int i = 0;
        // In 217["a"] the type is already removed, so the digits 17 are skipped and parsing starts
        // at the bracket.
        while (i < body.size() && body.at(i) >= '0' && body.at(i) <= '9')
            ++i;  // an acknowledgement id: no acknowledgements are sent
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(body.mid(i), &err);
        const QJsonArray arr = doc.array();
        if (err.error != QJsonParseError::NoError || !doc.isArray() || arr.isEmpty() || !arr.at(0).isString()) {
            qWarning() << "ssio: malformed event ignored";
            return;
        }
        const QString name = arr.at(0).toString();
        // Only the first argument reaches the handler; an event without one gets a null value.
        const message data = arr.size() > 1 ? arr.at(1) : QJsonValue();
        const qint64 bytes = body.size();
        // Only this thread adds to the counter and the callback thread only subtracts, so the
        // total cannot pass the limit between test and addition. With 20 MiB waiting, an event of
        // 13 MiB drops the connection.
        if (queuedEventBytes + bytes > kMaxQueuedEventBytes) {
            drop(QStringLiteral("events are queued past their limit while a handler is busy"));
            return;
        }
        queuedEventBytes += bytes;
        post([this, name, data, bytes] {
            socket::event_listener h;
            {
                std::lock_guard<std::mutex> lock(listenerMutex);
                // Looked up when the event's turn comes, so on() and off_all() also affect events
                // already queued.
                h = handlers.value(name);
            }
            if (h)
                h(name, data);
            else
                qInfo() << "ssio: event without a handler:" << name;
            // Subtracted after the handler returns, so the event being handled still counts
            // towards the limit.
            queuedEventBytes -= bytes;
        });
        return;
    }
    case '4':
        drop(QStringLiteral("namespace refused"));
        return;
    default:
        qWarning() << "ssio: packet of unknown or unused type ignored:" << int(type);
    }
}

// Writes the payload as one final, masked frame, since the protocol demands masking from clients.
// Without a socket it does nothing, which read_delivered() relies on.
void ClientCore::sendFrame(int opcode, const QByteArray &payload)
{
    if (!sock)
        return;
    QByteArray frame;
    frame.append(char(0x80 | opcode));
    const quint64 len = quint64(payload.size());
    // The mask bit shares the byte with the length. A payload of 200 bytes gives FE 00 C8, then
    // the four mask bytes.
    if (len < 126) {
        frame.append(char(0x80 | len));
    } else if (len < 65536) {
        frame.append(char(0x80 | 126));
        frame.append(char(len >> 8));
        frame.append(char(len & 0xff));
    } else {
        frame.append(char(0x80 | 127));
        for (int s = 56; s >= 0; s -= 8)
            frame.append(char((len >> s) & 0xff));
    }
    const quint32 maskWord = QRandomGenerator::global()->generate();
    char mask[4];
    for (int i = 0; i < 4; ++i)
        mask[i] = char((maskWord >> (8 * i)) & 0xff);
    frame.append(mask, 4);
    QByteArray body = payload;
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(body.at(i) ^ mask[i % 4]);
    frame += body;
    sock->write(frame);
}

// Releases the connection without a notice or a state change; both are left to the caller. It may
// be called when there is no socket.
void ClientCore::teardown()
{
    watch->stop();
    namespaceTimer->stop();
    settleTimer->stop();
    pingWindowMs = 0;
    if (sock) {
        // The pointer is cleared and the signals are cut before abort(), which may emit
        // disconnected and would lead back into drop(). Deletion is deferred because this can run
        // inside one of the socket's own signals.
        QSslSocket *s = sock;
        sock = nullptr;
        s->disconnect(ctx);
        s->abort();
        s->deleteLater();
    }
}

void ClientCore::drop(const QString &why)
{
    // One failure can be reported more than once, for instance as an error and a disconnect. Only
    // the first report passes, so each loss gives one fail notice and one scheduled attempt.
    if (state == Idle || state == Waiting)
        return;
    qWarning() << "ssio: connection lost:" << why;
    teardown();
    state = Waiting;
    reconnectTimer->start(DeviceRoot::scaledMs(nextReconnectDelay()));
    post([this] {
        std::function<void()> l;
        {
            std::lock_guard<std::mutex> lock(listenerMutex);
            l = failListener;
        }
        if (l)
            l();
    });
}

// The first delay lies between 250 and 500 ms, the second between 500 and 1000. From the sixth on,
// 500 << 5 is 16000, cut to 10000, so it lies between 5000 and 10000. Capping the shift at 5 keeps
// a long outage from overflowing it.
int ClientCore::nextReconnectDelay()
{
    const int full = std::min(kReconnectMaxMs, kReconnectFirstMs << std::min(attempts, 5));
    ++attempts;
    return full / 2 + int(QRandomGenerator::global()->bounded(full / 2 + 1));
}

// Runs in any state, and the notice is posted even if nothing was open.
void ClientCore::handClose()
{
    reconnectTimer->stop();
    if (sock && state == Open)
        sendText("41");
    // teardown() aborts the socket, which discards unsent data, so the farewell packet is pushed
    // out first.
    if (sock)
        sock->flush();
    teardown();
    state = Idle;
    attempts = 0;
    post([this] {
        std::function<void(bool)> l;
        {
            std::lock_guard<std::mutex> lock(listenerMutex);
            l = closeListener;
        }
        if (l)
            l(true);
    });
}

// ---------------------------------------------------------------- socket

void socket::on(const QString &name, event_listener handler)
{
    std::lock_guard<std::mutex> lock(m_core->listenerMutex);
    // A second handler for the same name replaces the first.
    m_core->handlers.insert(name, std::move(handler));
}

void socket::off_all()
{
    std::lock_guard<std::mutex> lock(m_core->listenerMutex);
    m_core->handlers.clear();
}

void socket::off_error()
{
    // Errors reach the fail listener; there is no separate error listener to remove.
}

// Returns at once; the closing happens later on the transport thread and is reported through the
// close listener.
void socket::close()
{
    ClientCore *core = m_core.get();
    core->onNet([core] { core->handClose(); });
}

// The text is built on the caller's thread: name "a" with one argument 1 becomes 42["a",1].
// Whether the namespace is open is tested only when the closure runs, as the state may change
// before then.
void socket::emit_event(const QString &name, const QJsonArray &messages)
{
    QJsonArray packet{name};
    for (const QJsonValue &m : messages)
        packet.append(m);
    const QByteArray text = "42" + QJsonDocument(packet).toJson(QJsonDocument::Compact);
    ClientCore *core = m_core.get();
    core->onNet([core, name, text] {
        if (core->state != Open) {
            qWarning() << "ssio: not open, event dropped:" << name;
            return;
        }
        core->sendText(text);
    });
}

// ---------------------------------------------------------------- client

client::client() : m_core(std::make_shared<ClientCore>()), m_socket(new ssio::socket(m_core)) {}

client::~client()
{
    // A socket handle kept elsewhere keeps the core's memory, never its threads.
    m_core->shutdown();
    m_socket.reset();
    m_core.reset();
}

// Waits on both threads in turn, so it must not be called from a handler or after shutdown().
void client::read_delivered(const QByteArray &bytes)
{
    ClientCore *core = m_core.get();
    QMetaObject::invokeMethod(core->ctx, [core, bytes] {
        core->reconnectTimer->stop();
        core->teardown();
        // The frame loop runs only in Connecting or Open, and the namespace answer counts only in
        // Connecting.
        core->state = Connecting;
        core->upgraded = false;
        core->wsKey.clear();
        core->inbuf.clear();
        core->fragment.clear();
        core->fragmentOpcode = 0;
        core->receive(bytes);
        // The bytes may have caused a drop, which starts the reconnect timer and counts an
        // attempt, so both are undone here.
        core->reconnectTimer->stop();
        core->teardown();
        core->state = Idle;
        core->attempts = 0;
        core->inbuf.clear();
        core->fragment.clear();
        core->fragmentOpcode = 0;
    }, Qt::BlockingQueuedConnection);
    std::promise<void> handled;
    // The queue is first in, first out, so this marker runs only after every event the bytes
    // raised.
    core->post([&handled] { handled.set_value(); });
    handled.get_future().wait();
}

void client::shutdown()
{
    m_core->shutdown();
}

std::shared_ptr<socket> client::socket(const QString &nsp)
{
    if (!nsp.isEmpty() && nsp != QLatin1String("/"))
        qWarning() << "ssio: only the default namespace is served; asked for" << nsp;
    return m_socket;
}

void client::connect(const QString &urlText)
{
    ClientCore *core = m_core.get();
    const QUrl url(urlText);
    core->onNet([core, url] {
        // Waiting is let through: a call during the back-off replaces the pending attempt and
        // connects at once with a fresh count.
        if (core->state != Idle && core->state != Waiting) {
            qWarning() << "ssio: connect ignored, a connection is already being made or open";
            return;
        }
        // A refused URL gives the fail notice without passing through drop(), so it schedules no
        // reconnection.
        if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
            qWarning() << "ssio: not an https URL:" << url.toString();
            core->post([core] {
                std::function<void()> l;
                {
                    std::lock_guard<std::mutex> lock(core->listenerMutex);
                    l = core->failListener;
                }
                if (l)
                    l();
            });
            return;
        }
        // Kept because later reconnections read the address from here.
        core->url = url;
        core->attempts = 0;
        core->reconnectTimer->stop();
        core->startConnect();
    });
}

void client::close()
{
    m_socket->close();
}

// A snapshot: the transport thread may change the state right after it is read.
bool client::opened() const
{
    return m_core->state == Open;
}

bool client::active() const
{
    return m_core->state != Idle;
}

// A notice looks its listener up when it runs, so a new listener also receives notices that were
// already queued.
void client::set_open_listener(std::function<void()> l)
{
    std::lock_guard<std::mutex> lock(m_core->listenerMutex);
    m_core->openListener = std::move(l);
}

void client::set_fail_listener(std::function<void()> l)
{
    std::lock_guard<std::mutex> lock(m_core->listenerMutex);
    m_core->failListener = std::move(l);
}

void client::set_close_listener(std::function<void(bool)> l)
{
    std::lock_guard<std::mutex> lock(m_core->listenerMutex);
    m_core->closeListener = std::move(l);
}

}  // namespace ssio
