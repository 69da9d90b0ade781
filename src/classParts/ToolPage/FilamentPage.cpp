#include "classParts/ToolPage/FilamentPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/PicShow.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// The wizard heats to this whatever the spool says: hot enough to push out
// every filament the printer takes.
constexpr int kChangeTemp = 230;
constexpr int kTagWaitTicks = 35;
constexpr int kTickMs = 1000;
constexpr int kEndCheckDelayMs = 1500;

const char *const kCaptionGrey = "#5E686D";
const QRectF kCaptionRect(-235, -30, 470, 60);
constexpr qreal kCaptionY = 120;
constexpr qreal kCaptionRoom = 450;

const char *const kSpanishFeed1 = "AVANZAR EL FILAMENTO HACIA EL INTERIOR";
const char *const kSpanishFeed2 = "DEL TUBO Y ASEGURAR LA BOBINA";

QString icon(const char *name)
{
    return QStringLiteral(":/img/FilamentPage/") + QLatin1String(name);
}

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

bool oneLinePressDone(LanguageManager l)
{
    switch (l) {
    case DANISH: case NORWEGIAN: case SWEDISH: case FINNISH: case ITALIAN: case DUTCH: case CHINESE:
    case HUNGARIAN: case RUSSIAN: case GREEK:
        return true;
    default:
        return false;
    }
}

// Where the press-done caption starts: its lines are wider or narrower than
// the English ones and must stay inside the 470 pixels beside the picture.
qreal pressDoneOffset(LanguageManager l)
{
    switch (l) {
    case ENGLISH: return 160;
    case GERMAN: case DUTCH: case HUNGARIAN: return 190;
    case RUSSIAN: case GREEK: case CHINESE: return 200;
    default: return 180;
    }
}

int extruderGrabsFont(LanguageManager l)
{
    switch (l) {
    case ENGLISH: return 20;
    case RUSSIAN: case GREEK: return 12;
    case GERMAN: case DUTCH: case HUNGARIAN: case FINNISH: case POLISH: return 14;
    case CHINESE: return 18;
    default: return 16;
    }
}

}  // namespace

