// The hidden spool-tag editor: its pages and keypad pressed on the panel, and
// its writes on the simulated printer: what reaches the tag, what is refused
// before it could leave a tag the printer rejects, and that every request
// ends in a result the locked editor shows and the user can leave.
#include "HostFixture.h"
#include "PanelView.h"
#include "SceneRects.h"
#include "SpoolTagWriter.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/SettingsPage/CDebugPage.h"
#include "classParts/SettingsPage/DisplayRfid.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QGraphicsObject>
#include <QLineEdit>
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

// The keypad's keys in the order of their object names' numbers: digits and
// ".", "^" up, "<" delete, "v" down.
const QString kKeys = QStringLiteral("123456^7890.<v");

bool pressKeys(ViewBase *view, const QString &keys)
{
    for (const QChar key : keys) {
        const int index = kKeys.indexOf(key);
        if (index < 0 || !PanelView::pressOrWarn(view, QStringLiteral("m_btn_number%1").arg(index)))
            return false;
    }
    return true;
}

QLineEdit *rowEdit(ViewBase *view, int row)
{
    return qobject_cast<QLineEdit *>(PanelView::findWidget(view, QStringLiteral("m_edit%1").arg(row)));
}

QString rowText(ViewBase *view, int row)
{
    QLineEdit *edit = rowEdit(view, row);
    return edit ? edit->text() : QStringLiteral("<no row %1>").arg(row);
}

// Types each value over the row it is meant for, from the focused first row
// down; the down key then moves on as the page's order has it.
bool fillRows(ViewBase *view, const QStringList &values)
{
    for (int row = 1; row <= values.size(); ++row) {
        const QString erase(rowText(view, row).size(), QLatin1Char('<'));
        if (!pressKeys(view, erase + values.at(row - 1) + QStringLiteral("v")))
            return false;
    }
    return true;
}

QString acceptCaption(ViewBase *view)
{
    auto *button = qobject_cast<ButtonBase *>(PanelView::findButton(view, QStringLiteral("m_bnt_accept")));
    return button ? button->buttonName() : QString();
}

double fieldOf(const rfid_Message_List &r, const QString &name)
{
    const QHash<QString, double> values{
        {QStringLiteral("version_number"), r.version_number},
        {QStringLiteral("manufacturer"), r.manufacturer},
        {QStringLiteral("year"), r.year},
        {QStringLiteral("month"), r.month},
        {QStringLiteral("day"), r.day},
        {QStringLiteral("plate_min_temp"), r.plate_min_temp},
        {QStringLiteral("plate_def_temp"), r.plate_def_temp},
        {QStringLiteral("chamber_fan_control_def_temp"), r.chamber_fan_control_def_temp},
        {QStringLiteral("fan_control_speed"), r.fan_control_speed},
        {QStringLiteral("print_speed_mp"), double(r.print_speed_mp)},
        {QStringLiteral("extruder_mp"), double(r.extruder_mp)},
        {QStringLiteral("remain_length"), r.remain_length},
        {QStringLiteral("safe"), r.safe},
    };
    return values.value(name, qQNaN());
}

// A record whose every number reads "0" on its row: one delete empties it.
rfid_Message_List zeroRecord()
{
    rfid_Message_List r;
    r.part_number = QStringLiteral("df02-01");
    r.filament_type = QStringLiteral("PLA");
    r.filament_color = QStringLiteral("RED");
    return r;
}

// The editor alone on a panel view.
struct Panel {
    DisplayRfid editor;
    PanelView panel{editor.scene()};

