// The print values page on its own, touched through the panel: the steps of
// the four values and where they stop, the restore button (when it is
// offered and what it brings back), the type a spool's text is read as, and
// the speed loaded from the adjusted values keeping its fraction.
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/SetAndViewRFID.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// With adj_function off the page shows the values handed to setPrintValue; switched on, stored
// adj_ values would replace them and the tables below would no longer match.
const QMap<QString, QString> kAdjustedOff{{"adj_function", "off"}};

// Builds the expected text of shownValues() in its order: nozzle, plate, speed, fan. shown(230,
// 60, "100", 100) gives "230/280 °C", "60/100 °C", "100 %", "100 %". The figures after the slash
// are constants, so they match a page whose upper figures are 280 and 100. Speed comes in as text
// so that the caller decides how a fraction is written.
QStringList shown(int nozzle, int plate, const QString &speed, int fan)
{
    return {QStringLiteral("%1/280 °C").arg(nozzle), QStringLiteral("%1/100 °C").arg(plate), speed + QStringLiteral(" %"),
            QStringLiteral("%1 %").arg(fan)};
}

}  // namespace

// Each test declares its settings root first, then the page, then the panel that presses on the
// page's scene. Destruction runs in reverse, so the root outlives the page and the page outlives
// the panel; keep that order in new tests.
class TestPrintValuesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void stepsStopAtTheLimits_data();
    void stepsStopAtTheLimits();
    void adjustedSpeedKeepsItsFraction();
    void restoreOffered_data();
    void restoreOffered();
    void restoreBringsBackTheTypeDefaults_data();
    void restoreBringsBackTheTypeDefaults();
    void typeTextGivesTheCode_data();
    void typeTextGivesTheCode();
    void codeShowsItsDefaults_data();
    void codeShowsItsDefaults();
    void restoreCaptionClearOfTheFanCaption_data();
    void restoreCaptionClearOfTheFanCaption();
};

// Runs once, before the first test function, so a test that loads another language has to load
// ENGLISH again when it ends.
void TestPrintValuesPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestPrintValuesPage::stepsStopAtTheLimits_data()
{
    QTest::addColumn<int>("index");       // 0 nozzle, 1 plate, 2 print speed, 3 fan
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("after");  // the value after each press
    // 278 + 5 would be 283 and is held at 280; the second press shows that the limit is stable.
    QTest::newRow("nozzle 278 +, +") << 0 << 278 << "m_btn_nozzle_increase" << QList<int>{280, 280};
    QTest::newRow("nozzle 152 -") << 0 << 152 << "m_btn_nozzle_decrease" << QList<int>{150, 150};
    QTest::newRow("nozzle 140 (below) -") << 0 << 140 << "m_btn_nozzle_decrease" << QList<int>{150};
    // A start below the minimum is taken as it is: plus climbs 140, 145, 150 in ordinary steps,
    // while minus in the row above jumps straight up to 150.
    QTest::newRow("nozzle 140 (below) +") << 0 << 140 << "m_btn_nozzle_increase" << QList<int>{145, 150};
    QTest::newRow("nozzle 290 (above) -") << 0 << 290 << "m_btn_nozzle_decrease" << QList<int>{285, 280};
    QTest::newRow("plate 97 +") << 1 << 97 << "m_btn_plate_increase" << QList<int>{100, 100};
    QTest::newRow("plate 3 -") << 1 << 3 << "m_btn_plate_decrease" << QList<int>{0, 0};
    QTest::newRow("speed 295 +") << 2 << 295 << "m_btn_printSpeed_increase" << QList<int>{300, 300};
    // Speed moves by 10: 25 to 15, then 5 is raised to the minimum of 10, where it stays.
    QTest::newRow("speed 25 -") << 2 << 25 << "m_btn_printSpeed_decrease" << QList<int>{15, 10, 10};
    QTest::newRow("fan 95 +") << 3 << 95 << "m_btn_fanSpeed_increase" << QList<int>{100};
    QTest::newRow("fan 10 -") << 3 << 10 << "m_btn_fanSpeed_decrease" << QList<int>{0, 0};
}

