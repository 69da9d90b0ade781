// The nozzle/plate temperature scan and the print-time scan of job files.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "tool/GcodeLineReader.h"
#include "tool/ReadFileGetGcodeTime.h"
#include "tool/ReadFileGetTemp.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// Writes job files into a device root, runs the temperature scan and the print-time scan on them,
// and compares what each reports through its finish signal. Most tests are table driven: a row
// holds the file's content and the expected values, and the test writes the content at the host
// path but hands the reader the device path. The file name has to be set before run(), which emits
// once even when there is no file. Where a scan finds nothing, the expected results are the
// defaults: nozzle 220, plate 30, time 0. Later tests run both readers on threads of their own and
// bound the bytes read from huge files.
QByteArray lines(const QByteArray &line, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line;
    return out;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", so the two
// names must stay in step.
class TestGcodeReaders : public QObject
{
    Q_OBJECT
private slots:
    void temperatures_data();
    void temperatures();
    void pickValue_data();
    void pickValue();
    void printTime_data();
    void printTime();
    void workerThreadsAsCallersUseThem();
    void bytesExaminedAreCapped_data();
    void bytesExaminedAreCapped();
};

void TestGcodeReaders::temperatures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");   // "<missing>": no file
    QTest::addColumn<QString>("nozzle");
    QTest::addColumn<QString>("plate");

    // M140 S0 is passed over and the scan goes on to S60; taking the first M140 would give a plate
    // of 0.
    QTest::newRow("heater off does not count") << "a.gcode" << QByteArray("M140 S0\nM140 S60\nM104 S215\n") << "215"
                                               << "60";
    QTest::newRow("comment cut first") << "a.gcode" << QByteArray("M104 S200 ; S999 nozzle\n") << "200" << "30";
    QTest::newRow("value after first S") << "a.gcode" << QByteArray("M104 T0 S210\n") << "210" << "30";
    QTest::newRow("M104 without S skipped") << "a.g" << QByteArray("M104\nM104 S205\n") << "205" << "30";
    // M109 and M190 set temperatures too, but the scan looks only for M104 and M140, so both
    // defaults come back.
    QTest::newRow("waiting forms not read") << "a.g" << QByteArray("M109 S230\nM190 S80\n") << "220" << "30";
    // S210.0 is rejected as a whole rather than cut to 210, and the next M104 is tried. Values are
    // compared as text, so the leading zero of 0215 stays.
    QTest::newRow("decimal point not taken") << "a.g" << QByteArray("M104 S210.0\nM104 S0215\n") << "0215" << "30";
    QTest::newRow("500th counted line read") << "a.gcode" << lines("G1 X1\n", 499) + "M104 S230\n" << "230" << "30";
    QTest::newRow("501st counted line not") << "a.gcode" << lines("G1 X1\n", 500) + "M104 S230\n" << "220" << "30";
    // 600 comment lines would use up the 500-line limit if they counted. The print-time scan
    // differs: there comments do count.
    QTest::newRow("comments not counted") << "a.gcode" << lines(";c\n", 600) + "M104 S230\nM140 S70\n" << "230"
                                          << "70";
    QTest::newRow("CR LF lines") << "a.gcode" << QByteArray("M140 S65\r\nM104 S199\r\n") << "199" << "65";
    QTest::newRow("huge line without breaks") << "a.gcode" << QByteArray(1 << 20, 'X') + "\nM104 S222\n" << "222"
                                              << "30";
    QTest::newRow("line beyond the bytes examined") << "a.gcode" << QByteArray(3 << 20, 'X') + "\nM104 S222\n"
                                                    << "220" << "30";
    // Comments escape the line limit but not the byte limit: 30000 lines of 101 bytes are
    // 3,030,000 bytes, and the M104 behind them is not reached.
    QTest::newRow("after 3 MB of comments") << "a.gcode" << lines(";" + QByteArray(99, 'c') + "\n", 30000) + "M104 S222\n"
                                            << "220" << "30";
    QTest::newRow("missing plain file") << "a.gcode" << QByteArray("<missing>") << "220" << "30";

    JobFileFactory::JobSpec job;
    // Decoy commands inside the thumbnail: a scan that took them for G-code would report 999 and
    // 99 instead of 205 and 55.
    job.thumbnail = "BM\nM104 S999\nM140 S99\n" + JobFileFactory::thumbnail();
    JobFileFactory::GcodeSpec g;
    g.nozzle = 205;
    g.plate = 55;
    job.gcode = JobFileFactory::slicedGcode(g);
    // The upper-case extension must still be taken as a job file.
    QTest::newRow("job file: only G-code after gcodeStart") << "j.G3TOLV" << JobFileFactory::jobFile(job) << "205"
                                                            << "55";
    JobFileFactory::JobSpec far = job;
    far.gcodeStart = 1 << 30;
    QTest::newRow("job file: gcodeStart past end") << "j.g3tolv" << JobFileFactory::jobFile(far) << "220" << "30";
    QTest::newRow("job file: too short") << "j.g3tolv" << QByteArray("g3tolv 1.0") << "220" << "30";
    QTest::newRow("job file: missing") << "j.g3tolv" << QByteArray("<missing>") << "220" << "30";
}

