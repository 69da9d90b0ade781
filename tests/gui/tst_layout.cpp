// Every page the gallery shoots, in every state it shoots, in all nineteen
// languages, with the fonts the device root carries: no caption may leave its
// key or label, leave the panel or run into another caption, and each must read
// against what is drawn behind it (WCAG 2 contrast: 4.5:1, 3:1 for large text).
// A failure names the page, the language, the text and the numbers.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "Gallery.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "main/ProgramStart.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QRectF kPanel(0, 0, 854, 480);
// Anti-aliasing lets a glyph's edge bleed this far past its measured box.
constexpr qreal kTolerance = 1.0;
// WCAG 2: normal text needs 4.5:1, large text (18 pt = 24 px, or 14 pt bold) 3:1.
constexpr qreal kSmallTextContrast = CaptionFit::kSmallTextContrast;
constexpr qreal kLargeTextContrast = CaptionFit::kLargeTextContrast;
constexpr qreal kLargePx = 24.0;
constexpr qreal kLargeBoldPx = 18.66;
// A colour counts as standing behind a caption when it fills this share of
// the band around it.
constexpr qreal kBackgroundShare = 0.15;
constexpr int kBandPx = 2;
// Two captions side by side need twice a word space (about half an em)
// between them: closer, they read as one line.
constexpr qreal kSideGapEm = 0.5;
// Two captions one over the other keep the room the kit keeps between stacked
// lines' ink and their key's edge: closer, the lines touch.
constexpr qreal kLineGap = CaptionFit::kInkClearance;
// A pixel this far inside a glyph's outline (of 255) is the glyph's own.
constexpr int kGlyphCore = 192;
// A glyph pixel is shown when the page has moved it (or a neighbour) this
// share of the way from the background to the caption's colour.
constexpr qreal kShownInkShare = 0.3;
// A caption reads while no more than this share of its glyph pixels is
// hidden; a stray anti-aliased pixel of a neighbour is not a cover.
constexpr qreal kUnshownShare = 0.02;
constexpr int kUnshownPixels = 4;
// A glyph's blended edge reaches this far past its outline.
constexpr int kGlyphReach = 2;
// A colour this close (per channel) to a background counts as that background.
constexpr int kStrayDistance = 48;
// More pixels of a foreign colour than this between a caption's glyphs: a
// drawing runs through the caption.
constexpr int kStrayPixels = 6;

struct Caption {
    QString text;
    QRectF ink;     // the glyphs' tight bounds, in scene coordinates
    QPainterPath glyphs;   // their outlines, in scene coordinates
    QRectF box;     // the key or label it belongs in; null for a placed tip
    QColor color;
    QFont font;
    const QGraphicsItem *item;
    // A switched-off control's caption is greyed on purpose: WCAG leaves
    // inactive controls out of the contrast rule.
    bool inactive = false;
    // Where its widget cuts what it draws (a label's rectangle); null where
    // nothing cuts it.
    QRectF clip;
};

// The glyphs' outlines where a line box's text is drawn (its baseline an
// ascent below the box's top), in the coordinates given by toScene. Their
// bounds are the ink (CaptionFit::ink), not tightBoundingRect, which puts the
// end of a long line some pixels past where it is drawn.
QPainterPath glyphPath(const QString &text, const QFont &font, const QRectF &lineBox, const QTransform &toScene)
{
    QPainterPath outline;
    outline.addText(lineBox.x(), lineBox.y() + QFontMetricsF(font).ascent(), font, text);
    return toScene.map(outline);
}

// A caption of a line drawn in lineBox (item coordinates).
Caption caption(const QString &text, const QFont &font, const QRectF &lineBox, const QTransform &toScene,
                const QRectF &box, const QColor &color, const QGraphicsItem *item, bool inactive = false)
{
    const QPainterPath glyphs = glyphPath(text, font, lineBox, toScene);
    return Caption{text, glyphs.boundingRect(), glyphs, box, color, font, item, inactive};
}

