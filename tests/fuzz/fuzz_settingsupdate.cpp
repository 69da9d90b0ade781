// A stick's update description, settings.update (INI), read as the tools
// menu reads it to offer the package (ToolPage::packageVersion).
#include "FuzzSupport.h"
#include "classParts/ToolPage/ToolPage.h"

static QString g_root;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_root = fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A file of its own for each input: QSettings keeps what it read of a
    // path, and takes a file of the same size and time for the same file.
    static unsigned run = 0;
    const QString path = g_root + QStringLiteral("/stick/%1/settings.update").arg(++run);
    if (!fuzz::writeFile(path, fuzz::bytesOf(data, size)))
        return 0;
    const QString version = ToolPage::packageVersion(path);
    if (size > 64 * 1024 && !version.isEmpty())
        __builtin_trap();
    QDir(QFileInfo(path).path()).removeRecursively();
    return 0;
}
