// Contact sheets of every picture among the resources, each folder on the
// colour its pictures are shown on, and a check that none is blank.
#include "Gallery.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPixmap>

namespace {

// Collects the files under :/img, groups them by their first folder and draws each group as a
// sheet of captioned tiles, five to a row. The folder name picks the sheet's background here and
// later names the sheet. A picture that does not load or is blank is reported through
// gallery.fail, and the work goes on, so one run lists every bad picture.
QColor backgroundFor(const QString &folder)
{
    if (folder == QLatin1String("keyBoard"))
        return QColor("#11a19c");  // the keys
    if (folder == QLatin1String("StatuMoniter"))
        return QColor("#5f696d");  // the status bar
    if (folder == QLatin1String("WarnningPage") || folder.isEmpty())
        return QColor(103, 105, 101);  // the dialog box
    return Qt::white;
}

// A picture that is all one colour (or wholly transparent) shows nothing.
bool isBlank(const QImage &image)
{
    // Alpha is compared along with colour, so a one-coloured shape on a transparent ground is not
    // blank.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    // Needs at least one pixel; the caller has already turned away null pictures.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != first)
                return false;
    // A picture of a single pixel also ends here and counts as blank.
    return true;
}

}  // namespace

void shootPictures(Gallery &gallery)
{
    QMap<QString, QStringList> byFolder;
    QDirIterator it(QStringLiteral(":/img"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(QStringLiteral(":/img/").size());
        // For :/img/keyBoard/a.png the key is keyBoard, and deeper folders fall under the same
        // key. A picture directly in :/img gets the empty key, whose sheet is named panels.
        byFolder[rel.contains(QLatin1Char('/')) ? rel.section(QLatin1Char('/'), 0, 0) : QString()] << path;
    }
    if (byFolder.isEmpty())
        gallery.fail(QStringLiteral("no pictures among the resources"));

    const int tileW = 230, tileH = 150, columns = 5;
    for (auto f = byFolder.begin(); f != byFolder.end(); ++f) {
        QStringList paths = f.value();
        paths.sort();
        // Rounds up so that a part-filled row has room: 11 pictures give (11 + 4) / 5 = 3 rows.
        const int rows = (paths.size() + columns - 1) / columns;
        QImage sheet(columns * tileW, rows * tileH, QImage::Format_ARGB32);
        sheet.fill(backgroundFor(f.key()));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        for (int i = 0; i < paths.size(); ++i) {
            const QPixmap pix(paths.at(i));
            // Tiles fill row by row: index 7 lands in column 2 of row 1, at x 460, y 150.
            const QRect tile((i % columns) * tileW, (i / columns) * tileH, tileW, tileH);
            const QString name = QFileInfo(paths.at(i)).fileName();
            if (pix.isNull()) {
                gallery.fail(paths.at(i) + QStringLiteral(": does not load"));
                // The tile stays empty, as the later pictures keep their own indexes.
                continue;
            }
            if (isBlank(pix.toImage()))
                gallery.fail(paths.at(i) + QStringLiteral(": blank"));
            QSize shown = pix.size();
            // Only shrinks, into 220 by 120: a 440 by 120 picture becomes 220 by 60, while a small
            // icon keeps its size.
            if (shown.width() > tileW - 10 || shown.height() > tileH - 30)
                shown.scale(tileW - 10, tileH - 30, Qt::KeepAspectRatio);
            // Centred in the part of the tile above the caption: a 100 by 60 picture sits 65 from
            // the left and 35 from the top.
            const QRect target(tile.x() + (tileW - shown.width()) / 2, tile.y() + 5 + (tileH - 30 - shown.height()) / 2,
                               shown.width(), shown.height());
            p.drawPixmap(target, pix);
            p.setPen(QColor(0, 0, 0, 90));
            p.drawRect(target.adjusted(-1, -1, 0, 0));
            // The band starts 127 below the tile's top, and pictures end by 125, so it covers none
            // of them.
            p.fillRect(QRect(tile.x(), tile.bottom() - 22, tileW, 22), QColor(0, 0, 0, 110));
            p.setPen(Qt::white);
            p.drawText(QRect(tile.x(), tile.bottom() - 22, tileW, 22), Qt::AlignCenter,
                       QStringLiteral("%1  %2x%3").arg(name).arg(pix.width()).arg(pix.height()));
        }
        // Painting must be over before the sheet is handed on.
        p.end();
        gallery.shootImage(QStringLiteral("pictures-") + (f.key().isEmpty() ? QStringLiteral("panels") : f.key()), sheet,
                           QStringLiteral("every picture of :/img/%1, at its own size or scaled to fit").arg(f.key()));
    }
}