QString rect(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

void labelCaptions(const QGraphicsProxyWidget *proxy, QList<Caption> &out)
{
    QWidget *top = proxy->widget();
    if (!top)
        return;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(top) && w != top)
            continue;
        if (w == top && !w->isVisible() && !proxy->isVisible())
            continue;
        w->ensurePolished();
        QString text;
        Qt::Alignment align = Qt::AlignCenter;
        // A label keeps its text this far from the side it is set against.
        qreal indent = 0;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) || label->wordWrap())
                continue;
            text = label->text();
            align = label->alignment();
            indent = qMax(0, label->indent());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A button shows "&&" as "&" and takes a lone "&" for its shortcut mark.
            text = button->text().replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetricsF fm(w->font());
        const QRectF contents = w->contentsRect();
        int lineNo = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qreal blockH = fm.height() * lines.size();
        for (const QString &line : lines) {
            // A label lays out each of several lines without its trailing spaces.
            int shown = line.size();
            while (lines.size() > 1 && shown > 0 && line.at(shown - 1).isSpace())
                --shown;
            const qreal lw = fm.horizontalAdvance(line.left(shown));
            qreal x = contents.center().x() - lw / 2;
            if (align & Qt::AlignLeft)
                x = contents.left() + indent;
            else if (align & Qt::AlignRight)
                x = contents.right() - indent - lw;
            qreal y = contents.center().y() - blockH / 2 + lineNo * fm.height();
            if (align & Qt::AlignTop)
                y = contents.top() + lineNo * fm.height();
            const QPointF origin = proxy->mapToScene(QPointF(w->mapTo(top, QPoint(0, 0))));
            const QRectF lineBox(origin + QPointF(x, y), QSizeF(lw, fm.height()));
            Caption c = caption(line, w->font(), lineBox, QTransform(), QRectF(origin + contents.topLeft(), contents.size()),
                                w->palette().color(w->foregroundRole()), proxy);
            // A widget draws inside its own rectangle and its parents'.
            c.clip = proxy->sceneBoundingRect();
            for (QWidget *p = w; p && p != top; p = p->parentWidget())
                c.clip &= QRectF(proxy->mapToScene(QPointF(p->mapTo(top, QPoint(0, 0)))), QSizeF(p->size()));
            out << c;
            ++lineNo;
        }
    }
}

QList<Caption> captionsOf(QGraphicsScene *scene)
{
    QList<Caption> out;
    for (QGraphicsItem *item : scene->items()) {
        if (!item->isVisible() || item->effectiveOpacity() < 0.5)
            continue;
        const QTransform toScene = item->sceneTransform();
        if (auto *button = dynamic_cast<ButtonBase *>(item)) {
            for (const ButtonBase::DrawnText &t : button->drawnTexts()) {
                if (t.text.trimmed().isEmpty())
                    continue;
                out << caption(t.text, t.font, t.rect, toScene, t.box.isNull() ? QRectF() : toScene.mapRect(t.box),
                               t.color, item, !button->isEnabled());
            }
        } else if (auto *field = dynamic_cast<TextWidgets *>(item)) {
            const QList<QRectF> rects = field->lineRects();
            const QStringList lines = field->lines();
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).trimmed().isEmpty())
                    continue;
                const auto *key = dynamic_cast<ZButtonBase *>(item);
                out << caption(lines.at(i), field->textFont(), rects.at(i), toScene, toScene.mapRect(field->textRoom()),
                               field->fontColor(), item, key && !key->isSwitchedOn());
            }
        } else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item)) {
            if (!simple->text().trimmed().isEmpty())
                out << caption(simple->text(), simple->font(),
                               QRectF(QPointF(), QFontMetricsF(simple->font()).size(0, simple->text())), toScene,
                               QRectF(), simple->brush().color(), item);
        } else if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            labelCaptions(proxy, out);
        }
    }
    return out;
}

// A dialog box takes the whole width of the panel (its outer box keeps every
// touch from the page beneath): what lies under it is not meant to be seen.
bool underDialog(QGraphicsScene *scene, const Caption &c)
{
    const QList<QGraphicsItem *> stack = scene->items(c.ink, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem *above : stack) {
        if (above == c.item)
            return false;
        if (!above->isVisible() || above->isAncestorOf(c.item) || c.item->isAncestorOf(above))
            continue;
        const QRectF r = above->sceneBoundingRect();
        if (r.left() <= kPanel.left() && r.right() >= kPanel.right() && r.contains(c.ink))
            return true;
    }
    return false;
}

