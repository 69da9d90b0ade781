/*
 * Builds the scene that the pages before levelling share and reads its text back. The caller
 * describes the page in a LevelPrepareLook and gets bare pointers in return; it must delete the
 * scene, which owns the items and widgets added here. The steps depend on each other: the font is
 * shrunk to fit first, the baselines come from the final font, and the picture is placed from the
 * carrier.
 */
#include "classParts/ToolPage/LevelPrepareParts.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/PicShow.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QStringList>

#include <cmath>

LevelPrepareItems buildLevelPreparePage(const LevelPrepareLook &look)
{
    LevelPrepareItems it;
    it.scene = new QGraphicsScene(sceneRect);
    it.scene->setBackgroundBrush(QColor("#595a5c"));
    it.upper = addPagePanel(it.scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    it.lower = addPagePanel(it.scene, QStringLiteral(":/img/bg03.png"), QRect(77, 390, 700, 70));

    it.close = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    it.close->setObjectName(QStringLiteral("m_btnClose"));
    it.close->setIncreaseArea(true);
    it.close->setPos(750, 110);
    it.scene->addItem(it.close);

    it.labs = new ButtonBase(QStringLiteral(" "));
    it.labs->setObjectName(QStringLiteral("m_labs"));
    it.labs->enable(false);
    it.labs->changeButtonColor(Qt::white);
    it.labs->setFontColor(QColor("#5E686D"));
    it.labs->setFontWeight(QFont::Weight(63));
    it.labs->setButtonRectF(QRectF(-235, -30, 470, 60));
    // Both lines stay on the carrier: a language or font that sets them
    // wider gets a smaller size rather than text beyond the panel.
    int size = look.textSize;
    it.labs->setFontSize(size);
    // Measures with the carrier's current font, so it gives a new width after each change of size.
    // It measures the upper-cased text because that is what gets drawn.
    const auto widest = [&] {
        const QFontMetricsF m(it.labs->bntFont());
        return qMax(m.horizontalAdvance(Capitals::of(look.first)), m.horizontalAdvance(Capitals::of(look.second)));
    };
    // Stops at 10 points even if a line is still too wide, so a very long text may run past the
    // carrier.
    while (size > 10 && widest() > it.labs->width())
        it.labs->setFontSize(--size);
    it.labs->setPos(it.labs->width() / 2 + look.textX, look.textY);
    it.scene->addItem(it.labs);
    // Taken after the loop: metrics of the starting size would misplace lines that were shrunk.
    const QFontMetricsF fm(it.labs->bntFont());
    const QString first = Capitals::of(look.first);
    const QString second = Capitals::of(look.second);
    const qreal h = fm.height();
    // With a height of 32 the first baseline is -4. The second is then the larger of int(21.3 + 8)
    // = 29 and -4 + 32 = 28, so 29; without the gap it is the larger of 21 and 28, so 28.
    const int firstBaseline = int(-h / 8);
    // The second line never closer than a line's height under the first:
    // closer, an accent or a breve on a capital touches the line above.
    const int secondBaseline = qMax(int(h / 1.5 + (look.lineGap ? 8 : 0)), firstBaseline + int(std::ceil(h)));
    it.labs->addTextTip(first, QSizeF(int(-fm.horizontalAdvance(first) / 2 + look.lineShiftX), firstBaseline), false);
    it.labs->addTextTip(second, QSizeF(int(-fm.horizontalAdvance(second) / 2 + look.lineShiftX), secondBaseline), false);

    it.picture = new PicShow(QPixmap(look.picture));
    it.picture->setObjectName(QStringLiteral("m_pic"));
    it.picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    it.scene->addWidget(it.picture)
        ->setPos(look.pictureX, it.labs->y() + 23 + it.labs->height() / 2 + look.pictureGap);

    it.done = new ButtonBase(QStringLiteral("NoName"));
    it.done->setObjectName(QStringLiteral("m_bnt_done"));
    it.done->setFontFamily(SetFontType().getArquitectaMedium());
    it.done->setFontSize(look.doneSize);
    it.done->setFontColor(look.doneTextColour);
    it.done->changeButtonColor(look.doneColour);
    it.done->setRectFlameColor(look.doneColour);
    it.done->setButtonRectF(look.doneRect);
    it.done->changeButtonName(g_TextManager[BNT_DONE], true);
    it.done->setPos(700, 425);
    it.scene->addItem(it.done);
    return it;
}

// Reads from the carrier and not from the look, so a check sees the upper-cased text that was
// handed over for drawing.
QStringList carrierLines(const ButtonBase *labs)
{
    QStringList out;
    for (const ButtonBase::textTip &t : labs->textTips())
        out << t.text;
    return out;
}