    ViewBase *view() { return &panel.view(); }
    bool press(const char *name) { return PanelView::pressOrWarn(view(), QLatin1String(name)); }
    bool keys(const QString &keys) { return pressKeys(view(), keys); }
    QString row(int r) { return rowText(view(), r); }
    void show(const rfid_Message_List &record)
    {
        rfid_Message_List copy = record;
        editor.setRfidList(&copy);
    }
    bool toPage(int page)
    {
        while (editor.pageNumber() < page)
            if (!press("m_bnt_accept"))
                return false;
        return editor.pageNumber() == page;
    }
};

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
        return startHost(reader, tag);
    }
    bool startHost(bool reader, bool tagRead)
    {
        host = fx.startHost();
        writes.reset(new QSignalSpy(host, &HostManager::sig_FindWriteCard));
        if (!reader)
            return true;
        return QTest::qWaitFor([this] { return host->isRfidConnected(); }, kWaitMs)
            && (!tagRead || QTest::qWaitFor([this] { return host->isRfidRead(); }, kWaitMs));
    }
    DisplayRfid &editor() { return host->displayRfidPage(); }
    ViewBase *view() { return host->mainView(); }
    bool press(const char *name) { return PanelView::pressOrWarn(view(), QLatin1String(name)); }
    // The editor opened from the hidden debug page, once the start-up has
    // ended on the home page (which would otherwise replace it).
    bool openEditor()
    {
        host->mainView()->show();
        if (!QTest::qWaitFor([this] { return view()->scene() == host->homePage().scene(); }, kWaitMs))
            return false;
        emit host->debugPage().sig_clickDisplayRfid();
        return view()->scene() == editor().scene();
    }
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

    void keypadStoresWhatConverts_data();
    void keypadStoresWhatConverts();
    void hiddenRowKeepsItsValue();
    void backDropsTheLeftPagesEdits();
    void newRecordShowsPageOne();
    void writeLocksUntilTheResultIsAccepted();
    void captionsAreNeverCut();
    void pagesStayBelowTheStatusBar_data();
    void pagesStayBelowTheStatusBar();
    void lateResultReplacesTheFailure();

    void keypadRecordLandsOnTheTag();
    void homeAndReopenKeepsThePage();
    void refusedTagIsWrittenOver();
    void failedWritesEndOnTheResultBox_data();
    void failedWritesEndOnTheResultBox();
    void runningJobFailsAtOnce();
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

// Keys typed on a page, then accept: what the record keeps. Rows that do not
// convert store 0, and the focus walks only the rows the page lets you edit.
void TestTagEditor::keypadStoresWhatConverts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("stored");
    QTest::newRow("digits append") << 2 << "<2026" << "year" << 2026.0;
    QTest::newRow("delete on an empty row changes nothing") << 2 << "<<<<7" << "year" << 7.0;
    QTest::newRow("delete takes the last character") << 2 << "<123<" << "year" << 12.0;
    QTest::newRow("12.5 in a whole-number row stores 0") << 2 << "<12.5" << "year" << 0.0;
    QTest::newRow("1.5 in a multiplier row") << 4 << "v<1.5" << "print_speed_mp" << 1.5;
    QTest::newRow("two points in a multiplier stores 0") << 4 << "v<1..5" << "print_speed_mp" << 0.0;
    QTest::newRow("up stays on row 1") << 2 << "^^<5" << "year" << 5.0;
    QTest::newRow("up after down") << 2 << "vvv^<4" << "day" << 4.0;
    QTest::newRow("down from row 6 returns to row 1") << 3 << "vvvvvv<9" << "plate_min_temp" << 9.0;
    QTest::newRow("row 6 of page 3") << 3 << "vvvvv<45" << "chamber_fan_control_def_temp" << 45.0;
    QTest::newRow("down on page 4 from row 5 returns to row 1") << 4 << "vvvvv<8" << "fan_control_speed" << 8.0;
    QTest::newRow("row 5 of page 4") << 4 << "vvvv<321" << "remain_length" << 321.0;
    QTest::newRow("page 1: down from row 2 skips to row 1") << 1 << "vv<3" << "version_number" << 3.0;
    QTest::newRow("page 1: row 2") << 1 << "v<6" << "manufacturer" << 6.0;
    QTest::newRow("page 1: up from row 2") << 1 << "v^<2" << "version_number" << 2.0;
}

