#include "classParts/BuildWorks/BuildMachinePage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

// Room kept between the queue key's caption and the key's sides.
constexpr qreal kQueueCaptionInset = 8;

const QString kFinishSound = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/soundFile/finishBuild.wav");
const char *const kAcceptOn = "#11a19c";
const char *const kAcceptOff = "#5f696d";
// An unlock hands the link's print control back to the workflow this long after.
constexpr int kCancelledFlagMs = 3000;
constexpr int kSourceRowY = 190;
// Room between a round picture's edge and the ink of a line set under it.
constexpr qreal kUnderPictureGap = 2;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

bool isOneOf(LanguageManager l, std::initializer_list<LanguageManager> list)
{
    for (LanguageManager x : list)
        if (l == x)
            return true;
    return false;
}

int sourcePointSize(LanguageManager l)
{
    if (isOneOf(l, {FRENCH_CANADIAN, FRENCH_EU}))
        return 19;
    if (isOneOf(l, {SPANISH_NA, SPANISH_EU}))
        return 21;
    if (isOneOf(l, {CHINESE, PORTUGUESE, TURKISH}))
        return 20;
    return 23;
}

int queuePointSize(LanguageManager l)
{
    if (isOneOf(l, {FRENCH_CANADIAN, FRENCH_EU}))
        return 19;
    if (isOneOf(l, {RUSSIAN, GREEK, PORTUGUESE, TURKISH}))
        return 20;
    return 23;
}

// Offsets of the no-stick face's two lines: x shift and extra y of each.
// Room between the ink of the no-stick face's two lines.
constexpr int kFaceLineGap = 4;

// Grey lines do not read on a key's teal disc: where the first of the lines
// set under a round (square) picture from baseline y would reach onto it,
// this is how far they all go down together so its ink starts under it.
int underPicture(ButtonBase *key, const QFontMetricsF &fm, const QString &first, int y)
{
    return qMax(0, int(std::ceil(key->width() / 2 + kUnderPictureGap - (y + fm.tightBoundingRect(first).top()))));
}

struct FaceOffsets {
    int x1, y1, x2, y2;
};

FaceOffsets faceOffsets(LanguageManager l)
{
    switch (l) {
    case GERMAN: return {10, 0, 10, 0};
    case POLISH: case PORTUGUESE: case TURKISH: return {15, 0, 15, 0};
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case DANISH: case FINNISH:
        return {16, 0, 16, 0};
    case ITALIAN: case NORWEGIAN: case DUTCH: case HUNGARIAN: return {20, 0, 20, 0};
    case SWEDISH: return {22, 0, 22, 0};
    case CHINESE: return {13, 20, 13, 20};
    case RUSSIAN: return {35, 25, 30, 26};
    case GREEK: return {35, 30, 30, 25};
    default: return {0, 0, -15, 0};
    }
}

// The queue caption of a language whose caption takes two lines: the first
// on the button, the second in the label beneath it.
struct TwoLineCaption {
    LanguageManager language;
    const char *first;
    int dx, dy;
    const char *second;
    QRect geometry;
    int labelPointSize;
};

const TwoLineCaption kTwoLineCaptions[] = {
    {SPANISH_NA, "COLA DE", 14, -20, "IMPRESIÓN", QRect(550, 340, 290, 30), 23},
    {SPANISH_EU, "COLA DE", 22, -20, "IMPRESIÓN", QRect(613, 332, 160, 30), 20},
    {FRENCH_CANADIAN, "FILE D'ATTENTE", 14, -20, "IMPR", QRect(600, 340, 200, 30), 19},
    {FRENCH_EU, "FILE D'ATTENTE", 18, -20, "D’IMPRESSION", QRect(590, 340, 200, 30), 19},
    {RUSSIAN, "ОЧЕРЕДЬ", 20, -16, "ПЕЧАТИ", QRect(590, 339, 200, 30), 19},
    {POLISH, "KOLEJKA", 20, -25, "DRUKOWANIA", QRect(595, 326, 200, 30), 19},
    {PORTUGUESE, "FILA DE", 20, -20, "IMPRESSÃO", QRect(625, 333, 150, 30), 19},
    {TURKISH, "YAZDIRMA", 20, -20, "KUYRUĞU", QRect(595, 332, 200, 30), 19},
};

