// Build-time tool: makes the sample jobs a printer ships with, as the archive
// the factory reset unpacks into the job folder.
//
//   samplejobs ARCHIVE [FOLDER]
//
// Writes ARCHIVE (an xz-compressed tar) holding source/NAME.g3tolv, the job
// files, and pic/NAME.bmp, their thumbnails, for every sample below. With
// FOLDER the two subfolders are also left there. The jobs are sliced here:
// a few layers of perimeters and infill for simple shapes, with the printer's
// 60-byte header and an 80 x 60 thumbnail drawn from the same shape. The
// archive is byte for byte the same on every build (sorted names, fixed
// times and owners).
#include "tool/assistantFuncs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <QtMath>

#include <cstring>
#include <functional>

namespace {

constexpr double kFilamentDiameter = 1.75;
constexpr double kLineWidth = 0.4;
constexpr double kCentreX = 120.0;
constexpr double kCentreY = 75.0;

// One sample: its outline at each height (one or more closed loops, in mm
// around the centre), its height and its print settings.
struct Sample {
    QString name;
    double height;
    double layerHeight;
    int nozzle;
    int plate;
    std::function<QList<QPolygonF>(double z)> loops;
    QColor colour;
};

QPolygonF circle(double r, int segments, double phase = 0.0, double cx = 0.0, double cy = 0.0)
{
    QPolygonF p;
    for (int i = 0; i < segments; ++i) {
        const double a = phase + 2 * M_PI * i / segments;
        p << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

QPolygonF rectangle(double w, double h)
{
    return QPolygonF({QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2), QPointF(-w / 2, h / 2)});
}

QList<Sample> samples()
{
    QList<Sample> list;
    // A 20 mm cube, the usual first print.
    list << Sample{QStringLiteral("calibration_cube"), 20.0, 0.3, 215, 60,
                   [](double) { return QList<QPolygonF>{rectangle(20, 20)}; }, QColor("#11a19c")};
    // A six-sided vase that narrows and turns as it rises.
    list << Sample{QStringLiteral("twisted_vase"), 30.0, 0.3, 215, 60,
                   [](double z) {
                       const double r = 14.0 - z * 0.12;
                       return QList<QPolygonF>{circle(r, 6, qDegreesToRadians(z * 2.0))};
                   },
                   QColor("#293878")};
    // A tag for a bag or a key ring: a rounded plate with a hole.
    list << Sample{QStringLiteral("key_tag"), 2.4, 0.3, 220, 60,
                   [](double) {
                       QPainterPath plate;
                       plate.addRoundedRect(QRectF(-25, -10, 50, 20), 5, 5);
                       QList<QPolygonF> loops;
                       for (const QPolygonF &p : plate.toSubpathPolygons())
                           loops << p;
                       loops << circle(3.0, 24, 0.0, -18.0, 0.0);
                       return loops;
                   },
                   QColor("#e85c58")};
    return list;
}

// Slices one sample: returns the G-code, and the filament used (mm) and the
// estimated time (s) through the pointers.
QByteArray slice(const Sample &s, double *filament, double *seconds)
{
    const double area = M_PI * (kFilamentDiameter / 2) * (kFilamentDiameter / 2);
    QByteArray out;
    QTextStream g(&out);
    g.setRealNumberNotation(QTextStream::FixedNotation);
    double e = 0.0, time = 0.0;
    QPointF at(0, 0);
    auto travel = [&](const QPointF &p, double z, bool withZ) {
        g.setRealNumberPrecision(3);
        g << "G0 F6000 X" << p.x() + kCentreX << " Y" << p.y() + kCentreY;
        if (withZ)
            g << " Z" << z;
        g << "\n";
        time += QLineF(at, p).length() / 100.0;
        at = p;
    };
    auto extrude = [&](const QPointF &p, double layer, double feed) {
        const double len = QLineF(at, p).length();
        e += len * kLineWidth * layer / area;
        g.setRealNumberPrecision(3);
        g << "G1 F" << int(feed * 60) << " X" << p.x() + kCentreX << " Y" << p.y() + kCentreY;
        g.setRealNumberPrecision(5);
        g << " E" << e << "\n";
        time += len / feed;
        at = p;
    };

    g << ";FLAVOR:RepRap\n";
    g << ";Sample job " << s.name << " for the QV61\n";
    g.setRealNumberPrecision(2);
    g << ";Layer height: " << s.layerHeight << "\n";
    g << "M140 S" << s.plate << "\n";
    g << "M104 S" << s.nozzle << " T0\n";
    g << "M190 S" << s.plate << "\n";
    g << "M109 S" << s.nozzle << " T0\n";
    g << "G21\nG90\nM82\nG92 E0\n";

    const int layers = int(std::round(s.height / s.layerHeight));
    for (int n = 0; n < layers; ++n) {
        const double z = s.layerHeight * (n + 1);
        g << ";LAYER:" << n << "\n";
        const QList<QPolygonF> loops = s.loops(z);
        bool first = true;
        // Two perimeters: the outline and one a line width inside the part
        // (inwards on the outline, outwards around a hole).
        for (const QPolygonF &loop : loops) {
            const QPointF c = loop.boundingRect().center();
            for (int k = 0; k < 2; ++k) {
                QPolygonF ring;
                const double w = loop.boundingRect().width(), h = loop.boundingRect().height();
                const double f = k == 0 ? 1.0 : qMax(0.1, 1.0 - 2 * kLineWidth / qMax(1.0, qMin(w, h)));
                const double g = &loop == &loops.first() ? f : 2.0 - f;
                for (const QPointF &p : loop)
                    ring << c + (p - c) * g;
                travel(ring.first(), z, first);
                first = false;
                for (int i = 1; i <= ring.size(); ++i)
                    if (ring[i % ring.size()] != at)
                        extrude(ring[i % ring.size()], s.layerHeight, k == 0 ? 25.0 : 35.0);
            }
        }
        // Sparse infill inside the first loop: parallel lines crossing its
        // box, kept inside by clipping them to the loop's inner half.
        const QRectF box = loops.first().boundingRect().adjusted(2, 2, -2, -2);
        const bool across = n % 2 == 0;
        const double step = n < 3 || n >= layers - 3 ? kLineWidth * 2.5 : 4.0;
        const double span = across ? box.height() : box.width();
        QPainterPath inside;
        inside.addPolygon(loops.first());
        for (int i = 1; i < loops.size(); ++i) {
            QPainterPath hole;
            hole.addPolygon(loops[i]);
            inside = inside.subtracted(hole);
        }
        bool forward = true;
        for (double d = 0.0; d <= span && box.isValid(); d += step) {
            QPointF a = across ? QPointF(box.left(), box.top() + d) : QPointF(box.left() + d, box.top());
            QPointF b = across ? QPointF(box.right(), box.top() + d) : QPointF(box.left() + d, box.bottom());
            if (!inside.contains(a) || !inside.contains(b) || !inside.contains((a + b) / 2))
                continue;
            if (!forward)
                std::swap(a, b);
            forward = !forward;
            travel(a, z, false);
            extrude(b, s.layerHeight, 45.0);
        }
    }
    g << ";END\n";
    g << "M104 S0 T0\nM140 S0\nM107\nG91\nG1 Z5 F600\nG90\nM84\n";
    g.flush();
    *filament = e;
    *seconds = time * 1.15 + 120;     // heating and the machine's own moves
    return out;
}

// The thumbnail: the sample's outline, drawn in perspective as a solid.
QByteArray thumbnail(const Sample &s)
{
    QImage img(80, 60, QImage::Format_RGB32);
    img.fill(QColor("#f4f4f4"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int layers = 24;
    const double scale = 38.0 / qMax(30.0, s.loops(0).first().boundingRect().width() * 1.2 + s.height * 0.6);
    for (int i = 0; i <= layers; ++i) {
        const double z = s.height * i / layers;
        const QColor c = i == layers ? s.colour.lighter(125) : s.colour.darker(100 + (layers - i) * 3);
        p.setPen(i == layers ? QPen(s.colour.darker(140), 0.8) : Qt::NoPen);
        p.setBrush(c);
        QPainterPath layer;
        layer.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF &loop : s.loops(z)) {
            QPolygonF shown;
            for (const QPointF &q : loop)
                shown << QPointF(40 + q.x() * scale * 1.4, 46 + q.y() * scale * 0.8 - z * scale * 1.2);
            layer.addPolygon(shown);
            layer.closeSubpath();
        }
        p.drawPath(layer);
    }
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
    return bytes;
}

QByteArray jobFile(const Sample &s, const QByteArray &bmp)
{
    double filament = 0, seconds = 0;
    const QByteArray gcode = slice(s, &filament, &seconds);
    Header h;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.magic, "g3tolv 1.0", 10);
    h.imgStart0 = qToLittleEndian<quint32>(kJobHeaderSize);
    h.imgStart1 = qToLittleEndian<quint32>(quint32(kJobHeaderSize + bmp.size()));
    h.gcodeStart = h.imgStart1;
    h.timeUsed = qToLittleEndian<quint32>(quint32(seconds));
    h.materialUsed[0] = qToLittleEndian<quint32>(quint32(std::ceil(filament)));
    h.layerHeight = qToLittleEndian<quint16>(quint16(s.layerHeight * 1000));
    h.infill = qToLittleEndian<quint16>(15);
    h.shellCount = qToLittleEndian<quint16>(2);
    h.speed = qToLittleEndian<quint16>(45);
    h.platformTemp = qToLittleEndian<quint16>(quint16(s.plate));
    h.extruderTemp[0] = qToLittleEndian<quint16>(quint16(s.nozzle));
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h) + bmp + gcode;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool writeSamples(const QString &folder)
{
    if (!QDir().mkpath(folder + "/source") || !QDir().mkpath(folder + "/pic"))
        return false;
    for (const Sample &s : samples()) {
        const QByteArray bmp = thumbnail(s);
        if (!writeFile(folder + "/source/" + s.name + ".g3tolv", jobFile(s, bmp))
            || !writeFile(folder + "/pic/" + s.name + ".bmp", bmp))
            return false;
    }
    return true;
}

bool makeArchive(const QString &folder, const QString &archive, QString *error)
{
    QProcess tar, xz;
    tar.setProgram(QStringLiteral("tar"));
    tar.setArguments({"--sort=name", "--mtime=@0", "--owner=0", "--group=0", "--numeric-owner",
                      "--mode=u=rwX,go=rX", "--format=gnu", "-C", folder, "-cf", "-", "source", "pic"});
    xz.setProgram(QStringLiteral("xz"));
    xz.setArguments({"-c", "-9", "--check=crc32", "-T1"});
    tar.setStandardOutputProcess(&xz);
    xz.setStandardOutputFile(archive + ".part");
    xz.start();
    tar.start();
    const bool ok = tar.waitForFinished(60000) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0
        && xz.waitForFinished(60000) && xz.exitStatus() == QProcess::NormalExit && xz.exitCode() == 0;
    if (!ok) {
        *error = QString::fromLocal8Bit(tar.readAllStandardError() + xz.readAllStandardError());
        QFile::remove(archive + ".part");
        return false;
    }
    QFile::remove(archive);
    return QFile::rename(archive + ".part", archive);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        QTextStream(stderr) << "usage: samplejobs ARCHIVE [FOLDER]\n";
        return 2;
    }
    const QString archive = QDir(args[0]).absolutePath();
    QDir().mkpath(QFileInfo(archive).absolutePath());
    QTemporaryDir staging;
    QString error;
    if (!staging.isValid() || !writeSamples(staging.path()) || !makeArchive(staging.path(), archive, &error)) {
        QTextStream(stderr) << "samplejobs: cannot make " << archive << " " << error << "\n";
        return 1;
    }
    if (args.size() == 2 && !writeSamples(args[1])) {
        QTextStream(stderr) << "samplejobs: cannot write into " << args[1] << "\n";
        return 1;
    }
    return 0;
}
