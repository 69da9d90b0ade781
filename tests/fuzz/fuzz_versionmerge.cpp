// versionmerge's reading of the settings files: the update's
// tmp/settings.update and the printer's var/settings.conf, which it reads and
// writes back with the new version (VersionMerge::merge). The input is the
// update's file, then after a line "--8<--" the printer's.
#include "FuzzSupport.h"
#include "versionmerge/VersionMerge.h"

#include <QSettings>

static QString g_root;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_root = fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const int cut = bytes.indexOf("\n--8<--\n");
    const QByteArray update = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray settings = cut < 0 ? QByteArray() : bytes.mid(cut + 8);
    // A folder of its own for each input: QSettings keeps what it read of a
    // path, and takes a file of the same size and time for the same file.
    static unsigned run = 0;
    const QString top = QStringLiteral("/opt%1").arg(++run);
    QDir().mkpath(g_root + top + QStringLiteral("/project"));
    const QString updateFile = g_root + top + QStringLiteral("/tmp/settings.update");
    const QString settingsFile = g_root + top + QStringLiteral("/var/settings.conf");
    if (!fuzz::writeFile(updateFile, update) || !fuzz::writeFile(settingsFile, settings))
        return 0;
    const bool merged = VersionMerge::merge(top + QStringLiteral("/project"));
    if (merged) {
        // The version it carried over is the one the update names.
        const QString offered = QSettings(updateFile, QSettings::IniFormat).value(QStringLiteral("version")).toString();
        const QString now = QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("version")).toString();
        if (offered.isEmpty() || now != offered)
            __builtin_trap();
    }
    QDir(g_root + top).removeRecursively();
    return 0;
}
