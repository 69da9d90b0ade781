#ifndef UPDATEWAIT_WARNSTICKS_H
#define UPDATEWAIT_WARNSTICKS_H

#include "WarnSticksTip.h"

#include <QObject>
#include <QRectF>
#include <QString>

class QGraphicsScene;
class QTimer;

namespace updatewait {

// The wait screen's scene: a small 480 x 320 scene with the dialog box in its
// middle, saying "wait for updating" while the label strip counts one, two,
// three dots, one step a second. It reads nothing, writes nothing and takes
// no input; whatever runs the update starts and stops it.
extern const QRectF sceneRect;

class WarnSticks : public QObject
{
    Q_OBJECT
public:
    explicit WarnSticks(QObject *parent = nullptr);
    ~WarnSticks() override;

    QGraphicsScene *scene() const { return m_scene; }
    const WarnSticksTip &tip() const { return m_tip; }

    // Puts the message into the box and starts the dots.
    void start();
    QString dots() const;

signals:
    void dotsChanged(const QString &dots);

private slots:
    void tempAnimate();

private:
    QGraphicsScene *m_scene;
    WarnSticksTip m_tip;
    QTimer *m_timer;
    int m_counter = 1;
};

}  // namespace updatewait

#endif
