// The version merge tool, run as the program from the root's program folder.
#include "DeviceRootFixture.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Keeps the permission bits along with setuid, setgid and sticky (07777). A failed stat gives -1,
// which equals no real mode, so a missing file cannot pass for a match.
int modeOf(const QString &file)
{
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

}  // namespace

class TestVersionMerge : public QObject
{
    Q_OBJECT
private slots:
    void merge_data();
    void merge();
};

void TestVersionMerge::merge_data()
{
    QTest::addColumn<QByteArray>("versionFile");     // null: no file
    QTest::addColumn<bool>("settingsExist");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expectedVersion");

    // The rows hold the version both under a [General] header and with no header, so the tool has
    // to find it either way.
    QTest::newRow("value copied") << QByteArray("[General]\nversion=QV61-2.0.1\nother=x\n") << true << 0600
                                  << "QV61-2.0.1";
    // 0640 & 040 is non-zero, so merge() adds group read here. The row fails if the tool leaves
    // the rewritten file readable by the owner alone.
    QTest::newRow("value copied, group-readable file") << QByteArray("version=QV61-2.0.1\n") << true << 0640
                                                       << "QV61-2.0.1";
    QTest::newRow("no version file") << QByteArray() << true << 0600 << "QV61-1.0.0";
    QTest::newRow("no version key") << QByteArray("[General]\nother=x\n") << true << 0600 << "QV61-1.0.0";
    QTest::newRow("empty version") << QByteArray("[General]\nversion=\n") << true << 0600 << "QV61-1.0.0";
    // QByteArray("") is empty but not null, so merge() still creates a file of zero length, while
    // the rows built from QByteArray() create none.
    QTest::newRow("empty version file") << QByteArray("") << true << 0600 << "QV61-1.0.0";
    QTest::newRow("no settings file") << QByteArray("version=QV61-2.0.1\n") << false << 0600 << "QV61-2.0.1";
}

void TestVersionMerge::merge()
{
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, settingsExist);
    QFETCH(int, mode);
    QFETCH(QString, expectedVersion);

    const QMap<QString, QString> before = {
        {"version", "QV61-1.0.0"}, {"language", "GERMAN"}, {"country", "GERMANY"}, {"webUserID", "admin"}};
    DeviceRootFixture fx(before);
    QVERIFY(fx.isValid());
    const QString settingsFile = fx.host(QStringLiteral("/opt/var/settings.conf"));
    if (settingsExist) {
        QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (mode & 040)
            perms |= QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(settingsFile, perms));
    } else {
        QVERIFY(QFile::remove(settingsFile));
    }
    if (!versionFile.isNull()) {
        // The file object ends with this block, which flushes and closes it before the tool is
        // started.
        QFile f(fx.host(QStringLiteral("/opt/tmp/settings.update")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(versionFile);
    }
    // An existing file keeps its mode; a new one is the owner's alone.
    const int modeBefore = settingsExist ? modeOf(settingsFile) : 0600;
    QCOMPARE(modeBefore, mode);

    const QString program = fx.host(QStringLiteral("/opt/project/versionmerge"));
    // QFile::copy keeps the permissions, so the copy stays executable. With the variable unset the
    // source name is empty, and the test stops here instead of at the start of the process.
    QVERIFY(QFile::copy(qEnvironmentVariable("QV61_VERSIONMERGE"), program));
    QProcess merge;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QV61_ROOT"), fx.root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    merge.setProcessEnvironment(env);
    merge.start(program, QStringList());
    QVERIFY(merge.waitForFinished(60000));
    QCOMPARE(merge.exitStatus(), QProcess::NormalExit);
    QCOMPARE(merge.exitCode(), 0);
    // The message is expected on the error channel, also in the rows where there is no version to
    // take over.
    QVERIFY(merge.readAllStandardError().contains("settings are set over."));

    if (!settingsExist && versionFile.isNull()) {
        QVERIFY(!QFile::exists(settingsFile));
        return;
    }
    QVERIFY(QFile::exists(settingsFile));
    QCOMPARE(modeOf(settingsFile), modeBefore);
    const QSettings after(settingsFile, QSettings::IniFormat);
    QCOMPARE(after.value(QStringLiteral("version")).toString(), expectedVersion);
    if (settingsExist) {
        for (auto it = before.begin(); it != before.end(); ++it)
            if (it.key() != QLatin1String("version"))
                QCOMPARE(after.value(it.key()).toString(), it.value());
        // The loop above misses keys that were added. In the first row a copied "other" would make
        // five keys instead of four, and this count catches it.
        QCOMPARE(after.allKeys().size(), before.size());
    } else {
        // With no settings to start from, the new file holds the version key and nothing else from
        // the update file.
        QCOMPARE(after.allKeys(), QStringList{QStringLiteral("version")});
    }
}

QTEST_MAIN(TestVersionMerge)
#include "tst_versionmerge.moc"
