// The web console's job-file, heating, network and firmware commands on a
// simulated printer: the console runs in this process against a fresh device
// root, curl is the browser, and the console's signals are what it asks of
// the controller.
#include "ConsoleRig.h"
#include "JobFileFactory.h"
#include "WifiAir.h"

#include "classBase/InitialClasses/PickSettingsConf.h"

#include <QJsonArray>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds a small but complete job file whose header carries the print time and two material
// amounts. The list shows the sum of both amounts divided by 1000: 1000 and 2345 come back as
// "3.345m" in fileList.
QByteArray jobWithMaterial(quint32 time, quint32 first, quint32 second)
{
    JobFileFactory::JobSpec spec;
    spec.timeUsed = time;
    spec.material0 = first;
    spec.material1 = second;
    spec.thumbnail = JobFileFactory::thumbnail(8, 6);
    spec.gcode = "G28\n";
    return JobFileFactory::jobFile(spec);
}

// Writes only the head and then grows the file with resize, so its reported size is large while
// little is stored. The result of mkpath is not checked, because a folder that could not be made
// shows up as a failing open. The && chain stops at the first step that fails.
bool makeSparse(const QString &file, const QByteArray &head, qint64 size)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

// One entry of a file list, in the fields that tell it apart.
QString entryLine(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    // PrintTime falls back to -1, so a missing or non-numeric time differs from a real 0 in the
    // compared line.
    return QStringLiteral("%1 %2.%3 %4 %5 %6")
        .arg(o.value("From").toString(), o.value("FileName").toString(), o.value("FileType").toString())
        .arg(o.value("PrintTime").toInt(-1))
        .arg(o.value("FilamentUsed").toString(), o.value("EnablePrint").toString());
}

// Keeps the order of the answer, so comparing the lines also checks how the console sorts. An
// answer without a FileList gives an empty list, which is why fileListRequests compares the
// message as well.
QStringList entryLines(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &v : answer.value("FileList").toArray())
        out << entryLine(v);
    return out;
}

// Finds the first entry with this name, without its type. If there is none, the empty object makes
// the following comparisons of its members fail instead of crashing.
QJsonObject entryNamed(const QJsonObject &answer, const QString &name)
{
    for (const QJsonValue &v : answer.value("FileList").toArray())
        if (v.toObject().value("FileName").toString() == name)
            return v.toObject();
    return QJsonObject();
}

// The folder is the path as the printer sees it. Files are created through c.root.host(), which
// maps such a path to its place under the test's own root, while requests and answers keep the
// printer's form.
QByteArray dirBody(const QString &folder)
{
    return json({{"usbDirPath", folder}});
}

}  // namespace


// Qt Test runs the private slots and calls a slot once for each row of the slot with the same name
// plus "_data", so both names must change together. Each call builds its own Console, so files
// left by one row do not reach the next.
class TestConsoleCommands : public QObject
{
    Q_OBJECT
private slots:
    void fileList();
    void fileListCache();
    void fileListRequests_data();
    void fileListRequests();
    void fileOperation_data();
    void fileOperation();
    void switches_data();
    void switches();
    void staticIp_data();
    void staticIp();
    void proxy_data();
    void proxy();
    void wifiList_data();
    void wifiList();
    void wifiAndFirmware_data();
    void wifiAndFirmware();
};

