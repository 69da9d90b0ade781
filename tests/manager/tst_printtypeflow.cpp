// The print workflow's own filament type pages, after a change during a
// paused print with an untagged spool, touched on its view: off until the
// head stops, a type opens the print values with that type's ranges (a
// value outside them is refused), back returns to the choice, and a
// confirmed CUSTOM saved goes onto the job and back to the printing page.
#include "PrintingRig.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/SetAndViewRFID.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"

#include <QLoggingCategory>

class TestPrintTypeFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        g_languageInit();
        g_loadLanguage(ENGLISH);
    }
    void untaggedSpoolNamedDuringAPrint();
};

void TestPrintTypeFlow::untaggedSpoolNamedDuringAPrint()
{
    PrintingRig p;
    QVERIFY(p.isValid());
    PickSettingsConf().setAdjFunction(QStringLiteral("off"));
    QVERIFY(p.streaming(400));
    QVERIFY(p.press("m_bnt_justStop"));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    p.sim.setTimeScale(1e-6);
    QVERIFY(p.press("m_bnt_pausedChangeFilament"));
    emit p.build->filamentPage().back();
    ShowChangeFilamentOverTipHaveNotRfid &choice = p.build->changeCompleteNoTagPage();
    SetAndViewRFID &values = p.build->spoolValuesPage();
    QCOMPARE(p.build->view()->scene(), choice.scene());
    QString why;
    QVERIFY(!PanelView::press(p.build->view(), "m_btnPetg", &why));
    emit p.build->filamentPage().sig_filamentCompleteNotMove();

    QVERIFY(p.press("m_btnPetg"));
    QCOMPARE(p.build->view()->scene(), values.scene());
    QCOMPARE(values.shownValues().first(), QStringLiteral("250/280 °C"));
    // PETG's nozzle range ends at 260.
    for (int i = 0; i < 3; ++i)
        QVERIFY(p.press("m_btn_nozzle_increase"));
    QSignalSpy saved(&values, &SetAndViewRFID::sig_saveToBuilding);
    QVERIFY(p.press("m_bnt_save"));
    QCOMPARE(values.rangeWarning(), QStringLiteral("EXTRUDER RANGE: 240~260"));
    QCOMPARE(saved.count(), 0);
    QVERIFY(p.press("m_warnAccept"));
    QSignalSpy oldType(p.build.get(), &BuildManager::sig_intoPageChangeTypeSetOldType);
    QVERIFY(p.press("m_bnt_back"));
    QCOMPARE(p.build->view()->scene(), choice.scene());
    QCOMPARE(oldType.count(), 1);

    QVERIFY(p.press("m_btnCustom"));
    QVERIFY(p.press("m_tipAccept"));
    QCOMPARE(p.build->view()->scene(), values.scene());
    QCOMPARE(values.shownValues().first(), QStringLiteral("220/280 °C"));
    const int before = p.commands().size();
    QVERIFY(p.press("m_bnt_save"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(p.build->view()->scene(), p.page().scene());
    const build_info_from_rdid job = p.page().buildingInfo();
    QCOMPARE(job.filament_type, QStringLiteral("CUSTOM"));
    QCOMPARE(job.print_extruder_temp, 220);
    QCOMPARE(job.print_plate_temp, 45);
    QTRY_VERIFY_WITH_TIMEOUT(p.commandsFrom(before).contains("M104 S0 T0"), 30000);
}

QTEST_MAIN(TestPrintTypeFlow)
#include "tst_printtypeflow.moc"
