// The agreement and licence pages: which file they show, scrolling, accept.
#include "DeviceRootFixture.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/HomePage/EULA_Page.h"
#include "classParts/HomePage/License_Page.h"
#include "device/DeviceRoot.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using Settings = QMap<QString, QString>;

namespace {

QString firstLine(QTextEdit *field)
{
    // A text without a line break comes back whole, and an empty field gives an empty string.
    return field->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

// Gives the expected first line straight from the file under the fixture's root. readLine keeps
// the line end, so trimmed() takes it off. A file that can't be opened gives an empty string,
// which can't match the page's failure text.
QString programText(const DeviceRootFixture &fx, const QString &name)
{
    QFile f(fx.host("/opt/project/" + name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QString();
}

// Widgets stand in a scene inside proxies, so each item is cast to a proxy first and its widget to
// a label second. items() lists the topmost item first, so the topmost label is returned, or null
// when there is none.
QLabel *heading(EULA_Page &page)
{
    for (QGraphicsItem *item : page.scene()->items())
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            if (auto *label = qobject_cast<QLabel *>(proxy->widget()))
                return label;
    return nullptr;
}

}  // namespace

// Each test builds its own fixture before its pages, so settings don't carry over between tests.
// The loaded language does, as it is global.
class TestTextPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_languageInit(); }
    void agreementFile_data();
    void agreementFile();
    void scrollingStopsAtTheEnds();
    void acceptEndsFirstStartBeforeTelling();
    void licence();
    void textTakenAsWritten_data();
    void textTakenAsWritten();
};

void TestTextPages::agreementFile_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // The same country as the next row, but showCloud "on" outranks it: the general file is
    // expected here, the Australian one there.
    QTest::newRow("clouds on, Australia") << Settings{{"showCloud", "on"}, {"country", "AUSTRALIA"}}
                                          << "EULA_file.txt" << "EULA :";
    QTest::newRow("Australia") << Settings{{"showCloud", "off"}, {"country", "AUSTRALIA"}} << "EULA_AUS_FILE.txt"
                               << "EULA :";
    QTest::newRow("New Zealand") << Settings{{"showCloud", "off"}, {"country", "NEW ZEALAND"}}
                                 << "EULA_AUS_FILE.txt" << "EULA :";
    QTest::newRow("China, English") << Settings{{"showCloud", "off"}, {"country", "CHINA"}, {"language", "ENGLISH"}}
                                    << "EULA_CHINA_ENGLISH_FILE.txt" << "EULA :";
    QTest::newRow("China, Chinese") << Settings{{"showCloud", "off"}, {"country", "CHINA"}, {"language", "CHINESE"}}
                                    << "EULA_CHINA_FILE.txt" << QString::fromUtf8("最终用户许可协议:");
    // An empty name stands for no file at all, and the page must then show its failure text.
    QTest::newRow("no agreement applies") << Settings{{"showCloud", "off"}, {"country", "GERMANY"}} << ""
                                          << "EULA :";
}

void TestTextPages::agreementFile()
{
    QFETCH(Settings, settings);
    QFETCH(QString, file);
    QFETCH(QString, title);
    DeviceRootFixture fx(settings);
    QVERIFY(fx.isValid());
    QVERIFY(DeviceRoot::isActive());
    // The heading depends on the loaded language, so this has to come before the page is built.
    g_loadLanguage(PickSettingsConf().languageFirmware());

    EULA_Page page;
    QCOMPARE(EULA_Page::agreementFileName(), file);
    if (file.isEmpty())
        QCOMPARE(page.textField()->toPlainText(), QString("file open failed."));
    else
        QCOMPARE(firstLine(page.textField()), programText(fx, file));
    QLabel *label = heading(page);
    QVERIFY(label);
    QCOMPARE(label->text(), title);
    QCOMPARE(label->font().pointSize(), title == "EULA :" ? 30 : 25);
    // Puts English back after the Chinese row, so the next test starts from it.
    g_loadLanguage(ENGLISH);
}

