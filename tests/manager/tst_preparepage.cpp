// The prepare page on its own, pressed through the panel view: what it shows
// of a job, and Copy, Delete and Build with the files they leave behind when
// the source or the target misbehaves.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "PanelView.h"
#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/BuildWorks/BuildPreparePage.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QScopeGuard>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// These are paths as the device sees them. The page is handed them unchanged, while the tests
// reach the same files on the host through root.host().
const QString kData = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");
const QString kStick = QStringLiteral("/tmp/mnt/exUsb");
const QString kStickPics = QStringLiteral("/opt/usb/pic");
// Upper bound in milliseconds for the waits on a copy or a notice. A QTRY wait ends as soon as its
// condition holds, so a passing run does not take this long.
const int kLongMs = 30000;

// One page with its own device root, and the helpers to fill and inspect it. The member order
// matters: root is made first and goes last, so the page has its files for its whole life, and the
// panel, which shows the page's scene, is destroyed before the page.
struct Page {
    DeviceRootFixture root{{}, "0.01"};
    std::unique_ptr<BuildPreparePage> page;
    std::unique_ptr<PanelView> panel;

    Page()
    {
        // The status manager is a singleton shared by the whole process, so it is set up here
        // before the page is constructed. The storage folder is likewise made ahead of the page.
        Singleton<StatusManager>::instance()->initialize();
        QDir().mkpath(root.host(kData));
        page.reset(new BuildPreparePage);
        panel.reset(new PanelView(page->scene()));
        page->setUSBDir(kStick);
    }
    // usbBlock is a global that choose() may leave true. Without this reset the next test would
    // start as if its job came from the stick.
    ~Page() { usbBlock = false; }
    bool put(const QString &device, const QByteArray &bytes) { return JobFileFactory::write(root.host(device), bytes); }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one.
    // The data tables use the same text for a file that must not be there.
    QByteArray read(const QString &device)
    {
        QFile f(root.host(device));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool putPicture(const QString &device, const QSize &size)
    {
        // The file is written as a BMP whatever its name says. The folder has to be made first,
        // because QImage::save does not create it.
        QImage pic(size, QImage::Format_RGB32);
        pic.fill(Qt::blue);
        return QDir().mkpath(QFileInfo(root.host(device)).path()) && pic.save(root.host(device), "BMP");
    }
    bool exists(const QString &device) { return QFileInfo::exists(root.host(device)); }
    // Selects a job as a listing would: the source flag first, so that it already holds when the
    // page takes the job's path and then the picture's.
    void choose(const QString &job, const QString &pic, bool onStick)
    {
        usbBlock = onStick;
        page->get3DFileInfo(job);
        page->getFileInfo(pic);
    }
    // Presses a key by object name through the view and logs why if that fails. A caller that
    // expects the touch to do nothing ignores the result.
    bool press(const QString &name)
    {
        QString why;
        const bool ok = panel->pressButton(name, &why);
        if (!ok)
            qWarning() << why;
        return ok;
    }
    // Leftovers of a copy that a listing could show.
    QStringList strays(const QString &folder)
    {
        // Hidden files are asked for explicitly, as entryList leaves them out otherwise and a
        // leftover with a leading dot would go unnoticed. A folder that does not exist gives an
        // empty list.
        return QDir(root.host(folder)).entryList(QDir::Files | QDir::Hidden);
    }
};

// What the panel shows of the scene: the status bar covers its top 60 px.
const QRectF kVisible(0, 60, 854, 420);

// Where a button's caption lines land in the scene, as the button draws them.
QList<QRectF> captionRects(ButtonBase *b)
{
    // A caption's stored height is its text baseline, so the rectangle starts one ascent above it
    // and reaches one descent below. Mapping to the scene makes it comparable with
    // sceneBoundingRect() of other items.
    QList<QRectF> rects;
    const QFontMetricsF fm(b->bntFont());
    for (const ButtonBase::textTip &t : b->textTips())
        rects << b->mapRectToScene(QRectF(t.pos.width() - 15, t.pos.height() - fm.ascent(),
                                          fm.horizontalAdvance(t.text), fm.ascent() + fm.descent()));
    return rects;
}

// The round photo takes its full size when it is first painted.
void paintOnce(QGraphicsScene *scene)
{
    // The image is thrown away; only the side effect of painting counts. Rectangles read before
    // this call may still have the size from before the first paint.
    QImage image(854, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    scene->render(&painter);
}

QString where(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// Qt Test runs the slots in this order and feeds a test from the slot of the same name ending in
// _data. The tests that need a page make a fresh one, so what can leak from one to the next is
// global: usbBlock, which Page resets, and the language, which layoutFits puts back.
class TestPreparePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printTime_data();
    void printTime();
    void roomRule_data();
    void roomRule();
    void longNameEnds();
    void layoutFits_data();
    void layoutFits();
    void outsizedThumbnailStaysInPlace();
    void copyButtonFollowsSource();
    void copyToPrinter_data();
    void copyToPrinter();
    void copyToStick_data();
    void copyToStick();
    void buildOfStickJob();
    void deleteJob_data();
    void deleteJob();
};

// Runs once before the tests. English has to be loaded here because printTime compares with
// English texts.
void TestPreparePage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestPreparePage::printTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("zeroSize");
    QTest::addColumn<QString>("shown");
    // Hours appear from 3600 seconds on, and the minutes are then shown even when they are 0.
    QTest::newRow("an hour") << 3600 << false << "1 hr 0 min";
    // Seconds are dropped, not rounded: 3599 is 59 minutes and 59 seconds and shows as 59 min.
    QTest::newRow("just under") << 3599 << false << "59 min";
    QTest::newRow("under a minute") << 59 << false << "0 min";
    // Zero seconds has two meanings, and the flag decides: an empty file really takes 0 min, while
    // any other file with 0 has no known time.
    QTest::newRow("empty file") << 0 << true << "0 min";
    QTest::newRow("unknown") << 0 << false << "not sure";
    // Hours are not carried into days: 90061 = 25 x 3600 + 61, so 25 hr 1 min, with the last
    // second dropped.
    QTest::newRow("days") << 90061 << false << "25 hr 1 min";
}

void TestPreparePage::printTime()
{
    QFETCH(int, seconds);
    QFETCH(bool, zeroSize);
    QFETCH(QString, shown);
    Page p;
    p.page->getPrintableTime(seconds, zeroSize);
    QCOMPARE(p.page->printTimeShown(), shown);
}

void TestPreparePage::roomRule_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("jobBytes");
    QTest::addColumn<bool>("room");
    // The rule counts in whole MB of 1,000,000 bytes and wants 150 of them left over: 1150 - 1000
    // = 150 is just enough, and the next row's 1150 - 1001 = 149 is not.
    QTest::newRow("exactly the reserve left") << Q_INT64_C(1150000000) << Q_INT64_C(1000000000) << true;
    QTest::newRow("one MB over") << Q_INT64_C(1150000000) << Q_INT64_C(1001000000) << false;
    // The job's 999,999 bytes count as 0 MB, so 150 - 0 still leaves the reserve. Subtracting in
    // bytes would refuse this job.
    QTest::newRow("under a MB counts 0") << Q_INT64_C(150000000) << Q_INT64_C(999999) << true;
    // Both sides are cut down to whole MB: 1150 - 1000 = 150. Rounding the job up to 1001 while
    // cutting the free space would leave 149 and refuse it.
    QTest::newRow("free truncated") << Q_INT64_C(1150999999) << Q_INT64_C(1000999999) << true;
    // One byte short of 150 MB counts as 149, so even a job of no size is refused.
    QTest::newRow("reserve not there") << Q_INT64_C(149999999) << Q_INT64_C(0) << false;
}

