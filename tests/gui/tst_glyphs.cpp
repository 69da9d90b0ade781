// Captions in Chinese, Russian and Greek come out as real glyphs, not boxes,
// with the fonts the simulated printer installs and the program registers at
// start. Checked on the table's captions of that language and on a sample
// phrase in its script; the captions are also rendered offscreen.
#include "DeviceRootFixture.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "main/ProgramStart.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

#include <memory>

class TestGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsHaveGlyphs_data();
    void captionsHaveGlyphs();

private:
    std::unique_ptr<DeviceRootFixture> m_fx;
};

void TestGlyphs::initTestCase()
{
    m_fx.reset(new DeviceRootFixture({{"firstStart", "0"}}));
    QVERIFY(m_fx->isValid());
}

void TestGlyphs::captionsHaveGlyphs_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sample");
    QTest::newRow("chinese") << int(CHINESE) << QString::fromUtf8("打印设置：喷嘴温度，请稍候");
    QTest::newRow("russian") << int(RUSSIAN) << QString::fromUtf8("Настройки печати: температура сопла, ЁЩЪ");
    QTest::newRow("greek") << int(GREEK) << QString::fromUtf8("Ρυθμίσεις εκτύπωσης: θερμοκρασία ακροφυσίου, ΨΩΣ");
}

void TestGlyphs::captionsHaveGlyphs()
{
    QFETCH(int, language);
    QFETCH(QString, sample);
    PickSettingsConf().changeLanguage(LanguageManager(language));
    ProgramStart::setApplicationFont();
    g_languageInit();
    g_loadLanguage(LanguageManager(language));

    QStringList captions{sample};
    for (int id = 0; id < TEXT_END; ++id)
        if (!g_TextManager[id].isEmpty())
            captions << g_TextManager[id];
    for (int id = 0; id < TIP_END; ++id)
        if (!g_TipTextManager[id].isEmpty())
            captions << g_TipTextManager[id];

    // The family the pages ask for, at the widget kit's default size and weight.
    const QFont font(SetFontType().getArquitectaMedium(), 20, 63);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("WenQuanYi Zen Hei"));
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());

    QStringList missing;
    for (const QString &caption : captions) {
        const QVector<quint32> glyphs = raw.glyphIndexesForString(caption);
        for (int i = 0; i < caption.size() && i < glyphs.size(); ++i) {
            const QChar c = caption.at(i);
            if (c.isSpace() || c.isSurrogate())
                continue;
            if (glyphs.at(i) == 0 || !raw.supportsCharacter(c))
                missing << QStringLiteral("U+%1 in \"%2\"").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(caption);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(QLatin1Char('\n'))));

    // Drawn, the sample leaves ink on the page.
    QImage image(854, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor("#5E686D"));
        painter.drawText(image.rect(), Qt::AlignCenter, sample);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    QVERIFY(ink > 200);
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
