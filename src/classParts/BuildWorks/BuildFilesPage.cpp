/*
 * Browses job files folder by folder, four cards to a page, and announces the one picked.
 * getHeadFilesDir sets the top folder, filesInit lists it, and showPage puts a page of the listing
 * on the cards. A card's release comes back through sig_sendBntFileNum to bntPixPressed, which
 * opens a folder or emits the thumbnail and path of a file. The job folder, the picture folder and
 * the depth counter describe one position and move together. usbBlock is read when a top folder is
 * set, so it has to be right before that call.
 */
#include "classParts/BuildWorks/BuildFilesPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>

namespace {

const QString kStoreTop = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
const QString kDefaultStickMount = QStringLiteral("/tmp/mnt/dev/sda1");
const QString kFallbackPicture = QStringLiteral("/opt/bin/base.bmp");
// Thumbnails are 80 px wide; a card draws them 145 px wide, as it draws folders.
constexpr qreal kThumbnailZoom = 16.0 / 29.0;
constexpr qreal kCardWidth = 145.0;

// A folder path as the page keeps it: cleaned, with one trailing "/".
QString asFolder(const QString &path)
{
    QString p = QDir::cleanPath(path);
    // cleanPath strips a trailing slash except from the root, so the test keeps "/" from becoming
    // "//". "/a//b/" is cleaned to "/a/b" and returned as "/a/b/".
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

// The thumbnail name of a job file: "g3tolv" jobs by their base name, any other
// by base name, "_" and suffix.
QString thumbnailName(const QString &fileName)
{
    // The complete base name runs to the last dot: where isJobFileSuffix refuses the suffix,
    // "part.v2.gcode" gives "part.v2_gcode.bmp". With the suffix in the name, "part.g" and
    // "part.gcode" do not share a picture.
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString ext = isJobFileSuffix(info.suffix()) ? QString() : QLatin1Char('_') + info.suffix();
    return base + ext + QStringLiteral(".bmp");
}

}  // namespace

BuildFilesPage::BuildFilesPage() : m_dir(kStoreTop)
{
    m_sceneName = QStringLiteral("BuildFilesPage");
    m_scene = new QGraphicsScene(sceneRect);
    const LanguageManager language = PickSettingsConf().languageFirmware();
    m_captionPointSize = (language == RUSSIAN || language == GREEK) ? 12 : 14;

    const auto arrowLike = [](const char *picture) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(picture)), false, 1.52f);
        b->setIncreaseArea(true);
        return b;
    };
    m_bnt_prePage = arrowLike(":/img/BuildPage/bntFormer.bmp");
    m_bnt_prePage->setObjectName(QStringLiteral("m_bnt_prePage"));
    m_bnt_nextPage = arrowLike(":/img/BuildPage/bntFuther.bmp");
    m_bnt_nextPage->setObjectName(QStringLiteral("m_bnt_nextPage"));
    m_bnt_backToMachine = arrowLike(":/img/WifiPage/bntBack.bmp");
    m_bnt_backToMachine->setObjectName(QStringLiteral("m_bnt_backToMachine"));
    m_bnt_backToHome = arrowLike(":/img/WifiPage/bntHome.bmp");
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));

    const qreal wp = m_bnt_prePage->width(), hp = m_bnt_prePage->height();
    const qreal hn = m_bnt_nextPage->height();
    // One x serves both arrows and the home button: a 100 px wide arrow gives 854 - 10 - 50 - 60 =
    // 734. With both arrows 100 px high, they stand at y 190 and 270.
    const qreal arrowX = 854 - 10 - wp / 2 - 60;
    m_bnt_prePage->setPos(arrowX, hp / 2 + 140);
    m_bnt_nextPage->setPos(arrowX, hp + hn / 2 + 120);
    m_bnt_backToMachine->setPos(70, 480 - m_bnt_backToMachine->height() + 20);
    m_bnt_backToHome->setPos(arrowX, 480 - m_bnt_backToHome->height() + 20);
    for (ButtonBase *b : {m_bnt_prePage, m_bnt_nextPage, m_bnt_backToMachine, m_bnt_backToHome})
        m_scene->addItem(b);
    m_bnt_backToHome->hide();

    const SetFontType fonts;
    for (int i = 0; i < kCards; ++i) {
        auto *card = new ButtonBase(i, m_pix[i], QStringLiteral("Noname"));
        card->setObjectName(QStringLiteral("m_fileButtons%1").arg(i));
        card->setFontFamily(fonts.getArquitectaLight());
        card->setFontSize(m_captionPointSize);
        card->hide();
        m_fileButtons[i] = card;
        m_scene->addItem(card);
        connect(card, &ButtonBase::pressed, this, &BuildFilesPage::bntPressed);
        connect(card, &ButtonBase::released, this, &BuildFilesPage::bntPressed);
        // The card number is captured by value, since the loop counter is gone by the time a card
        // is released.
        connect(card, &ButtonBase::released, this, [this, i] { emit sig_sendBntFileNum(i); });
    }
    m_dirPic = QPixmap(QStringLiteral(":/img/BuildPage/bntDir.bmp"));

    connect(m_bnt_prePage, &ButtonBase::released, this, &BuildFilesPage::bntPressedPrePage);
    connect(m_bnt_nextPage, &ButtonBase::released, this, &BuildFilesPage::bntPressedNextPage);
    connect(m_bnt_backToMachine, &ButtonBase::released, this, &BuildFilesPage::bntBack);
    connect(m_bnt_backToHome, &ButtonBase::released, this, &BuildFilesPage::bntHome);
    // Connected here, ahead of any outside receiver: Qt calls directly connected slots in
    // connection order, so such a receiver finds the folder already changed.
    connect(this, &BuildFilesPage::sig_sendBntFileNum, this, &BuildFilesPage::bntPixPressed);
    setArrowsResponsive(false);
}