const TwoLineCaption *twoLineCaption(LanguageManager l)
{
    for (const TwoLineCaption &c : kTwoLineCaptions)
        if (c.language == l)
            return &c;
    return nullptr;
}

// The one-line queue caption: x shift and extra y.
QPoint queueOffsets(LanguageManager l)
{
    switch (l) {
    case ENGLISH: return {-12, 0};
    case DANISH: return {16, -10};
    case GERMAN: case ITALIAN: case NORWEGIAN: case SWEDISH: case FINNISH: case DUTCH: case HUNGARIAN:
        return {20, -10};
    case GREEK: return {22, 0};
    case CHINESE: return {18, 0};
    default: return {0, 0};
    }
}

void setAcceptLook(ZButtonBase *button, bool on)
{
    if (!button)
        return;
    const QColor c(on ? kAcceptOn : kAcceptOff);
    button->setFiledBackGroundColor(c);
    button->setFiledFlameColor(c);
    button->update();
}

// The message panel of a lock tip, shifted up by 0.6 lines as every tip here.
void setMessage(WarnSticksTip *tip, int pointSize, const QString &text)
{
    if (ZButtonBase *body = tip->backGround()) {
        body->yValueAdjust(-0.6);
        // Set smaller where a language's lines would rise onto the icon.
        tip->setFittedMessage(text, pointSize);
    }
}

}  // namespace

BuildMachinePage::BuildMachinePage()
{
    m_sceneName = QStringLiteral("BuildMachinePage");
    m_isBedClear = true;
    m_buildCount = 0;
    m_errorFlag = false;
    m_errorNumber = 0;
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);

    buildSourceButtons();
    buildQueueCaption();
    placeSourceButtons();

    connect(m_bnt_machineFiles, &ButtonBase::released, this, &BuildMachinePage::bntMachineFilesReleased);
    // Made before the workflow connects its own handler to the same release:
    // the browser it opens then already knows it works on the stick.
    connect(m_bnt_USBFiles, &ButtonBase::released, this, &BuildMachinePage::bntUSBFilesReleased);

    buildSteerBadTip();
    buildBedCleanTip();
    buildWaitTip();
    buildReminderTip();
    buildUsbErrorTip();
    buildNoFilamentTip();
}

BuildMachinePage::~BuildMachinePage()
{
    // Dialog boxes go before the scene that holds their parts.
    delete m_waitTip_no_filament;
    delete m_waitTip_two;
    delete m_waitTip_count;
    delete m_waitTip_one;
    delete m_waitTip_none;
    delete m_waitTip_usbError;
    delete m_scene;
}

// ---- the page

