// The factory reset on a used printer's storage: settings, remembered
// networks, the job folder from the sample-job archive, the cloud token.
#include "DeviceRootFixture.h"
#include "manager/FactoryReset.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A printer after some use: every key the reset names holds another value,
// and a few keys it must leave alone are set too.
QMap<QString, QString> usedPrinter()
{
    // The main test builds its expected settings from this same map. A key the reset does not name
    // must come back with the value given here, and a key it does name needs a non-factory value
    // here, or the test could not see it change.
    return {
        {"firstStart", "0"}, {"country", "GERMANY"}, {"language", "GERMAN"}, {"doubleConnect", "1"},
        {"wifiUsed", "1"}, {"hotkeyfirst", "4"}, {"hotkeysecond", "7"}, {"brightness", "2"},
        {"brightness_right", "3"}, {"demo", "1"}, {"zoffset", "0.35"}, {"proxy_enabled", "1"},
        {"proxy_password", "pw"}, {"proxy_port", "3128"}, {"proxy_server", "proxy.lan"},
        {"proxy_url", "http://proxy.lan"}, {"proxy_username", "me"}, {"autoLevel", "off"},
        {"ssid", "HomeNet"}, {"ssid_password", "secret123"}, {"g-code", "on"}, {"staticDns", "10.0.0.1"},
        {"static_enable", "on"}, {"staticGateway", "10.0.0.1"}, {"staticIp", "10.0.0.9"},
        {"staticMask", "255.255.255.0"}, {"latestPara", "PLA:215:55:1:1:1:1:100:85"},
        {"webUserID", "owner"}, {"webPassword", "changed"}, {"isFirstLoginWeb", "no"}, {"volume", "30"},
        {"helpful", "on"},
        // kept
        {"region", "2"}, {"showCloud", "on"}, {"justUsePolar", "off"}, {"version", "QV61-1.2.3"},
        {"printer_type", "QV61"}, {"s_up", "40"}, {"s_down", "125"}, {"exhaust_fan", "60"},
        {"powerMode", "on"}, {"hours", "812"},
    };
}

// Returns every key in the file, so a comparison with a full map also catches keys the reset added
// or dropped.
QMap<QString, QString> settingsFile(const DeviceRootFixture &fx)
{
    QSettings s(fx.host("/opt/var/settings.conf"), QSettings::IniFormat);
    QMap<QString, QString> out;
    for (const QString &key : s.allKeys())
        out.insert(key, s.value(key).toString());
    return out;
}

