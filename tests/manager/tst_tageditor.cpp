// The hidden spool-tag editor's writes on the simulated printer: what reaches
// the tag, what is refused before it could leave a tag the printer rejects,
// and that every request ends in a result the locked editor can show.
#include "HostFixture.h"
#include "SpoolTagWriter.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "manager/HostManager.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;
const QString kSuccess = QStringLiteral("write success !");
const QString kFail = QStringLiteral("write fail !");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record's encrypted data blocks 4 to 8 as they stand in a tag image.
QByteArray recordBlocks(const QByteArray &image)
{
    QByteArray blocks;
    for (int data = 4; data <= 8; ++data)
        blocks += image.mid(SpoolTagWriter::physicalBlock(data) * 16, 16);
    return blocks;
}

struct Bench {
    HostFixture fx{HostFixture::normalSettings()};
    HostManager *host = nullptr;
    std::unique_ptr<QSignalSpy> writes;

    // reader: start the reader chip; tag: put a tag into its holder.
    bool start(bool reader, bool tag)
    {
        if (!fx.isValid() || (reader && !fx.startTagReader()) || (tag && !fx.placeTag({})))
            return false;
        host = fx.startHost();
        writes.reset(new QSignalSpy(host, &HostManager::sig_FindWriteCard));
        if (!reader)
            return true;
        return QTest::qWaitFor([this] { return host->isRfidConnected(); }, kWaitMs)
            && (!tag || QTest::qWaitFor([this] { return host->isRfidRead(); }, kWaitMs));
    }
    DisplayRfid &editor() { return host->displayRfidPage(); }
    void write(const rfid_Message_List &record)
    {
        rfid_Message_List copy = record;
        editor().setRfidList(&copy);
        emit editor().sig_accept();
    }
};

}  // namespace

class TestTagEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void writesWholeRecordImage();
    void refusedRecordsNeverReachTheTag_data();
    void refusedRecordsNeverReachTheTag();
    void readerNotConnectedFailsAtOnce();
    void noTagFailsAfterTheSearch();
};

void TestTagEditor::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// A record filled in on the editor lands on the tag as its 69-byte image at
// block 4, the year kept modulo 256.
void TestTagEditor::writesWholeRecordImage()
{
    Bench b;
    QVERIFY(b.start(true, true));
    rfid_Message_List r = b.host->currentRecord();
    r.version_number = 2;
    r.manufacturer = 7;
    r.part_number = QStringLiteral("ab12");
    r.year = 2026;
    r.month = 12;
    r.day = 16;
    r.extruder_min_temp = 190;
    r.extruder_max_temp = 240;
    r.extruder_def_temp = 215;
    r.plate_min_temp = 40;
    r.plate_max_temp = 90;
    r.plate_def_temp = 60;
    r.chamber_fan_control_min_temp = 30;
    r.chamber_fan_control_max_temp = 70;
    r.chamber_fan_control_def_temp = 50;
    r.fan_control_speed = 80;
    r.print_speed_mp = 1.2f;
    r.extruder_mp = 0.95f;
    r.print_timer_mp = 1.5f;
    r.remain_length = 12345;
    b.write(r);
    QCOMPARE(b.writes->count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().resultMessage(), kSuccess, kWaitMs);

    SpoolTagWriter expected;
    QString error;
    QVERIFY(expected.patch(0, r.toTagBytes(), &error));
    QCOMPARE(quint8(expected.plainRecord().at(8)), quint8(2026 % 256));
    const QByteArray image = expected.image(&error);
    QVERIFY2(!image.isEmpty(), qPrintable(error));
    QCOMPARE(recordBlocks(readFile(b.fx.tagFile())).toHex(), recordBlocks(image).toHex());
}

// Records the reader would refuse on its next read, or numbers the tag's
// fields cannot hold, fail at once: neither the tag nor the reader's write
// request is touched.
void TestTagEditor::refusedRecordsNeverReachTheTag_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("plate 400") << "plate_max_temp" << 400.0;
    QTest::newRow("multiplier text that does not convert") << "extruder_mp" << 0.0;
    QTest::newRow("extruder multiplier 0.004 reads back 0") << "extruder_mp" << 0.004;
    QTest::newRow("extruder multiplier 2.6 reads back 0.04") << "extruder_mp" << 2.6;
    QTest::newRow("month 300 wraps") << "month" << 300.0;
    QTest::newRow("negative length wraps") << "remain_length" << -1.0;
}

void TestTagEditor::refusedRecordsNeverReachTheTag()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    Bench b;
    QVERIFY(b.start(true, true));
    const QByteArray before = readFile(b.fx.tagFile());
    const rfid_Message_List record = b.host->currentRecord();
    rfid_Message_List r = record;
    if (field == QLatin1String("plate_max_temp"))
        r.plate_max_temp = int(value);
    else if (field == QLatin1String("extruder_mp"))
        r.extruder_mp = float(value);
    else if (field == QLatin1String("month"))
        r.month = int(value);
    else if (field == QLatin1String("remain_length"))
        r.remain_length = int(value);
    b.write(r);
    QCOMPARE(b.editor().resultMessage(), kFail);
    QCOMPARE(b.writes->count(), 0);
    QCOMPARE(b.host->currentRecord(), record);
    QCOMPARE(readFile(b.fx.tagFile()), before);
}

void TestTagEditor::readerNotConnectedFailsAtOnce()
{
    Bench b;
    QVERIFY(b.start(false, false));
    QVERIFY(!b.host->isRfidConnected());
    b.write(b.host->currentRecord());
    QCOMPARE(b.editor().resultMessage(), kFail);
    QCOMPARE(b.writes->count(), 0);
}

// With no tag in the holder the reader's search ends in a failed write.
void TestTagEditor::noTagFailsAfterTheSearch()
{
    Bench b;
    QVERIFY(b.start(true, false));
    b.write(b.host->currentRecord());
    QCOMPARE(b.writes->count(), 1);
    QVERIFY(b.editor().resultMessage().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().resultMessage(), kFail, kWaitMs);
}

QTEST_MAIN(TestTagEditor)
#include "tst_tageditor.moc"
