// upload-bench SIZE
//
// Sends SIZE bytes (a number with an optional K, M or G suffix, powers of
// 1024) with curl as a multipart upload into the local HTTP API listening on
// loopback, then copies the same bytes with plain reads and writes into the
// same file system, and prints both rates and their ratio. It also checks
// what a benchmark must not hide: the upload answered success, the stored job
// is equal to what was sent (cmp), no temporary was left, and the resident
// memory of this process (the server's thread runs in it) grew by less than
// 64 MiB at its peak; otherwise it ends with status 1.
#include "ProcessMemory.h"
#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "localDevice/WebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char *const kSource = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source";
const qint64 kBlock = 1 << 20;
const qint64 kRssGrowthLimitKb = 64 * 1024;

qint64 parseSize(const QString &text)
{
    // "64M" gives a unit of 1048576 and, with the letter cut off, 64, so 67108864 bytes. Zero,
    // negative numbers and text that is no number give -1, which main answers with the usage line.
    QString t = text.trimmed().toUpper();
    qint64 unit = 1;
    if (t.endsWith('K'))
        unit = qint64(1) << 10;
    else if (t.endsWith('M'))
        unit = qint64(1) << 20;
    else if (t.endsWith('G'))
        unit = qint64(1) << 30;
    if (unit != 1)
        t.chop(1);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok && n > 0 ? n * unit : -1;
}

bool writeSource(const QString &path, qint64 size)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(int(kBlock), Qt::Uninitialized);
    // The fixed seed makes every run of the same size send the same bytes.
    QRandomGenerator gen(61);
    for (qint64 done = 0; done < size;) {
        // Fills four bytes at a time, which ends exactly at the block's end because kBlock is a
        // multiple of four.
        for (int i = 0; i < block.size(); i += 4)
            *reinterpret_cast<quint32 *>(block.data() + i) = gen.generate();
        // The last block is cut to what remains: for 1.5 MiB the second pass writes 524288 bytes.
        const qint64 n = qMin(kBlock, size - done);
        if (out.write(block.constData(), n) != n)
            return false;
        done += n;
    }
    return true;
}

bool plainCopy(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(int(kBlock), Qt::Uninitialized);
    // A read of 0 bytes is the end of the file and the only way to succeed; a short write counts
    // as a failure. Both files are closed on return, so closing them falls within the time main
    // takes.
    for (;;) {
        const qint64 n = in.read(block.data(), kBlock);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (out.write(block.constData(), n) != n)
            return false;
    }
}

double mibPerS(qint64 bytes, qint64 ms)
{
    // 64 MiB in 500 ms gives 128. A time of 0 ms gives 0 instead of a division by zero, and main
    // then prints a ratio of 0 as well.
    return ms > 0 ? double(bytes) / double(1 << 20) / (double(ms) / 1000.0) : 0.0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    const qint64 size = args.size() == 2 ? parseSize(args.at(1)) : -1;
    if (size < 0) {
        std::fprintf(stderr, "usage: upload-bench SIZE   (bytes, or with K, M or G)\n");
        return 2;
    }
    // The sent file, the stored job and the plain copy all lie below this folder, so both rates
    // concern one file system. It needs room for at least three times SIZE and is removed when
    // main returns.
    QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(root.path() + kSource)) {
        std::fprintf(stderr, "upload-bench: no folder to work in\n");
        return 1;
    }
    // Must come before reload() and before the server is built, so that the device path kSource
    // leads into the temporary folder, where the stored job is looked for later.
    qputenv("QV61_ROOT", QFile::encodeName(root.path()));
    DeviceRoot::reload();
    Singleton<StatusManager>::instance()->initialize();

    const QString sent = root.path() + QStringLiteral("/sent.bin");
    const QString stored = root.path() + kSource + QStringLiteral("/bench.gcode");
    const QString copied = root.path() + QStringLiteral("/plain.bin");
    if (!writeSource(sent, size)) {
        std::fprintf(stderr, "upload-bench: could not write the %lld bytes to send\n", size);
        return 1;
    }

    WebServer server(0, kSource);
    if (!server.start()) {
        std::fprintf(stderr, "upload-bench: the API did not start\n");
        return 1;
    }
    // Taken once the server runs, so that its start-up does not count as growth.
    const qint64 rssBefore = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    QProcess curl;
    // The -w format puts a blank and the HTTP status after the body, which is what the " 200" test
    // below relies on. The port is asked of the server after its start, as it was built with 0.
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("-w"),
                QStringLiteral(" %{http_code}"), QStringLiteral("-F"),
                QStringLiteral("print_file=@%1;filename=bench.gcode").arg(sent),
                QStringLiteral("http://127.0.0.1:%1/print_file_uploads").arg(server.port())});
    // Waits without a time limit, since a large SIZE may take long. It returns false if curl could
    // not be started.
    const bool finished = curl.waitForFinished(-1);
    const qint64 uploadMs = clock.elapsed();
    const QByteArray answer = curl.readAllStandardOutput().trimmed();
    // VmHWM is the highest resident size since the process began, so it catches a peak that has
    // already passed. It is read before plainCopy, whose own block must not count.
    const qint64 peak = statusKb("VmHWM:");
    server.stop();

    clock.restart();
    const bool plainOk = plainCopy(sent, copied);
    const qint64 plainMs = clock.elapsed();

    // curl also exits with 0 on an HTTP error when -f is not given, so the status and the body are
    // tested too.
    const bool answered = finished && curl.exitCode() == 0 && answer.endsWith(" 200")
        && answer.contains("\"success\"");
    // cmp returns 0 only for equal files; a difference, a missing file or a cmp that cannot be
    // started all give "no".
    const bool equal = QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), sent, stored}) == 0;
    // Hidden entries are listed as well, so a leftover whose name starts with a dot also makes the
    // comparison fail.
    const QStringList left = QDir(root.path() + kSource).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const bool clean = left == QStringList{QStringLiteral("bench.gcode")};
    const qint64 growthKb = peak - rssBefore;
    // A reading of 0 or less fails the check instead of passing as no growth. The limit itself is
    // excluded: from 20000 kB to a peak of 85536 kB is 65536 kB, which fails.
    const bool flat = rssBefore > 0 && peak > 0 && growthKb < kRssGrowthLimitKb;

    const double up = mibPerS(size, uploadMs);
    const double plain = mibPerS(size, plainMs);
    std::printf("upload-bench %lld bytes\n", size);
    std::printf("  upload through the API: %lld ms, %.1f MiB/s (answer %s)\n", uploadMs, up, answer.constData());
    std::printf("  plain write, same file system: %lld ms, %.1f MiB/s\n", plainMs, plain);
    std::printf("  ratio upload/plain: %.2f\n", plain > 0 ? up / plain : 0.0);
    std::printf("  resident before %lld kB, peak %lld kB, growth %lld kB\n", rssBefore, peak, growthKb);
    std::printf("  equal=%s clean=%s plain=%s\n", equal ? "yes" : "no", clean ? "yes" : "no", plainOk ? "yes" : "no");
    std::fflush(stdout);
    // The rates and their ratio have no part in the status, so a slow machine alone does not fail
    // the run.
    return answered && equal && clean && plainOk && flat ? 0 : 1;
}