void TestTagEditor::keypadStoresWhatConverts()
{
    QFETCH(int, page);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(double, stored);
    Panel p;
    p.show(zeroRecord());
    QVERIFY(p.toPage(page));
    QVERIFY(p.keys(keys));
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(fieldOf(*p.editor.writeRfidInfo(), field), stored);
}

// Page 1's sixth row holds the tag's check value: never shown or typed
// into, it passes through the page as it came.
void TestTagEditor::hiddenRowKeepsItsValue()
{
    Panel p;
    rfid_Message_List record = zeroRecord();
    record.safe = 4242;
    p.show(record);
    QVERIFY(!rowEdit(p.view(), 6)->isVisible());
    QVERIFY(p.keys("vvvvvv9"));
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(p.editor.writeRfidInfo()->safe, 4242);
    QVERIFY(rowEdit(p.view(), 6)->isVisible());
    QVERIFY(p.toPage(4));
    QVERIFY(!rowEdit(p.view(), 6)->isVisible());
    QCOMPARE(p.editor.writeRfidInfo()->safe, 4242);
}

// Back from the write page shows the stored values of page 3 and the accept
// caption again; what was typed on page 4 is dropped.
void TestTagEditor::backDropsTheLeftPagesEdits()
{
    Panel p;
    rfid_Message_List record = zeroRecord();
    record.plate_min_temp = 55;
    record.fan_control_speed = 60;
    p.show(record);
    QVERIFY(p.toPage(3));
    QCOMPARE(acceptCaption(p.view()), g_TextManager[BNT_ACCEPT].toUpper());
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(acceptCaption(p.view()), g_TextManager[BNT_WRITE].toUpper());
    QVERIFY(p.keys("<<77"));
    QCOMPARE(p.row(1), QStringLiteral("77"));
    QVERIFY(p.press("m_bnt_back"));
    QCOMPARE(p.editor.pageNumber(), 3);
    QCOMPARE(p.row(1), QStringLiteral("55"));
    QCOMPARE(acceptCaption(p.view()), g_TextManager[BNT_ACCEPT].toUpper());
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(p.row(1), QStringLiteral("60"));
    QCOMPARE(p.editor.writeRfidInfo()->fan_control_speed, 60);

    QSignalSpy backs(&p.editor, &DisplayRfid::sig_back);
    QSignalSpy homes(&p.editor, &DisplayRfid::sig_home);
    QVERIFY(p.press("m_bnt_home"));
    QCOMPARE(homes.count(), 1);
    QCOMPARE(p.editor.pageNumber(), 4);
    for (int page = 4; page > 1; --page)
        QVERIFY(p.press("m_bnt_back"));
    QCOMPARE(backs.count(), 0);
    QVERIFY(p.press("m_bnt_back"));
    QCOMPARE(backs.count(), 1);
}

// A tag read while the user edits page 3 replaces the record and shows
// page 1 with the accept caption.
void TestTagEditor::newRecordShowsPageOne()
{
    Panel p;
    p.show(zeroRecord());
    QVERIFY(p.toPage(4));
    rfid_Message_List read = zeroRecord();
    read.version_number = 5;
    read.filament_type = QStringLiteral("ABS");
    p.show(read);
    QCOMPARE(p.editor.pageNumber(), 1);
    QCOMPARE(p.row(1), QStringLiteral("5"));
    QCOMPARE(p.row(4), QStringLiteral("ABS"));
    QCOMPARE(acceptCaption(p.view()), g_TextManager[BNT_ACCEPT].toUpper());
    // The typed version lands in row 1, not in a read-only row.
    QVERIFY(p.keys("<8"));
    QCOMPARE(p.row(1), QStringLiteral("8"));
}

