#include "moniters/HotPlug.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kBufSize = 4096;
const unsigned kLowerUp = 0x10000;   // IFF_LOWER_UP: carrier present (linux/if.h clashes with net/if.h)

struct MonitorSockets {
    int eth = -1;
    int usb = -1;
};

void closeSockets(void *arg)
{
    MonitorSockets *s = static_cast<MonitorSockets *>(arg);
    if (s->eth >= 0)
        ::close(s->eth);
    if (s->usb >= 0)
        ::close(s->usb);
    s->eth = s->usb = -1;
}

int openNetlink(int type, int protocol)
{
    const int fd = ::socket(AF_NETLINK, type | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        return -1;
    int size = kBufSize;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    struct sockaddr_nl addr;
    memset(&addr, 0, sizeof addr);
    addr.nl_family = AF_NETLINK;
    addr.nl_groups = 1;
    addr.nl_pid = uint32_t(getpid());
    // Another netlink socket of this process may already hold the process id
    // as its port (the kernel gives it to the first one that sends): then let
    // the kernel choose, rather than going without hot-plug events for good.
    int r = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    if (r < 0 && errno == EADDRINUSE) {
        addr.nl_pid = 0;
        r = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    }
    if (r < 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// The thread may be cancelled only while it waits here or in sleepMs: never
// inside a log write or a signal emission, whose locks it would leave held.
int cancellablePoll(struct pollfd *fds, int n, const sigset_t *mask)
{
    int old;
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &old);
    const int r = ::ppoll(fds, nfds_t(n), nullptr, mask);
    const int e = errno;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
    errno = e;
    return r;
}

void sleepMs(int ms)
{
    int old;
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &old);
    struct timespec t = {ms / 1000, long(ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) < 0 && errno == EINTR) {
    }
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
}

void readLinkMessages(HotPlug *hp, int fd)
{
    char buf[kBufSize];
    const ssize_t len = ::recv(fd, buf, sizeof buf, 0);
    if (len <= 0)
        return;
    int remaining = int(len);
    for (struct nlmsghdr *nh = reinterpret_cast<struct nlmsghdr *>(buf); NLMSG_OK(nh, unsigned(remaining));
         nh = NLMSG_NEXT(nh, remaining)) {
        if (nh->nlmsg_type != RTM_NEWLINK)
            continue;
        if (nh->nlmsg_len < NLMSG_LENGTH(sizeof(struct ifinfomsg)))
            continue;
        const struct ifinfomsg *ifi = static_cast<const struct ifinfomsg *>(NLMSG_DATA(nh));
        const dev_action_t action = (ifi->ifi_flags & kLowerUp) ? DEV_ADD : DEV_REMOVE;
        qDebug("%u: %s", unsigned(ifi->ifi_index), action == DEV_ADD ? "up" : "down");
        QString name;
        bool hasMaster = false;
        unsigned master = 0;
        int attrLen = int(nh->nlmsg_len - NLMSG_LENGTH(sizeof(struct ifinfomsg)));
        for (const struct rtattr *a = IFLA_RTA(ifi); RTA_OK(a, attrLen); a = RTA_NEXT(a, attrLen)) {
            if (a->rta_type == IFLA_IFNAME) {
                name = QString::fromLocal8Bit(static_cast<const char *>(RTA_DATA(a)),
                                              int(strnlen(static_cast<const char *>(RTA_DATA(a)), RTA_PAYLOAD(a))));
                qDebug("dd %s", name.toLocal8Bit().constData());
            } else if (a->rta_type == IFLA_MASTER && RTA_PAYLOAD(a) >= sizeof(unsigned)) {
                memcpy(&master, RTA_DATA(a), sizeof master);
                hasMaster = true;
                qDebug("dd [%u]", master);
            }
        }
        qDebug() << "eth mointor at here" << name << " : " << ifi->ifi_index;
        if (hasMaster)
            emit hp->ethNotifyEvent(name, action);
        if (name == QLatin1String("eth0"))
            emit hp->ethNotifyEvent(name, action);
    }
}

void readKernelEvent(HotPlug *hp, int fd)
{
    char buf[kBufSize + 1];
    const ssize_t len = ::recv(fd, buf, kBufSize, 0);
    if (len < 0) {
        qWarning("read from usbfd failed: %s\n", strerror(errno));
        return;
    }
    buf[len] = '\0';
    const QString msg = QString::fromLocal8Bit(buf);   // the first text: action@devpath
    qDebug() << "hotplug msg : " << msg;

    static const QRegularExpression disk(QStringLiteral("(add|remove)@.+/block/(sd[a-z]{1})$"));
    static const QRegularExpression partition(QStringLiteral("(add|remove)@.+/block/sd[a-z]{1}/(sd[a-z]{1}[0-9]+)"));

    QRegularExpressionMatch m = disk.match(msg);
    if (m.hasMatch()) {
        const dev_action_t action = m.captured(1) == QLatin1String("add") ? DEV_ADD : DEV_REMOVE;
        qDebug() << "usb plug in msg";
        emit hp->sig_getUsbPlugMsg(action, m.captured(2));
    }
    m = partition.match(msg);
    if (!m.hasMatch())
        return;
    const QString actionText = m.captured(1);
    const dev_action_t action = actionText == QLatin1String("add") ? DEV_ADD : DEV_REMOVE;
    const QString dev = m.captured(2);
    qDebug() << "getMountPointAdd: " << actionText;
    qDebug() << "getMountPointDev: " << dev;
    // The system's automounter needs a moment: look for the mount for up to 10 s.
    for (int i = 0; i < 10; ++i) {
        sleepMs(DeviceRoot::scaledMs(1000));
        QString mountPoint;
        const bool found = HotPlug::getMountPoint(dev, mountPoint) == 1 && !mountPoint.isEmpty();
        if (action == DEV_REMOVE || found) {
            emit hp->usbNotifyEvent(dev, action, mountPoint);
            break;
        }
    }
}

void *hotPlugMonitor(void *arg)
{
    HotPlug *hp = static_cast<HotPlug *>(arg);
    MonitorSockets sockets;
    void *result = nullptr;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    pthread_cleanup_push(closeSockets, &sockets);
    sockets.eth = openNetlink(SOCK_RAW, NETLINK_ROUTE);
    if (sockets.eth < 0) {
        qWarning("bind to eth fd failed: %s\n", strerror(errno));
    } else {
        sockets.usb = openNetlink(SOCK_DGRAM, NETLINK_KOBJECT_UEVENT);
        if (sockets.usb < 0) {
            qWarning("bind to usb fd failed: %s\n", strerror(errno));
        } else {
            sigset_t all;
            sigfillset(&all);
            for (;;) {
                struct pollfd fds[2] = {{sockets.eth, POLLIN, 0}, {sockets.usb, POLLIN, 0}};
                if (cancellablePoll(fds, 2, &all) < 0) {
                    qWarning("poll error: %s\n", strerror(errno));
                    continue;
                }
                if (fds[0].revents & POLLIN)
                    readLinkMessages(hp, sockets.eth);
                if (fds[1].revents & POLLIN)
                    readKernelEvent(hp, sockets.usb);
            }
        }
    }
    pthread_cleanup_pop(1);
    return result;
}

}  // namespace

HotPlug::HotPlug(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<dev_action_t>("dev_action_t");
}

HotPlug::~HotPlug()
{
    stop();
}

bool HotPlug::start()
{
    if (m_monitor != 0)
        return true;
    const int e = pthread_create(&m_monitor, nullptr, hotPlugMonitor, this);
    if (e != 0) {
        qWarning("start hotplug thread failed: %s\n", strerror(e));
        m_monitor = 0;
        return false;
    }
    return true;
}

bool HotPlug::stop()
{
    if (m_monitor != 0) {
        pthread_cancel(m_monitor);
        pthread_join(m_monitor, nullptr);
        m_monitor = 0;
    }
    return true;
}

int HotPlug::getMountPoint(const QString &dev, QString &mountPoint)
{
    QFile mounts(DeviceRoot::path(QStringLiteral("/proc/mounts")));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString device = QStringLiteral("/dev/") + dev;
    QTextStream in(&mounts);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() > 2 && fields[0] == device) {
            mountPoint = fields[1];
            return 1;
        }
    }
    return 0;
}