void TestPrintValuesPage::stepsStopAtTheLimits()
{
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(QList<int>, after);
    DeviceRootFixture root(kAdjustedOff);
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // Three values keep this base and one is replaced by the row's start. Comparing all four after
    // each press also shows that a button leaves the other three alone.
    QList<int> values{230, 60, 100, 100};
    values[index] = start;
    page.setPrintValue(values[0], values[1], values[2], values[3], QStringLiteral("PLA"));
    for (int want : after) {
        QString why;
        QVERIFY2(panel.pressButton(button, &why), qPrintable(why));
        values[index] = want;
        // The speed getter returns a fraction; the cast loses nothing here, since the rows start
        // from whole percents and move by whole steps.
        const QList<int> got{page.getPrintNozzleTemp(), page.getPrintPlateTemp(), int(page.getPrintPrintSpeed()),
                             page.getPrintFanSpeed()};
        QCOMPARE(got, values);
        QCOMPARE(page.shownValues(), shown(values[0], values[1], QString::number(values[2]), values[3]));
    }
}

// The adjusted speed is a multiplier: loaded, it shows as a whole percent;
// the first step keeps the fraction it really has.
void TestPrintValuesPage::adjustedSpeedKeepsItsFraction()
{
    DeviceRootFixture root({{"adj_function", "on"},
                            {"adj_nozzle", "235"},
                            {"adj_plate", "65"},
                            {"adj_printSpeed", "0.925"},
                            {"adj_fanSpeed", "90"}});
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // The stored values win over the ones handed in.
    page.setPrintValue(230, 60, 100, 100, QStringLiteral("PLA"));
    // 0.925 is 92.5 percent, which the page writes as "92". Restore is on offer straight after
    // loading, without a step, because these values differ from PLA's 230, 60, 100, 100.
    QCOMPARE(page.shownValues(), shown(235, 65, "92", 90));
    QVERIFY(page.isRestoreOffered());
    QVERIFY(panel.pressButton("m_btn_printSpeed_increase"));
    // 92.5 + 10 = 102.5. A step taken from the displayed 92 would give 102 instead.
    QCOMPARE(page.shownValues().at(2), QStringLiteral("102.5 %"));
    QCOMPARE(page.getPrintPrintSpeed(), 102.5f);
}

void TestPrintValuesPage::restoreOffered_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("offered");
    QTest::newRow("loaded at the defaults") << "load" << false;
    QTest::newRow("a step") << "load, step" << true;
    // Stepping 230 to 235 and back to 230 still leaves restore on offer: after a step, being equal
    // to the defaults again does not withdraw it.
    QTest::newRow("a step back to the defaults") << "load, step, step back" << true;
    QTest::newRow("restored") << "load, step, restore" << false;
    QTest::newRow("saved") << "load, step, save" << false;
    QTest::newRow("back") << "load, step, back" << false;
    // While the range warning is up restore is not offered; the next two rows show it return once
    // the warning is accepted or closed, as the refused value is still unsaved.
    QTest::newRow("refused save") << "load, out of range, save" << false;
    QTest::newRow("refused save, warning accepted") << "load, out of range, save, accept" << true;
    QTest::newRow("refused save, warning closed") << "load, out of range, save, close" << true;
}

// The restore button is grey and takes no touch unless something can be
// restored; a grey restore leaves the values alone.
void TestPrintValuesPage::restoreOffered()
{
    QFETCH(QString, road);
    QFETCH(bool, offered);
    DeviceRootFixture root(kAdjustedOff);
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // The arguments are nozzle maximum and minimum, then plate maximum and minimum. The nozzle
    // ends at 240 here so that a few steps from 230 can leave the range.
    page.setRangeForTemperature(240, 200, 70, 0);
    QVERIFY(!page.isRestoreOffered());
    // Maps the words of a road to button names. "load" and "out of range" are missing because the
    // loop handles them itself; a new word needs an entry here or a branch there.
    const QMap<QString, QString> press{{"step", "m_btn_nozzle_increase"}, {"step back", "m_btn_nozzle_decrease"},
                                       {"restore", "m_bnt_default"},    {"save", "m_bnt_save"},
                                       {"back", "m_bnt_back"},          {"accept", "m_warnAccept"},
                                       {"close", "m_warnClose"}};
    for (const QString &step : road.split(QStringLiteral(", "))) {
        if (step == "load") {
            page.setPrintValue(230, 60, 100, 100, QStringLiteral("PLA"));
        } else if (step == "out of range") {
            // 230, 235, 240, 245: the third press passes the 240 set above. The step buttons do
            // not stop at that range; it is the save that refuses the value.
            for (int i = 0; i < 3; ++i)
                QVERIFY(panel.pressButton("m_btn_nozzle_increase"));
        } else {
            QString why;
            QVERIFY2(panel.pressButton(press.value(step), &why), qPrintable(step + ": " + why));
        }
    }
    QCOMPARE(page.isRestoreOffered(), offered);
    if (offered)
        return;
    const QStringList before = page.shownValues();
    // The press itself must succeed even though the button is grey, so the proof that it did
    // nothing is the unchanged values.
    QVERIFY(panel.pressButton("m_bnt_default"));
    QCOMPARE(page.shownValues(), before);
}

