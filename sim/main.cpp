// qv61-sim: the simulated printer.
//   qv61-sim init DIR [--seed] [--set key=value ...]   lay out a fresh device root (--seed: a configured
//                                                      printer with the sample jobs in its job folder)
//   qv61-sim run DIR [options]                         serve its hardware until stopped
//     controller options: --paced (115200 baud wire times), --no-motion (every
//     command done at once), --time-scale X, --buffer N, --heat-rate DEG_PER_S
//     camera: --camera-ms N (a new current picture in cameraPic every N ms,
//     1000 by default; 0: no camera) and its controls on /dev/video0
//   qv61-sim camera DIR unplug|plug|accept|show | refuse NAME [VALUE]
//                                                      the running camera's faults (see CameraControls.h)
//   qv61-sim gpio DIR LINE 0|1                         set a GPIO line's level
//   qv61-sim chamber DIR CELSIUS|auto                  the chamber temperature "M105" reports (auto:
//                                                      the air the plate warms)
//   qv61-sim platform DIR LEFT_MM RIGHT_MM             the platform's two sides as the user levels them
//                                                      (height at the front-left and front-right knob)
//   qv61-sim knob DIR left|right lower|raise            turn one knob one step (0.1 mm) on the running board
//   qv61-sim scanner DIR attach|detach                 plug a barcode scanner in as /dev/input/event1
//   qv61-sim scan DIR TEXT                             type TEXT on that scanner
//   qv61-sim usbhost DIR [--full-speed] [--wait MS] [LINE ...]
//                                                      a host PC on the USB device port
//   qv61-sim usb DIR plug FOLDER | pull                 plug FOLDER in as a USB stick, pull it (see UsbStick.h)
//   qv61-sim tag-write FILE [options]                  prepare a spool tag image (see SpoolTagWriter.h)
//   qv61-sim tag-place DIR FILE | tag-remove DIR       put a tag into the reader's holder, take it out
//   qv61-sim update-store DIR FOLDER [--port N]        the firmware update store, serving FOLDER over HTTPS
//   qv61-sim polar DIR [options]                       the scripted Polar Cloud on 127.0.0.1 (see
//                                                      tests/polarcloud/README.md; node, npm ci there)
//   qv61-sim wifi DIR VERB ...                         the Wi-Fi air around the printer (see WifiAir.h)
//   qv61-sim printeros DIR [options]                   the loopback 3DPrinterOS on 127.0.0.1 (see
//                                                      tests/printeros/README.md; node only)
#include "CameraControls.h"
#include "CameraSim.h"
#include "ControllerSim.h"
#include "DeviceLayout.h"
#include "GadgetSim.h"
#include "GpioSim.h"
#include "ScannerSim.h"
#include "UpdateStoreSim.h"
#include "UsbHost.h"
#include "UsbStick.h"
#include "WifiAir.h"
#include "SpoolTagWriter.h"
#include "TagReaderSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int g_signalPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char c = 1;
    ssize_t ignored = ::write(g_signalPipe[1], &c, 1);
    (void)ignored;
}

int usage()
{
    QTextStream(stderr) << "usage:\n"
                           "  qv61-sim init DIR [--seed] [--set key=value ...]\n"
                           "  qv61-sim run DIR [--paced] [--no-motion] [--time-scale X] [--buffer N] [--heat-rate R] [--camera-ms N]\n"
                           "  qv61-sim camera DIR unplug|plug|accept|show | refuse exposure-auto|exposure|saturation [VALUE]\n"
                           "  qv61-sim gpio DIR LINE 0|1\n"
                           "  qv61-sim chamber DIR CELSIUS|auto\n"
                           "  qv61-sim platform DIR LEFT_MM RIGHT_MM\n"
                           "  qv61-sim knob DIR left|right lower|raise\n"
                           "  qv61-sim scanner DIR attach|detach\n"
                           "  qv61-sim scan DIR TEXT\n"
                           "  qv61-sim usbhost DIR [--full-speed] [--wait MS] [LINE ...]   (lines from stdin without LINE)\n"
                           "  qv61-sim usb DIR plug FOLDER | pull\n"
                           "  qv61-sim tag-write FILE [--set field=value]... [--patch OFFSET=HEX]...\n"
                           "                     [--uid HEX8] [--key-a HEX12] [--aes-key TEXT16] [--bad-bcc]\n"
                           "  qv61-sim tag-place DIR FILE\n"
                           "  qv61-sim tag-remove DIR\n"
                           "  qv61-sim update-store DIR FOLDER [--port N]\n"
                           "  qv61-sim polar DIR [--port N] [--serial SN] [--ping-interval MS] [--ping-timeout MS]\n"
                           "  qv61-sim wifi DIR add NAME [--level DBM] [--security open|wep|wpa] [--password P] [--address A]\n"
                           "  qv61-sim wifi DIR remove NAME | clear | list | delay SECONDS\n"
                           "  qv61-sim wifi DIR outcome joins|no-address|silent | wlan0 present|absent\n"
                           "  qv61-sim printeros DIR [--port N] [--code CODE] [--cert PEM --key PEM]\n";
    return 2;
}