void TestPreparePage::roomRule()
{
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, jobBytes);
    QFETCH(bool, room);
    // The rule is a static function of two numbers, so this test needs neither a page nor a device
    // root.
    QCOMPARE(BuildPreparePage::hasRoomFor(freeBytes, jobBytes), room);
}

void TestPreparePage::longNameEnds()
{
    Page p;
    // Folder and extension are both left out of the name on show.
    p.page->get3DFileInfo(kData + "/model/source/cube.g3tolv");
    QCOMPARE(p.page->fileNameShown(), QStringLiteral("cube"));
    // Sixty wide letters are sure to need cutting. What stays in front of the three dots must be
    // the unchanged beginning of the name, which the last check tests by chopping those dots off.
    const QString longName = QString(60, QLatin1Char('w'));
    p.page->get3DFileInfo(kData + "/model/source/" + longName + ".gcode");
    const QString shown = p.page->fileNameShown();
    QVERIFY2(shown.endsWith("...") && shown.size() < longName.size(), qPrintable(shown));
    QVERIFY(longName.startsWith(shown.chopped(3)));
}

void TestPreparePage::layoutFits_data()
{
    // The source decides which of the two copy keys is visible, so the rows mix both sources with
    // languages whose captions differ in length and in number of lines.
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("onStick");
    QTest::newRow("English, storage job") << int(ENGLISH) << false;
    QTest::newRow("English, stick job") << int(ENGLISH) << true;
    QTest::newRow("German, two-line copy caption") << int(GERMAN) << false;
    QTest::newRow("German, stick job") << int(GERMAN) << true;
    QTest::newRow("Russian") << int(RUSSIAN) << false;
    QTest::newRow("Greek") << int(GREEK) << true;
    QTest::newRow("Chinese") << int(CHINESE) << false;
}

