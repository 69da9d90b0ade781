/*
 * Serves one USB host over a line protocol. run() owns the port: it reads a command line, splits
 * it with parseCommand and gives it to handle(), which answers through reply(), sends codes to the
 * serial side, emits print-control signals or receives a job in upload(). The name, size and
 * outcome of the last upload stay in members, because later commands (M23, M27, M29) report on
 * them. All of this runs on the thread that called run(); stop() is the entry meant for another
 * thread and reaches the port through m_usb under m_usbMutex.
 */
#include "usbDevice/UsbDeviceMoniter.h"

#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "usbDevice/Usb.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// A device path: it goes through DeviceRoot::path before a file is opened under it. Jobs go to its
// "source" subfolder, and the signal at the end of upload() carries this folder without that
// subfolder.
const char kFolder[] = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice";
const int kLineSize = 4096;
const int kDataTimeoutMs = 500;   // the host's pause in a data phase, not a device delay: not scaled

// Opens a reply by repeating the command: letter "M" and code 115 give "CMD M115 Received.".
QString header(const QString &letter, int code)
{
    return QStringLiteral("CMD %1%2 Received.\r\n").arg(letter).arg(code);
}

// Last line of each answer sent here. M6, M121, M122, G4, unknown commands and an M28 with
// unusable arguments get no answer at all.
const QString kEnd = QStringLiteral("ok\r\n");

// One GPIO line's level from sysfs: 1 unless the value starts with '0'.
int printer_gpio_get_value(int gpio)
{
    // For gpio 22 this is /sys/class/gpio/gpio22/value, placed under the device root.
    const QByteArray path =
        QFile::encodeName(DeviceRoot::path(QStringLiteral("%1/gpio%2/value").arg(QStringLiteral("/sys/class/gpio")).arg(gpio)));
    // Failures come back as negative numbers, so a caller can tell them from the levels 0 and 1 by
    // the sign alone.
    if (access(path.constData(), F_OK) < 0)
        return -17;
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    char c = 0;
    const ssize_t n = read(fd, &c, 1);
    // Saved before close(), which may overwrite errno.
    const int e = errno;
    close(fd);
    // A read of 0 bytes sets no errno, so an empty value file is reported as -EIO.
    if (n < 1)
        return n < 0 ? -e : -EIO;
    return c != '0' ? 1 : 0;
}

// Bytes free at a device path, or -1 when they cannot be found out. As -1 is below any announced
// size, upload() then answers "out of space".
qint64 check_free_space(const QString &devicePath)
{
    qDebug() << "check_free_space: " << devicePath;
    struct statfs fs;
    if (statfs(QFile::encodeName(DeviceRoot::path(devicePath)).constData(), &fs) < 0) {
        qDebug() << "check free space failed: " << strerror(errno);
        return -1;
    }
    // Both factors are widened first, so the product is computed in 64 bits: 1000 blocks of 4096
    // bytes give 4096000.
    const qint64 freeSpace = qint64(fs.f_bavail) * qint64(fs.f_bsize);
    qDebug() << "check free space: freespace = " << freeSpace;
    return freeSpace;
}

}  // namespace

// The serial object is borrowed, not owned, and must outlive this one. The connection mark is text
// because identityReport() prints it as it stands.
UsbDeviceMoniter::UsbDeviceMoniter(SerialObject *serialObj)
    : m_serialObj(serialObj), m_usbDevice_connect(QStringLiteral("0"))
{
}

// Deletes neither pointer member: m_usb points at a local object of run().
UsbDeviceMoniter::~UsbDeviceMoniter() = default;

void UsbDeviceMoniter::stop()
{
    // Set before the lock is taken. If run() has not published its port yet, m_usb is null here,
    // but run() then finds the flag under the same lock and stops the port itself. In the opposite
    // order both sides could miss each other and run() would stay in its read.
    m_stop = true;
    QMutexLocker lock(&m_usbMutex);
    if (m_usb)
        m_usb->stop();
}