void BuildMachinePage::buildSourceButtons()
{
    const SetFontType fonts;
    const auto picture = [](const char *path, float heightFactor) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(path)), false, heightFactor);
        b->rectSetText();
        return b;
    };
    m_bnt_machineFiles = picture(":/img/BuildPage/bntMachine.bmp", 1.72f);
    m_bnt_machineFiles->setObjectName(QStringLiteral("m_bnt_machineFiles"));
    m_bnt_USBFiles = picture(":/img/BuildPage/bntUSB.bmp", 1.72f);
    m_bnt_USBFiles->setObjectName(QStringLiteral("m_bnt_USBFiles"));
    m_bnt_noUSBFiles = picture(":/img/BuildPage/bntNoUSB.bmp", 1.72f);
    m_bnt_noUSBFiles->setObjectName(QStringLiteral("m_bnt_noUSBFiles"));
    m_bnt_printQueue = picture(":/img/BuildPage/bntPrintQueue.bmp", 1.5f);
    m_bnt_printQueue->setObjectName(QStringLiteral("m_bnt_printQueue"));
    m_bnt_backToHome = picture(":/img/BuildPage/bntBackToHome.bmp", 1.52f);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    // The face only says that no stick is there; it never takes a touch.
    m_bnt_noUSBFiles->enable(false);
    m_bnt_backToHome->setIncreaseArea(true);

    const int size = sourcePointSize(m_languageManager);
    for (ButtonBase *b : {m_bnt_machineFiles, m_bnt_USBFiles, m_bnt_noUSBFiles}) {
        b->setFontFamily(fonts.getArquitectaLight());
        b->setFontWeight(QFont::DemiBold);
        b->setFontSize(size);
        b->setFontColor(QColor("#5E686D"));
    }

    if (isOneOf(m_languageManager, {SPANISH_NA, SPANISH_EU, FRENCH_CANADIAN, FRENCH_EU, RUSSIAN, GREEK}))
        m_bnt_noUSBFiles->setFontSize(20);
    const QString first = Capitals::of(g_TextManager[BUILD_NOUSB]);
    const QString second = Capitals::of(g_TextManager[BUILD_DEVICEFOUND]);
    const FaceOffsets o = faceOffsets(m_languageManager);
    // A translation wider than the face would run into the storage's size
    // lines beside it and out of the face's own area: it is set smaller
    // until it fits.
    const qreal room = m_bnt_noUSBFiles->width() - 2 * qMax(qAbs(o.x1), qAbs(o.x2)) - 8;
    for (int size = m_bnt_noUSBFiles->bntFont().pointSize(); size > 10; --size) {
        const QFontMetricsF probe(m_bnt_noUSBFiles->bntFont());
        if (qMax(probe.horizontalAdvance(first), probe.horizontalAdvance(second)) <= room)
            break;
        m_bnt_noUSBFiles->setFontSize(size - 1);
    }
    const QFontMetricsF fm(m_bnt_noUSBFiles->bntFont());
    const qreal h = m_bnt_noUSBFiles->height(), lh = fm.height();
    const int y1 = int(h / 2 - 1.8 * lh + o.y1);
    // Greek and Cyrillic capitals come from a fallback face that stands
    // taller than the face's own line height says, and Greek sets its second
    // line higher still: the second line keeps clear of the first's ink.
    const int clear = int(std::ceil(y1 + fm.tightBoundingRect(first).bottom() - fm.tightBoundingRect(second).top()))
        + kFaceLineGap;
    const int y2 = qMax(int(h / 2 - lh + o.y2), clear);
    // Under the picture, as the size lines beside them stand.
    const int down = underPicture(m_bnt_noUSBFiles, fm, first, y1);
    m_bnt_noUSBFiles->addTextTip(first, QSizeF(int(-fm.horizontalAdvance(first) / 2 + o.x1), y1 + down), true);
    m_bnt_noUSBFiles->addTextTip(second, QSizeF(int(-fm.horizontalAdvance(second) / 2 + o.x2), y2 + down), true);

    m_bnt_printQueue->setFontFamily(fonts.getArquitectaLight());
    m_bnt_printQueue->setFontWeight(QFont::DemiBold);
    m_bnt_printQueue->setFontSize(queuePointSize(m_languageManager));
    m_bnt_printQueue->setFontColor(QColor("#5E686D"));
}

