#include "Wifi.h"

#include "device/CommandRunner.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A scan takes a few seconds on the device; a tool that hangs must not hold
// the scanner's thread for ever. Not shortened by the time scale: what the
// tool's run takes on a busy machine is real work, not a device's delay, and
// a deadline cut to a few seconds turned a full air into an empty one.
const int kScanTimeoutMs = 30000;

}  // namespace

Wifi::Wifi(const std::string &iw, const std::string &dev) : m_iw(iw), m_dev(dev)
{
}

Wifi::~Wifi() = default;

void Wifi::parse(const std::string &output, std::list<wifi_ap_t> &aps)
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
}

int Wifi::scan(std::list<wifi_ap_t> &aps)
{
    aps.clear();
    const QString tool = QString::fromStdString(m_iw);
    const QStringList args{QString::fromStdString(m_dev), QStringLiteral("scan")};
    if (CommandRunner::resolve(tool, args).program.isEmpty()) {
        qDebug().noquote() << tool << "cann't access";
        return -1;
    }
    const CommandRunner::Result r = CommandRunner::run(tool, args, kScanTimeoutMs);
    if (!r.started) {
        qDebug() << "popen error:" << tool;
        return -2;
    }
    if (r.timedOut) {
        qDebug() << "fread error: the scan did not end";
        return -3;
    }
    parse(r.output.toStdString(), aps);
    m_wifiCount = int(aps.size());
    return 0;
}
