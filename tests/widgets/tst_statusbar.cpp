// The status bar: which icons it shows, in which places, for what it is told,
// and what it writes into the status hub.
#include "DeviceRootFixture.h"

#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "mainStatus/mainStatus.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// Every icon path starts with this, and shownIcons() cuts it off by length, so the expected lists
// can hold bare names.
const QString kDir = QStringLiteral(":/img/StatuMoniter/");

// The pictures of the shown places, from the right.
QStringList shownIcons(const mainStatus &bar)
{
    QStringList out;
    // Place 0 is the rightmost. The folder and the four characters of ".png" are dropped, so
    // ":/img/StatuMoniter/cold.png" becomes "cold". Hidden places are skipped, so the list tells
    // the order of the icons but not a gap between them.
    for (int i = 0; i < 5; ++i)
        if (!bar.iconPlace(i)->isHidden())
            out << bar.iconPicture(i).mid(kDir.size()).chopped(4);
    return out;
}

}  // namespace

// Each test builds its own mainStatus, so icons don't carry over from one row to the next. The
// language and the StatusManager singleton are shared by the whole run, so a test that changes
// them has to set them back or write its own starting value.
class TestStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void afterConstruction();
    void temperatureLevels_data();
    void temperatureLevels();
    void states_data();
    void states();
    void networkSignalBeforeIcon();
    void filamentType_data();
    void filamentType();
    void filamentLabelFits_data();
    void filamentLabelFits();

private:
    DeviceRootFixture *m_root = nullptr;
};

// Texts and hub are global and are set up here once, before the first bar is built. English is the
// language the other tests start from.
void TestStatusBar::initTestCase()
{
    m_root = new DeviceRootFixture();
    QVERIFY(m_root->isValid());
    g_languageInit();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
}

// A new bar shows the cold icon before any temperature arrives, so the expected lists in
// states_data() begin with "cold" unless a step sets another level. Places are 50 wide and touch:
// from 810 down to 610 is four steps of 50.
void TestStatusBar::afterConstruction()
{
    mainStatus bar;
    QCOMPARE(shownIcons(bar), QStringList{"cold"});
    QCOMPARE(bar.iconPlace(0)->geometry(), QRect(810, 10, 50, 50));
    QCOMPARE(bar.iconPlace(4)->geometry(), QRect(610, 10, 50, 50));
    QVERIFY(bar.filamentField()->isHidden());
    QVERIFY(!bar.iconPlace(0)->isEnabled());  // the icons take no touch
    QCOMPARE(bar.geometry(), QRect(0, 0, 854, 62));
    QVERIFY(bar.returnView()->isHidden());
    QCOMPARE(bar.returnView()->geometry(), QRect(2, 2, 64, 854));
}

// The rows sit on both sides of each limit: warm runs from 70 to 120, both included, below that is
// cold and above it is hot.
void TestStatusBar::temperatureLevels_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<QString>("icon");
    QTest::newRow("69") << 69 << "cold";
    QTest::newRow("70") << 70 << "warm";
    QTest::newRow("120") << 120 << "warm";
    QTest::newRow("121") << 121 << "hot";
    QTest::newRow("below zero") << -5 << "cold";
}

void TestStatusBar::temperatureLevels()
{
    QFETCH(int, temp);
    QFETCH(QString, icon);
    mainStatus bar;
    // 300 would be hot if either of these two counted, so a cold or warm result proves that only
    // the first value is used.
    bar.slot_setTemperature(temp, 300, 300);  // plate and chamber play no part
    QCOMPARE(shownIcons(bar), QStringList{icon});
    // The map holds the level as text, "0" for cold, "1" for warm and "2" for hot, not the
    // temperature itself.
    QCOMPARE(bar.statusMap().value(QStringLiteral("A_temp")), QString::number(icon == "cold" ? 0 : icon == "warm" ? 1 : 2));
}

