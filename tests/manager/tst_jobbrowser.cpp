// The job-file browser on a device root: what it lists and in which order,
// thumbnails and the stock picture, paging, folders, and a stick that tries
// to reach out of itself with links, loops and deep folders. Everything is
// pressed through the rotated panel view.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/BuildWorks/BuildFilesPage.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");
const QString kStickPics = QStringLiteral("/opt/usb/pic");

struct Browser {
    DeviceRootFixture root{LinkFixture::defaultSettings()};
    BuildFilesPage page;
    PanelView panel{page.scene()};

    bool file(const QString &devicePath, const QByteArray &bytes = "G1 X1\n")
    {
        return JobFileFactory::write(root.host(devicePath), bytes);
    }
    bool folder(const QString &devicePath) { return QDir().mkpath(root.host(devicePath)); }
    bool link(const QString &target, const QString &devicePath) { return QFile::link(target, root.host(devicePath)); }
    void openStore() { usbBlock = false; page.getHeadFilesDir(kStore); }
    void openStick(const QString &mount = kStick) { usbBlock = true; page.getHeadFilesDir(mount); }
    // The captions of the cards shown, in card order.
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < BuildFilesPage::kCards; ++i)
            if (page.fileButton(i)->isVisible())
                out << page.fileButton(i)->buttonName();
        return out;
    }
    bool press(const QString &name)
    {
        QString why;
        const bool ok = panel.pressButton(name, &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }
    // The card showing a caption, pressed.
    bool pick(const QString &caption)
    {
        for (int i = 0; i < BuildFilesPage::kCards; ++i)
            if (page.fileButton(i)->isVisible() && page.fileButton(i)->buttonName() == caption)
                return press(QStringLiteral("m_fileButtons%1").arg(i));
        qWarning("no card %s", qPrintable(caption));
        return false;
    }
};

}  // namespace

class TestJobBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void listingOrderAndThumbnails_data();
    void listingOrderAndThumbnails();
    void paging_data();
    void paging();
    void subFolderAndBack();
    void nothingToList_data();
    void nothingToList();
    void stickThumbnails_data();
    void stickThumbnails();
    void hostileStick();
    void stickChangedAfterListing_data();
    void stickChangedAfterListing();
    void depthIsBounded();
};

void TestJobBrowser::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestJobBrowser::cleanup()
{
    usbBlock = false;
}

void TestJobBrowser::listingOrderAndThumbnails_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("picture");    // the one thumbnail present, in the pic folder
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("suffixes in lower case")
        << QStringList{"b.gcode", "A.G", "c.g3tolv", "d.txt"} << "b_gcode.bmp"
        << QStringList{"Sub", "A.G", "b.gcode", "c.g3tolv"};
    QTest::newRow("suffixes in capitals")
        << QStringList{"b.GCODE", "A.G", "c.G3TOLV", "d.TXT"} << "b_GCODE.bmp"
        << QStringList{"Sub", "A.G", "b.GCODE", "c.G3TOLV"};
}

// Folders first, names ignoring case, only job files; a job's own thumbnail or
// the stock picture when it has none.
void TestJobBrowser::listingOrderAndThumbnails()
{
    QFETCH(QStringList, files);
    QFETCH(QString, picture);
    QFETCH(QStringList, listed);
    Browser b;
    QVERIFY(b.root.isValid());
    for (const QString &f : files)
        QVERIFY(b.file(kStore + "source/" + f));
    QVERIFY(b.folder(kStore + "source/Sub"));
    QVERIFY(b.file(kStore + "pic/" + picture, JobFileFactory::thumbnail()));
    b.openStore();
    QCOMPARE(b.shown(), listed);
    QVERIFY(b.page.cardIsDir(0));
    QCOMPARE(b.page.cardPicture(0), QString());
    QCOMPARE(b.page.cardPicture(1), QStringLiteral("/opt/bin/base.bmp"));
    QCOMPARE(b.page.cardPicture(2), kStore + "pic/" + picture);
    QCOMPARE(b.page.cardPicture(3), QStringLiteral("/opt/bin/base.bmp"));

    QSignalSpy thumbnails(&b.page, &BuildFilesPage::sendDir);
    QSignalSpy jobs(&b.page, &BuildFilesPage::sendFileDir);
    QVERIFY(b.pick(listed.at(2)));
    QCOMPARE(thumbnails.count(), 1);
    QCOMPARE(thumbnails.at(0).at(0).toString(), kStore + "pic/" + picture);
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.at(0).at(0).toString(), kStore + "source/" + listed.at(2));
    QVERIFY(b.pick(listed.at(3)));
    QCOMPARE(thumbnails.at(1).at(0).toString(), QStringLiteral("/opt/bin/base.bmp"));
}

