#ifndef JOBFILEFACTORY_H
#define JOBFILEFACTORY_H

#include <QByteArray>
#include <QColor>
#include <QString>

// Makes job files for tests: printer job files (60-byte header, BMP
// thumbnail, G-code), damaged ones, and plain sliced G-code.
class JobFileFactory
{
public:
    struct JobSpec {
        QByteArray magic = "g3tolv 1.0";
        QByteArray thumbnail;          // placed right after the header
        QByteArray gcode;              // placed right after the thumbnail
        quint32 timeUsed = 0;
        quint32 material0 = 0;
        quint32 material1 = 0;
        // Offsets written into the header; -1 takes the true ones.
        qint64 imgStart0 = -1;
        qint64 imgStart1 = -1;
        qint64 gcodeStart = -1;
        qint64 truncateTo = -1;        // cut the file to this many bytes
    };

    // A BMP picture of w x h with a stripe pattern in `color`.
    static QByteArray thumbnail(int w = 40, int h = 30, const QColor &color = QColor("#11a19c"));

    static QByteArray jobFile(const JobSpec &spec);

    struct GcodeSpec {
        int layers = 3;                 // each layer is about 40 lines
        int timeSeconds = -1;           // writes ";TIME:<n>" after the flavour line; -1 none
        int nozzle = 215;
        int plate = 60;
        int leadingComments = 0;        // comment lines before anything else
    };
    // Sliced G-code as a slicer writes it: comments, heat-up, moves.
    static QByteArray slicedGcode(const GcodeSpec &spec);

    // Writes `bytes` to path, making folders; false on failure.
    static bool write(const QString &path, const QByteArray &bytes);

    // Writes sliced G-code of at least `bytes` bytes straight to disk, a
    // layer at a time, so a gigabyte never sits in memory.
    static bool writeLargeGcode(const QString &path, qint64 bytes, const GcodeSpec &head);
};

#endif