// Every key, its captions, the thumbnail, time and name lie on the visible
// panel, captions stand clear of their own key's picture, and nothing covers
// anything else.
void TestPreparePage::layoutFits()
{
    QFETCH(int, language);
    QFETCH(bool, onStick);
    Page p;
    PickSettingsConf().changeLanguage(LanguageManager(language));
    g_loadLanguage(LanguageManager(language));
    // Runs also when a failed check returns early, so later tests find English again. Being
    // declared after p, it runs while p's device root still stands.
    auto restore = qScopeGuard([] {
        PickSettingsConf().changeLanguage(ENGLISH);
        g_loadLanguage(ENGLISH);
    });
    // Page's constructor built its page before the language changed, so a new one is made to get
    // the new captions. The panel has to follow, as the old one was made for the scene of the page
    // now deleted.
    p.page.reset(new BuildPreparePage);
    p.panel.reset(new PanelView(p.page->scene()));
    QVERIFY(p.putPicture(kData + "/model/pic/cube.bmp", QSize(80, 60)));
    p.choose(kData + "/model/source/a_rather_long_job_name_that_is_cut.g3tolv", kData + "/model/pic/cube.bmp", onStick);
    // 7260 seconds show as hours and minutes together, 2 hours and 1 minute, so the time's width
    // is measured with both parts.
    p.page->getPrintableTime(7260, false);
    paintOnce(p.page->scene());

    // Names paired with scene rectangles. The first word of a name tells which key a part belongs
    // to, which the overlap check below relies on.
    QList<QPair<QString, QRectF>> parts;
    for (ButtonBase *b : {p.page->bntBuildPro(), p.page->bntDeleteFile(), p.page->bntCopyToPrinter(),
                          p.page->bntCopyToUSB(), p.page->bntBackToChooseFile()}) {
        // The copy key for the other source is hidden; it takes up no room on the panel and must
        // not count as covering something.
        if (!b->isVisible())
            continue;
        const QRectF face = b->sceneBoundingRect();
        parts << qMakePair(b->objectName(), face);
        // A caption is compared with its own key's picture here, because the pairwise check at the
        // end skips parts of the same key.
        const QList<QRectF> captions = captionRects(b);
        for (int i = 0; i < captions.size(); ++i) {
            parts << qMakePair(b->objectName() + " caption " + QString::number(i), captions.at(i));
            QVERIFY2(!captions.at(i).intersects(face), qPrintable(b->objectName() + " caption on its picture"));
        }
    }
    // The widgets are told apart by type: a push button is the time, a group box the temperatures,
    // and a plain QWidget the thumbnail. The last one is matched by exact class name, since any
    // widget would pass a test for inheriting QWidget.
    QGraphicsProxyWidget *thumb = nullptr;
    QGraphicsProxyWidget *time = nullptr;
    for (QGraphicsItem *item : p.page->scene()->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        if (!proxy)
            continue;
        if (qobject_cast<QPushButton *>(proxy->widget()))
            time = proxy;
        else if (proxy->widget()->inherits("QGroupBox")) {
            parts << qMakePair(QStringLiteral("temperatures"), proxy->sceneBoundingRect());
            for (QLabel *label : proxy->widget()->findChildren<QLabel *>())
                QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text() + " wider than its label"));
        }
        else if (proxy->widget()->metaObject()->className() == QByteArray("QWidget"))
            thumb = proxy;
    }
    QVERIFY(thumb && time);
    parts << qMakePair(QStringLiteral("thumbnail"), thumb->sceneBoundingRect());
    // The round photo must enclose the picture's corners, so its width is the diagonal plus 6. For
    // the 80 x 60 picture shown at 160 x 120 the diagonal is 200, which gives 206.
    QCOMPARE(thumb->sceneBoundingRect().width(), qreal(int(std::hypot(160.0, 120.0) + 6)));
    const QFontMetricsF timeFont(time->widget()->font());
    const QRectF timeRect = time->sceneBoundingRect();
    // Only the text counts, centred in its button: the button's own rectangle may be wider than
    // what is seen and would report overlaps that nobody can see.
    const qreal timeWidth = timeFont.horizontalAdvance(p.page->printTimeShown());
    parts << qMakePair(QStringLiteral("time"), QRectF(timeRect.center().x() - timeWidth / 2, timeRect.y(), timeWidth,
                                                      timeRect.height()));
    QVERIFY(!p.page->fileNameShown().trimmed().isEmpty());
    for (QGraphicsItem *item : p.page->scene()->items()) {
        auto *b = dynamic_cast<ButtonBase *>(item);
        if (b && b->objectName() == QLatin1String("m_filename"))
            parts << qMakePair(QStringLiteral("name"), b->sceneBoundingRect());
    }
    // The loop above adds the name last, if it finds it. Without this check a renamed item would
    // silently drop out of the checks below.
    QCOMPARE(parts.last().first, QStringLiteral("name"));

    for (const auto &part : parts)
        QVERIFY2(kVisible.contains(part.second), qPrintable(part.first + " off the panel at " + where(part.second)));
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j) {
            // "m_bnt_deleteFile caption 0" and "m_bnt_deleteFile" share the first word and are not
            // compared. Parts of different keys may touch, as QRectF::intersects is false for
            // rectangles that only share an edge.
            const bool sameKey = parts.at(i).first.section(' ', 0, 0) == parts.at(j).first.section(' ', 0, 0);
            if (sameKey)
                continue;
            QVERIFY2(!parts.at(i).second.intersects(parts.at(j).second),
                     qPrintable(parts.at(i).first + " " + where(parts.at(i).second) + " covers " + parts.at(j).first
                                + " " + where(parts.at(j).second)));
        }
}

