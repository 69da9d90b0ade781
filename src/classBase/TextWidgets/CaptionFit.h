#ifndef CAPTIONFIT_H
#define CAPTIONFIT_H

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QLabel;

// How the kit sets a caption into the room its key or label gives it. The
// caption keeps the size its page chose while it fits; in a wider language it
// is set a point smaller at a time, and where the room is tall enough for
// more lines it is broken between words, down to a size that still reads on
// the panel. What still does not fit is drawn at that smallest size: wider
// than its room, never unreadably small. Every measure is taken with the
// font the painter draws with, so what is measured is what lands on screen.
struct CaptionFit
{
    QFont font;
    QStringList lines;
    qreal lineHeight = 0;

    // The size below which a caption no longer reads at arm's length.
    static constexpr qreal kSmallestPointSize = 9;
    // Pixels kept between stacked lines' ink and their room's top and bottom.
    static constexpr qreal kInkClearance = 3;

    // A caption must stay this large to read against its fill: WCAG 2 wants
    // 4.5:1 for small text and 3:1 for large text (14 pt bold, 18 pt).
    static constexpr qreal kSmallTextContrast = 4.5;
    static constexpr qreal kLargeTextContrast = 3.0;
    static constexpr qreal kLargeBoldPointSize = 14;
    static constexpr qreal kLargePointSize = 18;
    static qreal contrastRatio(const QColor &a, const QColor &b);
    // Whether the font is drawn heavy enough to count as bold: a demi-bold
    // asked of a family with one weight only is drawn in that weight.
    static bool drawnBold(const QFont &font);
    // The smallest size a caption of ink on fill may be set at (an invalid or
    // clear fill: what lies behind is not the kit's to know).
    static qreal smallestReadable(const QColor &ink, const QColor &fill, const QFont &font);

    // Where a line's glyphs are drawn, from their outlines, the baseline at
    // 0. QFontMetricsF's tightBoundingRect adds up rounded advances: on a
    // long line its end lies many pixels past the drawn ink.
    static QRectF ink(const QString &line, const QFont &font);

    // The caption set into room; below floor only when its font was chosen
    // smaller, and raised to floor where the ink needs the size to read.
    static CaptionFit fit(const QString &text, const QFont &font, const QSizeF &room, bool mayWrap = true,
                          qreal floor = kSmallestPointSize);
    // Words packed into lines no wider than width; a word wider than that
    // stands on a line of its own. A ";" is a line break the text asks for:
    // such a text is set smaller, never broken further.
    static QStringList wrap(const QString &text, const QFont &font, qreal width);

    // The same rule for a label: text set into the label's rectangle from
    // pointSize (the label's own size when 0), lines broken with "\n".
    static void setInto(QLabel *label, const QString &text, qreal pointSize = 0);

    // Where each line lands when the block is centred in box (one rectangle per
    // line, as wide as the line's ink advance and one line high).
    QList<QRectF> lineRects(const QRectF &box, Qt::Alignment alignment = Qt::AlignCenter) const;
    qreal widest() const;
    bool fits(const QSizeF &room) const;
};

#endif
