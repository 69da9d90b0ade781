/*
 * Merges the job queues of two clouds into one list, shows it a screen of cards at a time and
 * opens a pressed card as a detail view with a build key. freshJobList() fetches the queues and
 * thumbnails, mergeList() joins them and setFileListLayout() fills the cards; showJobs() enters at
 * the merge with given lists. The row arrays m_jobName, m_jobId and m_src describe the cards, and
 * m_pointFlag holds the row opened last. m_currentPage is 0 for the list and 1 for the detail
 * view, while m_fileCurrentPage counts screens of the list. Without setSparkObj() or setPolarObj()
 * nothing is fetched.
 */
#include "classParts/BuildWorks/QueuePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/CloudTls.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

const char *const kStoreDir = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice";
const char *const kPicDir = "/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/";
const char *const kStockPicture = "/opt/bin/base.bmp";
const char *const kPolarFallback = "/opt/bin/gcode-file-thumbnail.png";
const char *const kDefaultFace = ":/img/BuildPage/default_face.bmp";
const char *const kPrinterOs = "printerOs";
const char *const kPolar = "polar";
const char *const kNotSet = "not set";

// A job's name says by its colour which cloud sent it. The accent teal does
// not read on the card's light face (2.5:1); its darker shade, the outline of
// the switched-on keys, does (3.5:1 for the card's bold caption).
const char *const kPrinterOsNameColour = "#0d8581";
const char *const kPolarNameColour = "#5E686D";

// A thumbnail this large in pixels is no thumbnail; decoding it could take
// more memory than the panel has.
constexpr int kMaxThumbnailSide = 4096;

// Row cards of one screen, by row.
const QPointF kRowPos[QueuePage::kRows] = {{245, 138}, {475, 138}, {245, 345}, {475, 345}};

// The detail picture: one place for the languages whose captions are short,
// another 200 px left and 40 px lower for the rest.
const QPointF kDetailPosShort(400, 190);
const QPointF kDetailPosOther(200, 230);

// Each source has its own factors: 18/29 is about 0.62 and 4/15 about 0.27. Where a printerOs
// factor is applied a changePixSize() call follows, for the polar ones it does not.
const qreal kPrinterOsRowZoom = 18.0 / 29.0;
const qreal kPolarRowZoom = 2.5;
const qreal kPrinterOsDetailZoom = 4.0 / 15.0;
const qreal kPolarDetailZoom = 1.0;

// Counted in characters: a name of 30 stays whole, one of 31 is cut to 30 and gets three dots.
constexpr int kDetailCaptionRoom = 30;
// Room between the build key's round picture and its caption's ink.
constexpr qreal kUnderPictureGap = 2;

bool isOneOf(LanguageManager l, std::initializer_list<LanguageManager> list)
{
    for (LanguageManager x : list)
        if (x == l)
            return true;
    return false;
}

// The build caption's offset from the button centre per language group.
QSizeF buildCaptionOffset(LanguageManager l, qreal w, qreal h, qreal H)
{
    // With w 60, h 24 and H 90 the default is x = -30 + 14 = -16 and y = -16 + 45 = 29. Russian or
    // Greek moves y to 37, and the Spanish and French group moves x to -14.
    qreal x = -w / 2 + 14;
    qreal y = -h / 1.5 + H / 2;
    if (isOneOf(l, {SPANISH_NA, SPANISH_EU, FRENCH_CANADIAN, FRENCH_EU})) {
        x = -w / 2 + 16;
    } else if (l == CHINESE) {
        x = -w / 2 + 15;
        y += 10;
    } else if (isOneOf(l, {RUSSIAN, GREEK})) {
        y += 8;
    }
    // int() cuts towards zero, so an x of -16.7 becomes -16.
    return QSizeF(int(x), int(y));
}

QPixmap loadPicture(const QString &picture)
{
    // A leading colon marks a picture built into the program as a Qt resource, which has no place
    // under the device root. Other paths are device paths and go through DeviceRoot.
    if (picture.startsWith(QLatin1Char(':')))
        return QPixmap(picture);
    return QPixmap(DeviceRoot::path(picture));
}

// A device file that holds a picture Qt can read: an error page or a cut-off
// file saved by an older run counts as no picture.
bool isPictureFile(const QString &devicePath)
{
    QImageReader reader(DeviceRoot::path(devicePath));
    return reader.canRead();
}

