/*
 * Builds the scaffold of a page on a scene the caller supplies: backdrop and panel first, then
 * close box, icon and message, last a hidden button bar, with the pointers handed back in one
 * struct. It connects no signals, so the caller wires the buttons it wants. The scene owns what is
 * added, so the pointers are good only while that scene lives.
 */
#include "classParts/ToolPage/FilamentTypePageParts.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace {

const QPointF kIconPos(430, 160);

}  // namespace

FilamentTypeFrame buildFilamentTypeFrame(QGraphicsScene *scene, const QString &iconPicture, const QSize &messageSize)
{
    FilamentTypeFrame f;
    scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    f.box = addPagePanel(scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));

    f.close = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    f.close->setObjectName(QStringLiteral("m_btnClose"));
    f.close->setIncreaseArea(true);
    f.close->setPos(750, 110);
    scene->addItem(f.close);

    f.icon = new ButtonBase(QPixmap(iconPicture), true, 1.5);
    f.icon->setObjectName(QStringLiteral("m_btnIcon"));
    f.icon->enable(false);
    f.icon->setPos(kIconPos);
    scene->addItem(f.icon);

    f.message = new QLabel();
    f.message->setObjectName(QStringLiteral("m_labelMessage"));
    f.message->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    f.message->setAlignment(Qt::AlignCenter);
    f.message->setFixedSize(messageSize);
    // The label is placed by its top left corner, derived from the icon's position: 430 - 350 = 80
    // and 160 + 50 = 210, just inside the panel's left edge at 77.
    f.message->move(int(kIconPos.x()) - 350, int(kIconPos.y()) + 50);
    scene->addWidget(f.message);

    // The bar stays hidden on the panel; it exists for a wiring that names it.
    auto *bar = new QGraphicsRectItem();
    bar->setPen(Qt::NoPen);
    bar->hide();
    scene->addItem(bar);
    f.barParent = bar;
    // With the bar as parent, the three buttons join its scene without addItem and stay hidden
    // with it.
    f.barBack = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f, bar);
    f.barBack->setObjectName(QStringLiteral("m_bnt_back"));
    f.barHome = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.0f, bar);
    f.barHome->setObjectName(QStringLiteral("m_bnt_home"));
    f.barAccept = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntAccept.bmp")), false, 1.0f, bar);
    f.barAccept->setObjectName(QStringLiteral("m_bnt_accept"));
    QFont font = f.barAccept->bntFont();
    font.setPointSize(14);
    font.setWeight(QFont::DemiBold);
    f.barAccept->flashFont(font);
    f.barAccept->setFontColor(Qt::white);
    const QString accept = Capitals::of(g_TextManager[BNT_ACCEPT]);
    const QFontMetricsF fm(font);
    // Shifts the text left by half its width, then 15 right: a caption 80 wide gets -40 + 15 =
    // -25.
    f.barAccept->addTextTip(accept, QSizeF(int(-fm.horizontalAdvance(accept) / 2 + 15), int(fm.ascent() / 2)), false);
    const qreal y = sceneRect.height() - f.barBack->height() / 2 - 10;
    // Placed from the right, since home's place is derived from accept's and back's from home's,
    // with 20 pixels between neighbours.
    f.barAccept->setPos(sceneRect.width() - f.barAccept->width() / 2 - 20, y);
    f.barHome->setPos(f.barAccept->x() - f.barAccept->width() / 2 - 20 - f.barHome->width() / 2, y);
    f.barBack->setPos(f.barHome->x() - f.barHome->width() / 2 - 20 - f.barBack->width() / 2, y);
    return f;
}

void paintTextButton(ButtonBase *button, const QColor &colour)
{
    button->changeButtonColor(colour);
    button->setRectFlameColor(colour);
    button->update();
}