using Steps = std::function<void(mainStatus &)>;
// Lets QtTest keep a std::function in a test data column and QFETCH read it back. It has to stand
// at global scope and before the first addColumn<Steps>().
Q_DECLARE_METATYPE(Steps)

void TestStatusBar::states_data()
{
    // A row holds a list of slot calls for a fresh bar and the icons expected afterwards, from the
    // right.
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("icons");
    QTest::newRow("Ethernet, Polar, warning") << Steps([](mainStatus &b) {
        b.slot_setTemperature(200, 0, 0);
        // 4 stands for the wired connection and shows the Ethernet icon. 1 to 3 pick connected_1
        // to connected_3, and 0 takes the icon away.
        b.slot_setWifi(4);
        b.slot_setPolarCloudIco(true);
        b.slot_setWarn(true);
    }) << QStringList{"hot", "eth0Connected", "Polar3D", "wornning"};
    QTest::newRow("Wi-Fi levels") << Steps([](mainStatus &b) { b.slot_setWifi(3); })
                                  << QStringList{"cold", "connected_3"};
    QTest::newRow("Wi-Fi off again") << Steps([](mainStatus &b) {
        b.slot_setWifi(2);
        b.slot_setWifi(0);
    }) << QStringList{"cold"};
    QTest::newRow("3DPrinterOS only") << Steps([](mainStatus &b) { b.slot_setSparkIco(true); })
                                      << QStringList{"cold", "Tolvan"};
    // Two connected clouds share one place and one joint picture, instead of showing an icon each.
    QTest::newRow("both clouds") << Steps([](mainStatus &b) {
        b.slot_setSparkIco(true);
        b.slot_setPolarCloudIco(true);
    }) << QStringList{"cold", "sparkSmall"};
    // The bar has to remember each cloud on its own: when one leaves, the joint picture turns back
    // into the icon of the one that stays.
    QTest::newRow("3DPrinterOS leaves, Polar stays") << Steps([](mainStatus &b) {
        b.slot_setSparkIco(true);
        b.slot_setPolarCloudIco(true);
        b.slot_setSparkIco(false);
    }) << QStringList{"cold", "Polar3D"};
    QTest::newRow("both leave") << Steps([](mainStatus &b) {
        b.slot_setSparkIco(true);
        b.slot_setPolarCloudIco(true);
        b.slot_setSparkIco(false);
        b.slot_setPolarCloudIco(false);
    }) << QStringList{"cold"};
    // While a download runs its picture stands in for the cloud's. The cloud state is kept
    // meanwhile, as the next row shows when the icon returns at 100.
    QTest::newRow("download replaces the cloud") << Steps([](mainStatus &b) {
        b.slot_setPolarCloudIco(true);
        b.slot_setSparkUpdateProcess(42.5);
    }) << QStringList{"cold", "DownLoad"};
    QTest::newRow("download done: cloud back") << Steps([](mainStatus &b) {
        b.slot_setPolarCloudIco(true);
        b.slot_setSparkUpdateProcess(42.5);
        b.slot_setSparkUpdateProcess(100);
    }) << QStringList{"cold", "Polar3D"};
    // The end is judged on the rounded value, so 99.5 counts as 100 and ends the download, while
    // 20 keeps it running.
    QTest::newRow("99.5 rounds to done") << Steps([](mainStatus &b) {
        b.slot_setSparkIco(true);
        b.slot_setSparkUpdateProcess(20);
        b.slot_setSparkUpdateProcess(99.5);
    }) << QStringList{"cold", "Tolvan"};
    // 111 is outside the 0 to 100 range and ends the download just as 100 does, bringing the cloud
    // icon back.
    QTest::newRow("failed download (111) ends it") << Steps([](mainStatus &b) {
        b.slot_setPolarCloudIco(true);
        b.slot_setSparkUpdateProcess(1);
        b.slot_setSparkUpdateProcess(111);
    }) << QStringList{"cold", "Polar3D"};
    QTest::newRow("download without a cloud: none comes back") << Steps([](mainStatus &b) {
        b.slot_setSparkUpdateProcess(50);
        b.slot_setSparkUpdateProcess(100);
    }) << QStringList{"cold"};
    QTest::newRow("local upload") << Steps([](mainStatus &b) {
        b.slot_setWifi(2);
        b.slot_localDeviceLoadStart();
    }) << QStringList{"cold", "connected_2", "DownLoad"};
    QTest::newRow("local upload over") << Steps([](mainStatus &b) {
        b.slot_localDeviceLoadStart();
        b.slot_localDeviceLoadStop();
    }) << QStringList{"cold"};
    QTest::newRow("warning off") << Steps([](mainStatus &b) {
        b.slot_setWarn(true);
        b.slot_setWarn(false);
    }) << QStringList{"cold"};
    // Fills all five places. Unlike a download reported through slot_setSparkUpdateProcess(), a
    // local upload leaves the cloud icon where it is, so Tolvan and DownLoad stand side by side.
    QTest::newRow("five icons") << Steps([](mainStatus &b) {
        b.slot_setTemperature(100, 0, 0);
        b.slot_setWifi(1);
        b.slot_setSparkIco(true);
        b.slot_setWarn(true);
        b.slot_localDeviceLoadStart();
    }) << QStringList{"warm", "connected_1", "Tolvan", "wornning", "DownLoad"};
}

