// The remembered-networks file: its names come from the air, and a damaged
// file must cost no more than its damaged lines.
#include "FuzzSupport.h"
#include "keyboard/CKeyBoard.h"

#include <QByteArray>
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
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    CKeyBoard::parseRememberedNetworks(content);
    return 0;
}