void TestGcodeReaders::temperatures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, nozzle);
    QFETCH(QString, plate);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/" + name;
    if (content != "<missing>")
        QVERIFY(JobFileFactory::write(fx.host(path), content));
    ReadFileGetTemp reader;
    reader.setFileName(path);
    // The spy must exist before run(), which is called directly on this thread, so the signal has
    // been recorded by the time it returns.
    QSignalSpy spy(&reader, SIGNAL(sig_finish(QString, QString)));
    reader.run();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), nozzle);
    QCOMPARE(spy.at(0).at(1).toString(), plate);
}

void TestGcodeReaders::pickValue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("value");
    QTest::newRow("end of line") << "M104 S215" << "S" << "215";
    QTest::newRow("middle") << "G1 X10.5 Y3 E0.2" << "Y" << "3";
    QTest::newRow("absent") << "M104" << "S" << "";
    // 40 digits go in and 29 come out: a longer value is cut, not refused.
    QTest::newRow("cut to 29") << "M104 S" + QString(40, '7') << "S" << QString(29, '7');
}

void TestGcodeReaders::pickValue()
{
    QFETCH(QString, code);
    QFETCH(QString, flag);
    QFETCH(QString, value);
    ReadFileGetTemp reader;
    QCOMPARE(reader.pickXYZEF_fromCode(code, flag), value);
}

void TestGcodeReaders::printTime_data()
{
    QTest::addColumn<QByteArray>("content");   // "<missing>": no file
    QTest::addColumn<int>("seconds");
    QTest::newRow("line 3") << QByteArray(";FLAVOR:Marlin\n;Generated\n;TIME:5400\nG28\n") << 5400;
    QTest::newRow("blanks around") << QByteArray("; TIME :  77 \r\n") << 77;
    QTest::newRow("nothing after colon") << QByteArray(";TIME:\n") << 0;
    // The first comment with TIME settles the result even without a colon; the 60 on the next line
    // is not looked at.
    QTest::newRow("first TIME line has no colon") << QByteArray(";TIME\n;TIME:60\n") << 0;
    QTest::newRow("not an integer") << QByteArray(";TIME:12.5\n") << 0;
    // TIME is matched in upper case only, but may stand anywhere in the comment, so the second
    // line gives 20.
    QTest::newRow("lower case not matched") << QByteArray(";time:10\n;Print TIME:20\n") << 20;
    QTest::newRow("on line 500") << lines("G1 X1\n", 499) + ";TIME:42\n" << 42;
    QTest::newRow("on line 501") << lines(";c\n", 500) + ";TIME:42\n" << 0;
    QTest::newRow("no comment") << JobFileFactory::slicedGcode({}) << 0;
    QTest::newRow("sliced with comment") << JobFileFactory::slicedGcode({3, 3725, 215, 60, 0}) << 3725;
    QTest::newRow("missing file") << QByteArray("<missing>") << 0;
}

void TestGcodeReaders::printTime()
{
    QFETCH(QByteArray, content);
    QFETCH(int, seconds);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/cube.gcode";
    if (content != "<missing>")
        QVERIFY(JobFileFactory::write(fx.host(path), content));
    ReadFileGetGcodeTime reader;
    reader.setFileName(path);
    QSignalSpy spy(&reader, SIGNAL(sig_finishGetTime(int)));
    reader.run();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), seconds);
}