void UsbDeviceMoniter::reply(Usb &usb, const QString &text)
{
    // The length passed on is that of the UTF-8 bytes, which can exceed the number of characters
    // when a file name is not plain ASCII.
    const QByteArray bytes = text.toUtf8();
    usb.write_cmd(bytes.constData(), bytes.size());
    qDebug() << "ack: " << text;
}

void UsbDeviceMoniter::run()
{
    // Lives on this thread's stack for as long as the loop runs; other threads may use it only
    // through m_usb and the mutex.
    Usb usb;
    if (usb.open() < 0)
        qWarning() << __FILE__ << __FUNCTION__ << "the USB device port did not open";
    {
        // Publishing the port and looking at m_stop happen under one lock, so a stop() that came
        // earlier still takes effect.
        QMutexLocker lock(&m_usbMutex);
        m_usb = &usb;
        if (m_stop)
            usb.stop();
    }
    QByteArray line(kLineSize, '\0');
    while (!m_stop) {
        const int n = usb.read_cmd(line.data(), kLineSize);
        // Also taken when stop() ends a waiting read; the loop condition then finishes the loop.
        if (n <= 0) {
            m_usbDevice_connect = QStringLiteral("0");
            continue;
        }
        // The length is needed: the buffer is reused, so bytes of a longer earlier line may follow
        // the n valid ones.
        const QString text = QString::fromUtf8(line.constData(), n);
        qDebug() << "cmd: " << text;
        QString letter, args;
        int code = -1;
        if (!parseCommand(text, &letter, &code, &args)) {
            qDebug() << "invalid cmd: " << text;
            continue;
        }
        m_usbDevice_connect = QStringLiteral("1");
        qDebug() << "cmd: " << letter << "idx: " << code << "arg: " << args;
        handle(usb, text, letter, code, args);
    }
    // Cleared under the lock before the local port is destroyed on return, so a later stop() finds
    // null and not a dead object.
    QMutexLocker lock(&m_usbMutex);
    m_usb = nullptr;
}

bool UsbDeviceMoniter::parseCommand(const QString &text, QString *letter, int *code, QString *args)
{
    // ASCII digits only: \d would take any script's digits, which toInt does not read.
    // The arguments end at a line feed inside the line: what follows it is
    // never passed on to the controller.
    static const QRegularExpression pattern(QStringLiteral("^\\s*~(G|M)([0-9]+)(.*)"));
    // "~M104 S200" gives letter "M", number "104" and arguments " S200" with the blank kept. The
    // letter must be a capital.
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    // A number too large for an int makes ok false. The line still counts as a command, but with
    // code -1, which no case in handle() takes.
    const int number = m.captured(2).toInt(&ok);
    *letter = m.captured(1);
    *code = ok ? number : -1;
    *args = m.captured(3);
    return true;
}

// For codes that may go out only while no job is printing. Otherwise the code is dropped with a
// log line, and the caller gets no sign of it.
void UsbDeviceMoniter::sendBuffCode(const QString &code)
{
    if (m_serialObj->isPrinterPrinting()) {
        qDebug() << "Printer is printing.";
        return;
    }
    QString answer;
    m_serialObj->serialSendCode(code, answer, false);
}