bool isPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return false;
    // Asked before decoding, so that an oversized picture is refused before read() takes memory
    // for its pixels. Where the format gives no size, the result of the decoding alone decides.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide))
        return false;
    return !reader.read().isNull();
}

}  // namespace

QueuePage::QueuePage()
{
    m_sceneName = QStringLiteral("QueuePage");
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);
    // Must be set before queuePageBaseInit(): the build caption, its offset and the place of the
    // detail picture all depend on it.
    m_languageManager = PickSettingsConf().languageFirmware();
    queuePageBaseInit();
}

QueuePage::~QueuePage()
{
    // The cards, the detail picture and the keys were all added to the scene, which deletes its
    // items along with itself.
    delete m_scene;
}

void QueuePage::queuePageBaseInit()
{
    // The order matters: the layout reads the heights and widths of the buttons and the
    // connections need the objects, so both come after the buttons are made.
    buttonsInit();
    buttonsLayout();
    connectInit();
}

void QueuePage::buttonsInit()
{
    const SetFontType fonts;
    const QString family = fonts.getArquitectaMedium();
    // The cards are made once and reused for each screen of the list; setFileListLayout() replaces
    // their name and picture and shows those that have a job.
    for (int r = 0; r < kRows; ++r) {
        auto *card = new ButtonBase(r, QPixmap(QString::fromLatin1(kDefaultFace)), QStringLiteral("Noname"));
        card->setObjectName(QStringLiteral("m_queueFileButtons%1").arg(r));
        card->setFontFamily(family);
        card->setFontSize(14);
        card->hide();
        m_queueFileButtons[r] = card;
        m_scene->addItem(card);
    }

    m_defaultFace = new ButtonBase(0, QPixmap(QString::fromLatin1(kDefaultFace)), QString());
    m_defaultFace->setObjectName(QStringLiteral("m_defaultFace"));
    m_defaultFace->setFontFamily(family);
    m_defaultFace->setFontSize(14);
    // This one only shows the picture and name of the opened job. It is disabled, and no slot of
    // the page is connected to it.
    m_defaultFace->enable(false);
    m_defaultFace->hide();
    m_scene->addItem(m_defaultFace);

    m_bnt_build = new ButtonBase(QPixmap(QStringLiteral(":/img/BuildPage/btnBuild.bmp")), false, 1.7f);
    m_bnt_build->setObjectName(QStringLiteral("m_bnt_build"));
    m_bnt_build->setFontFamily(family);
    m_bnt_build->setFontSize(18);
    m_bnt_build->setFontWeight(QFont::DemiBold);
    const QString caption = m_languageManager == CHINESE ? QStringLiteral("打印") : Capitals::of(g_TextManager[H_BUILD].trimmed());
    const QFontMetricsF fm(m_bnt_build->bntFont());
    // The language's offset is only a starting point, as its height is raised below where needed.
    // The top of the tight rectangle is negative, measured up from the baseline, so subtracting it
    // lowers the text by the height of its ink. A key 100 wide and a top of -14 give at least 50 +
    // 2 + 14 = 66.
    QSizeF offset = buildCaptionOffset(m_languageManager, fm.horizontalAdvance(caption), fm.height(),
                                       m_bnt_build->height());
    // Grey on the teal disc does not read: the caption's ink starts under the
    // (round) picture.
    offset.setHeight(qMax(offset.height(), std::ceil(m_bnt_build->width() / 2 + kUnderPictureGap
                                                     - fm.tightBoundingRect(caption).top())));
    m_bnt_build->addTextTip(caption, offset, false);
    m_bnt_build->hide();
    m_scene->addItem(m_bnt_build);

    m_bnt_backVisble = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    m_bnt_backVisble->setObjectName(QStringLiteral("m_bnt_backVisble"));
    m_bnt_backVisble->setIncreaseArea(true);
    m_scene->addItem(m_bnt_backVisble);

    m_bnt_prePage = new ButtonBase(QPixmap(QStringLiteral(":/img/BuildPage/bntFormer.bmp")), false, 1.52f);
    m_bnt_prePage->setObjectName(QStringLiteral("m_bnt_prePage"));
    m_bnt_nextPage = new ButtonBase(QPixmap(QStringLiteral(":/img/BuildPage/bntFuther.bmp")), false, 1.52f);
    m_bnt_nextPage->setObjectName(QStringLiteral("m_bnt_nextPage"));
    for (ButtonBase *b : {m_bnt_prePage, m_bnt_nextPage}) {
        b->setIncreaseArea(true);
        m_scene->addItem(b);
    }
}

