// A `.g3tolv` job as it comes on a stick, from the local API or a cloud: the
// 60-byte header, and the thumbnail it points at copied out for the job
// browser (checkBmpOut), as the program does for every job it lists.
#include "FuzzSupport.h"
#include "tool/assistantFuncs.h"

#include <QFileInfo>

static QString g_root;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_root = fuzz::setUp(argc, argv);
    QDir().mkpath(g_root + QStringLiteral("/job"));
    QDir().mkpath(g_root + QStringLiteral("/pic"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    Header header;
    const bool parsed = parseJobHeader(bytes.left(kJobHeaderSize), &header);
    if (parsed != (size >= size_t(kJobHeaderSize)))
        __builtin_trap();
    if (!fuzz::writeFile(g_root + QStringLiteral("/job/in.g3tolv"), bytes))
        return 0;
    Header fromFile;
    if (readJobHeader(g_root + QStringLiteral("/job/in.g3tolv"), &fromFile) != parsed)
        __builtin_trap();
    checkBmpOut(QFileInfo(QStringLiteral("/job/in.g3tolv")), QStringLiteral("/pic"));
    // The thumbnail never holds more than the file has after imgStart0.
    const QFileInfo thumb(g_root + QStringLiteral("/pic/in.bmp"));
    if (parsed && thumb.exists() && thumb.size() > qint64(size))
        __builtin_trap();
    QFile::remove(thumb.filePath());
    return 0;
}