BuildFilesPage::~BuildFilesPage()
{
    // The scene owns the items added to it, so the buttons and cards are deleted with it.
    delete m_scene;
}

void BuildFilesPage::setUsbDir(QString dir)
{
    m_usbPath = dir;
}

void BuildFilesPage::getHeadFilesDir(QString dir)
{
    m_dir = dir;
    // Has to be zero before filesInit, which at depth 0 demands the top folder itself and deeper
    // down anything inside it.
    m_dirPageFlag = 0;
    // On a stick the jobs lie directly in dir and the pictures in a folder beside the program's
    // own. On the printer "/a" gives "/a/source/" and "/a/pic/".
    if (usbBlock) {
        // An unknown mount (no stick yet, or pulled) lists nothing rather than "/".
        m_filePrintDir = dir.trimmed().isEmpty() ? QString() : asFolder(dir);
        m_picDir = asFolder(DeviceRoot::programDir() + QStringLiteral("/../usb/pic"));
        qDebug() << "get head files dir from usb.";
    } else {
        m_filePrintDir = asFolder(dir + QStringLiteral("/source"));
        m_picDir = asFolder(dir + QStringLiteral("/pic"));
        qDebug() << "get head files dir from printer.";
    }
    // Resolved once, on opening, as the fixed measure for every later check. A folder that does
    // not exist resolves to an empty string, and then nothing is listed.
    m_canonicalTop = m_filePrintDir.isEmpty()
        ? QString()
        : QFileInfo(DeviceRoot::path(m_filePrintDir)).canonicalFilePath();
    filesInit();
}

void BuildFilesPage::flashHeadFilesDir()
{
    getHeadFilesDir(m_dir);
}

void BuildFilesPage::resetDirFlag()
{
    m_dirPageFlag = 0;
}

bool BuildFilesPage::insideSource(const QFileInfo &entry) const
{
    // Links are refused even when they point back inside; resolving the path also catches a link
    // further up in it.
    if (m_canonicalTop.isEmpty() || entry.isSymLink())
        return false;
    const QString canonical = entry.canonicalFilePath();
    // The added slash makes the prefix end at a folder name: with the top "/m/source",
    // "/m/source/x.g" passes and "/m/source2/x.g" does not. An empty canonical path means the
    // entry is gone.
    return !canonical.isEmpty()
        && (canonical == m_canonicalTop || canonical.startsWith(m_canonicalTop + QLatin1Char('/')));
}

// The arrows follow whether the folder has entries, not which page is up; the page limits are kept
// in the two arrow handlers.
void BuildFilesPage::setArrowsResponsive(bool on)
{
    m_bnt_prePage->setEnabled(on);
    m_bnt_nextPage->setEnabled(on);
}

