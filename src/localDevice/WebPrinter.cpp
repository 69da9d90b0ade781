/*
 * Builds the compact JSON answers for the local HTTP API's commands. Each doCmd function fills
 * answer and returns true even when it refuses: a refusal shows only in the document's error_code
 * and message. The query commands fetch records from the StatusManager singleton and turn their
 * text fields into JSON numbers where needed, while the heating, cancel and pause commands write
 * one fixed success document. Nothing here starts an action; WebServer::runCommand() calls these
 * functions first and then emits the matching signal or starts the print.
 */
#include "localDevice/WebPrinter.h"

#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// WebServer.cpp holds the same path. Both must change together, or the print answer would be about
// a different folder than the one the job is printed from.
const char *const kReceivedJobs = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice";
const char *const kGpioRoot = "/sys/class/gpio";
// Input lines of the door switches; 1 means open.
const unsigned kFrontDoorGpio = 22;
const unsigned kTopDoorGpio = 44;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// QJsonObject keeps its keys sorted, so the order of the lists below does not show in the
// document.
void write(QByteArray &answer, const QJsonObject &object)
{
    answer = QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Says that the command was received, not that it was carried out: it is written before the signal
// goes out.
void acknowledge(QByteArray &answer)
{
    write(answer, QJsonObject{{QStringLiteral("error_code"), 200}, {QStringLiteral("message"), QStringLiteral("success")}});
}

}  // namespace

// Answers whether the named job could be printed now. WebServer::cmdPrint() makes its own checks
// afterwards and does not go by this result; for an archive that cannot be unpacked it replaces
// this answer with an error.
bool WebPrinter::doCmdPrint(QString &fileName, QByteArray &answer)
{
    int code = 200;
    QString message = QStringLiteral("success");
    // A name with a slash, or "." or "..", could lead out of the source folder, so it is answered
    // "not found" without a look at the disk.
    const bool plainName = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/'))
        && fileName != QLatin1String(".") && fileName != QLatin1String("..");
    if (!plainName
        || !QFileInfo(DeviceRoot::path(QString::fromLatin1(kReceivedJobs) + QStringLiteral("/source/") + fileName))
                .isFile()) {
        code = 404;
        message = QStringLiteral("not found");
    }
    web_printStatus status;
    hub()->getWebStatus(status);
    // Tested last so that it wins: a missing file on a busy printer is answered "busy". Both cases
    // carry 404, so a host program tells them apart by the message.
    if (status.status == QLatin1String("busy")) {
        code = 404;
        message = QStringLiteral("busy");
    }
    write(answer, QJsonObject{{QStringLiteral("error_code"), code}, {QStringLiteral("message"), message}});
    return true;
}