// Each known command answers for itself and returns; a break leads to the log line at the end.
void UsbDeviceMoniter::handle(Usb &usb, const QString &line, const QString &letter, int code, const QString &args)
{
    StatusManager *hub = Singleton<StatusManager>::instance();
    const QString h = header(letter, code);
    QString answer;
    if (letter == QLatin1String("M")) {
        switch (code) {
        case 6:
            hub->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
            return;
        case 17:
        case 18:
            // Answered before the code goes to the serial side, so the host does not wait for that
            // call. M104 and M140 do it the other way round.
            reply(usb, h + kEnd);
            m_serialObj->serialSendCode(QStringLiteral("M%1").arg(code), answer, false);
            return;
        case 23:
            // Name and size come from the last M28 with usable arguments, even if that upload
            // failed later.
            reply(usb, h + QString::asprintf("File opened: %s Size: %lld\r\n", g_filename.toUtf8().constData(),
                                             static_cast<long long>(g_filesize))
                           + QStringLiteral("File selected\r\n") + kEnd);
            return;
        case 24:
            // The signal returns no result, so the answer confirms the command and not its
            // outcome. The same holds for M25 and M26.
            emit sig_printContinue();
            reply(usb, h + kEnd);
            return;
        case 25:
            emit sig_printPause();
            reply(usb, h + kEnd);
            return;
        case 26:
            emit sig_printAbort();
            reply(usb, h + kEnd);
            return;
        case 27: {
            // Bytes are estimated from the percentage: 25 percent of a 2000000-byte job is
            // reported as 500000/2000000.
            const qint64 done = qint64(double(g_filesize) * m_serialObj->printingPersent() / 100.0);
            reply(usb, h + QString::asprintf("SD printing byte %lld/%lld\r\n", static_cast<long long>(done),
                                             static_cast<long long>(g_filesize))
                           + kEnd);
            return;
        }
        case 28:
            upload(usb, args);
            return;
        case 29:
            // Reports how the last M28 ended; the host learns here of a transfer that broke off.
            reply(usb, h + (m_lastUploadFailed ? QStringLiteral("Error saving file.\r\n") : QStringLiteral("Done saving file.\r\n"))
                           + kEnd);
            return;
        case 104:
            hub->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
            // The arguments still start with their blank, so "M104" and " S200" join to "M104
            // S200".
            m_serialObj->serialSendCode(QStringLiteral("M104") + args, answer, false);
            reply(usb, h + kEnd);
            return;
        case 105:
            m_serialObj->serialSendCode(QStringLiteral("M105"), answer, true);
            reply(usb, h + answer.trimmed() + kEnd);
            return;
        case 106:
            // M106 and M107 are turned into fixed M150 codes; arguments in the host's line have no
            // effect.
            m_serialObj->serialSendCode(QStringLiteral("M150 R100"), answer, true);
            reply(usb, h + kEnd);
            return;
        case 107:
            m_serialObj->serialSendCode(QStringLiteral("M150 R0"), answer, true);
            reply(usb, h + kEnd);
            return;
        case 112:
            sendBuffCode(QStringLiteral("M112"));
            reply(usb, h + kEnd);
            return;
        case 114:
            m_serialObj->serialSendCode(QStringLiteral("M114"), answer, false);
            // Drops the first three characters of the controller's answer; a shorter answer
            // becomes empty.
            reply(usb, h + answer.mid(3) + QStringLiteral("B:0\r\n") + kEnd);
            return;
        case 115:
            reply(usb, h + identityReport() + kEnd);
            return;
        case 119:
            reply(usb, statusReport());
            return;
        case 121:
        case 122:
            hub->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("MOVING"));
            return;
        case 140:
            m_serialObj->serialSendCode(QStringLiteral("M140") + args, answer, false);
            reply(usb, h + kEnd);
            return;
        case 601:
            // M601, M602 and M650 get fixed texts; no state changes here.
            reply(usb, h + QStringLiteral("Control Success.\r\n") + kEnd);
            return;
        case 602:
            reply(usb, h + QStringLiteral("Control Release.\r\n") + kEnd);
            return;
        case 650:
            reply(usb, h + QStringLiteral("X: 1.0 Y: 0.5\r\n") + kEnd);
            return;
        case 108:
        case 146:
        case 610:
        case 611:
        case 612:
            // Acknowledged without any action.
            reply(usb, h + kEnd);
            return;
        default:
            break;
        }
    } else {
        switch (code) {
        case 1:
            sendBuffCode(QStringLiteral("G1") + args);
            reply(usb, h + kEnd);
            return;
        case 4:
            hub->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("DELAY"));
            return;
        case 28:
        case 90:
        case 91:
        case 92:
            // Acknowledged but not passed to the controller, unlike G1.
            reply(usb, h + kEnd);
            return;
        default:
            break;
        }
    }
    // Reached by codes without a case, including -1. The host gets no reply.
    qDebug() << "invalid cmd: " << line;
}

