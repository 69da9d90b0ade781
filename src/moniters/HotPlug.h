#ifndef HOTPLUG_H
#define HOTPLUG_H

#include <QMetaType>
#include <QObject>
#include <QString>

#include <pthread.h>

enum dev_action_t {
    DEV_ADD = 0,
    DEV_REMOVE = 1,
};
Q_DECLARE_METATYPE(dev_action_t)

// Listens on two netlink sockets on a thread of its own: route link messages
// (the Ethernet link's carrier) and kernel object events (USB sticks and their
// partitions), and turns them into signals. Emits only; Monitor acts on them.
class HotPlug : public QObject
{
    Q_OBJECT
public:
    explicit HotPlug(QObject *parent = nullptr);
    ~HotPlug() override;

    bool start();
    bool stop();

    // The mount point of /dev/<dev> from /proc/mounts: 1 with mountPoint set
    // when found or when the table cannot be read (mountPoint untouched), 0
    // when the device is not mounted.
    static int getMountPoint(const QString &dev, QString &mountPoint);

signals:
    void ethNotifyEvent(QString dev, dev_action_t action);
    void usbNotifyEvent(QString dev, dev_action_t action, QString mountDir);
    void sig_getUsbPlugMsg(dev_action_t action, QString dev);

private:
    pthread_t m_monitor = 0;
};

#endif
