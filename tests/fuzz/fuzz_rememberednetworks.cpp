// The remembered-networks file: its names come from the air, and a damaged
// file must cost no more than its damaged lines.
#include "keyboard/CKeyBoard.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    CKeyBoard::parseRememberedNetworks(content);
    return 0;
}