void TestStatusBar::states()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, icons);
    mainStatus bar;
    steps(bar);
    QCOMPARE(shownIcons(bar), icons);
}

// Pins the order inside slot_setWifi(). The lambda runs during the signal and looks for B_wifi in
// the map: on connecting the entry isn't there yet, on disconnecting it is already gone, so both
// looks give false. A receiver must not expect the icon to be in the map when it hears of the
// connection.
void TestStatusBar::networkSignalBeforeIcon()
{
    mainStatus bar;
    QList<bool> states;
    QList<bool> iconThen;
    connect(&bar, &mainStatus::sig_isConnectNet, [&](bool on) {
        states << on;
        iconThen << bar.statusMap().contains(QStringLiteral("B_wifi"));
    });
    bar.slot_setWifi(2);
    bar.slot_setWifi(0);
    QCOMPARE(states, (QList<bool>{true, false}));
    QCOMPARE(iconThen, (QList<bool>{false, false}));
    QVERIFY(!bar.statusMap().contains(QStringLiteral("B_wifi")));
}

// "shown" is the label's text, "name" and "number" are what the hub receives. The label keeps the
// spelling it was given, while the hub gets "NYLON" for "Nylon".
void TestStatusBar::filamentType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("PLA") << "PLA" << "PLA" << "PLA" << 1;
    QTest::newRow("ECO-ABS") << "ECO-ABS" << "ECO-ABS" << "ECO-ABS" << 2;
    QTest::newRow("nylon, any case") << "Nylon" << "Nylon" << "NYLON" << 3;
    QTest::newRow("PC") << "PC" << "PC" << "PC" << 4;
    QTest::newRow("FLEX") << "FLEX" << "FLEX" << "FLEX" << 5;
    QTest::newRow("PETG") << "PETG" << "PETG" << "PETG" << 6;
    QTest::newRow("CUSTOM") << "CUSTOM" << "CUSTOM" << "CUSTOM" << 7;
    // An adjusted type has its own short label, but the hub treats it as plain CUSTOM with number
    // 7.
    QTest::newRow("adjusted custom") << "PLA-CUSTOM" << "ADJ.CUSTOM" << "CUSTOM" << 7;
    // A type the bar doesn't know is still shown to the user, but the hub gets an empty name and
    // number 0.
    QTest::newRow("unknown") << "WOOD" << "WOOD" << "" << 0;
    QTest::newRow("empty") << "" << "" << "" << 0;
}

