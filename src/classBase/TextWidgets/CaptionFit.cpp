#include "classBase/TextWidgets/CaptionFit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainterPath>

#include <cmath>

namespace {

QFont atSize(const QFont &font, qreal pointSize)
{
    QFont f(font);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace

QRectF CaptionFit::ink(const QString &line, const QFont &font)
{
    QPainterPath outline;
    outline.addText(0, 0, font, line);
    return outline.boundingRect();
}

QStringList CaptionFit::wrap(const QString &text, const QFont &font, qreal width)
{
    QStringList out;
    const QFontMetricsF fm(font);
    for (const QString &part : text.split(QLatin1Char(';'))) {
        // A slash between two words ("VIEW/EDIT") is a break as good as a
        // space: the slash stays at the end of the first line.
        QStringList words;
        for (const QString &word : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList halves = word.split(QLatin1Char('/'));
            for (int i = 0; i < halves.size(); ++i)
                if (!halves.at(i).isEmpty() || i + 1 < halves.size())
                    words << (i + 1 < halves.size() ? halves.at(i) + QLatin1Char('/') : halves.at(i));
        }
        QString line;
        bool afterSlash = false;
        for (const QString &word : qAsConst(words)) {
            const QString joined = line + (afterSlash ? QString() : QStringLiteral(" ")) + word;
            const QString candidate = line.isEmpty() ? word : joined;
            if (line.isEmpty() || fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
            } else {
                out << line;
                line = word;
            }
            afterSlash = word.endsWith(QLatin1Char('/'));
        }
        out << line;
    }
    return out;
}

qreal CaptionFit::widest() const
{
    const QFontMetricsF fm(font);
    qreal w = 0;
    // A glyph's ink may reach past its advance (a bold final letter): the wider counts.
    for (const QString &line : lines) {
        const QRectF inkRect = CaptionFit::ink(line, font);
        w = qMax(w, qMax(fm.horizontalAdvance(line), inkRect.right()) - qMin<qreal>(0, inkRect.left()));
    }
    return w;
}

bool CaptionFit::fits(const QSizeF &room) const
{
    if (widest() > room.width() || lines.isEmpty())
        return false;
    // Stacked lines need their full height. One line may stand in a box lower
    // than its line height (the leading and the descenders' room are not ink).
    if (lines.size() > 1 && lineHeight * lines.size() > room.height())
        return false;
    // Either way the ink, centred as the block is drawn, stays inside the
    // room; stacked lines, set to the room's full height, keep clear of its
    // top and bottom besides: an accent or a descender on the key's edge is
    // read as part of the edge.
    // (A lone line's measured ink is rounded out to whole pixels: it may
    // reach that pixel past its room.)
    const qreal clearance = lines.size() > 1 ? kInkClearance : -1;
    const QFontMetricsF fm(font);
    const qreal firstBaseline = (room.height() - lineHeight * lines.size()) / 2 + fm.ascent();
    const qreal lastBaseline = firstBaseline + lineHeight * (lines.size() - 1);
    const QRectF first = fm.tightBoundingRect(lines.first());
    const QRectF last = fm.tightBoundingRect(lines.last());
    return (first.isEmpty() || firstBaseline + first.top() >= clearance)
           && (last.isEmpty() || lastBaseline + last.bottom() <= room.height() - clearance);
}

qreal CaptionFit::contrastRatio(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool CaptionFit::drawnBold(const QFont &font)
{
    if (font.weight() < QFont::DemiBold)
        return false;
    // From Bold up the font engine thickens a lighter face's strokes itself.
    if (font.weight() >= QFont::Bold)
        return true;
    // QFontInfo reports the weight asked for; the family the font resolves to
    // says which weights it really has.
    static QHash<QString, bool> hasHeavyFace;
    const QString family = QFontInfo(font).family();
    auto known = hasHeavyFace.constFind(family);
    if (known != hasHeavyFace.constEnd())
        return *known;
    const QFontDatabase faces;
    bool heavy = false;
    for (const QString &style : faces.styles(family))
        heavy = heavy || faces.weight(family, style) >= QFont::DemiBold;
    hasHeavyFace.insert(family, heavy);
    return heavy;
}

qreal CaptionFit::smallestReadable(const QColor &ink, const QColor &fill, const QFont &font)
{
    if (!fill.isValid() || fill.alpha() < 255 || contrastRatio(ink, fill) >= kSmallTextContrast)
        return kSmallestPointSize;
    return drawnBold(font) ? kLargeBoldPointSize : kLargePointSize;
}

CaptionFit CaptionFit::fit(const QString &text, const QFont &givenFont, const QSizeF &room, bool mayWrap, qreal smallest)
{
    // A demi-bold caption that must be large to read, in a family with one
    // weight only, would be drawn thin: it is asked in bold, which the font
    // engine draws with thickened strokes, and counts as bold text.
    QFont font = givenFont;
    if (smallest > kSmallestPointSize && font.weight() >= QFont::DemiBold && !drawnBold(font)) {
        font.setWeight(QFont::Bold);
        smallest = qMin(smallest, kLargeBoldPointSize);
    }
    const qreal asked = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const qreal chosen = smallest > kSmallestPointSize ? qMax(asked, smallest) : asked;
    const qreal floor = qMin(chosen, smallest);
    // Lines the text asks for at its ";", else one line of its words.
    const QStringList given = text.contains(QLatin1Char(';')) ? text.split(QLatin1Char(';')) : QStringList{text.simplified()};
    CaptionFit f;
    for (qreal size = chosen;; size = qMax(floor, size - 1)) {
        f.font = atSize(font, size);
        f.lineHeight = QFontMetricsF(f.font).height();
        f.lines = given;
        if (f.fits(room))
            return f;
        // Broken between words only where the room has the height for it, and
        // never where the text gives its own lines.
        if (mayWrap && given.size() == 1 && f.lineHeight * 2 <= room.height()) {
            f.lines = wrap(text, f.font, room.width());
            if (f.fits(room))
                return f;
            if (size == floor)
                return f;
        }
        if (size == floor) {
            f.lines = given;
            return f;
        }
    }
}

void CaptionFit::setInto(QLabel *label, const QString &text, qreal pointSize)
{
    // Room kept between a label's text and its sides.
    constexpr qreal kLabelMargin = 4;
    label->ensurePolished();
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    const QRectF room = label->contentsRect();
    const QPalette colours = label->palette();
    const qreal smallest = smallestReadable(colours.color(label->foregroundRole()),
                                            colours.color(label->backgroundRole()), font);
    const CaptionFit f = fit(QString(text).replace(QLatin1Char('\n'), QLatin1Char(';')), font,
                             QSizeF(room.width() - kLabelMargin, room.height()), true, smallest);
    // A label clips what runs past it: a text too wide even at the smallest
    // size is cut with an ellipsis rather than at an arbitrary letter.
    QStringList lines = f.lines;
    const QFontMetricsF fm(f.font);
    for (QString &line : lines)
        if (fm.horizontalAdvance(line) > room.width() - kLabelMargin)
            line = fm.elidedText(line, Qt::ElideRight, room.width() - kLabelMargin);
    label->setFont(f.font);
    label->setText(lines.join(QLatin1Char('\n')));
}

QList<QRectF> CaptionFit::lineRects(const QRectF &box, Qt::Alignment alignment) const
{
    QList<QRectF> rects;
    const QFontMetricsF fm(font);
    const qreal blockHeight = lineHeight * lines.size();
    qreal y = (alignment & Qt::AlignTop) ? box.top() : box.center().y() - blockHeight / 2;
    for (const QString &line : lines) {
        const qreal w = fm.horizontalAdvance(line);
        // Centred by its ink, which may stand off the advance by a pixel or two.
        const QRectF inkRect = CaptionFit::ink(line, font);
        qreal x = box.center().x() - (qMin<qreal>(0, inkRect.left()) + qMax(w, inkRect.right())) / 2;
        if (alignment & Qt::AlignLeft)
            x = box.left();
        else if (alignment & Qt::AlignRight)
            x = box.right() - w;
        rects << QRectF(x, y, w, lineHeight);
        y += lineHeight;
    }
    return rects;
}
