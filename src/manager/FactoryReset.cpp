/*
 * Puts the device back to its delivered state by rewriting settings, files and the job folder in a
 * fixed sequence. The path helpers give device paths, which DeviceRoot::path maps before the file
 * calls here use them. The steps pass no data to one another, and a failed one is logged at most,
 * so the later ones still run.
 */
#include "manager/FactoryReset.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString FactoryReset::rememberedNetworksPath()
{
    return QStringLiteral("/opt/var/rememberWifi.conf");
}

QString FactoryReset::jobFolder()
{
    return QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
}

QString FactoryReset::sampleArchive()
{
    return QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model.tar.xz");
}

QString FactoryReset::cloudTokenPath()
{
    return DeviceRoot::programDir() + QStringLiteral("/sparkCloud/tokenNew.txt");
}

// Both macros must expand to string literals or this does not compile. With "Shop" and "abc" the
// line reads "name:Shop pass:abc", ended by a carriage return and a line feed.
QString FactoryReset::factoryNetworkLine()
{
    return QStringLiteral("name:") + QStringLiteral(QV61_FACTORY_WIFI_SSID) + QStringLiteral(" pass:")
        + QStringLiteral(QV61_FACTORY_WIFI_PASSWORD) + QStringLiteral("\r\n");
}

void FactoryReset::restore()
{
    resetFirstStart();
    restoreRememberedNetworks();
    restoreSampleJobs();
    removeCloudToken();
    resetSettings();
}

void FactoryReset::resetFirstStart()
{
    PickSettingsConf settings;
    settings.setFirstUp();
    settings.resetCountry();
    settings.resetLanguage();
    settings.setDoubleConnectWifi(QStringLiteral("0"));
}

bool FactoryReset::restoreRememberedNetworks()
{
    const QString path = DeviceRoot::path(rememberedNetworksPath());
    // The result of remove is ignored because it also fails when there was no file. Only a file
    // that is still there afterwards counts as an error.
    QFile::remove(path);
    if (QFile::exists(path)) {
        qWarning() << __FILE__ << __FUNCTION__ << "cannot delete" << rememberedNetworksPath();
        return false;
    }
    // The file holds passwords: it is made private before the first byte goes
    // in, and appears under its name only whole.
    const QByteArray line = factoryNetworkLine().toUtf8();
    const QByteArray target = QFile::encodeName(path);
    // The temporary sits in the same directory, so the rename stays within one file system and is
    // atomic. A leftover from an interrupted run is unlinked first, since O_EXCL would refuse it.
    const QByteArray temporary = target + ".new";
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The umask can take bits away from the mode given to open; fchmod sets exactly 0600. If open
    // failed, ok is false and the writing is skipped.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
    qint64 done = 0;
    // write may take only part of the data: of 60 bytes it may accept 20, and the next round asks
    // for the other 40. An interrupted call is repeated; any other error, or 0 bytes, ends the
    // loop.
    while (ok && done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? n : 0;
    }
    // The data is forced to storage before the rename, so a power cut cannot leave the final name
    // on an empty file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when an earlier step failed.
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        qWarning() << __FILE__ << __FUNCTION__ << "cannot write" << rememberedNetworksPath();
    }
    return ok;
}

void FactoryReset::restoreSampleJobs()
{
    const QString folder = DeviceRoot::path(jobFolder());
    // Every stored job goes, not just the samples. The folder is then recreated because tar -C
    // needs an existing directory.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // xzcat ARCHIVE | tar -xvf - -C FOLDER/
    const CommandRunner::Result r = CommandRunner::runPipeline(
        {{QStringLiteral("xzcat"), sampleArchive()},
         {QStringLiteral("tar"), QStringLiteral("-xvf"), QStringLiteral("-"), QStringLiteral("-C"), jobFolder() + QLatin1Char('/')}});
    // The exit code is only logged, so a failed unpacking leaves the folder empty or partly
    // filled.
    qDebug() << __FILE__ << __FUNCTION__ << "sample jobs unpacked:" << r.exitCode << r.output;
    ::sync();
}

void FactoryReset::removeCloudToken()
{
    QFile::remove(DeviceRoot::path(cloudTokenPath()));
}

void FactoryReset::resetSettings()
{
    // Runs last in restore. Switches are stored as the words "on", "off" or "yes", so a bool would
    // not fit these setters.
    PickSettingsConf settings;
    settings.resetWifi();
    settings.setFirstHotkey(0);             // FilamentPoint
    settings.setSecondHotkey(1);            // LevelPoint
    settings.setBrightnessLevel(QStringLiteral("5"));
    settings.setBrightnessLevel_right(QStringLiteral("5"));
    settings.resetDemo();
    settings.setZOffset(0);
    settings.disableProxy();
    settings.setProxyPassword(QString());
    settings.setProxyPort(QString());
    settings.setProxyServer(QString());
    settings.setProxyUrl(QString());
    settings.setProxyUsername(QString());
    settings.setAutoLevel(QStringLiteral("on"));
    settings.setSsidOfWifi(QString());
    settings.setPassOfWifi(QString());
    settings.setGcodeSetting(QStringLiteral("off"));
    settings.setStaticDns(QString());
    settings.setStaticEnable(QStringLiteral("off"));
    settings.setStaticGateway(QString());
    settings.setStaticIp(QString());
    settings.setStaticMask(QString());
    settings.setLatestPrintPara(QString());
    settings.setWebConsoleUserID(QStringLiteral("admin"));
    settings.setWebConsolePassword(PickSettingsConf::defaultWebPassword());
    settings.setIsFirstLoginWebConsole(QStringLiteral("yes"));
    settings.setVolume(127);
    settings.setHelpful(QStringLiteral("off"));
}