// From the write request until its result box is accepted nothing on the
// page reacts, so no second write can be asked for; then page 4 is back.
void TestTagEditor::writeLocksUntilTheResultIsAccepted()
{
    Panel p;
    QSignalSpy writes(&p.editor, &DisplayRfid::sig_accept);
    QSignalSpy backs(&p.editor, &DisplayRfid::sig_back);
    QSignalSpy homes(&p.editor, &DisplayRfid::sig_home);
    p.show(zeroRecord());
    QVERIFY(p.toPage(4));
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(writes.count(), 1);
    QCOMPARE(PanelView::dialogTexts(p.view()), QStringList({QStringLiteral("DETECTING....")}));

    QVERIFY(!p.keys("1"));
    for (const char *name : {"m_bnt_accept", "m_bnt_back", "m_bnt_home"})
        p.press(name);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(backs.count() + homes.count(), 0);
    QCOMPARE(p.editor.pageNumber(), 4);

    p.editor.writeIsSuccess(false);
    QVERIFY(PanelView::dialogTexts(p.view()).contains(QStringLiteral("WRITE FAIL !")));
    QVERIFY(!PanelView::dialogTexts(p.view()).contains(QStringLiteral("DETECTING....")));
    QVERIFY(!p.keys("1"));
    QVERIFY(p.press("m_warnTipAccept"));
    QVERIFY(PanelView::dialogTexts(p.view()).isEmpty());
    QCOMPARE(p.editor.pageNumber(), 4);
    QVERIFY(p.keys("<3"));
    QCOMPARE(p.row(1), QStringLiteral("3"));
    QVERIFY(p.press("m_bnt_accept"));
    QCOMPARE(writes.count(), 2);
}

// The longest captions ("nozzle temperature minimum:") are about as wide as
// their field: each page's captions are shown whole.
void TestTagEditor::captionsAreNeverCut()
{
    Panel p;
    p.show(zeroRecord());
    for (int page = 1; page <= DisplayRfid::PageCount; ++page) {
        QVERIFY(p.toPage(page));
        for (int row = 1; row <= DisplayRfid::RowCount; ++row) {
            auto *label = qobject_cast<QLabel *>(PanelView::findWidget(p.view(), QStringLiteral("m_label%1").arg(row)));
            QVERIFY(label);
            if (!label->isVisible())
                continue;
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(label->text())));
        }
    }
}

void TestTagEditor::pagesStayBelowTheStatusBar_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(ENGLISH);
    QTest::newRow("German") << int(GERMAN);
    QTest::newRow("Hungarian") << int(HUNGARIAN);
    QTest::newRow("Greek") << int(GREEK);
}

// On each of the four pages the rows and the keypad lie on the panel below
// the status bar, every row on its panel and every key on its own, and the
// buttons clear of both panels and of one another.
void TestTagEditor::pagesStayBelowTheStatusBar()
{
    QFETCH(int, language);
    g_loadLanguage(LanguageManager(language));
    Panel p;
    g_loadLanguage(ENGLISH);
    p.show(zeroRecord());
    QGraphicsScene *scene = p.editor.scene();
    const QRectF page = QRectF(0, 0, 854, 480).adjusted(0, SceneRects::statusBar().height(), 0, 0);
    // Back and home as drawn: their touch areas reach further, as they may.
    QList<SceneRects::Named> buttons;
    for (const char *name : {"m_bnt_back", "m_bnt_home", "m_bnt_accept"}) {
        auto *b = qobject_cast<ButtonBase *>(PanelView::findButton(p.view(), QLatin1String(name)));
        QVERIFY(b);
        buttons << SceneRects::Named(QLatin1String(name),
                                     QRectF(b->scenePos() - QPointF(b->width() / 2, b->height() / 2),
                                            QSizeF(b->width(), b->height())));
    }
    QStringList keys;
    for (int k = 0; k < DisplayRfid::KeyCount; ++k)
        keys << QStringLiteral("m_btn_number%1").arg(k);
    for (int n = 1; n <= DisplayRfid::PageCount; ++n) {
        QVERIFY(p.toPage(n));
        QStringList rows;
        for (int row = 1; row <= DisplayRfid::RowCount; ++row)
            if (PanelView::findWidget(p.view(), QStringLiteral("m_edit%1").arg(row))->isVisible())
                rows << QStringLiteral("m_label%1").arg(row) << QStringLiteral("m_edit%1").arg(row);
        const auto panels = SceneRects::of(scene, {QStringLiteral("m_box1"), QStringLiteral("m_box2")});
        QStringList problems{SceneRects::outside(panels + buttons, page), SceneRects::tooClose(panels + buttons, 4),
                             SceneRects::outside(SceneRects::of(scene, rows), panels.at(0).second),
                             SceneRects::tooClose(SceneRects::of(scene, rows), 4),
                             SceneRects::outside(SceneRects::of(scene, keys), panels.at(1).second),
                             SceneRects::tooClose(SceneRects::of(scene, keys), 4)};
        problems.removeAll(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(n).arg(problems.join("; "))));
    }
}

