// The nozzle (M104) and plate (M140) temperatures a job sets, read from the
// file (ReadFileGetTemp): a plain G-code job when the first byte is even, a
// `.g3tolv` job (its G-code from the header's gcodeStart) when odd.
#include "FuzzSupport.h"
#include "tool/ReadFileGetTemp.h"

static QString g_root;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_root = fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString name = (data[0] & 1) ? QStringLiteral("/job/in.g3tolv") : QStringLiteral("/job/in.gcode");
    if (!fuzz::writeFile(g_root + name, fuzz::bytesOf(data + 1, size - 1)))
        return 0;
    ReadFileGetTemp reader;
    bool finished = false;
    QObject::connect(&reader, &ReadFileGetTemp::sig_finish, [&finished](const QString &nozzle, const QString &plate) {
        // What is found is one word of at most 29 characters.
        if (nozzle.isEmpty() || plate.isEmpty() || nozzle.size() > 29 || plate.size() > 29)
            __builtin_trap();
        finished = true;
    });
    reader.setFileName(name);
    reader.run();
    if (!finished)
        __builtin_trap();
    QFile::remove(g_root + name);
    return 0;
}