// A stick may bring any picture: a huge one is shown smaller, in the same place.
void TestPreparePage::outsizedThumbnailStaysInPlace()
{
    Page p;
    QVERIFY(p.putPicture(kData + "/model/pic/small.bmp", QSize(80, 60)));
    QVERIFY(p.putPicture(kData + "/model/pic/huge.bmp", QSize(4000, 3000)));
    // Looked up once, before a job is chosen: the page keeps the same proxy for both pictures, so
    // the rectangles compared below belong to one item.
    QGraphicsProxyWidget *thumb = nullptr;
    for (QGraphicsItem *item : p.page->scene()->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        if (proxy && proxy->widget()->metaObject()->className() == QByteArray("QWidget"))
            thumb = proxy;
    }
    p.choose(kData + "/model/source/small.g3tolv", kData + "/model/pic/small.bmp", false);
    QVERIFY(thumb);
    paintOnce(p.page->scene());
    // Both pictures are 4:3, so scaled to the same limits they have the same diagonal and the
    // round photo must match in size as well as place. Each is painted before it is measured.
    const QRectF shown = thumb->sceneBoundingRect();
    p.choose(kData + "/model/source/huge.g3tolv", kData + "/model/pic/huge.bmp", false);
    paintOnce(p.page->scene());
    QCOMPARE(thumb->sceneBoundingRect(), shown);
}