// The controller gives up on a result that does not come; one that comes
// later still reaches the same box instead of a second one.
void TestTagEditor::lateResultReplacesTheFailure()
{
    Panel p;
    p.show(zeroRecord());
    QVERIFY(p.toPage(4));
    QVERIFY(p.press("m_bnt_accept"));
    p.editor.writeIsSuccess(false);
    p.editor.writeIsSuccess(true);
    const QStringList texts = PanelView::dialogTexts(p.view());
    QVERIFY2(texts.contains(QStringLiteral("WRITE SUCCESS !")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!texts.contains(QStringLiteral("WRITE FAIL !")));
    QVERIFY(p.press("m_warnTipAccept"));
    QVERIFY(PanelView::dialogTexts(p.view()).isEmpty());
    QVERIFY(p.keys("<3"));
}

// All four pages typed on the keypad and written: the tag holds the typed
// record, and the read that follows brings it back to page 1.
void TestTagEditor::keypadRecordLandsOnTheTag()
{
    Bench b;
    QVERIFY(b.start(true, true));
    QVERIFY(b.openEditor());
    rfid_Message_List expected = b.host->currentRecord();
    const QList<QStringList> pages = {
        {"3", "9"},
        {"2026", "12", "16", "190", "240", "215"},
        {"40", "90", "60", "30", "70", "50"},
        {"80", "1.2", "0.95", "1.5", "12345"},
    };
    for (const QStringList &values : pages) {
        QVERIFY(fillRows(b.view(), values));
        QVERIFY(b.press("m_bnt_accept"));
    }
    QCOMPARE(b.writes->count(), 1);
    expected.version_number = 3;
    expected.manufacturer = 9;
    expected.year = 2026;
    expected.month = 12;
    expected.day = 16;
    expected.extruder_min_temp = 190;
    expected.extruder_max_temp = 240;
    expected.extruder_def_temp = 215;
    expected.plate_min_temp = 40;
    expected.plate_max_temp = 90;
    expected.plate_def_temp = 60;
    expected.chamber_fan_control_min_temp = 30;
    expected.chamber_fan_control_max_temp = 70;
    expected.chamber_fan_control_def_temp = 50;
    expected.fan_control_speed = 80;
    expected.print_speed_mp = 1.2f;
    expected.extruder_mp = 0.95f;
    expected.print_timer_mp = 1.5f;
    expected.remain_length = 12345;
    QCOMPARE(*b.editor().writeRfidInfo(), expected);
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().resultMessage(), kSuccess, kWaitMs);
    QVERIFY(PanelView::dialogTexts(b.view()).contains(QStringLiteral("WRITE SUCCESS !")));

    SpoolTagWriter image;
    QString error;
    QVERIFY(image.patch(0, expected.toTagBytes(), &error));
    const QByteArray blocks = image.image(&error);
    QVERIFY2(!blocks.isEmpty(), qPrintable(error));
    QCOMPARE(recordBlocks(readFile(b.fx.tagFile())).toHex(), recordBlocks(blocks).toHex());

    QVERIFY(b.press("m_warnTipAccept"));
    QTRY_COMPARE_WITH_TIMEOUT(b.host->currentRecord().remain_length, 12345, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().pageNumber(), 1, kWaitMs);
    QCOMPARE(rowText(b.view(), 1), QStringLiteral("3"));
}