void TestConsoleCommands::fileList()
{
    Console c;
    QVERIFY(c.ok);
    const QString local = c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/");
    const QString stick = c.root.host("/tmp/mnt/dev/sda1/");
    QVERIFY(writeFile(local + "material.g3tolv", jobWithMaterial(7200, 1000, 2345)));
    // Cut to 59 bytes, one less than the 60 that suffice for huge.g3tolv below. The job is still
    // listed, but with time 0, no filament and printing disabled.
    QVERIFY(writeFile(local + "short.g3tolv", jobWithMaterial(60, 1, 1).left(59)));
    // 3 GiB without the disk space: only the header is written.
    QVERIFY(makeSparse(local + "huge.g3tolv", jobWithMaterial(10, 500, 0).left(60), 3LL * 1024 * 1024 * 1024));
    // The 10000 moves put about 209 kB in front of the time and filament comments, so a reader
    // that looks only at the start of the file misses them. The second ;TIME:1 must not replace
    // the 5400 found first.
    QByteArray timed;
    for (int i = 0; i < 10000; ++i)
        timed += "G1 X1 Y1 ; move " + QByteArray::number(i) + "\n";
    timed += ";TIME:5400\n;Filament used: 1.25m\n;TIME:1\n";
    QVERIFY(writeFile(local + "Timed.gcode", timed));
    // A job file of zero bytes is listed but not printable, while notes.txt is left out because of
    // its type.
    QVERIFY(writeFile(local + "empty.gcode", QByteArray()));
    QVERIFY(writeFile(local + "notes.txt", "not a job"));

    // None of these three folders may appear in the list: two hold nothing, and emptyC holds only
    // a file that is not a job.
    QVERIFY(QDir().mkpath(stick + "emptyA"));
    QVERIFY(QDir().mkpath(stick + "emptyB"));
    QVERIFY(writeFile(stick + "emptyC/readme.txt", "no jobs here"));
    QVERIFY(writeFile(stick + "full/cube.gcode", "G28\n"));
    // The inner folder is empty, yet it is enough to have "nested" listed.
    QVERIFY(QDir().mkpath(stick + "nested/inner"));
    // The dot in the folder's name is deliberate input: the list gives this folder the name "my"
    // and the type "dir". The job inside checks that the short ending .g counts as a job too.
    QVERIFY(writeFile(stick + "my.jobs/a.g", "G28\n"));
    // Opening a FIFO for reading blocks until a writer appears, so the console has to leave it out
    // without opening it. If it did open it, the request below would hang.
    QVERIFY(::mkfifo(QFile::encodeName(stick + "fifo.gcode").constData(), 0600) == 0);
    // Two symbolic links, one to a file under a job's name and one to a folder. Neither may show
    // up in the list of the stick.
    QVERIFY(QFile::link(c.root.host("/opt/var/settings.conf"), stick + "settings.gcode"));
    QVERIFY(QFile::link(c.root.host("/opt/var"), stick + "linked"));
    // 1 GiB of zero bytes: no line break anywhere.
    QVERIFY(makeSparse(stick + "z.gcode", QByteArray(), 1024LL * 1024 * 1024));

    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    // The peak, not the size afterwards: a line read whole is freed again.
    const long before = residentKb();
    // Where the peak cannot be reset, it would still include memory used before the request, so
    // the check falls back to the current size. That is the weaker test, since memory already
    // freed is not seen.
    const bool peakReset = resetPeakResident();
    const ConsoleClient::Reply rootReply = browser.post("/getFilesMessage", dirBody("/tmp/mnt/dev/sda1"));
    const long after = peakReset ? peakResidentKb() : residentKb();
    QCOMPARE(rootReply.exitCode, 0);
    const QJsonObject root = answerObject(rootReply);
    QCOMPARE(root.value("ErrorCode").toInt(), 200);
    QCOMPARE(root.value("Message").toString(), QStringLiteral("success"));
    // Local entries come before the stick's, and folders before files. Names sort without regard
    // to case: "Timed" follows "short", though a capital T comes first in byte order. The FIFO,
    // the links, the text file and the three empty folders are absent.
    QCOMPARE(entryLines(root), (QStringList{
        "Local empty.gcode 0 0 disable",
        "Local huge.g3tolv 10 0.5m enable",
        "Local material.g3tolv 7200 3.345m enable",
        "Local short.g3tolv 0 0 disable",
        "Local Timed.gcode 5400 1.25m enable",
        "USB full.dir 0 0 disable",
        "USB my.dir 0 0 disable",
        "USB nested.dir 0 0 disable",
        "USB z.gcode 0 0 enable",
    }));
    // The figures are in kB, so the limit is 32 MiB. Holding the 1 GiB line of z.gcode, or a large
    // part of it, would go far beyond that.
    QVERIFY2(after - before < 32 * 1024, qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(after)));

    const QJsonObject huge = entryNamed(root, "huge");
    // Read as a double because 3 * 1024 * 1024 * 1024 = 3221225472 does not fit a 32-bit int. A
    // double holds whole numbers of this size exactly.
    QCOMPARE(huge.value("FileSize").toDouble(), 3221225472.0);
    QCOMPARE(huge.value("FilePath").toString(), QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source"));
    // A g3tolv job's picture has the bare name, while a gcode job's has its type appended, as in
    // Timed_gcode.bmp. Two jobs that differ only in type therefore get different pictures.
    QCOMPARE(huge.value("ImageThumbnailFile").toString(), QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/pic/huge.bmp"));
    QCOMPARE(entryNamed(root, "Timed").value("ImageThumbnailFile").toString(),
             QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/pic/Timed_gcode.bmp"));
    const QJsonObject z = entryNamed(root, "z");
    // Pictures for jobs on the stick are kept in a folder of the printer, not on the stick itself.
    QCOMPARE(z.value("ImageThumbnailFile").toString(), QStringLiteral("/opt/usb/pic/z_gcode.bmp"));
    QCOMPARE(z.value("FilePath").toString(), QStringLiteral("/tmp/mnt/dev/sda1"));
    QCOMPARE(z.value("FileSize").toDouble(), 1073741824.0);
    // Folders share one fixed picture.
    QCOMPARE(entryNamed(root, "full").value("ImageThumbnailFile").toString(), QStringLiteral("/opt/bin/folder.bmp"));

    // A folder below the stick's root: no local entries, its jobs' thumbnails
    // in the mirror's same folder.
    const QJsonObject my = answerObject(browser.post("/getFilesMessage", dirBody("/tmp/mnt/dev/sda1/my.jobs")));
    QCOMPARE(entryLines(my), QStringList{"USB a.g 0 0 enable"});
    QCOMPARE(entryNamed(my, "a").value("ImageThumbnailFile").toString(), QStringLiteral("/opt/usb/pic/my.jobs/a_g.bmp"));
    QCOMPARE(entryNamed(my, "a").value("FilePath").toString(), QStringLiteral("/tmp/mnt/dev/sda1/my.jobs"));
    // A folder of only an empty folder is still listed, its empty one not.
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", dirBody("/tmp/mnt/dev/sda1/nested")))),
             QStringList());
    // A link on the stick leads nowhere.
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", dirBody("/tmp/mnt/dev/sda1/linked")))),
             QStringList());
    // The console still answers.
    QCOMPARE(ConsoleClient::errorCode(browser.post("/getFileStatus")), 200);
}

