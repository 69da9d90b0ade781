/*
 * Paints a pixmap in a widget whose size follows the picture. The constructor fixes m_flag, and
 * paintEvent takes the round path for 4 and the plain path otherwise. Both paths start from
 * width() and height(), which hide QWidget's integer versions and give the zoomed picture size,
 * not the widget's.
 */
#include "classBase/PicShow/PicShow.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

PicShow::PicShow(const QPixmap &pix) : QWidget(nullptr), m_pix(pix), m_flag(0) {}

PicShow::PicShow(int circle, const QPixmap &pix) : QWidget(nullptr), m_pix(pix), m_flag(4)
{
    Q_UNUSED(circle)
    setStyleSheet(QStringLiteral("QWidget{background-color:white}"));
}

qreal PicShow::width() const
{
    return qreal(m_pix.width()) / m_zoom;
}

qreal PicShow::height() const
{
    return qreal(m_pix.height()) / m_zoom;
}

// Takes effect at the next paint or changePix. As a divisor it must not be zero: 2 shows a 200 px
// picture 100 px wide.
void PicShow::setPixZoom(qreal zoom)
{
    m_zoom = zoom;
}

void PicShow::changePix(QPixmap &pix)
{
    m_pix = pix;
    m_rect = QRectF(0, 0, int(width()), int(height()));
    resize(int(width()), int(height()));
    update();
}

void PicShow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const qreal w = width();
    const qreal h = height();
    if (m_flag != 4) {
        const int iw = int(w);
        const int ih = int(h);
        // A resize causes another paint, so it runs only while the size differs.
        if (size() != QSize(iw, ih))
            resize(iw, ih);
        painter.drawPixmap(QRectF(0, 0, iw, ih), m_pix, QRectF(m_pix.rect()));
        return;
    }
    // Round photo: the picture centred in a white disc, its corners clipped
    // away by the circle; the outer half of the ring is clipped too.
    const qreal d = qSqrt(w * w + h * h);
    // A 30 by 40 picture has d = 50: the widget is 56 px square and the picture starts at (13, 8).
    const int side = int(d + 6);
    if (size() != QSize(side, side))
        resize(side, side);
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, d + 6, d + 6));
    painter.setClipPath(disc);
    painter.setPen(QPen(QColor("#293878"), 5));
    painter.setBrush(Qt::white);
    painter.drawPath(disc);
    painter.drawPixmap(QRectF(int((d + 6) / 2 - w / 2), int((d + 6) / 2 - h / 2), w, h), m_pix,
                       QRectF(m_pix.rect()));
}
