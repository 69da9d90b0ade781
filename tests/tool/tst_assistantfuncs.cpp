// Job-file thumbnails, the USB mirror, the listing filters, first start, the
// text extractors and the link query, on a device root.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "OutputCapture.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>
#include <QtTest>

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// An unreadable file and an empty one both give an empty array. A comparison of two results
// therefore also passes when both files are absent, so a caller that cares must check for that
// separately.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, byte 256 is (1792 + 1) &
// 0xff = 1, byte 4096 is 16. A copy that starts at the wrong offset or repeats a block then
// differs from the source.
QByteArray pattern(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

}  // namespace

// QtTest runs each slot ending in _data first and then calls its partner once per row. The slots
// share no members: those that need files build their own device root or temporary folder, so they
// don't depend on order.
class TestAssistantFuncs : public QObject
{
    Q_OBJECT
private slots:
    void thumbnails_data();
    void thumbnails();
    void existingPlainThumbnailKept();
    void hugeLengthAllocatesNoMore();
    void headerFields();
    void usbMirror();
    void copyFile();
    void listingFilters();
    void listingOfRealFolder();
    void firstStart_data();
    void firstStart();
    void pickQStr_data();
    void pickQStr();
    void pickStr_data();
    void pickStr();
    void linkState_data();
    void linkState();
};

// Every case writes one job into model/source and extracts its thumbnail
// into model/pic. expect: "job:<from>:<len>" bytes of the job, "base" or
// "error" for the stock pictures, "none" for no thumbnail at all.
void TestAssistantFuncs::thumbnails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expect");

    // The valid spec below is the base of the job rows: each copies it and changes only the fields
    // its case is about, so a change here moves all of them.
    const QByteArray bmp = JobFileFactory::thumbnail(40, 30);
    const QByteArray gcode = JobFileFactory::slicedGcode({});
    JobFileFactory::JobSpec valid;
    valid.thumbnail = bmp;
    valid.gcode = gcode;
    // Only the last suffix is replaced, and its case does not matter: gear.final.G3TOLV gives
    // gear.final.bmp. The thumbnail starts right behind the 60-byte header.
    QTest::newRow("valid job") << "gear.final.G3TOLV" << JobFileFactory::jobFile(valid) << "gear.final.bmp"
                               << QString("job:60:%1").arg(bmp.size());

    // The header claims 14610 - 60 = 14550 bytes, but the file has 10240 in all, so only 10240 -
    // 60 = 10180 can come out.
    JobFileFactory::JobSpec past = valid;   // 10 kB job claiming a thumbnail to 14610
    past.thumbnail = pattern(10240 - 60);
    past.gcode.clear();
    past.imgStart1 = 14610;
    QTest::newRow("file ends inside thumbnail") << "gear.g3tolv" << JobFileFactory::jobFile(past) << "gear.bmp"
                                                << "job:60:10180";

    // The end at 50 lies before the start at 60, a length of -10. The extraction is expected to
    // fall back to 14550 bytes; the 20000-byte thumbnail is long enough that the end of the file
    // does not cut that short.
    JobFileFactory::JobSpec negative = valid;
    negative.thumbnail = pattern(20000);
    negative.imgStart1 = 50;
    QTest::newRow("negative length reads 14550") << "neg.g3tolv" << JobFileFactory::jobFile(negative)
                                                 << "neg.bmp" << "job:60:14550";

    // The result is everything behind the header, G-code included, because the claimed end lies
    // beyond the file and only the file's size bounds the copy.
    JobFileFactory::JobSpec huge = valid;
    huge.imgStart1 = 0x7fffffff;
    QTest::newRow("huge length bounded by file") << "huge.g3tolv" << JobFileFactory::jobFile(huge) << "huge.bmp"
                                                 << QString("job:60:%1").arg(60 + bmp.size() + gcode.size() - 60);

    // Start and end are consistent with each other, 100 bytes apart, but the start at 1048576 is
    // already behind the last byte. With nothing to copy, the error picture takes the thumbnail's
    // place.
    JobFileFactory::JobSpec beyond = valid;
    beyond.imgStart0 = 1 << 20;
    beyond.imgStart1 = (1 << 20) + 100;
    QTest::newRow("thumbnail offset past end") << "far.g3tolv" << JobFileFactory::jobFile(beyond) << "far.bmp"
                                               << "error";

    // Start and end are both 60. A length of zero counts as an error and must not leave an empty
    // picture file.
    JobFileFactory::JobSpec empty = valid;
    empty.imgStart1 = 60;
    QTest::newRow("zero-length thumbnail") << "empty.g3tolv" << JobFileFactory::jobFile(empty) << "empty.bmp"
                                           << "error";

    // The cut leaves 500 - 60 = 440 bytes of the picture. A partial thumbnail is still written as
    // it is, not replaced by the error picture.
    JobFileFactory::JobSpec cut = valid;
    cut.truncateTo = 500;
    QTest::newRow("truncated in thumbnail") << "cut.g3tolv" << JobFileFactory::jobFile(cut) << "cut.bmp"
                                            << "job:60:440";

    // One byte short of the 60-byte header, so no offsets can be read from it.
    QTest::newRow("59 bytes, no header") << "short.g3tolv" << QByteArray(59, 'x') << "short.bmp" << "error";
    // For plain G-code the content only decides between the two stock pictures: an empty file gets
    // the error picture, one with content the base picture.
    QTest::newRow("empty plain gcode") << "cube.gcode" << QByteArray() << "cube_gcode.bmp" << "error";
    // The suffix of a plain job stays in the picture's name, with its case, joined by an
    // underscore. cube.gcode and cube.g3tolv thus get different pictures, cube_gcode.bmp and
    // cube.bmp.
    QTest::newRow("plain gcode") << "cube.GCODE" << gcode << "cube_GCODE.bmp" << "base";
    QTest::newRow("plain g") << "part.v2.g" << gcode << "part.v2_g.bmp" << "base";
    // The content is a marker, not data: the test sees it and leaves the job file out.
    QTest::newRow("missing job file") << "gone.g3tolv" << QByteArray("<missing>") << "gone.bmp" << "error";
}

