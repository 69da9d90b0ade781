// stream-bench [--paced] [--received OUT] FILE
//
// Streams a G-code file through the controller link (SerialObject on its own
// thread, the program's log written as on the printer) to the simulated
// controller, run as a separate process with its motion and buffer model off,
// so every reply comes as soon as the wire allows. Prints the lines sent, the
// rate, the CPU time of this process per line, and whether the controller
// received exactly the lines the stream rules produce, in order. With
// --paced the wire runs at 115200 baud 8N1, the figure is set against the
// wire's own limit for the file, and the link's turnaround as the simulator
// sees it (last byte of a reply to the first byte of the next request) is
// printed as its median and 99th percentile.
#include "StreamRules.h"
#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "main/ProgramStart.h"
#include "serial/SerialObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

int usage()
{
    fprintf(stderr, "usage: stream-bench [--paced] [--received OUT] FILE\n");
    return 2;
}

double cpuSeconds(double *user = nullptr)
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    if (user)
        *user = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6;
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// The floor of this machine and line: bare exchanges ("M117" and its
// reply) on the same port with no code of ours around them. Returns the
// wall and CPU time of one exchange in microseconds.
const int kBaselineExchanges = 500;

bool bareExchanges(double *wallUs, double *cpuUs)
{
    const int fd = ::open(DeviceRoot::nativePath("/dev/ttyO1").constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct termios t;
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 10;
    tcsetattr(fd, TCSANOW, &t);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    bool ok = true;
    for (int i = 0; i < kBaselineExchanges && ok; ++i) {
        tcflush(fd, TCIOFLUSH);
        ok = ::write(fd, "~M117\r\n", 7) == 7;
        char buf[64];
        int got = 0;
        while (ok && (got < 2 || memcmp(buf + got - 2, "\r\n", 2) != 0)) {
            const ssize_t n = ::read(fd, buf + got, sizeof buf - size_t(got));
            ok = n > 0 && got + n < int(sizeof buf);
            got += int(n);
        }
    }
    *wallUs = wall.nsecsElapsed() / 1e3 / kBaselineExchanges;
    *cpuUs = (cpuSeconds() - cpu0) * 1e6 / kBaselineExchanges;
    ::close(fd);
    return ok;
}

// The turnarounds the simulator recorded for the stream, in µs, sorted.
QList<qint64> streamTurnarounds(const QString &file, int skip)
{
    QList<qint64> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int i = skip; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            out << lines[i].toLongLong();
    std::sort(out.begin(), out.end());
    return out;
}

qint64 percentile(const QList<qint64> &sorted, double p)
{
    if (sorted.isEmpty())
        return 0;
    const int at = std::min(int(sorted.size()) - 1, int(std::ceil(p / 100.0 * sorted.size())) - 1);
    return sorted[std::max(0, at)];
}

QList<QByteArray> receivedLines(const QString &log)
{
    QList<QByteArray> out;
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.size() > 13 && !line.mid(13).startsWith("# "))   // the board's own notes are no requests
            out << line.mid(13);       // after "hh:mm:ss.zzz "
    return out;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool paced = false;
    QString receivedOut, file;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--paced"))
            paced = true;
        else if (args[i] == QLatin1String("--received") && i + 1 < args.size())
            receivedOut = args[++i];
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            file = args[i];
        else
            return usage();
    }
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return usage();

    // A device root of its own with the simulated controller on /dev/ttyO1.
    QTemporaryDir dir;
    const QString sim = qEnvironmentVariable("QV61_SIM", QStringLiteral(QV61_SIM_PROGRAM));
    QProcess init;
    init.setStandardOutputFile(QProcess::nullDevice());
    init.start(sim, {QStringLiteral("init"), dir.path()});
    if (!init.waitForFinished(30000) || init.exitCode() != 0) {
        fprintf(stderr, "stream-bench: %s init failed\n", qPrintable(sim));
        return 1;
    }
    QProcess board;
    QStringList runArgs{QStringLiteral("run"), dir.path(), QStringLiteral("--no-motion")};
    if (paced)
        runArgs << QStringLiteral("--paced");
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start(sim, runArgs);
    if (!board.waitForStarted(10000) || !board.waitForReadyRead(10000)) {
        fprintf(stderr, "stream-bench: the simulated controller did not start\n");
        return 1;
    }
    qputenv("QV61_ROOT", QFile::encodeName(dir.path()));
    qunsetenv("QV61_TIME_SCALE");
    DeviceRoot::reload();

    const QString job = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/") + QFileInfo(file).fileName();
    QFile::remove(DeviceRoot::path(job));
    if (!QFile::copy(file, DeviceRoot::path(job))) {
        fprintf(stderr, "stream-bench: cannot copy %s\n", qPrintable(file));
        return 1;
    }

    double bareWallUs = 0, bareCpuUs = 0;
    if (!bareExchanges(&bareWallUs, &bareCpuUs)) {
        fprintf(stderr, "stream-bench: the simulated controller does not answer\n");
        return 1;
    }

    // The program's own log, as on the printer.
    if (!ProgramStart::openLogAndHandlers()) {
        fprintf(stderr, "stream-bench: cannot open the log\n");
        return 1;
    }
    Singleton<StatusManager>::instance()->initialize();
    auto owned = std::make_unique<SerialObject>();
    SerialObject &link = *owned;
    link.setPrintMp(1.0f, 1.0f, 1.0f);
    link.setPrintFan(0, 50);
    link.setPrintTemperature(215, 60);
    QThread thread;
    link.moveToThread(&thread);
    thread.start();
    std::atomic<bool> over{false};
    QObject::connect(&link, &SerialObject::printOver, &link, [&] { over = true; }, Qt::DirectConnection);
    QObject::connect(&link, &SerialObject::sig_startPaused, &link, [&] { link.slo_printingQuit(); }, Qt::DirectConnection);

    double user0 = 0;
    const double cpu0 = cpuSeconds(&user0);
    QElapsedTimer wall;
    wall.start();
    QMetaObject::invokeMethod(&link, [&] { link.serialPrint(job); }, Qt::QueuedConnection);
    while (!over)
        QThread::msleep(5);
    const double seconds = wall.nsecsElapsed() / 1e9;
    double user1 = 0;
    const double cpu = cpuSeconds(&user1) - cpu0;
    const double user = user1 - user0;
    thread.quit();
    thread.wait();
    const bool failed = link.getJobIsFailed();
    owned.reset();              // closes the port while the board is still there
    board.terminate();
    board.waitForFinished(10000);

    const QList<QByteArray> received =
        receivedLines(dir.path() + QStringLiteral("/sim/controller.log")).mid(kBaselineExchanges);
    const QList<QByteArray> expected = StreamRules::expectedLines(file);
    if (!receivedOut.isEmpty()) {
        QFile out(receivedOut);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const QByteArray &l : received)
                out.write(l + "\n");
    }
    // The paced wire's own limit: each request ("~" + line + "\r\n") and its
    // reply ("ok\r\n") one after the other at 10 bits a byte.
    double wireSeconds = 0;
    for (const QByteArray &l : expected)
        wireSeconds += (l.size() + 3 + 4) * 10.0 / 115200.0;
    const int lines = received.size();
    const double rate = seconds > 0 ? lines / seconds : 0;
    const double limit = wireSeconds > 0 ? expected.size() / wireSeconds : 0;

    QTextStream o(stdout);
    o << "file=" << QFileInfo(file).fileName() << " paced=" << (paced ? "yes" : "no")
      << " seconds=" << QString::number(seconds, 'f', 3) << " cpu_seconds=" << QString::number(cpu, 'f', 3)
      << " of_which_user=" << QString::number(user, 'f', 3)
      << " failed=" << (failed ? "yes" : "no") << "\n";
    o << "bare_exchange_us=" << QString::number(bareWallUs, 'f', 1)
      << " bare_exchange_cpu_us=" << QString::number(bareCpuUs, 'f', 1)
      << " (an M117 exchange on the same line without our code: this machine's floor)\n";
    if (paced) {
        // The bare exchanges, and the set-up gap after the last of them, are not the link's.
        const QList<qint64> turns =
            streamTurnarounds(dir.path() + QStringLiteral("/sim/turnaround_us.txt"), kBaselineExchanges);
        o << "turnaround_p50_us=" << percentile(turns, 50) << " turnaround_p99_us=" << percentile(turns, 99) << " ";
    }
    o << "lines=" << lines << " exact=" << (received == expected ? "yes" : "no")
      << " lines_per_s=" << QString::number(rate, 'f', 1)
      << " link_limit_lines_per_s=" << QString::number(limit, 'f', 1)
      << " ratio=" << QString::number(limit > 0 ? rate / limit : 0, 'f', 3)
      << " cpu_us_per_line=" << QString::number(lines ? cpu / lines * 1e6 : 0, 'f', 1) << "\n";
    return received == expected ? 0 : 3;
}
