#ifndef ASSISTANTFUNCS_H
#define ASSISTANTFUNCS_H

#include <QFileInfo>
#include <QFileInfoList>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <cstdint>

// The printer's own job file (suffix "g3tolv", any case): this 60-byte
// little-endian header, a BMP thumbnail from imgStart0 up to imgStart1, then
// G-code from gcodeStart to the end. The program only ever reads job files.
struct Header {
    char magic[16];             // begins "g3tolv 1.0"
    uint32_t imgStart0;         // first byte of the thumbnail
    uint32_t imgStart1;         // first byte after it
    uint32_t gcodeStart;        // first G-code character
    uint32_t timeUsed;          // estimated print time, seconds
    uint32_t materialUsed[2];   // filament per extruder, mm
    uint16_t flags;
    uint16_t layerHeight;
    uint16_t infill;
    uint16_t shellCount;
    uint16_t speed;
    uint16_t platformTemp;
    uint16_t extruderTemp[2];
    uint8_t material[2];
    uint8_t reserved[2];
};
static_assert(sizeof(Header) == 60, "the job-file header is 60 bytes");

constexpr int kJobHeaderSize = 60;

// Reads the header at the start of a job file (host path). False when the
// file cannot be opened or is shorter than a header.
bool readJobHeader(const QString &filePath, Header *header);
// The same from the 60 bytes already read.
bool parseJobHeader(const QByteArray &bytes, Header *header);
// True for the job-file suffix "g3tolv", in any case.
bool isJobFileSuffix(const QString &suffix);

// Process-wide globals.
extern QRectF sceneRect;   // (0, 0, 854, 480): the scene of every page
extern bool usbBlock;      // true while the job browser works on the USB stick

// Thumbnails and the job store.
void checkBmpOut(QFileInfo fileAim, QString aimDir);
void establishedDirs(QString destDir, QString aimDir);
bool bmpCopyFile(const QString &fromFileName, const QString &toFileName);
QFileInfoList checkNeedFileOut(QFileInfoList fileInfoList, QString type1, QString type2, QString type3);
QFileInfoList checkNeedPicOut(QFileInfoList fileInfoList, QString type1);

// First start.
bool getMachineFirstStart();
void resetMachineFirstStart();

// Text between two markers.
QString pickQStrEndStr(QString first, QString second, QString source);
char *pickStrEndStr(const char *dest, const char *scr, const char *end, char *buff, size_t capacity);

// Link state of a network interface: 1 up, 0 down, -1 unknown.
int get_netlink_status(const char *if_name);

#endif
