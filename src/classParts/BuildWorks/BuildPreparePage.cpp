/*
 * Shows one chosen job with its picture, name, print time and the live nozzle and plate
 * temperatures, and lets the user print, delete or copy it. getFileInfo and get3DFileInfo store
 * the paths of picture and job, which the commands later work on. usbBlock decides the direction:
 * when it is set, a copy goes to the printer's storage and printing copies the job there first;
 * otherwise a copy goes to the stick and printing starts directly. Delete and copy share one
 * question tip, and m_isDeleteFileCmd records which of them was asked. Single-shot timers link the
 * steps, so m_clickBuild carries the wish to print from the key press to the end of the copy.
 */
#include "classParts/BuildWorks/BuildPreparePage.h"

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
#include "tool/SomeTools.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

// Kept in the device's form. Paths go through DeviceRoot::path just before the file system is
// touched, while those sent out in signals stay unmapped.
const QString kData = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");
// Shown when a job's picture does not exist. slo_deletePrintingFile skips this path, so deleting a
// job cannot take the shared picture with it.
const QString kDefaultPicture = QStringLiteral("/opt/bin/base.bmp");
const QString kGrey = QStringLiteral("#5E686D");
const qint64 kMb = 1000000;
// Megabytes of storage that hasRoomFor keeps free on top of the job's own size.
const qint64 kReserveMb = 150;
// Works out at 438.8 px, the width at which get3DFileInfo cuts a name.
const qreal kNameLimit = 854 - 200 - 175.2 - 10 - 10 - 20;
const int kCaptionShift = 15;
// The status bar covers the scene's top 60 px. The thumbnail is a round photo
// of the job's picture magnified up to three times but no larger than
// 160 x 120 (a slicer's 80 x 60 picture is doubled), so that an outsized
// picture from a stick still fits; the time and the name stand under it.
const qreal kThumbnailZoom = 1.0 / 3;
const QSizeF kThumbnailMax(160, 120);
const QPointF kThumbnailCentre(464, 166);
// The time field is 200 px wide, so its left edge goes 100 px left of the picture's centre: 464 -
// 100 = 364.
const QPointF kTimePos(kThumbnailCentre.x() - 100, 280);
const QPointF kNamePos(kThumbnailCentre.x(), 362);

bool isOneOf(LanguageManager l, std::initializer_list<LanguageManager> list)
{
    for (LanguageManager x : list)
        if (x == l)
            return true;
    return false;
}

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// Found from the program's folder, whereas the job file itself goes to m_usbDir.
QString stickPictures()
{
    return DeviceRoot::programDir() + QStringLiteral("/../usb/pic");
}

// A name no job listing takes for a job: hidden, and with a suffix that is
// not a job's.
QString partName(const QString &target)
{
    // For example "/a/source/cube.g3tolv" becomes "/a/source/.cube.g3tolv.part". It stays in the
    // target's own folder, so the later rename does not cross file systems and can replace the
    // target in one step.
    const QFileInfo t(target);
    return t.path() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".part");
}

// The size is an upper bound: it drops a point at a time until the text leaves 4 px spare or 8 pt
// is reached. It is measured once with the text given here, so a later setText keeps the size
// found.
QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text, int size, const QString &family)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont f(family);
    f.setPointSize(size);
    f.setWeight(QFont::Light);
    // A caption wider than its label (German "DRUCKPLATTEN-TEMP.") is set
    // smaller rather than cut at the panel's edge.
    while (f.pointSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > geometry.width() - 4)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}"));
    return label;
}

// max is in the same degrees that setNozzlePlateTemp passes in later; until the first reading the
// ring stands at 1.
myAroundBar *makeRing(QWidget *parent, const QRect &geometry, float max, const QColor &color)
{
    auto *ring = new myAroundBar(90, 90, parent);
    ring->setGeometry(geometry);
    ring->setMax(max);
    ring->setAroundColor(color);
    ring->setCirclePenSize(4);
    ring->setProgressPenSize(8);
    ring->setValue(1);
    return ring;
}

}  // namespace

