/*
 * Simulates a wireless network with plain files under sim/air and a set of shell scripts that take
 * the place of the printer's network tools. The C++ side writes the conditions: one numbered
 * folder per network, plus the delay, the outcome and whether wlan0 exists. The scripts read those
 * and pass their progress to each other through sim/air/state: the supplicant records which
 * network it joined, the DHCP client turns that into an address, ifconfig shows it, and the kill
 * tools delete it. No script stays running, so a file in state stands for a live process. create
 * lays out the folders that the command line needs before it accepts a root.
 */
#include "WifiAir.h"

#include "DeviceLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Inside single quotes the shell gives no character but the quote itself a meaning, so each quote
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
QByteArray shellQuote(const QString &s)
{
    QByteArray q = s.toUtf8();
    q.replace('\'', "'\\''");
    return "'" + q + "'";
}

// What every air stand-in starts with: byte-wise text handling, its call
// recorded like every other stand-in's, and the air's helpers.
QByteArray head(const QString &root, const char *what)
{
    // generic plays back what a test left for this tool, sim/out/NAME as output and sim/exit/NAME
    // as status, and it exits, so nothing after a call to it runs. NAME is the name the script was
    // started under. associated leaves the joined network's folder name in net for its caller, and
    // fails once that folder is gone, so removing a network from the air also drops the connection
    // to it. scaled multiplies a delay by QV61_TIME_SCALE: 10 at a scale of 0.1 sleeps 1 second.
    return QByteArray("#!/bin/sh\n# ") + what + "\n"
        "LC_ALL=C; export LC_ALL\n"
        "root=" + shellQuote(root) + "\n"
        "name=${0##*/}\n"
        + DeviceLayout::callRecord() +
        "A=\"$root/sim/air\"\n"
        "generic() {\n"
        "  [ -f \"$root/sim/out/$name\" ] && cat \"$root/sim/out/$name\"\n"
        "  if [ -f \"$root/sim/exit/$name\" ]; then exit \"$(cat \"$root/sim/exit/$name\")\"; fi\n"
        "  exit 0\n"
        "}\n"
        "scaled() { awk -v d=\"$1\" -v s=\"${QV61_TIME_SCALE:-1}\" 'BEGIN { print d * s }'; }\n"
        "find_net() {\n"
        "  for d in \"$A\"/networks/*; do\n"
        "    [ -f \"$d/ssid\" ] || continue\n"
        "    if [ \"$(cat \"$d/ssid\")\" = \"$1\" ]; then printf '%s' \"$d\"; return 0; fi\n"
        "  done\n"
        "  return 1\n"
        "}\n"
        "wlan_pid=\"$root/var/run/udhcpc.wlan0.pid\"\n"
        "associated() {\n"
        "  net=$(cat \"$A/state/associated\" 2>/dev/null)\n"
        "  [ -n \"$net\" ] && [ -d \"$A/networks/$net\" ]\n"
        "}\n";
}