// Checks when the console reuses a file list and when it reads the folder again. One more file is
// written before most requests, so the number of entries tells which state of the stick an answer
// was built from.
void TestConsoleCommands::fileListCache()
{
    Console c;
    QVERIFY(c.ok);
    const QString stick = c.root.host("/tmp/mnt/dev/sda1/");
    QVERIFY(writeFile(stick + "a.gcode", "G28\n"));
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    const QByteArray body = dirBody("/tmp/mnt/dev/sda1");
    const QByteArray first = browser.post("/getFilesMessage", body).body;
    QCOMPARE(entryLines(QJsonDocument::fromJson(first).object()), QStringList{"USB a.gcode 0 0 enable"});

    // A change nobody reported: the kept answer.
    QVERIFY(writeFile(stick + "b.gcode", "G28\n"));
    // Compares the raw bytes with the first answer, in which b.gcode did not exist yet.
    QCOMPARE(browser.post("/getFilesMessage", body).body, first);
    // The same request spelt otherwise is another request.
    const QByteArray spaced = "{ \"usbDirPath\": \"/tmp/mnt/dev/sda1\" }";
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", spaced))).size(), 2);
    QVERIFY(writeFile(stick + "c.gcode", "G28\n"));
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", spaced))).size(), 2);
    // Reported: built anew.
    c.daemon->setGetFileIsOver();
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", spaced))).size(), 3);
    // A failed request leaves the next one to build again.
    QCOMPARE(ConsoleClient::message(browser.post("/getFilesMessage", "{}")), QStringLiteral("File Dir Is Null: 0."));
    QVERIFY(writeFile(stick + "d.gcode", "G28\n"));
    // The second refusal shows that a failed request is itself not answered from an earlier
    // successful list.
    QCOMPARE(ConsoleClient::message(browser.post("/getFilesMessage", "{}")), QStringLiteral("File Dir Is Null: 0."));
    // The four entries are a, b, c and d. The last answer to exactly this body listed only
    // a.gcode, so this one must have been built from the folder again.
    QCOMPARE(entryLines(answerObject(browser.post("/getFilesMessage", body))).size(), 4);
}

// The rows go from bodies that are refused to folders that are answered. A folder outside the
// permitted places is no error: it gets "success" with an empty list, just like a folder that does
// not exist.
void TestConsoleCommands::fileListRequests_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("entries");

    const QStringList none;
    QTest::newRow("empty body") << QByteArray() << "Get Data Size Is: 0." << none;
    QTest::newRow("broken JSON") << QByteArray("{\"usbDirPath\":") << "QJsonDocument FromJson Is Error." << none;
    // An array is well-formed JSON, so it passes the parse check and gets a different message from
    // broken JSON.
    QTest::newRow("array") << QByteArray("[]") << "Don't support command,Please wait for update." << none;
    QTest::newRow("no folder") << QByteArray("{}") << "File Dir Is Null: 0." << none;
    // A folder of the wrong type is treated like a missing one.
    QTest::newRow("folder as a number") << QByteArray("{\"usbDirPath\":1}") << "File Dir Is Null: 0." << none;
    // The job store's folders come first and, like every folder, from "USB".
    QTest::newRow("stick root") << dirBody("/tmp/mnt/dev/sda1") << "success"
                                << QStringList{"USB sub.dir 0 0 disable", "Local job.gcode 0 0 enable",
                                               "USB d.dir 0 0 disable", "USB in.gcode 0 0 enable"};
    // Only the exact spelling without the slash adds the job store's entries. With the slash, the
    // same folder gives just the stick's part.
    QTest::newRow("stick root with a slash: no local part") << dirBody("/tmp/mnt/dev/sda1/") << "success"
                                                             << QStringList{"USB d.dir 0 0 disable", "USB in.gcode 0 0 enable"};
    // The four steps up lead from sda1 to the root, so the path ends in /opt/var. The test puts
    // secret.gcode there, so an empty list means the folder was not read.
    QTest::newRow("dot-dot out of the stick") << dirBody("/tmp/mnt/dev/sda1/../../../../opt/var") << "success" << none;
    QTest::newRow("another folder") << dirBody("/opt/var") << "success" << none;
    // The folder exists and holds other.gcode. A check that merely compares the beginning of the
    // path with "/tmp/mnt/dev/sda1" would list it.
    QTest::newRow("stick's name as a prefix") << dirBody("/tmp/mnt/dev/sda10") << "success" << none;
    QTest::newRow("folder that is not there") << dirBody("/tmp/mnt/dev/sda1/gone") << "success" << none;
    // Both sides of the depth limit: 17 folders below the stick give nothing, although deep.gcode
    // lies there, and 16 are still listed. The folder at level 16 also contains the one at level
    // 17, which is missing from its entries.
    QTest::newRow("deeper than the job browser walks")
        << dirBody("/tmp/mnt/dev/sda1" + QString("/d").repeated(17)) << "success" << none;
    QTest::newRow("as deep as the job browser walks")
        << dirBody("/tmp/mnt/dev/sda1" + QString("/d").repeated(16)) << "success" << QStringList{"USB bottom.gcode 0 0 enable"};
    QTest::newRow("below the job store") << dirBody("/tmp/mnt/dev/mmcblk0p3/model/source/sub") << "success"
                                         << QStringList{"USB deep.gcode 0 0 enable"};
}

// Creates the same files for each row, including those that must never be listed. This way an
// empty answer comes from the console's rules and not from a folder without jobs.
void TestConsoleCommands::fileListRequests()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QStringList, entries);

    Console c;
    QVERIFY(c.ok);
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/job.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/sub/deep.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/sda1/in.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/sda10/other.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/opt/var/secret.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/sda1" + QString("/d").repeated(16) + "/bottom.gcode"), "G28\n"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/sda1" + QString("/d").repeated(17) + "/deep.gcode"), "G28\n"));
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    const ConsoleClient::Reply r = browser.post("/getFilesMessage", body);
    QCOMPARE(ConsoleClient::message(r), message);
    QCOMPARE(entryLines(answerObject(r)), entries);
}