FilamentPage::FilamentPage()
{
    m_sceneName = QStringLiteral("FilamentPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    buildScene();
    connectButtons();
    m_detect_timer = new QTimer(this);
    m_detect_timer->setInterval(DeviceRoot::scaledMs(kTickMs));
    connect(m_detect_timer, &QTimer::timeout, this, &FilamentPage::slot_detect_timer);
    slo_toPage0();
    m_isStartReadCard = false;
}

FilamentPage::~FilamentPage()
{
    // The wait box hangs its parts on a host item of the scene.
    delete m_completeTip;
    delete m_scene;
}

void FilamentPage::buildScene()
{
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));

    m_panel = new QGroupBox;
    m_panel->setGeometry(77, 90, 700, 370);
    m_panel->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_panel);
    m_bottomBar = new QGroupBox;
    m_bottomBar->setGeometry(77, 390, 700, 70);
    m_bottomBar->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg03.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_bottomBar);

    m_box = new QGroupBox;
    m_box->setGeometry(177, 390, 500, 70);
    m_box->setFlat(true);
    m_box->setStyleSheet(QStringLiteral("QGroupBox{background-color:#e7e7e7;border:0px}"));
    m_addRadio = new QPushButton(m_box);
    m_addRadio->setObjectName(QStringLiteral("m_addRadio"));
    m_addRadio->setFlat(true);
    m_addRadio->setGeometry(179, 24, 142, 22);
    m_addRadio->setIconSize(QSize(142, 22));
    m_addRadio->setFocusPolicy(Qt::NoFocus);
    m_addRadio->setStyleSheet(QStringLiteral("QPushButton{border:0px;background:transparent}"));
    m_scene->addWidget(m_box);

    m_pic = new PicShow(QPixmap(icon("catFilament.bmp")));
    m_pic->setObjectName(QStringLiteral("m_pic"));
    m_pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scene->addWidget(m_pic);

    m_labs = new ButtonBase(QStringLiteral(" "));
    m_labs->setObjectName(QStringLiteral("m_labs"));
    m_labs->enable(false);
    m_labs->changeButtonColor(Qt::white);
    m_labs->setFontColor(QColor(kCaptionGrey));
    m_labs->setFontFamily(fonts.getArquitectaBook());
    m_labs->setButtonRectF(kCaptionRect);
    m_scene->addItem(m_labs);

    m_line = new ButtonBase(QStringLiteral(" "));
    m_line->enable(false);
    m_line->setEnabled(false);
    m_line->changeButtonColor(QColor("#d3d3d4"));
    m_line->setRectFlameColor(QColor("#d3d3d4"));
    m_line->setButtonRectF(QRectF(-350, -2, 700, 4));
    m_line->setPos(427, 155);
    m_scene->addItem(m_line);

    m_bnt_goNext = new ButtonBase(QPixmap(icon("bntNext.bmp")), true, 1);
    m_bnt_goNext->setObjectName(QStringLiteral("m_bnt_goNext"));
    m_bnt_goNext->setIncreaseArea(true);
    m_bnt_goNext->setPos(704, 251.5);
    m_scene->addItem(m_bnt_goNext);

    m_bnt_back = new ButtonBase(QPixmap(icon("bntBack.bmp")), true, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_back->setPos(147, 251.5);
    m_scene->addItem(m_bnt_back);

    m_bnt_done = new ButtonBase(Capitals::of(g_TextManager[BNT_DONE]));
    m_bnt_done->setObjectName(QStringLiteral("m_bnt_done"));
    m_bnt_done->setButtonRectF(QRectF(-53, -26, 106, 52));
    m_bnt_done->changeButtonColor(QColor("#d7df28"));
    m_bnt_done->setRectFlameColor(QColor("#d7df28"));
    // White does not read on the yellow key (1.4:1); the dark grey does at any size.
    m_bnt_done->setFontColor(QColor("#595a5c"));
    m_bnt_done->setFontFamily(fonts.getArquitectaMedium());
    const bool smallDone = m_languageManager == POLISH || m_languageManager == PORTUGUESE
                           || m_languageManager == TURKISH;
    int doneSize = smallDone ? 12 : 18;
    m_bnt_done->setFontSize(doneSize);
    // "ГОТОВО" and its like must stay inside the button.
    while (doneSize > 8 && QFontMetricsF(m_bnt_done->bntFont()).horizontalAdvance(m_bnt_done->buttonName()) > 92)
        m_bnt_done->setFontSize(--doneSize);
    m_bnt_done->flashFont();
    m_bnt_done->setPos(715, 425);
    m_scene->addItem(m_bnt_done);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    m_nozzleTemp = new ButtonBase(Capitals::of(g_TextManager[T_NOZZLETEMP]));
    m_nozzleTemp->setObjectName(QStringLiteral("m_nozzleTemp"));
    m_nozzleTemp->enable(false);
    m_nozzleTemp->changeButtonColor(Qt::white);
    m_nozzleTemp->setFontColor(QColor(kCaptionGrey));
    m_nozzleTemp->setFontFamily(fonts.getArquitectaBook());
    m_nozzleTemp->setFontSize(20);
    m_nozzleTemp->flashFont();
    // Tall enough for the descenders of a 20 pt caption ("Q", "J").
    m_nozzleTemp->setButtonRectF(QRectF(-235, -18, 470, 36));
    m_nozzleTemp->setPos(425, 410);
    m_scene->addItem(m_nozzleTemp);

    m_showTemperature = new myAroundBar(200, 200);
    m_showTemperature->setObjectName(QStringLiteral("m_showTemperature"));
    m_showTemperature->setGeometry(320, 170, 210, 210);
    m_showTemperature->setMax(kChangeTemp);
    m_showTemperature->setCirclePenSize(4);
    m_showTemperature->setProgressPenSize(8);
    m_showTemperature->setAroundColor(QColor(36, 14, 132));
    m_showTemperature->setValue(0);
    m_scene->addWidget(m_showTemperature);

    m_showExtruder = new QLabel(QStringLiteral("220 °C"));
    m_showExtruder->setObjectName(QStringLiteral("m_showExtruder"));
    m_showExtruder->setStyleSheet(
        QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}"));
    m_showExtruder->setAlignment(Qt::AlignCenter);
    const bool smallTemp = m_languageManager == CHINESE || m_languageManager == RUSSIAN
                           || m_languageManager == GREEK;
    m_showExtruder->setFont(QFont(fonts.getArquitectaLight(), smallTemp ? 18 : 20));
    // Wide enough for "229 / 230 °C" in every face, centred in the ring.
    m_showExtruder->setGeometry(320 + 210 / 4 - 20 - 15, 170 + 210 / 4 + 30, 180, 40);
    m_scene->addWidget(m_showExtruder);

    // The pictures and the panels are widgets; the buttons stay above them.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_labs), static_cast<QGraphicsItem *>(m_line),
                                static_cast<QGraphicsItem *>(m_bnt_goNext), static_cast<QGraphicsItem *>(m_bnt_back),
                                static_cast<QGraphicsItem *>(m_bnt_done), static_cast<QGraphicsItem *>(m_btnClose),
                                static_cast<QGraphicsItem *>(m_nozzleTemp)})
        item->setZValue(1);

    m_completeTip = new WarnSticksTip(Empty, IconEmpty, Cancel);
    m_completeTip->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    if (ZButtonBase *body = m_completeTip->backGround())
        body->setFontSize(30);
    m_completeTip->closeDialog()->setObjectName(QStringLiteral("m_btnTagWaitClose"));
    m_scene->addItem(m_completeTip->tipHost());
    m_completeTip->tipHost()->setZValue(2);
    m_completeTip->tipHost()->hide();
}