void BuildMachinePage::buildQueueCaption()
{
    m_tip = new QLabel;
    m_tip->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_tip->setFont(QFont(SetFontType().getArquitectaMedium(), 23, QFont::DemiBold));
    m_tip->setAlignment(Qt::AlignCenter);
    m_tip->setText(QStringLiteral("IMPRESIÓN"));
    m_tip->setGeometry(540, 340, 300, 30);
    m_tip->hide();

    const qreal h = m_bnt_printQueue->height();
    if (const TwoLineCaption *c = twoLineCaption(m_languageManager)) {
        if (m_languageManager == SPANISH_EU)
            m_bnt_printQueue->setFontSize(20);
        const QFontMetricsF fm(m_bnt_printQueue->bntFont());
        const QString first = QString::fromUtf8(c->first);
        m_bnt_printQueue->addTextTip(
            first, QSizeF(int(-fm.horizontalAdvance(first) / 2 + c->dx), int(h / 2 - fm.height() / 4 + c->dy)), true);
        m_tip->setText(QString::fromUtf8(c->second));
        // A little taller than the caption's line, so accents above capitals
        // ("IMPRESIÓN") are not cut; the text stays centred where it was.
        m_tip->setGeometry(c->geometry.adjusted(0, -4, 0, 4));
        m_tip->setFont(QFont(SetFontType().getArquitectaMedium(), c->labelPointSize, QFont::DemiBold));
    } else {
        // On the key's lower band, as wide as the key: a long translation is
        // set smaller there by the kit instead of running off the panel.
        const QPoint o = queueOffsets(m_languageManager);
        const QFontMetricsF fm(m_bnt_printQueue->bntFont());
        const qreal column = m_bnt_printQueue->width() - 2 * kQueueCaptionInset;
        const qreal baseline = int(h / 2 - fm.height() / 4 + o.y());
        m_bnt_printQueue->addCaption(g_TextManager[BUILD_PRINTQU],
                                     QRectF(-column / 2 + o.x(), baseline - fm.ascent(), column, fm.height()), true);
    }
}

void BuildMachinePage::placeSourceButtons()
{
    const qreal ws = m_bnt_machineFiles->width(), wu = m_bnt_USBFiles->width(), wq = m_bnt_printQueue->width();
    m_bnt_backToHome->setPos(60, sceneRect.height() - m_bnt_backToHome->height());

    m_queueShown = PickSettingsConf().getUseAllCloud() == QLatin1String("on")
        || PickSettingsConf().getUsePolar() == QLatin1String("on");
    qreal storageX = ws / 2 + 70;
    qreal stickX = storageX + ws / 2 + wu / 2 + 30;
    if (!m_queueShown) {
        storageX = ws / 2 + 130;
        stickX = ws / 2 + wu / 2 + wq / 2 + 260;
    }
    m_bnt_machineFiles->setPos(storageX, kSourceRowY);
    m_bnt_USBFiles->setPos(stickX, kSourceRowY);
    m_bnt_noUSBFiles->setPos(stickX, kSourceRowY);
    m_bnt_printQueue->setPos(stickX + wu / 2 + wq / 2 + 30, kSourceRowY);

    for (ButtonBase *b : {m_bnt_machineFiles, m_bnt_USBFiles, m_bnt_noUSBFiles, m_bnt_printQueue, m_bnt_backToHome})
        m_scene->addItem(b);
    m_tipProxy = m_scene->addWidget(m_tip);
    m_bnt_printQueue->setVisible(m_queueShown);
    // Until the stick is first reported, the face says there is none.
    m_bnt_USBFiles->hide();
    m_tipProxy->setVisible(m_queueShown && twoLineCaption(m_languageManager));
}

bool BuildMachinePage::isQueueSecondLineShown() const
{
    return m_tipProxy && m_tipProxy->isVisible();
}

void BuildMachinePage::bntMachineFilesReleased() {}

void BuildMachinePage::bntUSBFilesReleased()
{
    usbBlock = true;
}

void BuildMachinePage::setInitMachineButton(bool canPrint)
{
    Q_UNUSED(canPrint)
}

void BuildMachinePage::setQueueEnabled(bool enabled)
{
    m_queueEnabled = enabled;
    m_bnt_printQueue->enable(enabled);
    m_bnt_printQueue->setFontColor(enabled ? QColor("#5E686D") : QColor(Qt::gray));
}

void BuildMachinePage::USBOk()
{
    m_bnt_noUSBFiles->hide();
    m_bnt_USBFiles->show();
    m_scene->update();
}

void BuildMachinePage::noUSB()
{
    qDebug() << "manager build know the usb removed";
    m_bnt_noUSBFiles->show();
    m_bnt_USBFiles->hide();
    m_scene->update();
}

// A stick or card counts in whole MB; a disk of tens of GB (the simulated
// printer's storage is the host's disk) would give a figure wider than the
// key, so from 10,000 MB on it is told in GB of 1000 MB.
QString BuildMachinePage::sizeText(qint64 mb)
{
    if (mb < 10000)
        return QString::number(mb) + QStringLiteral(" mb");
    if (mb < 100000)
        return QString::number(mb / 1000.0, 'f', 1) + QStringLiteral(" gb");
    return QString::number((mb + 500) / 1000) + QStringLiteral(" gb");
}

