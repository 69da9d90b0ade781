// The service page's contact lines follow the country chosen at first start,
// and the cloud notice page's lines follow the cloud switch, the region and
// which cloud's queue came back empty.
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/BuildWorks/NoConnectCloud.h"
#include "classParts/ToolPage/ServicePage.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Checks two page classes against the settings they start from and the arguments they are given. A
// test first builds a device root holding its settings, then loads the English texts, and only
// then creates the page, so the page starts from that root. The table-driven tests take a settings
// combination and the expected lines from their _data slot, which Qt Test runs beforehand, and
// build a new root and page for each row. The last test calls the notice page directly and presses
// its keys through a panel view.
class TestNoticePages : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the language setup is in place before a test calls
    // g_loadLanguage.
    void initTestCase() { g_languageInit(); }
    void serviceLines_data();
    void serviceLines();
    void emptyQueueNotice_data();
    void emptyQueueNotice();
    void noCloudNoticeAndBack();
};

void TestNoticePages::serviceLines_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // An upper limit, not the exact size: serviceLines() accepts a smaller font where the next
    // size up would not fit the row.
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QPointF>("icon");
    const QStringList head{"FOR HELP PLEASE CONTACT", "TOLVAN CUSTOMER SERVICE:"};
    const QStringList northAmerica = head + QStringList{"+00 800 000 000", "www.example.com/support", "support@example.com"};
    QTest::newRow("United States") << "UNITED STATES" << "ENGLISH" << northAmerica << 30 << QPointF(400, 150);
    QTest::newRow("Canada") << "CANADA" << "FRENCH-CANADIAN" << northAmerica << 20 << QPointF(400, 150);
    QTest::newRow("Mexico") << "MEXICO" << "SPANISH-NA" << northAmerica << 25 << QPointF(400, 150);
    // The blank entries are needed: the whole list is compared, so a country with one address must
    // still give five lines.
    QTest::newRow("Germany") << "GERMANY" << "GERMAN"
                             << head + QStringList{"www.example.com/support", "", ""} << 25 << QPointF(400, 150);
    QTest::newRow("Russia") << "RUSSIA" << "RUSSIAN"
                            << head + QStringList{"www.example.com/support", "", ""} << 20 << QPointF(400, 150);
    QTest::newRow("China") << "CHINA" << "CHINESE"
                           << head + QStringList{"www.example.cn/support", "", ""} << 22 << QPointF(420, 145);
}

void TestNoticePages::serviceLines()
{
    QFETCH(QString, country);
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    QFETCH(int, pointSize);
    QFETCH(QPointF, icon);
    DeviceRootFixture fx({{"country", country}, {"language", language}});
    QVERIFY(fx.isValid());
    // English texts: the table's translations are not what this checks.
    g_loadLanguage(ENGLISH);
    ServicePage page;
    QCOMPARE(page.lines(), lines);
    for (int i = 0; i < ServicePage::kLines; ++i) {
        // The language's size, a point smaller at a time only where a line's
        // ink (an address's descenders) would leave its row.
        QLabel *label = page.label(i);
        const QFontMetricsF fm(label->font());
        // tightBoundingRect() is relative to the text's origin on the baseline, so the ink is
        // moved to where a centred line puts it. With a label 44 high, a font height of 30 and an
        // ascent of 24, the baseline lies at 7 + 24 = 31.
        const QRectF ink = fm.tightBoundingRect(label->text())
                               .translated((label->width() - fm.horizontalAdvance(label->text())) / 2,
                                           (label->height() - fm.height()) / 2 + fm.ascent());
        // Blank lines are let through first, because contains() is false for a null rectangle. One
        // pixel of slack is given on each side.
        QVERIFY2(label->text().isEmpty() || QRectF(label->rect()).adjusted(-1, -1, 1, 1).contains(ink),
                 qPrintable(label->text()));
        QVERIFY(label->font().pointSize() <= pointSize);
        // A reduced size must be the largest that fits. With a limit of 25 and a label at 23, the
        // ink at 24 has to leave the row.
        if (label->font().pointSize() < pointSize) {
            QFont larger = label->font();
            larger.setPointSize(label->font().pointSize() + 1);
            const QFontMetricsF lfm(larger);
            // No horizontal shift, since only the top and bottom are read below; a line shrunk
            // merely for its width would fail.
            const QRectF largerInk = lfm.tightBoundingRect(label->text())
                                         .translated(0, (label->height() - lfm.height()) / 2 + lfm.ascent());
            QVERIFY2(largerInk.bottom() > label->height() + 1 || largerInk.top() < -1, qPrintable(label->text()));
        }
        // Centred on the 30 px row at 200 + 45 i, as tall as the pitch allows.
        QCOMPARE(page.label(i)->geometry().top() + page.label(i)->geometry().height() / 2, 200 + 45 * i + 15);
        // The first label starts at 215 - 22 = 193 and ends before 237, and the next starts at
        // 238, so neighbouring labels do not overlap.
        QCOMPARE(page.label(i)->geometry().height(), 44);
        QCOMPARE(page.label(i)->geometry().width(), 810);
    }
    QCOMPARE(page.icon()->pos(), icon);
}

