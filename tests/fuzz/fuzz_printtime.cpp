// The print time a plain G-code job states ("TIME" line), read from the file
// as the job browser does (ReadFileGetGcodeTime).
#include "FuzzSupport.h"
#include "tool/ReadFileGetGcodeTime.h"

static QString g_root;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_root = fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!fuzz::writeFile(g_root + QStringLiteral("/job/in.gcode"), fuzz::bytesOf(data, size)))
        return 0;
    ReadFileGetGcodeTime reader;
    bool finished = false;
    QObject::connect(&reader, &ReadFileGetGcodeTime::sig_finishGetTime, [&finished](int) { finished = true; });
    reader.setFileName(QStringLiteral("/job/in.gcode"));
    reader.run();
    if (!finished)
        __builtin_trap();
    return 0;
}