// What is drawn over a caption's glyphs, named for the failure line.
QString coverOf(QGraphicsScene *scene, const Caption &c, const QRectF &where)
{
    QStringList names;
    const QList<QGraphicsItem *> stack = scene->items(where, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem *above : stack) {
        if (above == c.item)
            break;
        if (!above->isVisible() || above->isAncestorOf(c.item))
            continue;
        QString name;
        if (const QGraphicsObject *o = above->toGraphicsObject())
            name = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(above); proxy && proxy->widget())
            name = proxy->widget()->objectName().isEmpty() ? QString::fromLatin1(proxy->widget()->metaObject()->className())
                                                           : proxy->widget()->objectName();
        names << QStringLiteral("%1 %2").arg(name.isEmpty() ? QStringLiteral("item") : name, rect(above->sceneBoundingRect()));
    }
    if (!c.clip.isNull() && !c.clip.contains(where))
        names << QStringLiteral("cut at its widget's edge %1").arg(rect(c.clip));
    return names.join(QStringLiteral(", "));
}

bool isLarge(const QFont &font)
{
    const qreal px = QFontInfo(font).pixelSize();
    // Bold by the face drawn: a family with one weight draws a demi-bold thin.
    return px >= kLargePx || (CaptionFit::drawnBold(font) && px >= kLargeBoldPx);
}

QColor viewBase()
{
    static const QColor base = QGraphicsView().palette().color(QPalette::Base);
    return base;
}

// Where glyph outlines lie, in panel pixels: the share of each pixel they cover.
QImage glyphMask(const QList<Caption> &captions, const QRect &area)
{
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-area.topLeft());
    for (const Caption &c : captions)
        p.fillPath(c.glyphs, Qt::black);
    return mask;
}

bool nearMask(const QImage &mask, const QPoint &at, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (mask.rect().contains(p) && mask.constScanLine(p.y())[p.x()] > 0)
                return true;
        }
    return false;
}

// The colours drawn behind a caption: the picture of the page in a thin band
// around the glyphs' bounds, where no glyph or its blended edge lies, and
// between its glyphs (a caption that fills its key has the key's colour
// there, not around it).
QList<QColor> backgroundsOf(const QImage &page, const Caption &c)
{
    const QRect inner = c.ink.adjusted(-1, -1, 1, 1).toAlignedRect();
    const QRect outer = inner.adjusted(-kBandPx, -kBandPx, kBandPx, kBandPx).intersected(page.rect());
    QHash<QRgb, int> counts;
    int total = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.contains(x, y))
                continue;
            ++counts[page.pixel(x, y)];
            ++total;
        }
    }
    const QRect between = inner.intersected(page.rect());
    const QImage glyphs = glyphMask({c}, between);
    QHash<QRgb, int> inside;
    int insideTotal = 0;
    for (int y = between.top(); y <= between.bottom(); ++y) {
        for (int x = between.left(); x <= between.right(); ++x) {
            if (nearMask(glyphs, QPoint(x, y) - between.topLeft(), kGlyphReach))
                continue;
            ++inside[page.pixel(x, y)];
            ++insideTotal;
        }
    }
    // The colour between the glyphs ranks first: it is what the glyphs stand on.
    for (auto it = inside.cbegin(); it != inside.cend(); ++it)
        if (it.value() >= kBackgroundShare * insideTotal)
            counts[it.key()] = total + it.value();
    // The commonest first.
    QList<QPair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= kBackgroundShare * total)
            ranked << qMakePair(it.value(), it.key());
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QColor> out;
    for (const auto &r : ranked)
        out << QColor(r.second);
    return out;
}

// How far a drawn pixel lies from the background towards the caption's
// colour: 0 the background, 1 the caption.
qreal inkShare(QRgb pixel, const QColor &ink, const QColor &back)
{
    const qreal dr = ink.red() - back.red(), dg = ink.green() - back.green(), db = ink.blue() - back.blue();
    const qreal length = dr * dr + dg * dg + db * db;
    if (length < 1)
        return 1;
    return ((qRed(pixel) - back.red()) * dr + (qGreen(pixel) - back.green()) * dg + (qBlue(pixel) - back.blue()) * db)
           / length;
}

