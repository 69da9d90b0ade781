/*
 * Draws a full circle and, over it, an arc for the share of value in max. The setters only store
 * what paintEvent reads later, and spanAngle() turns value and max into the arc's length at each
 * paint. The ring's size is fixed by the constructor and does not follow the widget's.
 */
#include "classBase/PicShow/myAroundBar.h"

#include <QPainter>

myAroundBar::myAroundBar(int width, int height, QWidget *parent) : QWidget(parent), m_width(width), m_height(height)
{
    setStyleSheet(QStringLiteral("QWidget{background-color:white}"));
}

void myAroundBar::setValue(float value)
{
    m_value = value;
    update();
}

void myAroundBar::setMax(float max)
{
    m_max = max;
    update();
}

void myAroundBar::setAroundColor(QColor color)
{
    // No repaint is requested here; the colour shows with the next one, such as after setValue.
    m_color = color;
}

void myAroundBar::setCircleColor(QColor color)
{
    m_circleColor = color;
    update();
}

void myAroundBar::setCirclePenSize(int size)
{
    m_setCirclePenSize = size;
    update();
}

void myAroundBar::setProgressPenSize(int size)
{
    m_setProgressPenSize = size;
    update();
}

int myAroundBar::spanAngle() const
{
    // A maximum of zero or less has no meaningful fraction: no arc. Beyond
    // the maximum the arc stays one full turn.
    if (!(m_max > 0))
        return 0;
    // Clamps a copy, so value() still returns the number that was set.
    float value = m_value;
    if (value > m_max)
        value = m_max;
    if (value < 0)
        value = 0;
    // Qt counts arcs in 1/16 degree, counterclockwise when positive. A value of 75 of 300 gives 90
    // degrees, so -1440.
    const float span = value * 360.0f / m_max * 16.0f;
    return -int(span);
}

void myAroundBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.save();
    painter.setPen(QPen(m_circleColor, m_setCirclePenSize));
    painter.drawEllipse(QPoint((m_width + 10) / 2, (m_height + 10) / 2), m_width / 2, m_height / 2);
    painter.restore();

    painter.save();
    painter.setPen(QPen(m_color, m_setProgressPenSize));
    // The start angle 1440 is 90 * 16, which is 12 o'clock.
    painter.drawArc(QRect(5, 5, m_width, m_height), 1440, spanAngle());
    painter.restore();
}

void myAroundBar::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sig_clickWidget();
}
