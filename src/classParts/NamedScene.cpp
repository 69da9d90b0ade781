/*
 * Builds simple pages out of a title and a grid of buttons. namedPageScene makes the scene, which
 * the caller then owns, and namedPageButton adds buttons that belong to that scene.
 */
#include "classParts/NamedScene.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "tool/assistantFuncs.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

QGraphicsScene *namedPageScene(const QString &name)
{
    auto *scene = new QGraphicsScene(sceneRect);
    scene->setBackgroundBrush(QColor("#FFFFFF"));
    QFont font;
    font.setPointSize(26);
    font.setWeight(63);
    QGraphicsSimpleTextItem *title = scene->addSimpleText(name, font);
    title->setBrush(QColor("#5E686D"));
    const QRectF r = title->boundingRect();
    // Half the measured text size is taken off, which centres the title on x and on y 150 for
    // names of different lengths.
    title->setPos(sceneRect.center().x() - r.width() / 2, 150 - r.height() / 2);
    return scene;
}

ButtonBase *namedPageButton(QGraphicsScene *scene, const QString &caption, int index)
{
    auto *button = new ButtonBase(QStringLiteral("NoName"));
    button->setButtonRectF(QRectF(-95, -28, 190, 56));
    button->setFontSize(14);
    button->setFontColor(Qt::white);
    button->changeButtonColor(QColor("#11a19c"));
    button->setRectFlameColor(QColor("#11a19c"));
    button->changeButtonName(caption, false);
    // Four to a row, rows from the bottom up.
    const int column = index % 4;
    const int row = index / 4;
    // Index 5 gives column 1, row 1 and so the point (325, 350). Steps of 203 and 70 leave gaps of
    // 13 and 14 around the 190 by 56 buttons.
    button->setPos(122 + column * 203, 420 - row * 70);
    scene->addItem(button);
    return button;
}
