/*
 * Builds printer job files and sliced G-code in memory and puts them on disk. A caller makes the
 * parts with thumbnail() and slicedGcode(), places them in a JobSpec, has jobFile() join them
 * behind a 60-byte header, and stores the result with write(). writeLargeGcode() goes straight to
 * the file instead, with slicedGcode() for the head and layer() for the bulk. The output depends
 * on the arguments alone, so equal specs give equal bytes.
 */
#include "JobFileFactory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

namespace {

// Overwrites four bytes in place and does not grow the array: at + 4 must not exceed b.size().
void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b.data()) + at);
}

QByteArray layer(int n)
{
    QByteArray out;
    out += ";LAYER:" + QByteArray::number(n) + "\n";
    out += "G0 F3600 X20.000 Y20.000 Z" + QByteArray::number(0.2 + n * 0.2, 'f', 3) + "\n";
    for (int i = 0; i < 38; ++i) {
        // Ten points to a row, and i / 10 is an integer division: i = 37 gives x = 20 + 7 * 4.5 =
        // 51.5 and y = 20 + 3 * 7.25 = 41.75.
        const double x = 20 + (i % 10) * 4.5, y = 20 + (i / 10) * 7.25;
        // E keeps rising across layers, as the absolute extrusion set by M82 needs: layer 0 ends
        // at 1.85 and layer 1 starts at 0.05 * 38 = 1.9.
        out += "G1 X" + QByteArray::number(x, 'f', 3) + " Y" + QByteArray::number(y, 'f', 3) + " E"
            + QByteArray::number(0.05 * (n * 38 + i), 'f', 5) + "\n";
    }
    return out;
}

}  // namespace

QByteArray JobFileFactory::thumbnail(int w, int h, const QColor &color)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(QColor("#f0f0f0"));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 7 < 3)
                img.setPixelColor(x, y, color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return bytes;
}

QByteArray JobFileFactory::jobFile(const JobSpec &spec)
{
    QByteArray header(60, '\0');
    // Swaps at most 16 bytes for equally many, so the header keeps its 60 bytes; the ten-character
    // default leaves bytes 10 to 15 zero.
    header.replace(0, qMin(16, spec.magic.size()), spec.magic.left(16));
    const quint32 img0 = 60;
    const quint32 img1 = img0 + quint32(spec.thumbnail.size());
    const quint32 gcode = img1;
    // A given offset changes only the header field, not where the parts lie, so a test can make
    // the two disagree. Zero counts as given.
    put32(header, 16, spec.imgStart0 >= 0 ? quint32(spec.imgStart0) : img0);
    put32(header, 20, spec.imgStart1 >= 0 ? quint32(spec.imgStart1) : img1);
    put32(header, 24, spec.gcodeStart >= 0 ? quint32(spec.gcodeStart) : gcode);
    put32(header, 28, spec.timeUsed);
    put32(header, 32, spec.material0);
    put32(header, 36, spec.material1);
    QByteArray file = header + spec.thumbnail + spec.gcode;
    // Zero gives an empty file; a length beyond the end changes nothing.
    if (spec.truncateTo >= 0)
        file.truncate(int(spec.truncateTo));
    return file;
}

QByteArray JobFileFactory::slicedGcode(const GcodeSpec &spec)
{
    QByteArray out;
    for (int i = 0; i < spec.leadingComments; ++i)
        out += ";comment line " + QByteArray::number(i) + "\n";
    out += ";FLAVOR:Marlin\n";
    if (spec.timeSeconds >= 0)
        out += ";TIME:" + QByteArray::number(spec.timeSeconds) + "\n";
    out += ";Filament used: 1.84m\n;Layer height: 0.2\n;Generated for tests\n";
    out += "M140 S" + QByteArray::number(spec.plate) + "\n";
    out += "M105\n";
    out += "M190 S" + QByteArray::number(spec.plate) + "\n";
    out += "M104 S" + QByteArray::number(spec.nozzle) + "\n";
    out += "M105\n";
    out += "M109 S" + QByteArray::number(spec.nozzle) + "\n";
    out += "M82 ;absolute extrusion mode\nG28 ;Home\nG92 E0\n";
    for (int n = 0; n < spec.layers; ++n)
        out += layer(n);
    out += "M140 S0\nM104 S0\nM84\n;End of Gcode\n";
    return out;
}

bool JobFileFactory::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool JobFileFactory::writeLargeGcode(const QString &path, qint64 bytes, const GcodeSpec &head)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    GcodeSpec first = head;
    first.layers = 1;
    QByteArray start = slicedGcode(first);
    if (f.write(start) != start.size())
        return false;
    qint64 written = start.size();
    // Many layers per write keeps this fast for a gigabyte.
    QByteArray block;
    for (int n = 1; n <= 64; ++n)
        block += layer(n);
    // Whole blocks are added, so the size passes the wanted one by less than a block; a head that
    // is already long enough gets none.
    while (written < bytes) {
        if (f.write(block) != block.size())
            return false;
        written += block.size();
    }
    return true;
}