BuildPreparePage::BuildPreparePage()
{
    m_sceneName = QStringLiteral("BuildPreparePage");
    // Read before the builders run, because they choose captions, font sizes and positions by it.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);
    buildButtons();
    buildTemperaturePanel();

    // Starts with an empty picture; getFileInfo supplies the real one. placeThumbnail needs both
    // the widget and its proxy, so it comes after the two.
    m_fileFace = new PicShow(1, m_fileFacePix);
    m_fileFace->setPixZoom(kThumbnailZoom);
    m_fileFaceProxy = m_scene->addWidget(m_fileFace);
    placeThumbnail();

    connect(m_bnt_buildPro, &ButtonBase::released, this, &BuildPreparePage::sendFileInfo);
    connect(m_bnt_deleteFile, &ButtonBase::released, this, &BuildPreparePage::slo_willDeleteFile);
    connect(m_bnt_copyToPrinter, &ButtonBase::released, this, &BuildPreparePage::slo_willCpyFile);
    // Both copy keys share one slot, since the direction is taken from usbBlock when the copy
    // starts and not from the key pressed.
    connect(m_bnt_copyToUSB, &ButtonBase::released, this, &BuildPreparePage::slo_willCpyFile);
    // The page listens to its own two signals: slo_confirmYes sends them, and these slots do the
    // file work.
    connect(this, &BuildPreparePage::sig_deleteFile, this, &BuildPreparePage::slo_deletePrintingFile);
    connect(this, &BuildPreparePage::sig_cpyFile, this, &BuildPreparePage::slo_cpyFile);
    connect(m_bnt_backToChooseFile, &ButtonBase::released, this, &BuildPreparePage::slot_back);

    const SetFontType fonts;
    const bool narrow = isOneOf(m_languageManager, {CHINESE, RUSSIAN, GREEK});
    // A disabled flat button serves as a centred label. It takes no clicks, and the style sheet's
    // colour keeps it from being greyed out.
    m_fileBuildTime = new QPushButton;
    m_fileBuildTime->setFlat(true);
    m_fileBuildTime->setEnabled(false);
    m_fileBuildTime->setObjectName(QStringLiteral("m_fileBuildTime"));
    m_fileBuildTime->setStyleSheet(QStringLiteral("QPushButton{border:none;color: #5E686D;background-color:transparent}"));
    QFont timeFont(fonts.getArquitectaMedium());
    timeFont.setPointSize(narrow ? 22 : 30);
    m_fileBuildTime->setFont(timeFont);
    m_fileBuildTime->resize(200, 40);
    m_scene->addWidget(m_fileBuildTime)->setPos(kTimePos);

    m_filename = new ButtonBase(QStringLiteral(" "));
    m_filename->setObjectName(QStringLiteral("m_filename"));
    m_filename->setFontSize(40);
    m_filename->setFontFamily(fonts.getArquitectaLight());
    m_filename->setFontColor(QColor(kGrey));
    // Frame and fill are white like the scene, so that nothing but the text of this disabled
    // button is seen.
    m_filename->setRectFlameColor(Qt::white);
    m_filename->changeButtonColor(Qt::white);
    m_filename->enable(false);
    m_scene->addItem(m_filename);
    m_filename->setPos(kNamePos);

    // Comes last because scene items of equal z value stack in the order they were added, which
    // puts the tips over the page.
    buildDialogs();
}

BuildPreparePage::~BuildPreparePage()
{
    // The scene deletes the items still in it, tip hosts included, and its proxies delete their
    // widgets. The tips go first, while their hosts still exist.
    delete m_confirmTip;
    delete m_cpyFileTip;
    delete m_scene;
}

