// qv61-sim: the simulated printer. `qv61-sim --help` lists its subcommands
// and `qv61-sim SUBCOMMAND --help` tells what one does (the table near the
// end of this file, which also checks every command line before it runs).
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

// The two ends of the socket pair cmdRun() opens: onStopSignal() writes to [1] and the event loop
// watches [0]. Both are -1 until then, so the pair must exist before the handlers are installed.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed. Quitting
// the application from here is not, so one byte is sent to the event loop, which quits in its own
// time. The byte's value carries no meaning.
void onStopSignal(int)
{
    const char c = 1;
    ssize_t ignored = ::write(g_signalPipe[1], &c, 1);
    (void)ignored;
}

// The whole usage on stderr, for a call the simulator cannot take; exits 2.
int usage();

// Collects the settings from the whole command line first and touches the disk only afterwards, so
// a malformed option leaves no half-made root behind. The empty check matters because check()
// passes a command line that has no arguments at all.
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
            // The seeded values go into the same map as the --set ones and a later insert replaces
            // an earlier one, so the order on the command line counts: a --set overrides a seeded
            // key only when it comes after --seed.
            const auto seeded = DeviceLayout::seededSettings();
            for (auto it = seeded.begin(); it != seeded.end(); ++it)
                settings.insert(it.key(), it.value());
        } else if (args[i] == QLatin1String("--set") && i + 1 < args.size()) {
            const QString kv = args[++i];
            // Splits at the first '=', so a value may contain more of them: "a=b=c" gives eq 1,
            // key "a" and value "b=c". An empty value is accepted ("a="), but a missing '=' (eq
            // -1) or an empty key (eq 0) is refused.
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
    // The sample jobs are unpacked only for --seed and only once the layout has been created; the
    // short circuit also keeps the first failure's text in error.
    if (!layout.create(settings, &error) || (seed && !layout.unpackSampleJobs(&error))) {
        QTextStream(stderr) << "qv61-sim init: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "device root ready: " << QDir(root).absolutePath() << "\n";
    return 0;
}

// Uses the fixed device name event1, which cmdScan() types on as well; the two must keep naming
// the same device.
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
    // A failed detach shows only in the exit code, while a failed attach also prints its reason.
    if (args[1] == QLatin1String("detach"))
        return ScannerSim::detach(root, QStringLiteral("event1")) ? 0 : 1;
    return usage();
}

// Types on the event1 device that "scanner attach" sets up. The text has to arrive as a single
// argument, so a code with spaces must be quoted in the shell.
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

// Converts before it counts the arguments, which works because value() gives an empty string past
// the end and toUInt() then reports failure. A negative line number fails the same way, and a
// level above 1 is refused.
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

// The temperature is handed on as text, so telling "auto" from a number and refusing anything else
// is up to writeChamber(), whose error is printed here.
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