void BuildMachinePage::sizeLines(ButtonBase *button, int used, int total, int firstExtra, int secondExtra)
{
    button->textTipClear();
    const QFontMetricsF fm(button->bntFont());
    const qreal h = button->height(), lh = fm.height();
    const QString first = sizeText(used);
    const QString second = sizeText(total);
    const int y1 = int(h / 2 - 1.8 * lh + firstExtra);
    const int down = underPicture(button, fm, Capitals::of(first), y1);
    button->addTextTip(first, QSizeF(int(-fm.horizontalAdvance(Capitals::of(first)) / 2 + 16), y1 + down), true);
    button->addTextTip(second, QSizeF(int(-fm.horizontalAdvance(Capitals::of(second)) / 2 + 16),
                                      int(h / 2 - lh + secondExtra) + down),
                       true);
}

void BuildMachinePage::getUSB_size(int usedSize, int avaliableSize)
{
    int extra = 0;
    if (m_languageManager == CHINESE)
        extra = 20;
    else if (isOneOf(m_languageManager, {RUSSIAN, GREEK}))
        extra = 28;
    sizeLines(m_bnt_USBFiles, usedSize, avaliableSize, extra, extra);
}

void BuildMachinePage::getPrinter_size(int usedSize, int avaliableSize)
{
    int first = 0, second = 0;
    if (m_languageManager == CHINESE)
        first = second = 20;
    else if (m_languageManager == RUSSIAN)
        first = second = 28;
    else if (m_languageManager == GREEK)
        first = 32, second = 27;
    sizeLines(m_bnt_machineFiles, usedSize, avaliableSize, first, second);
}

// ---- tips

bool BuildMachinePage::isTipUp(const WarnSticksTip *tip)
{
    return tip && tip->tipHost()->scene() && tip->tipHost()->isVisible();
}

void BuildMachinePage::raiseTip(WarnSticksTip *tip)
{
    tip->tipHost()->show();
    if (!tip->tipHost()->scene())
        m_scene->addItem(tip->tipHost());
    m_scene->update();
}

void BuildMachinePage::dropTip(WarnSticksTip *tip)
{
    tip->tipHost()->hide();
    if (tip->tipHost()->scene())
        m_scene->removeItem(tip->tipHost());
    m_scene->update();
}

void BuildMachinePage::buildNoFilamentTip()
{
    m_waitTip_no_filament = new WarnSticksTip(One_Button, Icon_Tip, Later);
    setMessage(m_waitTip_no_filament, 24, g_TextManager[T_NOLOADFILAMENT]);
    if (ZButtonBase *body = m_waitTip_no_filament->backGround())
        body->setFontFamily(SetFontType().getArquitectaMedium());
    m_waitTip_no_filament->setButton(g_TextManager[T_LOADFILAMENT]);
    m_waitTip_no_filament->setButtonTip(Accept);
    m_waitTip_no_filament->setLabel(Capitals::of(g_TipTextManager[TIP_ERROR_LABEL]));
    m_waitTip_no_filament->aButton()->setObjectName(QStringLiteral("m_bnt_noFilamentAccept"));
    m_waitTip_no_filament->closeDialog()->setObjectName(QStringLiteral("m_bnt_noFilamentClose"));
    connect(m_waitTip_no_filament->aButton(), &ZButtonBase::released, this,
            &BuildMachinePage::slot_acceptNoFilamentWarn);
    connect(m_waitTip_no_filament->closeDialog(), &ButtonBase::released, this, &BuildMachinePage::not_filament_close);
}

void BuildMachinePage::show_warn_no_filament()
{
    raiseTip(m_waitTip_no_filament);
}

void BuildMachinePage::slot_acceptNoFilamentWarn()
{
    dropTip(m_waitTip_no_filament);
    emit sig_clickAcceptNoFilament();
}

