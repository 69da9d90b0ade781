#ifndef FILAMENTTYPEPAGEPARTS_H
#define FILAMENTTYPEPAGEPARTS_H

#include <QColor>
#include <QSize>
#include <QString>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;
class QGroupBox;
class QLabel;

// What the two pages after a filament change share: the grey page with its
// white panel, the close box at the top right, the icon above the message and
// the bottom bar (back, home, accept) that the panel keeps hidden but the
// controller's wiring may still name. Both pages must look alike, whether the
// spool tag was read or not, so they are built from one place.
struct FilamentTypeFrame {
    QGroupBox *box = nullptr;
    ButtonBase *close = nullptr;
    ButtonBase *icon = nullptr;
    QLabel *message = nullptr;
    QGraphicsItem *barParent = nullptr;
    ButtonBase *barBack = nullptr;
    ButtonBase *barHome = nullptr;
    ButtonBase *barAccept = nullptr;
};

FilamentTypeFrame buildFilamentTypeFrame(QGraphicsScene *scene, const QString &iconPicture, const QSize &messageSize);


// Fill and frame of a text button in one colour, repainted.
void paintTextButton(ButtonBase *button, const QColor &colour);

#endif