void TestPreparePage::copyButtonFollowsSource()
{
    Page p;
    p.choose(kData + "/model/source/a.g3tolv", kData + "/model/pic/none.bmp", false);
    // The path is kept although no such picture exists.
    QCOMPARE(p.page->thumbnailPath(), kData + "/model/pic/none.bmp");
    QVERIFY(p.page->bntCopyToUSB()->isVisible());
    QVERIFY(!p.page->bntCopyToPrinter()->isVisible());
    p.press("m_bnt_copyToUSB");   // no stick yet: the touch does nothing
    QVERIFY(!p.page->isConfirmUp());
    // Stands for a stick being plugged in; from here on the same touch opens the confirmation, and
    // No closes it without a copy.
    p.page->enableCpyToUsb();
    QVERIFY(p.press("m_bnt_copyToUSB"));
    QVERIFY(p.page->isConfirmUp());
    QVERIFY(p.press("m_confirmNo"));
    QVERIFY(!p.page->isConfirmUp());
    p.page->disableCpyToUsb();
    QVERIFY(!p.page->bntCopyToUSB()->isEnabled());
    p.choose(kStick + "/a.g3tolv", kStickPics + "/a.bmp", true);
    QVERIFY(p.page->bntCopyToPrinter()->isVisible());
    QVERIFY(!p.page->bntCopyToUSB()->isVisible());
}

// Each row: the stick job, what the stick and the storage hold beforehand,
// and the storage's files after Copy to printer.
void TestPreparePage::copyToPrinter_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("pic");          // the stick picture, empty: none
    QTest::addColumn<bool>("jobIsFolder");     // an unreadable job
    QTest::addColumn<QString>("oldJob");       // storage's copy before, empty: none
    QTest::addColumn<QString>("oldPic");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("jobAfter");
    QTest::addColumn<QString>("picAfter");
    QTest::newRow("own job") << "a.g3tolv" << "a.bmp" << false << "" << "" << false << "new job" << "new pic";
    // The extension is recognised in any case, while the base name keeps its own: A.G3TOLV goes
    // with A.bmp.
    QTest::newRow("own job, upper case") << "A.G3TOLV" << "A.bmp" << false << "" << "" << false << "new job"
                                         << "new pic";
    // Appending to the old file would leave "old jobnew job" here.
    QTest::newRow("replaces, not appends") << "a.g3tolv" << "a.bmp" << false << "old job" << "old pic" << false
                                           << "new job" << "new pic";
    // A gcode job's picture is named with a _gcode ending. One already in storage is kept although
    // the job itself is replaced; the next row shows that the stick's picture is taken when
    // storage has none.
    QTest::newRow("gcode keeps its picture") << "a.gcode" << "a_gcode.bmp" << false << "" << "old pic" << false
                                             << "new job" << "old pic";
    QTest::newRow("gcode takes a picture") << "a.gcode" << "a_gcode.bmp" << false << "" << "" << false << "new job"
                                           << "new pic";
    // Job and picture stand or fall together: when the job cannot be read, the old picture must
    // stay too, although the new one could be copied.
    QTest::newRow("unreadable job keeps old") << "a.g3tolv" << "a.bmp" << true << "old job" << "old pic" << true
                                              << "old job" << "old pic";
    QTest::newRow("unreadable job, no old") << "a.g3tolv" << "a.bmp" << true << "" << "" << true << "<missing>"
                                            << "<missing>";
    // The job itself is readable here, but a missing picture fails the whole copy, so the old job
    // must not have been replaced by then.
    QTest::newRow("missing picture keeps old") << "a.g3tolv" << "" << false << "old job" << "old pic" << true
                                               << "old job" << "old pic";
}

