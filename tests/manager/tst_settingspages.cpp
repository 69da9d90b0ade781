// The settings menu and the pages it leads to, touched the way a user
// touches them: the factory reset through the controller, the menu's grid and
// locks, the advanced switches, the sound level, the nozzle-gap offset.
#include "DeviceRootFixture.h"
#include "HostFixture.h"
#include "PageLanguage.h"
#include "PanelView.h"
#include "SceneRects.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/SettingsPage/AdvModePage.h"
#include "classParts/SettingsPage/BuzzerControlPage.h"
#include "classParts/SettingsPage/Country.h"
#include "classParts/SettingsPage/LanguagePage.h"
#include "classParts/SettingsPage/SettingPage.h"
#include "classParts/SettingsPage/ZaxisOffsetPage.h"
#include "device/DeviceRoot.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QGraphicsProxyWidget>
#include <QtTest>

namespace {

// Upper limit in milliseconds for the waits on the host's start, the factory reset and the
// recorded sound commands. Each wait ends as soon as its condition holds, so the full time is
// spent only when a test fails.
constexpr int kWaitMs = 30000;

// Opens the settings file under the fixture's root anew for each call. A missing key and a key
// stored empty both come back as an empty string; where that difference matters, use hasStored.
QString stored(const DeviceRootFixture &root, const QString &key)
{
    QSettings s(root.host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

// Tells a key that is absent from one stored with an empty value, which stored cannot do.
bool hasStored(const DeviceRootFixture &root, const QString &key)
{
    QSettings s(root.host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.contains(key);
}

// "a=1,b=" as a settings map.
QMap<QString, QString> keys(const QString &list)
{
    // SkipEmptyParts turns "" into an empty map, so a data row can ask for a file without keys.
    // The split at the first "=" lets a value contain further ones, while a comma always ends a
    // pair. "g-code=" gives the key g-code with an empty value.
    QMap<QString, QString> m;
    for (const QString &pair : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        m.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return m;
}

// Keeps whole argument lists in their recorded order, so callers can count the runs of one tool
// and take last() as its latest command.
QList<QStringList> commandsNamed(const DeviceRootFixture &root, const QString &tool)
{
    QList<QStringList> found;
    for (const QStringList &c : root.recordedCommands())
        if (!c.isEmpty() && c.first() == tool)
            found << c;
    return found;
}

// Compares complete commands: {"reboot"} does not count a reboot that was given arguments.
int countOf(const QList<QStringList> &commands, const QStringList &command)
{
    return int(std::count(commands.begin(), commands.end(), command));
}

// Qt's own enabled state, the one that routes touches (the kit's buttons
// have a flag of their own under the same name).
bool enabled(ButtonBase *button)
{
    // The cast picks the base class's isEnabled; a plain call on the button would find the kit's
    // own flag instead.
    return static_cast<QGraphicsItem *>(button)->isEnabled();
}

// Logs the reason for a failed press and hands back false, so the caller's QVERIFY fails at its
// own line. It works on a panel laid over one page's scene; tests that run the whole host press
// through PanelView::press on the main view.
bool press(PanelView &panel, const QString &name)
{
    QString why;
    if (!panel.pressButton(name, &why)) {
        qWarning("%s", qPrintable(why));
        return false;
    }
    return true;
}

}  // namespace

// The tests come in two kinds. Those with a HostFixture start the whole host, wait for the home
// page and check which scene the main view shows after each press. Those with a DeviceRootFixture
// build a single page over a temporary settings file and watch its signals instead. Both judge the
// outcome by the stored settings, the recorded commands and what is drawn, and the fixture has to
// exist before the page because the page reads its settings from there.
class TestSettingsPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void factoryResetFromTheMenu();
    // Qt Test runs a slot once for each row that the slot of the same name with _data adds.
    void menuGrid_data();
    void menuGrid();
    void frenchSplitCaption();
    void cloudsKeepTheLocalChoiceThroughADialog();
    void noNetworkQuestion_data();
    void noNetworkQuestion();
    void noNetworkQuestionClearsTheIcon_data();
    void noNetworkQuestionClearsTheIcon();
    void advancedLayout_data();
    void advancedLayout();
    void advancedSwitches_data();
    void advancedSwitches();
    void quickTipReminder_data();
    void quickTipReminder();
    void advancedBackLeadsWhereItCameFrom_data();
    void advancedBackLeadsWhereItCameFrom();
    void soundLevel_data();
    void soundLevel();
    void countryThenLanguage();
    void listsDuringTheFirstStart_data();
    void listsDuringTheFirstStart();
    void nozzleGapOffset_data();
    void nozzleGapOffset();
};

void TestSettingsPages::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The language tables must be set up before a language is loaded into them. They are global to
    // the process, and the tests compare captions with the English entries, so a test that
    // switches language has to switch back.
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

// "no" writes nothing; "yes" runs the reset once, shows "please wait" and
// then "restart now", whose only button restarts; nothing else on the menu
// reacts in between.
void TestSettingsPages::factoryResetFromTheMenu()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    // The home page appears some time after startHost returns; a settings signal sent earlier
    // would not start from a settled host.
    QVERIFY(QTest::qWaitFor([host] { return host->mainView()->scene() == host->homePage().scene(); }, kWaitMs));
    QVERIFY(host->mainView()->isVisible());
    emit host->homePage().sig_settings();
    QCOMPARE(host->mainView()->scene(), host->settingPage().scene());
    ViewBase *view = host->mainView();
    // The spies are attached before the first press, so they cover both the refused and the
    // accepted reset.
    QSignalSpy resets(host, &HostManager::sig_factoryResetOver);
    QSignalSpy service(&host->settingPage(), &SettingPage::sig_clickSerciveBtn);
    QSignalSpy clouds(&host->settingPage(), &SettingPage::sig_gotoChooseCloudPage);
    QSignalSpy noNet(&host->settingPage(), &SettingPage::sig_needTokenNoNetwork);
    QString why;

    QVERIFY2(PanelView::press(view, "m_bnt_factoryReset", &why), qPrintable(why));
    QVERIFY(PanelView::dialogTexts(view).contains(g_TextManager[T_SURE].toUpper()));
    QVERIFY2(PanelView::press(view, "m_factoryResetNo", &why), qPrintable(why));
    QVERIFY(PanelView::dialogTexts(view).isEmpty());
    // Gives a reset started by mistake the time to finish and be counted; checking at once would
    // pass even then.
    QTest::qWait(DeviceRoot::scaledMs(1000));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(stored(fx.root(), "firstStart"), QStringLiteral("0"));
    QCOMPARE(stored(fx.root(), "language"), QStringLiteral("ENGLISH"));

    QVERIFY2(PanelView::press(view, "m_bnt_factoryReset", &why), qPrintable(why));
    QVERIFY2(PanelView::press(view, "m_factoryResetYes", &why), qPrintable(why));
    // Equality with a list of one text, not contains: the question must be gone once the wait
    // message is up.
    QCOMPARE(PanelView::dialogTexts(view), QStringList{g_TipTextManager[TIP_WAIT_LABEL].toUpper()});
    // The presses themselves must fail. The yes and no buttons are on the list as well, so a
    // second tap cannot start a second reset.
    for (const char *name : {"m_bnt_serviceTools", "m_bnt_retryieveToken", "m_bnt_language", "m_bnt_display",
                             "m_factoryResetYes", "m_factoryResetNo"})
        QVERIFY2(!PanelView::press(view, name), name);

    // The reset runs in the background, so its end is awaited through the message that replaces
    // "please wait".
    QTRY_VERIFY_WITH_TIMEOUT(PanelView::dialogTexts(view).contains(g_TipTextManager[TIP_RESTART].toUpper()),
                             kWaitMs);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(stored(fx.root(), "firstStart"), QStringLiteral("1"));
    // m_factoryResetYes is left out here because it has become the restart button, pressed further
    // down.
    for (const char *name : {"m_bnt_serviceTools", "m_bnt_retryieveToken", "m_factoryResetNo"})
        QVERIFY2(!PanelView::press(view, name), name);
    // None of the menu's outputs may have fired from the presses tried during the reset; one sum
    // covers the three spies.
    QCOMPARE(service.count() + clouds.count() + noNet.count(), 0);
    // A finished reset alone must not restart the printer; that waits for the user's press.
    QCOMPARE(countOf(fx.root().runnerCommands(), {"reboot"}), 0);

    // The button that confirmed the reset now restarts. It must issue one reboot and not run the
    // reset again, which the wait and the second count below confirm.
    QVERIFY2(PanelView::press(view, "m_factoryResetYes", &why), qPrintable(why));
    QCOMPARE(countOf(fx.root().runnerCommands(), {"reboot"}), 1);
    QTest::qWait(DeviceRoot::scaledMs(1000));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(host->mainView()->scene(), host->settingPage().scene());
}

void TestSettingsPages::menuGrid_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("clouds");
    QTest::newRow("no cloud keys") << "showCloud=off,justUsePolar=off" << false;
    // An empty string gives a settings file with neither cloud key, which must look the same as
    // both keys being off.
    QTest::newRow("keys missing") << "" << false;
    // Either key alone is enough to bring up the clouds button; this row and the next each set one
    // of them.
    QTest::newRow("all clouds") << "showCloud=on,justUsePolar=off" << true;
    QTest::newRow("Polar only") << "showCloud=off,justUsePolar=on" << true;
    QTest::newRow("German, no clouds") << "language=GERMAN,showCloud=off" << false;
    QTest::newRow("French, no clouds") << "language=FRENCH-EU,showCloud=off" << false;
    QTest::newRow("French, clouds") << "language=FRENCH-EU,showCloud=on" << true;
}

// Six buttons in two rows of three, service tools where the clouds would be;
// with a cloud key four over three, clouds last.
void TestSettingsPages::menuGrid()
{
    QFETCH(QString, settings);
    QFETCH(bool, clouds);
    DeviceRootFixture root(keys(settings));
    QVERIFY(root.isValid());
    SettingPage page;
    // The half width and half height are there because positions refer to a button's centre: the
    // first column's left edge lies at 170 and the first row's top edge at 44. The second row
    // starts 20 less than a full button height below, so the buttons' rectangles overlap a little
    // between rows.
    const qreal w = page.bntLanguage()->width(), h = page.bntLanguage()->height();
    const qreal X0 = w / 2 + 170, Y0 = h / 2 + 44, row2 = Y0 + h - 20;
    // Languages whose lower-row captions need the wider gap between keys.
    const qreal g = settings.contains("GERMAN") || settings.contains("FRENCH") ? 70 : 50;
    struct Expect {
        ButtonBase *button;
        QPointF at;
    };
    // Entries go row by row from left to right. The caption check below relies on that order when
    // it takes consecutive entries as neighbours.
    QList<Expect> grid;
    if (!clouds) {
        grid = {{page.bntLanguage(), {X0, Y0}},          {page.bntDisplay(), {X0 + w + g, Y0}},
                {page.bntSounds(), {X0 + 2 * (w + g), Y0}}, {page.bntAdvMode(), {X0, row2}},
                {page.bntFactoryReset(), {X0 + w + g, row2}}, {page.bntServiceTools(), {X0 + 2 * (w + g), row2}}};
    } else {
        // With clouds the gap stays at 50 for every language, French included. The upper row moves
        // 100 to the left to make room for its fourth button, while the lower row keeps the first
        // column at X0.
        grid = {{page.bntLanguage(), {X0 - 100, Y0}},
                {page.bntDisplay(), {X0 - 100 + (w + 50), Y0}},
                {page.bntSounds(), {X0 - 100 + 2 * (w + 50), Y0}},
                {page.bntServiceTools(), {X0 - 100 + 3 * (w + 50), Y0}},
                {page.bntAdvMode(), {X0, row2}},
                {page.bntFactoryReset(), {X0 + w + 50, row2}},
                {page.bntRetryieveToken(), {X0 + 2 * (w + 50), row2}}};
    }
    int shown = 0;
    // Counts the visible buttons actually in the scene, so a button that the expected grid does
    // not list makes the test fail too. The back-to-tool button is not part of the grid and is
    // left out.
    for (QGraphicsItem *item : page.scene()->items())
        if (auto *b = dynamic_cast<ButtonBase *>(item))
            shown += (b->isVisible() && b != page.bntBackToTool()) ? 1 : 0;
    QCOMPARE(shown, grid.size());
    QCOMPARE(page.bntRetryieveToken()->isVisible(), clouds);
    for (const Expect &e : grid)
        QCOMPARE(e.button->pos(), e.at);
    // Every button lies inside the panel.
    for (const Expect &e : grid)
        QVERIFY(QRectF(0, 0, 854, 480).contains(e.button->sceneBoundingRect()));
    // Neighbours' captions in a row keep half an em between them: closer,
    // they read as one line.
    auto captionSpan = [](const ButtonBase *b) {
        // A caption may be drawn in several lines; their rectangles are united in scene
        // coordinates, so the widest line decides the distance to the neighbour. Starting from an
        // empty rectangle is fine, as uniting it with another gives the other.
        QRectF span;
        for (const ButtonBase::DrawnText &t : b->drawnTexts())
            span |= b->sceneTransform().mapRect(t.rect);
        return span;
    };
    for (int i = 0; i + 1 < grid.size(); ++i) {
        // Skips the pair that spans the row change: entries 2 and 3 without clouds, 3 and 4 with
        // them.
        if (grid.at(i).at.y() != grid.at(i + 1).at.y())
            continue;
        // QFontInfo reports the font really in use, not the one requested. With an em of 20 pixels
        // the captions must stay at least 10 apart.
        const qreal em = QFontInfo(grid.at(i).button->bntFont()).pixelSize();
        const qreal gap = captionSpan(grid.at(i + 1).button).left() - captionSpan(grid.at(i).button).right();
        QVERIFY2(gap >= em / 2, qPrintable(QStringLiteral("%1 px between %2 and %3")
                                               .arg(gap).arg(grid.at(i).button->objectName(), grid.at(i + 1).button->objectName())));
    }
    QVERIFY(!page.bntBackToHome()->isVisible());
    // Hidden is not enough: the button must not have been added to the scene at all.
    QVERIFY(!page.bntBackToHome()->scene());
}

void TestSettingsPages::frenchSplitCaption()
{
    // The French caption's two lines are one caption of the key, broken where
    // the language breaks it and set into the key's column.
    for (const QString &language : {QStringLiteral("FRENCH-EU"), QStringLiteral("ENGLISH")}) {
        DeviceRootFixture root({{"language", language}, {"showCloud", "on"}});
        QVERIFY(root.isValid());
        SettingPage page;
        const bool french = language != QLatin1String("ENGLISH");
        QStringList drawn;
        // Collects the lines as they are painted, to compare with the stored caption, where ";"
        // marks the line break.
        for (const ButtonBase::DrawnText &t : page.bntFactoryReset()->drawnTexts())
            drawn << t.text;
        if (french) {
            QCOMPARE(page.captionOf(page.bntFactoryReset()), QStringLiteral("RÉINITIALISATION;USINE"));
            QCOMPARE(drawn, QStringList({QStringLiteral("RÉINITIALISATION"), QStringLiteral("USINE")}));
        } else {
            QCOMPARE(page.captionOf(page.bntFactoryReset()), QStringLiteral("FACTORY RESET"));
            // The kit may break it where the column asks for it.
            QCOMPARE(drawn.join(QLatin1Char(' ')), QStringLiteral("FACTORY RESET"));
        }
        // Nothing else on the page carries a caption line of its own.
        for (QGraphicsItem *item : page.scene()->items())
            QVERIFY(!dynamic_cast<QGraphicsProxyWidget *>(item) || !item->isVisible());
    }
}

// The network page's local choice greys the clouds out; a dialog of the
// menu must not hand them back.
void TestSettingsPages::cloudsKeepTheLocalChoiceThroughADialog()
{
    // Opening the dialog disables the menu and closing it enables the menu again. The test makes
    // sure that this general release passes over a clouds button that was already off for another
    // reason.
    DeviceRootFixture root({{"showCloud", "on"}});
    QVERIFY(root.isValid());
    SettingPage page;
    PanelView panel(page.scene());
    // Set before the dialog opens, so the page has to remember the choice while the dialog is up
    // and after it closes.
    page.setCloudsUsable(false);
    QVERIFY(!enabled(page.bntRetryieveToken()));
    QVERIFY(press(panel, "m_bnt_factoryReset"));
    QVERIFY(!enabled(page.bntRetryieveToken()));
    QVERIFY(press(panel, "m_factoryResetNo"));
    QVERIFY(!enabled(page.bntRetryieveToken()));
    // The other buttons must come back, or the previous check would also pass on a menu that
    // simply stayed locked.
    QVERIFY(enabled(page.bntDisplay()));
    QVERIFY(enabled(page.bntServiceTools()));
    page.setCloudsUsable(true);
    QVERIFY(enabled(page.bntRetryieveToken()));
}

void TestSettingsPages::noNetworkQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("netComesUp");
    QTest::addColumn<int>("toNetworkPage");
    QTest::newRow("yes, still down") << "m_askNewTokenYes" << false << 1;
    // If the network is up by the time of the answer, "yes" needs no network page. It does not go
    // on to the cloud choice either; the user presses the button again for that.
    QTest::newRow("yes, came up meanwhile") << "m_askNewTokenYes" << true << 0;
    QTest::newRow("no") << "m_askNewTokenNo" << false << 0;
}

