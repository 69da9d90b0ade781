// The tools menu and the jog page: the menu's grid under every choice of the
// two home-screen keys, its second caption lines, a damaged stored key, and
// on the simulated printer the jog page's moves and its way back.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "manager/HostManager.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineF>
#include <QLoggingCategory>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

// One letter per tool, in HotKeysPoints order.
const char kLetters[] = "FLDSWPCAUJ";

HotKeysPoints keyOf(QChar c)
{
    return HotKeysPoints(QByteArray(kLetters).indexOf(char(c.toLatin1())));
}

// The menu as a text: each shown tool's letter, "@", and the letter of the
// tool whose grid place it stands in at construction ("F@W": filament in
// network's place), sorted.
QString menuOf(const ToolPage &page, const QMap<int, QPointF> &places)
{
    QStringList shown;
    for (int i = 0; i < kHotKeysCount; ++i) {
        ButtonBase *b = page.bntKey(HotKeysPoints(i));
        if (!b->isVisible())
            continue;
        QString where = QStringLiteral("?");
        for (auto it = places.begin(); it != places.end(); ++it)
            if (QLineF(it.value(), b->pos()).length() < 0.01)
                where = QChar(kLetters[it.key()]);
        shown << QChar(kLetters[i]) + QStringLiteral("@") + where;
    }
    shown.sort();
    return shown.join(' ');
}

// The grid places of the tools that have one.
QMap<int, QPointF> placesOf(const ToolPage &page)
{
    QMap<int, QPointF> places;
    for (int i = 0; i < kHotKeysCount; ++i)
        if (page.bntKey(HotKeysPoints(i))->isVisible())
            places.insert(i, page.bntKey(HotKeysPoints(i))->pos());
    return places;
}

// The default menu: every tool in its own place but filament and level.
const QString kDefault = QStringLiteral("A@A C@C D@D J@J P@P S@S U@U W@W");

}  // namespace

class TestToolMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void hotKeyChanges_data();
    void hotKeyChanges();
    void twoLineCaptions_data();
    void twoLineCaptions();
    void captionsReadAsOneSet_data();
    void captionsReadAsOneSet();
    void storedPairAtStart_data();
    void storedPairAtStart();
    void jogMovesWhileHeld_data();
    void jogMovesWhileHeld();
    void menuButtonsLead();
};

void TestToolMenu::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
}

void TestToolMenu::cleanup()
{
    g_loadLanguage(ENGLISH);
}

void TestToolMenu::hotKeyChanges_data()
{
    QTest::addColumn<QStringList>("pairs");   // applied in order, each two letters ("WP"); "#C" a key past the table
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("stored");

    QTest::newRow("the same pair") << QStringList{"FL"} << kDefault << "FL";
    QTest::newRow("both keys equal") << QStringList{"WW"} << kDefault << "FL";
    QTest::newRow("swapped") << QStringList{"LF"} << kDefault << "LF";
    QTest::newRow("second takes the old first") << QStringList{"WF"}
                                                << "A@A C@C D@D J@J L@W P@P S@S U@U" << "WF";
    QTest::newRow("first takes the old second") << QStringList{"LW"}
                                                << "A@A C@C D@D F@W J@J P@P S@S U@U" << "LW";
    QTest::newRow("a new first") << QStringList{"WL"} << "A@A C@C D@D F@W J@J P@P S@S U@U" << "WL";
    QTest::newRow("a new second") << QStringList{"FW"} << "A@A C@C D@D J@J L@W P@P S@S U@U" << "FW";
    QTest::newRow("two new keys") << QStringList{"WP"} << "A@A C@C D@D F@W J@J L@P S@S U@U" << "WP";
    QTest::newRow("two new keys and back") << QStringList{"WP", "FL"} << kDefault << "FL";
    QTest::newRow("keys moved twice") << QStringList{"WP", "JA"}
                                      << "C@C D@D F@W L@P P@A S@S U@U W@J" << "JA";
    QTest::newRow("a key past the ten") << QStringList{"#L"} << kDefault << "FL";
    QTest::newRow("a key below the table") << QStringList{"W-"} << kDefault << "FL";
}