// Makes the folder absolute and takes the presence of its sim folder as the sign of a device root.
// On failure it has already printed the reason under the name in command, so a caller that gets an
// empty string just returns 1.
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
    // Each verb is matched together with its exact argument count, so a known verb with a word too
    // many or too few ends at usage() and not in a half-understood action.
    if ((verb == QLatin1String("unplug") || verb == QLatin1String("plug")) && args.size() == 2) {
        ok = CameraControls::setPlugged(root, verb == QLatin1String("plug"), &error);
    } else if (verb == QLatin1String("accept") && args.size() == 2) {
        ok = CameraControls::clearRefusals(root, &error);
    } else if (verb == QLatin1String("refuse") && (args.size() == 3 || args.size() == 4)) {
        // Without a VALUE, args.value(3) is a null string, which stands for refusing every write
        // of that control; with one, only that value is refused.
        ok = CameraControls::addRefusal(root, args[2], args.value(3), &error);
    } else if (verb == QLatin1String("show") && args.size() == 2) {
        int automatic = 0, exposure = 0, saturation = 0;
        // readValues() has no error parameter, so the message for a failed read is set here and
        // printed by the common exit below.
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

// Both heights are converted before either is used, so a bad number leaves the stored sides
// untouched. The message names the first bad one: with "0.2 x" the left is fine and "x" is quoted.
// Negative heights such as -0.3 get here because check() refuses only unknown words that start
// with two dashes.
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

// A relative change: it reads both sides, moves one and writes both back. The words are checked
// before the root, so a misspelt side or direction gives the usage and exit code 2 even when the
// folder is no device root.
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
    // The result is not looked at; both sides begin at 0, and that is the starting point if the
    // call sets nothing.
    ControllerSim::readPlatformSides(root, &left, &right);
    // The conditional in the next statement yields the variable itself and not a copy, so +=
    // changes the chosen side only. With both sides at 0 and a step of 0.1, "left lower" leaves
    // left at -0.1 and right at 0.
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

// Starts the simulated devices one after another, then stays in the event loop until SIGINT or
// SIGTERM. A device that cannot start ends the run with exit code 1 before the pid file is
// written. The options have to be applied first, since the controller takes its settings before
// start().
int cmdRun(QCoreApplication &app, const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    const QString root = QDir(args.first()).absolutePath();
    ControllerSim controller;
    controller.setDeviceRoot(root);
    // Milliseconds between pictures when --camera-ms is not given. At 0 or below neither the
    // camera nor its controls are started.
    int cameraMs = 1000;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // Looked up for every word, even for flags that take no value; past the end it is an empty
        // string. The options that use it test i + 1 themselves and then skip the value, so it is
        // not read as an option in the next round.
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
    // Has to come before the notifier, which needs the read end, and before the handlers, which
    // write to the other end.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) < 0)
        return 1;
    // Turns the handler's byte into an ordinary quit() on the event loop, so the stops after
    // exec() run in normal context.
    QSocketNotifier stopper(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Installed before any device starts: a signal that comes during start-up leaves its byte in
    // the socket, and the event loop finds it there as soon as it runs.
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
    // The same condition guards the controls further down, so pictures and controls are either
    // both served or both left out.
    if (cameraMs > 0 && !camera.start(root, cameraMs, &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    CameraControls cameraControls;
    if (cameraMs > 0 && !cameraControls.start(root, &error)) {
        QTextStream(stderr) << "qv61-sim run: " << error << "\n";
        return 1;
    }
    // Written only after every device has started, so the file holds the pid of a run whose
    // devices are up. Failing to write it does not end the run.
    QFile pidFile(root + "/sim/run.pid");
    if (pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pidFile.write(QByteArray::number(qint64(::getpid())) + "\n");
    pidFile.close();
    QTextStream(stdout) << "controller on " << controller.slavePath() << " linked at " << root
                        << "/dev/ttyO1\n" << Qt::flush;

    // Blocks here until quit(). Everything below is the orderly shutdown, which a process killed
    // outright never reaches, leaving its run.pid behind.
    const int ret = app.exec();
    cameraControls.stop();
    camera.stop();
    gadget.stop();
    tagReader.stop();
    controller.stop();
    // The link's turnarounds as the board saw them, one a line in µs.
    QFile turnarounds(root + "/sim/turnaround_us.txt");
    // The controller is stopped by now, so the list no longer grows while it is written. The file
    // is truncated each time and holds the latest run only; a run without turnarounds leaves it
    // empty.
    if (turnarounds.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QByteArray text;
        for (qint64 us : controller.turnaroundsUs())
            text += QByteArray::number(us) + '\n';
        turnarounds.write(text);
    }
    // Uses the name kept in pidFile, and does so after a normal quit whether or not the file could
    // be written at the start.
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
    // The speed handed to attach(): 3 unless --full-speed makes it 2.
    int speed = 3;
    QStringList lines;
    // Options and script lines may be mixed. A word that is neither option is kept as a line, in
    // the order given, so each line has to be one quoted argument.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--full-speed"))
            speed = 2;
        else if (args[i] == QLatin1String("--wait") && i + 1 < args.size())
            host.setQuietMs(args[++i].toInt());
        else
            lines << args[i];
    }
    QString error;
    // The three steps depend on each other in this order, and the short circuit stops at the first
    // failure, so error belongs to that step. "run" must be serving the root, as it is the one
    // that opens sim/usbhost.
    if (!host.connectTo(root + "/sim/usbhost", 5000, &error) || !host.attach(speed, 10000, &error)
        || !host.enumerate(&error)) {
        QTextStream(stderr) << "qv61-sim usbhost: " << error << "\n";
        return 1;
    }
    // Wraps the process's stdout as a QFile because runLine() takes it for its output.
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    bool ok = true;
    if (!lines.isEmpty()) {
        // runLine() stands on the left of && on purpose: every line is run even after one has
        // failed, while ok remembers the failure. The other way round, the first failure would
        // skip all later lines.
        for (const QString &line : qAsConst(lines))
            ok = host.runLine(line, &out) && ok;
    } else {
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        while (true) {
            const QByteArray line = in.readLine();
            // An empty result means end of input or a read error. A blank line in the script still
            // carries its newline, so it does not end the loop.
            if (line.isEmpty())
                break;
            QString text = QString::fromUtf8(line);
            // Strips every trailing CR and LF, so scripts with Windows line ends work: "abc\r\n"
            // loses the \n first, then the \r.
            while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            ok = host.runLine(text, &out) && ok;
        }
    }
    host.detach();
    // The exit code covers the whole script: 1 if at least one line failed, whichever it was.
    return ok ? 0 : 1;
}

}  // namespace

// A USB stick: FOLDER appears at the stick's mount point and the running
// firmware hears it plugged or pulled.
int cmdUsb(const QStringList &args)
{
    // Tested before args.at(1) below, which must not be called with an index past the end.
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
    // Not an error: the stick has been plugged or pulled in the root and the exit code stays 0.
    // The note only says that no running firmware was told.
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
    // The first word becomes the peer's argv[0], and the root follows as the value of --root, in
    // the encoding file names use on this system. The remaining arguments are passed through in
    // their order.
    QList<QByteArray> words = {QByteArrayLiteral("node"), QByteArray(dir) + '/' + script, QByteArrayLiteral("--root"),
                               QFile::encodeName(args.first())};
    for (const QString &a : args.mid(1))
        words << a.toLocal8Bit();
    // execvp() wants writable char pointers. They point into the byte arrays in words, so words
    // must neither change nor go out of scope before the call.
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    // execvp() finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    // A successful execvp() does not return, so the message below is reached only when the folder
    // cannot be entered or node cannot be started.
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

namespace {

// What every subcommand's command line is checked against before it runs, so
// that no subcommand takes an option for a folder ("init --help" laying out a
// root named "--help") and each says what it takes.
struct Subcommand {
    const char *name;
    const char *synopsis;      // its usage lines
    const char *description;   // what it does
    // These are counted from the first argument after the subcommand. Giving fewer is not caught
    // by check(); the subcommand's own count has to do that.
    int paths;                 // how many leading arguments name a folder or file
    // May hold plain words, such as usb's "plug", as well as options. An option with a path value,
    // like --cert, must stand in valued too, or its value would not be skipped.
    QStringList pathAfter;     // words and options followed by a folder or file
    // An option missing both here and in flags is refused before the subcommand sees it, so a new
    // option has to be added to the table as well as to the code that reads it.
    QStringList valued;        // options taking a value
    QStringList flags;         // options taking none
    // A plain function pointer: the table's lambdas capture nothing and so convert to it. They let
    // handlers with different signatures share one type; of these only cmdRun() needs app.
    int (*run)(QCoreApplication &app, const QStringList &args);
};

// The one list that dispatch, checking and both kinds of help work from. Entries appear in the
// general usage in the order they have here.
const std::vector<Subcommand> &subcommands()
{
    // A local static is built on the first call and lives until the process ends, so references to
    // its entries stay valid.
    static const std::vector<Subcommand> table = {
        {"init", "qv61-sim init DIR [--seed] [--set key=value ...]",
         "Lays out a fresh device root in DIR. --seed: a configured printer with the sample jobs in its job\n"
         "folder; --set: a setting of /opt/var/settings.conf.",
         1, {}, {"--set"}, {"--seed"}, [](QCoreApplication &, const QStringList &a) { return cmdInit(a); }},
        {"run",
         "qv61-sim run DIR [--paced] [--no-motion] [--time-scale X] [--buffer N] [--heat-rate DEG_PER_S]\n"
         "                 [--camera-ms N]",
         "Serves the simulated hardware of DIR until stopped: the motion controller on a pty linked at\n"
         "DIR/dev/ttyO1, the spool-tag reader chip on DIR/dev/ttyO2, the USB device port, the camera's\n"
         "pictures and its controls on DIR/dev/video0. --paced: 115200 baud wire times; --no-motion: every\n"
         "command done at once; --camera-ms N: a new current picture every N ms (1000; 0: no camera).",
         1, {}, {"--time-scale", "--buffer", "--heat-rate", "--camera-ms"}, {"--paced", "--no-motion"},
         [](QCoreApplication &app, const QStringList &a) { return cmdRun(app, a); }},
        {"camera", "qv61-sim camera DIR unplug|plug|accept|show | refuse exposure-auto|exposure|saturation [VALUE]",
         "The running camera's faults: unplug and plug take the camera away and back, refuse makes it refuse\n"
         "a write (of that value only, when given), accept ends the refusals and show prints the values.",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdCamera(a); }},
        {"gpio", "qv61-sim gpio DIR LINE 0|1",
         "Sets a GPIO line's level in the root's /sys/class/gpio (in place, so a reader holding the value\n"
         "file open sees it, and one waiting for an edge wakes up).",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdGpio(a); }},
        {"chamber", "qv61-sim chamber DIR CELSIUS|auto",
         "The chamber temperature \"M105\" reports (auto: the air the plate warms).",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdChamber(a); }},
        {"platform", "qv61-sim platform DIR LEFT_MM RIGHT_MM",
         "The platform's two sides as the user levels them (height at the front-left and front-right knob).",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdPlatform(a); }},
        {"knob", "qv61-sim knob DIR left|right lower|raise",
         "Turns one knob one step (0.1 mm) on the running board.",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdKnob(a); }},
        {"scanner", "qv61-sim scanner DIR attach|detach",
         "Plugs a barcode scanner in as DIR/dev/input/event1 (a FIFO taking input_event records), or takes\n"
         "it away.",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdScanner(a); }},
        {"scan", "qv61-sim scan DIR TEXT", "Types TEXT on that scanner.",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdScan(a); }},
        {"usbhost", "qv61-sim usbhost DIR [--full-speed] [--wait MS] [LINE ...]",
         "A host PC on the USB device port, driven by script lines (from stdin without LINE).",
         1, {}, {"--wait"}, {"--full-speed"}, [](QCoreApplication &, const QStringList &a) { return cmdUsbHost(a); }},
        {"usb", "qv61-sim usb DIR plug FOLDER | pull",
         "Plugs FOLDER in as a USB stick, or pulls it; the running firmware hears it.",
         1, {"plug"}, {}, {}, [](QCoreApplication &, const QStringList &a) { return cmdUsb(a); }},
        {"tag-write",
         "qv61-sim tag-write FILE [--set field=value]... [--patch OFFSET=HEX]...\n"
         "                    [--uid HEX8] [--key-a HEX12] [--aes-key TEXT16] [--bad-bcc]",
         "Prepares a spool tag image in FILE (a MIFARE Classic 1K dump holding an encrypted spool record).",
         1, {}, {"--set", "--patch", "--uid", "--key-a", "--aes-key"}, {"--bad-bcc"},
         [](QCoreApplication &, const QStringList &a) { return SpoolTagWriter::writeCommand(a); }},
        {"tag-place", "qv61-sim tag-place DIR FILE",
         "Puts a tag image into the reader's holder (DIR/sim/tag/holder.mfd, which the reader writes back to).",
         2, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return TagReaderSim::placeCommand(a); }},
        {"tag-remove", "qv61-sim tag-remove DIR", "Takes the tag out of the reader's holder.",
         1, {}, {}, {}, [](QCoreApplication &, const QStringList &a) { return TagReaderSim::removeCommand(a); }},
        {"update-store", "qv61-sim update-store DIR FOLDER [--port N]",
         "The firmware update store: serves FOLDER over HTTPS on 127.0.0.1 with a certificate made at start,\n"
         "adds that certificate to DIR/etc/ssl/certs/ca-certificates.crt and names its port in\n"
         "DIR/sim/update-store, where the printer looks for its store.",
         2, {}, {"--port"}, {}, [](QCoreApplication &, const QStringList &a) { return UpdateStoreSim::command(a); }},
        {"polar",
         "qv61-sim polar DIR [--port N] [--serial SN] [--ping-interval MS] [--ping-timeout MS]\n"
         "                   [--cert PEM --key PEM] [--forms]",
         "The scripted Polar Cloud on 127.0.0.1 (node; npm ci in tests/polarcloud, see its README.md).",
         1, {"--cert", "--key"}, {"--port", "--serial", "--ping-interval", "--ping-timeout", "--cert", "--key"},
         {"--forms"}, [](QCoreApplication &, const QStringList &a) { return cmdPolar(a); }},
        {"wifi",
         "qv61-sim wifi DIR add NAME [--level DBM] [--security open|wep|wpa] [--password P] [--address A]\n"
         "qv61-sim wifi DIR remove NAME | clear | list | delay SECONDS\n"
         "qv61-sim wifi DIR outcome joins|no-address|silent | wlan0 present|absent",
         "The Wi-Fi air around the printer: the networks the root's Wi-Fi tools see and join.",
         1, {}, {"--level", "--security", "--password", "--address"}, {},
         [](QCoreApplication &, const QStringList &a) { return WifiAir::command(a); }},
        {"printeros", "qv61-sim printeros DIR [--port N] [--code CODE] [--cert PEM --key PEM]",
         "The loopback 3DPrinterOS on 127.0.0.1 (node only; see tests/printeros/README.md).",
         1, {"--cert", "--key"}, {"--port", "--code", "--cert", "--key"}, {},
         [](QCoreApplication &, const QStringList &a) { return cmdPrinterOs(a); }},
    };
    return table;
}

