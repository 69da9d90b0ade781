// The program itself, started against a fresh simulated printer.
#include "DeviceRootFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void startsOnSimulatedPrinter_data();
    void startsOnSimulatedPrinter();
    void refusesWithoutDeviceRoot();
};

void TestProgramStart::startsOnSimulatedPrinter_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("storedCountry");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("showCloud");
    QTest::addColumn<QString>("justUsePolar");
    QTest::newRow("no country yet") << "" << "UNITED STATES" << "1" << "on" << "on";
    QTest::newRow("germany") << "GERMANY" << "GERMANY" << "2" << "on" << "off";
    QTest::newRow("china") << "CHINA" << "CHINA" << "1" << "off" << "off";
    QTest::newRow("new zealand") << "NEW ZEALAND" << "NEW ZEALAND" << "2" << "on" << "on";
    QTest::newRow("unknown name stays") << "ATLANTIS" << "ATLANTIS" << "1" << "on" << "off";
}

void TestProgramStart::startsOnSimulatedPrinter()
{
    QFETCH(QString, country);
    QFETCH(QString, storedCountry);
    QFETCH(QString, region);
    QFETCH(QString, showCloud);
    QFETCH(QString, justUsePolar);

    const bool hostSettingsBefore = QFile::exists("/opt/var/settings.conf");
    const bool hostLogBefore = QFile::exists("/tmp/mnt/dev/mmcblk0p3/logFiles");

    QMap<QString, QString> seed;
    if (!country.isEmpty())
        seed.insert("country", country);
    DeviceRootFixture fx(seed);
    QVERIFY(fx.isValid());

    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tolvan.setProcessEnvironment(env);
    QTemporaryDir caller;
    tolvan.setWorkingDirectory(caller.path());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForStarted(10000));

    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath), 20000);
    auto logText = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Start firmware: "), 20000);
    // It works in the root's data partition, as the launcher starts it on the
    // device, so a core file of a crash stays inside the root.
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(tolvan.processId())).symLinkTarget(),
             fx.host("/tmp/mnt/dev/mmcblk0p3"));
    tolvan.terminate();
    if (!tolvan.waitForFinished(5000)) {
        tolvan.kill();
        tolvan.waitForFinished(5000);
    }

    // Every line in the log's format.
    const QRegularExpression line("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} <(DEBUG|WARNING|CRITICAL|FATAL|UNKNOWN)> ");
    const QStringList lines = logText().split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (const QString &l : lines)
        QVERIFY2(line.match(l).hasMatch(), qPrintable(l));

    // Country, region and the cloud switches written at start; the file is private.
    const QString settingsPath = fx.host("/opt/var/settings.conf");
    QSettings settings(settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.value("country").toString(), storedCountry);
    QCOMPARE(settings.value("region").toString(), region);
    QCOMPARE(settings.value("showCloud").toString(), showCloud);
    QCOMPARE(settings.value("justUsePolar").toString(), justUsePolar);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // The core pattern went to the stand-in, inside the root.
    bool teeRecorded = false;
    for (const QStringList &cmd : fx.recordedCommands())
        teeRecorded |= cmd == QStringList{"tee", "/proc/sys/kernel/core_pattern"};
    QVERIFY(teeRecorded);

    // Nothing of the device's own file system appeared on this machine.
    QCOMPARE(QFile::exists("/opt/var/settings.conf"), hostSettingsBefore);
    QCOMPARE(QFile::exists("/tmp/mnt/dev/mmcblk0p3/logFiles"), hostLogBefore);
}

// A build that is not for the printer runs only against a device root.
void TestProgramStart::refusesWithoutDeviceRoot()
{
    QTemporaryDir caller;
    QProcess tolvan;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QV61_ROOT");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tolvan.setProcessEnvironment(env);
    tolvan.setWorkingDirectory(caller.path());
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForFinished(30000));
    QCOMPARE(tolvan.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tolvan.exitCode(), 255);
    const QByteArray err = tolvan.readAllStandardError();
    QVERIFY2(err.contains("not for the printer") && err.contains("QV61_ROOT"), err.constData());
    QVERIFY(QDir(caller.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