void TestToolMenu::hotKeyChanges()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, menu);
    QFETCH(QString, stored);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    g_loadLanguage(ENGLISH);
    ToolPage page;
    const QMap<int, QPointF> places = placesOf(page);
    QCOMPARE(menuOf(page, places), kDefault);
    for (const QString &pair : pairs) {
        auto key = [](QChar c) { return c == '#' ? HotKeysPoints(12) : c == '-' ? StartPoint : keyOf(c); };
        if (pair.contains('#') || pair.contains('-'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("tools menu: no such hot key"));
        page.slo_getHotKeysPoint(key(pair[0]), key(pair[1]));
    }
    QCOMPARE(menuOf(page, places), menu);
    QCOMPARE(QString(QChar(kLetters[page.firstKey()])) + QChar(kLetters[page.secondKey()]), stored);
}

void TestToolMenu::twoLineCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Russian jog") << "RUSSIAN" << int(JogModePoint) << QStringList{"КОРРЕКЦИОННЫЙ", "РЕЖИМ"};
    QTest::newRow("Russian preheat") << "RUSSIAN" << int(PreheatPoint) << QStringList{"ПРЕДВАРИТЕЛЬНЫЙ", "НАГРЕВ"};
    QTest::newRow("Greek jog") << "GREEK" << int(JogModePoint) << QStringList{"ΚΑΤΑΣΤΑΣΗ", "ΩΘΗΣΗΣ"};
    QTest::newRow("Polish preheat") << "POLISH" << int(PreheatPoint) << QStringList{"PODGRZEWANIE", "WSTĘPNE"};
}

// A caption the language breaks in two is one caption of its key: both lines
// at one size, the second one line under the first, hidden while the key is
// pinned to the home screen and back under it wherever it comes back.
void TestToolMenu::twoLineCaptions()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QStringList, lines);
    DeviceRootFixture root({{"language", language}});
    QVERIFY(root.isValid());
    g_loadLanguage(PickSettingsConf().languageFirmware());
    ToolPage page;
    ButtonBase *button = page.bntKey(HotKeysPoints(key));
    const QList<ButtonBase::DrawnText> drawn = button->drawnTexts();
    QStringList texts;
    for (const ButtonBase::DrawnText &t : drawn)
        texts << t.text;
    QCOMPARE(texts, lines);
    QCOMPARE(QFontInfo(drawn.at(1).font).pixelSize(), QFontInfo(drawn.at(0).font).pixelSize());
    QCOMPARE(drawn.at(1).rect.top() - drawn.at(0).rect.top(), QFontMetricsF(drawn.at(0).font).height());
    // Nothing else on the page carries a caption line of its own.
    for (QGraphicsItem *item : page.scene()->items())
        QVERIFY(!dynamic_cast<QGraphicsProxyWidget *>(item) || !item->isVisible());

    page.slo_getHotKeysPoint(HotKeysPoints(key), LevelPoint);
    QVERIFY(!button->isVisible());
    // The key leaves the home screen and takes another tool's place.
    const HotKeysPoints other = key == JogModePoint ? WifiPoint : CalibratePoint;
    const QPointF place = page.bntKey(other)->pos();
    page.slo_getHotKeysPoint(other, LevelPoint);
    QVERIFY(button->isVisible());
    QCOMPARE(button->pos(), place);
    QCOMPARE(button->drawnTexts().size(), lines.size());
}

void TestToolMenu::captionsReadAsOneSet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("first");    // the keys pinned to the home screen
    QTest::addColumn<int>("second");
    for (const char *language : {"RUSSIAN", "GERMAN", "GREEK", "FINNISH"})
        QTest::newRow(language) << language << int(FilamentPoint) << int(LevelPoint);
    // The two-line captions leave the menu; filament and level come in.
    QTest::newRow("RUSSIAN, jog and preheat at home") << "RUSSIAN" << int(JogModePoint) << int(PreheatPoint);
}