int colourDistance(QRgb a, const QColor &b)
{
    return qMax(qAbs(qRed(a) - b.red()), qMax(qAbs(qGreen(a) - b.green()), qAbs(qBlue(a) - b.blue())));
}

// The glyph pixels of a caption that the page does not show in its colour:
// something is drawn over them, or its own widget cuts them off. A pixel well
// inside a glyph counts as shown when it or a neighbour (an anti-aliased thin
// stroke lands on two pixels) has moved from the background towards the ink.
QRect unshownGlyphs(QGraphicsScene *scene, const QImage &page, const Caption &c, const QColor &back, int *glyphPixels,
                    int *unshown)
{
    const QRect area = c.ink.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(page.rect());
    const QImage mask = glyphMask({c}, area);
    // What is painted after the caption over its place; a glyph pixel the
    // page does not show is blamed on these or on its widget's edge (where
    // neither lies, the caption is drawn a pixel off its measure, not hidden).
    QList<QRectF> above;
    for (QGraphicsItem *item : scene->items(c.ink, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (item == c.item)
            break;
        if (item->isVisible() && !item->isAncestorOf(c.item))
            above << item->sceneBoundingRect();
    }
    QRect missing;
    *glyphPixels = 0;
    *unshown = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.constScanLine(y)[x] < kGlyphCore)
                continue;
            ++*glyphPixels;
            const QPoint at = area.topLeft() + QPoint(x, y);
            qreal best = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (page.rect().contains(at + QPoint(dx, dy)))
                        best = qMax(best, inkShare(page.pixel(at + QPoint(dx, dy)), c.color, back));
            if (best >= kShownInkShare)
                continue;
            const QPointF centre = QPointF(at) + QPointF(0.5, 0.5);
            bool explained = !c.clip.isNull() && !c.clip.contains(centre);
            for (const QRectF &r : above)
                explained = explained || r.contains(centre);
            if (explained) {
                ++*unshown;
                missing |= QRect(at, QSize(1, 1));
            }
        }
    }
    return missing;
}

// How far a pixel lies from every blend of the caption's colour into one of
// its backgrounds (its own anti-aliased edges lie on such a blend).
int offBlend(QRgb px, const QColor &ink, const QList<QColor> &backs)
{
    int best = 255;
    for (const QColor &b : backs) {
        const qreal t = qBound<qreal>(0, inkShare(px, ink, b), 1);
        const QColor on = QColor::fromRgbF(b.redF() + t * (ink.redF() - b.redF()), b.greenF() + t * (ink.greenF() - b.greenF()),
                                           b.blueF() + t * (ink.blueF() - b.blueF()));
        best = qMin(best, colourDistance(px, on));
    }
    return best;
}

// Pixels on a caption and the pixel around it, clear of every other caption's
// glyphs, in a colour that is neither one of its backgrounds nor a blend of
// its own colour into one: a drawing runs under, through or against it.
int strayPixels(const QImage &page, const QList<Caption> &others, const Caption &c, const QList<QColor> &backs)
{
    const QRect area = c.ink.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(page.rect());
    const QRect reach = area.adjusted(-kGlyphReach, -kGlyphReach, kGlyphReach, kGlyphReach);
    QList<Caption> near;
    for (const Caption &o : others)
        if (o.ink.intersects(reach))
            near << o;
    const QImage otherGlyphs = glyphMask(near, reach);
    int stray = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (nearMask(otherGlyphs, QPoint(x, y) - reach.topLeft(), kGlyphReach))
                continue;
            if (offBlend(page.pixel(x, y), c.color, backs) > kStrayDistance)
                ++stray;
        }
    }
    return stray;
}

struct Checker {
    QString language;
    QStringList failures;
    int pages = 0;
    int captions = 0;
    QSet<QString> checked;

    void fail(const QString &page, const QString &what)
    {
        failures << QStringLiteral("%1 [%2]: %3").arg(page, language, what);
    }