void QueuePage::buttonsLayout()
{
    m_bnt_build->setPos(720, 150);
    m_bnt_backVisble->setPos(80, 480 - m_bnt_backVisble->height() + 20);
    const qreal hp = m_bnt_prePage->height(), hn = m_bnt_nextPage->height();
    // Both paging keys share this x, taken from the width of the first. The y of the second builds
    // on the height of the first: with both 80 high they go to 180 and 240.
    const qreal x = 854 - 70 - m_bnt_prePage->width() / 2;
    m_bnt_prePage->setPos(x, hp / 2 + 140);
    m_bnt_nextPage->setPos(x, hp + hn / 2 + 120);
    const bool shortCaptions = isOneOf(m_languageManager, {ENGLISH, SPANISH_NA, SPANISH_EU});
    m_defaultFace->setPos(shortCaptions ? kDetailPosShort : kDetailPosOther);
    m_defaultFace->changeButtonColor(Qt::white);
}

void QueuePage::connectInit()
{
    connect(m_queueFileButtons[0], &ButtonBase::released, this, &QueuePage::dealWithFileFace0);
    connect(m_queueFileButtons[1], &ButtonBase::released, this, &QueuePage::dealWithFileFace1);
    connect(m_queueFileButtons[2], &ButtonBase::released, this, &QueuePage::dealWithFileFace2);
    connect(m_queueFileButtons[3], &ButtonBase::released, this, &QueuePage::dealWithFileFace3);
    connect(m_bnt_build, &ButtonBase::released, this, &QueuePage::dealWithBuild);
    connect(m_bnt_backVisble, &ButtonBase::released, this, &QueuePage::dealWithBack);
    connect(m_bnt_prePage, &ButtonBase::released, this, &QueuePage::slot_click_prepage);
    connect(m_bnt_nextPage, &ButtonBase::released, this, &QueuePage::slot_click_nextpage);
}

void QueuePage::setSparkObj(SparkObj *spark)
{
    m_spark = spark;
    // The connection is unique, so setting the same object again does not make one progress report
    // arrive twice.
    if (spark)
        connect(spark, &SparkObj::sigSendDownloadPersent, this, &QueuePage::getDownloadProcessPer,
                Qt::UniqueConnection);
}

void QueuePage::setPolarObj(Polar3D *polar)
{
    // Null is allowed and means that this cloud is not there; like m_spark, the pointer is tested
    // before each use on this page.
    m_queue_polar = polar;
    if (!polar)
        return;
    connect(polar, &Polar3D::sig_polar3D_queue_list, this, &QueuePage::slot_getPolarJobList, Qt::UniqueConnection);
    connect(polar, &Polar3D::sigSendDownloadPersent, this, &QueuePage::getDownloadProcessPer, Qt::UniqueConnection);
}

QStringList QueuePage::visibleRows() const
{
    // Goes by the cards on screen, so the result is empty in the detail view, where all cards are
    // hidden.
    QStringList rows;
    for (int r = 0; r < kRows; ++r)
        if (m_queueFileButtons[r]->isVisible())
            rows << m_jobName[r];
    return rows;
}

bool QueuePage::isBuildButtonEnabled() const
{
    return m_bnt_build->isEnabled();
}

bool QueuePage::isBuildButtonVisible() const
{
    return m_bnt_build->isVisible();
}

// ---- filling