void TestGcodeReaders::workerThreadsAsCallersUseThem()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/vase.gcode";
    QVERIFY(JobFileFactory::write(fx.host(path), JobFileFactory::slicedGcode({2, 900, 230, 70, 5})));

    QThread tempThread, timeThread;
    auto *temp = new ReadFileGetTemp();
    auto *time = new ReadFileGetGcodeTime();
    temp->moveToThread(&tempThread);
    time->moveToThread(&timeThread);
    tempThread.start(QThread::InheritPriority);
    timeThread.start(QThread::InheritPriority);
    // Set directly from this thread, which is fine only because run() is not started until the
    // timers below fire.
    temp->setFileName(path);
    time->setFileName(path);
    QString nozzle, plate;
    int seconds = -1;
    // With this as context the lambdas run on the test's thread, so the captured locals need no
    // lock.
    connect(temp, &ReadFileGetTemp::sig_finish, this, [&](QString n, QString p) { nozzle = n; plate = p; });
    connect(time, &ReadFileGetGcodeTime::sig_finishGetTime, this, [&](int s) { seconds = s; });
    QTimer::singleShot(200, temp, SLOT(run()));
    QTimer::singleShot(200, time, SLOT(run()));
    QTRY_COMPARE(seconds, 900);
    QTRY_COMPARE(nozzle, QString("230"));
    // Set in the same lambda as nozzle, so no further wait is needed.
    QCOMPARE(plate, QString("70"));
    // Both threads must have ended before the readers are deleted from this thread.
    tempThread.quit();
    timeThread.quit();
    tempThread.wait();
    timeThread.wait();
    delete temp;
    delete time;
}

void TestGcodeReaders::bytesExaminedAreCapped_data()
{
    QTest::addColumn<qint64>("sparseSize");   // > 0: a sparse file of NUL bytes, no line break at all
    QTest::addColumn<QByteArray>("line");     // else this line, repeated to 16 MB
    // The shift is done in 64 bits, as 2 << 30 does not fit an int.
    QTest::newRow("2 GB without a line break") << (qint64(2) << 30) << QByteArray();
    QTest::newRow("16 MB of comments") << qint64(0) << QByteArray(";comment\n");
    QTest::newRow("16 MB of over-long lines") << qint64(0) << QByteArray(10000, 'G') + "\n";
}

void TestGcodeReaders::bytesExaminedAreCapped()
{
    // What a reader costs must not grow with the file: each stops after the
    // same bounded number of bytes, and both scans end with their defaults.
    QFETCH(qint64, sparseSize);
    QFETCH(QByteArray, line);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString path = "/tmp/mnt/dev/mmcblk0p3/model/source/broken.gcode";
    {
        QVERIFY(JobFileFactory::write(fx.host(path), QByteArray()));
        QFile f(fx.host(path));
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (sparseSize > 0) {
            QVERIFY(f.resize(sparseSize));
        } else {
            // Just over 1 MB of whole lines: for the 9-byte comment, 116509 copies or 1048581
            // bytes, so 16 writes reach 16 MB. The line is empty only in the sparse row, which
            // does not come here, so there is no division by zero.
            const QByteArray block = lines(line, int((1 << 20) / line.size()) + 1);
            while (f.size() < (16 << 20))
                QVERIFY(f.write(block) == block.size());
        }
    }
    QFile file(fx.host(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    GcodeLineReader reader(&file);
    QByteArray text;
    int count = 0;
    // The count bound ends the test if next() never returns false.
    while (reader.next(&text))
        QVERIFY(text.size() <= GcodeLineReader::kMaxLine + 1 && ++count < 1000000);
    // The limit may be passed by one last piece of at most kMaxLine + 1 bytes.
    QVERIFY2(reader.bytesRead() <= GcodeLineReader::kMaxBytes + GcodeLineReader::kMaxLine + 1,
             qPrintable(QString::number(reader.bytesRead())));
    // The file position is checked as well, so bytes consumed but left out of bytesRead() would
    // show.
    QVERIFY(file.pos() <= GcodeLineReader::kMaxBytes + GcodeLineReader::kMaxLine + 1);

    ReadFileGetTemp temp;
    temp.setFileName(path);
    QSignalSpy temps(&temp, SIGNAL(sig_finish(QString, QString)));
    temp.run();
    QCOMPARE(temps.count(), 1);
    QCOMPARE(temps.at(0).at(0).toString(), QStringLiteral("220"));
    ReadFileGetGcodeTime time;
    time.setFileName(path);
    QSignalSpy seconds(&time, SIGNAL(sig_finishGetTime(int)));
    time.run();
    QCOMPARE(seconds.count(), 1);
    QCOMPARE(seconds.at(0).at(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestGcodeReaders)
#include "tst_gcodereaders.moc"