void FilamentPage::connectButtons()
{
    connect(m_bnt_goNext, &ButtonBase::released, this, &FilamentPage::bntGoNext);
    connect(m_bnt_back, &ButtonBase::released, this, &FilamentPage::bntBack);
    connect(m_btnClose, &ButtonBase::released, this, &FilamentPage::bntGoHome);
    connect(m_bnt_done, &ButtonBase::released, this, &FilamentPage::slot_clickDone);
    // The wait box's own close key: a box of its style leaves it inert, and
    // the box would stay until the tick limit although the user closed it.
    connect(m_completeTip->closeDialog(), &ButtonBase::released, this, &FilamentPage::slot_closeTagWait);
}

// ---- what the owner sets

void FilamentPage::setSerialCtl(SerialObject *serial) { m_serialCtl = serial; }
void FilamentPage::setWhereNeedFilament(int where) { m_whereNeedFilament = where; }
void FilamentPage::noFilament(bool none) { m_noFilament = none; }
void FilamentPage::setIsDetectRfid(bool detected) { m_isDetecting = detected; }

void FilamentPage::isFirstStartPrinter(bool firstStart)
{
    m_filament_first_start = firstStart;
    m_index = false;
}

void FilamentPage::setExtruderTemp(int temp)
{
    m_heatTemp = QString::number(temp);
    qDebug() << "====== heatTemp" << m_heatTemp;
}

QString FilamentPage::temperatureText() const { return m_showExtruder->text(); }
bool FilamentPage::isWaitingForTag() const { return m_completeTip->tipHost()->isVisible(); }

// ---- controller commands

// Posted on the link's command lane: the lane's thread waits for the board,
// never the panel. Without a link nothing is sent.
void FilamentPage::sendCode(const QString &code)
{
    if (m_serialCtl)
        m_serialCtl->post(code, true);
}

// The link's motion question on its lane; `done` runs here with whether the
// head moves (a short or missing reply counts as moving). Without a link the
// head counts as at rest at once.
void FilamentPage::askMoving(std::function<void(bool moving)> done)
{
    if (!m_serialCtl) {
        done(false);
        return;
    }
    m_serialCtl->postMotionQuery(this, std::move(done));
}

// ---- layout helpers

void FilamentPage::showStepBox(bool on)
{
    m_box->setVisible(on);
    m_bottomBar->setVisible(on);
}

void FilamentPage::setStepIcon(const QString &name)
{
    m_stepIcon = name;
    m_addRadio->setIcon(QIcon(QPixmap(icon(name.toLatin1().constData()))));
}