void TestPreparePage::copyToPrinter()
{
    QFETCH(QString, job);
    QFETCH(QString, pic);
    QFETCH(bool, jobIsFolder);
    QFETCH(QString, oldJob);
    QFETCH(QString, oldPic);
    QFETCH(bool, fails);
    QFETCH(QString, jobAfter);
    QFETCH(QString, picAfter);
    Page p;
    // The page's own naming rule gives the picture's path, while the table spells out the file put
    // on the stick. If the two differ, the page finds no picture and the row fails.
    const QString picName = BuildPreparePage::thumbnailName(job);
    // Writing a file below the job's path turns the job into a folder, which exists but cannot be
    // opened as a file.
    if (jobIsFolder)
        QVERIFY(p.put(kStick + "/" + job + "/inside", "x"));
    else
        QVERIFY(p.put(kStick + "/" + job, "new job"));
    if (!pic.isEmpty())
        QVERIFY(p.put(kStickPics + "/" + pic, "new pic"));
    if (!oldJob.isEmpty())
        QVERIFY(p.put(kData + "/model/source/" + job, oldJob.toUtf8()));
    if (!oldPic.isEmpty())
        QVERIFY(p.put(kData + "/model/pic/" + picName, oldPic.toUtf8()));
    p.choose(kStick + "/" + job, kStickPics + "/" + picName, true);

    QSignalSpy done(p.page.get(), &BuildPreparePage::sig_copyFileFinishedGetRemainMem);
    QSignalSpy stopHeat(p.page.get(), &BuildPreparePage::sig_buildCopyFileStopHeat);
    // What the page shows as the copy begins.
    QStringList atStart;
    // Connected without a context object, the lambda runs inside the emit and so records the
    // notice at that very moment. Looking after the press could miss a notice that comes up too
    // late or is already gone.
    QObject::connect(p.page.get(), &BuildPreparePage::sig_cpyFile, [&] {
        atStart << p.page->noticeShown() << (p.page->isNoticeUp() ? "up" : "hidden");
    });
    QVERIFY(p.press("m_bnt_copyToPrinter"));
    QVERIFY(p.press("m_confirmYes"));
    QTRY_COMPARE_WITH_TIMEOUT(atStart, (QStringList{g_TipTextManager[TIP_BUILDCOPY], "up"}), kLongMs);
    // A failure is told by the stop-heat signal and an error notice that goes away by itself. The
    // counts are taken after that, so a late success or a second failure signal would show.
    if (fails) {
        QTRY_COMPARE_WITH_TIMEOUT(stopHeat.count(), 1, kLongMs);
        QCOMPARE(p.page->noticeShown(), g_TipTextManager[TIP_ERROR_LABEL]);
        QTRY_VERIFY_WITH_TIMEOUT(!p.page->isNoticeUp(), kLongMs);
        QCOMPARE(done.count(), 0);
        QCOMPARE(stopHeat.count(), 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kLongMs);
        QVERIFY(!p.page->isNoticeUp());
    }
    QVERIFY(p.page->bntBuildPro()->isEnabled());
    QCOMPARE(p.read(kData + "/model/source/" + job), jobAfter.toUtf8());
    QCOMPARE(p.read(kData + "/model/pic/" + picName), picAfter.toUtf8());
    // The file names carry .part only while a copy is under way; neither success nor failure may
    // leave one behind.
    QCOMPARE(p.strays(kData + "/model/source").filter(".part"), QStringList());
    QCOMPARE(p.strays(kData + "/model/pic").filter(".part"), QStringList());
}

// A copy onto the stick: the stick's folder is not writable as a folder
// (a file stands where it should be) or simply works.
void TestPreparePage::copyToStick_data()
{
    QTest::addColumn<bool>("stickBroken");
    QTest::addColumn<QByteArray>("jobAfter");
    QTest::newRow("works") << false << QByteArray("stored job");
    QTest::newRow("stick gone") << true << QByteArray("<missing>");
}

void TestPreparePage::copyToStick()
{
    QFETCH(bool, stickBroken);
    QFETCH(QByteArray, jobAfter);
    Page p;
    QVERIFY(p.put(kData + "/model/source/s.g3tolv", "stored job"));
    QVERIFY(p.put(kData + "/model/pic/s.bmp", "stored pic"));
    // A plain file in the folder's place makes writing fail even for a user whom permissions would
    // not stop.
    if (stickBroken)
        QVERIFY(p.put(kStick, "not a folder"));
    else
        QVERIFY(QDir().mkpath(p.root.host(kStick)));
    // Made in both rows, so that in the failing one a missing picture means it was not copied, and
    // not that its folder was absent.
    QVERIFY(QDir().mkpath(p.root.host(kStickPics)));
    p.choose(kData + "/model/source/s.g3tolv", kData + "/model/pic/s.bmp", false);
    p.page->enableCpyToUsb();
    QSignalSpy done(p.page.get(), &BuildPreparePage::sig_copyFileFinishedGetRemainMem);
    QVERIFY(p.press("m_bnt_copyToUSB"));
    QVERIFY(p.press("m_confirmYes"));
    if (stickBroken) {
        QSignalSpy failed(p.page.get(), &BuildPreparePage::sig_buildCopyFileStopHeat);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kLongMs);
        QCOMPARE(p.page->noticeShown(), g_TipTextManager[TIP_ERROR_LABEL]);
        QTRY_VERIFY_WITH_TIMEOUT(!p.page->isNoticeUp(), kLongMs);
        QCOMPARE(p.read(kStickPics + "/s.bmp"), QByteArray("<missing>"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kLongMs);
        QCOMPARE(p.read(kStick + "/s.g3tolv"), jobAfter);
        QCOMPARE(p.read(kStickPics + "/s.bmp"), QByteArray("stored pic"));
    }
    // Whether the copy worked or failed, the key must be usable again afterwards.
    QVERIFY(p.page->bntCopyToUSB()->isEnabled());
}

