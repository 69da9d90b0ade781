// The home-screen keys page on the simulated printer, touched through the
// panel's view: the two carousels step over the functions the other one does
// not show, accept hands the pair to the home screen (which stores it) and to
// the tools menu, and a stored pair that is damaged still gives two keys.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/SettingsPage/HotKeysPage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "manager/HostManager.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QSet>
#include <QSettings>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

QString keysText(const QVector<HotKeysPoints> &keys)
{
    QStringList out;
    for (HotKeysPoints k : keys)
        out << QString::number(k);
    return out.join(QLatin1Char(' '));
}

struct Bench {
    explicit Bench(const QMap<QString, QString> &changes = {}) : fx(HostFixture::normalSettings(changes)) {}
    HostFixture fx;
    HostManager *host = nullptr;

    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        return host != nullptr;
    }
    bool open()
    {
        emit host->displayPage().sig_toHotkeysPage();
        return host->mainView()->scene() == host->hotKeysPage().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    QString stored(const QString &key) const
    {
        QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
        return s.value(key).toString();
    }
};

ButtonBase *sceneButton(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *button = qobject_cast<ButtonBase *>(item->toGraphicsObject());
        if (button && button->objectName() == name)
            return button;
    }
    return nullptr;
}

}  // namespace

class TestHotKeysPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void carouselSteps_data();
    void carouselSteps();
    void acceptHandsThePairOn();
    void captionsOffThePictures_data();
    void captionsOffThePictures();
    void openingSetsTheButtons_data();
    void openingSetsTheButtons();
    void damagedStoredPair_data();
    void damagedStoredPair();
};

void TestHotKeysPage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestHotKeysPage::carouselSteps_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // From the default arrangement: upper jog, filament, help; lower about,
    // level, settings.
    QTest::newRow("upper left once") << "m_bnt_upLeft" << 1 << "8 9 0" << "7 1 3";
    QTest::newRow("upper right once skips settings") << "m_bnt_upRight" << 1 << "0 2 4" << "7 1 3";
    QTest::newRow("lower left once") << "m_bnt_downLeft" << 1 << "9 0 2" << "6 7 1";
    QTest::newRow("upper left seven times") << "m_bnt_upLeft" << 7 << "9 0 2" << "7 1 3";
    QTest::newRow("upper right seven times") << "m_bnt_upRight" << 7 << "9 0 2" << "7 1 3";
    // In step order update stands between about and level, which the default
    // lower carousel shows side by side: seven steps there end one step on.
    QTest::newRow("lower left seven times") << "m_bnt_downLeft" << 7 << "9 0 2" << "7 8 1";
    QTest::newRow("lower right seven times") << "m_bnt_downRight" << 7 << "9 0 2" << "8 1 3";
}

// Each press brings a neighbour into the middle; seven presses of one arrow
// bring each of the seven functions the other carousel does not show into
// the middle once, and the upper carousel ends where it began.
void TestHotKeysPage::carouselSteps()
{
    QFETCH(QString, arrow);
    QFETCH(int, presses);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.open());
    HotKeysPage &page = b.host->hotKeysPage();
    const bool upperMoves = arrow.startsWith(QLatin1String("m_bnt_up"));
    const QVector<HotKeysPoints> other = upperMoves ? page.lowerKeys() : page.upperKeys();
    QSet<int> middles;
    for (int i = 0; i < presses; ++i) {
        QVERIFY(b.press(arrow));
        const QVector<HotKeysPoints> moved = upperMoves ? page.upperKeys() : page.lowerKeys();
        QCOMPARE(upperMoves ? page.lowerKeys() : page.upperKeys(), other);
        for (HotKeysPoints k : moved)
            QVERIFY2(!other.contains(k), qPrintable(keysText(moved)));
        middles.insert(moved.at(1));
        // What is shown is what the page holds: coloured middles, grey sides.
        for (const QVector<HotKeysPoints> &c : {page.upperKeys(), page.lowerKeys()}) {
            QVERIFY(page.isFaceShown(c.at(0), false));
            QVERIFY(page.isFaceShown(c.at(1), true));
            QVERIFY(page.isFaceShown(c.at(2), false));
        }
    }
    QCOMPARE(keysText(page.upperKeys()), upper);
    QCOMPARE(keysText(page.lowerKeys()), lower);
    QCOMPARE(middles.size(), presses);
    QVERIFY(page.isAcceptEnabled());
    QVERIFY(page.isDefaultEnabled());
}

// Accept: the home screen shows and stores the pair and marks its two keys,
// the tools menu shows the other eight, and the page leaves.
void TestHotKeysPage::acceptHandsThePairOn()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.open());
    QVERIFY(!b.host->hotKeysPage().isAcceptEnabled());
    QVERIFY(b.press("m_bnt_upRight"));      // help in the upper middle
    QVERIFY(b.press("m_bnt_downLeft"));     // about in the lower middle
    QVERIFY(b.press("m_bnt_accept"));
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
    QCOMPARE(b.host->homePage().firstKey(), ServicePoint);
    QCOMPARE(b.host->homePage().secondKey(), AboutPoint);
    QCOMPARE(b.stored("hotkeyfirst"), QStringLiteral("2"));
    QCOMPARE(b.stored("hotkeysecond"), QStringLiteral("7"));
    for (int i = 0; i < kHotKeysCount; ++i) {
        const bool onHome = i == ServicePoint || i == AboutPoint;
        QCOMPARE(bool(g_hotKeysFlags[i]), onHome);
        QCOMPARE(b.host->toolPage().bntKey(HotKeysPoints(i))->isVisible(), !onHome);
    }
}