void BuildFilesPage::filesInit()
{
    qDebug() << "filesInit:" << m_filePrintDir;
    qDebug() << "filesInit:" << m_picDir;
    // List and cards are emptied together, because m_cardEntry holds indexes into this list and an
    // old one would point past its end.
    m_fileInfoList.clear();
    m_filePagePoint = 0;
    m_filePageCount = 0;
    resetCards();

    const QFileInfo folder(m_filePrintDir.isEmpty() ? QString() : DeviceRoot::path(m_filePrintDir));
    // The folder itself must still be the one below the top that was opened:
    // a folder swapped for a link since it was listed leads nowhere.
    const bool known = m_dirPageFlag == 0 ? !m_canonicalTop.isEmpty() && folder.canonicalFilePath() == m_canonicalTop
                                          : insideSource(folder);
    if (!m_filePrintDir.isEmpty() && folder.isDir() && known) {
        const QFileInfoList listing =
            QDir(folder.filePath()).entryInfoList(QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry :
             checkNeedFileOut(listing, QStringLiteral("g3tolv"), QStringLiteral("g"), QStringLiteral("gcode"))) {
            // Refused entries drop out before the pages are counted, so they leave no gaps among
            // the cards.
            if (insideSource(entry))
                m_fileInfoList << entry;
            else
                qWarning() << "BuildFilesPage: not listed, a link or outside the source:" << entry.fileName();
        }
    } else if (!m_filePrintDir.isEmpty()) {
        qWarning() << "BuildFilesPage: cannot list" << m_filePrintDir;
    }

    if (m_fileInfoList.isEmpty()) {
        setArrowsResponsive(false);
        m_scene->update();
        return;
    }
    setArrowsResponsive(true);
    // Rounded up, so a part-filled page counts: 9 entries give (9 + 3) / 4 = 3 pages, 8 give 2.
    m_filePageCount = (m_fileInfoList.size() + kCards - 1) / kCards;
    showPage(0);
}

void BuildFilesPage::resetCards()
{
    for (int i = 0; i < kCards; ++i) {
        m_pix[i] = QPixmap();
        m_isDir[i] = false;
        m_cardPicture[i].clear();
        // -1 marks a card that stands for no entry; bntPixPressed ignores it.
        m_cardEntry[i] = -1;
        m_fileButtons[i]->changeButtonPix(m_pix[i]);
        m_fileButtons[i]->changeButtonName(QString(), false);
        m_fileButtons[i]->setFontSize(m_captionPointSize);
        m_fileButtons[i]->hide();
    }
}

// The page must lie between 0 and m_filePageCount - 1; the callers see to that.
void BuildFilesPage::showPage(int page)
{
    resetCards();
    m_filePagePoint = page;
    const int first = page * kCards;
    // The last page may be short: with 9 entries, page 2 starts at 8 and ends at qMin(12, 9) = 9,
    // so one card is filled and three stay hidden.
    for (int i = first; i < qMin(first + kCards, m_fileInfoList.size()); ++i)
        fillCard(i - first, m_fileInfoList.at(i));
    for (int i = first; i < qMin(first + kCards, m_fileInfoList.size()); ++i)
        m_cardEntry[i - first] = i;
    m_scene->update();
}

QString BuildFilesPage::thumbnailOf(const QString &fileName) const
{
    const QString pic = m_picDir + thumbnailName(fileName);
    // Only the disk check uses the mapped path. The result is unmapped, so whoever opens the
    // picture has to pass it through DeviceRoot::path, as fillCard does.
    return QFileInfo::exists(DeviceRoot::path(pic)) ? pic : kFallbackPicture;
}