int cmdInit(const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    const QString root = args.first();
    QMap<QString, QString> settings;
    bool seed = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed")) {
            seed = true;
            const auto seeded = DeviceLayout::seededSettings();
            for (auto it = seeded.begin(); it != seeded.end(); ++it)
                settings.insert(it.key(), it.value());
        } else if (args[i] == QLatin1String("--set") && i + 1 < args.size()) {
            const QString kv = args[++i];
            const int eq = kv.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return usage();
            settings.insert(kv.left(eq), kv.mid(eq + 1));
        } else {
            return usage();
        }
    }
    QString error;
    DeviceLayout layout(root);
    if (!layout.create(settings, &error) || (seed && !layout.unpackSampleJobs(&error))) {
        QTextStream(stderr) << "qv61-sim init: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "device root ready: " << QDir(root).absolutePath() << "\n";
    return 0;
}

int cmdScanner(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    const QString root = QDir(args.first()).absolutePath();
    QString error;
    if (args[1] == QLatin1String("attach")) {
        if (!ScannerSim::attach(root, QStringLiteral("event1"), ScannerSim::keyboardTypes(), &error)) {
            QTextStream(stderr) << "qv61-sim scanner: " << error << "\n";
            return 1;
        }
        return 0;
    }
    if (args[1] == QLatin1String("detach"))
        return ScannerSim::detach(root, QStringLiteral("event1")) ? 0 : 1;
    return usage();
}

int cmdScan(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    QString error;
    if (!ScannerSim::type(QDir(args.first()).absolutePath(), QStringLiteral("event1"), args[1], 10000, &error)) {
        QTextStream(stderr) << "qv61-sim scan: " << error << "\n";
        return 1;
    }
    return 0;
}

int cmdGpio(const QStringList &args)
{
    bool lineOk = false, valueOk = false;
    const unsigned line = args.value(1).toUInt(&lineOk);
    const unsigned value = args.value(2).toUInt(&valueOk);
    if (args.size() != 3 || !lineOk || !valueOk || value > 1)
        return usage();
    QString error;
    if (!GpioSim::setValue(QDir(args.first()).absolutePath(), line, value, &error)) {
        QTextStream(stderr) << "qv61-sim gpio: " << error << "\n";
        return 1;
    }
    return 0;
}

int cmdChamber(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    const QString root = QDir(args.first()).absolutePath();
    if (!QFileInfo::exists(root + "/sim")) {
        QTextStream(stderr) << "qv61-sim chamber: " << root << " is not a device root (run init first)\n";
        return 1;
    }
    QString error;
    if (!ControllerSim::writeChamber(root, args[1], &error)) {
        QTextStream(stderr) << "qv61-sim chamber: " << error << "\n";
        return 1;
    }
    return 0;
}

QString simRoot(const QString &dir, const char *command)
{
    const QString root = QDir(dir).absolutePath();
    if (!QFileInfo::exists(root + "/sim")) {
        QTextStream(stderr) << "qv61-sim " << command << ": " << root << " is not a device root (run init first)\n";
        return QString();
    }
    return root;
}

// The running camera's faults; the controls it keeps are shown by "show".
int cmdCamera(const QStringList &args)
{
    if (args.size() < 2)
        return usage();
    const QString root = simRoot(args[0], "camera");
    if (root.isEmpty())
        return 1;
    const QString verb = args[1];
    QString error;
    bool ok = false;
    if ((verb == QLatin1String("unplug") || verb == QLatin1String("plug")) && args.size() == 2) {
        ok = CameraControls::setPlugged(root, verb == QLatin1String("plug"), &error);
    } else if (verb == QLatin1String("accept") && args.size() == 2) {
        ok = CameraControls::clearRefusals(root, &error);
    } else if (verb == QLatin1String("refuse") && (args.size() == 3 || args.size() == 4)) {
        ok = CameraControls::addRefusal(root, args[2], args.value(3), &error);
    } else if (verb == QLatin1String("show") && args.size() == 2) {
        int automatic = 0, exposure = 0, saturation = 0;
        ok = CameraControls::readValues(root, &automatic, &exposure, &saturation);
        if (ok)
            QTextStream(stdout) << "exposure-auto " << automatic << "\nexposure " << exposure << "\nsaturation "
                                << saturation << "\n";
        else
            error = QStringLiteral("no camera has been served in this root");
    } else {
        return usage();
    }
    if (!ok) {
        QTextStream(stderr) << "qv61-sim camera: " << error << "\n";
        return 1;
    }
    return 0;
}