// Walks the network folders in name order and prints one cell for each that has an ssid file. A
// canned output file takes precedence over the air, and a call without a scan argument succeeds
// silently. The cell number also forms the last byte of the made-up address, so cell 10 ends in
// 0A.
QByteArray iwlistScript(const QString &root)
{
    // Quality is the level plus 110, held to 0 through 70: -60 dBm gives 50, -30 gives 80 and is
    // cut to 70, -120 gives -10 and is raised to 0. A wep network shows its key as on but has no
    // IE block, which is what tells it apart from wpa in the listing.
    return head(root, "iwlist of the simulated printer: the cells of the air.") +
        "[ -f \"$root/sim/out/$name\" ] && generic\n"
        "if [ ! -f \"$A/wlan0\" ]; then echo \"wlan0     No such device\" >&2; exit 1; fi\n"
        "case \" $* \" in *\" scan\"*) ;; *) exit 0 ;; esac\n"
        "echo 'wlan0     Scan completed :'\n"
        "i=0\n"
        "for d in \"$A\"/networks/*; do\n"
        "  [ -f \"$d/ssid\" ] || continue\n"
        "  i=$((i + 1))\n"
        "  level=$(cat \"$d/level\"); q=$((110 + level))\n"
        "  [ \"$q\" -gt 70 ] && q=70; [ \"$q\" -lt 0 ] && q=0\n"
        "  sec=$(cat \"$d/security\")\n"
        "  key=on; [ \"$sec\" = open ] && key=off\n"
        "  printf '          Cell %02d - Address: 02:00:00:00:00:%02X\\n' \"$i\" \"$i\"\n"
        "  printf '                    Channel:6\\n'\n"
        "  printf '                    Quality=%d/70  Signal level=%d dBm  \\n' \"$q\" \"$level\"\n"
        "  printf '                    Encryption key:%s\\n' \"$key\"\n"
        "  printf '                    ESSID:\"%s\"\\n' \"$(cat \"$d/ssid\")\"\n"
        "  if [ \"$sec\" = wpa ]; then\n"
        "    printf '                    IE: IEEE 802.11i/WPA2 Version 1\\n'\n"
        "    printf '                        Group Cipher : CCMP\\n'\n"
        "    printf '                        Pairwise Ciphers (1) : CCMP\\n'\n"
        "    printf '                        Authentication Suites (1) : PSK\\n'\n"
        "  fi\n"
        "done\n"
        "exit 0\n";
}

// Decides the whole association at once and leaves the result in state. The supplicant file means
// a supplicant is running and makes a second start fail until wpa_cli terminate or killall removes
// it. Then either associated names the network's folder, or wrongkey marks a refused key. With
// neither file the supplicant runs on without finding anything, which is what the silent outcome
// and an unknown ssid both lead to; the exit status is 0 in all of these cases.
QByteArray supplicantScript(const QString &root)
{
    // Options are taken both joined and apart, as -iwlan0 or -i wlan0. Carriage returns are
    // stripped from the configuration first, since the patterns are tied to both ends of a line
    // and would miss a quoted ssid followed by one. Only the first ssid, psk and wep_key0 lines
    // count. unquote drops one surrounding pair of double quotes, so "secret" matches the password
    // secret, while an unquoted key is compared as it stands. An open network is joined only when
    // the configuration holds neither key, and any security other than open or wep is checked
    // against psk.
    return head(root, "wpa_supplicant of the simulated printer: associates with a network on the air whose key "
                      "matches the configuration.") +
        "iface=; conf=\n"
        "while [ $# -gt 0 ]; do\n"
        "  case \"$1\" in\n"
        "    -i) iface=$2; shift ;; -i*) iface=${1#-i} ;;\n"
        "    -c) conf=$2; shift ;; -c*) conf=${1#-c} ;;\n"
        "  esac\n"
        "  shift\n"
        "done\n"
        "if [ \"$iface\" != wlan0 ] || [ ! -f \"$A/wlan0\" ]; then\n"
        "  echo \"Could not read interface $iface flags: No such device\" >&2; exit 1\n"
        "fi\n"
        "if [ -f \"$A/state/supplicant\" ]; then\n"
        "  echo \"ctrl_iface exists and seems to be in use - cannot override it\" >&2; exit 1\n"
        "fi\n"
        "[ -r \"$conf\" ] || { echo \"Failed to open config file '$conf'\" >&2; exit 1; }\n"
        "body=$(tr -d '\\r' < \"$conf\")\n"
        "ssid=$(printf '%s\\n' \"$body\" | sed -n 's/^ssid=\"\\(.*\\)\"$/\\1/p' | head -n 1)\n"
        "psk=$(printf '%s\\n' \"$body\" | sed -n 's/^psk=\\(.*\\)$/\\1/p' | head -n 1)\n"
        "wep=$(printf '%s\\n' \"$body\" | sed -n 's/^wep_key0=\\(.*\\)$/\\1/p' | head -n 1)\n"
        "unquote() { case \"$1\" in \\\"*\\\") v=${1#\\\"}; printf '%s' \"${v%\\\"}\" ;; *) printf '%s' \"$1\" ;; esac; }\n"
        "mkdir -p \"$A/state\"\n"
        "rm -f \"$A/state/associated\" \"$A/state/wrongkey\" \"$A/state/address\"\n"
        "printf '%s' \"$ssid\" > \"$A/state/supplicant\"\n"
        "[ \"$(cat \"$A/outcome\" 2>/dev/null)\" = silent ] && exit 0\n"
        "net=$(find_net \"$ssid\") || exit 0\n"
        "sec=$(cat \"$net/security\"); pw=$(cat \"$net/password\")\n"
        "ok=\n"
        "case \"$sec\" in\n"
        "  open) [ -z \"$psk\" ] && [ -z \"$wep\" ] && ok=1 ;;\n"
        "  wep) [ -n \"$wep\" ] && [ \"$(unquote \"$wep\")\" = \"$pw\" ] && ok=1 ;;\n"
        "  *) [ -n \"$psk\" ] && [ \"$(unquote \"$psk\")\" = \"$pw\" ] && ok=1 ;;\n"
        "esac\n"
        "if [ -n \"$ok\" ]; then printf '%s' \"${net##*/}\" > \"$A/state/associated\"; else : > \"$A/state/wrongkey\"; fi\n"
        "exit 0\n";
}