void BuildFilesPage::fillCard(int card, const QFileInfo &entry)
{
    ButtonBase *b = m_fileButtons[card];
    qreal zoom = kThumbnailZoom;
    if (entry.isDir()) {
        m_pix[card] = m_dirPic;
        m_isDir[card] = true;
        // Zoom is picture width over drawn width, so a 145 px folder picture gets 1.0. The null
        // test avoids a zoom of zero.
        if (!m_dirPic.isNull())
            zoom = m_dirPic.width() / kCardWidth;
    } else {
        const QString pic = thumbnailOf(entry.fileName());
        qDebug() << "overPicPath : " << pic;
        m_cardPicture[card] = pic;
        m_pix[card] = QPixmap(DeviceRoot::path(pic));
        // A thumbnail that cannot be read shows the stock picture as well.
        if (m_pix[card].isNull())
            m_pix[card] = QPixmap(DeviceRoot::path(kFallbackPicture));
        m_isDir[card] = false;
    }
    b->changeButtonPix(m_pix[card]);
    b->changeButtonName(entry.fileName(), false);
    b->setButtonPixZoom(zoom);
    b->show();
    const qreal w = b->width(), h = b->height();
    // Even cards form the left column and odd ones the right: a card 145 px wide goes to x 252.5
    // or 497.5.
    const qreal x = (card % 2 == 0) ? w / 2 + 180 : 1.5 * w + 280;
    const qreal y = (card < 2) ? h / 2 + 61 : 480 - w / 2 - 70;
    b->setPos(x, y);
}

void BuildFilesPage::bntPressedNextPage()
{
    // Pages count from 0 and do not wrap: of 3 pages the last is 2, and 2 + 1 >= 3 stops here. An
    // empty folder has 0 pages and stops too.
    if (m_filePagePoint + 1 >= m_filePageCount)
        return;
    showPage(m_filePagePoint + 1);
}

void BuildFilesPage::bntPressedPrePage()
{
    if (m_filePagePoint <= 0 || m_filePageCount < 2)
        return;
    showPage(m_filePagePoint - 1);
}

void BuildFilesPage::bntPixPressed(int card)
{
    if (card < 0 || card >= kCards || m_cardEntry[card] < 0)
        return;
    QFileInfo entry = m_fileInfoList.at(m_cardEntry[card]);
    // QFileInfo caches what it has read; without the refresh the checks below could answer from
    // the time of listing.
    entry.refresh();
    const QString name = entry.fileName();
    // What was listed may have changed on the stick since: it is looked at again.
    if (!entry.exists() || !insideSource(entry)) {
        qWarning() << "BuildFilesPage: refused, gone or outside the source:" << name;
        filesInit();
        return;
    }
    // The kind shown on the card must still be the kind on disk; an entry that changed from folder
    // to file, or back, is ignored.
    if (m_isDir[card]) {
        if (!entry.isDir())
            return;
        if (m_dirPageFlag >= kMaxDepth) {
            qWarning() << "BuildFilesPage: folders deeper than" << kMaxDepth << "are not opened:" << name;
            return;
        }
        qDebug() << "pre picDir is: " << m_picDir << "pre in: " << m_filePrintDir;
        // All three change before filesInit reads them. Opening "toys" turns "/a/source/" into
        // "/a/source/toys/" and "/a/pic/" into "/a/pic/toys/", so pictures are looked up in a
        // matching tree.
        ++m_dirPageFlag;
        m_picDir += name + QLatin1Char('/');
        m_filePrintDir += name + QLatin1Char('/');
        qDebug() << "now picDir is: " << m_picDir << "now in: " << m_filePrintDir << "Now Page: " << m_dirPageFlag;
        filesInit();
        return;
    }
    if (!entry.isFile())
        return;
    qDebug() << "BuildFilesPageDir: " << m_picDir;
    qDebug() << "BuildFilesPageFileDir: " << m_filePrintDir;
    qDebug() << "choose file name :" << name;
    // The thumbnail goes out before the path, so a receiver acting on the path already has its
    // picture.
    emit sendDir(thumbnailOf(name));
    emit sendFileDir(m_filePrintDir + name);
}

void BuildFilesPage::bntBack()
{
    if (m_dirPageFlag > 0) {
        // The parent by name, not by "..": the path never walks through a link.
        --m_dirPageFlag;
        // Cleaning first matters: path() of "/a/source/toys/" would only drop the slash and stay
        // in the same folder. Cleaned, it gives "/a/source", and asFolder restores the slash.
        m_filePrintDir = asFolder(QFileInfo(QDir::cleanPath(m_filePrintDir)).path());
        m_picDir = asFolder(QFileInfo(QDir::cleanPath(m_picDir)).path());
        filesInit();
        m_scene->update();
        return;
    }
    emit sig_back();
    m_dirPageFlag = 0;
}

void BuildFilesPage::bntHome()
{
    m_dirPageFlag = 0;
}

// Serves both press and release of a card; on release it runs before the pick is announced.
void BuildFilesPage::bntPressed()
{
    m_scene->update();
}
