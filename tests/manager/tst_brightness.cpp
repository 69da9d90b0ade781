// The brightness page on the simulated printer, touched through the panel's
// view: levels lit while choosing, kept by accept, put back by close.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/HostManager.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

using Settings = QMap<QString, QString>;

namespace {

// Upper limit in milliseconds handed to the fixture for bringing the host to its home page.
constexpr int kWaitMs = 30000;

// One simulated printer with its host on the brightness page. host stays null until start() has
// brought the host up, so press() and sent() may be used only after start() returned true.
struct Bench {
    HostFixture fx;
    HostManager *host = nullptr;
    int mark = 0;

    explicit Bench(const Settings &changes, const QStringList &removed = {})
        : fx(HostFixture::normalSettings(changes, removed))
    {
    }
    bool start()
    {
        if (!fx.isValid())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
        if (!host)
            return false;
        // Taken before the signal, so the commands sent by opening the page already count in
        // sent().
        mark = fx.commands().size();
        emit host->displayPage().sig_toBrightnessPage();
        // Compared straight after the emit with no event loop turn between, so the page switch has
        // to be finished when the signal returns.
        return host->mainView()->scene() == host->brightnessPage().scene();
    }
    bool press(const QString &name) { return PanelView::pressOrWarn(host->mainView(), name); }
    // The light and fan commands since the page was opened, once the link's
    // lane has them out.
    QList<QByteArray> sent() const
    {
        // Commands leave through the link's lane, so reading the log without this wait could miss
        // the last ones.
        HostFixture::laneDone(host);
        QList<QByteArray> out;
        // Other traffic after the mark is dropped, which lets the tests compare whole lists, order
        // and repeats included.
        for (const QByteArray &line : fx.commands().mid(mark))
            if (line.startsWith("M900") || line.startsWith("M150"))
                out << line;
        return out;
    }
    QString stored(const QString &key) const
    {
        // A missing key reads as an empty string, so a comparison with an expected level fails
        // instead of passing unnoticed.
        return QSettings(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat).value(key).toString();
    }
};

}  // namespace

// QtTest runs a test once per row of its _data slot. Each run builds its own Bench, so no levels
// or settings carry over between rows.
class TestBrightness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void opensAtStoredLevel_data();
    void opensAtStoredLevel();
    void increaseAndAccept();
    void limitsResendTheSameLevel_data();
    void limitsResendTheSameLevel();
    void closeRestoresStoredLevels_data();
    void closeRestoresStoredLevels();
};

void TestBrightness::initTestCase()
{
    // Only debug output of the default category is silenced; warnings still show.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// Opening lights both lights at the stored level at once; settings that
// keep no level open at the factory's full light, never dark.
void TestBrightness::opensAtStoredLevel_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("removed");
    // level is the number after T in the light command, text the same level as a percentage: each
    // step is 20 %, so 2 shows as 40 %.
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("stored 2") << Settings{{"brightness", "2"}} << QStringList() << QByteArray("2") << "40 %";
    // A stored 0 is a real level and must not be mistaken for a missing one.
    QTest::newRow("stored 0") << Settings{{"brightness", "0"}} << QStringList() << QByteArray("0") << "0 %";
    QTest::newRow("none stored") << Settings() << QStringList{"brightness", "brightness_right"} << QByteArray("5")
                                 << "100 %";
    QTest::newRow("stored empty") << Settings{{"brightness", ""}} << QStringList() << QByteArray("5") << "100 %";
}

void TestBrightness::opensAtStoredLevel()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, removed);
    QFETCH(QByteArray, level);
    QFETCH(QString, text);
    Bench b(settings, removed);
    QVERIFY(b.start());
    QCOMPARE(b.host->brightnessPage().levelText(), text);
    // Both lights open at the one level read from brightness, and the exact list also proves that
    // opening sends each command once and no fan command.
    QCOMPARE(b.sent(), (QList<QByteArray>{"M900 L0 T" + level, "M900 L1 T" + level}));
}

