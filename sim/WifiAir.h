#ifndef WIFIAIR_H
#define WIFIAIR_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The radio neighbourhood of the simulated printer, kept in the device root
// (sim/air) so that the stand-ins of the Wi-Fi tools can follow it: iwlist
// lists its networks, wpa_supplicant and wpa_cli associate only with a network
// on the air whose key matches /opt/tmp/wifi.conf, udhcpc hands out the
// network's address after the join delay (its pid file standing for the
// client that keeps renewing it), ifconfig shows wlan0 with it, killall ends
// the supplicant's association and the lease, and kill ends the lease when
// it names the wlan0 client's pid. The air answers
// as its outcome says: a network joins, joins without giving an address, or
// stays silent (the supplicant never associates). Without wlan0 every tool
// reports a missing interface.
class WifiAir
{
public:
    struct Network {
        QString name;
        int level = -50;               // dBm
        QString security = QStringLiteral("wpa");   // open, wep or wpa
        QString password;
        QString address = QStringLiteral("192.168.7.20");
    };

    // wlan0's hardware address, as ifconfig shows it and the kernel lists
    // it under /sys/class/net/wlan0/address.
    static constexpr const char *kWlan0Hardware = "02:51:56:00:00:01";

    explicit WifiAir(const QString &root);

    // Lays an empty air with wlan0 present (part of every new root), and
    // wlan0's hardware address where the kernel lists it.
    bool create();
    // Adds a network or replaces the one of the same name (keeping its place).
    bool add(const Network &network);
    bool remove(const QString &name);
    void clear();
    bool setDelaySeconds(double seconds);
    bool setOutcome(const QString &outcome);   // joins, no-address, silent
    bool setWlan0(bool present);
    QList<Network> networks() const;

    // The stand-ins that follow the air, name -> script.
    static QMap<QString, QByteArray> standIns(const QString &root);

    // qv61-sim wifi DIR ...
    static int command(const QStringList &args);

private:
    QString dir(const QString &rel = QString()) const;
    QString findNetwork(const QString &name) const;
    bool writeFile(const QString &path, const QByteArray &data) const;

    QString m_root;
};

#endif
