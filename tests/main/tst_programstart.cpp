// The program itself, started against a fresh simulated printer.
#include "DeviceRootFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void startsOnSimulatedPrinter_data();
    void startsOnSimulatedPrinter();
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
    tolvan.start(DeviceRootFixture::tolvanProgram(), QStringList());
    QVERIFY(tolvan.waitForStarted(10000));

    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath), 20000);
    auto logText = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Start firmware: "), 20000);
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

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