void TestTextPages::scrollingStopsAtTheEnds()
{
    DeviceRootFixture fx({{"showCloud", "on"}});
    QVERIFY(fx.isValid());
    EULA_Page page;
    page.isVisableBar(true);
    QScrollBar *bar = page.textField()->verticalScrollBar();
    // With less room than one step, the bar would stop short of 170 and the exact positions below
    // would not hold.
    QVERIFY(bar->maximum() > 170);  // the text is longer than the field
    QCOMPARE(bar->value(), bar->minimum());
    emit page.bntAccept()->released();  // nothing scrolls on accept
    page.textUp();
    QCOMPARE(bar->value(), bar->minimum());
    page.textDown();
    QCOMPARE(bar->value(), 170);
    // 200 steps of 170 cover 34000, far enough to run into the end and show that the bar stays
    // there.
    for (int i = 0; i < 200; ++i)
        page.textDown();
    QCOMPARE(bar->value(), bar->maximum());
    page.textUp();
    QCOMPARE(bar->value(), bar->maximum() - 170);
}

void TestTextPages::acceptEndsFirstStartBeforeTelling()
{
    DeviceRootFixture fx({{"firstStart", "1"}, {"showCloud", "on"}});
    QVERIFY(fx.isValid());
    EULA_Page page;
    QString firstStartWhenTold;
    // The connection is direct, so the setting is read while the signal is being sent. A page that
    // stored "0" only afterwards would leave "1" here, and one that never signalled an empty
    // string.
    connect(&page, &EULA_Page::sigAcceptEULA, this, [&] { firstStartWhenTold = PickSettingsConf().getFirstStart(); });
    emit page.bntAccept()->released();
    QCOMPARE(firstStartWhenTold, QString("0"));
}

void TestTextPages::licence()
{
    DeviceRootFixture fx({{"language", "GERMAN"}});
    QVERIFY(fx.isValid());
    {
        License_Page page;
        QCOMPARE(firstLine(page.textField()), programText(fx, "licenses-a8.txt"));
        QCOMPARE(page.bntAccept()->bntFont().pointSize(), 16);
        page.isVisableBar(false);
        QCOMPARE(page.textField()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QScrollBar *bar = page.textField()->verticalScrollBar();
        page.textDown();
        // One step is 200 here, against 170 on the agreement page. A shorter range ends it early:
        // a maximum of 150 gives 150.
        QCOMPARE(bar->value(), qMin(200, bar->maximum()));
        // The step down above moved the bar if the text is long enough, so entering the page has
        // to bring it back to the top.
        page.intoLicensePage();
        QCOMPARE(bar->value(), bar->minimum());
        QSignalSpy accepted(&page, &License_Page::sig_licensePageAccept);
        emit page.bntAccept()->released();
        QCOMPARE(accepted.size(), 1);
    }
    // The text is gone before the second page is built, so that page has nothing to open.
    QVERIFY(QFile::remove(fx.host("/opt/project/licenses-a8.txt")));
    License_Page missing;
    QCOMPARE(missing.textField()->toPlainText(), QString("file open failed."));
}

void TestTextPages::textTakenAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    // Qt's guess between plain and rich text would take this line for HTML and swallow the tag.
    QTest::newRow("tag named in the text") << QByteArray("Use the <b> tag to mark it.\nSecond line.\n");
    QTest::newRow("entities") << QByteArray("Write &lt;name&gt; &amp; more.\n");
    QTest::newRow("markup") << QByteArray("<p>Clause <i>one</i></p>\n<!-- not a comment -->\n<br>\n");
    QTest::newRow("blank lines and CR LF") << QByteArray("Title\r\n\r\n  indented <x>\r\nend");
}

// Agreement and licence are shown exactly as their files hold them.
void TestTextPages::textTakenAsWritten()
{
    QFETCH(QByteArray, text);
    // showCloud "on" makes the agreement page choose EULA_file.txt, one of the two files
    // overwritten below.
    DeviceRootFixture fx({{"showCloud", "on"}});
    QVERIFY(fx.isValid());
    for (const char *name : {"EULA_file.txt", "licenses-a8.txt"}) {
        // The file object ends with each pass, which closes it and puts the bytes on disk before
        // the pages read them.
        QFile f(fx.host(QStringLiteral("/opt/project/") + QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // The field holds bare line feeds and no final one: "Title\r\n\r\n" at the start of a text
    // becomes "Title\n\n", and "more.\n" at its end becomes "more.". Only a single closing line
    // feed is dropped.
    QString expected = QString::fromUtf8(text).remove(QLatin1Char('\r'));
    if (expected.endsWith(QLatin1Char('\n')))
        expected.chop(1);
    EULA_Page eula;
    QCOMPARE(eula.textField()->toPlainText(), expected);
    License_Page licence;
    QCOMPARE(licence.textField()->toPlainText(), expected);
}

QTEST_MAIN(TestTextPages)
#include "tst_textpages.moc"
