#ifndef UPDATEWAIT_WARNSTICKSTIP_H
#define UPDATEWAIT_WARNSTICKSTIP_H

#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QPoint>
#include <QString>

namespace updatewait {

// The older dialog box the wait screen keeps: a grey box carrying a message
// and a blue label strip above it, plain rectangles without frames or
// buttons, neither reacting to a touch. Texts are placed by hand (a text and
// the left end of its baseline) in one font for the whole box.
class PlainElement : public QGraphicsItem
{
public:
    struct PlacedText {
        QString text;
        QPoint pos;
    };

    PlainElement(const QRectF &rect, const QColor &fill, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    void addText(const QString &text, const QPoint &pos);
    void clearTexts();
    const QList<PlacedText> &texts() const { return m_texts; }

    // The font every text of the box is drawn in.
    static QFont textFont();

private:
    QRectF m_rect;
    QColor m_fill;
    QList<PlacedText> m_texts;
};

class WarnSticksTip
{
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 200;
    static constexpr int kStripWidth = 340;
    static constexpr int kStripHeight = 30;

    WarnSticksTip();
    ~WarnSticksTip();

    // The box, which carries the strip; its owner adds it to a scene.
    PlainElement *tipHost() const { return m_box; }
    PlainElement *backGround() const { return m_box; }
    PlainElement *label() const { return m_strip; }

private:
    PlainElement *m_box;
    PlainElement *m_strip;
};

}  // namespace updatewait

#endif
