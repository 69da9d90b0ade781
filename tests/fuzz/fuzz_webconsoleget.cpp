// The web console's answer to a GET, fed the URL as the server hands it
// over: whatever the URL, what is sent is a page of the client folder, or a
// real file of a picture folder (never a link, never past the size bound),
// or nothing.
#include "FuzzSupport.h"
#include "device/DeviceRoot.h"
#include "webConsole/ChatDaemon.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace {
const char *const kClientFolder = "/opt/project/client/";
const char *const kPictureFolders[] = {"/tmp/mnt/dev/mmcblk0p3/model/pic/",
                                       "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/", "/opt/usb/pic/"};
const char *const kFolderPicture = "/opt/bin/folder.bmp";

bool servedIsAllowed(const ChatDaemon::GetAnswer &answer)
{
    const QString device = DeviceRoot::toDevicePath(answer.hostFile);
    if (answer.maxBytes < 0)
        return device.startsWith(QLatin1String(kClientFolder));
    if (device == QLatin1String(kFolderPicture))
        return true;
    for (const char *folder : kPictureFolders)
        if (device.startsWith(QLatin1String(folder)))
            return !QFileInfo(answer.hostFile).isSymLink();
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QString root = fuzz::setUp(argc, argv);
    // A page, thumbnails, a link in a thumbnail folder to the program's log,
    // and files next to the folders a careless join could reach.
    fuzz::writeFile(root + QStringLiteral("/opt/project/client/Home.html"), "<html></html>");
    fuzz::writeFile(root + QStringLiteral("/opt/project/clientx.html"), "outside");
    fuzz::writeFile(root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/pic/cube.png"), "png");
    fuzz::writeFile(root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"), "log");
    fuzz::writeFile(root + QStringLiteral("/opt/usb/pic/a.bmp"), "bmp");
    fuzz::writeFile(root + QStringLiteral("/opt/bin/folder.bmp"), "bmp");
    const QByteArray link = QFile::encodeName(root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/pic/log.png"));
    const QByteArray target = QFile::encodeName(root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"));
    if (::symlink(target.constData(), link.constData()) != 0 && errno != EEXIST)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The server hands the URL over as a C string.
    const QByteArray url = fuzz::bytesOf(data, size).split('\0').value(0);
    ChatDaemon::GetAnswer answer;
    if (ChatDaemon::answerGet(url.constData(), &answer) && !servedIsAllowed(answer))
        __builtin_trap();
    return 0;
}