// One line is the button's own text; two lines are drawn as extra lines,
// centred on each other, the pair centred in the caption's rectangle.
void FilamentPage::setCaption(const QStringList &lines, int fontSize, qreal xOffset)
{
    m_captionLines = lines;
    // A line wider than the caption's area is set smaller: it must neither
    // leave the panel nor run under the close icon.
    m_labs->setFontSize(fontSize);
    for (const QString &line : lines) {
        while (fontSize > 8 && QFontMetricsF(m_labs->bntFont()).horizontalAdvance(Capitals::of(line)) > kCaptionRoom)
            m_labs->setFontSize(--fontSize);
    }
    m_labs->setButtonRectF(kCaptionRect);
    m_labs->textTipClear();
    if (lines.size() == 1) {
        m_labs->changeButtonName(lines.first(), true);
    } else {
        m_labs->changeButtonName(QString(), false);
        // Lines the page breaks itself are one caption of the carrier, set
        // by the kit at one size one under the other inside it: below it runs
        // the line that parts the caption from the step's picture.
        m_labs->addCaption(lines.join(QLatin1Char(';')), kCaptionRect, true);
    }
    m_labs->setPos(kCaptionRect.width() / 2 + xOffset, kCaptionY);
}

void FilamentPage::placePicture(const QString &path, qreal x, qreal y)
{
    QPixmap pix(path);
    m_pic->changePix(pix);
    m_pic->move(int(x), int(y));
}

void FilamentPage::setButtonsEnabled(bool on)
{
    m_bnt_goNext->enable(on);
    m_bnt_back->enable(on);
    m_bnt_done->setEnabled(on);
}

void FilamentPage::updateScene() { m_scene->update(); }

// ---- the steps

void FilamentPage::slo_toPage0()
{
    qDebug() << "go fila Page0";
    m_startHeatFilament = false;
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Changing_filament);
    m_currentPage = Instructions;
    m_isHome = false;

    showStepBox(true);
    m_nozzleTemp->hide();
    m_line->show();
    m_bnt_back->hide();

    qreal picX = 280;
    qreal extraY = 0;
    QString picture;
    const qreal captionH = kCaptionRect.height();
    if (!m_filament_first_start) {
        setCaption({g_TextManager[FILA_CUTFILA]}, 20, 200);
        picture = icon("catFilament.bmp");
    } else if (!m_index) {
        const bool small = m_languageManager == RUSSIAN || m_languageManager == GREEK;
        setCaption({g_TextManager[T_OPENFILAMENT]}, small ? 15 : 20, 200);
        picture = icon("openFilament.bmp");
        setStepIcon(QStringLiteral("4_1.png"));
    } else {
        int size = 16;
        if (m_languageManager == ITALIAN)
            size = 15;
        else if (m_languageManager == RUSSIAN || m_languageManager == GREEK)
            size = 12;
        if (twoLineSpanish()) {
            isSpanish = true;
            setCaption({QString::fromUtf8(kSpanishFeed1), QString::fromUtf8(kSpanishFeed2)}, 18, 200);
        } else {
            setCaption({g_TextManager[T_FEEDFILAMENT]}, size, 200);
        }
        picture = icon("installFilament.bmp");
        picX = 300;
        extraY = -20;
        setStepIcon(QStringLiteral("4_2.png"));
        m_bnt_back->show();
    }
    isSpanish = false;
    placePicture(picture, picX, m_statuMoniterHeight + kCaptionY + captionH / 2 + 10 + extraY);
    if (m_whereNeedFilament != 1)
        setStepIcon(QStringLiteral("3_1.png"));

    m_pic->show();
    m_showTemperature->hide();
    m_showExtruder->hide();
    m_bnt_done->hide();
    m_bnt_goNext->show();
    m_bnt_goNext->enable(true);
    screenLock();
    updateScene();
}

void FilamentPage::slo_toPage1()
{
    m_startHeatFilament = false;
    m_currentPage = Passing;
    m_showExtruder->hide();
}

void FilamentPage::slo_toPage2()
{
    qDebug() << "go fila Page2: wait temperature";
    m_startHeatFilament = true;
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Changing_filament);
    m_currentPage = PreHeat;
    sendCode(QStringLiteral("M104 S%1 T0").arg(kChangeTemp));

    int size = 20;
    if (m_languageManager == DUTCH)
        size = 16;
    else if (m_languageManager == RUSSIAN || m_languageManager == GREEK)
        size = 15;
    setCaption({g_TextManager[T_HEATING]}, size, 200);
    // The picture leaves the panel: the ring takes its place.
    placePicture(icon("whiteTemp.png"), 854, 480);

    showStepBox(false);
    m_line->hide();
    m_bnt_goNext->hide();
    m_bnt_back->hide();
    m_bnt_done->hide();
    m_nozzleTemp->show();
    m_showTemperature->show();
    m_showExtruder->show();
    updateScene();
}

