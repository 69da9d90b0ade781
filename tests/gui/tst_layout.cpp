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

struct Caption {
    QString text;
    QRectF ink;     // the glyphs' tight bounds, in scene coordinates
    QRectF box;     // the key or label it belongs in; null for a placed tip
    QColor color;
    QFont font;
    const QGraphicsItem *item;
    // A switched-off control's caption is greyed on purpose: WCAG leaves
    // inactive controls out of the contrast rule.
    bool inactive = false;
};

QRectF tightInk(const QString &text, const QFont &font, const QRectF &lineBox)
{
    // The glyphs' outlines (CaptionFit::ink), not tightBoundingRect, which
    // puts the end of a long line some pixels past where it is drawn.
    return CaptionFit::ink(text, font).translated(lineBox.x(), lineBox.y() + QFontMetricsF(font).ascent());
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
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) || label->wordWrap())
                continue;
            text = label->text();
            align = label->alignment();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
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
            const qreal lw = fm.horizontalAdvance(line);
            qreal x = contents.center().x() - lw / 2;
            if (align & Qt::AlignLeft)
                x = contents.left();
            else if (align & Qt::AlignRight)
                x = contents.right() - lw;
            qreal y = contents.center().y() - blockH / 2 + lineNo * fm.height();
            if (align & Qt::AlignTop)
                y = contents.top() + lineNo * fm.height();
            const QPointF origin = proxy->mapToScene(QPointF(w->mapTo(top, QPoint(0, 0))));
            const QRectF lineBox(origin + QPointF(x, y), QSizeF(lw, fm.height()));
            out << Caption{line, tightInk(line, w->font(), lineBox),
                           QRectF(origin + contents.topLeft(), contents.size()),
                           w->palette().color(w->foregroundRole()), w->font(), proxy};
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
                out << Caption{t.text, toScene.mapRect(tightInk(t.text, t.font, t.rect)),
                               t.box.isNull() ? QRectF() : toScene.mapRect(t.box), t.color, t.font, item,
                               !button->isEnabled()};
            }
        } else if (auto *field = dynamic_cast<TextWidgets *>(item)) {
            const QList<QRectF> rects = field->lineRects();
            const QStringList lines = field->lines();
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).trimmed().isEmpty())
                    continue;
                const auto *key = dynamic_cast<ZButtonBase *>(item);
                out << Caption{lines.at(i), toScene.mapRect(tightInk(lines.at(i), field->textFont(), rects.at(i))),
                               toScene.mapRect(field->textRoom()), field->fontColor(), field->textFont(), item,
                               key && !key->isSwitchedOn()};
            }
        } else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item)) {
            if (!simple->text().trimmed().isEmpty())
                out << Caption{simple->text(), toScene.mapRect(simple->boundingRect()), QRectF(),
                               simple->brush().color(), simple->font(), item};
        } else if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            labelCaptions(proxy, out);
        }
    }
    return out;
}

// A caption wholly under something painted later than it is not seen.
bool hidden(QGraphicsScene *scene, const Caption &c)
{
    const QList<QGraphicsItem *> stack = scene->items(c.ink, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem *above : stack) {
        if (above == c.item)
            return false;
        if (!above->isVisible() || above->isAncestorOf(c.item) || c.item->isAncestorOf(above)
            || dynamic_cast<QGraphicsSimpleTextItem *>(above))
            continue;
        if (above->sceneBoundingRect().contains(c.ink))
            return true;
    }
    return false;
}

bool isLarge(const QFont &font)
{
    const qreal px = QFontInfo(font).pixelSize();
    return px >= kLargePx || (font.weight() >= QFont::DemiBold && px >= kLargeBoldPx);
}

QColor viewBase()
{
    static const QColor base = QGraphicsView().palette().color(QPalette::Base);
    return base;
}

// The colours drawn behind a caption: the picture of the page in a thin band
// around the glyphs' bounds, where no glyph or its blended edge lies.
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
    QList<QColor> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= kBackgroundShare * total)
            out << QColor(it.key());
    return out;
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
            if (!hidden(scene, c))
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
            }
            if (!c.ink.intersects(kPanel) || c.inactive)
                continue;
            const qreal needed = isLarge(c.font) ? kLargeTextContrast : kSmallTextContrast;
            for (const QColor &back : backgroundsOf(picture, c)) {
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