void TestJobBrowser::paging_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("first");        // cards on the first page
    QTest::addColumn<int>("afterNext");    // cards after next
    QTest::addColumn<int>("pageAfterNext");
    QTest::newRow("3") << 3 << 3 << 3 << 0;
    QTest::newRow("4") << 4 << 4 << 4 << 0;
    QTest::newRow("5") << 5 << 4 << 1 << 1;
    QTest::newRow("8") << 8 << 4 << 4 << 1;
}

// Next goes one page on while there is one, previous comes back; both do
// nothing past either end.
void TestJobBrowser::paging()
{
    QFETCH(int, entries);
    QFETCH(int, first);
    QFETCH(int, afterNext);
    QFETCH(int, pageAfterNext);
    Browser b;
    QVERIFY(b.root.isValid());
    QStringList names;
    for (int i = 0; i < entries; ++i) {
        names << QStringLiteral("job%1.gcode").arg(i);
        QVERIFY(b.file(kStore + "source/" + names.last()));
    }
    b.openStore();
    QCOMPARE(b.shown(), names.mid(0, first));
    QVERIFY(b.press("m_bnt_prePage"));
    QCOMPARE(b.shown(), names.mid(0, first));
    QVERIFY(b.press("m_bnt_nextPage"));
    QCOMPARE(b.page.pageShown(), pageAfterNext);
    QCOMPARE(b.shown(), names.mid(4 * pageAfterNext, afterNext));
    QVERIFY(b.press("m_bnt_nextPage"));
    QCOMPARE(b.shown(), names.mid(4 * pageAfterNext, afterNext));
    QVERIFY(b.press("m_bnt_prePage"));
    QCOMPARE(b.page.pageShown(), 0);
    QCOMPARE(b.shown(), names.mid(0, first));
}

void TestJobBrowser::subFolderAndBack()
{
    Browser b;
    QVERIFY(b.root.isValid());
    QVERIFY(b.file(kStore + "source/top.gcode"));
    QVERIFY(b.file(kStore + "source/Sub/inner.g3tolv"));
    QVERIFY(b.file(kStore + "pic/Sub/inner.bmp", JobFileFactory::thumbnail()));
    b.openStore();
    const QStringList top{"Sub", "top.gcode"};
    QCOMPARE(b.shown(), top);
    QVERIFY(b.pick("Sub"));
    QCOMPARE(b.page.depth(), 1);
    QCOMPARE(b.shown(), QStringList{"inner.g3tolv"});
    QCOMPARE(b.page.cardPicture(0), kStore + "pic/Sub/inner.bmp");
    QSignalSpy jobs(&b.page, &BuildFilesPage::sendFileDir);
    QVERIFY(b.pick("inner.g3tolv"));
    QCOMPARE(jobs.at(0).at(0).toString(), kStore + "source/Sub/inner.g3tolv");

    QSignalSpy back(&b.page, &BuildFilesPage::sig_back);
    QVERIFY(b.press("m_bnt_backToMachine"));
    QCOMPARE(b.page.depth(), 0);
    QCOMPARE(b.shown(), top);
    QCOMPARE(back.count(), 0);
    QVERIFY(b.press("m_bnt_backToMachine"));
    QCOMPARE(back.count(), 1);
}

void TestJobBrowser::nothingToList_data()
{
    QTest::addColumn<QString>("source");    // store, stick or "no mount"
    QTest::addColumn<bool>("makeFolder");
    QTest::newRow("empty storage folder") << "store" << true;
    QTest::newRow("storage folder missing") << "store" << false;
    QTest::newRow("stick pulled") << "stick" << false;
    QTest::newRow("stick never mounted") << "no mount" << false;
}

// Nothing to show: no card, and neither arrow takes a touch.
void TestJobBrowser::nothingToList()
{
    QFETCH(QString, source);
    QFETCH(bool, makeFolder);
    Browser b;
    QVERIFY(b.root.isValid());
    // A listing shown before must not linger.
    QVERIFY(b.file(kStore + "source/old.gcode"));
    b.openStore();
    QCOMPARE(b.shown(), QStringList{"old.gcode"});
    QVERIFY(QDir(b.root.host(kStore + "source")).removeRecursively());
    if (makeFolder)
        QVERIFY(b.folder(kStore + "source"));
    if (source == "store")
        b.openStore();
    else
        b.openStick(source == "stick" ? kStick : QString());
    QCOMPARE(b.shown(), QStringList());
    QCOMPARE(b.page.entryCount(), 0);
    QVERIFY(!b.page.bntPrePage()->QGraphicsItem::isEnabled());
    QVERIFY(!b.page.bntNextPage()->QGraphicsItem::isEnabled());
}