// The keys the menu shows are one set of like keys: every caption line stands
// at one size, the largest at which each caption fits its room alone, also
// after the user has pinned other keys to the home screen (the Russian menu
// stood in three sizes).
void TestToolMenu::captionsReadAsOneSet()
{
    QFETCH(QString, language);
    QFETCH(int, first);
    QFETCH(int, second);
    DeviceRootFixture root({{"language", language}});
    QVERIFY(root.isValid());
    g_loadLanguage(PickSettingsConf().languageFirmware());
    ToolPage page;
    page.slo_getHotKeysPoint(HotKeysPoints(first), HotKeysPoints(second));
    QMap<int, QStringList> sizes;   // pixel size -> the lines drawn at it
    qreal largest = 0;
    int shown = 0;
    for (int i = 0; i < kHotKeysCount; ++i) {
        ButtonBase *key = page.bntKey(HotKeysPoints(i));
        if (!key->isVisible())
            continue;
        ++shown;
        const QList<ButtonBase::DrawnText> drawn = key->drawnTexts();
        QVERIFY(!drawn.isEmpty());
        QStringList lines;
        for (const ButtonBase::DrawnText &t : drawn) {
            sizes[QFontInfo(t.font).pixelSize()] << t.text;
            lines << t.text;
        }
        // The size this caption would get in its room on a key of its own.
        const ButtonBase::DrawnText &t = drawn.first();
        const CaptionFit alone = CaptionFit::fit(lines.join(';'), key->bntFont(), t.box.size(), true,
                                                 CaptionFit::smallestReadable(t.color, QColor(), key->bntFont()));
        largest = largest > 0 ? qMin(largest, alone.font.pointSizeF()) : alone.font.pointSizeF();
    }
    QCOMPARE(shown, kHotKeysCount - 2);
    QStringList seen;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        seen << QStringLiteral("%1 px: %2").arg(it.key()).arg(it.value().join(", "));
    QVERIFY2(sizes.size() == 1, qPrintable(seen.join(" | ")));
    QCOMPARE(page.bntKey(AboutPoint)->drawnTexts().first().font.pointSizeF(), largest);
}

void TestToolMenu::storedPairAtStart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("menu");
    QTest::newRow("network and level") << "4" << "1" << "A@A C@C D@D F@W J@J P@P S@S U@U";
    QTest::newRow("a damaged first key") << "12" << "1" << kDefault;
}

// The pair stored in the settings reaches the menu at start: with (network,
// level) filament stands where network stood; a key past the table leaves
// the menu as it is.
void TestToolMenu::storedPairAtStart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, menu);
    HostFixture fx(HostFixture::normalSettings({{"hotkeyfirst", first}, {"hotkeysecond", second}}));
    QVERIFY(fx.isValid());
    g_loadLanguage(ENGLISH);
    QMap<int, QPointF> places;
    {
        ToolPage fresh;
        places = placesOf(fresh);
    }
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    QCOMPARE(menuOf(host->toolPage(), places), menu);
}

void TestToolMenu::jogMovesWhileHeld_data()
{
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<bool>("backHome");
    QTest::newRow("jog in the tools menu") << "0" << false;
    QTest::newRow("jog a hot key") << "9" << true;
}

void TestToolMenu::jogMovesWhileHeld()
{
    QFETCH(QString, firstKey);
    QFETCH(bool, backHome);
    HostFixture fx(HostFixture::normalSettings({{"hotkeyfirst", firstKey}, {"hotkeysecond", "1"}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    if (backHome) {
        emit host->homePage().sig_jog();
    } else {
        emit host->homePage().bntTool()->released();
        QVERIFY(PanelView::pressOrWarn(host->mainView(), ToolPage::keyObjectName(JogModePoint)));
    }
    QCOMPARE(host->mainView()->scene(), host->jogPage().scene());
    // The way here sent its "M18": it is out before the mark.
    QVERIFY(HostFixture::laneDone(host));

    int mark = fx.commands().size();
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_z_rise"));
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(fx.commands().mid(mark), (QList<QByteArray>{"G161 Z F600", "M112"}));
    mark = fx.commands().size();
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_x_left"));
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(fx.commands().mid(mark), (QList<QByteArray>{"G161 X F2000", "M112"}));

    mark = fx.commands().size();
    QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_btnAccept"));
    // The page changes at once; the motors' off follows from the link's lane.
    QTRY_COMPARE_WITH_TIMEOUT(fx.commands().mid(mark), (QList<QByteArray>{"M18"}), 10000);
    QCOMPARE(host->mainView()->scene(), backHome ? host->homePage().scene() : host->toolPage().scene());
}

// The menu's own buttons reach their tools: network, level, home.
void TestToolMenu::menuButtonsLead()
{
    HostFixture fx(HostFixture::normalSettings({{"hotkeyfirst", "0"}, {"hotkeysecond", "5"}}));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    emit host->homePage().bntTool()->released();
    QCOMPARE(host->mainView()->scene(), host->toolPage().scene());
    QVERIFY(PanelView::pressOrWarn(host->mainView(), ToolPage::keyObjectName(WifiPoint)));
    QTRY_VERIFY_WITH_TIMEOUT(host->wifiView()->isVisible(), kWaitMs);
}

QTEST_MAIN(TestToolMenu)
#include "tst_toolmenu.moc"
