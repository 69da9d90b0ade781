/*
 * Plays the kernel and the cable between a USB gadget program and a simulated host, with Unix
 * packet sockets in place of the gadget files. Requests from the program come in through
 * onDeviceReadable(), host frames through onHostReadable(); both change the shared state of
 * endpoint 0, the cable and the bulk queues. A request that cannot be answered yet is parked on
 * its connection, and pump() answers it once an event or host data is there. Everything runs in
 * one event loop through socket notifiers, without locks. The program must write its descriptors
 * to endpoint 0 before a host can attach, and the endpoints can be configured only after that.
 */
#include "GadgetSim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <linux/usb/ch9.h>
#include <linux/usb/gadgetfs.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The program's side of the exchange (src/usbDevice/GadgetFs.h).
struct SimRequest {
    unsigned char op;
    unsigned char pad[3];
    quint32 seq;
    // For 'R' the number of bytes wanted, for 'I' the ioctl code; the other kinds do not use it.
    qint32 arg;
};
struct SimReply {
    quint32 seq;
    // The byte count or other result of the call, or a negative errno; data of a read follows in
    // the same packet.
    qint32 result;
};

// Size of the receive buffers. One recv takes one whole packet, and whatever exceeds the buffer
// would be cut off by the socket.
const int kMaxMessage = 65536;

// Returns a listening descriptor that the caller must close, or -1 with *error set; error must not
// be null here.
int listenOn(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The comparison is >= so that a zero byte still follows the name: with the 108-byte sun_path
    // of Linux, 107 bytes is the longest path accepted.
    if (size_t(native.size()) >= sizeof addr.sun_path) {
        *error = QStringLiteral("socket path too long: %1").arg(path);
        return -1;
    }
    memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    // A socket file left by an earlier run would make bind() fail with EADDRINUSE.
    QFile::remove(path);
    // SOCK_SEQPACKET keeps message borders, so one recv is one request and no length field is
    // needed. Non-blocking, so that an accept with nobody waiting returns instead of stopping the
    // event loop.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0 || ::listen(fd, 8) < 0) {
        *error = QStringLiteral("cannot serve %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Reads a little-endian 16-bit number, as USB descriptors and setup packets hold them: bytes 00 02
// give 512. The casts to quint8 keep bytes from 0x80 up from being sign-extended. The caller must
// make sure that at + 1 lies inside b.
quint16 le16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

}  // namespace

GadgetSim::GadgetSim(QObject *parent) : QObject(parent) {}

GadgetSim::~GadgetSim()
{
    stop();
}

// Opens the sockets of the gadget files and then the one for the host. If one of them fails,
// stop() takes down those already open, so a failed start leaves nothing listening. error may be
// null, hence the local err.
bool GadgetSim::start(const QString &gadgetDir, const QString &hostSocket, QString *error)
{
    QString err;
    // Stored before the first socket is made, because stop() builds the paths to remove from them.
    m_gadgetDir = gadgetDir;
    m_hostPath = hostSocket;
    QDir().mkpath(gadgetDir);
    for (const char *name : {"musb-hdrc", "ep1in", "ep1out", "ep3out"}) {
        const int fd = listenOn(gadgetDir + "/" + name, &err);
        if (fd < 0) {
            if (error)
                *error = err;
            stop();
            return false;
        }
        m_listeners.insert(fd, QString::fromLatin1(name));
        auto *n = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this, fd] { onListen(fd); });
        m_listenNotifiers << n;
    }
    m_hostListen = listenOn(hostSocket, &err);
    if (m_hostListen < 0) {
        if (error)
            *error = err;
        stop();
        return false;
    }
    m_hostListenNotifier = new QSocketNotifier(m_hostListen, QSocketNotifier::Read, this);
    connect(m_hostListenNotifier, &QSocketNotifier::activated, this, &GadgetSim::onHostListen);
    return true;
}

