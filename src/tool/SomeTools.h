#ifndef SOMETOOLS_H
#define SOMETOOLS_H

#include <QByteArray>
#include <QObject>
#include <QString>

// File digests and the wpa_supplicant configuration writer. Only static
// operations; never instantiated.
class SomeTools : public QObject
{
    Q_OBJECT
public:
    // Raw 16-byte MD5 of the file, empty when it cannot be opened.
    static QByteArray getFileMd5(QString filePath);
    // True when both files exist and their MD5 digests are equal.
    static bool isFilesSame(QString file_source, QString file_aim);
    // Writes /opt/tmp/wifi.conf for the network being joined (type "open" or
    // "", "wep", anything else WPA). False, with the old file left in place
    // and the reason logged, for a line break or NUL in the SSID or key, an
    // SSID that is empty or over 32 bytes, a key wpa_supplicant would not
    // take for its type, or a file that cannot be written.
    static bool writeWifiConfFile(QString ssid, QString key, QString type);
    // Why writeWifiConfFile would refuse the network, in a few words fit for
    // the web console's answer; empty when it would write it. Lets a request
    // be turned away before anything is saved or shown.
    static QString wifiConfRefusal(const QString &ssid, const QString &key, const QString &type);

    static QString wifiConfDevicePath();

private:
    SomeTools() = delete;
};

#endif
