/*
 * Lets the user move the machine's axes by holding a button: a press emits a signal carrying a
 * ready G-code line, and the release emits the stop command. The page talks to no device itself;
 * whoever connects to its signals passes the text on. The constructor builds the scene first,
 * background before buttons, and only then connects, because the connections need the buttons to
 * exist. The buttons sit in groups laid out around a local origin and then placed as a whole.
 */
#include "classParts/ToolPage/JogPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>

namespace {

// These lines name an axis and a feed rate but no distance, so the stop at release is what limits
// a move to the time the button is held. G161 and G162 run an axis in opposite directions; which
// one is left, ahead or up differs by axis, so check each before changing a pair. Z is asked for
// at 600, against 2000 for X and Y.
const char kXLeft[] = "G161 X F2000";
const char kXRight[] = "G162 X F2000";
const char kYAhead[] = "G162 Y F2000";
const char kYBack[] = "G161 Y F2000";
const char kZUp[] = "G161 Z F600";
const char kZDown[] = "G162 Z F600";
const char kStop[] = "M112";

// A picture button of the page, named after its member for tests.
ButtonBase *pictureButton(const char *picture, const char *name, QGraphicsItem *group)
{
    // The group is the parent item, so the button enters the scene through it and later setPos
    // calls count from the group's origin.
    auto *b = new ButtonBase(QPixmap(QString::fromLatin1(picture)), true, 1, group);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// An invisible item that holds a group of buttons, so the group moves and
// hides as one.
QGraphicsItem *groupItem(QGraphicsScene *scene)
{
    auto *g = new QGraphicsRectItem();
    g->setPen(Qt::NoPen);
    scene->addItem(g);
    return g;
}

}  // namespace

JogPage::JogPage()
{
    m_sceneName = QStringLiteral("JogPage");
    baseInit();
    connectInit();
}

JogPage::~JogPage()
{
    // The scene deletes its items, the group boxes' proxies and the boxes with them.
    delete m_scene;
}

void JogPage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    // Must come before the button groups: items of equal Z value stack in the order they are
    // added, so panels added later would cover the buttons.
    setBackGround();
    xyInit();
    zInit();
    bntCntInit();
}

void JogPage::setBackGround()
{
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    m_box = new QGroupBox();
    m_box->setGeometry(77, 90, 700, 370);
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    // Overlays the lower 110 pixels of the first panel; both end at y = 460.
    m_box1 = new QGroupBox();
    m_box1->setGeometry(77, 350, 700, 110);
    m_box1->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_box);
    m_scene->addWidget(m_box1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_scene->addItem(m_btnClose);
    m_btnClose->setPos(750, 110);

    m_btnAccept = new ButtonBase(QStringLiteral("NoName"));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setFontFamily(SetFontType().getArquitectaMedium());
    m_btnAccept->setFontSize(22);
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->changeButtonColor(QColor("#11a19c"));
    m_btnAccept->setRectFlameColor(QColor("#11a19c"));
    // The rectangle is centred on the button's origin, so at y = 405 it spans 363.4 to 446.6,
    // within the lower strip's 350 to 460.
    m_btnAccept->setButtonRectF(QRectF(-103, -41.6, 206, 83.2));
    m_btnAccept->changeButtonName(g_TextManager[BNT_ACCEPT], true);
    m_scene->addItem(m_btnAccept);
    m_btnAccept->setPos(425, 405);
}

void JogPage::xyInit()
{
    m_xy_parent = groupItem(m_scene);
    m_y_ahead = pictureButton(":/img/ToolPage/btnRaise.bmp", "m_y_ahead", m_xy_parent);
    m_label_extruder = pictureButton(":/img/ToolPage/extruder.bmp", "m_label_extruder", m_xy_parent);
    m_x_left = pictureButton(":/img/ToolPage/btnLeft.bmp", "m_x_left", m_xy_parent);
    m_x_right = pictureButton(":/img/ToolPage/btnRight.bmp", "m_x_right", m_xy_parent);
    m_y_back = pictureButton(":/img/ToolPage/btnLower.bmp", "m_y_back", m_xy_parent);
    m_label_extruder->setEnabled(false);

    const qreal aw = m_y_ahead->width(), ah = m_y_ahead->height();
    m_y_ahead->setPos(0, 0);
    // Half of each height plus 10 leaves a 10 pixel gap: an arrow 60 high and a picture 100 high
    // give 30 + 50 + 10 = 90.
    const qreal extruderY = m_y_ahead->y() + m_label_extruder->height() / 2 + ah / 2 + 10;
    m_label_extruder->setPos(m_y_ahead->x(), extruderY);
    m_x_left->setPos(m_y_ahead->x() - 5 - aw / 2 - 60, m_y_ahead->y() + ah + 10);
    const qreal leftRightEdge = m_x_left->x() + m_x_left->width() / 2;
    // Leaves 130 pixels between the left and right arrows. With arrows 60 wide, left sits at -95
    // and its inner edge at -65, so right lands at -65 + 130 + 30 = 95, symmetric about the ahead
    // arrow.
    m_x_right->setPos(leftRightEdge + 130 + m_x_right->width() / 2, m_x_left->y());
    m_y_back->setPos(m_y_ahead->x(), m_x_left->y() + m_x_left->height() + 55);
    // Puts the picture's right edge 200 pixels from the scene's right edge.
    m_xy_parent->setPos(sceneRect.width() - 10 - m_label_extruder->width() / 2 - 190, extruderY + 40);
    for (ButtonBase *b : {m_x_left, m_x_right, m_y_ahead, m_y_back})
        b->setIncreaseArea(true);
}

