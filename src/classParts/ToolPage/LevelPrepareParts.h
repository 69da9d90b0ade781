#ifndef LEVELPREPAREPARTS_H
#define LEVELPREPAREPARTS_H

#include <QColor>
#include <QRectF>
#include <QString>

class ButtonBase;
class PicShow;
class QGraphicsScene;
class QGroupBox;

// The layout the two pages before levelling share: the panels, the close
// icon, two text lines on one carrier beside a picture, and done. Each page
// gives its own sizes and places, which differ per language.
struct LevelPrepareLook {
    QString first;            // the two text lines, drawn upper-cased
    QString second;
    int textSize = 24;
    qreal textX = 0;          // the carrier's x beyond half its width
    qreal textY = 120;
    qreal lineShiftX = 0;     // added to both lines' x offsets
    bool lineGap = true;      // 8 pixels between the lines
    QString picture;
    qreal pictureX = 0;
    qreal pictureGap = 0;     // extra room between the text and the picture
    int doneSize = 18;
    QColor doneColour;
    QColor doneTextColour = Qt::white;
    QRectF doneRect;
};

struct LevelPrepareItems {
    QGraphicsScene *scene = nullptr;
    QGroupBox *upper = nullptr;
    QGroupBox *lower = nullptr;
    ButtonBase *close = nullptr;
    ButtonBase *labs = nullptr;
    PicShow *picture = nullptr;
    ButtonBase *done = nullptr;
};

LevelPrepareItems buildLevelPreparePage(const LevelPrepareLook &look);

// The text lines drawn on a carrier, in order.
QStringList carrierLines(const ButtonBase *labs);

#endif
