#ifndef PICSHOW_H
#define PICSHOW_H

#include <QPixmap>
#include <QRectF>
#include <QWidget>

// Shows one picture: plainly, scaled down by a zoom divisor, or as a round
// photo in a white disc with a dark blue ring. Pages add it to their scenes
// with addWidget.
class PicShow : public QWidget
{
public:
    explicit PicShow(const QPixmap &pix);
    PicShow(int circle, const QPixmap &pix);

    // The shown size: the picture's size divided by the zoom.
    qreal width() const;
    qreal height() const;

    void setPixZoom(qreal zoom);
    void changePix(QPixmap &pix);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pix;
    qreal m_zoom = 1.0;
    QRectF m_rect;
    char m_flag = 0;
};

#endif