void BuildMachinePage::not_filament_close()
{
    dropTip(m_waitTip_no_filament);
}

void BuildMachinePage::buildUsbErrorTip()
{
    m_waitTip_usbError = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    m_waitTip_usbError->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    // The same words in every language: they are not in the text tables.
    setMessage(m_waitTip_usbError, 24, QStringLiteral("USB format is incorrect or no partition."));
    m_waitTip_usbError->setButton(g_TextManager[BNT_ACCEPT]);
    m_waitTip_usbError->setButtonTip(Accept);
    m_waitTip_usbError->aButton()->setObjectName(QStringLiteral("m_bnt_usbErrorAccept"));
    m_waitTip_usbError->closeDialog()->setObjectName(QStringLiteral("m_bnt_usbErrorClose"));
    m_waitTip_usbError->tipHost()->hide();
    m_scene->addItem(m_waitTip_usbError->tipHost());
    connect(m_waitTip_usbError, &WarnSticksTip::sig_accept, this, &BuildMachinePage::closeUsbError);
}

void BuildMachinePage::showUsbError()
{
    if (!m_waitTip_usbError->tipHost()->isVisible()) {
        m_waitTip_usbError->tipHost()->show();
        m_scene->update();
    }
}

void BuildMachinePage::closeUsbError()
{
    if (m_waitTip_usbError->tipHost()->isVisible()) {
        m_waitTip_usbError->tipHost()->hide();
        m_scene->update();
    }
}

// ---- locks

void BuildMachinePage::buildSteerBadTip()
{
    m_waitTip_two = new WarnSticksTip(Two_Button, Icon_Warning, Cancel);
    m_waitTip_two->setLabel(g_TipTextManager[TIP_NOTICE_LABEL]);
    setMessage(m_waitTip_two, 20, g_TipTextManager[TIP_STEERISBAD_BACKG]);
    m_waitTip_two->setButtonLeft(g_TextManager[T_CALIBRATE]);
    m_waitTip_two->setButtonLeftTip(Cancel);
    m_waitTip_two->setButtonRight(g_TextManager[BNT_HELP]);
    m_waitTip_two->setButtonRightTip(Yes);
    m_waitTip_two->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_steerCalibrate"));
    m_waitTip_two->bButtonRight()->setObjectName(QStringLiteral("m_bnt_steerHelp"));
    m_waitTip_two->closeDialog()->setObjectName(QStringLiteral("m_bnt_steerClose"));
    // The close box means Cancel: closing calibrates.
    connect(m_waitTip_two, &WarnSticksTip::sig_cancel, this, &BuildMachinePage::screenUnlockPre_two);
    connect(m_waitTip_two, &WarnSticksTip::sig_cancel, this, &BuildMachinePage::startToHoming);
    connect(m_waitTip_two, &WarnSticksTip::sig_yes, this, &BuildMachinePage::screenUnlockPre_two);
    connect(m_waitTip_two, &WarnSticksTip::sig_yes, this, &BuildMachinePage::steerBadForHelp);
}

void BuildMachinePage::buildBedCleanTip()
{
    m_waitTip_one = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    m_waitTip_one->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    setMessage(m_waitTip_one, 24, g_TipTextManager[TIP_CONFIRM_PLATE_CLEAR_BACKG]);
    m_waitTip_one->setButton(g_TextManager[BNT_ACCEPT]);
    m_waitTip_one->setButtonTip(Accept);
    m_waitTip_one->aButton()->setObjectName(QStringLiteral("m_bnt_bedCleanAccept"));
    m_waitTip_one->closeDialog()->setObjectName(QStringLiteral("m_bnt_bedCleanClose"));
    connect(m_waitTip_one, &WarnSticksTip::sig_accept, this, &BuildMachinePage::screenUnlockPre_one);
    statusReady();
}

void BuildMachinePage::buildWaitTip()
{
    m_waitTip_none = new WarnSticksTip(Empty, IconEmpty, Cancel);
    m_waitTip_none->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    setMessage(m_waitTip_none, 25, g_TipTextManager[TIP_WAIT_LABEL] + QStringLiteral("..."));
}