void TestPrintValuesPage::restoreBringsBackTheTypeDefaults_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("restored");
    QTest::newRow("PLA") << "PLA" << shown(230, 60, "100", 100);
    // The ADJ. prefix is ignored when the defaults are looked up, and ECO-ABS has the same four
    // values as PLA.
    QTest::newRow("ECO-ABS") << "ADJ.ECO-ABS" << shown(230, 60, "100", 100);
    // The plate is 80 on this page, whereas the paused-print workflow takes 100 as NYLON's
    // default.
    QTest::newRow("NYLON") << "NYLON" << shown(255, 80, "90", 50);
    QTest::newRow("CUSTOM") << "CUSTOM" << shown(220, 45, "100", 100);
    QTest::newRow("PETG") << "PETG" << shown(250, 80, "100", 30);
    // A spool of a type the printer does not name is a custom one.
    QTest::newRow("FLEX") << "FLEX" << shown(220, 45, "100", 100);
    QTest::newRow("TPU") << "TPU" << shown(220, 45, "100", 100);
}

void TestPrintValuesPage::restoreBringsBackTheTypeDefaults()
{
    QFETCH(QString, type);
    QFETCH(QStringList, restored);
    DeviceRootFixture root(kAdjustedOff);
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // All four numbers differ from the defaults in every row, so a restore that missed one of them
    // would show.
    page.setPrintValue(200, 40, 110, 20, type);
    QVERIFY(page.isRestoreOffered());
    QVERIFY(panel.pressButton("m_bnt_default"));
    QCOMPARE(page.shownValues(), restored);
    QVERIFY(!page.isRestoreOffered());
    // Loaded at exactly those values, there is nothing to restore.
    page.setPrintValue(page.getPrintNozzleTemp(), page.getPrintPlateTemp(), int(page.getPrintPrintSpeed()),
                       page.getPrintFanSpeed(), type);
    QVERIFY(!page.isRestoreOffered());
}

void TestPrintValuesPage::typeTextGivesTheCode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("ADJ.ECO-ABS") << "ADJ.ECO-ABS" << 2;
    QTest::newRow("pla, lower case") << "pla" << 1;
    QTest::newRow("ADJ.NYLON") << "ADJ.NYLON" << 3;
    QTest::newRow("ADJ.CUSTOM") << "ADJ.CUSTOM" << 4;
    QTest::newRow("petg") << "petg" << 5;
    QTest::newRow("FLEX gives 4") << "FLEX" << 4;
    QTest::newRow("TPU gives 4") << "TPU" << 4;
    QTest::newRow("no text") << "" << 4;
}

// The code a save hands to both owners follows the spool's type text.
void TestPrintValuesPage::typeTextGivesTheCode()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    DeviceRootFixture root(kAdjustedOff);
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    PanelView panel(page.scene());
    // Sets code 1 first, so that rows expecting another code prove that the type text given to
    // setPrintValue replaces an earlier choice.
    page.haveNotRfidFilamentType(1);
    // Keeps 230 and 60 inside the range; otherwise the save would be refused and neither signal
    // would come.
    page.setRangeForTemperature(280, 100, 100, 0);
    page.setPrintValue(230, 60, 100, 100, type);
    QCOMPARE(page.filamentTypeCode(), code);
    QSignalSpy toBuilding(&page, &SetAndViewRFID::sig_saveToBuilding);
    QSignalSpy saved(&page, &SetAndViewRFID::sig_save);
    QVERIFY(panel.pressButton("m_bnt_save"));
    QCOMPARE(toBuilding.count(), 1);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(toBuilding.at(0).at(0).toInt(), code);
    QCOMPARE(saved.at(0).at(0).toInt(), code);
}

