#ifndef ZBUTTONBASE_H
#define ZBUTTONBASE_H

#include "classBase/TextWidgets/TextWidgets.h"

// A text field that is a touch button: the button of the dialogs, of the job
// entries and of many pages. It has an enabled switch of its own (Qt's item
// enabled state is left alone): switched off it still takes the touch, so the
// items beneath get nothing, but it emits nothing and shows no pressed look.
class ZButtonBase : public TextWidgets
{
    Q_OBJECT
public:
    explicit ZButtonBase(QGraphicsItem *parent = nullptr);
    ZButtonBase(QString text, bool isRoundRect, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    void yValueAdjust(qreal lines);
    qreal yAdjust() const { return m_yValueAdjust; }
    void setEnabled(bool on);
    bool isSwitchedOn() const { return m_enable; }

signals:
    void pressed();
    void released();

protected:
    qreal drawnShift() const override { return m_yValueAdjust; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_enable = true;
    qreal m_yValueAdjust = 0;
    bool m_isRoundRect = false;
};

#endif