void BuildMachinePage::buildReminderTip()
{
    m_waitTip_count = new WarnSticksTip(Two_Button, Icon_Tip, Cancel);
    m_waitTip_count->setLabel(g_TipTextManager[TIP_NOTICE_LABEL]);
    int messageSize = 20;
    if (isOneOf(m_languageManager, {SPANISH_NA, FRENCH_CANADIAN, GERMAN, SPANISH_EU, FRENCH_EU}))
        messageSize = 18;
    else if (m_languageManager == GREEK)
        messageSize = 15;
    setMessage(m_waitTip_count, messageSize, g_TipTextManager[TIP_QUICK]);
    m_waitTip_count->setButtonLeft(g_TextManager[BNT_TURNOFF]);
    m_waitTip_count->setButtonLeftTip(Cancel);
    m_waitTip_count->setButtonRight(g_TextManager[BNT_ACCEPT]);
    m_waitTip_count->setButtonRightTip(Yes);
    if (isOneOf(m_languageManager, {SPANISH_NA, SPANISH_EU, DUTCH, HUNGARIAN, RUSSIAN}))
        m_waitTip_count->bButtonLeft()->setFontSize(18);
    else if (isOneOf(m_languageManager, {GERMAN, FINNISH}))
        m_waitTip_count->bButtonLeft()->setFontSize(19);
    else if (isOneOf(m_languageManager, {GREEK, POLISH, PORTUGUESE, TURKISH, DANISH}))
        m_waitTip_count->bButtonLeft()->setFontSize(15);
    m_waitTip_count->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_reminderTurnOff"));
    m_waitTip_count->bButtonRight()->setObjectName(QStringLiteral("m_bnt_reminderAccept"));
    m_waitTip_count->closeDialog()->setObjectName(QStringLiteral("m_bnt_reminderClose"));
    // Only the left button turns reminders off; the close box is an accept.
    connect(m_waitTip_count->bButtonLeft(), &ZButtonBase::released, this,
            &BuildMachinePage::screenUnlockPre_count_turnoff);
    connect(m_waitTip_count->bButtonLeft(), &ZButtonBase::released, this, &BuildMachinePage::sig_countClickTurnOff);
    connect(m_waitTip_count->bButtonRight(), &ZButtonBase::released, this,
            &BuildMachinePage::screenUnlockPre_count_accept);
    connect(m_waitTip_count->closeDialog(), &ButtonBase::released, this,
            &BuildMachinePage::screenUnlockPre_count_accept);
}

void BuildMachinePage::getErrorNum(int line)
{
    m_errorNumber = line;
}

void BuildMachinePage::getErrorFlag(bool failed)
{
    m_errorFlag = failed;
}

void BuildMachinePage::playFinishSound()
{
    // A missing player or sound changes nothing on the page.
    CommandRunner::startDetached(QStringLiteral("mplayer"), {kFinishSound});
}

// A cloud download in progress keeps its "downloading": only an idle state becomes "ready".
void BuildMachinePage::statusReady()
{
    if (hub()->getStatus(ST_PRINTER, INDEX_NUM1) != QLatin1String("downloading"))
        hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
}

void BuildMachinePage::setSourceButtons(bool on, bool withNoStickFace)
{
    m_bnt_machineFiles->enable(on);
    m_bnt_USBFiles->enable(on);
    m_bnt_printQueue->enable(on && m_queueEnabled);
    m_bnt_backToHome->enable(on);
    if (withNoStickFace)
        m_bnt_noUSBFiles->enable(on);
}

void BuildMachinePage::setSourceItemsEnabled(bool on)
{
    for (ButtonBase *b : {m_bnt_machineFiles, m_bnt_USBFiles, m_bnt_noUSBFiles, m_bnt_printQueue, m_bnt_backToHome})
        b->setEnabled(on);
}

void BuildMachinePage::isEnableAccept(bool on)
{
    m_waitTip_one->aButton()->setEnabled(on);
    m_waitTip_one->closeDialog()->QGraphicsItem::setEnabled(on);
    setSourceItemsEnabled(on);
    setAcceptLook(m_waitTip_one->aButton(), on);
    m_scene->update();
}

