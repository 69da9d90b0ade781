/*
 * Builds the scrollable licence page and moves its text. The constructor assembles one scene
 * holding two backdrop boxes, an Accept button, two arrows and a text field filled by EULA_Page's
 * loader. The arrows' released signals lead to textUp and textDown, which shift the text field's
 * scroll bar, and Accept leads to nextClicked, which passes the event on as sig_licensePageAccept.
 * The scroll position outlives a visit, so intoLicensePage puts it back to the top.
 */
#include "classParts/HomePage/License_Page.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/HomePage/EULA_Page.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// Scroll bar units per tap. QTextEdit counts these in pixels, so in the 240 high field roughly 40
// pixels of the old text stay in view after a step.
constexpr int kScrollStep = 200;
}

License_Page::License_Page()
{
    m_sceneName = QStringLiteral("License_Page");
    m_languageManager = PickSettingsConf().languageFirmware();
    const SetFontType fonts;

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QBrush(QColor("#595a5c"), Qt::SolidPattern));
    m_box = new QGroupBox();
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_box->setFixedSize(700, 370);
    m_scene->addWidget(m_box);
    m_box->setGeometry(77, 90, 700, 370);
    // This strip covers the foot of the first box: 90 + 370 and 390 + 70 both end at y 460. It is
    // added second so that it lies on top.
    m_box1 = new QGroupBox();
    m_box1->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg03.png);background-color:#595a5c;border:2px}"));
    m_box1->setFixedSize(700, 70);
    m_scene->addWidget(m_box1);
    m_box1->setGeometry(77, 390, 700, 70);

    m_btn_accept = new ButtonBase(QStringLiteral("NoName"));
    m_btn_accept->setPos(425, 425);
    m_btn_accept->setFontColor(Qt::white);
    m_btn_accept->changeButtonColor(QColor("#11a19c"));
    m_btn_accept->setRectFlameColor(QColor("#11a19c"));
    m_btn_accept->setButtonRectF(QRectF(-73, -31.5, 146, 63));
    if (m_languageManager == GERMAN || m_languageManager == DUTCH || m_languageManager == HUNGARIAN)
        m_btn_accept->setFontSize(16);
    m_btn_accept->changeButtonName(g_TextManager[BNT_ACCEPT], true);
    m_scene->addItem(m_btn_accept);

    // An empty, switched-off caption button: it shows nothing.
    m_label = new ButtonBase(QString());
    m_label->enable(false);

    m_up = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowUp.bmp")), false, 1);
    m_up->setIncreaseArea(true);
    m_up->setPos(720, 190);
    m_scene->addItem(m_up);
    m_down = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowDown.bmp")), false, 1);
    m_down->setIncreaseArea(true);
    // The gap of 60 is counted from the arrow's own height: an arrow 50 high would put this one at
    // y 300.
    m_down->setPos(720, 190 + m_down->height() + 60);
    m_scene->addItem(m_down);

    m_license_face = new QTextEdit();
    // A disabled field takes no touch or key input, so the text moves only through its scroll bar,
    // which code can still set.
    m_license_face->setEnabled(false);
    m_license_face->setTextColor(QColor("#5E686D"));
    QFont textFont(fonts.getArquitectaMedium());
    textFont.setPointSize(20);
    m_license_face->setFont(textFont);
    m_license_face->setReadOnly(true);
    EULA_Page::loadProgramText(m_license_face, QStringLiteral("licenses-a8.txt"));
    m_license_face->setFixedSize(580, 240);
    m_scene->addWidget(m_license_face);
    m_license_face->setGeometry(97, 130, 580, 240);
    m_license_face->verticalScrollBar()->setValue(m_license_face->verticalScrollBar()->minimum());

    connect(m_btn_accept, &ButtonBase::released, this, &License_Page::nextClicked);
    connect(m_up, &ButtonBase::released, this, &License_Page::textUp);
    connect(m_down, &ButtonBase::released, this, &License_Page::textDown);
}

License_Page::~License_Page()
{
    // The label was never added to the scene, so deleting the scene, which takes its items and
    // widgets along, would leave it behind.
    delete m_label;
    delete m_scene;
}

void License_Page::isVisableBar(bool visible)
{
    // Hiding the bar does not stop scrolling: its value can still be set, so the arrows keep
    // working.
    m_license_face->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_license_face->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{background-color:white}"));
}

void License_Page::intoLicensePage()
{
    QScrollBar *bar = m_license_face->verticalScrollBar();
    bar->setValue(bar->minimum());
}

void License_Page::textUp()
{
    if (!m_license_face)
        return;
    QScrollBar *bar = m_license_face->verticalScrollBar();
    // QScrollBar clamps the value to its range: from 120 a step up asks for -80 and stops at the
    // minimum.
    bar->setValue(bar->value() - kScrollStep);
}

void License_Page::textDown()
{
    if (!m_license_face)
        return;
    QScrollBar *bar = m_license_face->verticalScrollBar();
    bar->setValue(bar->value() + kScrollStep);
}

void License_Page::nextClicked()
{
    // The scene is used again after the emit, so a directly connected receiver must not delete
    // this page.
    emit sig_licensePageAccept();
    m_scene->update();
}