    void check(const QString &page, QGraphicsScene *scene)
    {
        ++pages;
        QList<Caption> all = captionsOf(scene);
        // Shooters that show a page in several languages show it here several
        // times in the one held: the same captions in the same places are
        // checked once.
        QString signature;
        for (const Caption &c : all)
            signature += c.text + rect(c.ink) + c.color.name();
        if (checked.contains(signature))
            return;
        checked.insert(signature);
        QList<Caption> seen;
        for (const Caption &c : all)
            if (!underDialog(scene, c))
                seen << c;
        QImage picture(kPanel.size().toSize(), QImage::Format_RGB32);
        // Under a scene without a brush of its own the panel's view shows its base colour.
        picture.fill(viewBase());
        {
            QPainter p(&picture);
            scene->render(&p, kPanel, kPanel);
        }
        for (int i = 0; i < seen.size(); ++i) {
            const Caption &c = seen.at(i);
            ++captions;
            const QString quoted = QLatin1Char('"') + c.text + QLatin1Char('"');
            if (!c.box.isNull() && !c.box.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(c.ink))
                fail(page, QStringLiteral("%1 at %2 leaves its box %3").arg(quoted, rect(c.ink), rect(c.box)));
            if (c.ink.intersects(kPanel) && !kPanel.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(c.ink))
                fail(page, QStringLiteral("%1 at %2 leaves the panel").arg(quoted, rect(c.ink)));
            for (int j = i + 1; j < seen.size(); ++j) {
                const Caption &d = seen.at(j);
                const QRectF both = c.ink.intersected(d.ink);
                if (both.width() > kTolerance && both.height() > kTolerance)
                    fail(page, QStringLiteral("%1 at %2 overlaps \"%3\" at %4 by %5 x %6 px")
                                   .arg(quoted, rect(c.ink), d.text, rect(d.ink))
                                   .arg(both.width(), 0, 'f', 1).arg(both.height(), 0, 'f', 1));
                else if (!(c.item == d.item && c.box == d.box && !c.box.isNull())) {
                    // Two captions, not two lines of one.
                    const qreal across = qMax(c.ink.left(), d.ink.left()) - qMin(c.ink.right(), d.ink.right());
                    const qreal down = qMax(c.ink.top(), d.ink.top()) - qMin(c.ink.bottom(), d.ink.bottom());
                    const qreal em = qMin(QFontInfo(c.font).pixelSize(), QFontInfo(d.font).pixelSize());
                    if (down < 0 && across >= 0 && across < kSideGapEm * em)
                        fail(page, QStringLiteral("%1 at %2 and \"%3\" at %4 stand %5 px apart on one line, need %6")
                                       .arg(quoted, rect(c.ink), d.text, rect(d.ink))
                                       .arg(across, 0, 'f', 1).arg(kSideGapEm * em, 0, 'f', 1));
                    if (across < 0 && down >= 0 && down < kLineGap)
                        fail(page, QStringLiteral("%1 at %2 and \"%3\" at %4 stand %5 px apart, one over the other, need %6")
                                       .arg(quoted, rect(c.ink), d.text, rect(d.ink))
                                       .arg(down, 0, 'f', 1).arg(kLineGap, 0, 'f', 1));
                }
            }
            if (!c.ink.intersects(kPanel))
                continue;
            const QList<QColor> backs = backgroundsOf(picture, c);
            if (!backs.isEmpty()) {
                int glyphPixels = 0, unshown = 0;
                const QRect missing = unshownGlyphs(scene, picture, c, backs.first(), &glyphPixels, &unshown);
                QList<Caption> others = seen;
                others.removeAt(i);
                const int stray = strayPixels(picture, others, c, backs);
                if (getenv("LAYOUT_STATS"))
                    fprintf(stderr, "STAT unshown %s %s %d/%d stray %d\n", qPrintable(page), qPrintable(quoted), unshown, glyphPixels,
                            stray);
                if (unshown >= kUnshownPixels && unshown > kUnshownShare * glyphPixels)
                    fail(page, QStringLiteral("%1 at %2: %3 of its %4 glyph pixels at %5 are not drawn: %6")
                                   .arg(quoted, rect(c.ink)).arg(unshown).arg(glyphPixels)
                                   .arg(rect(missing), coverOf(scene, c, missing)));
                if (stray > kStrayPixels)
                    fail(page, QStringLiteral("%1 at %2 is drawn across a drawing (%3 pixels between its glyphs in none of its backgrounds)")
                                   .arg(quoted, rect(c.ink)).arg(stray));
            }
            if (c.inactive)
                continue;
            const qreal needed = isLarge(c.font) ? kLargeTextContrast : kSmallTextContrast;
            for (const QColor &back : backs) {
                const qreal ratio = CaptionFit::contrastRatio(c.color, back);
                if (ratio < needed)
                    fail(page, QStringLiteral("%1 (%2 on %3) contrast %4:1, needs %5:1")
                                   .arg(quoted, c.color.name(), back.name())
                                   .arg(ratio, 0, 'f', 2).arg(needed, 0, 'f', 1));
            }
        }
    }
};

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !msg.startsWith(QLatin1String("QStandardPaths:")))
        fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPage_data();
    void everyPage();