void TestBrightness::increaseAndAccept()
{
    Bench b({{"brightness", "1"}, {"brightness_right", "1"}});
    QVERIFY(b.start());
    QVERIFY(b.press("m_bnt_increase"));
    QVERIFY(b.press("m_bnt_increase"));
    QCOMPARE(b.host->brightnessPage().levelText(), QStringLiteral("60 %"));
    QVERIFY(b.press("m_bnt_accept"));
    // Four pairs: opening at 1, the two presses to 2 and 3, then accept sending 3 once more before
    // it stops the fan.
    QCOMPARE(b.sent(), (QList<QByteArray>{"M900 L0 T1", "M900 L1 T1", "M900 L0 T2", "M900 L1 T2", "M900 L0 T3",
                                          "M900 L1 T3", "M900 L0 T3", "M900 L1 T3", "M150 R0"}));
    // Accept stores the level number, not the percentage, and writes it under both keys.
    QCOMPARE(b.stored("brightness"), QStringLiteral("3"));
    QCOMPARE(b.stored("brightness_right"), QStringLiteral("3"));
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
}

void TestBrightness::limitsResendTheSameLevel_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("5 and increase") << "5" << "m_bnt_increase" << QByteArray("5") << "100 %";
    QTest::newRow("0 and decrease") << "0" << "m_bnt_decrease" << QByteArray("0") << "0 %";
    // 9 is already held to 5 on opening, so the press has nowhere to go.
    QTest::newRow("stored 9 opens at 5") << "9" << "m_bnt_increase" << QByteArray("5") << "100 %";
}

void TestBrightness::limitsResendTheSameLevel()
{
    QFETCH(QString, stored);
    QFETCH(QString, button);
    QFETCH(QByteArray, level);
    QFETCH(QString, text);
    Bench b({{"brightness", stored}});
    QVERIFY(b.start());
    QVERIFY(b.press(button));
    QCOMPARE(b.host->brightnessPage().levelText(), text);
    // One pair comes from opening and one from the press: at a limit the level stays, yet the
    // commands are sent again.
    const QList<QByteArray> pair{"M900 L0 T" + level, "M900 L1 T" + level};
    QCOMPARE(b.sent(), pair + pair);
}

// Close puts the lights back to the stored levels, held to the 0 to 5 the
// lights take, and returns to the display page with the exhaust fan stopped.
void TestBrightness::closeRestoresStoredLevels_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QList<QByteArray>>("restored");
    // Different levels show that close reads each light's own key, although opening gave both
    // lights the left one.
    QTest::newRow("stored 2 and 4") << Settings{{"brightness", "2"}, {"brightness_right", "4"}} << QStringList()
                                    << QList<QByteArray>{"M900 L0 T2", "M900 L1 T4"};
    QTest::newRow("stored 9") << Settings{{"brightness", "9"}, {"brightness_right", "9"}} << QStringList()
                              << QList<QByteArray>{"M900 L0 T5", "M900 L1 T5"};
    // A level that is no number is the factory's, as a missing one.
    QTest::newRow("negative and text") << Settings{{"brightness", "-4"}, {"brightness_right", "bright"}}
                                       << QStringList() << QList<QByteArray>{"M900 L0 T0", "M900 L1 T5"};
    // The fallback works per light: the left keeps its 3 while only the right goes to 5.
    QTest::newRow("right missing") << Settings{{"brightness", "3"}} << QStringList{"brightness_right"}
                                   << QList<QByteArray>{"M900 L0 T3", "M900 L1 T5"};
    QTest::newRow("left missing") << Settings{{"brightness_right", "5"}} << QStringList{"brightness"}
                                  << QList<QByteArray>{"M900 L0 T5", "M900 L1 T5"};
}

void TestBrightness::closeRestoresStoredLevels()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, removed);
    QFETCH(QList<QByteArray>, restored);
    Bench b(settings, removed);
    QVERIFY(b.start());
    // Moves the lights away from the opening level first. With 2 and 4 stored, both go from 2 to
    // 1, and close must bring back 2 and 4.
    QVERIFY(b.press("m_bnt_decrease"));
    // The decrease commands must be out before the mark moves, or late ones would be counted as
    // sent by close.
    QVERIFY(HostFixture::laneDone(b.host));
    b.mark = b.fx.commands().size();
    QVERIFY(b.press("m_bnt_close"));
    QCOMPARE(b.sent(), restored + QList<QByteArray>{"M150 R0"});
    QCOMPARE(b.host->mainView()->scene(), b.host->displayPage().scene());
}

QTEST_MAIN(TestBrightness)
#include "tst_brightness.moc"