// Whatever the answer, the menu is usable again afterwards.
void TestSettingsPages::noNetworkQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, netComesUp);
    QFETCH(int, toNetworkPage);
    DeviceRootFixture root({{"showCloud", "on"}});
    QVERIFY(root.isValid());
    SettingPage page;
    PanelView panel(page.scene());
    QSignalSpy network(&page, &SettingPage::sig_needTokenNoNetwork);
    QSignalSpy choose(&page, &SettingPage::sig_gotoChooseCloudPage);
    // Despite its name this call passes the network state into the page.
    page.getNetIsConnect(false);
    QVERIFY(press(panel, "m_bnt_retryieveToken"));
    // value(0) gives an empty string when no dialog is up, so the comparison fails cleanly instead
    // of reading past the list. The ";" is the message's line break.
    QCOMPARE(PanelView::dialogTexts(&panel.view()).value(0).replace(';', ' '),
             g_TextManager[T_CONNECTNOW].toUpper());
    QVERIFY(!enabled(page.bntServiceTools()));
    // Changes the state while the question is open: the answer must go by the state at the time of
    // the press, not by the one that raised the question.
    if (netComesUp)
        page.getNetIsConnect(true);
    QVERIFY(press(panel, answer));
    QCOMPARE(network.count(), toNetworkPage);
    QCOMPARE(choose.count(), 0);
    QVERIFY(!page.noNetworkQuestion()->tipHost()->isVisible());
    for (ButtonBase *b : {page.bntLanguage(), page.bntServiceTools(), page.bntRetryieveToken(), page.bntAdvMode()})
        QVERIFY(enabled(b));
    // With the network up the same button goes straight to the cloud choice, which shows that the
    // button works again and not merely that it is enabled.
    page.getNetIsConnect(true);
    QVERIFY(press(panel, "m_bnt_retryieveToken"));
    QCOMPARE(choose.count(), 1);
}

