// Build-time tool: draws the program's pictures from their vector sources.
//
//   svgrender SOURCE_DIR OUTPUT_DIR
//
// Every SOURCE_DIR/**/NAME.EXT.svg (EXT png, bmp or jpg) becomes OUTPUT_DIR/img/**/NAME.EXT,
// drawn at the width and height the SVG declares. OUTPUT_DIR/pictures.qrc then
// lists them all under ":/img/", ready for rcc. A .bmp or .jpg has no alpha channel,
// so it is drawn on white.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool render(const QString &source, const QString &target, QString *error)
{
    QSvgRenderer svg(source);
    if (!svg.isValid()) {
        *error = QStringLiteral("not a valid SVG");
        return false;
    }
    const QSize size = svg.defaultSize();
    if (size.isEmpty()) {
        *error = QStringLiteral("no width and height");
        return false;
    }
    const bool jpg = target.endsWith(QLatin1String(".jpg"));
    const bool bmp = jpg || target.endsWith(QLatin1String(".bmp"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(bmp ? Qt::white : Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (bmp)
        image = image.convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QFileInfo(target).path());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, jpg ? "JPG" : bmp ? "BMP" : "PNG", jpg ? 92 : -1) || !out.commit()) {
        *error = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

// Qt's note that no runtime folder is set says nothing about the pictures.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && !msg.startsWith(QLatin1String("QStandardPaths:")))
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

int main(int argc, char *argv[])
{
    // Text in the drawings needs fonts, and fonts need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: svgrender SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    const QDir sourceDir(args.at(1));
    const QString outputDir = QDir(args.at(2)).absolutePath();

    QStringList sources;
    QDirIterator it(sourceDir.absolutePath(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << sourceDir.relativeFilePath(it.next());
    sources.sort();

    QStringList resources;
    int failures = 0;
    for (const QString &rel : sources) {
        const QString name = rel.left(rel.size() - 4);  // without ".svg"
        if (!name.endsWith(QLatin1String(".png")) && !name.endsWith(QLatin1String(".bmp"))
            && !name.endsWith(QLatin1String(".jpg"))) {
            std::fprintf(stderr, "svgrender: %s: name must end in .png.svg, .bmp.svg or .jpg.svg\n", qPrintable(rel));
            ++failures;
            continue;
        }
        QString error;
        if (!render(sourceDir.filePath(rel), outputDir + QStringLiteral("/img/") + name, &error)) {
            std::fprintf(stderr, "svgrender: %s: %s\n", qPrintable(rel), qPrintable(error));
            ++failures;
            continue;
        }
        resources << QStringLiteral("img/") + name;
    }
    if (failures)
        return 1;

    QSaveFile qrc(outputDir + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    QTextStream s(&qrc);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString &r : resources)
        s << "  <file>" << r << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    s.flush();
    return qrc.commit() ? 0 : 1;
}