void QueuePage::freshJobList()
{
    // The waits below run nested event loops: a second press of the queue
    // button meanwhile must not start a filling inside this one.
    if (m_isFilling) {
        qWarning() << "queue page is still filling; no second filling started";
        return;
    }
    m_isFilling = true;
    // Clears the flag on every way out of the function, the early return below included. A flag
    // left set would block all later fillings and showJobs() as well.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_isFilling};

    m_defaultFace->hide();
    m_bnt_build->hide();
    m_bnt_prePage->show();
    m_bnt_nextPage->show();
    m_printerOs_List.clear();
    m_polar_list.clear();
    if (!m_spark && !m_queue_polar)
        return;

    for (int r = 0; r < kRows; ++r) {
        // The rows hold this mark until setFileListLayout() gives them a job, so no id of the
        // previous list lingers in them during the waits.
        m_jobName[r] = m_jobId[r] = QString::fromLatin1(kNotSet);
        m_src[r].clear();
        m_queueFileButtons[r]->hide();
    }
    // The folders have to be there before the thumbnails are saved, since QSaveFile does not
    // create missing ones.
    checkDir();

    if (m_spark && m_spark->isRegisterOnSpark()) {
        // The download right after this works on m_printerOs_List as this call leaves it; an empty
        // list ends it at once.
        m_spark->requestJobList(m_printerOs_List, 10);
        downLoadImage();
    }
    if (m_queue_polar && m_queue_polar->isConnectPolar()) {
        // The answer comes by signal: slot_getPolarJobList() fills m_polar_list and ends the loop.
        // If none comes, the timer ends it after kPolarWaitMs, the list stays empty and the
        // download below returns at once.
        m_queue_polar->getQueue(0, 10);
        QTimer wait;
        wait.setSingleShot(true);
        connect(&wait, &QTimer::timeout, &m_eventLoop, &QEventLoop::quit);
        wait.start(DeviceRoot::scaledMs(kPolarWaitMs));
        m_eventLoop.exec();
        // A single-shot timer that has fired is no longer active, so this tells a timeout from an
        // answer.
        if (!wait.isActive())
            qWarning() << "Polar Cloud queue: no answer in time";
        wait.stop();
        downLoadImageForPolar();
    }
    // With both lists empty nothing is laid out and the cards stay hidden as they were left above.
    if (!m_printerOs_List.isEmpty() || !m_polar_list.isEmpty())
        mergeList();
}

void QueuePage::showJobs(const QList<queued_job_t> &printerOs, const QList<polar_queued_job> &polar)
{
    // A running filling works on the same two lists between its waits, so lists given now are
    // dropped rather than mixed into it.
    if (m_isFilling)
        return;
    m_printerOs_List = printerOs;
    m_polar_list = polar;
    m_currentPage = 0;
    m_defaultFace->hide();
    m_bnt_build->hide();
    m_bnt_prePage->show();
    m_bnt_nextPage->show();
    mergeList();
}

void QueuePage::slot_getPolarJobList(bool isZero)
{
    // quit() only tells the loop to end. When this slot runs inside that loop, exec() returns
    // after the slot is done, so the list is filled by the time freshJobList() goes on.
    m_eventLoop.quit();
    // An empty answer leaves m_polar_list as it is; freshJobList() has cleared it before asking.
    if (isZero || !m_queue_polar) {
        qDebug() << " Polar Cloud Queue size = 0";
        return;
    }
    m_queue_polar->getObjectPolarJobList(m_polar_list);
    for (const polar_queued_job &j : qAsConst(m_polar_list))
        qDebug() << "polar queue job:" << j.jobId << j.jobName << j.imageThumbnailFile << j.owner;
}

void QueuePage::mergeList()
{
    // The printerOs jobs come first, then the polar ones, each group in the order of its cloud.
    // The source is kept with each job because it later decides colour, picture, zoom and which
    // cloud is asked to build.
    m_both_list.clear();
    for (const queued_job_t &j : qAsConst(m_printerOs_List))
        m_both_list.append({QString::fromLatin1(kPrinterOs), j.job_name, j.job_id});
    for (const polar_queued_job &j : qAsConst(m_polar_list))
        m_both_list.append({QString::fromLatin1(kPolar), j.jobName, j.jobId});
    m_fileCurrentPage = 0;
    setFileListLayout(0, qMin(kRows, m_both_list.size()));
}

