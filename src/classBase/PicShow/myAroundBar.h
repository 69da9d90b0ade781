#ifndef MYAROUNDBAR_H
#define MYAROUNDBAR_H

#include <QColor>
#include <QWidget>

// The circular progress ring: a thin grey circle and a coloured arc that grows
// clockwise from 12 o'clock with value / max. The ring occupies
// (5, 5, width, height) of the widget, so a widget 10 px larger shows it whole.
// A press anywhere on it is reported.
class myAroundBar : public QWidget
{
    Q_OBJECT
public:
    myAroundBar(int width, int height, QWidget *parent = nullptr);

    void setValue(float value);
    void setMax(float max);
    void setAroundColor(QColor color);
    // The grey of the full circle (the update tools draw it a shade lighter).
    void setCircleColor(QColor color);
    void setCirclePenSize(int size);
    void setProgressPenSize(int size);

    float value() const { return m_value; }
    float max() const { return m_max; }
    // The arc's span in 1/16 degree, negative = clockwise.
    int spanAngle() const;

signals:
    void sig_clickWidget();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    float m_value = 1;
    int m_width;
    int m_height;
    float m_max = 300;
    QColor m_color;
    QColor m_circleColor{QStringLiteral("#5E686D")};
    int m_setCirclePenSize = 3;
    int m_setProgressPenSize = 6;
};

#endif
