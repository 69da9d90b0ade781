// USB sticks on the simulated printer that run-sim.sh serves: a folder
// plugged and pulled with `qv61-sim usb`, heard by the whole controller
// through its hot-plug monitor, pressed through the program's own views. A
// stick that fills up is a small tmpfs in the test's own user and mount
// namespace, entered before any thread starts, so nothing is mounted on
// this machine.
#include "PanelView.h"
#include "RunningSim.h"
#include "SeededPrinter.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "tool/assistantFuncs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source");
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source");
const QString kMirror = QStringLiteral("/opt/usb/pic");
const int kLongMs = 60000;

QString g_mountsRefused;   // why no private mount namespace could be had

bool writeProc(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

void enterPrivateMounts()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) < 0) {
        g_mountsRefused = QStringLiteral("no private mount namespace here: %1").arg(strerror(errno));
        return;
    }
    writeProc("/proc/self/setgroups", "deny");
    if (!writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
        || !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")) {
        g_mountsRefused = QStringLiteral("cannot map the user into the namespace: %1").arg(strerror(errno));
        return;
    }
    // Mounts made here stay here.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) < 0)
        g_mountsRefused = QStringLiteral("cannot make the mounts private: %1").arg(strerror(errno));
}

// The controller's log, without the time stamps, its own notes and polls.
QList<QByteArray> controllerLog(const QString &root)
{
    QList<QByteArray> out;
    QFile f(root + QStringLiteral("/sim/controller.log"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.size() > 13 && !line.mid(13).startsWith("# ") && !line.mid(13).startsWith("M105"))
            out << line.mid(13);
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

#define START_PRINTER(p)                                                                                              \
    SeededPrinter p;                                                                                                  \
    QVERIFY2(p.failure.isEmpty(), qPrintable(p.failure));                                                             \
    QTRY_VERIFY_WITH_TIMEOUT(PanelView::findButton(p.host->mainView(), "m_bnt_build")                                 \
                                 && p.host->mainView()->isVisible(),                                                  \
                             kLongMs);                                                                                \
    QVERIFY(p.press(p.host->mainView(), "m_bnt_build"));                                                              \
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_machineFiles"), kLongMs)

}  // namespace

class TestUsbStick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void plugBrowsePull();
    void buildStickJob();
    void copyOntoFullStick();
    void pulledWhileConfirming();
};

void TestUsbStick::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// Plugged: the thumbnails mirrored (never through a link off the stick) and
// the stick's size lines; pulled while browsing it: back on the source page,
// the key greyed, the mirror emptied.
void TestUsbStick::plugBrowsePull()
{
    START_PRINTER(p);
    QTemporaryDir stick;
    QVERIFY(QFile::copy(p.path(kStore + "/twisted_vase.g3tolv"), stick.path() + "/twisted_vase.g3tolv"));
    QVERIFY(QDir().mkpath(stick.path() + "/parts"));
    QVERIFY(QFile::copy(p.path(kStore + "/key_tag.g3tolv"), stick.path() + "/parts/key_tag.g3tolv"));
    // A hostile stick: a link out to the printer's own jobs.
    QVERIFY(QFile::link(p.path("/tmp/mnt/dev/mmcblk0p3/model"), stick.path() + "/elsewhere"));

    QVERIFY(p.shows("m_bnt_noUSBFiles"));
    QVERIFY(p.stick({"plug", stick.path()}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p.path(kMirror + "/twisted_vase.bmp")), kLongMs);
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_USBFiles"), kLongMs);
    QVERIFY(!p.shows("m_bnt_noUSBFiles"));
    QTRY_COMPARE_WITH_TIMEOUT(p.sizeLines().size(), 2, kLongMs);
    for (const QString &line : p.sizeLines())
        QVERIFY2(line.endsWith(" MB") || line.endsWith(" GB"), qPrintable(line));
    QVERIFY(QFileInfo(p.path(kMirror + "/parts")).isDir());
    QVERIFY(!QFileInfo::exists(p.path(kMirror + "/elsewhere")));

    QVERIFY(p.press("m_bnt_USBFiles"));
    QTRY_VERIFY_WITH_TIMEOUT(!p.card("twisted_vase.g3tolv").isEmpty(), kLongMs);
    QVERIFY(p.stick({"pull"}));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_noUSBFiles"), kLongMs);
    QVERIFY(!p.shows("m_bnt_USBFiles"));
    QTRY_VERIFY_WITH_TIMEOUT(QDir(p.path(kMirror)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                             kLongMs);
}

// Build on a stick job: the copy notice at once, the heating during the
// copy, the job copied whole into storage, then the print of that copy.
void TestUsbStick::buildStickJob()
{
    START_PRINTER(p);
    QTemporaryDir stick;
    QVERIFY(QFile::copy(p.path(kStore + "/key_tag.g3tolv"), stick.path() + "/key_tag.g3tolv"));
    QVERIFY(p.stick({"plug", stick.path()}));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_USBFiles"), kLongMs);
    QVERIFY(p.press("m_bnt_USBFiles"));
    QTRY_VERIFY_WITH_TIMEOUT(!p.card("key_tag.g3tolv").isEmpty(), kLongMs);
    QVERIFY(p.press(p.card("key_tag.g3tolv")));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_copyToPrinter"), kLongMs);

    BuildPreparePage &prepare = p.build()->preparePage();
    QSignalSpy heat(&prepare, &BuildPreparePage::sig_buildCopyFileStartHeat);
    QSignalSpy handedOver(&prepare, &BuildPreparePage::sig_usbCopyPrinterStartBuild);
    QSignalSpy started(&p.build()->buildingPage(), &BuildBuildingPage::sig_startPrinting);
    QVERIFY(p.press("m_bnt_buildPro"));
    QVERIFY(prepare.isNoticeUp());
    QCOMPARE(prepare.noticeShown(), g_TipTextManager[TIP_BUILDCOPY]);

    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, kLongMs);
    QCOMPARE(heat.count(), 1);
    const QString copy = p.path(kReceived + "/key_tag.g3tolv");
    QCOMPARE(handedOver.first().at(0).toString(), kReceived + "/key_tag.g3tolv");
    QVERIFY(readAll(copy).size() > 1000);
    QCOMPARE(QCryptographicHash::hash(readAll(copy), QCryptographicHash::Md5),
             QCryptographicHash::hash(readAll(stick.path() + "/key_tag.g3tolv"), QCryptographicHash::Md5));
    // The job's temperatures (no spool tag: 230 and 50) were asked for while it copied.
    QTRY_VERIFY_WITH_TIMEOUT(controllerLog(p.root).contains("M140 S50"), kLongMs);
    QTRY_VERIFY_WITH_TIMEOUT(controllerLog(p.root).contains("M104 S230 T0"), kLongMs);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, kLongMs);
    QVERIFY(p.build()->buildingPage().isPrintViewShown());
}

