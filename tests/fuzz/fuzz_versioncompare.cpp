// The update store's offered version against the installed one: both are
// outside text (the store's info file, a stick's version file).
#include "FuzzSupport.h"
#include "classParts/NetUpdate/NetUpdate.h"

#include <QString>
#include <cstdint>

// In a device root of its own, like every target, so nothing it reaches can
// touch this machine's own device files.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const int cut = bytes.indexOf('\n');
    const QString offered = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString installed = QString::fromUtf8(cut < 0 ? QByteArray() : bytes.mid(cut + 1));
    const bool newer = NetUpdate::isNewerVersion(offered, installed);
    // A version is never newer than itself, and never newer both ways.
    if (NetUpdate::isNewerVersion(offered, offered) || (newer && NetUpdate::isNewerVersion(installed, offered)))
        __builtin_trap();
    return 0;
}
