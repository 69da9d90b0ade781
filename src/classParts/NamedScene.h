#ifndef NAMEDSCENE_H
#define NAMEDSCENE_H

#include <QString>

class ButtonBase;
class QGraphicsScene;

// The scene of a page whose own content is still to come: the standard page
// rectangle on a white field with the page's name in the middle, so that a
// person (or a picture of the panel) can tell which page is showing.
QGraphicsScene *namedPageScene(const QString &name);

// A plain text button on such a scene, for the buttons the controller wires
// (back, home, about ...); the index places it in a row along the bottom.
ButtonBase *namedPageButton(QGraphicsScene *scene, const QString &caption, int index);

#endif