void BuildPreparePage::buildButtons()
{
    const SetFontType fonts;
    const auto picture = [this](const char *path, float factor, const char *name) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(path)), false, factor);
        b->setObjectName(QString::fromLatin1(name));
        b->rectSetText();
        m_scene->addItem(b);
        return b;
    };
    m_bnt_buildPro = picture(":/img/BuildPage/btnBuild.bmp", 1.65f, "m_bnt_buildPro");
    m_bnt_deleteFile = picture(":/img/BuildPage/btnDelete.bmp", 1.85f, "m_bnt_deleteFile");
    m_bnt_copyToPrinter = picture(":/img/BuildPage/btnCopy.bmp", 1.85f, "m_bnt_copyToPrinter");
    m_bnt_copyToUSB = picture(":/img/BuildPage/btnNotCopy.bmp", 1.85f, "m_bnt_copyToUSB");
    m_bnt_backToChooseFile = picture(":/img/WifiPage/bntBack.bmp", 1.52f, "m_bnt_backToChooseFile");
    m_bnt_backToChooseFile->setIncreaseArea(true);
    m_bnt_backToHome = picture(":/img/BuildPage/bntBackToHome.bmp", 1.52f, "m_bnt_backToHome");
    m_bnt_backToHome->hide();

    // Fonts are set before the captions are added, because addCaption measures the text in the
    // button's current font; that holds for the larger size of the print key below as well.
    for (ButtonBase *b : {m_bnt_buildPro, m_bnt_deleteFile, m_bnt_copyToPrinter, m_bnt_copyToUSB}) {
        b->setFontFamily(fonts.getArquitectaLight());
        b->setFontWeight(QFont::Weight(63));
        b->setFontSize(16);
    }
    m_bnt_buildPro->setFontSize(18);
    addCaption(m_bnt_buildPro, m_languageManager == CHINESE ? QStringLiteral("打印") : g_TextManager[H_BUILD].trimmed(),
               QString());
    addCaption(m_bnt_deleteFile, g_TextManager[BNT_DELETE].trimmed(), QString());
    // In these languages "copy to" and the target take a line each; the others put both on one
    // line.
    const bool twoLines = isOneOf(m_languageManager, {SPANISH_NA, SPANISH_EU, FRENCH_CANADIAN, FRENCH_EU, GERMAN,
                                                      ITALIAN, DANISH, NORWEGIAN, SWEDISH, FINNISH, DUTCH, HUNGARIAN,
                                                      RUSSIAN, GREEK});
    const QString copyTo = g_TextManager[BUILD_COPYTO];
    // Chinese is written without a space between the two parts.
    const QString joint = m_languageManager == CHINESE ? QString() : QStringLiteral(" ");
    for (auto pair : {qMakePair(m_bnt_copyToPrinter, g_TextManager[BUILD_PRINTER]),
                      qMakePair(m_bnt_copyToUSB, g_TextManager[BUILD_USB])}) {
        // German puts the verb last, so its caption cannot be joined from the two catalogue texts
        // and is spelled out here.
        if (m_languageManager == GERMAN)
            addCaption(pair.first,
                       pair.first == m_bnt_copyToUSB ? QStringLiteral("AUF USB") : QStringLiteral("AUF DRUCKER"),
                       QStringLiteral("KOPIEREN"));
        else if (twoLines)
            addCaption(pair.first, copyTo, pair.second);
        else
            addCaption(pair.first, copyTo + joint + pair.second, QString());
    }

    // The captions are wider than the round keys: the column moves in as far
    // as its widest caption needs to stay on the panel.
    qreal widest = 0;
    // Reads back the captions as stored, upper-cased and split into lines, so it has to follow the
    // addCaption calls. Each key is measured in its own font, as the print key's is larger.
    for (ButtonBase *b : {m_bnt_buildPro, m_bnt_deleteFile, m_bnt_copyToPrinter, m_bnt_copyToUSB}) {
        const QFontMetricsF fm(b->bntFont());
        for (const ButtonBase::textTip &t : b->textTips())
            widest = qMax(widest, fm.horizontalAdvance(t.text));
    }
    // The smaller x wins, which moves the column left. With a key 80 px wide the usual place is
    // 764; a caption 200 px wide needs 744 to end 10 px before the edge, so the column goes to
    // 744.
    const qreal x = qMin(854 - 10 - m_bnt_buildPro->width() / 2 - 40, 854 - 10 - widest / 2);
    // Outside English the two lower keys move up, by 15 px and then by a further 10 px.
    const qreal lift = m_languageManager == ENGLISH ? 0 : 1;
    m_bnt_buildPro->setPos(x, m_bnt_buildPro->height() / 2 + 50);
    const qreal deleteY = m_bnt_buildPro->y() + m_bnt_buildPro->height() / 2 + m_bnt_deleteFile->height() / 2 - 15 * lift;
    m_bnt_deleteFile->setPos(x, deleteY);
    const qreal copyY = deleteY + m_bnt_deleteFile->height() / 2 + m_bnt_copyToUSB->height() / 2 - 10 * lift;
    // Both copy keys take the same place; getFileInfo shows one and hides the other.
    m_bnt_copyToPrinter->setPos(x, copyY);
    m_bnt_copyToUSB->setPos(x, copyY);
    // Lower left, its touch area ending at the panel's edge, under the temperatures.
    m_bnt_backToChooseFile->setPos(80, 480 - m_bnt_backToChooseFile->boundingRect().bottom());
    m_bnt_backToHome->setPos(80, 60);

    // Which copy key applies is not known until getFileInfo runs, and the one for the stick stays
    // disabled until enableCpyToUsb.
    m_bnt_copyToPrinter->hide();
    m_bnt_copyToUSB->hide();
    m_bnt_copyToUSB->enable(false);
}

// Captions stand beneath the round key, in the room its height factor leaves
// under the picture; a second line goes one line lower. The button draws its
// captions 15 px left of the offset it is given, which the offset makes good.
void BuildPreparePage::addCaption(ButtonBase *button, const QString &first, const QString &second)
{
    const QFontMetricsF fm(button->bntFont());
    const qreal lh = fm.height();
    // Never onto the round picture itself, whose half height is the least.
    const qreal pictureHalf = button->width() / 2;
    // For a key 100 px wide and 165 high with a line height of 24 and an ascent of 18, the first
    // term gives 66.5 and the second 50 + 18 + 4 = 72, so the caption's y is 72.
    const int y = int(qMax(-lh / 1.5 + button->height() / 2, pictureHalf + fm.ascent() + 4));
    // Upper-cased before it is measured, since capitals are wider and the centring depends on the
    // final text.
    const QString a = Capitals::of(first);
    // A caption 100 px wide gets the offset -50 + 15 = -35; drawn 15 px further left it starts at
    // -50 and is centred on the key.
    button->addTextTip(a, QSizeF(int(-fm.horizontalAdvance(a) / 2 + kCaptionShift), y), true);
    if (second.isEmpty())
        return;
    const QString b = Capitals::of(second);
    button->addTextTip(b, QSizeF(int(-fm.horizontalAdvance(b) / 2 + kCaptionShift), int(y + lh)), true);
}

