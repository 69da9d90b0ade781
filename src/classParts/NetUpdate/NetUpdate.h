#ifndef NETUPDATE_H
#define NETUPDATE_H

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

// The printer's own firmware update over the network: asks the maker's update
// store whether a newer firmware is offered, tells the web console through the
// status hub, and downloads the package into the data partition, where it gets
// its final name only once its MD5 digest matches the store's. Certificates are
// always verified; a package name from the store is never trusted as a path.
// Both the info file and the package keep to the limits of every download
// (tool/DownloadLimits.h): only bytes as stored, the info file no larger
// than one can be, the package no larger than the room its partition has.
class NetUpdate : public QObject
{
    Q_OBJECT
public:
    // How the last check ended. A store that could not be asked, or that
    // answered with no usable info file, is not the same as a store offering
    // nothing newer: the panel tells the user which it was.
    enum class CheckOutcome { NotChecked, Offered, NothingNewer, Failed };

    NetUpdate();
    ~NetUpdate() override;

    void setMountUsbPath(QString path);

    // Blocks the calling thread (in a local event loop) for at most about 20 s.
    bool checkTheUpdate();
    CheckOutcome lastCheck() const { return m_lastCheck; }

    // "https://host[:port]": the configured store, or under a device root the
    // loopback store named in sim/update-store.
    static QString storeBase();
    // Dotted versions field by field: digits as numbers, other fields as
    // text, a missing field as 0. "QV61-N.N.N": the prefixes must be equal
    // and every number is compared as a number.
    static bool isNewerVersion(const QString &offered, const QString &installed);
    // The package's name in the data partition, or empty when the URL's last
    // segment cannot be one.
    static QString packageName(const QUrl &url);
    // The update store's info file (INI: version, urlKey, md5sum): false
    // unless it holds all three and is no larger than an info file can be.
    struct Info {
        QString version;
        QString url;
        QString md5sum;
    };
    static bool readInfoFile(const QByteArray &bytes, Info *info);

public slots:
    void startForSignalThread();
    void startDownload();
    void startGoWork();
    void getDownLoadUrl(QUrl url);
    void setProxy();

private slots:
    void checkAnswer();
    void httpReadyRead();
    void updateDataReadProcess(qint64 read, qint64 total);
    void httpFinished();
    void transferStalled();

signals:
    void sig_downBytes_KB(qreal read, qreal total);
    void sig_downloadFinished();
    void sig_downloadFailed();
    void sig_sendNewVersion(QString version);

private:
    void prepareRequest(QNetworkRequest &request) const;
    QString computeDigest(const QString &hostPath);
    bool installPackage(const QString &tmpPath, const QString &finalPath);
    void failDownload();
    // The answer's headers allow it to be stored: not encoded, not announced
    // larger than the room there is.
    bool acceptableAnswer();
    void refuseDownload();

    QNetworkReply *m_reply = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkProxy m_proxy;
    QString m_usbPath;
    QUrl m_downUrl;
    QFile *m_file = nullptr;
    QString m_filename;
    QString m_md5sumFromWeb;
    QTimer *m_stallTimer = nullptr;
    bool m_writeFailed = false;
    bool m_refused = false;      // encoded, or larger than the room for it
    qint64 m_byteCap = -1;       // what the package may take of the partition; -1 unknown
    qint64 m_written = 0;
    bool m_checking = false;
    CheckOutcome m_lastCheck = CheckOutcome::NotChecked;
};

#endif