void TestSettingsPages::noNetworkQuestionClearsTheIcon_data()
{
    PageLanguage::addRows();
}

// "NINCS HÁLÓZATI KAPCSOLAT. CSATLAKOZIK MOST ?" and the other languages'
// questions stay below the box's icon and on its white panel.
void TestSettingsPages::noNetworkQuestionClearsTheIcon()
{
    QFETCH(int, language);
    DeviceRootFixture root({{"showCloud", "on"}});
    QVERIFY(root.isValid());
    // The page takes its texts while it is being built and when the question is raised, so the
    // language is set before the first and kept until after the second.
    PageLanguage::set(language);
    SettingPage page;
    page.getNetIsConnect(false);
    page.retrieveToken();
    // Back to English before the first check that can fail: a failing QVERIFY leaves the function
    // at once, and the language would stay switched for the tests that follow.
    PageLanguage::setEnglish();
    QVERIFY(page.noNetworkQuestion()->tipHost()->isVisible());
    // The helper returns an empty string when the message fits and otherwise a description, which
    // becomes the failure text.
    const QString problem = SceneRects::messageOutOfRoom(page.noNetworkQuestion());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestSettingsPages::advancedLayout_data()
{
    PageLanguage::addRows();
}

// Every row whole on the light panel, under the status bar, its switch, labels
// and caption clear of one another, of the other rows and of the back button.
void TestSettingsPages::advancedLayout()
{
    QFETCH(int, language);
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    PageLanguage::set(language);
    AdvModePage page;
    page.initGcodeAndHelpful();
    // Restored before the checks for the same reason as in noNetworkQuestionClearsTheIcon.
    PageLanguage::setEnglish();
    QStringList names;
    // Builds four object names for each row. For gcode they are m_btn_on_gcode, m_label_gcode_on,
    // m_label_gcode_off and m_label_gcode_tip, which makes twelve in total.
    for (const char *row : {"gcode", "help", "level"})
        names << QStringLiteral("m_btn_on_%1").arg(row) << QStringLiteral("m_label_%1_on").arg(row)
              << QStringLiteral("m_label_%1_off").arg(row) << QStringLiteral("m_label_%1_tip").arg(row);
    const QList<SceneRects::Named> rows = SceneRects::of(page.scene(), names);
    const QRectF panel = SceneRects::of(page.scene(), QStringLiteral("m_panel"));
    QVERIFY(!panel.intersects(SceneRects::statusBar()));
    const QString out = SceneRects::outside(rows, panel);
    QVERIFY2(out.isEmpty(), qPrintable(out));
    // The back button joins only the spacing check, with a minimum of 4; it is not required to lie
    // on the panel.
    const QString close =
        SceneRects::tooClose(rows + SceneRects::of(page.scene(), QStringList{QStringLiteral("m_bnt_back")}), 4);
    QVERIFY2(close.isEmpty(), qPrintable(close));
}

void TestSettingsPages::advancedSwitches_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("after");      // key=value; "key=" for a key never written
    QTest::addColumn<int>("dialogText");     // -1 none, else the text id shown on top

    // Opening the question must not create the key, not even with the value "off".
    QTest::newRow("g-code question writes nothing")
        << "" << QStringList{"m_btn_on_gcode"} << "g-code=" << int(T_OVERRIDE);
    // Anything but "on" counts as off, so the press raises the question. Cancelling leaves the odd
    // value as it was instead of tidying it up.
    QTest::newRow("g-code other text is off")
        << "g-code=yes" << QStringList{"m_btn_on_gcode", "m_g_code_warn_cancel"} << "g-code=yes" << -1;
    QTest::newRow("g-code close is cancel")
        << "g-code=off" << QStringList{"m_btn_on_gcode", "m_g_code_warn_close"} << "g-code=off" << -1;
    // Accepting stores "on" and keeps the box open with a second text in place of the question.
    QTest::newRow("g-code accept")
        << "g-code=off" << QStringList{"m_btn_on_gcode", "m_g_code_warn_accept"} << "g-code=on" << int(T_OVERRIDING);
    QTest::newRow("g-code accept then close")
        << "g-code=off" << QStringList{"m_btn_on_gcode", "m_g_code_warn_accept", "m_g_code_warn_close"}
        << "g-code=on" << -1;
    // Switching off needs no confirmation: one press stores "off" and no box appears.
    QTest::newRow("g-code off at once") << "g-code=on" << QStringList{"m_btn_on_gcode"} << "g-code=off" << -1;
    QTest::newRow("helpful on") << "helpful=off" << QStringList{"m_btn_on_help"} << "helpful=on" << -1;
    QTest::newRow("helpful twice") << "helpful=on" << QStringList{"m_btn_on_help", "m_btn_on_help"} << "helpful=on"
                                   << -1;
    // A missing key counts as off, so the first press stores "on".
    QTest::newRow("helpful missing") << "" << QStringList{"m_btn_on_help"} << "helpful=on" << -1;
    QTest::newRow("auto level off") << "autoLevel=on" << QStringList{"m_btn_on_level"} << "autoLevel=off" << -1;
    QTest::newRow("auto level back on")
        << "autoLevel=on" << QStringList{"m_btn_on_level", "m_btn_on_level"} << "autoLevel=on" << -1;
}

