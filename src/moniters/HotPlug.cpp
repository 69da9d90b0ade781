#include "moniters/HotPlug.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const int kBufSize = 8192;                 // one datagram; the kernel sends at most a page per message
// A burst (a hub with several sticks, a link bouncing) must fit while the
// thread is busy emitting; the kernel caps this at its rmem_max.
const int kSocketBuffer = 1024 * 1024;
const unsigned kLowerUp = 0x10000;         // IFF_LOWER_UP: carrier present (linux/if.h clashes with net/if.h)
const int kMountTries = 10;                // an added partition is looked for in /proc/mounts this often,
const int kMountGapMs = 1000;              // this far apart; the system's automounter needs a moment
const quint32 kResyncSeq = 0x51561;        // sequence number of our own eth0 query

int openNetlink(int type, int protocol)
{
    const int fd = ::socket(AF_NETLINK, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol);
    if (fd < 0)
        return -1;
    int size = kSocketBuffer;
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

QString decodeMountField(const QString &field)
{
    if (!field.contains(QLatin1Char('\\')))
        return field;
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == QLatin1Char('\\') && i + 3 < field.size()) {
            const QString digits = field.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            for (const QChar c : digits)
                ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('7');
            if (ok) {
                out.append(QChar(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return out;
}

// The monitor thread's state: what it has reported, and the partitions whose
// mount it is still looking for.
class MonitorLoop
{
public:
    MonitorLoop(HotPlug *hp, int wakeFd, const std::atomic<bool> &stop) : m_hp(hp), m_wakeFd(wakeFd), m_stop(stop) {}
    ~MonitorLoop()
    {
        if (m_eth >= 0)
            ::close(m_eth);
        if (m_usb >= 0)
            ::close(m_usb);
        if (m_simEvents >= 0) {
            ::close(m_simEvents);
            ::unlink(m_simEventsPath.constData());
        }
    }

    void run();

private:
    struct Pending {
        int triesLeft = kMountTries;
        qint64 dueMs = 0;
    };

    void readLink();
    void readKernelEvent(int fd);
    void openSimEvents();
    void partitionEvent(dev_action_t action, const QString &dev);
    void diskEvent(dev_action_t action, const QString &disk);
    void checkMounts();
    int pollTimeout() const;
    void reportEth(const HotPlug::LinkReport &r);
    void resyncLink();
    void scanBlockDevices(QSet<QString> *disks, QSet<QString> *partitions) const;
    void resyncBlockDevices();

    HotPlug *m_hp;
    int m_wakeFd;
    const std::atomic<bool> &m_stop;
    int m_eth = -1;
    int m_usb = -1;
    int m_simEvents = -1;                 // under a device root: the simulated printer's stick events
    QByteArray m_simEventsPath;
    QElapsedTimer m_clock;
    QMap<QString, Pending> m_pending;     // added partitions not yet found mounted
    QSet<QString> m_disks;                // sticks present
    QSet<QString> m_partitions;           // partitions present
    QSet<QString> m_reportedUp;           // partitions reported mounted
    int m_eth0 = -1;                      // last eth0 carrier reported: -1 none yet, DEV_ADD, DEV_REMOVE
};

void MonitorLoop::run()
{
    m_clock.start();
    openSimEvents();
    // A simulated printer's sticks are still heard where this machine's
    // kernel events cannot be had (a private namespace of a test).
    m_eth = openNetlink(SOCK_RAW, NETLINK_ROUTE);
    if (m_eth < 0) {
        qWarning("bind to eth fd failed: %s\n", strerror(errno));
        if (m_simEvents < 0)
            return;
    }
    m_usb = openNetlink(SOCK_DGRAM, NETLINK_KOBJECT_UEVENT);
    if (m_usb < 0) {
        qWarning("bind to usb fd failed: %s\n", strerror(errno));
        if (m_simEvents < 0)
            return;
    }
    // What is there already is known, not news: only later changes are reported.
    scanBlockDevices(&m_disks, &m_partitions);
    while (!m_stop) {
        struct pollfd fds[4] = {
            {m_eth, POLLIN, 0}, {m_usb, POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {m_simEvents, POLLIN, 0}};
        const int r = ::poll(fds, m_simEvents >= 0 ? 4 : 3, pollTimeout());
        if (m_stop)
            break;
        if (r < 0) {
            if (errno != EINTR) {
                qWarning("poll error: %s\n", strerror(errno));
                // Not a busy loop on a broken descriptor: the wake descriptor bounds the pause.
                struct pollfd wake = {m_wakeFd, POLLIN, 0};
                ::poll(&wake, 1, DeviceRoot::scaledMs(100));
            }
            continue;
        }
        if (fds[0].revents & (POLLIN | POLLERR))
            readLink();
        if (fds[1].revents & (POLLIN | POLLERR))
            readKernelEvent(m_usb);
        if (m_simEvents >= 0 && (fds[3].revents & POLLIN))
            readKernelEvent(m_simEvents);
        checkMounts();
    }
}

int MonitorLoop::pollTimeout() const
{
    if (m_pending.isEmpty())
        return -1;
    qint64 first = -1;
    for (const Pending &p : m_pending)
        first = first < 0 ? p.dueMs : qMin(first, p.dueMs);
    return int(qBound<qint64>(0, first - m_clock.elapsed(), 60000));
}

void MonitorLoop::readLink()
{
    // Drained in one go: a burst of link messages must not wait for another poll round each.
    for (int i = 0; i < 64 && !m_stop; ++i) {
        char buf[kBufSize];
        struct sockaddr_nl from;
        socklen_t fromLen = sizeof from;
        memset(&from, 0, sizeof from);
        const ssize_t len = ::recvfrom(m_eth, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (len < 0) {
            if (errno == ENOBUFS) {
                qWarning("link messages were lost: asking for the state of eth0");
                resyncLink();
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                qWarning("read from ethfd failed: %s\n", strerror(errno));
            return;
        }
        // Only the kernel speaks for the links: anyone may send to a netlink port.
        if (fromLen < sizeof from || from.nl_family != AF_NETLINK || from.nl_pid != 0) {
            qWarning("link message from port %u ignored", unsigned(from.nl_pid));
            continue;
        }
        for (const HotPlug::LinkReport &r : HotPlug::parseLinkMessages(buf, int(len)))
            reportEth(r);
    }
}

void MonitorLoop::reportEth(const HotPlug::LinkReport &r)
{
    const bool isEth0 = r.name == QLatin1String("eth0");
    if (r.seq == kResyncSeq && isEth0) {
        // Our own query after lost messages: only a change is news.
        if (m_eth0 == int(r.action))
            return;
    }
    if (isEth0)
        m_eth0 = int(r.action);
    emit m_hp->ethNotifyEvent(r.name, r.action);
}

void MonitorLoop::resyncLink()
{
    const unsigned index = if_nametoindex("eth0");
    if (index == 0)
        return;
    struct {
        struct nlmsghdr h;
        struct ifinfomsg ifi;
    } req;
    memset(&req, 0, sizeof req);
    req.h.nlmsg_len = sizeof req;
    req.h.nlmsg_type = RTM_GETLINK;
    req.h.nlmsg_flags = NLM_F_REQUEST;
    req.h.nlmsg_seq = kResyncSeq;
    req.ifi.ifi_family = AF_UNSPEC;
    req.ifi.ifi_index = int(index);
    struct sockaddr_nl kernel;
    memset(&kernel, 0, sizeof kernel);
    kernel.nl_family = AF_NETLINK;
    if (::sendto(m_eth, &req, sizeof req, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0)
        qWarning("cannot ask for the state of eth0: %s", strerror(errno));
}

// Away from the printer no kernel of ours plugs sticks: the simulated
// printer sends the same kernel-object texts to a datagram socket inside the
// device root (ROOT/sim/uevent), and they take the same road as the kernel's.
void MonitorLoop::openSimEvents()
{
    if (DeviceRoot::deviceBuild())
        return;
    m_simEventsPath = QFile::encodeName(DeviceRoot::path(QStringLiteral("/sim/uevent")));
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (size_t(m_simEventsPath.size()) >= sizeof addr.sun_path) {
        qWarning("device root too deep for the simulated stick events: %s", m_simEventsPath.constData());
        return;
    }
    memcpy(addr.sun_path, m_simEventsPath.constData(), size_t(m_simEventsPath.size()));
    QDir().mkpath(QFileInfo(QFile::decodeName(m_simEventsPath)).path());
    ::unlink(m_simEventsPath.constData());
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
        qWarning("no simulated stick events: %s", strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_simEvents = fd;
}

void MonitorLoop::readKernelEvent(int fd)
{
    for (int i = 0; i < 64 && !m_stop; ++i) {
        char buf[kBufSize + 1];
        const ssize_t len = ::recv(fd, buf, kBufSize, 0);
        if (len < 0) {
            if (errno == ENOBUFS) {
                qWarning("device events were lost: looking at the block devices again");
                resyncBlockDevices();
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                qWarning("read from usbfd failed: %s\n", strerror(errno));
            return;
        }
        for (const HotPlug::KernelEvent &e : HotPlug::parseKernelEvent(buf, int(len))) {
            if (e.partition)
                partitionEvent(e.action, e.name);
            else
                diskEvent(e.action, e.name);
        }
    }
}

void MonitorLoop::diskEvent(dev_action_t action, const QString &disk)
{
    if (action == DEV_ADD)
        m_disks.insert(disk);
    else
        m_disks.remove(disk);
    emit m_hp->sig_getUsbPlugMsg(action, disk);
}

void MonitorLoop::partitionEvent(dev_action_t action, const QString &dev)
{
    if (action == DEV_ADD) {
        m_partitions.insert(dev);
        Pending p;
        p.dueMs = m_clock.elapsed() + DeviceRoot::scaledMs(kMountGapMs);
        m_pending.insert(dev, p);
        return;
    }
    m_partitions.remove(dev);
    // A partition gone before its mount was found was never reported up:
    // its removal is still reported, and Monitor knows it never came up.
    m_pending.remove(dev);
    m_reportedUp.remove(dev);
    emit m_hp->usbNotifyEvent(dev, DEV_REMOVE, QString());
}

void MonitorLoop::checkMounts()
{
    const qint64 now = m_clock.elapsed();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->dueMs > now) {
            ++it;
            continue;
        }
        QString mountPoint;
        const bool found = HotPlug::getMountPoint(it.key(), mountPoint) == 1 && !mountPoint.isEmpty();
        if (found) {
            const QString dev = it.key();
            it = m_pending.erase(it);
            m_reportedUp.insert(dev);
            emit m_hp->usbNotifyEvent(dev, DEV_ADD, mountPoint);
            continue;
        }
        if (--it->triesLeft <= 0) {
            qDebug() << "partition" << it.key() << "was not mounted in time";
            it = m_pending.erase(it);
            continue;
        }
        it->dueMs = now + DeviceRoot::scaledMs(kMountGapMs);
        ++it;
    }
}

void MonitorLoop::scanBlockDevices(QSet<QString> *disks, QSet<QString> *partitions) const
{
    static const QRegularExpression diskName(QStringLiteral("^sd[a-z]$"));
    const QDir blocks(DeviceRoot::path(QStringLiteral("/sys/block")));
    for (const QString &d : blocks.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (!diskName.match(d).hasMatch())
            continue;
        disks->insert(d);
        const QRegularExpression partName(QStringLiteral("^%1[0-9]+$").arg(d));
        for (const QString &p : QDir(blocks.filePath(d)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
            if (partName.match(p).hasMatch())
                partitions->insert(p);
    }
}

void MonitorLoop::resyncBlockDevices()
{
    QSet<QString> disks, partitions;
    scanBlockDevices(&disks, &partitions);
    // In the kernel's own order: partitions go before their disk, disks come before their partitions.
    const QSet<QString> partitionsGone = QSet<QString>(m_partitions).subtract(partitions);
    const QSet<QString> disksGone = QSet<QString>(m_disks).subtract(disks);
    const QSet<QString> disksNew = QSet<QString>(disks).subtract(m_disks);
    const QSet<QString> partitionsNew = QSet<QString>(partitions).subtract(m_partitions);
    for (const QString &p : partitionsGone)
        partitionEvent(DEV_REMOVE, p);
    for (const QString &d : disksGone)
        diskEvent(DEV_REMOVE, d);
    for (const QString &d : disksNew)
        diskEvent(DEV_ADD, d);
    for (const QString &p : partitionsNew)
        partitionEvent(DEV_ADD, p);
}

}  // namespace

QList<HotPlug::LinkReport> HotPlug::parseLinkMessages(const char *buf, int len)
{
    QList<LinkReport> reports;
    if (!buf)
        return reports;
    // The count stays signed: after a message whose aligned length overruns
    // what is left it goes below zero, and the walk ends there.
    int remaining = len;
    const char *at = buf;
    while (remaining >= int(sizeof(struct nlmsghdr))) {
        struct nlmsghdr nh;
        memcpy(&nh, at, sizeof nh);
        if (nh.nlmsg_len < sizeof(struct nlmsghdr) || nh.nlmsg_len > unsigned(remaining))
            break;
        if (nh.nlmsg_type == RTM_NEWLINK && nh.nlmsg_len >= NLMSG_LENGTH(sizeof(struct ifinfomsg))) {
            struct ifinfomsg ifi;
            memcpy(&ifi, at + NLMSG_HDRLEN, sizeof ifi);
            const dev_action_t action = (ifi.ifi_flags & kLowerUp) ? DEV_ADD : DEV_REMOVE;
            qDebug("%u: %s", unsigned(ifi.ifi_index), action == DEV_ADD ? "up" : "down");
            QString name;
            bool hasMaster = false;
            unsigned master = 0;
            const int attrStart = int(NLMSG_LENGTH(sizeof(struct ifinfomsg)));
            const int attrAt = int(NLMSG_ALIGN(attrStart));
            int attrLen = int(nh.nlmsg_len) - attrAt;
            const char *a = at + attrAt;
            while (attrLen >= int(sizeof(struct rtattr))) {
                struct rtattr rta;
                memcpy(&rta, a, sizeof rta);
                if (rta.rta_len < sizeof(struct rtattr) || int(rta.rta_len) > attrLen)
                    break;
                const char *data = a + RTA_LENGTH(0);
                const int payload = int(rta.rta_len) - int(RTA_LENGTH(0));
                if (rta.rta_type == IFLA_IFNAME) {
                    name = QString::fromLocal8Bit(data, int(strnlen(data, size_t(payload))));
                    qDebug("dd %s", name.toLocal8Bit().constData());
                } else if (rta.rta_type == IFLA_MASTER && payload >= int(sizeof(unsigned))) {
                    memcpy(&master, data, sizeof master);
                    hasMaster = true;
                    qDebug("dd [%u]", master);
                }
                const int step = int(RTA_ALIGN(rta.rta_len));
                attrLen -= step;
                a += step;
            }
            qDebug() << "eth mointor at here" << name << " : " << ifi.ifi_index;
            if (hasMaster)
                reports.append(LinkReport{name, action, nh.nlmsg_seq});
            if (name == QLatin1String("eth0"))
                reports.append(LinkReport{name, action, nh.nlmsg_seq});
        }
        const int step = int(NLMSG_ALIGN(nh.nlmsg_len));
        remaining -= step;
        at += step;
    }
    return reports;
}

QList<HotPlug::KernelEvent> HotPlug::parseKernelEvent(const char *buf, int len)
{
    QList<KernelEvent> events;
    if (!buf || len <= 0)
        return events;
    // The first text of the message, up to its NUL: action@devpath.
    const QString msg = QString::fromLocal8Bit(buf, int(strnlen(buf, size_t(len))));
    qDebug() << "hotplug msg : " << msg;

    static const QRegularExpression disk(QStringLiteral("(add|remove)@.+/block/(sd[a-z]{1})$"));
    static const QRegularExpression partition(
        QStringLiteral("(add|remove)@.+/block/sd[a-z]{1}/(sd[a-z]{1}[0-9]+)"));

    QRegularExpressionMatch m = disk.match(msg);
    if (m.hasMatch()) {
        qDebug() << "usb plug in msg";
        events.append(KernelEvent{false, m.captured(1) == QLatin1String("add") ? DEV_ADD : DEV_REMOVE, m.captured(2)});
    }
    m = partition.match(msg);
    if (m.hasMatch()) {
        qDebug() << "getMountPointAdd: " << m.captured(1);
        qDebug() << "getMountPointDev: " << m.captured(2);
        events.append(KernelEvent{true, m.captured(1) == QLatin1String("add") ? DEV_ADD : DEV_REMOVE, m.captured(2)});
    }
    return events;
}

HotPlug::HotPlug(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<dev_action_t>("dev_action_t");
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

HotPlug::~HotPlug()
{
    stop();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void *HotPlug::threadMain(void *arg)
{
    HotPlug *hp = static_cast<HotPlug *>(arg);
    // Signals are for the program's own handlers and watchers, never for this thread.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    MonitorLoop loop(hp, hp->m_wakeFd, hp->m_stop);
    loop.run();
    return nullptr;
}

bool HotPlug::start()
{
    std::lock_guard<std::mutex> lock(m_lifecycle);
    if (m_running)
        return true;
    if (m_stop || m_wakeFd < 0) {
        qWarning("start hotplug thread failed: %s\n", m_stop ? "stopped" : "no wake descriptor");
        return false;
    }
    const int e = pthread_create(&m_monitor, nullptr, threadMain, this);
    if (e != 0) {
        qWarning("start hotplug thread failed: %s\n", strerror(e));
        m_monitor = 0;
        return false;
    }
    m_running = true;
    return true;
}

bool HotPlug::stop()
{
    m_stop = true;
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        // The counter stays non-zero (nobody reads it), so the poll can never miss the stop.
        ssize_t ignored = ::write(m_wakeFd, &one, sizeof one);
        (void)ignored;
    }
    std::lock_guard<std::mutex> lock(m_lifecycle);
    if (m_running) {
        pthread_join(m_monitor, nullptr);
        m_monitor = 0;
        m_running = false;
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
        if (fields.size() > 2 && decodeMountField(fields[0]) == device) {
            mountPoint = decodeMountField(fields[1]);
            return 1;
        }
    }
    return 0;
}
