// The hot-plug monitor on real netlink sockets, inside a private user and
// network namespace entered before any thread starts: a veth pair whose end
// is named eth0 gives the link messages, and kernel object events for sticks
// are sent into the namespace's own uevent group, so nothing reaches this
// machine's network or its device manager.
#include "DeviceRootFixture.h"
#include "PrivateNetwork.h"
#include "device/DeviceRoot.h"

#include "moniters/HotPlug.h"
#include "moniters/Monitor.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/veth.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

namespace {

// rtnetlink request builder
struct NlRequest {
    QByteArray buf;
    explicit NlRequest(int type, int flags)
    {
        struct nlmsghdr h;
        memset(&h, 0, sizeof h);
        h.nlmsg_type = quint16(type);
        h.nlmsg_flags = quint16(NLM_F_REQUEST | NLM_F_ACK | flags);
        h.nlmsg_seq = 1;
        buf.append(reinterpret_cast<const char *>(&h), sizeof h);
        struct ifinfomsg ifi;
        memset(&ifi, 0, sizeof ifi);
        ifi.ifi_family = AF_UNSPEC;
        buf.append(reinterpret_cast<const char *>(&ifi), sizeof ifi);
    }
    void align() { buf.append(QByteArray(NLMSG_ALIGN(buf.size()) - buf.size(), '\0')); }
    int begin(int type)
    {
        align();
        const int at = buf.size();
        struct rtattr a;
        a.rta_type = quint16(type);
        a.rta_len = 0;
        buf.append(reinterpret_cast<const char *>(&a), sizeof a);
        return at;
    }
    void end(int at)
    {
        struct rtattr *a = reinterpret_cast<struct rtattr *>(buf.data() + at);
        a->rta_len = quint16(buf.size() - at);
    }
    void add(int type, const QByteArray &data)
    {
        const int at = begin(type);
        buf.append(data);
        end(at);
    }
    void raw(const void *data, int size) { buf.append(static_cast<const char *>(data), size); }
    bool send(QString *error)
    {
        align();
        reinterpret_cast<struct nlmsghdr *>(buf.data())->nlmsg_len = quint32(buf.size());
        const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
        struct sockaddr_nl kernel;
        memset(&kernel, 0, sizeof kernel);
        kernel.nl_family = AF_NETLINK;
        if (fd < 0 || ::sendto(fd, buf.constData(), size_t(buf.size()), 0, reinterpret_cast<sockaddr *>(&kernel),
                               sizeof kernel) < 0) {
            *error = QString::fromLocal8Bit(strerror(errno));
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        alignas(struct nlmsghdr) char answer[4096];   // read as netlink headers below
        const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
        ::close(fd);
        const struct nlmsghdr *h = reinterpret_cast<const struct nlmsghdr *>(answer);
        if (n < ssize_t(NLMSG_LENGTH(sizeof(struct nlmsgerr))) || h->nlmsg_type != NLMSG_ERROR) {
            *error = QStringLiteral("no answer from the kernel");
            return false;
        }
        const struct nlmsgerr *e = static_cast<const struct nlmsgerr *>(NLMSG_DATA(h));
        if (e->error != 0) {
            *error = QString::fromLocal8Bit(strerror(-e->error));
            return false;
        }
        return true;
    }
};

bool createVeth(const QByteArray &name, const QByteArray &peer, QString *error)
{
    NlRequest r(RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL);
    r.add(IFLA_IFNAME, name + '\0');
    const int info = r.begin(IFLA_LINKINFO);
    r.add(IFLA_INFO_KIND, QByteArray("veth"));
    const int data = r.begin(IFLA_INFO_DATA);
    const int peerInfo = r.begin(VETH_INFO_PEER);
    struct ifinfomsg ifi;
    memset(&ifi, 0, sizeof ifi);
    r.raw(&ifi, sizeof ifi);
    r.add(IFLA_IFNAME, peer + '\0');
    r.end(peerInfo);
    r.end(data);
    r.end(info);
    return r.send(error);
}

bool setLinkUp(const char *name, bool up)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    struct ifreq ifr;
    memset(&ifr, 0, sizeof ifr);
    strncpy(ifr.ifr_name, name, IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    if (ok) {
        if (up)
            ifr.ifr_flags = short(ifr.ifr_flags | IFF_UP);
        else
            ifr.ifr_flags = short(ifr.ifr_flags & ~IFF_UP);
        ok = ::ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    }
    ::close(fd);
    return ok;
}

// A kernel object event as the kernel sends it: "action@devpath", then KEY=VALUE texts.
bool sendUevent(const QByteArray &actionAtPath)
{
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
        return false;
    const QByteArray action = actionAtPath.left(actionAtPath.indexOf('@'));
    const QByteArray msg = actionAtPath + '\0' + "ACTION=" + action + '\0' + "DEVPATH="
        + actionAtPath.mid(actionAtPath.indexOf('@') + 1) + '\0' + "SUBSYSTEM=block" + '\0';
    struct sockaddr_nl group;
    memset(&group, 0, sizeof group);
    group.nl_family = AF_NETLINK;
    group.nl_groups = 1;
    const bool ok = ::sendto(fd, msg.constData(), size_t(msg.size()), 0, reinterpret_cast<sockaddr *>(&group),
                             sizeof group) == msg.size();
    ::close(fd);
    return ok;
}

// True once the monitor thread listens: its kernel-event socket, the second
// it opens, is bound to group 1.
bool monitorListening()
{
    QFile f(QStringLiteral("/proc/self/net/netlink"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> col = line.simplified().split(' ');
        if (col.size() > 3 && col[1] == QByteArray::number(NETLINK_KOBJECT_UEVENT) && col[2] != "0"
            && col[3].toUInt(nullptr, 16) == 1)
            return true;
    }
    return false;
}

// A route message as the kernel builds it: header, interface header, then the
// attributes given (type, payload).
QByteArray linkMessage(quint16 type, unsigned flags, const QList<QPair<quint16, QByteArray>> &attrs,
                       int claimedLength = -1)
{
    QByteArray body(int(sizeof(struct ifinfomsg)), '\0');
    struct ifinfomsg *ifi = reinterpret_cast<struct ifinfomsg *>(body.data());
    ifi->ifi_index = 2;
    ifi->ifi_flags = flags;
    for (const auto &a : attrs) {
        struct rtattr rta;
        rta.rta_type = a.first;
        rta.rta_len = quint16(RTA_LENGTH(a.second.size()));
        body.append(reinterpret_cast<const char *>(&rta), sizeof rta);
        body.append(a.second);
        body.append(QByteArray(int(RTA_ALIGN(rta.rta_len) - rta.rta_len), '\0'));
    }
    struct nlmsghdr h;
    memset(&h, 0, sizeof h);
    h.nlmsg_type = type;
    h.nlmsg_len = quint32(claimedLength >= 0 ? claimedLength : int(NLMSG_LENGTH(body.size())));
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h) + body;
}

// Bytes that end right at an unreadable page: a walk that reads one byte past
// them crashes the test instead of reading stale memory.
class GuardedBytes
{
public:
    explicit GuardedBytes(const QByteArray &data)
    {
        const long page = sysconf(_SC_PAGESIZE);
        m_size = size_t((data.size() / page + 2) * page);
        m_map = static_cast<char *>(mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        char *guard = m_map + m_size - size_t(page);
        mprotect(guard, size_t(page), PROT_NONE);
        m_data = guard - data.size();
        memcpy(m_data, data.constData(), size_t(data.size()));
    }
    ~GuardedBytes() { munmap(m_map, m_size); }
    const char *data() const { return m_data; }

private:
    char *m_map = nullptr;
    char *m_data = nullptr;
    size_t m_size = 0;
};

// The port of this process's route socket that listens to link messages (the monitor's), 0 if none.
quint32 monitorRoutePort()
{
    QFile f(QStringLiteral("/proc/self/net/netlink"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> col = line.simplified().split(' ');
        if (col.size() > 3 && col[1] == "0" && col[2] != "0" && col[3].toUInt(nullptr, 16) == 1)
            return col[2].toUInt();
    }
    return 0;
}

const QByteArray kStick = "/devices/platform/ocp/47400000.usb/musb-hdrc.1/usb1/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sda";

}  // namespace

// A case that needs a private network namespace skips where there is none
// (under qemu-arm, say). QSKIP ends only the function it stands in, so the
// check is a macro that stands in the case itself, not a helper function
// from which the case would go on and fail.
#define REQUIRE_NAMESPACE() \
    do { \
        if (!PrivateNetwork::refusal().isEmpty()) \
            QSKIP(qPrintable(PrivateNetwork::refusal())); \
    } while (false)

class TestHotPlug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mountPointLookup();
    void ethernetLink();
    void stickWithoutPartitionIsMountedHere();
    void stickMountedBySystem();
    void failedMountReportsError();
    void otherEventsAreIgnored();
    void linkWalkStaysInsideTheDatagram_data();
    void linkWalkStaysInsideTheDatagram();
    void partitionGoneBeforeItsMount();
    void lostEventsAreRecovered();
    void stopIsBoundedAtAnyMoment();
    void forgedLinkMessagesAreIgnored();

private:
    std::unique_ptr<DeviceRootFixture> m_root;
    std::unique_ptr<Monitor> m_monitor;
};


void TestHotPlug::init()
{
    m_root.reset(new DeviceRootFixture({}, QStringLiteral("0.05")));
    QVERIFY(m_root->isValid());
}

void TestHotPlug::cleanup()
{
    m_monitor.reset();
    m_root.reset();
}

void TestHotPlug::mountPointLookup()
{
    QFile mounts(m_root->host(QStringLiteral("/proc/mounts")));
    QVERIFY(mounts.open(QIODevice::WriteOnly));
    mounts.write("/dev/mmcblk0p3 /tmp/mnt/dev/mmcblk0p3 ext4 rw 0 0\n"
                 "/dev/sda1   /tmp/mnt/dev/sda1\tvfat rw,relatime 0 0\n"
                 "/dev/sdb\n"
                 "/dev/sdc1 /tmp/mnt/NO\\040NAME vfat rw 0 0\n"
                 "/dev/sd\\134d1 /tmp/mnt/tab\\011and\\012line vfat rw 0 0\n");
    mounts.close();
    QString point = QStringLiteral("unchanged");
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sda1"), point), 1);
    QCOMPARE(point, QStringLiteral("/tmp/mnt/dev/sda1"));
    point = QStringLiteral("unchanged");
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sdb"), point), 0);
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sda"), point), 0);
    QCOMPARE(point, QStringLiteral("unchanged"));
    // The table escapes blanks and other separators in octal.
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sdc1"), point), 1);
    QCOMPARE(point, QStringLiteral("/tmp/mnt/NO NAME"));
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sd\\d1"), point), 1);
    QCOMPARE(point, QStringLiteral("/tmp/mnt/tab\tand\nline"));
    point = QStringLiteral("unchanged");
    QFile::remove(mounts.fileName());
    QCOMPARE(HotPlug::getMountPoint(QStringLiteral("sda1"), point), 1);
    QCOMPARE(point, QStringLiteral("unchanged"));
}

void TestHotPlug::ethernetLink()
{
    REQUIRE_NAMESPACE();
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy up(m_monitor.get(), &Monitor::sig_eth0Up);
    QSignalSpy down(m_monitor.get(), &Monitor::sig_eth0Down);
    QString error;
    QVERIFY2(createVeth("eth0", "peer0", &error), qPrintable(error));
    // Making the pair sends a burst of events that overflows the monitor's
    // small socket buffers; link changes come one at a time after it.
    QTest::qWait(500);
    QVERIFY(setLinkUp("eth0", true));
    QTest::qWait(100);
    QVERIFY(setLinkUp("peer0", true));
    // On a busy machine the burst may still have swallowed the first carrier
    // message: bounce the peer until one is heard.
    for (int i = 0; i < 5 && up.isEmpty(); ++i) {
        if (up.wait(1000) || !up.isEmpty())
            break;
        setLinkUp("peer0", false);
        QTest::qWait(100);
        setLinkUp("peer0", true);
    }
    QVERIFY(!up.isEmpty());
    QTest::qWait(100);

    up.clear();
    down.clear();
    QVERIFY(setLinkUp("peer0", false));
    QTRY_VERIFY_WITH_TIMEOUT(down.count() >= 1, 5000);
    QCOMPARE(up.count(), 0);

    down.clear();
    QVERIFY(setLinkUp("peer0", true));
    QTRY_VERIFY_WITH_TIMEOUT(up.count() >= 1, 5000);
    QCOMPARE(down.count(), 0);
}

void TestHotPlug::stickWithoutPartitionIsMountedHere()
{
    REQUIRE_NAMESPACE();
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy usbUp(m_monitor.get(), &Monitor::sig_usbUp);
    QSignalSpy usbDown(m_monitor.get(), &Monitor::sig_usbDown);
    QSignalSpy errorRemove(m_monitor.get(), &Monitor::sig_usbPlugErrorRemove);
    QVERIFY(sendUevent("add@" + kStick));
    QTRY_COMPARE_WITH_TIMEOUT(usbUp.count(), 1, 5000);
    QCOMPARE(usbUp.first(), (QVariantList{QStringLiteral("sda"), QStringLiteral("/tmp/mnt/dev/sda")}));
    QCOMPARE(m_root->recordedCommands(),
             (QList<QStringList>{{QStringLiteral("mount"), QStringLiteral("/dev/sda"), QStringLiteral("/mnt/dev/sda")}}));
    QVERIFY(QDir(m_root->host(QStringLiteral("/mnt/dev/sda"))).exists());

    // Ours to unmount when it is pulled.
    QVERIFY(sendUevent("remove@" + kStick));
    QTRY_COMPARE_WITH_TIMEOUT(usbDown.count(), 1, 5000);
    QCOMPARE(errorRemove.count(), 1);
    QCOMPARE(m_root->recordedCommands().value(1),
             (QStringList{QStringLiteral("umount"), QStringLiteral("/mnt/dev/sda")}));
}

void TestHotPlug::stickMountedBySystem()
{
    REQUIRE_NAMESPACE();
    QFile mounts(m_root->host(QStringLiteral("/proc/mounts")));
    QVERIFY(mounts.open(QIODevice::Append));
    mounts.write("/dev/sda1 /tmp/mnt/dev/sda1 vfat rw,relatime 0 0\n");
    mounts.close();
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy usbUp(m_monitor.get(), &Monitor::sig_usbUp);
    QSignalSpy usbDown(m_monitor.get(), &Monitor::sig_usbDown);
    QSignalSpy errorRemove(m_monitor.get(), &Monitor::sig_usbPlugErrorRemove);
    QVERIFY(sendUevent("add@" + kStick));
    QVERIFY(sendUevent("add@" + kStick + "/sda1"));
    QTRY_COMPARE_WITH_TIMEOUT(usbUp.count(), 1, 5000);
    QCOMPARE(usbUp.first(), (QVariantList{QStringLiteral("sda1"), QStringLiteral("/tmp/mnt/dev/sda1")}));
    QTest::qWait(300);   // well past the own-mount timer
    QCOMPARE(usbUp.count(), 1);

    QVERIFY(sendUevent("remove@" + kStick + "/sda1"));
    QVERIFY(sendUevent("remove@" + kStick));
    QTRY_COMPARE_WITH_TIMEOUT(errorRemove.count(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(usbDown.count(), 1, 5000);
    QTest::qWait(100);
    QCOMPARE(usbDown.count(), 1);
    QCOMPARE(m_root->recordedCommands(), QList<QStringList>());   // neither mount nor umount ran
}

void TestHotPlug::failedMountReportsError()
{
    REQUIRE_NAMESPACE();
    m_root->setToolOutput(QStringLiteral("mount"), "mount: wrong fs type\n", 32);
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy usbUp(m_monitor.get(), &Monitor::sig_usbUp);
    QSignalSpy plugError(m_monitor.get(), &Monitor::sig_usbPlugError);
    QVERIFY(sendUevent("add@" + kStick));
    QTRY_COMPARE_WITH_TIMEOUT(plugError.count(), 1, 5000);
    QCOMPARE(usbUp.count(), 0);
}

void TestHotPlug::otherEventsAreIgnored()
{
    REQUIRE_NAMESPACE();
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy usbUp(m_monitor.get(), &Monitor::sig_usbUp);
    QSignalSpy plugError(m_monitor.get(), &Monitor::sig_usbPlugError);
    QSignalSpy errorRemove(m_monitor.get(), &Monitor::sig_usbPlugErrorRemove);
    QVERIFY(sendUevent("change@" + kStick));
    QVERIFY(sendUevent("add@/devices/platform/ocp/48060000.mmc/mmc_host/mmc0/mmc0:0001/block/mmcblk0/mmcblk0p1"));
    QVERIFY(sendUevent("bind@" + kStick));
    QTest::qWait(400);
    QCOMPARE(usbUp.count() + plugError.count() + errorRemove.count(), 0);
    QCOMPARE(m_root->recordedCommands(), QList<QStringList>());
}

void TestHotPlug::linkWalkStaysInsideTheDatagram_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QStringList>("reports");   // name + " up"/" down", in order

    const QByteArray eth0 = QByteArray("eth0", 5);
    const QByteArray up = linkMessage(RTM_NEWLINK, 0x10000 | IFF_UP, {{IFLA_IFNAME, eth0}});
    const QByteArray down = linkMessage(RTM_NEWLINK, IFF_UP, {{IFLA_IFNAME, eth0}});
    QByteArray big = linkMessage(RTM_NEWADDR, 0, {}, 4000);
    big.resize(4000);
    QByteArray odd = linkMessage(RTM_NEWLINK, 0, {});
    odd.append('\0');
    reinterpret_cast<struct nlmsghdr *>(odd.data())->nlmsg_len = 33;

    QTest::newRow("eth0 up then down") << up + down << QStringList({"eth0 up", "eth0 down"});
    QTest::newRow("4000 bytes then an odd 33") << big + odd << QStringList();
    QTest::newRow("odd length before eth0") << odd + QByteArray(3, '\0') + up << QStringList({"eth0 up"});
    QTest::newRow("length past the end") << linkMessage(RTM_NEWLINK, 0x10000, {{IFLA_IFNAME, eth0}}, 400)
                                         << QStringList();
    QTest::newRow("length below a header") << linkMessage(RTM_NEWLINK, 0x10000, {{IFLA_IFNAME, eth0}}, 8) + up
                                           << QStringList();
    QTest::newRow("short tail after eth0") << up + QByteArray(10, '\x7f') << QStringList({"eth0 up"});
    QByteArray longName = linkMessage(RTM_NEWLINK, 0x10000, {{IFLA_IFNAME, QByteArray("eth0eth0")}});
    reinterpret_cast<struct rtattr *>(longName.data() + NLMSG_LENGTH(sizeof(struct ifinfomsg)))->rta_len = 200;
    QTest::newRow("attribute past its message") << longName << QStringList();
    QByteArray unterminated = linkMessage(RTM_NEWLINK, 0x10000, {{IFLA_IFNAME, QByteArray("eth0")}});
    QTest::newRow("name without its end") << unterminated << QStringList({"eth0 up"});
    QTest::newRow("with a master") << linkMessage(RTM_NEWLINK, 0, {{IFLA_IFNAME, QByteArray("wlan1", 6)},
                                                                    {IFLA_MASTER, QByteArray(4, '\x03')}})
                                   << QStringList({"wlan1 down"});
    QTest::newRow("nothing") << QByteArray() << QStringList();
}

// A broken or hostile datagram is walked only as far as it goes.
void TestHotPlug::linkWalkStaysInsideTheDatagram()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QStringList, reports);
    const GuardedBytes bytes(datagram);
    QStringList got;
    for (const HotPlug::LinkReport &r : HotPlug::parseLinkMessages(bytes.data(), datagram.size()))
        got << r.name + (r.action == DEV_ADD ? " up" : " down");
    QCOMPARE(got, reports);
}

// A partition that came and went before the system mounted it neither holds
// the monitor up nor makes the stick look mounted by the system: the stick
// this program mounted is unmounted when it is pulled.
void TestHotPlug::partitionGoneBeforeItsMount()
{
    REQUIRE_NAMESPACE();
    // The mount is looked for over 10 s: longer than this test's waits.
    qputenv("QV61_TIME_SCALE", "1");
    DeviceRoot::reload();
    auto restoreScale = qScopeGuard([] {
        qputenv("QV61_TIME_SCALE", "0.05");
        DeviceRoot::reload();
    });
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QSignalSpy usbUp(m_monitor.get(), &Monitor::sig_usbUp);
    QSignalSpy usbDown(m_monitor.get(), &Monitor::sig_usbDown);
    QVERIFY(sendUevent("add@" + kStick));
    QVERIFY(sendUevent("add@" + kStick + "/sda1"));
    QVERIFY(sendUevent("remove@" + kStick + "/sda1"));
    QTRY_COMPARE_WITH_TIMEOUT(usbUp.count(), 1, 10000);    // the own mount after 3 s
    QCOMPARE(usbUp.first().first().toString(), QStringLiteral("sda"));
    QVERIFY(sendUevent("remove@" + kStick));
    QTRY_COMPARE_WITH_TIMEOUT(usbDown.count(), 1, 5000);
    QCOMPARE(m_root->recordedCommands().value(1),
             (QStringList{QStringLiteral("umount"), QStringLiteral("/mnt/dev/sda")}));
    QTest::qWait(200);
    QCOMPARE(usbDown.count(), 1);
}

// Events the socket could not hold are not simply gone: the monitor looks at
// the block devices again and reports what changed meanwhile.
void TestHotPlug::lostEventsAreRecovered()
{
    REQUIRE_NAMESPACE();

    // The monitor thread is held inside its first report while the burst comes.
    QSemaphore held, release;
    std::atomic<bool> holding{true};
    HotPlug hotPlug;
    connect(&hotPlug, &HotPlug::sig_getUsbPlugMsg, &hotPlug, [&](dev_action_t, QString) {
        if (holding.exchange(false)) {
            held.release();
            release.acquire();
        }
    }, Qt::DirectConnection);
    QSignalSpy disks(&hotPlug, &HotPlug::sig_getUsbPlugMsg);
    QSignalSpy partitions(&hotPlug, &HotPlug::usbNotifyEvent);
    QVERIFY(hotPlug.start());
    QTRY_VERIFY(monitorListening());
    auto unblock = qScopeGuard([&] { release.release(); });
    QVERIFY(sendUevent("add@" + kStick));
    QVERIFY(held.tryAcquire(1, 10000));
    // A second stick comes while the monitor is busy.
    QDir().mkpath(m_root->host(QStringLiteral("/sys/block/sdb/sdb1")));
    QFile mounts(m_root->host(QStringLiteral("/proc/mounts")));
    QVERIFY(mounts.open(QIODevice::Append));
    mounts.write("/dev/sdb1 /tmp/mnt/dev/sdb1 vfat rw 0 0\n");
    mounts.close();
    // More than the socket can hold: the kernel drops the rest and says so.
    const QByteArray other = "change@/devices/virtual/misc/" + QByteArray(200, 'x');
    for (int i = 0; i < 20000; ++i)
        sendUevent(other);
    QVERIFY(sendUevent("add@" + kStick.left(kStick.size() - 1) + "b"));   // lost in the overflow
    unblock.dismiss();
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(partitions.count() >= 1, 10000);
    QCOMPARE(partitions.first(), (QVariantList{QStringLiteral("sdb1"), QVariant::fromValue(DEV_ADD),
                                               QStringLiteral("/tmp/mnt/dev/sdb1")}));
    // sda was heard; sdb was not, and the look at the devices found it. sda is
    // not in the device tree, so it was reported gone.
    QStringList reported;
    for (const QVariantList &d : disks)
        reported << (d.at(0).value<dev_action_t>() == DEV_ADD ? "add " : "remove ") + d.at(1).toString();
    QVERIFY2(reported.contains("add sdb") && reported.first() == "add sda", qPrintable(reported.join(", ")));
    QVERIFY(hotPlug.stop());
}

// A stop ends the thread within a bound whatever it is doing: waiting,
// reading a burst, or looking for mounts of partitions; stops may come from
// two threads at once, as the program's exit and its owner's destructor do.
void TestHotPlug::stopIsBoundedAtAnyMoment()
{
    REQUIRE_NAMESPACE();
    std::mt19937 random(20261216);
    for (int round = 0; round < 60; ++round) {
        std::unique_ptr<HotPlug> hotPlug(new HotPlug);
        QVERIFY(hotPlug->start());
        if (round % 2 == 0)
            QTRY_VERIFY(monitorListening());
        for (int i = 0; i < int(random() % 20); ++i)
            sendUevent("add@" + kStick + "/sda" + QByteArray::number(i + 1));
        QThread::usleep(random() % 20000);
        QElapsedTimer took;
        took.start();
        HotPlug *shared = hotPlug.get();
        std::thread other([shared] { shared->stop(); });
        if (round % 3 == 0)
            hotPlug->stop();
        other.join();
        hotPlug.reset();
        QVERIFY2(took.elapsed() < 5000, qPrintable(QStringLiteral("round %1: %2 ms").arg(round).arg(took.elapsed())));
    }
}

// Any process may send to a netlink port; only the kernel's word on a link counts.
void TestHotPlug::forgedLinkMessagesAreIgnored()
{
    REQUIRE_NAMESPACE();
    m_monitor.reset(new Monitor);
    QVERIFY(m_monitor->start());
    QTRY_VERIFY(monitorListening());
    QTRY_VERIFY(monitorRoutePort() != 0);
    QSignalSpy up(m_monitor.get(), &Monitor::sig_eth0Up);
    QSignalSpy down(m_monitor.get(), &Monitor::sig_eth0Down);
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    QVERIFY(fd >= 0);
    struct sockaddr_nl to;
    memset(&to, 0, sizeof to);
    to.nl_family = AF_NETLINK;
    to.nl_pid = monitorRoutePort();
    const QByteArray eth0 = QByteArray("eth0", 5);
    const QByteArray forged = linkMessage(RTM_NEWLINK, 0x10000 | IFF_UP, {{IFLA_IFNAME, eth0}})
        + linkMessage(RTM_NEWLINK, IFF_UP, {{IFLA_IFNAME, eth0}});
    const ssize_t sent = ::sendto(fd, forged.constData(), size_t(forged.size()), 0,
                                  reinterpret_cast<sockaddr *>(&to), sizeof to);
    const int sendError = errno;
    ::close(fd);
    if (sent < 0)
        QSKIP(qPrintable(QStringLiteral("cannot send to the monitor's port here: %1").arg(strerror(sendError))));
    QTest::qWait(500);
    QCOMPARE(up.count() + down.count(), 0);
}

QV61_PRIVATE_NETWORK_TEST_MAIN(TestHotPlug, QCoreApplication)

#include "tst_hotplug.moc"
