// usb-upload-bench [SIZE]: a job of SIZE bytes (default 100M; K, M or G
// suffix) uploaded in USB device mode by the scripted host (`qv61-sim
// usbhost ... upload FILE NAME`) through the simulated gadget, against the
// simulated link's own rate: the same bytes sent by the same host on the
// same data endpoint to the endpoint threads alone (UsbDevice, its queue
// drained and thrown away), without the command interpreter and the file.
// Prints both rates, their ratio and whether the stored job equals what was
// sent. Figures only; it fails only when the job does not arrive whole.
#include "GadgetSim.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"

#include "StatusManager/StatusManager.h"
#include "usbDevice/UsbDevice.h"
#include "usbDevice/UsbDeviceMoniter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kHostBoundMs = 30 * 60 * 1000;   // a host that has not ended by then is reported as stuck
const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source/");

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

qint64 parseSize(const QString &text)
{
    static const QString units = QStringLiteral("KMG");
    QString digits = text.trimmed();
    qint64 factor = 1;
    const int unit = digits.isEmpty() ? -1 : units.indexOf(digits.right(1).toUpper());
    if (unit >= 0) {
        digits.chop(1);
        factor = qint64(1) << (10 * (unit + 1));
    }
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok && n > 0 ? n * factor : -1;
}

// Runs the scripted host to its end while this thread serves the gadget;
// milliseconds it took, or -1.
qint64 runHost(const QString &root, const QStringList &lines, QByteArray *answer)
{
    QProcess host;
    QEventLoop loop;
    QObject::connect(&host, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&host, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kHostBoundMs, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    host.start(DeviceRootFixture::simProgram(),
               QStringList{QStringLiteral("usbhost"), root, QStringLiteral("--wait"), QStringLiteral("5000")} + lines);
    loop.exec();
    const qint64 ms = clock.elapsed();
    if (host.state() != QProcess::NotRunning) {
        host.kill();
        host.waitForFinished(5000);
        return -1;
    }
    if (answer)
        *answer = host.readAllStandardOutput();
    const QByteArray err = host.readAllStandardError();
    if (!err.isEmpty())
        out() << "usbhost: " << err;
    return host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0 ? ms : -1;
}

double mibPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? bytes / 1048576.0 / (ms / 1000.0) : 0;
}

QByteArray fileMd5(const QString &path)
{
    QFile f(path);
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!f.open(QIODevice::ReadOnly) || !md5.addData(&f))
        return QByteArray();
    return md5.result().toHex();
}

// The job: a header and thumbnail, then sliced-looking moves up to the size.
bool writeJob(const QString &path, qint64 size)
{
    JobFileFactory::GcodeSpec head;
    head.layers = 1;
    if (!JobFileFactory::writeLargeGcode(path, size, head))
        return false;
    QFile f(path);
    return f.resize(size);
}

// The same bytes on the data endpoint with only the endpoint threads behind
// it, their queue drained and thrown away: milliseconds the host took, or -1.
qint64 linkAlone(const QString &root, const QString &job, qint64 size)
{
    std::atomic<qint64> drained{0};
    std::atomic<bool> stop{false};
    std::atomic<int> opened{1};
    std::atomic<bool> closed{false};
    std::thread drain([&] {
        UsbDevice device("/dev/gadget", "musb-hdrc");
        opened = device.openDevice();
        std::vector<char> buf(64 * 1024);
        while (opened == 0 && !stop) {
            const int n = device.read_data(buf.data(), int(buf.size()), 200);
            if (n > 0)
                drained += n;
        }
        device.closeDevice();
        closed = true;
    });
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    const qint64 ms = runHost(root, {QStringLiteral("data ") + job}, nullptr);
    QElapsedTimer tail;
    tail.start();
    while (drained < size && tail.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    stop = true;
    // The device's close may still need the gadget this thread serves.
    while (!closed)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    drain.join();
    if (ms < 0 || drained != size) {
        out() << "the link alone: " << drained << " of " << size << " bytes drained" << Qt::endl;
        return -1;
    }
    return ms;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (qEnvironmentVariableIsEmpty("QV61_SIM"))
        qputenv("QV61_SIM", QV61_SIM_PROGRAM);
    const qint64 size = parseSize(app.arguments().value(1, QStringLiteral("100M")));
    if (size < 0) {
        QTextStream(stderr) << "usage: usb-upload-bench [SIZE]   (bytes, or with a K, M or G suffix)\n";
        return 2;
    }
    LinkFixture fx({}, QStringLiteral("1"));
    QTemporaryDir files;
    const QString job = files.filePath(QStringLiteral("bench.gcode"));
    if (!fx.isValid() || !files.isValid() || !writeJob(job, size)) {
        out() << "cannot lay out the simulated printer or the job" << Qt::endl;
        return 1;
    }
    Singleton<StatusManager>::instance()->initialize();
    const QString root = fx.root().root();
    GadgetSim gadget;
    QString error;
    if (!gadget.start(fx.root().host(QStringLiteral("/dev/gadget")), fx.root().host(QStringLiteral("/sim/usbhost")),
                      &error)) {
        out() << error << Qt::endl;
        return 1;
    }

    // The link alone before and after the upload, so neither has the machine
    // to itself more than the other.
    const qint64 linkBeforeMs = linkAlone(root, job, size);
    // The upload: the interpreter on its own thread, as the program runs it.
    auto *moniter = new UsbDeviceMoniter(fx.link());
    QThread thread;
    moniter->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(moniter, "run", Qt::QueuedConnection);
    QByteArray answer;
    const qint64 uploadMs =
        runHost(root, {QStringLiteral("upload ") + job + QStringLiteral(" bench.gcode")}, &answer);
    moniter->stop();
    thread.quit();
    thread.wait(10000);
    delete moniter;
    const qint64 linkAfterMs = linkAlone(root, job, size);
    if (linkBeforeMs < 0 || linkAfterMs < 0)
        return 1;
    const qint64 linkMs = (linkBeforeMs + linkAfterMs) / 2;
    const QString stored = fx.root().host(kReceived + QStringLiteral("bench.gcode"));
    const bool whole = QFile(stored).size() == size && fileMd5(stored) == fileMd5(job);

    const double link = mibPerSecond(size, linkMs), upload = mibPerSecond(size, uploadMs);
    out() << "size " << size << " bytes" << Qt::endl;
    out() << "link alone: " << linkBeforeMs << " ms before the upload, " << linkAfterMs << " ms after, "
          << QString::number(link, 'f', 1) << " MiB/s on their mean" << Qt::endl;
    out() << "upload:     " << uploadMs << " ms, " << QString::number(upload, 'f', 1) << " MiB/s, stored "
          << (whole ? "whole" : "NOT whole") << Qt::endl;
    out() << "ratio " << QString::number(link > 0 ? upload / link : 0, 'f', 2) << Qt::endl;
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        out() << "load average: " << QString::fromLatin1(load.readAll()).section(QLatin1Char(' '), 0, 2) << Qt::endl;
    gadget.stop();
    return whole && uploadMs > 0 ? 0 : 1;
}
