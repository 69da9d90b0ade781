// The two screens an update shows while it installs: the splash with its
// title by language and its slow ring, and the wait box with its dots.
#include "DeviceRootFixture.h"

#include "classBase/PicShow/myAroundBar.h"
#include "updatesplash/TolvanUpdate.h"
#include "updatewait/WarnSticks.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Each test builds its screen in this process on a fixture of its own. splashTitle() depends on
// the settings alone; the two animation tests shorten the time through the fixture's scale.
class TestUpdateScreens : public QObject
{
    Q_OBJECT
private slots:
    void splashTitle_data();
    void splashTitle();
    void splashRingStopsAt130();
    void waitDots();
};

// The language must match exactly, letter case included: "GERMAN" is translated, but "german" gets
// the English title, as do CHINESE and a missing key.
void TestUpdateScreens::splashTitle_data()
{
    QTest::addColumn<QString>("language");   // null: no language key
    QTest::addColumn<QString>("title");
    QTest::newRow("GERMAN") << "GERMAN" << QStringLiteral("FIRMWARE WIRD AKTUALISIERT");
    QTest::newRow("german") << "german" << QStringLiteral("UPDATING FIRMWARE");
    QTest::newRow("SPANISH-EU") << "SPANISH-EU" << QStringLiteral("ACTUALIZANDO EL FIRMWARE");
    QTest::newRow("FINNISH") << "FINNISH" << QStringLiteral("PÄIVITETÄÄN LAITEOHJELMISTOA");
    QTest::newRow("CHINESE") << "CHINESE" << QStringLiteral("UPDATING FIRMWARE");
    QTest::newRow("no language") << QString() << QStringLiteral("UPDATING FIRMWARE");
}

void TestUpdateScreens::splashTitle()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QMap<QString, QString> settings{{"version", "QV61-1.0.0"}};
    // For a null language the key is left out altogether, which is not the same as an empty value.
    if (!language.isNull())
        settings.insert(QStringLiteral("language"), language);
    DeviceRootFixture fx(settings);
    QVERIFY(fx.isValid());
    updatesplash::TolvanUpdate splash;
    QCOMPARE(splash.title(), title);
}

void TestUpdateScreens::splashRingStopsAt130()
{
    DeviceRootFixture fx({{"language", "ENGLISH"}}, QStringLiteral("0.01"));
    QVERIFY(fx.isValid());
    updatesplash::TolvanUpdate splash;
    QCOMPARE(splash.ring()->max(), 150.0f);
    QCOMPARE(splash.ring()->value(), 1.0f);
    QVERIFY(splash.stepTimer()->isActive());
    // The ring has no end signal here, so the test polls until the step timer has stopped by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(!splash.stepTimer()->isActive(), 60000);
    // The ring halts short of its maximum: 130 / 150 * 360 gives 312 degrees. Qt counts angles in
    // sixteenths of a degree, with negative values running clockwise.
    QCOMPARE(splash.ring()->value(), 130.0f);
    // 312 of 360 degrees, clockwise.
    QCOMPARE(splash.ring()->spanAngle(), -312 * 16);
}

void TestUpdateScreens::waitDots()
{
    DeviceRootFixture fx({}, QStringLiteral("0.1"));
    QVERIFY(fx.isValid());
    updatewait::WarnSticks wait;
    // The spy is set up before start(), so that the first dot is not missed.
    QSignalSpy dots(&wait, &updatewait::WarnSticks::dotsChanged);
    QElapsedTimer clock;
    clock.start();
    wait.start();
    QCOMPARE(wait.dots(), QStringLiteral("."));
    const auto message = wait.tip().backGround()->texts();
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.first().text, QStringLiteral("wait for updating"));
    QCOMPARE(message.first().pos.y(), 111);

    QList<qint64> times;
    times << clock.elapsed();
    while (dots.count() < 4) {
        const int before = dots.count();
        QVERIFY(dots.wait(30000));
        // One wait() may take in several signals. Adding an entry for each keeps the times in step
        // with the dots.
        for (int i = before; i < dots.count(); ++i)
            times << clock.elapsed();
    }
    QStringList shown;
    for (const QList<QVariant> &d : dots)
        shown << d.first().toString();
    // After three dots the row begins again with one. At a scale of 0.1 a step lasts 100 ms, and
    // 90 leaves room for an early timer.
    QCOMPARE(shown.mid(0, 4), QStringList({".", "..", "...", "."}));
    // One step a second (time-scaled): never sooner.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 90, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
    // There is still one text on each after several steps, so new dots replace the old ones and
    // the message has not moved.
    QCOMPARE(wait.tip().label()->texts().size(), 1);
    QCOMPARE(wait.tip().backGround()->texts().size(), 1);
    QCOMPARE(wait.tip().backGround()->texts().first().pos, message.first().pos);
    QVERIFY(!wait.tip().tipHost()->isEnabled());
    QVERIFY(!wait.tip().label()->isEnabled());
}

QTEST_MAIN(TestUpdateScreens)
#include "tst_updatescreens.moc"