void TestSettingsPages::advancedSwitches()
{
    QFETCH(QString, before);
    QFETCH(QStringList, presses);
    QFETCH(QString, after);
    QFETCH(int, dialogText);
    DeviceRootFixture root(keys(before));
    QVERIFY(root.isValid());
    AdvModePage page;
    page.initGcodeAndHelpful();
    PanelView panel(page.scene());
    for (const QString &name : presses)
        QVERIFY2(press(panel, name), qPrintable(name));
    // The expectation uses the same notation as the starting settings, but here an empty value
    // means that the key must not exist. Comparing it with stored would also accept a key written
    // empty.
    const auto expected = keys(after);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it.value().isEmpty())
            QVERIFY2(!hasStored(root, it.key()), qPrintable(it.key()));
        else
            QCOMPARE(stored(root, it.key()), it.value());
    }
    const QStringList texts = PanelView::dialogTexts(&panel.view());
    if (dialogText < 0) {
        // A closed box is taken out of the scene, so its host item has no scene at all.
        QVERIFY(!page.gcodeWarn()->tipHost()->scene());
    } else {
        // A fitted message keeps its line breaks (";") in the field's text.
        auto read = [](QString t) { return t.replace(QLatin1Char(';'), QLatin1Char(' ')).simplified(); };
        QStringList shown;
        // The shown texts and the expected one go through the same clean-up, so a language table
        // entry with line breaks of its own still matches.
        for (const QString &t : texts)
            shown << read(t);
        QVERIFY2(shown.contains(read(g_TextManager[dialogText].toUpper())), qPrintable(shown.join(QLatin1Char('|'))));
        // The statement has no buttons left but its close button.
        const bool statement = dialogText == T_OVERRIDING;
        QCOMPARE(page.gcodeWarn()->bButtonRight()->isVisible(), !statement);
        QCOMPARE(page.gcodeWarn()->bButtonLeft()->isVisible(), !statement);
        QVERIFY(page.gcodeWarn()->closeDialog()->isVisible());
    }
    // What the page shows is what the file says.
    page.initGcodeAndHelpful();
    // The page reads its switches again from the file before this comparison. A key that is
    // missing or holds another text, such as "yes", must show as off.
    QCOMPARE(page.gcodeIsOn(), stored(root, "g-code") == QLatin1String("on"));
    QCOMPARE(page.helpIsOn(), stored(root, "helpful") == QLatin1String("on"));
    QCOMPARE(page.autoLevelIsOn(), stored(root, "autoLevel") == QLatin1String("on"));
}

