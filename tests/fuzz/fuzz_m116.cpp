// The controller's switch replies: M116 (the probe switch), M121 and M122
// (motion), all read by SerialObject::switchReply, whatever bytes the board
// or the line sends.
#include "FuzzSupport.h"
#include "serial/SerialObject.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(fuzz::bytesOf(data, size));
    const SerialObject::SwitchReply s = SerialObject::switchReply(reply);
    // A reply too short to hold the deciding letter never reads as touched
    // or at rest.
    if (reply.trimmed().size() < 4 && s != SerialObject::SwitchReply::Unknown)
        __builtin_trap();
    return 0;
}