// Reports what the supplicant script left in state and changes nothing itself, except that
// terminate deletes those files. Without the supplicant file it answers as if no control socket
// existed, with status 255.
QByteArray wpaCliScript(const QString &root)
{
    // The words that are not options are joined with single spaces, and -i and -p swallow their
    // value, so "-i wlan0 list_networks" leaves list_networks as the command. In that listing the
    // flag is set for a wrong key first and for a connection second, so [CURRENT] wins if both
    // hold. Commands not listed here answer OK without any effect on the air.
    return head(root, "wpa_cli of the simulated printer: the supplicant's state on the air.") +
        "cmd=\n"
        "while [ $# -gt 0 ]; do\n"
        "  case \"$1\" in\n"
        "    -i|-p) shift ;; -*) ;;\n"
        "    *) cmd=\"$cmd${cmd:+ }$1\" ;;\n"
        "  esac\n"
        "  shift\n"
        "done\n"
        "if [ ! -f \"$A/state/supplicant\" ]; then\n"
        "  echo 'Failed to connect to non-global ctrl_ifname: wlan0  error: No such file or directory'; exit 255\n"
        "fi\n"
        "case \"$cmd\" in\n"
        "  status)\n"
        "    if associated; then\n"
        "      printf 'ssid=%s\\nid=0\\nmode=station\\nkey_mgmt=WPA2-PSK\\nwpa_state=COMPLETED\\n' \"$(cat \"$A/networks/$net/ssid\")\"\n"
        "    else\n"
        "      printf 'wpa_state=SCANNING\\n'\n"
        "    fi ;;\n"
        "  list_networks)\n"
        "    flag=; [ -f \"$A/state/wrongkey\" ] && flag='[TEMP-DISABLED]'; associated && flag='[CURRENT]'\n"
        "    printf 'network id / ssid / bssid / flags\\n0\\t%s\\tany\\t%s\\n' \"$(cat \"$A/state/supplicant\")\" \"$flag\" ;;\n"
        "  terminate)\n"
        "    rm -f \"$A/state/supplicant\" \"$A/state/associated\" \"$A/state/wrongkey\"; echo OK ;;\n"
        "  *) echo OK ;;\n"
        "esac\n"
        "exit 0\n";
}

