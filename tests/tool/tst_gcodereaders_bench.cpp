// Benchmark: the print-time and temperature scans on a 1 MB and a 1 GB job
// of generated sliced G-code. Both read at most 500 lines, so the figures
// printed for the two sizes should be alike. Prints figures; asserts only
// the values read. The jobs lie in the storage of a device root of the
// benchmark's own.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "tool/ReadFileGetGcodeTime.h"
#include "tool/ReadFileGetTemp.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kJobFolder = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/");

}  // namespace

class BenchGcodeReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printTime_data();
    void printTime();
    void temperatures_data();
    void temperatures();

private:
    std::unique_ptr<DeviceRootFixture> m_root;
    QString m_small, m_large;   // device paths
};

void BenchGcodeReaders::initTestCase()
{
    m_root = std::make_unique<DeviceRootFixture>();
    QVERIFY(m_root->isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));   // the readers log every scan
    JobFileFactory::GcodeSpec head;
    head.timeSeconds = 86400;
    head.nozzle = 240;
    head.plate = 100;
    m_small = kJobFolder + QStringLiteral("small.gcode");
    m_large = kJobFolder + QStringLiteral("large.gcode");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(JobFileFactory::writeLargeGcode(m_root->host(m_small), qint64(1) << 20, head));
    QVERIFY(JobFileFactory::writeLargeGcode(m_root->host(m_large), qint64(1) << 30, head));
    qInfo("generated %lld and %lld bytes of G-code in %lld ms", QFileInfo(m_root->host(m_small)).size(),
          QFileInfo(m_root->host(m_large)).size(), clock.elapsed());
}

void BenchGcodeReaders::printTime_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("1 MB") << "small";
    QTest::newRow("1 GB") << "large";
}

void BenchGcodeReaders::printTime()
{
    QFETCH(QString, size);
    ReadFileGetGcodeTime reader;
    reader.setFileName(size == "small" ? m_small : m_large);
    QSignalSpy spy(&reader, SIGNAL(sig_finishGetTime(int)));
    QBENCHMARK {
        reader.run();
    }
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).toInt(), 86400);
}

void BenchGcodeReaders::temperatures_data()
{
    printTime_data();
}

void BenchGcodeReaders::temperatures()
{
    QFETCH(QString, size);
    ReadFileGetTemp reader;
    reader.setFileName(size == "small" ? m_small : m_large);
    QSignalSpy spy(&reader, SIGNAL(sig_finish(QString, QString)));
    QBENCHMARK {
        reader.run();
    }
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).toString(), QString("240"));
    QCOMPARE(spy.last().at(1).toString(), QString("100"));
}

QTEST_GUILESS_MAIN(BenchGcodeReaders)
#include "tst_gcodereaders_bench.moc"