void QueuePage::setFileListLayout(int start, int end)
{
    // All cards are wiped first, so a last screen that is only partly filled shows nothing of the
    // screen before. Unused rows keep their old name and id, but dealWithFileFace() turns a hidden
    // card away.
    for (int r = 0; r < kRows; ++r) {
        ButtonBase *card = m_queueFileButtons[r];
        card->changeButtonName(QString(), false);
        card->changeButtonPix(QPixmap());
        card->hide();
        m_rowPicture[r].clear();
    }
    // The end is exclusive: a start of 4 and an end of 6 put jobs 4 and 5 into rows 0 and 1. The
    // tests on list size and row hold even if a caller passes too large an end.
    for (int i = start; i < end && i < m_both_list.size(); ++i) {
        const int r = i - start;
        if (r >= kRows)
            break;
        const both_queue_job &job = m_both_list.at(i);
        m_jobName[r] = job.jobName;
        m_jobId[r] = job.jobId;
        m_src[r] = job.src;
        ButtonBase *card = m_queueFileButtons[r];
        card->setFileNameColor(QColor(job.src == QLatin1String(kPrinterOs) ? kPrinterOsNameColour : kPolarNameColour));
        card->changeButtonName(job.jobName, false);
        m_rowPicture[r] = listPicture(job.jobName, job.src);
        card->changeButtonPix(loadPicture(m_rowPicture[r]));
        // Called after m_src and the picture of the row are set, since the zoom is chosen by
        // source and applies to that picture.
        queueLayoutPicButtons(r);
        card->show();
    }
    m_scene->update();
}

void QueuePage::queueLayoutPicButtons(int row)
{
    ButtonBase *card = m_queueFileButtons[row];
    if (m_src[row] == QLatin1String(kPrinterOs)) {
        card->setButtonPixZoom(kPrinterOsRowZoom);
        card->changePixSize();
    } else {
        card->setButtonPixZoom(kPolarRowZoom);
    }
    card->setPos(kRowPos[row]);
}

// ---- paging and views

void QueuePage::slot_click_nextpage()
{
    const int count = m_both_list.size();
    // With four rows and 9 jobs, screen 1 may go on because 2 * 4 = 8 is below 9. Screen 2 shows
    // job 8 alone, and there 3 * 4 = 12 ends the paging.
    if ((m_fileCurrentPage + 1) * kRows >= count)
        return;
    ++m_fileCurrentPage;
    setFileListLayout(m_fileCurrentPage * kRows, qMin(m_fileCurrentPage * kRows + kRows, count));
}

void QueuePage::slot_click_prepage()
{
    if (m_fileCurrentPage == 0)
        return;
    --m_fileCurrentPage;
    setFileListLayout(m_fileCurrentPage * kRows, qMin(m_fileCurrentPage * kRows + kRows, m_both_list.size()));
}

void QueuePage::dealWithFileFace(int number)
{
    // The slot can be called without a press, so a row out of range or a card that is not on
    // screen is refused before its arrays are read.
    if (number < 0 || number >= kRows || !m_queueFileButtons[number]->isVisible())
        return;
    m_filename = m_jobName[number];
    qDebug() << " click file name:" << m_filename;

    const bool printerOs = m_src[number] == QLatin1String(kPrinterOs);
    m_detailPicture = detailPictureFor(m_filename, m_src[number]);
    m_defaultFace->changeButtonPix(loadPicture(m_detailPicture));
    m_defaultFace->setButtonPixZoom(printerOs ? kPrinterOsDetailZoom : kPolarDetailZoom);
    if (printerOs)
        m_defaultFace->changePixSize();
    m_detailCaption = m_filename.size() > kDetailCaptionRoom ? m_filename.left(kDetailCaptionRoom) + QStringLiteral("...")
                                                            : m_filename;
    m_defaultFace->changeButtonName(m_detailCaption, false);

    // dealWithBuild() takes id, name and source from this row, so the row arrays must still
    // describe the same job when the build key is pressed.
    m_pointFlag = number;
    for (ButtonBase *card : m_queueFileButtons)
        card->hide();
    // m_isClickBuild stays set from a build press until setBuildButton(true), so another job
    // opened in between starts with a grey key.
    setBuildEnabled(!m_isClickBuild);
    m_bnt_build->show();
    m_bnt_prePage->hide();
    m_bnt_nextPage->hide();
    m_defaultFace->show();
    m_currentPage = 1;
    m_scene->update();
}