void TestNoticePages::emptyQueueNotice_data()
{
    QTest::addColumn<QString>("cloudSwitch");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("printerOs");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<QStringList>("lines");
    const QStringList os{"THE PRINT QUEUE IS EMPTY.", "PLEASE VISIT PRINT.EXAMPLE.COM", "TO ADD A PRINT TO THE QUEUE."};
    const QStringList osEu{"THE PRINT QUEUE IS EMPTY.", "PLEASE VISIT EU.CLOUD.EXAMPLE.COM",
                           "TO ADD A PRINT TO THE QUEUE."};
    const QStringList polar{"THE PRINT QUEUE IS EMPTY.", "PLEASE VISIT POLAR.EXAMPLE.COM",
                            "TO ADD A PRINT TO THE QUEUE."};
    const QStringList none{"", "", ""};
    // With the switch on, an empty 3DPrinterOS queue decides the lines even if Polar's is empty
    // too, and the region picks the address. With it off, that queue is ignored and only Polar's
    // counts, whatever the region.
    QTest::newRow("on, US, both") << "on" << "1" << true << true << os;
    QTest::newRow("on, EU, both") << "on" << "2" << true << true << osEu;
    QTest::newRow("on, EU, 3DPrinterOS") << "on" << "2" << true << false << osEu;
    QTest::newRow("on, US, Polar") << "on" << "1" << false << true << polar;
    QTest::newRow("off, US, both") << "off" << "1" << true << true << polar;
    QTest::newRow("off, EU, Polar") << "off" << "2" << false << true << polar;
    QTest::newRow("off, US, 3DPrinterOS") << "off" << "1" << true << false << none;
    QTest::newRow("on, US, neither") << "on" << "1" << false << false << none;
}

void TestNoticePages::emptyQueueNotice()
{
    QFETCH(QString, cloudSwitch);
    QFETCH(QString, region);
    QFETCH(bool, printerOs);
    QFETCH(bool, polar);
    QFETCH(QStringList, lines);
    DeviceRootFixture fx({{"showCloud", cloudSwitch}, {"region", region}, {"language", "ENGLISH"}});
    QVERIFY(fx.isValid());
    g_loadLanguage(ENGLISH);
    NoConnectCloud page;
    page.setEmptyQueue(printerOs, polar);
    // Some texts lead or end with a blank, which a centred line does not show.
    QStringList shown;
    for (const QString &l : page.lines())
        shown << l.trimmed();
    QCOMPARE(shown, lines);
}

void TestNoticePages::noCloudNoticeAndBack()
{
    DeviceRootFixture fx({{"language", "ENGLISH"}});
    QVERIFY(fx.isValid());
    g_loadLanguage(ENGLISH);
    NoConnectCloud page;
    // Leaves the page in its other state first, so the comparison also shows that setNotNetwork()
    // replaces earlier lines.
    page.setEmptyQueue(false, true);
    page.setNotNetwork();
    QCOMPARE(page.lines(),
             QStringList({"CONNECT TO THE INTERNET AND", "VISIT WWW.EXAMPLE.COM TO", "ENABLE REMOTE PRINTING"}));
    QCOMPARE(page.label(2)->geometry().top() + page.label(2)->geometry().height() / 2, 320 + 15);
    QCOMPARE(page.label(0)->font().pointSize(), 20);

    // Declared after the page, so it is destroyed before the page whose scene it was given.
    PanelView panel(page.scene());
    // The spy must exist before the press, as it records only signals emitted after it connects.
    QSignalSpy back(&page, &NoConnectCloud::sig_back);
    QVERIFY(panel.pressButton("m_bnt_back"));
    QCOMPARE(back.count(), 1);
    QString why;
    // Here a refused press is the pass.
    QVERIFY2(!panel.pressButton("m_bnt_backToHome", &why), "the home button is hidden");
}

QTEST_MAIN(TestNoticePages)
#include "tst_noticepages.moc"