// A missing file and an empty one both give an empty array, so callers that care about existence
// check it separately.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first. A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Lists one level only, as relative names such as "source/my_part.gcode", sorted so that two trees
// compare equal whatever the disk order. A leftover subfolder shows up under its own name, and a
// missing folder simply adds nothing.
QStringList tree(const QString &folder)
{
    QStringList out;
    for (const QString &sub : {QStringLiteral("source"), QStringLiteral("pic")})
        for (const QString &name : QDir(folder + "/" + sub).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            out << sub + "/" + name;
    return out;
}

// Everything of a used printer the reset takes away.
void useThePrinter(const DeviceRootFixture &fx)
{
    // In a helper these checks leave only the helper when they fail; the failure is still recorded
    // against the running test.
    QVERIFY(writeFile(fx.host("/opt/var/rememberWifi.conf"),
                      "name:HomeNet pass:secret123\r\nname:Office pass:x y z\r\n"));
    QVERIFY(writeFile(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/my_part.gcode"), "G28\n"));
    QVERIFY(writeFile(fx.host("/tmp/mnt/dev/mmcblk0p3/model/pic/my_part_gcode.bmp"), "BM"));
    // A file inside a subfolder, so emptying the job folder has to work recursively.
    QVERIFY(writeFile(fx.host("/tmp/mnt/dev/mmcblk0p3/model/source/old/deep.g"), "G1\n"));
    QVERIFY(writeFile(fx.host("/opt/project/sparkCloud/tokenNew.txt"), "token"));
    // A neighbour of the token, there to show that the reset removes the one file and not the
    // folder.
    QVERIFY(writeFile(fx.host("/opt/project/sparkCloud/keep.txt"), "other"));
}

}  // namespace

class TestFactoryReset : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void usedPrinterBackToFactory();
    void sampleJobsAreWholeJobFiles();
    void missingArchiveLeavesEmptyJobFolder();
    void undeletableNetworksFileStays();
};

void TestFactoryReset::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestFactoryReset::usedPrinterBackToFactory()
{
    DeviceRootFixture fx(usedPrinter());
    QVERIFY(fx.isValid());
    useThePrinter(fx);
    // The archive's own listing is what the job folder must hold afterwards.
    QTemporaryDir unpacked;
    // Unpacked independently and before the reset, so the expected contents do not depend on the
    // code under test.
    QVERIFY(QProcess::execute("tar", {"-xJf", fx.host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C", unpacked.path()}) == 0);
    const QStringList shipped = tree(unpacked.path());
    // Guards the comparisons below: with an empty listing they would pass without proving
    // anything.
    QVERIFY2(shipped.size() >= 4, qPrintable(shipped.join(' ')));

    FactoryReset::restore();

    QMap<QString, QString> expected = usedPrinter();
    const QMap<QString, QString> factory = {
        {"firstStart", "1"}, {"country", ""}, {"language", ""}, {"doubleConnect", "0"}, {"wifiUsed", "0"},
        {"hotkeyfirst", "0"}, {"hotkeysecond", "1"}, {"brightness", "5"}, {"brightness_right", "5"},
        {"demo", "0"}, {"zoffset", "0"}, {"proxy_enabled", "0"}, {"proxy_password", ""}, {"proxy_port", ""},
        {"proxy_server", ""}, {"proxy_url", ""}, {"proxy_username", ""}, {"autoLevel", "on"}, {"ssid", ""},
        {"ssid_password", ""}, {"g-code", "off"}, {"staticDns", ""}, {"static_enable", "off"},
        {"staticGateway", ""}, {"staticIp", ""}, {"staticMask", ""}, {"latestPara", ""},
        {"webUserID", "admin"}, {"webPassword", "mivosket"}, {"isFirstLoginWeb", "yes"}, {"volume", "127"},
        {"helpful", "off"},
    };
    // Factory values replace the used ones and the rest carries over: volume goes from "30" to
    // "127" while region stays "2".
    for (auto it = factory.begin(); it != factory.end(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(settingsFile(fx), expected);

    // The whole file is compared, so both networks of the used printer must be gone and not merely
    // joined by the factory entry.
    QCOMPARE(readFile(fx.host("/opt/var/rememberWifi.conf")), QByteArray("name:morvane-hz1 pass:kq907310\r\n"));
    // It carries the factory password: for the owner only, whatever the umask.
    QCOMPARE(int(QFileInfo(fx.host("/opt/var/rememberWifi.conf")).permissions() & 0x7777), 0x6600);
    QVERIFY(!QFile::exists(fx.host("/opt/var/rememberWifi.conf.new")));
    QCOMPARE(tree(fx.host("/tmp/mnt/dev/mmcblk0p3/model")), shipped);
    // The names matched above; this compares the contents file by file.
    for (const QString &file : shipped)
        QCOMPARE(readFile(fx.host("/tmp/mnt/dev/mmcblk0p3/model/" + file)), readFile(unpacked.path() + "/" + file));
    QVERIFY(!QFile::exists(fx.host("/opt/project/sparkCloud/tokenNew.txt")));
    QVERIFY(QFile::exists(fx.host("/opt/project/sparkCloud/keep.txt")));

    const QList<QStringList> ran = fx.runnerCommands();
    // The exact list in order: xzcat unpacks to its output and tar reads the archive from its
    // input, the "-". The paths are recorded as the device knows them, without the fixture's root.
    QCOMPARE(ran, (QList<QStringList>{{"xzcat", "/tmp/mnt/dev/mmcblk0p3/model.tar.xz"},
                                      {"tar", "-xvf", "-", "-C", "/tmp/mnt/dev/mmcblk0p3/model/"}}));
    QVERIFY(fx.recordedCommands().isEmpty());          // no device tool took part
}

// The shipped samples are complete job files whose thumbnails are the
// pictures beside them, as the job browser extracts them.
void TestFactoryReset::sampleJobsAreWholeJobFiles()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    FactoryReset::restoreSampleJobs();
    const QString folder = fx.host("/tmp/mnt/dev/mmcblk0p3/model");
    const QFileInfoList jobs = QDir(folder + "/source").entryInfoList(QDir::Files);
    // Without any job the loop below would check nothing and still pass.
    QVERIFY(!jobs.isEmpty());
    QVERIFY(QDir().mkpath(fx.host("/tmp/pics")));
    for (const QFileInfo &job : jobs) {
        QCOMPARE(job.suffix(), QStringLiteral("g3tolv"));
        Header h;
        QVERIFY(readJobHeader(job.filePath(), &h));
        // The length is given explicitly, so exactly the ten characters of the mark are compared
        // and no terminating zero is relied on.
        QCOMPARE(QByteArray(h.magic, 10), QByteArray("g3tolv 1.0"));
        QVERIFY(h.timeUsed > 60);
        QVERIFY(h.materialUsed[0] > 100);              // millimetres of filament
        QCOMPARE(h.imgStart0, quint32(60));
        // The second picture's offset equals the start of the G-code, so there is no room for a
        // second picture between them.
        QCOMPARE(h.gcodeStart, h.imgStart1);
        const QByteArray bytes = readFile(job.filePath());
        // Checks that the offset really lands on the first G-code line, which is a comment.
        QVERIFY(bytes.mid(int(h.gcodeStart)).startsWith(";"));
        QVERIFY(bytes.contains("\nM109 S"));
        // This call takes device paths, unlike readJobHeader above, which gets the path under the
        // fixture's root; the picture is then looked for under that root.
        checkBmpOut(QFileInfo("/tmp/mnt/dev/mmcblk0p3/model/source/" + job.fileName()), "/tmp/pics");
        // Only the last suffix is dropped, so a job named "a.b.g3tolv" would have the picture
        // "a.b.bmp".
        const QString pic = job.completeBaseName() + ".bmp";
        // Checked before the comparison, because two unreadable files would both read as empty and
        // compare equal.
        QVERIFY(readFile(fx.host("/tmp/pics/" + pic)).startsWith("BM"));
        QCOMPARE(readFile(fx.host("/tmp/pics/" + pic)), readFile(folder + "/pic/" + pic));
    }
}

void TestFactoryReset::missingArchiveLeavesEmptyJobFolder()
{
    DeviceRootFixture fx(usedPrinter());
    QVERIFY(fx.isValid());
    useThePrinter(fx);
    QVERIFY(QFile::remove(fx.host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz")));
    FactoryReset::restore();
    // The listing below is also empty when the folder is missing altogether, so its existence is
    // checked on its own.
    QVERIFY(QFileInfo(fx.host("/tmp/mnt/dev/mmcblk0p3/model")).isDir());
    QVERIFY(tree(fx.host("/tmp/mnt/dev/mmcblk0p3/model")).isEmpty());
    // The other steps still ran.
    QCOMPARE(readFile(fx.host("/opt/var/rememberWifi.conf")), QByteArray("name:morvane-hz1 pass:kq907310\r\n"));
    QCOMPARE(settingsFile(fx).value("volume"), QStringLiteral("127"));
}

void TestFactoryReset::undeletableNetworksFileStays()
{
    DeviceRootFixture fx(usedPrinter());
    // writeFile creates missing parents, so this makes a folder that bears the settings file's
    // name and is not empty.
    QVERIFY(fx.isValid());
    // A folder in its place cannot be removed as a file.
    QVERIFY(writeFile(fx.host("/opt/var/rememberWifi.conf/inside"), "x"));
    // The failure must be reported to the caller, and the checks after it show that what stood in
    // the way is left untouched.
    QVERIFY(!FactoryReset::restoreRememberedNetworks());
    QCOMPARE(readFile(fx.host("/opt/var/rememberWifi.conf/inside")), QByteArray("x"));
    QVERIFY(QFileInfo(fx.host("/opt/var/rememberWifi.conf")).isDir());
}

// Runs on a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestFactoryReset)
#include "tst_factoryreset.moc"