void TestSettingsPages::quickTipReminder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("helpful");
    QTest::addColumn<bool>("advancedShown");
    QTest::newRow("turn off reminders") << "m_bnt_reminderTurnOff" << "on" << true;
    QTest::newRow("accept") << "m_bnt_reminderAccept" << "off" << false;
}

// Every tenth platform-clear confirmation brings the quick tip; its "TURN OFF
// REMINDERS" stores helpful "on" and opens the advanced switches, whose back
// button then leads home.
void TestSettingsPages::quickTipReminder()
{
    QFETCH(QString, button);
    QFETCH(QString, helpful);
    QFETCH(bool, advancedShown);
    auto settings = HostFixture::normalSettings();
    // Reminders come only while helpful is "off", so the fixture's usual settings are overridden
    // here.
    settings.insert("helpful", "off");
    HostFixture fx(settings);
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QVERIFY(QTest::qWaitFor([host] { return host->mainView()->scene() == host->homePage().scene(); }, kWaitMs));
    BuildMachinePage &machine = host->buildManager()->machinePage();
    // The build page is not the scene in the main view at this point, so it gets a panel of its
    // own. The presses after the jump to the advanced page use the main view again.
    PanelView panel(machine.scene());
    for (int i = 0; i < 10; ++i) {
        // Checked at the start of each round, that is after 0 to 9 confirmations; the tip may
        // appear only after the tenth, checked below the loop.
        QVERIFY(!machine.reminderTip()->tipHost()->scene());
        machine.screenBedCleanLock();
        QVERIFY(press(panel, "m_bnt_bedCleanAccept"));
    }
    QVERIFY(machine.reminderTip()->tipHost()->scene());
    QVERIFY(press(panel, button));
    QVERIFY(!machine.reminderTip()->tipHost()->scene());
    QCOMPARE(stored(fx.root(), "helpful"), helpful);
    // Works both ways: turning reminders off must open the advanced page, and accepting must not.
    QCOMPARE(host->mainView()->scene() == host->advModePage().scene(), advancedShown);
    if (advancedShown) {
        QVERIFY(host->advModePage().helpIsOn());
        QString why;
        QVERIFY2(PanelView::press(host->mainView(), "m_bnt_back", &why), qPrintable(why));
        QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    }
}