void FilamentPage::slo_toPage4()
{
    qDebug() << "go fila page 4";
    m_startHeatFilament = false;
    sendCode(QStringLiteral("G92 E0"));
    sendCode(QStringLiteral("G1 E100 F150"));

    m_showTemperature->hide();
    m_showExtruder->hide();
    m_nozzleTemp->hide();
    showStepBox(true);
    m_bnt_back->show();
    m_line->show();
    m_currentPage = Feed;

    setStepIcon(m_whereNeedFilament == 1 ? QStringLiteral("4_3.png") : QStringLiteral("3_2.png"));
    if (m_noFilament) {
        setStepIcon(QStringLiteral("2_1.png"));
        m_bnt_back->hide();
    }

    if (m_whereNeedFilament == 1) {
        setCaption({g_TextManager[T_EXTRUDERGRABS]}, extruderGrabsFont(m_languageManager), 200);
    } else if (twoLineSpanish()) {
        isSpanish = true;
        setCaption({QString::fromUtf8(kSpanishFeed1), QString::fromUtf8(kSpanishFeed2)}, 18, 170);
        isSpanish = false;
    } else {
        setCaption({g_TextManager[FILA_FEED]}, 20, 200);
    }
    placePicture(icon("feedFilament.bmp"), 250, m_statuMoniterHeight + kCaptionY + kCaptionRect.height() / 2);
    m_pic->show();
    m_bnt_goNext->show();
    m_bnt_done->hide();
    updateScene();
}

void FilamentPage::slo_toPage5()
{
    qDebug() << "go fila page 5";
    m_currentPage = PressDone;
    m_startHeatFilament = false;

    const int size = (m_languageManager == RUSSIAN || m_languageManager == GREEK) ? 16 : 18;
    if (oneLinePressDone(m_languageManager))
        setCaption({g_TextManager[FILA_PRESSDONENEWCOLOR]}, size, pressDoneOffset(m_languageManager));
    else
        setCaption({g_TextManager[FILA_PRESSDONE], g_TextManager[FILA_NEWCOLOR]}, size,
                   pressDoneOffset(m_languageManager));
    placePicture(icon("pressDoneIfok.bmp"), 360, m_statuMoniterHeight + 10 + kCaptionRect.height() + 100);

    setStepIcon(m_whereNeedFilament == 1 ? QStringLiteral("4_4.png") : QStringLiteral("3_3.png"));
    if (m_noFilament)
        setStepIcon(QStringLiteral("2_2.png"));
    m_bnt_back->show();
    m_bnt_done->show();
    m_bnt_goNext->hide();
    m_showExtruder->hide();
    updateScene();
}

void FilamentPage::getTemperature(int temperature, int plateTemp, int chamberTemp)
{
    if (!m_startHeatFilament)
        return;
    qDebug() << " getTemperature: " << temperature << plateTemp << chamberTemp;
    m_temperature = temperature;
    m_plateTemp = plateTemp;
    m_chamberTemp = chamberTemp;
    m_showExtruder->setText(QStringLiteral("%1 / %2 °C").arg(temperature).arg(kChangeTemp));
    m_showTemperature->setValue(temperature);
    m_showTemperature->update();
    if (temperature > kChangeTemp - 1 && m_currentPage == PreHeat)
        bntGoNext();
}

// ---- the buttons

void FilamentPage::bntGoNext()
{
    qDebug() << "go next";
    switch (m_currentPage) {
    case Instructions:
        if (m_filament_first_start && !m_index) {
            m_index = true;
            slo_toPage0();
        } else {
            slo_toPage1();
            bntGoNext();
            return;
        }
        break;
    case Passing:
        m_index = false;
        slo_toPage2();
        break;
    case PreHeat:
        slo_toPage4();
        break;
    case Feed:
        sendCode(QStringLiteral("M112"));
        sendCode(QStringLiteral("G92 E0"));
        sendCode(QStringLiteral("G1 E100 F150"));
        slo_toPage5();
        break;
    default:
        break;
    }
    qDebug() << "Page: " << m_currentPage;
}

