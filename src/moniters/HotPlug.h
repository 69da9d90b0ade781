#ifndef HOTPLUG_H
#define HOTPLUG_H

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <pthread.h>

enum dev_action_t {
    DEV_ADD = 0,
    DEV_REMOVE = 1,
};
Q_DECLARE_METATYPE(dev_action_t)

// Listens on two netlink sockets on a thread of its own: route link messages
// (the Ethernet link's carrier) and kernel object events (USB sticks and their
// partitions), and turns them into signals. Emits only; Monitor acts on them.
//
// The thread never sleeps: it waits only in one poll on the two sockets and
// a wake descriptor, so a link change is heard while a partition's mount is
// still being looked for, and a stop ends it at once. When the kernel had to
// drop messages (the socket reports ENOBUFS) the thread asks for the current
// state of eth0 and the block devices and reports what changed.
class HotPlug : public QObject
{
    Q_OBJECT
public:
    explicit HotPlug(QObject *parent = nullptr);
    ~HotPlug() override;

    bool start();
    // Ends the thread and waits for it; bounded, callable from any thread and
    // more than once (a later start() is refused once a stop was asked for).
    bool stop();

    // The mount point of /dev/<dev> from /proc/mounts: 1 with mountPoint set
    // when found or when the table cannot be read (mountPoint untouched), 0
    // when the device is not mounted. Octal escapes of the table (a blank is
    // "\040") are decoded.
    static int getMountPoint(const QString &dev, QString &mountPoint);

    // One route-socket datagram walked: the link reports it gives, in order
    // (an interface with a master index is reported, and eth0 is reported).
    // A malformed message ends the walk; nothing past len is ever read.
    struct LinkReport {
        QString name;
        dev_action_t action;
        quint32 seq;
    };
    static QList<LinkReport> parseLinkMessages(const char *buf, int len);

    // One message of the kernel's device events (a stick or a partition of
    // it added or removed), from its first text "action@devpath": the disk
    // and partition events it gives, in that order. Nothing past len is read.
    struct KernelEvent {
        bool partition;
        dev_action_t action;
        QString name;
    };
    static QList<KernelEvent> parseKernelEvent(const char *buf, int len);

signals:
    void ethNotifyEvent(QString dev, dev_action_t action);
    void usbNotifyEvent(QString dev, dev_action_t action, QString mountDir);
    void sig_getUsbPlugMsg(dev_action_t action, QString dev);

private:
    static void *threadMain(void *arg);

    std::mutex m_lifecycle;              // start and stop of the thread
    pthread_t m_monitor = 0;
    bool m_running = false;
    int m_wakeFd = -1;                   // eventfd; readable for good once a stop was asked for
    std::atomic<bool> m_stop{false};
};

#endif