void BuildPreparePage::buildTemperaturePanel()
{
    const SetFontType fonts;
    const QString light = fonts.getArquitectaLight();
    m_box = new QGroupBox;
    m_box->setFlat(true);
    m_box->setGeometry(0, 80, 230, 300);
    m_box->setStyleSheet(QStringLiteral("QGroupBox{background-color:white;border-style:none;border:none}"));
    // These are starting sizes by language; makeLabel may still shrink a caption that does not
    // fit.
    int nozzleSize = 16, plateSize = 16;
    if (isOneOf(m_languageManager, {FINNISH, HUNGARIAN, RUSSIAN}))
        nozzleSize = 14;
    else if (m_languageManager == DUTCH)
        nozzleSize = 12;
    else if (m_languageManager == GREEK)
        nozzleSize = 10;
    if (isOneOf(m_languageManager, {HUNGARIAN, RUSSIAN}))
        plateSize = 14;
    else if (m_languageManager == GREEK)
        plateSize = 12;
    // Rings, readings and captions are all centred on x 115, the middle of the 230 px box (65 +
    // 50, 75 + 40, 5 + 110). The plate's group repeats the nozzle's 140 px lower, so a change to
    // one should be made to both.
    m_extruderTemp = makeRing(m_box, QRect(65, 10, 100, 100), 280, QColor(36, 14, 132, 255));
    // A reading takes the ring's inner width, so a three-digit value fits in
    // every face the language draws it with.
    m_showExtruder = makeLabel(m_box, QRect(75, 40, 80, 40), QStringLiteral("50 °C"), 14, light);
    m_labelExtruder = makeLabel(m_box, QRect(5, 112, 220, 30), Capitals::of(g_TextManager[T_NOZZLETEMP]), nozzleSize, light);
    m_plateTemp = makeRing(m_box, QRect(65, 150, 100, 100), 100, QColor(50, 175, 174, 255));
    m_showPlate = makeLabel(m_box, QRect(75, 180, 80, 40), QStringLiteral("50 °C"), 14, light);
    m_labelPlate = makeLabel(m_box, QRect(5, 252, 220, 30), Capitals::of(g_TextManager[T_PLATETEMP]), plateSize, light);
    // The proxy takes ownership of the box and with it the rings and labels, which is why the
    // destructor does not delete them.
    m_scene->addWidget(m_box)->setPos(0, 80);
}

void BuildPreparePage::buildDialogs()
{
    // One tip serves both delete and copy; slo_willTipBase sets the question each time it is
    // raised.
    m_confirmTip = new WarnSticksTip(Two_Button, Icon_Ask, No);
    m_confirmTip->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    m_confirmTip->setButtonLeft(g_TipTextManager[TIP_NO]);
    m_confirmTip->setButtonLeftTip(No);
    m_confirmTip->setButtonRight(g_TipTextManager[TIP_YES]);
    m_confirmTip->setButtonRightTip(Yes);
    if (ZButtonBase *body = m_confirmTip->backGround())
        body->yValueAdjust(-0.6);
    if (m_confirmTip->bButtonLeft())
        m_confirmTip->bButtonLeft()->setObjectName(QStringLiteral("m_confirmNo"));
    if (m_confirmTip->bButtonRight())
        m_confirmTip->bButtonRight()->setObjectName(QStringLiteral("m_confirmYes"));
    connect(m_confirmTip, &WarnSticksTip::sig_no, this, &BuildPreparePage::slo_confirmNo);
    connect(m_confirmTip, &WarnSticksTip::sig_yes, this, &BuildPreparePage::slo_confirmYes);

    // The notice is given no button captions or connections here: slo_cpyCompleted or
    // slot_cpyFailedClose takes it down.
    m_cpyFileTip = new WarnSticksTip(Empty, IconEmpty, Cancel);
    m_cpyFileTip->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    setNotice(g_TipTextManager[TIP_BUILDCOPY]);
    for (WarnSticksTip *tip : {m_confirmTip, m_cpyFileTip}) {
        m_scene->addItem(tip->tipHost());
        tip->tipHost()->hide();
    }
}

// ---- display

void BuildPreparePage::setNozzlePlateTemp(int nozzle, int plate)
{
    m_nozzle = nozzle;
    m_plate = plate;
    m_extruderTemp->setValue(nozzle);
    m_plateTemp->setValue(plate);
    m_showExtruder->setText(QString::number(nozzle) + QStringLiteral(" °C"));
    m_showPlate->setText(QString::number(plate) + QStringLiteral(" °C"));
}

// Held until the print key is pressed, when sendFileInfo passes it on ahead of the job.
void BuildPreparePage::setPrintingFromPolar(bool fromPolar) { m_isPrintFromPolar = fromPolar; }