// Hands out the address stored with the joined network, so the supplicant must have associated
// before the wait is over. An interface other than wlan0 goes to generic, which ends the script
// there.
QByteArray udhcpcScript(const QString &root)
{
    return head(root, "udhcpc of the simulated printer: wlan0 gets the joined network's address after the air's "
                      "delay, and the client that holds it (named by -p's pid file) stands for the one that "
                      "renews it in the background; other interfaces print what a test left.") +
        "iface=; pidfile=\n"
        "for a in \"$@\"; do\n"
        "  [ \"$prev\" = -i ] && iface=$a\n"
        "  [ \"$prev\" = -p ] && pidfile=$a\n"
        "  prev=$a\n"
        "done\n"
        "[ \"$iface\" = wlan0 ] || generic\n"
        "[ -f \"$A/wlan0\" ] || { echo 'udhcpc: SIOCGIFINDEX: No such device' >&2; exit 1; }\n"
        "echo 'udhcpc: started, v1.36.1'\n"
        "echo 'udhcpc: broadcasting discover'\n"
        "delay=$(cat \"$A/delay\" 2>/dev/null); [ -n \"$delay\" ] || delay=0\n"
        "sleep \"$(scaled \"$delay\")\"\n"
        "if ! associated || [ \"$(cat \"$A/outcome\" 2>/dev/null)\" = no-address ]; then\n"
        "  echo 'udhcpc: no lease, failing'; exit 1\n"
        "fi\n"
        "addr=$(cat \"$A/networks/$net/address\")\n"
        "mkdir -p \"$A/state\"; printf '%s' \"$addr\" > \"$A/state/address\"\n"
        "[ -n \"$pidfile\" ] && printf '%s\\n' \"$$\" > \"$pidfile\"\n"
        "echo \"udhcpc: lease of $addr obtained from 192.168.7.1, lease time 86400\"\n"
        "exit 0\n";
}

// Shows wlan0 only while its marker file exists, and the inet line only while a lease is held in
// state/address. A canned output file replaces all of this.
QByteArray ifconfigScript(const QString &root)
{
    // The block for wlan0 is printed only when the name is the sole argument; "ifconfig wlan0 up"
    // says nothing and changes nothing on the air. The canned exit status is looked up at the end,
    // so a test can make such a call fail without having to supply output.
    return head(root, "ifconfig of the simulated printer: wlan0 as the air has it.") +
        "[ -f \"$root/sim/out/$name\" ] && generic\n"
        "wlan0_block() {\n"
        "  echo 'wlan0     Link encap:Ethernet  HWaddr " + QByteArray(WifiAir::kWlan0Hardware) + "'\n"
        "  addr=$(cat \"$A/state/address\" 2>/dev/null)\n"
        "  [ -n \"$addr\" ] && echo \"          inet addr:$addr  Bcast:192.168.7.255  Mask:255.255.255.0\"\n"
        "  echo '          UP BROADCAST RUNNING MULTICAST  MTU:1500  Metric:1'\n"
        "  echo ''\n"
        "}\n"
        "case \"$1\" in\n"
        "  '')\n"
        "    [ -f \"$A/wlan0\" ] && wlan0_block\n"
        "    echo 'lo        Link encap:Local Loopback'\n"
        "    echo '          inet addr:127.0.0.1  Mask:255.0.0.0'\n"
        "    echo '          UP LOOPBACK RUNNING  MTU:65536  Metric:1'\n"
        "    ;;\n"
        "  wlan0)\n"
        "    if [ ! -f \"$A/wlan0\" ]; then\n"
        "      echo 'ifconfig: wlan0: error fetching interface information: Device not found' >&2; exit 1\n"
        "    fi\n"
        "    [ $# -eq 1 ] && wlan0_block ;;\n"
        "esac\n"
        "if [ -f \"$root/sim/exit/$name\" ]; then exit \"$(cat \"$root/sim/exit/$name\")\"; fi\n"
        "exit 0\n";
}