bool isHelp(const QString &a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong. Each line break inside a synopsis gets the two-space indent again, so multi-line entries
// stay aligned.
void printUsage(QTextStream &out)
{
    out << "usage:\n";
    for (const Subcommand &c : subcommands())
        out << "  " << QString::fromLatin1(c.synopsis).replace(QLatin1String("\n"), QLatin1String("\n  ")) << "\n";
    out << "  qv61-sim SUBCOMMAND --help     what one subcommand does\n";
}

// Continuation lines are indented by seven spaces, the width of "usage: ", to line up under the
// first.
void printHelp(const Subcommand &c)
{
    QTextStream(stdout) << "usage: " << QString::fromLatin1(c.synopsis).replace(QLatin1String("\n"),
                                                                                QLatin1String("\n       "))
                        << "\n\n" << c.description << "\n";
}

// What check() found: main() goes on to the subcommand, prints its help and exits with 0, or
// prints the reason and exits with 2.
enum class Verdict { Run, Help, Refused };

// Walks the arguments the way the subcommand reads them: folders and files
// where it expects them, the values of its options, and any other word left
// to the subcommand (a negative number among them). --help or -h anywhere but
// as an option's value asks for help; a folder or file that starts with '-'
// or is empty, and an option the subcommand does not know, are refused.
Verdict check(const Subcommand &c, const QStringList &args, QString *why)
{
    // Tests one position and fills in why when it refuses, so that main() has a reason to print.
    const auto pathAt = [&args, why](int i) {
        const QString &p = args.value(i);
        // A position past the end passes here, since a missing argument is left to the subcommand:
        // "usb DIR plug" goes through and cmdUsb() then answers with the usage because it counts
        // two arguments instead of three.
        if (i >= args.size() || (!p.isEmpty() && !p.startsWith(QLatin1Char('-'))))
            return true;
        *why = p.isEmpty() ? QStringLiteral("an empty name is no folder or file")
                           : QStringLiteral("%1 is no folder or file (an option it does not know?)").arg(p);
        return false;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Comes before the path test so that "init --help" shows the help; "init --seed" reaches
        // that test and is refused, as "--seed" stands where the folder belongs.
        if (isHelp(a))
            return Verdict::Help;
        if (i < c.paths) {
            if (!pathAt(i))
                return Verdict::Refused;
            continue;
        }
        // The value is stepped over unread, apart from the path test. In "init DIR --set --help"
        // the word --help is therefore the value of --set and no request for help.
        if (c.valued.contains(a)) {
            if (i + 1 >= args.size()) {
                *why = a + QStringLiteral(" needs a value");
                return Verdict::Refused;
            }
            if (c.pathAfter.contains(a) && !pathAt(i + 1))
                return Verdict::Refused;
            ++i;
            continue;
        }
        if (c.flags.contains(a))
            continue;
        // For a plain word that announces a path. The path itself is visited in the next round as
        // an ordinary word.
        if (c.pathAfter.contains(a) && !pathAt(i + 1))
            return Verdict::Refused;
        // Only two dashes mark an unknown option. With "platform DIR -0.3 0.2" the word -0.3
        // matches nothing above, has one dash and is passed on to cmdPlatform().
        if (a.startsWith(QLatin1String("--"))) {
            *why = QStringLiteral("unknown option ") + a;
            return Verdict::Refused;
        }
    }
    return Verdict::Run;
}

// Returns 2 so that a wrong command line can be told from a failed action, which gives 1. Handlers
// return its result directly as their exit code.
int usage()
{
    QTextStream err(stderr);
    printUsage(err);
    return 2;
}

}  // namespace

