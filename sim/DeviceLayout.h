#ifndef DEVICELAYOUT_H
#define DEVICELAYOUT_H

#include <QMap>
#include <QString>
#include <QStringList>

// Lays out a fresh device root: the folders of the data partition and of
// /opt, the sysfs GPIO lines, the fonts, and the stand-ins of the device tools.
class DeviceLayout
{
public:
    explicit DeviceLayout(const QString &root);

    // settings: written into /opt/var/settings.conf when not empty
    // (otherwise the file stays absent, as on a factory-fresh printer).
    bool create(const QMap<QString, QString> &settings, QString *error);

    // The sample jobs of the job folder (an xz-compressed tar), as a device path.
    static QString sampleArchive();
    // Unpacks them into the job folder, as a printer leaves the factory.
    bool unpackSampleJobs(QString *error);

    // A configured printer: English, United States, first start done.
    static QMap<QString, QString> seededSettings();

    // The device tools that exist only as stand-ins inside a root.
    static QStringList deviceTools();
    static QStringList optScripts();

    // The lines every stand-in starts with (after setting root and name) to
    // record its call in sim/commands.log: the name and each argument, tab-
    // separated, one line per call, appended in a single write so that
    // stand-ins running at once never mix their lines.
    static QByteArray callRecord();

    // Writes one stand-in script at hostPath.
    bool writeStandIn(const QString &hostPath) const;
    bool writeScript(const QString &hostPath, const QByteArray &script) const;
    // The signing tool, the key script and the printer's key pair.
    bool writeCloudKeyTools();
    // The upload tool and the time-lapse script of the Polar Cloud posting.
    bool writeCloudPostTools();
    // The network summary tool: what the link that is up holds.
    bool writeNetworkTool();

private:
    bool makeDir(const QString &devicePath);
    bool writeFile(const QString &devicePath, const QByteArray &data);
    QString host(const QString &devicePath) const;

    QString m_root;
    QString m_error;
};

#endif