// Home leaves the editor as it stands: reopened from the debug page it shows
// the same page with what was typed on it.
void TestTagEditor::homeAndReopenKeepsThePage()
{
    Bench b;
    QVERIFY(b.start(true, true));
    QVERIFY(b.openEditor());
    QVERIFY(b.press("m_bnt_accept"));
    QVERIFY(fillRows(b.view(), {"1999", "7"}));
    QVERIFY(b.press("m_bnt_home"));
    QCOMPARE(b.view()->scene(), b.host->homePage().scene());
    emit b.host->debugPage().sig_clickDisplayRfid();
    QCOMPARE(b.view()->scene(), b.editor().scene());
    QCOMPARE(b.editor().pageNumber(), 2);
    QCOMPARE(rowText(b.view(), 1), QStringLiteral("1999"));
    QCOMPARE(rowText(b.view(), 2), QStringLiteral("7"));
    QVERIFY(b.press("m_bnt_back"));
    QVERIFY(b.press("m_bnt_back"));
    QCOMPARE(b.view()->scene(), b.host->displayPage().scene());
}

// A tag the printer refuses to read (a plate temperature no spool has) never
// reaches the editor, which can write a sound record over it; the tag then
// reads again.
void TestTagEditor::refusedTagIsWrittenOver()
{
    Bench b;
    QVERIFY(b.fx.isValid() && b.fx.startTagReader());
    QVERIFY(b.fx.placeTag({"--set", "plate_max_temp=400", "--set", "filament_type=PETG"}));
    QVERIFY(b.startHost(true, false));
    // The start-up's read has taken the record's last block.
    QTRY_VERIFY_WITH_TIMEOUT(!b.fx.tagLog().filter(QStringLiteral("(block 10 read)")).isEmpty(), kWaitMs);
    QVERIFY(b.openEditor());
    QVERIFY(!b.host->isRfidRead());
    QVERIFY(b.editor().writeRfidInfo()->plate_max_temp != 400);
    QVERIFY(b.press("m_bnt_accept"));
    QVERIFY(b.press("m_bnt_accept"));
    QVERIFY(fillRows(b.view(), {"40", "110", "60"}));
    QVERIFY(b.press("m_bnt_accept"));
    QVERIFY(fillRows(b.view(), {"80", "1", "1", "1", "2500"}));
    QVERIFY(b.press("m_bnt_accept"));
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().resultMessage(), kSuccess, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(b.host->isRfidRead(), kWaitMs);
    QCOMPARE(b.host->currentRecord().plate_max_temp, 110);
    QCOMPARE(b.host->currentRecord().remain_length, 2500);
}

// Writes the reader cannot finish: each ends in "write fail !" on the
// editor, after which the page is usable again on its last page.
void TestTagEditor::failedWritesEndOnTheResultBox_data()
{
    QTest::addColumn<bool>("tagAtStart");
    QTest::addColumn<QStringList>("tagPlacedLater");
    QTest::addColumn<bool>("pulled");
    QTest::newRow("no tag") << false << QStringList() << false;
    QTest::newRow("a tag of another system's key")
        << false << QStringList({"--key-a", "a0a1a2a3a4a5"}) << false;
    QTest::newRow("tag pulled during the write") << true << QStringList() << true;
    QTest::newRow("a tag whose UID check byte is broken") << false << QStringList({"--bad-bcc"}) << false;
}