// Picks the subcommand by name, has check() judge the rest of the line and only then runs it. The
// application object comes first because the argument list is taken from it and cmdRun() uses its
// event loop.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    // Removes the subcommand's name, so in check() and in the handlers index 0 is the first word
    // after it, usually DIR.
    const QString command = args.takeFirst();
    if (isHelp(command)) {
        QTextStream out(stdout);
        printUsage(out);
        return 0;
    }
    for (const Subcommand &c : subcommands()) {
        if (command != QLatin1String(c.name))
            continue;
        QString why;
        // Help and Refused return from inside the switch; only Run leaves it and reaches the call
        // below.
        switch (check(c, args, &why)) {
        case Verdict::Help:
            printHelp(c);
            return 0;
        case Verdict::Refused:
            QTextStream(stderr) << "qv61-sim " << c.name << ": " << why << "\nusage: "
                                << QString::fromLatin1(c.synopsis).replace(QLatin1String("\n"),
                                                                           QLatin1String("\n       "))
                                << "\n";
            return 2;
        case Verdict::Run:
            break;
        }
        return c.run(app, args);
    }
    // Reached only when no name in the table matched. The word is named first, then the whole
    // usage follows and the exit code is 2.
    QTextStream(stderr) << "qv61-sim: no subcommand " << command << "\n";
    return usage();
}
