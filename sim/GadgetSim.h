#ifndef GADGETSIM_H
#define GADGETSIM_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The gadget file system and the USB cable of the simulated printer.
//
// The printer side: Unix sockets at ROOT/dev/gadget/musb-hdrc, ep1in, ep1out
// and ep3out stand for the gadget files. The program sends one request per
// read, write, poll or ioctl and gets one reply, answered as the kernel would:
// the descriptors written to musb-hdrc, events read from it (CONNECT,
// DISCONNECT, SETUP), control requests answered with data, acknowledged with a
// zero-length read, or stalled (EL2HLT); endpoint files configured with their
// descriptors and then carrying bulk data; ESHUTDOWN for a read started once
// the cable is gone. As in the kernel, a read already waiting when the cable
// goes stays waiting (only the DISCONNECT event tells), an endpoint can be
// configured only while a connection's speed is known (EINVAL otherwise), and
// with the descriptor of that speed; an endpoint file open twice answers
// EBUSY to the second user; the descriptor block of endpoint 0 is checked as
// the kernel checks it (one valid configuration, full speed and optionally
// high speed, then the device descriptor). While ROOT/sim/gadget-hold-config
// exists, an endpoint's set-up is never answered (a controller that takes its
// time), so a test can end a connection while the program is in it. Host data for an endpoint set up
// during an earlier connection at another speed fails on the bus (EPROTO).
//
// The host side: a socket at ROOT/sim/usbhost where a host computer (see
// UsbHost) attaches, sends control requests and bulk data, and receives what
// the printer writes to its IN endpoints. Like the kernel, the device and
// configuration descriptors are answered here from what the program wrote.
class GadgetSim : public QObject
{
    Q_OBJECT
public:
    explicit GadgetSim(QObject *parent = nullptr);
    ~GadgetSim() override;

    bool start(const QString &gadgetDir, const QString &hostSocket, QString *error);
    void stop();

    // Host protocol: host -> sim frames start with one of these bytes.
    enum HostOp : char {
        HostAttach = 'A',     // + speed byte
        HostDetach = 'D',
        HostSetup = 'S',      // + 8-byte setup packet (+ data stage of an OUT request)
        HostBulkOut = 'O',    // + endpoint address byte + data
    };
    // sim -> host frames: op, endpoint address, 2 bytes padding, int32 status, data.
    enum HostReply : char {
        ReplyAttach = 'a',
        ReplyDetach = 'd',
        ReplyControl = 'c',   // status 0 and the data, or -EPIPE for a stall
        ReplyBulkOut = 'o',   // status: bytes taken, or -errno
        BulkIn = 'i',         // data the printer wrote to an IN endpoint
    };

private:
    struct Request {
        quint32 seq = 0;
        char op = 0;
        int arg = 0;
        QByteArray payload;
    };
    struct Conn {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        bool ep0 = false;
        QString file;
        bool configured = false;
        bool busy = false;          // a second open of an endpoint file still in use
        quint8 address = 0;
        int speed = 0;              // the connection's speed when it was configured
        int maxPacket = 0;
        // Requests waiting for their reply: at most one per kind, since one
        // thread at a time reads (or polls) a file; a newer one replaces an
        // older one whose thread was cancelled.
        QList<Request> pending;
        const Request *waiting(char op) const;
    };

    void onListen(int listenFd);
    void onDeviceReadable(Conn *c);
    void onHostListen();
    void onHostReadable();

    void handleEp0(Conn *c, const Request &r);
    void handleEndpoint(Conn *c, const Request &r);
    void reply(Conn *c, quint32 seq, int result, const QByteArray &data = QByteArray());
    void answer(Conn *c, char op, int result, const QByteArray &data = QByteArray());
    void pump();
    void closeConn(Conn *c);
    void queueEvent(int type, const QByteArray &payload8);
    bool parseDescriptors(const QByteArray &block);
    int configureEndpoint(Conn *c, const QByteArray &p);
    bool fileInUse(const QString &file);
    bool stillOpen(Conn *c);
    void detach(bool notifyHost);
    void sendHost(char op, quint8 address, int status, const QByteArray &data = QByteArray());
    void finishSetup(int status, const QByteArray &data);
    Conn *endpointFor(quint8 address);

    QString m_gadgetDir;
    QString m_hostPath;
    QMap<int, QString> m_listeners;         // listening fd -> gadget file name
    QList<QSocketNotifier *> m_listenNotifiers;
    QList<Conn *> m_conns;
    Conn *m_ep0 = nullptr;

    // endpoint 0 as the kernel keeps it
    bool m_described = false;
    QByteArray m_fsConfig, m_hsConfig, m_deviceDesc;
    QList<QByteArray> m_events;
    bool m_setupOutstanding = false;        // the host waits for a control request
    bool m_setupDelivered = false;          // the program has read its SETUP event
    QByteArray m_setup;                     // 8 bytes
    QByteArray m_setupData;                 // data stage of an OUT request

    // the cable and the host
    int m_hostListen = -1;
    QSocketNotifier *m_hostListenNotifier = nullptr;
    int m_hostFd = -1;
    QSocketNotifier *m_hostNotifier = nullptr;
    bool m_attached = false;
    int m_speed = 3;
    QMap<quint8, QByteArray> m_outData;     // host data not yet read by the program, per endpoint
    QMap<quint8, int> m_outTransfer;        // size of the host transfer in progress, per endpoint
    QMap<quint8, int> m_outDelivered;       // handed to the program; acknowledged once its read has returned
};

#endif
