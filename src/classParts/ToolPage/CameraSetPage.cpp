/*
 * Builds a graphics scene with two value boxes, their step keys, an accept key and a close key,
 * and moves numbers between those boxes and a camera device. The boxes' text is the page's only
 * store of the two values: camera replies arrive as signals and are written into it, the step keys
 * rewrite it, and accept parses it back into numbers. Opening the page opens the device and
 * closing it closes the device, so accept works on the device opened in between. The start-up
 * write runs on a worker thread with its own camera object, and one flag, touched on the GUI
 * thread, postpones a read requested meanwhile.
 */
#include "classParts/ToolPage/CameraSetPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/C_v412uvc.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QThread>

namespace {

const QColor kTeal(QStringLiteral("#11a19c"));

const char kValueStyle[] =
    "QLabel{color:#5E686D;background:white;border-style:solid;border-width:3px;border-color:#d3d3d4}";

// The value rows are 70 px tall and 90 px apart: the 20 px strip under each
// holds its step keys' captions.
constexpr int kRowPitch = 90;
constexpr int kRowHeight = 70;
// Right edge 777, bottom edge 460. The step captions' room is computed from this rectangle, so
// moving the panel also changes how wide they may grow.
const QRectF kPanel(77, 90, 700, 370);
// What the step captions keep from the panel's rounded edge.
constexpr qreal kPanelInset = 8;

// What the camera is given at every start, whatever a technician set before.
constexpr int kStartValue = 50;
// From the start value 50, ten presses of a minus key reach 0.
constexpr int kStep = 5;

// Font size of the row captions. Spanish and French get the smaller one; the caption's rectangle
// is fitted only after this size is set.
int captionSize(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU:
        return 20;
    default:
        return 28;
    }
}

}  // namespace

CameraSetPage::CameraSetPage()
{
    m_sceneName = QStringLiteral("CameraSetPage");
    // Read before buildPage(), which picks font sizes by language.
    m_languageManager = PickSettingsConf().languageFirmware();
    buildPage();
    // Connected after buildPage(), so the labels that the two slots write to already exist.
    m_v412 = new C_v412uvc(this);
    connect(m_v412, &C_v412uvc::sig_sendExposure, this, &CameraSetPage::slot_getExposure);
    connect(m_v412, &C_v412uvc::sig_sendSaturation, this, &CameraSetPage::slot_getSaturation);
}

CameraSetPage::~CameraSetPage()
{
    // A QThread must not be destroyed while it runs, so the start-up write is waited for first.
    // The pointer is null if cameraInit() was never called.
    if (m_cameraInitRun) {
        // Bounded: two settle waits and the camera's reply bound per request.
        m_cameraInitRun->wait();
        delete m_cameraInitRun;
    }
    // The scene owns its items and, through their proxies, the widgets added with addWidget(), so
    // the labels, keys and group boxes go with it.
    delete m_scene;
}