void TestStatusBar::filamentLabelFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("type");
    QTest::newRow("English, PLA") << int(ENGLISH) << "PLA";
    QTest::newRow("English, adjusted custom") << int(ENGLISH) << "PLA-CUSTOM";
    QTest::newRow("German, adjusted custom") << int(GERMAN) << "PLA-CUSTOM";
    QTest::newRow("Russian, adjusted custom") << int(RUSSIAN) << "PLA-CUSTOM";
    QTest::newRow("Hungarian, adjusted custom") << int(HUNGARIAN) << "PLA-CUSTOM";
    QTest::newRow("Greek, adjusted custom") << int(GREEK) << "PLA-CUSTOM";
    // A spool tag without a type: the bar asks for one in a whole sentence.
    for (LanguageManager l : {ENGLISH, GERMAN, RUSSIAN, HUNGARIAN, GREEK, FRENCH_EU, SPANISH_NA})
        QTest::newRow(qPrintable(QStringLiteral("%1, must select").arg(PickSettingsConf().pointToLanguageQString(l))))
            << int(l) << "MUST-SELECT";
}

// The filament label shows the whole text in every language, never smaller
// than a caption reads on the panel (a long one on two lines); a text that
// fits keeps the status bar's size.
void TestStatusBar::filamentLabelFits()
{
    QFETCH(int, language);
    QFETCH(QString, type);
    // Comes before the bar is built and before the text is looked up, since g_TextManager gives
    // the texts of the loaded language.
    g_loadLanguage(LanguageManager(language));
    // The data rows can hold only a marker, because the real sentence isn't known until the row's
    // language is loaded.
    const bool sentence = type == "MUST-SELECT";
    if (sentence)
        type = Capitals::of(g_TextManager[T_MUSTSELECT]);
    mainStatus bar;
    bar.slot_setWifi(4);
    bar.slot_setType(type);
    QLabel *field = bar.filamentField();
    QVERIFY(!field->text().isEmpty());
    // The label may have broken the sentence with a line break. simplified() turns that into a
    // single space, so the comparison checks that no word was lost.
    if (sentence)
        QCOMPARE(field->text().simplified(), type);
    QVERIFY2(field->font().pointSizeF() >= CaptionFit::kSmallestPointSize,
             qPrintable(QStringLiteral("%1 at %2 pt").arg(field->text()).arg(field->font().pointSizeF())));
    // Measured with the font the label ended up with: each line must fit the width, and all the
    // lines together the height.
    const QFontMetrics fm(field->font());
    const QStringList lines = field->text().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= field->width(), qPrintable(line));
    QVERIFY2(fm.height() * lines.size() <= field->height(), qPrintable(field->text()));
    // Only the short text has to keep 14 points; the longer ones may shrink as far as
    // kSmallestPointSize.
    if (type == "PLA")
        QCOMPARE(field->font().pointSize(), 14);
    // The language is global, so English is put back for what runs next.
    g_loadLanguage(ENGLISH);
}

void TestStatusBar::filamentType()
{
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(int, number);
    StatusManager *hub = Singleton<StatusManager>::instance();
    // Puts a known old value into the hub. The rows for unknown and empty types expect an empty
    // name, and without this they would pass even if slot_setType() wrote nothing.
    hub->setStatus(ST_WEB_JOB, INDEX_NUM10, QStringLiteral("before"));
    mainStatus bar;
    // Gives the bar a second icon, so that the last one is in place 1 and the label's position
    // below is fixed.
    bar.slot_setWifi(4);
    bar.slot_setType(type);

    web_jobStatus job;
    hub->getWebJobStatus(job);
    QCOMPARE(job.filamentType, name);
    webConsole_info info;
    hub->getWebconsoleInfo(info);
    QCOMPARE(info.FilamentType, number);

    QLabel *field = bar.filamentField();
    QCOMPARE(field->isHidden(), shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(field->text(), shown);
        // Directly left of the last icon (the network icon in place 1).
        QCOMPARE(field->geometry(), QRect(760 - 205, 10, 200, 50));
    }
    // The label takes no icon place, so the list is the same for every type.
    QCOMPARE(shownIcons(bar), (QStringList{"cold", "eth0Connected"}));
}

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