// The answer is the whole body and is compared byte by byte. The emitted column is what the
// controller would receive, and it is empty for each refused request.
void TestConsoleCommands::fileOperation_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("emitted");

    const QByteArray ok = R"({"ErrorCode":200,"Message":"success","RedirectURL":""})";
    // One answer serves all refusals that concern the path, including a job that does not exist,
    // so it does not tell the cases apart.
    const QByteArray notAllowed = R"({"ErrorCode":400,"Message":"File Path Is Not Allowed","RedirectURL":""})";
    const QByteArray unsupported = R"({"ErrorCode":400,"Message":"Don't support command,Please wait for update.","RedirectURL":""})";
    const QStringList none;
    // Name and type travel as separate members; the console joins them to find the file, as "job"
    // and "g3tolv" for job.g3tolv.
    auto op = [](const QString &cmd, const QString &from, const QString &name, const QString &type, const QString &path) {
        return json({{"Cmd", cmd}, {"From", from}, {"FileName", name}, {"FileType", type}, {"FilePath", path}});
    };
    const QString store = "/tmp/mnt/dev/mmcblk0p3/model/source";
    const QString stick = "/tmp/mnt/dev/sda1";

    QTest::newRow("print a stored job") << op("print", "Local", "job", "g3tolv", store) << ok
        << QStringList{"sig_webconsole_fileOperation(print, Local, job, g3tolv, " + store + ")"};
    // The file on the stick is cube.GCODE. An ending in capitals counts as a job, and its spelling
    // reaches the controller unchanged.
    QTest::newRow("delete a stick job in a folder") << op("delete", "USB", "cube", "GCODE", stick + "/sub") << ok
        << QStringList{"sig_webconsole_fileOperation(delete, USB, cube, GCODE, " + stick + "/sub)"};
    // The job itself exists and would be accepted, so only the command can be the cause of the
    // refusal.
    QTest::newRow("other command") << op("copy", "USB", "cube", "GCODE", stick + "/sub")
        << QByteArray(R"({"ErrorCode":400,"Message":"Unknown command","RedirectURL":""})") << none;
    QTest::newRow("empty type") << op("print", "USB", "cube", "", stick + "/sub")
        << QByteArray(R"({"ErrorCode":400,"Message":"Some Message Is NULL","RedirectURL":""})") << none;
    QTest::newRow("type as a number") << QByteArray(R"({"Cmd":"print","From":"USB","FileName":"cube","FileType":1,"FilePath":"/tmp/mnt/dev/sda1/sub"})")
        << QByteArray(R"({"ErrorCode":400,"Message":"Some Message Is NULL","RedirectURL":""})") << none;
    QTest::newRow("empty body") << QByteArray() << unsupported << none;
    QTest::newRow("broken JSON") << QByteArray("{") << unsupported << none;
    QTest::newRow("array") << QByteArray("[]") << unsupported << none;
    QTest::newRow("dot-dot in the folder") << op("delete", "USB", "settings", "conf", stick + "/../../../../opt/var") << notAllowed << none;
    // The path leads to a real job of a valid type, so neither a missing file nor its ending
    // explains the refusal.
    QTest::newRow("dot-dot up to a job") << op("print", "USB", "job", "g3tolv", stick + "/../mmcblk0p3/model/source") << notAllowed << none;
    QTest::newRow("slash in the name") << op("delete", "USB", "sub/cube", "gcode", stick) << notAllowed << none;
    QTest::newRow("dot-dot as the name") << op("delete", "USB", "..", "gcode", stick + "/sub") << notAllowed << none;
    // This row and the next name existing jobs, but From and the folder disagree. "Local" goes
    // only with the job store and "USB" only with the stick.
    QTest::newRow("local job named with the stick") << op("print", "Local", "in", "gcode", stick) << notAllowed << none;
    QTest::newRow("stick job in the store") << op("print", "USB", "job", "g3tolv", store) << notAllowed << none;
    QTest::newRow("place of neither") << op("delete", "Cloud", "job", "g3tolv", store) << notAllowed << none;
    QTest::newRow("not a job file") << op("delete", "USB", "notes", "txt", stick) << notAllowed << none;
    // Appending "0" gives /tmp/mnt/dev/sda10, where other.gcode exists. The stick's path must
    // match as a whole folder name, not as leading text.
    QTest::newRow("stick's name as a prefix") << op("delete", "USB", "other", "gcode", stick + "0") << notAllowed << none;
    // The link has a job's name, but it points to settings.conf outside the stick, so the target
    // decides and not the name.
    QTest::newRow("link out of the stick") << op("delete", "USB", "settings", "gcode", stick) << notAllowed << none;
    // Here the job is genuine and a folder on the way to it is the link, so checking only the last
    // part of the path would not be enough.
    QTest::newRow("job in a linked folder") << op("delete", "USB", "job", "g3tolv", stick + "/store") << notAllowed << none;
    QTest::newRow("FIFO") << op("print", "USB", "fifo", "gcode", stick) << notAllowed << none;
    QTest::newRow("no such job") << op("print", "USB", "gone", "gcode", stick) << notAllowed << none;
}

