#ifndef MONITOR_H
#define MONITOR_H

#include "moniters/HotPlug.h"

#include <QObject>
#include <QSet>
#include <QString>

class QTimer;

// The controller's view of USB sticks and the Ethernet link. Lives on the GUI
// thread; HotPlug's signals reach it queued. Mounts a stick itself when the
// system mounted no partition of it within 3 s, and unmounts only what it
// mounted.
class Monitor : public QObject
{
    Q_OBJECT
public:
    explicit Monitor(QObject *parent = nullptr);
    ~Monitor() override;

    bool start();
    // Ends the hot-plug thread (bounded; any thread; also done by the destructor).
    bool stop();

public slots:
    void ethNotifyEvent(QString dev, dev_action_t action);
    void usbNotifyEvent(QString dev, dev_action_t action, QString mountDir);
    void slot_getUsbPlugMsg(dev_action_t action, QString dev);
    void slot_usbPlugTimeOut();

signals:
    void sig_usbUp(QString dev, QString folder);
    void sig_usbDown();
    void sig_eth0Up();
    void sig_eth0Down();
    void sig_usbPlugError();
    void sig_usbPlugErrorRemove();

private:
    HotPlug *m_hotplug = nullptr;
    bool m_usbAutoMount = false;   // the system mounted the stick: not ours to unmount
    QTimer *m_timer = nullptr;
    QString m_usbDev;
    QSet<QString> m_partitionsUp;   // partitions reported mounted and not yet removed
};

#endif