void BuildPreparePage::getFileInfo(QString thumbnail)
{
    qDebug() << "PreparePage get filePath: " << thumbnail;
    // Keeps the path as given even when the default picture is shown in its place.
    m_fileInfo = thumbnail;
    const QString shown = QFile::exists(DeviceRoot::path(thumbnail)) ? thumbnail : kDefaultPicture;
    m_fileFacePix = QPixmap(DeviceRoot::path(shown));
    // The zoom divides the picture's size. An 80 x 60 picture gives 0.5 and is doubled; a 640 x
    // 480 one gives 4 and shrinks to 160 x 120.
    qreal zoom = kThumbnailZoom;
    if (!m_fileFacePix.isNull())
        zoom = qMax(zoom, qMax(m_fileFacePix.width() / kThumbnailMax.width(),
                               m_fileFacePix.height() / kThumbnailMax.height()));
    m_fileFace->setPixZoom(zoom);
    m_fileFace->changePix(m_fileFacePix);
    // Has to follow the new zoom and picture, because the position is worked out from the widget's
    // size.
    placeThumbnail();
    // usbBlock must already be right for the new job when this method is called, as the choice of
    // copy key is made here.
    m_bnt_copyToPrinter->setVisible(usbBlock);
    m_bnt_copyToUSB->setVisible(!usbBlock);
    m_scene->update();
}

// The round photo is as wide as the picture's diagonal: centred on its place
// whatever the picture's size.
void BuildPreparePage::placeThumbnail()
{
    // For 160 x 120 the diagonal is 200, so the side is 206 and the top left corner lands at (361,
    // 63), just under the 60 px status bar.
    const qreal side = std::hypot(m_fileFace->width(), m_fileFace->height()) + 6;
    m_fileFaceProxy->setPos(int(kThumbnailCentre.x() - side / 2), int(kThumbnailCentre.y() - side / 2));
}

void BuildPreparePage::get3DFileInfo(QString path)
{
    m_3dFileInfo = path;
    // Drops just the last suffix, so "a.b.g3tolv" is shown as "a.b". The full path stays in
    // m_3dFileInfo for copying and deleting.
    const QString base = QFileInfo(path).completeBaseName();
    const QFontMetricsF fm(m_filename->bntFont());
    QString shown = base;
    // Tries ever longer beginnings with the dots added and takes the first that reaches
    // kNameLimit. A name that does not get there, or an empty one, is shown without dots.
    for (int n = 1; n <= base.size(); ++n) {
        const QString step = base.left(n) + QStringLiteral("...");
        if (fm.horizontalAdvance(step) >= kNameLimit) {
            shown = step;
            break;
        }
    }
    m_filename->changeButtonName(shown, false);
    m_filename->flashFontActivitedRect();
}

QString BuildPreparePage::printTimeText(int seconds, bool isZeroSize)
{
    // Zero seconds counts as an unknown time unless the caller says that the job is empty.
    if (seconds == 0)
        return isZeroSize ? QStringLiteral("0 min") : QStringLiteral("not sure");
    const int hours = seconds / 3600;
    // Whole minutes left after the hours: 5400 s gives 1 hour and 90 - 60 = 30 minutes. Less than
    // a minute reads "0 min".
    const int minutes = seconds / 60 - hours * 60;
    if (hours != 0)
        return QString::number(hours) + QStringLiteral(" hr ") + QString::number(minutes) + QStringLiteral(" min");
    return QString::number(minutes) + QStringLiteral(" min");
}

void BuildPreparePage::getPrintableTime(int seconds, bool isZeroSize)
{
    m_seconds = seconds;
    m_isZeroSize = isZeroSize;
    ++m_timesGiven;
    // The web console gets the bare seconds, the page the worded form.
    hub()->setWebConsoleMessage(WCT_REMAINTIME, QString::number(seconds));
    m_fileBuildTime->setText(printTimeText(seconds, isZeroSize));
}

QString BuildPreparePage::printTimeShown() const { return m_fileBuildTime->text(); }
QString BuildPreparePage::fileNameShown() const { return m_filename->buttonName(); }
QString BuildPreparePage::noticeShown() const { return m_notice; }
bool BuildPreparePage::isNoticeUp() const { return m_cpyFileTip->tipHost()->isVisible(); }
bool BuildPreparePage::isConfirmUp() const { return m_confirmTip->tipHost()->isVisible(); }

void BuildPreparePage::enableCpyToUsb()
{
    // Remembered apart from the key's state, so that enableButtons can restore the key correctly
    // after a dialog has disabled it.
    m_haveUsb = true;
    m_bnt_copyToUSB->changeButtonPix(QPixmap(QStringLiteral(":/img/BuildPage/btnCopy.bmp")));
    m_bnt_copyToUSB->enable(true);
}

void BuildPreparePage::disableCpyToUsb()
{
    m_haveUsb = false;
    m_bnt_copyToUSB->changeButtonPix(QPixmap(QStringLiteral(":/img/BuildPage/btnNotCopy.bmp")));
    m_bnt_copyToUSB->enable(false);
}

