#ifndef TEXTWIDGETS_H
#define TEXTWIDGETS_H

#include <QColor>
#include <QFont>
#include <QGraphicsWidget>
#include <QRectF>
#include <QString>
#include <QStringList>

// The kit's text field: a filled rectangle centred on the item origin with an
// optional 1-px frame and a block of lines centred on the origin. The text is
// broken at ";" where it has one, otherwise by packing words into the field
// width, and set smaller where it would not fit the field (CaptionFit). The
// lines follow every change of text, field or font. A text field takes no touch.
class TextWidgets : public QGraphicsWidget
{
    Q_OBJECT
public:
    enum AlignmentText { AlignmentText_left = 0, AlignmentText_middle = 1, AlignmentText_right = 2 };
    Q_ENUM(AlignmentText)

    explicit TextWidgets(QGraphicsItem *parent = nullptr);
    explicit TextWidgets(QString text, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    QFont textFont() const;
    // The lines as they are drawn (for pages that need to measure them).
    QStringList lines() const { return m_textList; }
    // Where each line is drawn (item coordinates), as paint() draws it.
    QList<QRectF> lineRects() const { return lineRects(m_font, drawnShift()); }
    // Where the lines may be drawn: the field, unless its owner gives them
    // more of the white around it (a dialog's text runs up to its icon).
    QRectF textRoom() const { return m_textRoom.isNull() ? m_backGround : m_textRoom; }
    void setTextRoom(const QRectF &room) { m_textRoom = room; }
    QColor fontColor() const { return m_fontColor; }
    QColor backGroundColor() const { return m_backGroundColor; }
    QString text() const { return m_text; }

public slots:
    void setText(QString text, bool toUpper = false);
    void clearText();
    void setFieldRectF(QRectF rect);
    void refreshRect();
    void setFontSize(int size);
    void setFontFamily(QString family);
    void setFontWeight(QFont::Weight weight);
    void setFontColor(QColor color);
    void setFiledFlameColor(QColor color);
    void setFiledBackGroundColor(QColor color);
    void setOrderAlignment(TextWidgets::AlignmentText alignment);
    // One line, as given: no break at ";" or between words (a file name).
    void setSingleLine(bool on);
    qreal width();
    qreal height();

protected:
    // Draws the lines with the given font, shifted by yShift line heights.
    void paintLines(QPainter *painter, const QFont &font, qreal yShift) const;
    QList<QRectF> lineRects(const QFont &font, qreal yShift) const;
    // The shift, in line heights, paint() draws the lines with.
    virtual qreal drawnShift() const { return 0; }

    QRectF m_backGround;
    bool m_isflamePen = false;
    QColor m_flameColor;
    QFont m_font;
    qreal m_spacing = 1.0;
    QColor m_fontColor;
    QColor m_backGroundColor;
    QString m_text;
    QStringList m_textList;
    AlignmentText m_alignmentOrder = AlignmentText_middle;
    QRectF m_textRoom;

private:
    void initDefaults();
    void relayout();

    bool m_singleLine = false;
    QFont m_chosenFont;   // the font the page chose; fitting starts from it
};

#endif