void TestSettingsPages::advancedBackLeadsWhereItCameFrom_data()
{
    QTest::addColumn<bool>("fromQuickTip");
    QTest::newRow("from the settings menu") << false;
    QTest::newRow("from the quick tip") << true;
}

void TestSettingsPages::advancedBackLeadsWhereItCameFrom()
{
    QFETCH(bool, fromQuickTip);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QVERIFY(QTest::qWaitFor([host] { return host->mainView()->scene() == host->homePage().scene(); }, kWaitMs));
    QString why;
    if (fromQuickTip) {
        // Sends the signal behind the tip's button directly, which spares the ten confirmations of
        // quickTipReminder.
        emit host->buildManager()->sig_countClickTurnOffBuildView();
    } else {
        emit host->homePage().sig_settings();
        QVERIFY2(PanelView::press(host->mainView(), "m_bnt_advMode", &why), qPrintable(why));
    }
    QCOMPARE(host->mainView()->scene(), host->advModePage().scene());
    QVERIFY2(PanelView::press(host->mainView(), "m_bnt_back", &why), qPrintable(why));
    QCOMPARE(host->mainView()->scene(),
             fromQuickTip ? host->homePage().scene() : host->settingPage().scene());
    // The mark is used once: the next visit from the menu returns to the menu.
    emit host->homePage().sig_settings();
    QVERIFY2(PanelView::press(host->mainView(), "m_bnt_advMode", &why), qPrintable(why));
    QVERIFY2(PanelView::press(host->mainView(), "m_bnt_back", &why), qPrintable(why));
    QCOMPARE(host->mainView()->scene(), host->settingPage().scene());
}

void TestSettingsPages::soundLevel_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("lastMixer");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("leaves");

    // The scale runs from 87 for 0 % to 127 for 100 % in steps of 8, each worth 20 %. An empty
    // volume starts at the top, and 127 is stored without any press.
    QTest::newRow("empty key") << "" << QStringList{} << "127" << "127" << "100 %" << 0;
    // 127 less two steps of 8 is 111, three steps above 87 and so 60 %. The presses change the
    // mixer but not the stored value.
    QTest::newRow("two downs") << "127" << QStringList{"m_bnt_soundDown", "m_bnt_soundDown"} << "111" << "127"
                               << "60 %" << 0;
    // Close sets the mixer back to the stored 127, while the text keeps the last previewed level.
    QTest::newRow("close restores")
        << "127" << QStringList{"m_bnt_soundDown", "m_bnt_soundDown", "m_btnClose"} << "127" << "127" << "60 %" << 1;
    // 87 plus two steps is 103, shown as 40 %. Accept is what writes it to the settings.
    QTest::newRow("accept two ups from 87")
        << "87" << QStringList{"m_bnt_soundUp", "m_bnt_soundUp", "m_btnAccept"} << "103" << "103" << "40 %" << 1;
    // At either end a press leaves the level alone but still sets the mixer and plays the sound,
    // as the command counts below require.
    QTest::newRow("down at the bottom") << "87" << QStringList{"m_bnt_soundDown"} << "87" << "87" << "0 %" << 0;
    QTest::newRow("up at the top") << "127" << QStringList{"m_bnt_soundUp"} << "127" << "127" << "100 %" << 0;
    // A value between two steps shows the lower one: 100 is 13 above 87, one whole step, so 20 %.
    // One press up gives 108, two whole steps, so 40 %.
    QTest::newRow("stored 100") << "100" << QStringList{} << "100" << "100" << "20 %" << 0;
    QTest::newRow("stored 100, up") << "100" << QStringList{"m_bnt_soundUp"} << "108" << "100" << "40 %" << 0;
    // Text that is no number sets the mixer to 0 and shows nothing; closing leaves the stored text
    // untouched.
    QTest::newRow("no number, close") << "loud" << QStringList{"m_btnClose"} << "0" << "loud" << "" << 1;
}

