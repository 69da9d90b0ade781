// The kit's fitting rule with the faces the device root carries: where a
// caption may break, that its ink lands inside the room it was fitted to, and
// that the kit's keys and fields draw it where it was measured.
#include "DeviceRootFixture.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextWidgets/TextWidgets.h"
#include "main/ProgramStart.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>

#include <memory>

namespace {

QFont brandFont(int pointSize)
{
    QFont f(SetFontType().getArquitectaMedium(), pointSize);
    f.setWeight(QFont::DemiBold);
    return f;
}

// The glyphs' tight bounds of a line drawn in its line box.
QRectF inkOf(const QString &text, const QFont &font, const QRectF &lineBox)
{
    // Horizontally the glyphs' outlines: tightBoundingRect adds rounded
    // advances and puts a long line's end past its drawn ink. Vertically the
    // rounded-out box the fitting holds to.
    const QFontMetricsF fm(font);
    const QRectF outline = CaptionFit::ink(text, font);
    const QRectF tight = fm.tightBoundingRect(text);
    return QRectF(outline.left(), tight.top(), outline.width(), tight.height())
        .translated(lineBox.x(), lineBox.y() + fm.ascent());
}

}  // namespace

class TestCaptionFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wrapBreaks_data();
    void wrapBreaks();
    void inkStaysInItsRoom_data();
    void inkStaysInItsRoom();
    void fieldCentresItsInk_data();
    void fieldCentresItsInk();
    void rowTextStartsInsideANarrowRow();
    void boldByTheFaceDrawn_data();
    void boldByTheFaceDrawn();

private:
    std::unique_ptr<DeviceRootFixture> m_root;
};

void TestCaptionFit::initTestCase()
{
    m_root.reset(new DeviceRootFixture());
    QVERIFY(m_root->isValid());
    ProgramStart::setApplicationFont();
}

void TestCaptionFit::wrapBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");   // the room is as wide as this text
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("between words") << "TURN OFF REMINDERS" << "TURN OFF" << QStringList{"TURN OFF", "REMINDERS"};
    QTest::newRow("after a slash") << "MEGTEKINTÉSE/SZERKESZTÉSE" << "SZERKESZTÉSE"
                                   << QStringList{"MEGTEKINTÉSE/", "SZERKESZTÉSE"};
    QTest::newRow("slash and space") << "VIEW/EDIT FILAMENT" << "VIEW/EDIT" << QStringList{"VIEW/EDIT", "FILAMENT"};
    QTest::newRow("a slash that fits stays") << "VIEW/EDIT" << "VIEW/EDIT" << QStringList{"VIEW/EDIT"};
    QTest::newRow("the text's own breaks") << "A B;C" << "A B C" << QStringList{"A B", "C"};
}

void TestCaptionFit::wrapBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, lines);
    const QFont font = brandFont(20);
    QCOMPARE(CaptionFit::wrap(text, font, QFontMetricsF(font).horizontalAdvance(widthOf)), lines);
}

void TestCaptionFit::inkStaysInItsRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<qreal>("height");
    // An address with descenders at 30 pt in a row a little lower than the
    // service page's 44 px.
    QTest::newRow("descenders") << "www.example.com/support" << 30 << 42.0;
    // A 40 pt round capital in a 40 px label.
    QTest::newRow("round capital") << "C" << 40 << 40.0;
    QTest::newRow("room to spare") << "SETTINGS" << 20 << 60.0;
    // Three lines in the not-enough-filament dialog's third key (its room
    // inside the field's side margins); the first line's accents stood on the
    // key's top edge.
    QTest::newRow("stacked, accented") << "NYOMTATÁSI BEÁLLÍTÁSOK MÓDOSÍTÁSA" << 20 << 90.42;
}

void TestCaptionFit::inkStaysInItsRoom()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(qreal, height);
    const bool stacked = text.contains(QLatin1Char(' ')) && height < 100;
    const QRectF room(0, 0, stacked ? 202 : 800, height);
    const CaptionFit fit = CaptionFit::fit(text, brandFont(pointSize), room.size(), stacked);
    if (!stacked)
        QCOMPARE(fit.lines, QStringList{text});
    const QList<QRectF> rects = fit.lineRects(room);
    const QRectF ink = inkOf(fit.lines.first(), fit.font, rects.first())
                           .united(inkOf(fit.lines.last(), fit.font, rects.last()));
    const qreal clearance = fit.lines.size() > 1 ? CaptionFit::kInkClearance : -1;
    const QRectF clear = room.adjusted(0, clearance, 0, -clearance);
    QVERIFY2(clear.contains(ink), qPrintable(QStringLiteral("%1 pt, %2 lines: ink from %3 to %4 in a %5 px room")
                                                 .arg(fit.font.pointSizeF()).arg(fit.lines.size())
                                                 .arg(ink.top()).arg(ink.bottom()).arg(height)));
    // Set smaller only as far as it must be.
    if (!stacked && fit.font.pointSizeF() < pointSize) {
        QFont larger = fit.font;
        larger.setPointSizeF(fit.font.pointSizeF() + 1);
        const CaptionFit bigger{larger, {text}, QFontMetricsF(larger).height()};
        QVERIFY(!bigger.fits(room.size()));
    }
}

