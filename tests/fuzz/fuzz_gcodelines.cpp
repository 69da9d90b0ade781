// The job's G-code line reader (GcodeLineReader), on a job's bytes: lines
// never longer than kMaxLine, never more bytes read than allowed. The first
// byte picks the allowance, so short ones are tried too.
#include "FuzzSupport.h"
#include "tool/GcodeLineReader.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qint64 allowed = data[0] < 128 ? GcodeLineReader::kMaxBytes : qint64(data[0] - 128) * 64;
    QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    GcodeLineReader reader(&buffer, allowed);
    QByteArray line;
    qint64 lines = 0;
    while (reader.next(&line)) {
        if (line.size() > GcodeLineReader::kMaxLine || ++lines > qint64(size))
            __builtin_trap();
    }
    if (reader.bytesRead() > allowed + GcodeLineReader::kMaxLine + 1 || reader.bytesRead() > qint64(size - 1))
        __builtin_trap();
    return 0;
}