// Runs one row: writes the job, plants an old picture where real thumbnail bytes are expected,
// extracts, then compares the result with a slice of the job or with a stock picture.
void TestAssistantFuncs::thumbnails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, target);
    QFETCH(QString, expect);

    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString job = fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/" + name);
    if (content != "<missing>")
        QVERIFY(JobFileFactory::write(job, content));
    // This is a path as the device sees it, while the job is given by its host path. The result is
    // looked up through fx.host, so the test also shows that the folder is mapped into the device
    // root.
    const QString picDir = "/tmp/mnt/dev/mmcblk0p3/model/pic";
    // A stale, longer thumbnail from an earlier call must not survive in part.
    if (expect.startsWith("job"))
        QVERIFY(JobFileFactory::write(fx.host(picDir + "/" + target), QByteArray(40000, 'z')));

    checkBmpOut(QFileInfo(job), picDir);

    const QString out = fx.host(picDir + "/" + target);
    if (expect == "none") {
        QVERIFY(!QFile::exists(out));
    } else if (expect == "base" || expect == "error") {
        QCOMPARE(fileBytes(out), fileBytes(fx.host(expect == "base" ? "/opt/bin/base.bmp" : "/opt/bin/baseError.bmp")));
        // Without this check a lost stock picture and a lost result would both read as empty and
        // compare equal.
        QVERIFY(!fileBytes(out).isEmpty());
    } else {
        // "job:60:440" splits into the offset 60 and the length 440, the slice of the job that the
        // picture must equal byte for byte.
        const QStringList parts = expect.split(':');
        QCOMPARE(fileBytes(out), content.mid(parts[1].toInt(), parts[2].toInt()));
    }
    if (QFile::exists(out))
        QVERIFY(!(QFile::permissions(out) & QFileDevice::WriteOther));
    // The picture must be the only file in the folder, so no helper file or second name may be
    // left behind.
    QCOMPARE(QDir(fx.host(picDir)).entryList(QDir::Files).size(), QFile::exists(out) ? 1 : 0);
}