// A stick with no room left: "error" for a while, no half job on the stick,
// an earlier copy there untouched, and the keys usable again afterwards.
void TestUsbStick::copyOntoFullStick()
{
    if (!g_mountsRefused.isEmpty())
        QSKIP(qPrintable(g_mountsRefused));
    START_PRINTER(p);
    QTemporaryDir stick;
    QVERIFY2(::mount("stick", QFile::encodeName(stick.path()).constData(), "tmpfs", 0, "size=32k") == 0,
             strerror(errno));
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(stick.path()).constData(), MNT_DETACH); });
    const QByteArray old = "an older key tag";
    {
        QFile f(stick.path() + "/key_tag.g3tolv");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    QVERIFY(p.stick({"plug", stick.path()}));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_USBFiles"), kLongMs);
    QVERIFY(p.press("m_bnt_machineFiles"));
    QTRY_VERIFY_WITH_TIMEOUT(!p.card("key_tag.g3tolv").isEmpty(), kLongMs);
    QVERIFY(p.press(p.card("key_tag.g3tolv")));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_copyToUSB"), kLongMs);
    BuildPreparePage &prepare = p.build()->preparePage();
    QTRY_VERIFY_WITH_TIMEOUT(prepare.bntCopyToUSB()->isEnabled(), kLongMs);
    QVERIFY(p.press("m_bnt_copyToUSB"));
    QVERIFY(prepare.isConfirmUp());
    QVERIFY(p.press("m_confirmYes"));
    QTRY_COMPARE_WITH_TIMEOUT(prepare.noticeShown(), g_TipTextManager[TIP_ERROR_LABEL], kLongMs);
    QCOMPARE(readAll(stick.path() + "/key_tag.g3tolv"), old);
    QCOMPARE(QDir(stick.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"key_tag.g3tolv"});
    QTRY_VERIFY_WITH_TIMEOUT(!prepare.isNoticeUp(), kLongMs);
    QVERIFY(prepare.bntBuildPro()->isEnabled());
    QVERIFY(prepare.bntCopyToUSB()->isEnabled());
}

// The stick pulled while the copy's confirmation is up: the copy that
// follows the yes fails, and nothing is left behind in the stick's folder.
void TestUsbStick::pulledWhileConfirming()
{
    START_PRINTER(p);
    QTemporaryDir stick;
    QVERIFY(p.stick({"plug", stick.path()}));
    QTRY_VERIFY_WITH_TIMEOUT(p.shows("m_bnt_USBFiles"), kLongMs);
    QVERIFY(p.press("m_bnt_machineFiles"));
    QTRY_VERIFY_WITH_TIMEOUT(!p.card("key_tag.g3tolv").isEmpty(), kLongMs);
    QVERIFY(p.press(p.card("key_tag.g3tolv")));
    BuildPreparePage &prepare = p.build()->preparePage();
    QTRY_VERIFY_WITH_TIMEOUT(prepare.bntCopyToUSB()->isEnabled(), kLongMs);
    QVERIFY(p.press("m_bnt_copyToUSB"));
    QVERIFY(prepare.isConfirmUp());
    QVERIFY(p.stick({"pull"}));
    QTRY_VERIFY_WITH_TIMEOUT(QDir(p.path(kMirror)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot), kLongMs);
    QVERIFY(p.press("m_confirmYes"));
    QTRY_COMPARE_WITH_TIMEOUT(prepare.noticeShown(), g_TipTextManager[TIP_ERROR_LABEL], kLongMs);
    QVERIFY(QDir(stick.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

int main(int argc, char *argv[])
{
    // Before any thread: a namespace is entered by a process of one thread only.
    enterPrivateMounts();
    QApplication app(argc, argv);
    TestUsbStick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usbstick.moc"