void FilamentPage::bntBack()
{
    switch (m_currentPage) {
    case Instructions:
        if (m_filament_first_start && m_index) {
            m_index = false;
            slo_toPage0();
        }
        break;
    case Feed:
        sendCode(QStringLiteral("M112"));
        slo_toPage0();
        break;
    case PressDone:
        sendCode(QStringLiteral("M112"));
        slo_toPage4();
        break;
    default:
        break;
    }
}

void FilamentPage::bntGoHome()
{
    m_isHome = true;
    filamentOver();
}

void FilamentPage::slot_clickDone()
{
    // A tag read before Done belongs to the old spool.
    m_isDetecting = false;
    if (m_serialCtl)
        m_serialCtl->postProcedure(&SerialObject::removeBuff);
    if (!m_isStartReadCard) {
        m_isStartReadCard = true;
        emit sig_filamentStartReadCard();
    }
    if (ZButtonBase *body = m_completeTip->backGround())
        body->setText(g_TextManager[T_RFID_DETECTING], true);
    m_completeTip->tipHost()->show();
    m_detect_timer->start();
    updateScene();
}

void FilamentPage::slot_detect_timer()
{
    ++m_int_detect_seconds;
    if (!m_isDetecting && m_int_detect_seconds < kTagWaitTicks)
        return;
    m_int_detect_seconds = 0;
    m_detect_timer->stop();
    filamentOver();
}

// Closing the tag wait ends it at once as the tick limit would: the change
// is done, only the spool's type is left to choose on the page that follows.
// The tag read still searching is called off.
void FilamentPage::slot_closeTagWait()
{
    if (!isWaitingForTag())
        return;
    m_int_detect_seconds = 0;
    m_detect_timer->stop();
    emit sig_filamentStopReadCard();
    filamentOver();
}

// ---- the end

void FilamentPage::filamentOver()
{
    m_startHeatFilament = false;
    if (ZButtonBase *body = m_completeTip->backGround())
        body->setText(g_TipTextManager[TIP_FILAMENT_COMPLETED], true);
    m_completeTip->tipHost()->hide();
    setButtonsEnabled(false);
    const bool toHome = m_isHome;
    if (m_serialCtl) {
        // The park runs in its turn on the lane; the heater off after it is
        // posted as a command of its own, which the lane never drops.
        m_serialCtl->postProcedure(&SerialObject::goInitFila);
    } else {
        qDebug() << "  m_serialCtl is NULL";
    }
    goFinish();
    if (toHome)
        emit backToHome();
    else
        emit back();
    QTimer::singleShot(DeviceRoot::scaledMs(kEndCheckDelayMs), this, &FilamentPage::overMoveCheck);
}

void FilamentPage::goFinish()
{
    slo_toPage0();
    m_isStartReadCard = false;
    m_completeTip->tipHost()->hide();
    setButtonsEnabled(true);
    sendCode(QStringLiteral("M104 S0 T0"));
    qDebug() << "Filament go home";
}

void FilamentPage::overMoveCheck()
{
    if (!m_serialCtl)
        qDebug() << " m_serialCtl is NULL";
    askMoving([this](bool moving) {
        if (!moving) {
            emit sig_filamentCompleteNotMove();
            return;
        }
        QTimer::singleShot(DeviceRoot::scaledMs(kTickMs), this, &FilamentPage::overMoveCheck);
    });
}

// ---- the screen lock while the head moves to the change position

void FilamentPage::screenLock()
{
    // Locked anew every time: a step just shown may have switched its
    // buttons on while the check of an earlier lock still runs.
    setButtonsEnabled(false);
    if (m_unlockPending)
        return;   // that check lets go of them once the head rests
    m_unlockPending = true;
    QTimer::singleShot(DeviceRoot::scaledMs(kTickMs), this, &FilamentPage::screenUnlock);
}

void FilamentPage::screenUnlock()
{
    // One question out at a time: the next check is set when this one is answered.
    askMoving([this](bool moving) {
        if (moving) {
            QTimer::singleShot(DeviceRoot::scaledMs(kTickMs), this, &FilamentPage::screenUnlock);
            return;
        }
        m_unlockPending = false;
        setButtonsEnabled(true);
        m_completeTip->tipHost()->hide();
    });
}