// The answer to M115. run() sets the connection mark to "1" before it calls handle(), so that is
// what the last line shows here.
QString UsbDeviceMoniter::identityReport() const
{
    web_printInfo info;
    Singleton<StatusManager>::instance()->getWebPrintInfo(info);
    return QStringLiteral("machine_type: %1\r\n").arg(info.machine_type)
        + QStringLiteral("firmware_version: %1\r\n").arg(info.firmware_version)
        + QStringLiteral("api_version: 1.0.2-alpha\r\n")
        + QStringLiteral("SN: %1\r\n").arg(info.SN)
        + QStringLiteral("ethernet_ip: %1\r\n").arg(info.ethernet_ip)
        + QStringLiteral("ethernet_connected: %1\r\n").arg(info.ethernet_connected_flag)
        + QStringLiteral("wifi_ip: %1\r\n").arg(info.wifi_ip)
        + QStringLiteral("wifi_connected: %1\r\n").arg(info.wifi_connected_flag)
        + QStringLiteral("error_code: 200\r\n")
        + QStringLiteral("message: success\r\n")
        + QStringLiteral("usb_connected: %1\r\n").arg(m_usbDevice_connect);
}

QString UsbDeviceMoniter::statusReport() const
{
    int doorOpen = 0;
    const int front = printer_gpio_get_value(22);
    // The second line is read only if the first could be. A negative level matches neither test
    // for 1, so an unreadable line counts as closed.
    if (front >= 0) {
        const int top = printer_gpio_get_value(44);
        doorOpen = (front == 1 || top == 1) ? 1 : 0;
    }
    StatusManager *hub = Singleton<StatusManager>::instance();
    web_printStatus status;
    web_printInfo info;
    web_jobStatus job;
    usb_status usb;
    hub->getWebStatus(status);
    hub->getWebPrintInfo(info);
    hub->getWebJobStatus(job);
    hub->getUsbStatusInfo(usb);
    const QStringList temps = status.temperature.split(QLatin1Char(','));
    // The five parts are read by position below: three current temperatures, then two targets. Any
    // other count would shift them or run past the list, so an error text goes out instead.
    if (temps.size() != 5) {
        qWarning() << "cmd_M119" << " tempList length is error";
        return QStringLiteral("Get Tempareture Error, Please check.\r\n") + kEnd;
    }
    return QStringLiteral("status: %1\r\n").arg(status.status)
        + QStringLiteral("temperature: %1\r\n").arg(temps[0])
        + QStringLiteral("platform_temperature: %1\r\n").arg(temps[1])
        + QStringLiteral("chamber_temperature: %1\r\n").arg(temps[2])
        + QStringLiteral("extruder_target_temperature: %1\r\n").arg(temps[3])
        + QStringLiteral("buildPlate_target_temperature: %1\r\n").arg(temps[4])
        + QStringLiteral("error_code: %1\r\n").arg(status.error_code)
        + QStringLiteral("door_open: %1\r\n").arg(doorOpen)
        + QStringLiteral("remaining: %1\r\n").arg(job.remaining)
        + QStringLiteral("totalTime: %1\r\n").arg(job.totalTime)
        + QStringLiteral("firmware_version: %1\r\n").arg(info.firmware_version)
        + QStringLiteral("jobstatus: %1\r\n").arg(job.status)
        + QStringLiteral("progress: %1\r\n").arg(job.progress)
        + QStringLiteral("layer: %1\r\n").arg(job.layer)
        + QStringLiteral("jobname: %1\r\n").arg(job.jobname)
        + QStringLiteral("elaspedtime: %1\r\n").arg(job.elaspedtime)
        + QStringLiteral("networkBuild: %1\r\n").arg(job.networkBuild)
        + QStringLiteral("filament_type: %1\r\n").arg(job.filamentType)
        + QStringLiteral("usbBuild: %1\r\n").arg(usb.usb_build_flag)
        + QStringLiteral("fanSpeed: 0\r\n")
        + QStringLiteral("message: success\r\n")
        + kEnd;
}