void TestHotKeysPage::captionsOffThePictures_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(ENGLISH);
    QTest::newRow("Greek") << int(GREEK);
    QTest::newRow("Russian") << int(RUSSIAN);
    QTest::newRow("German") << int(GERMAN);
    QTest::newRow("Spanish") << int(SPANISH_EU);
    QTest::newRow("Hungarian") << int(HUNGARIAN);
    QTest::newRow("French (Canada)") << int(FRENCH_CANADIAN);
}

// The save and restore captions are drawn in a larger font than the one
// they were first placed with: they must still stay below their pictures
// and on the screen.
void TestHotKeysPage::captionsOffThePictures()
{
    QFETCH(int, language);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    // The texts are global: the next test finds English also after a failure.
    struct EnglishAfter {
        ~EnglishAfter() { g_loadLanguage(ENGLISH); }
    } englishAfter;
    PickSettingsConf().changeLanguage(LanguageManager(language));
    g_loadLanguage(LanguageManager(language));
    HotKeysPage page;
    const QRectF screen = page.scene()->sceneRect();
    const struct {
        const char *name;
        qreal heightFactor;
    } buttons[] = {{"m_bnt_accept", 1.63}, {"m_bnt_default", 1.9}};
    for (const auto &entry : buttons) {
        ButtonBase *button = sceneButton(page.scene(), QLatin1String(entry.name));
        QVERIFY(button);
        const qreal w = button->width();
        const qreal h = button->height() / entry.heightFactor;
        const QRectF picture = button->mapRectToScene(QRectF(-w / 2, -h / 2, w, h));
        const QList<ButtonBase::DrawnText> texts = button->drawnTexts();
        QVERIFY(!texts.isEmpty());
        for (const ButtonBase::DrawnText &t : texts) {
            const QFontMetricsF fm(t.font);
            const QRectF text = button->mapRectToScene(
                fm.tightBoundingRect(t.text).translated(t.rect.x(), t.rect.y() + fm.ascent()));
            QVERIFY2(!text.intersects(picture), qPrintable(entry.name + QLatin1Char(' ') + t.text));
            QVERIFY2(screen.contains(text), qPrintable(entry.name + QLatin1Char(' ') + t.text + QString(" at %1,%2 %3x%4, %5 pt").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height()).arg(t.font.pointSizeF())));
        }
    }
}

void TestHotKeysPage::openingSetsTheButtons_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("defaultEnabled");
    QTest::newRow("filament and level") << "0" << "1" << false;
    QTest::newRow("level and filament") << "1" << "0" << false;
    QTest::newRow("network and about") << "4" << "7" << true;
    QTest::newRow("filament and network") << "0" << "4" << true;
}

// Each opening greys accept until something changes; restore defaults is
// grey when the stored pair already is filament and level.
void TestHotKeysPage::openingSetsTheButtons()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, defaultEnabled);
    Bench b({{"hotkeyfirst", first}, {"hotkeysecond", second}});
    QVERIFY(b.start());
    QVERIFY(b.open());
    HotKeysPage &page = b.host->hotKeysPage();
    QVERIFY(!page.isAcceptEnabled());
    QCOMPARE(page.isDefaultEnabled(), defaultEnabled);
    // A dead accept sends nothing and stays on the page.
    QVERIFY(b.press("m_bnt_accept"));
    QCOMPARE(b.host->mainView()->scene(), page.scene());
    QCOMPARE(b.stored("hotkeyfirst"), first);

    // Back keeps what the carousels show; the next opening greys accept
    // again until restore defaults is pressed.
    QVERIFY(b.press("m_bnt_upLeft"));
    QVERIFY(b.press("m_bnt_back"));
    QVERIFY(b.open());
    QCOMPARE(keysText(page.upperKeys()), QStringLiteral("8 9 0"));
    QVERIFY(!page.isAcceptEnabled());
    if (defaultEnabled) {
        QVERIFY(b.press("m_bnt_default"));
        QCOMPARE(keysText(page.upperKeys()), QStringLiteral("9 0 2"));
        QVERIFY(page.isAcceptEnabled());
        QCOMPARE(b.stored("hotkeyfirst"), first);
    }
}

void TestHotKeysPage::damagedStoredPair_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("shownSecond");
    QTest::newRow("first past the table") << "12" << "5" << int(FilamentPoint) << int(PreheatPoint);
    QTest::newRow("first below the table") << "-1" << "5" << int(FilamentPoint) << int(PreheatPoint);
    QTest::newRow("first not a number") << "x" << "6" << int(FilamentPoint) << int(CalibratePoint);
    QTest::newRow("second past the table") << "4" << "99999999999" << int(WifiPoint) << int(FilamentPoint);
    QTest::newRow("equal pair") << "3" << "3" << int(FilamentPoint) << int(LevelPoint);
    QTest::newRow("out of range onto the other") << "10" << "0" << int(FilamentPoint) << int(LevelPoint);
}

// A damaged settings file still starts with two different keys on the home
// screen, and the tools menu offers the other eight.
void TestHotKeysPage::damagedStoredPair()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, shownFirst);
    QFETCH(int, shownSecond);
    Bench b({{"hotkeyfirst", first}, {"hotkeysecond", second}});
    QVERIFY(b.start());
    QCOMPARE(int(b.host->homePage().firstKey()), shownFirst);
    QCOMPARE(int(b.host->homePage().secondKey()), shownSecond);
    for (int i = 0; i < kHotKeysCount; ++i)
        QCOMPARE(b.host->toolPage().bntKey(HotKeysPoints(i))->isVisible(), i != shownFirst && i != shownSecond);
}

QTEST_MAIN(TestHotKeysPage)
#include "tst_hotkeyspage.moc"