private:
    std::unique_ptr<DeviceRootFixture> m_root;
    qint64 m_elapsedMs = 0;
};

void TestLayout::initTestCase()
{
    qInstallMessageHandler(quietMessages);
    m_root.reset(new DeviceRootFixture());
    QVERIFY(m_root->isValid());
    // The faces the device root carries, registered as the program registers them.
    ProgramStart::setApplicationFont();
    fprintf(stderr, "brand face drawn as: %s\n", qPrintable(QFontInfo(QFont(QStringLiteral("Arquitecta"), 14, QFont::DemiBold)).family()));
    g_languageInit();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
}

void TestLayout::cleanupTestCase()
{
    holdLanguage(LANGUAGE_END);
    fprintf(stderr, "layout check: %lld ms over all languages\n", m_elapsedMs);
}

void TestLayout::everyPage_data()
{
    QTest::addColumn<int>("language");
    for (int l = 0; l < LANGUAGE_END; ++l)
        QTest::newRow(qPrintable(PickSettingsConf().pointToLanguageQString(LanguageManager(l)))) << l;
}

void TestLayout::everyPage()
{
    QFETCH(int, language);
    QElapsedTimer timer;
    timer.start();
    holdLanguage(LanguageManager(language));
    Checker checker;
    checker.language = PickSettingsConf().pointToLanguageQString(LanguageManager(language));
    // The widget kit's own sheet is left out: its notes are the gallery's, not the panel's.
    Gallery pages([&checker](const QString &name, QGraphicsScene *scene) { checker.check(name, scene); });
    shootDialogs(pages);
    shootKeyboard(pages);
    shootStatusBar(pages);
    shootHomePages(pages);
    shootUpdateTools(pages);
    shootNetUpdate(pages);
    shootWidestLanguages(pages);
    shootSettingsPages(pages);
    shootPrintPages(pages);
    shootPrintingPage(pages);
    shootSettingsService(pages);
    shootBuildSource(pages);
    shootPreparePage(pages);
    shootNetworkPages(pages);
    shootWifiPages(pages);
    shootFilamentPages(pages);
    shootNetworkEntryPages(pages);
    shootToolPages(pages);
    shootCloudPages(pages);
    shootCalibratePages(pages);
    shootFilamentTypePages(pages);
    shootLevelPreheatPages(pages);
    shootUpdateOffers(pages);
    shootQueuePages(pages);
    shootAboutCamera(pages);
    holdLanguage(LANGUAGE_END);
    m_elapsedMs += timer.elapsed();
    for (const QString &f : checker.failures)
        fprintf(stderr, "LAYOUT %s\n", qPrintable(f));
    fprintf(stderr, "%s: %d pages, %d captions, %d faults, %lld ms\n", qPrintable(checker.language),
            checker.pages, checker.captions, int(checker.failures.size()), timer.elapsed());
    QVERIFY2(checker.failures.isEmpty(), qPrintable(QStringLiteral("%1 layout faults in %2 (lines above)")
                                                      .arg(checker.failures.size()).arg(checker.language)));
}

QV61_PANEL_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