void JogPage::zInit()
{
    m_z_parent = groupItem(m_scene);
    m_label_buildPlatform = pictureButton(":/img/ToolPage/plate.bmp", "m_label_buildPlatform", m_z_parent);
    m_z_rise = pictureButton(":/img/ToolPage/btnRaise.bmp", "m_z_rise", m_z_parent);
    m_z_lower = pictureButton(":/img/ToolPage/btnLower.bmp", "m_z_lower", m_z_parent);
    // Only a picture between the two arrows, so it takes no presses.
    m_label_buildPlatform->setEnabled(false);
    m_label_buildPlatform->setPos(0, 0);
    m_z_rise->setPos(-9, -100);
    m_z_lower->setPos(-9, 80);
    m_z_rise->setIncreaseArea(true);
    m_z_lower->setIncreaseArea(true);
    // Places the plate picture's left edge at 140 and its top at 190; the arrows follow, as their
    // offsets are relative to it.
    m_z_parent->setPos(m_label_buildPlatform->width() / 2 + 140, m_label_buildPlatform->height() / 2 + 190);
}

void JogPage::bntCntInit()
{
    m_bnt_parent = groupItem(m_scene);
    m_bnt_back = pictureButton(":/img/WifiPage/bntBack.bmp", "m_bnt_back", m_bnt_parent);
    m_bnt_home = pictureButton(":/img/WifiPage/bntHome.bmp", "m_bnt_home", m_bnt_parent);
    const SetFontType fonts;
    const std::pair<ButtonBase *, TextQStringManage> tips[] = {{m_bnt_back, BNT_BACK}, {m_bnt_home, BNT_HOME}};
    for (const auto &t : tips) {
        ButtonBase *b = t.first;
        b->setIncreaseArea(true);
        b->setFontSize(15);
        b->setFontWeight(QFont::DemiBold);
        const QString caption = Capitals::of(g_TextManager[t.second]);
        // Measured after size and weight are set, or the centring below would use the width of
        // another font.
        const QFontMetricsF fm(b->bntFont());
        b->addTextTip(caption, QSizeF(int(-fm.horizontalAdvance(caption) / 2), int(0.85 * b->height() / 2)), true);
    }
    const qreal bw = m_bnt_back->width(), bh = m_bnt_back->height();
    m_bnt_back->setPos(0, 0);
    m_bnt_home->setPos(bw + 10, 0);
    // Home stands bw + 10 right of the group's origin, so with equal widths its right edge ends 10
    // pixels from the scene's edge: for bw = 100 and a scene 800 wide, 630 + 110 + 50 = 790.
    m_bnt_parent->setPos(sceneRect.width() - 1.5 * bw - 20, sceneRect.height() - bh / 2 - 10);
    // The page is left through the close box or accept.
    m_bnt_parent->hide();
}

void JogPage::connectInit()
{
    connect(m_x_left, &ButtonBase::pressed, this, &JogPage::sendSigXGoLeft);
    connect(m_x_right, &ButtonBase::pressed, this, &JogPage::sendSigXGoRight);
    connect(m_y_ahead, &ButtonBase::pressed, this, &JogPage::sendSigYGoAhead);
    connect(m_y_back, &ButtonBase::pressed, this, &JogPage::sendSigYGoBack);
    connect(m_z_rise, &ButtonBase::pressed, this, &JogPage::sendSigZGoUp);
    connect(m_z_lower, &ButtonBase::pressed, this, &JogPage::sendSigZGoDown);
    // Each button that starts a move must be in this list too; one left out would start its axis
    // and send no stop when let go.
    for (ButtonBase *b : {m_x_left, m_x_right, m_y_ahead, m_y_back, m_z_rise, m_z_lower})
        connectHelp(b);
    connect(m_btnClose, &ButtonBase::released, this, &JogPage::sendSigBack);
    connect(m_btnAccept, &ButtonBase::released, this, &JogPage::sendSigBack);
    connect(m_bnt_back, &ButtonBase::released, this, &JogPage::sendSigBack);
    connect(m_bnt_home, &ButtonBase::released, this, &JogPage::sendSigHome);
}

// One stop serves all six buttons, since the command names no axis.
void JogPage::connectHelp(ButtonBase *button)
{
    connect(button, &ButtonBase::released, this, &JogPage::sendSigStop);
}

void JogPage::sendSigXGoLeft() { emit sig_xGoLeft(QString::fromLatin1(kXLeft)); }
void JogPage::sendSigXGoRight() { emit sig_xGoRight(QString::fromLatin1(kXRight)); }
void JogPage::sendSigYGoAhead() { emit sig_yGoAhead(QString::fromLatin1(kYAhead)); }
void JogPage::sendSigYGoBack() { emit sig_yGoBack(QString::fromLatin1(kYBack)); }
void JogPage::sendSigZGoUp() { emit sig_zGoUp(QString::fromLatin1(kZUp)); }
void JogPage::sendSigZGoDown() { emit sig_zGoDown(QString::fromLatin1(kZDown)); }
void JogPage::sendSigStop() { emit sig_stop(QString::fromLatin1(kStop)); }
// Close, accept and the hidden back button all end here, so the receiver cannot tell which was
// used.
void JogPage::sendSigBack() { emit sig_back(); }
void JogPage::sendSigHome() { emit sig_home(); }
