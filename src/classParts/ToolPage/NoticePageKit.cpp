/*
 * Supplies the building blocks of plain notice pages. A page calls makeScene first and passes that
 * scene to the other functions, which add their widgets and items to it and return pointers. The
 * scene owns what is added, so deleting it frees the lot; no state is kept between calls.
 */
#include "classParts/ToolPage/NoticePageKit.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPixmap>

namespace NoticePageKit {

QGraphicsScene *makeScene()
{
    auto *scene = new QGraphicsScene(sceneRect);
    scene->setBackgroundBrush(Qt::white);
    return scene;
}

QLabel *addLine(QGraphicsScene *scene, qreal y, int pointSize, int pitch)
{
    auto *label = new QLabel;
    // A pitch of 41 gives a height of 40: at y 100 the label runs from 95 to 135, around the same
    // middle, 115, as a 30 px row. The ground is opaque white, so a label taller than the pitch
    // would cover its neighbour.
    const int height = qMax(30, pitch - 1);
    label->setGeometry(20, int(y) + 15 - height / 2, 810, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(KernoParamter().font_arquitectaMedium(pointSize));
    label->setStyleSheet(QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}"));
    scene->addWidget(label);
    return label;
}

ButtonBase *addIcon(QGraphicsScene *scene, const QPointF &pos)
{
    auto *icon = new ButtonBase(QPixmap(), true, 1.5f);
    icon->setObjectName(QStringLiteral("m_setIconButton"));
    icon->enable(false);
    icon->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconTip.png")));
    scene->addItem(icon);
    icon->setPos(pos);
    return icon;
}

// Writes both pointers without a check, so neither address may be null.
void addBackAndHome(QGraphicsScene *scene, ButtonBase **back, ButtonBase **home)
{
    *back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.5f);
    (*back)->setObjectName(QStringLiteral("m_bnt_back"));
    *home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.5f);
    (*home)->setObjectName(QStringLiteral("m_bnt_backToHome"));
    for (ButtonBase *b : {*back, *home}) {
        b->setIncreaseArea(true);
        scene->addItem(b);
    }
    // Both buttons take their y from the home button's height: 90 high gives 480 - 90 + 50 = 440.
    const qreal y = 480 - (*home)->height() + 50;
    (*back)->setPos(80, y);
    (*home)->setPos(854 - (*home)->width() - 10, y);
    (*home)->hide();
}

}  // namespace NoticePageKit