// Sets up one printer with all the files the rows refer to, then sends a single request. Comparing
// the complete list of signals also catches an extra one.
void TestConsoleCommands::fileOperation()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, emitted);

    Console c;
    QVERIFY(c.ok);
    const QString stick = c.root.host("/tmp/mnt/dev/sda1/");
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source/job.g3tolv"), jobWithMaterial(1, 1, 1)));
    QVERIFY(writeFile(stick + "sub/cube.GCODE", "G28\n"));
    QVERIFY(writeFile(stick + "in.gcode", "G28\n"));
    QVERIFY(writeFile(stick + "notes.txt", "text"));
    QVERIFY(writeFile(c.root.host("/tmp/mnt/dev/sda10/other.gcode"), "G28\n"));
    QVERIFY(QFile::link(c.root.host("/opt/var/settings.conf"), stick + "settings.gcode"));
    QVERIFY(QFile::link(c.root.host("/tmp/mnt/dev/mmcblk0p3/model/source"), stick + "store"));
    QVERIFY(::mkfifo(QFile::encodeName(stick + "fifo.gcode").constData(), 0600) == 0);
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    // Attached after the login, so the log holds only what the request itself causes.
    SignalLog log(c.daemon.data());
    QCOMPARE(browser.post("/operation", body).body, answer);
    QCOMPARE(log.emitted(), emitted);
    // Nothing was touched by the console itself.
    QVERIFY(QFileInfo::exists(c.root.host("/opt/var/settings.conf")));
    QVERIFY(QFileInfo::exists(stick + "sub/cube.GCODE"));
}

// The two start values differ, so that both directions are visible: "nozzle off" takes 1 to 0 and
// "plate on" takes 0 to 1. The unaffected heater must keep its start value in each row.
void TestConsoleCommands::switches_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("nozzle");   // "PreheatNozzle" afterwards, starting from 1
    QTest::addColumn<int>("bed");      // "PreheatBed" afterwards, starting from 0

    const QStringList none;
    QTest::newRow("nozzle on") << "/nozzlePreheat" << QByteArray(R"({"value":"on"})") << "success." << QStringList{"sig_startNozzleHeat()"} << 1 << 0;
    QTest::newRow("nozzle off") << "/nozzlePreheat" << QByteArray(R"({"value":"off"})") << "success." << QStringList{"sig_stopNozzleHeat()"} << 0 << 0;
    QTest::newRow("plate on") << "/bedPreheat" << QByteArray(R"({"value":"on"})") << "success." << QStringList{"sig_startBedHeat()"} << 1 << 1;
    QTest::newRow("plate off") << "/bedPreheat" << QByteArray(R"({"value":"off"})") << "success." << QStringList{"sig_stopBedHeat()"} << 1 << 0;
    // Switching on succeeds without a signal, here and for the proxy. The enabling signals carry
    // addresses and come from /setStaticIp and /setProxy, which staticIp and proxy test.
    QTest::newRow("static IP on") << "/enableStaticIP" << QByteArray(R"({"value":"on"})") << "success." << none << 1 << 0;
    QTest::newRow("static IP off") << "/enableStaticIP" << QByteArray(R"({"value":"off"})") << "success." << QStringList{"sig_webconsole_disableStaticIP()"} << 1 << 0;
    QTest::newRow("proxy on") << "/enableProxy" << QByteArray(R"({"value":"on"})") << "success." << none << 1 << 0;
    QTest::newRow("proxy off") << "/enableProxy" << QByteArray(R"({"value":"off"})") << "success." << QStringList{"sig_webconsole_disableProxy()"} << 1 << 0;
    // From here on each row fails at a different check and gets that check's own message: unknown
    // word, not a string, no value, not an object, empty body, broken JSON. None may change a
    // heater.
    QTest::newRow("upper case") << "/nozzlePreheat" << QByteArray(R"({"value":"ON"})") << "Unknown Get Data." << none << 1 << 0;
    QTest::newRow("number") << "/nozzlePreheat" << QByteArray(R"({"value":1})") << "The Value Is Not String." << none << 1 << 0;
    QTest::newRow("no value") << "/bedPreheat" << QByteArray("{}") << "Have Not Contains Value." << none << 1 << 0;
    QTest::newRow("array") << "/nozzlePreheat" << QByteArray("[\"on\"]") << "Command Value Is Not Object." << none << 1 << 0;
    QTest::newRow("empty body") << "/enableProxy" << QByteArray() << "Get Data Size Is: 0." << none << 1 << 0;
    QTest::newRow("broken JSON") << "/enableStaticIP" << QByteArray("{\"value\"") << "QJsonDocument FromJson Is Error." << none << 1 << 0;
}

void TestConsoleCommands::switches()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QStringList, emitted);
    QFETCH(int, nozzle);
    QFETCH(int, bed);

    Console c;
    QVERIFY(c.ok);
    // Gives the nozzle its start value of 1, on which the expected values in the rows are based.
    c.daemon->getPreHeat_msg_for_extruder(1);
    ConsoleClient browser(c.port());
    // Sent before the login on purpose. Even the malformed bodies get this message, so the session
    // is checked before the body is looked at.
    QCOMPARE(ConsoleClient::message(browser.post(path, body)), QStringLiteral("Please Login Again."));
    QVERIFY(browser.login("admin", kDefaultPassword));
    SignalLog log(c.daemon.data());
    const ConsoleClient::Reply r = browser.post(path, body);
    QCOMPARE(ConsoleClient::message(r), message);
    // "static IP on" emits nothing, yet its message "success." makes 200 the expected code. "upper
    // case" has neither a signal nor that message, so 400 is expected.
    QCOMPARE(ConsoleClient::errorCode(r), emitted.isEmpty() && message != "success." ? 400 : 200);
    QCOMPARE(log.emitted(), emitted);
    // Reads the heater states back the way the browser sees them. The default of -1 makes a
    // missing member fail rather than pass as 0.
    const QJsonObject home = answerObject(browser.post("/getHomeMessage"));
    QCOMPARE(home.value("PreheatNozzle").toInt(-1), nozzle);
    QCOMPARE(home.value("PreheatBed").toInt(-1), bed);
}