void TestCaptionFit::fieldCentresItsInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    // The advanced page's G-code question in Finnish: a line near the
    // dialog's width, where a measure that adds rounded advances sets it
    // 26 px off centre.
    QTest::newRow("long line") << "G-CODE-ASETUKSET OHITTAVAT AINA TOLVANIN" << 25;
    QTest::newRow("plain") << "ACCEPT" << 20;
}

void TestCaptionFit::fieldCentresItsInk()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    TextWidgets field;
    field.setFontFamily(SetFontType().getArquitectaMedium());
    field.setFontWeight(QFont::DemiBold);
    field.setFontSize(pointSize);
    const QRectF box(-347, -69.4, 694, 138.8);
    field.setFieldRectF(box);
    field.setText(text);
    const QList<QRectF> rects = field.lineRects();
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF ink = inkOf(field.lines().at(i), field.textFont(), rects.at(i));
        QVERIFY2(box.contains(ink), qPrintable(field.lines().at(i)));
        // Centred on the field by its ink, to the pixel the line is set on.
        QVERIFY2(qAbs((ink.left() - box.left()) - (box.right() - ink.right())) <= 2,
                 qPrintable(QStringLiteral("%1: %2 px left, %3 px right").arg(field.lines().at(i))
                                .arg(ink.left() - box.left()).arg(box.right() - ink.right())));
    }
}

void TestCaptionFit::rowTextStartsInsideANarrowRow()
{
    // A list page's title: a row whose band is fitted round its text on the
    // row's origin, narrower than a row's usual text inset.
    ButtonBase title(4, QStringLiteral("SELECT A COUNTRY :"));
    title.setFontWeight(QFont::DemiBold);
    title.setFontSize(30);
    const qreal w = QFontMetricsF(title.bntFont()).horizontalAdvance(QStringLiteral("SELECT A COUNTRY :")) + 20;
    const qreal h = QFontMetricsF(title.bntFont()).height();
    title.setButtonRectF(QRectF(-w / 2, -h / 2, w, h));
    const QList<ButtonBase::DrawnText> texts = title.drawnTexts();
    QCOMPARE(texts.size(), 1);
    const QRectF ink = inkOf(texts.first().text, texts.first().font, texts.first().rect);
    QVERIFY2(texts.first().box.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink from x %1 to %2 in a row from %3 to %4")
                            .arg(ink.left()).arg(ink.right()).arg(-w / 2).arg(w / 2)));

    // A wide row keeps its text at the usual inset from the left.
    ButtonBase row(4, QStringLiteral("DE"));
    row.setButtonRectF(QRectF(-200, -20, 400, 40));
    QCOMPARE(row.drawnTexts().first().rect.left(), -190.0);
}

void TestCaptionFit::boldByTheFaceDrawn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    // The face Greek and Russian are drawn in has one weight: a demi-bold
    // asked of it is drawn thin. From Bold up the engine thickens it.
    QTest::newRow("one weight, demi-bold") << "WenQuanYi Zen Hei" << int(QFont::DemiBold) << false;
    QTest::newRow("one weight, bold") << "WenQuanYi Zen Hei" << int(QFont::Bold) << true;
    QTest::newRow("a bold face, demi-bold") << "DejaVu Sans" << int(QFont::DemiBold) << true;
    QTest::newRow("a bold face, normal") << "DejaVu Sans" << int(QFont::Normal) << false;
}

// Bold is judged by the faces the family has, not by the weight asked; a
// caption that must read as large bold text in a one-weight family is asked
// in the weight the engine thickens.
void TestCaptionFit::boldByTheFaceDrawn()
{
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, bold);
    QFont font(family, 14);
    font.setWeight(weight);
    if (QFontInfo(font).family() != family)
        QSKIP("the family is not installed here");
    QCOMPARE(CaptionFit::drawnBold(font), bold);
    const CaptionFit fit = CaptionFit::fit(QStringLiteral("PAUSE"), font, QSizeF(400, 100), true,
                                           CaptionFit::kLargeBoldPointSize);
    if (weight >= QFont::DemiBold)
        QVERIFY(CaptionFit::drawnBold(fit.font));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
