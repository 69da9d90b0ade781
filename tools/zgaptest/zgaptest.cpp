// Build-time tool: makes the nozzle-gap test job the printer ships with.
//
//   zgaptest FOLDER
//
// Writes FOLDER/source/zGapTest.g, FOLDER/pic/zGapTest.bmp (its thumbnail) and
// FOLDER/pic/zGapTest.png (the pattern picture the test page shows over the
// letters A, B and C). The job prints three small squares side by side, each
// with its first layer at the height the choices would give it: A 0.1 mm
// higher, B as stored, C 0.1 mm lower, so the user compares them with the
// picture and picks the best. The job is kept short so that a test run on the
// simulated printer streams it in a few seconds. Output is the same on every
// build.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cmath>

namespace {

constexpr double kFilamentDiameter = 1.75;
constexpr double kLineWidth = 0.4;
constexpr double kLayer = 0.2;         // first-layer height of sample B
constexpr double kSide = 12.0;         // square side, mm
constexpr double kGap = 8.0;           // between the squares
constexpr double kCentreX = 120.0;
constexpr double kCentreY = 75.0;
constexpr int kNozzle = 230;
constexpr int kPlate = 50;

struct Choice {
    char letter;
    double zShift;     // what the choice changes the stored offset by
};

const Choice kChoices[] = {{'A', 0.1}, {'B', 0.0}, {'C', -0.1}};

QByteArray gcode()
{
    const double area = M_PI * (kFilamentDiameter / 2) * (kFilamentDiameter / 2);
    QByteArray out;
    QTextStream g(&out);
    g.setRealNumberNotation(QTextStream::FixedNotation);
    g.setRealNumberPrecision(3);
    g << ";FLAVOR:RepRap\n;Nozzle-gap test: squares A (+0.1), B (0.0), C (-0.1)\n";
    g << "M140 S" << kPlate << "\nM104 S" << kNozzle << " T0\n";
    g << "G21\nG90\nM82\nG92 E0\n";
    double e = 0.0;
    for (int i = 0; i < 3; ++i) {
        const Choice &c = kChoices[i];
        const double x0 = kCentreX + (i - 1) * (kSide + kGap) - kSide / 2;
        const double y0 = kCentreY - kSide / 2;
        const double z = kLayer + c.zShift;
        // Every square gets the filament of the nominal layer: a nozzle set
        // higher or lower squeezes it into a rounder or flatter line, which is
        // what the user judges.
        g << ";SAMPLE:" << c.letter << "\n";
        g << "G0 F3000 Z" << z + 1.0 << "\n";
        g << "G0 F6000 X" << x0 << " Y" << y0 << "\n";
        g << "G0 F600 Z" << z << "\n";
        // Two perimeters, then lines across the inside.
        for (int k = 0; k < 2; ++k) {
            const double in = k * kLineWidth;
            const QPointF corners[] = {{x0 + in, y0 + in}, {x0 + kSide - in, y0 + in},
                                       {x0 + kSide - in, y0 + kSide - in}, {x0 + in, y0 + kSide - in},
                                       {x0 + in, y0 + in}};
            g << "G0 F6000 X" << corners[0].x() << " Y" << corners[0].y() << "\n";
            for (int n = 1; n < 5; ++n) {
                e += (kSide - 2 * in) * kLineWidth * kLayer / area;
                g << "G1 F1500 X" << corners[n].x() << " Y" << corners[n].y() << " E" << e << "\n";
            }
        }
        bool forward = true;
        for (double y = y0 + 2 * kLineWidth; y <= y0 + kSide - 2 * kLineWidth + 1e-6; y += kLineWidth * 2.5) {
            const double a = x0 + 2 * kLineWidth, b = x0 + kSide - 2 * kLineWidth;
            g << "G0 F6000 X" << (forward ? a : b) << " Y" << y << "\n";
            e += (b - a) * kLineWidth * kLayer / area;
            g << "G1 F2000 X" << (forward ? b : a) << " Y" << y << " E" << e << "\n";
            forward = !forward;
        }
    }
    g << ";END\nM104 S0 T0\nM140 S0\nG91\nG1 Z5 F600\nG90\n";
    g.flush();
    return out;
}

// One square as it looks printed at its height: too high leaves round lines
// with gaps between them, right gives a flat closed surface, too low gives a
// thin rough surface with ridges.
void drawSquare(QPainter &p, const QRectF &r, const Choice &c, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    if (c.zShift > 0) {
        p.setBrush(colour.lighter(160));
        p.drawRect(r);
        p.setBrush(colour);
        const int lines = 8;
        const double h = r.height() / lines;
        for (int i = 0; i < lines; ++i)
            p.drawRoundedRect(QRectF(r.left(), r.top() + i * h + h * 0.2, r.width(), h * 0.6), h * 0.3, h * 0.3);
    } else if (c.zShift < 0) {
        p.setBrush(colour.lighter(130));
        p.drawRect(r);
        p.setPen(QPen(colour.darker(150), 2));
        const int lines = 10;
        for (int i = 1; i < lines; ++i) {
            const double y = r.top() + r.height() * i / lines;
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y + (i % 2 ? 2 : -2)));
        }
    } else {
        p.setBrush(colour);
        p.drawRect(r);
    }
    p.setPen(QPen(colour.darker(170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QImage pattern(int w, int h, double side, double gap)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour("#11a19c");
    for (int i = 0; i < 3; ++i) {
        const double x = w / 2.0 + (i - 1) * (side + gap) - side / 2;
        drawSquare(p, QRectF(x, (h - side) / 2, side, side), kChoices[i], colour);
    }
    p.end();
    return img;
}

bool save(const QImage &img, const QString &path, const char *format)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return img.convertToFormat(QImage::Format_RGB888).save(&f, format);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: zgaptest FOLDER\n";
        return 2;
    }
    const QString folder = args[0];
    // The picture spans the letter strip below it on the page (A, B and C
    // lie 115 px apart), so the squares are spaced alike.
    const bool ok = QDir().mkpath(folder + "/source") && QDir().mkpath(folder + "/pic")
        && writeFile(folder + "/source/zGapTest.g", gcode())
        && save(pattern(80, 60, 20, 6), folder + "/pic/zGapTest.bmp", "BMP")
        && save(pattern(345, 150, 90, 25), folder + "/pic/zGapTest.png", "PNG");
    if (!ok) {
        QTextStream(stderr) << "zgaptest: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