void TestConsoleCommands::staticIp_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QStringList>("emitted");

    const QStringList none;
    QTest::newRow("plain") << "192.168.1.5" << "255.255.255.0"
        << QStringList{"sig_webconsole_enableStaticIP(192.168.1.5, 255.255.255.0, 192.168.1.1, 8.8.8.8)"};
    // Read as octal, "020" would be 16. The expected signal has 20 and the shortened form, so the
    // controller gets the parsed address and not the typed text.
    QTest::newRow("leading zeros are decimal") << "192.168.001.020" << "255.255.255.000"
        << QStringList{"sig_webconsole_enableStaticIP(192.168.1.20, 255.255.255.0, 192.168.1.1, 8.8.8.8)"};
    QTest::newRow("IPv6") << "::1" << "255.255.255.0" << none;
    // What follows the % of an IPv6 address is a free-form scope, so a parser that accepts it
    // would pass this text on to the controller.
    QTest::newRow("IPv6 with a command as scope") << "::1%;reboot;" << "255.255.255.0" << none;
    QTest::newRow("three fields") << "1.2.3" << "255.255.255.0" << none;
    QTest::newRow("field over 255") << "256.1.1.1" << "255.255.255.0" << none;
    QTest::newRow("leading blank") << " 1.2.3.4" << "255.255.255.0" << none;
    QTest::newRow("empty address") << "" << "255.255.255.0" << none;
    QTest::newRow("empty netmask") << "192.168.1.5" << "" << none;
    QTest::newRow("one number") << "3232235781" << "255.255.255.0" << none;
}

// Gateway and DNS server are the same valid addresses in all rows, so only the address or the
// netmask can cause a refusal.
void TestConsoleCommands::staticIp()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(QStringList, emitted);

    Console c;
    QVERIFY(c.ok);
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    SignalLog log(c.daemon.data());
    const ConsoleClient::Reply r = browser.post(
        "/setStaticIp",
        json({{"StaticIP", address}, {"Netmask", netmask}, {"Gateway", "192.168.1.1"}, {"DnsServer", "8.8.8.8"}}));
    QCOMPARE(r.body, emitted.isEmpty()
                 ? QByteArray(R"({"ErrorCode":400,"Message":"Ip Adderss Format Error","RedirectURL":""})")
                 : QByteArray(R"({"ErrorCode":200,"Message":"success","RedirectURL":""})"));
    QCOMPARE(log.emitted(), emitted);
}

// Each row lists only the members that differ from a valid request. The checks run in this order:
// address, form of the port, characters of user name and password, URL, and last the empty
// members.
void TestConsoleCommands::proxy_data()
{
    QTest::addColumn<QJsonObject>("change");   // over a valid proxy
    QTest::addColumn<QString>("message");

    QTest::newRow("valid") << QJsonObject{} << "success";
    // Each refusal also breaks every rule after it: the first in order answers.
    QTest::newRow("address") << QJsonObject{{"ProxyIP", "10.0.0.256"}, {"ProxyPort", "8a"}, {"ProxyPassword", "a;b"}, {"ProxyURL", ""}}
                             << "Ip Address Format Error";
    QTest::newRow("address with a scope") << QJsonObject{{"ProxyIP", "::1%;reboot;"}} << "Ip Address Format Error";
    QTest::newRow("port") << QJsonObject{{"ProxyPort", "80a"}, {"ProxyUserName", "x=y"}, {"ProxyURL", ""}} << "Port Format Error";
    // The empty port is not a format error, or "Port Format Error" would come first here. It is
    // caught only by the last check, as the "empty port" row shows.
    QTest::newRow("password") << QJsonObject{{"ProxyPassword", "pass;word"}, {"ProxyURL", ""}, {"ProxyPort", ""}}
                              << "User name or password have special characters";
    QTest::newRow("user name") << QJsonObject{{"ProxyUserName", "a/b"}} << "User name or password have special characters";
    QTest::newRow("empty URL") << QJsonObject{{"ProxyURL", ""}, {"ProxyPort", ""}} << "Url Format Error";
    QTest::newRow("empty port") << QJsonObject{{"ProxyPort", ""}} << "Some Message Is NULL";
    QTest::newRow("empty password") << QJsonObject{{"ProxyPassword", ""}} << "Some Message Is NULL";
    // Unlike the static address, the proxy may have an IPv6 address, though not one with a scope
    // as in the row above.
    QTest::newRow("IPv6 proxy") << QJsonObject{{"ProxyIP", "2001:db8::1"}} << "success";
}