// The same fixed answer whatever the printer is doing, even with no job to cancel.
bool WebPrinter::doCmdCancel(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

bool WebPrinter::doCmdPause(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

// The only one of the plain control commands whose answer depends on the job: the status text must
// be exactly "!pausing", with its exclamation mark, to be answered with success.
bool WebPrinter::doCmdResume(QByteArray &answer)
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    if (job.status == QLatin1String("!pausing"))
        acknowledge(answer);
    else
        write(answer, QJsonObject{{QStringLiteral("error_code"), 404},
                                  {QStringLiteral("message"), QStringLiteral("Printer is not be paused")}});
    return true;
}

// The two connected flags arrive as text and leave as numbers; text that is no number becomes 0.
bool WebPrinter::doCmdGetPrinterInfo(QByteArray &answer)
{
    web_printInfo info;
    hub()->getWebPrintInfo(info);
    write(answer, QJsonObject{
                      {QStringLiteral("machine_type"), info.machine_type},
                      {QStringLiteral("firmware_version"), info.firmware_version},
                      {QStringLiteral("api_version"), QStringLiteral("1.0.2-alpha")},
                      {QStringLiteral("SN"), info.SN},
                      {QStringLiteral("ethernet_ip"), info.ethernet_ip},
                      {QStringLiteral("ethernet_connected"), info.ethernet_connected_flag.toInt()},
                      {QStringLiteral("wifi_ip"), info.wifi_ip},
                      {QStringLiteral("wifi_connected"), info.wifi_connected_flag.toInt()},
                      {QStringLiteral("error_code"), 200},
                      {QStringLiteral("message"), QStringLiteral("success")},
                  });
    return true;
}

// Joins three hub records and the door switches into one document. Its error_code is the printer's
// own from the status record, not the 200 the other answers use for success.
bool WebPrinter::doCmdGetPrinterStatus(QByteArray &answer)
{
    qDebug() << "doCmdGetPrinterStatus" << " threadID:" << QThread::currentThreadId();
    unsigned front = 0;
    unsigned top = 0;
    // Both levels start at 0, so a switch that cannot be read counts as closed. The top door is
    // read only when the front read succeeded.
    if (printer_gpio_get_value(kFrontDoorGpio, &front) == 0)
        printer_gpio_get_value(kTopDoorGpio, &top);
    const int doorOpen = (front == 1 || top == 1) ? 1 : 0;

    web_printStatus status;
    web_printInfo info;
    web_jobStatus job;
    hub()->getWebStatus(status);
    hub()->getWebPrintInfo(info);
    hub()->getWebJobStatus(job);
    qDebug() << " tempStr : " << status.temperature;
    // Five fields in a fixed order: extruder, platform, chamber, extruder target, plate target.
    // "210,60,35,215,65" gives temperature 210 and buildPlate_target_temperature 65. Empty parts
    // are kept so that the positions hold: "210,60,,215,65" still has five, with the chamber as 0.
    // An empty text splits into one part and fails the count below.
    const QStringList temps = status.temperature.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (temps.size() != 5) {
        // The server then answers its plain success.
        qWarning() << " tempList length is error";
        answer.clear();
        return true;
    }
    write(answer, QJsonObject{
                      {QStringLiteral("status"), status.status},
                      {QStringLiteral("temperature"), temps.at(0).toInt()},
                      {QStringLiteral("platform_temperature"), temps.at(1).toInt()},
                      {QStringLiteral("chamber_temperature"), temps.at(2).toInt()},
                      {QStringLiteral("extruder_target_temperature"), temps.at(3).toInt()},
                      {QStringLiteral("buildPlate_target_temperature"), temps.at(4).toInt()},
                      {QStringLiteral("error_code"), status.error_code.toInt()},
                      {QStringLiteral("door_open"), doorOpen},
                      {QStringLiteral("remaining"), job.remaining.toInt()},
                      {QStringLiteral("totalTime"), job.totalTime.toInt()},
                      {QStringLiteral("firmware_version"), info.firmware_version},
                      {QStringLiteral("jobstatus"), job.status},
                      {QStringLiteral("progress"), job.progress.toDouble()},
                      {QStringLiteral("layer"), job.layer.toInt()},
                      {QStringLiteral("jobname"), job.jobname},
                      {QStringLiteral("elaspedtime"), job.elaspedtime.toInt()},
                      {QStringLiteral("networkBuild"), job.networkBuild.toInt()},
                      {QStringLiteral("filament_type "), job.filamentType},
                      {QStringLiteral("fanSpeed"), 0},
                      {QStringLiteral("message"), QStringLiteral("success")},
                  });
    qDebug() << " GetPrinterStatus finished";
    return true;
}

// The job part of the status answer on its own, without doors or temperatures. The error_code is a
// fixed 200 here, and the job's state is in "status".
bool WebPrinter::doCmdGetJobStatus(QByteArray &answer)
{
    web_jobStatus job;
    hub()->getWebJobStatus(job);
    write(answer, QJsonObject{
                      {QStringLiteral("status"), job.status},
                      {QStringLiteral("progress"), job.progress.toDouble()},
                      {QStringLiteral("remaining"), job.remaining.toInt()},
                      {QStringLiteral("layer"), job.layer.toInt()},
                      {QStringLiteral("jobname"), job.jobname},
                      {QStringLiteral("elaspedtime"), job.elaspedtime.toInt()},
                      {QStringLiteral("networkBuild"), job.networkBuild.toInt()},
                      {QStringLiteral("filament_type "), job.filamentType},
                      {QStringLiteral("error_code"), 200},
                      {QStringLiteral("message"), QStringLiteral("success")},
                  });
    return true;
}

// This command and the three after it take no temperature; the request's text does not reach them,
// only the answer does.
bool WebPrinter::doCmdNozzleHeat(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

bool WebPrinter::doCmdPlateHeat(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

bool WebPrinter::doCmdStopNozzleHeat(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

bool WebPrinter::doCmdStopPlateHeat(QByteArray &answer)
{
    acknowledge(answer);
    return true;
}

// *value is written only when a byte was read. An empty file returns 0 and leaves it as it was, so
// the caller must set it beforehand, as doCmdGetPrinterStatus() does.
int WebPrinter::printer_gpio_get_value(unsigned int gpio, unsigned int *value)
{
    char devicePath[128];
    std::snprintf(devicePath, sizeof devicePath, "%s/gpio%u/value", kGpioRoot, gpio);
    const QByteArray path = DeviceRoot::nativePath(devicePath);
    struct stat st;
    // Tested apart from the open so that a line that is not exported gives -17 instead of the
    // -ENOENT open() would report.
    if (::stat(path.constData(), &st) != 0)
        return -17;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    char c = 0;
    int result = 0;
    const ssize_t got = ::read(fd, &c, 1);
    // errno is taken before close(), which could overwrite it.
    if (got < 0)
        result = -errno;
    else if (got == 1)
        *value = c == '0' ? 0 : 1;
    ::close(fd);
    return result;
}