void TestTagEditor::failedWritesEndOnTheResultBox()
{
    QFETCH(bool, tagAtStart);
    QFETCH(QStringList, tagPlacedLater);
    QFETCH(bool, pulled);
    Bench b;
    QVERIFY(b.start(true, tagAtStart));
    if (!tagPlacedLater.isEmpty())
        QVERIFY(b.fx.placeTag(tagPlacedLater));
    const QByteArray before = readFile(b.fx.tagFile());
    if (pulled) {
        QFile pull(b.fx.root().host(QStringLiteral("/sim/tag/pull-after-write")));
        QVERIFY(pull.open(QIODevice::WriteOnly));
    }
    QVERIFY(b.openEditor());
    for (int page = 1; page < DisplayRfid::PageCount; ++page)
        QVERIFY(b.press("m_bnt_accept"));
    // Multipliers the reader takes: the editor's own record, shown while no
    // tag has been read, has none.
    QVERIFY(fillRows(b.view(), {"80", "1", "1", "1", "100"}));
    QVERIFY(b.press("m_bnt_accept"));
    QCOMPARE(b.writes->count(), 1);
    QVERIFY(b.editor().isLocked());
    QTRY_COMPARE_WITH_TIMEOUT(b.editor().resultMessage(), kFail, kWaitMs);
    QVERIFY(PanelView::dialogTexts(b.view()).contains(QStringLiteral("WRITE FAIL !")));
    if (pulled)
        QCOMPARE(b.fx.tagLog().filter(QStringLiteral("tag pulled after a block write")).size(), 1);
    else
        QCOMPARE(readFile(b.fx.tagFile()), before);
    QVERIFY(b.press("m_warnTipAccept"));
    QVERIFY(!b.editor().isLocked());
    QCOMPARE(b.editor().pageNumber(), 4);
    QVERIFY(b.press("m_bnt_back"));
    QCOMPARE(b.editor().pageNumber(), 3);
}

// While a job prints, the reader's results belong to the job: the editor's
// write is refused at once and nothing reaches the reader.
void TestTagEditor::runningJobFailsAtOnce()
{
    Bench b;
    QVERIFY(b.start(true, true));
    QVERIFY(b.openEditor());
    // The print takes over the panel; the editor is pressed on a view of its own.
    PanelView panel(b.editor().scene());
    BuildManager *build = b.host->buildManager();
    SerialObject *link = build->serialObj();
    // Long enough that the cancel below always lands mid-job, however slow
    // the machine: a job that reaches its end takes its last write-back off
    // the tag, which is not what this test is about.
    QByteArray job = "G21\nG90\n";
    for (int i = 0; i < 4000; ++i)
        job += QByteArray("G0 F600 X") + (i % 2 ? "10" : "110") + " Y40\n";
    const QString path = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/editor-test.gcode");
    QFile f(b.fx.root().host(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(job);
    f.close();
    link->setPrintMp(1.0f, 1.0f, 1.0f);
    emit build->sendFileDir(path);
    QTRY_VERIFY_WITH_TIMEOUT(link->isPrinterPrinting(), 120000);

    const QByteArray before = readFile(b.fx.tagFile());
    for (int page = 1; page <= DisplayRfid::PageCount; ++page)
        QVERIFY(PanelView::pressOrWarn(&panel.view(), QStringLiteral("m_bnt_accept")));
    QCOMPARE(b.editor().resultMessage(), kFail);
    QCOMPARE(b.writes->count(), 0);
    QVERIFY(link->isPrinterPrinting());             // minutes of moves at the fixture's pace
    QVERIFY(b.editor().isLocked());
    QVERIFY(PanelView::pressOrWarn(&panel.view(), QStringLiteral("m_warnTipAccept")));
    QVERIFY(!b.editor().isLocked());
    // Read while the job still runs: the end of any job writes its use back
    // to the tag a moment later, which is no write of the editor's.
    QCOMPARE(readFile(b.fx.tagFile()), before);

    link->slo_printingQuit();
    QTRY_VERIFY_WITH_TIMEOUT(!link->isPrinterPrinting(), 120000);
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