void TestSettingsPages::soundLevel()
{
    QFETCH(QString, volume);
    QFETCH(QStringList, presses);
    QFETCH(QString, lastMixer);
    QFETCH(QString, storedAfter);
    QFETCH(QString, shown);
    QFETCH(int, leaves);
    // An empty volume in the data row means no volume key at all, not one with an empty value.
    DeviceRootFixture root(volume.isEmpty() ? QMap<QString, QString>{} : QMap<QString, QString>{{"volume", volume}});
    QVERIFY(root.isValid());
    BuzzerControlPage page;
    PanelView panel(page.scene());
    QSignalSpy back(&page, &BuzzerControlPage::sig_backToSettingPage);
    page.volumeInit();
    for (const QString &name : presses)
        QVERIFY2(press(panel, name), qPrintable(name));
    // One preview for volumeInit and one for each press up or down. "close restores" has two
    // downs, so three sounds; its close adds a fourth mixer command without a sound.
    const int previews = 1 + int(presses.count("m_bnt_soundDown") + presses.count("m_bnt_soundUp"));
    // The commands run in the background. Once the last sound is recorded, the mixer commands can
    // be counted without a further wait.
    QTRY_COMPARE_WITH_TIMEOUT(commandsNamed(root, "mplayer").size(), previews, kWaitMs);
    for (const QStringList &c : commandsNamed(root, "mplayer"))
        QCOMPARE(c, (QStringList{"mplayer", "/tmp/mnt/dev/mmcblk0p3/soundFile/sound.wav"}));
    const QList<QStringList> mixer = commandsNamed(root, "amixer");
    QCOMPARE(mixer.size(), previews + int(presses.contains("m_btnClose")));
    QCOMPARE(mixer.last(), (QStringList{"amixer", "cset", "numid=7", lastMixer}));
    QCOMPARE(stored(root, "volume"), storedAfter);
    QCOMPARE(page.shownText(), shown);
    QCOMPARE(back.count(), leaves);
}

// Scrolls a list until the row shows, then taps it.
static bool tapRow(ViewBase *view, WifiListPage &list, const QString &text)
{
    // The limit of 40 presses ends the search for a text that is not in the list. The list is
    // checked before each press, so a row already in view needs no scrolling.
    for (int i = 0; i < 40 && !list.shownRows().contains(text); ++i)
        if (!PanelView::press(view, "m_bnt_down"))
            return false;
    // Row buttons are named by their place on the screen, not in the list, so the index is looked
    // up after scrolling. indexOf gives -1 when the text was not found, and the tap is then
    // skipped.
    const int row = list.shownRows().indexOf(text);
    return row >= 0 && PanelView::press(view, QStringLiteral("row%1").arg(row));
}

void TestSettingsPages::countryThenLanguage()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHost();
    QVERIFY(QTest::qWaitFor([host] { return host->mainView()->scene() == host->homePage().scene(); }, kWaitMs));
    emit host->homePage().sig_settings();
    QString why;
    QVERIFY2(PanelView::press(host->mainView(), "m_bnt_language", &why), qPrintable(why));
    QCOMPARE(host->mainView()->scene(), host->countryPage().scene());
    QVERIFY(tapRow(host->mainView(), host->countryPage(), "UNITED KINGDOM"));
    // The tap stores the country at once, without a separate confirmation, and then leads on to
    // the language list.
    QCOMPARE(stored(fx.root(), "country"), QStringLiteral("UNITED KINGDOM"));
    QVERIFY(host->mainView()->scene() != host->countryPage().scene());
    QVERIFY(!PanelView::findButton(host->mainView(), "m_bnt_close")->isVisible());
    // The language list has no blank rows; the second row is Spanish, the fourth German.
    QVERIFY2(PanelView::press(host->mainView(), "row3", &why), qPrintable(why));
    QCOMPARE(stored(fx.root(), "language"), QStringLiteral("GERMAN"));
    // Choosing the language must not disturb the country stored just before; the restart comes
    // once, after the language and not after the country.
    QCOMPARE(stored(fx.root(), "country"), QStringLiteral("UNITED KINGDOM"));
    QCOMPARE(countOf(fx.root().runnerCommands(), {"reboot"}), 1);
    QVERIFY(PanelView::dialogTexts(host->mainView()).contains(g_TipTextManager[TIP_WATING].toUpper()));
    // The arrows are dead while the printer restarts: a touch lands, the list stays.
    auto *top = qobject_cast<ButtonBase *>(PanelView::findButton(host->mainView(), "row0"));
    QVERIFY(top);
    const QString before = top->buttonName();
    // The result is ignored on purpose: it does not matter whether the press is accepted, only
    // that the first row still shows the same text.
    PanelView::press(host->mainView(), "m_bnt_down");
    QCOMPARE(qobject_cast<ButtonBase *>(PanelView::findButton(host->mainView(), "row0"))->buttonName(), before);
}

void TestSettingsPages::listsDuringTheFirstStart_data()
{
    QTest::addColumn<QString>("firstStart");
    QTest::addColumn<bool>("language");     // else the country list
    QTest::addColumn<bool>("home");         // the home signal, else close
    QTest::newRow("country close, first start") << "1" << false << false;
    QTest::newRow("country home, first start") << "1" << false << true;
    QTest::newRow("language home, first start") << "1" << true << true;
    QTest::newRow("country close, later") << "0" << false << false;
    QTest::newRow("language home, later") << "0" << true << true;
}

