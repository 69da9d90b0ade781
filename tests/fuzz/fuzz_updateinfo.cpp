// The update store's info file (version, urlKey, md5sum), read as the update
// check reads the store's answer (NetUpdate::readInfoFile).
#include "FuzzSupport.h"
#include "classParts/NetUpdate/NetUpdate.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    NetUpdate::Info info;
    if (NetUpdate::readInfoFile(fuzz::bytesOf(data, size), &info)) {
        // What the check does next with it: the version comparison and the package's name.
        NetUpdate::isNewerVersion(info.version, QStringLiteral("V2.0.9"));
        NetUpdate::packageName(QUrl(info.url, QUrl::TolerantMode));
    }
    return 0;
}