// The workflow leaves the page when the stick goes; nothing is left to do here.
void BuildPreparePage::backFromNoUsb() {}

void BuildPreparePage::dealWithButtons(bool on)
{
    for (ButtonBase *b : {m_bnt_backToChooseFile, m_bnt_buildPro, m_bnt_copyToPrinter, m_bnt_copyToUSB,
                          m_bnt_deleteFile})
        b->enable(on);
}

void BuildPreparePage::enableButtons()
{
    dealWithButtons(true);
    // Must come after the line above, which has just enabled this key even if there is no stick.
    m_bnt_copyToUSB->enable(m_haveUsb);
}

void BuildPreparePage::disableButtons() { dealWithButtons(false); }

void BuildPreparePage::showTip(WarnSticksTip *tip, bool show)
{
    tip->tipHost()->setVisible(show);
    m_scene->update();
}

void BuildPreparePage::setNotice(const QString &text)
{
    // Kept so that noticeShown can report the text even if the tip has no body to draw it on.
    m_notice = text;
    if (ZButtonBase *body = m_cpyFileTip->backGround()) {
        body->setFontSize(30);
        body->setText(text, true);
    }
}

// ---- commands

void BuildPreparePage::sendFileInfo()
{
    // Goes out first, so listeners know the job's origin before the heating, copying or start
    // signals that follow.
    emit sig_isPrintingFromPolar(m_isPrintFromPolar);
    // A job on the stick is not printed from there. It takes the copy path without the question,
    // and slo_cpyCompleted starts the print from the copy.
    if (usbBlock) {
        // Both flags are set before slo_confirmYes: the second keeps it from deleting, and the
        // first later selects the folder and starts the print.
        m_clickBuild = true;
        m_isDeleteFileCmd = false;
        slo_confirmYes();
        return;
    }
    hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("2"));
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildPreparePage::sendFileInfoAfter);
}

// Reads the path when the timer fires, not when the key was pressed, so m_fileInfo must not change
// in that time.
void BuildPreparePage::sendFileInfoAfter() { emit sig_sendFileInfo(m_fileInfo); }

void BuildPreparePage::slo_willCpyFile()
{
    // Has to be set before the question appears, because the answer slot has nothing else to tell
    // copy from delete.
    m_isDeleteFileCmd = false;
    slo_willTipBase(g_TextManager[T_COPYFILE]);
}

void BuildPreparePage::slo_willDeleteFile()
{
    m_isDeleteFileCmd = true;
    slo_willTipBase(g_TextManager[T_DELETEFILE]);
}

void BuildPreparePage::slo_willTipBase(QString text)
{
    if (ZButtonBase *body = m_confirmTip->backGround()) {
        body->setFontSize(30);
        body->setText(text, true);
    }
    showTip(m_confirmTip, true);
    // The keys stay off while the question is up. "No" enables them at once; after "Yes" the end
    // of the delete or copy does, whether it worked or not.
    disableButtons();
}

void BuildPreparePage::slo_confirmNo()
{
    showTip(m_confirmTip, false);
    enableButtons();
}

bool BuildPreparePage::hasRoomFor(qint64 freeBytes, qint64 jobBytes)
{
    // Both sides are cut to whole megabytes. With 400,000,000 bytes free, 400 - 150 = 250, so a
    // job of 250,999,999 bytes still fits and one of 251,000,000 does not. Invalid storage reports
    // -1 bytes, which gives -150 and is refused.
    return freeBytes / kMb - kReserveMb >= jobBytes / kMb;
}

void BuildPreparePage::slo_confirmYes()
{
    qDebug() << " copy file  choose file: " << m_3dFileInfo;
    // The check applies to copies into the printer. Deleting needs no room, and a full stick shows
    // up as a failed write in copyFile.
    if (usbBlock && !m_isDeleteFileCmd) {
        const qint64 free = QStorageInfo(DeviceRoot::path(kData)).bytesAvailable();
        const qint64 size = QFileInfo(DeviceRoot::path(m_3dFileInfo)).size();
        qDebug() << "  avalible Size  : file Size  -> " << free / kMb << ":" << size / kMb;
        if (!hasRoomFor(free, size)) {
            showTip(m_confirmTip, false);
            // Needed for the print key, which gets here without a question and so with its keys
            // still on. slot_cpyFailedClose enables them again.
            disableButtons();
            setNotice(g_TipTextManager[TIP_MEMNOTENOUGH]);
            showTip(m_cpyFileTip, true);
            QTimer::singleShot(DeviceRoot::scaledMs(3000), this, &BuildPreparePage::slot_cpyFailedClose);
            return;
        }
    }
    if (m_isDeleteFileCmd) {
        // The connected slot runs inside this call, so the files are already gone, or the failure
        // notice is up, when the question is hidden.
        emit sig_deleteFile();
        showTip(m_confirmTip, false);
        return;
    }
    showTip(m_confirmTip, false);
    setNotice(g_TipTextManager[TIP_BUILDCOPY]);
    showTip(m_cpyFileTip, true);
    // The copy runs in this thread and blocks it until done; the delay lets the event loop paint
    // the notice first.
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildPreparePage::sig_cpyFile);
}