// Can be called twice, or after a start that failed halfway: what it releases is reset to empty,
// null or -1. The connections go first, while the host socket is still open, so that the detach
// caused by closing endpoint 0 can still be reported to the host.
void GadgetSim::stop()
{
    while (!m_conns.isEmpty())
        closeConn(m_conns.first());
    // Notifiers are deleted before their descriptors are closed; a closed number may be reused,
    // and a live notifier would then watch the wrong file.
    qDeleteAll(m_listenNotifiers);
    m_listenNotifiers.clear();
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        ::close(it.key());
        QFile::remove(m_gadgetDir + "/" + it.value());
    }
    m_listeners.clear();
    delete m_hostNotifier;
    m_hostNotifier = nullptr;
    if (m_hostFd >= 0)
        ::close(m_hostFd);
    m_hostFd = -1;
    delete m_hostListenNotifier;
    m_hostListenNotifier = nullptr;
    if (m_hostListen >= 0) {
        ::close(m_hostListen);
        QFile::remove(m_hostPath);
    }
    m_hostListen = -1;
}

// ---------------------------------------------------------------- printer side

void GadgetSim::onListen(int listenFd)
{
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    const QString file = m_listeners.value(listenFd);
    if (file == QLatin1String("musb-hdrc") && m_ep0) {
        // Endpoint 0 is opened once at a time, but the last user may have
        // closed it a moment ago without this loop having noticed yet.
        char byte;
        // A peek of 0 means the old user has closed and left nothing unread, so the newcomer takes
        // its place. Unread data or EAGAIN means it still counts as open, and the new connection
        // is closed at once.
        if (::recv(m_ep0->fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
            closeConn(m_ep0);
        } else {
            ::close(fd);
            return;
        }
    }
    Conn *c = new Conn;
    c->fd = fd;
    c->file = file;
    c->ep0 = file == QLatin1String("musb-hdrc");
    // Must be worked out before c joins m_conns, or c would find itself there. The flag is not
    // looked at again later: a connection that starts out busy stays busy, even after the first
    // user closes.
    c->busy = !c->ep0 && fileInUse(file);
    c->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(c->notifier, &QSocketNotifier::activated, this, [this, c] { onDeviceReadable(c); });
    m_conns << c;
    if (c->ep0)
        m_ep0 = c;
}

// An endpoint file is opened once at a time; a user that closed it a
// moment ago, unseen by this loop yet, no longer counts.
bool GadgetSim::fileInUse(const QString &file)
{
    // Walks a copy of the list, since stillOpen() may remove the connection from m_conns.
    for (Conn *other : QList<Conn *>(m_conns)) {
        if (!other->ep0 && other->file == file && !other->busy && stillOpen(other))
            return true;
    }
    return false;
}

// Takes in what c's user sent before this loop saw it go: true while c is open.
bool GadgetSim::stillOpen(Conn *c)
{
    // Peeks without consuming, so that onDeviceReadable() can read the packet properly. With two
    // requests and then a close in the queue, two rounds handle the requests and the third sees 0
    // and closes the connection.
    for (;;) {
        char byte;
        const ssize_t n = ::recv(c->fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n > 0) {
            onDeviceReadable(c);             // may close it
            // Compares the pointer value only; c may already be deleted and must not be
            // dereferenced before this check.
            if (!m_conns.contains(c))
                return false;
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            closeConn(c);
            return false;
        }
        return true;
    }
}

// Frees c, so callers must not touch it afterwards. It leaves m_conns first, because detach() runs
// pump(), which walks that list.
void GadgetSim::closeConn(Conn *c)
{
    m_conns.removeAll(c);
    delete c->notifier;
    ::close(c->fd);
    if (c == m_ep0) {
        // The program let go of the gadget: as if unplugged and unbound.
        m_ep0 = nullptr;
        if (m_attached)
            detach(true);
        // The next program to open endpoint 0 has to write its descriptors anew. The events are
        // cleared after detach(), which has just queued a DISCONNECT that nobody is left to read.
        m_described = false;
        m_events.clear();
    }
    delete c;
}

// The pointer leads into pending, so it is valid only until that list changes; take what is needed
// from it before calling answer().
const GadgetSim::Request *GadgetSim::Conn::waiting(char op) const
{
    for (const Request &r : pending)
        if (r.op == op)
            return &r;
    return nullptr;
}

void GadgetSim::onDeviceReadable(Conn *c)
{
    QByteArray buf(kMaxMessage, Qt::Uninitialized);
    const ssize_t n = ::recv(c->fd, buf.data(), size_t(buf.size()), 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        closeConn(c);
        pump();
        return;
    }
    // Also catches the -1 of EAGAIN and EINTR. The cast keeps the comparison signed; compared as
    // unsigned, -1 would count as a huge length. A packet shorter than the header gets no reply.
    if (n < ssize_t(sizeof(SimRequest)))
        return;
    SimRequest head;
    memcpy(&head, buf.constData(), sizeof head);
    Request r;
    r.seq = head.seq;
    r.op = char(head.op);
    r.arg = head.arg;
    r.payload = buf.mid(int(sizeof head), int(n) - int(sizeof head));
    if (c->waiting(r.op))
        answer(c, r.op, -EINTR);     // its thread was cancelled; the new request replaces it
    if (c->ep0)
        handleEp0(c, r);
    else
        handleEndpoint(c, r);
    // Run after each request, since a read or poll just parked may be answerable at once from
    // events or data queued earlier.
    pump();
}

void GadgetSim::reply(Conn *c, quint32 seq, int result, const QByteArray &data)
{
    SimReply r;
    r.seq = seq;
    r.result = result;
    QByteArray msg(reinterpret_cast<const char *>(&r), sizeof r);
    msg += data;
    // The result is dropped: if the program has gone, its socket reports the close on the next
    // recv. MSG_NOSIGNAL keeps such a send from raising SIGPIPE.
    ssize_t ignored = ::send(c->fd, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL);
    (void)ignored;
}

// Replies to the waiting request of kind op.
void GadgetSim::answer(Conn *c, char op, int result, const QByteArray &data)
{
    // Does nothing if no request of that kind waits. The request is taken off the list before the
    // reply goes out, so it is answered once.
    for (int i = 0; i < c->pending.size(); ++i) {
        if (c->pending[i].op == op) {
            const quint32 seq = c->pending[i].seq;
            c->pending.removeAt(i);
            reply(c, seq, result, data);
            return;
        }
    }
}

namespace {

// A configuration as the kernel accepts it for the gadget's one configuration.
bool validConfig(const QByteArray &block, int at, int *total)
{
    // The header must fit before its bytes are read. Bytes 2 and 3 hold the length with all
    // interface and endpoint descriptors, for example 9 + 9 + 7 + 7 = 32 for one interface with
    // two endpoints. Byte 5, the configuration's number, may not be 0, which in USB means
    // unconfigured; in byte 7 the always-one bit must be set and remote wakeup clear.
    if (at + USB_DT_CONFIG_SIZE > block.size())
        return false;
    *total = le16(block, at + 2);
    const quint8 attributes = quint8(block[at + 7]);
    return quint8(block[at]) == USB_DT_CONFIG_SIZE && quint8(block[at + 1]) == USB_DT_CONFIG
        && *total >= USB_DT_CONFIG_SIZE && at + *total <= block.size() && quint8(block[at + 5]) != 0
        && (attributes & USB_CONFIG_ATT_ONE) && !(attributes & USB_CONFIG_ATT_WAKEUP);
}

}  // namespace

// Walks the block with at, and what remains decides whether a high-speed part exists. With 32-byte
// configurations, a 54-byte block leaves 18 bytes after the first one, just the device descriptor;
// an 86-byte block leaves 50, so a second configuration is read before it.
bool GadgetSim::parseDescriptors(const QByteArray &block)
{
    // tag 0, full-speed configuration, high-speed configuration (optional), device descriptor
    if (block.size() < 4 || le16(block, 0) != 0 || le16(block, 2) != 0)
        return false;
    int at = 4;
    int fsLen = 0, hsLen = 0;
    if (!validConfig(block, at, &fsLen))
        return false;
    const QByteArray fs = block.mid(at, fsLen);
    at += fsLen;
    QByteArray hs;
    if (block.size() - at > USB_DT_DEVICE_SIZE) {
        if (!validConfig(block, at, &hsLen))
            return false;
        hs = block.mid(at, hsLen);
        at += hsLen;
    }
    if (block.size() - at != USB_DT_DEVICE_SIZE)
        return false;
    const QByteArray dev = block.mid(at, USB_DT_DEVICE_SIZE);
    // Byte 17 is the number of configurations, which has to be one.
    if (quint8(dev[0]) != USB_DT_DEVICE_SIZE || quint8(dev[1]) != USB_DT_DEVICE || quint8(dev[17]) != 1)
        return false;
    // The members are set only after all checks have passed, so a refused block changes nothing
    // and the program can write another.
    m_fsConfig = fs;
    // Without a high-speed part, the full-speed configuration is what a high-speed host gets to
    // see.
    m_hsConfig = hs.isEmpty() ? fs : hs;
    m_deviceDesc = dev;
    m_deviceDesc[7] = char(64);   // endpoint 0's packet size, put in by the kernel
    m_described = true;
    return true;
}

// tag 1, the full-speed endpoint descriptor, optionally the high-speed one.
int GadgetSim::configureEndpoint(Conn *c, const QByteArray &p)
{
    // Endpoint descriptors are 7 bytes long, so the block has 11 bytes with one of them and 18
    // with both.
    const bool withHs = p.size() == 4 + 2 * USB_DT_ENDPOINT_SIZE;
    if ((p.size() != 4 + USB_DT_ENDPOINT_SIZE && !withHs) || le16(p, 0) != 1)
        return -EINVAL;
    for (int at = 4; at < p.size(); at += USB_DT_ENDPOINT_SIZE)
        if (quint8(p[at]) != USB_DT_ENDPOINT_SIZE || quint8(p[at + 1]) != USB_DT_ENDPOINT)
            return -EINVAL;
    // The descriptor is chosen by the connection's speed: none while unplugged.
    if (!m_attached || (m_speed != USB_SPEED_HIGH && m_speed != USB_SPEED_FULL && m_speed != USB_SPEED_LOW))
        return -EINVAL;
    // At high speed the second descriptor is used, at offset 11, if there is one; otherwise the
    // first, at offset 4.
    const int at = (m_speed == USB_SPEED_HIGH && withHs) ? 4 + USB_DT_ENDPOINT_SIZE : 4;
    const quint8 address = quint8(p[at + 2]);
    // The low 11 bits are the packet size; the bits above them have another meaning in high-speed
    // descriptors.
    const int maxPacket = le16(p, at + 4) & 0x7FF;
    const bool bulk = (quint8(p[at + 3]) & USB_ENDPOINT_XFERTYPE_MASK) == USB_ENDPOINT_XFER_BULK;
    // The file name fixes the direction: ep1in takes only an IN address, ep1out and ep3out only
    // OUT ones.
    const bool wantIn = c->file.endsWith(QLatin1String("in"));
    if (bool(address & USB_DIR_IN) != wantIn || maxPacket == 0)
        return -EINVAL;
    if (bulk && (m_speed == USB_SPEED_HIGH ? maxPacket != 512 : maxPacket > 64))
        return -EINVAL;                     // the controller enables no other bulk packet size
    c->configured = true;
    c->address = address;
    c->speed = m_speed;
    c->maxPacket = maxPacket;
    // The whole block counts as written, as a successful write() would report.
    return p.size();
}

// What a write or read means depends on the state: the first accepted write brings the
// descriptors, and after a delivered SETUP the next one answers that request. Moving data against
// the request's direction is how the program stalls it.
void GadgetSim::handleEp0(Conn *c, const Request &r)
{
    switch (r.op) {
    case 'W':
        if (!m_described) {
            reply(c, r.seq, parseDescriptors(r.payload) ? r.payload.size() : -EINVAL);
        } else if (m_setupDelivered && (quint8(m_setup[0]) & USB_DIR_IN)) {
            // The host gets no more than the length it asked for in bytes 6 and 7: if it wanted 8
            // bytes and the program writes 18, 8 are sent, while the program is told 18.
            finishSetup(0, r.payload.left(le16(m_setup, 6)));
            reply(c, r.seq, r.payload.size());
        } else if (m_setupDelivered) {
            finishSetup(-EPIPE, QByteArray());      // a write against an OUT request stalls
            reply(c, r.seq, -EL2HLT);
        } else {
            reply(c, r.seq, -EL2HLT);
        }
        return;
    case 'R':
        if (m_setupDelivered) {
            if (quint8(m_setup[0]) & USB_DIR_IN) {
                finishSetup(-EPIPE, QByteArray());  // a read against an IN request stalls
                reply(c, r.seq, -EL2HLT);
            } else {
                // Copied out first, because finishSetup() clears m_setupData. For a request
                // without data this is empty, and the read merely acknowledges it.
                const QByteArray data = m_setupData.left(r.arg);
                finishSetup(0, QByteArray());
                reply(c, r.seq, data.size(), data);
            }
            return;
        }
        c->pending << r;      // an event read: answered by pump()
        return;
    case 'P':
        c->pending << r;      // answered by pump() once there are events
        return;
    default:
        reply(c, r.seq, -ENOTTY);
        return;
    }
}

// The first accepted write configures the endpoint; later writes carry bulk data to the host.
// Reads are parked until pump() has host data for them.
void GadgetSim::handleEndpoint(Conn *c, const Request &r)
{
    if (c->busy) {
        reply(c, r.seq, -EBUSY);
        return;
    }
    switch (r.op) {
    case 'W':
        // The marker file is looked for in the folder of the host socket. A write parked here is
        // not taken up again when the file disappears; a newer write on the same connection ends
        // it with EINTR.
        if (!c->configured && QFileInfo::exists(QFileInfo(m_hostPath).path() + QStringLiteral("/gadget-hold-config"))) {
            c->pending << r;                 // a slow controller: the set-up is still under way
        } else if (!c->configured) {
            reply(c, r.seq, configureEndpoint(c, r.payload));
        } else if (!(c->address & USB_DIR_IN)) {
            reply(c, r.seq, -EINVAL);
        } else if (!m_attached || m_hostFd < 0) {
            reply(c, r.seq, -ESHUTDOWN);
        } else {
            // Passed on at once, without a queue, and reported as fully written even if the host's
            // socket fails during the send.
            sendHost(BulkIn, c->address, 0, r.payload);
            reply(c, r.seq, r.payload.size());
        }
        return;
    case 'R':
        if (!c->configured || (c->address & USB_DIR_IN))
            reply(c, r.seq, -EINVAL);
        else if (!m_attached)
            reply(c, r.seq, -ESHUTDOWN);
        else
            c->pending << r;  // answered by pump() when the host sends
        return;
    case 'I':
        // Nothing is ever held back in a FIFO here, so the count of unread bytes is 0.
        if (r.arg == int(GADGETFS_FIFO_STATUS))
            reply(c, r.seq, 0);
        else if (r.arg == int(GADGETFS_FIFO_FLUSH) || r.arg == int(GADGETFS_CLEAR_HALT))
            reply(c, r.seq, c->configured ? 0 : -EBADFD);
        else
            reply(c, r.seq, -ENOTTY);
        return;
    default:
        reply(c, r.seq, -EINVAL);
        return;
    }
}

// Builds the event as gadgetfs lays it out. A payload shorter than the union, such as the empty
// one of DISCONNECT, leaves the rest zero.
void GadgetSim::queueEvent(int type, const QByteArray &payload8)
{
    struct usb_gadgetfs_event e;
    memset(&e, 0, sizeof e);
    memcpy(&e.u, payload8.constData(), size_t(qMin(payload8.size(), int(sizeof e.u))));
    e.type = usb_gadgetfs_event_type(type);
    m_events << QByteArray(reinterpret_cast<const char *>(&e), sizeof e);
}

// Answers the requests that waited for something to happen.
void GadgetSim::pump()
{
    // Called after whatever may have made a parked request answerable; does nothing if none is.
    if (m_ep0 && !m_events.isEmpty()) {
        if (m_ep0->waiting('P')) {
            // A poll leaves the events in the queue for the read that follows. A read parked
            // beside it is not served in this pass.
            answer(m_ep0, 'P', 1);
        } else if (const Request *read = m_ep0->waiting('R')) {
            // Only whole events are handed out. With CONNECT, SETUP and DISCONNECT queued and room
            // for five, the read gets the first two: it ends at a SETUP so that the program
            // answers that one before it sees more.
            const int max = read->arg / int(sizeof(struct usb_gadgetfs_event));
            QByteArray out;
            int taken = 0;
            while (taken < max && !m_events.isEmpty()) {
                const QByteArray e = m_events.takeFirst();
                out += e;
                ++taken;
                struct usb_gadgetfs_event ev;
                memcpy(&ev, e.constData(), sizeof ev);
                if (ev.type == GADGETFS_SETUP) {
                    m_setupDelivered = true;   // one request at a time
                    break;
                }
            }
            answer(m_ep0, 'R', out.size(), out);
        }
    }
    if (!m_attached)
        return;
    for (Conn *c : qAsConst(m_conns)) {
        const Request *read = c->ep0 ? nullptr : c->waiting('R');
        if (!read || !c->configured)
            continue;
        // A new read means the last one returned: only now is a host
        // transfer complete, as the program holds its bytes.
        if (m_outDelivered.contains(c->address))
            sendHost(ReplyBulkOut, c->address, m_outDelivered.take(c->address));
        QByteArray &queued = m_outData[c->address];
        if (queued.isEmpty())
            continue;
        // A transfer may take several reads. Of 1000 bytes, reads of 512 get 512 and then 488; the
        // second empties the queue and moves the size to m_outDelivered, and the third read makes
        // the check above report 1000 to the host.
        const QByteArray chunk = queued.left(read->arg);
        queued.remove(0, chunk.size());
        answer(c, 'R', chunk.size(), chunk);
        if (queued.isEmpty() && m_outTransfer.contains(c->address))
            m_outDelivered.insert(c->address, m_outTransfer.take(c->address));
    }
}

// Finds the configured, still open endpoint file with this address, or null. stillOpen() may close
// connections on the way, hence the copied list.
GadgetSim::Conn *GadgetSim::endpointFor(quint8 address)
{
    for (Conn *c : QList<Conn *>(m_conns))
        if (!c->ep0 && c->configured && c->address == address && stillOpen(c))
            return c;
    return nullptr;
}

// ---------------------------------------------------------------- host side

void GadgetSim::sendHost(char op, quint8 address, int status, const QByteArray &data)
{
    if (m_hostFd < 0)
        return;
    // Frame header: op, address, two zero bytes, then the status at offset 4 in the machine's own
    // byte order.
    QByteArray msg(8, '\0');
    msg[0] = op;
    msg[1] = char(address);
    const qint32 s = status;
    memcpy(msg.data() + 4, &s, 4);
    msg += data;
    // The host socket blocks, but for two seconds at most (see onHostListen()), so a host that
    // stops reading for that long ends up here too.
    if (::send(m_hostFd, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL) < 0) {
        // A host that no longer reads is unplugged.
        delete m_hostNotifier;
        m_hostNotifier = nullptr;
        ::close(m_hostFd);
        // Set to -1 before detach(), whose messages then have nowhere to go.
        m_hostFd = -1;
        if (m_attached)
            detach(false);
    }
}

// Ends the control request in progress, after which the host may send another; until then
// HostSetup answers EBUSY.
void GadgetSim::finishSetup(int status, const QByteArray &data)
{
    m_setupOutstanding = false;
    m_setupDelivered = false;
    m_setup.clear();
    m_setupData.clear();
    sendHost(ReplyControl, 0, status, data);
}

// Pulls the cable. notifyHost is false when the host itself has gone or is attaching anew, and its
// open transfers then end without a reply.
void GadgetSim::detach(bool notifyHost)
{
    // Cleared first, so that a failing sendHost() below does not detach a second time and pump()
    // hands out no more bulk data.
    m_attached = false;
    queueEvent(GADGETFS_DISCONNECT, QByteArray());
    // Reads already waiting stay waiting: gadgetfs only queues the event.
    if (m_setupOutstanding) {
        m_setupOutstanding = false;
        m_setupDelivered = false;
        if (notifyHost)
            sendHost(ReplyControl, 0, -ENODEV);
    }
    for (auto it = m_outTransfer.begin(); it != m_outTransfer.end(); ++it)
        if (notifyHost)
            sendHost(ReplyBulkOut, it.key(), -ENODEV);
    // Delivered transfers did reach the program.
    for (auto it = m_outDelivered.begin(); it != m_outDelivered.end(); ++it)
        if (notifyHost)
            sendHost(ReplyBulkOut, it.key(), it.value());
    // Leftover data must not reach the program during the next connection.
    m_outTransfer.clear();
    m_outDelivered.clear();
    m_outData.clear();
    if (notifyHost)
        sendHost(ReplyDetach, 0, 0);
    // Hands the DISCONNECT event to a read or poll that is already waiting.
    pump();
}

void GadgetSim::onHostListen()
{
    const int fd = ::accept4(m_hostListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    if (m_hostFd >= 0) {
        ::close(fd);      // one host at a time
        return;
    }
    // Unlike the other sockets this one is blocking, so a large send can wait for the host to
    // read; the timeout keeps a stuck host from freezing the loop. Reads pass MSG_DONTWAIT
    // instead.
    struct timeval tv = {2, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    m_hostFd = fd;
    m_hostNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_hostNotifier, &QSocketNotifier::activated, this, &GadgetSim::onHostReadable);
}

void GadgetSim::onHostReadable()
{
    QByteArray buf(kMaxMessage, Qt::Uninitialized);
    const ssize_t n = ::recv(m_hostFd, buf.data(), size_t(buf.size()), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // 0 means the host closed its socket, which counts as pulling the cable.
    if (n <= 0) {
        delete m_hostNotifier;
        m_hostNotifier = nullptr;
        ::close(m_hostFd);
        m_hostFd = -1;
        if (m_attached)
            detach(false);
        return;
    }
    buf.truncate(int(n));
    const char op = buf[0];
    switch (op) {
    case HostAttach:
        if (!m_ep0 || !m_described) {
            sendHost(ReplyAttach, 0, -ENODEV);
            return;
        }
        // An attach without a detach in between shows the program a DISCONNECT and then a CONNECT.
        if (m_attached)
            detach(false);
        m_speed = buf.size() > 1 ? int(quint8(buf[1])) : int(USB_SPEED_HIGH);
        m_attached = true;
        {
            // A CONNECT event carries the speed as a 32-bit number at the start of its payload.
            QByteArray speed(8, '\0');
            const qint32 s = m_speed;
            memcpy(speed.data(), &s, 4);
            queueEvent(GADGETFS_CONNECT, speed);
        }
        sendHost(ReplyAttach, 0, 0);
        break;
    case HostDetach:
        if (m_attached)
            detach(true);
        else
            sendHost(ReplyDetach, 0, 0);
        break;
    case HostSetup: {
        // The frame needs the op byte and 8 setup bytes. One control request runs at a time: a
        // second one gets EBUSY and leaves the first untouched.
        if (!m_attached || buf.size() < 1 + 8 || m_setupOutstanding) {
            sendHost(ReplyControl, 0, m_attached ? -EBUSY : -ENODEV);
            return;
        }
        const QByteArray setup = buf.mid(1, 8);
        const quint8 type = quint8(setup[0]);
        const quint8 request = quint8(setup[1]);
        const quint16 value = le16(setup, 2);
        const quint16 length = le16(setup, 6);
        // The kernel answers these itself from the descriptors written at open.
        if (type == USB_DIR_IN && request == USB_REQ_GET_DESCRIPTOR
            && ((value >> 8) == USB_DT_DEVICE || (value >> 8) == USB_DT_CONFIG)) {
            // The high byte of value is the descriptor type, the low byte its index: 0x0100 asks
            // for the device, 0x0200 for the first configuration, and 0x0201 stalls as there is no
            // second. Other types, such as strings, go to the program.
            if ((value >> 8) == USB_DT_DEVICE)
                sendHost(ReplyControl, 0, 0, m_deviceDesc.left(length));
            else if ((value & 0xFF) != 0)
                sendHost(ReplyControl, 0, -EPIPE);
            else
                sendHost(ReplyControl, 0, 0, (m_speed == USB_SPEED_HIGH ? m_hsConfig : m_fsConfig).left(length));
            return;
        }
        m_setup = setup;
        m_setupData = buf.mid(9);
        m_setupOutstanding = true;
        // Turns true only when pump() hands the event over; until then a read or write on endpoint
        // 0 is not taken as the answer.
        m_setupDelivered = false;
        queueEvent(GADGETFS_SETUP, setup);
        break;
    }
    case HostBulkOut: {
        if (!m_attached || buf.size() < 2) {
            sendHost(ReplyBulkOut, buf.size() > 1 ? quint8(buf[1]) : 0, -ENODEV);
            return;
        }
        const quint8 address = quint8(buf[1]);
        // One transfer per endpoint at a time, and it lasts until its bytes are acknowledged, not
        // just handed over.
        if (address & USB_DIR_IN || m_outTransfer.contains(address) || m_outDelivered.contains(address)) {
            sendHost(ReplyBulkOut, address, -EINVAL);
            return;
        }
        const Conn *endpoint = endpointFor(address);
        // With no configured endpoint yet the data is accepted and waits in m_outData for a later
        // read.
        if (endpoint && endpoint->speed != m_speed) {
            // Set up for the packets of an earlier connection's speed.
            sendHost(ReplyBulkOut, address, -EPROTO);
            return;
        }
        const QByteArray data = buf.mid(2);
        // An empty transfer is acknowledged here, because pump() skips empty queues and the host
        // would get no reply.
        if (data.isEmpty()) {
            sendHost(ReplyBulkOut, address, 0);
            return;
        }
        m_outData[address] += data;
        m_outTransfer.insert(address, data.size());
        break;
    }
    default:
        break;
    }
    pump();
}