void CameraSetPage::buildPage()
{
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    m_box = new QGroupBox();
    m_box->setObjectName(QStringLiteral("m_box"));
    m_box->setGeometry(kPanel.toRect());
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_box);
    // Covers the lower 110 px of m_box: both end at y 460 (90 + 370 and 350 + 110). It is added
    // later, so it is drawn on top.
    m_box1 = new QGroupBox();
    m_box1->setObjectName(QStringLiteral("m_box1"));
    m_box1->setGeometry(77, 350, 700, 110);
    m_box1->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_box1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_scene->addItem(m_btnClose);
    m_btnClose->setPos(750, 110);

    m_btnAccept = new ButtonBase(Capitals::of(g_TextManager[BNT_ACCEPT]));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setFontFamily(fonts.getArquitectaMedium());
    m_btnAccept->setFontSize(m_languageManager == GERMAN || m_languageManager == DUTCH ? 22 : 25);
    m_btnAccept->flashFont();   // the caption centred in its new size
    m_btnAccept->setButtonRectF(QRectF(-93, -41.6, 186, 83.2));   // after the font, which refits the rectangle
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->changeButtonColor(kTeal);
    m_btnAccept->setRectFlameColor(kTeal);
    m_scene->addItem(m_btnAccept);
    // The rectangle is centred on the item's origin, so the key spans y 363.4 to 446.6, inside the
    // lower box's 350 to 460.
    m_btnAccept->setPos(425, 405);

    // Each row carries the addresses of the member pointers it fills, so one loop builds both
    // rows. The connects after the loop need those members set.
    struct Row {
        QRect box;
        const char *caption;
        QLabel **edit;
        ButtonBase **label, **minus, **plus;
        const char *editName, *labelName, *minusName, *plusName;
    } rows[] = {
        {QRect(470, 150, 150, kRowHeight), "Exposure:", &m_exposure_edit, &m_exposure_label, &m_exposure_dec,
         &m_exposure_inc, "m_exposure_edit", "m_exposure_label", "m_exposure_dec", "m_exposure_inc"},
        {QRect(470, 150 + kRowPitch, 150, kRowHeight), "saturation:", &m_saturation_edit, &m_saturation_label,
         &m_saturation_dec, &m_saturation_inc, "m_saturation_edit", "m_saturation_label", "m_saturation_dec",
         "m_saturation_inc"},
    };
    QFont valueFont(fonts.getArquitectaMedium(), 30);
    valueFont.setWeight(QFont::DemiBold);
    for (const Row &r : rows) {
        auto *edit = new QLabel();
        edit->setObjectName(QLatin1String(r.editName));
        edit->setGeometry(r.box);
        edit->setFont(valueFont);
        edit->setAlignment(Qt::AlignCenter);
        edit->setStyleSheet(QLatin1String(kValueStyle));
        m_scene->addWidget(edit);
        *r.edit = edit;

        // A button used as plain text: it is disabled below and its released signal is not
        // connected.
        auto *caption = new ButtonBase(Capitals::of(QString::fromLatin1(r.caption)));
        caption->setObjectName(QLatin1String(r.labelName));
        caption->setFontFamily(fonts.getArquitectaMedium());
        caption->setFontSize(captionSize(m_languageManager));
        caption->setFontWeight(QFont::DemiBold);
        caption->changeButtonColor(Qt::white);
        caption->setRectFlameColor(Qt::white);
        caption->setFontColor(QColor(QStringLiteral("#5E686D")));
        caption->flashFontActivitedRect();   // the rectangle fitted to the caption in its size
        caption->enable(false);
        m_scene->addItem(caption);
        caption->setPos(230, r.box.top() + 40);
        *r.label = caption;

        auto *minus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), true, 1.0f);
        auto *plus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), true, 1.0f);
        minus->setObjectName(QLatin1String(r.minusName));
        plus->setObjectName(QLatin1String(r.plusName));
        minus->setIncreaseArea(true);
        plus->setIncreaseArea(true);
        m_scene->addItem(minus);
        m_scene->addItem(plus);
        // The offset 35 is half the row height, which puts the keys level with the middle of the
        // value box: y 185 and 275 for rows starting at 150 and 240.
        minus->setPos(r.box.left() - minus->width(), r.box.top() + 35);
        // With pixmaps of equal width the widths cancel out and plus lands at x 470 + 150 + 62 =
        // 682.
        plus->setPos(minus->x() + r.box.width() + plus->width() + 62, minus->y());
        // Each caption may take half the way to its partner's, and no more
        // than reaches the panel's edge.
        const qreal between = (plus->x() - minus->x()) / 2;
        // For plus at x 682 the edge allows 777 - 8 - 682 = 87, less than half the distance
        // between the keys, so the edge decides. Minus lies further from its edge, so for small
        // pixmaps half the distance decides there.
        const struct { ButtonBase *b; QString text; qreal halfRoom; } tips[] = {
            {minus, g_TextManager[DECREASE], qMin(between, minus->x() - kPanel.left() - kPanelInset)},
            {plus, g_TextManager[INCREASE], qMin(between, kPanel.right() - kPanelInset - plus->x())}};
        for (const auto &t : tips) {
            t.b->setFontFamily(fonts.getArquitectaMedium());
            t.b->setFontSize(11);
            t.b->setFontWeight(QFont::DemiBold);
            t.b->addCaptionInStrip(t.text, kRowPitch - kRowHeight, t.halfRoom);
        }
        *r.minus = minus;
        *r.plus = plus;
    }

    connect(m_btnClose, &ButtonBase::released, this, &CameraSetPage::slot_cameraClose);
    connect(m_btnAccept, &ButtonBase::released, this, &CameraSetPage::slot_cameraAccept);
    connect(m_exposure_inc, &ButtonBase::released, this, &CameraSetPage::slot_exposure_increase);
    connect(m_exposure_dec, &ButtonBase::released, this, &CameraSetPage::slot_exposure_decrease);
    connect(m_saturation_inc, &ButtonBase::released, this, &CameraSetPage::slot_saturation_increase);
    connect(m_saturation_dec, &ButtonBase::released, this, &CameraSetPage::slot_saturation_decrease);
}