void TestPrintValuesPage::codeShowsItsDefaults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("1 PLA") << 1 << shown(230, 60, "100", 100);
    QTest::newRow("3 NYLON") << 3 << shown(255, 80, "90", 50);
    QTest::newRow("4 CUSTOM") << 4 << shown(220, 45, "100", 100);
    QTest::newRow("5 PETG") << 5 << shown(250, 80, "100", 30);
    // An unlisted code is kept as 7 and not turned into 4, as an unknown type text is. Its plate
    // default is 35, against 45 for CUSTOM.
    QTest::newRow("7, no type") << 7 << shown(220, 35, "100", 100);
}

// A type chosen without a tag starts from its defaults; choosing it offers
// nothing to restore beyond what the page already showed.
void TestPrintValuesPage::codeShowsItsDefaults()
{
    QFETCH(int, code);
    QFETCH(QStringList, values);
    DeviceRootFixture root(kAdjustedOff);
    QVERIFY(root.isValid());
    SetAndViewRFID page;
    // Starts away from the defaults of every row in all four values, so the code alone has to
    // bring them in.
    page.setPrintValue(200, 40, 110, 20, QStringLiteral("PLA"));
    QVERIFY(page.isRestoreOffered());
    page.haveNotRfidFilamentType(code);
    QCOMPARE(page.filamentTypeCode(), code);
    QCOMPARE(page.shownValues(), values);
}

void TestPrintValuesPage::restoreCaptionClearOfTheFanCaption_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ENGLISH", "FRENCH-EU", "FRENCH-CANADIAN", "SPANISH-NA", "SPANISH-EU", "POLISH", "RUSSIAN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The restore key's caption stands beside the fan speed's caption label, not
// under its white ground, in the languages whose label is widest.
void TestPrintValuesPage::restoreCaptionClearOfTheFanCaption()
{
    QFETCH(QString, language);
    // Works on a copy, so the shared settings map stays without a language for the other tests.
    QMap<QString, QString> settings = kAdjustedOff;
    settings.insert(QStringLiteral("language"), language);
    DeviceRootFixture root(settings);
    QVERIFY(root.isValid());
    // The language must be loaded before the page is constructed, so that its captions are made in
    // the row's language.
    g_loadLanguage(PickSettingsConf().languageFirmware());
    SetAndViewRFID page;
    const QGraphicsProxyWidget *fan = nullptr;
    ButtonBase *restore = nullptr;
    // The two items are found by object name in different ways: the label is a widget inside a
    // proxy, the button is a graphics item itself.
    for (QGraphicsItem *item : page.scene()->items()) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
            proxy && proxy->widget() && proxy->widget()->objectName() == QLatin1String("m_label_fanSpeed_name"))
            fan = proxy;
        if (auto *b = dynamic_cast<ButtonBase *>(item); b && b->objectName() == QLatin1String("m_bnt_default"))
            restore = b;
    }
    QVERIFY(fan && restore);
    const QRectF label = fan->sceneBoundingRect();
    const QList<ButtonBase::DrawnText> lines = restore->drawnTexts();
    // Without any drawn text the loop below would check nothing and the row would pass.
    QVERIFY(!lines.isEmpty());
    for (const ButtonBase::DrawnText &t : lines) {
        // Text rectangles are in the button's own coordinates and the label's is in scene
        // coordinates, so they are mapped before comparing. Rectangles that merely share an edge
        // do not count as intersecting.
        const QRectF drawn = restore->sceneTransform().mapRect(t.rect);
        QVERIFY2(!drawn.intersects(label), qPrintable(QStringLiteral("\"%1\" from x %2, the label to x %3")
                                                          .arg(t.text).arg(drawn.left()).arg(label.right())));
    }
    g_loadLanguage(ENGLISH);
}

QTEST_MAIN(TestPrintValuesPage)
#include "tst_printvaluespage.moc"
