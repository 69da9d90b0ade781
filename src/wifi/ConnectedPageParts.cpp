/*
 * Builds the graphics items the connection details pages share and picks their font sizes by
 * language. A page passes in its own scene; the item made goes into that scene, which then owns
 * it, while the page keeps a bare pointer for later changes. The confirmation box differs: only
 * its host joins the scene, so box and scene must be taken down together through destroy().
 * Nothing is remembered between calls.
 */
#include "wifi/ConnectedPageParts.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>

namespace ConnectedPageParts {

namespace {

// Shared by actionButton() and setGreyed(), so a button that is no longer greyed gets back exactly
// the colour it was built with.
const char *const kGreen = "#11a19c";

}  // namespace

// The three out pointers are written without a null check. The lower panel lies over the foot of
// the upper one: 90 + 370 and 350 + 110 both end at y 460.
void buildBackground(QGraphicsScene *scene, QGroupBox **upper, QGroupBox **lower, ButtonBase **close)
{
    scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    *upper = addPagePanel(scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370), -1);
    *lower = addPagePanel(scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110), -1);
    auto *b = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    b->setObjectName(QStringLiteral("m_btnClose"));
    b->setIncreaseArea(true);
    b->setPos(750, 110);
    scene->addItem(b);
    *close = b;
}

ButtonBase *actionButton(QGraphicsScene *scene, const QString &caption, const QString &name, int fontSize, qreal x,
                         qreal y)
{
    auto *b = new ButtonBase(QStringLiteral("NoName"));
    b->setObjectName(name);
    b->setFontColor(Qt::white);
    b->changeButtonColor(QColor(QString::fromLatin1(kGreen)));
    b->setRectFlameColor(QColor(QString::fromLatin1(kGreen)));
    // The rect is centred on the item's origin, so x and y name the button's middle: at x 200 it
    // spans 97 to 303.
    b->setButtonRectF(QRectF(-103, -45.5, 206, 91));
    b->setFontSize(fontSize);
    b->changeButtonName(caption, true);
    b->setPos(x, y);
    scene->addItem(b);
    return b;
}

// A button serves as a label here, with its touch switched off. It starts without text; setLine()
// supplies that.
ButtonBase *textLine(QGraphicsScene *scene, const QString &name, int fontSize, qreal x, qreal y)
{
    auto *b = new ButtonBase(QString());
    b->setObjectName(name);
    b->enable(false);
    b->setFontSize(fontSize);
    b->setFontWeight(QFont::Weight(63));
    b->changeButtonColor(Qt::white);
    b->setRectFlameColor(Qt::white);
    b->setPos(x, y);
    scene->addItem(b);
    return b;
}

// The text goes in first and the rect is refreshed after it, because the rect is fitted to the
// text.
void setLine(ButtonBase *line, const QString &text)
{
    line->changeButtonName(text, false);
    line->flashFontActivitedRect();
}

// The left button answers No and the right one Yes, which the pages receive as sig_no and sig_yes.
// The host stays hidden until a page shows it.
WarnSticksTip *sureBox(QGraphicsScene *scene)
{
    auto *t = new WarnSticksTip(Two_Button, Icon_Warning, No);
    t->setTwoButtonBackgroundColorRed();
    t->backGround()->yValueAdjust(-0.6);
    t->setButtonLeft(g_TipTextManager[TIP_NO]);
    t->setButtonLeftTip(No);
    t->setButtonRight(g_TipTextManager[TIP_YES]);
    t->setButtonRightTip(Yes);
    t->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    t->backGround()->setFontSize(32);
    t->backGround()->setText(g_TextManager[T_SURE], true);
    t->bButtonLeft()->setObjectName(QStringLiteral("m_sureNo"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_sureYes"));
    t->closeDialog()->setObjectName(QStringLiteral("m_sureClose"));
    scene->addItem(t->tipHost());
    t->tipHost()->hide();
    return t;
}

void setGreyed(ButtonBase *button, bool greyed)
{
    const QColor fill = greyed ? QColor(Qt::gray) : QColor(QString::fromLatin1(kGreen));
    // White does not read on Qt's gray (2.6:1), and a greyed key takes touches
    // again once the confirmation box is answered: its caption must read too.
    button->setFontColor(greyed ? QColor(Qt::black) : QColor(Qt::white));
    button->changeButtonColor(fill);
    button->setRectFlameColor(fill);
    button->setEnabled(!greyed);
}

// A scene deletes the items still in it, so the host is taken out first and the scene goes last.
// Afterwards every button pointer the page got from the builders is dangling.
void destroy(QGraphicsScene *scene, WarnSticksTip *box)
{
    if (box->tipHost()->scene())
        scene->removeItem(box->tipHost());
    delete box;
    delete scene;
}

// Languages not listed get 24. The flag matters for Russian and Greek alone: 20 on the Wi-Fi page,
// 17 elsewhere.
int acceptSize(LanguageManager l, bool wifiPage)
{
    switch (l) {
    case GERMAN:
    case DUTCH:
    case HUNGARIAN: return 20;
    case RUSSIAN:
    case GREEK: return wifiPage ? 20 : 17;
    default: return 24;
    }
}

// The flag changes Swedish only, 22 on the proxy page against 20 elsewhere; Greek has the smallest
// size, 15.
int disableSize(LanguageManager l, bool proxyPage)
{
    switch (l) {
    case SPANISH_NA:
    case SPANISH_EU:
    case FRENCH_CANADIAN:
    case FRENCH_EU:
    case ITALIAN:
    case DANISH:
    case GERMAN: return 20;
    case FINNISH: return 16;
    case DUTCH:
    case HUNGARIAN: return 18;
    case RUSSIAN:
    case TURKISH: return 17;
    case GREEK: return 15;
    case SWEDISH: return proxyPage ? 22 : 20;
    default: return 24;
    }
}

int editSize(LanguageManager l)
{
    switch (l) {
    case GERMAN: return 20;
    case RUSSIAN:
    case GREEK: return 17;
    default: return 24;
    }
}

}  // namespace ConnectedPageParts
