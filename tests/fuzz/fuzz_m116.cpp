// The controller's switch replies: M116 (the probe switch), M121 and M122
// (motion), all read by SerialObject::switchReply: "ok T" or "ok F", and
// Unknown for anything else, so a garbled reply never reads as "at rest".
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
    const QString r = reply.trimmed();
    if (s == SerialObject::SwitchReply::T && r != QLatin1String("ok T"))
        __builtin_trap();
    if (s == SerialObject::SwitchReply::F && r != QLatin1String("ok F"))
        __builtin_trap();
    if (s == SerialObject::SwitchReply::Unknown && (r == QLatin1String("ok T") || r == QLatin1String("ok F")))
        __builtin_trap();
    return 0;
}
