// The camera's controls as the firmware's device calls meet them: the
// simulated camera (in-process and as `qv61-sim run` serves it) with the
// faults `qv61-sim camera` makes, and a camera that answers like a broken
// peer, where each call must fail in bounded time with a clear error.
#include "CameraControls.h"
#include "DeviceRootFixture.h"
#include "RunningSim.h"

#include "device/DeviceRoot.h"
#include "device/VideoDevice.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <linux/videodev2.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// One control request; 0 or the errno it failed with.
int control(int fd, unsigned long request, unsigned id, int *value)
{
    struct v4l2_control c;
    std::memset(&c, 0, sizeof c);
    c.id = id;
    // The value goes along with either request. On success the caller's variable takes the
    // camera's answer, and on failure it keeps what it had.
    c.value = *value;
    if (VideoDevice::ioctl(fd, request, &c) < 0)
        return errno;
    *value = c.value;
    return 0;
}

// Opens the camera by its device path and gives 0 or errno. The descriptor goes out through fd on
// failure too, so callers can check that it is negative.
int openError(int *fd)
{
    *fd = VideoDevice::open("/dev/video0");
    return *fd < 0 ? errno : 0;
}

// Runs the simulator program to its end. False stands for a program that did not start or finish
// in 30 s, a crash and a nonzero exit code alike; out is filled for a refused call too, as long as
// the program ended.
bool tool(const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(DeviceRootFixture::simProgram(), args);
    if (!p.waitForFinished(30000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A peer on the camera's path that answers as told, on a thread of its own.
struct BrokenCamera {
    // CloseAtOnce hangs up without reading the request, ShortReply answers it with one byte,
    // Silent takes it and keeps the connection open, and RefuseBusy sends a full-sized reply that
    // carries an error.
    enum Kind { CloseAtOnce, ShortReply, Silent, RefuseBusy };
    int listenFd = -1;
    std::thread thread;
    // A pipe whose only use is to let the destructor free a Silent thread from its blocking read.
    int wake[2] = {-1, -1};

    bool start(const QString &path, Kind kind)
    {
        struct sockaddr_un addr;
        // The zeroed address also supplies the null that ends the path, because the copy below
        // takes only the path's own bytes.
        std::memset(&addr, 0, sizeof addr);
        addr.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
        // SOCK_SEQPACKET keeps message borders: one recv takes one whole request, and the one-byte
        // reply arrives as a message of length 1 instead of the start of a longer one.
        listenFd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        // Binding and listening are finished before the thread exists, so a client that connects
        // right after start() returns is queued even if accept has not been reached yet.
        if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0
            || ::listen(listenFd, 4) < 0 || ::pipe(wake) < 0)
            return false;
        thread = std::thread([this, kind] {
            const int c = ::accept(listenFd, nullptr, nullptr);
            if (c < 0)
                return;
            char request[64];
            // Except for CloseAtOnce, the peer waits for the request first, so the client's send
            // succeeds and the fault shows in the reply. MSG_NOSIGNAL below turns a client that
            // has gone into an error return instead of a SIGPIPE that would end the test program.
            if (kind != CloseAtOnce && ::recv(c, request, sizeof request, 0) > 0) {
                if (kind == ShortReply)
                    ::send(c, "x", 1, MSG_NOSIGNAL);
                else if (kind == RefuseBusy) {
                    // Two 32-bit words, the first a negated errno: -EBUSY here has to come out of
                    // the open as EBUSY.
                    const std::int32_t reply[2] = {-EBUSY, 0};
                    ::send(c, reply, sizeof reply, MSG_NOSIGNAL);
                }
            }
            if (kind == Silent) {
                char c1;
                // While this read blocks, the connection stays open with nothing sent, so the
                // client can only get away by its own time limit.
                ssize_t ignored = ::read(wake[0], &c1, 1);   // until the test ends
                (void)ignored;
            }
            ::close(c);
        });
        return true;
    }
    ~BrokenCamera()
    {
        // The order matters: wake the thread, join it, then close. The thread uses listenFd and
        // wake[0], so closing them before the join could pull them away under a running call.
        if (wake[1] >= 0) {
            ssize_t ignored = ::write(wake[1], "x", 1);
            (void)ignored;
        }
        if (thread.joinable())
            thread.join();
        for (int fd : {listenFd, wake[0], wake[1]})
            if (fd >= 0)
                ::close(fd);
    }
};

}  // namespace

// Lets the enum travel through a test table's column and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BrokenCamera::Kind)

class TestCameraControls : public QObject
{
    Q_OBJECT
private slots:
    void requestsAndFaults_data();
    void requestsAndFaults();
    void servedByRun();
    void subcommandRefusesBadArguments_data();
    void subcommandRefusesBadArguments();
    void brokenPeer_data();
    void brokenPeer();
    void noRootNoCamera();
};

void TestCameraControls::requestsAndFaults_data()
{
    QTest::addColumn<QStringList>("fault");          // qv61-sim camera words, made before the request
    QTest::addColumn<bool>("faultBeforeOpen");
    QTest::addColumn<unsigned long>("request");
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("openErrno");
    QTest::addColumn<int>("requestErrno");
    QTest::addColumn<int>("saturationAfter");        // as the camera keeps it

    const unsigned long G = VIDIOC_G_CTRL, S = VIDIOC_S_CTRL;
    // A fresh camera starts with saturation 64, so 64 in the last column means that the request
    // changed nothing and 80 that it was taken.
    QTest::newRow("set taken") << QStringList() << false << S << unsigned(V4L2_CID_SATURATION) << 80 << 0 << 0 << 80;
    QTest::newRow("read") << QStringList() << false << G << unsigned(V4L2_CID_SATURATION) << 0 << 0 << 0 << 64;
    QTest::newRow("value refused") << QStringList({"refuse", "saturation", "80"}) << false << S
                                   << unsigned(V4L2_CID_SATURATION) << 80 << 0 << ERANGE << 64;
    // Paired with the row above: refusing 81 must leave 80 accepted, so the fault is bound to the
    // one value named. Without a value, as in the next row, it covers whatever is set.
    QTest::newRow("other value taken") << QStringList({"refuse", "saturation", "81"}) << false << S
                                       << unsigned(V4L2_CID_SATURATION) << 80 << 0 << 0 << 80;
    QTest::newRow("every value refused") << QStringList({"refuse", "saturation"}) << false << S
                                         << unsigned(V4L2_CID_SATURATION) << 7 << 0 << ERANGE << 64;
    QTest::newRow("unknown control") << QStringList() << false << S << unsigned(V4L2_CID_HUE) << 7 << 0 << EINVAL
                                     << 64;
    // The request number alone has to cause the refusal: the control named is a known one, and the
    // argument is still a v4l2_control.
    QTest::newRow("other request") << QStringList() << false << (unsigned long)VIDIOC_QUERYCAP
                                   << unsigned(V4L2_CID_SATURATION) << 0 << 0 << ENOTTY << 64;
    // With the camera gone before the open, there is no descriptor, and the request made on -1
    // gives EBADF. In the next row the open succeeds first, and the request meets ENODEV.
    QTest::newRow("unplugged") << QStringList({"unplug"}) << true << S << unsigned(V4L2_CID_SATURATION) << 80
                               << ENOENT << EBADF << 64;
    QTest::newRow("unplugged while open") << QStringList({"unplug"}) << false << S << unsigned(V4L2_CID_SATURATION)
                                          << 80 << 0 << ENODEV << 64;
}

void TestCameraControls::requestsAndFaults()
{
    QFETCH(QStringList, fault);
    QFETCH(bool, faultBeforeOpen);
    QFETCH(unsigned long, request);
    QFETCH(unsigned, id);
    QFETCH(int, value);
    QFETCH(int, openErrno);
    QFETCH(int, requestErrno);
    QFETCH(int, saturationAfter);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    CameraControls camera;
    QString error;
    QVERIFY2(camera.start(root.root(), &error), qPrintable(error));
    const QStringList faultArgs = QStringList{"camera", root.root()} + fault;
    if (!fault.isEmpty() && faultBeforeOpen)
        QVERIFY(tool(faultArgs));
    int fd = -1;
    QCOMPARE(openError(&fd), openErrno);
    if (!fault.isEmpty() && !faultBeforeOpen)
        QVERIFY(tool(faultArgs));
    // Made even when the open failed, so that the row can state what a request on descriptor -1
    // returns.
    QCOMPARE(control(fd, request, id, &value), requestErrno);
    if (fd >= 0)
        VideoDevice::close(fd);
    int automatic = 0, exposure = 0, saturation = 0;
    // Read from the device root, not through the device, so it also works while the camera is
    // unplugged and shows what a refused request left behind.
    QVERIFY(CameraControls::readValues(root.root(), &automatic, &exposure, &saturation));
    QCOMPARE(saturation, saturationAfter);
    QCOMPARE(exposure, 156);
    // Plugged in again, the camera answers as before.
    QVERIFY(tool({"camera", root.root(), "plug"}) && tool({"camera", root.root(), "accept"}));
    QCOMPARE(openError(&fd), 0);
    int read = 0;
    QCOMPARE(control(fd, VIDIOC_G_CTRL, V4L2_CID_EXPOSURE_ABSOLUTE, &read), 0);
    QCOMPARE(read, 156);
    VideoDevice::close(fd);
}

void TestCameraControls::servedByRun()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    RunningSim sim(root.root());
    QVERIFY(sim.isRunning());
    int fd = -1;
    // The simulator is a process of its own and needs time before it serves the camera, so failed
    // opens are repeated for up to 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(openError(&fd), 0, 30000);
    int value = 1;
    // 1 is V4L2_EXPOSURE_MANUAL, the V4L2 mode in which an absolute exposure time counts.
    QCOMPARE(control(fd, VIDIOC_S_CTRL, V4L2_CID_EXPOSURE_AUTO, &value), 0);
    value = 70;
    QCOMPARE(control(fd, VIDIOC_S_CTRL, V4L2_CID_EXPOSURE_ABSOLUTE, &value), 0);
    VideoDevice::close(fd);
    QByteArray shown;
    QVERIFY(tool({"camera", root.root(), "show"}, &shown));
    // A second process reports what was set through the served device; saturation, never set here,
    // is still 64.
    QCOMPARE(shown, QByteArray("exposure-auto 1\nexposure 70\nsaturation 64\n"));
}