void BuildMachinePage::twoButtonIsEnable(bool on)
{
    m_waitTip_two->bButtonLeft()->setEnabled(on);
    m_waitTip_two->bButtonRight()->setEnabled(on);
    m_waitTip_two->closeDialog()->QGraphicsItem::setEnabled(on);
    setSourceItemsEnabled(on);
    setAcceptLook(m_waitTip_two->bButtonLeft(), on);
    setAcceptLook(m_waitTip_two->bButtonRight(), on);
    m_scene->update();
}

void BuildMachinePage::screenBedCleanLock()
{
    playFinishSound();
    if (hub()->getStatus(ST_PRINTER, INDEX_NUM1) != QLatin1String("downloading"))
        hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
    m_isBedClear = false;
    m_lock = Lock::BedClean;
    ++m_buildCount;
    raiseTip(m_waitTip_one);
    setSourceButtons(false, true);
}

void BuildMachinePage::screenUnlockPre_one()
{
    if (m_lock != Lock::BedClean)
        return;
    setSourceButtons(true, false);
    hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Clear_Plate);
    emit sig_clearBed();
    statusReady();
    m_isBedClear = true;
    m_lock = Lock::None;
    dropTip(m_waitTip_one);
    if (m_buildCount < kBuildsPerReminder) {
        emit m_bnt_backToHome->released();
    } else {
        raiseTip(m_waitTip_count);
        m_buildCount = 0;
    }
    startCancelledFlagTimer();
}

void BuildMachinePage::screenUnlockPre_count_accept()
{
    dropTip(m_waitTip_count);
    emit m_bnt_backToHome->released();
}

void BuildMachinePage::screenUnlockPre_count_turnoff()
{
    PickSettingsConf().setHelpful(QStringLiteral("on"));
    dropTip(m_waitTip_count);
}

void BuildMachinePage::screenSteerBadLock()
{
    playFinishSound();
    twoButtonIsEnable(false);
    m_isBedClear = false;
    m_lock = Lock::SteerBad;
    raiseTip(m_waitTip_two);
    setSourceButtons(false, true);
}

void BuildMachinePage::screenUnlockPre_two()
{
    setSourceButtons(true, false);
    statusReady();
    m_isBedClear = true;
    m_lock = Lock::None;
    dropTip(m_waitTip_two);
    startCancelledFlagTimer();
}

void BuildMachinePage::screenWaitLock()
{
    m_isBedClear = false;
    m_lock = Lock::Wait;
    raiseTip(m_waitTip_none);
    m_waitTip_none->setIconButton()->hide();
    setSourceButtons(false, true);
}

void BuildMachinePage::screenUnlock()
{
    setSourceButtons(true, false);
    dropTip(m_waitTip_none);
    m_isBedClear = true;
    if (m_lock == Lock::Wait)
        m_lock = Lock::None;
}

void BuildMachinePage::startCancelledFlagTimer()
{
    // Never cancelled: each unlock gives its own signal. Whether a job has
    // started meanwhile is the workflow's to judge when it arrives.
    QTimer::singleShot(DeviceRoot::scaledMs(kCancelledFlagMs), this, &BuildMachinePage::slot_cancelledFlag);
}

void BuildMachinePage::slot_cancelledFlag()
{
    emit initCancelledFlag();
}

void BuildMachinePage::visibleAllTip()
{
    for (WarnSticksTip *tip : {m_waitTip_one, m_waitTip_count, m_waitTip_two, m_waitTip_none})
        if (tip->tipHost()->isVisible())
            dropTip(tip);
    setSourceButtons(true, false);
    // A platform not yet confirmed clear holds every remote job back: its
    // question comes back with the page, or nothing could ever answer it.
    if (m_lock == Lock::BedClean) {
        raiseTip(m_waitTip_one);
        setSourceButtons(false, true);
    } else if (m_lock == Lock::SteerBad) {
        raiseTip(m_waitTip_two);
        setSourceButtons(false, true);
    }
}
