/*
 * Shows a centred message and animates a row of dots beneath the control of a single-shot timer.
 * start() places the message and runs the first step; each tempAnimate() then redraws the strip,
 * announces the dots and arms the next step.
 */
#include "WarnSticks.h"

#include "device/DeviceRoot.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QTimer>

namespace updatewait {

const QRectF sceneRect(0, 0, 480, 320);

WarnSticks::WarnSticks(QObject *parent)
    : QObject(parent), m_scene(new QGraphicsScene(sceneRect)), m_timer(new QTimer(this))
{
    // Centres the box: (480 - 360) / 2 = 60 and (320 - 200) / 2 = 60.
    m_tip.tipHost()->setPos((sceneRect.width() - WarnSticksTip::kWidth) / 2,
                            (sceneRect.height() - WarnSticksTip::kHeight) / 2);
    m_scene->addItem(m_tip.tipHost());
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WarnSticks::tempAnimate);
}

WarnSticks::~WarnSticks()
{
    // The box outlives the scene as a member; the scene must not free it.
    m_scene->removeItem(m_tip.tipHost());
    // With the box taken out, m_tip's destructor, which runs after this body, finds it without a
    // scene and frees it.
    delete m_scene;
}

// Call it once: the message is appended to the box's texts, which are not cleared here.
void WarnSticks::start()
{
    const QString message = QStringLiteral("wait for updating");
    const QFontMetrics metrics(PlainElement::textFont());
    const int w = metrics.horizontalAdvance(message);
    m_tip.backGround()->addText(message, QPoint(int(WarnSticksTip::kWidth * 0.5 - w * 0.5),
                                                int(WarnSticksTip::kHeight / 1.8)));
    tempAnimate();
}

QString WarnSticks::dots() const
{
    const QList<PlainElement::PlacedText> &texts = m_tip.label()->texts();
    return texts.isEmpty() ? QString() : texts.first().text;
}

void WarnSticks::tempAnimate()
{
    // The counter is raised after drawing, so it reaches 4 after three dots and goes back to one.
    if (m_counter > 3)
        m_counter = 1;
    PlainElement *strip = m_tip.label();
    strip->clearTexts();
    const QString dots = QStringLiteral("...").left(m_counter);
    const QFontMetrics metrics(PlainElement::textFont());
    const int d = metrics.horizontalAdvance(dots);
    strip->addText(dots, QPoint(int(WarnSticksTip::kStripWidth * 0.5 - d * 0.5), int(metrics.height() / 1.3)));
    ++m_counter;
    emit dotsChanged(dots);
    m_timer->start(DeviceRoot::scaledMs(1000));
}

}  // namespace updatewait