void TestCameraControls::subcommandRefusesBadArguments_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("unknown control") << QStringList({"refuse", "brightness"});
    QTest::newRow("value not a number") << QStringList({"refuse", "exposure", "12x"});
    QTest::newRow("unknown verb") << QStringList({"melt"});
    QTest::newRow("extra word") << QStringList({"unplug", "now"});
    QTest::newRow("nothing") << QStringList();
}

void TestCameraControls::subcommandRefusesBadArguments()
{
    QFETCH(QStringList, words);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    QVERIFY(!tool(QStringList{"camera", root.root()} + words));
    // A refused command must not leave a faults file behind, or the camera could later act on half
    // a command.
    QVERIFY(!QFile::exists(root.host("/sim/camera/faults")));
    QVERIFY(!tool({"camera", root.host("/no-such-root"), "unplug"}));
}

void TestCameraControls::brokenPeer_data()
{
    QTest::addColumn<BrokenCamera::Kind>("kind");
    QTest::addColumn<int>("openErrno");
    // A peer that hangs up or answers too little counts as a lost device, silence as a timeout,
    // and an errno the peer sends is passed on as it is.
    QTest::newRow("closes at once") << BrokenCamera::CloseAtOnce << ENODEV;
    QTest::newRow("short reply") << BrokenCamera::ShortReply << ENODEV;
    QTest::newRow("silent") << BrokenCamera::Silent << ETIMEDOUT;
    QTest::newRow("busy") << BrokenCamera::RefuseBusy << EBUSY;
}

void TestCameraControls::brokenPeer()
{
    QFETCH(BrokenCamera::Kind, kind);
    QFETCH(int, openErrno);
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    // Declared after the root and so destroyed before it: the thread has ended by the time the
    // folder with its socket goes away.
    BrokenCamera peer;
    QVERIFY(peer.start(root.host("/dev/video0"), kind));
    QElapsedTimer took;
    took.start();
    int fd = -1;
    QCOMPARE(openError(&fd), openErrno);
    QCOMPARE(fd, -1);
    QVERIFY(took.elapsed() < 20000);
}

// Without a device root this build never reaches the machine's own camera.
void TestCameraControls::noRootNoCamera()
{
    if (DeviceRoot::isActive())
        QSKIP("QV61_ROOT is set for the whole test");
    int fd = -1;
    QCOMPARE(openError(&fd), ENOENT);
    QCOMPARE(fd, -1);
}

QTEST_MAIN(TestCameraControls)
#include "tst_cameracontrols.moc"