void QueuePage::setBuildEnabled(bool on)
{
    // Picture and state change together. The state is more than looks, as dealWithBuild() also
    // tests it.
    m_bnt_build->changeButtonPix(QPixmap(on ? QStringLiteral(":/img/BuildPage/btnBuild.bmp")
                                            : QStringLiteral(":/img/BuildPage/btnBuildGray.bmp")));
    m_bnt_build->enable(on);
    m_bnt_build->update();
}

void QueuePage::dealWithBuild()
{
    // Pages press their own buttons; a grey build key must not start a second job.
    if (m_currentPage != 1 || !m_bnt_build->isEnabled())
        return;
    m_isClickBuild = true;
    m_isStartDownload = false;
    const int row = m_pointFlag;
    if (m_src[row] == QLatin1String(kPrinterOs)) {
        if (m_spark)
            m_spark->startBuildFromQueue_sparkObj(m_jobId[row]);
    } else if (m_queue_polar) {
        m_queue_polar->startPrintFromQueue(m_jobId[row], m_jobName[row]);
    }
    setBuildEnabled(false);
    // Gives the press a limited time to show effect. If setBuildButton() has not been called by
    // then, m_isStartDownload is still false and slot_clickBuild() lights the key again, so the
    // build can be asked for once more.
    QTimer::singleShot(DeviceRoot::scaledMs(kBuildRetryMs), this, &QueuePage::slot_clickBuild);
    m_scene->update();
    qDebug() << "Start printing select now jobID : " << m_jobId[row] << m_jobName[row];
}

void QueuePage::slot_clickBuild()
{
    // setBuildButton() has been called since the press and has already put the key into the right
    // state, which this late timer must not change.
    if (m_isStartDownload)
        return;
    setBuildEnabled(true);
    m_scene->update();
}

void QueuePage::getDownloadProcessPer(double downloadPersent)
{
    // The progress is taken as a fraction of 1: 0.99 itself still keeps the detail view and 0.995
    // leaves it. In the list view a progress report changes nothing.
    if (downloadPersent > 0.99 && m_currentPage == 1)
        backToFirstView();
}

void QueuePage::setBuildButton(bool flag)
{
    // Only true ends the build press for jobs opened later. Either value sets m_isStartDownload
    // below, which takes the effect from a retry timer still running.
    if (flag)
        m_isClickBuild = false;
    setBuildEnabled(flag);
    m_isStartDownload = true;
    m_scene->update();
}

void QueuePage::backToFirstView()
{
    // Already in the list view, the screen the user has paged to is kept. From the detail view the
    // list always starts again at its first screen, not at the one the job was on.
    if (m_currentPage == 0)
        return;
    m_fileCurrentPage = 0;
    setFileListLayout(0, qMin(kRows, m_both_list.size()));
    // The key is hidden in its grey state; dealWithFileFace() decides anew when the next job is
    // opened.
    setBuildEnabled(false);
    m_bnt_build->hide();
    m_defaultFace->hide();
    m_bnt_prePage->show();
    m_bnt_nextPage->show();
    m_currentPage = 0;
    m_scene->update();
}

void QueuePage::dealWithBack()
{
    // Back goes one step at a time: from the detail view to the list, and only from the list out
    // of the page.
    if (m_currentPage == 0)
        emit sig_back();
    else
        backToFirstView();
}

void QueuePage::isNoFile()
{
    // The notice is asked for only when every connected cloud has an empty list. The signal's
    // first flag stands for printerOs and the second for polar; with neither connected nothing is
    // sent.
    const bool polar = m_queue_polar && m_queue_polar->isConnectPolar();
    const bool printerOs = m_spark && m_spark->isRegisterOnSpark();
    if (polar && printerOs) {
        if (m_printerOs_List.isEmpty() && m_polar_list.isEmpty())
            emit sig_noFileQueue(true, true);
    } else if (polar) {
        if (m_polar_list.isEmpty())
            emit sig_noFileQueue(false, true);
    } else if (printerOs) {
        if (m_printerOs_List.isEmpty())
            emit sig_noFileQueue(true, false);
    }
}

// ---- thumbnails