void TestConsoleCommands::proxy()
{
    QFETCH(QJsonObject, change);
    QFETCH(QString, message);

    Console c;
    QVERIFY(c.ok);
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    QJsonObject body{{"ProxyIP", "192.0.2.8"}, {"ProxyURL", "http://proxy.example:3128/"}, {"ProxyPort", "3128"},
                     {"ProxyUserName", "maker"}, {"ProxyPassword", "s3cret-pass"}};
    // insert replaces the value of an existing key, so the row's changes overwrite the valid
    // members and leave the others alone.
    for (auto it = change.begin(); it != change.end(); ++it)
        body.insert(it.key(), it.value());
    SignalLog log(c.daemon.data());
    const ConsoleClient::Reply r = browser.post("/setProxy", json(body));
    QCOMPARE(ConsoleClient::message(r), message);
    if (message == "success") {
        // The address is taken from the body because it is the one member in which the successful
        // rows differ. The other values must arrive unchanged and in this order.
        QCOMPARE(log.emitted(), QStringList{QStringLiteral("sig_webconsole_enableProxy(%1, http://proxy.example:3128/, "
                                                           "3128, maker, s3cret-pass)")
                                                .arg(body.value("ProxyIP").toString())});
    } else {
        QCOMPARE(ConsoleClient::errorCode(r), 400);
        QCOMPARE(log.emitted(), QStringList());
    }
}

// Only the whole number 1 keeps the connection. A missing Cmd, the text "1" and 1.5 all act like 0
// and disconnect first.
void TestConsoleCommands::wifiList_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("disconnect");

    QTest::newRow("Cmd 1") << QByteArray(R"({"Cmd":1})") << false;
    QTest::newRow("Cmd 0") << QByteArray(R"({"Cmd":0})") << true;
    QTest::newRow("no Cmd") << QByteArray("{}") << true;
    QTest::newRow("Cmd as text") << QByteArray(R"({"Cmd":"1"})") << true;
    QTest::newRow("Cmd not whole") << QByteArray(R"({"Cmd":1.5})") << true;
}

void TestConsoleCommands::wifiList()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, disconnect);

    Console c;
    QVERIFY(c.ok);
    WifiAir air(c.root.root());
    air.clear();
    // Added neither by name order of the answer nor by strength, so the expected rows below show
    // the console's own sorting, strongest signal first: -40, -65, -71.
    for (const auto &n : QList<QPair<QString, QPair<int, QString>>>{
             {"Cafe", {-71, "open"}}, {"Home", {-40, "wpa"}}, {"Old", {-65, "wep"}}}) {
        WifiAir::Network net;
        net.name = n.first;
        net.level = n.second.first;
        net.security = n.second.second;
        QVERIFY(air.add(net));
    }
    // The current network's name needs both this stored name and the status "1" set next. With the
    // status at "0", the end of the test expects an empty name although "Home" is still stored.
    PickSettingsConf().setSsidOfWifi("Home");
    Singleton<StatusManager>::instance()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM9, "1");
    ConsoleClient browser(c.port());
    QVERIFY(browser.login("admin", kDefaultPassword));
    SignalLog log(c.daemon.data());
    // The disconnect goes out before the scan starts.
    int scansBeforeDisconnect = -1;
    // A direct connection runs the lambda inside the emit, so it records how many commands had run
    // at that very moment. The start value -1 means no disconnect was sent, and 0 means it went
    // out before any command.
    QObject::connect(c.daemon.data(), &ChatDaemon::sig_webconsole_disConnectWifi, c.daemon.data(),
                     [&] { scansBeforeDisconnect = c.root.runnerCommands().size(); }, Qt::DirectConnection);
    const QJsonObject answer = answerObject(browser.post("/getWifiList", body));
    QCOMPARE(log.emitted(), disconnect ? QStringList{"sig_webconsole_disConnectWifi()"} : QStringList());
    QCOMPARE(scansBeforeDisconnect, disconnect ? 0 : -1);
    QCOMPARE(answer.value("ErrorCode").toInt(), 200);
    QCOMPARE(answer.value("CntWifiNow").toString(), QStringLiteral("Home"));
    QStringList rows;
    for (const QJsonValue &v : answer.value("WifiList").toArray()) {
        const QJsonObject o = v.toObject();
        // Lock is 1 for both wpa and wep and 0 for an open network, while Type keeps the exact
        // kind.
        rows << QStringLiteral("%1 %2 %3 %4").arg(o.value("SSID").toString()).arg(o.value("Level").toInt())
                    .arg(o.value("Lock").toInt()).arg(o.value("Type").toString());
    }
    QCOMPARE(rows, (QStringList{"Home -40 1 wpa", "Old -65 1 wep", "Cafe -71 0 open"}));
    // iwlist ran as a program with its argument list.
    QVERIFY(c.root.runnerCommands().contains(QStringList{"/sbin/iwlist", "wlan0", "scan"}));

    // Not connected: no current network named.
    Singleton<StatusManager>::instance()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM9, "0");
    // Cmd 1 asks for the list without another disconnect, so only the changed status can explain
    // the empty name.
    QCOMPARE(answerObject(browser.post("/getWifiList", R"({"Cmd":1})")).value("CntWifiNow").toString(), QString());
}