void TestJobBrowser::stickThumbnails_data()
{
    QTest::addColumn<QString>("job");        // below the mount
    QTest::addColumn<QString>("picture");    // where its thumbnail is looked for
    QTest::newRow("plain G-code") << "part.gcode" << kStickPics + "/part_gcode.bmp";
    QTest::newRow("job file") << "part.g3tolv" << kStickPics + "/part.bmp";
    QTest::newRow("in a folder") << "deep/part.g" << kStickPics + "/deep/part_g.bmp";
}

void TestJobBrowser::stickThumbnails()
{
    QFETCH(QString, job);
    QFETCH(QString, picture);
    Browser b;
    QVERIFY(b.root.isValid());
    QVERIFY(b.file(kStick + "/" + job));
    QVERIFY(b.file(picture, JobFileFactory::thumbnail()));
    b.openStick();
    const QStringList parts = job.split('/');
    for (int i = 0; i + 1 < parts.size(); ++i)
        QVERIFY(b.pick(parts.at(i)));
    QCOMPARE(b.page.cardPicture(0), picture);
    QSignalSpy thumbnails(&b.page, &BuildFilesPage::sendDir);
    QSignalSpy jobs(&b.page, &BuildFilesPage::sendFileDir);
    QVERIFY(b.pick(parts.last()));
    QCOMPARE(thumbnails.at(0).at(0).toString(), picture);
    QCOMPARE(jobs.at(0).at(0).toString(), kStick + "/" + job);
}

// A stick made to reach the printer's own files: a link to a printer file, to
// a printer folder, a link loop and a dangling link. None of them is listed;
// they hide nothing else, and a folder "!old" is listed like any other.
void TestJobBrowser::hostileStick()
{
    Browser b;
    QVERIFY(b.root.isValid());
    QVERIFY(b.folder(kStick));
    QVERIFY(b.link(b.root.host("/opt/var/settings.conf"), kStick + "/settings.gcode"));
    QVERIFY(b.link(b.root.host(kStore + "source"), kStick + "/printer"));
    QVERIFY(b.file(kStore + "source/secret.gcode"));
    QVERIFY(b.link(".", kStick + "/loop"));
    QVERIFY(b.link(b.root.host(kStick + "/nowhere.gcode"), kStick + "/0gone.gcode"));
    QVERIFY(b.folder(kStick + "/!old"));
    QVERIFY(b.file(kStick + "/!old/kept.gcode"));
    QVERIFY(b.file(kStick + "/z.gcode"));
    b.openStick();
    QCOMPARE(b.shown(), (QStringList{"!old", "z.gcode"}));
    QVERIFY(b.pick("!old"));
    QCOMPARE(b.shown(), QStringList{"kept.gcode"});
}

void TestJobBrowser::stickChangedAfterListing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("folder turned into a link") << "Sub" << true;
    QTest::newRow("job turned into a link") << "a.gcode" << false;
}

// What was listed is looked at again when it is touched: an entry swapped for
// a link to the printer's files meanwhile is neither opened nor handed on.
void TestJobBrowser::stickChangedAfterListing()
{
    QFETCH(QString, entry);
    QFETCH(bool, isFolder);
    Browser b;
    QVERIFY(b.root.isValid());
    QVERIFY(b.file(kStick + "/Sub/inner.gcode"));
    QVERIFY(b.file(kStick + "/a.gcode"));
    QVERIFY(b.file(kStore + "source/secret.gcode"));
    b.openStick();
    QCOMPARE(b.shown(), (QStringList{"Sub", "a.gcode"}));
    const QString host = b.root.host(kStick + "/" + entry);
    QVERIFY(isFolder ? QDir(host).removeRecursively() : QFile::remove(host));
    QVERIFY(QFile::link(isFolder ? b.root.host(kStore + "source") : b.root.host(kStore + "source/secret.gcode"), host));
    QSignalSpy jobs(&b.page, &BuildFilesPage::sendFileDir);
    QVERIFY(b.pick(entry));
    QCOMPARE(jobs.count(), 0);
    QCOMPARE(b.page.depth(), 0);
    QVERIFY(!b.shown().contains("secret.gcode"));
    QVERIFY(!b.shown().contains(entry));
}

// Folders nested far deeper than anyone files jobs: the walk stops at the bound.
void TestJobBrowser::depthIsBounded()
{
    Browser b;
    QVERIFY(b.root.isValid());
    QString path = kStick;
    for (int i = 0; i < BuildFilesPage::kMaxDepth + 3; ++i)
        path += "/d";
    QVERIFY(b.file(path + "/deepest.gcode"));
    b.openStick();
    for (int i = 0; i < BuildFilesPage::kMaxDepth + 3; ++i) {
        if (b.shown() != QStringList{"d"})
            break;
        QVERIFY(b.pick("d"));
    }
    QCOMPARE(b.page.depth(), int(BuildFilesPage::kMaxDepth));
    QCOMPARE(b.shown(), QStringList{"d"});
}

QTEST_MAIN(TestJobBrowser)
#include "tst_jobbrowser.moc"