// Ending wpa_supplicant clears the association but leaves the address, and ending udhcpc clears
// the address and pid file but leaves the association, so the order of the two calls does not
// matter. The closing generic lets a test choose output and status, but the state is already
// cleared by then.
QByteArray killallScript(const QString &root)
{
    return head(root, "killall of the simulated printer: ends the air's supplicant and DHCP lease.") +
        "for a in \"$@\"; do\n"
        "  case \"$a\" in\n"
        "    wpa_supplicant) rm -f \"$A/state/supplicant\" \"$A/state/associated\" \"$A/state/wrongkey\" ;;\n"
        "    udhcpc) rm -f \"$A/state/address\" \"$wlan_pid\" ;;\n"
        "  esac\n"
        "done\n"
        "generic\n";
}

// The only process of the air a pid can name is the wlan0 DHCP client of
// its pid file; ending it ends its lease, and it takes its pid file along
// as udhcpc does. Any other pid names no process.
QByteArray killScript(const QString &root)
{
    // Arguments that begin with a dash are skipped as signal options. A pid that does not match
    // does not stop the loop: the remaining ones are still handled, and the status ends as 1 if
    // any of them failed.
    return head(root, "kill of the simulated printer: ends the air's wlan0 DHCP client by its pid.") +
        "[ -f \"$root/sim/out/$name\" ] && generic\n"
        "status=0\n"
        "for a in \"$@\"; do\n"
        "  case \"$a\" in -*) continue ;; esac\n"
        "  if [ -f \"$wlan_pid\" ] && [ \"$(cat \"$wlan_pid\")\" = \"$a\" ]; then\n"
        "    rm -f \"$wlan_pid\" \"$A/state/address\"\n"
        "  else\n"
        "    echo \"kill: can't kill pid $a: No such process\" >&2; status=1\n"
        "  fi\n"
        "done\n"
        "exit $status\n";
}

}  // namespace

// The root is made absolute and cleaned just as in standIns, so the files written here and the
// paths fixed in the scripts name the same place even if the working directory changes.
WifiAir::WifiAir(const QString &root) : m_root(QDir::cleanPath(QDir(root).absolutePath())) {}

QString WifiAir::dir(const QString &rel) const
{
    // An empty rel gives the air's own folder without a trailing slash.
    return m_root + QStringLiteral("/sim/air") + (rel.isEmpty() ? QString() : QLatin1Char('/') + rel);
}