// The answer column names just the members a row cares about; others in the reply are ignored. The
// emitted signals, in contrast, are compared in full.
void TestConsoleCommands::wifiAndFirmware_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("session");
    QTest::addColumn<QString>("progress");   // the hub's download progress, "" = untouched
    QTest::addColumn<QJsonObject>("answer");  // members that must be there
    QTest::addColumn<QStringList>("emitted");

    const QStringList none;
    // The key is full of characters that mean something to a shell and must reach the controller
    // exactly as typed.
    QTest::newRow("connect") << "/startConnectWifi" << QByteArray(R"j({"SSID":"Home","Password":"pw;$(x)'","Type":"wpa"})j") << true << ""
        << QJsonObject{{"ErrorCode", 200}, {"Message", "success"}} << QStringList{"sig_webconsole_startConnectWifi(Home, pw;$(x)', wpa)"};
    // This message needs both name and key to be empty. With a key but no name, the next row gets
    // the complaint about the length of the SSID instead.
    QTest::newRow("connect without name and key") << "/startConnectWifi" << QByteArray(R"({"SSID":"","Password":"","Type":"wpa"})") << true << ""
        << QJsonObject{{"ErrorCode", 400}, {"Message", "SSID and Password Is NULL"}} << none;
    // A network the supplicant file could not hold goes no further.
    QTest::newRow("connect with a key only") << "/startConnectWifi" << QByteArray(R"({"Password":"k"})") << true << ""
        << QJsonObject{{"ErrorCode", 400}, {"Message", "SSID must be 1 to 32 bytes"}} << none;
    // Seven characters, one below the shortest WPA key allowed.
    QTest::newRow("connect with a WPA key of 7") << "/startConnectWifi" << QByteArray(R"({"SSID":"Home","Password":"1234567","Type":"wpa"})") << true << ""
        << QJsonObject{{"ErrorCode", 400}, {"Message", "WPA key must be 8 to 63 characters, or 64 hex digits"}} << none;
    QTest::newRow("connect without a session") << "/startConnectWifi" << QByteArray(R"({"SSID":"Home"})") << false << ""
        << QJsonObject{{"ErrorCode", 400}, {"Message", "Please Login Again."}} << none;
    QTest::newRow("connection state") << "/getConnectWifiStatus" << QByteArray() << true << ""
        << QJsonObject{{"Status", "connecting"}, {"CntWifiNow", ""}, {"ErrorCode", 200}} << none;
    // This request is answered without a login, unlike the connect and download requests.
    QTest::newRow("firmware check without a session") << "/checkNewFirmware" << QByteArray() << false << ""
        << QJsonObject{{"FirmwareHaveUpdate", 1}, {"FirmwareNewVersion", "QV61-2.0.0"}, {"ErrorCode", 200}} << none;
    // The hub still holds 111, the value that the "failed download" row reports as an error.
    // Starting again sets the progress to 0 and so clears the old failure.
    QTest::newRow("download") << "/startDownloadNewFirmware" << QByteArray(R"({"Cmd":1})") << true << "111"
        << QJsonObject{{"Progress", 0}, {"ErrorCode", 200}, {"Message", "success"}} << QStringList{"sig_webconsole_DownloadNewFirmware()"};
    // Cmd 2 only reads the progress, so no signal is expected, and the fraction in 42.5 must
    // survive.
    QTest::newRow("progress") << "/startDownloadNewFirmware" << QByteArray(R"({"Cmd":2})") << true << "42.5"
        << QJsonObject{{"Progress", 42.5}, {"ErrorCode", 200}, {"Message", "success"}} << none;
    QTest::newRow("failed download") << "/startDownloadNewFirmware" << QByteArray(R"({"Cmd":2})") << true << "111"
        << QJsonObject{{"Progress", 111}, {"ErrorCode", 400}, {"Message", "download failed"}} << none;
    // The text "1" is not the number 1, so no download starts and the current progress is
    // reported.
    QTest::newRow("download, Cmd as text") << "/startDownloadNewFirmware" << QByteArray(R"({"Cmd":"1"})") << true << "100"
        << QJsonObject{{"Progress", 100}, {"ErrorCode", 200}} << none;
    QTest::newRow("download without a session") << "/startDownloadNewFirmware" << QByteArray(R"({"Cmd":1})") << false << ""
        << QJsonObject{{"ErrorCode", 400}, {"Message", "Please Login Again."}} << none;
    QTest::newRow("update now") << "/startUpdateNewFirmware" << QByteArray() << true << ""
        << QJsonObject{{"ErrorCode", 200}, {"Message", "success"}} << QStringList{"sig_webconsole_updateNewFirmware()"};
}

void TestConsoleCommands::wifiAndFirmware()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, session);
    QFETCH(QString, progress);
    QFETCH(QJsonObject, answer);
    QFETCH(QStringList, emitted);

    Console c;
    QVERIFY(c.ok);
    // The hub is one object for the whole process, not part of the Console, so the values a row
    // depends on are set again in each run.
    StatusManager *hub = Singleton<StatusManager>::instance();
    hub->setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, "connecting");
    hub->setWebConsoleAboutMessage(WCAT_FIRMWAREHAVEUPDATE, "1");
    hub->setWebConsoleAboutMessage(WCAT_FIRMWARENEWVERSION, "QV61-2.0.0");
    if (!progress.isEmpty())
        hub->setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, progress);
    ConsoleClient browser(c.port());
    if (session)
        QVERIFY(browser.login("admin", kDefaultPassword));
    SignalLog log(c.daemon.data());
    const QJsonObject got = answerObject(browser.post(path, body));
    // Walks over the expected members only. Comparing JSON values includes their type, so
    // FirmwareHaveUpdate must be the number 1 although the hub was given the text "1".
    for (auto it = answer.begin(); it != answer.end(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + QString::fromUtf8(QJsonDocument(got).toJson(QJsonDocument::Compact))));
    QCOMPARE(log.emitted(), emitted);
}

// Runs the tests with an event loop but without a display. The moc file has to be included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConsoleCommands)
#include "tst_consolecommands.moc"