// Build of a stick job asks nothing, heats while it copies into the store of
// received jobs, then hands over the copy and, a moment later, the picture.
void TestPreparePage::buildOfStickJob()
{
    Page p;
    QVERIFY(p.put(kStick + "/b.g3tolv", "stick job"));
    QVERIFY(p.put(kStickPics + "/b.bmp", "stick pic"));
    p.choose(kStick + "/b.g3tolv", kStickPics + "/b.bmp", true);
    // The three signals write into one list, so the comparison below checks their order and
    // arguments together.
    QList<QString> order;
    QObject::connect(p.page.get(), &BuildPreparePage::sig_buildCopyFileStartHeat, [&] { order << "heat"; });
    QObject::connect(p.page.get(), &BuildPreparePage::sig_usbCopyPrinterStartBuild,
                     [&](QString path, QString pic) { order << "build " + path + " " + pic; });
    QObject::connect(p.page.get(), &BuildPreparePage::sig_sendFileInfo, [&](QString pic) { order << "pic " + pic; });
    QVERIFY(p.press("m_bnt_buildPro"));
    QVERIFY(!p.page->isConfirmUp());
    QCOMPARE(p.page->noticeShown(), g_TipTextManager[TIP_BUILDCOPY]);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, kLongMs);
    const QString received = kData + "/modelFromDevice";
    // The build signal names the picture's path in the store of received jobs, whereas the later
    // picture signal still names the one on the stick.
    QCOMPARE(order, (QList<QString>{"heat", "build " + received + "/source/b.g3tolv " + received + "/pic/b.bmp",
                                     "pic " + kStickPics + "/b.bmp"}));
    QCOMPARE(p.read(received + "/source/b.g3tolv"), QByteArray("stick job"));
}

// Each row: the job's picture, whether the job can go, and what is left.
void TestPreparePage::deleteJob_data()
{
    QTest::addColumn<QString>("pic");
    QTest::addColumn<bool>("jobStuck");
    QTest::newRow("own picture") << kData + "/model/pic/d.bmp" << false;
    // This picture lies outside the storage's picture folder and may serve other jobs, so deleting
    // one job must leave it alone.
    QTest::newRow("shared picture stays") << "/opt/bin/base.bmp" << false;
    QTest::newRow("job that cannot go") << kData + "/model/pic/d.bmp" << true;
}

void TestPreparePage::deleteJob()
{
    QFETCH(QString, pic);
    QFETCH(bool, jobStuck);
    Page p;
    const QString job = kData + "/model/source/d.g3tolv";
    // For the stuck row the job's path becomes a folder with a file in it, which cannot be removed
    // as a file.
    QVERIFY(p.put(jobStuck ? job + "/inside" : job, "job"));
    QVERIFY(p.put(pic, "pic"));
    p.choose(job, pic, false);
    QSignalSpy deleted(p.page.get(), &BuildPreparePage::deleteFile);
    QVERIFY(p.press("m_bnt_deleteFile"));
    // Copy and delete are confirmed with the same Yes key, so the page has to remember which of
    // them was asked for.
    QVERIFY(p.page->isDeleteFile());
    QVERIFY(p.press("m_confirmYes"));
    // The outcome is checked straight after the press, without waiting: deleting, unlike copying,
    // is finished when Yes returns. On failure the deleted signal must stay silent, as the job is
    // still there.
    if (jobStuck) {
        QCOMPARE(p.page->noticeShown(), g_TipTextManager[TIP_ERROR_LABEL]);
        QTRY_VERIFY_WITH_TIMEOUT(!p.page->isNoticeUp(), kLongMs);
        QCOMPARE(deleted.count(), 0);
        QVERIFY(p.page->bntBuildPro()->isEnabled());
        return;
    }
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!p.exists(job));
    QCOMPARE(p.exists(pic), pic == "/opt/bin/base.bmp");
}

// Supplies main() with the application object that the widgets need. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPreparePage)
#include "tst_preparepage.moc"
