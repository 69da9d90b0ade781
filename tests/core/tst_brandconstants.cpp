// The look every page shares: colours, button rectangles and the font family
// that follows the language in the settings file.
#include "DeviceRootFixture.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/InitialClasses/SetFontType.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>

// Checks the fixed values of KernoParamter directly, and the font family against device roots with
// different languages. Each `_data` slot fills the table that the slot of the same name runs
// through row by row.
class TestBrandConstants : public QObject
{
    Q_OBJECT
private slots:
    void colours();
    void rectangles_data();
    void rectangles();
    void familyFollowsLanguage_data();
    void familyFollowsLanguage();
    void fontOfPointSize();
    void fontNameChooseIsReadWhileLoading_data();
    void fontNameChooseIsReadWhileLoading();
};

void TestBrandConstants::colours()
{
    const KernoParamter k;
    QCOMPARE(k.gray(), QColor(103, 105, 101));
    QCOMPARE(k.gray().alpha(), 255);
    QCOMPARE(k.blue(), QColor(0, 92, 169));
    QCOMPARE(k.newBlue().name(), QStringLiteral("#11a19c"));
    QCOMPARE(k.noColor().alpha(), 0);
    // rgb() carries alpha in its top byte, so the mask leaves just red, green and blue, which must
    // be zero as well as the alpha.
    QCOMPARE(k.noColor().rgb() & 0xffffff, 0u);
}

void TestBrandConstants::rectangles_data()
{
    QTest::addColumn<QRectF>("actual");
    QTest::addColumn<QRectF>("expected");
    const KernoParamter k;
    // Both button rectangles are centred on the origin: half of 175.2 is 87.6 and half of 91.3 is
    // 45.65.
    QTest::newRow("standard button") << k.blueBntRect() << QRectF(-87.6, -45.65, 175.2, 91.3);
    QTest::newRow("small button") << k.blueBntRectLittle() << QRectF(-73, -26, 146, 52);
    // The height grows by 30 a line and stays centred vertically: three lines give 90, from -45 to
    // 45. Left edge and width do not depend on the line count.
    QTest::newRow("one line") << k.blueBntLongline(1) << QRectF(-422, -15, 850, 30);
    QTest::newRow("three lines") << k.blueBntLongline(3) << QRectF(-422, -45, 850, 90);
}

void TestBrandConstants::rectangles()
{
    QFETCH(QRectF, actual);
    QFETCH(QRectF, expected);
    QCOMPARE(actual, expected);
}

void TestBrandConstants::familyFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");   // "-" leaves the key out
    QTest::addColumn<QString>("family");
    QTest::newRow("russian") << "RUSSIAN" << "WenQuanYi Zen Hei";
    QTest::newRow("greek") << "GREEK" << "WenQuanYi Zen Hei";
    QTest::newRow("chinese") << "CHINESE" << "Kerno Sans CHS";
    // The stored name is matched without regard to case.
    QTest::newRow("chinese, lower case") << "chinese" << "Kerno Sans CHS";
    QTest::newRow("german") << "GERMAN" << "Arquitecta";
    // A missing key and an unknown name both fall back to the family that German uses.
    QTest::newRow("missing") << "-" << "Arquitecta";
    QTest::newRow("not a language") << "KLINGON" << "Arquitecta";
}

void TestBrandConstants::familyFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QMap<QString, QString> settings{{"firstStart", "0"}};
    if (language != "-")
        settings.insert("language", language);
    // The root must exist before SetFontType is made, so that the settings it reads are those of
    // this row.
    DeviceRootFixture fx(settings);
    QVERIFY(fx.isValid());
    const SetFontType font;
    // Medium, book and light all give the same family; the language alone decides it.
    QCOMPARE(font.getArquitectaMedium(), family);
    QCOMPARE(font.getArquitectaBook(), family);
    QCOMPARE(font.getArquitectaLight(), family);
}

void TestBrandConstants::fontOfPointSize()
{
    DeviceRootFixture fx({{"language", "GREEK"}});
    QVERIFY(fx.isValid());
    // Greek is chosen so that the family differs from the fallback, which shows that the settings
    // reach the font made here.
    const QFont f = KernoParamter().font_arquitectaMedium(20);
    QCOMPARE(f.pointSize(), 20);
    QCOMPARE(f.family(), QStringLiteral("WenQuanYi Zen Hei"));
    QCOMPARE(f.weight(), int(QFont::Normal));
    QVERIFY(!f.italic());
}

void TestBrandConstants::fontNameChooseIsReadWhileLoading_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::newRow("chinese") << "CHINESE" << "Kerno Sans CHS";
    QTest::newRow("russian") << "RUSSIAN" << "WenQuanYi Zen Hei";
    QTest::newRow("english") << "ENGLISH" << "Arquitecta";
}

// The global is computed before main() runs, so it is read from a fresh
// process started on a device root that holds the language.
void TestBrandConstants::fontNameChooseIsReadWhileLoading()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    DeviceRootFixture fx({{"language", language}});
    QVERIFY(fx.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV61_ROOT", fx.root());
    env.insert("QV61_PRINT_FONT_NAME", "1");
    child.setProcessEnvironment(env);
    // The child is this same test program. QV61_PRINT_FONT_NAME makes its main() print the global
    // and leave, and QV61_ROOT has to be in the environment from the start, because the global is
    // set before main() could change it.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), family);
}

int main(int argc, char *argv[])
{
    // Handled before the application and the tests are set up, so that the child's standard output
    // holds the font name and nothing from QTest. The parent compares that output as a whole,
    // apart from surrounding white space.
    if (qEnvironmentVariableIsSet("QV61_PRINT_FONT_NAME")) {
        std::printf("%s\n", fontNameChoose.toUtf8().constData());
        return 0;
    }
    QApplication app(argc, argv);
    TestBrandConstants test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brandconstants.moc"