void CameraSetPage::cameraInit()
{
    // The pointer is kept after the run ends, which is what makes later calls do nothing.
    if (m_cameraInitRun)
        return;
    // A camera of its own for the run: the page's stays on the GUI thread.
    m_cameraInitRun = QThread::create([] {
        C_v412uvc camera;
        if (!camera.io_open()) {
            qWarning() << " io_open failed";
            return;
        }
        // A failed exposure write is logged and saturation is still tried; only a failed open
        // skips both.
        if (!camera.setExposure(kStartValue))
            qWarning() << " setExposure failed";
        if (!camera.setSaturation(kStartValue))
            qWarning() << " setSaturation failed";
        camera.io_close();
    });
    m_cameraInitRun->setObjectName(QStringLiteral("cameraInit"));
    // With the page as context the lambda runs on the page's thread, so it may change the flag and
    // the labels without a lock.
    connect(m_cameraInitRun, &QThread::finished, this, [this] {
        if (m_readWhenInitDone) {
            m_readWhenInitDone = false;
            readCamera();
        }
    });
    m_cameraInitRun->start();
}

void CameraSetPage::setPageInit()
{
    // Read now, the camera would show the values of before the start.
    if (m_cameraInitRun && m_cameraInitRun->isRunning()) {
        // The finished handler picks this up and does the read, unless the page is closed first.
        m_readWhenInitDone = true;
        return;
    }
    readCamera();
}

void CameraSetPage::readCamera()
{
    // On failure the boxes keep the text they had. On success the device stays open for accept
    // until slot_cameraClose().
    if (!m_v412->io_open()) {
        qWarning() << " io_open failed";
        return;
    }
    qDebug() << " io_open successful";
    // The return value only tells success; the number itself arrives through sig_sendExposure and
    // slot_getExposure(). Saturation works the same way.
    if (!m_v412->getExposure())
        qWarning() << " getExposure failed";
    if (!m_v412->getSaturation())
        qWarning() << " getSaturation failed";
}

// The steps change the page only; the camera hears of them on accept. Below
// 1 is 0: a value the camera takes for "as dark" or "grey" rather than a
// negative one it would refuse.
void CameraSetPage::step(QLabel *box, int by)
{
    // Text that is no number, such as an empty box, counts as 0, so a plus step gives 5. From 3 a
    // minus step gives -2, which is stored as 0.
    int value = box->text().toInt(nullptr, 10) + by;
    if (value < 1)
        value = 0;
    box->setText(QString::number(value));
}

void CameraSetPage::slot_exposure_increase() { step(m_exposure_edit, kStep); }
void CameraSetPage::slot_exposure_decrease() { step(m_exposure_edit, -kStep); }
void CameraSetPage::slot_saturation_increase() { step(m_saturation_edit, kStep); }
void CameraSetPage::slot_saturation_decrease() { step(m_saturation_edit, -kStep); }

// Sends what the boxes show, including steps made since the last read. The two writes are
// independent, and the page stays open afterwards.
void CameraSetPage::slot_cameraAccept()
{
    if (!m_v412->setExposure(m_exposure_edit->text().toInt(nullptr, 10)))
        qWarning() << " setExposure failed";
    if (!m_v412->setSaturation(m_saturation_edit->text().toInt(nullptr, 10)))
        qWarning() << " setSaturation failed";
}

void CameraSetPage::slot_cameraClose()
{
    // Without this, a start-up write ending after the page was left would open the camera again
    // with nobody on the page to close it.
    m_readWhenInitDone = false;
    m_v412->io_close();
    emit sig_cameraPageBack();
}

// A reply replaces whatever the box shows, so steps that were not accepted are lost at the next
// successful read.
void CameraSetPage::slot_getExposure(int value)
{
    m_exposure_edit->setText(QString::number(value));
}

void CameraSetPage::slot_getSaturation(int value)
{
    m_saturation_edit->setText(QString::number(value));
}
