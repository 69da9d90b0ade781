// The device-tool stand-ins of a device root as the tests and the web
// console's checks read them: every call one whole line in sim/commands.log,
// however many run at once.
#include "DeviceRootFixture.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kRunsAtOnce = 50;

}  // namespace

class TestStandIns : public QObject
{
    Q_OBJECT
private slots:
    void recordsStayWhole_data();
    void recordsStayWhole();
};

void TestStandIns::recordsStayWhole_data()
{
    QTest::addColumn<QString>("tool");   // device path of the stand-in in the root
    QTest::newRow("generic tool") << "/sim/bin/mount";
    QTest::newRow("Wi-Fi air tool") << "/sim/bin/wpa_cli";
    QTest::newRow("key script") << "/opt/bin/shell_key.sh";
    QTest::newRow("network tool") << "/opt/bin/getInternetMessage";
}

// Many calls at once, each with long arguments, an empty one and text a
// format would take apart: every record comes back whole, one line each.
void TestStandIns::recordsStayWhole()
{
    QFETCH(QString, tool);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString name = tool.section(QLatin1Char('/'), -1);
    // With an exit code left for it, the key script ends after its record
    // and makes no key pair.
    fx.setToolOutput(name, QByteArray(), 0);
    QVERIFY(QFile::remove(fx.host(QStringLiteral("/sim/out/") + name)));

    // Each record as one text, so a torn one shows as it was read.
    const auto text = [](const QStringList &record) { return record.join(QLatin1String(" | ")); };
    QStringList expected;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int k = 0; k < kRunsAtOnce; ++k) {
        const QStringList args = {QStringLiteral("run-%1").arg(k), QString(300, QLatin1Char(char('a' + k % 26))),
                                  QString(), QStringLiteral("two words"), QStringLiteral("100% \\t %s"),
                                  QString(200, QLatin1Char('z'))};
        expected << text(QStringList{name} + args);
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(fx.host(tool), args);
    }
    for (auto &p : runs)
        QVERIFY(p->waitForFinished(60000));

    QStringList recorded;
    for (const QStringList &record : fx.recordedCommands())
        recorded << text(record);
    recorded.sort();
    expected.sort();
    QCOMPARE(recorded, expected);
}

QTEST_GUILESS_MAIN(TestStandIns)
#include "tst_standins.moc"
