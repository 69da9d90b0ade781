// The controller's own filament type pages at the end of a change with an
// untagged spool, touched on its main view: the type-choice page stays off
// until the wizard reports the head has stopped, a type opens the print
// values at that type's defaults, back returns to the choice announcing the
// type that was current, and CUSTOM (once confirmed) saves as a custom spool.
#include "HostFixture.h"
#include "PanelView.h"

#include "classParts/ToolPage/FilamentPage.h"
#include "classParts/ToolPage/FilamentPreparePage.h"
#include "classParts/ToolPage/ShowChangeFilamentOverTipHaveNotRfid.h"
#include "manager/HostManager.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

QString labelText(HostManager *host, const char *name)
{
    auto *label = qobject_cast<QLabel *>(PanelView::findWidget(host->mainView(), QLatin1String(name)));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

}  // namespace

class TestFilamentTypeFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
    void untaggedSpoolIsNamedOnTheChoicePage();
};

void TestFilamentTypeFlow::untaggedSpoolIsNamedOnTheChoicePage()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown);
    QVERIFY(host);
    emit host->homePage().sig_filament();
    QCOMPARE(host->mainView()->scene(), host->filamentPreparePage().scene());
    emit host->filamentPreparePage().sig_btnFilamentChange();
    QCOMPARE(host->mainView()->scene(), host->filamentPage().scene());

    // The wizard ends without a tag: the choice is shown, off while the head moves.
    emit host->filamentPage().back();
    ShowChangeFilamentOverTipHaveNotRfid &choice = host->filamentHaveNotRfidPage();
    QCOMPARE(host->mainView()->scene(), choice.scene());
    QString why;
    QVERIFY(!PanelView::press(host->mainView(), "m_btnPetg", &why));
    QVERIFY(!PanelView::press(host->mainView(), "m_btnClose", &why));
    QCOMPARE(host->mainView()->scene(), choice.scene());
    emit host->filamentPage().sig_filamentCompleteNotMove();

    QVERIFY2(PanelView::press(host->mainView(), "m_btnPetg", &why), qPrintable(why));
    QVERIFY(host->mainView()->scene() != choice.scene());
    QCOMPARE(labelText(host, "m_label_nozzle"), QStringLiteral("250/280 °C"));
    QCOMPARE(labelText(host, "m_label_plate"), QStringLiteral("80/100 °C"));
    QCOMPARE(labelText(host, "m_label_printSpeed"), QStringLiteral("100 %"));
    QCOMPARE(labelText(host, "m_label_fanSpeed"), QStringLiteral("30 %"));

    QVERIFY(PanelView::press(host->mainView(), "m_bnt_save", &why));
    QCOMPARE(host->currentRecord().filament_type, QStringLiteral("PETG"));
    QCOMPARE(host->mainView()->scene(), host->filamentPreparePage().scene());

    // A second change: going back from the values re-announces the spool
    // that was current, not the type only looked at.
    emit host->filamentPreparePage().sig_btnFilamentChange();
    emit host->filamentPage().back();
    QCOMPARE(host->mainView()->scene(), choice.scene());
    emit host->filamentPage().sig_filamentCompleteNotMove();
    QVERIFY(PanelView::press(host->mainView(), "m_btnNylon"));
    QCOMPARE(labelText(host, "m_label_nozzle"), QStringLiteral("255/280 °C"));
    QSignalSpy announced(host, &HostManager::sig_hostSendFilamentType);
    QVERIFY(PanelView::press(host->mainView(), "m_bnt_back"));
    QCOMPARE(host->mainView()->scene(), choice.scene());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("PETG"));

    // CUSTOM counts only once confirmed; the saved spool is a custom one.
    QVERIFY(PanelView::press(host->mainView(), "m_btnCustom"));
    QCOMPARE(host->mainView()->scene(), choice.scene());
    QVERIFY(PanelView::press(host->mainView(), "m_tipAccept"));
    QCOMPARE(labelText(host, "m_label_nozzle"), QStringLiteral("220/280 °C"));
    QCOMPARE(labelText(host, "m_label_plate"), QStringLiteral("45/100 °C"));
    QVERIFY(PanelView::press(host->mainView(), "m_btn_nozzle_increase"));
    QVERIFY(PanelView::press(host->mainView(), "m_bnt_save", &why));
    QCOMPARE(host->currentRecord().filament_type, QStringLiteral("ADJ.CUSTOM"));
    QCOMPARE(host->currentRecord().extruder_def_temp, 225);
    QCOMPARE(host->mainView()->scene(), host->filamentPreparePage().scene());
    QSettings settings(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    QCOMPARE(settings.value("adj_nozzle").toString(), QStringLiteral("225"));
    QCOMPARE(settings.value("adj_function").toString(), QStringLiteral("on"));
}

QTEST_MAIN(TestFilamentTypeFlow)
#include "tst_filamenttypeflow.moc"