// Receives one job: checks the arguments and the space, opens the file, tells the host to send,
// collects exactly the announced bytes and only then gives the file its name.
void UsbDeviceMoniter::upload(Usb &usb, const QString &args)
{
    static const QRegularExpression argsPattern(QStringLiteral("^\\s*(\\d+)\\s+(0:/user/([^*]+))"));
    // " 1024 0:/user/cube.g3tolv" gives size 1024, path "0:/user/cube.g3tolv" and name
    // "cube.g3tolv". The name ends before a "*".
    const QRegularExpressionMatch m = argsPattern.match(args);
    bool sizeOk = false;
    // A size beyond 64 bits leaves sizeOk false and is refused below.
    const qint64 size = m.hasMatch() ? m.captured(1).toLongLong(&sizeOk) : 0;
    const QString name = m.captured(3);
    // The name becomes a file in the folder of received jobs: nothing that
    // leaves it or names the folder itself.
    if (!m.hasMatch() || !sizeOk || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        qDebug() << "invalid args: " << args;
        m_lastUploadFailed = true;
        return;
    }
    const QString h = header(QStringLiteral("M"), 28);
    g_filesize = size;
    g_filepath = m.captured(2);
    g_filename = name;
    qDebug() << "filesize: " << g_filesize;
    qDebug() << "filepath: " << g_filepath;
    qDebug() << "filename: " << g_filename;
    // Counts as failed until the file is committed, so each early return below leaves the right
    // answer for M29.
    m_lastUploadFailed = true;

    const QString folder = QString::fromLatin1(kFolder);
    if (check_free_space(folder + QStringLiteral("/source")) < size) {
        reply(usb, h + QStringLiteral("out of space\r\n") + kEnd);
        return;
    }
    // Written under a temporary name no listing shows and renamed over the
    // job when complete: a cut-off upload leaves nothing behind, and a job
    // being printed keeps the file it has open.
    const QString devicePath = folder + QStringLiteral("/source/") + name;
    QSaveFile file(DeviceRoot::path(devicePath));
    // With the fallback on, QSaveFile would write straight into the existing job if it could not
    // create its temporary file. Off, open() fails and the host is told.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        reply(usb, h + QStringLiteral("open failed, File: ") + g_filepath + QStringLiteral("\r\n") + kEnd);
        return;
    }
    // Bytes that were on the data endpoint before the M28 line belong to no
    // upload; a host may stream the file right behind the line, and those
    // bytes stay.
    const long long stale = usb.drop_data_before_last_line();
    if (stale > 0)
        qDebug() << "stale file data dropped:" << stale;
    char buf[4096];
    // This is the host's go-ahead, so it comes after the file is open and the stale bytes are
    // gone.
    reply(usb, h + QStringLiteral("Writing to file: ") + g_filepath + QStringLiteral("\r\n") + kEnd);

    qint64 received = 0;
    bool failed = false;
    // A 10000-byte job may come as 4096, 4096 and 1808 bytes. A size of 0 skips the loop and
    // commits an empty file.
    while (received < size && !m_stop) {
        const int n = usb.read_data(buf, sizeof buf, kDataTimeoutMs);
        // A pause longer than the timeout also ends up here. A result of 0 is no failure: the loop
        // goes round and looks at m_stop again.
        if (n < 0) {
            qDebug() << "usb read failed: " << strerror(-n);
            failed = true;
            break;
        }
        // What arrives beyond the announced size is not part of the file.
        const qint64 take = std::min<qint64>(n, size - received);
        if (file.write(buf, take) != take) {
            qDebug() << "save file failed";
            failed = true;
            break;
        }
        received += take;
    }
    // A stop leaves the loop without setting failed; the byte count catches that case.
    failed = failed || received < size;
    if (!failed && !file.commit()) {
        qDebug() << "save file failed";
        failed = true;
    }
    if (failed) {
        // Discards the temporary file, so an older job of the same name stays as it was.
        file.cancelWriting();
        // The rest of a cut-off file must not open the next one.
        usb.drop_data();
    }
    qDebug() << folder << ":" << name << ":" << name;
    if (failed)
        return;
    m_lastUploadFailed = false;
    checkBmpOut(QFileInfo(devicePath), folder + QStringLiteral("/pic"));
    // Sent only after the commit, so the receiver finds the whole file under its final name.
    emit sig_fileSendOver(QStringLiteral("W_USBDEVICE"), folder, name);
    Singleton<StatusManager>::instance()->setUsbStatusInfo(US_BUILD, QStringLiteral("1"));
}