// Both jobs would earn the error picture, one being empty and the other only four bytes long. A
// picture already there must win over the stock one, in contrast to a thumbnail read from a job,
// which replaces the old file.
void TestAssistantFuncs::existingPlainThumbnailKept()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString pic = fx.host("/tmp/mnt/dev/mmcblk0p3/model/pic");
    QVERIFY(JobFileFactory::write(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/cube.gcode"), QByteArray()));
    QVERIFY(JobFileFactory::write(pic + "/cube_gcode.bmp", "mine"));
    QVERIFY(JobFileFactory::write(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/s.g3tolv"), "tiny"));
    QVERIFY(JobFileFactory::write(pic + "/s.bmp", "kept"));
    checkBmpOut(QFileInfo(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/cube.gcode")), pic);
    checkBmpOut(QFileInfo(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/s.g3tolv")), pic);
    QCOMPARE(fileBytes(pic + "/cube_gcode.bmp"), QByteArray("mine"));
    QCOMPARE(fileBytes(pic + "/s.bmp"), QByteArray("kept"));

    // Without the stock pictures nothing is written.
    QVERIFY(QFile::remove(fx.host("/opt/bin/base.bmp")));
    // This job has content and so calls for base.bmp, which was just removed; the error picture
    // must not step in for it.
    QVERIFY(JobFileFactory::write(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/x.g"), "G28\n"));
    checkBmpOut(QFileInfo(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/x.g")), pic);
    QVERIFY(!QFile::exists(pic + "/x_g.bmp"));
    // Nor into a folder that does not exist.
    checkBmpOut(QFileInfo(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/s.g3tolv")), "/no/such/folder");
}

void TestAssistantFuncs::hugeLengthAllocatesNoMore()
{
    // A header claiming a 2 GB thumbnail, extracted by this test program run
    // again with its address space capped: taking the claimed length at its
    // word would fail there.
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The claimed length is 0x7ffffff0 - 60 = 2147483572 bytes, while the file holds 3000 behind
    // its header. Those 3000 are what must come out.
    JobFileFactory::JobSpec spec;
    spec.thumbnail = pattern(3000);
    spec.imgStart1 = 0x7ffffff0;
    const QString job = fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/big.g3tolv");
    QVERIFY(JobFileFactory::write(job, JobFileFactory::jobFile(spec)));

    // The child gets no arguments, so all it needs travels in the environment. It starts from a
    // copy of this process's variables, and the two added here switch main to extraction.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TST_EXTRACT_JOB", job);
    env.insert("TST_EXTRACT_DIR", "/tmp/mnt/dev/mmcblk0p3/model/pic");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // The wait of 60 s is longer than the child's own alarm of 50 s, so a stuck child is normally
    // ended by its alarm first and shows up as an abnormal exit below.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("extraction hung");
    }
    // The exit status has to be checked before the code, which means something only after a normal
    // exit. Code 2 would say that the memory cap could not be set.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(fileBytes(fx.host("/tmp/mnt/dev/mmcblk0p3/model/pic/big.bmp")), spec.thumbnail);
}

// Checks the header's fields after a trip through a file. The spec sets no offsets, so the
// expected ones follow from the layout: header to 60, then the thumbnail, then the G-code starting
// where the thumbnail ends.
void TestAssistantFuncs::headerFields()
{
    JobFileFactory::JobSpec spec;
    spec.thumbnail = JobFileFactory::thumbnail();
    spec.gcode = "G28\n";
    spec.timeUsed = 5400;
    spec.material0 = 12345;
    spec.material1 = 7;
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(JobFileFactory::jobFile(spec));
    // The header is read by file name through another handle, so the buffered bytes must reach the
    // file first.
    f.flush();
    Header h;
    QVERIFY(readJobHeader(f.fileName(), &h));
    QCOMPARE(QByteArray(h.magic, 10), QByteArray("g3tolv 1.0"));
    QCOMPARE(h.imgStart0, 60u);
    QCOMPARE(h.imgStart1, quint32(60 + spec.thumbnail.size()));
    QCOMPARE(h.gcodeStart, h.imgStart1);
    QCOMPARE(h.timeUsed, 5400u);
    QCOMPARE(h.materialUsed[0], 12345u);
    QCOMPARE(h.materialUsed[1], 7u);
    // 59 bytes are one too few for a header and must be refused whatever they contain.
    QVERIFY(!parseJobHeader(QByteArray(59, '\0'), &h));
    QVERIFY(!readJobHeader("/no/such/job.g3tolv", &h));
    const QByteArray thumb = JobFileFactory::jobFile(spec).mid(int(h.imgStart0), int(h.imgStart1 - h.imgStart0));
    QVERIFY(!QImage::fromData(thumb, "BMP").isNull());
}

// The mirror repeats the stick's folders and puts a picture in place of each job. The tree has a
// dotted folder name, a nested and a hidden folder, an empty one, a file that is no job and a link
// back to its own parent folder.
void TestAssistantFuncs::usbMirror()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString stick = fx.host("/tmp/mnt/usb");
    JobFileFactory::JobSpec spec;
    spec.thumbnail = JobFileFactory::thumbnail(20, 10);
    spec.gcode = "G28\n";
    QVERIFY(JobFileFactory::write(stick + "/my.parts/a.g", "G28\n"));
    QVERIFY(JobFileFactory::write(stick + "/my.parts/deeper/b.G3TOLV", JobFileFactory::jobFile(spec)));
    QVERIFY(JobFileFactory::write(stick + "/top.gcode", "G28\n"));
    QVERIFY(JobFileFactory::write(stick + "/notes.txt", "x"));
    QVERIFY(JobFileFactory::write(stick + "/.hidden/c.g", "G28\n"));
    QVERIFY(QDir().mkpath(stick + "/empty"));
    QVERIFY(QFile::link(stick + "/my.parts", stick + "/my.parts/deeper/loop"));   // would never end
    const QString mirror = fx.host("/opt/usb/pic");
    // The mirror's top folder is made here beforehand; the folders below it are left to the call.
    QVERIFY(QDir().mkpath(mirror));

    establishedDirs("/opt/usb/pic", "/tmp/mnt/usb");

    QVERIFY(QFile::exists(mirror + "/my.parts/a_g.bmp"));
    QCOMPARE(fileBytes(mirror + "/my.parts/deeper/b.bmp"), spec.thumbnail);
    QVERIFY(QFile::exists(mirror + "/top_gcode.bmp"));
    QVERIFY(QFile::exists(mirror + "/.hidden/c_g.bmp"));
    // An empty folder is mirrored too, although it has no picture to hold.
    QVERIFY(QDir(mirror + "/empty").exists());
    QVERIFY(!QFile::exists(mirror + "/notes_txt.bmp"));
    QVERIFY(!QFile::exists(mirror + "/my.parts/deeper/loop"));

    // A stick that is gone: nothing happens.
    establishedDirs("/opt/usb/pic", "/tmp/mnt/usb/pulled");
}

// The size, 4096 * 3 + 17 = 12305 bytes, is no multiple of a common block size, so a copy in
// blocks must also get its short last piece right.
void TestAssistantFuncs::copyFile()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QByteArray data = pattern(4096 * 3 + 17);
    QVERIFY(JobFileFactory::write(fx.host("/opt/var/from.bin"), data));
    QVERIFY(bmpCopyFile("/opt/var/from.bin", "/opt/var/to.bin"));
    QCOMPARE(fileBytes(fx.host("/opt/var/to.bin")), data);
    QVERIFY(!(QFile::permissions(fx.host("/opt/var/to.bin")) & QFileDevice::WriteOther));
    // A source that cannot be opened must fail before a target appears.
    QVERIFY(!bmpCopyFile("/opt/var/missing.bin", "/opt/var/to2.bin"));
    QVERIFY(!QFile::exists(fx.host("/opt/var/to2.bin")));
    QVERIFY(!bmpCopyFile("/opt/var/from.bin", "/opt/nofolder/to.bin"));
    // Reading a folder fails after the target was made: it is removed again.
    QVERIFY(!bmpCopyFile("/opt/var", "/opt/var/to3.bin"));
    QVERIFY(!QFile::exists(fx.host("/opt/var/to3.bin")));
}

// Both filters put folders first and then the matching files, each group in the order it came in.
// They look at the entries on disk, so the files and folders are really made.
void TestAssistantFuncs::listingFilters()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char *f : {"b.gcode", "a.txt", "c.G3TOLV", "a.JPG", "p.jpg", "q.bmp"})
        QVERIFY(JobFileFactory::write(d + "/" + f, "x"));
    for (const char *sub : {"X", "Y", ".cache", "my.parts"})
        QVERIFY(QDir().mkpath(d + "/" + sub));
    const auto fi = [&](const char *n) { return QFileInfo(d + "/" + n); };
    const auto names = [](const QFileInfoList &l) {
        QStringList out;
        for (const QFileInfo &i : l)
            out << i.fileName();
        return out;
    };
    // Suffixes match here whatever their case, so c.G3TOLV stays, while a.txt drops out. X and Y
    // move ahead of b.gcode, though b.gcode came first.
    QCOMPARE(names(checkNeedFileOut({fi("b.gcode"), fi("X"), fi("a.txt"), fi("Y"), fi("c.G3TOLV")}, "g3tolv", "g",
                                    "gcode")),
             (QStringList{"X", "Y", "b.gcode", "c.G3TOLV"}));
    // Hidden folders drop out, but a dot inside a name, as in my.parts, does not make a folder
    // hidden.
    QCOMPARE(names(checkNeedFileOut({fi(".cache"), fi("my.parts"), fi("b.gcode")}, "g3tolv", "g", "gcode")),
             (QStringList{"my.parts", "b.gcode"}));
    // Unlike the job filter, the picture filter minds the case: a.JPG is dropped and p.jpg stays.
    QCOMPARE(names(checkNeedPicOut({fi("a.JPG"), fi("p.jpg"), fi("X"), fi("q.bmp")}, "jpg")),
             (QStringList{"X", "p.jpg"}));
    // An entry that vanished since the folder was read hides nothing after it.
    QCOMPARE(names(checkNeedFileOut({fi("b.gcode"), fi("vanished.g"), fi("c.G3TOLV")}, "g3tolv", "g", "gcode")),
             (QStringList{"b.gcode", "c.G3TOLV"}));
    QCOMPARE(names(checkNeedPicOut({fi("gone.jpg"), fi("p.jpg")}, "jpg")), (QStringList{"p.jpg"}));
}

// A folder read the way the job browser and the web console read one: "." and
// ".." included, names ignoring case. A folder "!old" sorts before "." and a
// dangling link before the jobs; only "." and ".." themselves drop out.
void TestAssistantFuncs::listingOfRealFolder()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char *f : {"b.gcode", "A.G", "c.g3tolv", "d.txt"})
        QVERIFY(JobFileFactory::write(d + "/" + f, "x"));
    for (const char *sub : {"!old", "Sub"})
        QVERIFY(QDir().mkpath(d + "/" + sub));
    // The link's target is never created, so the entry is listed but does not exist when followed.
    QVERIFY(QFile::link(d + "/nowhere.gcode", d + "/0dangling.gcode"));
    // QDir::System is needed for the dangling link to be listed at all; without it the case would
    // go untested.
    const QFileInfoList listing =
        QDir(d).entryInfoList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
    QStringList kept;
    for (const QFileInfo &i : checkNeedFileOut(listing, "g3tolv", "g", "gcode"))
        kept << i.fileName();
    QCOMPARE(kept, (QStringList{"!old", "Sub", "A.G", "b.gcode", "c.g3tolv"}));
}

void TestAssistantFuncs::firstStart_data()
{
    QTest::addColumn<QString>("value");   // "<absent>" for no key
    QTest::addColumn<bool>("first");
    QTest::newRow("absent") << "<absent>" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("00") << "00" << true;
    QTest::newRow("1") << "1" << true;
}

// Only the exact text "0" means the first start is over. The value is not read as a number, so
// "00" still counts as a first start, as does an absent key. After the reset, every row must
// report false.
void TestAssistantFuncs::firstStart()
{
    QFETCH(QString, value);
    QFETCH(bool, first);
    QMap<QString, QString> settings{{"language", "ENGLISH"}};
    if (value != "<absent>")
        settings.insert("firstStart", value);
    DeviceRootFixture fx(settings);
    QVERIFY(fx.isValid());
    QCOMPARE(getMachineFirstStart(), first);
    resetMachineFirstStart();
    QCOMPARE(getMachineFirstStart(), false);
    QCOMPARE(QSettings(fx.host("/opt/var/settings.conf"), QSettings::IniFormat).value("firstStart").toString(),
             QString("0"));
}

// The text between the two markers is taken. Without an end marker the rest of the source counts,
// and an empty result, as for a hidden network, stays distinct from "noString", which an empty
// source gives.
void TestAssistantFuncs::pickQStr_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("result");
    QTest::newRow("scan line") << "ESSID:\"" << "\"" << "          ESSID:\"Home\"" << "Home";
    QTest::newRow("empty source") << "a" << "b" << "" << "noString";
    QTest::newRow("no end marker") << "ESSID:\"" << "\"" << "ESSID:\"Home" << "Home";
    QTest::newRow("hidden network") << "ESSID:\"" << "\"" << "ESSID:\"\"" << "";
}

void TestAssistantFuncs::pickQStr()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, source);
    QFETCH(QString, result);
    QCOMPARE(pickQStrEndStr(first, second, source), result);
}

// An empty result column stands for a failed call, so a row cannot express a success with an empty
// value.
void TestAssistantFuncs::pickStr_data()
{
    QTest::addColumn<QByteArray>("dest");
    QTest::addColumn<QByteArray>("scr");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("result");   // empty: the call fails
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("z value") << QByteArray("X:1.5 Y:2 Z:0.3 E:0") << QByteArray("Z:") << QByteArray(" ") << 12
                             << QByteArray("0.3") << QByteArray();
    // Nothing follows 0.3, so the end marker is not found and the call fails, whereas
    // pickQStrEndStr takes the rest of the text in that case.
    QTest::newRow("z at end") << QByteArray("X:1.5 Y:2 Z:0.3") << QByteArray("Z:") << QByteArray(" ") << 12
                              << QByteArray() << QByteArray("Error input: no contains. \n");
    // The capacity counts the terminating zero: of the 15 digits, 11 fit into 12 bytes, and the
    // cut still counts as success.
    QTest::newRow("cut to capacity") << QByteArray("Z:123456789012345 E") << QByteArray("Z:") << QByteArray(" ")
                                     << 12 << QByteArray("12345678901") << QByteArray();
    QTest::newRow("no start") << QByteArray("ok T:20") << QByteArray("B:") << QByteArray(" ") << 12 << QByteArray()
                              << QByteArray("Error input: no contains. \n");
    // A source of two characters cannot hold the two of the start marker and one more for the end
    // marker.
    QTest::newRow("too long") << QByteArray("ab") << QByteArray("ab") << QByteArray("b") << 12 << QByteArray()
                              << QByteArray("Error paramenter: too long. \n");
    // The first ":" is at index 3, inside the start marker at 2 to 3, so the end would lie before
    // the value, which begins at 4.
    QTest::newRow("end inside start") << QByteArray("xxT:1 2") << QByteArray("T:") << QByteArray(":") << 12
                                      << QByteArray() << QByteArray("Error parameter: use error. \n");
    QTest::newRow("zero capacity") << QByteArray("Z:1 ") << QByteArray("Z:") << QByteArray(" ") << 0 << QByteArray()
                                   << QByteArray("Error parameter: NULL. \n");
}

void TestAssistantFuncs::pickStr()
{
    QFETCH(QByteArray, dest);
    QFETCH(QByteArray, scr);
    QFETCH(QByteArray, end);
    QFETCH(int, capacity);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, printed);
    // The buffer is larger than any capacity in the rows, and its old text shows whether a failed
    // call wrote to it.
    char buff[40];
    std::memset(buff, 0, sizeof buff);
    std::strcpy(buff, "old text");
    char *ret = nullptr;
    const QByteArray out = captureStdout(
        [&] { ret = pickStrEndStr(dest.constData(), scr.constData(), end.constData(), buff, size_t(capacity)); });
    QCOMPARE(out, printed);
    if (result.isEmpty()) {
        QVERIFY(!ret);
        QCOMPARE(QByteArray(buff), QByteArray("old text"));
    } else {
        // On success the call returns the caller's own buffer, so there is nothing to free.
        QCOMPARE(ret, buff);
        QCOMPARE(QByteArray(buff), result);
    }
}

void TestAssistantFuncs::linkState_data()
{
    QTest::addColumn<QByteArray>("carrier");   // "<none>": no such interface
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("state");
    QTest::newRow("plugged") << QByteArray("1\n") << QByteArray("eth0") << 1;
    QTest::newRow("unplugged") << QByteArray("0\n") << QByteArray("eth0") << 0;
    QTest::newRow("no eth0") << QByteArray("<none>") << QByteArray("eth0") << -1;
    // Taken as a path, this name leads back to the same eth0 folder, whose carrier reads 1. The
    // expected -1 therefore shows that the name itself is refused, not that a file was absent.
    QTest::newRow("name leaving the folder") << QByteArray("1\n") << QByteArray("../net/eth0") << -1;
}

void TestAssistantFuncs::linkState()
{
    QFETCH(QByteArray, carrier);
    QFETCH(QByteArray, name);
    QFETCH(int, state);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // Removing the whole interface folder stands for a device without eth0, which must give -1 and
    // not the 0 of an unplugged cable.
    if (carrier == "<none>")
        QVERIFY(QDir(fx.host("/sys/class/net/eth0")).removeRecursively());
    else
        QVERIFY(JobFileFactory::write(fx.host("/sys/class/net/eth0/carrier"), carrier));
    QCOMPARE(get_netlink_status(name.constData()), state);
}

// Run again with TST_EXTRACT_JOB set, the program extracts that job's
// thumbnail with its address space capped 512 MB above what it uses.
int main(int argc, char *argv[])
{
    const QString job = qEnvironmentVariable("TST_EXTRACT_JOB");
    if (!job.isEmpty()) {
        // The size is read from a line such as "VmSize: 123456 kB": mid(7) drops the label, and
        // the first word left is the number. It stays 0 if there is no such line, which ends the
        // run with code 2.
        qint64 vmKb = 0;
        for (const QByteArray &line : fileBytes("/proc/self/status").split('\n'))
            if (line.startsWith("VmSize:"))
                vmKb = line.mid(7).trimmed().split(' ').first().toLongLong();
        struct rlimit lim;
        // For 123456 kB in use the cap is (123456 + 524288) * 1024 = 663289856 bytes, far below
        // what the 2 GB claim would need. It has to be set before the extraction starts.
        lim.rlim_cur = lim.rlim_max = rlim_t((vmKb + 512 * 1024) * 1024);
        if (vmKb <= 0 || ::setrlimit(RLIMIT_AS, &lim) != 0)
            return 2;
        ::alarm(50);
        checkBmpOut(QFileInfo(job), qEnvironmentVariable("TST_EXTRACT_DIR"));
        // This code says only that the extraction came back; whether the picture is right is
        // judged by the parent from the file.
        return 0;
    }
    // The application object must exist before the tests run, since the memory test asks it for
    // this program's path to start it again.
    QCoreApplication app(argc, argv);
    TestAssistantFuncs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_assistantfuncs.moc"