bool WifiAir::writeFile(const QString &path, const QByteArray &data) const
{
    // Creating the parent here is what brings a new network's folder into being when add writes
    // its first file.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Empty data succeeds too, since 0 bytes written equals its size; the wlan0 marker depends on
    // that.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool WifiAir::create()
{
    // Stops at the first step that fails. On a root that already has an air this resets wlan0, the
    // outcome and the delay to their starting values, but keeps the networks and whatever the
    // scripts have in state.
    return QDir().mkpath(dir(QStringLiteral("networks"))) && QDir().mkpath(dir(QStringLiteral("state")))
        && writeFile(dir(QStringLiteral("wlan0")), "") && writeFile(dir(QStringLiteral("outcome")), "joins")
        && writeFile(dir(QStringLiteral("delay")), "0")
        && writeFile(m_root + QStringLiteral("/sys/class/net/wlan0/address"), QByteArray(kWlan0Hardware) + "\n");
}

// Returns the folder's path, or an empty string when no network has the name. The match is on
// exact UTF-8 bytes, so case and spaces count.
QString WifiAir::findNetwork(const QString &name) const
{
    const QDir networks(dir(QStringLiteral("networks")));
    for (const QString &entry : networks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile f(networks.filePath(entry) + QStringLiteral("/ssid"));
        if (f.open(QIODevice::ReadOnly) && f.readAll() == name.toUtf8())
            return networks.filePath(entry);
    }
    return QString();
}

// Adds a network, or overwrites the one of the same name in its own folder so that it keeps its
// place in the scan order. The security word is not checked here: command does that, and another
// caller must pass open, wep or wpa, because the scripts branch on exactly these.
bool WifiAir::add(const Network &network)
{
    // A name the shell tools could not hold as one value is no name on this air.
    if (network.name.isEmpty() || network.name.contains(QLatin1Char('\n')) || network.name.contains(QChar(0)))
        return false;
    QString at = findNetwork(network.name);
    if (at.isEmpty()) {
        const QDir networks(dir(QStringLiteral("networks")));
        int next = 1;
        for (const QString &entry : networks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            next = qMax(next, entry.toInt() + 1);
        // Padding to three digits makes the name order, which both the scripts' wildcard and
        // networks() follow, equal to the numeric order up to 999.
        at = networks.filePath(QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0')));
    }
    return writeFile(at + QStringLiteral("/ssid"), network.name.toUtf8())
        && writeFile(at + QStringLiteral("/level"), QByteArray::number(network.level))
        && writeFile(at + QStringLiteral("/security"), network.security.toUtf8())
        && writeFile(at + QStringLiteral("/password"), network.password.toUtf8())
        && writeFile(at + QStringLiteral("/address"), network.address.toUtf8());
}

bool WifiAir::remove(const QString &name)
{
    const QString at = findNetwork(name);
    // An unknown name is a failure, and the test for it must come first so that removeRecursively
    // is not run on an empty path.
    return !at.isEmpty() && QDir(at).removeRecursively();
}

void WifiAir::clear()
{
    QDir(dir(QStringLiteral("networks"))).removeRecursively();
    // The empty folder is put back so the layout stays as create made it. The state files are left
    // alone, but an association to a deleted network no longer counts.
    QDir().mkpath(dir(QStringLiteral("networks")));
}

bool WifiAir::setDelaySeconds(double seconds)
{
    // Negative values are refused, and so is NaN, as it fails every comparison. The number is
    // stored unscaled; the DHCP script applies the time scale when it sleeps.
    return seconds >= 0 && writeFile(dir(QStringLiteral("delay")), QByteArray::number(seconds));
}

bool WifiAir::setOutcome(const QString &outcome)
{
    // The supplicant script looks for silent and the DHCP script for no-address. joins is what
    // neither of them tests for, so it lets the key and the network decide.
    if (outcome != QLatin1String("joins") && outcome != QLatin1String("no-address") && outcome != QLatin1String("silent"))
        return false;
    return writeFile(dir(QStringLiteral("outcome")), outcome.toUtf8());
}

// The marker's existence is the whole state and its content is not read. Without it iwlist, the
// supplicant, udhcpc and a query for wlan0 by ifconfig fail with a missing-device message. Taking
// away an interface that is already absent also succeeds.
bool WifiAir::setWlan0(bool present)
{
    if (present)
        return writeFile(dir(QStringLiteral("wlan0")), "");
    QFile::remove(dir(QStringLiteral("wlan0")));
    return true;
}

// Lists the networks in the order a scan shows them. A file that cannot be read yields an empty
// string, or 0 for the level, and does not drop the entry.
QList<WifiAir::Network> WifiAir::networks() const
{
    QList<Network> out;
    const QDir networks(dir(QStringLiteral("networks")));
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    for (const QString &entry : networks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString at = networks.filePath(entry);
        Network n;
        n.name = read(at + QStringLiteral("/ssid"));
        n.level = read(at + QStringLiteral("/level")).toInt();
        n.security = read(at + QStringLiteral("/security"));
        n.password = read(at + QStringLiteral("/password"));
        n.address = read(at + QStringLiteral("/address"));
        out << n;
    }
    return out;
}

// Maps each tool's name to its script text. The scripts must be installed under these names,
// because generic and the canned-output tests build their file names from the name the script was
// called by. The root is written into the text, so a device root that moves needs its scripts
// generated again.
QMap<QString, QByteArray> WifiAir::standIns(const QString &root)
{
    const QString r = QDir::cleanPath(QDir(root).absolutePath());
    return {
        {QStringLiteral("iwlist"), iwlistScript(r)},       {QStringLiteral("wpa_supplicant"), supplicantScript(r)},
        {QStringLiteral("wpa_cli"), wpaCliScript(r)},      {QStringLiteral("udhcpc"), udhcpcScript(r)},
        {QStringLiteral("ifconfig"), ifconfigScript(r)},   {QStringLiteral("killall"), killallScript(r)},
        {QStringLiteral("kill"), killScript(r)},
    };
}

// Runs one wifi subcommand, with the device root first in args and the verb second. Returns 0 on
// success, 1 when the root has no air or the operation failed, and 2 with the usage text when the
// arguments do not fit.
int WifiAir::command(const QStringList &args)
{
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage:\n"
               "  qv61-sim wifi DIR add NAME [--level DBM] [--security open|wep|wpa] [--password P] [--address A]\n"
               "  qv61-sim wifi DIR remove NAME | clear | list\n"
               "  qv61-sim wifi DIR delay SECONDS | outcome joins|no-address|silent | wlan0 present|absent\n";
        return 2;
    };
    if (args.size() < 2)
        return usage();
    WifiAir air(args.at(0));
    // Checked before any verb runs, since writeFile creates missing folders and would otherwise
    // start an air in whatever directory was named.
    if (!QFileInfo(air.dir()).isDir()) {
        err << "qv61-sim wifi: " << args.at(0) << " is not a device root (run init first)\n";
        return 1;
    }
    const QString verb = args.at(1);
    const QStringList rest = args.mid(2);
    bool ok = false;
    if (verb == QLatin1String("add") && !rest.isEmpty()) {
        Network n;
        n.name = rest.at(0);
        for (int i = 1; i < rest.size(); i += 2) {
            // Options come as pairs after the name, so one left without its value is a usage
            // error.
            if (i + 1 >= rest.size())
                return usage();
            const QString &option = rest.at(i);
            const QString &value = rest.at(i + 1);
            if (option == QLatin1String("--level"))
                n.level = value.toInt();
            else if (option == QLatin1String("--security"))
                n.security = value;
            else if (option == QLatin1String("--password"))
                n.password = value;
            else if (option == QLatin1String("--address"))
                n.address = value;
            else
                return usage();
        }
        // Tested after the loop, so only the last --security given has to be valid, and nothing is
        // written before the check passes.
        if (n.security != QLatin1String("open") && n.security != QLatin1String("wep") && n.security != QLatin1String("wpa"))
            return usage();
        ok = air.add(n);
    } else if (verb == QLatin1String("remove") && rest.size() == 1) {
        ok = air.remove(rest.at(0));
    } else if (verb == QLatin1String("clear") && rest.isEmpty()) {
        air.clear();
        ok = true;
    } else if (verb == QLatin1String("list") && rest.isEmpty()) {
        QTextStream out(stdout);
        // One network per line with tab-separated fields; the password is left out.
        for (const Network &n : air.networks())
            out << n.name << '\t' << n.level << '\t' << n.security << '\t' << n.address << '\n';
        ok = true;
    } else if (verb == QLatin1String("delay") && rest.size() == 1) {
        bool number = false;
        const double s = rest.at(0).toDouble(&number);
        // Text that is not a number fails here with status 1, as an unknown outcome word does
        // below, whereas a wrong word after wlan0 falls through to the usage text and 2.
        ok = number && air.setDelaySeconds(s);
    } else if (verb == QLatin1String("outcome") && rest.size() == 1) {
        ok = air.setOutcome(rest.at(0));
    } else if (verb == QLatin1String("wlan0") && rest.size() == 1
               && (rest.at(0) == QLatin1String("present") || rest.at(0) == QLatin1String("absent"))) {
        ok = air.setWlan0(rest.at(0) == QLatin1String("present"));
    } else {
        return usage();
    }
    if (!ok) {
        err << "qv61-sim wifi: " << verb << " failed\n";
        return 1;
    }
    return 0;
}
