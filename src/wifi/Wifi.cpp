#include "Wifi.h"

#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// A scan takes a few seconds on the device; a tool that hangs must not hold
// the scanner's caller (the web console waits under its lock) for ever. The
// time scale shortens the deadline, but never below what the tool's run
// takes on a busy machine: a deadline cut to a few seconds turned a full air
// into an empty one.
const int kScanTimeoutMs = 30000;
const int kScanTimeoutFloorMs = 15000;
// A real scan prints a few kilobytes per cell; more than this is a tool gone
// wrong, and it must not fill the memory of the program reading it.
const int kMaxScanOutput = 1024 * 1024;

}  // namespace

Wifi::Wifi(const std::string &iw, const std::string &dev) : m_iw(iw), m_dev(dev)
{
}

Wifi::~Wifi() = default;

int Wifi::parse(const std::string &output, std::list<wifi_ap_t> &aps)
{
    aps.clear();
    // The names are bytes the air chose: read them as UTF-8 and hand them on
    // as UTF-8, never interpreted.
    const QString text = QString::fromUtf8(output.data(), int(output.size()));
    static const QRegularExpression cell(QStringLiteral("Cell \\d+"));
    static const QRegularExpression essid(QStringLiteral("ESSID:\\s*\"([^\"]+)\""));
    static const QRegularExpression level(QStringLiteral("Signal level=\\s*([\\.\\-\\d]+)"));
    static const QRegularExpression suites(QStringLiteral("Authentication Suites[^:]*:\\s*([^\\n]+)"));
    static const QRegularExpression key(QStringLiteral("Encryption key:\\s*([^\\n]+)"));

    std::list<wifi_ap_t> all;
    const QStringList parts = text.split(cell, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QRegularExpressionMatch name = essid.match(part);
        if (!name.hasMatch())
            continue;   // the header, and hidden networks
        wifi_ap_t ap;
        ap.ssid = name.captured(1).toStdString();
        const QRegularExpressionMatch l = level.match(part);
        bool ok = false;
        const float dbm = l.hasMatch() ? l.captured(1).toFloat(&ok) : 0;
        ap.dbm = ok ? dbm : -130;
        const QRegularExpressionMatch a = suites.match(part);
        ap.auth = a.hasMatch() ? a.captured(1).trimmed().toStdString() : std::string("None");
        const QRegularExpressionMatch k = key.match(part);
        ap.keyFlag = k.hasMatch() && k.captured(1).trimmed() == QLatin1String("on");
        if (ap.auth == "None")
            ap.type = ap.keyFlag ? "wep" : "open";
        else
            ap.type = "wpa";
        all.push_back(ap);
    }
    for (const wifi_ap_t &ap : all) {
        bool seen = false;
        for (const wifi_ap_t &kept : aps)
            seen = seen || kept.ssid == ap.ssid;
        if (!seen)
            aps.push_back(ap);
    }
    aps.sort(compare_dbm());   // stable: equal levels keep the tool's order
    return int(all.size());
}

int Wifi::scan(std::list<wifi_ap_t> &aps)
{
    aps.clear();
    const QString tool = QString::fromStdString(m_iw);
    const QStringList args{QString::fromStdString(m_dev), QStringLiteral("scan")};
    const CommandRunner::Resolved resolved = CommandRunner::resolve(tool, args);
    if (resolved.program.isEmpty() || !QFileInfo(resolved.program).isExecutable()) {
        qDebug().noquote() << tool << "cann't access";
        return -1;
    }
    QProcess process;
    if (!CommandRunner::prepare(process, tool, args)) {
        qDebug().noquote() << tool << "cann't access";
        return -1;
    }
    // Only what the tool prints on standard output is read; its errors go
    // nowhere, so they cannot pile up unread either.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(DeviceRoot::scaledReplyMs(kScanTimeoutMs))) {
        qDebug() << "popen error:" << process.errorString();
        process.kill();
        process.waitForFinished(5000);
        return -2;
    }

    const int deadline = std::max(DeviceRoot::scaledMs(kScanTimeoutMs), kScanTimeoutFloorMs);
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    const char *failure = nullptr;
    for (;;) {
        output += process.readAllStandardOutput();
        if (output.size() > kMaxScanOutput) {
            failure = "the output has no end";
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            failure = "the scan did not end";
            break;
        }
        // Returns early on output and when the tool ends; what it returned
        // is sorted out by the checks above on the next turn.
        process.waitForReadyRead(int(std::min<qint64>(left, 200)));
    }
    if (failure) {
        qDebug() << "fread error:" << failure;
        process.kill();
        process.waitForFinished(5000);
        return -3;
    }
    m_wifiCount = parse(output.toStdString(), aps);
    return 0;
}