// A blank row chooses nothing; during the first start leaving a list only
// brings up the notice, which holds the arrows until it is accepted.
void TestSettingsPages::listsDuringTheFirstStart()
{
    QFETCH(QString, firstStart);
    QFETCH(bool, language);
    QFETCH(bool, home);
    DeviceRootFixture root({{"firstStart", firstStart}, {"country", "CANADA"}, {"language", "ENGLISH"}});
    QVERIFY(root.isValid());
    // Both lists derive from WifiListPage, so one pointer lets the same steps and signals drive
    // either of them.
    std::unique_ptr<WifiListPage> list;
    if (language)
        list.reset(new LanguagePage);
    else
        list.reset(new Country);
    PanelView panel(list->scene());
    // Sends the list's own choice signal with nothing but spaces, as a tap on a blank row would.
    // Neither key may change and no command may run.
    emit list->sig_ssid(QStringLiteral("  "));
    QCOMPARE(stored(root, "country"), QStringLiteral("CANADA"));
    QCOMPARE(stored(root, "language"), QStringLiteral("ENGLISH"));
    QVERIFY(root.runnerCommands().isEmpty());
    if (home)
        emit list->sig_home();
    else
        emit list->sig_back();
    // Anything but "0" counts as a first start in this expectation; the data rows use "0" and "1".
    const bool held = firstStart != QLatin1String("0");
    QCOMPARE(PanelView::dialogTexts(&panel.view()).contains(g_TipTextManager[TIP_FIRSTSTART].toUpper()), held);
    // The plain pressButton is used because a failed press is the expected result while the notice
    // is up.
    QCOMPARE(panel.pressButton("m_bnt_down"), !held);
    if (held) {
        QVERIFY(press(panel, "m_firstTipAccept"));
        QVERIFY(PanelView::dialogTexts(&panel.view()).isEmpty());
        // Accepting the notice must release the arrows as well as remove its text.
        QVERIFY(press(panel, "m_bnt_down"));
    }
}

void TestSettingsPages::nozzleGapOffset_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("shown");

    const QStringList threePlus{"m_zPlus", "m_zPlus", "m_zPlus"};
    // Each press moves the offset by 0.1 and stores it right away.
    QTest::newRow("three plus from 0") << "0" << threePlus << "0.3" << "0.3mm";
    // 9.95 plus 0.1 would be 10.05, so the result is cut to the limit of 10. The limit on the
    // other side is -10.
    QTest::newRow("plus stops at 10") << "9.95" << QStringList{"m_zPlus"} << "10" << "10mm";
    QTest::newRow("plus at 10") << "10" << QStringList{"m_zPlus"} << "10" << "10mm";
    QTest::newRow("minus stops at -10") << "-10" << QStringList{"m_zMinus"} << "-10" << "-10mm";
    // An empty key counts as 0 for the first step, as does text that is no number. Without a press
    // nothing is written and only the unit is shown.
    QTest::newRow("minus from an empty key") << "" << QStringList{"m_zMinus"} << "-0.1" << "-0.1mm";
    QTest::newRow("empty key shown") << "" << QStringList{} << "" << "mm";
    QTest::newRow("no number") << "abc" << QStringList{"m_zPlus"} << "0.1" << "0.1mm";
    QTest::newRow("down to exactly 0") << "0.1" << QStringList{"m_zMinus"} << "0" << "0mm";
    // In binary floating point 0.3 less 0.1 comes out slightly below 0.2, so the result has to be
    // rounded before it is stored and shown. The row above asks the same of a result of exactly 0.
    QTest::newRow("no drift") << "0.3" << QStringList{"m_zMinus"} << "0.2" << "0.2mm";
    // Unlike on the sound page, close does not undo the steps: 1.2 plus three times 0.1 stays
    // stored as 1.5.
    QTest::newRow("close keeps the steps") << "1.2" << (threePlus + QStringList{"m_btnClose"}) << "1.5" << "1.5mm";
    // Accept stores the value as a number, so "0.30" becomes "0.3", while the text on the page
    // keeps its old form.
    QTest::newRow("accept rewrites") << "0.30" << QStringList{"m_btnAccept"} << "0.3" << "0.30mm";
}

void TestSettingsPages::nozzleGapOffset()
{
    QFETCH(QString, before);
    QFETCH(QStringList, presses);
    QFETCH(QString, storedAfter);
    QFETCH(QString, shown);
    // The key is written for every row, also with an empty value, unlike the volume key in
    // soundLevel.
    DeviceRootFixture root({{"zoffset", before}});
    QVERIFY(root.isValid());
    ZaxisOffsetPage page;
    page.setPageInit();
    PanelView panel(page.scene());
    // The two ways out have separate signals: sig_close for the close button and sig_back for
    // accept. Both counts are checked in every row, so one cannot stand in for the other.
    QSignalSpy close(&page, &ZaxisOffsetPage::sig_close);
    QSignalSpy accepted(&page, &ZaxisOffsetPage::sig_back);
    for (const QString &name : presses)
        QVERIFY2(press(panel, name), qPrintable(name));
    QCOMPARE(stored(root, "zoffset"), storedAfter);
    QCOMPARE(page.shownText(), shown);
    QCOMPARE(close.count(), int(presses.contains("m_btnClose")));
    QCOMPARE(accepted.count(), int(presses.contains("m_btnAccept")));
}

// Provides main with the application object that scenes and widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