QString QueuePage::thumbnailPath(const QString &jobName, const QString &src)
{
    // Only the complete base name: a name with folders or ".." in it stays a
    // file of the picture folder.
    const QString base = QFileInfo(jobName).completeBaseName();
    // A polar job "sub/cube.v2.gcode" gives "cube.v2_polar.png", as only the last extension is
    // dropped. The suffix keeps jobs of the same name from the two clouds apart, while two such
    // jobs within one cloud share a file.
    const QString suffix = src == QLatin1String(kPrinterOs) ? QStringLiteral("_printeros.png")
                                                            : QStringLiteral("_polar.png");
    return QString::fromLatin1(kPicDir) + base + suffix;
}

QString QueuePage::listPicture(const QString &jobName, const QString &src) const
{
    const QString file = thumbnailPath(jobName, src);
    const QFileInfo info(DeviceRoot::path(file));
    if (info.exists() && info.size() > 0 && isPictureFile(file))
        return file;
    // A card without a saved, readable thumbnail gets the fixed picture of its source.
    return QString::fromLatin1(src == QLatin1String(kPrinterOs) ? kStockPicture : kPolarFallback);
}

QString QueuePage::detailPictureFor(const QString &jobName, const QString &src) const
{
    const bool printerOs = src == QLatin1String(kPrinterOs);
    const QString file = thumbnailPath(jobName, src);
    const QFileInfo info(DeviceRoot::path(file));
    if (info.exists() && info.size() > 0 && isPictureFile(file))
        return file;
    if (info.exists())
        return QString::fromLatin1(printerOs ? kStockPicture : kPolarFallback);
    return QString::fromLatin1(printerOs ? kDefaultFace : kPolarFallback);
}

void QueuePage::checkDir()
{
    const QString store = QString::fromLatin1(kStoreDir);
    makeDir(store);
    makeDir(store + QStringLiteral("/source"));
    makeDir(store + QStringLiteral("/pic"));
}

void QueuePage::makeDir(const QString &path)
{
    const QString host = DeviceRoot::path(path);
    if (!QFileInfo::exists(host))
        QDir().mkpath(host);
}

void QueuePage::removeFile(const QString &path)
{
    qDebug() << "removeFile :" << path;
    const QString host = DeviceRoot::path(path);
    if (QFileInfo::exists(host))
        QFile::remove(host);
}

QString QueuePage::maskedProxyUrl(const QNetworkProxy &proxy)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(proxy.hostName());
    url.setPort(proxy.port());
    // The stars appear only where a name or password is set, so the address tells that there are
    // credentials without showing them.
    if (!proxy.user().isEmpty())
        url.setUserName(QStringLiteral("***"));
    if (!proxy.password().isEmpty())
        url.setPassword(QStringLiteral("***"));
    return url.toString();
}

void QueuePage::setProxy()
{
    PickSettingsConf settings;
    const QString server = settings.readProxyServer();
    bool ok = false;
    int port = settings.readProxyPort().toInt(&ok, 10);
    // Text that is no number, a negative value and one above 65535 all become 0. Without the range
    // test the cast to quint16 would wrap, turning 70000 into 4464.
    if (!ok || port < 0 || port > 65535)
        port = 0;
    m_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, server, quint16(port),
                            settings.readProxyUsername(), settings.readProxyPassword());
    qDebug() << "proxy server:" << m_proxy.hostName();
    qDebug() << "proxy port:" << m_proxy.port();
    qDebug() << "proxy user:" << m_proxy.user();
    // The address is logged without its credentials.
    qDebug() << "proxy url:" << maskedProxyUrl(m_proxy);
}

void QueuePage::downLoadImage()
{
    QList<Thumbnail> jobs;
    for (const queued_job_t &j : qAsConst(m_printerOs_List))
        jobs.append({j.job_preview_image + QStringLiteral(".png.square.png"), j.job_name});
    downloadRun(jobs, QString::fromLatin1(kPrinterOs));
}

void QueuePage::downLoadImageForPolar()
{
    // A copy: a Polar answer that arrives during a download replaces m_polar_list.
    QList<Thumbnail> jobs;
    for (const polar_queued_job &j : qAsConst(m_polar_list))
        jobs.append({j.imageThumbnailFile, j.jobName});
    downloadRun(jobs, QString::fromLatin1(kPolar));
}