int cmdPlatform(const QStringList &args)
{
    if (args.size() != 3)
        return usage();
    const QString root = simRoot(args[0], "platform");
    if (root.isEmpty())
        return 1;
    bool okLeft = false, okRight = false;
    const double left = args[1].toDouble(&okLeft);
    const double right = args[2].toDouble(&okRight);
    QString error;
    if (!okLeft || !okRight) {
        QTextStream(stderr) << "qv61-sim platform: not a height in mm: " << (okLeft ? args[2] : args[1]) << "\n";
        return 1;
    }
    if (!ControllerSim::writePlatformSides(root, left, right, &error)) {
        QTextStream(stderr) << "qv61-sim platform: " << error << "\n";
        return 1;
    }
    return 0;
}

int cmdKnob(const QStringList &args)
{
    if (args.size() != 3)
        return usage();
    const QString side = args[1], way = args[2];
    if ((side != QLatin1String("left") && side != QLatin1String("right"))
        || (way != QLatin1String("lower") && way != QLatin1String("raise")))
        return usage();
    const QString root = simRoot(args[0], "knob");
    if (root.isEmpty())
        return 1;
    double left = 0, right = 0;
    ControllerSim::readPlatformSides(root, &left, &right);
    const double step = way == QLatin1String("lower") ? -ControllerSim::kKnobStep : ControllerSim::kKnobStep;
    (side == QLatin1String("left") ? left : right) += step;
    QString error;
    if (!ControllerSim::writePlatformSides(root, left, right, &error)) {
        QTextStream(stderr) << "qv61-sim knob: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "platform: left " << left << " mm, right " << right << " mm\n";
    return 0;
}

int cmdRun(QCoreApplication &app, const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    const QString root = QDir(args.first()).absolutePath();
    ControllerSim controller;
    controller.setDeviceRoot(root);
    int cameraMs = 1000;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString value = args.value(i + 1);
        if (a == QLatin1String("--paced")) {
            controller.setPaced(true);
        } else if (a == QLatin1String("--no-motion")) {
            controller.setMotionModel(false);
        } else if (a == QLatin1String("--time-scale") && i + 1 < args.size()) {
            controller.setTimeScale(value.toDouble());
            ++i;
        } else if (a == QLatin1String("--buffer") && i + 1 < args.size()) {
            controller.setBufferSize(value.toInt());
            ++i;
        } else if (a == QLatin1String("--heat-rate") && i + 1 < args.size()) {
            controller.setHeatRate(value.toDouble());
            ++i;
        } else if (a == QLatin1String("--camera-ms") && i + 1 < args.size()) {
            cameraMs = value.toInt();
            ++i;
        } else {
            return usage();
        }
    }
    if (!QFileInfo::exists(root + "/sim/bin")) {
        QTextStream(stderr) << "qv61-sim run: " << root << " is not a device root (run init first)\n";
        return 1;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) < 0)
        return 1;
    QSocketNotifier stopper(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    QString error;
    if (!controller.start(root + "/dev/ttyO1", root + "/sim/controller.log", &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    GadgetSim gadget;
    if (!gadget.start(root + "/dev/gadget", root + "/sim/usbhost", &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    TagReaderSim tagReader;
    if (!tagReader.start(root, &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    CameraSim camera;
    if (cameraMs > 0 && !camera.start(root, cameraMs, &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    CameraControls cameraControls;
    if (cameraMs > 0 && !cameraControls.start(root, &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    QFile pidFile(root + "/sim/run.pid");
    if (pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pidFile.write(QByteArray::number(qint64(::getpid())) + "\n");
    pidFile.close();
    QTextStream(stdout) << "controller on " << controller.slavePath() << " linked at " << root
                        << "/dev/ttyO1\n" << Qt::flush;

    const int ret = app.exec();
    cameraControls.stop();
    camera.stop();
    gadget.stop();
    tagReader.stop();
    controller.stop();
    // The link's turnarounds as the board saw them, one a line in µs.
    QFile turnarounds(root + "/sim/turnaround_us.txt");
    if (turnarounds.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QByteArray text;
        for (qint64 us : controller.turnaroundsUs())
            text += QByteArray::number(us) + '\n';
        turnarounds.write(text);
    }
    QFile::remove(pidFile.fileName());
    return ret;
}

// A host computer on the USB device port, driven by script lines (see UsbHost).
int cmdUsbHost(const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    const QString root = QDir(args.first()).absolutePath();
    UsbHost host;
    int speed = 3;
    QStringList lines;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--full-speed"))
            speed = 2;
        else if (args[i] == QLatin1String("--wait") && i + 1 < args.size())
            host.setQuietMs(args[++i].toInt());
        else
            lines << args[i];
    }
    QString error;
    if (!host.connectTo(root + "/sim/usbhost", 5000, &error) || !host.attach(speed, 10000, &error)
        || !host.enumerate(&error)) {
        QTextStream(stderr) << "qv61-sim usbhost: " << error << "\n";
        return 1;
    }
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    bool ok = true;
    if (!lines.isEmpty()) {
        for (const QString &line : qAsConst(lines))
            ok = host.runLine(line, &out) && ok;
    } else {
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        while (true) {
            const QByteArray line = in.readLine();
            if (line.isEmpty())
                break;
            QString text = QString::fromUtf8(line);
            while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            ok = host.runLine(text, &out) && ok;
        }
    }
    host.detach();
    return ok ? 0 : 1;
}

}  // namespace

// A USB stick: FOLDER appears at the stick's mount point and the running
// firmware hears it plugged or pulled.
int cmdUsb(const QStringList &args)
{
    if (args.size() < 2)
        return usage();
    UsbStick stick(args.at(0));
    QString error;
    bool ok = false;
    if (args.at(1) == QLatin1String("plug") && args.size() == 3)
        ok = stick.plug(args.at(2), &error);
    else if (args.at(1) == QLatin1String("pull") && args.size() == 2)
        ok = stick.pull(&error);
    else
        return usage();
    if (!ok) {
        QTextStream(stderr) << "qv61-sim usb: " << error << "\n";
        return 1;
    }
    if (!stick.delivered())
        QTextStream(stderr) << "qv61-sim usb: no firmware is listening in " << args.at(0)
                            << "; it takes a stick only when it is plugged while it runs\n";
    return 0;
}

// The loopback clouds run in node; this only hands over to the peer's
// script, so its log, control file and host entry live in the root like every
// other simulated device's. Replaced by node itself, so a stop signal reaches
// the peer directly.
static int execNodePeer(const char *command, const char *dir, const char *script, const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    QList<QByteArray> words = {QByteArrayLiteral("node"), QByteArray(dir) + '/' + script, QByteArrayLiteral("--root"),
                               QFile::encodeName(args.first())};
    for (const QString &a : args.mid(1))
        words << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    if (::chdir(dir) == 0)
        ::execvp("node", argv.data());
    QTextStream(stderr) << "qv61-sim " << command << ": node cannot start (scripts/install-deps.sh installs it)\n";
    return 1;
}

int cmdPolar(const QStringList &args)
{
    return execNodePeer("polar", QV61_POLAR_PEER_DIR, "polar-cloud.mjs", args);
}

int cmdPrinterOs(const QStringList &args)
{
    return execNodePeer("printeros", QV61_PRINTEROS_PEER_DIR, "printeros.mjs", args);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init"))
        return cmdInit(args);
    if (command == QLatin1String("run"))
        return cmdRun(app, args);
    if (command == QLatin1String("chamber"))
        return cmdChamber(args);
    if (command == QLatin1String("platform"))
        return cmdPlatform(args);
    if (command == QLatin1String("knob"))
        return cmdKnob(args);
    if (command == QLatin1String("gpio"))
        return cmdGpio(args);
    if (command == QLatin1String("camera"))
        return cmdCamera(args);
    if (command == QLatin1String("scanner"))
        return cmdScanner(args);
    if (command == QLatin1String("scan"))
        return cmdScan(args);
    if (command == QLatin1String("usbhost"))
        return cmdUsbHost(args);
    if (command == QLatin1String("usb"))
        return cmdUsb(args);
    if (command == QLatin1String("polar"))
        return cmdPolar(args);
    if (command == QLatin1String("printeros"))
        return cmdPrinterOs(args);
    if (command == QLatin1String("tag-write"))
        return SpoolTagWriter::writeCommand(args);
    if (command == QLatin1String("tag-place"))
        return TagReaderSim::placeCommand(args);
    if (command == QLatin1String("tag-remove"))
        return TagReaderSim::removeCommand(args);
    if (command == QLatin1String("wifi"))
        return WifiAir::command(args);
    if (command == QLatin1String("update-store"))
        return UpdateStoreSim::command(args);
    return usage();
}