void BuildPreparePage::slo_deletePrintingFile()
{
    // Stays true for a file that does not exist, so a job without a picture can be deleted. A
    // directory or a refused removal clears it, but the other path is still tried.
    bool removed = true;
    for (const QString &path : {m_fileInfo, m_3dFileInfo}) {
        if (path.isEmpty() || path == kDefaultPicture)
            continue;
        const QString host = DeviceRoot::path(path);
        qDebug() << "removeFile :" << path;
        if (QFileInfo(host).isDir() || (QFileInfo::exists(host) && !QFile::remove(host))) {
            qWarning() << "PreparePage cannot remove" << path;
            removed = false;
        }
    }
    if (!removed) {
        // The job is still listed: say so, and stay on the page.
        disableButtons();
        // The keys remain off until slot_cpyFailedClose ends the notice.
        showFailure(g_TipTextManager[TIP_ERROR_LABEL]);
        return;
    }
    // Sent once both files are dealt with, so a listener that reads the folder or the free space
    // again sees the result.
    emit deleteFile();
    emit sig_copyFileFinishedGetRemainMem();
    enableButtons();
}

void BuildPreparePage::slot_back() { m_isDeleteFileCmd = false; }

// ---- the copy

QString BuildPreparePage::thumbnailName(const QString &jobName)
{
    // "cube.g3tolv" gets "cube.bmp" and "cube.gcode" gets "cube_gcode.bmp", so two jobs that
    // differ in suffix do not share a picture.
    const QFileInfo f(jobName);
    if (f.suffix().compare(QStringLiteral("g3tolv"), Qt::CaseInsensitive) == 0)
        return f.completeBaseName() + QStringLiteral(".bmp");
    return f.completeBaseName() + QStringLiteral("_") + f.suffix() + QStringLiteral(".bmp");
}

void BuildPreparePage::slo_cpyFile()
{
    if (usbBlock)
        slo_cpyPrintingFileToPrinting();
    else
        slo_cpyPrintingFileToUSB();
}

void BuildPreparePage::makeDir(const QString &path)
{
    const QString host = DeviceRoot::path(path);
    // mkdir creates a single level and fails if the parent does not exist.
    if (!QFileInfo::exists(host))
        QDir().mkdir(host);
}

void BuildPreparePage::checkDir()
{
    // Parents stand before their subfolders, as makeDir needs; keep that order when adding one.
    for (const char *sub : {"/modelFromDevice", "/modelFromDevice/source", "/modelFromDevice/pic", "/model",
                            "/model/source", "/model/pic"})
        makeDir(kData + QString::fromLatin1(sub));
}

void BuildPreparePage::removeFile(const QString &path)
{
    qDebug() << "removeFile :" << path;
    const QString host = DeviceRoot::path(path);
    // A file that does not exist is no error and a directory is left alone, so copyAll can call
    // this for parts that were not written.
    if (QFileInfo::exists(host) && !QFileInfo(host).isDir())
        QFile::remove(host);
}

// Plain descriptors and a fixed buffer: the target is a fresh temporary file,
// so nothing is ever appended to an older copy.
bool BuildPreparePage::copyFile(const QString &from, const QString &to)
{
    checkDir();
    const QByteArray src = QFile::encodeName(DeviceRoot::path(from));
    const QByteArray dst = QFile::encodeName(DeviceRoot::path(to));
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(dst.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        ::close(in);
        return false;
    }
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        // A signal can interrupt a read before it has delivered anything; that is no failure, and
        // the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ssize_t done = 0;
        // A write may take less than it was offered. If 1000 of 4096 bytes go out, the next round
        // offers the other 3096 from offset 1000.
        while (done < got) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    ::close(in);
    // Some write errors are not reported until the file is closed, so this result counts as well.
    if (::close(out) != 0)
        ok = false;
    return ok;
}