void QueuePage::downloadRun(const QList<Thumbnail> &jobs, const QString &src)
{
    if (jobs.isEmpty())
        return;
    const bool polar = src == QLatin1String(kPolar);
    // One manager serves the whole run. fetchThumbnail() deletes each reply before it returns, so
    // no reply outlives the manager.
    QNetworkAccessManager manager;
    if (PickSettingsConf().isProxyEnable()) {
        setProxy();
        manager.setProxy(m_proxy);
        qWarning() << "check has set by the proxy.";
    } else {
        // Set explicitly, because a manager without a proxy of its own follows the application's
        // default one.
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        qWarning() << "check has set without the proxy.";
    }
    if (polar)
        qDebug() << "polar_list_size : " << jobs.size();

    // The jobs are fetched one after the other and each may wait up to kThumbnailWaitMs, so a slow
    // network stretches the filling with every job in the list.
    for (const Thumbnail &job : jobs) {
        qDebug() << (polar ? "start download polar queue http url:" : "start download queue http url:") << job.url;
        QByteArray body;
        const bool ok = fetchThumbnail(manager, job.url, &body);
        const QString file = thumbnailPath(job.jobName, src);
        qDebug() << (polar ? "Loop out  queue download polar fileImage :" : "Loop out  queue download fileImage :")
                 << file;
        if (!ok)
            continue;   // whatever an earlier run saved stays
        // Written under a temporary name and renamed once whole, so a reader
        // never sees half a picture and a failure leaves the old one.
        QSaveFile out(DeviceRoot::path(file));
        if (!out.open(QIODevice::WriteOnly)) {
            qWarning() << (polar ? " download polar gcode image : open file error"
                                 : " download gcode image : open file error");
            removeFile(file);
            continue;
        }
        // The result needs no test here: a failed write makes commit() fail too, and the temporary
        // file is then thrown away.
        out.write(body);
        if (!out.commit())
            qWarning() << "thumbnail not saved:" << file << out.errorString();
    }
}

// Fetches one picture and returns only when it is there, has failed or has run out of time. The
// wait is a nested event loop, so other events of the program, presses included, are handled
// meanwhile.
bool QueuePage::fetchThumbnail(QNetworkAccessManager &manager, const QString &url, QByteArray *body)
{
    const QUrl address(url);
    // Only the web: a cloud must not make the panel copy one of its own files.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << "thumbnail: not a web address:" << url;
        return false;
    }
    QNetworkRequest request(address);
    if (address.scheme() == QLatin1String("https"))
        request.setSslConfiguration(CloudTls::configuration());
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    bool tooLarge = false;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // The total is -1 when the server does not announce a size, so the bytes received are
        // tested as well. abort() makes the reply finish, which also ends the loop.
        if (received > kThumbnailMaxBytes || total > kThumbnailMaxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QTimer wait;
    wait.setSingleShot(true);
    connect(&wait, &QTimer::timeout, &loop, &QEventLoop::quit);
    wait.start(DeviceRoot::scaledMs(kThumbnailWaitMs));
    // A reply that is already finished sends no further finished signal, and the loop would then
    // sit out the whole timeout.
    if (!reply->isFinished())
        loop.exec();
    wait.stop();

    bool ok = false;
    // The order counts: abort() leaves an error on the reply, so tooLarge is tested before error()
    // to log the real reason.
    if (!reply->isFinished()) {
        qWarning() << "thumbnail: no whole answer in time:" << url;
    } else if (tooLarge) {
        qWarning() << "thumbnail: larger than" << kThumbnailMaxBytes << "bytes:" << url;
    } else if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "thumbnail:" << reply->errorString();
    } else {
        *body = reply->readAll();
        // The limit is applied once more to the bytes actually read, whatever the progress signals
        // reported.
        if (body->size() > kThumbnailMaxBytes)
            qWarning() << "thumbnail: larger than" << kThumbnailMaxBytes << "bytes:" << url;
        else if (!isPicture(*body))
            qWarning() << "thumbnail: the answer is no picture:" << url;
        else
            ok = true;
    }
    // Cut before the abort below, which makes the reply send signals again; the progress handler
    // refers to local variables of this function.
    disconnect(reply, nullptr, &loop, nullptr);
    if (!reply->isFinished())
        reply->abort();
    delete reply;
    // The body can be filled although the result is false, when it is too large or no picture, so
    // callers must go by the result.
    return ok;
}