// Every pair is written beside its target and checked first; only when all of
// them are whole are they renamed over their targets, so a failure at any
// point leaves every target as it was.
bool BuildPreparePage::copyAll(const QList<CopyPair> &pairs)
{
    bool ok = true;
    for (const CopyPair &p : pairs) {
        const QString part = partName(p.to);
        // Clears a part left behind by a run that was cut short.
        removeFile(part);
        const bool copied = copyFile(p.from, part);
        qDebug() << "cpy" << p.from << "->" << p.to << ":" << copied;
        if (!copied) {
            ok = false;
            break;
        }
    }
    ::sync();
    for (const CopyPair &p : pairs) {
        if (!ok)
            break;
        // Compares the part with its source and not with the old target, so a bad copy is found
        // before anything is replaced.
        ok = SomeTools::isFilesSame(DeviceRoot::path(p.from), DeviceRoot::path(partName(p.to)));
    }
    for (const CopyPair &p : pairs) {
        const QString part = partName(p.to);
        if (ok && ::rename(QFile::encodeName(DeviceRoot::path(part)).constData(),
                           QFile::encodeName(DeviceRoot::path(p.to)).constData())
                      != 0) {
            qWarning() << "PreparePage cannot put" << p.to << "in place";
            ok = false;
        }
        // After a successful rename there is nothing left under this name; otherwise it removes
        // the part. The loop covers all pairs even after a failure, so that no hidden files
        // remain.
        removeFile(part);
    }
    // Pushes the renames to the disk too, as the earlier sync covered just the parts.
    if (ok)
        ::sync();
    return ok;
}

void BuildPreparePage::slo_cpyPrintingFileToPrinting()
{
    qDebug() << "PreparePage copy files to printer." << m_3dFileInfo << m_fileInfo;
    const QString name = QFileInfo(m_3dFileInfo).fileName();
    // A job copied in order to be printed goes to a folder of its own, apart from the jobs the
    // user chose to copy.
    const QString folder = kData + (m_clickBuild ? QStringLiteral("/modelFromDevice") : QStringLiteral("/model"));
    const QString job = folder + QStringLiteral("/source/") + name;
    const QString pic = folder + QStringLiteral("/pic/") + thumbnailName(name);
    if (m_clickBuild) {
        // Heating can begin while the copy runs. slo_cpyFailed sends the matching stop if the copy
        // does not succeed.
        emit sig_buildCopyFileStartHeat();
        // Stored because the timer that ends the copy passes nothing on; slo_cpyCompleted hands
        // these paths over as the job to print.
        m_usbPrintFilePath = job;
        m_usbPrintPicPath = pic;
    }
    checkDir();
    const bool ownJob = QFileInfo(name).suffix().compare(QStringLiteral("g3tolv"), Qt::CaseInsensitive) == 0;
    QList<CopyPair> pairs;
    // A G-code job keeps a picture already made for it in storage.
    if (ownJob || !QFileInfo::exists(DeviceRoot::path(pic)))
        pairs << CopyPair{m_fileInfo, pic};
    // The job comes last, so it is put in place after its picture and not at all if the picture's
    // rename fails.
    pairs << CopyPair{m_3dFileInfo, job};
    const bool ok = copyAll(pairs);
    if (ok)
        qDebug() << "copy successed.";
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this,
                       ok ? &BuildPreparePage::slo_cpyCompleted : &BuildPreparePage::slo_cpyFailed);
}

void BuildPreparePage::slo_cpyPrintingFileToUSB()
{
    qDebug() << "PreparePage copy files to usb.";
    const QString name = QFileInfo(m_3dFileInfo).fileName();
    // Without a known stick folder the copy fails before a file is touched. As for the printer,
    // the picture goes ahead of the job.
    const bool ok = !m_usbDir.isEmpty()
        && copyAll({CopyPair{m_fileInfo, stickPictures() + QStringLiteral("/") + thumbnailName(name)},
                    CopyPair{m_3dFileInfo, m_usbDir + QStringLiteral("/") + name}});
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this,
                       ok ? &BuildPreparePage::slo_cpyCompleted : &BuildPreparePage::slo_cpyFailed);
}

void BuildPreparePage::slo_cpyCompleted()
{
    enableButtons();
    showTip(m_cpyFileTip, false);
    // A plain copy skips this and ends with the message about free space below.
    if (m_clickBuild) {
        hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("2"));
        hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildPreparePage::sendFileInfoAfter);
        // Cleared so that the next plain copy goes to the user's folder and does not start a
        // print.
        m_clickBuild = false;
        // Leaves at once with the paths of the copies, while sendFileInfoAfter follows when its
        // timer fires.
        emit sig_usbCopyPrinterStartBuild(m_usbPrintFilePath, m_usbPrintPicPath);
    }
    emit sig_copyFileFinishedGetRemainMem();
}

void BuildPreparePage::showFailure(const QString &text)
{
    setNotice(text);
    showTip(m_cpyFileTip, true);
    QTimer::singleShot(DeviceRoot::scaledMs(3000), this, &BuildPreparePage::slot_cpyFailedClose);
}

void BuildPreparePage::slo_cpyFailed()
{
    // Sent for failed plain copies too, where no start was sent, so a listener must accept a stop
    // without a start.
    emit sig_buildCopyFileStopHeat();
    showFailure(g_TipTextManager[TIP_ERROR_LABEL]);
}

void BuildPreparePage::slot_cpyFailedClose()
{
    // The common end of a lack of room, a failed copy and a failed delete.
    enableButtons();
    showTip(m_cpyFileTip, false);
    // Drops the wish to print; left set, it would turn the next plain copy into a print.
    m_clickBuild = false;
}
